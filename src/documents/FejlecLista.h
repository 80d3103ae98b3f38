#pragma once

#include "documents/ListaSzuro.h"
#include "platform/db/Connection.h"

#include <QString>

namespace documents {

/// A delivery note's items split into material and labour: a unit beginning with "ó"
/// ("óra") is labour, any other is material.
struct AnyagMunka {
    double nettoAnyag = 0;
    double afaAnyag = 0;
    double nettoMunka = 0;
    double afaMunka = 0;

    static bool munka(const QString& megyseg);
    /// Adds q x p to the net and afa x q x p / 100 to the VAT of the item's group, each
    /// rounded to four decimals.
    void hozzaad(const QString& megyseg, double mennyiseg, double egysegar, double afa);
};

/// The headers the document lists print: receipts, delivery notes, quotes or work sheets
/// dated in a range (both days included), of one payment mode unless any will do, in `KOD`
/// order.
class FejlecLista {
public:
    enum class Tabla { Bevetelek, Szallitok, Ajanlatok, Munkalapok };

    explicit FejlecLista(platform::db::Connection& db);

    /// Every column of the accepted headers; the customer filter applies to delivery notes.
    platform::db::Result fejlecek(Tabla tabla, const ListaSzuro& szuro);
    /// The accepted delivery notes with their `netto_anyag`, `afa_anyag`, `netto_munka` and
    /// `afa_munka` added.
    platform::db::Result szallitok(const ListaSzuro& szuro);

private:
    platform::db::Connection& m_db;
};

} // namespace documents
