#pragma once

#include "shell/Naptar.h"

#include <QAbstractTableModel>

namespace shell {

/// The calendar's grid: the days in view with their key, name days and the weekday in the
/// year chosen in the window.
class NaptarModell : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Kod, Nev, Milyennap, ColumnCount };

    explicit NaptarModell(const Naptar& naptar, QObject* parent = nullptr)
        : QAbstractTableModel(parent), m_naptar(naptar) {}

    /// The year the weekdays are shown for.
    void evBeallitasa(const QString& ev);
    /// Call after the days in view changed (load, filter).
    void frissites();
    /// Call after one day's name changed.
    void sorValtozott(int sor);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    const Naptar& m_naptar;
    QString m_ev;
};

} // namespace shell
