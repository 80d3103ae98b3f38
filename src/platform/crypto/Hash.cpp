/*
 * Hashes a byte array with SHA-512 or SHA3-512 and returns the digest as upper-case hexadecimal
 * text, 128 characters for either algorithm.
 */
#include "platform/crypto/Hash.h"

#include <QCryptographicHash>

namespace platform::crypto {

namespace {
QString upperHex(const QByteArray& data, QCryptographicHash::Algorithm algorithm)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, algorithm).toHex().toUpper());
}
} // namespace

QString sha512Hex(const QByteArray& data)
{
    return upperHex(data, QCryptographicHash::Sha512);
}

QString sha3_512Hex(const QByteArray& data)
{
    return upperHex(data, QCryptographicHash::Sha3_512);
}

} // namespace platform::crypto
