#pragma once

#include "platform/db/Connection.h"
#include "invoicing/SzamlaTetel.h"

#include <QList>

namespace invoicing {

/// The stock effect of an invoice on `cikktorzs`: only part lines (`SZURO`) move stock, each
/// at its own purchase price, so a return undoes exactly what the issue did.
class SzamlaKeszlet {
public:
    explicit SzamlaKeszlet(platform::db::Connection& db) : m_db(db) {}

    /// Takes the part lines out of stock.
    void kiadas(const QList<SzamlaTetel>& tetelek);
    /// Puts the part lines back into stock.
    void visszavetel(const QList<SzamlaTetel>& tetelek);

private:
    platform::db::Connection& m_db;
};

} // namespace invoicing
