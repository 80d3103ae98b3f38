#pragma once
// The stock card of one article: every line of the invoices, receipts and delivery notes
// that names it, read-only. The card window shows `sorok()`, its print `AnyagkartonNyomtatvany`.

#include "platform/db/Connection.h"
#include "platform/db/Result.h"

#include <QDate>
#include <QList>
#include <QString>

namespace documents {

/// One document line of the card.
struct KartonSor {
    int ssz = 0;
    QString kod;       ///< the printed number `KOD_HOSSZU`, else `KOD`
    QString avkod;
    QString avnev;
    QDate datum;
    QString bizszam;
    double keszlet = 0;
    double eladar = 0; ///< unit price of an issue line
    double beszar = 0; ///< unit price of a receipt line
    QString storno;
    QString allomany;  ///< "Belföldi számla" ... "Szállítólevél"
    QString mozgnem;   ///< "+" receipt, "-" issue
    bool szuro = false; ///< the document moved stock

    bool bevetel() const { return mozgnem.startsWith(u'+'); }
    /// The quantity rounded to a whole number for the "in" or "out" column (the other 0).
    double beKeszlet() const;
    double kiKeszlet() const;
    /// "R" for a document that moved stock, "x" otherwise.
    QString keszletbol() const { return szuro ? QStringLiteral("R") : QStringLiteral("x"); }
};

class Anyagkarton {
public:
    explicit Anyagkarton(platform::db::Connection& db) : m_db(db) {}

    /// Builds the card of the article whose code is exactly `cikkszam`: the lines by date,
    /// receipts before issues on one day, numbered from 1, and the totals.
    void keszit(const QString& cikkszam);

    const QString& cikkszam() const { return m_cikkszam; }
    /// Code, name and unit of the article in `cikktorzs` (empty when it is not a part).
    const QString& cikkKod() const { return m_cikkKod; }
    const QString& cikkNev() const { return m_cikkNev; }
    const QString& megyseg() const { return m_megyseg; }

    const QList<KartonSor>& sorok() const { return m_sorok; }
    /// Quantity in, out and the balance, rounded to two decimals.
    double bevetel() const { return m_bevetel; }
    double kiadas() const { return m_kiadas; }
    double egyenleg() const { return m_egyenleg; }

    /// The lines as rows with the grid's and the print's columns.
    platform::db::Result eredmeny() const;

private:
    void forras(const char* tetelTabla, const char* fejTabla, const QString& allomany,
                bool bevetel);

    platform::db::Connection& m_db;
    QString m_cikkszam;
    QString m_cikkKod;
    QString m_cikkNev;
    QString m_megyseg;
    QList<KartonSor> m_sorok;
    double m_bevetel = 0;
    double m_kiadas = 0;
    double m_egyenleg = 0;
};

} // namespace documents
