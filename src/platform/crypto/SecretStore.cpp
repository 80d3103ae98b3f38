/*
 * Encrypts short text secrets with AES-256-GCM under a 32-byte key held in a separate file, and
 * opens them again. protect gets the key through readOrCreateKey, which makes the key file on
 * first use, draws a fresh random nonce per call and returns the mark followed by base64 of nonce,
 * ciphertext and tag. reveal only reads the key through readKey, never creating it, and gives
 * nullopt for any protected value it cannot open. The key is read from the file on every call; the
 * object keeps only the file's path.
 */
#include "platform/crypto/SecretStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

namespace platform::crypto {

namespace {

constexpr auto kMark = "enc1:";
constexpr int kKeySize = 32;
// A stored value decodes to 12 nonce bytes, the ciphertext and 16 tag bytes: a 5-byte UTF-8 secret
// gives 33 bytes, 44 base64 characters and 49 with the mark.
constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

const unsigned char* bytes(const QByteArray& a)
{
    return reinterpret_cast<const unsigned char*>(a.constData());
}

unsigned char* bytes(QByteArray& a)
{
    return reinterpret_cast<unsigned char*>(a.data());
}

[[noreturn]] void fail(const QString& text)
{
    throw std::runtime_error(text.toStdString());
}

} // namespace

SecretStore::SecretStore(QString keyFile) : m_keyFile(std::move(keyFile)) {}

QString SecretStore::defaultKeyFile()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(base).filePath(QStringLiteral("muhely/nav_kulcs.bin"));
}

bool SecretStore::isProtected(const QString& stored)
{
    return stored.startsWith(QLatin1String(kMark));
}

QByteArray SecretStore::readKey() const
{
    QFile f(m_keyFile);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // Reads one byte more than a key so a longer file is caught: 33 bytes read is not 32 and gives
    // an empty result, as does a shorter or unopenable file.
    const QByteArray key = f.read(kKeySize + 1);
    return key.size() == kKeySize ? key : QByteArray();
}

QByteArray SecretStore::readOrCreateKey() const
{
    // An existing but unusable key file is an error and is never replaced, since a new key could
    // not open values protected with the old one.
    if (QFileInfo::exists(m_keyFile)) {
        const QByteArray key = readKey();
        if (key.isEmpty())
            fail(QStringLiteral("A kulcsfájl sérült vagy nem olvasható: %1").arg(m_keyFile));
        return key;
    }
    const QString dir = QFileInfo(m_keyFile).absolutePath();
    if (!QFileInfo::exists(dir)) {
        if (!QDir().mkpath(dir))
            fail(QStringLiteral("A kulcsfájl mappája nem hozható létre: %1").arg(dir));
        // Owner-only rights are set only on a folder made here; an existing folder keeps its
        // rights.
        QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                       | QFileDevice::ExeOwner);
    }
    QByteArray key(kKeySize, Qt::Uninitialized);
    if (RAND_bytes(bytes(key), kKeySize) != 1)
        fail(QStringLiteral("Nem sikerült véletlen kulcsot készíteni."));
    // Created with owner-only rights from the start; a concurrent creator wins and is read back.
    QFile f(m_keyFile);
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        // NewOnly fails when the file exists by now; the key drawn here is then dropped, so both
        // callers encrypt with the same key.
        const QByteArray other = readKey();
        if (other.isEmpty())
            fail(QStringLiteral("A kulcsfájl nem írható: %1").arg(m_keyFile));
        return other;
    }
    if (f.write(key) != kKeySize || !f.flush()) {
        f.close();
        // The partly written file is deleted so a later call does not find a short key and reject
        // it as damaged.
        f.remove();
        fail(QStringLiteral("A kulcsfájl nem írható: %1").arg(m_keyFile));
    }
    return key;
}

QString SecretStore::protect(const QString& plain) const
{
    const QByteArray key = readOrCreateKey();
    const QByteArray text = plain.toUtf8();
    QByteArray nonce(kNonceSize, Qt::Uninitialized);
    if (RAND_bytes(bytes(nonce), kNonceSize) != 1)
        fail(QStringLiteral("Nem sikerült véletlen kulcsot készíteni."));
    CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    // GCM ciphertext is as long as the plain text, so the buffer holds it plus room for the tag
    // written right after it.
    QByteArray out(text.size() + kTagSize, Qt::Uninitialized);
    int n = 0;
    int tail = 0;
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) != 1
        || EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, bytes(key), bytes(nonce)) != 1
        || EVP_EncryptUpdate(ctx.get(), bytes(out), &n, bytes(text), int(text.size())) != 1
        || EVP_EncryptFinal_ex(ctx.get(), bytes(out) + n, &tail) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, bytes(out) + n + tail)
               != 1)
        fail(QStringLiteral("A titkos adat védelme nem sikerült."));
    out.truncate(n + tail + kTagSize);
    return QLatin1String(kMark) + QString::fromLatin1((nonce + out).toBase64());
}

std::optional<QString> SecretStore::reveal(const QString& stored) const
{
    if (!isProtected(stored))
        return stored;
    const auto decoded = QByteArray::fromBase64Encoding(
        stored.mid(int(qstrlen(kMark))).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // Bad base64, or fewer than 28 decoded bytes, cannot hold a nonce and a tag, so no decryption
    // is tried.
    if (!decoded || decoded.decoded.size() < kNonceSize + kTagSize)
        return std::nullopt;
    // readKey rather than readOrCreateKey: a missing key file yields nullopt instead of a new key.
    const QByteArray key = readKey();
    if (key.isEmpty())
        return std::nullopt;
    const QByteArray& all = decoded.decoded;
    const QByteArray nonce = all.left(kNonceSize);
    const QByteArray cipher = all.mid(kNonceSize, all.size() - kNonceSize - kTagSize);
    QByteArray tag = all.right(kTagSize);
    CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    QByteArray out(cipher.size() + kTagSize, Qt::Uninitialized);
    int n = 0;
    int tail = 0;
    // The expected tag is set before DecryptFinal, which checks it; a wrong key or any altered
    // byte makes that call fail and the value counts as unopenable.
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) != 1
        || EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, bytes(key), bytes(nonce)) != 1
        || EVP_DecryptUpdate(ctx.get(), bytes(out), &n, bytes(cipher), int(cipher.size())) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, bytes(tag)) != 1
        || EVP_DecryptFinal_ex(ctx.get(), bytes(out) + n, &tail) != 1)
        return std::nullopt;
    out.truncate(n + tail);
    return QString::fromUtf8(out);
}

} // namespace platform::crypto
