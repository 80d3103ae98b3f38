#pragma once

#include "masterdata/KatalogusValasz.h"
#include "masterdata/Valasz.h"

#include <QString>

#include <functional>
#include <optional>

namespace documents::windows {

/// The registers the document windows pick from, handed in by the window that owns them.
/// Each opens its register as a picker and answers with the chosen row, or nothing when
/// the user cancelled (the register then stays where it stood).
struct BizonylatValasztok {
    /// A register opened on the row whose code is (or begins with) `kod`.
    using Valaszto = std::function<std::optional<masterdata::Valasz>(const QString& kod)>;

    Valaszto szallito;
    Valaszto vevo;
    Valaszto jarmu;
    Valaszto dolgozo;
    Valaszto vtsz;
    /// The catalogue on `kod` in its parts (`munka` false) or labour table.
    std::function<std::optional<masterdata::KatalogusValasz>(const QString& kod, bool munka)>
        katalogus;
    /// The code of the current row of the supplier (`szallito`) or customer register: the
    /// partner of a document saved without one.
    std::function<QString(bool szallito)> aktualisPartner;
    /// The code of the employee register's current row: the employee of a new delivery
    /// note or quote.
    std::function<QString()> aktualisDolgozo;
    /// The date-range dialog that the work-sheet list's two filters show before their register
    /// (the filter itself reads no dates).
    std::function<void()> idoszak;
    /// A picture file for a work sheet (empty: cancelled).
    std::function<QString(const QString& eddigi)> kepFajl;
};

} // namespace documents::windows
