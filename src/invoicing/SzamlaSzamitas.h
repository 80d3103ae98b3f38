#pragma once

#include "invoicing/SzamlaTetel.h"

#include <QString>

namespace invoicing {

/// The fields the invoice lists and print layouts compute from a stored header or line;
/// never stored. A line's value and VAT are rounded to the cent.
class SzamlaSzamitas {
public:
    /// Net + VAT; for a payment mode beginning "Ké" rounded to 0 or 5 forints.
    static double mindosszesen(double szamlft, double afaErtek, const QString& fizmod);
    /// The rounding: `mindosszesen` less the gross the editor stored.
    static double kerekites(double mindosszesen, double bruttoErt) { return mindosszesen - bruttoErt; }
    /// "R" for an invoice that moves stock, "x" otherwise.
    static QString keszletbol(bool egyedivevo) { return egyedivevo ? QStringLiteral("R") : QStringLiteral("x"); }

    /// The computed fields of one line, by VAT rate bucket (0, 5, 18 and 27 %; a line with
    /// another rate fills none of them).
    struct Tetel {
        double ertek = 0;
        double afaertek = 0;
        double bruttoertek = 0;
        double bruttoAnyagertek = 0;
        double bruttoMunkadijertek = 0;
        double alap0 = 0, alap5 = 0, alap18 = 0, alap27 = 0;
        double afa0 = 0, afa5 = 0, afa18 = 0, afa27 = 0;
        double ossz0 = 0, ossz5 = 0, ossz18 = 0, ossz27 = 0;
        QString cafa; ///< the rate as text, or the meaning of the zero rate
    };
    static Tetel tetel(const SzamlaTetel& t, const QString& nullkulcs_ertelmezes);
};

} // namespace invoicing
