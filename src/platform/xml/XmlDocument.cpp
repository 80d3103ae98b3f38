/*
 * Owns a libxml2 document through a shared_ptr whose deleter is xmlFreeDoc, and hands out the root
 * as a Node that shares that pointer, so the tree lives while the Document or any of its nodes is
 * held. create builds a new tree, parse reads one from text, and toXml writes it out.
 */
#include "platform/xml/XmlDocument.h"

#include "platform/xml/XmlError.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>

namespace platform::xml {

namespace {

std::shared_ptr<_xmlDoc> own(xmlDocPtr doc)
{
    return std::shared_ptr<_xmlDoc>(doc, xmlFreeDoc);
}

const xmlChar* chars(const QByteArray& utf8)
{
    return reinterpret_cast<const xmlChar*>(utf8.constData());
}

} // namespace

// m_root is declared after m_document, so m_document is already set when the root is looked up.
Document::Document(std::shared_ptr<_xmlDoc> document)
    : m_document(std::move(document)), m_root(m_document, xmlDocGetRootElement(m_document.get()))
{
}

Document Document::create(const QString& rootName, const QString& namespaceUri)
{
    auto doc = own(xmlNewDoc(chars("1.0")));
    const QByteArray name = rootName.toUtf8();
    const QByteArray ns = namespaceUri.toUtf8();
    xmlNodePtr root = xmlNewDocNode(doc.get(), nullptr, chars(name), nullptr);
    // A null prefix makes the namespace the default one; an empty URI leaves the root without a
    // namespace.
    if (!ns.isEmpty())
        xmlSetNs(root, xmlNewNs(root, chars(ns), nullptr));
    xmlDocSetRootElement(doc.get(), root);
    return Document(doc);
}

Document Document::parse(const QByteArray& xml)
{
    // Clears any earlier error so a stale message is not reported for this text.
    xmlResetLastError();
    xmlDocPtr doc = xmlReadMemory(xml.constData(), int(xml.size()), "noname.xml", nullptr,
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    // Text that parses but has no root element is refused too, and its tree is freed before the
    // throw.
    if (doc == nullptr || xmlDocGetRootElement(doc) == nullptr) {
        const xmlError* error = xmlGetLastError();
        const std::string reason = error && error->message ? error->message : "no document";
        if (doc != nullptr)
            xmlFreeDoc(doc);
        throw XmlError("the XML text does not parse: " + reason);
    }
    return Document(own(doc));
}

QByteArray Document::toXml(bool indent) const
{
    xmlChar* text = nullptr;
    int size = 0;
    xmlDocDumpFormatMemoryEnc(m_document.get(), &text, &size, "UTF-8", indent ? 1 : 0);
    const QByteArray result(reinterpret_cast<const char*>(text), size);
    // The buffer belongs to libxml2 and is freed once it has been copied into the QByteArray.
    xmlFree(text);
    return result;
}

} // namespace platform::xml
