/*
 * Builds ListaNyomtatvany reports through Proba, a subclass that defines two columns, a sum of
 * SZAMLFT and one labelled total. It feeds them generated rows, exports the result to PDF and
 * checks the text extracted from each page. keszit receives a fixed print time, kMost, so the
 * printed-at line is predictable. The tests check header and footer texts and page numbers on
 * every page, the total on the last page only, and a list with no rows.
 */
#include "kozos/ListaNyomtatvany.h"
#include "platform/report/Export.h"
#include "report_files.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using kozos::ListaNyomtatvany;
using platform::report::Column;
using platform::report::Sum;

namespace {

// The fixed clock shows up on each page as "Printed at 2026.12.14. 15:20:05".
const QDateTime kMost(QDate(2026, 12, 14), QTime(15, 20, 5));

class Proba : public ListaNyomtatvany {
public:
    Proba(const kozos::Beallitasok& b, Fej fej) : ListaNyomtatvany(b, std::move(fej))
    {
        // The Nettó mask groups thousands with spaces, which is why the total is searched for as
        // "95 986".
        setColumns({Column{.title = QStringLiteral("Számlaszám"), .left = 0, .width = 40,
                           .field = "KOD"},
                    Column{.title = QStringLiteral("Nettó"), .left = 42, .width = 30,
                           .field = "SZAMLFT", .mask = QStringLiteral("### ### ##0")}});
        // The SZAMLFT sum feeds the total that setOsszesitok labels "Nettó összesen".
        setSums({Sum::of(QStringLiteral("SZAMLFT"))});
        setOsszesitok({{QStringLiteral("Nettó összesen"), QStringLiteral("SZAMLFT")}});
    }
};

// Builds a result with the KOD and SZAMLFT columns. Codes run from 2026-00001/S upward, and every
// amount is 1234 except the last row, which is -1500, so the total also has to handle a negative
// entry. With darab 0 the result is empty but still has both columns.
platform::db::Result sorok(int darab)
{
    std::vector<QVector<QVariant>> s;
    for (int i = 1; i <= darab; ++i)
        s.push_back({QStringLiteral("2026-%1/S").arg(i, 5, 10, QChar(u'0')),
                     i == darab ? -1500.0 : 1234.0});
    return platform::db::Result({QStringLiteral("KOD"), QStringLiteral("SZAMLFT")}, std::move(s));
}

} // namespace

TEST(ListaNyomtatvany, KeretAFejlecekkelLabbalEsOsszesitovel)
{
    kozos::Beallitasok b;
    b.sajat_nev = QStringLiteral("Kerékgyártó Kft.");
    b.sajat_cim = QStringLiteral("Fő út 1.");
    b.program_nev = QStringLiteral("Műhely");
    b.program_valtozat = QStringLiteral("3.0");
    b.program_sor = QStringLiteral("Műhely program – Győr");
    // The second seller line given here takes the place of sajat_cim on every page, which the
    // check for the street address below relies on. idoszak formats the period as "2026.01.01. -
    // 2026.03.31.".
    ListaNyomtatvany::Fej fej{.nev = QStringLiteral("Számlák"),
                              .cim = QStringLiteral("Kiállított számlák"),
                              .eladoMasodikSor = QStringLiteral("9021 Győr"),
                              .sorok = {QStringLiteral("Időszak: ")
                                        + ListaNyomtatvany::idoszak(QDate(2026, 1, 1),
                                                                    QDate(2026, 3, 31))},
                              .labLabSor = QStringLiteral("Szerviz szoftver")};
    const Proba lista(b, fej);
    const auto doc = lista.keszit(sorok(80), kMost);
    // Eighty rows must overflow one page, or the checks for repeated headers and page numbering
    // would prove nothing.
    ASSERT_GE(doc.pageCount(), 2);
    EXPECT_EQ(doc.name, QStringLiteral("Számlák"));

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("l.pdf"));
    ASSERT_TRUE(platform::report::exportReport(doc, platform::report::ExportFormat::Pdf, pdf));
    const QStringList oldalak = reportfiles::pdfPages(pdf);
    ASSERT_EQ(oldalak.size(), doc.pageCount());
    for (int i = 0; i < oldalak.size(); ++i) {
        const QString& o = oldalak[i];
        for (const char* v : {"Kerékgyártó Kft.", "9021 Győr", "Műhely", "Kiállított számlák",
                              "Időszak: 2026.01.01. - 2026.03.31.", "Printed at 2026.12.14. 15:20:05",
                              "Szerviz szoftver", "Műhely program – Győr"})
            EXPECT_TRUE(o.contains(QString::fromUtf8(v))) << i << ' ' << v;
        EXPECT_FALSE(o.contains(QStringLiteral("Fő út 1."))) << i;
        // Each page must carry its own number out of the total page count, counted from 1.
        EXPECT_TRUE(reportfiles::hasPageNumber(o, i + 1, int(oldalak.size())));
    }
    // 79 x 1234 - 1500 = 95 986, only on the last page.
    EXPECT_TRUE(oldalak.last().contains(QStringLiteral("95 986,- Ft")));
    // The labelled total must not appear early, only after the last row.
    EXPECT_FALSE(oldalak.first().contains(QStringLiteral("Nettó összesen")));
}

TEST(ListaNyomtatvany, UresListaIsFejlecetEsNullaOsszegetNyomtat)
{
    kozos::Beallitasok b;
    b.sajat_nev = QStringLiteral("Kft.");
    b.sajat_cim = QStringLiteral("Fő út 1.");
    // Only the title is set here. The document name then comes out as the title (checked below),
    // and the street address is printed because no second seller line is given.
    const Proba lista(b, {.cim = QStringLiteral("Üres lista")});
    const auto doc = lista.keszit(sorok(0), kMost);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("u.pdf"));
    ASSERT_TRUE(platform::report::exportReport(doc, platform::report::ExportFormat::Pdf, pdf));
    const QStringList oldalak = reportfiles::pdfPages(pdf);
    ASSERT_EQ(oldalak.size(), 1);
    EXPECT_TRUE(oldalak[0].contains(QStringLiteral("Fő út 1.")));
    EXPECT_TRUE(oldalak[0].contains(QStringLiteral("Üres lista")));
    // With no rows, the total still prints as zero forints.
    EXPECT_TRUE(oldalak[0].contains(QStringLiteral("0,- Ft")));
    EXPECT_EQ(doc.name, QStringLiteral("Üres lista"));

    // an empty seller line leaves the name alone, not the street address
    const Proba csakNev(b, {.cim = QStringLiteral("Üres lista"), .eladoMasodikSor = QString()});
    // Unlike lista, which leaves the second seller line out, csakNev gives it explicitly empty,
    // and then only the company name remains.
    const QString pdf2 = dir.filePath(QStringLiteral("n.pdf"));
    ASSERT_TRUE(platform::report::exportReport(csakNev.keszit(sorok(0), kMost),
                                               platform::report::ExportFormat::Pdf, pdf2));
    const QStringList nevOldal = reportfiles::pdfPages(pdf2);
    ASSERT_EQ(nevOldal.size(), 1);
    EXPECT_TRUE(nevOldal[0].contains(QStringLiteral("Kft.")));
    EXPECT_FALSE(nevOldal[0].contains(QStringLiteral("Fő út 1.")));
}
