#pragma once

#include "nav/NavOnlineKliens.h"

#include <QString>

#include <optional>

namespace nav {

/// Does the service know an outbound invoice by its printed number (queryInvoiceCheck)?
class SzamlaEllenorzesLekerdezes {
public:
    explicit SzamlaEllenorzesLekerdezes(NavOnlineKliens& kliens) : m_kliens(kliens) {}

    /// The printed number `KOD_HOSSZU` of the current row's invoice. Throws NavHiba.
    QString nyomtatottSzam();
    /// Asks for the current row's invoice; nullopt when the service could not be asked
    /// (why: hiba()). Request and reply go into the invoice's work folder.
    std::optional<bool> lekerdez();
    /// The same, and "Beérkezett" or "Ismeretlen" or the failure shown (unless quiet).
    bool queryInvoiceCheckSeged();

    const QString& hiba() const { return m_hiba; }

private:
    NavOnlineKliens& m_kliens;
    QString m_hiba;
};

} // namespace nav
