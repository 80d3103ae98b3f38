#pragma once

#include "documents/BizonylatNyomtatvany.h"

namespace documents {

/// The work sheet ("MUNKALAP") with gross prices, the VAT table and the warranty and
/// data-protection texts; printed even without items.
class MunkalapNyomtatvany : public BizonylatNyomtatvany {
public:
    static const QStringList kJotallas;

    MunkalapNyomtatvany(const kozos::Beallitasok& beallitasok, NyomtatasiAdatok adatok);

    /// The warranty block's text.
    QString jotallasSzoveg() const;
    /// The data-protection block's text: `mlap_szoveg2` when set; the built-in text when the
    /// seller's tax number is `mlap_gdpr_adoszam` (a set one); else the seller's own line.
    QString adatvedelmiSzoveg() const;

    QString name() const override;
    void title(platform::report::Band& band, const platform::report::Context&) const override;
    void summary(platform::report::Band& band, const platform::report::Totals& osszegek,
                 const platform::report::Context&) const override;
};

} // namespace documents
