#pragma once

#include "documents/ForgalomNyomtatvany.h"

namespace documents {

/// "Egy anyag forgalma": the work-sheet lines of one material in a period (rows of
/// MunkalapForgalom::anyagForgalma); nothing is printed without lines.
class AnyagForgalomNyomtatvany : public ForgalomNyomtatvany {
public:
    AnyagForgalomNyomtatvany(const kozos::Beallitasok& beallitasok, const QString& anyagNev,
                             const kozos::Datumtartomany& idoszak);
};

} // namespace documents
