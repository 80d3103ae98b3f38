#pragma once

#include "documents/ForgalomNyomtatvany.h"

namespace documents {

/// "Egy dolgozó anyagkivételezése raktárból": what one employee took out on work sheets in
/// a period (rows of MunkalapForgalom::dolgozoAnyagai); printed without lines too.
class DolgozoAnyagForgalomNyomtatvany : public ForgalomNyomtatvany {
public:
    DolgozoAnyagForgalomNyomtatvany(const kozos::Beallitasok& beallitasok,
                                    const QString& dolgozoNev,
                                    const kozos::Datumtartomany& idoszak);
};

} // namespace documents
