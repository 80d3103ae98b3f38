/*
 * Writes a prepared Document to a file in one of four formats. PDF is painted page by page by the
 * Renderer. CSV, HTML and XLSX use only the document's table of column titles and detail cells, so
 * bands such as group footers and the summary appear only in the PDF. Each writer builds its
 * output in a separate file and puts it in place only on success: QSaveFile does this for PDF and
 * text, and a renamed temporary file for XLSX. Every failure returns false with the same message
 * naming the path.
 */
#include "platform/report/Export.h"

#include "platform/report/Renderer.h"
#include "platform/text/Numbers.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTemporaryFile>

#include <xlsxwriter.h>

#include <cstdio>

namespace platform::report {

namespace {

QString cannotWrite(const QString& path)
{
    return QStringLiteral("A fájl nem írható: ") + QDir::toNativeSeparators(path);
}

bool fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

// Quotes a field only when it holds a comma, a quote or a line break, and doubles the quotes
// inside it: say "hi" becomes "say ""hi""".
QString csvField(const QString& text)
{
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n')
        && !text.contains(u'\r'))
        return text;
    return u'"' + QString(text).replace(QLatin1String("\""), QLatin1String("\"\"")) + u'"';
}

/// A text cell as a spreadsheet may read it: one beginning with "=", "+", "-", "@", a tab or
/// a carriage return would be taken for a formula, so it gets a leading apostrophe. A number
/// (a negative amount too) stays a number.
QString csvText(const Cell& cell)
{
    const QString& t = cell.text;
    if (cell.numeric || t.isEmpty())
        return t;
    const QChar first = t.front();
    const bool sign = first == u'-' || first == u'+';
    // Example: -12,5 stays as it is, while -x becomes '-x.
    if (sign && parseNumber(t)) // digits, blanks, a sign and a decimal sign only
        return t;
    if (sign || first == u'=' || first == u'@' || first == u'\t' || first == u'\r')
        return u'\'' + t;
    return t;
}

QByteArray csv(const Table& table)
{
    QString out;
    auto line = [&out](const QStringList& fields) {
        QStringList quoted;
        for (const QString& f : fields)
            quoted << csvField(f);
        // Each line ends in CR LF, and the whole text is encoded as UTF-8 at the end.
        out += quoted.join(u',') + QLatin1String("\r\n");
    };
    QStringList titles;
    for (const QString& t : table.titles)
        titles << csvText(Cell{t});
    line(titles);
    for (const auto& row : table.rows) {
        QStringList fields;
        for (const Cell& c : row)
            fields << csvText(c);
        line(fields);
    }
    return out.toUtf8();
}

// Holds the table only. Every title and cell is HTML-escaped, the document name becomes the page
// title, and numeric cells are right-aligned.
QByteArray html(const Document& doc)
{
    QString out = QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n"
                                 "<title>%1</title>\n</head>\n<body>\n<table border=\"1\">\n"
                                 "<thead>\n<tr>")
                      .arg(doc.name.toHtmlEscaped());
    for (const QString& t : doc.table.titles)
        out += QStringLiteral("<th>") + t.toHtmlEscaped() + QStringLiteral("</th>");
    out += QStringLiteral("</tr>\n</thead>\n<tbody>\n");
    for (const auto& row : doc.table.rows) {
        out += QStringLiteral("<tr>");
        for (const Cell& c : row) {
            out += c.numeric ? QStringLiteral("<td align=\"right\">") : QStringLiteral("<td>");
            out += c.text.toHtmlEscaped() + QStringLiteral("</td>");
        }
        out += QStringLiteral("</tr>\n");
    }
    out += QStringLiteral("</tbody>\n</table>\n</body>\n</html>\n");
    return out.toUtf8();
}

bool writeText(const QByteArray& data, const QString& path, QString* error)
{
    // QSaveFile writes to a separate file and replaces the target only in commit(); returning
    // early discards that file and leaves the old one as it was. A short write counts as a
    // failure.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit())
        return fail(error, cannotWrite(path));
    return true;
}

bool writePdf(const Document& doc, const QString& path, QString* error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(error, cannotWrite(path));
    {
        // The writer lives only in this block, so it is gone before commit() moves the file into
        // place.
        QPdfWriter writer(&file);
        writer.setTitle(doc.name);
        // At 600 dpi a millimetre is about 23.6 device pixels, the scale the renderer's canvas
        // derives from the device.
        writer.setResolution(600);
        // This page layout has no margins, because band positions already include them.
        writer.setPageLayout(doc.setup.pageLayout());
        // A failed render returns before commit(), so the partial PDF is discarded.
        if (!Renderer(doc).send(writer))
            return fail(error, cannotWrite(path));
    }
    if (!file.commit())
        return fail(error, cannotWrite(path));
    return true;
}

// Builds the spreadsheet format code for a numeric cell, with thousands grouped and as many fixed
// decimals as its mask has: 2 decimals give #,##0.00.
QByteArray excelNumberFormat(const Cell& cell)
{
    QByteArray f("#,##0");
    if (cell.decimals > 0)
        f += '.' + QByteArray(cell.decimals, '0');
    return f;
}

/// A text as a cell holds it: one longer than the format's limit is cut, and the cut is
/// shown at its end, so no text is lost without a sign.
QByteArray excelText(const QString& text)
{
    if (text.size() <= kExcelCellLimit)
        return text.toUtf8();
    const QString mark = QString::fromUtf8(kExcelCutMark);
    // keep leaves room for the mark, so the result is exactly at the limit, or one unit shorter
    // when a surrogate pair would be split; lengths count UTF-16 units, as QString does.
    qsizetype keep = kExcelCellLimit - mark.size();
    if (text.at(keep - 1).isHighSurrogate()) // never half a character
        --keep;
    return (text.left(keep) + mark).toUtf8();
}

/// Fills a new workbook at `file` with the table; returns libxlsxwriter's result, the first
/// cell it refused included.
lxw_error fillWorkbook(const Table& table, const QByteArray& file)
{
    lxw_workbook* book = workbook_new(file.constData());
    if (!book)
        return LXW_ERROR_CREATING_XLSX_FILE;
    lxw_worksheet* sheet = workbook_add_worksheet(book, "Munka1");
    lxw_format* bold = workbook_add_format(book);
    format_set_bold(bold);
    QHash<QByteArray, lxw_format*> numberFormats;
    lxw_error error = LXW_NO_ERROR;
    // Keeps only the first error; later writes go on, so the workbook is still closed.
    const auto check = [&error](lxw_error e) {
        if (error == LXW_NO_ERROR)
            error = e;
    };
    for (int c = 0; c < table.titles.size(); ++c) {
        check(worksheet_write_string(sheet, 0, lxw_col_t(c),
                                     excelText(table.titles[c]).constData(), bold));
    }
    lxw_row_t r = 1;
    for (const auto& row : table.rows) {
        for (size_t c = 0; c < row.size(); ++c) {
            const Cell& cell = row[c];
            if (cell.numeric) {
                const QByteArray pattern = excelNumberFormat(cell);
                // Creates one format per distinct pattern: the reference into the hash is filled
                // on first use and reused for every later cell with the same decimals.
                lxw_format*& format = numberFormats[pattern];
                if (!format) {
                    format = workbook_add_format(book);
                    format_set_num_format(format, pattern.constData());
                }
                // Numeric cells carry the rounded number rather than the text, so the spreadsheet
                // can calculate with them.
                check(worksheet_write_number(sheet, r, lxw_col_t(c), cell.number, format));
            } else if (!cell.text.isEmpty()) {
                check(worksheet_write_string(sheet, r, lxw_col_t(c),
                                             excelText(cell.text).constData(), nullptr));
            }
        }
        ++r;
    }
    // workbook_close writes the file and frees the workbook, so it runs even after a failed write;
    // a write error takes precedence over its result.
    const lxw_error closed = workbook_close(book);
    return error != LXW_NO_ERROR ? error : closed;
}

bool writeXlsx(const Document& doc, const QString& path, QString* error)
{
    // The workbook is built beside the target and moved over it only when complete.
    QTemporaryFile temp(QFileInfo(path).absoluteDir().filePath(QStringLiteral("XXXXXX.xlsx")));
    // Opening creates the file under a unique name built from the X's; it is closed again so
    // libxlsxwriter can write it by path.
    if (!temp.open())
        return fail(error, cannotWrite(path));
    temp.close();
    const QByteArray tempName = QFile::encodeName(temp.fileName());
    // On failure the QTemporaryFile removes the half-written file when it goes out of scope.
    if (fillWorkbook(doc.table, tempName) != LXW_NO_ERROR)
        return fail(error, cannotWrite(path));
    if (std::rename(tempName.constData(), QFile::encodeName(path).constData()) != 0)
        return fail(error, cannotWrite(path));
    // After the rename the temporary name no longer exists, so auto-removal is turned off.
    temp.setAutoRemove(false);
    // A QTemporaryFile is created readable and writable by its owner only, so the final file is
    // opened up to reading by group and others.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                    | QFile::ReadOther);
    return true;
}

} // namespace

QString extension(ExportFormat format)
{
    switch (format) {
    case ExportFormat::Pdf:
        return QStringLiteral("pdf");
    case ExportFormat::Csv:
        return QStringLiteral("csv");
    case ExportFormat::Html:
        return QStringLiteral("html");
    case ExportFormat::Xlsx:
        return QStringLiteral("xlsx");
    }
    return {};
}

// Dispatches on the format; every failure goes through fail(), which leaves error untouched when
// it is null.
bool exportReport(const Document& document, ExportFormat format, const QString& path,
                  QString* error)
{
    switch (format) {
    case ExportFormat::Pdf:
        return writePdf(document, path, error);
    case ExportFormat::Csv:
        return writeText(csv(document.table), path, error);
    case ExportFormat::Html:
        return writeText(html(document), path, error);
    case ExportFormat::Xlsx:
        return writeXlsx(document, path, error);
    }
    // Reached only for a value outside the enumerators.
    return fail(error, cannotWrite(path));
}

} // namespace platform::report
