#pragma once

#include "kozos/ListaNyomtatvany.h"
#include "platform/report/ColumnFit.h"

namespace documents {

/// The frame of the document subsystem's lists: the shared list frame in a smaller type, so
/// that A4 portrait holds their columns.
class DokumentumListaNyomtatvany : public kozos::ListaNyomtatvany {
public:
    DokumentumListaNyomtatvany(const kozos::Beallitasok& beallitasok, Fej fej);

    bool printsWhenEmpty() const override { return m_uresenIs; }
    /// The column titles, wrapped at their blanks, a point smaller than the engine's.
    void columnHeader(platform::report::Band& band,
                      const platform::report::Context& context) const override;
    /// A row; a text longer than its column wraps and the row grows with it.
    void detail(platform::report::Band& band, const platform::db::Row& row,
                const QStringList& cells) const override;

protected:
    static constexpr double kBetumeret = 8;
    // the longest contents the columns are made for; longer ones wrap
    static constexpr auto kKodMinta = "2026-00001";
    static constexpr auto kDatumMinta = "2026.12.31.";
    static constexpr auto kFizmodMinta = "Halaszt.Kp.";
    static const platform::report::TableStyle& tablaStilus();
    /// The columns side by side across the page, each as wide as its longest content in the
    /// list's font; those without a sample share the rest.
    void oszlopok(std::vector<platform::report::ColumnPlan> tervek);

    /// Lists that print nothing at all when no row qualifies.
    void setUresenSemmit() { m_uresenIs = false; }

private:
    bool m_uresenIs = true;
};

} // namespace documents
