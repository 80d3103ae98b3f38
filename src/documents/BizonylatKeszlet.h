#pragma once

// Used by BizonylatMentes and BizonylatLista inside their transactions; a window never
// calls it.

#include "platform/db/Connection.h"
#include "documents/BizonylatFajta.h"
#include "documents/BizonylatTetel.h"

#include <QList>

namespace documents {

/// The stock effect of a document on `cikktorzs`. Only part rows (`SZURO`) with a quantity
/// move stock, found by their exact code: receipts add at their price (setting the
/// article's prices), delivery notes and quotes issue at the row's cost price, work sheets
/// do nothing. Runs inside the caller's transaction.
class BizonylatKeszlet {
public:
    BizonylatKeszlet(platform::db::Connection& db, const BizonylatFajta& fajta,
                     double ar_szorzo)
        : m_db(db), m_fajta(fajta), m_arSzorzo(ar_szorzo) {}

    /// Posts the rows (receipts with their price steps).
    void konyveles(const QList<BizonylatTetel>& tetelek);
    /// Undoes the posting of stored rows (quantity and value; prices stay).
    void visszavetel(const QList<BizonylatTetel>& tetelek);
    /// "R/x": the flag now set posts quantity and value without the receipt's price steps;
    /// now clear reverses them.
    void jellegValtas(const QList<BizonylatTetel>& tetelek, bool mostMozgat);

private:
    platform::db::Connection& m_db;
    const BizonylatFajta& m_fajta;
    double m_arSzorzo;
};

} // namespace documents
