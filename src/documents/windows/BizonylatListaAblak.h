#pragma once

#include "documents/BizonylatFajta.h"
#include "documents/BizonylatFej.h"
#include "documents/BizonylatLista.h"
#include "documents/BizonylatTetel.h"
#include "documents/windows/BizonylatValasztok.h"
#include "kozos/Beallitasok.h"
#include "kozos/windows/AblakElrendezes.h"
#include "platform/db/Connection.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>

class QDateEdit;
class QKeyEvent;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTableView;

namespace masterdata {
class RegisterModell;
}
namespace platform::db {
class TableModel;
}
namespace platform::ui {
class ColumnFilterBar;
class ColumnFilterModel;
class FocusFrame;
}

namespace documents::windows {

struct BizonylatOszlopok;

/// The list window of one document kind (goods receipts, delivery notes, quotes, work
/// sheets): the headers in number order above, the current document's items below, and
/// every operation on a document. Used as a picker it answers with the current document,
/// or "xxx" in its search box when cancelled.
class BizonylatListaAblak : public QDialog {
    Q_OBJECT
public:
    /// What the list answers as a picker: the chosen document and its items.
    struct Valasztas {
        BizonylatFej fej;
        QList<BizonylatTetel> tetelek;
    };

    BizonylatListaAblak(platform::db::Connection& db, kozos::Beallitasok& beallitasok,
                        const BizonylatFajta& fajta, BizonylatValasztok valasztok,
                        QWidget* parent = nullptr);
    ~BizonylatListaAblak() override;

    /// Opens the list on its last document, modally.
    static void megnyitas(platform::db::Connection& db, kozos::Beallitasok& beallitasok,
                          const BizonylatFajta& fajta, BizonylatValasztok valasztok,
                          QWidget* parent);
    /// Opens the list as a picker on its last document; nothing when the user cancelled
    /// ("Mégse") or there is no document.
    static std::optional<Valasztas> valasztas(platform::db::Connection& db,
                                              kozos::Beallitasok& beallitasok,
                                              const BizonylatFajta& fajta,
                                              BizonylatValasztok valasztok, QWidget* parent);

    BizonylatLista& lista() { return m_lista; }
    QTableView* fejRacs() const { return m_fejRacs; }
    QTableView* tetelRacs() const { return m_tetelRacs; }
    QLineEdit* betuk() const { return m_betuk; }
    /// The frame around the search box.
    platform::ui::FocusFrame* betukKeret() const { return m_betukKeret; }
    /// The filter bar over the header grid's columns.
    platform::ui::ColumnFilterBar* szurok() const { return m_szurok; }
    /// The filter bar over the item grid's columns.
    platform::ui::ColumnFilterBar* tetelSzurok() const { return m_tetelSzurok; }
    QMenu* menu() const { return m_menu; }
    QDateEdit* teljesitveMezo() const { return m_teljesitve; }
    /// A button by its caption (null when the kind has none).
    QPushButton* gomb(const QString& felirat) const;
    /// The answer as a picker after the window closed.
    std::optional<Valasztas> valasz();

    // the operations, as the buttons and keys start them
    void uj();
    void javitas();
    void lezaras();
    void keszletJellegValtas();
    void teljesitveValtas();
    void torles();
    void dolgozoSzures();
    void autoSzures();
    /// "Nyomtat" prints without a preview and closes a receipt or delivery note.
    void nyomtatas();
    void elonezet();
    /// "K.pénz.jegy" of a receipt: the cash-out voucher, previewed only.
    void penztarjegy();
    void alapElrendezes();
    void kilepes();
    void megse();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* obj, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* fejLap();
    QWidget* tetelLap();
    QWidget* gombsor();
    QWidget* keresosor();
    QPushButton* ujGomb(const QString& felirat, void (BizonylatListaAblak::*muvelet)());
    void kapcsolas();
    void popupMenu();
    std::function<void()> menuParancs(ListaParancs parancs);
    void oszlopSzures(int oszlop, const QString& szoveg);
    void fokuszKovetes(QWidget* most);
    void szurokKi();
    void aktualisValtozott();
    void teljesitveMentes();
    void szerkesztes(std::unique_ptr<BizonylatSzerkeszto> szerkeszto);
    void nyomtatvany(bool elonezettel);
    kozos::windows::AblakElrendezes elrendezes();

    platform::db::Connection& m_db;
    kozos::Beallitasok& m_b;
    const BizonylatFajta& m_fajta;
    const BizonylatOszlopok& m_oszlopok;
    BizonylatValasztok m_valasztok;
    BizonylatLista m_lista;
    bool m_kovetes = false;
    /// The header grid had the focus last (a button or the tab bar may have it now): keys
    /// that reach the window search as in the grid.
    bool m_racsAktiv = false;
    /// The paid-date field was left for "Teljesítve": this press hides it, not shows it again.
    bool m_teljesitveGombra = false;
    QByteArray m_alapAllapot[2];

    QTableView* m_fejRacs = nullptr;
    masterdata::RegisterModell* m_fejModell = nullptr;
    QTableView* m_tetelRacs = nullptr;
    platform::db::TableModel* m_tetelek = nullptr;
    platform::ui::ColumnFilterModel* m_tetelSzuro = nullptr;
    platform::ui::ColumnFilterBar* m_tetelSzurok = nullptr;
    QPlainTextEdit* m_fejSzoveg = nullptr;
    QDateEdit* m_teljesitve = nullptr;
    QLineEdit* m_betuk = nullptr;
    platform::ui::FocusFrame* m_betukKeret = nullptr;
    platform::ui::ColumnFilterBar* m_szurok = nullptr;
    QMenu* m_menu = nullptr;
    QList<QPushButton*> m_gombok;
};

} // namespace documents::windows
