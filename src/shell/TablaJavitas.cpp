/*
 * Runs "repair table" and then "optimize table" on each table of a fixed list, in list order, and
 * gathers one text line per problem. futtatas drives the loop and reports progress through the
 * optional waiting callback before each table. utasitas runs one statement and appends any problem
 * to the shared list, so a failing table never stops the tables after it.
 */
#include "shell/TablaJavitas.h"

#include "platform/db/Error.h"

namespace shell {

namespace {

// This order is both the order of processing and the order of the progress messages.
constexpr const char* kTablak[] = {"cikktorzs", "ugyfelek",    "eladok",          "auto",
                                   "kulbefej",  "kbtet",       "munkalapfej",     "munkalaptet",
                                   "mszkifej",  "mktet",       "mszkifej_valuta", "mktet_valuta",
                                   "szallkifej", "szktet"};

} // namespace

QStringList TablaJavitas::futtatas()
{
    QStringList hibak;
    for (const char* nev : kTablak) {
        const QString tabla = QString::fromLatin1(nev);
        // An empty callback, which is the constructor's default, is skipped.
        if (m_varakozas)
            m_varakozas(QStringLiteral("Aktuális adattábla :") + tabla);
        utasitas(QStringLiteral("repair table "), tabla, hibak);
        utasitas(QStringLiteral("optimize table "), tabla, hibak);
    }
    return hibak;
}

void TablaJavitas::utasitas(const QString& muvelet, const QString& tabla, QStringList& hibak)
{
    // The server answers with rows of (Table, Op, Msg_type, Msg_text); InnoDB tables only
    // note that they do not support repair, which is not a failure.
    try {
        const auto r = m_db.select(muvelet + platform::db::quoteIdentifier(tabla));
        for (const platform::db::Row sor : r) {
            if (sor.text(QStringLiteral("Msg_type")).compare(QLatin1String("error"),
                                                            Qt::CaseInsensitive) == 0)
                hibak << tabla + QStringLiteral(": ") + sor.text(QStringLiteral("Msg_text"));
        }
    } catch (const platform::db::Error& e) {
        // A statement that throws adds one line, and the other statement on the same table still
        // runs.
        hibak << tabla + QStringLiteral(": ") + e.message();
    }
}

} // namespace shell
