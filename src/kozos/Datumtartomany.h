#pragma once

#include <QDate>
#include <QStringList>

namespace kozos {

/// The ranges of the date-range dialog: a whole year, a month or a quarter of year `ev`.
/// Both ends belong to the range.
struct Datumtartomany {
    /// The dialog's payment-mode choice that means every payment mode.
    static constexpr auto kBarmelyFizmod = "Nem érdekes";

    QDate tol;
    QDate ig;

    static Datumtartomany evEgesze(int ev);
    /// `honap` 1 to 12.
    static Datumtartomany honap(int ev, int honap);
    /// `negyedev` 1 to 4.
    static Datumtartomany negyedev(int ev, int negyedev);

    /// The years offered: 1998 to 2030, and on to five years past `ma` when that is later.
    static QStringList evek(const QDate& ma = QDate::currentDate());

    bool operator==(const Datumtartomany&) const = default;
};

} // namespace kozos
