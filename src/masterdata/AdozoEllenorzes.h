#pragma once

#include "kozos/AdozoValasz.h"
#include "masterdata/Kurzor.h"
#include "masterdata/Partner.h"

namespace masterdata {

/// The taxpayer query of a partner's tax number (a customer's group tax number too) and what
/// its answer writes on the partner's row: the time of the query always, the validity and the
/// line of taxpayer data after a valid answer, and an emptied data line after an answer of not
/// valid. A query that got no answer changes nothing but the time. The flags and the category
/// are left to the classification.
class AdozoEllenorzes {
public:
    static constexpr auto kVarakozas = "Vevő adószámának ellenőrzése ( első nyolc jegy )..";

    AdozoEllenorzes(Kurzor& kurzor, Partner fajta, kozos::AdozoLekerdezo lekerdezo);

    /// Asks about the stored row `kulcs`; the answer's text is for the user. Throws
    /// platform::db::Error.
    kozos::AdozoValasz ellenoriz(qlonglong kulcs, bool csoportos = false);

private:
    Kurzor& m_kurzor;
    Partner m_fajta;
    kozos::AdozoLekerdezo m_lekerdezo;
};

} // namespace masterdata
