#pragma once

#include "platform/db/Connection.h"
#include "nav/NavValasz.h"

#include <QString>

namespace nav {

/// What one invoiceStatus of a status reply writes into the log row and onto the invoice header.
struct StatuszSor {
    enum class Uzenet { Marad, Elso, FigyelmeztetesEseten };
    const char* allapot;   ///< the invoiceStatus word
    const char* eredmeny;  ///< `result_kod`
    Uzenet uzenet;         ///< `result_message`
    bool fejlec;           ///< the header is written
    const char* lezarva;   ///< header `lezarva`
    const char* navStatus; ///< header `nav_status` (cut to its 15 characters)
    bool sikerBek;         ///< header `siker_bek` := the query's time when empty
};

/// Carries the processing result of a status reply onto the log row and the invoice header.
class TranzakcioStatusz {
public:
    explicit TranzakcioStatusz(platform::db::Connection& db) : m_db(db) {}

    /// The six status words in the order they are applied.
    static const QList<StatuszSor>& tabla();

    /// Records the query's date and time text `ido` in `last_result_time` and applies every
    /// status word the reply holds, in table order, in one transaction; the later word wins on
    /// shared columns.
    /// `fejTabla`: the header table of the invoice's kind; `kod`: the invoice number.
    void alkalmaz(quint32 naploId, const QString& fejTabla, const QString& kod,
                  const NavValasz& valasz, const QString& ido);

private:
    void fejlecIras(const QString& fejTabla, const QString& kod, const StatuszSor& s,
                    const QString& ido);

    platform::db::Connection& m_db;
};

} // namespace nav
