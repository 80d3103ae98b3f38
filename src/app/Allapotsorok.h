#pragma once

#include "kozos/Beallitasok.h"

#include <QString>

namespace app {

/// The status lines of the main window, made from the loaded settings.
struct Allapotsorok {
    QString vonalkod;
    QString negativ_keszlet;
    QString eladasi_ar;
    QString elrendezes;
    QString nullkulcs;
    QString telephely;
    QString nyomtatasi_rendszer;
    QString cikkszam;
    QString vtsz;
    QString elorehozas;
    QString kornyezet;
    bool minden_szamla = false; ///< which of the two reporting radio buttons is selected

    static Allapotsorok keszit(const kozos::Beallitasok& b);
};

} // namespace app
