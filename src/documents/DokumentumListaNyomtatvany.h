#pragma once

#include "kozos/ListaNyomtatvany.h"

#include <optional>

namespace documents {

/// The frame of the document subsystem's lists: the shared list frame, with the page footer
/// of the stock, expiry, quote and work-sheet lists when one is given: "Printed at " and the
/// print time (or date), then the program line where the list has one.
class DokumentumListaNyomtatvany : public kozos::ListaNyomtatvany {
public:
    struct Lablec {
        bool ora = true;        ///< the time after the date
        bool programSor = true; ///< `program_sor` under it
    };

    DokumentumListaNyomtatvany(const kozos::Beallitasok& beallitasok, Fej fej,
                               std::optional<Lablec> lablec);

    bool printsWhenEmpty() const override { return m_uresenIs; }
    /// The column titles and cells a point smaller than the engine's, so that A4 portrait
    /// holds the columns.
    void columnHeader(platform::report::Band& band,
                      const platform::report::Context& context) const override;
    void detail(platform::report::Band& band, const platform::db::Row& row,
                const QStringList& cells) const override;
    void pageFooter(platform::report::Band& band,
                    const platform::report::Context& context) const override;

protected:
    static constexpr double kBetumeret = 8;

    /// Lists that print nothing at all when no row qualifies.
    void setUresenSemmit() { m_uresenIs = false; }

private:
    std::optional<Lablec> m_lablec;
    bool m_uresenIs = true;
};

} // namespace documents
