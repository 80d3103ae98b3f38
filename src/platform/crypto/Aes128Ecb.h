#pragma once

#include <QByteArray>

#include <optional>

namespace platform::crypto {

/// Decrypts whole 16-byte blocks with AES-128 in ECB mode; padding is left in place.
/// nullopt when the key is not 16 bytes, the data is empty or not a whole number of blocks.
std::optional<QByteArray> aes128EcbDecrypt(const QByteArray& key, const QByteArray& data);

/// Encrypts with AES-128 in ECB mode and PKCS#7 padding; nullopt when the key is not 16 bytes.
std::optional<QByteArray> aes128EcbEncrypt(const QByteArray& key, const QByteArray& data);

} // namespace platform::crypto
