#pragma once

#include "platform/db/Connection.h"
#include "kozos/Beallitasok.h"
#include "kozos/Varakozas.h"

#include <QDate>
#include <QDateTime>
#include <QString>

namespace app {

/// The backups the main window makes by itself: the quick backup ("Gyors adatmentés", and
/// "&Vége" while `automatikus_mentes` is on), at most one per minute, and the day's automatic
/// backup when the main window closes, at most one per day. Both go into "mentes".
class NapiMentes {
public:
    enum class Kimenet { Megirva, MarLetezik, Kihagyva, Sikertelen };

    static constexpr auto kHibanaplo = "mentes_hiba.log";
    static constexpr auto kJelzetlen = "mentes_hiba.uj";

    NapiMentes(platform::db::Connection& db, kozos::Beallitasok& b, kozos::Varakozas varakozas = {})
        : m_db(db), m_b(b), m_varakozas(std::move(varakozas))
    {
    }

    /// The archive of the current minute, unless it exists; shows the outcome.
    Kimenet gyorsMentes(const QDateTime& most = QDateTime::currentDateTime());

    /// The day's archive, unless it exists, the start-up failed (`sikeres_indulas`), the file
    /// `fejlesztoi_jelzo` exists, or the run ends after a restore (`mentes_nelkuli_kilepes`).
    /// Never throws: a failure is written to "mentes_hiba.log" of the working directory and
    /// told at the next start (elozo_hibak_jelzese).
    Kimenet zarasiMentes(const QString& fejlesztoi_jelzo, const QDate& ma = QDate::currentDate());

    /// At start-up: tells the user, once, which automatic backups failed at earlier closes.
    /// Returns the text shown ("" when there was nothing to tell).
    static QString elozoHibakJelzese(const QString& munkakonyvtar);

private:
    void naplozas(const QString& nev, const QString& hiba) const;

    platform::db::Connection& m_db;
    kozos::Beallitasok& m_b;
    kozos::Varakozas m_varakozas;
};

} // namespace app
