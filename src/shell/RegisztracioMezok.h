#pragma once

#include <QList>
#include <QString>

namespace shell {

/// The fields of the settings dialog's pages: which table and column each edits, its
/// label and kind. The dialog builds its pages from these lists and writes only these
/// columns (plus the switches it handles itself).
enum class MezoFajta { Szoveg, Memo, Kapcsolo, Egesz, Tort };
enum class BeallitasTabla { System, SystemPlus };
enum class RegisztracioLap { Ceg, Szamla, Egyeb, Bizonylat, Online, Munkalap };

struct Mezo {
    BeallitasTabla tabla;
    const char* oszlop;
    const char* felirat;        ///< UTF-8; empty for a memo under its switch
    MezoFajta fajta;
    int hossz = 0;              ///< characters of a text column
    const char* tipp = nullptr; ///< hint shown beside the field
    bool csak_megjelenik = false; ///< shown from the settings, never written by the dialog

    QString oszlopnev() const { return QString::fromLatin1(oszlop); }
    QString feliratszoveg() const { return QString::fromUtf8(felirat); }
};

const QList<Mezo>& regisztracioMezok(RegisztracioLap lap);

/// Every field of every page.
const QList<Mezo>& regisztracioOsszesMezo();

} // namespace shell
