#pragma once

#include "platform/db/Connection.h"
#include "kozos/Beallitasok.h"

#include <QString>

#include <optional>

namespace kozos {

/// The access password of the settings dialog: switching the lock on and off (written at
/// once) and changing the password (kept until the dialog's save). Only hashes are stored.
class JelszoKezeles {
public:
    JelszoKezeles(platform::db::Connection& db, Beallitasok& b, QString kezdeti_jelszo)
        : m_db(db), m_b(b), m_kezdeti(std::move(kezdeti_jelszo)) {}

    /// Off: clears the stored password; on: stores the initial password. Shows the message.
    void vedelem(bool be);

    /// Shows "Hibásan irta be az eddig érvényes jelszót" when `regi` is not the stored one.
    bool regiJelszoEllenorzese(const QString& regi);

    /// Accepts the new password when the old one is right and the two new entries agree;
    /// otherwise shows the refusal and changes nothing.
    bool jelszoCsere(const QString& regi, const QString& uj, const QString& ujra);

    /// The hash of the accepted new password, written by the dialog's save.
    const std::optional<QString>& fuggoHash() const { return m_fuggo_hash; }
    const QString& kezdetiJelszo() const { return m_kezdeti; }

private:
    platform::db::Connection& m_db;
    Beallitasok& m_b;
    QString m_kezdeti;
    std::optional<QString> m_fuggo_hash;
};

} // namespace kozos
