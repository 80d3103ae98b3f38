#pragma once

#include <QString>

namespace masterdata {

/// Customers and suppliers share their register, numbering and tax-number checks; this is
/// what tells them apart.
enum class Partner { Vevo, Szallito };

/// The fixed texts and statements of one kind of partner.
struct PartnerJellemzok {
    Partner fajta;
    /// Reads id, NEV1, CIM, ADOSZAM, nav_kategoria (customers also ORSZAGKOD) of the rows
    /// whose keys fill "%1" (placeholders).
    const char* osztalyozasOlvas;
    /// Writes adoszama_ervenyes, online_koteles, maganszemely, nav_kategoria (in this order;
    /// suppliers take only the first and the last) into the rows whose keys fill "%1".
    const char* osztalyozasIras;

    static const PartnerJellemzok& jellemzok(Partner fajta);
};

} // namespace masterdata
