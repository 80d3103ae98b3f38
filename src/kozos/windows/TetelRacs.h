#pragma once

#include "kozos/windows/TetelModell.h"

#include <QTableView>

#include <functional>

class QKeyEvent;

namespace kozos::windows {

/// The line-editor grid of the document editors: the lines of a TetelForras, typed into
/// cell by cell, with the editor's own walk on Enter and other keys (pickers, jumps).
class TetelRacs : public QTableView {
    Q_OBJECT
public:
    /// A key pressed on cell (`sor`, `oszlop`) while no cell is being edited; true when the
    /// editor handled it. A double click arrives as Enter.
    using Billentyu = std::function<bool(int sor, int oszlop, const QKeyEvent& billentyu)>;

    TetelRacs(TetelForras& forras, QList<TetelOszlop> oszlopok, QWidget* parent = nullptr);

    TetelModell* modell() const { return m_modell; }
    void setBillentyu(Billentyu billentyu) { m_billentyu = std::move(billentyu); }
    /// The Enter that takes a typed value also arrives as Enter: one Enter, the value and
    /// the step after it. Off: the value is taken and a second Enter steps on.
    void setGepeltEnter(bool be) { m_gepeltEnter = be; }
    /// A double click on cell (`sor`, `oszlop`); true when the editor handled it. Unset: a
    /// double click arrives as Enter.
    void setDuplaKattintas(std::function<bool(int sor, int oszlop)> kattintas)
    {
        m_duplaKattintas = std::move(kattintas);
    }
    /// Runs after every key the grid received while no cell was being edited, and after the
    /// Enter that took a typed value, once the key was handled (by the editor or by the
    /// grid's own move).
    void setBillentyuUtan(std::function<void()> utan) { m_billentyuUtan = std::move(utan); }

    int sor() const;
    int oszlop() const;
    /// Selects a cell (clamped to the grid).
    void kijeloles(int sor, int oszlop);
    /// Gives every column its design width.
    void alapSzelessegek();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void commitData(QWidget* editor) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    TetelModell* m_modell;
    Billentyu m_billentyu;
    std::function<bool(int, int)> m_duplaKattintas;
    std::function<void()> m_billentyuUtan;
    bool m_gepeltEnter = false;
    bool m_atveve = false; ///< the last cell editor's value was taken
};

} // namespace kozos::windows
