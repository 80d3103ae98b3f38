#pragma once

#include "platform/db/Connection.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>

namespace masterdata {

class Kurzor;

/// How the fragment filter compares the fragment with a column's value.
enum class SzuroSzabaly {
    KisbetusTartalmazas,  ///< lower-cased fragment in the lower-cased value
    NagybetusTartalmazas, ///< upper-cased, trimmed fragment in the upper-cased value
    /// Every row of the table gets `SZURO` := the fragment as typed, case included, occurs
    /// in the value (an empty fragment clears them all); the view keeps the marked rows.
    TaroltJelzo,
};

/// One entry of the filter's column list: the caption shown and the column it names.
struct SzuroMezo {
    QString felirat;
    QString oszlop;
};

/// One step of the type-ahead search: the column searched and how long the text may be.
struct GepelesiLepes {
    QString oszlop;
    int maxHossz = 0; ///< 0: not longer than the current row's value in that column
    bool urit = false; ///< after this step's attempt the search box starts again, found or not
};

/// A column of the register's grid.
struct RacsOszlop {
    RacsOszlop(QString mezo_, QString cim_, int szelesseg_ = 0,
               Qt::Alignment igazitas_ = Qt::AlignLeft | Qt::AlignVCenter,
               std::function<QString(const QVariant&)> formazo_ = {})
        : mezo(std::move(mezo_)), cim(std::move(cim_)), szelesseg(szelesseg_),
          igazitas(igazitas_), formazo(std::move(formazo_))
    {
    }
    QString mezo;
    QString cim;
    int szelesseg = 0; ///< pixels; 0 leaves the grid's default
    Qt::Alignment igazitas = Qt::AlignLeft | Qt::AlignVCenter;
    std::function<QString(const QVariant&)> formazo; ///< empty: the value's text
};

/// What "new" starts with in a register that numbers its rows (full registers).
struct UjSor {
    bool mehet = true;     ///< false: no row is added
    QString uzenet;        ///< shown before the row is added (or instead of it)
    QVariantMap ertekek;   ///< the code and the default values of the new row
};

/// Everything the register engine needs to know about one register's table. Column and
/// table names come only from these fixed descriptors, never from user text.
struct Leiro {
    QString tabla;
    QString kodOszlop;
    QString nevOszlop;
    QString kulcs = QStringLiteral("id"); ///< the row identity (auto-increment key)

    /// The order of `foindex` n is `rendezesek[n - 1]`.
    QStringList rendezesek;
    int kezdoFoindex = 1;
    /// The order at creation; empty means table order (by the row key).
    QString kezdoRendezes;
    /// The `foindex` values whose order the type-ahead restores; with any other value the
    /// order of the last step tried stays.
    QList<int> gepelesVisszaallitja{1, 2};
    /// Empty: the code column, then the name column.
    QList<GepelesiLepes> gepeles;

    QList<SzuroMezo> szuroMezok;
    SzuroSzabaly szuroSzabaly = SzuroSzabaly::KisbetusTartalmazas;
    QString kezdoSzuroOszlop;

    int laptetel = 10;

    /// Extra select expressions over the table alias `t` (fixed text, e.g. looked-up names).
    QStringList szamitottOszlopok;
    QList<RacsOszlop> racs;

    /// Columns the register writes; anything else is refused.
    QStringList irhatoOszlopok;
    /// The captions of the columns as the user knows them, for messages about a value
    /// (lower-case column name -> caption); a column without one is named as it is.
    QHash<QString, QString> mezoFeliratok;
    /// A row whose code is empty (after trimming) is never saved.
    bool uresKodNemMentheto = true;
    /// A non-empty text refuses deleting the row and says why.
    std::function<QString(platform::db::Connection&, const platform::db::Row&)> torlesTilalom;
    /// A non-empty text refuses writing these values over the stored row and says why.
    std::function<QString(platform::db::Connection&, const platform::db::Row& tarolt,
                          const QVariantMap& ertekek)>
        modositasTilalom;
    /// The code and defaults of a new row (full registers); empty: the user types the code.
    std::function<UjSor(Kurzor&)> ujSor;

    /// A register on `tabla` whose `foindex` 1 orders by the code and 2 by the name, opened in
    /// the order `kezdo`, its filter on the name, writing the code and the name.
    static Leiro alap(const QString& tabla, const QString& kod, const QString& nev,
                      const QString& kezdo)
    {
        Leiro l;
        l.tabla = tabla;
        l.kodOszlop = kod;
        l.nevOszlop = nev;
        l.rendezesek = {kod, nev};
        l.kezdoRendezes = kezdo;
        l.kezdoSzuroOszlop = nev;
        l.irhatoOszlopok = {kod, nev};
        return l;
    }

    QString mezoFelirat(const QString& oszlop) const
    {
        return mezoFeliratok.value(oszlop.toLower(), oszlop);
    }

    QList<GepelesiLepes> gepelesiLepesek() const
    {
        if (!gepeles.isEmpty())
            return gepeles;
        return {{kodOszlop, 0}, {nevOszlop, 0}};
    }
};

} // namespace masterdata
