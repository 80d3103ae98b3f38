#pragma once

#include "platform/db/Connection.h"

namespace documents {

/// The articles of the main store whose stock is not zero (negative stock included), each
/// valued at the purchase or the sale price.
class KeszletLista {
public:
    enum class Ar { Beszerzesi, Eladasi };

    explicit KeszletLista(platform::db::Connection& db);

    /// `KOD`, `NEV`, `ITJSZTJ`, `KESZLET`, `MEGYSEG`, the price as `ar` and `ertek` = stock x
    /// price. In name order when `abc`; otherwise the purchase-price list in code order and
    /// the sale-price list in the order the articles were stored.
    platform::db::Result cikkek(Ar ar, bool abc);

private:
    platform::db::Connection& m_db;
};

} // namespace documents
