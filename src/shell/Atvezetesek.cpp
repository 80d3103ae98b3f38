/*
 * Performs one-off data migrations, each in its own transaction, with the commit reached only when
 * every UPDATE has run. cimek copies each customer's address into R_CIMNEV. fejbol first collects
 * the distinct item KOD values, then walks the headers in id order and writes the header column
 * into the items that share the header's KOD. Each step shows a breadcrumb, and breadcrumb pumps
 * events without user input so the wait window repaints while user actions cannot interfere.
 */
#include "shell/Atvezetesek.h"

#include <QCoreApplication>
#include <QSet>

namespace shell {

using platform::db::quoteIdentifier;

const Atvezetesek::Fejbol Atvezetesek::kRendszamok = {
    "mszkifej", "mktet", "RENDSZAM", "rendszam", "Rendszámok bevezetése az eladási tételekben"};
const Atvezetesek::Fejbol Atvezetesek::kDolgozok = {
    "munkalapfej", "munkalaptet", "UIKOD", "DOLGOZO1",
    "Dolgozó kódok bevezetése a munkalap tételekbe"};

namespace {

constexpr auto kUgyfelek = "SELECT id, NEV1 FROM ugyfelek ORDER BY id";
constexpr auto kCimnev = "UPDATE ugyfelek SET R_CIMNEV = LEFT(CIM, 45) WHERE id = ?";
// %1 is the header column and %2 is the header table; both are filled with quoted identifiers.
constexpr auto kFejek = "SELECT KOD, %1 AS ertek FROM %2 ORDER BY id";
constexpr auto kTetelKodok = "SELECT DISTINCT KOD FROM %1";
constexpr auto kTetelekbe = "UPDATE %1 SET %2 = ? WHERE KOD = ?";

QString azonosito(const char* nev)
{
    return quoteIdentifier(QString::fromLatin1(nev));
}

} // namespace

void Atvezetesek::breadcrumb(const QString& szoveg)
{
    m_muveletsor.beallit(szoveg);
    // With no application object there is no event loop to pump, so only the Muveletsor text is
    // set.
    if (QCoreApplication::instance())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void Atvezetesek::cimek()
{
    platform::db::Transaction tx(m_db);
    const auto ugyfelek = m_db.select(QString::fromLatin1(kUgyfelek));
    for (const platform::db::Row u : ugyfelek) {
        breadcrumb(u.text(QStringLiteral("NEV1")));
        m_db.exec(QString::fromLatin1(kCimnev), {u.value(QStringLiteral("id"))});
    }
    tx.commit();
}

void Atvezetesek::fejbol(const Fejbol& a)
{
    if (m_varakozas)
        m_varakozas(QString::fromUtf8(a.felirat));
    const QString tetel = azonosito(a.tetel);
    platform::db::Transaction tx(m_db);
    // Item numbers are compared exactly, as the header's number is written.
    QSet<QString> tetelKodok;
    // Collecting the KOD values first lets headers with no items skip their UPDATE entirely.
    for (const platform::db::Row t : m_db.select(QString::fromLatin1(kTetelKodok).arg(tetel)))
        tetelKodok.insert(t.text(QStringLiteral("KOD")));
    const auto fejek =
        m_db.select(QString::fromLatin1(kFejek).arg(azonosito(a.fejOszlop), azonosito(a.fej)));
    const QString beiras = QString::fromLatin1(kTetelekbe).arg(tetel, azonosito(a.tetelOszlop));
    for (const platform::db::Row f : fejek) {
        const QString kod = f.text(QStringLiteral("KOD"));
        // These are headers that have no items.
        if (!tetelKodok.contains(kod))
            continue;
        breadcrumb(kod);
        m_db.exec(beiras, {f.value(QStringLiteral("ertek")), kod});
    }
    tx.commit();
}

} // namespace shell
