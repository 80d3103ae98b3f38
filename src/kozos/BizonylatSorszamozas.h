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
/// the number back and leaves no gap.
class BizonylatSorszamozas {
public:
    static constexpr int kLegnagyobbSorszam = 99999;

    explicit BizonylatSorszamozas(platform::db::Connection& db) : m_db(db) {}

    /// The key of a new document until it is numbered: "9999-" + the workstation code.
    static QString helyettesitoKulcs(const QString& raktar_kod);

    /// Raises the counter `szamlalo` (a column of the fixed list) by one and returns
    /// `aktiv_ev` + "-" + the new serial (ten characters). `uresNulla`: an empty counter
    /// counts as "00000" (the cash voucher counter); otherwise it is refused. Throws
    /// SorszamozasHiba, before changing anything, for a counter that is not a whole number,
    /// one that has reached 99999, an active year that is not four digits, or no `system`
    /// row.
    QString kovetkezoSzam(const QString& szamlalo, const QString& aktiv_ev,
                          bool uresNulla = false);

private:
    platform::db::Connection& m_db;
};

} // namespace kozos
