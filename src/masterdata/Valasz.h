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

    /// A column of the chosen row, its name matched ignoring case.
    QVariant mezo(const QString& oszlop) const
    {
        for (auto it = sor.begin(); it != sor.end(); ++it) {
            if (it.key().compare(oszlop, Qt::CaseInsensitive) == 0)
                return it.value();
        }
        return {};
    }
};

} // namespace masterdata
