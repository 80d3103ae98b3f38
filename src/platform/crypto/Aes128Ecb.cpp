/*
 * Wraps OpenSSL's EVP interface for AES-128 in ECB mode. Both public functions share run, which
 * checks the 16-byte key, adds PKCS#7 padding on encryption and leaves padding in place on
 * decryption, returning nullopt on any failure.
 */
#include "platform/crypto/Aes128Ecb.h"

#include <openssl/evp.h>

#include <memory>

namespace platform::crypto {

namespace {

constexpr int kBlock = 16;

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

std::optional<QByteArray> run(const QByteArray& key, const QByteArray& data, bool encrypt)
{
    if (key.size() != kBlock)
        return std::nullopt;
    CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx)
        return std::nullopt;
    const auto* k = reinterpret_cast<const unsigned char*>(key.constData());
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_128_ecb(), nullptr, k, nullptr, encrypt ? 1 : 0) != 1)
        return std::nullopt;
    // Decryption keeps every block as it is: the caller decides what the padding means.
    EVP_CIPHER_CTX_set_padding(ctx.get(), encrypt ? 1 : 0);
    // One spare block leaves room for padding: 20 bytes encrypt to 32, and 16 bytes also to 32,
    // because a full padding block is added.
    QByteArray out(data.size() + kBlock, Qt::Uninitialized);
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    int n = 0;
    int tail = 0;
    const auto* in = reinterpret_cast<const unsigned char*>(data.constData());
    if (EVP_CipherUpdate(ctx.get(), o, &n, in, int(data.size())) != 1
        || EVP_CipherFinal_ex(ctx.get(), o + n, &tail) != 1)
        return std::nullopt;
    // n plus tail is the real output length; when decrypting without padding it equals the input
    // length.
    out.truncate(n + tail);
    return out;
}

} // namespace

std::optional<QByteArray> aes128EcbDecrypt(const QByteArray& key, const QByteArray& data)
{
    // Refuses empty input and partial final blocks before OpenSSL is called.
    if (data.isEmpty() || data.size() % kBlock != 0)
        return std::nullopt;
    return run(key, data, false);
}

std::optional<QByteArray> aes128EcbEncrypt(const QByteArray& key, const QByteArray& data)
{
    return run(key, data, true);
}

} // namespace platform::crypto
