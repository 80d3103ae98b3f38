#pragma once

#include "platform/db/Connection.h"
#include "kozos/Beallitasok.h"
#include "kozos/Varakozas.h"

#include <QDialog>

#include <functional>

class QLineEdit;

namespace shell {

class MentesFedoSav;

/// The backup window "Adatok mentése merevlemezre zip formátumban": proposes the archive's
/// name, lets the user choose the folder, and runs the backup.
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

    QLineEdit* mentesnev() const { return m_mentesnev; }
    QLineEdit* Edceldrv() const { return m_Edceldrv; }

    /// "Mentés HDD-re": the folder "mentes" of the working directory.
    void mentesHddRe();
    /// "Mentés választott helyre": a folder from the chooser.
    void mentesValasztottHelyre();
    /// "Mentés indítása": the backup run into the folder shown (or "mentes"); closes the window
    /// when the archive was written.
    void mentesInditasa();

protected:
    void reject() override;

private:
    platform::db::Connection& m_db;
    kozos::Beallitasok& m_b;
    kozos::Varakozas m_varakozas;
    std::function<QString()> m_valaszto;

    QLineEdit* m_mentesnev = nullptr;
    QLineEdit* m_Edceldrv = nullptr;
    MentesFedoSav* m_sav = nullptr;
};

} // namespace shell
