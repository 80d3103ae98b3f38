#pragma once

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

protected:
    void megnyitaskor() override;

private:
    Valaszto m_varosok;
};

} // namespace masterdata::windows
