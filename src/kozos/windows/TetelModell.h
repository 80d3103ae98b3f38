#pragma once

#include "kozos/TetelForras.h"

#include <QAbstractTableModel>
#include <QList>

#include <functional>

namespace kozos::windows {

/// A column of a line-editor grid.
struct TetelOszlop {
    TetelOszlop(QString mezo_, QString cim_, int szelesseg_ = 60, bool szerkesztheto_ = false,
                bool jelolo_ = false, Qt::Alignment igazitas_ = Qt::AlignLeft | Qt::AlignVCenter,
                std::function<QString(const QVariant&)> formazo_ = {})
        : mezo(std::move(mezo_)), cim(std::move(cim_)), szelesseg(szelesseg_),
          szerkesztheto(szerkesztheto_), jelolo(jelolo_), igazitas(igazitas_),
          formazo(std::move(formazo_))
    {
    }
    QString mezo;
    QString cim;
    int szelesseg = 60;          ///< pixels; 0 hides the column
    bool szerkesztheto = false;  ///< the user types into it
    bool jelolo = false;         ///< a red marker cell (row number, picker cells)
    Qt::Alignment igazitas = Qt::AlignLeft | Qt::AlignVCenter;
    std::function<QString(const QVariant&)> formazo; ///< empty: the value's text
};

/// The lines of a document editor as a grid model: it reads and writes them through the
/// editor logic's TetelForras, nothing of its own.
class TetelModell : public QAbstractTableModel {
    Q_OBJECT
public:
    /// What a cell holds as a number: 1 a whole number, 2 a fraction, none a text.
    static constexpr int kSzamSzerep = Qt::UserRole + 1;

    TetelModell(TetelForras& forras, QList<TetelOszlop> oszlopok, QObject* parent = nullptr);

    const QList<TetelOszlop>& oszlopok() const { return m_oszlopok; }
    /// The index of the column of a field (-1 when there is none).
    int oszlop(const QString& mezo) const;
    /// The lines changed behind the model's back (a pick, padding, totals).
    void frissites();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

signals:
    /// A typed value was taken (the totals may have changed).
    void tetelValtozott(int sor);

private:
    TetelForras& m_forras;
    QList<TetelOszlop> m_oszlopok;
    int m_sorok = 0;
};

} // namespace kozos::windows
