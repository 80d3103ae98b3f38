#pragma once

#include "masterdata/windows/KatalogusBevitel.h"

namespace masterdata::windows {

/// The entry dialog of a labour item ("Anyagok szerelésével kapcsolatos tevékenységek"),
/// showing the part it belongs to.
class MunkaBevitel : public KatalogusBevitel {
    Q_OBJECT
public:
    MunkaBevitel(const Leiro& leiro, const Katalogus& katalogus,
                 const Valaszto& vtszValaszto, QWidget* parent = nullptr);

protected:
    /// Always the name first.
    void megnyitaskor() override;
};

} // namespace masterdata::windows
