/*
 * Does the shared file work for both invoice XML writers. szamlaOlvasasa finds the log row's
 * invoice code and kind and reads the invoice through SzamlaAdatOlvaso. munkafajlok then creates
 * the per-invoice folder under xml_most and writes the XML and its base64 form with owner-only
 * permissions. After that it validates the XML against the schemas and writes the totals and
 * outcome onto the log row. A failure at any step returns an error result and skips the steps
 * after it. szamlaOsszerakasaXmlbeElesTxt runs the same path for the text writer, under its own
 * file names.
 */
#include "nav/SzamlaXmlMunka.h"

#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "nav/SzamlaAdatXml.h"
#include "nav/SzamlaAdatok.h"
#include "kozos/Beallitasok.h"
#include "kozos/Segedrutinok.h"

#include <QDir>
#include <QSaveFile>

namespace nav {

namespace {

// The log row's szamlaszam holds the invoice code and kind separated by '/'.
constexpr auto kNaploSor = "SELECT szamlaszam FROM nav_online_szamlak WHERE id = ?";
constexpr auto kNaploIras =
    "UPDATE nav_online_szamlak SET avkod = ?, avnev = ?, mindosszesen_ft = ?, afa_ertek_ft = ?, "
    "szamla_valid = ? WHERE id = ?";

// Files get owner read and write; folders also get owner execute so they can be entered.
constexpr auto kCsakTulajdonos = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

SzamlaXmlMunkaEredmeny hiba(const QString& szoveg)
{
    SzamlaXmlMunkaEredmeny e;
    e.hiba = szoveg;
    return e;
}

bool mappaLetrehozasa(const QString& utvonal)
{
    // An existing folder is used as it is, with its permissions unchanged. Only the folder named
    // by utvonal is narrowed, not parents that mkpath creates on the way.
    if (QDir(utvonal).exists())
        return true;
    if (!QDir().mkpath(utvonal))
        return false;
    QFile::setPermissions(utvonal, kCsakTulajdonos | QFileDevice::ExeOwner);
    return true;
}

} // namespace

SzamlaXmlMunka::SzamlaXmlMunka(platform::db::Connection& db, const kozos::Beallitasok& beallitasok,
                               QString xsdMappa)
    : m_db(db), m_beallitasok(beallitasok), m_xsdMappa(std::move(xsdMappa))
{
}

// For example, code "123" and kind "BSZ" give the folder xml_most/ plus fajlnevAdatbol("123BSZ")
// under the work directory. The trailing '/' lets callers append file names directly.
QString SzamlaXmlMunka::munkaMappa(const QString& munkakonyvtar, const QString& kod,
                                   const QString& fajta)
{
    // the code may come from a restored dump: the folder stays one entry of "xml_most"
    return QDir(munkakonyvtar).filePath(QStringLiteral("xml_most/")
                                        + kozos::fajlnevAdatbol(kod + fajta))
           + u'/';
}

QString SzamlaXmlMunka::munkaMappaLetrehozasa(const QString& munkakonyvtar, const QString& kod,
                                              const QString& fajta)
{
    const QString most = QDir(munkakonyvtar).filePath(QStringLiteral("xml_most"));
    const QString mappa = munkaMappa(munkakonyvtar, kod, fajta);
    // xml_most is created on its own so that it gets the narrowed permissions too; an empty path
    // reports failure.
    if (!mappaLetrehozasa(most) || !mappaLetrehozasa(mappa))
        return {};
    return mappa;
}

QString SzamlaXmlMunka::xmlMostLetrehozasa(const QString& munkakonyvtar, const QString& almappa)
{
    const QString most = QDir(munkakonyvtar).filePath(QStringLiteral("xml_most"));
    if (!mappaLetrehozasa(most))
        return {};
    // An empty almappa gives xml_most itself, with the trailing '/'.
    if (almappa.isEmpty())
        return most + u'/';
    const QString mappa = QDir(most).filePath(almappa);
    return mappaLetrehozasa(mappa) ? mappa + u'/' : QString();
}

bool SzamlaXmlMunka::munkafajlIras(const QString& utvonal, const QByteArray& adat)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves an earlier file untouched.
    QSaveFile f(utvonal);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // before the first byte lands, so the content is never readable by others
    f.setPermissions(kCsakTulajdonos);
    // A short write is cancelled so that a partial file never replaces the target.
    if (f.write(adat) != adat.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

std::optional<SzamlaAdatok> SzamlaXmlMunka::szamlaOlvasasa(quint32 naploId, QString& hiba)
{
    QString szamlaszam;
    try {
        const auto sor = m_db.select(QString::fromLatin1(kNaploSor), {naploId});
        if (sor.empty()) {
            hiba = QStringLiteral("A NAV napló %1. sora nem található.").arg(naploId);
            return std::nullopt;
        }
        szamlaszam = sor.first().text(QStringLiteral("szamlaszam"));
    } catch (const platform::db::Error& e) {
        hiba = QStringLiteral("Adatbázis hiba a NAV napló olvasásakor: ") + e.message();
        return std::nullopt;
    }
    // "123/BSZ" gives code "123" and kind "BSZ". Without a '/' the kind is empty, and olvas
    // decides what that means.
    const QString kod = szamlaszam.section(u'/', 0, 0).trimmed();
    const QString fajta = szamlaszam.section(u'/', 1).trimmed();
    return SzamlaAdatOlvaso(m_db, m_beallitasok).olvas(kod, fajta, hiba);
}

SzamlaXmlMunkaEredmeny SzamlaXmlMunka::szamlaOsszerakasaXmlbeElesTxt(quint32 naploId)
{
    QString uzenet;
    const auto adatok = szamlaOlvasasa(naploId, uzenet);
    if (!adatok)
        return hiba(uzenet);
    return munkafajlok(naploId, *adatok, SzamlaAdatXml::irj(*adatok),
                       QStringLiteral("szamla1.xml"), QStringLiteral("szamla_base64_encode1.txt"));
}

SzamlaXmlMunkaEredmeny SzamlaXmlMunka::munkafajlok(quint32 naploId, const SzamlaAdatok& adatok,
                                                   const QByteArray& xml, const QString& xmlNev,
                                                   const QString& base64Nev)
{
    SzamlaXmlMunkaEredmeny e;
    e.xml = xml;
    // The base64 text is stored with a closing CR LF, and this is also what the file gets.
    e.mbase_data = SemaValidalo::base64(xml) + "\r\n";
    e.mappa = munkaMappaLetrehozasa(m_beallitasok.munkakonyvtar, adatok.kod, adatok.fajta);
    if (e.mappa.isEmpty())
        return hiba(QStringLiteral("A munkamappa nem hozható létre: ")
                    + munkaMappa(m_beallitasok.munkakonyvtar, adatok.kod, adatok.fajta));
    // The XML is written before the base64 file, so a failure on the second leaves the first
    // already written.
    for (const auto& [nev, adat] :
         {std::pair{xmlNev, &e.xml}, std::pair{base64Nev, &e.mbase_data}}) {
        const QString utvonal = e.mappa + nev;
        if (!munkafajlIras(utvonal, *adat))
            return hiba(QStringLiteral("A fájl nem írható: ") + utvonal);
    }

    ValidalasEredmeny v;
    try {
        v = m_validalo.validal(e.xml, m_xsdMappa);
    } catch (const std::exception& ex) {
        return hiba(QString::fromUtf8(ex.what()));
    }
    // Invalid XML is not a failure here. The result is still ok, with mwork "Hibás", the errors in
    // hibak and the log row marked "Hibás!".
    e.mwork = v.ervenyes ? QStringLiteral("OK") : QStringLiteral("Hibás");
    e.hibak = v.hibak;
    const QString valid = v.ervenyes ? QStringLiteral("Valid") : QStringLiteral("Hibás!");
    try {
        // the columns are 5 and 45 wide
        m_db.exec(QString::fromLatin1(kNaploIras),
                  {adatok.avkod.left(5), adatok.avnev.left(45), adatok.mindosszesen_ft,
                   adatok.afa_ertek_ft, valid, naploId});
    } catch (const platform::db::Error& ex) {
        return hiba(QStringLiteral("Adatbázis hiba a NAV napló írásakor: ") + ex.message());
    }
    e.ok = true;
    return e;
}

} // namespace nav
