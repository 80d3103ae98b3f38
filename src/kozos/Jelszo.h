#pragma once

#include <QString>

namespace kozos {

/// The access password is stored as a salted PBKDF2-HMAC-SHA-256 hash:
/// "pbkdf2$<iterations>$<salt, base64>$<hash, base64>". An empty stored value means
/// no password.
class Jelszo {
public:
    static constexpr int kIteraciok = 100000;

    /// A new hash with a random salt; an empty password gives an empty text.
    static QString hashKeszit(const QString& jelszo);

    /// Whether `jelszo` is the one stored; an empty stored value matches only an empty
    /// password. A stored value that is not a hash never matches.
    static bool egyezik(const QString& jelszo, const QString& tarolt);

    /// Whether `tarolt` is in the hash format (and not a password kept in clear).
    static bool hashFormaju(const QString& tarolt);
};

} // namespace kozos
