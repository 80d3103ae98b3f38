#pragma once

#include <QList>
#include <QString>

namespace masterdata {

/// The registers of the master data, each one long-lived cursor and window.
enum class Torzs {
    Varosok,
    Orszagok,
    Itjsztj,
    Gyartok,
    Tipusok,
    Szinkodok,
    Dolgozok,
    Szamlaszovegek,
    Afakulcsok,
    Cikktorzs,
    Ugyfelek,
    Eladok,
    Autok,
};

/// Every register, in the order the program creates them.
inline QList<Torzs> mindenTorzs()
{
    return {Torzs::Varosok, Torzs::Orszagok,  Torzs::Itjsztj,  Torzs::Gyartok,
            Torzs::Tipusok, Torzs::Szinkodok, Torzs::Dolgozok, Torzs::Szamlaszovegek,
            Torzs::Afakulcsok, Torzs::Cikktorzs, Torzs::Ugyfelek, Torzs::Eladok,
            Torzs::Autok};
}

} // namespace masterdata
