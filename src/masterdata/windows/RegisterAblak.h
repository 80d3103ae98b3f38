#pragma once

#include "masterdata/Kurzor.h"
#include "masterdata/SorSzerkesztes.h"
#include "masterdata/Valasz.h"
#include "masterdata/AblakLeiro.h"
#include "kozos/Beallitasok.h"
#include "kozos/Muveletsor.h"

#include <QDialog>

#include <functional>

class QAbstractItemView;
class QMenu;
class QPlainTextEdit;
class QTabWidget;
class QVBoxLayout;

namespace masterdata::windows {

class KezeloOszlop;
class KurzorRacs;
class MemoKotes;
class SzerkesztoPanel;
class XlsRacs;

/// The register window: a grid on a long-lived register cursor with type-ahead search,
/// fragment filter, order and paging, the data commands of its family, and the picker
/// answer in `betuk`. Created once and reused; registers that need more (entry dialogs,
/// further pages and buttons) derive from it and override the hooks.
class RegisterAblak : public QDialog {
    Q_OBJECT
public:
    /// Plays a sound cue by name ("nincs", "bezar").
    using Hangjelzo = std::function<void(const QString&)>;

    RegisterAblak(Kurzor& kurzor, AblakLeiro leiro, kozos::Beallitasok& beallitasok,
                  kozos::Muveletsor& muveletsor, Hangjelzo hang, QWidget* parent = nullptr);
    ~RegisterAblak() override;

    Kurzor& kurzor() { return m_kurzor; }
    const AblakLeiro& ablakLeiro() const { return m_leiro; }

    /// Opens the window modally for maintenance.
    int megnyitas();
    /// Opens the window modally as a picker and returns its answer; an accepted answer
    /// empties `betuk` unless told otherwise, so that the next opening starts afresh.
    Valasz valaszt(bool betukUrites = true);
    QString betuk() const;
    void setBetuk(const QString& szoveg);

    /// "INS", "MOD" or "DEL": the data operation last started here (full registers).
    QString adatmuvelet;
    /// "dbgrid1" while a searching grid has the focus, and after an activation on the first
    /// page; a control that takes text of its own empties it (registers with `ablakGepeles`).
    QString aktiv_dbgrid;

    KurzorRacs* racs() const { return m_racs; }
    /// Full registers: the page control whose first page holds the grid.
    QTabWidget* lapok() const { return m_lapok; }
    /// The spreadsheet-style page (null when the register has none).
    XlsRacs* xlsRacs() const { return m_xls; }
    KezeloOszlop* kezelo() const { return m_kezelo; }
    /// The grids' pop-up menu.
    QMenu* racsMenu() const { return m_menu; }
    SzerkesztoPanel* panel() const { return m_panel; }
    QPlainTextEdit* DBMemo1() const { return m_memo; }

    /// The commands, as the buttons, the menu keys and a double click start them.
    void uj();
    void javitas();
    void torles();

public slots:
    void done(int eredmeny) override;
    /// Closing the window any other way than OK counts as cancelling.
    void reject() override;

protected:
    /// Each time the window becomes active: when opened (`megnyitaskor`) and when a dialog
    /// opened over it has closed.
    virtual void aktivalas(bool megnyitaskor);
    /// Each time a dialog opens over the window, and when it closes.
    virtual void deaktivalas();
    /// Full registers: the entry dialog for `muvelet` ("INS" or "MOD") on `sor`, a new row
    /// not yet in the table or the current row. The dialog saves the row itself (`sor.ment()`)
    /// when the user confirms it and answers true; a new row the dialog did not save is
    /// never stored, one it saved meanwhile is removed again when it answers false.
    virtual bool bevitel(const QString& muvelet, SorSzerkesztes& sor);
    virtual void ujSor();
    virtual void sorJavitasa();
    /// The code and defaults of a new row (and a message, or a refusal): by default what
    /// the descriptor's `ujSor` says.
    virtual UjSor ujSorErtekei();

    /// The entry dialog of a flow: edits the row and saves it (`sor.ment()`) on confirm.
    using Bevitel = std::function<bool(SorSzerkesztes& sor)>;
    /// The data flows of a full register on any cursor of the window (the window's own or
    /// a second one): they set `adatmuvelet`, show the breadcrumb piece, run the dialog or
    /// question over the window, and answer whether the row was saved or deleted. A new
    /// row is stored only by its confirmed dialog; cancelled, it leaves nothing behind.
    bool ujSorFelvitele(Kurzor& kurzor, const UjSor& u, const Bevitel& dialogus);
    bool sorModositasa(Kurzor& kurzor, const Bevitel& dialogus);
    bool sorTorlese(Kurzor& kurzor, const QString& kerdes);

    /// A key pressed in one of the window's grids; true when it was handled. The default
    /// answers as the family's table says (type-ahead, Enter and Esc).
    virtual bool racsBillentyu(QAbstractItemView* racs, const QKeyEvent* k);
    /// The picker's answer once the window has closed: by default the cursor's current row,
    /// unless `betuk` says the user cancelled.
    virtual Valasz valasz();
    /// The type-ahead on the window's cursor with `szoveg`; a miss empties `betuk` and
    /// sounds "nincs".
    void gepeles(const QString& szoveg);
    /// Closes as accepted with the current row's code in `betuk`; OK also sounds "bezar".
    void ok();
    void kilepesKoddal();
    /// Saves the edit panel when it is open; false (the panel open, the reason shown) when
    /// its values are refused.
    bool nyitottPanelMentese();

    /// Runs a dialog or question over the window, with deactivation and activation around.
    bool folotte(const std::function<bool()>& parbeszed);
    /// Another grid whose keys search, answer and close like the first one.
    void racsBillentyuk(QAbstractItemView* racs);
    /// Another grid that shows the window's grid menu.
    void racsMenuCsatolas(QAbstractItemView* racs);
    /// The grid menu's "Nyomtatás" where the register prints a list.
    virtual void nyomtatas();
    /// Under the grid: room for memos and buttons of a register.
    QVBoxLayout* alsoSav() const { return m_alsoSav; }
    /// The room under the grid grows with the window too: the grid and that room share
    /// what the window gains in the ratio `racs` : `sav`.
    void alsoSavNyujthato(int racs, int sav);
    void hang(const QString& nev);

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* obj, QEvent* event) override;

    kozos::Beallitasok& m_b;
    kozos::Muveletsor& m_muveletsor;

private:
    void epites();
    void xlsLap();
    void kapcsolas();
    void parancsok();
    void fokuszKovetes(QWidget* most);
    std::function<void()> menuParancs(RacsParancs parancs);
    void ujBeszuroval();
    void szuroKikapcsolas();
    void torlesMenubol();
    void torlesKerdessel(const QString& kerdes);

    Kurzor& m_kurzor;
    AblakLeiro m_leiro;
    Hangjelzo m_hang;
    KurzorRacs* m_racs = nullptr;
    XlsRacs* m_xls = nullptr;
    QTabWidget* m_lapok = nullptr;
    QVBoxLayout* m_alsoSav = nullptr;
    QVBoxLayout* m_bal = nullptr;
    QPlainTextEdit* m_memo = nullptr;
    MemoKotes* m_memoKotes = nullptr;
    KezeloOszlop* m_kezelo = nullptr;
    SzerkesztoPanel* m_panel = nullptr;
    QMenu* m_menu = nullptr;
    QList<QAbstractItemView*> m_racsok;
};

} // namespace masterdata::windows
