#pragma once

#include "platform/db/Connection.h"

#include <QList>
#include <QString>

#include <ostream>

// Readable QStrings in the test failures.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

struct KodNev {
    QString kod;
    QString nev;
    QString info = {};
};

/// Adds rows to one of the small code tables (KOD, NEV, INFORMACIO).
inline void tolt(platform::db::Connection& db, const QString& tabla, const QList<KodNev>& sorok)
{
    const QString sql = QStringLiteral("INSERT INTO %1 (KOD, NEV, INFORMACIO) VALUES (?, ?, ?)");
    for (const KodNev& s : sorok)
        db.exec(sql.arg(tabla), {s.kod, s.nev, s.info});
}
