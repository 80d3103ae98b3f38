/*
 * Resolves where requests go and which extra CA file is trusted, and opens the encoded exchange
 * token. Both resolvers take an explicit value first, read environment variables only in test
 * mode, and otherwise fall back to built-in choices. Token decoding never throws: it reports a
 * TokenHiba code and leaves the message to its caller.
 */
#include "nav/NavKornyezet.h"

#include "platform/crypto/Aes128Ecb.h"

#include <algorithm>

namespace nav {

namespace {

constexpr auto kTesztCim = "https://api-test.onlineszamla.nav.gov.hu";
constexpr auto kElesCim = "https://api.onlineszamla.nav.gov.hu";
constexpr int kBlokk = 16;

QString kornyezet(const char* nev)
{
    // Empty when the variable is not set, which makes the callers fall back.
    return QString::fromLocal8Bit(qgetenv(nev));
}

} // namespace

QString NavKornyezet::alapCim(const QString& megadott, bool teszt)
{
    if (!megadott.isEmpty())
        return megadott;
    // the variables point the test mode at a fake server; a shipped program in production
    // must not be redirected by its environment
    const QString env = teszt ? kornyezet("MUHELY_NAV_URL") : QString();
    if (!env.isEmpty())
        return env;
    return QString::fromLatin1(teszt ? kTesztCim : kElesCim);
}

QString NavKornyezet::caFajl(const QString& megadott, bool teszt)
{
    if (!megadott.isEmpty())
        return megadott;
    // Production gets an empty path, meaning no extra file.
    return teszt ? kornyezet("MUHELY_NAV_CAFILE") : QString();
}

NavKornyezet::Token NavKornyezet::tokenVisszafejtes(const QString& kodolt, const QString& csereKulcs)
{
    Token t;
    const QByteArray kulcs = csereKulcs.toUtf8();
    // Counts UTF-8 bytes, so a 16-character key containing any non-ASCII character is refused
    // here.
    if (kulcs.size() != 16) {
        t.hiba = TokenHiba::KulcsHossz;
        return t;
    }
    const auto adat = QByteArray::fromBase64Encoding(kodolt.toLatin1(),
                                                     QByteArray::AbortOnBase64DecodingErrors);
    // Strict base64, and the decoded length must be whole 16-byte AES blocks.
    if (!adat || adat.decoded.isEmpty() || adat.decoded.size() % kBlokk != 0) {
        t.hiba = TokenHiba::Formatum;
        return t;
    }
    // The whole token, whatever its length; the PKCS#7 padding tells where it ends.
    auto nyilt = platform::crypto::aes128EcbDecrypt(kulcs, adat.decoded);
    const int toltes = nyilt && !nyilt->isEmpty() ? quint8(nyilt->back()) : 0;
    // If decryption failed, toltes is 0 and the test stops before nyilt is dereferenced. Example:
    // 32 decoded bytes ending in five 0x05 bytes are chopped to 27; the padding must leave at
    // least one byte.
    bool olvashato = toltes >= 1 && toltes <= kBlokk && toltes < nyilt->size()
                     && nyilt->endsWith(QByteArray(toltes, char(toltes)));
    if (olvashato) {
        nyilt->chop(toltes);
        // After the padding only printable ASCII other than space may remain; anything else counts
        // as unreadable.
        olvashato = std::all_of(nyilt->begin(), nyilt->end(),
                                [](char c) { return c > 0x20 && c < 0x7f; });
    }
    if (!olvashato) {
        t.hiba = TokenHiba::Olvashatatlan;
        return t;
    }
    t.nyilt = *nyilt;
    return t;
}

} // namespace nav
