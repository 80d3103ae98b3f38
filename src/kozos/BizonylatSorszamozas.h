#pragma once

#include "platform/db/Connection.h"

#include <QString>

#include <stdexcept>

namespace kozos {

/// A document number that cannot be given; `what()` is a Hungarian message in UTF-8.
class SorszamozasHiba : public std::runtime_error {
public:
    explicit SorszamozasHiba(const QString& uzenet) : std::runtime_error(uzenet.toStdString()) {}
    QString uzenet() const { return QString::fromUtf8(what()); }
};

/// The document counters of the settings table `system`: each holds the serial of the last
/// number issued as a five-digit text. Any document kind numbers through this unit, inside
/// the transaction that writes the document, so a failure later in that transaction gives
/// the number back and leaves no gap. No number that a header of the kind already carries
/// is given out again, and no document is stored under a number another one carries.
class BizonylatSorszamozas {
public:
    static constexpr int kLegnagyobbSorszam = 99999;
    /// The customer name of the headers the year close writes for the year's first documents.
    static constexpr auto kEvnyitoNev = "Módositani kell!!";
    /// SQL condition true for a placeholder header: a new document's key ("9999-" ...), the
    /// year close's header still waiting to be modified, or no number at all. Placeholders
    /// carry no number of their own, so they are outside the uniqueness of `KOD`.
    static QString helyettesitoFeltetel();

    explicit BizonylatSorszamozas(platform::db::Connection& db) : m_db(db) {}

    /// The key of a new document until it is numbered: "9999-" + the workstation code.
    static QString helyettesitoKulcs(const QString& raktar_kod);

    /// The header tables whose `KOD` is a document number (one per numbered kind).
    static const QStringList& fejTablak();

    /// Raises the counter `szamlalo` (a column of the fixed list) by one and returns
    /// `aktiv_ev` + "-" + the new serial (ten characters). An empty counter counts as
    /// "00000". Throws SorszamozasHiba, before changing anything, for a counter that is not
    /// a whole number, one that has reached 99999, an active year that is not four digits,
    /// no `system` row, or a number that a header of the counter's kind already carries.
    QString kovetkezoSzam(const QString& szamlalo, const QString& aktiv_ev);

    /// Whether a header of `fejTabla` other than row `sajatId` carries `kod` (exactly) and
    /// is no placeholder: a document kept under its number (a modification, a typed
    /// work-sheet number) may not share it with another.
    bool masikViseli(const QString& fejTabla, const QString& kod, qlonglong sajatId);
    /// The refusal of a document whose kept number `kod` another document carries.
    static QString foglaltSzamUzenet(const QString& kod);

private:
    platform::db::Connection& m_db;
};

} // namespace kozos
