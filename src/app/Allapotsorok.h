#pragma once

#include "kozos/Beallitasok.h"

#include <QString>
#include <QStringList>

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
    /// The printer line: the printer's place among the system's printers and its name, or
    /// "nincs nyomtató" when none is chosen.
    static QString nyomtatoSor(const QString& nev, const QStringList& elerhetok);
};

} // namespace app
