/*
 * Writes XLSX files from either a Qt item model or a database result by turning each into a report
 * table of column titles and rows of cells. Both entry points fill the table row by row, pass
 * every value through cella to decide whether it is a number, and hand the finished table to iras.
 * iras wraps the table in a document named "export" and returns whether the export succeeded, with
 * the export's message in hiba.
 */
#include "kozos/TablazatExport.h"

#include "platform/report/Document.h"
#include "platform/report/Export.h"
#include "platform/text/Dates.h"

#include <QAbstractItemModel>

namespace kozos {

namespace {

// Every cell keeps the text it was given. Double and float values also become numbers with two
// decimals, and the integer types become numbers with decimals left at the Cell default. Any other
// type, dates and strings included, stays text only.
platform::report::Cell cella(const QVariant& ertek, const QString& szoveg)
{
    platform::report::Cell c;
    c.text = szoveg;
    switch (ertek.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        c.numeric = true;
        c.decimals = 2;
        c.number = ertek.toDouble();
        break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        c.numeric = true;
        c.number = ertek.toDouble();
        break;
    default:
        break;
    }
    return c;
}

// Takes the table by value so that both callers can move their finished table in without a copy.
bool iras(platform::report::Table tabla, const QString& utvonal, QString* hiba)
{
    platform::report::Document d;
    d.name = QStringLiteral("export");
    d.table = std::move(tabla);
    return platform::report::exportReport(d, platform::report::ExportFormat::Xlsx, utvonal, hiba);
}

} // namespace

bool TablazatExport::modell(const QAbstractItemModel& m, const QString& utvonal, QString* hiba)
{
    platform::report::Table t;
    for (int o = 0; o < m.columnCount(); ++o)
        t.titles << m.headerData(o, Qt::Horizontal).toString();
    // One row vector is pushed for each model row, so the reserved size is exact.
    t.rows.reserve(size_t(m.rowCount()));
    for (int s = 0; s < m.rowCount(); ++s) {
        std::vector<platform::report::Cell> sor;
        for (int o = 0; o < m.columnCount(); ++o) {
            const QModelIndex i = m.index(s, o);
            // The edit role decides whether a cell is a number, and the display role gives its
            // text, so a value the grid shows formatted is still written as its number.
            sor.push_back(cella(m.data(i, Qt::EditRole), m.data(i, Qt::DisplayRole).toString()));
        }
        t.rows.push_back(std::move(sor));
    }
    return iras(std::move(t), utvonal, hiba);
}

bool TablazatExport::eredmeny(const platform::db::Result& r, const QString& utvonal,
                              QString* hiba)
{
    platform::report::Table t;
    // The result's column names become the titles one to one, in column order.
    t.titles = r.columns();
    t.rows.reserve(size_t(r.size()));
    for (int s = 0; s < r.size(); ++s) {
        std::vector<platform::report::Cell> sor;
        for (int o = 0; o < r.columnCount(); ++o) {
            const QVariant& v = r.at(s, o);
            // Dates take their text from platform::dateText instead of QVariant's own string form;
            // every other value uses toString.
            sor.push_back(cella(v, v.typeId() == QMetaType::QDate ? platform::dateText(v.toDate())
                                                                  : v.toString()));
        }
        t.rows.push_back(std::move(sor));
    }
    return iras(std::move(t), utvonal, hiba);
}

} // namespace kozos
