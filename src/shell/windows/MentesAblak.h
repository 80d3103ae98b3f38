#pragma once

#include "platform/db/Connection.h"
#include "kozos/Beallitasok.h"
#include "kozos/Varakozas.h"

#include <QDateTime>
#include <QDialog>

#include <functional>

class QLineEdit;

namespace shell {

class MentesFedoSav;

/// The backup window "Adatok mentése merevlemezre zip formátumban": proposes the archive's
/// name when first shown, lets the user choose the folder, and runs the backup.
class MentesAblak : public QDialog {
    Q_OBJECT
public:
    MentesAblak(platform::db::Connection& db, kozos::Beallitasok& b, kozos::Varakozas varakozas = {},
                     QWidget* parent = nullptr);

    /// "Mentés lemezre (mdp)": shows the window modally.
    static void megnyitas(QWidget* parent, platform::db::Connection& db, kozos::Beallitasok& b,
                          kozos::Varakozas varakozas = {});

    /// The folder chooser; tests put a scripted one in place of the dialog.
    void setMappavalaszto(std::function<QString()> valaszto) { m_valaszto = std::move(valaszto); }
    /// The clock of the proposed name; tests set it before the window is shown.
    void setOra(std::function<QDateTime()> ora) { m_ora = std::move(ora); }

    QLineEdit* mentesnev() const { return m_mentesnev; }
    QLineEdit* Edceldrv() const { return m_Edceldrv; }
    MentesFedoSav* sav() const { return m_sav; }

    /// "Mentés HDD-re": the folder "mentes" of the working directory.
    void mentesHddRe();
    /// "Mentés választott helyre": a folder from the chooser.
    void mentesValasztottHelyre();
    /// "Mentés indítása": the backup run into the folder shown (or "mentes"); shows the outcome
    /// and closes the window, also when the archive could not be written.
    void mentesInditasa();

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    /// Proposes the name once: the file written is the one the user saw.
    void nevRogzitese();

    platform::db::Connection& m_db;
    kozos::Beallitasok& m_b;
    kozos::Varakozas m_varakozas;
    std::function<QString()> m_valaszto;
    std::function<QDateTime()> m_ora = [] { return QDateTime::currentDateTime(); };
    bool m_nev_rogzitve = false;

    QLineEdit* m_mentesnev = nullptr;
    QLineEdit* m_Edceldrv = nullptr;
    MentesFedoSav* m_sav = nullptr;
};

} // namespace shell
