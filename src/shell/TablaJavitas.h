#pragma once

#include "platform/db/Connection.h"
#include "kozos/Varakozas.h"

#include <QStringList>

namespace shell {

/// "repair table" and "optimize table" on the program's busiest tables, in a fixed order.
/// A table the server cannot repair or optimise does not stop the rest.
class TablaJavitas {
public:
    TablaJavitas(platform::db::Connection& db, kozos::Varakozas varakozas = {})
        : m_db(db), m_varakozas(std::move(varakozas))
    {
    }

    /// Returns one line ("tábla: üzenet") per failed statement.
    QStringList futtatas();

private:
    void utasitas(const QString& muvelet, const QString& tabla, QStringList& hibak);

    platform::db::Connection& m_db;
    kozos::Varakozas m_varakozas;
};

} // namespace shell
