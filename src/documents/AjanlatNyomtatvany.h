/*
 * A quote print on the common document layout. Its constructor sets the columns, and it overrides
 * the caption, the title band and the summary band. It prints nothing when there are no item
 * lines.
 */
#pragma once

#include "documents/BizonylatNyomtatvany.h"

namespace documents {

/// The quote ("Árajánlat"); a quote without items prints nothing.
class AjanlatNyomtatvany : public BizonylatNyomtatvany {
public:
    AjanlatNyomtatvany(const kozos::Beallitasok& beallitasok, NyomtatasiAdatok adatok);

    QString name() const override;
    bool printsWhenEmpty() const override { return false; }
    void title(platform::report::Band& band, const platform::report::Context&) const override;
    void summary(platform::report::Band& band, const platform::report::Totals&,
                 const platform::report::Context&) const override;
};

} // namespace documents
