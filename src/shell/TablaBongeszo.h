#pragma once

#include "platform/db/Connection.h"

#include <QAbstractTableModel>
#include <QSet>
#include <QStringList>
#include <QVector>

#include <vector>

namespace shell {

/// The rows of one table of the program's database, for the table browser: browsed page by
/// page, edited cell by cell, rows added and deleted. Only a name from the database's own
/// table list is opened and only one of the table's own columns orders it; the typed text
/// never reaches the SQL. Rows are found again by the table's primary key; a table without
/// one is shown read-only.
class TablaBongeszo : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kLap = 500;

    explicit TablaBongeszo(platform::db::Connection& db, QObject* parent = nullptr);

    /// The tables that may be browsed: all of the database's own, except the technical
    /// user's, whose secrets are never shown.
    QStringList tablak();

    /// Closes the current table and opens the one named (without regard to case); false,
    /// and left closed, when the database has no such table.
    bool megnyitas(const QString& nev);
    void bezaras();
    bool nyitva() const { return !m_tabla.isEmpty(); }
    const QString& tabla() const { return m_tabla; }
    const QStringList& oszlopok() const { return m_oszlopok; }
    bool szerkesztheto() const { return nyitva() && !m_kulcs.isEmpty(); }
    /// Rows can be added when the key is a single auto-increment column.
    bool bovitheto() const { return nyitva() && m_automatikus; }

    /// Orders the rows by one of the table's columns ("" : the table's own order); false when
    /// no table is open or the table has no such column.
    bool rendezes(const QString& oszlop);
    const QString& rendezo() const { return m_rendezo; }

    /// Reads the rows again from the first page.
    void frissites();
    /// Appends an empty row that stores nothing until its first cell is written (then it is
    /// inserted with that value); returns its index, or -1 when rows cannot be added. A second
    /// call while such a row waits returns that row.
    int ujSor();
    /// The empty row `ujSor` added and no cell was written into yet, or -1.
    int fuggoSor() const { return m_fuggo; }
    /// Drops that row, when there is one (nothing was stored for it).
    void fuggoElvetese();
    /// Deletes a row from the table; false when it failed (the failure is shown).
    bool sorTorlese(int sor);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value,
                 int role = Qt::EditRole) override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    QString sorrend() const;
    QString kulcsFeltetel() const;
    platform::db::Params kulcsErtekek(const QVector<QVariant>& sor) const;
    QString kulcsSzoveg(const QVector<QVariant>& sor) const;
    bool sorUjraolvasasa(int sor, const platform::db::Params& kulcs);
    bool fuggoBeszurasa(int oszlop, const QVariant& uj);
    QVariant tarolando(int oszlop, const QVariant& ertek) const;
    /// The next page, without the rows already shown.
    std::vector<QVector<QVariant>> lapOlvasas();

    platform::db::Connection& m_db;
    QString m_tabla;
    QStringList m_oszlopok;
    QStringList m_tipusok;     ///< DATA_TYPE of each column
    QVector<int> m_kulcs;      ///< columns of the primary key
    bool m_automatikus = false; ///< a one-column auto-increment key
    QString m_rendezo;
    std::vector<QVector<QVariant>> m_sorok;
    QSet<QString> m_kulcsok;   ///< keys of the rows shown
    QSet<QString> m_beszurtak; ///< keys of the rows added here
    int m_olvasott = 0;        ///< rows read from the pages so far
    int m_fuggo = -1;          ///< the added row not stored yet
    bool m_vege = true;
};

} // namespace shell
