/*
 * Loads the four invoice schemas into one compiled libxml2 schema and checks documents against it.
 * Because the schemas import each other's namespaces without file locations, the constructor
 * parses a small in-memory wrapper that imports all four by absolute file URL. A parse failure
 * throws, so every constructed object holds a schema. validate() returns each libxml2 error as one
 * "line:int2 message" string, or an empty list when the document is valid.
 */
#include "support/FakeNavSema.h"

#include <QDir>
#include <QTemporaryFile>
#include <QUrl>

#include <libxml/parser.h>
#include <libxml/xmlschemas.h>

#include <stdexcept>

namespace {

// The validation context hands back the QStringList given to xmlSchemaSetValidStructuredErrors as
// adat, so each schema error adds one line to that call's list.
void hibaGyujto(void* adat, xmlErrorPtr e)
{
    auto* lista = static_cast<QStringList*>(adat);
    *lista << QStringLiteral("%1:%2 %3").arg(e->line).arg(e->int2).arg(
        QString::fromUtf8(e->message).trimmed());
}

} // namespace

FakeNavSema::FakeNavSema(const QString& xsdMappa)
{
    xmlInitParser();
    // Absolute file URLs let schemaLocation resolve whatever the working directory is.
    const auto hely = [&](const char* fajl) {
        return QUrl::fromLocalFile(QDir(xsdMappa).absoluteFilePath(QString::fromLatin1(fajl)))
            .toString();
    };
    // The schemas import each other's namespaces without file locations: a wrapper names them.
    const QString burok = QStringLiteral(
        "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">"
        "<xs:import namespace=\"http://schemas.nav.gov.hu/NTCA/1.0/common\" "
        "schemaLocation=\"%1\"/>"
        "<xs:import namespace=\"http://schemas.nav.gov.hu/OSA/3.0/base\" schemaLocation=\"%2\"/>"
        "<xs:import namespace=\"http://schemas.nav.gov.hu/OSA/3.0/data\" schemaLocation=\"%3\"/>"
        "<xs:import namespace=\"http://schemas.nav.gov.hu/OSA/3.0/api\" schemaLocation=\"%4\"/>"
        "</xs:schema>")
                              .arg(hely("common.xsd"), hely("invoiceBase.xsd"),
                                   hely("invoiceData.xsd"), hely("invoiceApi.xsd"));
    const QByteArray b = burok.toUtf8();
    // The wrapper is parsed from memory and has no base URL, so its imports depend on the absolute
    // locations from hely.
    xmlSchemaParserCtxtPtr p = xmlSchemaNewMemParserCtxt(b.constData(), int(b.size()));
    m_schema = xmlSchemaParse(p);
    // The parser context is freed whether or not parsing succeeded.
    xmlSchemaFreeParserCtxt(p);
    if (!m_schema)
        throw std::runtime_error("a NAV sémák nem tölthetők be: " + xsdMappa.toStdString());
}

FakeNavSema::~FakeNavSema()
{
    xmlSchemaFree(m_schema);
}

QStringList FakeNavSema::validate(const QByteArray& xml) const
{
    QStringList hibak;
    // XML_PARSE_NONET keeps the parse offline, and the NOERROR and NOWARNING flags stop libxml2
    // printing to stderr, so a document that is not well-formed shows only as the single line
    // below.
    xmlDocPtr doc = xmlReadMemory(xml.constData(), int(xml.size()), "keres.xml", nullptr,
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!doc)
        return {QStringLiteral("nem jól formált XML")};
    xmlSchemaValidCtxtPtr v = xmlSchemaNewValidCtxt(m_schema);
    // Each call has its own validation context and error list.
    xmlSchemaSetValidStructuredErrors(v, &hibaGyujto, &hibak);
    const int eredmeny = xmlSchemaValidateDoc(v, doc);
    xmlSchemaFreeValidCtxt(v);
    xmlFreeDoc(doc);
    // A nonzero result with no collected errors still gives a non-empty list, so callers can test
    // validity with isEmpty alone.
    if (eredmeny != 0 && hibak.isEmpty())
        hibak << QStringLiteral("érvénytelen (%1)").arg(eredmeny);
    return hibak;
}
