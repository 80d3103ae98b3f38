#pragma once

#include "platform/db/Connection.h"
#include "kozos/Muveletsor.h"
#include "kozos/Varakozas.h"

namespace shell {

/// One-off data migrations: the customers' NAV street name from their address, and a
/// header column copied into the items of each document.
class Atvezetesek {
public:
    /// A header column handed down to the items with the same `KOD`.
    struct Fejbol {
        const char* fej;
        const char* tetel;
        const char* fejOszlop;
        const char* tetelOszlop;
        const char* felirat; ///< the status line of the please-wait window
    };
    static const Fejbol kRendszamok; ///< the plate of domestic invoices into their items
    static const Fejbol kDolgozok;   ///< the employee of work sheets into their items

    Atvezetesek(platform::db::Connection& db, kozos::Muveletsor& muveletsor, kozos::Varakozas varakozas = {})
        : m_db(db), m_muveletsor(muveletsor), m_varakozas(std::move(varakozas))
    {
    }

    /// `R_CIMNEV` := `CIM` for every customer (cut to the 45 characters of `R_CIMNEV`),
    /// showing each name in the breadcrumb.
    void cimek();
    /// For every header (table order) that has items, its `kod` goes into the breadcrumb
    /// and its column into those items.
    void fejbol(const Fejbol& atvezetes);

private:
    void breadcrumb(const QString& szoveg);

    platform::db::Connection& m_db;
    kozos::Muveletsor& m_muveletsor;
    kozos::Varakozas m_varakozas;
};

} // namespace shell
