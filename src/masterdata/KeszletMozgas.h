#pragma once

#include "platform/db/Connection.h"

#include <QString>
#include <QVariant>

namespace masterdata {

/// One change of an article's stock: the quantity and the value added to it (negative for
/// an issue).
struct KeszletValtozas {
    QString cikkszam;
    double mennyiseg = 0;
    double ertek = 0;
};

/// Stock movements on the article master `cikktorzs`, for every document that moves stock.
/// The article is found by its code exactly (case included); a code that names no article
/// (labour, an item typed by hand) moves nothing. Runs inside the caller's transaction.
class KeszletMozgas {
public:
    explicit KeszletMozgas(platform::db::Connection& db) : m_db(db) {}

    /// Whether an item row is a part, the one rule of every posting, reversal and the
    /// recomputation: its `SZURO` when set or clear; a row without one (stored by an older
    /// version, typed by hand) is a part exactly when its code is an article's code.
    bool anyag(const QVariant& szuro, const QString& cikkszam);
    /// The same rule in SQL, for the item row of the alias `tetel`.
    static QString anyagFeltetel(const QString& tetel);
    /// The cost price a part row copied from another document carries: the source row's own
    /// when it has one, else the article's average cost `EGYSEGAR`, as the catalogue pick
    /// gives it (0 when no article has the code).
    double onkoltseg(const QString& cikkszam, double forrasBeszar);

    /// Adds the change to `KESZLET` and `ERTEK` (with `nyitoIs` also to `OKESZLET` and
    /// `OERTEK`); false when no article has that code.
    bool konyveles(const KeszletValtozas& valtozas, bool nyitoIs = false);

    /// Takes `mennyiseg` out of stock at the purchase price `beszar`.
    bool kiadas(const QString& cikkszam, double mennyiseg, double beszar);
    /// Puts `mennyiseg` back at the purchase price `beszar` (the reverse of `kiadas`).
    bool visszavetel(const QString& cikkszam, double mennyiseg, double beszar);

    /// A goods receipt of `mennyiseg` at the purchase price `ar`, in this order: stock and
    /// value up, the average cost `EGYSEGAR` := `OERTEK` / `OKESZLET` when `OKESZLET` is not
    /// 0, `ELADAR` := `ar` x `ar_szorzo` when the multiplier is neither 0 nor 1, `UTBESZAR`
    /// := the old `BESZAR`, `BESZAR` := `ar`. False when no article has that code.
    bool bevetelezes(const QString& cikkszam, double mennyiseg, double ar, double ar_szorzo);
    /// Stock and value of a receipt back (or, with a negative quantity, in again) and the
    /// average cost again; the prices set by `bevetelezes` stay.
    bool bevetelezesVisszavetele(const QString& cikkszam, double mennyiseg, double ar);

private:
    platform::db::Connection& m_db;
};

} // namespace masterdata
