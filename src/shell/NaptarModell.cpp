/*
 * Presents Naptar's rows in view to Qt views as a three-column table. It stores no days itself and
 * reads counts and days from Naptar on every request, so after changing the Naptar or the year its
 * owner must call frissites, sorValtozott or evBeallitasa for views to update.
 */
#include "shell/NaptarModell.h"

namespace shell {

void NaptarModell::evBeallitasa(const QString& ev)
{
    // The same year sends no signal.
    if (ev == m_ev)
        return;
    m_ev = ev;
    // Only the weekday column depends on the year, so only that column is signalled. The signal is
    // skipped with no rows, where index(-1, …) would be invalid.
    if (rowCount() > 0)
        emit dataChanged(index(0, Milyennap), index(rowCount() - 1, Milyennap));
}

void NaptarModell::frissites()
{
    // An empty reset pair makes views query the row count and every cell again after Naptar's rows
    // in view changed.
    beginResetModel();
    endResetModel();
}

void NaptarModell::sorValtozott(int sor)
{
    if (sor >= 0 && sor < rowCount())
        emit dataChanged(index(sor, 0), index(sor, ColumnCount - 1));
}

int NaptarModell::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_naptar.sorokSzama();
}

int NaptarModell::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant NaptarModell::data(const QModelIndex& index, int role) const
{
    // The row check guards a request that arrives after Naptar shrank but before a reset reached
    // the view.
    if (!index.isValid() || index.row() >= rowCount() || role != Qt::DisplayRole)
        return {};
    const Naptar::Nap& nap = m_naptar.nap(index.row());
    switch (index.column()) {
    case Kod:
        return nap.kod;
    case Nev:
        return nap.nev;
    case Milyennap:
        // Computed on each request from m_ev; this gives empty when m_ev and the key form no valid
        // date.
        return Naptar::milyennap(m_ev, nap.kod);
    default:
        return {};
    }
}

QVariant NaptarModell::headerData(int section, Qt::Orientation orientation, int role) const
{
    static const char* const kCimek[ColumnCount] = {"Dátum", "Névnap", "Nap"};
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0
        || section >= ColumnCount)
        return {};
    return QString::fromUtf8(kCimek[section]);
}

} // namespace shell
