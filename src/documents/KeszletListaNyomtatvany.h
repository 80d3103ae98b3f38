#pragma once

#include "documents/DokumentumListaNyomtatvany.h"
#include "documents/KeszletLista.h"

namespace documents {

/// The main store's stock at purchase or at sale price, as KeszletLista::cikkek gives it;
/// prints nothing when no article has stock.
class KeszletListaNyomtatvany : public DokumentumListaNyomtatvany {
public:
    KeszletListaNyomtatvany(const kozos::Beallitasok& beallitasok, KeszletLista::Ar ar);
};

} // namespace documents
