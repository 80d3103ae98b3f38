#pragma once

#include <QWidget>

class QLineEdit;
class QTableView;

namespace platform::ui {

/// A bar of filter edits over the columns of a grid, each standing over its column wherever
/// the user moves, sizes or scrolls it. Leaving an edit (or Enter in it) reports its text.
class ColumnFilterBar : public QWidget {
    Q_OBJECT
public:
    /// `names` label the edits' tool tips ("Szűrés: " + the column's caption) and name them
    /// ("szuro_" + the name), one per column of the grid's model.
    ColumnFilterBar(QTableView* grid, const QStringList& captions, const QStringList& names,
                    QWidget* parent = nullptr);

    QLineEdit* edit(int column) const { return m_edits.value(column); }
    /// Empties every edit without reporting.
    void clearAll();
    /// Places the edits over their columns again.
    void align();

signals:
    void filterEdited(int column, const QString& text);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QTableView* m_grid;
    QList<QLineEdit*> m_edits;
};

} // namespace platform::ui
