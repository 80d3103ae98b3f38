/*
 * Builds one Kurzor for each register-table row, keyed by its Torzs, in table order, all over the
 * one connection.
 */
#include "masterdata/Torzsek.h"

#include "masterdata/Torzsleirok.h"

namespace masterdata {

Torzsek::Torzsek(platform::db::Connection& db)
{
    for (const TorzsSor& sor : torzsTabla())
        m_kurzorok.emplace(sor.torzs, std::make_unique<Kurzor>(db, sor.leiro()));
}

} // namespace masterdata
