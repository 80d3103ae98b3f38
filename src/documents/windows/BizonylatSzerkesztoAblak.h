#pragma once

#include "documents/BizonylatSzerkeszto.h"
#include "documents/windows/BizonylatValasztok.h"

#include <QDialog>
#include <QHash>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace kozos::windows {
class DatumMezo;
class TetelRacs;
} // namespace kozos::windows

namespace documents::windows {

struct BizonylatOszlopok;

/// The item editor of a document of any kind ("Bevetelezés tételei", "Szállitólevél
/// karbantartása", ...): the partner block, the kind's header fields, the item grid and the
/// totals, over the editor logic. OK saves through the logic and closes; a failed save
/// leaves the dialog open with everything typed.
class BizonylatSzerkesztoAblak : public QDialog {
    Q_OBJECT
public:
    /// A document of another kind picked from its list ("Bevételből", "Ajánlatból"): its
    /// number, or nothing when cancelled.
    using Forras = std::function<std::optional<QString>(const BizonylatFajta& fajta)>;

    BizonylatSzerkesztoAblak(BizonylatSzerkeszto& szerkeszto, BizonylatValasztok valasztok,
                             Forras forras, QWidget* parent = nullptr);

    BizonylatSzerkeszto& szerkeszto() { return m_sz; }
    kozos::windows::TetelRacs* racs() const { return m_racs; }
    QLineEdit* partnerNev() const { return m_partnerNev; }
    /// A field of the partner block by its column (`NEV2`, `ADOSZAM` ...).
    QLineEdit* partnerMezo(const QString& oszlop) const;
    /// The employee's code and name (null when the kind has no employee).
    QLineEdit* dolgozoKodMezo() const { return m_dolgozoKod; }
    QLineEdit* dolgozoNevMezo() const { return m_dolgozoNev; }
    /// The pop-up menu a right click opens anywhere in the editor.
    QMenu* menu() const { return m_menu; }
    QLabel* brutto() const { return m_brutto; }
    /// A button by its caption (null when the kind has none).
    QPushButton* gomb(const QString& felirat) const;

    /// "&OK": saves and closes when the logic could save.
    void ok();
    /// The partner picker (entering the partner name field).
    void partnerValasztas();

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* obj, QEvent* event) override;

private:
    QWidget* partnerPanel();
    QWidget* fejPanel();
    QLabel* logo();
    QWidget* alsoSav();
    QPushButton* ujGomb(const QString& felirat, QWidget* szulo);
    QLineEdit* kattinthato(QWidget* szulo);
    void mezoFigyeles(QWidget* mezo);
    void kapcsolas();
    void popupMenu();
    void fejMutatas();
    void fejAtvetel();
    void osszesenMutatas();
    void fejEnter(QObject* mezo);
    void jarmuValasztas();
    void dolgozoValasztas();
    void kepCsatolas();
    void masolas(const BizonylatFajta& fajta);
    bool tetelBillentyu(int sor, int oszlop, const QKeyEvent& billentyu);
    bool tetelDuplaKattintas(int sor, int oszlop);
    int utolsoZartOszlop() const;
    void zartOszlopElhagyasa();
    void tetelEnter(int sor, const QString& mezo);
    void cikkValasztas(int sor);
    void vtszValasztas(int sor);
    void kijeloles(int sor, const QString& mezo);
    void tetelekFrissitese();

    BizonylatSzerkeszto& m_sz;
    const BizonylatFajta& m_fajta;
    const BizonylatOszlopok& m_oszlopok;
    BizonylatValasztok m_valasztok;
    Forras m_forras;
    bool m_mutatas = false;
    bool m_elsoMegjelenes = true;
    bool m_partnerValasztasban = false;
    QHash<QObject*, QObject*> m_figyeltek;
    QList<QPushButton*> m_gombok;

    QLineEdit* m_partnerNev = nullptr;
    /// The partner's fields; entering those that take the focus opens the partner picker.
    QList<QPair<QString, QLineEdit*>> m_partnerMezok;
    QCheckBox* m_adoszamErvenyes = nullptr;
    QLineEdit* m_kod = nullptr;
    QLineEdit* m_rendmod = nullptr;
    QComboBox* m_fizmod = nullptr;
    kozos::windows::DatumMezo* m_telj = nullptr;
    kozos::windows::DatumMezo* m_datum = nullptr;
    kozos::windows::DatumMezo* m_fizhat = nullptr;
    QLineEdit* m_rendszam = nullptr;
    QLineEdit* m_km = nullptr;
    QLineEdit* m_gyartmany = nullptr;
    QLineEdit* m_tipus = nullptr;
    QLineEdit* m_dolgozoKod = nullptr;
    QLineEdit* m_dolgozoNev = nullptr;
    QSpinBox* m_kedvezmeny = nullptr;
    QCheckBox* m_egyedivevo = nullptr;
    QLineEdit* m_potlFt = nullptr;
    QLineEdit* m_kepHelye = nullptr;
    QPlainTextEdit* m_szoveg = nullptr;
    QLabel* m_netto = nullptr;
    QLabel* m_afa = nullptr;
    QLabel* m_brutto = nullptr;
    kozos::windows::TetelRacs* m_racs = nullptr;
    QMenu* m_menu = nullptr;
};

} // namespace documents::windows
