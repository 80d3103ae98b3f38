#pragma once

#include "masterdata/windows/KatalogusBevitel.h"

namespace masterdata::windows {

/// The entry dialog of a part ("Anyagok"). The stock shown is not edited here: the
/// stock-moving documents keep it.
class CikkBevitel : public KatalogusBevitel {
    Q_OBJECT
public:
    CikkBevitel(const Leiro& leiro, const Katalogus& katalogus,
                const Valaszto& vtszValaszto, QWidget* parent = nullptr);

protected:
    /// A new part starts at its code, an existing one at its name.
    void megnyitaskor() override;
};

} // namespace masterdata::windows
