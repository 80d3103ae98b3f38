#pragma once

#include "masterdata/windows/BeviteliAblak.h"

namespace masterdata::windows {

class Torzsablakok;

/// The supplier's entry dialog: name, address, contact, payment defaults and the tax number
/// with its classification.
class EladoBevitel : public BeviteliAblak {
    Q_OBJECT
public:
    EladoBevitel(const Leiro& leiro, Torzsablakok& ablakok, QWidget* parent = nullptr);

    void varosValasztas();
    /// "Adószám ellenőrzés": saves the row, classifies the supplier and shows the result.
    void adoszamEllenorzes();

protected:
    void megnyitaskor() override;

private:
    Torzsablakok& m_ablakok;
};

} // namespace masterdata::windows
