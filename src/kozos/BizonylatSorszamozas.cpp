/*
 * Maps each counter column of `system` to the header table it numbers and to its caption, and
 * builds every SQL text from these fixed names, so only listed tables and columns reach a query.
 * kovetkezoSzam reads the counter under a row lock, checks the year and the value, refuses a
 * number a header already carries, and only then writes the raised counter back. masikViseli
 * checks a kept number against the other, non-placeholder headers of one listed table, using the
 * same placeholder condition that new and year-opening headers satisfy.
 */
#include "kozos/BizonylatSorszamozas.h"

#include "platform/db/SqlText.h"
#include "kozos/Segedrutinok.h"

#include <QRegularExpression>

namespace kozos {

namespace {

// One entry per counter; the two cash-voucher counters have an empty fejTabla, so they number no
// header and skip the collision check.
struct Szamlalo {
    const char* oszlop;   // column of `system`
    const char* fejTabla; // the header table whose `KOD` it numbers; empty: a voucher counter
    const char* felirat;  // its caption on the "Bizonylat jellemzők" page of the settings
};

// The counters of `system` that documents are numbered from.
constexpr Szamlalo kSzamlalok[] = {
    {"elakod", "mszkifej", "Számla"},
    {"devkod", "mszkifej_valuta", "Dev számla"},
    {"FAD_KOD", "mszkifej_fafa", "FAD számla"},
    {"bevkod", "kulbefej", "Bevételezés"},
    {"szallkod", "szallkifej", "Szállítólevél"},
    {"ajakod", "ajanfej", "Ajánlat"},
    {"mlapkod", "munkalapfej", "Munkalap"},
    {"KIAD_SSZ", "", "Pénztár kiad.ssz"},
    {"BEV_SSZ", "", "Pénztár bev.ssz"},
};

const Szamlalo* szamlalo(const QString& oszlop)
{
    // Exact, case-sensitive match on the column name; an unknown name yields nullptr, which
    // kovetkezoSzam turns into SorszamozasHiba.
    for (const Szamlalo& s : kSzamlalok) {
        if (oszlop == QLatin1String(s.oszlop))
            return &s;
    }
    return nullptr;
}

constexpr auto kHelyettesitoElotag = "9999-";

// The row is locked until the document's transaction ends: no second number in between.
constexpr auto kOlvas = "SELECT id, %1 FROM `system` ORDER BY id LIMIT 1 FOR UPDATE";
constexpr auto kIr = "UPDATE `system` SET %1 = ? WHERE id = ?";
// Any header carrying the number, the year close's one too: that one becomes the year's first
// document under it.
constexpr auto kViseli = "SELECT COUNT(*) FROM %1 WHERE KOD = ? AND KOD = BINARY ?";
// The highest number of a year (its numbers are the year, "-" and five digits).
constexpr auto kLegnagyobb = "SELECT MAX(KOD) FROM %1 WHERE KOD LIKE CONCAT(?, '_____') "
                             "AND KOD REGEXP '^[0-9]{4}-[0-9]{5}$'";
// Same exact match as kViseli, but it leaves out the caller's own row (id) and every header that
// satisfies the placeholder condition substituted at %2.
constexpr auto kMasikViseli = "SELECT COUNT(*) FROM %1 WHERE KOD = ? AND KOD = BINARY ? "
                              "AND id <> ? AND NOT %2";

} // namespace

QString BizonylatSorszamozas::helyettesitoKulcs(const QString& raktar_kod)
{
    return QString::fromLatin1(kHelyettesitoElotag) + raktar_kod;
}

QString BizonylatSorszamozas::helyettesitoFeltetel()
{
    // AVNEV <=> is null-safe equality, so a header with a NULL name is simply not the year-opening
    // one; the LIKE catches every key starting with the prefix, whatever workstation code follows.
    return QStringLiteral("(KOD IS NULL OR TRIM(KOD) = '' OR KOD LIKE '%1%' OR AVNEV <=> '%2')")
        .arg(QString::fromLatin1(kHelyettesitoElotag), QString::fromUtf8(kEvnyitoNev));
}

const QStringList& BizonylatSorszamozas::fejTablak()
{
    static const QStringList lista = [] {
        QStringList out;
        for (const Szamlalo& s : kSzamlalok) {
            // Only counters with a header table are listed; skipping the two voucher counters
            // leaves seven tables.
            if (*s.fejTabla)
                out << QString::fromLatin1(s.fejTabla);
        }
        return out;
    }();
    return lista;
}

QString BizonylatSorszamozas::kovetkezoSzam(const QString& szamlaloNev, const QString& aktiv_ev)
{
    const Szamlalo* sz = szamlalo(szamlaloNev);
    if (!sz)
        throw SorszamozasHiba(QStringLiteral("Ismeretlen bizonylatszámláló: %1").arg(szamlaloNev));
    static const QRegularExpression negyJegy(QStringLiteral("^\\d{4}$"));
    // Checked before the row is read: the year forms the first four characters of the number and
    // of the LIKE pattern used for the collision message.
    if (!negyJegy.match(aktiv_ev).hasMatch())
        throw SorszamozasHiba(QStringLiteral("Az aktív év (\"%1\") nem négyjegyű évszám, a "
                                             "bizonylat nem számozható.\rA beállításokban "
                                             "javítani kell.")
                                  .arg(aktiv_ev));
    const QString nev = QString::fromLatin1(sz->oszlop);
    const QString oszlop = platform::db::quoteIdentifier(nev);
    const auto sor = m_db.select(QString::fromLatin1(kOlvas).arg(oszlop));
    if (sor.empty())
        throw SorszamozasHiba(QStringLiteral("Hiányzik a program beállítási sora (system), a "
                                             "bizonylat nem számozható."));
    QString ertek = sor.first().text(nev).trimmed();
    // A new database, or a counter never used, starts from nothing.
    if (ertek.isEmpty())
        ertek = QStringLiteral("00000");
    static const QRegularExpression szamjegyek(QStringLiteral("^\\d{1,9}$"));
    // One to nine digits keeps toLongLong within range; signs, inner spaces or letters are refused
    // rather than read as zero.
    if (!szamjegyek.match(ertek).hasMatch())
        throw SorszamozasHiba(QStringLiteral("A(z) %1 bizonylatszámláló értéke (\"%2\") nem "
                                             "egész szám, a bizonylat nem számozható.\rA "
                                             "beállításokban javítani kell.")
                                  .arg(nev, ertek));
    const qint64 utolso = ertek.toLongLong();
    // For example, "99998" still gives serial 99999, but "99999" throws, so the last number of a
    // year is YYYY-99999.
    if (utolso >= kLegnagyobbSorszam)
        throw SorszamozasHiba(QStringLiteral("A(z) %1 bizonylatszámláló elérte a %2 értéket: "
                                             "ebben az évben több bizonylat nem számozható.")
                                  .arg(nev)
                                  .arg(kLegnagyobbSorszam));
    // Worked example: counter "00041" and year "2024" give uj "00042" and number "2024-00042";
    // only uj is stored back in the counter.
    const QString uj = nullakkalKiegeszit(utolso + 1, 5);
    const QString szam = aktiv_ev + u'-' + uj;
    if (*sz->fejTabla) {
        const QString tabla = platform::db::quoteIdentifier(QString::fromLatin1(sz->fejTabla));
        // The number is passed twice: the plain comparison follows the column collation, while the
        // BINARY one demands identical bytes.
        if (m_db.scalar(QString::fromLatin1(kViseli).arg(tabla), {szam, szam}).toLongLong() > 0) {
            // mid(5, 5) drops "YYYY-" to show only the serial; with no numbered header in the
            // year, MAX is NULL and the text comes out empty.
            const QString legnagyobb =
                m_db.scalar(QString::fromLatin1(kLegnagyobb).arg(tabla), {aktiv_ev + u'-'})
                    .toString()
                    .mid(5, 5);
            throw SorszamozasHiba(
                QStringLiteral("A(z) %1 sorszám már foglalt: ilyen számú bizonylat már van, "
                               "ezért a bizonylat nem menthető.\rA beállítások \"Bizonylat "
                               "jellemzők\" lapján a(z) \"%2\" számlálót (%3, most \"%4\") "
                               "a(z) %5. év legnagyobb kiadott sorszámára (\"%6\") kell "
                               "javítani, vagy az aktív évet kell ellenőrizni.")
                    .arg(szam, QString::fromUtf8(sz->felirat), nev, ertek, aktiv_ev, legnagyobb));
        }
    }
    // Written last, after every check, so a throw above leaves the counter untouched; the id comes
    // from the row locked by kOlvas.
    m_db.exec(QString::fromLatin1(kIr).arg(oszlop), {uj, sor.first().value(QStringLiteral("id"))});
    return szam;
}

bool BizonylatSorszamozas::masikViseli(const QString& fejTabla, const QString& kod,
                                       qlonglong sajatId)
{
    // The table name goes into the SQL text, so it must be one of fejTablak before it is quoted
    // and used.
    if (!fejTablak().contains(fejTabla))
        throw SorszamozasHiba(QStringLiteral("Ismeretlen bizonylattábla: %1").arg(fejTabla));
    return m_db
               .scalar(QString::fromLatin1(kMasikViseli)
                           .arg(platform::db::quoteIdentifier(fejTabla),
                                helyettesitoFeltetel()),
                       {kod, kod, sajatId})
               .toLongLong() > 0;
}

QString BizonylatSorszamozas::foglaltSzamUzenet(const QString& kod)
{
    return QStringLiteral("A(z) %1 sorszámú bizonylat már létezik, ezért ez a bizonylat nem "
                          "menthető ezzel a számmal.")
        .arg(kod);
}

} // namespace kozos
