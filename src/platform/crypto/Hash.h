#pragma once

#include <QByteArray>
#include <QString>

namespace platform::crypto {

/// SHA-512 of the bytes as 128 upper-case hexadecimal characters.
QString sha512Hex(const QByteArray& data);
/// SHA3-512 of the bytes as 128 upper-case hexadecimal characters.
QString sha3_512Hex(const QByteArray& data);

} // namespace platform::crypto
