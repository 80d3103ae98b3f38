#pragma once

#include <QString>
#include <QVariantMap>

namespace masterdata {

/// The answer of a register opened as a picker. `betuk` holds what the register left in its
/// search box ("xxx" when the user cancelled); an accepted answer always names a row.
struct Valasz {
    static constexpr auto kMegszakitva = "xxx";

    bool elfogadva = false;
    QString kod;      ///< the chosen row's code
    QVariantMap sor;  ///< the chosen row's columns
    QString betuk;
};

} // namespace masterdata
