#pragma once

#include "platform/db/Connection.h"

#include <QDate>

namespace documents {

/// The vehicles whose green card or roadworthiness test expires in a date range.
class LejaratLista {
public:
    enum class Lejarat { Zoldkartya, Muszaki };

    explicit LejaratLista(platform::db::Connection& db);

    /// `KOD`, `NEV`, `GYARTMANY`, the expiry date as `lejarat` and `TULAJKOD`, in code order;
    /// both days of the range included, a vehicle without the date left out.
    platform::db::Result autok(Lejarat lejarat, const QDate& tol, const QDate& ig);

private:
    platform::db::Connection& m_db;
};

} // namespace documents
