/*
 * Serves a fake online invoice reporting service over HTTPS on localhost for tests. FakeNavSzerver
 * runs on its own thread, collects each request, and hands the last path segment and the body to
 * FakeNav::kezel, which returns the HTTP answer. kezel records every request with its schema
 * errors and takes the next scripted answer for that operation. For a normal answer it calls
 * rendes, which checks schema, credentials, signature, timestamp and request-id uniqueness, then
 * dispatches to one handler per operation. Tokens, transactions, taxpayers and recorded requests
 * live in FakeNav members guarded by m_zar, so test-thread setters and readers can share them with
 * the server thread.
 */
#include "support/FakeNav.h"

#include "platform/crypto/Aes128Ecb.h"
#include "platform/crypto/Hash.h"
#include "support/FakeNavSema.h"
#include "support/FakeNavTanusitvany.h"
#include "support/FakeNavValaszok.h"

#include <QFile>
#include <QHostAddress>
#include <QRandomGenerator>
#include <QSslSocket>
#include <QTcpServer>
#include <QThread>
#include <QUuid>
#include <QXmlStreamReader>

#include <stdexcept>

namespace V = FakeNavValaszok;

/// The HTTPS transport of the fake server: one request per connection.
class FakeNavSzerver : public QTcpServer {
public:
    // The server only holds a reference to the FakeNav, which deletes it in its own destructor
    // before anything else is torn down.
    FakeNavSzerver(FakeNav& nav, FakeNavTanusitvany tan) : m_nav(nav), m_tan(std::move(tan)) {}

protected:
    void incomingConnection(qintptr leiro) override
    {
        // The socket is parented to the server, so it lives on the server's thread and is
        // destroyed with the server.
        auto* s = new QSslSocket(this);
        if (!s->setSocketDescriptor(leiro)) {
            delete s;
            return;
        }
        s->setLocalCertificate(m_tan.tanusitvany);
        s->setPrivateKey(m_tan.kulcs);
        s->setProtocol(QSsl::TlsV1_2OrLater);
        connect(s, &QSslSocket::readyRead, this, [this, s] { olvas(s); });
        connect(s, &QSslSocket::disconnected, s, &QObject::deleteLater);
        // The buffer entry is removed when a socket is destroyed, so a later socket reusing the
        // same address cannot inherit stale bytes.
        connect(s, &QObject::destroyed, this, [this, s] { m_puffer.remove(s); });
        s->startServerEncryption();
    }

private:
    void olvas(QSslSocket* s)
    {
        // Reads may arrive in pieces, so bytes accumulate per socket until the headers and the
        // whole body are in.
        QByteArray& p = m_puffer[s];
        p += s->readAll();
        const qsizetype veg = p.indexOf("\r\n\r\n");
        if (veg < 0)
            return;
        const QList<QByteArray> sorok = p.left(veg).split('\n');
        qsizetype hossz = 0;
        for (const QByteArray& sor : sorok)
            if (sor.toLower().startsWith("content-length:"))
                hossz = sor.mid(15).trimmed().toLongLong();
        if (p.size() < veg + 4 + hossz)
            return;
        const QByteArray torzs = p.mid(veg + 4, hossz);
        // The request line "POST /a/b/tokenExchange HTTP/1.1" gives the path as its second word,
        // and the operation is the path's last segment.
        const QList<QByteArray> kezdo = sorok.value(0).split(' ');
        const QString ut = QString::fromLatin1(kezdo.value(1));
        // The buffer is cleared before answering; each connection carries one request.
        m_puffer.remove(s);
        const auto v = m_nav.kezel(ut.section(u'/', -1), torzs);
        if (!v)
            return; // keeps the connection open and silent
        if (v->bont) {
            // abort() drops the connection without any reply, which simulates a broken link.
            s->abort();
            return;
        }
        // Only 200, 400 and 401 have their own reason phrase. Any other status is sent as
        // "Internal Server Error".
        const QByteArray szoveg = v->statusz == 200   ? "OK"
                                  : v->statusz == 400 ? "Bad Request"
                                  : v->statusz == 401 ? "Unauthorized"
                                                      : "Internal Server Error";
        s->write("HTTP/1.1 " + QByteArray::number(v->statusz) + ' ' + szoveg
                 + "\r\nContent-Type: application/xml;charset=UTF-8\r\nContent-Length: "
                 + QByteArray::number(v->torzs.size()) + "\r\nConnection: close\r\n\r\n"
                 + v->torzs);
        // The reply announces Connection: close and the socket closes once it has been written.
        // The disconnected signal then deletes the socket.
        s->disconnectFromHost();
    }

    FakeNav& m_nav;
    FakeNavTanusitvany m_tan;
    QHash<QSslSocket*, QByteArray> m_puffer;
};

// Collects leaf elements by local name. ertekek keeps the first occurrence and utolsok the last,
// and each invoiceData is paired with the invoiceOperation seen before it. nev is cleared after a
// leaf closes, so an enclosing end tag never matches and is not recorded. Text arriving in several
// chunks is joined.
FakeNavKivonat FakeNavKivonat::olvas(const QByteArray& xml)
{
    FakeNavKivonat k;
    QXmlStreamReader r(xml);
    QString nev;
    QString szoveg;
    QString muvelet;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            nev = r.name().toString();
            szoveg.clear();
        } else if (r.isCharacters()) {
            szoveg += r.text();
        } else if (r.isEndElement() && r.name() == nev) {
            if (!k.ertekek.contains(nev))
                k.ertekek.insert(nev, szoveg);
            k.utolsok.insert(nev, szoveg);
            if (nev == u"invoiceOperation")
                muvelet = szoveg;
            else if (nev == u"invoiceData")
                k.muveletek.append({muvelet, szoveg});
            nev.clear();
        }
    }
    return k;
}

namespace {
// Parsing the schema set is the slow part of starting a fake server: once per folder.
std::shared_ptr<const FakeNavSema> sema(const QString& xsdMappa)
{
    // The cache is shared by every FakeNav in the process and keyed by folder. The mutex guards
    // the lookup and the first parse.
    static QMutex zar;
    static QHash<QString, std::shared_ptr<const FakeNavSema>> tar;
    QMutexLocker l(&zar);
    auto& s = tar[xsdMappa];
    if (!s)
        s = std::make_shared<FakeNavSema>(xsdMappa);
    return s;
}
} // namespace

// The CA file is written before the server exists, so a client can be pointed at caFajl() right
// after construction. Failure to write it, or to listen, throws std::runtime_error.
FakeNav::FakeNav(const QString& xsdMappa, FakeNavFelhasznalo felhasznalo)
    : m_felh(std::move(felhasznalo)), m_sema(sema(xsdMappa))
{
    FakeNavTanusitvany tan = FakeNavTanusitvany::keszit();
    QFile ca(caFajl());
    if (!ca.open(QIODevice::WriteOnly) || ca.write(tan.pem) != tan.pem.size())
        throw std::runtime_error("a CA fájl nem írható");
    ca.close();
    m_szal = new QThread;
    m_szal->start();
    m_szerver = new FakeNavSzerver(*this, std::move(tan));
    // The server is created here and moved to m_szal. listen then runs on that thread, and the
    // blocking call waits so that ok and m_port are set before they are read. Port 0 lets the
    // system choose a free port.
    m_szerver->moveToThread(m_szal);
    bool ok = false;
    QMetaObject::invokeMethod(
        m_szerver,
        [&] {
            ok = m_szerver->listen(QHostAddress::LocalHost, 0);
            m_port = m_szerver->serverPort();
        },
        Qt::BlockingQueuedConnection);
    if (!ok)
        throw std::runtime_error("a hamis NAV szerver nem indul");
}

FakeNav::~FakeNav()
{
    // The server and its sockets are deleted on their own thread before that thread is stopped,
    // waited for and deleted.
    QMetaObject::invokeMethod(m_szerver, [this] { delete m_szerver; },
                              Qt::BlockingQueuedConnection);
    m_szal->quit();
    m_szal->wait();
    delete m_szal;
}

QString FakeNav::alapCim() const
{
    return QStringLiteral("https://127.0.0.1:%1").arg(m_port);
}

QString FakeNav::caFajl() const
{
    return m_mappa.filePath(QStringLiteral("fakenav_ca.pem"));
}

void FakeNav::leallit()
{
    // close() stops accepting new connections. Connections already accepted stay as they are.
    QMetaObject::invokeMethod(m_szerver, [this] { m_szerver->close(); },
                              Qt::BlockingQueuedConnection);
}

// Scripted answers are queued per operation and used first-in, first-out, one per request. A
// request whose queue is empty gets a default-constructed FakeNavValasz.
void FakeNav::kovetkezo(const QString& muvelet, FakeNavValasz valasz)
{
    QMutexLocker l(&m_zar);
    m_script[muvelet].append(std::move(valasz));
}

// Sets the status that manageInvoice gives to every later transaction, in place of the one derived
// from schema errors, until it is set again.
void FakeNav::statusz(const FakeNavStatusz& statusz)
{
    QMutexLocker l(&m_zar);
    m_statusz = statusz;
}

QList<FakeNavKeres> FakeNav::keresek() const
{
    QMutexLocker l(&m_zar);
    // Returns a snapshot taken under the lock, so the test thread never iterates a list the server
    // thread is changing.
    return m_keresek;
}

QList<QPair<QString, QByteArray>> FakeNav::szamlaAdatok() const
{
    QMutexLocker l(&m_zar);
    return m_szamlak;
}

std::optional<FakeNav::Http> FakeNav::kezel(const QString& muvelet, const QByteArray& torzs)
{
    QMutexLocker l(&m_zar);
    FakeNavKeres rec;
    rec.muvelet = muvelet;
    rec.torzs = torzs;
    // Every request is validated against the schema and recorded, even when the scripted answer
    // ignores the result.
    rec.semaHibak = m_sema->validate(torzs);
    const Keres k = Keres::olvas(torzs);
    rec.requestId = k.ertek("requestId");
    FakeNavValasz v;
    if (!m_script.value(muvelet).isEmpty())
        v = m_script[muvelet].takeFirst();

    std::optional<Http> h;
    // With elfogad set, a request that gets no answer or a dropped connection is still carried
    // out. A token is used up and a transaction is stored while the client sees no reply, and the
    // result of rendes is discarded.
    if (v.elfogad && (v.mod == FakeNavValasz::Mod::NemValaszol
                      || v.mod == FakeNavValasz::Mod::Bont))
        rendes(muvelet, k, v, rec); // carried out; the answer never leaves
    switch (v.mod) {
    case FakeNavValasz::Mod::NemValaszol:
        break;
    case FakeNavValasz::Mod::Bont:
        h = Http{0, {}, true};
        break;
    case FakeNavValasz::Mod::NemXml:
        // Status 200 with a body that is not XML, by default an HTML proxy error fragment.
        h = Http{200, v.torzs.isEmpty() ? QByteArray("<html><body>Proxy error") : v.torzs, false};
        break;
    case FakeNavValasz::Mod::HttpHiba:
        h = Http{v.httpStatusz,
                 v.torzs.isEmpty() ? V::kivetel(QStringLiteral("OPERATION_FAILED"),
                                                QStringLiteral("Feldolgozás sikertelen!"))
                                   : v.torzs,
                 false};
        break;
    case FakeNavValasz::Mod::Rendes:
        h = rendes(muvelet, k, v, rec);
        // The fake's own answer is validated too, so a test can catch a malformed response built
        // by the fake.
        rec.valaszSemaHibak = m_sema->validate(h->torzs);
        break;
    }
    if (h) {
        rec.httpStatusz = h->statusz;
        // "<errorCode>" is 11 characters long; the code is the text between it and "</errorCode>".
        // It is recorded only for answers other than 200.
        const qsizetype kezd = h->torzs.indexOf("<errorCode>");
        if (h->statusz != 200 && kezd >= 0)
            rec.hibaKod = QString::fromUtf8(h->torzs.mid(kezd + 11))
                              .section(QStringLiteral("</errorCode>"), 0, 0);
    }
    // Every request is recorded, including the ones that got no answer.
    m_keresek.append(rec);
    return h;
}

// Checks run in this order: schema (400), credentials (401, where passwordHash is the SHA-512 hex
// of the password), signature, timestamp within 24 hours, then request-id uniqueness. A request
// rejected earlier does not record its requestId, so a retry with the same id is still accepted.
FakeNav::Http FakeNav::rendes(const QString& muvelet, const Keres& k, const FakeNavValasz& v,
                              FakeNavKeres& rec)
{
    const QString rid = k.ertek("requestId");
    const auto hiba = [&](int statusz, const char* kod, const char* uzenet,
                          const QString& tech = {}) {
        return Http{statusz,
                    V::altalanosHiba(rid, QString::fromLatin1(kod), QString::fromUtf8(uzenet),
                                     tech),
                    false};
    };
    if (!rec.semaHibak.isEmpty())
        return hiba(400, "INVALID_REQUEST", "Helytelen kérés!", rec.semaHibak.join(u' '));
    if (k.ertek("login") != m_felh.login || k.ertek("taxNumber") != m_felh.adoszam
        || k.ertek("passwordHash") != platform::crypto::sha512Hex(m_felh.jelszo.toUtf8()))
        return hiba(401, "INVALID_SECURITY_USER", "Helytelen authentikációs adatok!");
    const QString ts = k.ertek("timestamp");
    // The first 19 characters of the timestamp lose their '-', 'T' and ':', so
    // "yyyy-MM-ddTHH:mm:ss" becomes "yyyyMMddHHmmss". For each invoice, the SHA3-512 hex of
    // operation plus data is appended, and the whole string is hashed again and compared with
    // requestSignature.
    QString jel = rid + ts.left(19).remove(u'-').remove(u'T').remove(u':') + m_felh.alairoKulcs;
    for (const auto& [szo, adat] : k.muveletek)
        jel += platform::crypto::sha3_512Hex((szo + adat).toUtf8());
    if (k.ertek("requestSignature") != platform::crypto::sha3_512Hex(jel.toUtf8()))
        return hiba(400, "INVALID_REQUEST_SIGNATURE", "Érvénytelen kérés aláírás!");
    // The timestamp is read to the second as UTC and compared with the current UTC time in both
    // directions.
    const QDateTime ido = QDateTime::fromString(ts.left(19), Qt::ISODate);
    if (!ido.isValid() || qAbs(QDateTime::currentDateTimeUtc().secsTo(
                              QDateTime(ido.date(), ido.time(), Qt::UTC)))
                              > 24 * 3600)
        return hiba(400, "INVALID_REQUEST", "Helytelen kérés!");
    if (m_requestIdk.contains(rid))
        return hiba(400, "REQUEST_ID_NOT_UNIQUE", "A megadott kérés azonosítója már létezik!");
    m_requestIdk.insert(rid);

    if (muvelet == u"tokenExchange")
        return tokenExchange(k, v);
    if (muvelet == u"manageInvoice")
        return manageInvoice(k, rec);
    if (muvelet == u"queryTransactionStatus")
        return queryTransactionStatus(k);
    if (muvelet == u"queryTransactionList")
        return queryTransactionList(k);
    if (muvelet == u"queryInvoiceCheck")
        return queryInvoiceCheck(k);
    if (muvelet == u"queryTaxpayer")
        return queryTaxpayer(k);
    // Reached by an operation with no handler, after every other check has passed.
    return hiba(400, "INVALID_REQUEST", "Helytelen kérés!");
}

FakeNav::Http FakeNav::tokenExchange(const Keres& k, const FakeNavValasz& v)
{
    // A scripted encoded token is sent as it is and no token is registered. A later manageInvoice
    // with whatever it decodes to therefore gets INVALID_EXCHANGE_TOKEN.
    QByteArray kodolt = v.kodoltToken;
    if (kodolt.isEmpty()) {
        // The 36-character UUID text is padded with random letters A–Z, or cut, to tokenHossz. The
        // token is valid for 300 seconds and can be used once.
        QByteArray token = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
        while (token.size() < v.tokenHossz)
            token += char('A' + QRandomGenerator::global()->bounded(26));
        token.truncate(v.tokenHossz);
        m_tokenek.insert(QString::fromLatin1(token),
                         {QDateTime::currentDateTimeUtc().addSecs(300), false});
        // The token is encrypted with AES-128-ECB under the exchange key and Base64-encoded. If
        // encryption yields no value, an empty encoded token is sent.
        kodolt = platform::crypto::aes128EcbEncrypt(m_felh.csereKulcs.toUtf8(), token)
                     .value_or(QByteArray())
                     .toBase64();
    }
    const QDateTime most = QDateTime::currentDateTimeUtc();
    const QByteArray torzs = "<ns2:encodedExchangeToken>" + kodolt + "</ns2:encodedExchangeToken>"
                             + "<ns2:tokenValidityFrom>" + V::ido(most).toLatin1()
                             + "</ns2:tokenValidityFrom><ns2:tokenValidityTo>"
                             + V::ido(most.addSecs(300)).toLatin1() + "</ns2:tokenValidityTo>";
    return {200, V::valasz(QStringLiteral("TokenExchangeResponse"), k.ertek("requestId"), torzs),
            false};
}

FakeNav::Http FakeNav::manageInvoice(const Keres& k, FakeNavKeres&)
{
    const QString rid = k.ertek("requestId");
    const auto t = m_tokenek.find(k.ertek("exchangeToken"));
    // The token must exist, be unused and be unexpired. It is marked used before the invoices are
    // looked at, so even a rejected batch consumes it.
    if (t == m_tokenek.end() || t->hasznalt || t->lejar < QDateTime::currentDateTimeUtc())
        return {400,
                V::altalanosHiba(rid, QStringLiteral("INVALID_EXCHANGE_TOKEN"),
                                 QStringLiteral("Érvénytelen exchangeToken!")),
                false};
    t->hasznalt = true;
    FakeNavStatusz statusz;
    QStringList hibak;
    QList<QByteArray> szamlak;
    bool ismetelt = false;
    // Each invoice is decoded from Base64, stored for szamlaAdatok() and validated against the
    // schema. tartja only sees earlier transactions, because this one is inserted after the loop.
    for (const auto& [szo, adat] : k.muveletek) {
        const QByteArray szamla = QByteArray::fromBase64(adat.toLatin1());
        m_szamlak.append({szo, szamla});
        szamlak.append(szamla);
        hibak += m_sema->validate(szamla);
        ismetelt = ismetelt || tartja(FakeNavKivonat::olvas(szamla).ertek("invoiceNumber"), false);
    }
    // The precedence is: a forced status, else ABORTED with the first schema error, else a default
    // FakeNavStatusz. A duplicate number overrides even a forced status.
    if (m_statusz)
        statusz = *m_statusz;
    else if (!hibak.isEmpty())
        statusz = {{QStringLiteral("ABORTED")}, QStringLiteral("ERROR"), hibak.first(), true};
    // The service keeps one invoice per number: a second one is refused whatever its data.
    if (ismetelt)
        statusz = {{QStringLiteral("ABORTED")}, QStringLiteral("ERROR"),
                   QStringLiteral("INVOICE_NUMBER_NOT_UNIQUE"), false};
    const QString id = ujTranzakcio(statusz, szamlak);
    // The answer is always 200 with a transaction id. A rejection shows only through
    // queryTransactionStatus.
    return {200,
            V::valasz(QStringLiteral("ManageInvoiceResponse"), rid,
                      "<ns2:transactionId>" + id.toLatin1() + "</ns2:transactionId>"),
            false};
}

// Takes no lock; its callers here already run under m_zar. An ABORTED invoice never counts, and
// with csakKesz only DONE counts.
bool FakeNav::tartja(const QString& szamlaszam, bool csakKesz) const
{
    for (const Tranzakcio& t : m_tranzakciok) {
        for (int i = 0; i < t.szamlak.size(); ++i) {
            const QString allapot = t.allapot(i);
            if (FakeNavKivonat::olvas(t.szamlak[i]).ertek("invoiceNumber") == szamlaszam
                && allapot != u"ABORTED" && (!csakKesz || allapot == u"DONE"))
                return true;
        }
    }
    return false;
}

QStringList FakeNav::tartottSzamlak() const
{
    QMutexLocker l(&m_zar);
    QStringList szamok;
    // m_sorrend keeps the order in which the transactions arrived.
    for (const QString& id : m_sorrend) {
        const Tranzakcio& t = m_tranzakciok[id];
        for (int i = 0; i < t.szamlak.size(); ++i)
            if (t.allapot(i) != u"ABORTED")
                szamok << FakeNavKivonat::olvas(t.szamlak[i]).ertek("invoiceNumber");
    }
    return szamok;
}

void FakeNav::adozo(const QString& torzsszam, const FakeNavAdozo& adozo)
{
    QMutexLocker l(&m_zar);
    m_adozok.insert(torzsszam, adozo);
}

// Moves the arrival time of every stored transaction, so tests can place transactions inside or
// outside a queryTransactionList window.
void FakeNav::tranzakciokEltolasa(qint64 masodperc)
{
    QMutexLocker l(&m_zar);
    for (Tranzakcio& t : m_tranzakciok)
        t.beerkezett = t.beerkezett.addSecs(masodperc);
}

void FakeNav::oldalMeret(int meret)
{
    QMutexLocker l(&m_zar);
    // The page size is kept at least 1, so the page count below never divides by zero.
    m_oldalMeret = qMax(1, meret);
}

QString FakeNav::tranzakcio(const FakeNavStatusz& statusz)
{
    QMutexLocker l(&m_zar);
    // Creates a transaction without invoices directly, which later status and list queries can
    // find.
    return ujTranzakcio(statusz);
}

QString FakeNav::ujTranzakcio(const FakeNavStatusz& statusz, const QList<QByteArray>& szamlak)
{
    static constexpr char kJelek[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString id;
    // The id is 16 characters drawn from 36 letters and digits. m_sorrend records the order of
    // creation.
    for (int i = 0; i < 16; ++i)
        id += QLatin1Char(kJelek[QRandomGenerator::global()->bounded(36)]);
    m_tranzakciok.insert(id, {id, statusz, QDateTime::currentDateTimeUtc(), szamlak});
    m_sorrend.append(id);
    return id;
}

FakeNav::Http FakeNav::queryTransactionStatus(const Keres& k)
{
    QByteArray torzs;
    // An unknown transaction id still gets 200, with no processing results.
    const auto t = m_tranzakciok.constFind(k.ertek("transactionId"));
    const bool eredeti = k.ertek("returnOriginalRequest") == u"true";
    if (t != m_tranzakciok.constEnd()) {
        const FakeNavStatusz& s = t->statusz;
        torzs = "<ns2:processingResults>";
        // There is one numbered result per state, starting at 1. The original invoice is included
        // only when returnOriginalRequest is true, and value(i) yields an empty array when there
        // are fewer invoices than states.
        for (int i = 0; i < s.allapotok.size(); ++i)
            torzs += V::feldolgozas(i + 1, s.allapotok[i], s.eredmenyKod, s.uzenet, s.technikai,
                                    eredeti ? t->szamlak.value(i) : QByteArray());
        torzs += "<ns2:originalRequestVersion>3.0</ns2:originalRequestVersion>"
                 "</ns2:processingResults>";
    }
    return {200, V::valasz(QStringLiteral("QueryTransactionStatusResponse"), k.ertek("requestId"),
                           torzs),
            false};
}

FakeNav::Http FakeNav::queryTransactionList(const Keres& k)
{
    const QString rid = k.ertek("requestId");
    const QDateTime tol = QDateTime::fromString(k.ertek("dateTimeFrom"), Qt::ISODateWithMs);
    const QDateTime ig = QDateTime::fromString(k.ertek("dateTimeTo"), Qt::ISODateWithMs);
    if (!tol.isValid() || !ig.isValid() || ig < tol)
        return {400,
                V::altalanosHiba(rid, QStringLiteral("INVALID_REQUEST"),
                                 QStringLiteral("Helytelen kérés!")),
                false};
    // A range longer than 35 days is refused with its own error code. Both ends of the range are
    // inclusive in the filter below.
    if (tol.msecsTo(ig) > qint64(35) * 24 * 3600 * 1000)
        return {400,
                V::altalanosHiba(rid, QStringLiteral("BAD_QUERY_PARAM_RANGE_EXCEEDED"),
                                 QStringLiteral("A lekérdező paraméter által meghatározott "
                                                "intervallum hossza legfeljebb 35 nap lehet.")),
                false};
    QList<const Tranzakcio*> talalt;
    for (const QString& id : m_sorrend) {
        const Tranzakcio& t = m_tranzakciok[id];
        if (t.beerkezett >= tol && t.beerkezett <= ig)
            talalt << &t;
    }
    // The page count is the number of matches divided by the page size, rounded up, and at least
    // 1. Example: 5 matches with page size 2 give 3 pages, and page 3 holds one transaction. An
    // empty result still has page 1.
    const int oldalak = qMax(1, int((talalt.size() + m_oldalMeret - 1) / m_oldalMeret));
    const int oldal = k.ertek("page").toInt();
    if (oldal < 1 || oldal > oldalak)
        return {400,
                V::altalanosHiba(rid, QStringLiteral("INVALID_REQUEST"),
                                 QStringLiteral("Helytelen kérés!")),
                false};
    QByteArray torzs = "<ns2:transactionListResult><ns2:currentPage>" + QByteArray::number(oldal)
                       + "</ns2:currentPage><ns2:availablePage>" + QByteArray::number(oldalak)
                       + "</ns2:availablePage>";
    for (const Tranzakcio* t : talalt.mid((oldal - 1) * m_oldalMeret, m_oldalMeret))
        torzs += V::tranzakcio(t->id, t->beerkezett, m_felh.login, t->szamlak.size(),
                               t->statusz.allapotok.contains(QStringLiteral("DONE"))
                                   || t->statusz.allapotok.contains(QStringLiteral("ABORTED")));
    torzs += "</ns2:transactionListResult>";
    return {200, V::valasz(QStringLiteral("QueryTransactionListResponse"), rid, torzs), false};
}

FakeNav::Http FakeNav::queryInvoiceCheck(const Keres& k)
{
    // True only for an OUTBOUND query whose number belongs to an invoice in DONE state.
    const bool van = k.ertek("invoiceDirection") == u"OUTBOUND"
                     && tartja(k.ertek("invoiceNumber"), true);
    return {200,
            V::valasz(QStringLiteral("QueryInvoiceCheckResponse"), k.ertek("requestId"),
                      QByteArray("<ns2:invoiceCheckResult>") + (van ? "true" : "false")
                          + "</ns2:invoiceCheckResult>"),
            false};
}

FakeNav::Http FakeNav::queryTaxpayer(const Keres& k)
{
    // The envelope's taxNumber comes first; the one asked about is the last.
    const QString szam = k.utolso("taxNumber");
    // A number not registered through adozo() is answered through V::adozo with a null taxpayer.
    const auto a = m_adozok.constFind(szam);
    return {200,
            V::valasz(QStringLiteral("QueryTaxpayerResponse"), k.ertek("requestId"),
                      a == m_adozok.constEnd() ? V::adozo(szam, nullptr) : V::adozo(szam, &*a)),
            false};
}
