/*
 * Gives a diagnostic window single steps of the submission on a chosen log row, plus read-outs of
 * the work files those steps leave. Each step first points the shared NavOnlineKliens at row id
 * with aktualisSor, so its calls act on that row. The read-outs find the row's work folder from
 * the kod and kind in its szamlaszam key. The remaining calls query a tax number, widen the
 * transaction id column and create a sample work folder.
 */
#include "nav/NavDiagnosztika.h"

#include "platform/db/Error.h"
#include "nav/AdozoLekerdezes.h"
#include "nav/BekuldesTisztazas.h"
#include "nav/NaploKulcs.h"
#include "nav/NavNaplo.h"
#include "nav/SzamlaEllenorzesLekerdezes.h"
#include "nav/SzamlaXmlMunka.h"
#include "nav/TranzakcioListaLekerdezes.h"
#include "nav/UjrakuldesTilalom.h"
#include "kozos/Beallitasok.h"
#include "platform/ui/Messages.h"

#include <QFile>
#include <QRegularExpression>

namespace nav {

namespace {

constexpr auto kNaplo = "SELECT * FROM nav_online_szamlak ORDER BY id";
constexpr auto kSzelesites =
    "ALTER TABLE nav_online_szamlak MODIFY COLUMN tranzakction_id varchar(30) DEFAULT NULL";
constexpr auto kHibasForras = "Hibás a forrás xml";

// Takes the text of the first element of that name, with or without a namespace prefix; an absent
// element gives an empty text. For example, <ns2:funcCode>OK</ns2:funcCode> gives "OK".
QString elem(const QString& xml, const QString& nev)
{
    const QRegularExpression minta(QStringLiteral("<(?:\\w+:)?%1(?:\\s[^>]*)?>([^<]*)<").arg(nev));
    return minta.match(xml).captured(1).trimmed();
}

} // namespace

NavDiagnosztika::NavDiagnosztika(platform::db::Connection& db, kozos::Beallitasok& beallitasok,
                                 KliensBeallitasok kb)
    : m_db(db), m_b(beallitasok), m_kb(kb), m_kliens(db, beallitasok, std::move(kb))
{
}

platform::db::Result NavDiagnosztika::naplo()
{
    return m_db.select(QString::fromLatin1(kNaplo));
}

bool NavDiagnosztika::tokenCsere(quint32 id)
{
    m_kliens.aktualisSor(id);
    return m_kliens.tokenCsere();
}

bool NavDiagnosztika::bekuldes(quint32 id)
{
    m_kliens.aktualisSor(id);
    // refused as the submission service refuses it: an accepted report is never sent again
    if (const auto sor = NavNaplo(m_db).sor(id); !sor.empty()) {
        const QString tilalom = UjrakuldesTilalom::ok(sor.first());
        if (!tilalom.isEmpty()) {
            platform::ui::warning(tilalom);
            return false;
        }
    }
    BekuldesTisztazas tisztazas(m_kliens);
    const BekuldesTisztazas::Eredmeny e = tisztazas.tisztaz();
    // An earlier accepted submission counts as success without sending again; one that cannot be
    // decided fails, so nothing is sent twice.
    if (e == BekuldesTisztazas::Eredmeny::Atveve) {
        m_kliens.tajekoztat(tisztazas.uzenet(e));
        return true;
    }
    if (e == BekuldesTisztazas::Eredmeny::Ismeretlen) {
        m_kliens.uzen(tisztazas.uzenet(e));
        return false;
    }
    return m_kliens.szamlaBekuldes();
}

bool NavDiagnosztika::statusz(quint32 id)
{
    m_kliens.aktualisSor(id);
    return m_kliens.statuszLekerdezes();
}

bool NavDiagnosztika::szamlaEllenorzes(quint32 id)
{
    m_kliens.aktualisSor(id);
    return SzamlaEllenorzesLekerdezes(m_kliens).queryInvoiceCheckSeged();
}

bool NavDiagnosztika::tranzakcioLista(quint32 id, const QDate& tol, const QDate& ig)
{
    m_kliens.aktualisSor(id);
    TranzakcioListaLekerdezes lista(m_kliens);
    const auto [tolUtc, igUtc] = TranzakcioListaLekerdezes::napok(tol, ig);
    if (!lista.lekerdez(tolUtc, igUtc)) {
        m_kliens.uzen(lista.hiba());
        return false;
    }
    // shown also in quiet mode
    platform::ui::info(QStringLiteral("A lekérdezés megtörtént."));
    return true;
}

void NavDiagnosztika::adozo()
{
    const QString szam = m_b.lekerdezett_adoszam.trimmed();
    if (szam.isEmpty())
        return;
    // Only a valid or an unknown number is shown as information; any other state shows the reply's
    // message as an error.
    const kozos::AdozoValasz v = AdozoLekerdezes(m_db, m_b, m_kb).lekerdez(szam);
    if (v.allapot == kozos::AdozoValasz::Allapot::Ervenyes)
        platform::ui::info(szam + QStringLiteral(" rendben."));
    else if (v.allapot == kozos::AdozoValasz::Allapot::NemIsmert)
        platform::ui::info(szam + QStringLiteral(" nem ismert."));
    else
        platform::ui::error(v.uzenet);
}

void NavDiagnosztika::tranzakcioIdSzelesites()
{
    m_db.exec(QString::fromLatin1(kSzelesites));
}

bool NavDiagnosztika::tranzakcioIdUjraolvasas(quint32 id)
{
    m_kliens.aktualisSor(id);
    // Re-reads the transaction id from the stored submission reply. A missing file, an unreadable
    // or non-OK reply, or an empty id leaves the row unchanged and makes the step return false.
    return m_kliens.vegrehajt([&] {
        const NavOnlineKliens::Munka m = m_kliens.munka();
        QFile f(m.mappa + QStringLiteral("manageinvoice_reply.xml"));
        if (!f.open(QIODevice::ReadOnly))
            return false;
        const auto v = NavValasz::olvas(f.readAll());
        if (!v || v->funcCode != u"OK" || v->transactionId.isEmpty())
            return false;
        NavNaplo(m_db).ir(id, {{QStringLiteral("tranzakction_id"), v->transactionId}});
        return true;
    });
}

QString NavDiagnosztika::mappa(quint32 id)
{
    // Id 0 means no row, so there is no folder and every read-out is empty.
    if (id == 0)
        return {};
    // A key "2018-00001/BSZ" gives kod "2018-00001" and kind "BSZ".
    const NaploKulcs k = NaploKulcs::bont(NavNaplo(m_db).szoveg(id, QStringLiteral("szamlaszam")));
    return SzamlaXmlMunka::munkaMappa(m_b.munkakonyvtar, k.kod, k.fajta);
}

QString NavDiagnosztika::fajlSzoveg(quint32 id, const char* nev)
{
    const QString m = mappa(id);
    QFile f(m + QLatin1String(nev));
    // A missing folder or unreadable file gives an empty text, which each read-out handles in its
    // own way.
    if (m.isEmpty() || !f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

QString NavDiagnosztika::tokenKeres(quint32 id)
{
    QString s = fajlSzoveg(id, "TokenExchange.xml");
    // The password hash is masked with *** so it does not show in the window; the opening tag is
    // kept.
    static const QRegularExpression hash(QStringLiteral("(<[\\w:]*passwordHash[^>]*>)[^<]*"));
    return s.replace(hash, QStringLiteral("\\1***"));
}

QString NavDiagnosztika::handshake(quint32 id)
{
    const QString s = fajlSzoveg(id, "handshake.xml");
    if (s.isEmpty())
        return {};
    // funcCode always opens the list, even when empty; the token and its validity dates follow
    // only when present, one per line.
    QStringList sorok{elem(s, QStringLiteral("funcCode"))};
    for (const char* nev : {"encodedExchangeToken", "tokenValidityFrom", "tokenValidityTo"}) {
        const QString e = elem(s, QString::fromLatin1(nev));
        if (!e.isEmpty())
            sorok << e;
    }
    return sorok.join(u'\n');
}

QString NavDiagnosztika::bekuldesValasz(quint32 id)
{
    const QString s = fajlSzoveg(id, "manageinvoice_reply.xml");
    // An empty or absent reply shows a fixed notice instead of a blank.
    return s.isEmpty() ? QString::fromUtf8(kHibasForras) : s;
}

QString NavDiagnosztika::statuszValasz(quint32 id)
{
    return fajlSzoveg(id, "queryTransactionStatus_reply.xml");
}

QString NavDiagnosztika::futasido(quint32 id)
{
    // An absent file or element leaves its place after the colon empty.
    return QStringLiteral("TokenExchange requestSignature: %1\nManageInvoice requestSignature: %2")
        .arg(elem(fajlSzoveg(id, "TokenExchange.xml"), QStringLiteral("requestSignature")),
             elem(fajlSzoveg(id, "manageInvoice.xml"), QStringLiteral("requestSignature")));
}

void NavDiagnosztika::aktivalas()
{
    // Creates the work folder of a fixed sample number and kind under the working directory.
    SzamlaXmlMunka::munkaMappaLetrehozasa(m_b.munkakonyvtar, QStringLiteral("2018-00001"),
                                         QStringLiteral("BSZ"));
}

} // namespace nav
