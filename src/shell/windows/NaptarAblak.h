#pragma once

#include "platform/db/Connection.h"
#include "kozos/Beallitasok.h"
#include "shell/Naptar.h"

#include <QDate>
#include <QDialog>

#include <functional>

class QComboBox;
class QFrame;
class QLineEdit;
class QPlainTextEdit;
class QTableView;

namespace shell {

class NaptarModell;

/// The calendar: the days of a year with their name days, the weekday in the chosen year
/// and a note per day. Created once and reused; after it closes `betuk` holds the chosen day
/// key, or "xxx" when it was cancelled, and OK has made the chosen year the active year.
class NaptarAblak : public QDialog {
    Q_OBJECT
public:
    /// Plays a sound cue by its name (the main window's `hang` service).
    using Hang = std::function<void(const QString&)>;

    NaptarAblak(platform::db::Connection& db, kozos::Beallitasok& b, QWidget* parent = nullptr);
    ~NaptarAblak() override;

    void hangBeallitasa(Hang hang) { m_hang = std::move(hang); }

    /// The main menu's opening: positions on today's day, shows the window modally and
    /// returns the answer left in `betuk`.
    QString megnyitas(const QDate& ma = QDate::currentDate());
    /// Moves to the day in view whose key equals `kod`; nothing when there is none.
    void napraAll(const QString& kod);
    /// The key of the current day ("" when none is in view).
    QString aktualisKod() const;

    QLineEdit* betuk() const { return m_betuk; }
    QComboBox* cmbaktev() const { return m_cmbaktev; }
    QLineEdit* mszuro() const { return m_mszuro; }
    QComboBox* msturomezonev() const { return m_msturomezonev; }
    QTableView* racs() const { return m_grid; }
    QPlainTextEdit* DBMemo1() const { return m_informacio; }
    QFrame* nevpanel() const { return m_nevpanel; }
    QLineEdit* nevmezo() const { return m_nev; }

    void megjelenitesElott();
    void aktivEvValasztasa();
    void nevJavitasa();

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void feluletetEpit();
    void esemenyekBekotese();
    void betoltes();
    void evekFeltoltese();
    void tipusKereses(const QString& szoveg);
    void mszuroEnter();
    void nevEnter();
    /// Writes the name of the panel onto the day it was opened on; false (shown) when not.
    bool nevMentese();
    void nevpanelZarasa();
    void lepes(int sorok);
    void sorraAll(int sor);
    int aktualisSor() const;
    void jegyzetMentese();
    void jegyzetMutatasa();
    void nezetFrissitese();

    kozos::Beallitasok& m_b;
    Naptar m_naptar;
    NaptarModell* m_modell = nullptr;
    Hang m_hang;
    Naptar::Oszlop m_mszuromezonev = Naptar::Oszlop::Nev;
    qlonglong m_jegyzet_id = 0;
    qlonglong m_nev_id = 0; ///< the day the name-edit panel was opened on

    static constexpr int laptetel = 7;

    QLineEdit* m_betuk = nullptr;
    QComboBox* m_cmbaktev = nullptr;
    QLineEdit* m_mszuro = nullptr;
    QComboBox* m_msturomezonev = nullptr;
    QTableView* m_grid = nullptr;
    QPlainTextEdit* m_informacio = nullptr;
    QFrame* m_nevpanel = nullptr;
    QLineEdit* m_nevkod = nullptr;
    QLineEdit* m_nev = nullptr;
};

} // namespace shell
