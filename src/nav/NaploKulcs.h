#pragma once

#include <QString>

namespace nav {

/// The parts of a log key `szamlaszam`: "<KOD>/<kind>".
struct NaploKulcs {
    QString szamlaszam;
    QString kod;   ///< characters 1 to 10
    QString fajta; ///< characters 12 to 21

    static NaploKulcs bont(const QString& szamlaszam)
    {
        return {szamlaszam, szamlaszam.left(10).trimmed(), szamlaszam.mid(11, 10).trimmed()};
    }
};

} // namespace nav
