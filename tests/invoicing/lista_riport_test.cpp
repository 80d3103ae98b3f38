// The invoice list reports: which invoices and lines each filter lets through, the sums with
// stornos, and the headers a user sees on the pages.
#include "invoicing/SzamlaListaRiport.h"
#include "invoicing/SzamlaTetelRiport.h"
#include "platform/report/Export.h"
#include "report_files.h"
#include "support/TestDatabase.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using invoicing::SzamlaListaRiport;
using invoicing::SzamlaTetelRiport;

namespace {

// A fixed print time, so the footer's timestamp is predictable as "2024.04.10. 09:30:00" in the
// page checks below.
const QDateTime kMost(QDate(2024, 4, 10), QTime(9, 30, 0));
// The period's first day; the filters must include it.
const QDate kMarc1(2024, 3, 1);
// The period's last day; the filters must include it too.
const QDate kMarc31(2024, 3, 31);

class ListaRiportTest : public ::testing::Test {
protected:
    // The eight headers are chosen to hit edges: #1 and #2 fall on the period's ends, #3 has a
    // lower-case payment mode and plate, #4 is issued in March but performed in April, #5 is a
    // negative storno, #6 is issued in February but performed in March, #7 lies in April, and #8
    // belongs to another customer code and plate.
    ListaRiportTest()
    {
        // These own-company fields show up in the page headers; the page tests look for the city
        // line and the street address.
        b.sajat_nev = QStringLiteral("Gumis Bt.");
        b.sajat_cim = QStringLiteral("Fő utca 9.");
        b.sajat_irszam_varos = QStringLiteral("6000 Kecskemét");
        b.sajat_adoszam = QStringLiteral("11111111-2-03");
        b.sajat_bankszamla = QStringLiteral("11700000-12345678");
        // `program_sor` is printed on the page foot next to the print time.
        b.program_sor = QStringLiteral("Műhely program");
        // Number, customer, payment mode, issue date, performance date, net, VAT, plate.
        db().exec(QStringLiteral(
            "INSERT INTO mszkifej (KOD, KOD_HOSSZU, AVKOD, AVNEV, FIZMOD, DATUM, TELJ_DAT, "
            "SZAMLFT, AFA_ERTEK, RENDSZAM) VALUES "
            "('2024-00001', '2024-00001/S', '00001', 'Kovács', 'Készpénz', '2024-03-01', "
            "'2024-03-01', 1000, 270, 'ABC-123'), "
            "('2024-00002', '2024-00002/S', '00002', 'Szabó', 'Átutalás', '2024-03-31', "
            "'2024-03-31', 2000, 540, 'ABC-123'), "
            "('2024-00003', '2024-00003/S', '00001', 'Kovács', 'készpénz', '2024-03-15', "
            "'2024-03-15', 400, 108, 'abc-123'), "
            "('2024-00004', '2024-00004/S', '00001', 'Kovács', 'Készpénz', '2024-03-20', "
            "'2024-04-02', 800, 216, 'ABC-123'), "
            "('2024-00005', '2024-00005/S', '00001', 'Kovács', 'Készpénz', '2024-03-10', "
            "'2024-03-10', -1000, -270, 'ABC-123'), "
            "('2024-00006', '2024-00006/S', '00001', 'Kovács', 'Készpénz', '2024-02-29', "
            "'2024-03-05', 300, 81, 'ABC-123'), "
            "('2024-00007', '2024-00007/S', '00001', 'Kovács', 'Készpénz', '2024-04-01', "
            "'2024-04-01', 5000, 1350, 'ABC-123'), "
            "('2024-00008', '2024-00008/S', 'K0001', 'Kiss', 'Készpénz', '2024-03-12', "
            "'2024-03-12', 700, 189, 'XYZ-999')"));
    }

    platform::db::Connection& db() { return m_adatbazis.db(); }

    // Takes the first cell of each table row, which holds the invoice number, in the report's row
    // order.
    static QStringList szamok(const platform::report::Document& doc)
    {
        QStringList out;
        for (const auto& sor : doc.table.rows)
            out << sor.front().text;
        return out;
    }
    /// Every text drawn on the report's bands (headers, summary, footers).
    static QString szovegek(const platform::report::Document& doc)
    {
        // The texts are joined with newlines so that a label and the value in the next element can
        // be matched as "label\nvalue".
        QStringList out;
        for (const auto& band : doc.bands)
            for (const auto& e : band.elements())
                out << e.text;
        return out.join(u'\n');
    }

    // The settings passed by reference to every report built in the tests.
    kozos::Beallitasok b;

private:
    // Declared after `b`, and both are built before the constructor body runs, so `db()` is usable
    // there.
    TestDatabase m_adatbazis;
};

TEST_F(ListaRiportTest, filters_by_the_right_date_both_ends_included_codes_and_modes_exact)
{
    using Keszito = std::function<SzamlaListaRiport(platform::db::Connection&,
                                                    const kozos::Beallitasok&)>;
    // `netto` and `afa` hold the printed totals, with a space as the thousands separator and the
    // ",- Ft" suffix.
    struct Eset {
        const char* nev;
        Keszito riport;
        QStringList szamok;
        const char* netto;
        const char* afa;
    };
    // The marker that turns the payment-mode filter off.
    const QString barmi = QString::fromUtf8(SzamlaListaRiport::kBarmilyenFizmod);
    const QString kp = QStringLiteral("Készpénz");
    const QList<Eset> esetek = {
        {"period by performance date, any mode",
         [&](auto& d, auto& bb) {
             // Filters by performance date. #6 is in (performed Mar 5); #4 and #7 are out. Net
             // 1000+2000+400−1000+300+700 = 3400, and VAT 270+540+108−270+81+189 = 918.
             return SzamlaListaRiport::idoszakSzamlai(d, bb, kMarc1, kMarc31, barmi);
         },
         {"00001", "00002", "00003", "00005", "00006", "00008"}, "3 400,- Ft", "918,- Ft"},
        {"period, exactly Készpénz",
         [&](auto& d, auto& bb) {
             // The mode match is case-sensitive, so #3 ("készpénz") drops out along with #2
             // (Átutalás). Net 1000−1000+300+700 = 1000, VAT 270.
             return SzamlaListaRiport::idoszakSzamlai(d, bb, kMarc1, kMarc31, kp);
         },
         {"00001", "00005", "00006", "00008"}, "1 000,- Ft", "270,- Ft"},
        {"period without its former ends",
         [&](auto& d, auto& bb) {
             // Moving each end in by a day drops #1 and #2, which leaves 400−1000+300+700 = 400
             // net.
             return SzamlaListaRiport::idoszakSzamlai(d, bb, kMarc1.addDays(1), kMarc31.addDays(-1),
                                               barmi);
         },
         {"00003", "00005", "00006", "00008"}, "400,- Ft", "108,- Ft"},
        {"one customer by issue date, any mode",
         [&](auto& d, auto& bb) {
             // This filter uses the issue date. #6 (issued Feb 29) and #7 are out, while #4
             // (performed in April) is in. Net 1000+400+800−1000 = 1200, VAT 324.
             return SzamlaListaRiport::vevoSzamlai(d, bb, QStringLiteral("00001"), kMarc1, kMarc31, barmi);
         },
         {"00001", "00003", "00004", "00005"}, "1 200,- Ft", "324,- Ft"},
        {"one customer, exactly Készpénz",
         [&](auto& d, auto& bb) {
             // The exact mode drops #3: 1000+800−1000 = 800 net, 216 VAT.
             return SzamlaListaRiport::vevoSzamlai(d, bb, QStringLiteral("00001"), kMarc1, kMarc31, kp);
         },
         {"00001", "00004", "00005"}, "800,- Ft", "216,- Ft"},
        {"a customer code in other case",
         [&](auto& d, auto& bb) {
             // Nothing matches "K0001" when asked for as "k0001", and an empty list still prints
             // zero totals.
             return SzamlaListaRiport::vevoSzamlai(d, bb, QStringLiteral("k0001"), kMarc1, kMarc31, barmi);
         },
         {}, "0,- Ft", "0,- Ft"},
        {"one vehicle by issue date",
         [&](auto& d, auto& bb) {
             // Filters by issue date with an empty type. Lower-case #3, February #6, April #7 and
             // #8's plate are out. Net 1000+2000+800−1000 = 2800, VAT 756.
             return SzamlaListaRiport::jarmuSzamlai(d, bb, QStringLiteral("ABC-123"), QString(), kMarc1,
                                             kMarc31);
         },
         {"00001", "00002", "00004", "00005"}, "2 800,- Ft", "756,- Ft"},
        {"the plate in other case",
         [&](auto& d, auto& bb) {
             // The plate match is case-sensitive, so only #3 is found.
             return SzamlaListaRiport::jarmuSzamlai(d, bb, QStringLiteral("abc-123"), QString(), kMarc1,
                                             kMarc31);
         },
         {"00003"}, "400,- Ft", "108,- Ft"},
    };
    for (const Eset& e : esetek) {
        const SzamlaListaRiport riport = e.riport(db(), b);

        const auto doc = riport.lista(kMost);

        // The first column shows the long code (KOD_HOSSZU), so the expected numbers are rebuilt
        // as "2024-xxxxx/S".
        QStringList vart;
        for (const QString& s : e.szamok)
            vart << QStringLiteral("2024-%1/S").arg(s);
        EXPECT_EQ(szamok(doc), vart) << e.nev;
        const QString t = szovegek(doc);
        // The total's value must be the element that directly follows its label.
        EXPECT_TRUE(t.contains(QStringLiteral("Nyomtatott nettó számlaérték összesen\n")
                               + QString::fromUtf8(e.netto)))
            << e.nev << '\n' << t.toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral("Nyomtatott ÁFA érték összesen\n")
                               + QString::fromUtf8(e.afa)))
            << e.nev;
    }
}

TEST_F(ListaRiportTest, invoice_list_pages_show_the_columns_headers_and_negative_storno)
{
    struct Eset {
        SzamlaListaRiport riport;
        QStringList van;
        QStringList nincs;
    };
    const QString barmi = QString::fromUtf8(SzamlaListaRiport::kBarmilyenFizmod);
    // `van` lists texts each page must show and `nincs` texts it must not. The customer report
    // shows the street but not the city line, and only the period's end date. The vehicle report
    // adds the plate and type.
    const QList<Eset> esetek = {
        {SzamlaListaRiport::idoszakSzamlai(db(), b, kMarc1, kMarc31, barmi),
         {QStringLiteral("6000 Kecskemét"),
          QStringLiteral("Vizsgált teljesítési időintervallum: 2024.03.01. - 2024.03.31.")},
         {QStringLiteral("Autó:")}},
        {SzamlaListaRiport::vevoSzamlai(db(), b, QStringLiteral("00001"), kMarc1, kMarc31, barmi),
         {QStringLiteral("Fő utca 9."),
          QStringLiteral("Vizsgált teljesítési időintervallum: 2024.03.31.")},
         {QStringLiteral("6000 Kecskemét"), QStringLiteral("2024.03.01. -")}},
        {SzamlaListaRiport::jarmuSzamlai(db(), b, QStringLiteral("ABC-123"), QStringLiteral("Astra"),
                                  kMarc1, kMarc31),
         {QStringLiteral("6000 Kecskemét"), QStringLiteral("Autó: ABC-123 Astra"),
          QStringLiteral("Vizsgált teljesítési időintervallum: 2024.03.01. - 2024.03.31.")},
         {}},
    };
    // One temporary directory serves all cases; each export overwrites the same file.
    QTemporaryDir dir;
    for (const Eset& e : esetek) {
        const auto doc = e.riport.lista(kMost);
        const QString pdf = dir.filePath(QStringLiteral("l.pdf"));
        ASSERT_TRUE(
            platform::report::exportReport(doc, platform::report::ExportFormat::Pdf, pdf));

        // Reads the PDF back as one text per page.
        const QStringList oldalak = reportfiles::pdfPages(pdf);

        ASSERT_EQ(oldalak.size(), 1);
        const QString o = oldalak[0];
        // These appear on every list page: the owner, title, column headers, customer code and
        // name joined, the print time formatted from `kMost`, and `program_sor`.
        for (const char* v : {"Gumis Bt.", "Kiállított számlák, számlaszám szerint növekvő "
                              "sorrendben", "Számlaszám", "Vevő kódja és neve", "Nettó összesen",
                              "ÁFA Érték", "Fizmód", "Kiáll.dátuma", "Telj.dátuma",
                              "00001 Kovács", "2024.04.10. 09:30:00", "Műhely program"})
            EXPECT_TRUE(o.contains(QString::fromUtf8(v))) << v << '\n' << o.toStdString();
        // the foot names the print time and `program_sor`, without English words
        EXPECT_FALSE(o.contains(QStringLiteral("Printed at")));
        for (const QString& v : e.van)
            EXPECT_TRUE(o.contains(v)) << v.toStdString() << '\n' << o.toStdString();
        for (const QString& v : e.nincs)
            EXPECT_FALSE(o.contains(v)) << v.toStdString();
        // Each filter lets storno #5 through, and its net is printed with a minus sign and a space
        // separator.
        EXPECT_TRUE(o.contains(QStringLiteral("-1 000"))) << o.toStdString();
    }
}

TEST_F(ListaRiportTest, vehicle_lines_exact_plate_never_empty_ones_valued_and_totalled)
{
    // Two lines sit on #1 under ABC-123 and one on #3 under lower-case abc-123. Two old lines have
    // an empty and a NULL plate, and a −4 quantity storno line sits on #5.
    db().exec(QStringLiteral(
        "INSERT INTO mktet (KOD, CIKKSZAM, NEV, EGYSEGAR, KESZLET, MEGYSEG, rendszam) VALUES "
        "('2024-00001', 'OLAJ', 'Motorolaj', 2500, 4, 'l', 'ABC-123'), "
        "('2024-00001', 'MUNKA', 'Olajcsere', 6000, 0.5, 'óra', 'ABC-123'), "
        "('2024-00003', 'SZURO', 'Olajszűrő', 3000, 1, 'db', 'abc-123'), "
        "('2023-00050', 'RÉGI', 'Régi tétel', 100, 1, 'db', ''), "
        "('2023-00051', 'NULL', 'Régi tétel', 100, 1, 'db', NULL), "
        "('2024-00005', 'OLAJ', 'Motorolaj', 2500, -4, 'l', 'ABC-123')"));
    struct Eset {
        const char* rendszam;
        QStringList cikkek;
        const char* osszesen;
    };
    // For ABC-123 the lines come in insert order: 2500×4 = 10000, 6000×0.5 = 3000 and 2500×−4 =
    // −10000, totalling 3000. An empty plate must match no line, not even the empty or NULL ones.
    for (const Eset& e : {Eset{"ABC-123", {"OLAJ", "MUNKA", "OLAJ"}, "3 000,- Ft"},
                          Eset{"abc-123", {"SZURO"}, "3 000,- Ft"},
                          Eset{"", {}, "0,- Ft"}}) {
        // The vehicle is given as plate, type and make.
        const SzamlaTetelRiport riport(
            db(), b,
            {QString::fromLatin1(e.rendszam), QStringLiteral("Astra"), QStringLiteral("Opel")});

        const auto doc = riport.lista(kMost);

        QStringList cikkek;
        // The second column holds the item code.
        for (const auto& sor : doc.table.rows)
            cikkek << sor[1].text;
        EXPECT_EQ(cikkek, e.cikkek) << e.rendszam;
        // The label ends with a space before its value element.
        EXPECT_TRUE(szovegek(doc).contains(QStringLiteral("Végösszege ÁFA nélkül: \n")
                                           + QString::fromUtf8(e.osszesen)))
            << e.rendszam;
    }

    const auto doc = SzamlaTetelRiport(db(), b, {QStringLiteral("ABC-123"), QStringLiteral("Astra"),
                                                 QStringLiteral("Opel")})
                         .lista(kMost);
    ASSERT_EQ(doc.table.rows.size(), 3u);
    // The seventh column is the line value: 6000 × 0.5 for the labour line.
    EXPECT_EQ(doc.table.rows[1][6].text, QStringLiteral("3 000"));
    // The storno line's value is negative: 2500 × −4.
    EXPECT_EQ(doc.table.rows[2][6].text, QStringLiteral("-10 000"));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("t.pdf"));
    ASSERT_TRUE(platform::report::exportReport(doc, platform::report::ExportFormat::Pdf, pdf));
    const QStringList oldalak = reportfiles::pdfPages(pdf);
    ASSERT_EQ(oldalak.size(), 1);
    for (const char* v : {"Egy autó kiszámlázott anyagtételei", "Rendszám", "Tipus", "Gyartmány",
                          "ABC-123", "Astra", "Opel", "Eladó adatai:",
                          "6000 Kecskemét Fő utca 9.", "Adószám: 11111111-2-03",
                          "Bank 11700000-12345678", "Áru,szolgáltatás megnevezése", "Egységára",
                          "Mennyisége", "M.egysége", "Értéke"})
        EXPECT_TRUE(oldalak[0].contains(QString::fromUtf8(v))) << v << '\n'
                                                               << oldalak[0].toStdString();
    // The lower-case plate's line must not leak onto the ABC-123 page.
    EXPECT_FALSE(oldalak[0].contains(QStringLiteral("Olajszűrő")));
    EXPECT_TRUE(oldalak[0].contains(QString::fromUtf8(kozos::ListaNyomtatvany::kKeszito)));
    EXPECT_TRUE(oldalak[0].contains(QStringLiteral("2024.04.10. 09:30:00")));
    EXPECT_TRUE(oldalak[0].contains(QStringLiteral("Műhely program")));
    EXPECT_FALSE(oldalak[0].contains(QStringLiteral("Printed at")));
}

} // namespace
