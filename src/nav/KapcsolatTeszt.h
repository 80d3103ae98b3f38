#pragma once

#include "nav/NavOnlineKliens.h"
#include "nav/TechnikaiFelhasznalo.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace kozos {
struct Beallitasok;
}
namespace platform::net {
class HttpsClient;
}

namespace nav {

/// What the connection test window shows after a test.
struct KapcsolatTesztEredmeny {
    enum class Kep {
        Marad,  ///< the picture stays as it was (no answer at all)
        Siker,
        Hiba,
    };
    Kep kep = Kep::Marad;
    bool vanFuncCode = false; ///< the information memo gets `funcCode`
    QString funcCode;
    QString uzenet;           ///< the message to show; empty: none
};

/// The connection test of the technical user: a token exchange with the values typed in the
/// window (not the stored ones). Writes "TokenExchange_test.xml" and
/// "tokenexchane_test_result.xml" into "xml_most"; writes nothing into the database.
class KapcsolatTeszt {
public:
    /// The test sets no time-out of its own; this bound keeps a silent server from hanging it.
    static constexpr int kAlapIdokorlatMs = 30000;

    KapcsolatTeszt(const kozos::Beallitasok& beallitasok, KliensBeallitasok kb = {},
                   int idokorlatMs = kAlapIdokorlatMs);
    ~KapcsolatTeszt();
    KapcsolatTeszt(const KapcsolatTeszt&) = delete;
    KapcsolatTeszt& operator=(const KapcsolatTeszt&) = delete;

    KapcsolatTesztEredmeny teszt(const Hitelesito& h);

    /// The request "TokenExchange_test.xml" with requestId letters "RD".
    QByteArray tokenexchangeRakdossze(const Hitelesito& h) const;
    /// The address of the token exchange in the environment in force.
    QString cim() const;

    static constexpr auto kKeresFajl = "TokenExchange_test.xml";
    static constexpr auto kValaszFajl = "tokenexchane_test_result.xml";

private:
    KapcsolatTesztEredmeny valaszFeldolgozasa(const QByteArray& valasz,
                                                 const Hitelesito& h) const;
    QString mappa() const;

    const kozos::Beallitasok& m_b;
    KliensBeallitasok m_kb;
    int m_idokorlatMs;
    std::unique_ptr<platform::net::HttpsClient> m_http;
};

} // namespace nav
