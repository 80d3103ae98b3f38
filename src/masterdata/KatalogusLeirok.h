#pragma once

#include "masterdata/AblakLeiro.h"
#include "masterdata/Leiro.h"

namespace masterdata {

/// The parts of the catalogue (`cikktorzs`): orders by code and name, type-ahead on the
/// code, the name, the barcode and the maker's code, the gross selling price `bruttoear`.
Leiro cikktorzsLeiro();

/// The labour items (`munkatorzs`): type-ahead on the code, the name and the barcode, each
/// leaving the order of the last column tried; the gross hourly rate `bruttoear` and the
/// gross value of the norm time `bruttoertek`.
Leiro munkatorzsLeiro();

/// Captions and commands of the catalogue's window, the parts above the labour items.
AblakLeiro katalogusAblak();

/// An amount as the catalogue's grids show it: two decimals (halves to even), thousands
/// separators and " Ft"; a null value (no price to compute) stays empty.
QString forintSzoveg(const QVariant& ertek);

} // namespace masterdata
