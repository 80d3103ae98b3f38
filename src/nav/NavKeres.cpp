/*
 * Builds the XML requests for the Online Invoice service from templates stored as Qt resources. A
 * caller takes an envelope from boritek (request id, two UTC time stamps, password hash and
 * signature), loads a template with sablon, lets kitolt write the header, user and software
 * blocks, writes the operation's own elements with szoveg, and turns the document into bytes with
 * bajtok. Elements are found only by their position among element children, so a template whose
 * element order differs either throws NavHiba or gets a value in another element.
 */
#include "nav/NavKeres.h"

#include "platform/crypto/Hash.h"
#include "kozos/Beallitasok.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <atomic>

namespace nav {

namespace {

constexpr auto kSablonMappa = ":/xml_minta";

// Counts element children only, skipping text and comment nodes, and returns a null element when
// there are fewer than index + 1 of them; a null parent also yields null, so a bad step anywhere
// in a path ends null.
QDomElement gyerek(const QDomElement& szulo, int index)
{
    int i = 0;
    for (QDomElement e = szulo.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        if (i++ == index)
            return e;
    return {};
}

// Lists the resource folder and returns the first file whose name equals nev ignoring case, so
// "TokenExchange.xml" finds "tokenExchange.xml"; empty when nothing matches.
QString sablonUtvonal(const QString& nev)
{
    const QStringList fajlok = QDir(QString::fromLatin1(kSablonMappa)).entryList(QDir::Files);
    for (const QString& f : fajlok)
        if (f.compare(nev, Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(kSablonMappa) + u'/' + f;
    return {};
}

} // namespace

QString NavKeres::datetostrHosszu(const QDateTime& utc)
{
    // Milliseconds are always written as ".000": 12:30:45.678 UTC gives "...T12:30:45.000Z".
    return utc.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + QStringLiteral(".000Z");
}

QString NavKeres::datetostrRovid(const QDateTime& utc)
{
    return utc.toUTC().toString(QStringLiteral("yyyyMMddHHmmss"));
}

QString NavKeres::requestId(const QString& betuk, const QDateTime& utc)
{
    // Shared by every call and thread; only its value modulo 1000 reaches the id, so ids stamped
    // in the same millisecond get different counter digits for up to 1000 calls, with four random
    // characters on top.
    static std::atomic<unsigned> szamlalo{0};
    static constexpr char kJelek[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString veg;
    for (int i = 0; i < 4; ++i)
        veg += QLatin1Char(kJelek[QRandomGenerator::system()->bounded(36)]);
    // Layout: 2 letters, 17 time digits, 3 counter digits and 4 random characters, 26 in all; a
    // counter of 7 gives "007". A betuk shorter than two characters gives a shorter id.
    return betuk.left(2).toUpper() + utc.toUTC().toString(QStringLiteral("yyyyMMddHHmmsszzz"))
           + QStringLiteral("%1").arg(szamlalo++ % 1000, 3, 10, QLatin1Char('0')) + veg;
}

QString NavKeres::nav_HashSHA512(const QString& szoveg)
{
    return platform::crypto::sha512Hex(szoveg.toUtf8());
}

QString NavKeres::nav_HashSHA3_512_b(const QString& szoveg)
{
    return platform::crypto::sha3_512Hex(szoveg.toUtf8());
}

QString NavKeres::alairas(const QString& requestId, const QString& rovid,
                          const QString& alairoKulcs, const QStringList& muveletHashek)
{
    // The parts are joined with no separator in this order, and several operation hashes follow
    // one another directly.
    return nav_HashSHA3_512_b(requestId + rovid + alairoKulcs + muveletHashek.join(QString()));
}

Boritek NavKeres::boritek(const QString& betuk, const Hitelesito& h,
                          const QStringList& muveletHashek, const QDateTime& most)
{
    Boritek b;
    b.requestId = requestId(betuk, most);
    b.hosszu = datetostrHosszu(most);
    b.rovid = datetostrRovid(most);
    b.passwordHash = nav_HashSHA512(h.jelszo);
    b.requestSignature = alairas(b.requestId, b.rovid, h.alairoKulcs, muveletHashek);
    return b;
}

QStringList NavKeres::sablonNevek()
{
    return {QStringLiteral("tokenExchange.xml"), QStringLiteral("manageInvoice.xml"),
            QStringLiteral("queryTransactionStatus.xml"), QStringLiteral("queryTaxpayer.xml"),
            QStringLiteral("queryInvoiceCheck.xml")};
}

bool NavKeres::vanSablon(const QString& nev)
{
    return !sablonUtvonal(nev).isEmpty();
}

QDomDocument NavKeres::sablon(const QString& nev)
{
    QFile f(sablonUtvonal(nev));
    QDomDocument doc;
    // An unmatched name gives an empty path, so a missing, unreadable and non-XML template all end
    // in the same NavHiba.
    if (f.fileName().isEmpty() || !f.open(QIODevice::ReadOnly) || !doc.setContent(&f))
        throw NavHiba(QStringLiteral("A kérés sablonja nem tölthető be: %1").arg(nev));
    return doc;
}

void NavKeres::szoveg(QDomDocument& doc, std::initializer_list<int> ut, const QString& ertek)
{
    QDomElement e = doc.documentElement();
    // Each index steps one level down: {1, 2} is the third element child of the second element
    // child of the root.
    for (int i : ut)
        e = gyerek(e, i);
    if (e.isNull())
        throw NavHiba(QStringLiteral("A kérés sablonja hibás: %1")
                          .arg(doc.documentElement().tagName()));
    // Any text the template held is removed first, so the element ends with ertek as its only
    // content.
    while (!e.firstChild().isNull())
        e.removeChild(e.firstChild());
    e.appendChild(doc.createTextNode(ertek));
}

void NavKeres::kitolt(QDomDocument& doc, const Boritek& b, const Hitelesito& h,
                      const kozos::Beallitasok& be)
{
    // Root child 0 is the header, 1 the user and 2 the software block; each value goes to a fixed
    // position, and the own tax number is cut to its first 8 characters.
    szoveg(doc, {0, 0}, b.requestId);
    szoveg(doc, {0, 1}, b.hosszu);
    szoveg(doc, {0, 2}, QStringLiteral("3.0"));
    szoveg(doc, {0, 3}, QStringLiteral("1.0"));
    szoveg(doc, {1, 0}, h.login);
    szoveg(doc, {1, 1}, b.passwordHash);
    szoveg(doc, {1, 2}, be.sajat_adoszam.left(8));
    szoveg(doc, {1, 3}, b.requestSignature);
    szoveg(doc, {2, 0}, be.nav_szoftver_azonosito);
    szoveg(doc, {2, 1}, be.nav_szoftver_nev);
    szoveg(doc, {2, 2}, QStringLiteral("LOCAL_SOFTWARE"));
    szoveg(doc, {2, 3}, be.nav_szoftver_verzio);
    szoveg(doc, {2, 4}, QString::fromUtf8(NavSzoftver::nav_fejleszto_nev));
    szoveg(doc, {2, 5}, QString::fromUtf8(NavSzoftver::nav_fejleszto_kapcsolat));
    szoveg(doc, {2, 6}, QStringLiteral("HU"));
    szoveg(doc, {2, 7}, QString::fromUtf8(NavSzoftver::nav_fejleszto_adoszam));
}

QByteArray NavKeres::bajtok(const QDomDocument& doc)
{
    // Serialized with an indent of 2 spaces per level.
    QByteArray ki = doc.toByteArray(2);
    // the declaration as the template writes it (the DOM would quote it with apostrophes)
    if (ki.startsWith("<?xml"))
        ki.remove(0, ki.indexOf('\n') + 1);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + ki;
}

} // namespace nav
