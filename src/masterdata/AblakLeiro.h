#pragma once

#include "masterdata/Leiro.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace masterdata {

/// The families of register windows: how rows are edited and what closing answers.
enum class Csalad {
    Soros,    ///< towns, countries: edit panel; Enter and Esc in the grid accept
    Kodlista, ///< the code lists: edit panel or insert dialog; Enter answers, Esc cancels
    Teljes,   ///< customers, suppliers, vehicles, catalogue: entry dialog, `mkodverem`
};

/// One field of the edit panel inside a window.
struct PanelMezo {
    enum class Fajta { Szoveg, Szam, UnioTag };
    PanelMezo(QString oszlop_, QString felirat_, Fajta fajta_ = Fajta::Szoveg,
              bool enterMent_ = false)
        : oszlop(std::move(oszlop_)), felirat(std::move(felirat_)), fajta(fajta_),
          enterMent(enterMent_)
    {
    }
    QString oszlop;
    QString felirat;
    Fajta fajta = Fajta::Szoveg;
    bool enterMent = false; ///< Enter here saves the row; elsewhere it moves to the next field
};

/// What an entry of a register grid's pop-up menu does.
enum class RacsParancs {
    Nincs,              ///< shown, no action
    Uj,
    Javitas,
    Torles,             ///< asks the menu's own question where the register has one
    Kereses,            ///< points at the fragment filter
    RendKod,            ///< point at the order buttons
    RendNev,
    Nyomtatas,          ///< the register's printed list
    KilepesKoddal,      ///< closes as accepted with the current row's code
    KilepesErvenytelen, ///< closes with "xxx"
    KilepesErvenyes,    ///< closes as accepted, the search box as it stands
};

/// One entry of a register grid's pop-up menu.
struct RacsMenuPont {
    QString felirat;
    QString billentyu; ///< portable key text ("Alt+M", "Ins"; several joined by "; ")
    RacsParancs parancs = RacsParancs::Nincs;
};

/// What a register window shows and which commands it offers, beside its table's Leiro.
/// Plain data: the register table holds it next to the Leiro, the windows read it.
struct AblakLeiro {
    QString osztaly;  ///< the window's object name, as the program knows it
    QString cim;      ///< caption
    Csalad csalad = Csalad::Kodlista;

    QString keresoFelirat = QStringLiteral("Keresés:");
    QString keresoSugo;
    QString memoOszlop;
    QString memoSugo;
    QString memoFelirat;  ///< a caption above the memo; empty: none
    /// Captions of the two order buttons; empty: the window has none.
    QString rendKodFelirat;
    QString rendNevFelirat;
    /// Order buttons for `foindex` 3, 4, ... (the orders after the code and the name).
    QStringList tovabbiRendFeliratok;

    QList<PanelMezo> panel;
    QString panelCim;
    int javitasFokusz = 1;        ///< the panel field that "Javítás" focuses
    bool panelOkGomb = false;     ///< an "ok" that hides the panel without saving
    bool beszuroDialogus = false; ///< new rows through the insert dialog KodlistaBevitel
    bool duplaKattintasJavit = false;

    /// Breadcrumb texts (ending in "->") while the insert dialog or the question is open.
    QString ujMuveletsor;
    QString javitasMuveletsor;
    QString torlesKerdes;
    /// The question of the grid menu's delete (Alt+Del) when it differs from the button's.
    QString torlesKerdesMenu;
    QString torlesMuveletsor;
    bool okHang = false;      ///< the cue "bezar" on OK
    /// The grid's pop-up menu with its shortcuts (window-wide in the inline and full
    /// registers, on the grid and the OK button in the code lists).
    QList<RacsMenuPont> racsMenu;

    QString ujFelirat = QStringLiteral("Új");
    QString javitasFelirat = QStringLiteral("Javítás");
    QString torlesFelirat = QStringLiteral("Törlés");
    QString megseFelirat = QStringLiteral("Mégse");
    QString okFelirat = QStringLiteral("OK");
    /// The control column in two columns: search and filter beside the paging and the
    /// commands, so that a panel under a grid stays low (the catalogue's labour panel).
    bool kezeloKetOszlopban = false;

    // full registers
    QString racsLapFelirat;     ///< caption of the grid's page
    /// The spreadsheet-style second page ("XLS stílusú kezelés"); no columns: no such page.
    QString xlsLapFelirat;
    QList<RacsOszlop> xlsOszlopok;
    bool xlsGepeles = true;     ///< keys typed in its grid search like the first grid's
    /// Keys typed on the window search while `aktiv_dbgrid` says a grid had the focus last,
    /// whichever control has it now (a button, the tab bar).
    bool ablakGepeles = false;
    bool xlsAlapba = false;     ///< an "Alapba" button restores its design column widths
    bool xlsKetSorosCimek = false; ///< its column titles stand over two lines
    int aktivalasiFoindex = 0;  ///< order set on each activation (0: unchanged)
    bool zarasSzuroKi = false;  ///< OK and cancel switch the filter off
};

} // namespace masterdata
