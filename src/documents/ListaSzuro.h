#pragma once

#include "kozos/Datumtartomany.h"

#include <QDate>
#include <QString>

namespace documents {

/// What the document lists are asked for before they run: the date range (both days
/// included), the payment mode of the date-range dialog and, for the delivery notes, the
/// customer.
struct ListaSzuro {
    static constexpr auto kBarmelyFizmod = kozos::Datumtartomany::kBarmelyFizmod;
    static constexpr auto kMindenVevo = "xxx";

    QDate tol;
    QDate ig;
    QString fizmod = QString::fromUtf8(kBarmelyFizmod);
    /// `szallito_lista_szuro`: a customer's `KOD`, or "xxx" for every customer.
    QString vevo = QString::fromLatin1(kMindenVevo);

    bool fizmodSzerint() const { return fizmod != QString::fromUtf8(kBarmelyFizmod); }
    bool vevoSzerint() const { return vevo != QString::fromLatin1(kMindenVevo); }
};

} // namespace documents
