/*
 * Presents the element children of one owner that share a name and the owner's namespace as an
 * indexed list over the libxml2 tree. Typed wrappers store text or unsigned numbers in those
 * items. Reading and positioning re-walk the owner's child chain each time, so indexes follow the
 * current tree and nothing is cached; count and item are linear, and clear is quadratic. New items
 * are made in the owner's document and namespace. A null owner throws XmlError and a bad index
 * throws IndexError.
 */
#include "platform/xml/XmlNodeList.h"

#include "platform/xml/XmlError.h"
#include "platform/xml/XmlValues.h"

#include <libxml/tree.h>

namespace platform::xml {

namespace {

// An item must be an element (text, comments and the like are skipped), have the given UTF-8 name,
// and carry the owner's own namespace pointer, so a same-named child in another namespace is not
// counted.
bool isItem(const xmlNode* n, const xmlNode* owner, const QByteArray& name)
{
    return n->type == XML_ELEMENT_NODE
        && xmlStrEqual(n->name, reinterpret_cast<const xmlChar*>(name.constData()))
        && n->ns == owner->ns;
}

[[noreturn]] void outside(int index, int count)
{
    throw IndexError(QStringLiteral("list index %1 out of bounds (%2 items)")
                         .arg(index)
                         .arg(count)
                         .toStdString());
}

xmlNode* ownerOf(const Node& owner)
{
    if (owner.isNull())
        throw XmlError("list without an owner element");
    return owner.handle();
}

} // namespace

NodeList::NodeList(Node owner, QString itemName)
    : m_owner(std::move(owner)), m_itemName(std::move(itemName))
{
}

int NodeList::count() const
{
    const QByteArray name = m_itemName.toUtf8();
    int n = 0;
    const xmlNode* owner = ownerOf(m_owner);
    for (const xmlNode* c = owner->children; c != nullptr; c = c->next)
        n += isItem(c, owner, name) ? 1 : 0;
    return n;
}

Node NodeList::item(int index) const
{
    const QByteArray name = m_itemName.toUtf8();
    int i = 0;
    const xmlNode* owner = ownerOf(m_owner);
    for (xmlNode* c = owner->children; c != nullptr; c = c->next) {
        // The index >= 0 test follows i++, so a negative index never matches and ends in
        // IndexError. For index 2, the third matching child is returned, however many other
        // children lie between.
        if (isItem(c, owner, name) && i++ == index && index >= 0)
            return Node(m_owner.document(), c);
    }
    outside(index, count());
}

Node NodeList::add()
{
    const QByteArray name = m_itemName.toUtf8();
    xmlNode* owner = ownerOf(m_owner);
    xmlNode* item = xmlNewDocNode(m_owner.document().get(), owner->ns,
                                  reinterpret_cast<const xmlChar*>(name.constData()), nullptr);
    xmlAddChild(owner, item);
    return Node(m_owner.document(), item);
}

Node NodeList::insert(int index)
{
    const int n = count();
    if (index < 0 || index > n)
        outside(index, n);
    if (n == 0)
        return add();
    const QByteArray name = m_itemName.toUtf8();
    xmlNode* owner = ownerOf(m_owner);
    xmlNode* item = xmlNewDocNode(m_owner.document().get(), owner->ns,
                                  reinterpret_cast<const xmlChar*>(name.constData()), nullptr);
    // Appending at index == count goes right after the last item rather than through add, so the
    // new item stays beside its siblings even when other children follow them.
    if (index == n)
        xmlAddNextSibling(this->item(n - 1).handle(), item);
    else
        xmlAddPrevSibling(this->item(index).handle(), item);
    return Node(m_owner.document(), item);
}

void NodeList::remove(int index)
{
    xmlNode* item = this->item(index).handle();
    xmlUnlinkNode(item);
    xmlFreeNode(item);
}

void NodeList::clear()
{
    while (count() > 0)
        remove(0);
}

Node TextNodeList::add(const QString& value)
{
    Node item = m_list.add();
    item.setText(value);
    return item;
}

Node TextNodeList::insert(int index, const QString& value)
{
    Node item = m_list.insert(index);
    item.setText(value);
    return item;
}

quint32 UnsignedNodeList::value(int index) const
{
    return values::parseUnsigned(m_list.item(index).text());
}

Node UnsignedNodeList::add(quint32 value)
{
    Node item = m_list.add();
    item.setText(values::formatUnsigned(value));
    return item;
}

Node UnsignedNodeList::insert(int index, quint32 value)
{
    Node item = m_list.insert(index);
    item.setText(values::formatUnsigned(value));
    return item;
}

} // namespace platform::xml
