#pragma once

// Called by BizonylatSzerkeszto::ok(); a window does not call it. The static
// `munkalapAzonosito` gives the number a new work sheet starts with.

#include "platform/db/Connection.h"
#include "documents/BizonylatFajta.h"
#include "documents/BizonylatFej.h"
#include "documents/BizonylatTetel.h"
#include "kozos/Beallitasok.h"

#include <QList>

#include <stdexcept>

namespace documents {

/// A document that may not be saved; `uzenet()` is the Hungarian reason.
class BizonylatHiba : public std::runtime_error {
public:
    explicit BizonylatHiba(const QString& uzenet) : std::runtime_error(uzenet.toStdString()) {}
    QString uzenet() const { return QString::fromUtf8(what()); }
};

/// Saves a document confirmed in its editor: the cash-out voucher number, the document
/// number, the header with its partner's name and address, the stored items' stock
/// reversed, the items rewritten and posted, all in one transaction, so a failure leaves
/// no number used, no half document and no stock moved.
class BizonylatMentes {
public:
    static constexpr auto kUresMunkalapKod = "A munkalap azonosító nem lehet üres.";
    static constexpr auto kFoglaltMunkalapKod = "Már van munkalap ezzel az azonosítóval: ";

    BizonylatMentes(platform::db::Connection& db, const kozos::Beallitasok& beallitasok,
                    const BizonylatFajta& fajta)
        : m_db(db), m_b(beallitasok), m_fajta(fajta) {}

    /// `adatmuvelet` "INS" or "MOD"; `fej.id` the stored header (0 for a new work sheet).
    /// A cash document (`FIZMOD` "Készpénz") is paid on its performance date. Returns the
    /// header as stored. Throws kozos::SorszamozasHiba, BizonylatHiba or
    /// platform::db::Error, and then nothing has changed.
    BizonylatFej mentes(const QString& adatmuvelet, BizonylatFej fej,
                        const QList<BizonylatTetel>& tetelek);

    /// The number a new work sheet starts with: the last work sheet's serial + 1 in the
    /// active year (00001 on an empty table); empty when automatic numbering is off, the
    /// last serial is not a number, or it would pass 99999.
    static QString munkalapAzonosito(platform::db::Connection& db,
                                     const kozos::Beallitasok& beallitasok);

private:
    void partnerMasolas(BizonylatFej& fej);

    platform::db::Connection& m_db;
    const kozos::Beallitasok& m_b;
    const BizonylatFajta& m_fajta;
};

} // namespace documents
