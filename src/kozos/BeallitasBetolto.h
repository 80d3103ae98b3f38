#pragma once

#include "platform/db/Connection.h"
#include "kozos/Beallitasok.h"

namespace kozos {

/// Loads the settings tables into the shared settings object at start-up.
class BeallitasBetolto {
public:
    BeallitasBetolto(platform::db::Connection& db, Beallitasok& b) : m_db(db), m_b(b) {}

    /// `system` (the demonstration row is written first when the table is empty),
    /// `system1` (an empty row is appended when it has none) and `system_plus`.
    void mindetBetolt();

    void systemBetoltese();
    void system1Betoltese();
    void systemPlusBetoltese();

    /// The fixed information line of the invoices (the first `szamlaszoveg` row numbered
    /// "000..."), read at the first activation.
    void szamlaInformacioBetoltese();
    /// The rows of `nav_online_szamlak` whose submission has not ended with "Rendben",
    /// counted at each activation.
    int befejezetlenBekuldesek();

private:
    platform::db::Connection& m_db;
    Beallitasok& m_b;
};

} // namespace kozos
