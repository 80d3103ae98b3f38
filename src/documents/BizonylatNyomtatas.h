#pragma once
// The list windows' "Nyomtat"/"Előnézet" (and a receipt's "K.pénz.jegy") build their report
// here; the window shows `figyelmeztetesek()` first and closes the document after a print
// when `BizonylatNyomtatvany::nyomtatasZar()` says so.

#include "documents/BizonylatFajta.h"
#include "documents/BizonylatNyomtatvany.h"
#include "kozos/Beallitasok.h"
#include "platform/db/Connection.h"
#include "platform/report/Document.h"

#include <QDateTime>
#include <QStringList>
#include <optional>

namespace documents {

class BizonylatNyomtatas {
public:
    BizonylatNyomtatas(platform::db::Connection& db, const kozos::Beallitasok& beallitasok,
                       const BizonylatFajta& fajta)
        : m_db(db), m_b(beallitasok), m_fajta(fajta) {}

    /// The kind's print of the stored document `fejId`; nothing when the document is gone.
    std::optional<platform::report::Document> nyomtatvany(
        qlonglong fejId, const QDateTime& most = QDateTime::currentDateTime());
    /// The cash-out voucher of a receipt.
    std::optional<platform::report::Document> penztarbizonylat(
        qlonglong fejId, const QDateTime& most = QDateTime::currentDateTime());
    /// What a work sheet's print tells first (information only; the print goes on): an
    /// owner of the vehicle or a customer that is not among the customers.
    QStringList figyelmeztetesek(qlonglong fejId);

private:
    platform::db::Connection& m_db;
    const kozos::Beallitasok& m_b;
    const BizonylatFajta& m_fajta;
};

} // namespace documents
