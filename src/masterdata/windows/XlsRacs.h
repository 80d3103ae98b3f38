#pragma once

#include "masterdata/Leiro.h"

#include <QWidget>

class QLineEdit;

namespace masterdata {
class Kurzor;
}
namespace platform::ui {
class ColumnFilterBar;
}

namespace masterdata::windows {

class KurzorRacs;

/// The spreadsheet-style page of a full register: a second grid on the register's cursor
/// with a bar of column filters over its columns (Enter in a filter keeps the rows whose
/// column contains the text, case ignored; an empty filter drops it). The user's column
/// widths and order are kept in the program's layout store under `tarolasiKulcs`.
class XlsRacs : public QWidget {
    Q_OBJECT
public:
    XlsRacs(Kurzor& kurzor, QList<RacsOszlop> oszlopok, QString tarolasiKulcs,
            QWidget* parent = nullptr);

    KurzorRacs* racs() const { return m_racs; }
    /// The filter edit over column `i`.
    QLineEdit* szuro(int i) const;
    /// A funnel button in each filter edit that filters its column by the edit's text, as
    /// Enter in it does.
    void szuroGombok();
    /// Column titles over two lines: a header two text lines high, each title wrapped at a
    /// word boundary within its column rather than elided.
    void ketSorosCimek();
    /// Back to the design widths and order; the saved layout is forgotten.
    void alapba();
    /// Empties the filter bar and drops the cursor's column filters.
    void szurokTorlese();
    /// Writes the current widths and order into the layout store.
    void mentes();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void szures(int i, const QString& szoveg);

    Kurzor& m_kurzor;
    KurzorRacs* m_racs = nullptr;
    platform::ui::ColumnFilterBar* m_sav = nullptr;
    QString m_kulcs;
    QByteArray m_alap;
    bool m_betoltve = false;
};

} // namespace masterdata::windows
