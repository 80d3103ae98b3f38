#pragma once

#include "invoicing/SzamlaBizonylatMasolas.h"
#include "masterdata/KatalogusValasz.h"
#include "masterdata/Valasz.h"

#include <QString>

#include <functional>
#include <optional>

namespace invoicing::windows {

/// The registers the invoice windows pick from, handed in by the window that owns them.
/// Each opens its register as a picker and answers with the chosen row, or nothing when
/// the user cancelled.
struct SzamlaValasztok {
    /// A register opened on the row whose code begins with `kod` (none when empty).
    using Valaszto = std::function<std::optional<masterdata::Valasz>(const QString& kod)>;

    Valaszto vevo;
    /// The customer picker that leaves the register where the user left it when the pick
    /// is cancelled (families that do not put it back; unset: `vevo`).
    Valaszto vevoHelyben;
    /// Puts a text into the customer register's search box before its picker opens.
    std::function<void(const QString& szoveg)> vevoKereso;
    Valaszto jarmu;
    Valaszto vtsz;
    Valaszto dolgozo;
    Valaszto szamlaszoveg;
    /// The catalogue on `kod` in its parts (`munka` false) or labour table. It answers also
    /// a cancelled pick (`valasz.elfogadva` false) with the page the user left it on.
    std::function<std::optional<masterdata::KatalogusValasz>(const QString& kod, bool munka)>
        katalogus;
    /// Shows the employee register; takes nothing from it.
    std::function<void()> dolgozokMutatasa;
    /// The list of delivery notes, quotes or work sheets as a picker: the chosen document
    /// with its items, nothing when cancelled. Unset: the family copies no documents.
    std::function<std::optional<MasolandoBizonylat>(SzamlaBizonylatMasolas::Forras)> bizonylat;
    /// "Egy vevő számlái": the customer picker opened on `kod`, then the period and the list.
    /// Unset: the list window does not offer it.
    std::function<void(const QString& kod)> egyVevoSzamlai;
};

} // namespace invoicing::windows
