#pragma once

#include "platform/db/Connection.h"
#include "kozos/Beallitasok.h"
#include "kozos/Szolgaltatasok.h"

#include <QString>

namespace app {

/// The main window's own operations that touch settings: background picture, saved style,
/// internet block.
class FooldalMuveletek {
public:
    static constexpr auto kAlapStilus = "Emerald Light Slate";

    FooldalMuveletek(platform::db::Connection& db, kozos::Beallitasok& b) : m_db(db), m_b(b) {}

    /// The number of the next background picture: 0 after 9.
    static int kovetkezoHatterkep(int sorszam) { return sorszam >= 9 ? 0 : sorszam + 1; }

    /// Turns the background picture on or off, saves it in `system1.SZORZO1`; returns `grafika_be`.
    bool grafikaValtas();

    /// Saves a style name (trimmed) into `system1.STRING1` and `stilus_nev`.
    void stilusMentes(const QString& nev);

    /// Blocks or allows the internet; returns the new caption of the button.
    QString internetValtas();

private:
    void system1SorBiztositasa();

    platform::db::Connection& m_db;
    kozos::Beallitasok& m_b;
};

/// Pauses the sending scheduler while a document window is open (`utemezo_stop`) and lets it
/// go on when the scope ends (`utemezo_start`), also when it ends by an exception.
class UtemezoSzunet {
public:
    explicit UtemezoSzunet(kozos::Szolgaltatasok& s) : m_s(s) { m_s.utemezoStop(); }
    ~UtemezoSzunet() { m_s.utemezoStart(); }
    UtemezoSzunet(const UtemezoSzunet&) = delete;
    UtemezoSzunet& operator=(const UtemezoSzunet&) = delete;

private:
    kozos::Szolgaltatasok& m_s;
};

} // namespace app
