/*
 * Node works on a raw libxml2 element and holds a shared pointer to its document; wrap makes child
 * nodes that share the same pointer. Access by name goes through findChild, and child appends a
 * new element when findChild finds none. Typed getters and setters go through childText or
 * setChildText and the values:: conversions. Methods that reach into the element call
 * requireElement first and throw on a null node, while the name accessors return empty strings
 * instead.
 */
#include "platform/xml/XmlNode.h"

#include "platform/xml/XmlError.h"
#include "platform/xml/XmlValues.h"

#include <libxml/tree.h>

namespace platform::xml {

namespace {

const xmlChar* chars(const QByteArray& utf8)
{
    return reinterpret_cast<const xmlChar*>(utf8.constData());
}

QString fromChars(const xmlChar* text)
{
    return text ? QString::fromUtf8(reinterpret_cast<const char*>(text)) : QString();
}

bool inNamespace(const xmlNode* element, const QByteArray& namespaceUri)
{
    // An element without a namespace matches only an empty URI, and a namespaced one only its
    // exact href.
    const xmlChar* href = element->ns ? element->ns->href : nullptr;
    if (href == nullptr)
        return namespaceUri.isEmpty();
    return xmlStrEqual(href, chars(namespaceUri)) != 0;
}

} // namespace

Node::Node(std::shared_ptr<_xmlDoc> document, _xmlNode* element)
    : m_document(std::move(document)), m_node(element)
{
}

void Node::requireElement() const
{
    if (m_node == nullptr)
        throw XmlError("operation on a null node");
}

QString Node::localName() const
{
    return m_node ? fromChars(m_node->name) : QString();
}

QString Node::namespaceUri() const
{
    return m_node && m_node->ns ? fromChars(m_node->ns->href) : QString();
}

QString Node::prefix() const
{
    return m_node && m_node->ns ? fromChars(m_node->ns->prefix) : QString();
}

QString Node::text() const
{
    requireElement();
    // Only child elements make this throw; comments and text nodes are allowed.
    for (const xmlNode* c = m_node->children; c != nullptr; c = c->next) {
        if (c->type == XML_ELEMENT_NODE)
            throw XmlError(QStringLiteral("element \"%1\" has child elements, it holds no text")
                               .arg(localName())
                               .toStdString());
    }
    // xmlNodeGetContent returns a copy of the text, which is freed after conversion.
    xmlChar* content = xmlNodeGetContent(m_node);
    const QString result = fromChars(content);
    xmlFree(content);
    return result;
}

void Node::setText(const QString& value)
{
    requireElement();
    // Clearing the content first removes every existing child, so the new text replaces the old
    // one instead of being appended to it.
    xmlNodeSetContent(m_node, nullptr);
    const QByteArray utf8 = value.toUtf8();
    // raw text: libxml2 escapes it when the document is written
    xmlNodeAddContentLen(m_node, chars(utf8), int(utf8.size()));
}

Node Node::findChild(const QString& name) const
{
    // Uses this element's own namespace, so under an element with no namespace only children
    // without a namespace are found.
    return findChild(name, namespaceUri());
}

Node Node::findChild(const QString& name, const QString& namespaceUri) const
{
    requireElement();
    const QByteArray n = name.toUtf8();
    const QByteArray ns = namespaceUri.toUtf8();
    for (xmlNode* c = m_node->children; c != nullptr; c = c->next) {
        if (c->type == XML_ELEMENT_NODE && xmlStrEqual(c->name, chars(n)) && inNamespace(c, ns))
            return wrap(c);
    }
    return {};
}

Node Node::child(const QString& name) const
{
    return child(name, namespaceUri());
}

Node Node::child(const QString& name, const QString& namespaceUri) const
{
    // findChild calls requireElement, so a null node throws here before m_node is used below.
    if (Node found = findChild(name, namespaceUri); !found.isNull())
        return found;
    const QByteArray n = name.toUtf8();
    const QByteArray ns = namespaceUri.toUtf8();
    xmlNs* declared = nullptr;
    // A child in the parent's namespace reuses the parent's declaration and prefix; otherwise a
    // declaration in scope for that URI is looked up.
    if (inNamespace(m_node, ns))
        declared = m_node->ns;
    else if (!ns.isEmpty())
        declared = xmlSearchNsByHref(m_document.get(), m_node, chars(ns));
    xmlNode* element = xmlNewDocNode(m_document.get(), declared, chars(n), nullptr);
    // With no declaration in scope, the new element declares the URI as its own default namespace,
    // for example <name xmlns="urn:b">.
    if (declared == nullptr && !ns.isEmpty())
        xmlSetNs(element, xmlNewNs(element, chars(ns), nullptr));
    // Appended as the last child, which gives the first-touched order.
    xmlAddChild(m_node, element);
    return wrap(element);
}

int Node::childElementCount() const
{
    requireElement();
    return int(xmlChildElementCount(m_node));
}

QList<Node> Node::childElements() const
{
    requireElement();
    QList<Node> result;
    for (xmlNode* c = m_node->children; c != nullptr; c = c->next) {
        if (c->type == XML_ELEMENT_NODE)
            result.append(wrap(c));
    }
    return result;
}

void Node::declareNamespace(const QString& prefix, const QString& namespaceUri)
{
    requireElement();
    const QByteArray p = prefix.toUtf8();
    const QByteArray ns = namespaceUri.toUtf8();
    // An empty prefix declares the default namespace; xmlNewNs gives null when this element
    // already declares that prefix.
    if (xmlNewNs(m_node, chars(ns), prefix.isEmpty() ? nullptr : chars(p)) == nullptr)
        throw XmlError(
            QStringLiteral("the prefix \"%1\" is already declared here").arg(prefix).toStdString());
}

bool Node::childBoolean(const QString& name) const
{
    // Reading goes through child, so a missing value first adds an empty element to the tree and
    // then converts its empty text.
    return values::parseBoolean(childText(name));
}

void Node::setChildBoolean(const QString& name, bool value)
{
    setChildText(name, values::formatBoolean(value));
}

qint32 Node::childInteger(const QString& name) const
{
    return values::parseInteger(childText(name));
}

void Node::setChildInteger(const QString& name, qint32 value)
{
    setChildText(name, values::formatInteger(value));
}

quint32 Node::childUnsigned(const QString& name) const
{
    return values::parseUnsigned(childText(name));
}

void Node::setChildUnsigned(const QString& name, quint32 value)
{
    setChildText(name, values::formatUnsigned(value));
}

double Node::childDecimal(const QString& name) const
{
    return values::parseDecimal(childText(name));
}

void Node::setChildDecimal(const QString& name, double value, int maxDecimals, int minDecimals)
{
    setChildText(name, values::formatDecimal(value, maxDecimals, minDecimals));
}

QDate Node::childDate(const QString& name) const
{
    return values::parseDate(childText(name));
}

void Node::setChildDate(const QString& name, const QDate& value)
{
    setChildText(name, values::formatDate(value));
}

QByteArray Node::toXml(bool indent) const
{
    requireElement();
    xmlBufferPtr buffer = xmlBufferCreate();
    // Level 0 starts indentation at this element; the dump has no XML declaration.
    xmlNodeDump(buffer, m_document.get(), m_node, 0, indent ? 1 : 0);
    const QByteArray result(reinterpret_cast<const char*>(xmlBufferContent(buffer)),
                            xmlBufferLength(buffer));
    xmlBufferFree(buffer);
    return result;
}

} // namespace platform::xml
