#pragma once

#include <QStringList>
#include <QStyledItemDelegate>

namespace invoicing::windows {

/// The "0.ért" cell of the item grid: an editable list of the zero-rate codes.
class NullkulcsCella : public QStyledItemDelegate {
public:
    NullkulcsCella(QStringList kodok, QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

private:
    QStringList m_kodok;
};

} // namespace invoicing::windows
