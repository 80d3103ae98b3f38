#pragma once

#include <QByteArray>
#include <QString>

namespace nav {

/// Where the Online Invoice requests go and how the exchange token is opened; shared by the
/// client and the connection test.
class NavKornyezet {
public:
    /// The base address: the given one, else in the test mode MUHELY_NAV_URL, else the test
    /// or the production service. Production never follows the environment.
    static QString alapCim(const QString& megadott, bool teszt);
    /// An extra trusted certificate file: the given one, else in the test mode
    /// MUHELY_NAV_CAFILE; production trusts the system's roots only.
    static QString caFajl(const QString& megadott, bool teszt);

    enum class TokenHiba { Nincs, KulcsHossz, Formatum, Olvashatatlan };
    struct Token {
        QByteArray nyilt;
        TokenHiba hiba = TokenHiba::Nincs;
    };
    /// Decodes the whole base64 exchange token with the 16-character exchange key
    /// (AES-128-ECB) and removes its PKCS#7 padding; a token of any length is kept whole.
    static Token tokenVisszafejtes(const QString& kodolt, const QString& csereKulcs);
};

} // namespace nav
