#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

#include <memory>

struct _xmlDoc;
struct _xmlNode;

namespace platform::xml {

/// An element of a DOM document (libxml2). A node shares the ownership of its document, so
/// the document lives while any of its nodes is held. Child access by name finds the first
/// child element of that local name in the namespace asked for (by default the element's
/// own) and, when there is none, appends one: children appear in the order first touched.
class Node {
public:
    Node() = default;
    Node(std::shared_ptr<_xmlDoc> document, _xmlNode* element);

    bool isNull() const { return m_node == nullptr; }
    QString localName() const;
    QString namespaceUri() const;
    QString prefix() const;

    /// The element's text; throws XmlError when it has child elements.
    QString text() const;
    /// Replaces the element's content with the text (escaped when written).
    void setText(const QString& value);

    /// The first child element of that name in this element's namespace, created when missing.
    Node child(const QString& name) const;
    /// The same in another namespace; a new element takes the prefix declared for it in scope.
    Node child(const QString& name, const QString& namespaceUri) const;
    /// The first such child, or a null node; never creates one.
    Node findChild(const QString& name) const;
    Node findChild(const QString& name, const QString& namespaceUri) const;
    /// Number of child elements (of any name).
    int childElementCount() const;
    /// The child elements in document order.
    QList<Node> childElements() const;

    /// Declares a namespace prefix on this element.
    void declareNamespace(const QString& prefix, const QString& namespaceUri);

    // Typed value children: the writers create the child when missing, the readers too
    // (as every child access does) and throw ConversionError on a text of another kind.
    QString childText(const QString& name) const { return child(name).text(); }
    void setChildText(const QString& name, const QString& value) { child(name).setText(value); }
    bool childBoolean(const QString& name) const;
    void setChildBoolean(const QString& name, bool value);
    qint32 childInteger(const QString& name) const;
    void setChildInteger(const QString& name, qint32 value);
    quint32 childUnsigned(const QString& name) const;
    void setChildUnsigned(const QString& name, quint32 value);
    double childDecimal(const QString& name) const;
    void setChildDecimal(const QString& name, double value, int maxDecimals, int minDecimals);
    QDate childDate(const QString& name) const;
    void setChildDate(const QString& name, const QDate& value);

    /// The element and its descendants as XML text (no declaration), indented when asked.
    QByteArray toXml(bool indent) const;

    _xmlNode* handle() const { return m_node; }
    const std::shared_ptr<_xmlDoc>& document() const { return m_document; }

    friend bool operator==(const Node& a, const Node& b) { return a.m_node == b.m_node; }

private:
    Node wrap(_xmlNode* element) const { return Node(m_document, element); }
    void requireElement() const;

    std::shared_ptr<_xmlDoc> m_document;
    _xmlNode* m_node = nullptr;
};

} // namespace platform::xml
