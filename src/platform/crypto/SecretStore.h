#pragma once

#include <QString>

#include <optional>

namespace platform::crypto {

/// Protects short secrets (passwords, keys) that are stored in the database: AES-256-GCM with
/// a key kept in a file outside the database and its backups, readable by the user only.
class SecretStore {
public:
    explicit SecretStore(QString keyFile);

    /// The user's own key file in the user's configuration folder.
    static QString defaultKeyFile();

    /// The stored form: "enc1:" + base64(nonce | ciphertext | tag). Creates the key file when it
    /// is missing. Throws std::runtime_error when the key file cannot be made or read.
    QString protect(const QString& plain) const;

    /// The plain text of a stored value. A value without the mark is an older plain value and is
    /// returned as it stands. nullopt when a protected value cannot be opened (missing or other
    /// key file, damaged value).
    std::optional<QString> reveal(const QString& stored) const;

    static bool isProtected(const QString& stored);

    const QString& keyFile() const { return m_keyFile; }

private:
    QByteArray readKey() const;
    QByteArray readOrCreateKey() const;

    QString m_keyFile;
};

} // namespace platform::crypto
