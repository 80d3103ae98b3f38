#pragma once

#include "platform/xml/XmlNode.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace platform::xml {

/// An XML DOM document of version "1.0" (libxml2).
class Document {
public:
    /// A new document whose element is `rootName` in `namespaceUri`, declared as the default
    /// namespace (the element has no prefix).
    static Document create(const QString& rootName, const QString& namespaceUri);
    /// Parses a document; throws XmlError with the parser's reason when it is not well-formed.
    static Document parse(const QByteArray& xml);

    Node root() const { return m_root; }
    /// The whole document with its XML declaration (UTF-8), indented when asked.
    QByteArray toXml(bool indent) const;

private:
    explicit Document(std::shared_ptr<_xmlDoc> document);

    std::shared_ptr<_xmlDoc> m_document;
    Node m_root;
};

} // namespace platform::xml
