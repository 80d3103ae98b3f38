#pragma once

#include "kozos/SzamlaOsszegzes.h"

#include <QDate>
#include <QList>
#include <QString>

namespace platform::db {
class Row;
}

namespace invoicing {

/// One line of an invoice as the item editor holds it. The line's value and VAT are never
/// stored: they are computed from quantity, price and rate, each rounded to the cent.
struct SzamlaTetel {
    QString kod;        ///< the invoice's number (`KOD`)
    QString cikkszam;   ///< code of the part or labour item
    QString nev;
    QString itj;        ///< VTSZ/SZJ code
    double afa = 0;     ///< VAT rate percent
    double keszlet = 0; ///< quantity
    QString megyseg;
    double egysegar = 0; ///< net unit price after the line discount
    double kedvezmeny = 0; ///< line discount percent as entered
    QString megjegyz1;
    double beszar = 0;  ///< purchase price the stock moves at
    bool anyag = false; ///< `SZURO`: a part (moves stock) rather than labour
    QString avkod;
    QDate datum;
    QString dolgozo1;
    QString vevokod;    ///< carried over from a stored line, not edited
    QString sorszam;
    double szazalek1 = 0; ///< reverse charge: the line's discount percent
    QString rakkod;     ///< meaning of a zero VAT rate on the line
    QString megjegyzes;
    double listaar = 0; ///< reverse charge: the price the discount is taken from

    double ertek() const { return kozos::SzamlaOsszegzes::sor(keszlet, egysegar, afa).netto; }
    double afaertek() const { return kozos::SzamlaOsszegzes::sor(keszlet, egysegar, afa).afa; }
    /// Only lines with a quantity are stored.
    bool kitoltott() const { return keszlet != 0; }

    /// From a stored item row (the name at its full width, the line discount included).
    static SzamlaTetel sorbol(const platform::db::Row& sor);
    /// The lines of an invoice summed by the invoice's rounding rule at `arfolyam`.
    static kozos::SzamlaOsszegzes osszegzes(const QList<SzamlaTetel>& tetelek, double arfolyam);
};

} // namespace invoicing
