/*
 * Shows the cursor through a RegisterModell and keeps the selection and the cursor's current row
 * in step in both directions. aktualisMutatasa moves the selection to the cursor's index whenever
 * the cursor or the model changes. The selection signals move the cursor back only when the user
 * caused them, which the m_szinkron flag tells apart.
 */
#include "masterdata/windows/KurzorRacs.h"

#include "masterdata/Kurzor.h"
#include "masterdata/RegisterModell.h"

#include <QHeaderView>

#include <algorithm>

namespace masterdata::windows {

KurzorRacs::KurzorRacs(Kurzor& kurzor, QWidget* parent)
    : KurzorRacs(kurzor, kurzor.leiro().racs, parent)
{
}

KurzorRacs::KurzorRacs(Kurzor& kurzor, QList<RacsOszlop> oszlopok, QWidget* parent)
    : QTableView(parent), m_kurzor(kurzor)
{
    m_modell = new RegisterModell(m_kurzor, std::move(oszlopok), this);
    setModel(m_modell);
    // Read-only, with one whole row selected at a time. Tab leaves the grid instead of moving
    // between cells.
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setStretchLastSection(true);
    alapSzelessegek();
    connect(&m_kurzor, &Kurzor::aktualisValtozott, this, &KurzorRacs::aktualisMutatasa);
    connect(m_modell, &QAbstractItemModel::modelReset, this, &KurzorRacs::aktualisMutatasa);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& i) {
                if (!m_szinkron && i.isValid())
                    m_kurzor.ugras(i.row());
            });
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& i) {
                if (m_szinkron || !i.isValid() || i.column() == m_oszlop)
                    return;
                m_oszlop = i.column();
                emit oszlopValtozott(m_oszlop);
            });
    aktualisMutatasa();
}

void KurzorRacs::alapSzelessegek()
{
    for (int i = 0; i < m_modell->oszlopok().size(); ++i) {
        const int w = m_modell->oszlopok()[i].szelesseg;
        // A width of zero or less falls back to the header's default section width.
        setColumnWidth(i, w > 0 ? w : horizontalHeader()->defaultSectionSize());
    }
}

void KurzorRacs::aktualisMutatasa()
{
    // Set while the grid follows the cursor, so the selection signals fired here call neither
    // ugras nor oszlopValtozott back.
    m_szinkron = true;
    const int i = m_kurzor.index();
    if (i >= 0 && i < m_modell->rowCount()) {
        // The remembered column is clamped to the model: for example, column 5 in a three-column
        // model becomes 2.
        const QModelIndex idx =
            m_modell->index(i, std::clamp(m_oszlop, 0, m_modell->columnCount() - 1));
        selectionModel()->setCurrentIndex(
            idx, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        scrollTo(idx);
    } else {
        // An index outside the rows, such as a negative one, leaves nothing selected.
        selectionModel()->clear();
    }
    m_szinkron = false;
}

} // namespace masterdata::windows
