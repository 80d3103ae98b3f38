/*
 * Tests the invoice XML builder against a seeded test database and against the text writer. The
 * fixture calls upgrade on the test database, inserts customers and sets the company's own data.
 * rogzit stores an invoice and its log row, and epit or szovegesen runs the builder or the text
 * writer on that log row's id. Tests then check the returned result, the files in the work folder
 * and the log row's columns. levelek flattens either writer's output into path and value pairs, so
 * the two can be compared element by element, with amounts compared as decimals.
 */
#include "MunkaFajl.h"
#include "nav/SemaValidalo.h"
#include "nav/SzamlaAdatXml.h"
#include "nav/SzamlaModellEpito.h"
#include "nav/SzamlaXmlMunka.h"
#include "platform/xml/XmlDocument.h"
#include "platform/xml/XmlError.h"
#include "platform/xml/XmlValues.h"
#include "kozos/Beallitasok.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// One invoice line as the fixture stores it: name, quantity (negative on a storno), unit price,
// unit and VAT percent.
struct Tetel {
    const char* nev;
    double keszlet;
    double egysegar;
    const char* megyseg;
    int afa;
};

// An invoice to record. fajta picks the head and line tables through SzamlaAdatXml::tablak, kod is
// the invoice number and avkod a customer code from the fixture. The defaults leave storno,
// currency and rate empty or zero, as on a plain forint invoice.
struct Szamla {
    const char* fajta;
    const char* kod;
    const char* avkod;
    QList<Tetel> tetelek;
    const char* storno = "";
    const char* deviza = "";
    double arfolyam = 0;
};

// Every leaf element of a document with its path, in document order.
void levelek(const platform::xml::Node& n, const QString& ut,
             QList<std::pair<QString, QString>>& ki)
{
    // An element with no child elements is a leaf, and its text is stored under the path built so
    // far. Because localName drops the prefix, "dmbase:city" and "city" give the same path, so
    // prefixing differences between writers do not show up here.
    const auto gyerekek = n.childElements();
    if (gyerekek.isEmpty())
        ki.append({ut, n.text()});
    for (const auto& g : gyerekek)
        levelek(g, ut + u'/' + g.localName(), ki);
}

// The root gets an empty path, so its own name never appears and child paths start with "/", e.g.
// "/invoiceMain/...". A root with no child elements yields one pair with an empty path.
QList<std::pair<QString, QString>> levelek(const QByteArray& xml)
{
    QList<std::pair<QString, QString>> ki;
    levelek(platform::xml::Document::parse(xml).root(), {}, ki);
    return ki;
}

// Paths ending in one of these names hold numbers, which the comparison parses as decimals instead
// of comparing as text. endsWith matches the whole family, e.g. ".../lineNetAmount" ends in
// "Amount" and ".../invoiceNetAmountHUF" ends in "AmountHUF".
bool osszegElem(const QString& ut)
{
    static const QStringList vegek = {"Amount",    "AmountHUF", "quantity", "unitPrice",
                                      "exchangeRate", "vatPercentage"};
    for (const QString& v : vegek) {
        if (ut.endsWith(v))
            return true;
    }
    return false;
}

} // namespace

class EpitoTest : public ::testing::Test {
protected:
    // upgrade runs first because the inserts below need the tables it provides. The customers
    // cover a domestic company, a private person, a group member with a group tax number, an EU
    // customer with a community VAT number, a non-EU one and a Hungarian one without a tax number.
    // The tests refer to each of them by code.
    EpitoTest()
    {
        t.upgrade();
        const struct {
            const char *kod, *nev, *orszag, *adoszam, *csoport, *eu;
            bool magan, unios;
        } vevok[] = {
            {"00001", "Gyors Fuvar Kft.", "HU", "11223344-2-06", "", "", false, false},
            {"00002", "Kiss Péter", "HU", "99887766-1-13", "", "", true, false},
            {"00003", "Csoport Tag Zrt.", "HU", "22334455-4-08", "17781234-5-44", "", false,
             false},
            // a foreign tax number must not become a Hungarian taxpayer id
            {"00004", "Autohaus Müller GmbH", "DE", "DE123456789", "", "DE123456789", false,
             true},
            {"00005", "Balkan Parts d.o.o.", "RS", "RS10123456", "", "", false, false},
            {"00011", "Adószám Nélküli Kft.", "HU", "", "", "", false, false},
        };
        // Every customer gets the same address, so an address assertion such as "Fő tér 1." holds
        // whichever customer an invoice uses.
        for (const auto& v : vevok)
            db.exec("INSERT INTO ugyfelek (KOD, NEV1, IRSZAM, VAROS, CIM, ORSZAGKOD, ADOSZAM, "
                    "csoportos_adoszam, euadoszam, maganszemely, unios_tagallam) "
                    "VALUES (?, ?, '6720', 'Szeged', 'Fő tér 1.', ?, ?, ?, ?, ?, ?)",
                    {v.kod, v.nev, v.orszag, v.adoszam, v.csoport, v.eu, int(v.magan),
                     int(v.unios)});
        // Each fixture gets its own temporary work folder, so files written by one test are never
        // seen by another.
        b.munkakonyvtar = munka.path();
        b.sajat_nev = QStringLiteral("Minta Autójavító Kft.");
        b.sajat_adoszam = QStringLiteral("12345676-2-13");
        b.sajat_irszam_varos = QStringLiteral("1111 Budapest");
        b.sajat_cim = QStringLiteral("Fő utca 1.");
        // "AAM" is the default reading of 0 % lines; tests with the EU customer switch it to
        // "KBAET", and one test clears it to force a failure.
        b.nullkulcs_ertelmezes = QStringLiteral("AAM");
    }

    // Writes the lines, then the head, then the log row whose szamlaszam is "kod/fajta", and
    // returns that row's id. The head totals are summed from the lines without rounding. For
    // example, 2 × 3500.5 + 1.5 × 12000 gives 25001 net and 6750.27 VAT at 27 %. The head's long
    // number is always kod + "/S", and its dates are fixed.
    quint32 rogzit(const Szamla& sz)
    {
        const auto tablak = nav::SzamlaAdatXml::tablak(QString::fromLatin1(sz.fajta));
        const QString kod = QString::fromLatin1(sz.kod);
        double netto = 0;
        double afa = 0;
        for (const Tetel& te : sz.tetelek) {
            db.exec(QStringLiteral("INSERT INTO %1 (KOD, NEV, KESZLET, EGYSEGAR, MEGYSEG, afa) "
                                   "VALUES (?, ?, ?, ?, ?, ?)")
                        .arg(tablak->tetel),
                    {kod, QString::fromUtf8(te.nev), te.keszlet, te.egysegar,
                     QString::fromUtf8(te.megyseg), te.afa});
            netto += te.keszlet * te.egysegar;
            afa += te.keszlet * te.egysegar * te.afa / 100;
        }
        db.exec(QStringLiteral("INSERT INTO %1 (KOD, KOD_HOSSZU, DATUM, TELJ_DAT, FIZ_HAT, "
                               "FIZMOD, STORNO, AVKOD, SZAMLFT, AFA_ERTEK, DEVIZAKOD, ARFOLYAM) "
                               "VALUES (?, ?, ?, ?, ?, 'Átutalás', ?, ?, ?, ?, ?, ?)")
                    .arg(tablak->fej),
                {kod, kod + "/S", QDate(2026, 3, 2), QDate(2026, 3, 1), QDate(2026, 3, 10),
                 QString::fromLatin1(sz.storno), QString::fromLatin1(sz.avkod), netto, afa,
                 QString::fromLatin1(sz.deviza), sz.arfolyam});
        // This insert must stay last, since lastInsertId below is meant to return the log row's
        // id.
        db.exec("INSERT INTO nav_online_szamlak (szamlaszam) VALUES (?)",
                {kod + u'/' + QString::fromLatin1(sz.fajta)});
        return quint32(db.lastInsertId());
    }

    // Runs the builder on a log row. Its result carries ok/hiba for a hard stop, and mwork/hibak
    // for the validation outcome.
    nav::SzamlaXmlMunkaEredmeny epit(quint32 naplo)
    {
        return nav::SzamlaModellEpito(db, b, MUHELY_NAV_SCHEMAS).szamlaOsszerakasaXmlbeEles(naplo);
    }

    // Runs the text writer with the same database, settings and schema folder, so the two outputs
    // can be compared.
    nav::SzamlaXmlMunkaEredmeny szovegesen(quint32 naplo)
    {
        return nav::SzamlaXmlMunka(db, b, MUHELY_NAV_SCHEMAS).szamlaOsszerakasaXmlbeElesTxt(naplo);
    }

    // Reads one column of a log row. The column name is spliced into the SQL, so only literal
    // names are passed.
    QVariant naplo(quint32 id, const char* oszlop)
    {
        return db.scalar(QStringLiteral("SELECT %1 FROM nav_online_szamlak WHERE id = ?")
                             .arg(QLatin1String(oszlop)),
                         {id});
    }

    bool ervenyes(const QByteArray& xml)
    {
        return nav::SemaValidalo().validal(xml, MUHELY_NAV_SCHEMAS).ervenyes;
    }

    // Members are initialised in declaration order, so t exists before db binds to its connection.
    TestDatabase t;
    platform::db::Connection& db = t.db();
    QTemporaryDir munka;
    kozos::Beallitasok b;
};

TEST_F(EpitoTest, writes_one_valid_declared_file_its_base64_twin_and_the_log_row)
{
    // Net 2 × 3500.5 + 1.5 × 12000 = 25001, which the log row assertions below rely on.
    const quint32 sor = rogzit({"BSZ", "2026-00001", "00001",
                                {{"Olajszűrő & tömítés", 2, 3500.5, "Darab", 27},
                                 {"Munkadíj", 1.5, 12000, "Óra", 27}}});

    const auto e = epit(sor);

    ASSERT_TRUE(e.ok) << e.hiba.toStdString();
    EXPECT_EQ(e.mwork, "OK") << e.hibak.join('\n').toStdString();
    const QString mappa = nav::SzamlaXmlMunka::munkaMappa(b.munkakonyvtar, "2026-00001", "BSZ");
    const QByteArray xml = fajlTartalom(mappa + "szamla.xml");
    EXPECT_EQ(xml, e.xml);
    // The single XML declaration is followed by CRLF, and the root element comes right after it.
    EXPECT_TRUE(xml.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<InvoiceData "));
    EXPECT_EQ(xml.count("<?xml"), 1);
    EXPECT_TRUE(csakCrLf(xml));
    // Child elements are indented by two spaces on their own CRLF-ended lines.
    EXPECT_TRUE(xml.contains("\r\n  <invoiceNumber>2026-00001/S</invoiceNumber>\r\n"))
        << "indented";
    EXPECT_TRUE(xml.contains("<lineDescription>Olajszűrő &amp; tömítés</lineDescription>"));
    // the base elements are written in their namespace: the prefix fix-up has nothing to do
    EXPECT_EQ(nav::SzamlaModellEpito::alapElotag(xml), xml);
    const QStringList alapElemek = {"taxpayerId", "vatCode",    "countyCode",
                                    "simpleAddress", "countryCode", "postalCode",
                                    "city",       "additionalAddressDetail"};
    QStringList elotagos;
    const QString szoveg = QString::fromUtf8(xml);
    // Matches every start or end tag, capturing an optional "dmbase:" prefix and the tag name. For
    // "<dmbase:city>", group 1 is set and group 2 is "city". Each tag must carry the prefix
    // exactly when its name is in alapElemek.
    static const QRegularExpression cimke("</?(dmbase:)?([A-Za-z]+)[ />]");
    for (auto it = cimke.globalMatch(szoveg); it.hasNext();) {
        const auto m = it.next();
        EXPECT_EQ(m.hasCaptured(1), alapElemek.contains(m.captured(2)))
            << m.captured(0).toStdString();
        if (m.hasCaptured(1))
            elotagos.append(m.captured(2));
    }
    // vatCode and countyCode must be prefixed by the builder itself, even inside tax numbers where
    // the standalone fix-up leaves them alone.
    EXPECT_TRUE(elotagos.contains("vatCode") && elotagos.contains("countyCode"));
    EXPECT_TRUE(xml.contains("<dmbase:additionalAddressDetail>Fő tér 1."
                             "</dmbase:additionalAddressDetail>"));
    EXPECT_TRUE(ervenyes(xml));
    // The base64 copy is a single line ended by CRLF, and strict decoding of that line must give
    // back the XML bytes exactly.
    const QByteArray b64 = fajlTartalom(mappa + "szamla_base64_encode.txt");
    EXPECT_EQ(b64, e.mbase_data);
    ASSERT_TRUE(b64.endsWith("\r\n"));
    EXPECT_FALSE(b64.chopped(2).contains('\n'));
    EXPECT_EQ(QByteArray::fromBase64(b64.chopped(2), QByteArray::AbortOnBase64DecodingErrors),
              xml);
    EXPECT_EQ(naplo(sor, "szamla_valid").toString(), "Valid");
    EXPECT_EQ(naplo(sor, "avkod").toString(), "00001");
    EXPECT_EQ(naplo(sor, "avnev").toString().trimmed(), "Gyors Fuvar Kft.");
    // Gross is net plus 27 % VAT: 25001 × 1.27.
    EXPECT_DOUBLE_EQ(naplo(sor, "mindosszesen_ft").toDouble(), 25001 * 1.27);
    EXPECT_DOUBLE_EQ(naplo(sor, "afa_ertek_ft").toDouble(), 25001 * 0.27);
    // the text writer's files stay untouched
    EXPECT_FALSE(QFile::exists(mappa + "szamla1.xml"));
}

// Each invoice is written by both writers, and the leaf lists must match in path, order and value.
// The cases cover mixed rates with fractional amounts, EU, non-EU, group member, private person, a
// storno of 2026-00001/S with negative quantities, the FAD kind, and a DEV invoice in EUR at rate
// 392.47.
TEST_F(EpitoTest, the_builder_and_the_text_writer_agree_in_every_value)
{
    const Szamla szamlak[] = {
        {"BSZ", "2026-00010", "00001",
         {{"Fékbetét", 3, 21990.4, "Darab", 27}, {"Szervizkönyv", 1, 2000, "Darab", 5},
          {"Pogácsa", 7, 150.33, "Darab", 18}, {"Garanciális csere", 1, 5000, "Darab", 0},
          {"Kenőanyag", 0.75, 3199.99, "Liter", 27}}},
        {"BSZ", "2026-00011", "00004", {{"Váltó felújítás", 1, 150000, "Darab", 0}}},
        {"BSZ", "2026-00012", "00005", {{"Diagnosztika", 2, 9500.25, "Óra", 27}}},
        {"BSZ", "2026-00013", "00003", {{"Fékbetét", 1, 21990, "Darab", 27}}},
        {"BSZ", "2026-00014", "00002", {{"Izzó H7", 4, 1250, "db", 27}}},
        {"BSZ", "2026-00015", "00001",
         {{"Olajszűrő", -2, 3500.5, "Darab", 27}, {"Pogácsa", -3, 150, "Darab", 18}},
         "2026-00001/S"},
        {"FAD", "2026-00016", "00001", {{"Fémhulladék", 120, 85.5, "kg", 0}}},
        {"DEV", "2026-00017", "00004",
         {{"Turbó felújítás", 2, 115.4, "Darab", 27}, {"Szerelés", 3, 45, "Óra", 0}}, "",
         "EUR", 392.47},
    };
    for (const Szamla& sz : szamlak) {
        SCOPED_TRACE(sz.kod);
        // The EU customer's 0 % lines need the "KBAET" reading; every other invoice uses "AAM".
        b.nullkulcs_ertelmezes = QString::fromLatin1(sz.avkod == QByteArray("00004") ? "KBAET"
                                                                                    : "AAM");
        const quint32 sor = rogzit(sz);

        const auto szoveg = szovegesen(sor);
        const auto modell = epit(sor);

        ASSERT_TRUE(szoveg.ok && modell.ok)
            << szoveg.hiba.toStdString() << modell.hiba.toStdString();
        EXPECT_EQ(szoveg.mwork, "OK") << szoveg.hibak.join('\n').toStdString();
        EXPECT_EQ(modell.mwork, "OK") << modell.hibak.join('\n').toStdString();
        const auto a = levelek(szoveg.xml);
        const auto m = levelek(modell.xml);
        // Equal counts are checked first, so the indexed loop can safely compare paths pairwise.
        ASSERT_EQ(a.size(), m.size());
        int osszegek = 0;
        for (qsizetype i = 0; i < a.size(); ++i) {
            SCOPED_TRACE(a[i].first.toStdString());
            ASSERT_EQ(a[i].first, m[i].first);
            if (osszegElem(a[i].first)) {
                ++osszegek;
                EXPECT_EQ(platform::xml::values::parseDecimal(a[i].second),
                          platform::xml::values::parseDecimal(m[i].second))
                    << a[i].second.toStdString() << " / " << m[i].second.toStdString();
            } else {
                EXPECT_EQ(a[i].second, m[i].second);
            }
        }
        // At least 13 numeric leaves per invoice, so the decimal comparison cannot pass just
        // because too few amounts were written.
        EXPECT_GE(osszegek, 13);
    }
}

// Control characters stored in customer, own and line names must be dropped by both writers, while
// the text around them stays intact and the result still validates.
TEST_F(EpitoTest, control_characters_pasted_into_names_are_left_out_by_both_writers)
{
    db.exec("INSERT INTO ugyfelek (KOD, NEV1, IRSZAM, VAROS, CIM, ORSZAGKOD, ADOSZAM) VALUES "
            "('00020', ?, '6720', ?, ?, 'HU', '11223344-2-06')",
            {QStringLiteral("Gyors\x01 Fuvar Kft.\x1f"), QStringLiteral("Sze\x0bged"),
             QStringLiteral("Fő tér 1.\x02")});
    b.sajat_nev = QStringLiteral("Minta\x08 Autójavító Kft.");
    // The literal is split because a hex escape runs on over following hex digits, and "\x1bbe"
    // would swallow the "b" and "e" of "betét".
    const quint32 sor = rogzit({"BSZ", "2026-00090", "00020", {{"Fék\x1b" "betét", 1, 1000,
                                                                "Darab", 27}}});

    const auto szoveg = szovegesen(sor);
    const auto modell = epit(sor);

    for (const auto* e : {&szoveg, &modell}) {
        ASSERT_TRUE(e->ok) << e->hiba.toStdString();
        EXPECT_EQ(e->mwork, "OK") << e->hibak.join('\n').toStdString();
        const QString xml = QString::fromUtf8(e->xml);
        for (const char* resz : {"Gyors Fuvar Kft.<", "Szeged<", "Fő tér 1.<", "Fékbetét<",
                                 "Minta Autójavító Kft.<"})
            EXPECT_TRUE(xml.contains(QString::fromUtf8(resz))) << resz;
        for (const char16_t c : {u'\x01', u'\x02', u'\x08', u'\x0b', u'\x1b', u'\x1f'})
            EXPECT_FALSE(xml.contains(QChar(c))) << int(c);
    }
    EXPECT_EQ(naplo(sor, "szamla_valid").toString(), "Valid");
}

// For the EU customer, the builder must use the invoice's own data: no taxpayerId, the community
// VAT number, status OTHER, and the 0 % reason taken from afakulcsok for KBAET. None of the listed
// stray strings may appear.
TEST_F(EpitoTest, written_data_is_the_invoices_own_not_placeholders)
{
    b.nullkulcs_ertelmezes = QStringLiteral("KBAET");
    const quint32 sor = rogzit({"BSZ", "2026-00020", "00004",
                                {{"Váltó felújítás", 1, 150000, "Darab", 0},
                                 {"Alkatrész", 1, 1000, "Darab", 27}}});
    const QString ertelmezes =
        db.scalar("SELECT nev FROM afakulcsok WHERE kod = 'KBAET'").toString().trimmed();
    ASSERT_FALSE(ertelmezes.isEmpty());

    const auto e = epit(sor);

    ASSERT_TRUE(e.ok) << e.hiba.toStdString();
    const QString xml = QString::fromUtf8(e.xml);
    // Takes the text between the first customerInfo start tag and its end tag.
    const QString vevo = xml.section("<customerInfo>", 1).section("</customerInfo>", 0, 0);
    EXPECT_FALSE(vevo.contains("taxpayerId")) << qPrintable(vevo);
    EXPECT_TRUE(vevo.contains("<communityVatNumber>DE123456789</communityVatNumber>"));
    EXPECT_TRUE(vevo.contains("<customerVatStatus>OTHER</customerVatStatus>"));
    EXPECT_EQ(xml.count("<reason>" + ertelmezes.toHtmlEscaped() + "</reason>"), 2);
    EXPECT_FALSE(xml.contains("leiras"));
    EXPECT_FALSE(xml.contains("miez"));
    EXPECT_FALSE(xml.contains("0.05"));
    // The 0 % and 27 % lines produce one VAT summary each.
    EXPECT_EQ(xml.count("<summaryByVatRate>"), 2) << "the 0 % and the 27 % entries";
    EXPECT_EQ(e.mwork, "OK") << e.hibak.join('\n').toStdString();
}

TEST_F(EpitoTest, a_seller_eu_number_goes_between_its_tax_number_and_name)
{
    b.sajat_euadoszam = QStringLiteral("HU12345676");
    const quint32 sor = rogzit({"BSZ", "2026-00021", "00001", {{"Alkatrész", 1, 1000, "db", 27}}});

    const auto e = epit(sor);

    ASSERT_TRUE(e.ok);
    // Removing each line break with its indentation flattens the XML, so element adjacency can be
    // checked as one string.
    const QString tomor = QString::fromUtf8(e.xml).remove(QRegularExpression("\r\n *"));
    EXPECT_TRUE(tomor.contains("</supplierTaxNumber><communityVatNumber>HU12345676"
                               "</communityVatNumber><supplierName>"))
        << qPrintable(tomor);
    EXPECT_EQ(e.mwork, "OK") << e.hibak.join('\n').toStdString();
}

// Customer 00011 has no tax number, so validation fails. The files are still written, the result
// lists the errors under a header line, and the log row is marked "Hibás!".
TEST_F(EpitoTest, a_rejected_invoice_is_still_written_and_marked_on_the_log_row)
{
    const quint32 sor = rogzit({"BSZ", "2026-00030", "00011", {{"Alkatrész", 1, 1000, "db", 27}}});

    const auto e = epit(sor);

    ASSERT_TRUE(e.ok) << e.hiba.toStdString();
    EXPECT_EQ(e.mwork, "Hibás");
    EXPECT_EQ(e.hibak.value(0), "Hibás elemek listája:");
    EXPECT_EQ(naplo(sor, "szamla_valid").toString(), "Hibás!");
    const QString mappa = nav::SzamlaXmlMunka::munkaMappa(b.munkakonyvtar, "2026-00030", "BSZ");
    const QByteArray b64 = fajlTartalom(mappa + "szamla_base64_encode.txt");
    EXPECT_EQ(QByteArray::fromBase64(b64.chopped(2)), fajlTartalom(mappa + "szamla.xml"));
}

// With the 0 % reading cleared, a 0 % line cannot be reported. The build stops with an error, no
// work folder is created and the log row's validity stays NULL.
TEST_F(EpitoTest, an_invoice_that_cannot_be_reported_stops_before_any_file)
{
    b.nullkulcs_ertelmezes.clear();
    const quint32 sor = rogzit({"BSZ", "2026-00031", "00001", {{"Alkatrész", 1, 1000, "db", 0}}});

    const auto e = epit(sor);

    EXPECT_FALSE(e.ok);
    EXPECT_TRUE(e.hiba.contains("nincs beállítva")) << e.hiba.toStdString();
    EXPECT_FALSE(QDir(nav::SzamlaXmlMunka::munkaMappa(b.munkakonyvtar, "2026-00031", "BSZ"))
                     .exists());
    EXPECT_TRUE(naplo(sor, "szamla_valid").isNull());
}

// Each input must come back with the base names prefixed, a CRLF appended (an LF becomes CRLF),
// and no change on a second pass. Names that only end in a base name, or that sit in cases the
// function skips, stay as they are.
TEST(EpitoElotagTest, the_base_prefix_is_put_once_and_never_doubled)
{
    const struct {
        const char* be;
        const char* ki;
    } esetek[] = {
        {"<taxpayerId>1</taxpayerId>", "<dmbase:taxpayerId>1</dmbase:taxpayerId>"},
        {"<dmbase:taxpayerId>1</dmbase:taxpayerId>", "<dmbase:taxpayerId>1</dmbase:taxpayerId>"},
        {"  <city>Győr</city>\n<postalCode>9021</postalCode>",
         "  <dmbase:city>Győr</dmbase:city>\r\n<dmbase:postalCode>9021</dmbase:postalCode>"},
        {"<simpleAddress><countryCode>HU</countryCode></simpleAddress>",
         "<dmbase:simpleAddress><dmbase:countryCode>HU</dmbase:countryCode>"
         "</dmbase:simpleAddress>"},
        {"<additionalAddressDetail>a</additionalAddressDetail>",
         "<dmbase:additionalAddressDetail>a</dmbase:additionalAddressDetail>"},
        // other tags, also ones that end in a base name, stay
        {"<supplierTaxNumber><vatCode>2</vatCode></supplierTaxNumber>",
         "<supplierTaxNumber><vatCode>2</vatCode></supplierTaxNumber>"},
        {"<dmbase:city/><cityName>x</cityName>", "<dmbase:city/><cityName>x</cityName>"},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.be);

        // The second call on egyszer checks that the function is idempotent.
        const QByteArray egyszer = nav::SzamlaModellEpito::alapElotag(e.be);

        EXPECT_EQ(egyszer, QByteArray(e.ki) + "\r\n");
        EXPECT_EQ(nav::SzamlaModellEpito::alapElotag(egyszer), egyszer);
    }
    // the first of each tag on a line, as the builder writes one element per line
    EXPECT_EQ(nav::SzamlaModellEpito::alapElotag("<city>a</city><city>b</city>"),
              "<dmbase:city>a</dmbase:city><city>b</city>\r\n");
}
