/*
 * Tests the audit export, which writes the invoices of one kind into an XML file by date range or
 * by number range, totals them per VAT rate, and checks the file against a schema. The fixture
 * seeds a seller row and two buyers, one whose name holds control characters and markup and one
 * with an incomplete address; szamla inserts a header and its items into the tables named by the
 * caller. Checks read the file back as text and cut it into invoice blocks. The period helpers of
 * ExportIdoszak and the check without a usable schema are tested separately.
 */
#include "AuditSema.h"
#include "nav/EllenorzesiExport.h"
#include "nav/ExportIdoszak.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

// Lets gtest print QString values as quoted text in failure messages.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// The schema passed to ellenoriz, computed once when the file loads.
const QString kSema = auditSema();

// Used as ints: they index tablak in this order and are the kind argument of the export.
enum Fajta { BSZ, DEV, ESZ, FAD };

class EllenorzesiExportTest : public ::testing::Test {
protected:
    EllenorzesiExportTest()
    {
        b.aktiv_ev = QStringLiteral("2024");
        db().exec(QStringLiteral(
            "INSERT INTO `system` (AKTEV, TULAJDONOS, TULAJDON1, ADOSZAM, IRSZAM, VAROS, "
            "R_CIMNEV, R_JELLEG, R_HAZSZAM) VALUES ('2024', 'Gumi & Társa', 'Kft', "
            "'12345678-2-13', '1111', 'Budapest', 'Fő', 'utca', '1')"));
        // Buyer 00001's name holds a control character, a tab and angle brackets, which the export
        // must drop or escape; buyer 00002 has no tax number, street or street type.
        db().exec(
            QStringLiteral(
                "INSERT INTO ugyfelek (KOD, NEV1, NEV2, ADOSZAM, IRSZAM, VAROS, R_CIMNEV, "
                "R_JELLEG) "
                "VALUES ('00001', ?, 'Bt', '87654321-1-41', '6720', 'Szeged', 'Kárász', 'utca'), "
                "('00002', 'Hiányos', '', '', '7400', 'Kaposvár', '', '')"),
            {QStringLiteral("Kiss \x01\tés <Fia>")});
    }

    platform::db::Connection& db() { return m_tdb.db(); }

    // Inserts one header into fej and one row into tetel per tuple of quantity, unit price and VAT
    // rate. The long number is the code plus "/S", and the payment deadline is 8 days after the
    // date.
    void szamla(const QString& fej, const QString& tetel, const QString& kod, const QDate& datum,
        const QList<std::tuple<double, double, int>>& tetelek,
        const QString& avkod = QStringLiteral("00001"), double arfolyam = 0,
        const QString& storno = {})
    {
        db().exec(QStringLiteral("INSERT INTO `%1` (KOD, KOD_HOSSZU, AVKOD, DATUM, TELJ_DAT, "
                                 "FIZ_HAT, FIZMOD, STORNO, ARFOLYAM) VALUES (?, ?, ?, ?, ?, ?, "
                                 "'Készpénz', ?, ?)")
                      .arg(fej),
            {kod, kod + QStringLiteral("/S"), avkod, datum, datum, datum.addDays(8), storno,
                arfolyam});
        for (const auto& [menny, ar, afa] : tetelek) {
            db().exec(
                QStringLiteral("INSERT INTO `%1` (KOD, NEV, KESZLET, EGYSEGAR, MEGYSEG, afa) "
                               "VALUES (?, 'Olajcsere', ?, ?, 'db', ?)")
                    .arg(tetel),
                {kod, menny, ar, afa});
        }
    }

    QString fajl() const { return m_dir.filePath(QStringLiteral("nav_export_BSZ.xml")); }

    static QString olvas(const QString& ut)
    {
        QFile f(ut);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    // The n-th invoice block of a file (0-based).
    static QString szamlaBlokk(const QString& xml, int n)
    {
        // Section n+1 skips the text before the first "<szamla>", so n = 0 gives the first
        // invoice's block.
        return xml.section(QStringLiteral("<szamla>"), n + 1, n + 1);
    }

    kozos::Beallitasok b;
    TestDatabase m_tdb;
    QTemporaryDir m_dir;
};

TEST_F(EllenorzesiExportTest, a_date_range_export_takes_the_last_day_sums_per_rate_and_validates)
{
    AUDIT_SEMA_KELL();
    // Invoice 1 at 27 %: 2×500 + 1×500 = 1500 net, 405 tax, 1905 gross, plus 200 at 0 %, so the
    // totals are 1700/405/2105. Invoice 2 is 150 at 0 %. Invoice 3 falls after the range.
    szamla("mszkifej", "mktet", "2024-00001", QDate(2024, 3, 1),
        {{2, 500, 27}, {1, 500, 27}, {1, 200, 0}});
    szamla("mszkifej", "mktet", "2024-00002", QDate(2024, 3, 31), {{1, 100, 0}, {1, 50, 0}});
    szamla("mszkifej", "mktet", "2024-00003", QDate(2024, 4, 1), {{1, 999, 27}});
    // Fixes the export date so the header can be compared.
    nav::EllenorzesiExport exp(db(), b, QDate(2024, 5, 2));

    const auto e = exp.exportDatumSzerint(BSZ, QDate(2024, 3, 1), QDate(2024, 3, 31), fajl());

    EXPECT_TRUE(e.kesz);
    EXPECT_EQ(e.uzenet, "Az export file elkészült.");
    EXPECT_EQ(e.szamlaDb, 2);
    const QString xml = olvas(fajl());
    EXPECT_TRUE(xml.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\" ?>\r\n"));
    // Every line ends in CRLF; a bare LF anywhere fails.
    EXPECT_FALSE(xml.contains(QRegularExpression("[^\r]\n")));
    EXPECT_TRUE(xml.contains("<export_datuma>2024-05-02</export_datuma>\r\n"
                             "<export_szla_db>2</export_szla_db>\r\n"
                             "<kezdo_ido>2024-03-01</kezdo_ido>\r\n"
                             "<zaro_ido>2024-03-31</zaro_ido>\r\n"
                             "<kezdo_szla_szam>2024-00001/S</kezdo_szla_szam>\r\n"
                             "<zaro_szla_szam>2024-00002/S</zaro_szla_szam>"));
    EXPECT_FALSE(xml.contains("2024-00003"));
    const QString elso = szamlaBlokk(xml, 0);
    EXPECT_TRUE(elso.contains("<afarovat>\r\n<nettoar>200.00</nettoar>\r\n<adokulcs>0</adokulcs>"
                              "\r\n<adoertek>0.00</adoertek>\r\n<bruttoar>200.00</bruttoar>"));
    EXPECT_TRUE(elso.contains("<afarovat>\r\n<nettoar>1500.00</nettoar>\r\n<adokulcs>27</adokulcs>"
                              "\r\n<adoertek>405.00</adoertek>\r\n<bruttoar>1905.00</bruttoar>"));
    EXPECT_TRUE(elso.contains("<nettoarossz>1700.00</nettoarossz>\r\n<afaertekossz>405.00"
                              "</afaertekossz>\r\n<bruttoarossz>2105.00</bruttoarossz>"));
    EXPECT_TRUE(szamlaBlokk(xml, 1).contains("<bruttoarossz>150.00</bruttoarossz>"));
    EXPECT_TRUE(elso.contains("<szlatipus>1</szlatipus>"));
    EXPECT_FALSE(elso.contains("modosito_szla"));
    EXPECT_TRUE(elso.contains("<nev>Gumi &amp; Társa Kft</nev>"));
    EXPECT_TRUE(elso.contains("<nev>Kiss és &lt;Fia&gt; Bt</nev>"));
    EXPECT_EQ(nav::EllenorzesiExport::ellenoriz(fajl(), kSema), "OK");
}

TEST_F(EllenorzesiExportTest, foreign_currency_storno_and_odd_rate_items)
{
    AUDIT_SEMA_KELL();
    // At rate 390.5: 2×10 gives 7810 net, a unit price of 3905 and 2108.70 tax at 27 %; 1×4 gives
    // 1562 net and 390.50 tax at 25 %. Totals: 9372, 2499.20 and 11871.20. The storno reference
    // makes it type 3 with a modifying block.
    szamla("mszkifej_valuta", "mktet_valuta", "2024-00007", QDate(2024, 6, 3),
        {{2, 10, 27}, {1, 4, 25}}, QStringLiteral("00001"), 390.5, QStringLiteral("2024-00005"));
    nav::EllenorzesiExport exp(db(), b);
    const QString ut = m_dir.filePath(QStringLiteral("nav_export_DEV.xml"));

    ASSERT_TRUE(exp.exportDatumSzerint(DEV, QDate(2024, 1, 1), QDate(2024, 12, 31), ut).kesz);

    const QString xml = olvas(ut);
    EXPECT_TRUE(xml.contains("<nettoar>7810.00</nettoar>\r\n<nettoegysar>3905.00</nettoegysar>"
                             "\r\n<adokulcs>27</adokulcs>\r\n<adoertek>2108.70</adoertek>\r\n"
                             "<bruttoar>9918.70</bruttoar>"));
    EXPECT_TRUE(xml.contains("<nettoegysar>1562.00</nettoegysar>\r\n<adokulcs>25</adokulcs>"));
    // a rate outside 0/5/12/18/27 has its own row and counts in the totals
    EXPECT_TRUE(xml.contains("<afarovat>\r\n<nettoar>1562.00</nettoar>\r\n<adokulcs>25</adokulcs>"
                             "\r\n<adoertek>390.50</adoertek>\r\n<bruttoar>1952.50</bruttoar>"));
    EXPECT_TRUE(xml.contains("<vegosszeg>\r\n<nettoarossz>9372.00</nettoarossz>\r\n"
                             "<afaertekossz>2499.20</afaertekossz>\r\n"
                             "<bruttoarossz>11871.20</bruttoarossz>"));
    EXPECT_EQ(xml.count("<afarovat>"), 2);
    // The 25 % row comes before the 27 % row.
    EXPECT_LT(xml.indexOf("<adokulcs>25</adokulcs>\r\n<adoertek>390.50"),
              xml.indexOf("<adokulcs>27</adokulcs>\r\n<adoertek>2108.70</adoertek>\r\n"
                          "<bruttoar>9918.70</bruttoar>\r\n</afarovat>"));
    EXPECT_TRUE(xml.contains("<szlatipus>3</szlatipus>"));
    EXPECT_TRUE(xml.contains("<modosito_szla>\r\n<eredeti_sorszam>2024-00005</eredeti_sorszam>"));
    // The amounts are converted at the rate, so the currency written is HUF.
    EXPECT_TRUE(xml.contains("<penznem>HUF</penznem>"));
    EXPECT_EQ(nav::EllenorzesiExport::ellenoriz(ut, kSema), "OK");
}

TEST_F(EllenorzesiExportTest, each_kind_reads_only_its_own_tables)
{
    AUDIT_SEMA_KELL();
    // Tables per kind in enum order BSZ, DEV, ESZ, FAD; each gets one invoice numbered after its
    // kind, 2024-00001 to 2024-00004.
    const char* tablak[][2] = {{"mszkifej", "mktet"}, {"mszkifej_valuta", "mktet_valuta"},
        {"elolegfej", "elolegtet"}, {"mszkifej_fafa", "mktet_fafa"}};
    for (int f = BSZ; f <= FAD; ++f)
        szamla(tablak[f][0], tablak[f][1], QStringLiteral("2024-0000%1").arg(f + 1),
            QDate(2024, 2, 1), {{1, 100, 27}});
    nav::EllenorzesiExport exp(db(), b);

    for (int f = BSZ; f <= FAD; ++f) {
        SCOPED_TRACE(f);
        const QString ut = m_dir.filePath(nav::EllenorzesiExport::fajlNev(f));
        // The range 00001 to 00009 covers all four numbers, so one invoice per file proves each
        // kind reads only its own tables.
        ASSERT_TRUE(exp.exportSorszamSzerint(f, "2024-00001", "2024-00009", ut).kesz);
        const QString xml = olvas(ut);
        EXPECT_EQ(xml.count("<szamla>"), 1);
        EXPECT_TRUE(xml.contains(QStringLiteral("<szlasorszam>2024-0000%1/S").arg(f + 1)));
        EXPECT_EQ(xml.contains("<ford_ado>true</ford_ado>"), f == FAD);
        EXPECT_EQ(nav::EllenorzesiExport::ellenoriz(ut, kSema), "OK");
    }
    EXPECT_EQ(nav::EllenorzesiExport::fajlNev(FAD), "nav_export_FAD.xml");
}

TEST_F(EllenorzesiExportTest, an_empty_selection_writes_nothing_and_keeps_the_previous_file)
{
    szamla("mszkifej", "mktet", "2024-00001", QDate(2024, 3, 1), {{1, 100, 27}});
    nav::EllenorzesiExport exp(db(), b);
    ASSERT_TRUE(exp.exportSorszamSzerint(BSZ, "2024-00001", "2024-00001", fajl()).kesz);
    const QString elozo = olvas(fajl());

    // Neither a number range with no invoices nor a 2023 date range writes anything, not even the
    // own-use copy requested by the date export.
    const auto szam = exp.exportSorszamSzerint(BSZ, "2024-00050", "2024-00099", fajl());
    const auto datum = exp.exportDatumSzerint(
        BSZ, QDate(2023, 1, 1), QDate(2023, 12, 31), fajl(), m_dir.filePath("sajat.xml"));

    for (const auto& e : {szam, datum}) {
        EXPECT_FALSE(e.kesz);
        EXPECT_EQ(e.uzenet, "Nincs egyetlen számla sem ami megfelene a paramétereknek");
    }
    EXPECT_EQ(olvas(fajl()), elozo);
    EXPECT_FALSE(QFile::exists(m_dir.filePath("sajat.xml")));
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList {"nav_export_BSZ.xml"});
}

TEST_F(EllenorzesiExportTest, own_use_copy_and_the_incomplete_address_list)
{
    AUDIT_SEMA_KELL();
    // Two invoices for the incomplete buyer 00002 and one for 00009, which has no customer row;
    // each code is listed once.
    szamla("mszkifej", "mktet", "2024-00001", QDate(2024, 3, 1), {{1, 100, 27}},
        QStringLiteral("00002"));
    szamla("mszkifej", "mktet", "2024-00002", QDate(2024, 3, 2), {{1, 100, 27}},
        QStringLiteral("00002"));
    szamla("mszkifej", "mktet", "2024-00003", QDate(2024, 3, 3), {{1, 100, 27}},
        QStringLiteral("00009"));
    nav::EllenorzesiExport exp(db(), b);
    // The own-use name puts the range, as yyyyMMdd-yyyyMMdd, before the extension.
    const QString nev = nav::EllenorzesiExport::sajatCeluNev(
        "nav_export_BSZ.xml", QDate(2024, 1, 1), QDate(2024, 12, 31));
    const QString sajat = QDir(m_dir.path()).filePath(nev);

    ASSERT_TRUE(
        exp.exportDatumSzerint(BSZ, QDate(2024, 1, 1), QDate(2024, 12, 31), fajl(), sajat).kesz);
    ASSERT_TRUE(exp.exportSorszamSzerint(BSZ, "2024-00001", "2024-00003", fajl()).kesz);

    EXPECT_EQ(nev, "nav_export_BSZ_20240101-20241231.xml");
    // Both exports select the same three invoices, so the copy and the rewritten main file match.
    EXPECT_EQ(olvas(sajat), olvas(fajl()));
    EXPECT_EQ(exp.hianyosCimek(),
        "Hiányos az ügyfél cimadatsora az alábbi ügyfélkódok esetén: "
        "\n[ 00002 ] \n[ 00009 ] ");
    // An empty street name (and the header of a vanished buyer that stored no name) is a
    // mandatory value the schema refuses.
    EXPECT_EQ(nav::EllenorzesiExport::ellenoriz(fajl(), kSema), "Hibás adattartalom.");
    // A file that does not exist gets the same answer as one with faulty content.
    EXPECT_EQ(nav::EllenorzesiExport::ellenoriz(m_dir.filePath("nincs.xml"), kSema),
        "Hibás adattartalom.");
}

TEST_F(EllenorzesiExportTest, ordinary_buyers_a_vanished_buyer_and_any_rate_give_a_valid_file)
{
    AUDIT_SEMA_KELL();
    // 123 characters split across NEV1 (the first 70) and NEV2 (the other 53).
    const QString hosszu = QString(60, QLatin1Char('N')) + QStringLiteral(" & ")
        + QString(60, QLatin1Char('M'));
    db().exec(QStringLiteral(
                  "INSERT INTO ugyfelek (KOD, NEV1, NEV2, IRSZAM, VAROS, R_CIMNEV, R_JELLEG, "
                  "R_HAZSZAM) VALUES ('00003', 'Utcanév', 'Nélküli', '2000', 'Szentendre', "
                  "'Dunakanyar', '', '5'), "
                  "('00004', ?, ?, '80331', 'München', 'Marienplatz', 'Platz', '8')"),
              {hosszu.left(70), hosszu.mid(70)});
    // Buyer 00003 has an empty street type, and its invoice gives 1000 + 270 at 27 % and 200 + 50
    // at 25 %, totalling 1200/320/1520. Buyer 00004 has a five-digit foreign postcode. Buyer 00099
    // has no customer row, so the name and address stored on its header are used.
    szamla("mszkifej", "mktet", "2024-00010", QDate(2024, 3, 1), {{1, 1000, 27}, {2, 100, 25}},
           QStringLiteral("00003"));
    szamla("mszkifej", "mktet", "2024-00011", QDate(2024, 3, 1), {{1, 100, 27}},
           QStringLiteral("00004"));
    szamla("mszkifej", "mktet", "2024-00012", QDate(2024, 3, 1), {{1, 100, 27}},
           QStringLiteral("00099"));
    db().exec(QStringLiteral("UPDATE mszkifej SET AVNEV = 'Régi Vevő Kft', AVIRSZAM = '9021', "
                             "AVCIM = 'Baross út 3.', R_VAROS = 'Győr' WHERE KOD = '2024-00012'"));
    nav::EllenorzesiExport exp(db(), b);

    ASSERT_TRUE(exp.exportSorszamSzerint(BSZ, "2024-00010", "2024-00012", fajl()).kesz);

    const QString xml = olvas(fajl());
    EXPECT_EQ(nav::EllenorzesiExport::ellenoriz(fajl(), kSema), "OK") << xml.toStdString();
    const QString utcanelkul = szamlaBlokk(xml, 0);
    EXPECT_TRUE(utcanelkul.contains("<kozterulet_neve>Dunakanyar</kozterulet_neve>\r\n"
                                    "<hazszam>5</hazszam>"));
    EXPECT_FALSE(xml.contains("<kozterulet_jellege></kozterulet_jellege>"));
    EXPECT_TRUE(utcanelkul.contains("<afarovat>\r\n<nettoar>200.00</nettoar>\r\n"
                                    "<adokulcs>25</adokulcs>\r\n<adoertek>50.00</adoertek>"));
    EXPECT_TRUE(utcanelkul.contains("<nettoarossz>1200.00</nettoarossz>\r\n<afaertekossz>320.00"
                                    "</afaertekossz>\r\n<bruttoarossz>1520.00</bruttoarossz>"));
    const QString kulfoldi = szamlaBlokk(xml, 1);
    EXPECT_TRUE(kulfoldi.contains("<iranyitoszam>80331</iranyitoszam>"));
    EXPECT_TRUE(kulfoldi.contains("<kozterulet_jellege>Platz</kozterulet_jellege>"));
    // 100 characters of the name: the escaped "&" counts as one
    const QString nev = (hosszu.left(70) + u' ' + hosszu.mid(70)).left(100);
    EXPECT_TRUE(kulfoldi.contains("<nev>" + nev.toHtmlEscaped() + "</nev>"));
    EXPECT_TRUE(szamlaBlokk(xml, 2).contains(
        "<vevo>\r\n<nev>Régi Vevő Kft</nev>\r\n<cim>\r\n<iranyitoszam>9021</iranyitoszam>\r\n"
        "<telepules>Győr</telepules>\r\n<kozterulet_neve>Baross út 3.</kozterulet_neve>\r\n"
        "</cim>"));
}

TEST(ExportIdoszak, months_years_and_file_dates)
{
    // February ends on the 29th in 2024 and the 28th in 2023, month 13 gives an invalid date, and
    // the year list runs from 1998 to the given date's year.
    EXPECT_EQ(nav::ExportIdoszak::honap(2024, 2).tol, QDate(2024, 2, 1));
    EXPECT_EQ(nav::ExportIdoszak::honap(2024, 2).ig, QDate(2024, 2, 29));
    EXPECT_EQ(nav::ExportIdoszak::honap(2023, 2).ig, QDate(2023, 2, 28));
    EXPECT_EQ(nav::ExportIdoszak::honap(2024, 12).ig, QDate(2024, 12, 31));
    EXPECT_FALSE(nav::ExportIdoszak::honap(2024, 13).tol.isValid());
    const QStringList evek = nav::ExportIdoszak::evek(QDate(2031, 6, 1));
    EXPECT_EQ(evek.first(), "1998");
    EXPECT_EQ(evek.last(), "2031");
    EXPECT_EQ(nav::ExportIdoszak::honapBejegyzesek().size(), 13);
}

} // namespace

TEST_F(EllenorzesiExportTest, without_the_schema_the_check_says_it_could_not_be_made)
{
    szamla("mszkifej", "mktet", "2024-00001", QDate(2024, 3, 1), {{1, 100, 27}});
    nav::EllenorzesiExport exp(db(), b);
    ASSERT_TRUE(exp.exportSorszamSzerint(BSZ, "2024-00001", "2024-00001", fajl()).kesz);
    // A schema file that is not well-formed XML; it and a missing schema file must both give
    // kNincsSema.
    QFile rossz(m_dir.filePath("rossz.xsd"));
    ASSERT_TRUE(rossz.open(QIODevice::WriteOnly));
    rossz.write("<nem séma");
    rossz.close();

    // neither "faulty" nor "OK": the file was not checked
    for (const QString& sema : {m_dir.filePath("nincs.xsd"), rossz.fileName()})
        EXPECT_EQ(nav::EllenorzesiExport::ellenoriz(fajl(), sema),
                  QString::fromUtf8(nav::EllenorzesiExport::kNincsSema));
}
