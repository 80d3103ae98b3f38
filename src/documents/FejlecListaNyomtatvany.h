#pragma once

#include "documents/DokumentumListaNyomtatvany.h"
#include "documents/ListaSzuro.h"

namespace documents {

/// The lists of issued receipts and of issued quotes: one line per document with its net
/// and VAT value, summed at the end.
class FejlecListaNyomtatvany : public DokumentumListaNyomtatvany {
public:
    enum class Fajta { Bevetelek, Ajanlatok };

    FejlecListaNyomtatvany(const kozos::Beallitasok& beallitasok, Fajta fajta,
                           const ListaSzuro& szuro);
};

} // namespace documents
