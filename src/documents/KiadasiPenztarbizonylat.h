#pragma once

#include "documents/BizonylatNyomtatvany.h"

namespace documents {

/// The cash-out voucher of a cash receipt: the same voucher three times on one page.
/// Only previewed; it never closes the receipt.
class KiadasiPenztarbizonylat : public BizonylatNyomtatvany {
public:
    KiadasiPenztarbizonylat(const kozos::Beallitasok& beallitasok, NyomtatasiAdatok adatok);

    platform::report::Document keszit(
        const QDateTime& most = QDateTime::currentDateTime()) const override;

    QString name() const override;
    void columnHeader(platform::report::Band&, const platform::report::Context&) const override {}
    void detail(platform::report::Band& band, const platform::db::Row&,
                const QStringList&) const override;
    void pageFooter(platform::report::Band&, const platform::report::Context&) const override {}

private:
    void peldany(platform::report::Band& band, double y) const;
};

} // namespace documents
