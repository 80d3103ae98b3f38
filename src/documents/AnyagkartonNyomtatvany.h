#pragma once

#include "documents/Anyagkarton.h"
#include "kozos/Beallitasok.h"
#include "platform/report/Document.h"
#include "platform/report/Layout.h"

#include <QDateTime>

namespace documents {

/// The stock card's print ("Anyagkarton"), landscape; receipts on a grey band.
class AnyagkartonNyomtatvany : public platform::report::Layout {
public:
    AnyagkartonNyomtatvany(const kozos::Beallitasok& beallitasok, const Anyagkarton& karton);

    platform::report::Document keszit(const QDateTime& most = QDateTime::currentDateTime()) const;

    QString name() const override;
    platform::report::PageSetup pageSetup() const override;
    void pageHeader(platform::report::Band& band,
                    const platform::report::Context& context) const override;
    /// The column titles, wrapped at their blanks.
    void columnHeader(platform::report::Band& band,
                      const platform::report::Context& context) const override;
    /// A movement; a long partner name wraps and the line grows with it.
    void detail(platform::report::Band& band, const platform::db::Row& row,
                const QStringList& cells) const override;
    void summary(platform::report::Band& band, const platform::report::Totals& totals,
                 const platform::report::Context&) const override;
    void pageFooter(platform::report::Band& band,
                    const platform::report::Context& context) const override;

private:
    const kozos::Beallitasok& m_b;
    const Anyagkarton& m_karton;
};

} // namespace documents
