/*
 * Decides whether the machine has a network connection and builds the status text for it.
 * ellenorzes either trusts a caller-supplied test or falls back to lekerdez, which prefers the Qt
 * reachability backend and scans interfaces when that gives no answer. The result is stored in the
 * shared settings and passed to the registered observer.
 */
#include "kozos/InternetAllapot.h"

#include "kozos/Beallitasok.h"

#include <QNetworkInformation>
#include <QNetworkInterface>

namespace kozos {

namespace {

// Without a reachability backend, an interface that is up, not loopback and has an
// address counts as a connection.
bool vanAktivInterfesz(bool* vezetek_nelkuli)
{
    *vezetek_nelkuli = false;
    const auto lista = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& i : lista) {
        const auto f = i.flags();
        if (!(f & QNetworkInterface::IsUp) || !(f & QNetworkInterface::IsRunning)
            || (f & QNetworkInterface::IsLoopBack))
            continue;
        if (i.addressEntries().isEmpty())
            continue;
        *vezetek_nelkuli = i.type() == QNetworkInterface::Wifi;
        return true;
    }
    return false;
}

QString elotag()
{
    return QStringLiteral("Az internet hozzáférés jelenlegi státusa: ");
}

QString nincs()
{
    return QStringLiteral("Nincs internet elérés");
}

} // namespace

InternetAllapot InternetAllapot::ellenorzes(Beallitasok& b, const std::function<bool()>& rendszer)
{
    // Cleared first so that, should the test or the query throw, the flag is not left claiming a
    // connection.
    b.internet_elerheto = false;
    InternetAllapot a;
    if (rendszer) {
        const bool kapcsolodva = rendszer();
        // A supplied test cannot tell wired from wireless, so a connection is always reported as
        // LAN.
        a.szoveg = elotag() + (kapcsolodva ? QStringLiteral("LAN ") : nincs());
        a.kapcsolodva = kapcsolodva && !b.internet_tiltva;
    } else {
        a = lekerdez(b.internet_tiltva);
    }
    b.internet_elerheto = a.kapcsolodva;
    if (b.internet_figyelo)
        b.internet_figyelo(a);
    return a;
}

InternetAllapot InternetAllapot::lekerdez(bool tiltva)
{
    InternetAllapot a;
    bool wifi = false;
    bool kapcsolodva = false;
    QNetworkInformation* info = QNetworkInformation::instance();
    // The backend is loaded only on the first query; when no backend supports reachability, info
    // stays null and the interface scan decides.
    if (!info && QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        info = QNetworkInformation::instance();
    if (info && info->supports(QNetworkInformation::Feature::Reachability)
        && info->reachability() != QNetworkInformation::Reachability::Unknown) {
        kapcsolodva = info->reachability() == QNetworkInformation::Reachability::Online
                      || info->reachability() == QNetworkInformation::Reachability::Site;
        // Here reachability decides the connection; the scan only tells whether the first usable
        // interface is Wi-Fi.
        vanAktivInterfesz(&wifi);
    } else {
        kapcsolodva = vanAktivInterfesz(&wifi);
    }
    if (kapcsolodva)
        a.szoveg = elotag() + (wifi ? QStringLiteral("WLAN ") : QStringLiteral("LAN "));
    else
        a.szoveg = elotag() + nincs();
    a.kapcsolodva = kapcsolodva && !tiltva;
    return a;
}

} // namespace kozos
