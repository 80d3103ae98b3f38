#pragma once

#include "platform/db/Connection.h"
#include "shell/AdatbazisBetoltes.h"
#include "kozos/Beallitasok.h"
#include "kozos/Varakozas.h"

#include <QDialog>

#include <functional>

class QLineEdit;
class QPushButton;
class QToolButton;

namespace shell {

class MentesFedoSav;
class Megszakitas;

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
    /// restore, successful or not, and stays open when the user answers "Nem" or stops it.
    /// While it runs the window stays alive: its gauge moves, and the one button it offers
    /// is "Megszakítás", which stops the restore with the database unchanged.
    void beolvasas();
    /// The button shown in place of "Beolvasás" while a restore runs.
    QPushButton* megszakitasGomb() const { return m_megszakitas_gomb; }

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    void tallozas();
    void nevEllenorzes();
    /// Leaving the file box: the warning, unless the box is left by a press on "Beolvasás",
    /// whose click then warns and goes on.
    void mezoElhagyasa();
    void futas(bool fut);

    AdatbazisBetoltes m_betoltes;
    kozos::Beallitasok& m_b;
    std::function<QString()> m_valaszto;
    AdatbazisBetoltes::Kimenet m_kimenet = AdatbazisBetoltes::Kimenet::Ismeretlen;
    bool m_ellenorzes_fut = false;
    /// The file box's text as it was last checked.
    QString m_ellenorzott;
    /// The stop of the restore running now; null between restores.
    Megszakitas* m_megszakitas = nullptr;

    QLineEdit* m_tartalom = nullptr;
    QToolButton* m_tallozo = nullptr;
    MentesFedoSav* m_sav = nullptr;
    QPushButton* m_beolvasas = nullptr;
    QPushButton* m_megszakitas_gomb = nullptr;
    QPushButton* m_vissza = nullptr;
};

} // namespace shell
