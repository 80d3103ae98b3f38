#pragma once

#include <QStringList>
#include <QStyledItemDelegate>

namespace invoicing::windows {

/// The "0.ért" cell of the item grid: an editable list of the zero-rate codes.
class NullkulcsCella : public QStyledItemDelegate {
public:
    NullkulcsCella(QStringList kodok, QObject* parent);

    /// The width a column of `racs` needs to show each code of the list and of `tovabbi`
    /// whole: codes such as "KBAET" and "KBAUK" differ only at their end.
    int oszlopSzelesseg(const QWidget& racs, const QStringList& tovabbi = {}) const;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

private:
    QStringList m_kodok;
};

} // namespace invoicing::windows
