/*
 * A table view over its own TetelModell that offers keys and double clicks to the editor's
 * callbacks before its own handling. The SzamCella delegate gives number cells a validator chosen
 * by the model's kSzamSzerep role. commitData notes whether the model took a typed value. When
 * setGepeltEnter is on, closeEditor then replays Enter to the key callback, so one Enter both
 * stores the value and makes the editor's step.
 */
#include "kozos/windows/TetelRacs.h"

#include "platform/ui/HeaderFit.h"
#include "platform/ui/NumberValidator.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>

#include <algorithm>

namespace kozos::windows {

namespace {

// A number cell refuses letters as they are typed, rather than warn after Enter.
class SzamCella : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        QWidget* w = QStyledItemDelegate::createEditor(parent, option, index);
        const QVariant szam = index.data(TetelModell::kSzamSzerep);
        // Text cells (no number role) and editors other than a line edit get no validator; whole
        // numbers only are asked for when the role is 1.
        if (auto* e = qobject_cast<QLineEdit*>(w); e && szam.isValid())
            e->setValidator(platform::ui::numberValidator(e, szam.toInt() == 1));
        return w;
    }
};

} // namespace

TetelRacs::TetelRacs(TetelForras& forras, QList<TetelOszlop> oszlopok, QWidget* parent)
    : QTableView(parent), m_modell(new TetelModell(forras, std::move(oszlopok), this))
{
    setModel(m_modell);
    setItemDelegate(new SzamCella(this));
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Any key starts editing the current cell, and double click is not among the triggers, so
    // mouseDoubleClickEvent decides what a double click does.
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed
                    | QAbstractItemView::SelectedClicked);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->hide();
    alapSzelessegek();
}

void TetelRacs::alapSzelessegek()
{
    const auto& oszlopok = m_modell->oszlopok();
    for (int i = 0; i < oszlopok.size(); ++i) {
        setColumnHidden(i, oszlopok[i].szelesseg == 0);
        if (oszlopok[i].szelesseg > 0)
            setColumnWidth(i, oszlopok[i].szelesseg);
    }
    platform::ui::widenToCaptions(horizontalHeader());
}

int TetelRacs::sor() const
{
    // With no current cell, both sor and oszlop report 0, so callbacks see cell (0, 0).
    return currentIndex().isValid() ? currentIndex().row() : 0;
}

int TetelRacs::oszlop() const
{
    return currentIndex().isValid() ? currentIndex().column() : 0;
}

void TetelRacs::kijeloles(int sor, int oszlop)
{
    const int sorok = m_modell->rowCount();
    if (sorok == 0)
        return;
    // Out-of-range targets snap to the edge: row 12 on a 10-row grid becomes row 9, and a negative
    // column becomes 0.
    const QModelIndex i = m_modell->index(std::clamp(sor, 0, sorok - 1),
                                          std::clamp(oszlop, 0, m_modell->columnCount() - 1));
    setCurrentIndex(i);
    scrollTo(i);
}

void TetelRacs::keyPressEvent(QKeyEvent* event)
{
    // Taken before handling, so a key that opens a cell editor still counts as received outside
    // editing; the after-key callback below skips it because the state is checked again.
    const bool racson = state() != QAbstractItemView::EditingState;
    if (racson && m_billentyu && currentIndex().isValid() && m_billentyu(sor(), oszlop(), *event))
        event->accept();
    else
        QTableView::keyPressEvent(event);
    if (racson && m_billentyuUtan && state() != QAbstractItemView::EditingState)
        m_billentyuUtan();
}

void TetelRacs::commitData(QWidget* editor)
{
    m_atveve = false;
    // The model emits tetelValtozott from setData only when the source accepted the value, so this
    // temporary connection tells a taken value from a refused one. It is dropped right after, so
    // later signals leave the flag alone.
    const auto kapcsolat = connect(m_modell, &TetelModell::tetelValtozott, this,
                                   [this] { m_atveve = true; });
    QTableView::commitData(editor);
    disconnect(kapcsolat);
}

void TetelRacs::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    QTableView::closeEditor(editor, hint);
    // The cell delegate ends an editor with SubmitModelCache only for Enter; a refused value
    // keeps the cursor where it was.
    if (!m_gepeltEnter || hint != QAbstractItemDelegate::SubmitModelCache || !m_atveve
        || !m_billentyu || !currentIndex().isValid())
        return;
    // Cleared first, so a taken value replays Enter only once; the callback's answer is ignored.
    m_atveve = false;
    const QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    m_billentyu(sor(), oszlop(), enter);
    if (m_billentyuUtan && state() != QAbstractItemView::EditingState)
        m_billentyuUtan();
}

void TetelRacs::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QModelIndex i = indexAt(event->position().toPoint());
    if (i.isValid() && m_duplaKattintas) {
        setCurrentIndex(i);
        // When a double-click callback is set, it is the only one asked; a false answer falls
        // through to the base view and no Enter is sent.
        if (m_duplaKattintas(i.row(), i.column()))
            return;
    } else if (i.isValid() && m_billentyu) {
        setCurrentIndex(i);
        const QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        if (m_billentyu(i.row(), i.column(), enter))
            return;
    }
    QTableView::mouseDoubleClickEvent(event);
}

} // namespace kozos::windows
