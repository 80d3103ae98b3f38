#pragma once

#include "platform/db/Connection.h"
#include "invoicing/SzamlaCsalad.h"
#include "invoicing/SzamlaFej.h"
#include "invoicing/SzamlaTetel.h"
#include "kozos/Beallitasok.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace invoicing {

/// The storno of a closed invoice of any family: the checks, the negated copy that the storno
/// dialog shows, and its save under the family's next number (header, items, stock and
/// currency in one transaction); and the change of a storno document's date.
class SzamlaStorno {
public:
    static constexpr auto kNemLezart = "Le nem zárt számlát nem lehet sztornózni.";
    static constexpr auto kMarSztornozott = "Ez a számla már sztornózott a ";
    static constexpr auto kMarSztornozottVege = " bizonylattal.";
    static constexpr auto kRendezetlen = "Rendezetlen NAV státuszú a sztornózandó számla. ";
    static constexpr auto kNemIsoDeviza =
        "A számla devizakódja (\"%1\") nem három betű (például EUR, USD, CHF). Az adóhatóság "
        "csak ilyen devizakódot fogad el, ezért a sztornó számla nem menthető.";

    /// What the storno dialog shows and the save writes.
    struct Sztornozas {
        bool modositas = false;     ///< the date of an existing storno document
        SzamlaFej eredeti;          ///< the invoice cancelled (or the storno document itself)
        QList<SzamlaTetel> eredetiTetelek; ///< its lines as stored
        /// The storno header, not yet numbered, with the amounts of `eredeti` negated (a
        /// modified storno document's own thus positive); the lines likewise.
        SzamlaFej fej;
        QList<SzamlaTetel> tetelek;
        QVariantMap vevo;           ///< the customer's register row
        QDate datum;                ///< the storno date offered
    };

    SzamlaStorno(platform::db::Connection& db, kozos::Beallitasok& beallitasok,
                 const SzamlaCsalad& csalad)
        : m_db(db), m_b(beallitasok), m_csalad(csalad) {}

    /// The printed number a storno refers to: the invoice's `KOD_HOSSZU`, or, on an invoice
    /// stored without one by an older version, its `KOD` with the family's suffix.
    static QString nyomtatottSzam(const SzamlaFej& eredeti, const SzamlaCsalad& csalad);

    /// Every reason the invoice cannot be stornoed, each followed by "\r"; empty when none. A
    /// storno of an older invoice whose currency code the tax authority does not take ("$",
    /// "&") is refused here, before the dialog, rather than by the OK after it.
    QString akadalyok(const SzamlaFej& eredeti);

    /// The storno of `eredeti`, dated `ma`; nothing (all refusals shown in one message)
    /// when it cannot be stornoed. Nothing is written.
    std::optional<Sztornozas> sztorno(const SzamlaFej& eredeti,
                                      const QDate& ma = QDate::currentDate());
    /// A storno document opened for modification: only its date can change.
    Sztornozas modositas(const SzamlaFej& sztornoBizonylat);

    /// A storno document that is still open: "Javít" changes its date only.
    static bool modosithatoSztorno(const SzamlaFej& fej)
    {
        return !fej.storno.isEmpty() && !fej.lezart();
    }

    /// The dialog confirmed with storno date `datum`. A new storno goes through the item
    /// editor's OK (date warnings, totals, number, reporting mark) with the currency and,
    /// when the family says so, the stock back, in one transaction; a modification writes
    /// the date into the header and, when the family says so, its lines. The header as stored, or nothing (the
    /// reason shown) when nothing was written.
    std::optional<SzamlaFej> mentes(const Sztornozas& sztornozas, const QDate& datum);

private:
    std::optional<SzamlaFej> datumModositas(const SzamlaFej& fej, const QDate& datum);

    platform::db::Connection& m_db;
    kozos::Beallitasok& m_b;
    const SzamlaCsalad& m_csalad;
};

} // namespace invoicing
