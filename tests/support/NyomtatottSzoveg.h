#pragma once

#include "platform/report/Document.h"

#include <QStringList>

/// What a prepared report prints, for tests that read it without writing a file.
namespace nyomtatott {

/// Every text printed on one page, in band order.
inline QStringList oldalSzovegei(const platform::report::Document& doc, int oldal)
{
    QStringList s;
    for (const auto& p : doc.pages[size_t(oldal)].placements)
        for (const auto& e : doc.bands[size_t(p.band)].elements())
            if (!e.text.isEmpty())
                s << e.text;
    return s;
}

/// Every text printed, page after page.
inline QStringList szovegek(const platform::report::Document& doc)
{
    QStringList s;
    for (int i = 0; i < doc.pageCount(); ++i)
        s << oldalSzovegei(doc, i);
    return s;
}

/// One column of the printed rows, as the exports write it.
inline QStringList oszlop(const platform::report::Document& doc, int i)
{
    QStringList s;
    for (const auto& sor : doc.table.rows)
        s << sor[size_t(i)].text;
    return s;
}

} // namespace nyomtatott
