#pragma once

#include "invoicing/SzamlaBizonylatMasolas.h"
#include "invoicing/SzamlaSzerkeszto.h"
#include "invoicing/windows/SzamlaValasztok.h"
#include "kozos/windows/DatumMezo.h"

#include <QDialog>
#include <QHash>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QDoubleSpinBox;
class QGroupBox;

namespace kozos::windows {
class TetelRacs;
}

namespace invoicing::windows {

/// The item editor of an invoice ("Számla karbantartása"): the customer panel, the header
/// fields, the line grid and the totals, over the editor logic. OK saves through the logic
/// and closes; a failed save leaves the dialog open with everything typed.
class SzamlaSzerkesztoAblak : public QDialog {
    Q_OBJECT
public:
    SzamlaSzerkesztoAblak(SzamlaSzerkeszto& szerkeszto, SzamlaValasztok valasztok,
                          QWidget* parent = nullptr);
    ~SzamlaSzerkesztoAblak() override;

    SzamlaSzerkeszto& szerkeszto() { return m_sz; }
    kozos::windows::TetelRacs* racs() const { return m_racs; }
    QLineEdit* vevoNev() const { return m_vevoNev; }
    QComboBox* fizmod() const { return m_fizmod; }
    QDateEdit* datum() const { return m_datum; }
    QDateEdit* teljesites() const { return m_telj; }
    QDateEdit* fizetesiHatarido() const { return m_fizhat; }
    QLabel* brutto() const { return m_brutto; }
    QPushButton* okGomb() const { return m_ok; }
    QComboBox* deviza() const { return m_deviza; }
    QLineEdit* arfolyam() const { return m_arfolyam; }
    QLineEdit* vonalkod() const { return m_vonalkod; }
    /// The seller panel "Számla kiállító:" and the second panel's payment fields (order
    /// text, payment mode, delivery, issue and due dates); null where the family has none.
    QLabel* kiallito() const { return m_kiallito; }
    QLineEdit* masodikRendmod() const { return m_rendmod2; }
    QComboBox* masodikFizmod() const { return m_fizmod2; }
    QDateEdit* masodikTeljesites() const { return m_telj2; }

    /// "&OK": saves and closes when the logic could save.
    void ok();
    /// The customer picker (entering the customer name field).
    void vevoValasztas();
    /// "&Vevők ->", Alt+V, Alt+Enter: the customer name field takes the focus, which opens the
    /// customer picker (also when the field has the focus already).
    void vevoMezoBelepes();
    /// "Szállitóból", "Ajánlatból", "Munkalapból": the lines of a picked document into the
    /// empty lines; the invoice is stored only by its OK.
    void bizonylatMasolas(SzamlaBizonylatMasolas::Forras forras);
    const QList<QPushButton*>& masolasGombok() const { return m_masolasGombok; }

    /// The invoice dropped without a question.
    void megszakitas();
    /// "Megszakitás": dropped once the family's question allows it.
    void megszakitasGomb();

public slots:
    /// Esc and "Vissza mentés nélkül": dropped once the family's question allows it.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    /// The close box (or the window manager's close): typed lines are not dropped unasked.
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* obj, QEvent* event) override;

private:
    QWidget* vevoPanel();
    QWidget* fejPanel();
    QWidget* alsoSav();
    QGroupBox* masolasPanel(QWidget* szulo);
    /// The family's own fields (currency, rate, language; barcode and row clearing), or
    /// nothing for a family without any.
    QWidget* csaladPanel();
    /// The seller and the second payment panel, or nothing for a family without them.
    QWidget* kiallitoPanel();
    /// The second payment panel's field standing for a first panel's field (null: none).
    QWidget* masodikParja(QWidget* masodik) const;
    void csaladKapcsolas();
    /// Keys and focus of these header fields (and of the line edits inside a combo box or a
    /// date field) reach the dialog's Enter walk.
    void fejMezoFigyeles(const QList<QWidget*>& mezok);
    void csaladMutatas();
    void csaladAtvetel();
    void vonalkodBevitel();
    void sorTorles();
    void kapcsolas();
    void fejMutatas();
    void fejAtvetel();
    void osszesenMutatas();
    void jarmuValasztas();
    void dolgozoValasztas();
    void szamlaszoveg();
    bool tetelBillentyu(int sor, int oszlop, const QKeyEvent& billentyu);
    /// The cursor to a family's step from line `sor`.
    void lepes(int sor, const SzamlaCsalad::RacsLepes& l);
    /// The family's step from the cells up to its limit on to the code cell (or the barcode box).
    void utoLepes();
    /// The grid's column of a line field (-1: the family's grid has none).
    int oszlopa(const char* mezo) const;
    int oszlopa(const QString& mezo) const;
    void cikkValasztas(int sor);
    void vtszValasztas(int sor);
    void tetelekFrissitese();

    SzamlaSzerkeszto& m_sz;
    SzamlaValasztok m_valasztok;
    bool m_mutatas = false;
    bool m_elsoMegjelenes = true;
    bool m_vevoValasztasban = false;
    QHash<QObject*, QObject*> m_figyeltek;

    QLineEdit* m_vevoNev = nullptr;
    QList<QPair<QString, QLabel*>> m_vevoMezok;
    QLineEdit* m_rendmod = nullptr;
    QComboBox* m_fizmod = nullptr;
    kozos::windows::DatumMezo* m_telj = nullptr;
    kozos::windows::DatumMezo* m_datum = nullptr;
    kozos::windows::DatumMezo* m_fizhat = nullptr;
    QLineEdit* m_rendszam = nullptr;
    QCheckBox* m_alvazszam = nullptr;
    QCheckBox* m_motorszam = nullptr;
    QLineEdit* m_km = nullptr;
    QLineEdit* m_gyartmany = nullptr;
    QLineEdit* m_tipus = nullptr;
    QLineEdit* m_uikod = nullptr;
    QLineEdit* m_dolgozoNev = nullptr;
    QDoubleSpinBox* m_kedvezmeny = nullptr;
    QLineEdit* m_vevoKedvezmeny = nullptr; ///< the customer's discount, where the family shows it
    QCheckBox* m_egyedivevo = nullptr;
    QPlainTextEdit* m_megjegyzes = nullptr;
    QLabel* m_netto = nullptr;
    QLabel* m_afa = nullptr;
    QLabel* m_brutto = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_megszakitas = nullptr;
    QPushButton* m_osszerteke = nullptr;
    QPushButton* m_vevok = nullptr;
    QPushButton* m_jarmuGomb = nullptr;
    QPushButton* m_dolgozoGomb = nullptr;
    QPushButton* m_szoveg = nullptr;
    QPushButton* m_autoAdatok = nullptr;
    QList<QPushButton*> m_masolasGombok;
    kozos::windows::TetelRacs* m_racs = nullptr;
    // foreign currency
    QComboBox* m_deviza = nullptr;
    QLineEdit* m_arfolyam = nullptr;
    QComboBox* m_nyelv = nullptr;
    QLabel* m_nettoFt = nullptr;
    QLabel* m_afaFt = nullptr;
    // reverse charge
    QLineEdit* m_vonalkod = nullptr;
    QLabel* m_kiallito = nullptr;
    QLineEdit* m_rendmod2 = nullptr;
    QComboBox* m_fizmod2 = nullptr;
    kozos::windows::DatumMezo* m_telj2 = nullptr;
    kozos::windows::DatumMezo* m_datum2 = nullptr;
    kozos::windows::DatumMezo* m_fizhat2 = nullptr;
};

} // namespace invoicing::windows
