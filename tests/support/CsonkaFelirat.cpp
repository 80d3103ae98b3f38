/*
 * Lists the captions of the visible columns whose header section is too narrow. The widest line of
 * a multi-line caption is measured with the header's font, and the header margin is added on both
 * sides before comparing with the section width.
 */
#include "support/CsonkaFelirat.h"

#include <QHeaderView>
#include <QStyle>
#include <QTableView>

QStringList csonkaFeliratok(const QTableView& racs)
{
    const QHeaderView* fej = racs.horizontalHeader();
    const int margo = 2 * fej->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, fej);
    QStringList csonka;
    for (int i = 0; i < fej->count(); ++i) {
        if (fej->isSectionHidden(i))
            continue;
        const QString felirat = racs.model()->headerData(i, Qt::Horizontal).toString();
        int szeles = 0;
        for (const QString& sor : felirat.split(u'\n'))
            szeles = std::max(szeles, fej->fontMetrics().horizontalAdvance(sor));
        if (fej->sectionSize(i) < szeles + margo)
            csonka << felirat;
    }
    return csonka;
}
