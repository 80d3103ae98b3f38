#pragma once

#include "documents/BizonylatNyomtatvany.h"

namespace documents {

/// The work sheet ("MUNKALAP") with gross prices, the VAT table and the warranty and
/// data-protection texts; printed even without items.
class MunkalapNyomtatvany : public BizonylatNyomtatvany {
public:
    static const QStringList kJotallas;

    /// `gdprAdoszam`: the tax number whose owner keeps the built-in data-protection text
    /// (empty: nobody does).
    MunkalapNyomtatvany(const kozos::Beallitasok& beallitasok, NyomtatasiAdatok adatok,
                        QString gdprAdoszam = {});

    platform::report::Document keszit(
        const QDateTime& most = QDateTime::currentDateTime()) const override;

    /// The warranty block's text.
    QString jotallasSzoveg() const;
    /// The data-protection block's text.
    QString adatvedelmiSzoveg() const;

    QString name() const override;
    void title(platform::report::Band& band, const platform::report::Context&) const override;
    void summary(platform::report::Band& band, const platform::report::Totals& osszegek,
                 const platform::report::Context&) const override;

private:
    QString m_gdprAdoszam;
};

} // namespace documents
