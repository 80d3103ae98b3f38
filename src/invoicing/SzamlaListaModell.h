#pragma once

#include "invoicing/SzamlaCsalad.h"
#include "kozos/SzamlaOsszegzes.h"

#include "masterdata/KurzorLapok.h"
#include "platform/db/Result.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QVector>

#include <functional>

namespace masterdata {
class Kurzor;
}

namespace invoicing {

/// A column of an invoice list: a stored field or one computed from the row.
struct ListaOszlop {
    enum class Fajta { Szoveg, Osszeg, Datum, Szam };
    QString mezo;
    QString cim;
    Fajta fajta = Fajta::Szoveg;
    int szelesseg = 80;
    std::function<QVariant(const platform::db::Row&)> szamitott; ///< empty: the stored field
    /// The text the grid shows, as SQL over the header row `t`, for the column filter (empty:
    /// the stored field as it is).
    QString szuroSql = {};
    /// A forint amount of the invoice summed from its lines in `tetelTabla`, as its print
    /// gives it (`Nincs`: not such a column).
    enum class Forint { Nincs, Netto, Afa };
    Forint forint = Forint::Nincs;
    QString tetelTabla = {};
    /// The name the header cursor filters the column by.
    QString szuroNev() const
    {
        return szuroSql.isEmpty() ? mezo : QStringLiteral("szuro_") + mezo;
    }
};

/// The headers of an invoice list as a grid model: the rows of the header cursor's view,
/// read page by page as the grid shows them, never the whole table.
class SzamlaListaModell : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kLap = masterdata::KurzorLapok::kLap;

    SzamlaListaModell(masterdata::Kurzor& kurzor, QList<ListaOszlop> oszlopok,
                      QObject* parent = nullptr);

    /// The pages of the list window: invoicing, finance and tax-authority state, as the
    /// family shows them (currency and forint columns, no VAT columns in reverse charge).
    static QList<ListaOszlop> szamlazasOszlopok(const SzamlaCsalad& c = SzamlaCsalad::belfoldi());
    static QList<ListaOszlop> penzugyiOszlopok(const SzamlaCsalad& c = SzamlaCsalad::belfoldi());
    static QList<ListaOszlop> navOszlopok(const SzamlaCsalad& c = SzamlaCsalad::belfoldi());
    /// The current invoice's lines below the pages, captioned as the family's amounts are
    /// kept (forints or the invoice's currency).
    static QList<ListaOszlop> tetelOszlopok(const SzamlaCsalad& c = SzamlaCsalad::belfoldi());
    /// The filter texts of the three pages' columns as computed columns of the header
    /// cursor ("expression AS name"), so that a filter finds what the grid shows.
    static QStringList szuroOszlopok(const SzamlaCsalad& c);

    const QList<ListaOszlop>& oszlopok() const { return m_oszlopok; }
    /// The value of a cell before formatting (numbers as numbers).
    QVariant ertek(int sor, int oszlop) const;
    /// A value as the grid shows it.
    static QString szoveg(const QVariant& ertek, ListaOszlop::Fajta fajta);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    const platform::db::Result& lap(int sor) const;
    /// The forint amounts of the page holding row `sor`, read with its lines.
    const QVector<kozos::SzamlaOsszegzes::Osszeg>& forintok(int sor, const QString& tetelTabla) const;
    void lapokTorlese();
    void ujraolvas();
    void adatokValtoztak();

    masterdata::Kurzor& m_kurzor;
    QList<ListaOszlop> m_oszlopok;
    int m_darab = 0;
    mutable masterdata::KurzorLapok m_lapok;
    mutable QHash<int, QVector<kozos::SzamlaOsszegzes::Osszeg>> m_forintok;
};

} // namespace invoicing
