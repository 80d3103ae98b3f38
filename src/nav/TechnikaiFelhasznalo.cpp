/*
 * Loads and saves the single technical user of `nav_tech_user`. The login is stored as plain text;
 * the password and both keys pass through a SecretStore opened on the key file given at
 * construction. betolt reads only the first row by id and flags any value that cannot be revealed;
 * ment protects all three values first, then replaces the whole table inside one transaction.
 */
#include "nav/TechnikaiFelhasznalo.h"

#include "platform/crypto/SecretStore.h"

namespace nav {

namespace {
// Ordered by id with LIMIT 1, so if the table ever holds several rows, only the lowest id is read.
constexpr auto kElso =
    "SELECT techn_user_name, techn_user_password, techn_user_signkey, techn_user_changekey "
    "FROM nav_tech_user ORDER BY id LIMIT 1";
// Removes every row, so once ment commits, the table holds just the row inserted next.
constexpr auto kTorles = "DELETE FROM nav_tech_user";
constexpr auto kUj =
    "INSERT INTO nav_tech_user (techn_user_name, techn_user_password, techn_user_signkey, "
    "techn_user_changekey) VALUES (?, ?, ?, ?)";
} // namespace

TechnikaiFelhasznalo::TechnikaiFelhasznalo(platform::db::Connection& db, QString kulcsFajl)
    : m_db(db), m_kulcsFajl(std::move(kulcsFajl))
{
}

QString TechnikaiFelhasznalo::alapKulcsFajl()
{
    return platform::crypto::SecretStore::defaultKeyFile();
}

TechnikaiFelhasznalo::Betoltes TechnikaiFelhasznalo::betolt()
{
    // Returned untouched when the table is empty: all four values empty and olvashatatlan false.
    Betoltes b;
    const platform::db::Result r = m_db.select(QString::fromLatin1(kElso));
    if (r.empty())
        return b;
    const platform::db::Row sor = r.first();
    const platform::crypto::SecretStore tar(m_kulcsFajl);
    // A failed reveal sets olvashatatlan and yields an empty string; the remaining columns are
    // still read, so one bad value does not hide the others.
    const auto nyit = [&](const QString& oszlop) {
        const auto ertek = tar.reveal(sor.text(oszlop));
        if (!ertek)
            b.olvashatatlan = true;
        return ertek.value_or(QString());
    };
    // The login is stored plain, so it is only trimmed and never revealed.
    b.adatok.login = sor.text(QStringLiteral("techn_user_name")).trimmed();
    b.adatok.jelszo = nyit(QStringLiteral("techn_user_password"));
    b.adatok.alairoKulcs = nyit(QStringLiteral("techn_user_signkey"));
    b.adatok.csereKulcs = nyit(QStringLiteral("techn_user_changekey"));
    return b;
}

void TechnikaiFelhasznalo::ment(const Hitelesito& a)
{
    const platform::crypto::SecretStore tar(m_kulcsFajl);
    // Protect first: a failure must not leave the table emptied.
    const platform::db::Params ertekek{a.login, tar.protect(a.jelszo), tar.protect(a.alairoKulcs),
                                       tar.protect(a.csereKulcs)};
    // The delete and the insert are committed together, and only after both statements have run.
    platform::db::Transaction tx(m_db);
    m_db.exec(QString::fromLatin1(kTorles));
    m_db.exec(QString::fromLatin1(kUj), ertekek);
    tx.commit();
}

} // namespace nav
