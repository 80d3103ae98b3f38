/*
 * Tests the technical user's credentials with one token exchange against the tax authority's
 * service. The constructor resolves the address and CA file for the environment in force. teszt
 * builds the request, stores it as a work file, posts it with a time bound and passes an answered
 * reply to valaszFeldolgozasa, which stores, parses and judges it. Each outcome becomes a
 * KapcsolatTesztEredmeny for the window.
 */
#include "nav/KapcsolatTeszt.h"

#include "nav/NavKeres.h"
#include "nav/NavKornyezet.h"
#include "nav/NavValasz.h"
#include "nav/SzamlaXmlMunka.h"
#include "platform/net/HttpsClient.h"
#include "kozos/Beallitasok.h"

#include <QDir>


namespace nav {

namespace {

// The token the service sent must open with the exchange key into printable text; otherwise
// every later submission would be refused although the test said yes.
bool csereKulcsNyitja(const QString& csereKulcs, const QString& kodolt)
{
    // Only TokenHiba::Nincs counts as opening; every other decoding outcome is a failure.
    return NavKornyezet::tokenVisszafejtes(kodolt, csereKulcs).hiba == NavKornyezet::TokenHiba::Nincs;
}

// The authority's own words on a refusal ("INVALID_SECURITY_USER Helytelen authentikációs
// adatok!"); empty when the reply carries none.
QString hatosagiUzenet(const NavValasz& v)
{
    // eredmenyUzenet wins over elsoUzenet; with both empty and no errorCode, the trim leaves an
    // empty text.
    const QString uzenet = v.eredmenyUzenet.isEmpty() ? v.elsoUzenet : v.eredmenyUzenet;
    return (v.errorCode + u' ' + uzenet).trimmed();
}

} // namespace

KapcsolatTeszt::KapcsolatTeszt(const kozos::Beallitasok& beallitasok, KliensBeallitasok kb,
                               int idokorlatMs)
    : m_b(beallitasok), m_kb(std::move(kb)), m_idokorlatMs(idokorlatMs),
      m_http(std::make_unique<platform::net::HttpsClient>())
{
    // Both values are replaced by the ones NavKornyezet picks for the settings' test flag, so
    // cim() and the client see the resolved ones.
    m_kb.alapCim = NavKornyezet::alapCim(m_kb.alapCim, m_b.nav_teszt);
    m_kb.caFajl = NavKornyezet::caFajl(m_kb.caFajl, m_b.nav_teszt);
    // An empty CA path adds no certificate file to the client.
    if (!m_kb.caFajl.isEmpty())
        m_http->addCaFile(m_kb.caFajl);
}

KapcsolatTeszt::~KapcsolatTeszt() = default;

QString KapcsolatTeszt::cim() const
{
    QString alap = m_kb.alapCim;
    // Trailing slashes are dropped so the joined path has exactly one slash before
    // "invoiceService", however many the base ended with.
    while (alap.endsWith(u'/'))
        alap.chop(1);
    return alap + QStringLiteral("/invoiceService/v3/tokenExchange");
}

QString KapcsolatTeszt::mappa() const
{
    return QDir(m_b.munkakonyvtar).filePath(QStringLiteral("xml_most")) + u'/';
}

QByteArray KapcsolatTeszt::tokenexchangeRakdossze(const Hitelesito& h) const
{
    const Boritek b = NavKeres::boritek(QStringLiteral("RD"), h);
    QDomDocument doc = NavKeres::sablon(QStringLiteral("TokenExchange.xml"));
    NavKeres::kitolt(doc, b, h, m_b);
    return NavKeres::bajtok(doc);
}

KapcsolatTesztEredmeny KapcsolatTeszt::teszt(const Hitelesito& h)
{
    KapcsolatTesztEredmeny e;
    try {
        const QByteArray keres = tokenexchangeRakdossze(h);
        // The request is written to disk before sending; if the folder or file cannot be written,
        // the test stops without contacting the server.
        if (!QDir().mkpath(mappa())
            || !SzamlaXmlMunka::munkafajlIras(mappa() + QLatin1String(kKeresFajl), keres)) {
            e.uzenet = QStringLiteral("A fájl nem írható: ") + mappa()
                       + QLatin1String(kKeresFajl);
            return e;
        }
        const platform::net::PostResult r = m_http->post(
            QUrl(cim()), keres, "application/xml; charset=UTF-8", "application/xml",
            m_idokorlatMs);
        using S = platform::net::PostResult::Status;
        switch (r.status) {
        case S::Ok:
            // A reply that NavValasz::formaz cannot reformat is processed as received.
            return valaszFeldolgozasa(NavValasz::formaz(r.body).value_or(r.body), h);
        case S::HttpError:
            // Only an HTTP error turns the picture to failure; a time-out or transport failure
            // leaves it as it was and only shows a message.
            e.kep = KapcsolatTesztEredmeny::Kep::Hiba;
            e.uzenet = QStringLiteral("Sikertelen kapcsolódás: \r") + r.errorText + u' '
                       + QString::fromUtf8(r.body);
            return e;
        case S::Timeout:
            e.uzenet = QStringLiteral("A NAV szervere nem válaszolt %1 ms alatt (tokenExchange).")
                           .arg(m_idokorlatMs);
            return e;
        case S::Failed:
            e.uzenet = r.errorText;
            return e;
        }
    } catch (const std::exception& ex) {
        // Any std::exception from building or sending becomes the message, with the picture left
        // unchanged.
        e.uzenet = QString::fromUtf8(ex.what());
    }
    return e;
}

KapcsolatTesztEredmeny KapcsolatTeszt::valaszFeldolgozasa(const QByteArray& valasz,
                                                             const Hitelesito& h) const
{
    KapcsolatTesztEredmeny e;
    const QString utvonal = mappa() + QLatin1String(kValaszFajl);
    if (!SzamlaXmlMunka::munkafajlIras(utvonal, valasz)) {
        e.uzenet = QStringLiteral("A fájl nem írható: ") + utvonal;
        return e;
    }
    const auto v = NavValasz::olvas(valasz);
    if (!v) {
        e.kep = KapcsolatTesztEredmeny::Kep::Hiba;
        e.uzenet = QStringLiteral("A NAV szerver válasza nem értelmezhető XML (tokenExchange).");
        return e;
    }
    e.vanFuncCode = true;
    e.funcCode = v->funcCode;
    if (v->funcCode != u"OK") {
        e.kep = KapcsolatTesztEredmeny::Kep::Hiba;
        const QString hatosag = hatosagiUzenet(*v);
        // With no authority text the message is funcCode alone; otherwise it is funcCode, a
        // carriage return, then the text.
        e.uzenet = hatosag.isEmpty() ? v->funcCode : v->funcCode + u'\r' + hatosag;
    } else if (!csereKulcsNyitja(h.csereKulcs, v->encodedExchangeToken)) {
        e.kep = KapcsolatTesztEredmeny::Kep::Hiba;
        e.uzenet = QStringLiteral("A bejelentkezés sikerült, de az XML cserekulcs hibás: a NAV "
                                  "csere-kulcsa (token) nem fejthető vissza vele.");
    } else {
        e.kep = KapcsolatTesztEredmeny::Kep::Siker;
    }
    return e;
}

} // namespace nav
