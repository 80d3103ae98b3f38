#pragma once

#include "platform/db/Connection.h"
#include "shell/ElkulonitettBetoltes.h"
#include "shell/Haladas.h"
#include "shell/Megszakitas.h"
#include "kozos/Beallitasok.h"
#include "kozos/Varakozas.h"

#include <QDateTime>
#include <QString>

#include <functional>

namespace shell {

/// The restore of the restore window: reads "mydump1.sql" (and nothing else) from a backup
/// archive into a scratch folder of "mentes_work" and replaces the database's tables with it,
/// all or nothing; the dump runs on a server of its own first (AdatbazisCsere::idegenBetoltes)
/// and the scratch folder is removed afterwards. It asks first, and writes a safety backup of the current data before it
/// changes anything. After the window the program ends, without the automatic backup of the
/// close.
class AdatbazisBetoltes {
public:
    enum class Kimenet { Ismeretlen, Megszakitva, Betoltve, Sikertelen };

    static constexpr auto kFolyamatban = "Adatok visszatoltese folyamatban...";
    static constexpr auto kSikeres = "Betöltés sikeresen befejeződött.";
    static constexpr auto kSikertelen = "A betöltés nem sikerült.";
    static constexpr auto kValtozatlan = "Az adatbázis nem változott.";
    static constexpr auto kMegszakitva = "A visszatöltés megszakítva.";
    static constexpr auto kIsmeretlen = "Ismeretlen adatmentés.\r";
    static constexpr auto kUjrainditas = "A programot ujra kell inditani.";
    static constexpr auto kBiztonsagiSikertelen =
        "A visszatöltés előtti biztonsági mentés nem sikerült, ezért a program nem töltötte "
        "vissza az adatmentést.";
    static constexpr auto kBiztonsagiMentes = "A visszatöltés előtti adatok mentése: ";

    AdatbazisBetoltes(platform::db::Connection& db, kozos::Beallitasok& b, kozos::Varakozas varakozas = {})
        : m_db(db), m_b(b), m_varakozas(std::move(varakozas))
    {
    }

    /// The file box's first text: the full path of "mentes" followed by "*.zip".
    static QString kezdoSzoveg(const QString& munkakonyvtar);

    /// At start-up, once the data folder is the program's own: removes the scratch folder a
    /// restore of a killed program left in "mentes_work" (the archive's dump, a server's data).
    static void felbehagyottTorlese(const QString& munkakonyvtar);

    /// Leaving the file box: returns the text without surrounding double quotes, and warns
    /// (only warns) when it holds neither the restore mark nor "*.zip".
    QString nevEllenorzes(const QString& szoveg);

    /// Told as the safety backup and the restore go on.
    void setHaladas(Haladas haladas) { m_haladas = std::move(haladas); }
    /// The user's stop: heard until the tables are moved over, and nothing changes then.
    void setMegszakitas(const Megszakitas* megszakitas) { m_megszakitas = megszakitas; }
    /// The clock of the safety backup's name; tests set it.
    void setOra(std::function<QDateTime()> ora) { m_ora = std::move(ora); }
    /// The bounds of the server that loads the archive's dump; tests narrow them.
    void setKorlatok(const ElkulonitettBetoltes::Korlatok& korlatok) { m_korlatok = korlatok; }

    /// The question asked before a restore: the archive's file name and when it was written.
    static QString kerdes(const QString& fajl);

    /// "Beolvasás": asks (default "Nem"), writes the safety backup into "mentes", restores the
    /// archive `fajl` and shows the outcome. A missing file or a pattern with "*" is refused as
    /// unknown; when the safety backup fails nothing is restored; a failure at any step leaves
    /// the database as it was and says so. A stop asked meanwhile returns Megszakitva with the
    /// database as it was.
    Kimenet beolvasas(const QString& fajl);

    /// After the restore window, whatever happened: tells the user that the program must be
    /// started again and marks the run to end without the automatic backup.
    void befejezes();

private:
    void varakozas(const QString& szoveg) const;
    void haladas(int szazalek) const;
    /// Writes the current data into "mentes" under a name of its own; its full path, or
    /// empty after telling the user why it failed.
    QString biztonsagiMentes();

    platform::db::Connection& m_db;
    kozos::Beallitasok& m_b;
    kozos::Varakozas m_varakozas;
    Haladas m_haladas;
    const Megszakitas* m_megszakitas = nullptr;
    std::function<QDateTime()> m_ora = [] { return QDateTime::currentDateTime(); };
    ElkulonitettBetoltes::Korlatok m_korlatok;
};

} // namespace shell
