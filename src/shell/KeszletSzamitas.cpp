#include "shell/KeszletSzamitas.h"

#include "shell/KarbantartasHiba.h"
#include "documents/BizonylatFajta.h"
#include "invoicing/SzamlaCsalad.h"
#include "kozos/BizonylatSorszamozas.h"
#include "masterdata/KeszletMozgas.h"
#include "platform/text/Numbers.h"

#include <QRegularExpression>
#include <QSet>

#include <vector>

namespace shell {

using platform::db::quoteIdentifier;

namespace {

struct Forras {
    QString fej;
    QString tetel;
    bool bevetel; ///< adds at the row's price; otherwise issues at the row's purchase price
};

// Every kind that posts its part rows as it is saved, as its traits say: receipts in, the
// issuing kinds (invoices of every family, delivery notes, quotes) out; work sheets never.
std::vector<Forras> forrasok()
{
    using documents::BizonylatFajta;
    std::vector<Forras> out;
    for (const BizonylatFajta* f :
         {&BizonylatFajta::bevetelezes(), &BizonylatFajta::szallitolevel(),
          &BizonylatFajta::ajanlat(), &BizonylatFajta::munkalap()}) {
        if (f->keszletMozgato())
            out.push_back({f->fejTabla, f->tetelTabla,
                           f->keszlethatas == BizonylatFajta::Keszlethatas::Bevetel});
    }
    for (const invoicing::SzamlaCsalad* c :
         {&invoicing::SzamlaCsalad::belfoldi(), &invoicing::SzamlaCsalad::devizas(),
          &invoicing::SzamlaCsalad::fad()})
        out.push_back({c->fejTabla, c->tetelTabla, false});
    return out;
}

// A part row counts when the first header with its number moves stock, with the value the
// posting gave it; which row is a part is the posting's own rule (%4). Codes are grouped by
// their bytes: "abc" and "ABC" are different parts.
constexpr auto kMozgasok =
    "SELECT MIN(t.CIKKSZAM) AS cikkszam, SUM(t.KESZLET) AS mennyiseg, "
    "SUM(t.KESZLET * COALESCE(t.%3, 0)) AS ertek FROM %1 t "
    "WHERE %4 AND t.KESZLET <> 0 "
    "AND (SELECT f.EGYEDIVEVO FROM %2 f WHERE f.KOD = t.KOD ORDER BY f.id LIMIT 1) <> 0 "
    "GROUP BY BINARY t.CIKKSZAM";
constexpr auto kCikkek = "SELECT id, KOD, NEV FROM cikktorzs ORDER BY id";
constexpr auto kKeszlet =
    "UPDATE cikktorzs SET KESZLET = ?, OKESZLET = ?, ERTEK = ?, OERTEK = ? WHERE id = ?";

constexpr auto kNyitoCikkek = "SELECT KOD, NEV, AFA, KESZLET, ERTEK, ITJSZTJ, BESZAR, EGYSEGAR, MEGYSEG "
                              "FROM cikktorzs ORDER BY NEV, id";
constexpr auto kBevetelezesSzamlalo = "bevkod";
constexpr auto kNemMozgat = "UPDATE %1 SET EGYEDIVEVO = 0";
constexpr auto kNyitoFej =
    "INSERT INTO kulbefej (KOD, EGYEDIVEVO, FIZMOD, DATUM, FIZ_HAT, TELJ_DAT, AVKOD, AVNEV, "
    "KOD_HOSSZU) VALUES (?, 1, ?, ?, ?, ?, ?, ?, ?)";
constexpr auto kNyitoTetel =
    "INSERT INTO kbtet (DATUM, KOD, VEVOKOD, ITJ, BESZAR, EGYSEGAR, afa, KESZLET, MEGYSEG, NEV, "
    "CIKKSZAM, SZURO) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1)";
constexpr auto kNyitoVevo = "00000";

} // namespace

QHash<QString, KeszletSzamitas::Keszlet> KeszletSzamitas::mozgasok()
{
    QHash<QString, Keszlet> osszeg;
    for (const Forras& f : forrasok()) {
        const QString ar = f.bevetel ? QStringLiteral("EGYSEGAR") : QStringLiteral("BESZAR");
        const auto r = m_db.select(QString::fromLatin1(kMozgasok)
                                       .arg(quoteIdentifier(f.tetel), quoteIdentifier(f.fej),
                                            quoteIdentifier(ar),
                                            masterdata::KeszletMozgas::anyagFeltetel(
                                                QStringLiteral("t"))));
        const int elojel = f.bevetel ? 1 : -1;
        for (const platform::db::Row sor : r) {
            Keszlet& k = osszeg[sor.text(QStringLiteral("cikkszam"))];
            k.mennyiseg += elojel * platform::asNumber(sor.value(QStringLiteral("mennyiseg")));
            k.ertek += elojel * platform::asNumber(sor.value(QStringLiteral("ertek")));
        }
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
    const QHash<QString, Keszlet> mozgas = mozgasok();
    const auto cikkek = m_db.select(QString::fromLatin1(kCikkek));
    // Posting finds the first article with a code, so a second one of the same code has none.
    QSet<QString> kiosztott;
    for (const platform::db::Row cikk : cikkek) {
        allapot(cikk);
        const QString kod = cikk.text(QStringLiteral("KOD"));
        Keszlet k;
        if (!kiosztott.contains(kod)) {
            k = mozgas.value(kod);
            kiosztott.insert(kod);
        }
        m_db.exec(QString::fromLatin1(kKeszlet), {k.mennyiseg, k.mennyiseg, k.ertek, k.ertek,
                                                  cikk.value(QStringLiteral("id"))});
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
    for (const Forras& f : forrasok())
        m_db.exec(QString::fromLatin1(kNemMozgat).arg(quoteIdentifier(f.fej)));
    m_db.exec(QString::fromLatin1(kNyitoFej),
              {kod, QStringLiteral("Készpénz"), ma, ma, ma, QString::fromLatin1(kNyitoVevo),
               QStringLiteral("Nyitókészlet"), hosszu});
    for (const platform::db::Row cikk : cikkek) {
        allapot(cikk);
        const double keszlet = platform::asNumber(cikk.value(QStringLiteral("KESZLET")));
        if (keszlet == 0)
            continue;
        // The receipt adds its quantity at its price: the price of a piece of the value the
        // article holds, so a later recomputation gives the same value (the average cost
        // `EGYSEGAR` may differ from it); a row without a value keeps the average cost.
        const QVariant ertek = cikk.value(QStringLiteral("ERTEK"));
        const QVariant ar = ertek.isNull() ? cikk.value(QStringLiteral("EGYSEGAR"))
                                           : QVariant(platform::asNumber(ertek) / keszlet);
        m_db.exec(QString::fromLatin1(kNyitoTetel),
                  {ma, kod, QString::fromLatin1(kNyitoVevo), cikk.value(QStringLiteral("ITJSZTJ")),
                   cikk.value(QStringLiteral("BESZAR")), ar,
                   cikk.text(QStringLiteral("AFA")).trimmed().toInt(), keszlet,
                   cikk.value(QStringLiteral("MEGYSEG")), cikk.value(QStringLiteral("NEV")),
                   cikk.value(QStringLiteral("KOD"))});
    }
    tx.commit();
    return kod;
}

} // namespace shell
