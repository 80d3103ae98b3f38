#include "shell/KeszletSzamitas.h"

#include "shell/KarbantartasHiba.h"
#include "kozos/BizonylatSorszamozas.h"
#include "platform/text/Numbers.h"

#include <QRegularExpression>

namespace shell {

using platform::db::quoteIdentifier;

namespace {

struct Forras {
    const char* tetel;
    const char* fej;
    int elojel;
};

// The documents that move stock; quotes and work sheets never do.
constexpr Forras kForrasok[] = {{"kbtet", "kulbefej", 1},
                                {"mktet", "mszkifej", -1},
                                {"mktet_fafa", "mszkifej_fafa", -1},
                                {"mktet_valuta", "mszkifej_valuta", -1},
                                {"szktet", "szallkifej", -1}};

// An item counts when the first header with its number moves stock. Codes are grouped by
// their bytes: "abc" and "ABC" are different parts.
constexpr auto kMozgasok =
    "SELECT MIN(t.CIKKSZAM) AS cikkszam, SUM(t.KESZLET) AS mennyiseg FROM %1 t "
    "WHERE (SELECT f.EGYEDIVEVO FROM %2 f WHERE f.KOD = t.KOD ORDER BY f.id LIMIT 1) <> 0 "
    "GROUP BY BINARY t.CIKKSZAM";
constexpr auto kCikkek = "SELECT id, KOD, NEV FROM cikktorzs ORDER BY id";
constexpr auto kKeszlet = "UPDATE cikktorzs SET KESZLET = ?, OKESZLET = ? WHERE id = ?";

constexpr auto kNyitoCikkek = "SELECT KOD, NEV, AFA, KESZLET, ITJSZTJ, BESZAR, EGYSEGAR, MEGYSEG "
                              "FROM cikktorzs ORDER BY NEV, id";
constexpr auto kBevetelezesSzamlalo = "bevkod";
constexpr auto kNemMozgat = "UPDATE %1 SET EGYEDIVEVO = 0";
constexpr auto kNyitoFej =
    "INSERT INTO kulbefej (KOD, EGYEDIVEVO, FIZMOD, DATUM, FIZ_HAT, TELJ_DAT, AVKOD, AVNEV, "
    "KOD_HOSSZU) VALUES (?, 1, ?, ?, ?, ?, ?, ?, ?)";
constexpr auto kNyitoTetel =
    "INSERT INTO kbtet (DATUM, KOD, VEVOKOD, ITJ, BESZAR, EGYSEGAR, afa, KESZLET, MEGYSEG, NEV, "
    "CIKKSZAM) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
constexpr auto kNyitoVevo = "00000";

QString tabla(const char* nev)
{
    return quoteIdentifier(QString::fromLatin1(nev));
}

} // namespace

QHash<QString, double> KeszletSzamitas::mozgasok()
{
    QHash<QString, double> osszeg;
    for (const Forras& f : kForrasok) {
        const auto r =
            m_db.select(QString::fromLatin1(kMozgasok).arg(tabla(f.tetel), tabla(f.fej)));
        for (const platform::db::Row sor : r)
            osszeg[sor.text(QStringLiteral("cikkszam"))] +=
                f.elojel * platform::asNumber(sor.value(QStringLiteral("mennyiseg")));
    }
    return osszeg;
}

void KeszletSzamitas::allapot(const platform::db::Row& cikk)
{
    if (m_varakozas)
        m_varakozas(cikk.text(QStringLiteral("KOD")) + u' ' + cikk.text(QStringLiteral("NEV")));
}

void KeszletSzamitas::ujraszamolas()
{
    platform::db::Transaction tx(m_db);
    const QHash<QString, double> mennyisegek = mozgasok();
    const auto cikkek = m_db.select(QString::fromLatin1(kCikkek));
    for (const platform::db::Row cikk : cikkek) {
        allapot(cikk);
        const double s = mennyisegek.value(cikk.text(QStringLiteral("KOD")));
        m_db.exec(QString::fromLatin1(kKeszlet), {s, s, cikk.value(QStringLiteral("id"))});
    }
    tx.commit();
}

QString KeszletSzamitas::nyitokeszlet(const QDate& ma)
{
    static const QRegularExpression kAfa(QStringLiteral("^\\s*\\d+\\s*$"));
    const auto cikkek = m_db.select(QString::fromLatin1(kNyitoCikkek));
    for (const platform::db::Row cikk : cikkek) {
        if (platform::asNumber(cikk.value(QStringLiteral("KESZLET"))) != 0 &&
            !kAfa.match(cikk.text(QStringLiteral("AFA"))).hasMatch())
            throw KarbantartasHiba(
                QStringLiteral("A(z) %1 (%2) cikk ÁFA kulcsa nem szám: \"%3\". "
                               "A nyitókészlet nem készült el.")
                    .arg(cikk.text(QStringLiteral("KOD")), cikk.text(QStringLiteral("NEV")),
                         cikk.text(QStringLiteral("AFA"))));
    }
    platform::db::Transaction tx(m_db);
    // Numbered like every receipt, so the next receipt gets the number after it.
    QString kod;
    try {
        kod = kozos::BizonylatSorszamozas(m_db).kovetkezoSzam(
            QString::fromLatin1(kBevetelezesSzamlalo), m_b.aktiv_ev);
    } catch (const kozos::SorszamozasHiba& e) {
        throw KarbantartasHiba(e.uzenet() + QStringLiteral(" A nyitókészlet nem készült el."));
    }
    const QString hosszu = kod + QStringLiteral("/BEV") +
                           (m_b.telephely_kod.isEmpty() ? QString() : u'/' + m_b.telephely_kod);
    for (const Forras& f : kForrasok)
        m_db.exec(QString::fromLatin1(kNemMozgat).arg(tabla(f.fej)));
    m_db.exec(QString::fromLatin1(kNyitoFej),
              {kod, QStringLiteral("Készpénz"), ma, ma, ma, QString::fromLatin1(kNyitoVevo),
               QStringLiteral("Nyitókészlet"), hosszu});
    for (const platform::db::Row cikk : cikkek) {
        allapot(cikk);
        const double keszlet = platform::asNumber(cikk.value(QStringLiteral("KESZLET")));
        if (keszlet == 0)
            continue;
        m_db.exec(QString::fromLatin1(kNyitoTetel),
                  {ma, kod, QString::fromLatin1(kNyitoVevo), cikk.value(QStringLiteral("ITJSZTJ")),
                   cikk.value(QStringLiteral("BESZAR")), cikk.value(QStringLiteral("EGYSEGAR")),
                   cikk.text(QStringLiteral("AFA")).trimmed().toInt(), keszlet,
                   cikk.value(QStringLiteral("MEGYSEG")), cikk.value(QStringLiteral("NEV")),
                   cikk.value(QStringLiteral("KOD"))});
    }
    tx.commit();
    return kod;
}

} // namespace shell
