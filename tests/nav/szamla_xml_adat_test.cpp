/*
 * Tests the building of invoice data XML for online reporting. SzamlaAdatXml::epit builds the XML
 * in memory from stored headers and items. SzamlaXmlMunka builds it for a log row, writes it and
 * its base64 twin into a per-invoice folder under xml_most, and records validity on the row.
 * SzamlaModellEpito builds through a typed model, and SemaValidalo checks the schema.
 * SzamlaXmlAlap holds the helpers on a connection it does not own: SzamlaXmlTest gives each test
 * its own database, while SzamlaXmlEsetek shares one across cases compared byte for byte with
 * expected files.
 */
#include "MunkaFajl.h"
#include "nav/SemaValidalo.h"
#include "nav/SzamlaAdatXml.h"
#include "nav/SzamlaModellEpito.h"
#include "nav/SzamlaXmlMunka.h"
#include "kozos/Beallitasok.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// One row of the customer register. magan fills maganszemely and unios fills unios_tagallam, both
// stored as 0 or 1.
struct Vevo {
    QString kod, nev1, nev2, irszam, varos, cim, orszagkod, adoszam, csoportos, euadoszam;
    bool magan = false;
    bool unios = false;
};

// One invoice item. afa is the rate in whole percent, and rakkod, when set, is stored in the
// item's RAKKOD column.
struct Tetel {
    QString nev;
    double keszlet;
    double egysegar;
    QString megyseg;
    int afa;
    QString rakkod = {}; ///< the line's own zero-rate code
};

// An invoice to record. fajta selects the header and item tables through SzamlaAdatXml::tablak,
// avkod names the buyer, storno the invoice it cancels, and deviza with arfolyam the currency and
// rate.
struct Szamla {
    Szamla(QString fajta_, QString kod_, QString kodHosszu_, QString avkod_, QString fizmod_,
           QList<Tetel> tetelek_, QString storno_ = {}, QString deviza_ = {}, double arfolyam_ = 0)
        : fajta(fajta_), kod(kod_), kodHosszu(kodHosszu_), avkod(avkod_), fizmod(fizmod_),
          tetelek(tetelek_), storno(storno_), deviza(deviza_), arfolyam(arfolyam_)
    {
    }
    QString fajta, kod, kodHosszu, avkod, fizmod;
    QList<Tetel> tetelek;
    QString storno, deviza;
    double arfolyam;
};

// Built once and shared by every database that elokeszit prepares; invoices reference these codes
// through avkod.
const QList<Vevo>& vevok()
{
    static const QList<Vevo> v = {
        {"00001", "Gyors Fuvar Kft.", "", "6720", "Szeged", "Kossuth Lajos sugárút 5.", "HU",
         "11223344-2-06", "", "", false, false},
        // a private person's name, address and tax number must not reach the file
        {"00002", "Kiss Péter", "", "2000", "Szentendre", "Duna utca 3.", "HU", "99887766-1-13",
         "", "", true, false},
        {"00003", "Csoport Tag Zrt.", "Telephely", "9021", "Győr", "Baross út 10.", "HU",
         "22334455-4-08", "17781234-5-44", "", false, false},
        {"00004", "Autohaus Müller GmbH", "", "80331", "München", "Hauptstraße 7.", "DE", "",
         "", "DE123456789", false, true},
        {"00005", "Balkan Parts d.o.o.", "", "21000", "Novi Sad", "Bulevar 12.", "RS", "", "",
         "RS999", false, false},
        {"00010", "Kovács & Fia <Bt>", "O'Neil", "1051", "Budapest", "Nádor u. 5. \"B\" épület",
         "HU", "33445566-2-13", "", "", false, false},
        {"00011", "Adószám Nélküli Kft.", "", "1051", "Budapest", "Fő utca 2.", "HU", "", "", "",
         false, false},
        {"00012", "Hasonló Kódú Kft.", "", "1051", "Budapest", "Fő utca 3.", "HU",
         "44556677-2-13", "", "", false, false},
    };
    return v;
}

// Seller settings used by every builder. The zero-rate key starts as AAM, and tests change
// b.nullkulcs_ertelmezes as they need.
kozos::Beallitasok eladoBeallitasok(const QString& munkakonyvtar)
{
    kozos::Beallitasok b;
    b.munkakonyvtar = munkakonyvtar;
    b.sajat_nev = QStringLiteral("Minta Autójavító Kft.");
    b.sajat_nev2 = QStringLiteral("Szerviz");
    b.sajat_adoszam = QStringLiteral("12345676-2-13");
    b.sajat_irszam_varos = QStringLiteral("1111 Budapest");
    b.sajat_cim = QStringLiteral("Fő utca 1.");
    b.sajat_orszagkod = QStringLiteral("HU");
    b.nullkulcs_ertelmezes = QStringLiteral("AAM");
    return b;
}

// Reads a file from the test data folder. An unreadable file gives an empty array, so a missing
// expected file fails as a content mismatch.
QByteArray adatfajl(const QString& nev)
{
    QFile f(QStringLiteral(NAV_TESZTADAT "/") + nev);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// The expected texts are kept with LF line ends and the seller block in its own file.
QByteArray vart(const QString& nev)
{
    QByteArray szoveg = adatfajl(nev);
    // The marker is replaced together with its newline before LF becomes CRLF. That way the marker
    // still matches, and the inserted seller block is converted too.
    szoveg.replace("@ELADO@\n", adatfajl(QStringLiteral("elado.xml")));
    return szoveg.replace("\n", "\r\n");
}

// The lookup tables and the customers every test reads.
void elokeszit(TestDatabase& t)
{
    // The schema is upgraded first, then every register customer is inserted with its flags stored
    // as integers.
    t.upgrade();
    for (const Vevo& v : vevok()) {
        t.db().exec("INSERT INTO ugyfelek (KOD, NEV1, NEV2, IRSZAM, VAROS, CIM, ORSZAGKOD, "
                    "ADOSZAM, csoportos_adoszam, euadoszam, maganszemely, unios_tagallam) "
                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                    {v.kod, v.nev1, v.nev2, v.irszam, v.varos, v.cim, v.orszagkod, v.adoszam,
                     v.csoportos, v.euadoszam, int(v.magan), int(v.unios)});
    }
}

} // namespace

// The invoices and work files of one test; the database is the deriving fixture's.
class SzamlaXmlAlap : public ::testing::Test {
protected:
    // The connection belongs to the deriving fixture and must outlive this object.
    explicit SzamlaXmlAlap(platform::db::Connection& kapcsolat) : db(kapcsolat) {}

    // Stores the items first, then the header with totals summed from them. Net is Σ quantity ×
    // price and VAT is Σ quantity × price × rate / 100. For example, 2 × 3500.5 + 1.5 × 12000
    // gives 25001 net and 6750.27 VAT at 27 %. The dates are the same for every invoice.
    void rogzit(const Szamla& sz)
    {
        const auto tablak = nav::SzamlaAdatXml::tablak(sz.fajta);
        double netto = 0;
        double afa = 0;
        for (const Tetel& t : sz.tetelek) {
            db.exec(QStringLiteral("INSERT INTO %1 (KOD, NEV, KESZLET, EGYSEGAR, MEGYSEG, afa) "
                                   "VALUES (?, ?, ?, ?, ?, ?)")
                        .arg(tablak->tetel),
                    {sz.kod, t.nev, t.keszlet, t.egysegar, t.megyseg, t.afa});
            // RAKKOD is set on the row just inserted, found by LAST_INSERT_ID, and only when the
            // item has its own code.
            if (!t.rakkod.isEmpty())
                db.exec(QStringLiteral("UPDATE %1 SET RAKKOD = ? WHERE id = LAST_INSERT_ID()")
                            .arg(tablak->tetel),
                        {t.rakkod});
            netto += t.keszlet * t.egysegar;
            afa += t.keszlet * t.egysegar * t.afa / 100;
        }
        db.exec(QStringLiteral("INSERT INTO %1 (KOD, KOD_HOSSZU, DATUM, TELJ_DAT, FIZ_HAT, "
                               "FIZMOD, STORNO, AVKOD, SZAMLFT, AFA_ERTEK, DEVIZAKOD, ARFOLYAM) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                    .arg(tablak->fej),
                {sz.kod, sz.kodHosszu, QDate(2026, 3, 2), QDate(2026, 3, 1), QDate(2026, 3, 10),
                 sz.fizmod, sz.storno, sz.avkod, netto, afa, sz.deviza, sz.arfolyam});
    }

    // Adds a log row named "kod/fajta" and returns its id, which the work builders take.
    quint32 naplosor(const Szamla& sz)
    {
        db.exec("INSERT INTO nav_online_szamlak (szamlaszam) VALUES (?)",
                {sz.kod + u'/' + sz.fajta});
        return quint32(db.lastInsertId());
    }

    QVariant szamlaValid(quint32 naploId)
    {
        return db.scalar("SELECT szamla_valid FROM nav_online_szamlak WHERE id = ?", {naploId});
    }

    // Records the invoice, adds its log row and runs the full work step with the schema folder.
    // The row id stays in m_naploId for later checks of szamla_valid.
    nav::SzamlaXmlMunkaEredmeny munka(const Szamla& sz)
    {
        rogzit(sz);
        m_naploId = naplosor(sz);
        nav::SzamlaXmlMunka m(db, b, QStringLiteral(MUHELY_NAV_SCHEMAS));
        return m.szamlaOsszerakasaXmlbeElesTxt(m_naploId);
    }

    // Builds in memory only: no log row and no files.
    nav::SzamlaXmlEredmeny epit(const Szamla& sz)
    {
        rogzit(sz);
        return nav::SzamlaAdatXml(db, b).epit(sz.kod, sz.fajta);
    }

    // The folder path ends in a slash, so file names are appended directly.
    QString mappa(const Szamla& sz) const
    {
        return nav::SzamlaXmlMunka::munkaMappa(b.munkakonyvtar, sz.kod, sz.fajta);
    }

    // True when the XML passes the schemas in MUHELY_NAV_SCHEMAS.
    bool ervenyes(const QByteArray& xml)
    {
        return nav::SemaValidalo().validal(xml, QStringLiteral(MUHELY_NAV_SCHEMAS)).ervenyes;
    }

    platform::db::Connection& db;
    QTemporaryDir munkakonyvtar;
    // munkakonyvtar is declared before b, so the temporary folder exists when b reads its path.
    kozos::Beallitasok b = eladoBeallitasok(munkakonyvtar.path());
    quint32 m_naploId = 0; ///< the log row of the last munka()
};

// Owns a prepared database. As SzamlaXmlTest's first base, it is built before SzamlaXmlAlap takes
// its connection and destroyed after it.
struct SajatAdatbazis {
    SajatAdatbazis() { elokeszit(t); }
    TestDatabase t;
};

// Each test on a database of its own.
class SzamlaXmlTest : private SajatAdatbazis, public SzamlaXmlAlap {
protected:
    // t is already constructed here because SajatAdatbazis is the first base.
    SzamlaXmlTest() : SzamlaXmlAlap(t.db()) {}

    // Has one zero-rate line, so building it needs a zero-rate key.
    static Szamla nullasSzamla()
    {
        return {"BSZ", "2026-00020", "2026-00020/S", "00001", "Átutalás",
                {{"Alkatrész", 1, 1000, "Darab", 0}}};
    }
};

// One byte-for-byte case: the expected file name, the invoice, and the zero-rate key setting to
// use.
struct Eset {
    Eset(const char* fajl_, Szamla szamla_, const char* nullkulcs_ = "AAM")
        : fajl(fajl_), szamla(std::move(szamla_)), nullkulcs(nullkulcs_)
    {
    }
    const char* fajl;
    Szamla szamla;
    const char* nullkulcs;
};

// The cases share one database: each has its own invoice number.
class SzamlaXmlEsetek : public SzamlaXmlAlap, public ::testing::WithParamInterface<Eset> {
protected:
    // The static database is created in SetUpTestSuite before any case's constructor runs, and it
    // is dropped after the last case.
    SzamlaXmlEsetek() : SzamlaXmlAlap(s_t->db()) {}
    static void SetUpTestSuite()
    {
        s_t = std::make_unique<TestDatabase>();
        elokeszit(*s_t);
    }
    static void TearDownTestSuite() { s_t.reset(); }
    static std::unique_ptr<TestDatabase> s_t;
};

std::unique_ptr<TestDatabase> SzamlaXmlEsetek::s_t;

TEST_P(SzamlaXmlEsetek, writes_the_expected_file_byte_for_byte_valid_with_its_base64_twin)
{
    const Eset& e = GetParam();
    // Set before munka so the build reads this case's key.
    b.nullkulcs_ertelmezes = QString::fromLatin1(e.nullkulcs);

    // Records the invoice, adds its log row, and writes szamla1.xml and its base64 file.
    const auto eredmeny = munka(e.szamla);

    ASSERT_TRUE(eredmeny.ok) << eredmeny.hiba.toStdString();
    const QByteArray xml = fajlTartalom(mappa(e.szamla) + "szamla1.xml");
    EXPECT_EQ(xml.toStdString(), vart(QString::fromLatin1(e.fajl)).toStdString());
    // Only CRLF line ends may appear.
    EXPECT_TRUE(csakCrLf(xml));
    EXPECT_EQ(eredmeny.mwork, "OK") << eredmeny.hibak.join('\n').toStdString();
    EXPECT_TRUE(eredmeny.hibak.isEmpty());
    const QByteArray b64 = fajlTartalom(mappa(e.szamla) + "szamla_base64_encode1.txt");
    ASSERT_TRUE(b64.endsWith("\r\n"));
    // The base64 text is a single line ended by CRLF, and it decodes to exactly the XML.
    EXPECT_FALSE(b64.chopped(2).contains('\n'));
    EXPECT_EQ(QByteArray::fromBase64(b64.chopped(2)), xml);
    // The returned base64 equals the written file byte for byte.
    EXPECT_EQ(b64, eredmeny.mbase_data);
    EXPECT_EQ(szamlaValid(m_naploId).toString(), "Valid");
}

// The cases share one database, so each case's invoice number is different.
INSTANTIATE_TEST_SUITE_P(
    Szamlak, SzamlaXmlEsetek,
    ::testing::Values(
        Eset{"ceg_27.xml",
             {"BSZ", "2026-00001", "2026-00001/S", "00001", "Átutalás",
              {{"Olajszűrő", 2, 3500.5, "Darab", 27}, {"Munkadíj", 1.5, 12000, "Óra", 27}}}},
        Eset{"maganszemely.xml",
             {"BSZ", "2026-00002", "2026-00002/S", "00002", "Készpénz",
              {{"Izzó H7", 4, 1250, "db", 27}}}},
        Eset{"csoporttag.xml",
             {"BSZ", "2026-00003", "2026-00003/S", "00003", "Bankkártya",
              {{"Fékbetét", 1, 21990, "Darab", 27}}}},
        Eset{"eu.xml",
             {"BSZ", "2026-00004", "2026-00004/S", "00004", "Átutalás",
              {{"Váltó felújítás", 1, 150000, "Darab", 0}}},
             "KBAET"},
        Eset{"eun_kivul.xml",
             {"BSZ", "2026-00005", "2026-00005/S", "00005", "Utalvány",
              {{"Motor diagnosztika", 2, 9500.25, "Óra", 0}}},
             "HO"},
        Eset{"storno.xml",
             {"BSZ", "2026-00006", "2026-00006/S", "00001", "Átutalás",
              {{"Olajszűrő", -2, 3500.5, "Darab", 27},
               {"Szervizkönyv", -1, 2000, "Darab", 5},
               {"Pogácsa", -3, 150, "Darab", 18}},
              "2026-00001/S"}},
        // the zero-rate key of the settings does not apply to reverse charge
        Eset{"forditott.xml",
             {"FAD", "2026-00008", "2026-00008/FAD", "00001", "Átutalás",
              {{"Fémhulladék", 120, 85.5, "kg", 0}}},
             "AAM"},
        Eset{"deviza.xml",
             {"DEV", "2026-00009", "2026-00009/DEV", "00001", "Átutalás",
              {{"Turbó felújítás", 2, 115.4, "Darab", 27}, {"Szerelés", 3, 45, "Óra", 27}},
              "", "EUR", 392.47}},
        Eset{"kulonleges_jelek.xml",
             {"BSZ", "2026-00010", "2026-00010/S", "00010", "Csekk",
              {{"Fék & kuplung <javítás>", 1, 10000, "Darab", 27}}}}),
    [](const auto& info) {
        // Names each case after its file name up to the first dot, e.g. "ceg_27".
        return QString::fromLatin1(info.param.fajl).section(u'.', 0, 0).toStdString();
    });

// For each zero-rate key, builds the expected element. vatExemption and vatOutOfScope carry the
// case and the key's reason from afakulcsok, noVatCharge is a flag, and vatAmountMismatch carries
// the 27 % rate. Both the in-memory builder and the model builder must write it once on the line
// and once in the summary.
TEST_F(SzamlaXmlTest, every_zero_rate_key_the_register_offers_is_reported_by_both_builders)
{
    struct Kulcs {
        const char* kod;
        const char* elem;
    };
    const Kulcs kulcsok[] = {{"AAM", "vatExemption"},  {"TAM", "vatExemption"},
                             {"KBAET", "vatExemption"}, {"KBAUK", "vatExemption"},
                             {"EAM", "vatExemption"},  {"NAM", "vatExemption"},
                             {"ATK", "vatOutOfScope"}, {"EUFAD37", "vatOutOfScope"},
                             {"EUFADE", "vatOutOfScope"}, {"EUE", "vatOutOfScope"},
                             {"HO", "vatOutOfScope"}, {"NO_VAT_CHARGE", "noVatCharge"},
                             {"REFUNDABLE_VAT", "vatAmountMismatch"},
                             {"NONREFUNDABLE_VAT", "vatAmountMismatch"}};
    // Invoice numbers run from 2026-00050 onwards, one per key.
    int sorszam = 50;
    for (const Kulcs& k : kulcsok) {
        SCOPED_TRACE(k.kod);
        // one invoice per key
        const QString szam = QStringLiteral("2026-000%1").arg(sorszam++);
        const Szamla sz{"BSZ", szam, szam + "/S", "00001", "Átutalás",
                        {{"Alkatrész", 1, 1000, "Darab", 0}, {"Munkadíj", 1, 500, "Óra", 27}}};
        // The header and items are recorded before the key is set, because the key only matters at
        // build time.
        rogzit(sz);
        b.nullkulcs_ertelmezes = QString::fromLatin1(k.kod);
        // The reason is the register's name for the key, trimmed.
        const QString ertelmezes =
            db.scalar("SELECT nev FROM afakulcsok WHERE kod = ?", {b.nullkulcs_ertelmezes})
                .toString()
                .trimmed();
        const QString elem = QString::fromLatin1(k.elem);
        QString resz;
        if (elem == u"noVatCharge")
            resz = QStringLiteral("<noVatCharge>true</noVatCharge>\r\n");
        else if (elem == u"vatAmountMismatch")
            resz = QStringLiteral("<vatAmountMismatch>\r\n<vatRate>0.27</vatRate>\r\n"
                                  "<case>%1</case>\r\n</vatAmountMismatch>\r\n")
                       .arg(QString::fromLatin1(k.kod));
        else
            resz = QStringLiteral("<%1>\r\n<case>%2</case>\r\n<reason>%3</reason>\r\n</%1>\r\n")
                       .arg(elem, QString::fromLatin1(k.kod), ertelmezes);

        const auto e = nav::SzamlaAdatXml(db, b).epit(sz.kod, sz.fajta);

        ASSERT_TRUE(e.ok) << e.hiba.toStdString();
        const QString xml = QString::fromUtf8(e.xml);
        // The zero-rate line carries the block in lineVatRate, and its summary entry carries it in
        // vatRate.
        EXPECT_TRUE(xml.contains("<lineVatRate>\r\n" + resz + "</lineVatRate>"))
            << qPrintable(xml);
        EXPECT_TRUE(xml.contains("<vatRate>\r\n" + resz + "</vatRate>"));
        // Only the zero-rate line and its summary entry carry the element; the 27 % line does not.
        EXPECT_EQ(xml.count("<" + elem + ">"), 2);
        EXPECT_TRUE(ervenyes(e.xml));

        // the builder on the typed model writes the same zero rate
        const quint32 sor = naplosor(sz);
        const auto m = nav::SzamlaModellEpito(db, b, MUHELY_NAV_SCHEMAS)
                           .szamlaOsszerakasaXmlbeEles(sor);
        ASSERT_TRUE(m.ok) << m.hiba.toStdString();
        EXPECT_EQ(m.mwork, "OK") << m.hibak.join('\n').toStdString();
        const QString modell = QString::fromUtf8(fajlTartalom(mappa(sz) + "szamla.xml"));
        EXPECT_EQ(modell.count("<" + elem + ">"), 2) << qPrintable(modell);
    }
}

TEST_F(SzamlaXmlTest, the_key_thk_is_refused_naming_the_keys_that_replaced_it)
{
    // THK is no longer accepted as the settings' key.
    b.nullkulcs_ertelmezes = QStringLiteral("THK");
    const Szamla sz = nullasSzamla();

    const auto e = munka(sz);

    EXPECT_FALSE(e.ok);
    // The message starts with the invoice number and goes on to name the keys that replaced THK.
    EXPECT_TRUE(e.hiba.startsWith("A(z) 2026-00020 számú számlán 0 %-os ÁFA kulcsú tétel van"));
    for (const char* kulcs : {"\"THK\"", "EUFAD37", "EUFADE", "EUE", "HO"})
        EXPECT_TRUE(e.hiba.contains(QLatin1String(kulcs))) << kulcs;
    // ATK is not offered as a replacement.
    EXPECT_FALSE(e.hiba.contains("ATK")) << e.hiba.toStdString();
    // A refused build creates no folder and leaves szamla_valid NULL.
    EXPECT_FALSE(QDir(mappa(sz)).exists());
    EXPECT_TRUE(szamlaValid(m_naploId).isNull());
}

TEST_F(SzamlaXmlTest, a_zero_rate_line_is_reported_under_the_code_it_prints)
{
    // settings "AAM"; the foreign-currency family keeps a code per line, the domestic does not
    // (its print shows the settings' key whatever the column holds)
    const Szamla deviza{"DEV", "2026-00090", "2026-00090/DEV", "00004", "Átutalás",
                        {{"Szállítás", 1, 100, "Darab", 0, "EUE"},
                         {"Alkatrész", 1, 50, "Darab", 0},
                         {"Munkadíj", 1, 200, "Óra", 27}},
                        "", "EUR", 400};
    const Szamla belfoldi{"BSZ", "2026-00091", "2026-00091/S", "00001", "Átutalás",
                          {{"Alkatrész", 1, 50, "Darab", 0, "EUE"}}};
    const QString eue = QStringLiteral(
        "<vatOutOfScope>\r\n<case>EUE</case>\r\n<reason>Másik tagállamban teljesített, nem "
        "fordítottan adózó ügylet</reason>\r\n</vatOutOfScope>");
    const QString aam = QStringLiteral(
        "<vatExemption>\r\n<case>AAM</case>\r\n<reason>Alanyi adómentes</reason>\r\n"
        "</vatExemption>");

    // Both invoices are built in memory only.
    const auto d = epit(deviza);
    const auto h = epit(belfoldi);

    ASSERT_TRUE(d.ok) << d.hiba.toStdString();
    const QString xml = QString::fromUtf8(d.xml);
    // Splitting the text before the summary on <line> gives the preamble plus the three lines.
    // Index 1 is the EUE line, and index 2 is the line that falls back to the settings' AAM.
    const QStringList sorok = xml.section("<invoiceSummary>", 0, 0).split("<line>");
    ASSERT_EQ(sorok.size(), 4);
    EXPECT_TRUE(sorok[1].contains(eue)) << qPrintable(sorok[1]);
    EXPECT_TRUE(sorok[2].contains(aam)) << qPrintable(sorok[2]);
    // one summary entry per code, each with its own lines' amounts
    const QString osszesito = xml.section("<invoiceSummary>", 1);
    // Three entries: AAM, EUE and 27 %.
    EXPECT_EQ(osszesito.count("<summaryByVatRate>"), 3);
    // 50 EUR × 400 = 20000 Ft under AAM, and 100 EUR × 400 = 40000 Ft under EUE.
    EXPECT_TRUE(osszesito.contains(
        "<vatRate>\r\n" + aam + "\r\n</vatRate>\r\n<vatRateNetData>\r\n"
        "<vatRateNetAmount>    50.00</vatRateNetAmount>\r\n"
        "<vatRateNetAmountHUF> 20000.00</vatRateNetAmountHUF>"))
        << qPrintable(osszesito);
    EXPECT_TRUE(osszesito.contains(
        "<vatRate>\r\n" + eue + "\r\n</vatRate>\r\n<vatRateNetData>\r\n"
        "<vatRateNetAmount>   100.00</vatRateNetAmount>\r\n"
        "<vatRateNetAmountHUF> 40000.00</vatRateNetAmountHUF>"));
    EXPECT_TRUE(ervenyes(d.xml));
    ASSERT_TRUE(h.ok) << h.hiba.toStdString();
    // The domestic family ignores the line's EUE column, so AAM appears on the line and in the
    // summary.
    EXPECT_EQ(QString::fromUtf8(h.xml).count(aam), 2);
    EXPECT_FALSE(h.xml.contains("EUE"));

    // the builder on the typed model reports the same codes
    const auto m = nav::SzamlaModellEpito(db, b, MUHELY_NAV_SCHEMAS)
                       .szamlaOsszerakasaXmlbeEles(naplosor(deviza));
    ASSERT_TRUE(m.ok) << m.hiba.toStdString();
    EXPECT_EQ(m.mwork, "OK") << m.hibak.join('\n').toStdString();
    const QString modell = QString::fromUtf8(fajlTartalom(mappa(deviza) + "szamla.xml"));
    // Each code appears twice, once on its line and once in the summary.
    EXPECT_EQ(modell.count("<case>EUE</case>"), 2) << qPrintable(modell);
    EXPECT_EQ(modell.count("<case>AAM</case>"), 2);
}

TEST_F(SzamlaXmlTest, two_codes_on_one_invoice_add_up_to_its_forint_totals)
{
    // 1.01 EUR at 385.55 is 389.41 Ft twice, yet 2.02 EUR is 778.81 Ft: the codes' forints
    // are steps of the running sum, so that they add up to the invoice's (and its print's)
    const auto e = epit({"DEV", "2026-00092", "2026-00092/DEV", "00004", "Átutalás",
                         {{"Váltó", 1, 1.01, "Darab", 0, "KBAET"},
                          {"Szerelés", 1, 1.01, "Óra", 0, "EUE"},
                          {"Olaj", 1, 10, "liter", 27}},
                         "", "EUR", 385.55});

    ASSERT_TRUE(e.ok) << e.hiba.toStdString();
    const QString xml = QString::fromUtf8(e.xml);
    const QString osszesito = xml.section("<invoiceSummary>", 1);
    EXPECT_EQ(osszesito.count("<summaryByVatRate>"), 3);
    // The 10 EUR line is 10 × 385.55 = 3855.50, and 389.41 + 389.40 + 3855.50 = 4634.31 is the
    // invoice's net forint total.
    for (const char* resz : {"<case>EUE</case>", "<case>KBAET</case>",
                             "<vatRateNetAmountHUF>   389.41</vatRateNetAmountHUF>",
                             "<vatRateNetAmountHUF>   389.40</vatRateNetAmountHUF>",
                             "<vatRateNetAmountHUF>  3855.50</vatRateNetAmountHUF>",
                             "<invoiceNetAmountHUF>  4634.31</invoiceNetAmountHUF>"})
        EXPECT_TRUE(osszesito.contains(QString::fromUtf8(resz))) << resz << qPrintable(osszesito);
    EXPECT_TRUE(ervenyes(e.xml));
}

TEST_F(SzamlaXmlTest, every_code_a_line_is_offered_is_reported_valid_or_refused_naming_the_line)
{
    // what the "0.ért" cell offers: the register's codes but THK
    const auto kodok = db.select("SELECT kod FROM afakulcsok WHERE kod <> 'THK' ORDER BY id");
    ASSERT_GT(kodok.size(), 10);
    // Invoice numbers run from 2026-00100 onwards.
    int sorszam = 100;
    for (const auto sor : kodok) {
        const QString kod = sor.text("kod");
        SCOPED_TRACE(kod.toStdString());
        const QString szam = QStringLiteral("2026-00%1").arg(sorszam++);

        // The second line carries the code under test, and the 27 % line gives the invoice a taxed
        // line as well.
        const auto e = epit({"DEV", szam, szam + "/DEV", "00004", "Átutalás",
                             {{"Munkadíj", 1, 200, "Óra", 27}, {"Alkatrész", 1, 50, "Darab", 0, kod}},
                             "", "EUR", 400});

        // UNKNOWN is refused on a new invoice, with a message naming the second line.
        if (kod == u"UNKNOWN") {
            // taken only when an invoice without such data is modified
            EXPECT_FALSE(e.ok);
            EXPECT_TRUE(e.hiba.startsWith(QStringLiteral(
                "A(z) %1 számú számla 2. tétele (\"Alkatrész\") 0 %-os ÁFA kulcsú, de a 0 %-os "
                "ÁFA kulcs értelmezése \"UNKNOWN\"").arg(szam)))
                << e.hiba.toStdString();
            continue;
        }
        ASSERT_TRUE(e.ok) << e.hiba.toStdString();
        const QString xml = QString::fromUtf8(e.xml);
        // NO_VAT_CHARGE writes a flag; every other code appears as a case.
        const QString vart = (kod == u"NO_VAT_CHARGE") ? QStringLiteral("<noVatCharge>true")
                                                       : "<case>" + kod + "</case>";
        // Once on the line and once in the summary entry.
        EXPECT_EQ(xml.count(vart), 2) << qPrintable(xml);
        // The settings' AAM must not replace a line's own code.
        if (kod != u"AAM") { // the settings' key
            EXPECT_FALSE(xml.contains("<case>AAM</case>"));
        }
        EXPECT_TRUE(ervenyes(e.xml));
    }
}

TEST_F(SzamlaXmlTest, a_line_code_the_authority_refuses_stops_the_build_naming_the_line)
{
    // Codes refused on a line, each with the part of the message that names it.
    struct Eset {
        const char* kod;
        const char* resz;
    } esetek[] = {{"THK", "\"THK\" (területi hatályon kívül)"},
                  {"XYZ", "(\"XYZ\") nem jelenthető"},
                  {"FAD", "(\"FAD\") nem jelenthető"}};
    // Invoice numbers run from 2026-00120 onwards.
    int sorszam = 120;
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.kod);
        const QString szam = QStringLiteral("2026-00%1").arg(sorszam++);
        // The first zero-rate line has no code of its own and falls back to AAM; the second
        // carries the refused code.
        const Szamla sz{"DEV", szam, szam + "/DEV", "00004", "Átutalás",
                        {{"Munkadíj", 1, 200, "Óra", 0},
                         {"Féktárcsa", 2, 50, "Darab", 0, QString::fromLatin1(e.kod)}},
                        "", "EUR", 400};

        const auto m = munka(sz);

        EXPECT_FALSE(m.ok);
        EXPECT_TRUE(m.hiba.startsWith(
            QStringLiteral("A(z) %1 számú számla 2. tétele (\"Féktárcsa\") 0 %-os ÁFA kulcsú, de "
                           "a 0 %-os ÁFA kulcs értelmezése ")
                .arg(szam)))
            << m.hiba.toStdString();
        EXPECT_TRUE(m.hiba.contains(QString::fromUtf8(e.resz))) << m.hiba.toStdString();
        // The message points the user to the line's "0.ért" column.
        EXPECT_TRUE(m.hiba.contains("a tétel \"0.ért\" oszlopában"));
        // Nothing is written, and szamla_valid stays NULL.
        EXPECT_FALSE(QDir(mappa(sz)).exists());
        EXPECT_TRUE(szamlaValid(m_naploId).isNull());
    }
}

TEST_F(SzamlaXmlTest, a_forint_invoice_of_the_currency_family_goes_out_as_huf_at_rate_one)
{
    // deviza and arfolyam are the stored currency and rate, kod the expected currency code
    // (nullptr means refused), and rata the expected exchangeRate text.
    const struct {
        const char* deviza;
        double arfolyam;
        const char* kod;     // nullptr: refused
        const char* rata;
    } esetek[] = {{"Ft", 1, "HUF", "     1.00"},   {"HUF", 1, "HUF", "     1.00"},
                  {"huf", 330, "HUF", "     1.00"}, {" ft ", 0, "HUF", "     1.00"},
                  {"eur", 392.5, "EUR", "   392.50"}, {"EURO", 392.5, nullptr, nullptr},
                  {"€", 392.5, nullptr, nullptr}};
    // Invoice numbers run from 2026-00070 onwards.
    int sorszam = 70;
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.deviza);
        const QString szam = QStringLiteral("2026-000%1").arg(sorszam++);

        const auto x = epit({"DEV", szam, szam + "/DEV", "00001", "Átutalás",
                             {{"Fékbetét", 2, 1000, "Darab", 27}}, "",
                             QString::fromUtf8(e.deviza), e.arfolyam});

        // Codes that are not three letters are refused, and the message quotes the stored text.
        if (!e.kod) {
            EXPECT_FALSE(x.ok);
            EXPECT_TRUE(x.hiba.contains(QStringLiteral("devizakódja (\"%1\") nem három betű")
                                            .arg(QString::fromUtf8(e.deviza))))
                << x.hiba.toStdString();
            continue;
        }
        ASSERT_TRUE(x.ok) << x.hiba.toStdString();
        const QString xml = QString::fromUtf8(x.xml);
        EXPECT_TRUE(xml.contains(QStringLiteral("<currencyCode>%1</currencyCode>")
                                     .arg(QLatin1String(e.kod))));
        EXPECT_TRUE(xml.contains(QStringLiteral("<exchangeRate>%1</exchangeRate>")
                                     .arg(QLatin1String(e.rata))))
            << qPrintable(xml);
        EXPECT_TRUE(ervenyes(x.xml));
        // A forint invoice uses rate 1 whatever rate was stored: 2 × 1000 gives 2000 net and 540
        // VAT at 27 %, even where 330 is stored.
        if (QLatin1String(e.kod) == u"HUF") {
            EXPECT_TRUE(xml.contains("<invoiceNetAmountHUF>  2000.00</invoiceNetAmountHUF>"));
            EXPECT_DOUBLE_EQ(x.afa_ertek_ft, 540);
        }
    }
}

TEST_F(SzamlaXmlTest, the_customers_country_decides_whether_it_has_an_eu_vat_number)
{
    // the stored flag is what leaving a tax number once set, whatever the country
    const struct {
        // kod is the new customer, orszag its country, jelolt the stored unios_tagallam flag, and
        // unios whether an EU number is expected.
        const char* kod;
        const char* orszag;
        bool jelolt;
        bool unios;
    } esetek[] = {{"00060", "CH", true, false}, {"00061", "RS", true, false},
                  {"00062", "DE", false, true}, {"00063", "FR", false, true},
                  {"00064", "AT", true, true}};
    int sorszam = 80;
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.orszag);
        // jelolt fills unios_tagallam, while the stored EU number is always the country +
        // "123456789".
        db.exec("INSERT INTO ugyfelek (KOD, NEV1, IRSZAM, VAROS, CIM, ORSZAGKOD, euadoszam, "
                "maganszemely, unios_tagallam) VALUES (?, 'Külföldi Cég', '8000', 'Város', "
                "'Út 1.', ?, ?, 0, ?)",
                {QString::fromLatin1(e.kod), QString::fromLatin1(e.orszag),
                 QString::fromLatin1(e.orszag) + "123456789", int(e.jelolt)});
        const QString szam = QStringLiteral("2026-000%1").arg(sorszam++);

        const auto x = epit({"BSZ", szam, szam + "/S", QString::fromLatin1(e.kod), "Átutalás",
                             {{"Alkatrész", 1, 1000, "Darab", 27}}});

        ASSERT_TRUE(x.ok) << x.hiba.toStdString();
        const QString xml = QString::fromUtf8(x.xml);
        // These foreign companies are always written as OTHER.
        EXPECT_TRUE(xml.contains("<customerVatStatus>OTHER</customerVatStatus>"));
        // Only DE, FR and AT get the community VAT number and customerVatData, whatever the stored
        // flag. CH and RS are flagged yet left out, while DE and FR are unflagged yet included.
        EXPECT_EQ(xml.contains("<communityVatNumber>" + QLatin1String(e.orszag)
                               + "123456789</communityVatNumber>"),
                  e.unios)
            << qPrintable(xml);
        EXPECT_EQ(xml.contains("<customerVatData>"), e.unios);
        EXPECT_TRUE(ervenyes(x.xml));
    }
}

TEST_F(SzamlaXmlTest, stored_country_codes_go_out_as_their_iso_codes)
{
    // kod is the new customer, tarolt its stored country code, and iso the code expected in the
    // XML.
    const struct {
        const char* kod;
        const char* tarolt;
        const char* iso;
    } esetek[] = {{"00020", "UK", "GB"}, {"00021", "NR", "NO"}, {"00022", "BH", "BA"},
                  {"00023", "HR", "HR"}, {"00024", "DE", "DE"}};
    int sorszam = 40;
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.tarolt);
        db.exec("INSERT INTO ugyfelek (KOD, NEV1, IRSZAM, VAROS, CIM, ORSZAGKOD, maganszemely, "
                "unios_tagallam) VALUES (?, 'Külföldi Ltd.', '12345', 'Város', 'Út 1.', ?, 0, 0)",
                {QString::fromLatin1(e.kod), QString::fromLatin1(e.tarolt)});
        const QString szam = QStringLiteral("2026-000%1").arg(sorszam++);

        const auto x = epit({"BSZ", szam, szam + "/S", QString::fromLatin1(e.kod), "Átutalás",
                             {{"Alkatrész", 1, 1000, "Darab", 27}}});

        ASSERT_TRUE(x.ok) << x.hiba.toStdString();
        const QString xml = QString::fromUtf8(x.xml);
        // Only the customer's address is searched, so a country code elsewhere in the file cannot
        // satisfy the check.
        const QString vevo =
            xml.section("<customerAddress>", 1).section("</customerAddress>", 0, 0);
        EXPECT_TRUE(vevo.contains(QStringLiteral("<dmbase:countryCode>%1</dmbase:countryCode>")
                                      .arg(QString::fromLatin1(e.iso))))
            << qPrintable(vevo);
        EXPECT_TRUE(ervenyes(x.xml));
    }
}

TEST_F(SzamlaXmlTest, a_listed_key_missing_from_the_vat_key_table_gives_the_reason_unknown)
{
    // HO stays a listed key, but its register row is gone.
    db.exec("DELETE FROM afakulcsok WHERE kod = 'HO'");
    b.nullkulcs_ertelmezes = QStringLiteral("HO");

    const auto e = epit(nullasSzamla());

    ASSERT_TRUE(e.ok);
    EXPECT_TRUE(e.xml.contains("<vatOutOfScope>\r\n<case>HO</case>\r\n<reason>UNKNOWN</reason>"));
}

TEST_F(SzamlaXmlTest, an_empty_or_unknown_zero_rate_key_stops_the_build_and_writes_nothing)
{
    // substrings of the lists and the settings' start value are no keys of the tax authority
    const char* kulcsok[] = {"", "AM", "EU", "T", "AKK", "NO_VAT", "aam", "FAD", "AAM "};
    const Szamla sz = nullasSzamla();
    // The invoice and its log row are stored once, and each key runs a fresh SzamlaXmlMunka on the
    // same row.
    rogzit(sz);
    const quint32 sor = naplosor(sz);

    for (const char* kulcs : kulcsok) {
        SCOPED_TRACE(kulcs);
        b.nullkulcs_ertelmezes = QString::fromLatin1(kulcs);

        nav::SzamlaXmlMunka m(db, b, MUHELY_NAV_SCHEMAS);

        const auto e = m.szamlaOsszerakasaXmlbeElesTxt(sor);

        EXPECT_FALSE(e.ok);
        EXPECT_TRUE(e.hiba.startsWith("A(z) 2026-00020 számú számlán 0 %-os ÁFA kulcsú tétel van"))
            << e.hiba.toStdString();
        // An empty key is reported as not set, and any other key is quoted as given. So "AAM "
        // with its blank and lower-case "aam" are refused, not trimmed or case-folded.
        if (*kulcs == 0)
            EXPECT_TRUE(e.hiba.contains("nincs beállítva"));
        else
            EXPECT_TRUE(e.hiba.contains(QStringLiteral("(\"%1\")").arg(kulcs)));
        EXPECT_FALSE(QDir(mappa(sz)).exists());
        // No attempt writes a folder or a validity mark.
        EXPECT_TRUE(szamlaValid(sor).isNull());
    }
}

TEST_F(SzamlaXmlTest, the_zero_rate_key_is_not_needed_without_a_zero_rate_line)
{
    // An empty key is accepted as long as no line has 0 %.
    b.nullkulcs_ertelmezes.clear();

    const auto e = epit({"BSZ", "2026-00021", "2026-00021/S", "00001", "Átutalás",
                         {{"Alkatrész", 1, 1000, "Darab", 27}}});

    EXPECT_TRUE(e.ok) << e.hiba.toStdString();
    EXPECT_TRUE(ervenyes(e.xml));
}

TEST_F(SzamlaXmlTest, the_unknown_key_is_refused_for_a_new_invoice_and_written_once_otherwise)
{
    b.nullkulcs_ertelmezes = QStringLiteral("UNKNOWN");
    const Szamla uj = nullasSzamla();

    // UNKNOWN is refused for a new invoice, with a message saying NAV accepts it only when an
    // earlier invoice is modified.
    const auto e = munka(uj);

    EXPECT_FALSE(e.ok);
    EXPECT_TRUE(e.hiba.contains("\"UNKNOWN\", amit a NAV csak egy korábbi számla módosításánál"))
        << e.hiba.toStdString();
    EXPECT_FALSE(QDir(mappa(uj)).exists());

    // A storno of an earlier invoice accepts UNKNOWN and writes it as vatExemption on the line and
    // in the summary.
    const auto storno = epit({"BSZ", "2026-00030", "2026-00030/S", "00001", "Átutalás",
                              {{"Alkatrész", -1, 1000, "Darab", 0}}, "2019-00007/S"});

    ASSERT_TRUE(storno.ok) << storno.hiba.toStdString();
    const QString xml = QString::fromUtf8(storno.xml);
    EXPECT_EQ(xml.count("<vatExemption>\r\n<case>UNKNOWN</case>"), 2) << qPrintable(xml);
    EXPECT_FALSE(xml.contains("vatOutOfScope"));
    EXPECT_TRUE(ervenyes(storno.xml));
}

TEST_F(SzamlaXmlTest, quantities_unit_prices_and_rates_keep_their_decimals_amounts_two)
{
    const auto e = epit({"DEV", "2026-00031", "2026-00031/DEV", "00001", "Átutalás",
                         {{"Csavar", 0.125, 1234.5678, "Darab", 27},
                          {"Olaj", 2, 3.5, "liter", 27}},
                         "", "EUR", 2.4563});

    ASSERT_TRUE(e.ok) << e.hiba.toStdString();
    const QString xml = QString::fromUtf8(e.xml);
    // Quantity and price keep their own decimals (0.125 and 1234.5678) but show at least two, and
    // the rate keeps its four. The line's forint net is 154.320975 × 2.4563 ≈ 379.06.
    for (const char* resz : {"<quantity>    0.125</quantity>", "<unitPrice>1234.5678</unitPrice>",
                             "<quantity>     2.00</quantity>", "<unitPrice>     3.50</unitPrice>",
                             "<exchangeRate>   2.4563</exchangeRate>",
                             // 0.125 x 1234.5678 = 154.320975
                             "<lineNetAmount>   154.32</lineNetAmount>",
                             "<lineNetAmountHUF>   379.06</lineNetAmountHUF>"})
        EXPECT_TRUE(xml.contains(QString::fromLatin1(resz))) << resz << "\n" << qPrintable(xml);
    EXPECT_TRUE(ervenyes(e.xml));
    // A tiny negative rounds to 0.00 without a minus sign, and 0.1 + 0.2, slightly above 0.3 in
    // binary, still gives 0.30.
    EXPECT_EQ(nav::SzamlaAdatXml::pontosSzam(-0.0000000000001, 10), "     0.00");
    EXPECT_EQ(nav::SzamlaAdatXml::pontosSzam(0.1 + 0.2, 10), "     0.30");
    // With 6, the value is rounded at the sixth decimal: 385.123456789 becomes 385.123457.
    EXPECT_EQ(nav::SzamlaAdatXml::pontosSzam(385.123456789, 6), "385.123457");
}

TEST_F(SzamlaXmlTest, customer_tax_numbers_are_normalised_or_stop_the_build_naming_the_customer)
{
    struct Eset {
        const char* adoszam;
        const char* csoportos;
        const char* vart; ///< the customerTaxNumber's content; nullptr: the build stops
    };
    // The expected content when only the eight-digit core is present.
    static constexpr auto kCsakTorzs =
        "<dmbase:taxpayerId>12345678</dmbase:taxpayerId>\r\n</customerTaxNumber>";
    // Accepted: eight digits, an HU prefix, blanks and lower case with hyphens, eleven digits
    // without hyphens, and a group number that replaces the customer's own. Refused: malformed
    // digits, a short county code, a foreign prefix and a malformed group number.
    const Eset esetek[] = {
        {"12345678", "", kCsakTorzs},
        {"HU12345678", "", kCsakTorzs},
        {" hu12345678-2-13 ", "",
         "<dmbase:taxpayerId>12345678</dmbase:taxpayerId>\r\n<dmbase:vatCode>2</dmbase:vatCode>"
         "\r\n<dmbase:countyCode>13</dmbase:countyCode>\r\n</customerTaxNumber>"},
        {"12345678213", "", "<dmbase:vatCode>2</dmbase:vatCode>"},
        {"12345678-4-13", "HU17781234-5-44",
         "<dmbase:taxpayerId>17781234</dmbase:taxpayerId>\r\n<dmbase:vatCode>5</dmbase:vatCode>"},
        {"1234-5678", "", nullptr},
        {"12345678-2-1", "", nullptr},
        {"ATU12345678", "", nullptr},
        {"12345678-4-13", "1778-1234", nullptr},
    };
    // Customer codes run from 00041 onwards, each with an invoice number ending in the same
    // digits.
    int n = 40;
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.adoszam);
        const QString kod = QStringLiteral("000%1").arg(++n);
        db.exec("INSERT INTO ugyfelek (KOD, NEV1, IRSZAM, VAROS, CIM, ORSZAGKOD, ADOSZAM, "
                "csoportos_adoszam, maganszemely) VALUES (?, 'Próba Kft.', '1051', 'Budapest', "
                "'Fő u. 1.', 'HU', ?, ?, 0)",
                {kod, QString::fromLatin1(e.adoszam), QString::fromLatin1(e.csoportos)});
        const QString szam = QStringLiteral("2026-000%1").arg(n);

        const auto x = epit({"BSZ", szam, szam + "/S", kod, "Átutalás",
                             {{"Alkatrész", 1, 1000, "Darab", 27}}});

        if (e.vart) {
            ASSERT_TRUE(x.ok) << x.hiba.toStdString();
            EXPECT_TRUE(x.xml.contains(e.vart)) << x.xml.toStdString();
            EXPECT_TRUE(ervenyes(x.xml));
        } else {
            EXPECT_FALSE(x.ok);
            EXPECT_TRUE(x.hiba.startsWith(
                QStringLiteral("A(z) %1 számú számla vevőjének, Próba Kft. (kód: %2)")
                    .arg(szam, kod)))
                << x.hiba.toStdString();
            // The message quotes the group number when one is given, otherwise the customer's own
            // number.
            const char* hibas = *e.csoportos ? e.csoportos : e.adoszam;
            EXPECT_TRUE(x.hiba.contains(QString::fromLatin1(hibas)));
        }
    }
}

TEST_F(SzamlaXmlTest, every_rate_present_gets_a_summary_entry_so_the_totals_match_the_lines)
{
    const auto e = epit({"BSZ", "2026-00022", "2026-00022/S", "00001", "Átutalás",
                         {{"Könyv", 1, 1000, "Darab", 27},
                          {"Különleges", 2, 500, "Darab", 12},
                          {"Mentes", 1, 300, "Darab", 0},
                          {"Visszáru", 1, 200, "Darab", 5},
                          {"Visszáru vissza", -1, 200, "Darab", 5}}});

    ASSERT_TRUE(e.ok) << e.hiba.toStdString();
    const QString xml = QString::fromUtf8(e.xml);
    const QString osszesito = xml.mid(xml.indexOf("<invoiceSummary>"));
    // 0, 12, 27 in rate order; the 5 % lines cancel out and leave no entry
    const QStringList sorrend = {"<vatExemption>", "<vatPercentage>0.12</vatPercentage>",
                                 "<vatPercentage>0.27</vatPercentage>"};
    // Each marker must come after the one before it: 0 %, then 12 %, then 27 %.
    qsizetype utolso = -1;
    for (const QString& s : sorrend) {
        const qsizetype hol = osszesito.indexOf(s);
        EXPECT_GT(hol, utolso) << s.toStdString();
        utolso = hol;
    }
    EXPECT_EQ(osszesito.count("<summaryByVatRate>"), 3);
    EXPECT_FALSE(osszesito.contains("0.05"));
    // 2 × 500 at 12 % is 120.
    EXPECT_TRUE(osszesito.contains("<vatRateVatAmount>   120.00</vatRateVatAmount>"));
    // Net is 1000 + 1000 + 300 + 200 − 200 = 2300, and VAT is 270 + 120 = 390.
    EXPECT_TRUE(osszesito.contains("<invoiceNetAmount>  2300.00</invoiceNetAmount>"));
    EXPECT_TRUE(osszesito.contains("<invoiceVatAmount>   390.00</invoiceVatAmount>"));
    EXPECT_TRUE(ervenyes(e.xml));
}

TEST_F(SzamlaXmlTest, the_customer_is_found_by_its_exact_code_only)
{
    // "0001" is the beginning of "00012", "a0001" differs from "A0001" only in case,
    // and an empty code is no code even where a row has one
    db.exec("INSERT INTO ugyfelek (KOD, NEV1) VALUES ('A0001', 'Nagybetűs Kft.'), "
            "('', 'Üres kódú sor')");
    for (const QString& avkod : {QStringLiteral("0001"), QStringLiteral("a0001"), QString()}) {
        SCOPED_TRACE(avkod.toStdString());
        // The invoice number ends in the code's length (2026-00034, 2026-00035 and 2026-00030), so
        // each run records a new invoice.
        Szamla sz = {"BSZ", "2026-0003" + QString::number(avkod.size()), "", avkod, "Átutalás",
                     {{"Alkatrész", 1, 1000, "Darab", 27}}};

        const auto e = epit(sz);

        EXPECT_FALSE(e.ok);
        // The message quotes the buyer code as given, with empty quotes for the empty one.
        EXPECT_EQ(e.hiba, QStringLiteral("A(z) %1 számú számla vevője (kód: \"%2\") nem található "
                                         "az ügyfelek között. A számla XML nem készíthető el.")
                              .arg(sz.kod, avkod));
        // No XML is produced.
        EXPECT_TRUE(e.xml.isEmpty());
    }
}

TEST_F(SzamlaXmlTest, an_unknown_kind_or_a_missing_invoice_stops_with_a_message)
{
    rogzit({"BSZ", "2026-00040", "2026-00040/S", "00001", "Átutalás",
            {{"Alkatrész", 1, 1000, "Darab", 27}}});
    nav::SzamlaAdatXml epito(db, b);

    const auto fajta = epito.epit("2026-00040", "XYZ");
    const auto hianyzo = epito.epit("2026-00041", "BSZ");
    // The invoice exists only as BSZ, so asking for it as DEV finds nothing.
    const auto masikFajta = epito.epit("2026-00040", "DEV");

    EXPECT_EQ(fajta.hiba, "Ismeretlen számlafajta: \"XYZ\". A számla XML nem készíthető el.");
    EXPECT_EQ(hianyzo.hiba, "A(z) 2026-00041 számú számla (BSZ) nem található.");
    EXPECT_EQ(masikFajta.hiba, "A(z) 2026-00040 számú számla (DEV) nem található.");
    EXPECT_FALSE(fajta.ok || hianyzo.ok || masikFajta.ok);
}

TEST_F(SzamlaXmlTest, only_the_items_of_the_invoice_itself_become_lines)
{
    rogzit({"BSZ", "2026-00051", "2026-00051/S", "00001", "Átutalás",
            {{"Másik számla tétele", 1, 999, "Darab", 27}}});

    const auto e = epit({"BSZ", "2026-00050", "2026-00050/S", "00001", "Átutalás",
                         {{"Első", 1, 100, "Darab", 27}, {"Második", 1, 200, "Darab", 27}}});

    ASSERT_TRUE(e.ok);
    const QString xml = QString::fromUtf8(e.xml);
    // Only the two items of 2026-00050 become lines, in insertion order, even though 2026-00051 is
    // stored too.
    EXPECT_EQ(xml.count("<line>"), 2);
    EXPECT_LT(xml.indexOf("Első"), xml.indexOf("Második"));
    EXPECT_FALSE(xml.contains("Másik"));
}

TEST_F(SzamlaXmlTest, an_invalid_invoice_is_still_written_and_marked_faulty_on_the_log_row)
{
    // a domestic company without a tax number: empty taxpayerId, which the schema rejects
    const Szamla sz = {"BSZ", "2026-00060", "2026-00060/S", "00011", "Átutalás",
                       {{"Alkatrész", 1, 1000, "Darab", 27}}};

    const auto e = munka(sz);

    // The build succeeds even though the schema check fails.
    ASSERT_TRUE(e.ok) << e.hiba.toStdString();
    EXPECT_EQ(e.mwork, "Hibás");
    // The error list starts with a heading, an item label, the row, a message naming taxpayerId
    // and the faulty line.
    ASSERT_GE(e.hibak.size(), 5);
    EXPECT_EQ(e.hibak.at(0), "Hibás elemek listája:");
    EXPECT_EQ(e.hibak.at(1), "ErrorItem[0]:");
    EXPECT_TRUE(e.hibak.at(2).startsWith(" Sor: "));
    EXPECT_TRUE(e.hibak.at(3).contains("taxpayerId")) << e.hibak.at(3).toStdString();
    EXPECT_EQ(e.hibak.at(4), " Hibás sor: <dmbase:taxpayerId></dmbase:taxpayerId>");
    // The log row is marked faulty, while both files are still written and match each other.
    EXPECT_EQ(szamlaValid(m_naploId).toString(), "Hibás!");
    EXPECT_EQ(QByteArray::fromBase64(fajlTartalom(mappa(sz) + "szamla_base64_encode1.txt")),
              fajlTartalom(mappa(sz) + "szamla1.xml"));
}

TEST_F(SzamlaXmlTest, the_log_row_gets_the_customer_and_the_forint_totals)
{
    // 2 × 100 EUR at 27 % gives 200 net, 54 VAT and 254 gross.
    const Szamla sz = {"DEV", "2026-00009", "2026-00009/DEV", "00003", "Átutalás",
                       {{"Turbó felújítás", 2, 100, "Darab", 27}}, "", "EUR", 392.5};

    const auto e = munka(sz);

    ASSERT_TRUE(e.ok) << e.hiba.toStdString();
    const auto sorok = db.select("SELECT * FROM nav_online_szamlak");
    const auto sor = sorok.first();
    EXPECT_EQ(sor.text("avkod"), "00003");
    // NEV1 and NEV2 are joined by a blank.
    EXPECT_EQ(sor.text("avnev"), "Csoport Tag Zrt. Telephely");
    // The forint totals are the EUR amounts times 392.5.
    EXPECT_DOUBLE_EQ(sor.value("mindosszesen_ft").toDouble(), 254 * 392.5);
    EXPECT_DOUBLE_EQ(sor.value("afa_ertek_ft").toDouble(), 54 * 392.5);
    EXPECT_EQ(sor.text("szamla_valid"), "Valid");
}

TEST_F(SzamlaXmlTest, the_work_files_are_readable_by_the_user_only_and_overwritten_each_run)
{
    Szamla sz = {"BSZ", "2026-00070", "2026-00070/S", "00001", "Átutalás",
                 {{"Alkatrész", 1, 1000, "Darab", 27}}};
    rogzit(sz);
    const quint32 sor = naplosor(sz);
    nav::SzamlaXmlMunka m(db, b, MUHELY_NAV_SCHEMAS);
    // The first run's result is ignored; the item is then renamed so the second run's output can
    // be told apart.
    m.szamlaOsszerakasaXmlbeElesTxt(sor);
    db.exec("UPDATE mktet SET NEV = 'Átírt tétel' WHERE KOD = '2026-00070'");

    const auto e = m.szamlaOsszerakasaXmlbeElesTxt(sor);

    ASSERT_TRUE(e.ok);
    // The folder is xml_most/ followed by the invoice number and kind.
    EXPECT_EQ(e.mappa, QDir(b.munkakonyvtar).filePath("xml_most/2026-00070BSZ/"));
    const auto csakEn = QFile::ReadOwner | QFile::WriteOwner;
    for (const char* nev : {"szamla1.xml", "szamla_base64_encode1.txt"}) {
        const QFile f(e.mappa + nev);
        // The User bits depend on who runs the test, so they are masked out; what remains must be
        // owner read and write only.
        EXPECT_EQ(f.permissions() & ~(QFile::ReadUser | QFile::WriteUser), csakEn) << nev;
    }
    // The second run overwrote szamla1.xml with the new item name.
    EXPECT_TRUE(fajlTartalom(e.mappa + "szamla1.xml").contains("Átírt tétel"));
    // No extra files pile up, because the same two names are reused.
    EXPECT_EQ(QDir(e.mappa).entryList(QDir::Files).size(), 2);
}

TEST_F(SzamlaXmlTest, the_work_folder_of_any_stored_code_stays_inside_xml_most)
{
    const QString most = QDir(b.munkakonyvtar).filePath("xml_most");
    struct Eset {
        const char* kod;
        const char* mappa; // under xml_most
    };
    // Both kinds of slash in a code become "_", and the appended kind turns ".." into an ordinary
    // folder name.
    for (const Eset& e : {Eset{"2026-00001", "2026-00001BSZ"}, Eset{"../../../x", ".._.._.._xBSZ"},
                          Eset{"/etc/x", "_etc_xBSZ"}, Eset{"..\\..\\x", ".._.._xBSZ"},
                          Eset{"..", "..BSZ"}}) {
        SCOPED_TRACE(e.kod);

        const QString mappa = nav::SzamlaXmlMunka::munkaMappaLetrehozasa(b.munkakonyvtar, e.kod,
                                                                         "BSZ");

        EXPECT_EQ(mappa, most + u'/' + e.mappa + u'/');
        EXPECT_TRUE(QFileInfo(mappa).isDir());
        // The folder's parent is xml_most itself.
        EXPECT_EQ(QFileInfo(mappa).canonicalPath(), QFileInfo(most).canonicalFilePath());
    }
    // a code of dots alone never names xml_most itself or its parent
    EXPECT_EQ(nav::SzamlaXmlMunka::munkaMappa(b.munkakonyvtar, "..", ""), most + "/_../");
    // Afterwards, only xml_most exists in the work folder.
    EXPECT_EQ(QDir(b.munkakonyvtar).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"xml_most"});
}

TEST_F(SzamlaXmlTest, a_missing_log_row_stops_with_a_message)
{
    nav::SzamlaXmlMunka m(db, b, MUHELY_NAV_SCHEMAS);

    // No log row has id 99.
    const auto e = m.szamlaOsszerakasaXmlbeElesTxt(99);

    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.hiba, "A NAV napló 99. sora nem található.");
}

TEST(SzamlaXmlSzoveg, amounts_keep_their_leading_blanks_and_round_halves_to_even)
{
    // Amounts get two decimals and are padded with blanks to nine characters, and longer ones are
    // not cut. Halves go to even, so 2.125 becomes 2.12 and 0.375 becomes 0.38, while -0.001 gives
    // 0.00 without a sign.
    const std::pair<double, const char*> esetek[] = {
        {1234.5, "  1234.50"},   {0.27, "     0.27"},     {2.125, "     2.12"},
        {0.375, "     0.38"},    {-0.001, "     0.00"},   {-7001, " -7001.00"},
        {1234567.891, "1234567.89"}, {0, "     0.00"}};
    for (const auto& [ertek, szoveg] : esetek)
        EXPECT_EQ(nav::SzamlaAdatXml::nck(ertek), QString::fromLatin1(szoveg)) << ertek;
}

TEST(SzamlaXmlSzoveg, payment_modes_are_matched_case_sensitively_and_the_last_match_wins)
{
    // "Szépkártya" counts as a card and lower-case "utalvány" still gives VOUCHER. All-caps
    // "KÉSZPÉNZ", an unlisted mode and the empty text give OTHER.
    const std::pair<const char*, const char*> esetek[] = {
        {"Átutalás", "TRANSFER"}, {"Készpénz", "CASH"},  {"Szépkártya", "CARD"},
        {"Utalvány", "VOUCHER"},  {"utalvány", "VOUCHER"}, {"KÉSZPÉNZ", "OTHER"},
        {"Utánvét", "OTHER"},     {"", "OTHER"}};
    for (const auto& [fizmod, vart] : esetek)
        EXPECT_EQ(nav::SzamlaAdatXml::fizmodFordito(QString::fromUtf8(fizmod)), vart) << fizmod;
}
