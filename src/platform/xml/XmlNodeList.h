#pragma once

#include "platform/xml/XmlNode.h"

#include <QString>

namespace platform::xml {

/// The children of one name of an owner element, seen as a list: only those children count,
/// whatever else the owner holds. New items are elements in the owner's namespace.
class NodeList {
public:
    NodeList() = default;
    NodeList(Node owner, QString itemName);

    int count() const;
    /// The index-th item from 0; throws IndexError outside 0..count-1.
    Node item(int index) const;
    /// A new item as the owner's last child.
    Node add();
    /// A new item before the index-th one (index == count: after the last item);
    /// throws IndexError outside 0..count.
    Node insert(int index);
    /// Removes the index-th item; throws IndexError outside 0..count-1.
    void remove(int index);
    void clear();

    const Node& owner() const { return m_owner; }
    const QString& itemName() const { return m_itemName; }

private:
    Node m_owner;
    QString m_itemName;
};

/// A list whose items are bound to a class derived from Node.
template <class T>
class TypedNodeList {
public:
    TypedNodeList() = default;
    TypedNodeList(Node owner, QString itemName) : m_list(std::move(owner), std::move(itemName)) {}

    int count() const { return m_list.count(); }
    T item(int index) const { return T(m_list.item(index)); }
    T add() { return T(m_list.add()); }
    T insert(int index) { return T(m_list.insert(index)); }
    void remove(int index) { m_list.remove(index); }
    void clear() { m_list.clear(); }

private:
    NodeList m_list;
};

/// A list whose items hold text.
class TextNodeList {
public:
    TextNodeList() = default;
    TextNodeList(Node owner, QString itemName) : m_list(std::move(owner), std::move(itemName)) {}

    int count() const { return m_list.count(); }
    QString value(int index) const { return m_list.item(index).text(); }
    Node add(const QString& value);
    Node insert(int index, const QString& value);
    void remove(int index) { m_list.remove(index); }
    void clear() { m_list.clear(); }

private:
    NodeList m_list;
};

/// A list whose items hold unsigned integers.
class UnsignedNodeList {
public:
    UnsignedNodeList() = default;
    UnsignedNodeList(Node owner, QString itemName)
        : m_list(std::move(owner), std::move(itemName))
    {
    }

    int count() const { return m_list.count(); }
    /// Throws ConversionError when the item's text is not an unsigned integer.
    quint32 value(int index) const;
    Node add(quint32 value);
    Node insert(int index, quint32 value);
    void remove(int index) { m_list.remove(index); }
    void clear() { m_list.clear(); }

private:
    NodeList m_list;
};

} // namespace platform::xml
