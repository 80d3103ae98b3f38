#pragma once

#include "nav/NavOnlineKliens.h"

#include <QString>

namespace nav {

/// A submission whose answer never came may still have been accepted. Before such an invoice
/// is sent again the service is asked: the transactions of the submission's time window, and
/// the invoice check of the printed number. A transaction holding the invoice is taken over
/// with its status; only an invoice the service does not hold may be sent again.
class BekuldesTisztazas {
public:
    enum class Eredmeny {
        NemKell,   ///< the row awaits no answer
        Atveve,    ///< the service holds the invoice: its transaction and status are on the row
        NincsNala, ///< the service does not hold it: it may be sent again
        Ismeretlen ///< the service could not be asked: nothing may be sent (why: hiba())
    };

    /// Minutes before the recorded sending time and after now that the list covers, for
    /// clocks that do not agree.
    static constexpr int kRahagyasPerc = 10;

    explicit BekuldesTisztazas(NavOnlineKliens& kliens) : m_kliens(kliens) {}

    /// Works on the client's current row.
    Eredmeny tisztaz();
    const QString& hiba() const { return m_hiba; }

    /// The message for the user after `e`.
    QString uzenet(Eredmeny e) const;

private:
    Eredmeny vizsgal();
    bool masikSore(const QString& tranzakcio);
    std::optional<NavCsere> allapot(const QString& tranzakcio, const QString& mappa);
    static QString szamlaszam(const QByteArray& szamlaAdat);

    NavOnlineKliens& m_kliens;
    QString m_hiba;
};

} // namespace nav
