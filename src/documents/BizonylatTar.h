#pragma once

// Read/write access to one kind's header and item tables; windows rarely need it directly
// (BizonylatLista and BizonylatSzerkeszto use it), except to read a picked document's items.

#include "platform/db/Connection.h"
#include "documents/BizonylatFajta.h"
#include "documents/BizonylatFej.h"
#include "documents/BizonylatTetel.h"

#include <QList>
#include <QPair>
#include <QVariant>

#include <optional>

namespace documents {

/// The header and item tables of one document kind: headers by row identity, items by the
/// document's `KOD` in `kod;id` order. Column names come only from the kind's fixed lists;
/// every value is a bound parameter.
class BizonylatTar {
public:
    using Mezok = QList<QPair<QString, QVariant>>;

    BizonylatTar(platform::db::Connection& db, const BizonylatFajta& fajta)
        : m_db(db), m_fajta(fajta) {}

    const BizonylatFajta& fajta() const { return m_fajta; }

    std::optional<BizonylatFej> fej(qlonglong id);
    /// The items of a document in entry order.
    QList<BizonylatTetel> tetelek(const QString& kod);
    /// The stored item rows of a document in entry order, with their value `ertek`.
    platform::db::Result tetelSorok(const QString& kod);

    /// Appends a header with the kind's columns; returns its row identity.
    qlonglong ujFej(const BizonylatFej& fej);
    /// Writes the kind's columns into the header `fej.id`.
    void fejIras(const BizonylatFej& fej);
    /// Writes status columns (`LEZARVA`, `TELJESITVE`, `EGYEDIVEVO`) of a header.
    void mezokIras(qlonglong id, const Mezok& mezok);
    void fejTorles(qlonglong id);
    /// Deletes the headers and items left under a key (a leftover placeholder).
    void kulcsTorles(const QString& kod);

    void tetelekTorlese(const QString& kod);
    /// Appends the rows with a quantity, in order, under the header's `KOD`.
    void tetelekIrasa(const BizonylatFej& fej, const QList<BizonylatTetel>& tetelek);

    /// The reason a header or a row does not fit its table (a text longer than its column,
    /// named by its caption); empty when everything fits.
    QString tulHosszu(const BizonylatFej& fej, const QList<BizonylatTetel>& tetelek);
    /// The reason a text does not fit item column `oszlop` of row `sor` (1-based); empty
    /// when it fits.
    QString tetelSzovegHiba(const QString& oszlop, const QString& szoveg, int sor);
    /// Width of a text column of the kind's header or item table (0 when not text).
    int hossz(const QString& tabla, const QString& oszlop);

    /// The kind's header columns with the header's values.
    Mezok fejMezok(const BizonylatFej& fej) const;

private:
    platform::db::Connection& m_db;
    const BizonylatFajta& m_fajta;
};

} // namespace documents
