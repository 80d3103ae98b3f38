#include "invoicing/windows/NullkulcsCella.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QScrollBar>
#include <QStyle>

namespace invoicing::windows {

namespace {

/// Room for a text in a cell of `w`: the style's text margins on both sides and the grid line.
int cellaSzelesseg(const QWidget& w, const QString& szoveg)
{
    const int margo = w.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &w) + 1;
    return w.fontMetrics().horizontalAdvance(szoveg) + 2 * margo + 1;
}

} // namespace

NullkulcsCella::NullkulcsCella(QStringList kodok, QObject* parent)
    : QStyledItemDelegate(parent), m_kodok(std::move(kodok))
{
}

int NullkulcsCella::oszlopSzelesseg(const QWidget& racs, const QStringList& tovabbi) const
{
    int szeles = 0;
    for (const QStringList* kodok : {&m_kodok, &tovabbi}) {
        for (const QString& kod : *kodok)
            szeles = std::max(szeles, cellaSzelesseg(racs, kod));
    }
    return szeles;
}

QWidget* NullkulcsCella::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                      const QModelIndex&) const
{
    auto* doboz = new QComboBox(parent);
    doboz->setEditable(true);
    doboz->addItems(m_kodok);
    // The list is as wide as its longest entry, not as the narrow cell: the codes read whole.
    QAbstractItemView* lista = doboz->view();
    const int keret = 2 * lista->frameWidth() + lista->verticalScrollBar()->sizeHint().width();
    lista->setMinimumWidth(lista->sizeHintForColumn(0) + keret);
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
