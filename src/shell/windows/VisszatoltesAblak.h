#pragma once

#include "platform/db/Connection.h"
#include "shell/AdatbazisBetoltes.h"
#include "kozos/Beallitasok.h"
#include "kozos/Varakozas.h"

#include <QDialog>

#include <functional>

class QLineEdit;

namespace shell {

class MentesFedoSav;

/// The restore window "Adatmentések visszatöltése zip rendszerből".
class VisszatoltesAblak : public QDialog {
    Q_OBJECT
public:
    VisszatoltesAblak(platform::db::Connection& db, kozos::Beallitasok& b, kozos::Varakozas varakozas = {},
                       QWidget* parent = nullptr);

    /// "Betöltés lemezről (mdp)": shows the window modally, then tells the user that the
    /// program must be started again and sets `mentes_nelkuli_kilepes`. The caller then ends
    /// the program at once, whatever happened. Returns the outcome of the last "Beolvasás".
    static AdatbazisBetoltes::Kimenet megnyitas(QWidget* parent, platform::db::Connection& db,
                                                kozos::Beallitasok& b, kozos::Varakozas varakozas = {});

    /// The file chooser of the file box; tests put a scripted one in place of the dialog.
    void setFajlvalaszto(std::function<QString()> valaszto) { m_valaszto = std::move(valaszto); }

    QLineEdit* tartalom() const { return m_tartalom; }
    MentesFedoSav* sav() const { return m_sav; }
    AdatbazisBetoltes::Kimenet kimenet() const { return m_kimenet; }

    /// "Beolvasás": restores the archive named in the file box; closes the window after a
    /// restore, successful or not, and stays open when the user answers "Nem".
    void beolvasas();

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    void tallozas();
    void nevEllenorzes();

    AdatbazisBetoltes m_betoltes;
    kozos::Beallitasok& m_b;
    std::function<QString()> m_valaszto;
    AdatbazisBetoltes::Kimenet m_kimenet = AdatbazisBetoltes::Kimenet::Ismeretlen;
    bool m_ellenorzes_fut = false;

    QLineEdit* m_tartalom = nullptr;
    MentesFedoSav* m_sav = nullptr;
};

} // namespace shell
