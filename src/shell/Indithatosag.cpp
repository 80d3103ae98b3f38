#include "shell/Indithatosag.h"

#include "kozos/BeallitasBetolto.h"
#include "kozos/Beallitasok.h"
#include "platform/db/Error.h"
#include "shell/Adatbazis.h"
#include "shell/SemaFrissites.h"

#include <QSet>

namespace shell {

using platform::db::Connection;
using platform::db::Error;
using platform::db::quoteIdentifier;

namespace {

constexpr auto kTablak = "SELECT TABLE_NAME FROM information_schema.TABLES "
                         "WHERE TABLE_SCHEMA = ? AND TABLE_TYPE = 'BASE TABLE' ORDER BY 1";
// Generated columns are the upgrade's guards, which it leaves out where old data forbids them.
constexpr auto kOszlopok =
    "SELECT TABLE_NAME, COLUMN_NAME FROM information_schema.COLUMNS "
    "WHERE TABLE_SCHEMA = ? AND EXTRA NOT LIKE '%GENERATED%' ORDER BY TABLE_NAME, ORDINAL_POSITION";

QStringList tablak(Connection& db, const QString& adatbazis)
{
    QStringList nevek;
    for (const auto sor : db.select(QString::fromLatin1(kTablak), {adatbazis}))
        nevek << sor.value(0).toString().toLower();
    return nevek;
}

QString elsoSor(const Error& e)
{
    return e.message().section(u'\n', 0, 0);
}

} // namespace

void Indithatosag::igazitas()
{
    const QString cel = m_db.currentDatabase();
    // The program's own tables, as a new database holds them after its first start.
    const QString minta = cel.compare(QLatin1String("minta"), Qt::CaseInsensitive) == 0
                              ? QStringLiteral("minta_2")
                              : QStringLiteral("minta");
    m_db.exec(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(quoteIdentifier(minta)));
    Adatbazis::letrehozasHaHianyzik(m_db, minta);
    const QStringList sema = tablak(m_db, minta);
    SemaFrissites(m_db).frissites();
    const QStringList sajat = tablak(m_db, minta);
    m_db.useDatabase(cel);

    // Whatever else a backup holds is not the program's and is not carried over.
    for (const QString& t : tablak(m_db, cel)) {
        if (!sajat.contains(t))
            m_db.exec(QStringLiteral("DROP TABLE %1").arg(quoteIdentifier(t)));
    }
    // A table an older backup lacks starts empty; the lookup tables are the upgrade's.
    const QStringList meglevok = tablak(m_db, cel);
    if (meglevok.isEmpty())
        throw Error(QStringLiteral("A mentés egyetlen adattáblát sem tartalmaz."));
    for (const QString& t : sema) {
        if (!meglevok.contains(t))
            m_db.exec(QStringLiteral("CREATE TABLE %1 LIKE %2.%1")
                          .arg(quoteIdentifier(t), quoteIdentifier(minta)));
    }
    try {
        SemaFrissites(m_db).frissites();
    } catch (const Error& e) {
        // A missing column is the plainer reason, when that is what stopped the upgrade.
        oszlopEllenorzes(cel, minta);
        throw Error(QStringLiteral("A mentés adatbázisán nem fut le a program "
                                   "adatbázis-frissítése: %1")
                        .arg(elsoSor(e)));
    }
    // The pattern stays: the scratch server is thrown away with it, and only the loaded
    // database is written out.
    oszlopEllenorzes(cel, minta);
}

void Indithatosag::oszlopEllenorzes(const QString& cel, const QString& minta)
{
    QSet<QString> oszlopok;
    for (const auto sor : m_db.select(QString::fromLatin1(kOszlopok), {cel}))
        oszlopok.insert(sor.value(0).toString().toLower() + u'.' +
                        sor.value(1).toString().toLower());
    for (const auto sor : m_db.select(QString::fromLatin1(kOszlopok), {minta})) {
        const QString tabla = sor.value(0).toString().toLower();
        const QString oszlop = sor.value(1).toString();
        if (!oszlopok.contains(tabla + u'.' + oszlop.toLower()))
            throw Error(QStringLiteral("A mentés %1 táblájából hiányzik a(z) %2 oszlop, amelyet "
                                       "a program használ.")
                            .arg(tabla, oszlop));
    }
}

void Indithatosag::inditasiBetoltesek()
{
    kozos::Beallitasok b;
    kozos::BeallitasBetolto betolto(m_db, b);
    try {
        betolto.systemBetoltese();
        betolto.system1Betoltese();
        betolto.systemPlusBetoltese();
        betolto.szamlaInformacioBetoltese();
        betolto.befejezetlenBekuldesek();
    } catch (const Error& e) {
        throw Error(QStringLiteral("A mentés adataival a program nem indulna el, a beállítások "
                                   "nem tölthetők be: %1")
                        .arg(elsoSor(e)));
    }
}

} // namespace shell
