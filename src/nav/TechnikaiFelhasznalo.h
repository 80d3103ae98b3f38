#pragma once

#include "platform/db/Connection.h"

#include <QString>

namespace nav {

/// The technical user's four values. Never logged or shown.
struct Hitelesito {
    QString login;
    QString jelszo;
    QString alairoKulcs; ///< XML signing key
    QString csereKulcs;  ///< XML exchange key (16 characters, the AES-128 key)
};

/// The table `nav_tech_user`: the password and the two keys are stored protected with a key
/// file outside the database; older plain rows are still read and are protected when saved.
class TechnikaiFelhasznalo {
public:
    struct Betoltes {
        Hitelesito adatok;
        bool olvashatatlan = false; ///< a protected value could not be opened (left empty)
    };

    /// kulcsFajl: the key file of the protected values.
    TechnikaiFelhasznalo(platform::db::Connection& db, QString kulcsFajl);

    /// The first row; all empty when the table is empty.
    Betoltes betolt();
    /// Replaces the stored user with one protected row.
    void ment(const Hitelesito& adatok);

    /// "<user's configuration folder>/muhely/nav_kulcs.bin".
    static QString alapKulcsFajl();

private:
    platform::db::Connection& m_db;
    QString m_kulcsFajl;
};

} // namespace nav
