#pragma once

#include "platform/db/Connection.h"
#include "kozos/Beallitasok.h"
#include "kozos/Telepites.h"

#include <QString>

namespace app {

/// The work of the main window's creation and activation that is not about widgets:
/// connecting, upgrading, loading the settings and the checks made at each activation.
class Inditas {
public:
    static constexpr auto kKapcsolodasiHiba =
        "Nem sikerült rákapcsolódni az adatbázisra. \rA progamot újra kell indítani.";

    Inditas(platform::db::Connection& db, kozos::Beallitasok& b) : m_db(db), m_b(b) {}

    /// Steps of the creation: working directory, date format, connection, schema upgrade,
    /// settings, fixed values. Sets and returns `sikeres_indulas`. A failure is shown as an
    /// error message and leaves `sikeres_indulas` false.
    bool letrehozas(const QString& munkakonyvtar);

    /// The same steps on a connection that is already open (tests, other front ends).
    bool letrehozasNyitottKapcsolaton(const QString& munkakonyvtar);

    /// Checks of each activation; false when the program must end (start-up failed).
    bool aktivalas();

    void datumformaEllenorzes();
    void szamlaInformacioBetoltese();
    /// Shows the reminder when a report is unfinished; returns the number of such rows.
    int vanDolgaAzUtemezonek();

    const kozos::Telepites& telepites() const { return m_telepites; }
    /// The error of the last failed creation.
    const QString& hiba() const { return m_hiba; }

private:
    void beallitasokEsAllandok();

    platform::db::Connection& m_db;
    kozos::Beallitasok& m_b;
    kozos::Telepites m_telepites;
    QString m_hiba;
};

} // namespace app
