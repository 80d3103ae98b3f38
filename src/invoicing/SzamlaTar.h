#pragma once

#include "platform/db/Connection.h"
#include "invoicing/SzamlaCsalad.h"
#include "invoicing/SzamlaFej.h"
#include "invoicing/SzamlaTetel.h"
#include "kozos/SzamlaOsszegzes.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QVariant>

#include <optional>

namespace invoicing {

/// The header and item tables of one invoice family: reading and writing headers by their
/// row identity and items by the invoice's number. Column names come only from the fixed
/// lists here; every value is a bound parameter.
class SzamlaTar {
public:
    using Mezok = QList<QPair<QString, QVariant>>;

    SzamlaTar(platform::db::Connection& db, const SzamlaCsalad& csalad)
        : m_db(db), m_csalad(csalad) {}

    const SzamlaCsalad& csalad() const { return m_csalad; }

    std::optional<SzamlaFej> fej(qlonglong id);
    /// The items of an invoice in their order (`KOD`, `id`).
    QList<SzamlaTetel> tetelek(const QString& kod);
    /// The stored item rows of an invoice in their order, with their value `sor_ertek`.
    platform::db::Result tetelSorok(const QString& kod);
    /// The invoice's forint net and VAT as its print, its storno dialog, the list and the
    /// invoice data give them: its lines summed per VAT rate at its rate; a header without
    /// lines (older data) by its own totals.
    kozos::SzamlaOsszegzes::Osszeg forintok(const SzamlaFej& fej);

    /// Appends a header with every column the family writes; returns its row identity.
    qlonglong ujFej(const SzamlaFej& fej);
    /// Writes every column the family writes into the header `fej.id`.
    void fejIras(const SzamlaFej& fej);
    /// Writes some columns of a header; the names must be on the fixed list of status
    /// columns (closing, NAV state, paid date, stock flag, print counter).
    void mezokIras(qlonglong id, const Mezok& mezok);
    void fejTorles(qlonglong id);
    /// Deletes the headers (and any items) left under a placeholder key.
    void kulcsTorles(const QString& kod);

    void tetelekTorlese(const QString& kod);
    /// Appends the lines with a quantity, in order, under the header's number.
    void tetelekIrasa(const SzamlaFej& fej, const QList<SzamlaTetel>& tetelek);

    /// The reason a header or a line does not fit its table (a text longer than its
    /// column, named by its caption); empty when everything fits.
    QString tulHosszu(const SzamlaFej& fej, const QList<SzamlaTetel>& tetelek);

    /// The header columns the family writes, with the header's values.
    Mezok fejMezok(const SzamlaFej& fej) const;
    /// Width of a text column of the header or item table (0 when not text).
    int hossz(const QString& tabla, const QString& oszlop);

private:
    platform::db::Connection& m_db;
    const SzamlaCsalad& m_csalad;
};

} // namespace invoicing
