/*
 * Tests the work sheet traffic queries of MunkalapForgalom and the lists printed from their
 * results. There are three queries by employee (work sheets, materials taken out, hours) and one
 * by material. The fixture stores four work sheet heads, and each test adds items through tetelek.
 * Each test queries March 2024, builds a report stamped with kMost, and compares its detail rows
 * through cellak and its texts through szovegek. The workload report is also checked in its PDF,
 * where the order of day groups and totals shows.
 */
#include "documents/AnyagForgalomNyomtatvany.h"
#include "documents/DolgozoAnyagForgalomNyomtatvany.h"
#include "documents/DolgozoMunkalapForgalomNyomtatvany.h"
#include "documents/DolgozoMunkaoraNyomtatvany.h"
#include "documents/MunkalapForgalom.h"
#include "platform/report/Export.h"
#include "platform/text/Numbers.h"
#include "report_files.h"
#include "support/NyomtatottSzoveg.h"
#include "support/TestDatabase.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using platform::report::Document;

using nyomtatott::szovegek;

namespace {

// A fixed print time, so the footer can be matched as "Printed at 2024.04.02. 08:30:00".
const QDateTime kMost(QDate(2024, 4, 2), QTime(8, 30, 0));
// The period has both ends inclusive: the cases put items on 1 and 31 March and one on 1 April.
const kozos::Datumtartomany kMarcius{QDate(2024, 3, 1), QDate(2024, 3, 31)};

// One munkalaptet row. A null nev is stored as SQL NULL, which the material test relies on.
struct Tetel {
    const char* kod;
    const char* cikkszam;
    const char* nev;
    double keszlet;
    const char* megyseg;
    const char* datum;    ///< the work sheet's date
    const char* munkadat; ///< the working day
    const char* dolgozo;
};

// Every date string in the cases is ISO, so none yields an invalid QDate.
QDate nap(const char* iso)
{
    return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate);
}

// The named column's text for each result row, in the order the query returned them.
QStringList oszlop(const platform::db::Result& r, const char* nev)
{
    QStringList s;
    for (const auto sor : r)
        s << sor.text(QString::fromLatin1(nev));
    return s;
}

/// The detail cells of a report's rows, one string per row with " | " between the cells.
QStringList cellak(const Document& doc)
{
    QStringList s;
    for (const auto& sor : doc.table.rows) {
        QStringList c;
        for (const auto& cella : sor)
            c << cella.text;
        s << c.join(QStringLiteral(" | "));
    }
    return s;
}

} // namespace

class MunkalapForgalomTest : public ::testing::Test {
protected:
    // The number order differs from the date order. 2024-00001 falls on the period's last day, and
    // 2024-00003 falls on the day after it.
    MunkalapForgalomTest()
    {
        db().exec(QStringLiteral(
            "INSERT INTO munkalapfej (KOD, DATUM, RENDSZAM, AVKOD, AVNEV) VALUES "
            "('2024-00002', '2024-03-05', 'ABC-123', '00001', 'Kovács Autó Kft.'), "
            "('2024-00001', '2024-03-31', 'XYZ-999', '00002', 'Szabó Péter'), "
            "('2024-00003', '2024-04-01', 'QQQ-111', '00002', 'Szabó Péter'), "
            "('2024-00004', '2024-03-10', 'RRR-222', '00001', 'Kovács Autó Kft.')"));
    }

    // Each item is bound by parameter. The code goes in as Latin-1, so the padded codes in the
    // workload test keep their spaces.
    void tetelek(std::initializer_list<Tetel> tetelek)
    {
        for (const Tetel& t : tetelek)
            db().exec(QStringLiteral("INSERT INTO munkalaptet (KOD, CIKKSZAM, NEV, KESZLET, "
                                     "MEGYSEG, DATUM, MUNKADAT, DOLGOZO1) "
                                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                      {QString::fromLatin1(t.kod), QString::fromUtf8(t.cikkszam),
                       t.nev ? QVariant(QString::fromUtf8(t.nev)) : QVariant(),
                       t.keszlet, QString::fromUtf8(t.megyseg), nap(t.datum), nap(t.munkadat),
                       QString::fromLatin1(t.dolgozo)});
    }

    platform::db::Connection& db() { return m_adatbazis.db(); }

    TestDatabase m_adatbazis;
    kozos::Beallitasok b;
    // It must be declared after m_adatbazis, because it is built from db() during member
    // initialisation.
    documents::MunkalapForgalom forgalom{db()};
};

TEST_F(MunkalapForgalomTest, employees_work_sheets_of_the_period_each_once_by_number)
{
    // Set only to prove that this list does not print it.
    b.program_sor = QStringLiteral("Műhely program sora");
    tetelek({
        // three items of one sheet, the first on the period's first day
        {"2024-00002", "OLAJ", "Motorolaj", 1, "l", "2024-03-01", "2024-03-01", "D01"},
        {"2024-00002", "SZURO", "Szűrőcsere", 1, "óra", "2024-03-15", "2024-03-15", "D01"},
        {"2024-00002", "M1", "Átvizsgálás", 1, "óra", "2024-03-20", "2024-03-20", "D01"},
        // the last day belongs to the period, the day after does not
        {"2024-00001", "M1", "Átvizsgálás", 1, "óra", "2024-03-31", "2024-03-31", "D01"},
        {"2024-00003", "M1", "Átvizsgálás", 1, "óra", "2024-04-01", "2024-03-31", "D01"},
        // someone else's, and a code differing in letter case
        {"2024-00004", "M1", "Átvizsgálás", 1, "óra", "2024-03-10", "2024-03-10", "D02"},
        {"2024-00004", "M1", "Átvizsgálás", 1, "óra", "2024-03-10", "2024-03-10", "d01"},
    });

    // The query is expected to give one row per sheet, ordered by number. 2024-00002 has three
    // items but appears once. 2024-00003 is left out although its working day is 31 March. The
    // 'd01' item is left out, so the employee code is matched with its letter case.
    const auto sorok = forgalom.dolgozoMunkalapjai(QStringLiteral("D01"), kMarcius);
    const auto doc = documents::DolgozoMunkalapForgalomNyomtatvany(b, QStringLiteral("Kiss János"),
                                                                   kMarcius)
                         .keszit(sorok, kMost);
    const auto senki = forgalom.dolgozoMunkalapjai(QStringLiteral("D09"), kMarcius);

    // The date shown is the head's DATUM: 2024-00002 shows 5 March, although its items fall on 1,
    // 15 and 20 March.
    EXPECT_EQ(cellak(doc),
              (QStringList{
                  QStringLiteral("2024-00001 | 2024.03.31. | XYZ-999 | 00002 Szabó Péter"),
                  QStringLiteral("2024-00002 | 2024.03.05. | ABC-123 | 00001 Kovács Autó Kft.")}));
    const QStringList s = szovegek(doc);
    // Each text must equal a printed text exactly, including the spaces around the dash in the
    // period line.
    for (const char* v : {"Egy dolgozó munkalapjai", "Kiss János", "Munkalapkód", "Dátuma",
                          "Vevő kódja és megnevezése",
                          "Vizsgált időintervallum : 2024.03.01.- 2024.03.31."})
        EXPECT_TRUE(s.contains(QString::fromUtf8(v))) << v;
    // the maker's line at the foot; the program line only on the settlements
    EXPECT_TRUE(s.contains(QString::fromUtf8(kozos::ListaNyomtatvany::kKeszito)));
    EXPECT_TRUE(s.contains(QStringLiteral("Printed at 2024.04.02. 08:30:00")));
    EXPECT_FALSE(s.contains(QStringLiteral("Műhely program sora")));
    EXPECT_EQ(senki.size(), 0);
    // An empty result prints no page at all, unlike the materials and workload lists below, which
    // print one.
    EXPECT_EQ(documents::DolgozoMunkalapForgalomNyomtatvany(b, {}, kMarcius)
                  .keszit(senki, kMost)
                  .pageCount(),
              0);
}

TEST_F(MunkalapForgalomTest, material_lines_are_the_names_found_in_the_materials_name)
{
    tetelek({
        {"2024-00002", "OLAJ", "Motorolaj 5W30", 2, "l", "2024-03-05", "2024-03-05", "D01"},
        {"2024-00004", "X", "Motorolaj", 1, "l", "2024-03-31", "2024-03-31", "D02"},
        {"2024-00001", "X", "motorolaj", 1, "l", "2024-03-10", "2024-03-10", "D01"},
        {"2024-00001", "X", "Motorolaj 5W30 4 liter", 1, "l", "2024-03-10", "2024-03-10", "D01"},
        {"2024-00001", "X", "", 1, "l", "2024-03-10", "2024-03-10", "D01"},
        {"2024-00001", "X", nullptr, 1, "l", "2024-03-10", "2024-03-10", "D01"},
        {"2024-00003", "OLAJ", "Motorolaj 5W30", 1, "l", "2024-04-01", "2024-04-01", "D01"},
    });

    // The query takes items whose name occurs within the searched name. "Motorolaj" matches, but
    // the longer "Motorolaj 5W30 4 liter" does not. The lower-case name, the empty name and the
    // NULL name are all left out, as is the April item.
    const auto sorok = forgalom.anyagForgalma(QStringLiteral("Motorolaj 5W30"), kMarcius);
    const auto doc = documents::AnyagForgalomNyomtatvany(b, QStringLiteral("Motorolaj 5W30"),
                                                         kMarcius)
                         .keszit(sorok, kMost);

    EXPECT_EQ(oszlop(sorok, "NEV"),
              (QStringList{QStringLiteral("Motorolaj 5W30"), QStringLiteral("Motorolaj")}));
    // The date column comes from the item. 2024-00004's head is dated 10 March, but its row shows
    // the item's 31 March. The employee column is the item's DOLGOZO1.
    EXPECT_EQ(cellak(doc),
              (QStringList{QStringLiteral("2024-00002 | 00001 Kovács Autó Kft. | 2024.03.05. | "
                                          "D01 | ABC-123"),
                           QStringLiteral("2024-00004 | 00001 Kovács Autó Kft. | 2024.03.31. | "
                                          "D02 | RRR-222")}));
    const QStringList s = szovegek(doc);
    // "Dolgozó kódja " ends in a space and must be printed that way to match.
    for (const char* v : {"Egy anyag forgalma", "Motorolaj 5W30", "Munkalap száma",
                          "Vevő kódja és neve", "Kiállítás dátuma", "Dolgozó kódja ", "Rendszám"})
        EXPECT_TRUE(s.contains(QString::fromUtf8(v))) << v;
    // A name that no item carries gives an empty result.
    EXPECT_EQ(forgalom.anyagForgalma(QStringLiteral("Fékbetét"), kMarcius).size(), 0);
}

TEST_F(MunkalapForgalomTest, employees_materials_by_working_day_leave_out_the_hours)
{
    tetelek({
        {"2024-00002", "OLAJ", "Motorolaj 5W30", 4.5, "l", "2024-02-20", "2024-03-01", "D01"},
        {"2024-00002", "SZURO", "Olajszűrő", 1, "db", "2024-03-05", "2024-03-31", "D01"},
        {"2024-00002", "M1", "Átvizsgálás", 1, "óra", "2024-03-05", "2024-03-05", "D01"},
        {"2024-00002", "M2", "Mosás", 1, "Óra", "2024-03-05", "2024-03-05", "D01"},
        {"2024-00001", "OLAJ", "Motorolaj 5W30", 1, "l", "2024-03-05", "2024-04-01", "D01"},
        {"2024-00001", "OLAJ", "Motorolaj 5W30", 1, "l", "2024-03-05", "2024-03-05", "D02"},
    });

    // Items are chosen by working day (MUNKADAT), so the OLAJ item dated February counts and the
    // one worked on 1 April does not. Both hour items are dropped, whatever the case of the first
    // letter of "óra".
    const auto sorok = forgalom.dolgozoAnyagai(QStringLiteral("D01"), kMarcius);
    const auto doc = documents::DolgozoAnyagForgalomNyomtatvany(b, QStringLiteral("Kiss János"),
                                                                kMarcius)
                         .keszit(sorok, kMost);
    const auto ures = documents::DolgozoAnyagForgalomNyomtatvany(b, QStringLiteral("Nagy Éva"),
                                                                 kMarcius)
                          .keszit(forgalom.dolgozoAnyagai(QStringLiteral("D09"), kMarcius),
                                  kMost);

    // The date shown is the working day. Quantities use a decimal comma, and whole numbers print
    // without decimals ("1 db").
    EXPECT_EQ(cellak(doc),
              (QStringList{QStringLiteral("2024-00002 | 2024.03.01. | OLAJ Motorolaj 5W30 | "
                                          "4,5 l | ABC-123"),
                           QStringLiteral("2024-00002 | 2024.03.31. | SZURO Olajszűrő | 1 db | "
                                          "ABC-123")}));
    EXPECT_TRUE(szovegek(doc).contains(QStringLiteral("Egy dolgozó anyagkivételezése raktárból")));
    // An employee with no items still gets one page with the name and the column captions.
    ASSERT_EQ(ures.pageCount(), 1);
    EXPECT_TRUE(szovegek(ures).contains(QStringLiteral("Nagy Éva")));
    EXPECT_TRUE(szovegek(ures).contains(QStringLiteral("A munka elv. napja")));
}

TEST_F(MunkalapForgalomTest, workload_groups_the_hours_by_working_day_with_day_totals)
{
    // The employee codes " K7" and "K7 " still count as K7, and the unit "ora" without an accent
    // counts as hours. The three items after the comment are left out, one for each reason it
    // names.
    tetelek({
        {"2024-00001", "M2", "Mosás", 2, "Óra", "2024-03-31", "2024-03-05", " K7"},
        {"2024-00002", "M1", "Átvizsgálás", 1.5, "óra", "2024-03-01", "2024-03-01", "K7"},
        {"2024-00002", "M3", "Futómű", 2, "óra", "2024-03-01", "2024-03-01", "K7 "},
        {"2024-00002", "M4", "Beállítás", 3, "ora", "2024-03-31", "2024-03-31", "K7"},
        // not hours, not in the period by working day, not his
        {"2024-00002", "OLAJ", "Motorolaj", 4, "l", "2024-03-01", "2024-03-01", "K7"},
        {"2024-00002", "M1", "Átvizsgálás", 7, "óra", "2024-03-01", "2024-04-01", "K7"},
        {"2024-00002", "M1", "Átvizsgálás", 7, "óra", "2024-03-01", "2024-03-01", "D01"},
    });

    const auto sorok = forgalom.dolgozoMunkaorai(QStringLiteral("K7"), kMarcius);
    const auto doc = documents::DolgozoMunkaoraNyomtatvany(b, QStringLiteral("Kovács Béla"),
                                                           kMarcius)
                         .keszit(sorok, kMost);

    // The rows follow the working day. The Mosás sheet, dated 31 March but worked on 5 March, sits
    // between the 1 and 31 March rows. Hours always print with one decimal.
    EXPECT_EQ(cellak(doc), (QStringList{QStringLiteral("2024-00002 | M1 Átvizsgálás | 1,5 óra"),
                                        QStringLiteral("2024-00002 | M3 Futómű | 2,0 óra"),
                                        QStringLiteral("2024-00001 | M2 Mosás | 2,0 óra"),
                                        QStringLiteral("2024-00002 | M4 Beállítás | 3,0 óra")}));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("ora.pdf"));
    ASSERT_TRUE(platform::report::exportReport(doc, platform::report::ExportFormat::Pdf, pdf));
    const QString szoveg = reportfiles::pdfPages(pdf).join(u'\n');
    // each day: its heading, its lines, then its total
    qsizetype hol = 0;
    // Each search starts one past the previous hit, so the order is checked, and the repeated
    // "Munkaterhelés adott napon" must be found again further on. The day totals are 1.5+2=3.5, 2
    // and 3, giving 8.5 in all.
    for (const char* v : {"A munka elvégzésének napja", "2024.03.01.", "Futómű",
                          "Munkaterhelés adott napon", "3,5 óra", "2024.03.05.", "Mosás",
                          "Munkaterhelés adott napon", "2,0 óra", "2024.03.31.", "Beállítás",
                          "3,0 óra", "Munkaterhelés összesen", "8,5 óra"}) {
        const qsizetype i = szoveg.indexOf(QString::fromUtf8(v), hol);
        EXPECT_GE(i, 0) << v;
        // After a miss the start stays put, so the remaining texts are still looked for.
        if (i >= 0)
            hol = i + 1;
    }
    EXPECT_TRUE(szoveg.contains(QStringLiteral("Egy dolgozó munkaterhelése")));
    EXPECT_TRUE(szoveg.contains(QStringLiteral("Kovács Béla")));
}

TEST_F(MunkalapForgalomTest, workload_without_hours_prints_its_header_and_zero)
{
    // No items exist in this test, so the result is empty, yet the report still prints one page
    // with a zero total.
    const auto doc = documents::DolgozoMunkaoraNyomtatvany(b, QStringLiteral("Nagy Éva"), kMarcius)
                         .keszit(forgalom.dolgozoMunkaorai(QStringLiteral("D02"), kMarcius),
                                 kMost);

    ASSERT_EQ(doc.pageCount(), 1);
    const QStringList s = szovegek(doc);
    EXPECT_TRUE(s.contains(QStringLiteral("Nagy Éva")));
    EXPECT_TRUE(s.contains(QStringLiteral("0,0 óra")));
}
