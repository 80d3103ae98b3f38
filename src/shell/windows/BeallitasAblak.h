#pragma once

#include "platform/db/Connection.h"
#include "platform/db/TableModel.h"
#include "kozos/Beallitasok.h"
#include "kozos/Hangjelzes.h"
#include "shell/Regisztracio.h"
#include "shell/windows/MezoSzerkesztok.h"

#include <QDialog>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class QTabWidget;

namespace shell {

/// The settings dialog: company data, print settings, counters, sound, password and the
/// reporting switches. Opened by the main menu, which ends the program after it closes.
class BeallitasAblak : public QDialog {
    Q_OBJECT
public:
    /// Picks a VAT key for the zero-rate meaning; nullopt when the user cancelled.
    using AfakulcsValaszto = std::function<std::optional<QString>(QWidget*)>;

    BeallitasAblak(platform::db::Connection& db, kozos::Beallitasok& b, kozos::Hangjelzes& hangok,
                  const QString& kezdeti_jelszo, QWidget* parent = nullptr);

    /// The VAT key register as a picker; without it a plain list of the keys is offered.
    void setAfakulcsValaszto(AfakulcsValaszto valaszto)
    {
        m_afakulcs_valaszto = std::move(valaszto);
    }

    Regisztracio& logika() { return m_logika; }

protected:
    bool eventFilter(QObject* obj, QEvent* event) override;

private:
    QWidget* cegLap();
    QWidget* adatbiztonsagLap();
    QWidget* hangLap();
    QWidget* szamlaLap();
    QWidget* egyebLap();
    QWidget* mezosLap(RegisztracioLap lap);
    QWidget* gorgetheto(QWidget* lap);

    void betoltes();
    /// The sound and password buttons as these switches stand.
    void kapcsolok(bool hang, bool jelszo);
    void hangjelzesValasztas(bool be);
    void jelszovedelemValasztas(bool be);
    void jelszomezokEngedelyezese(bool be);
    void regiJelszoElhagyasa();
    void jelszoErvenyesitese();
    void hangsorValtozott();
    void hangfajlElhagyasa();
    void hangfajlTallozas();
    void hangokFrissitese();
    void fadAlap();
    void nullkulcsValasztas();
    void logoBetoltese();
    void mentes();
    void alapbaAllitas();

    platform::db::Connection& m_db;
    kozos::Beallitasok& m_b;
    Regisztracio m_logika;
    MezoSzerkesztok m_mezok;
    AfakulcsValaszto m_afakulcs_valaszto;
    bool m_jelszo_valasztva = false; ///< the password option in force

    QTabWidget* m_lapok = nullptr;
    QLabel* m_logo = nullptr;
    QRadioButton* m_hang_ki = nullptr;
    QRadioButton* m_hang_be = nullptr;
    QRadioButton* m_jelszo_ki = nullptr;
    QRadioButton* m_jelszo_be = nullptr;
    QWidget* m_jelszomezok = nullptr;
    QLineEdit* m_regi_jelszo = nullptr;
    QLineEdit* m_uj_jelszo = nullptr;
    QLineEdit* m_uj_jelszo_ujra = nullptr;
    QTableView* m_hangok = nullptr;
    platform::db::TableModel* m_hangmodell = nullptr;
    QLineEdit* m_hangfajl = nullptr;
};

} // namespace shell
