#include "invoicing/windows/NullkulcsCella.h"

#include <QComboBox>

namespace invoicing::windows {

NullkulcsCella::NullkulcsCella(QStringList kodok, QObject* parent)
    : QStyledItemDelegate(parent), m_kodok(std::move(kodok))
{
}

QWidget* NullkulcsCella::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                      const QModelIndex&) const
{
    auto* doboz = new QComboBox(parent);
    doboz->setEditable(true);
    doboz->addItems(m_kodok);
    return doboz;
}

void NullkulcsCella::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    static_cast<QComboBox*>(editor)->setCurrentText(index.data(Qt::EditRole).toString());
}

void NullkulcsCella::setModelData(QWidget* editor, QAbstractItemModel* model,
                                  const QModelIndex& index) const
{
    model->setData(index, static_cast<QComboBox*>(editor)->currentText(), Qt::EditRole);
}

} // namespace invoicing::windows
