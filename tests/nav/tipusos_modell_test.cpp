/*
 * Checks the typed model over an invoice-data XML document: typed nodes write and read their child
 * elements as text and serialize through toXml. Asking for a child node creates its element, with
 * any missing parents, at the end of its parent on first access. xml() and tartalom() turn a node
 * into a string, the latter without the root's tags, so results can be compared as exact text. The
 * tests cover child order, the data and base namespaces, boolean and integer text forms with their
 * conversion errors, and list wrappers that add, insert and index repeated items.
 */
#include "nav/SzamlaAdatModell.h"
#include "platform/xml/XmlDocument.h"
#include "platform/xml/XmlError.h"

#include <gtest/gtest.h>

using namespace nav::szamlaadat;

namespace {

QString xml(const Node& n)
{
    // The serialized bytes are decoded as UTF-8, so accented values such as city names compare
    // correctly as QString.
    return QString::fromUtf8(n.toXml(false));
}

// The element's content without the root's start tag.
QString tartalom(const InvoiceData& d)
{
    // Example: for a root with namespace attributes and one child, the first '>' ends the start
    // tag, mid() skips past it, and chopped() removes the 14 characters of the closing tag,
    // leaving just the child's XML.
    const QString s = xml(d);
    return s.mid(s.indexOf(u'>') + 1).chopped(int(qstrlen("</InvoiceData>")));
}

} // namespace

TEST(TipusosModellTest, a_new_document_is_the_root_with_its_two_namespaces_only)
{
    const InvoiceData d = newInvoiceData();

    // A new document is a self-closed root that declares only the default data namespace and the
    // dmbase prefix.
    EXPECT_EQ(xml(d), "<InvoiceData xmlns=\"http://schemas.nav.gov.hu/OSA/3.0/data\" "
                      "xmlns:dmbase=\"http://schemas.nav.gov.hu/OSA/3.0/base\"/>");
}

TEST(TipusosModellTest, children_appear_in_the_order_first_touched_and_once)
{
    InvoiceData d = newInvoiceData();

    d.setInvoiceNumber(QStringLiteral("A/1"));
    d.setInvoiceIssueDate(QStringLiteral("2026-03-02"));
    // Setting invoiceNumber again replaces its text in place, so the element keeps the first
    // position it got instead of moving after invoiceIssueDate.
    d.setInvoiceNumber(QStringLiteral("A/2"));
    // Merely reaching invoiceReference creates invoiceMain, invoice and invoiceReference as empty
    // elements in that order.
    d.invoiceMain().invoice().invoiceReference();

    EXPECT_EQ(tartalom(d), "<invoiceNumber>A/2</invoiceNumber>"
                           "<invoiceIssueDate>2026-03-02</invoiceIssueDate>"
                           "<invoiceMain><invoice><invoiceReference/></invoice></invoiceMain>");
}

TEST(TipusosModellTest, boolean_and_integer_children_are_written_and_read_in_their_forms)
{
    InvoiceData d = newInvoiceData();
    d.setCompletenessIndicator(false);
    InvoiceReferenceType hivatkozas = d.invoiceMain().invoice().invoiceReference();
    hivatkozas.setModificationIndex(-1);
    LineType sor = d.invoiceMain().invoice().invoiceLines().line().add();
    sor.setLineNumber(1);
    sor.setLineExpressionIndicator(true);

    // Booleans are written as lowercase "true" and "false", and integers in decimal, including the
    // minus sign.
    EXPECT_EQ(d.child("completenessIndicator").text(), "false");
    EXPECT_EQ(hivatkozas.child("modificationIndex").text(), "-1");
    EXPECT_EQ(sor.child("lineNumber").text(), "1");
    EXPECT_EQ(sor.child("lineExpressionIndicator").text(), "true");
    EXPECT_FALSE(d.completenessIndicator());
    EXPECT_EQ(hivatkozas.modificationIndex(), -1);
    // lineNumber reads back as an unsigned value, hence 1u.
    EXPECT_EQ(sor.lineNumber(), 1u);

    // literals of other kinds (and empty elements) are conversion errors
    d.child("completenessIndicator").setText("False");
    sor.child("lineNumber").setText("-1");
    EXPECT_THROW(d.completenessIndicator(), platform::xml::ConversionError);
    EXPECT_THROW(sor.lineNumber(), platform::xml::ConversionError);
    // modifyWithoutMaster was never set, so reading it fails the conversion.
    EXPECT_THROW(hivatkozas.modifyWithoutMaster(), platform::xml::ConversionError);
    // invoice holds element children, so reading it as text fails with the general XmlError.
    EXPECT_THROW(d.invoiceMain().invoice().text(), platform::xml::XmlError);
}

TEST(TipusosModellTest, base_type_children_are_in_the_base_namespace_and_others_are_not)
{
    InvoiceData d = newInvoiceData();
    InvoiceHeadType fej = d.invoiceMain().invoice().invoiceHead();
    fej.supplierInfo().supplierTaxNumber().setTaxpayerId(QStringLiteral("12345676"));
    CustomerTaxNumberType vevo = fej.customerInfo().customerVatData().customerTaxNumber();
    vevo.setTaxpayerId(QStringLiteral("17781234"));
    vevo.setVatCode(QStringLiteral("5"));
    vevo.setCountyCode(QStringLiteral("44"));
    vevo.groupMemberTaxNumber().setTaxpayerId(QStringLiteral("22334455"));
    SimpleAddressType cim = fej.customerInfo().customerAddress().simpleAddress();
    cim.setCountryCode(QStringLiteral("HU"));
    cim.setPostalCode(QStringLiteral("9021"));
    cim.setCity(QStringLiteral("Győr"));
    cim.setAdditionalAddressDetail(QStringLiteral("Baross út 10."));
    LineType sor = d.invoiceMain().invoice().invoiceLines().line().add();
    sor.dieselOilPurchase().purchaseLocation().setCity(QStringLiteral("Pécs"));

    const QString s = xml(d);
    // Leaf children of base types (taxpayerId, vatCode, countyCode, simpleAddress and its fields,
    // city) carry the dmbase prefix, while the data-namespace wrappers around them, including
    // groupMemberTaxNumber nested inside a base type, stay unprefixed.
    for (const char* resz :
         {"<supplierTaxNumber><dmbase:taxpayerId>12345676</dmbase:taxpayerId></supplierTaxNumber>",
          "<customerTaxNumber><dmbase:taxpayerId>17781234</dmbase:taxpayerId>"
          "<dmbase:vatCode>5</dmbase:vatCode><dmbase:countyCode>44</dmbase:countyCode>"
          "<groupMemberTaxNumber><dmbase:taxpayerId>22334455</dmbase:taxpayerId>"
          "</groupMemberTaxNumber></customerTaxNumber>",
          "<customerAddress><dmbase:simpleAddress><dmbase:countryCode>HU</dmbase:countryCode>"
          "<dmbase:postalCode>9021</dmbase:postalCode><dmbase:city>Győr</dmbase:city>"
          "<dmbase:additionalAddressDetail>Baross út 10.</dmbase:additionalAddressDetail>"
          "</dmbase:simpleAddress></customerAddress>",
          "<purchaseLocation><dmbase:city>Pécs</dmbase:city></purchaseLocation>"})
        EXPECT_TRUE(s.contains(QString::fromUtf8(resz))) << resz << "\n" << qPrintable(s);
    // The prefix is declared once on the root, so nested base elements add no declarations of
    // their own.
    EXPECT_EQ(s.count(QStringLiteral("xmlns")), 2); // no declaration beyond the root's
    EXPECT_EQ(cim.city(), "Győr");
    // groupMemberTaxNumber sits inside a base-typed parent yet is in the data namespace, as its
    // unprefixed tag above also shows.
    EXPECT_EQ(vevo.groupMemberTaxNumber().namespaceUri(), adatNevter());
}

TEST(TipusosModellTest, owner_lists_count_only_their_items_and_refuse_indexes_outside)
{
    InvoiceData d = newInvoiceData();
    LinesType sorok = d.invoiceMain().invoice().invoiceLines();
    // mergedItemIndicator is set before any line exists, so it precedes the lines among the
    // children.
    sorok.setMergedItemIndicator(false);
    LineTypeList lista = sorok.line();
    // Trace: add gives [2], insert(0) gives [1, 2], and insert(2), which equals the count,
    // appends, giving [1, 2, 3].
    lista.add().setLineNumber(2);
    lista.insert(0).setLineNumber(1);
    lista.insert(2).setLineNumber(3);

    ASSERT_EQ(lista.count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(lista.item(i).lineNumber(), quint32(i + 1));
    EXPECT_EQ(sorok.line().count(), 3); // a second list object sees the same items
    // Valid item indexes are 0 to count-1 and valid insert positions are 0 to count, so with three
    // items 3, -1 and 4 all throw IndexError.
    EXPECT_THROW(lista.item(3), platform::xml::IndexError);
    EXPECT_THROW(lista.item(-1), platform::xml::IndexError);
    EXPECT_THROW(lista.insert(4), platform::xml::IndexError);
    EXPECT_FALSE(sorok.mergedItemIndicator());
}

TEST(TipusosModellTest, one_list_class_adds_the_item_element_of_its_owner)
{
    InvoiceData d = newInvoiceData();
    InvoiceType szamla = d.invoiceMain().invoice();
    InvoiceDetailType reszletek = szamla.invoiceHead().invoiceDetail();
    LineType sor = szamla.invoiceLines().line().add();

    // Lists take two shapes: some repeat the owner's element directly, such as
    // additionalInvoiceData, while others, such as glnNumbersSupplier, orderNumbers, productCodes
    // and referencesToOtherLines, wrap repeated item elements.
    reszletek.additionalInvoiceData().add().setDataName(QStringLiteral("A00001_X"));
    sor.additionalLineData().add().setDataName(QStringLiteral("A00002_Y"));
    sor.lineProductFeeContent().add().setProductFeeQuantity(QStringLiteral("1"));
    szamla.productFeeSummary().add().productFeeData().add().setProductFeeRate(QStringLiteral("2"));
    ConventionalInvoiceInfoType egyezmenyes = reszletek.conventionalInvoiceInfo();
    egyezmenyes.glnNumbersSupplier().add(QStringLiteral("1"));
    egyezmenyes.glnNumbersCustomer().add(QStringLiteral("2"));
    egyezmenyes.orderNumbers().add(QStringLiteral("R-2"));
    // insert(0) puts R-1 ahead of the R-2 added before it.
    egyezmenyes.orderNumbers().insert(0, QStringLiteral("R-1"));
    sor.productCodes().add().setProductCodeCategory(QStringLiteral("VTSZ"));
    // Integer lists store decimal text and read it back as unsigned, hence 7u below.
    sor.referencesToOtherLines().add(7);

    const QString s = xml(d);
    for (const char* resz : {"<additionalInvoiceData><dataName>A00001_X</dataName>",
                             "<additionalLineData><dataName>A00002_Y</dataName>",
                             "<lineProductFeeContent><productFeeQuantity>1<",
                             "<productFeeSummary><productFeeData><productFeeRate>2<",
                             "<glnNumbersSupplier><glnNumber>1</glnNumber></glnNumbersSupplier>",
                             "<glnNumbersCustomer><glnNumber>2</glnNumber></glnNumbersCustomer>",
                             "<orderNumbers><orderNumber>R-1</orderNumber>"
                             "<orderNumber>R-2</orderNumber></orderNumbers>",
                             "<productCodes><productCode><productCodeCategory>VTSZ<",
                             "<referencesToOtherLines><referenceToOtherLine>7<"})
        EXPECT_TRUE(s.contains(QString::fromLatin1(resz))) << resz << "\n" << qPrintable(s);
    EXPECT_EQ(egyezmenyes.orderNumbers().value(1), "R-2");
    EXPECT_EQ(sor.referencesToOtherLines().value(0), 7u);
    EXPECT_EQ(sor.productCodes().item(0).productCodeCategory(), "VTSZ");
    // orderNumbers has two items, so index 2 is outside.
    EXPECT_THROW(egyezmenyes.orderNumbers().value(2), platform::xml::IndexError);
}

TEST(TipusosModellTest, every_alternative_can_be_written_the_model_checks_nothing)
{
    InvoiceData d = newInvoiceData();
    VatRateType kulcs =
        d.invoiceMain().invoice().invoiceLines().line().add().lineAmountsNormal().lineVatRate();

    // These three children are alternatives to one another, yet the model writes all of them
    // without complaint.
    kulcs.setVatPercentage(QStringLiteral("0.27"));
    kulcs.vatExemption().setCase(QStringLiteral("AAM"));
    kulcs.setVatDomesticReverseCharge(true);

    EXPECT_EQ(kulcs.childElementCount(), 3);
    EXPECT_EQ(kulcs.vatExemption().caseValue(), "AAM");
    // The output with true passed to toXml still parses, and the root keeps its local name.
    const auto vissza = platform::xml::Document::parse(d.toXml(true));
    EXPECT_EQ(vissza.root().localName(), "InvoiceData");
}
