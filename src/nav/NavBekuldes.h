#pragma once

#include "platform/db/Connection.h"
#include "nav/NavOnlineKliens.h"

#include <QString>

#include <functional>

namespace kozos {
struct Beallitasok;
}

namespace nav {

/// Settings of one submission run; tests shorten the waits and answer the internet check.
struct BekuldesBeallitas {
    KliensBeallitasok kliens;
    int varakozasMs = 2000;          ///< between submission and status query
    std::function<bool()> internet;  ///< empty: the operating system's state and the user's block
    NavOnlineKliens::ValidalasiAblak validalasiAblak;
};

/// The main window's service that reports one invoice to the tax authority in one synchronous
/// run: log row, invoice data and validation, token, submission, a wait, status.
class NavBekuldes {
public:
    /// Receives the please-wait texts "1/5 ..." to "5/5 ...".
    using Haladas = std::function<void(const QString&)>;

    NavBekuldes(platform::db::Connection& db, kozos::Beallitasok& beallitasok,
                Haladas haladas = {}, BekuldesBeallitas beallitas = {});

    /// Reports invoice `mbizod` of kind `mtipus` ("BSZ", "DEV", "FAD"; "ESZ" is sent without
    /// marking a header). Returns "Hiba" for invalid invoice data, the row's `result_kod` after
    /// a submission, or "" when the invoice was refused or there is no internet.
    QString navOnlineBekuldes(const QString& mbizod, const QString& mtipus);

    /// The internet state by `beallitas.internet` (or the system) and the user's block;
    /// recorded in `internet_elerheto`.
    static bool internetnetCheck(const BekuldesBeallitas& beallitas,
                                  kozos::Beallitasok& beallitasok);
    /// Waits `ms` without taking user input (the window still repaints).
    static void varakozas(int ms);

private:
    bool internetnetCheck();
    bool elutasitva(const platform::db::Row& sor);
    void varakozas();
    void halad(const QString& szoveg);

    platform::db::Connection& m_db;
    kozos::Beallitasok& m_b;
    Haladas m_haladas;
    BekuldesBeallitas m_beallitas;
};

} // namespace nav
