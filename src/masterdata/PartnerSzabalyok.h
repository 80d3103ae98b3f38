#pragma once

#include "masterdata/Leiro.h"
#include "masterdata/SorSzerkesztes.h"

namespace masterdata {

/// The rules of the customer and supplier entry: the automatic code, and the customer
/// dialog's defaults, address helpers and EU tax number.
namespace partner {

/// The payment modes offered in the entry dialogs (any other text may be typed too).
QStringList fizetesiModok();

/// The code of a new customer or supplier: the last code in code order plus one, padded to
/// five digits ("00001" in an empty table). A last code that is not a whole number, or a
/// number past 99999, refuses the new row with a message.
UjSor ujKod(Kurzor& kurzor);

/// Customer OK: "HUN" or an empty country becomes "HU" / "Hungary", an empty payment mode
/// "Átutalás", an empty discount "0". Returns the warning to show when the postcode, the
/// town, the address or the public place name is missing (the row is saved all the same).
QString vevoOkSzabalyok(SorSzerkesztes& sor);

/// The one-line address from the address parts: each part that is not empty, after a blank,
/// with its suffix (" ker.", " ép.", " lph.", " em.", " aj."), trimmed at the ends.
QString egysorosCim(const SorSzerkesztes& sor);

/// The one-line address, postcode and town into the address parts (public place name,
/// postcode, town), for customers whose address is not split.
void cimMasolas(SorSzerkesztes& sor);

/// The EU tax number "HU" + the first eight characters of the tax number, only for a
/// Hungarian customer (country code "HU"); false when nothing was changed.
bool euAdoszam(SorSzerkesztes& sor);

/// Deleting a customer or supplier that invoices or documents refer to (by `AVKOD`) is
/// refused with a text that says how many do; new documents' placeholders do not count.
QString torlesTilalom(platform::db::Connection& db, const platform::db::Row& sor,
                      const QStringList& hivatkozoTablak);

} // namespace partner

} // namespace masterdata
