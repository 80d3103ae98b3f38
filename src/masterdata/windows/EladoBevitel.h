#pragma once

#include "kozos/AdozoValasz.h"
#include "masterdata/windows/BeviteliAblak.h"
#include "masterdata/windows/Valasztok.h"

namespace masterdata::windows {

/// The supplier's entry dialog: name, address, contact, payment defaults and the tax number
/// with its classification.
class EladoBevitel : public BeviteliAblak {
    Q_OBJECT
public:
    EladoBevitel(const Leiro& leiro, Valaszto varosok, QWidget* parent = nullptr);

    void varosValasztas();
    /// "Adószám ellenőrzés": saves the row, classifies the supplier and shows the result.
    void adoszamEllenorzes();

    /// The tax authority's taxpayer query; its button works once it is given.
    void setAdozoLekerdezo(kozos::AdozoLekerdezo lekerdezo);
    /// "Adószám ellenörzése ( NAV adatbázisban )": the row is saved, asked about and shown
    /// again for editing.
    void adozoEllenorzes();

protected:
    void megnyitaskor() override;

private:
    Valaszto m_varosok;
    kozos::AdozoLekerdezo m_adozo;
    QPushButton* m_adozoGomb = nullptr;
};

} // namespace masterdata::windows
