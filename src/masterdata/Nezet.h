#pragma once

#include "platform/db/Result.h"
#include "platform/db/SqlText.h"
#include "masterdata/Leiro.h"

#include <QMap>

namespace masterdata {

/// What a register cursor shows (order, fragment filter, link to a master row) and the
/// statements that read it. Identifiers come only from the table's own column list;
/// every value, the fragment included, is a bound parameter.
class Nezet {
public:
    Nezet(const Leiro& leiro, QStringList oszlopok);

    QString rend;         ///< order column; empty: table order
    QString szuroOszlop;  ///< column of the fragment filter
    QString toredek;      ///< the fragment in force; empty: no filter
    QString kotesOszlop;  ///< the link column; empty: no link
    QVariant kotesErtek;
    /// Column filters of a spreadsheet-style grid: lower-case column name -> text.
    QMap<QString, QString> oszlopSzurok;
    /// Keys of rows saved while the filters were on: they stay in view, whatever the
    /// filters say, until a filter is set again.
    QList<qlonglong> megtartott;

    /// A fragment or a column filter narrows the view.
    bool szurt() const;

    bool vanOszlop(const QString& nev) const;
    /// `t.`nev`` for a column of the table; throws for any other name.
    QString oszlop(const QString& nev) const;
    /// What a column filter compares: a column of the table, or the expression of a
    /// computed column (`szamitottOszlopok`, "expression AS name") by its name.
    QString szurendo(const QString& nev) const;

    /// The keys of the rows in the view's order, the filters left out (the link stays).
    QString kulcsok(platform::db::Params& p) const;
    /// The keys of the rows the filters keep, in no particular order.
    QString szurtKulcsok(platform::db::Params& p) const;
    /// The rows with these keys, in no particular order.
    QString sorok(const QList<qlonglong>& kulcsok, platform::db::Params& p) const;
    /// The key of the first row, in the order of `oszlopNev`, whose value passes `muvelet`
    /// (a condition with %1 for the column and one `?`).
    QString elsoKulcs(const QString& oszlopNev, const QString& muvelet, const QVariant& ertek,
                      platform::db::Params& p) const;
    QString utolsoKod(bool csakNezet, platform::db::Params& p) const;
    /// The stored-flag rule: `SZURO` of every row of the table set to whether the fragment
    /// occurs in the filter column, exact case (an empty fragment clears every mark).
    QString jelzokIrasa(const QString& toredek, platform::db::Params& p) const;

private:
    QString feltetel(platform::db::Params& p, bool szuroval = true) const;
    QString szuroFeltetel(platform::db::Params& p) const;
    QString sorrend() const;
    QString oszlopLista() const;
    QString tabla() const;
    QString kulcs() const;

    const Leiro& m_leiro;
    QStringList m_oszlopok;
};

} // namespace masterdata
