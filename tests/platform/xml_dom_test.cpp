/*
 * Checks the namespace-aware XML tree. Node::child finds or creates an element in a namespace, and
 * typed getters and setters convert values. TypedNodeList, TextNodeList and UnsignedNodeList keep
 * an ordered run of same-named items under an owner element. Each test builds a Document with a
 * default namespace and a second namespace bound to the prefix b. The result is checked through
 * the compact serialisation or by parsing it back. Bad input is expected to throw XmlError,
 * ConversionError or IndexError.
 */
#include "platform/xml/XmlDocument.h"
#include "platform/xml/XmlError.h"
#include "platform/xml/XmlNodeList.h"
#include "platform/xml/XmlValues.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace platform::xml;

namespace {

const QString kData = QStringLiteral("urn:test:data");
const QString kBase = QStringLiteral("urn:test:base");

// Declares kBase on the root, so children in that namespace are written with the b prefix instead
// of repeating a declaration.
Document newDocument()
{
    Document d = Document::create(QStringLiteral("Root"), kData);
    d.root().declareNamespace(QStringLiteral("b"), kBase);
    return d;
}

QString compact(const Node& n)
{
    // Uses the toXml(false) form, which the expected strings show with no line breaks between
    // elements.
    return QString::fromUtf8(n.toXml(false));
}

} // namespace

TEST(XmlDomTest, children_are_found_or_created_in_their_namespace_in_first_touched_order)
{
    Document d = newDocument();
    Node root = d.root();

    // The second call for number replaces the text of the same child. The child keeps the place it
    // got here, before address, even though it is written to again later.
    root.setChildText(QStringLiteral("number"), QStringLiteral("first"));
    Node address = root.child(QStringLiteral("address"));
    address.child(QStringLiteral("simple"), kBase).setChildText(QStringLiteral("city"),
                                                               QStringLiteral("Győr & Co"));
    root.setChildText(QStringLiteral("number"), QStringLiteral("second"));
    address.child(QStringLiteral("simple"), kBase).setChildText(QStringLiteral("zip"),
                                                               QStringLiteral("9021"));

    EXPECT_EQ(compact(root),
              "<Root xmlns=\"urn:test:data\" xmlns:b=\"urn:test:base\"><number>second</number>"
              "<address><b:simple><b:city>Győr &amp; Co</b:city><b:zip>9021</b:zip></b:simple>"
              "</address></Root>");
    EXPECT_EQ(address.child(QStringLiteral("simple"), kBase).namespaceUri(), kBase);
    EXPECT_EQ(root.child(QStringLiteral("number")).namespaceUri(), kData);
    // a name in another namespace is another child
    EXPECT_TRUE(root.findChild(QStringLiteral("number"), kBase).isNull());
    EXPECT_EQ(root.childElementCount(), 2);
    QStringList names;
    for (const Node& c : root.childElements())
        names.append(c.localName());
    EXPECT_EQ(names, QStringList({"number", "address"}));
}

TEST(XmlDomTest, a_namespace_not_in_scope_is_declared_on_the_new_element)
{
    Document d = Document::create(QStringLiteral("Root"), kData);

    // urn:other is declared nowhere above, so the new element must carry its own declaration for
    // the parsed copy to find it in that namespace.
    d.root().child(QStringLiteral("x"), QStringLiteral("urn:other")).setText(QStringLiteral("1"));

    const Document back = Document::parse(d.toXml(false));
    EXPECT_EQ(back.root().findChild(QStringLiteral("x"), QStringLiteral("urn:other")).text(),
              "1");
}

TEST(XmlDomTest, reading_an_absent_child_leaves_the_empty_path_and_text_of_a_parent_fails)
{
    Document d = newDocument();

    // child creates each missing element even when it is used only for reading, so this leaves an
    // empty a/b/c path in the tree.
    const QString empty = d.root().child("a").child("b").child("c").text();

    EXPECT_EQ(empty, "");
    // Drops everything up to the first '>', which closes the Root start tag, so only the content
    // and the end tag are compared.
    EXPECT_EQ(compact(d.root()).section(u'>', 1), "<a><b><c/></b></a></Root>");
    // a now holds an element child, so asking for its text throws instead of returning an empty
    // string.
    EXPECT_THROW(d.root().child("a").text(), XmlError);
}

TEST(XmlDomTest, typed_values_round_trip_and_refuse_other_literals)
{
    struct Literal {
        const char* kind;
        const char* text;
        bool valid;
    };
    // Booleans accept only lowercase true and false, or 1 and 0, with surrounding spaces allowed.
    // Integers are signed 32-bit with an optional plus sign, and unsigned values are 32-bit.
    // Decimals need at least one digit and take no comma or exponent. Dates must be zero-padded
    // year-month-day and name a real day.
    const Literal table[] = {
        {"boolean", "true", true},     {"boolean", "false", true},   {"boolean", "1", true},
        {"boolean", "0", true},        {"boolean", " true ", true},  {"boolean", "True", false},
        {"boolean", "FALSE", false},   {"boolean", "yes", false},    {"boolean", "", false},
        {"integer", "-1", true},       {"integer", "+42", true},     {"integer", "0", true},
        {"integer", "2147483647", true}, {"integer", "-2147483648", true},
        {"integer", "2147483648", false}, {"integer", "1.0", false}, {"integer", "", false},
        {"integer", "1e3", false},     {"integer", "12a", false},
        {"unsigned", "4294967295", true}, {"unsigned", "1", true},   {"unsigned", "-1", false},
        {"unsigned", "4294967296", false}, {"unsigned", "", false},
        {"decimal", "1234.50", true},  {"decimal", "   0.27", true}, {"decimal", "-.5", true},
        {"decimal", "7.", true},       {"decimal", "1,5", false},    {"decimal", "1e2", false},
        {"decimal", ".", false},       {"decimal", "", false},       {"decimal", "- 1", false},
        {"date", "2026-03-01", true},  {"date", "2024-02-29", true}, {"date", "2026-02-29", false},
        {"date", "2026.03.01.", false}, {"date", "2026-3-1", false}, {"date", "", false},
    };
    Document d = newDocument();
    // readers.at throws if a table entry names a kind that is not in this map, so a misspelt kind
    // fails the test instead of passing silently.
    const std::map<std::string, std::function<void(const Node&)>> readers = {
        {"boolean", [](const Node& n) { n.childBoolean("v"); }},
        {"integer", [](const Node& n) { n.childInteger("v"); }},
        {"unsigned", [](const Node& n) { n.childUnsigned("v"); }},
        {"decimal", [](const Node& n) { n.childDecimal("v"); }},
        {"date", [](const Node& n) { n.childDate("v"); }},
    };

    for (const Literal& l : table) {
        SCOPED_TRACE(std::string(l.kind) + " \"" + l.text + "\"");
        // The same v child is rewritten on each pass, so the root keeps a single v.
        d.root().setChildText("v", QString::fromLatin1(l.text));
        const auto& read = readers.at(l.kind);
        if (l.valid)
            EXPECT_NO_THROW(read(d.root()));
        else
            EXPECT_THROW(read(d.root()), ConversionError);
    }

    Node r = d.root();
    r.setChildBoolean("b", false);
    r.setChildInteger("i", -1);
    r.setChildUnsigned("u", 1);
    // The expected texts show the value rounded half to even and padded to two decimal places; a
    // value of -0.001 becomes 0.00 with no sign.
    r.setChildDecimal("m", 2.125, 2, 2);
    r.setChildDecimal("q", 1.5, 10, 2);
    r.setChildDecimal("z", -0.001, 2, 2);
    r.setChildDate("d", QDate(2026, 3, 1));
    EXPECT_EQ(r.childText("b"), "false");
    EXPECT_EQ(r.childText("i"), "-1");
    EXPECT_EQ(r.childText("u"), "1");
    EXPECT_EQ(r.childText("m"), "2.12"); // halves to even
    EXPECT_EQ(r.childText("q"), "1.50");
    EXPECT_EQ(r.childText("z"), "0.00");
    EXPECT_EQ(r.childText("d"), "2026-03-01");
    EXPECT_FALSE(r.childBoolean("b"));
    EXPECT_EQ(r.childInteger("i"), -1);
    EXPECT_EQ(r.childUnsigned("u"), 1u);
    EXPECT_DOUBLE_EQ(r.childDecimal("m"), 2.12);
    EXPECT_EQ(r.childDate("d"), QDate(2026, 3, 1));
    // An invalid date cannot be written and throws instead of storing an empty text.
    EXPECT_THROW(r.setChildDate("d", QDate()), ConversionError);
}

TEST(XmlDomTest, lists_count_only_their_own_items_and_refuse_indexes_outside)
{
    Document d = newDocument();
    Node owner = d.root().child("lines");
    owner.setChildBoolean("merged", false);
    TypedNodeList<Node> lines(owner, QStringLiteral("line"));
    lines.add().setChildUnsigned("n", 1);
    lines.add().setChildUnsigned("n", 3);
    // The note follows the two items, so later inserts must keep the items together ahead of it.
    owner.child("note", kBase).setText("x"); // another child between the items' end and the end
    // Items become [1,2,3]. insert(3) then equals the count and lands after the last item but
    // before note, giving [1,2,3,4]. insert(0) lands after merged, giving [0,1,2,3,4].
    lines.insert(1).setChildUnsigned("n", 2);
    lines.insert(3).setChildUnsigned("n", 4);
    lines.insert(0).setChildUnsigned("n", 0);

    ASSERT_EQ(lines.count(), 5);
    for (int i = 0; i < lines.count(); ++i)
        EXPECT_EQ(lines.item(i).childUnsigned("n"), quint32(i));
    // Seven children are merged, the five items and note; count sees only the elements named line.
    EXPECT_EQ(owner.childElementCount(), 7);
    const QString text = compact(owner);
    EXPECT_TRUE(text.startsWith("<lines><merged>false</merged><line><n>0</n></line>"))
        << qPrintable(text);
    EXPECT_TRUE(text.endsWith("<line><n>4</n></line><b:note>x</b:note></lines>"))
        << qPrintable(text);
    for (int bad : {-1, 5, 100})
        EXPECT_THROW(lines.item(bad), IndexError) << bad;
    // insert accepts 0 up to the count (here 5), so 5 is valid and 6 is not, while item stops at
    // count minus 1.
    for (int bad : {-1, 6})
        EXPECT_THROW(lines.insert(bad), IndexError) << bad;

    lines.remove(0);
    EXPECT_EQ(lines.item(0).childUnsigned("n"), 1u);
    // clear removes only the items; merged and note stay, leaving two children.
    lines.clear();
    EXPECT_EQ(lines.count(), 0);
    EXPECT_EQ(owner.childElementCount(), 2);
    EXPECT_THROW(lines.item(0), IndexError);
    // A default-constructed list has no owner element, so even count throws.
    EXPECT_THROW(TypedNodeList<Node>().count(), XmlError);
}

TEST(XmlDomTest, value_lists_hold_their_items_values)
{
    Document d = newDocument();
    TextNodeList numbers(d.root().child("orderNumbers"), QStringLiteral("orderNumber"));
    UnsignedNodeList refs(d.root().child("refs"), QStringLiteral("ref"));

    numbers.add("B");
    numbers.insert(0, "A");
    // The markup characters are escaped when written and come back unchanged in value.
    numbers.add("C <3>");
    refs.add(7);
    refs.insert(0, 4294967295u);

    EXPECT_EQ(numbers.count(), 3);
    EXPECT_EQ(numbers.value(0) + numbers.value(1) + numbers.value(2), "ABC <3>");
    EXPECT_EQ(refs.value(0), 4294967295u);
    EXPECT_EQ(refs.value(1), 7u);
    EXPECT_THROW(numbers.value(3), IndexError);
    // child finds the first ref, which insert(0) put there, so value(0) now reads a negative text
    // and cannot convert.
    d.root().child("refs").child("ref").setText("-2");
    EXPECT_THROW(refs.value(0), ConversionError);
}

TEST(XmlDomTest, a_new_document_serialises_as_its_element_with_the_declarations_only)
{
    const Document d = newDocument();

    // The output is the XML declaration and a self-closed root carrying both namespace
    // declarations, ending in a newline.
    EXPECT_EQ(d.toXml(false),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<Root xmlns=\"urn:test:data\" xmlns:b=\"urn:test:base\"/>\n");
    EXPECT_THROW(Document::parse("<a><b></a>"), XmlError);
    EXPECT_THROW(Document::parse(""), XmlError);
}

TEST(XmlDomTest, a_node_keeps_its_document_alive)
{
    Node kept;
    {
        Document d = newDocument();
        // kept is copied out of a block whose Document is destroyed at the closing brace.
        kept = d.root().child("a");
    }

    // The node is still written and read after its Document object has gone.
    kept.setText("still here");

    EXPECT_EQ(kept.text(), "still here");
}
