#pragma once

#include "documents/ForgalomNyomtatvany.h"

namespace documents {

/// "Egy dolgozó munkalapjai": the work sheets one employee worked on in a period (rows of
/// MunkalapForgalom::dolgozoMunkalapjai); nothing is printed without work sheets.
class DolgozoMunkalapForgalomNyomtatvany : public ForgalomNyomtatvany {
public:
    DolgozoMunkalapForgalomNyomtatvany(const kozos::Beallitasok& beallitasok,
                                       const QString& dolgozoNev,
                                       const kozos::Datumtartomany& idoszak);
};

} // namespace documents
