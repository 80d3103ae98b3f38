#pragma once

#include "masterdata/Leiro.h"

#include <QTableView>

namespace masterdata {
class Kurzor;
class RegisterModell;
} // namespace masterdata

namespace masterdata::windows {

/// A grid on a register cursor: it shows the cursor's view page by page, follows its
/// current row, and moves the cursor when the user selects another row.
class KurzorRacs : public QTableView {
    Q_OBJECT
public:
    explicit KurzorRacs(Kurzor& kurzor, QWidget* parent = nullptr);
    /// A grid with its own columns (a second grid on the same cursor).
    KurzorRacs(Kurzor& kurzor, QList<RacsOszlop> oszlopok, QWidget* parent = nullptr);

    /// Gives every column the width its descriptor says.
    void alapSzelessegek();

    Kurzor& kurzor() { return m_kurzor; }
    RegisterModell* modell() const { return m_modell; }

signals:
    /// The user moved the current cell to another column (by key or click); the grid
    /// following its cursor keeps the column.
    void oszlopValtozott(int oszlop);

private:
    void aktualisMutatasa();

    Kurzor& m_kurzor;
    RegisterModell* m_modell = nullptr;
    bool m_szinkron = false;
    int m_oszlop = 0;
};

} // namespace masterdata::windows
