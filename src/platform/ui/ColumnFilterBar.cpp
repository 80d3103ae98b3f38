/*
 * A row of line edits, one per name, placed over the grid's columns. The constructor creates the
 * edits and connects the header and scroll-bar signals to align. align positions each edit from
 * the header's section geometry, and show and resize events call it again. When editing finishes,
 * each edit reports its column index and text through filterEdited.
 */
#include "platform/ui/ColumnFilterBar.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>

namespace platform::ui {

ColumnFilterBar::ColumnFilterBar(QTableView* grid, const QStringList& captions,
                                 const QStringList& names, QWidget* parent)
    : QWidget(parent), m_grid(grid)
{
    for (int i = 0; i < names.size(); ++i) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QStringLiteral("szuro_") + names[i]);
        e->setPlaceholderText(QStringLiteral("szűrő"));
        e->setToolTip(QStringLiteral("Szűrés: ") + captions.value(i));
        // i and e are captured by value, so each edit reports its own column; editingFinished
        // fires on Enter and when the edit loses focus.
        connect(e, &QLineEdit::editingFinished, this,
                [this, i, e] { emit filterEdited(i, e->text()); });
        m_edits << e;
    }
    // The bar is exactly one edit tall; with no names it takes no height.
    setFixedHeight(m_edits.isEmpty() ? 0 : m_edits[0]->sizeHint().height());
    QHeaderView* header = m_grid->horizontalHeader();
    connect(header, &QHeaderView::sectionResized, this, &ColumnFilterBar::align);
    connect(header, &QHeaderView::sectionMoved, this, &ColumnFilterBar::align);
    connect(header, &QHeaderView::geometriesChanged, this, &ColumnFilterBar::align);
    connect(m_grid->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &ColumnFilterBar::align);
}

void ColumnFilterBar::clearAll()
{
    for (QLineEdit* e : m_edits)
        e->clear();
}

void ColumnFilterBar::align()
{
    QHeaderView* header = m_grid->horizontalHeader();
    // The horizontal gap between the grid's viewport and this bar, taken in global coordinates.
    // Example: a viewport at x 120 and a bar at x 100 give an offset of 20, so a section at
    // viewport position 50 lands at 70 in the bar.
    const int offset =
        m_grid->viewport()->mapToGlobal(QPoint(0, 0)).x() - mapToGlobal(QPoint(0, 0)).x();
    for (int i = 0; i < m_edits.size(); ++i) {
        QLineEdit* e = m_edits[i];
        // Edit i follows logical section i; sectionViewportPosition already includes moved
        // sections and the horizontal scroll.
        e->setVisible(!header->isSectionHidden(i));
        e->setGeometry(offset + header->sectionViewportPosition(i), 0, header->sectionSize(i),
                       height());
    }
}

void ColumnFilterBar::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    align();
}

void ColumnFilterBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    align();
}

} // namespace platform::ui
