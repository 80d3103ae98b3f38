/*
 * Hands out the fixed read and write statements of customers or suppliers. The two sets are built
 * once, on the first call, and any value other than Vevo gets the supplier set.
 */
#include "masterdata/Partner.h"

namespace masterdata {

const PartnerJellemzok& PartnerJellemzok::jellemzok(Partner fajta)
{
    static const PartnerJellemzok vevo{
        Partner::Vevo,
        "SELECT id, NEV1, CIM, ADOSZAM, ORSZAGKOD, nav_kategoria FROM ugyfelek WHERE id IN (%1)",
        "UPDATE ugyfelek SET adoszama_ervenyes = ?, online_koteles = ?, maganszemely = ?, "
        "nav_kategoria = ? WHERE id IN (%1)"};
    static const PartnerJellemzok szallito{
        Partner::Szallito,
        "SELECT id, NEV1, CIM, ADOSZAM, nav_kategoria FROM eladok WHERE id IN (%1)",
        "UPDATE eladok SET adoszama_ervenyes = ?, nav_kategoria = ? WHERE id IN (%1)"};
    return fajta == Partner::Vevo ? vevo : szallito;
}

} // namespace masterdata
