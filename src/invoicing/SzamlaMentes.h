#pragma once

#include "platform/db/Connection.h"
#include "invoicing/SzamlaCsalad.h"
#include "invoicing/SzamlaFej.h"
#include "invoicing/SzamlaTetel.h"
#include "kozos/Beallitasok.h"

#include <QList>

namespace invoicing {

/// Saves an invoice confirmed in its item editor: the cash voucher number and the invoice
/// number, the header, the items, and the stock (the old lines back, the new ones out), all in
/// one transaction, so a failure leaves no number used, no half invoice and no stock moved.
class SzamlaMentes {
public:
    SzamlaMentes(platform::db::Connection& db, const kozos::Beallitasok& beallitasok,
                 const SzamlaCsalad& csalad)
        : m_db(db), m_b(beallitasok), m_csalad(csalad) {}

    /// `adatmuvelet`: "INS" (new or copy), "INSST" (storno document) or "MOD". `fej.id` is
    /// the stored header the editor worked on (the placeholder of a new invoice). Returns
    /// the header as stored. Throws kozos::SorszamozasHiba or platform::db::Error, and then
    /// nothing has changed.
    SzamlaFej mentes(const QString& adatmuvelet, SzamlaFej fej, const QList<SzamlaTetel>& tetelek);

private:
    void vevoMasolas(SzamlaFej& fej);

    platform::db::Connection& m_db;
    const kozos::Beallitasok& m_b;
    const SzamlaCsalad& m_csalad;
};

} // namespace invoicing
