#pragma once

#include "documents/DolgozoElszamolas.h"
#include "documents/ForgalomNyomtatvany.h"

namespace documents {

/// The settlement of one employee on invoices, delivery notes or quotes, with the
/// commission of each labour line and its total; nothing is printed without lines.
class DolgozoElszamolasNyomtatvany : public ForgalomNyomtatvany {
public:
    DolgozoElszamolasNyomtatvany(const kozos::Beallitasok& beallitasok, ElszamolasForras forras,
                                 const ElszamolasDolgozo& dolgozo,
                                 const kozos::Datumtartomany& idoszak);
};

} // namespace documents
