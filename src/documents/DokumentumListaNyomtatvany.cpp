/*
 * Narrows the shared list frame to an 8-point type. One table style is built once and used both to
 * fit the column widths in oszlopok and to draw titles and cells, so measured and drawn widths
 * agree.
 */
#include "documents/DokumentumListaNyomtatvany.h"

#include "platform/report/NumberMask.h"

namespace documents {

DokumentumListaNyomtatvany::DokumentumListaNyomtatvany(const kozos::Beallitasok& beallitasok,
                                                       Fej fej)
    : ListaNyomtatvany(beallitasok, std::move(fej))
{
}

const platform::report::TableStyle& DokumentumListaNyomtatvany::tablaStilus()
{
    // Built on first use and shared by every list drawn with this frame.
    static const auto s = [] {
        auto t = platform::report::TableStyle::of(kBetumeret, kBetumeret);
        // a screen draws a word wider than the PDF does: a title still never breaks in it
        t.slack = 1.2;
        return t;
    }();
    return s;
}

void DokumentumListaNyomtatvany::oszlopok(std::vector<platform::report::ColumnPlan> tervek)
{
    // The columns are fitted into the content width using the same style that later draws them.
    setColumns(platform::report::fitColumns(std::move(tervek), tablaStilus(), contentWidth()));
}

void DokumentumListaNyomtatvany::columnHeader(platform::report::Band& band,
                                              const platform::report::Context&) const
{
    // The rule sits 0.8 below the titles and the band ends 1 below them; e.g. titles 7 tall give a
    // rule at 7.8 and a band 8 high.
    const double h = platform::report::drawTitles(band, columns(), tablaStilus(), 0.5);
    band.rule(h + 0.8);
    band.setHeight(h + 1);
}

void DokumentumListaNyomtatvany::detail(platform::report::Band& band, const platform::db::Row&,
                                        const QStringList& cells) const
{
    // The row is as high as its tallest wrapped cell plus 0.5.
    band.setHeight(platform::report::drawCells(band, columns(), cells, tablaStilus(), 0.5) + 0.5);
}

} // namespace documents
