#pragma once

#include "documents/ForgalomNyomtatvany.h"

namespace documents {

/// "Egy dolgozó munkaterhelése ": one employee's hours on work sheets, one group per working
/// day with its total (rows of MunkalapForgalom::dolgozoMunkaorai); printed without lines too.
class DolgozoMunkaoraNyomtatvany : public ForgalomNyomtatvany {
public:
    static const QString kOraMaszk;

    DolgozoMunkaoraNyomtatvany(const kozos::Beallitasok& beallitasok, const QString& dolgozoNev,
                               const kozos::Datumtartomany& idoszak);

    bool hasGroups() const override { return true; }
    QVariant groupKey(const platform::db::Row& row) const override;
    void groupHeader(platform::report::Band& band, const platform::db::Row& first) const override;
    void groupFooter(platform::report::Band& band, const platform::db::Row& last,
                     const platform::report::Totals& group) const override;
};

} // namespace documents
