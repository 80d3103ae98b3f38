#include "documents/DokumentumListaNyomtatvany.h"

#include "platform/text/Dates.h"

namespace documents {

DokumentumListaNyomtatvany::DokumentumListaNyomtatvany(const kozos::Beallitasok& beallitasok,
                                                       Fej fej,
                                                       std::optional<Lablec> lablec)
    : ListaNyomtatvany(beallitasok, std::move(fej)), m_lablec(lablec)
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

void DokumentumListaNyomtatvany::pageFooter(platform::report::Band& band,
                                            const platform::report::Context& context) const
{
    if (!m_lablec) {
        ListaNyomtatvany::pageFooter(band, context);
        return;
    }
    const double w = contentWidth();
    QString ido = platform::dateText(context.printedAt.date());
    if (m_lablec->ora)
        ido += u' ' + context.printedAt.time().toString(QStringLiteral("HH:mm:ss"));
    double y = 1;
    band.rule(0.5, 0.3);
    band.text(QRectF(0, y, w, 5), QStringLiteral("Printed at ") + ido, stilus(8));
    y += 5;
    if (m_lablec->programSor) {
        band.text(QRectF(0, y, w, 5), beallitasok().program_sor, stilus(8));
        y += 5;
    }
    band.setHeight(y + 1);
}

} // namespace documents
