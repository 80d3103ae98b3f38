#pragma once

#include "platform/db/Connection.h"
#include "platform/db/Result.h"
#include "nav/NavBekuldes.h"
#include "nav/NavOnlineKliens.h"

#include <QString>

#include <functional>

namespace kozos {
struct Beallitasok;
}

namespace nav {

/// The scheduler waits `varakozasMs` after the token exchange and after the submission.
using UtemezoBeallitas = BekuldesBeallitas;

/// The sending scheduler: each step visits one unfinished row of `nav_online_szamlak` (in `id`
/// order, wrapping round) and asks the status of a submitted invoice or submits it again.
class Utemezo {
public:
    /// Receives the activity texts ("Számla beküldése folyamatban..." ...).
    using Tevekenyseg = std::function<void(const QString&)>;

    Utemezo(platform::db::Connection& db, kozos::Beallitasok& beallitasok,
            UtemezoBeallitas beallitas = {}, Tevekenyseg tevekenyseg = {});

    /// The unfinished rows, ordered by `id`: neither "Rendben..." nor "Elutas..." as result.
    platform::db::Result sorok();

    /// One visit; false when there was no row to visit. Database errors reach the caller;
    /// the busy and quiet flags are restored whatever happens.
    bool lepes();

    /// The row the next step visits (or the first unfinished row after it); 0 before the first.
    quint32 kovetkezo() const { return m_kovetkezo; }
    void setKovetkezo(quint32 id) { m_kovetkezo = id; }

    /// The timer interval of a track bar position: 1 to 60 seconds.
    static int intervallumMs(int masodperc);
    /// "Beküldési kisérletek közötti szünet: 5 másodperc".
    static QString ciklusFelirat(int intervallumMs);

private:
    void latogat(quint32 id);
    void lekerdezes(NavOnlineKliens& kliens, quint32 id);
    /// A row awaiting an answer is cleared up with the service first.
    void bekuldes(NavOnlineKliens& kliens, quint32 id, const QString& eredmeny);
    /// The closing touch on the header of an invoice whose row says "Rendben".
    void fejlecJelzes(quint32 id);
    void jelez(const QString& szoveg);

    platform::db::Connection& m_db;
    kozos::Beallitasok& m_b;
    UtemezoBeallitas m_beallitas;
    Tevekenyseg m_tevekenyseg;
    quint32 m_kovetkezo = 0;
};

} // namespace nav
