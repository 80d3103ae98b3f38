/*
 * Builds the default values of new part and labour rows and the warning for a hand-typed duplicate
 * code. Both new-row methods go through one helper that, with automatic codes on, derives the next
 * code from the last code of the cursor's whole table, or leaves the code empty and sets a message
 * when no usable code follows. The duplicate query runs only when codes are typed by hand.
 */
#include "masterdata/Katalogus.h"

#include "platform/db/SqlText.h"
#include "masterdata/Kurzor.h"
#include "masterdata/Sorszamozas.h"

namespace masterdata {

namespace {

// The width of automatic codes; a next code longer than this, or a negative one, is refused.
constexpr int kSorszamHossz = 5;

// Equal codes ignoring case (the column's collation) and surrounding blanks; the plain
// comparison and the prefix of a leading blank both use the code's index.
constexpr auto kMasikSorKodja =
    "SELECT COUNT(*) FROM %1 WHERE (KOD = ? OR (KOD LIKE ' %' AND TRIM(KOD) = ?)) AND %2 <> ?";

} // namespace

Katalogus::Katalogus(platform::db::Connection& db, const kozos::Beallitasok& beallitasok)
    : m_db(db), m_b(beallitasok)
{
}

UjSor Katalogus::ujSor(Kurzor& k, const char* hiba) const
{
    UjSor u;
    QString kod;
    if (m_b.auto_cikkszam) {
        // Always the whole table: the view may show only one part's labour items.
        const QString utolso = k.utolsoKod(false);
        // An empty table has no last code, so the new row starts with an empty code and no
        // message.
        if (!utolso.isEmpty()) {
            const auto kovetkezo = kovetkezoSorszam(utolso, kSorszamHossz, kSorszamHossz);
            // Past 99999 the five characters read back would repeat earlier codes.
            if (kovetkezo && kovetkezo->size() <= kSorszamHossz && !kovetkezo->startsWith(u'-'))
                kod = *kovetkezo;
            else
                u.uzenet = QString::fromUtf8(hiba);
        }
    }
    u.ertekek = {{QStringLiteral("KOD"), kod}, {QStringLiteral("AFA"), QStringLiteral("27")}};
    return u;
}

UjSor Katalogus::ujCikk(Kurzor& cikkek) const
{
    UjSor u = ujSor(cikkek, kCikkSorszamHiba);
    // The helper sets only KOD and AFA, so these inserts add to its values and overwrite none.
    u.ertekek.insert(QStringLiteral("MEGYSEG"), QStringLiteral("db"));
    u.ertekek.insert(QStringLiteral("TIPUS"), QStringLiteral("A"));
    return u;
}

UjSor Katalogus::ujMunka(Kurzor& munkak, const QString& cikkKod) const
{
    UjSor u = ujSor(munkak, kMunkaSorszamHiba);
    u.ertekek.insert(QStringLiteral("AGCIKKSZAM"), cikkKod);
    u.ertekek.insert(QStringLiteral("MEGYSEG"), QString::fromUtf8("óra"));
    u.ertekek.insert(QStringLiteral("TIPUS"), QStringLiteral("M"));
    return u;
}

QString Katalogus::kodFigyelmeztetes(const Kurzor& k, const QString& kod,
                                     qlonglong sajatKulcs) const
{
    const QString tiszta = kod.trimmed();
    if (m_b.auto_cikkszam || tiszta.isEmpty())
        return {};
    const QString sql = QString::fromLatin1(kMasikSorKodja)
                            .arg(platform::db::quoteIdentifier(k.leiro().tabla),
                                 platform::db::quoteIdentifier(k.leiro().kulcs));
    // The trimmed code fills both the plain and the TRIM comparison, and the row's own key is
    // excluded, so saving a row with its unchanged code gives no warning.
    const int db = m_db.scalar(sql, {tiszta, tiszta, sajatKulcs}).toInt();
    return db > 0 ? QString::fromUtf8(kLetezoCikkszam) : QString();
}

QStringList Katalogus::cikkAfaKulcsok()
{
    // 27 comes first, the VAT default of new rows; the labour list has no 18.
    return {QStringLiteral("27"), QStringLiteral("25"), QStringLiteral("20"),
            QStringLiteral("18"), QStringLiteral("15"), QStringLiteral("5"),
            QStringLiteral("0")};
}

QStringList Katalogus::munkaAfaKulcsok()
{
    return {QStringLiteral("27"), QStringLiteral("25"), QStringLiteral("20"),
            QStringLiteral("15"), QStringLiteral("5"),  QStringLiteral("0")};
}

QStringList Katalogus::tipusok()
{
    QStringList t;
    for (char c = 'A'; c <= 'H'; ++c)
        t << QString(QLatin1Char(c));
    return t;
}

} // namespace masterdata
