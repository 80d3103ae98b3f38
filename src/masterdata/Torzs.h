#pragma once

namespace masterdata {

/// The registers of the master data, each one long-lived cursor and window; the register
/// table (Torzsleirok.h) has a row for each.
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

} // namespace masterdata
