#pragma once

#include "platform/db/Connection.h"
#include "masterdata/SorSzerkesztes.h"
#include "masterdata/Valasz.h"

namespace masterdata {

/// The rules of the vehicle entry.
namespace jarmu {

constexpr auto kLetezoRendszam = "Ez a rendszám már létezik.";

/// Another vehicle carries this plate (case and surrounding blanks ignored); `kiveve` is
/// the key of the vehicle being edited (0: a new one).
bool letezoRendszam(platform::db::Connection& db, const QString& rendszam, qlonglong kiveve = 0);

/// The name of the customer whose code is `tulajkod`; empty when there is none.
QString tulajdonosNeve(platform::db::Connection& db, const QString& tulajkod);

/// What a make, type or colour picked from its list stores: its code, a blank, its name.
QString kodNev(const Valasz& valasztott);

/// Chassis and engine numbers are kept in upper case.
void nagybetusites(SorSzerkesztes& sor);

} // namespace jarmu

} // namespace masterdata
