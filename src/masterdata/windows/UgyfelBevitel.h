#pragma once

#include "kozos/AdozoValasz.h"
#include "masterdata/windows/BeviteliAblak.h"
#include "masterdata/windows/Valasztok.h"

namespace masterdata::windows {

/// The customer's entry dialog: name, address with its parts for the tax authority, tax
/// numbers with their layout checks, country, category and payment defaults.
class UgyfelBevitel : public BeviteliAblak {
    Q_OBJECT
public:
    /// The registers the dialog picks from.
    struct Valasztok {
        Valaszto varosok;
        Valaszto orszagok;
    };

    UgyfelBevitel(const Leiro& leiro, Valasztok valasztok, QWidget* parent = nullptr);

    /// The buttons beside the fields, as the user presses them.
    void varosValasztas();
    void orszagValasztas();
    void euAdoszam();
    void cimEgyesites();
    void cimMasolas();
    /// Leaving the tax number or the group tax number: the EU mark from the country and the
    /// layout check of that number.
    void adoszamElhagyasa();
    void csoportosElhagyasa();

    /// The tax authority's taxpayer query; its buttons work once it is given.
    void setAdozoLekerdezo(kozos::AdozoLekerdezo lekerdezo);
    /// "Adószám ell. ( NAV  )" and, for the group tax number, "Adószám ell. ( NAV )": the
    /// row is saved, asked about and shown again for editing.
    void adozoEllenorzes(bool csoportos);

protected:
    bool mentesElott(SorSzerkesztes& sor) override;
    void megnyitaskor() override;

private:
    QWidget* alapadatok();
    QWidget* cimelemek();
    QWidget* adoPanel();
    void unioJeloles();
    /// False, with the reason shown, while the name is empty.
    bool vanNev();

    Valasztok m_valasztok;
    kozos::AdozoLekerdezo m_adozo;
    QPushButton* m_adozoGomb = nullptr;
    QPushButton* m_csoportGomb = nullptr;
};

} // namespace masterdata::windows
