/*
 * Tests the monthly PTGSZLAH export. The fixture fills the seller, correspondence-address, cashier
 * and customer tables. Each test then inserts invoice headers, and for the currency family also
 * items, runs PtgszlahExport::exportal into a temporary directory and reads the written file back
 * as text. Checks go to the result struct, to single fields picked out of the XML by their eazon
 * attribute, and to the rows left in bizfej_work. The order is always rows first, then the export,
 * then the reads, because the export gathers from the tables as they stand.
 */
#include "nav/ExportIdoszak.h"
#include "nav/PtgszlahCimek.h"
#include "nav/PtgszlahExport.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

// Lets gtest print QString values in failure messages as quoted text instead of raw bytes,
// converting through toStdString.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

class PtgszlahExportTest : public ::testing::Test {
protected:
    // Every test starts from one seller row, one correspondence row and two cashier rows, and the
    // later cashier is picked by SELECT MAX(id). The single customer 00001 is the buyer of every
    // invoice szamla() inserts, because that helper fixes AVKOD to '00001'.
    PtgszlahExportTest()
    {
        db().exec(QStringLiteral(
            "INSERT INTO `system` (AKTEV, TULAJDONOS, TULAJDON1, ADOSZAM, IRSZAM, VAROS, "
            "R_CIMNEV, "
            "R_JELLEG, R_HAZSZAM) VALUES ('2024', 'Gumi & Társa', 'Kft', '12345678-2-13', '1111', "
            "'Budapest', 'Fő', 'utca', '1')"));
        db().exec(QStringLiteral("INSERT INTO system_ptgszla (IRSZAM, VAROS, UGYINTEZO, TELEFON) "
                                 "VALUES ('1112', 'Budaörs', 'Nagy Éva', '+36 1 234')"));
        db().exec(QStringLiteral(
            "INSERT INTO system_penzatv (TULAJDONOS, IRSZAM, VAROS) VALUES "
            "('Első pénztár', '1113', 'Pécs'), ('Második pénztár', '1114', 'Eger')"));
        db().exec(QStringLiteral("INSERT INTO ugyfelek (KOD, NEV1, IRSZAM, VAROS, CIM) VALUES "
                                 "('00001', 'Kovács <& Fia>', '6720', 'Szeged', 'Kárász u. 1')"));
    }

    platform::db::Connection& db() { return m_tdb.db(); }

    // Inserts one invoice header into the table named by tabla. Only the table name is spliced in;
    // the values are bound. KOD_HOSSZU is always kod + "/S", and that long code is what the export
    // writes as a row's identifier, so "2024-00030" comes out as "2024-00030/S". The defaults give
    // a cash, forint, non-storno invoice with rate 0.
    void szamla(const QString& tabla, const QString& kod, const QDate& datum, double netto,
        double afa, const QString& fizmod = QStringLiteral("Készpénz"), const QString& deviza = {},
        double arfolyam = 0, const QString& storno = {})
    {
        db().exec(
            QStringLiteral("INSERT INTO `%1` (KOD, KOD_HOSSZU, AVKOD, DATUM, FIZMOD, SZAMLFT, "
                           "AFA_ERTEK, DEVIZAKOD, ARFOLYAM, STORNO) "
                           "VALUES (?, ?, '00001', ?, ?, ?, ?, ?, ?, ?)")
                .arg(tabla),
            {kod, kod + QStringLiteral("/S"), datum, fizmod, netto, afa, deviza, arfolyam,
                storno});
    }

    // Inserts one item under the invoice kod. The gross test adds these to mktet_valuta so the
    // export has per-rate lines to sum.
    void tetel(const QString& tabla, const QString& kod, double keszlet, double egysegar, int afa)
    {
        db().exec(QStringLiteral("INSERT INTO `%1` (KOD, NEV, KESZLET, EGYSEGAR, afa) "
                                 "VALUES (?, 'Alkatrész', ?, ?, ?)")
                      .arg(tabla),
                  {kod, keszlet, egysegar, afa});
    }

    // The file name comes from fajlNev(ig), so repeated exports of one month overwrite the same
    // file. The result stays in m_eredmeny for the test to inspect. A file that cannot be opened
    // yields an empty string, which the empty-period test relies on.
    QString export_(const QDate& tol, const QDate& ig,
        nav::PtgszlahExport::Szukites sz = nav::PtgszlahExport::NemErdekes,
        const QVariant& penzatv = {})
    {
        const QString ut = m_dir.filePath(nav::PtgszlahExport::fajlNev(ig));
        m_eredmeny = nav::PtgszlahExport(db()).exportal(tol, ig, sz, ut, penzatv);
        QFile f(ut);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    // Returns the text of the first field whose eazon matches. The pattern needs a CRLF right
    // after the closing tag, so a field only counts on a line of its own. The eazon is inserted
    // unescaped, which is enough for the letters and digits used here. "<nincs>" marks a missing
    // field and differs from every expected value, including "".
    static QString mezo(const QString& xml, const QString& eazon)
    {
        const auto m
            = QRegularExpression(QStringLiteral("<mezo eazon=\"%1\">(.*)</mezo>\r\n").arg(eazon))
                  .match(xml);
        return m.hasMatch() ? m.captured(1) : QStringLiteral("<nincs>");
    }

    // m_tdb owns the database the fixture writes to; m_dir is removed together with its files at
    // the end of each test.
    TestDatabase m_tdb;
    QTemporaryDir m_dir;
    nav::PtgszlahEredmeny m_eredmeny;
};

// Each month runs from its first to its last day, leap February included with 29 days. The file
// name takes the year and the two-digit month from the end date.
TEST_F(PtgszlahExportTest, a_month_gives_its_days_and_file_name)
{
    struct Eset {
        int honap;
        QDate tol, ig;
        const char* nev;
    } esetek[] = {{2, {2024, 2, 1}, {2024, 2, 29}, "ptgszlah202402.xml"},
        {12, {2024, 12, 1}, {2024, 12, 31}, "ptgszlah202412.xml"},
        {4, {2024, 4, 1}, {2024, 4, 30}, "ptgszlah202404.xml"}};
    for (const auto& e : esetek) {
        const auto i = nav::ExportIdoszak::honap(2024, e.honap);
        EXPECT_EQ(i.tol, e.tol);
        EXPECT_EQ(i.ig, e.ig);
        EXPECT_EQ(nav::PtgszlahExport::fajlNev(i.ig), e.nev);
    }
}

TEST_F(PtgszlahExportTest, pages_per_day_and_per_thirty_rows)
{
    // Thirty-one invoices on one day, numbered 2024-00001 to 2024-00031 by the zero-padded arg.
    for (int i = 1; i <= 31; ++i)
        szamla("mszkifej", QStringLiteral("2024-%1").arg(i, 5, 10, QLatin1Char('0')),
            QDate(2024, 3, 5), 100, 27);
    szamla("mszkifej", "2024-00100", QDate(2024, 3, 7), 100, 27);
    szamla("mszkifej", "2024-00101", QDate(2024, 3, 31), 100, 27);
    // Falls outside the period and must not be exported.
    szamla("mszkifej", "2024-00102", QDate(2024, 4, 1), 100, 27);

    const QString xml = export_(QDate(2024, 3, 1), QDate(2024, 3, 31));

    ASSERT_TRUE(m_eredmeny.kesz);
    EXPECT_EQ(m_eredmeny.uzenet, "Az PTGSZAH export file elkészült.");
    // 31 + 1 + 1 = 33 invoices fall in the period; the one of the next month is left out.
    EXPECT_EQ(m_eredmeny.sorDb, 33);
    // Each page header carries a B001A field holding its day, so counting these counts pages.
    // Thirty rows fill page 1, the 31st row of the same day opens page 2, and the two later days
    // get pages 3 and 4.
    const int fejlecek = int(xml.count(QRegularExpression("eazon=\"0B\\d{4}B001A\"")));
    EXPECT_EQ(fejlecek, 4);
    // The cover's page count agrees with the four headers.
    EXPECT_EQ(mezo(xml, "0A0001D005A"), "4");
    EXPECT_EQ(mezo(xml, "0B0001C0030AA"), "2024-00030/S");
    EXPECT_EQ(mezo(xml, "0B0002C0001AA"), "2024-00031/S");
    EXPECT_EQ(mezo(xml, "0B0002B001A"), "20240305");
    // Page 2 is the second page of the same day, so its per-day page number is 2.
    EXPECT_EQ(mezo(xml, "0B0002B002A"), "2");
    EXPECT_EQ(mezo(xml, "0B0003B001A"), "20240307");
    EXPECT_EQ(mezo(xml, "0B0004C0001AA"), "2024-00101/S");
    // Page 1 holds at most 30 rows, so a 31st row slot never appears on it.
    EXPECT_EQ(mezo(xml, "0B0001C0031AA"), "<nincs>");
    EXPECT_FALSE(xml.contains("2024-00102"));
    // The work table keeps exactly the exported rows.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM bizfej_work").toInt(), 33);
}

TEST_F(PtgszlahExportTest, fields_of_the_cover_the_page_and_the_rows)
{
    // A storno invoice with negative amounts that points at 2024-00017.
    szamla("mszkifej", "2024-00018", QDate(2024, 3, 1), -10000.5, -2700.1, "Készpénz", {}, 0,
        "2024-00017");
    // A foreign-currency invoice of 100 + 27 EUR at a rate of 390.5.
    szamla("mszkifej_valuta", "2024-00003", QDate(2024, 3, 2), 100, 27, "Készpénz", "EUR", 390.5);

    const QString xml = export_(QDate(2024, 3, 1), QDate(2024, 3, 31),
        nav::PtgszlahExport::NemErdekes, db().scalar("SELECT MAX(id) FROM system_penzatv"));

    EXPECT_TRUE(xml.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\r\n<nyomtatvanyok "
                               "xmlns=\"http://www.apeh.hu/abev/nyomtatvanyok/2005/01\">\r\n"));
    // Every line break must be CRLF; any LF not preceded by CR fails the check.
    EXPECT_FALSE(xml.contains(QRegularExpression("[^\r]\n")));
    // The & in the seller's name is escaped to &amp;, and the name is joined with its company
    // form.
    EXPECT_TRUE(
        xml.contains("<nyomtatvanyazonosito>PTGSZLAH</nyomtatvanyazonosito>\r\n"
                     "<nyomtatvanyverzio>2.0</nyomtatvanyverzio>\r\n<adozo>\r\n"
                     "<nev>Gumi &amp; Társa Kft</nev>\r\n<adoszam>12345678-2-13</adoszam>"));
    EXPECT_TRUE(xml.contains("<tol>20240301</tol>\r\n<ig>20240331</ig>"));
    EXPECT_TRUE(xml.contains("<mezo eazon=\"0A0001C001A\">12345678-2-13</mezo>\r\n"
                             "<mezo eazon=\"0A0001C004A\">Gumi &amp; Társa</mezo>"));
    EXPECT_EQ(mezo(xml, "0A0001C019A"), "Budaörs");
    EXPECT_EQ(mezo(xml, "0A0001C027A"), "Nagy Éva");
    EXPECT_EQ(mezo(xml, "0A0001D001A"), "20240301");
    // The cashier chosen by id is the second one, and its data is repeated on every page header.
    // Page 2 exists because the second invoice falls on another day.
    EXPECT_EQ(mezo(xml, "0B0001B005A"), "Második pénztár");
    EXPECT_EQ(mezo(xml, "0B0002B008A"), "Eger");
    // Storno rows are marked MN and carry the cancelled invoice's code in CA.
    EXPECT_EQ(mezo(xml, "0B0001C0001BA"), "MN");
    EXPECT_EQ(mezo(xml, "0B0001C0001CA"), "2024-00017");
    // -10000.5 + -2700.1 = -12700.6, which is written as -12700.
    EXPECT_EQ(mezo(xml, "0B0001C0001GA"), "-12700");
    // The buyer's name is XML-escaped, and the address is the postcode, city and street joined by
    // blanks.
    EXPECT_EQ(mezo(xml, "0B0001C0001DA"), "Kovács &lt;&amp; Fia&gt;");
    EXPECT_EQ(mezo(xml, "0B0001C0001EA"), "6720 Szeged Kárász u. 1");
    EXPECT_EQ(mezo(xml, "0B0002C0001BA"), "NOR");
    EXPECT_EQ(mezo(xml, "0B0002C0001FA"), "HUF");
    // (100 + 27) × 390.5 = 49593.5, which is written as 49593; the row's currency field is HUF.
    EXPECT_EQ(mezo(xml, "0B0002C0001GA"), "49593");
    EXPECT_TRUE(xml.endsWith("</mezok>\r\n</nyomtatvany>\r\n</nyomtatvanyok>\r\n"));
    // An empty currency code on a domestic invoice is stored as HUF in the work table.
    EXPECT_EQ(db().scalar("SELECT DEVIZAKOD FROM bizfej_work WHERE KOD = '2024-00018'").toString(),
        "HUF");
}

TEST_F(PtgszlahExportTest, the_gross_is_the_invoices_forint_gross_as_its_print_gives_it)
{
    // header x rate as doubles falls a hair short of 1020, 2044 and 4080; per rate rounded, the
    // multi-rate invoice is 886.77 + 127.23 = 1014.00 where the header's 2.30 + 0.33 gives 1013
    struct Tetel {
        double keszlet, egysegar;
        int afa;
    };
    // kod is the invoice number and arfolyam the EUR rate; netto and afa are the header's EUR
    // amounts. storno is the code the invoice cancels, empty for none, and ga is the expected
    // gross field text. nettoFt and afaFt are the forint net and VAT the work table must hold.
    struct Eset {
        const char* kod;
        double arfolyam, netto, afa;
        QList<Tetel> tetelek;
        const char* storno;
        const char* ga;
        double nettoFt, afaFt;
    } esetek[] = {
        {"2024-00001", 400, 2.01, 0.54, {{1, 2.01, 27}}, "", "1020", 804, 216},
        {"2024-00002", 400, 4.02, 1.09, {{2, 2.01, 27}}, "", "2044", 1608, 436},
        {"2024-00003", 400, 8.03, 2.17, {{1, 8.03, 27}}, "", "4080", 3212, 868},
        {"2024-00004", 385.55, 2.30, 0.33, {{1, 1.01, 27}, {1, 1.29, 5}}, "", "1014", 886.77,
         127.23},
        {"2024-00005", 385.55, -2.30, -0.33, {{-1, 1.01, 27}, {-1, 1.29, 5}}, "2024-00004/DEV",
         "-1014", -886.77, -127.23}};
    // All five invoices fall on the same day, so they land on page 1 as rows 1 to 5 in insertion
    // order. In the first case 2.01 × 400 = 804 and 0.54 × 400 = 216, which give 1020.
    for (const Eset& e : esetek) {
        szamla("mszkifej_valuta", e.kod, QDate(2024, 3, 4), e.netto, e.afa, "Átutalás", "EUR",
               e.arfolyam, QString::fromLatin1(e.storno));
        // Each invoice's items go to mktet_valuta. The fifth invoice cancels the fourth, so its
        // items mirror the fourth's with negative quantities.
        for (const Tetel& t : e.tetelek)
            tetel("mktet_valuta", e.kod, t.keszlet, t.egysegar, t.afa);
    }

    const QString xml = export_(QDate(2024, 3, 1), QDate(2024, 3, 31));

    ASSERT_TRUE(m_eredmeny.kesz) << m_eredmeny.uzenet.toStdString();
    int sor = 0;
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.kod);
        // Builds the row field prefix on page 1; the third invoice, for example, gives
        // 0B0001C0003.
        const QString r = QStringLiteral("0B0001C%1").arg(++sor, 4, 10, QLatin1Char('0'));
        EXPECT_EQ(mezo(xml, r + "AA"), QString::fromLatin1(e.kod) + "/S");
        // A non-empty storno code marks the row MN, otherwise NOR.
        EXPECT_EQ(mezo(xml, r + "BA"), *e.storno ? "MN" : "NOR");
        EXPECT_EQ(mezo(xml, r + "GA"), e.ga);
        const auto w = db().select("SELECT SZAMLFT, AFA_ERTEK FROM bizfej_work WHERE KOD = ?",
                                   {QString::fromLatin1(e.kod)});
        ASSERT_EQ(w.size(), 1);
        EXPECT_DOUBLE_EQ(w.first().value("SZAMLFT").toDouble(), e.nettoFt);
        EXPECT_DOUBLE_EQ(w.first().value("AFA_ERTEK").toDouble(), e.afaFt);
    }
}

TEST_F(PtgszlahExportTest, the_payment_filter_and_an_empty_period)
{
    // One cash invoice and one transfer invoice on the same day.
    szamla("mszkifej", "2024-00001", QDate(2024, 3, 1), 100, 27, "Készpénz");
    szamla("mszkifej", "2024-00002", QDate(2024, 3, 1), 200, 54, "Átutalás");
    struct Eset {
        nav::PtgszlahExport::Szukites sz;
        QStringList vannak;
    } esetek[] = {{nav::PtgszlahExport::NemErdekes, {"2024-00001", "2024-00002"}},
        {nav::PtgszlahExport::Keszpenz, {"2024-00001"}},
        {nav::PtgszlahExport::Atutalas, {"2024-00002"}}};
    // Each filter exports the same month into the same file, overwriting the previous run's
    // output.
    for (const auto& e : esetek) {
        const QString xml = export_(QDate(2024, 3, 1), QDate(2024, 3, 31), e.sz);
        for (const char* kod : {"2024-00001", "2024-00002"})
            EXPECT_EQ(xml.contains(kod), e.vannak.contains(kod)) << kod << int(e.sz);
    }

    // No invoice falls in this month.
    const QString ures = export_(QDate(2024, 5, 1), QDate(2024, 5, 31));

    // With nothing to export, the result is not done, the message says no invoice matched, and no
    // file is created, so export_ returns an empty string.
    EXPECT_FALSE(m_eredmeny.kesz);
    EXPECT_EQ(m_eredmeny.uzenet, "Nincs egyetlen számla sem ami megfelene a paramétereknek");
    EXPECT_TRUE(ures.isEmpty());
    EXPECT_FALSE(QFile::exists(m_dir.filePath("ptgszlah202405.xml")));
}

TEST_F(PtgszlahExportTest, address_rows_are_added_and_changed_and_the_chosen_one_is_written)
{
    szamla("mszkifej", "2024-00001", QDate(2024, 3, 1), 100, 27);
    // PtgszlahCimek::ment adds a row when the map has no id and returns its id; given that id, it
    // changes the same row.
    nav::PtgszlahCimek cimek(db());
    QVariantMap uj{{"TULAJDONOS", "Harmadik pénztár"}, {"IRSZAM", "3300"}, {"VAROS", "Egr"}};

    const QVariant id = cimek.ment(nav::PtgszlahCimek::Penzatvevo, uj);
    // The second save corrects the city and adds R_AJTO on the row just made.
    uj.insert("id", id);
    uj.insert("VAROS", "Eger");
    uj.insert("R_AJTO", "2");
    cimek.ment(nav::PtgszlahCimek::Penzatvevo, uj);
    // The single correspondence row is read, given a phone number and saved back in place.
    auto lev = cimek.sorok(nav::PtgszlahCimek::Levelezesi).at(0);
    lev.insert("TELEFON", "+36 30 555");
    cimek.ment(nav::PtgszlahCimek::Levelezesi, lev);
    const QString xml = export_(QDate(2024, 3, 1), QDate(2024, 3, 31),
                                nav::PtgszlahExport::NemErdekes, id);

    const auto sorok = cimek.sorok(nav::PtgszlahCimek::Penzatvevo);
    // Two fixture cashiers plus the one added make three; the change did not add a fourth.
    ASSERT_EQ(sorok.size(), 3u);
    EXPECT_EQ(sorok.back().value("VAROS").toString(), "Eger");
    EXPECT_EQ(cimek.sorok(nav::PtgszlahCimek::Levelezesi).size(), 1u);
    EXPECT_EQ(mezo(xml, "0B0001B005A"), "Harmadik pénztár");
    EXPECT_EQ(mezo(xml, "0B0001B008A"), "Eger");
    // The chosen cashier's R_AJTO goes to B015A.
    EXPECT_EQ(mezo(xml, "0B0001B015A"), "2");
    // The saved phone appears, while the unchanged contact field keeps its value.
    EXPECT_EQ(mezo(xml, "0A0001C028A"), "+36 30 555");
    EXPECT_EQ(mezo(xml, "0A0001C027A"), "Nagy Éva");
}

TEST_F(PtgszlahExportTest, ordinary_buyers_are_written_whole_also_in_an_upgraded_older_database)
{
    // Longer than the 30 characters the older work table allows for AVNEV.
    const QString nev = QStringLiteral("Nagyon Hosszú Nevű Autószerviz Bt. Kecskemét"); // 44
    const QString cim = QStringLiteral("Kossuth Lajos sugárút 112. 2. em. 5.");
    db().exec(QStringLiteral("INSERT INTO ugyfelek (KOD, NEV1, IRSZAM, VAROS, CIM) VALUES "
                             "('00002', ?, '6000', 'Kecskemét', ?), "
                             "('00003', 'Müller GmbH', '80331', 'München', 'Marienplatz 8')"),
              {nev, cim});
    // Rebuilds three invoices whose AVKOD becomes the last five characters of KOD, that is 00001,
    // 00002 and 00003. The first is then pointed at 99999, which no customer has.
    const auto vevok = [this]() {
        db().exec(QStringLiteral("DELETE FROM mszkifej"));
        szamla("mszkifej", "2024-00001", QDate(2024, 3, 1), 100, 27);
        szamla("mszkifej", "2024-00002", QDate(2024, 3, 1), 100, 27);
        szamla("mszkifej", "2024-00003", QDate(2024, 3, 1), 100, 27);
        db().exec(QStringLiteral("UPDATE mszkifej SET AVKOD = RIGHT(KOD, 5)"));
        db().exec(QStringLiteral("UPDATE mszkifej SET AVKOD = '99999' WHERE KOD = '2024-00001'"));
    };
    struct Eset {
        const char* nev;
        bool regiTabla; // the work table as earlier versions made it, then the upgrade
    } esetek[] = {{"new database", false}, {"upgraded database", true}};
    for (const Eset& e : esetek) {
        // The older layout is rebuilt by narrowing the name, address and postcode columns and
        // dropping szelesitve, and then the upgrade runs. The export must afterwards still store
        // the full values.
        if (e.regiTabla) {
            db().exec(QStringLiteral("DELETE FROM bizfej_work"));
            db().exec(QStringLiteral("ALTER TABLE bizfej_work MODIFY AVNEV varchar(30), "
                                     "MODIFY AVCIM varchar(25), MODIFY AVIRSZAM varchar(4), "
                                     "DROP COLUMN szelesitve"));
            m_tdb.upgrade();
        }
        vevok();

        const QString xml = export_(QDate(2024, 3, 1), QDate(2024, 3, 31));

        ASSERT_TRUE(m_eredmeny.kesz) << e.nev << " " << m_eredmeny.uzenet.toStdString();
        // a buyer missing from the register: empty name and address
        EXPECT_EQ(mezo(xml, "0B0001C0001DA"), "") << e.nev;
        EXPECT_EQ(mezo(xml, "0B0001C0001EA"), "") << e.nev;
        // The 44-character name and the long street come out whole.
        EXPECT_EQ(mezo(xml, "0B0001C0002DA"), nev) << e.nev;
        EXPECT_EQ(mezo(xml, "0B0001C0002EA"), "6000 Kecskemét " + cim) << e.nev;
        EXPECT_EQ(mezo(xml, "0B0001C0003DA"), "Müller GmbH") << e.nev;
        EXPECT_EQ(mezo(xml, "0B0001C0003EA"), "80331 München Marienplatz 8") << e.nev;
        // A five-digit foreign postcode fits AVIRSZAM, which the older layout limited to four
        // characters.
        EXPECT_EQ(db().scalar("SELECT AVIRSZAM FROM bizfej_work WHERE AVKOD = '00003'")
                      .toString(),
                  "80331")
            << e.nev;
    }
}

// The callback collects each text shown. beolvasas reports "table code" for each invoice it reads
// and an empty text when it closes the window.
TEST_F(PtgszlahExportTest, the_please_wait_window_follows_the_gathering_and_goes_away_on_failure)
{
    szamla("mszkifej", "2024-00001", QDate(2024, 3, 1), 100, 27);
    szamla("mszkifej", "2024-00002", QDate(2024, 3, 1), 100, 27, "Átutalás");
    szamla("mszkifej_valuta", "2024-00003", QDate(2024, 3, 2), 100, 27, "Készpénz", "EUR", 390);
    QStringList latott;
    nav::PtgszlahExport exp(db(), [&latott](const QString& s) { latott << s; });

    // With the cash filter, the transfer invoice 2024-00002 is skipped and never reported, while
    // the currency-family invoice is reported.
    exp.beolvasas(QDate(2024, 3, 1), QDate(2024, 3, 31), nav::PtgszlahExport::Keszpenz);

    EXPECT_EQ(latott, QStringList({"mszkifej 2024-00001", "mszkifej_valuta 2024-00003", ""}));

    latott.clear();
    db().exec(QStringLiteral("DELETE FROM bizfej_work"));
    // AVNEV is narrowed to 3 characters, so storing the first buyer's name makes beolvasas throw.
    db().exec(QStringLiteral("ALTER TABLE bizfej_work MODIFY AVNEV varchar(3)"));

    EXPECT_ANY_THROW(exp.beolvasas(QDate(2024, 3, 1), QDate(2024, 3, 31),
                                   nav::PtgszlahExport::Keszpenz));
    // Only the first invoice was reported before the failure, and the closing empty text still
    // came, so the window is dismissed on failure too.
    EXPECT_EQ(latott, QStringList({"mszkifej 2024-00001", ""}));
}

} // namespace
