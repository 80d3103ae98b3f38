#pragma once

#include "platform/db/Connection.h"
#include "platform/db/Error.h"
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
    /// settings, fixed values. Sets and returns `sikeres_indulas`. A failure leaves
    /// `sikeres_indulas` false and its reason in `hiba()`, for the message that ends the run.
    bool letrehozas(const QString& munkakonyvtar);

    /// The same steps on a connection that is already open (tests, other front ends).
    bool letrehozasNyitottKapcsolaton(const QString& munkakonyvtar);

    /// Checks of each activation; false (the start-up failure shown) when the program must
    /// end.
    bool aktivalas();

    /// A long-lived window could not be built on the database (a table it reads is
    /// missing): shows why, and the start-up counts as failed.
    void ablakokHibaja(const platform::db::Error& hiba);

    void datumformaEllenorzes();
    void szamlaInformacioBetoltese();
    /// Shows the reminder when a report is unfinished; returns the number of such rows.
    int vanDolgaAzUtemezonek();

    const kozos::Telepites& telepites() const { return m_telepites; }
    /// The error of the last failed creation, in Hungarian.
    const QString& hiba() const { return m_hiba; }
    /// The message a failed start-up ends with: the connection message and the reason.
    QString hibaUzenet() const;
    /// A database error of the start-up in Hungarian; the server's words only as a detail.
    static QString adatbazisHiba(const QString& lepes, const platform::db::Error& hiba);

private:
    void beallitasokEsAllandok();

    platform::db::Connection& m_db;
    kozos::Beallitasok& m_b;
    kozos::Telepites m_telepites;
    QString m_hiba;
};

} // namespace app
