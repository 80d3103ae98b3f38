#pragma once

#include "documents/BizonylatNyomtatvany.h"

namespace documents {

/// The delivery note form; its header with the customer and the vehicle repeats on every page.
class SzallitoNyomtatvany : public BizonylatNyomtatvany {
public:
    SzallitoNyomtatvany(const kozos::Beallitasok& beallitasok, NyomtatasiAdatok adatok);

    QString name() const override;
    void pageHeader(platform::report::Band& band,
                    const platform::report::Context&) const override;
    void summary(platform::report::Band& band, const platform::report::Totals&,
                 const platform::report::Context&) const override;
};

} // namespace documents
