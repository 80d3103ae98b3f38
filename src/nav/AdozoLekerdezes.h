#pragma once

#include "platform/db/Connection.h"
#include "kozos/AdozoValasz.h"
#include "nav/NavOnlineKliens.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace kozos {
struct Beallitasok;
}

namespace nav {

/// The taxpayer query (queryTaxpayer) of a Hungarian tax number: the number is checked before
/// it is sent or named in a file, the reply is kept in "xml_most/adoszamok" and read into one
/// line of taxpayer data.
class AdozoLekerdezes {
public:
    AdozoLekerdezes(platform::db::Connection& db, kozos::Beallitasok& beallitasok,
                    KliensBeallitasok kb = {});

    /// The eight-digit base number: blanks around and a leading "HU" dropped, then eight
    /// digits whose eighth is the check digit (a dash and the rest may follow); nullopt
    /// otherwise.
    static std::optional<QString> torzsszam(const QString& adoszam);
    /// "<munkakonyvtar>/xml_most/adoszamok/queryTaxpayer_<torzsszam>_reply.xml"
    static QString valaszFajl(const QString& munkakonyvtar, const QString& torzsszam);
    /// The info line of a reply file: the values of the listed elements, line by line, each
    /// after a blank, the code words in Hungarian.
    static QString infoSor(const QByteArray& valasz);

    /// Asks the service about `adoszam` (`lekerdezett_adoszam` := its base number). The client
    /// shows no message of its own meanwhile; the answer carries the text for the user.
    kozos::AdozoValasz lekerdez(const QString& adoszam);

private:
    kozos::AdozoValasz kerdez(const QString& torzsszam);

    platform::db::Connection& m_db;
    kozos::Beallitasok& m_b;
    KliensBeallitasok m_kb;
};

} // namespace nav
