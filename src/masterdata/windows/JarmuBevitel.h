#pragma once

#include "masterdata/windows/BeviteliAblak.h"
#include "masterdata/windows/Valasztok.h"

class QPushButton;

namespace masterdata::windows {

/// The vehicle's entry dialog: plate, owner picked from the customers, make, type and
/// colour picked from their lists, identification numbers, dates and notes.
class JarmuBevitel : public BeviteliAblak {
    Q_OBJECT
public:
    /// The registers the dialog picks from.
    struct Valasztok {
        Valaszto tulajdonosok;
        Valaszto gyartmanyok;
        Valaszto tipusok;
        Valaszto szinek;
    };

    JarmuBevitel(const Leiro& leiro, Valasztok valasztok, QWidget* parent = nullptr);

    void tulajdonosValasztas();
    void gyartmanyValasztas();
    void tipusValasztas();
    void szinValasztas();
    /// Leaving the plate of a new vehicle: warns when another vehicle has it already.
    void rendszamElhagyasa();
    /// Leaving the owner code: shows the owner's name.
    void tulajdonosElhagyasa();

protected:
    bool mentesElott(SorSzerkesztes& sor) override;
    void megnyitaskor() override;

private:
    /// A make, type or colour from its list into `oszlop` as "code name"; a text too long
    /// for the field is refused with a message. True when one was chosen.
    bool kodlistabol(const Valaszto& lista, const QString& oszlop, const QString& eleje);

    Valasztok m_valasztok;
    QPushButton* m_gyartmany = nullptr;
    QPushButton* m_tipus = nullptr;
    QPushButton* m_szin = nullptr;
};

} // namespace masterdata::windows
