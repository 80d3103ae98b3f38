#include "documents/DokumentumListaNyomtatvany.h"

namespace documents {

DokumentumListaNyomtatvany::DokumentumListaNyomtatvany(const kozos::Beallitasok& beallitasok,
                                                       Fej fej)
    : ListaNyomtatvany(beallitasok, std::move(fej))
{
}

void DokumentumListaNyomtatvany::columnHeader(platform::report::Band& band,
                                              const platform::report::Context&) const
{
    band.setHeight(rowHeight() + 1);
    for (const platform::report::Column& c : columns())
        band.text(QRectF(c.left, 0, c.width, rowHeight()), c.title,
                  stilus(kBetumeret, true, c.alignment & Qt::AlignHorizontal_Mask));
    band.rule(rowHeight() + 0.5);
}

void DokumentumListaNyomtatvany::detail(platform::report::Band& band, const platform::db::Row&,
                                        const QStringList& cells) const
{
    band.setHeight(rowHeight());
    for (size_t i = 0; i < columns().size() && qsizetype(i) < cells.size(); ++i) {
        const platform::report::Column& c = columns()[i];
        band.text(QRectF(c.left, 0, c.width, rowHeight()), cells[qsizetype(i)],
                  stilus(kBetumeret, false, c.alignment & Qt::AlignHorizontal_Mask));
    }
}

} // namespace documents
