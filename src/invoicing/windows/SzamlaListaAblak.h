#pragma once

#include "platform/db/Connection.h"
#include "platform/db/TableModel.h"
#include "platform/report/Document.h"
#include "invoicing/SzamlaLista.h"
#include "invoicing/SzamlaListaModell.h"
#include "invoicing/SzamlaNavMuveletek.h"
#include "invoicing/SzamlaNyomtatvany.h"
#include "invoicing/windows/SzamlaValasztok.h"
#include "kozos/Beallitasok.h"
#include "kozos/windows/AblakElrendezes.h"
#include "kozos/windows/DatumMezo.h"

#include <QDialog>

#include <functional>
#include <memory>

class QBoxLayout;
class QCheckBox;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QToolButton;
class QVBoxLayout;

namespace platform::ui {
class ColumnFilterBar;
class ColumnFilterModel;
class FocusFrame;
}

namespace invoicing::windows {

/// The list window of one invoice family ("Kiállitott számlák ..."): the headers in number
/// order on three pages (invoicing, finance, tax authority) with the current invoice's lines
/// below, and every operation of an invoice's life. The rows are read page by page. Every
/// grid has its column filters; every operation that starts the item editor resets them.
class SzamlaListaAblak : public QDialog {
    Q_OBJECT
public:
    enum Lap { Szamlazas, Penzugyi, Nav, Segitseg };

    SzamlaListaAblak(platform::db::Connection& db, kozos::Beallitasok& beallitasok,
                     const SzamlaCsalad& csalad, SzamlaValasztok valasztok, NavKapcsolat nav,
                     QWidget* parent = nullptr);
    ~SzamlaListaAblak() override;

    /// Opens the list on its last invoice, modally.
    static void megnyitas(platform::db::Connection& db, kozos::Beallitasok& beallitasok,
                          const SzamlaCsalad& csalad, SzamlaValasztok valasztok,
                          NavKapcsolat nav, QWidget* parent);

    /// Prints one copy of an invoice (the print layouts); without it nothing is printed and
    /// the print buttons are disabled.
    void setNyomtato(SzamlaLista::Nyomtato nyomtato);
    /// The print of the family's invoices: a closed one printed (its PDF written and logged
    /// where the family has one), an open one by the forced print; `kuldes` sends the
    /// document (default: the program's printer).
    static SzamlaLista::Nyomtato nyomtato(platform::db::Connection& db,
                                          kozos::Beallitasok& beallitasok,
                                          const SzamlaCsalad& csalad,
                                          SzamlaNyomtatas::Kuldes kuldes = {});
    /// Shows a prepared document (default: the preview).
    using Mutatas = std::function<void(const platform::report::Document&)>;
    /// Asks for the name of a file to write (default: the save dialog).
    using FajlValaszto = std::function<QString(const QString& javaslat)>;
    void setFajlValaszto(FajlValaszto valaszto) { m_fajlValaszto = std::move(valaszto); }

    SzamlaLista& lista() { return m_lista; }
    QTabWidget* lapok() const { return m_lapok; }
    QTableView* racs(Lap lap) const;
    QTableView* tetelRacs() const { return m_tetelRacs; }
    /// The filter bar over a page's grid (the three show one list, so each shows the filters
    /// of all), and over the line grid.
    platform::ui::ColumnFilterBar* szurok(Lap lap) const;
    platform::ui::ColumnFilterBar* tetelSzurok() const { return m_tetelSzurok; }
    QLineEdit* betuk() const { return m_betuk; }
    platform::ui::FocusFrame* betukKeret() const { return m_betukKeret; }
    /// The invoice note under the main list, and its post button where the family has one.
    QPlainTextEdit* megjegyzes() const { return m_megjegyzes; }
    QToolButton* megjegyzesGomb() const { return m_megjegyzesGomb; }
    /// "Kell közvetitett szolgáltatás figyelmeztetés a számlán." (null where the family has
    /// no such box).
    QCheckBox* potlNkell() const { return m_potlNkell; }
    QMenu* menu() const { return m_menu; }
    /// A button or menu entry by its caption (null when there is none).
    QPushButton* gomb(const QString& felirat) const;

    // the operations, as the buttons and keys start them
    void uj();
    void ujMasolva();
    void javitas();
    void lezaras();
    /// "Sztornó    ": the storno dialog on the current invoice, then the storno saved.
    void sztorno();
    void sajatDontesuBekuldes();
    void statuszLekerdezes();
    void duplaBekuldesJavitas();
    void keszletJellegValtas();
    /// The note box's text written into the current invoice.
    void megjegyzesMentes();
    /// The paid date: today, or the family's date edit opened (closed when open).
    void fizetve();
    /// Leaving the paid-date edit: closed, its date stored.
    void fizetesDatumBeiras();
    kozos::windows::DatumMezo* fizetesDatum() const { return m_fizetve; }
    /// The finance page's field of the paid date where the family has no date edit behind
    /// its button; leaving it stores the date typed.
    kozos::windows::DatumMezo* teljesitveMezo() const { return m_teljesitve; }
    void nyomtatas(int peldany);
    void kenyszeritettNyomtatas();
    /// "Előnézet": the invoice's print layout in the preview, nothing written or counted.
    void elonezet();
    /// "K.pénz.jegy": the invoice's cash voucher in the preview, for any payment mode.
    void penztarbizonylat();
    /// Shows a prepared print (default: the preview window); tests read it instead.
    void setElonezo(Mutatas elonezo) { m_elonezo = std::move(elonezo); }
    void aktivTablazatExport();
    void fejsorExport();
    void alapElrendezes();
    void kilepes();
    void megse();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* obj, QEvent* event) override;

private:
    QWidget* szamlazasLap();
    QWidget* penzugyiLap();
    QWidget* navLap();
    QWidget* tetelLap();
    QWidget* gombsor();
    /// The two font buttons of the page grids, with the family's captions.
    void lapBetuGombok(const QStringList& feliratok, QWidget* szulo, QBoxLayout* hova);
    QTableView* ujRacs(SzamlaListaModell* modell);
    void szurosRacs(Lap lap, QWidget* szulo, QVBoxLayout* l);
    void oszlopSzures(Lap lap, int oszlop, const QString& szoveg);
    void szurokKi();
    void aktivalas();
    void teljesitveBeiras();
    QPushButton* ujGomb(const QString& felirat, QWidget* szulo, void (SzamlaListaAblak::*muvelet)());
    void popupMenu();
    void kapcsolas();
    void aktualisValtozott();
    void racsKovetes(QTableView* racs);
    void szerkesztes(std::unique_ptr<SzamlaSzerkeszto> szerkeszto);
    void sztornoModositas(const SzamlaFej& fej);
    QTableView* aktivRacs() const;
    kozos::windows::AblakElrendezes elrendezes();
    bool nyomtathato() const { return bool(m_nyomtato); }
    void mutatas(const platform::report::Document& dokumentum);

    platform::db::Connection& m_db;
    kozos::Beallitasok& m_b;
    const SzamlaCsalad& m_csalad;
    SzamlaValasztok m_valasztok;
    SzamlaLista m_lista;
    SzamlaNavMuveletek m_nav;
    SzamlaLista::Nyomtato m_nyomtato;
    FajlValaszto m_fajlValaszto;
    Mutatas m_elonezo;
    bool m_kovetes = false;
    QByteArray m_alapAllapot[4];

    QTabWidget* m_lapok = nullptr;
    QTableView* m_racsok[3] = {};
    platform::ui::ColumnFilterBar* m_szurok[3] = {};
    platform::ui::ColumnFilterBar* m_tetelSzurok = nullptr;
    platform::ui::ColumnFilterModel* m_tetelSzuro = nullptr;
    SzamlaListaModell* m_modellek[3] = {};
    QTableView* m_tetelRacs = nullptr;
    platform::db::TableModel* m_tetelek = nullptr;
    QPlainTextEdit* m_megjegyzes = nullptr;
    QToolButton* m_megjegyzesGomb = nullptr;
    platform::ui::FocusFrame* m_betukKeret = nullptr;
    QCheckBox* m_potlNkell = nullptr;
    kozos::windows::DatumMezo* m_teljesitve = nullptr;
    kozos::windows::DatumMezo* m_fizetve = nullptr;
    QLineEdit* m_betuk = nullptr;
    QMenu* m_menu = nullptr;
    /// The menu entries that print, enabled with the print layout.
    QStringList m_nyomtatoPontok;
    QList<QPushButton*> m_gombok;
    QList<QPushButton*> m_nyomtatoGombok;
    QPushButton* m_kenyszerGomb = nullptr;
};

} // namespace invoicing::windows
