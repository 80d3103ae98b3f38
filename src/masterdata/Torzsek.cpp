#include "masterdata/Torzsek.h"

#include "masterdata/Torzsleirok.h"

namespace masterdata {

Torzsek::Torzsek(platform::db::Connection& db)
{
    for (Torzs t : mindenTorzs())
        m_kurzorok.emplace(t, std::make_unique<Kurzor>(db, torzsLeiro(t)));
}

} // namespace masterdata
