/*
 * Hashes and checks the access password with OpenSSL's PBKDF2 over SHA-256. hashKeszit draws a
 * fresh salt on every call, so the same password hashes differently each time. egyezik splits the
 * stored text, recomputes the digest with the stored salt and iteration count, and compares the
 * two digests.
 */
#include "kozos/Jelszo.h"

#include <QByteArray>
#include <QStringList>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace kozos {

namespace {

// A 16-byte salt and a 32-byte digest, which is the SHA-256 output size.
constexpr int kSoHossz = 16;
constexpr int kHashHossz = 32;
constexpr auto kElotag = "pbkdf2";

QByteArray pbkdf2(const QString& jelszo, const QByteArray& so, int iteraciok)
{
    const QByteArray j = jelszo.toUtf8();
    QByteArray ki(kHashHossz, '\0');
    if (PKCS5_PBKDF2_HMAC(j.constData(), int(j.size()),
                          reinterpret_cast<const unsigned char*>(so.constData()), int(so.size()),
                          iteraciok, EVP_sha256(), kHashHossz,
                          reinterpret_cast<unsigned char*>(ki.data()))
        != 1)
        throw std::runtime_error("PBKDF2 failed");
    return ki;
}

struct Reszek {
    int iteraciok = 0;
    QByteArray so;
    QByteArray hash;
};

bool szetbont(const QString& tarolt, Reszek* r)
{
    const QStringList d = tarolt.split(u'$');
    // Exactly four '$'-separated fields with the prefix first; base64 never contains '$', so the
    // split is unambiguous.
    if (d.size() != 4 || d[0] != QLatin1String(kElotag))
        return false;
    bool ok = false;
    r->iteraciok = d[1].toInt(&ok);
    // The iteration count comes from the stored text, so hashes made with another count still
    // verify.
    if (!ok || r->iteraciok < 1)
        return false;
    const auto so = QByteArray::fromBase64Encoding(d[2].toLatin1(),
                                                   QByteArray::AbortOnBase64DecodingErrors);
    const auto hash = QByteArray::fromBase64Encoding(d[3].toLatin1(),
                                                     QByteArray::AbortOnBase64DecodingErrors);
    // Any base64 error, an empty salt or a digest that is not exactly 32 bytes rejects the text,
    // so a clear-text password never parses as a hash.
    if (!so || !hash || so.decoded.isEmpty() || hash.decoded.size() != kHashHossz)
        return false;
    r->so = so.decoded;
    r->hash = hash.decoded;
    return true;
}

} // namespace

QString Jelszo::hashKeszit(const QString& jelszo)
{
    if (jelszo.isEmpty())
        return {};
    QByteArray so(kSoHossz, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(so.data()), kSoHossz) != 1)
        throw std::runtime_error("RAND_bytes failed");
    return QStringLiteral("%1$%2$%3$%4")
        .arg(QLatin1String(kElotag))
        .arg(kIteraciok)
        .arg(QString::fromLatin1(so.toBase64()),
             QString::fromLatin1(pbkdf2(jelszo, so, kIteraciok).toBase64()));
}

bool Jelszo::egyezik(const QString& jelszo, const QString& tarolt)
{
    if (tarolt.isEmpty())
        return jelszo.isEmpty();
    Reszek r;
    if (!szetbont(tarolt, &r))
        return false;
    const QByteArray szamolt = pbkdf2(jelszo, r.so, r.iteraciok);
    // CRYPTO_memcmp takes the same time wherever the bytes differ; both buffers are 32 bytes here.
    return CRYPTO_memcmp(szamolt.constData(), r.hash.constData(), kHashHossz) == 0;
}

bool Jelszo::hashFormaju(const QString& tarolt)
{
    Reszek r;
    return szetbont(tarolt, &r);
}

} // namespace kozos
