#pragma once

#include "documents/BizonylatNyomtatvany.h"

namespace documents {

/// The goods receipt form: the own company as the buyer, the supplier as the seller.
class BevetelNyomtatvany : public BizonylatNyomtatvany {
public:
    BevetelNyomtatvany(const kozos::Beallitasok& beallitasok, NyomtatasiAdatok adatok);

    QString name() const override;
    platform::report::PageSetup pageSetup() const override;
    void title(platform::report::Band& band, const platform::report::Context&) const override;
    void summary(platform::report::Band& band, const platform::report::Totals&,
                 const platform::report::Context&) const override;
};

} // namespace documents
