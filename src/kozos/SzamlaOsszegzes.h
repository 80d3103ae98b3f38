#pragma once

#include <map>

namespace kozos {

/// How the amounts of an invoice add up, for the editor, the stored header, the print and
/// the invoice data alike: each line's net and VAT are rounded to the cent in the invoice's
/// currency, the totals are the sums of the rounded lines and the gross is net + VAT. A
/// forint amount is the rounded currency amount times the rate, rounded to the cent, per line
/// and per VAT rate; the invoice's forint net and VAT are the sums of the per-rate ones.
/// Rounding is half to even.
class SzamlaOsszegzes {
public:
    struct Osszeg {
        double netto = 0;
        double afa = 0;
        double brutto() const { return netto + afa; }
    };

    /// `arfolyam`: forints per unit of the invoice's currency (1 for forints).
    explicit SzamlaOsszegzes(double arfolyam = 1) : m_arfolyam(arfolyam) {}

    /// An amount to the cent.
    static double kerekites(double osszeg);
    /// A line's net (quantity x unit price) and VAT (`szazalek` % of that net), each rounded.
    static Osszeg sor(double mennyiseg, double egysegar, double szazalek);
    /// A currency amount in forints: rounded, times the rate, rounded again.
    static double forint(double osszeg, double arfolyam);
    static Osszeg forint(const Osszeg& osszeg, double arfolyam);

    /// Adds a line under its VAT percent; its rounded amounts.
    Osszeg hozzaadas(double mennyiseg, double egysegar, double szazalek);
    /// Sums of the rounded lines per VAT percent, in rate order.
    const std::map<double, Osszeg>& kulcsok() const { return m_kulcsok; }
    /// The forint amounts of one VAT percent's sums.
    Osszeg kulcsForint(double szazalek) const;
    /// The invoice in its currency: sums of the rounded lines.
    Osszeg osszesen() const;
    /// The invoice in forints: sums of the per-rate forint amounts.
    Osszeg forintban() const;
    double arfolyam() const { return m_arfolyam; }

private:
    double m_arfolyam;
    std::map<double, Osszeg> m_kulcsok;
};

} // namespace kozos
