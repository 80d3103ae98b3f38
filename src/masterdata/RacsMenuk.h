#pragma once

#include "masterdata/AblakLeiro.h"

namespace masterdata {

/// The grid menus of the register families, as their windows show them.
QList<RacsMenuPont> sorosRacsMenu();
QList<RacsMenuPont> kodlistaRacsMenu();
/// Customers, suppliers and vehicles; the catalogue adds its two exits. `torles` is the
/// caption of the delete entry; `nyomtat`: "Nyomtatás" prints the register's list.
QList<RacsMenuPont> teljesRacsMenu(const QString& torles, bool nyomtat);

} // namespace masterdata
