#pragma once

#include "platform/db/Connection.h"
#include "kozos/Beallitasok.h"
#include "kozos/Varakozas.h"

#include <QDate>
#include <QHash>
#include <QString>

namespace shell {

/// The stock of the parts catalogue rebuilt from the documents, and the current stock taken
/// over as an opening receipt.
class KeszletSzamitas {
public:
    KeszletSzamitas(platform::db::Connection& db, const kozos::Beallitasok& b, kozos::Varakozas varakozas = {})
        : m_db(db), m_b(b), m_varakozas(std::move(varakozas))
    {
    }

    /// `KESZLET` and `OKESZLET` of every part := its receipts less what the invoices, delivery
    /// notes and quotes issued, `ERTEK` and `OERTEK` := the value of the same, counting the
    /// part rows of documents whose header moves stock (`EGYEDIVEVO`): exactly what posting
    /// them as they were saved left.
    void ujraszamolas();

    /// Stops every document from counting for the stock and writes one stock-moving receipt
    /// "Nyitókészlet" dated `ma` with an item per part in stock (its price the value of a
    /// piece, so the recomputation keeps stock and value), numbered by the receipt
    /// counter `bevkod` in the same transaction. Returns the receipt's number. Throws
    /// KarbantartasHiba (nothing written) on a part whose VAT rate is not a number or a
    /// receipt counter that cannot give a number.
    QString nyitokeszlet(const QDate& ma);

private:
    struct Keszlet {
        double mennyiseg = 0;
        double ertek = 0;
    };
    QHash<QString, Keszlet> mozgasok();
    void allapot(const platform::db::Row& cikk);

    platform::db::Connection& m_db;
    const kozos::Beallitasok& m_b;
    kozos::Varakozas m_varakozas;
};

} // namespace shell
