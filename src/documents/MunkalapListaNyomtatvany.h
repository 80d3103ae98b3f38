#pragma once

#include "documents/DokumentumListaNyomtatvany.h"
#include "documents/ListaSzuro.h"

namespace documents {

/// The list of work sheets issued in a date range, one line each, without sums; prints
/// nothing when no work sheet qualifies.
class MunkalapListaNyomtatvany : public DokumentumListaNyomtatvany {
public:
    MunkalapListaNyomtatvany(const kozos::Beallitasok& beallitasok, const ListaSzuro& szuro);
};

} // namespace documents
