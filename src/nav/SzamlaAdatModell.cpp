/*
 * Supplies the two schema namespaces as strings and builds a fresh InvoiceData document whose root
 * also declares the base namespace.
 */
#include "nav/SzamlaAdatModell.h"

#include "platform/xml/XmlDocument.h"

namespace nav::szamlaadat {

QString adatNevter()
{
    return QStringLiteral("http://schemas.nav.gov.hu/OSA/3.0/data");
}

QString alapNevter()
{
    return QStringLiteral("http://schemas.nav.gov.hu/OSA/3.0/base");
}

InvoiceData newInvoiceData()
{
    const auto document = platform::xml::Document::create(QStringLiteral("InvoiceData"),
                                                           adatNevter());
    // The returned root holds the document after the local handle ends.
    InvoiceData root(document.root());
    // Declares the dmbase prefix once on the root for the base-namespace children below it.
    root.declareNamespace(QStringLiteral("dmbase"), alapNevter());
    return root;
}

} // namespace nav::szamlaadat
