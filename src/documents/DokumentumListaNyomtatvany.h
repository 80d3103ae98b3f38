#pragma once

#include "kozos/ListaNyomtatvany.h"

namespace documents {

/// The frame of the document subsystem's lists: the shared list frame in a smaller type, so
/// that A4 portrait holds their columns.
class DokumentumListaNyomtatvany : public kozos::ListaNyomtatvany {
public:
    DokumentumListaNyomtatvany(const kozos::Beallitasok& beallitasok, Fej fej);

    bool printsWhenEmpty() const override { return m_uresenIs; }
    /// The column titles and cells a point smaller than the engine's, so that A4 portrait
    /// holds the columns.
    void columnHeader(platform::report::Band& band,
                      const platform::report::Context& context) const override;
    void detail(platform::report::Band& band, const platform::db::Row& row,
                const QStringList& cells) const override;

protected:
    static constexpr double kBetumeret = 8;

    /// Lists that print nothing at all when no row qualifies.
    void setUresenSemmit() { m_uresenIs = false; }

private:
    bool m_uresenIs = true;
};

} // namespace documents
