#pragma once

#include "platform/db/Connection.h"
#include "invoicing/SzamlaCsalad.h"
#include "invoicing/SzamlaFej.h"
#include "kozos/Beallitasok.h"
#include "kozos/Varakozas.h"

#include <QString>

#include <functional>

namespace invoicing {

/// How the invoice windows reach the tax authority: the main window's submission service,
/// the status query of one log row and the please-wait window.
struct NavKapcsolat {
    /// Reports invoice `kod` of kind `fajta`; the result word ("" when refused or offline).
    std::function<QString(const QString& kod, const QString& fajta)> bekuldes;
    /// Queries the status of the report on a row of `nav_online_szamlak` and records it.
    std::function<bool(quint32 naploId)> statuszLekerdezes;
    kozos::Varakozas varakozas;

    /// The status query of the Online Invoice client on the program's own settings.
    static std::function<bool(quint32)> alapStatuszLekerdezes(platform::db::Connection& db,
                                                              const kozos::Beallitasok& b);
};

/// The operations of an invoice list that involve the tax authority: closing, sending by
/// the user's own decision, the status query and the repair of a duplicate submission.
/// Each works on one stored invoice (its row identity) and writes its header.
class SzamlaNavMuveletek {
public:
    static constexpr auto kLezarasKerdes = "Biztos hogy a számla lezárható ?";
    static constexpr auto kBefejezodott = "Az elektronikus beküldés befejeződött.";
    static constexpr auto kProgramUzenet = "Program üzenet";
    static constexpr auto kRendben = "Rendben";
    static constexpr auto kBekuldveOk = "Beküldve,OK";

    SzamlaNavMuveletek(platform::db::Connection& db, kozos::Beallitasok& beallitasok,
                       const SzamlaCsalad& csalad, NavKapcsolat nav);

    /// "Lezárás": asks, then closes an invoice that need not be reported at once, or
    /// reports it and acts on the result word. A closed invoice is left alone.
    void lezaras(qlonglong id);
    /// The user's own decision to report an invoice: refused when too early or already
    /// sent; closed only on a result beginning with "Rendben".
    void sajatDontesuBekuldes(qlonglong id);
    /// "Számla NAV státuszának lekérdezése": closes the invoice only on the result word
    /// "Rendben" itself, not on one that merely begins with it ("Rendben sk" of a repair).
    void statuszLekerdezes(qlonglong id);
    /// "Kétszeres beküldés ( elutasitva ) elemzése, esetleges korrekciója".
    void duplaBekuldesJavitas(qlonglong id);

    /// The report of this log key is with the tax authority: it has a transaction id and
    /// no final result yet.
    static bool feldolgozasAlatt(platform::db::Connection& db, const QString& naploKulcs);

private:
    enum class Mod { Lezaras, SajatDontes, Statusz };
    void eredmeny(const SzamlaFej& fej, const QString& szo, Mod mod);
    void lezarvaBekuldve(const SzamlaFej& fej);
    void nemLezarhato(const SzamlaFej& fej, const QString& szo, Mod mod);
    QString eredmenyUzenet(const SzamlaFej& fej);
    void varakozas(const QString& szoveg);

    platform::db::Connection& m_db;
    kozos::Beallitasok& m_b;
    const SzamlaCsalad& m_csalad;
    NavKapcsolat m_nav;
};

} // namespace invoicing
