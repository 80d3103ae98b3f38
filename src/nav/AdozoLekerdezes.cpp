/*
 * Queries one Hungarian tax number through the service's taxpayer call and turns the reply into an
 * answer for the caller. lekerdez checks the number with torzsszam, records the base number in the
 * shared settings and mutes the client's own messages for the length of the call. kerdez then
 * creates the work folder, sends the request, stores the reply under valaszFajl and maps the
 * reply's function code and validity flag to a state. Service and database errors come back as a
 * failed answer instead of propagating. infoSor reads the stored reply line by line into one line
 * of taxpayer data.
 */
#include "nav/AdozoLekerdezes.h"

#include "platform/db/Error.h"
#include "masterdata/Adoszam.h"
#include "nav/NavKeres.h"
#include "nav/SzamlaXmlMunka.h"
#include "kozos/Beallitasok.h"

#include <QDir>
#include <QScopeGuard>

namespace nav {

namespace {

using A = kozos::AdozoValasz::Allapot;

// Put in front of every reply file written here, both the unreadable and the readable one, and in
// front of the bytes infoSor reads.
constexpr auto kBom = "\xEF\xBB\xBF";

// Tested in this order; the first found decides a line.
constexpr const char* kCimkek[] = {
    ":infoDate>",   ":taxpayerName>",          ":incorporation>", ":taxpayerAddressType>",
    ":taxpayerId>", ":vatCode>",               ":countyCode>",    ":postalCode>",
    ":city>",       ":streetName>",            ":publicPlaceCategory>", ":number>",
};

// Pairs a code word that can stand as a whole value in the reply with the Hungarian text shown
// instead; each text carries a blank at both ends.
struct Kodszo {
    const char* kod;
    const char* szo;
};
constexpr Kodszo kKodszavak[] = {
    {"SELF_EMPLOYED", " Egyéni vállalkozó "}, {"ORGANIZATION", " Gazdasági társaság "},
    {"TAXABLE_PERSON", " Adószámos magánszemély "}, {"HQ", " Székhely "},
    {"SITE", " Telephely "}, {"BRANCH", " Fióktelep "},
};

// Takes the text between the first closing tag on the line and the last '>' before it, so
// "<ns:city>Pécs</ns:city>" gives "Pécs". The five predefined entities are turned back with
// "&amp;" last, so "&amp;lt;" ends as "&lt;" and not as "<".
QString ertek(const QString& sor)
{
    const qsizetype zaro = sor.indexOf(QStringLiteral("</"));
    if (zaro < 0) // an opening tag alone carries no value
        return {};
    const qsizetype nyito = sor.lastIndexOf(u'>', zaro - 1);
    QString e = sor.mid(nyito + 1, zaro - nyito - 1);
    e.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    // Only a whole value is swapped: "HQ" becomes the Hungarian word, "HQ2" stays as it is.
    for (const Kodszo& k : kKodszavak)
        if (e == QLatin1String(k.kod))
            return QString::fromUtf8(k.szo);
    return e;
}

// The answer's fields take state, base number, info line and message in that order, while this
// helper takes the message before the optional info line.
kozos::AdozoValasz valasz(A allapot, const QString& torzsszam, const QString& uzenet,
                          const QString& info = {})
{
    return {allapot, torzsszam, info, uzenet};
}

} // namespace

AdozoLekerdezes::AdozoLekerdezes(platform::db::Connection& db, kozos::Beallitasok& beallitasok,
                                 KliensBeallitasok kb)
    : m_db(db), m_b(beallitasok), m_kb(std::move(kb))
{
}

// Example: " hu 12345678-1-42 " is trimmed, loses "HU" (case ignored) and becomes "12345678-1-42";
// position 8 is '-', so the whole remainder goes to ervenyes, and on success "12345678" is
// returned. "123456789" is refused at position 8.
std::optional<QString> AdozoLekerdezes::torzsszam(const QString& adoszam)
{
    QString s = adoszam.trimmed();
    if (s.startsWith(QStringLiteral("HU"), Qt::CaseInsensitive))
        s = s.mid(2).trimmed();
    // nothing but a dash may follow the eight digits
    if (s.size() > 8 && s.at(8) != u'-')
        return std::nullopt;
    if (!masterdata::adoszam::ervenyes(s))
        return std::nullopt;
    // The same eight characters also name the reply file, so only checked text reaches a path.
    return s.left(8);
}

QString AdozoLekerdezes::valaszFajl(const QString& munkakonyvtar, const QString& torzsszam)
{
    return QDir(munkakonyvtar)
        .filePath(QStringLiteral("xml_most/adoszamok/queryTaxpayer_%1_reply.xml").arg(torzsszam));
}

// Each line is tested against kCimkek in order and only the first tag found counts, so a line
// holding two listed tags yields one value. A value that comes out empty adds nothing. Example: a
// name line "Alfa Kft" and a city line "Pécs" give " Alfa Kft Pécs".
QString AdozoLekerdezes::infoSor(const QByteArray& valasz)
{
    QString info;
    for (const QByteArray& bajtok : valasz.split('\n')) {
        const QString sor = QString::fromUtf8(bajtok);
        for (const char* cimke : kCimkek) {
            if (!sor.contains(QLatin1String(cimke)))
                continue;
            const QString e = ertek(sor);
            if (!e.isEmpty())
                info += u' ' + e;
            break;
        }
    }
    return info;
}

kozos::AdozoValasz AdozoLekerdezes::lekerdez(const QString& adoszam)
{
    const std::optional<QString> n = torzsszam(adoszam);
    if (!n)
        return valasz(A::HibasAdoszam, {},
                      QStringLiteral("A(z) \"%1\" nem érvényes magyar adószám (nyolc számjegy, "
                                     "a nyolcadik az ellenőrző jegy; előtte \"HU\" állhat), "
                                     "ezért a NAV-tól nem kérdezhető le.")
                          .arg(adoszam.trimmed()));
    // Set before anything is sent, so it holds the base number even when the query then fails.
    m_b.lekerdezett_adoszam = *n;
    // The answer is told by the caller; the client keeps its own messages to itself.
    const bool csendes = m_b.nav_csendes;
    m_b.nav_csendes = true;
    // The guard restores the earlier flag on every return and on any exception, so a failed query
    // does not leave messages muted.
    const auto vissza = qScopeGuard([&] { m_b.nav_csendes = csendes; });
    // Only NavHiba and database errors are turned into a Sikertelen answer; any other exception
    // passes to the caller.
    try {
        return kerdez(*n);
    } catch (const NavHiba& e) {
        return valasz(A::Sikertelen, *n, e.uzenet());
    } catch (const platform::db::Error& e) {
        return valasz(
            A::Sikertelen, *n,
            QStringLiteral("Adatbázis hiba a NAV kapcsolat közben: %1").arg(e.message()));
    }
}

kozos::AdozoValasz AdozoLekerdezes::kerdez(const QString& n)
{
    const auto sikertelen = [&](const QString& miert) {
        return valasz(A::Sikertelen, n,
                      QStringLiteral("Az adószám ellenőrzése a NAV-nál nem sikerült, az "
                                     "adószám érvényessége most nem ismert:\r%1")
                          .arg(miert));
    };
    const QString mappa =
        SzamlaXmlMunka::xmlMostLetrehozasa(m_b.munkakonyvtar, QStringLiteral("adoszamok"));
    // Without the folder nothing is sent.
    if (mappa.isEmpty())
        return sikertelen(QStringLiteral("A munkamappa nem hozható létre: xml_most/adoszamok"));
    NavOnlineKliens kliens(m_db, m_b, m_kb);
    // The base number is put into the request template by NavKeres::szoveg; the request copy goes
    // into the folder and the wait is limited by adozoIdokorlatMs.
    const NavCsere cs = kliens.csere(
        QStringLiteral("queryTaxpayer"), QStringLiteral("QT"), QStringLiteral("queryTaxpayer.xml"),
        [&](QDomDocument& doc) { NavKeres::szoveg(doc, {3}, n); },
        mappa + QStringLiteral("queryTaxpayer_%1.xml").arg(n), m_kb.adozoIdokorlatMs);
    if (cs.nemXml) // an answer came: its file is kept, though it cannot be read
        NavOnlineKliens::irFajl(valaszFajl(m_b.munkakonyvtar, n), QByteArray(kBom) + cs.valasz);
    if (!cs.ok)
        return sikertelen(cs.hiba);
    const QByteArray fajl = QByteArray(kBom) + cs.valasz;
    NavOnlineKliens::irFajl(valaszFajl(m_b.munkakonyvtar, n), fajl);
    // A refusal keeps the state Sikertelen with the refusal text, because the number's validity is
    // then still unknown.
    if (cs.olvasott->funcCode != u"OK")
        return sikertelen(NavOnlineKliens::elutasitas(QStringLiteral("queryTaxpayer"), cs.valasz));
    // Only the exact text "true" counts as valid; any other value gives NemIsmert.
    if (cs.olvasott->taxpayerValidity != u"true")
        return valasz(A::NemIsmert, n, QStringLiteral("Az adószám nem ismert."));
    // The info line is read from the same bytes that were stored.
    return valasz(A::Ervenyes, n, QStringLiteral("Az adószám érvényes."), infoSor(fajl));
}

} // namespace nav
