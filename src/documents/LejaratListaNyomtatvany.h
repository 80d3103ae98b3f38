#pragma once

#include "documents/DokumentumListaNyomtatvany.h"
#include "documents/LejaratLista.h"

#include <QDate>

namespace documents {

/// The vehicles whose green card or roadworthiness test expires in a date range, as
/// LejaratLista::autok gives them, with a blank line for handwritten notes.
class LejaratListaNyomtatvany : public DokumentumListaNyomtatvany {
public:
    LejaratListaNyomtatvany(const kozos::Beallitasok& beallitasok,
                            LejaratLista::Lejarat lejarat, const QDate& tol, const QDate& ig);
};

} // namespace documents
