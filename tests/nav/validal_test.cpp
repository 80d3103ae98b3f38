/*
 * Tests the schema validator against the XSD folder named at build time. The sample invoice from
 * that folder must pass with no messages. Copies edited to break the schema, or not even
 * well-formed, must give a header line plus four lines per error. A folder without the schemas
 * must throw with the missing file's path, and base64 must give one unbroken line. Each test
 * builds a fresh SemaValidalo and calls validal with the XML bytes and a folder, then reads
 * ervenyes, hibak and tetelek from the result.
 */
#include "nav/SemaValidalo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The folder comes from the MUHELY_NAV_SCHEMAS macro; the sample file and every XSD the tests copy
// are read from under it.
const QString kSemak = QStringLiteral(MUHELY_NAV_SCHEMAS);

QByteArray minta()
{
    QFile f(kSemak + "/samples/invoiceData_domestic_sale.xml");
    // An unreadable file yields an empty array, which is why the tests assert a non-empty sample
    // before validating it.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int sorSzama(const QByteArray& xml, const QByteArray& resz)
{
    // Gives the 1-based line of the first match by counting the newlines before it and adding one;
    // e.g. in "a\nb\n<x" the part before "<x" holds two newlines, so the result is 3.
    return int(xml.left(xml.indexOf(resz)).count('\n')) + 1;
}

} // namespace

TEST(Validal, the_authoritys_sample_invoice_is_valid_and_reports_nothing)
{
    const QByteArray xml = minta();
    ASSERT_FALSE(xml.isEmpty());

    const auto v = nav::SemaValidalo().validal(xml, kSemak);

    EXPECT_TRUE(v.ervenyes);
    EXPECT_TRUE(v.hibak.isEmpty());
}

TEST(Validal, three_schema_errors_are_listed_in_document_order_with_their_lines)
{
    QByteArray xml = minta();
    // Each edit breaks one value's type: a month of 13, a lower-case currency code and a
    // non-numeric quantity, in that document order, which the ErrorItem indexes below rely on.
    xml.replace("<invoiceIssueDate>2021-05-15", "<invoiceIssueDate>2021-13-15");
    xml.replace("<currencyCode>HUF", "<currencyCode>huf");
    xml.replace("<quantity>1500.00", "<quantity>sok");

    const auto v = nav::SemaValidalo().validal(xml, kSemak);

    EXPECT_FALSE(v.ervenyes);
    // One header line, then for each error its "ErrorItem[i]:" line, its line and position, its
    // reason and the quoted source line, so three errors give 13 entries.
    ASSERT_EQ(v.hibak.size(), 1 + 3 * 4) << v.hibak.join('\n').toStdString();
    EXPECT_EQ(v.hibak.at(0), "Hibás elemek listája:");
    const QByteArray hibas[] = {"<invoiceIssueDate>2021-13-15", "<currencyCode>huf",
                                "<quantity>sok"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const int sor = sorSzama(xml, hibas[i]);
        // The expected position is the 1-based column of the first '<' on the line, where the bad
        // element starts.
        const int pos = int(xml.split('\n').at(sor - 1).indexOf('<')) + 1;
        EXPECT_EQ(v.hibak.at(1 + 4 * i), QStringLiteral("ErrorItem[%1]:").arg(i));
        EXPECT_EQ(v.hibak.at(2 + 4 * i), QStringLiteral(" Sor: %1 Pos: %2").arg(sor).arg(pos));
        EXPECT_TRUE(v.hibak.at(3 + 4 * i).startsWith(" Hiba oka: Element "));
        const QString forras = QString::fromUtf8(xml.split('\n').at(sor - 1));
        EXPECT_EQ(v.hibak.at(4 + 4 * i), " Hibás sor: " + forras);
        // tetelek holds one item per error, and its sor must match the line number printed in
        // hibak.
        EXPECT_EQ(v.tetelek.at(i).sor, sor);
    }
}

TEST(Validal, a_file_that_is_not_well_formed_reports_its_one_parse_error)
{
    // The CRLF line ends matter: the quoted source line is expected without its carriage return.
    const QByteArray xml =
        "<?xml version=\"1.0\"?>\r\n<InvoiceData>\r\n<a></b>\r\n</InvoiceData>\r\n";

    const auto v = nav::SemaValidalo().validal(xml, kSemak);

    EXPECT_FALSE(v.ervenyes);
    ASSERT_EQ(v.hibak.size(), 5) << v.hibak.join('\n').toStdString();
    EXPECT_EQ(v.hibak.at(1), "ErrorItem[0]:");
    EXPECT_TRUE(v.hibak.at(2).startsWith(" Sor: 3 Pos: ")) << v.hibak.at(2).toStdString();
    EXPECT_EQ(v.hibak.at(4), " Hibás sor: <a></b>");
}

TEST(Validal, a_document_of_another_schema_is_not_an_invoice)
{
    // Well-formed XML whose root the invoice schema doesn't know must still fail with exactly one
    // error item.
    const QByteArray xml = "<?xml version=\"1.0\"?>\r\n<szamla>x</szamla>\r\n";

    const auto v = nav::SemaValidalo().validal(xml, kSemak);

    EXPECT_FALSE(v.ervenyes);
    EXPECT_EQ(v.hibak.size(), 5);
}

TEST(Validal, a_missing_schema_folder_raises_the_load_error_with_the_path)
{
    try {
        // validal reports a schema that can't be loaded by throwing, not through the result, and
        // the message names common.xsd under the given folder.
        nav::SemaValidalo().validal(minta(), "/nincs/ilyen/mappa");
        FAIL() << "no error";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Xsd Load error: /nincs/ilyen/mappa/common.xsd");
    }
}

TEST(Validal, base64_is_one_standard_line_that_decodes_to_the_same_bytes)
{
    // Forty repetitions of accented UTF-8 text with CRLF make the input long enough that a
    // line-wrapping encoder would insert newlines.
    const QByteArray adat =
        QStringLiteral("<a>Árvíztűrő tükörfúrógép ÿ€</a>\r\n").toUtf8().repeated(40);

    const QByteArray b64 = nav::SemaValidalo::base64(adat);

    EXPECT_FALSE(b64.contains('\n'));
    EXPECT_EQ(QByteArray::fromBase64(b64, QByteArray::AbortOnBase64DecodingErrors), adat);
    // This input yields a '/' and two padding characters, so the standard alphabet and padding
    // must be kept.
    EXPECT_EQ(nav::SemaValidalo::base64("ab?>"), "YWI/Pg==");
}

TEST(Validal, schemas_load_from_a_folder_whose_path_has_blanks_and_accents)
{
    QTemporaryDir gyoker;
    const QString mappa = gyoker.filePath(QStringLiteral("Program Files/Műhely & társa/xml_minta"));
    ASSERT_TRUE(QDir().mkpath(mappa));
    // The four schemas are copied under a path with blanks, accents and an ampersand; validation
    // must still succeed, so the folder path must reach the loader unchanged.
    for (const char* nev : {"common.xsd", "invoiceBase.xsd", "invoiceData.xsd", "invoiceApi.xsd"})
        ASSERT_TRUE(QFile::copy(kSemak + '/' + nev, mappa + '/' + nev));

    const auto v = nav::SemaValidalo().validal(minta(), mappa);

    EXPECT_TRUE(v.ervenyes) << v.hibak.join('\n').toStdString();
}
