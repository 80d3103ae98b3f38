#pragma once

#include "platform/db/Connection.h"
#include "shell/Haladas.h"
#include "kozos/Beallitasok.h"
#include "kozos/Varakozas.h"

#include <QDateTime>
#include <QString>

namespace shell {

/// The backup run of the backup window, also used by the quick and the automatic backups:
/// the database is dumped into "mentes_work", then packed as the one deflated entry
/// "mydump1.sql" of an archive.
class MentesFuttatas {
public:
    static constexpr auto kFolyamatban = "Adatok másolása folyamatban...";
    static constexpr auto kSikeres = "Mentés sikeresen befejeződött.";
    static constexpr auto kSikertelen = "Mentés nem sikerült.";
    static constexpr auto kHibasNev = "Hibás mentési azonosító: ";

    struct Eredmeny {
        bool sikeres = false;
        QString utvonal; ///< the archive's full path
        QString hiba;
    };

    MentesFuttatas(platform::db::Connection& db, const kozos::Beallitasok& b, kozos::Varakozas varakozas = {})
        : m_db(db), m_b(b), m_varakozas(std::move(varakozas))
    {
    }

    /// Told after each step of the run: the dump, then the archive.
    void setHaladas(Haladas haladas) { m_haladas = std::move(haladas); }

    /// Writes the archive `nev` into `celmappa` ("mentes" of the working directory when empty,
    /// created when missing), replacing one of that name, and shows the outcome: the success
    /// text (with the full path when the folder is not "mentes"), or the failure. With
    /// `hibat_mutat` false a failure is only returned (the close of the program logs it).
    Eredmeny futtatas(const QString& nev, const QString& celmappa = {}, bool hibat_mutat = true);

    /// The same run without any message: the caller says what the outcome means.
    Eredmeny csendesFuttatas(const QString& nev, const QString& celmappa = {});

    /// The safety backup before an operation that changes much: a quiet run into "mentes"
    /// under MentesNevek::biztonsagiNev with `elotag`, never over another archive.
    Eredmeny biztonsagiFuttatas(const QDateTime& ido, const char* elotag);

private:
    /// The run; `mutatott` gets the failure text for the user.
    Eredmeny iras(const QString& nev, const QString& celmappa, QString& mutatott);
    void varakozas(const QString& szoveg) const;
    void haladas(int szazalek) const;

    platform::db::Connection& m_db;
    const kozos::Beallitasok& m_b;
    kozos::Varakozas m_varakozas;
    Haladas m_haladas;
};

} // namespace shell
