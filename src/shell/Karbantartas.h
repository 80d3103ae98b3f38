#pragma once

#include "platform/db/Connection.h"
#include "shell/Atvezetesek.h"
#include "kozos/Beallitasok.h"
#include "kozos/Muveletsor.h"
#include "kozos/Varakozas.h"

#include <QDate>

#include <functional>
#include <initializer_list>

namespace shell {

/// The operations of the "&Tecnikai programok" menu on the whole database. Each asks its
/// question, runs, and shows its outcome; a database failure is shown and leaves the
/// operation's transaction rolled back. While one of them runs (the loops let pending
/// messages be processed) no other may start: the second is refused with a message.
/// An operation that deletes or overwrites data first writes a backup archive into "mentes"
/// (after its question), tells where, and runs only when that backup was written.
class Karbantartas {
public:
    static constexpr auto kFoglalt = "Egy karbantartó művelet még folyamatban van, "
                                     "várja meg a végét.";
    static constexpr auto kMentesElotag = "karbantartas_elott_";
    static constexpr auto kMentesHelye = "A művelet előtti adatok mentése: ";
    static constexpr auto kKeszletEllenorzesKerdes =
        " Valóban újraszámolja a cikktörzs készleteit a bizonylatokból ?";
    static constexpr auto kMentesSikertelen =
        "A művelet előtti biztonsági mentés nem sikerült, ezért a program nem hajtotta végre "
        "a műveletet. Az adatbázis nem változott.";

    Karbantartas(platform::db::Connection& db, kozos::Beallitasok& b, kozos::Muveletsor& muveletsor,
                 kozos::Varakozas varakozas = {});
    Karbantartas(const Karbantartas&) = delete;
    Karbantartas& operator=(const Karbantartas&) = delete;

    /// Each returns true when the operation ran to its end.
    bool evzaras();
    bool keszletEllenorzes();
    bool nyitoKeszlet(const QDate& ma = QDate::currentDate());
    /// True when the documents were deleted: the caller then ends the program.
    bool bizonylatokTorlese();
    bool torzsadatokTorlese();
    bool keszletNullazas();
    bool cimFeltoltes();
    bool rendszamokBevezetese();
    bool dolgozokodokBevezetese();
    bool szerkezetModositasok();
    bool indexeles();
    /// Returns every saved window and grid layout to its design.
    static void designAlapba();

    /// True while one of the operations runs.
    static bool fut();

private:
    bool futtat(const std::function<bool()>& muvelet);
    /// The question of a destructive operation, then the backup; true when both let it run.
    bool kerdesEsMentes(const QString& kerdes);
    void torles(std::initializer_list<const char*> tablak);
    void elrejtes();
    bool fejbol(const Atvezetesek::Fejbol& atvezetes);

    platform::db::Connection& m_db;
    kozos::Beallitasok& m_b;
    kozos::Muveletsor& m_muveletsor;
    kozos::Varakozas m_varakozas;
    bool m_lathato = false; ///< the please-wait window is shown
};

} // namespace shell
