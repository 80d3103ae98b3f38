#pragma once

#include <QString>

namespace kozos {

/// The VAT rate typed on an item line of any invoice or document: a whole percent from 0 to
/// 100. The item tables keep the rate as a whole number, so a fraction would be stored
/// rounded while the totals were computed from it.
class AfaKulcsSzabaly {
public:
    static constexpr auto kHibas = "Az ÁFA kulcs 0 és 100 közötti egész szám lehet.";

    static bool megfelel(double kulcs);
    /// The zero-rate code a 0 % line is printed and reported under: the code the line keeps
    /// (`sorKodja`, empty where its family keeps none), else the settings' meaning.
    static QString nullkulcs(const QString& sorKodja, const QString& beallitott);
};

} // namespace kozos
