/*
 * Reads back the files a report writes, so tests can check them as a user would see them. PDFs go
 * through the poppler command-line tools (pdftotext, pdfinfo, pdffonts, pdfimages): the helper run
 * captures each tool's standard output and each reader parses it. CSV, HTML and XLSX tables are
 * parsed directly into rows of cell strings. The XLSX reader opens the workbook with libzip, reads
 * the shared-string table and the first sheet, closes the archive, and only then resolves string
 * cells by index. The CSV, HTML and XLSX readers return an empty list when their file cannot be
 * opened.
 */
#include "report_files.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <zip.h>

namespace reportfiles {

namespace {

// Returns only the tool's standard output decoded as UTF-8, waiting at most two minutes; stderr
// and the exit code are not looked at, so a failing tool reads as whatever it printed.
QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(120000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Reads the whole uncompressed entry in 64 KiB chunks until zip_fread returns 0 at the end or a
// negative error; a missing entry gives an empty array, which the XML readers treat as a document
// with no items.
QByteArray zipEntry(zip_t* archive, const char* name)
{
    zip_file_t* file = zip_fopen(archive, name, 0);
    if (!file)
        return {};
    QByteArray out;
    char buffer[65536];
    zip_int64_t n = 0;
    while ((n = zip_fread(file, buffer, sizeof buffer)) > 0)
        out.append(buffer, qsizetype(n));
    zip_fclose(file);
    return out;
}

// Each si element becomes one string, and its place in the list is the number that cells of type
// "s" store; the text of all its t runs is concatenated, so a rich-text item split into formatted
// runs reads as one string.
QStringList sharedStrings(const QByteArray& xml)
{
    QStringList out;
    QXmlStreamReader r(xml);
    QString current;
    bool inItem = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == QLatin1String("si")) {
            inItem = true;
            current.clear();
        } else if (r.isStartElement() && r.name() == QLatin1String("t") && inItem) {
            current += r.readElementText();
        } else if (r.isEndElement() && r.name() == QLatin1String("si")) {
            out << current;
            inItem = false;
        }
    }
    return out;
}

// Reads the letters of a cell reference as a base-26 number with A as 1, stopping at the first
// digit, then makes it zero-based: "C7" gives 3 - 1 = 2, and "AB12" gives 1*26 + 2 = 28, hence 27.
int columnIndex(const QString& reference)
{
    int index = 0;
    for (const QChar c : reference) {
        if (!c.isLetter())
            break;
        index = index * 26 + (c.unicode() - 'A' + 1);
    }
    return index - 1;
}

// Undoes the five basic HTML entities; &amp; is replaced last so that an escaped entity such as
// "&amp;lt;" becomes the literal "&lt;" and not "<".
QString unescapeHtml(QString text)
{
    return text.replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&quot;"), QLatin1String("\""))
        .replace(QLatin1String("&#39;"), QLatin1String("'"))
        .replace(QLatin1String("&amp;"), QLatin1String("&"));
}

} // namespace

QStringList pdfPages(const QString& path)
{
    // pdftotext ends every page with a form feed, so splitting on it leaves an empty piece after
    // the last page, which the next step drops; only that last piece is checked, so a blank page
    // inside the document keeps its place.
    QStringList pages = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path,
                                                          QStringLiteral("-")})
                            .split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

QList<QList<PdfWord>> pdfWords(const QString& path)
{
    // <page ...> opens a page; each <word xMin= yMin= xMax= yMax=> holds one word, in points
    static const QRegularExpression item(
        QStringLiteral("<page\\b|<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" "
                       "xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">(.*?)</word>"));
    // Converts PDF points to millimetres: 72 pt is one inch, or 25.4 mm, so a word at xMin 72
    // starts 25.4 mm from the left edge.
    const double mm = 25.4 / 72;
    QList<QList<PdfWord>> pages;
    const QString html =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    for (auto m = item.globalMatch(html); m.hasNext();) {
        const auto w = m.next();
        // Each page tag starts a new list, so every word lands on the page whose tag last preceded
        // it.
        if (w.captured(0).startsWith(QLatin1String("<page"))) {
            pages.append(QList<PdfWord>());
            continue;
        }
        // Words before any page tag have no page to go to and are dropped.
        if (pages.isEmpty())
            continue;
        const QPointF from(w.captured(1).toDouble() * mm, w.captured(2).toDouble() * mm);
        const QPointF to(w.captured(3).toDouble() * mm, w.captured(4).toDouble() * mm);
        // the fonts' ligatures read as their letters
        const QString text = unescapeHtml(w.captured(5))
                                 .replace(QChar(0xFB01), QLatin1String("fi"))
                                 .replace(QChar(0xFB02), QLatin1String("fl"));
        pages.last().append(PdfWord{text, QRectF(from, to)});
    }
    return pages;
}

bool hasPageNumber(const QString& pageText, int page, int pages)
{
    // The number must stand between blanks or the ends of the text, so page 1 of 12 matches "1 /
    // 12" or "1/12" but not "11 / 12" or "1 / 123".
    const QRegularExpression number(QStringLiteral("(^|\\s)%1\\s*/\\s*%2(\\s|$)")
                                        .arg(page)
                                        .arg(pages));
    return number.match(pageText).hasMatch();
}

QString pdfInfo(const QString& path, const QString& label)
{
    // The label is matched together with its colon, so "Page" would not pick up the "Page size"
    // line; the first matching line wins, and an absent label gives an empty string.
    for (const QString& line : run(QStringLiteral("pdfinfo"), {path}).split(u'\n')) {
        if (line.startsWith(label + u':'))
            return line.mid(label.size() + 1).trimmed();
    }
    return {};
}

QList<QPair<QString, bool>> pdfFonts(const QString& path)
{
    // name type encoding emb sub uni object ID; the first two lines are headings
    QList<QPair<QString, bool>> out;
    const QStringList lines = run(QStringLiteral("pdffonts"), {path}).split(u'\n');
    // Fields are counted from the end of the line because the type column can hold blanks ("Type
    // 1C"); the object ID takes the last two fields, which makes the fifth from last the emb
    // column. Lines with fewer than seven fields, such as the trailing empty one, are skipped.
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QStringList f = lines[i].split(u' ', Qt::SkipEmptyParts);
        if (f.size() >= 7)
            out.append({f.first(), f[f.size() - 5] == QLatin1String("yes")});
    }
    return out;
}

QList<int> pdfImagesPerPage(const QString& path)
{
    // page num type width height ...; the first two lines are headings
    QList<int> out;
    const QStringList lines = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path})
                                  .split(u'\n', Qt::SkipEmptyParts);
    // Pages without pictures are padded with zeros, so that index page - 1 holds that page's
    // count; the list ends at the last page that has a picture.
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const int page = lines[i].split(u' ', Qt::SkipEmptyParts).value(0).toInt();
        while (out.size() < page)
            out << 0;
        if (page > 0)
            ++out[page - 1];
    }
    return out;
}

QList<QStringList> csvRows(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(file.readAll());
    QList<QStringList> rows;
    QStringList row;
    QString field;
    // While quoted is true, commas and line breaks stay in the field and a doubled quote stands
    // for one quote, so the line a,"b ""c"", d" gives the two fields a and b "c", d.
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                field += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            row << field;
            field.clear();
        } else if (c == u'\n') {
            // A CRLF line ending leaves its \r on the last field of the line, which is chopped
            // here.
            if (field.endsWith(u'\r'))
                field.chop(1);
            row << field;
            rows << row;
            row.clear();
            field.clear();
        } else {
            field += c;
        }
    }
    // A last line without a line break still counts as a row, while a file ending in a newline
    // adds no empty row after it.
    if (!field.isEmpty() || !row.isEmpty())
        rows << (row << field);
    return rows;
}

QList<QStringList> htmlRows(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(file.readAll());
    // Both patterns match lazily and let dots match newlines, so a cell may span lines; rows are
    // found only where they open with a bare <tr>, whereas cells may carry attributes.
    static const QRegularExpression tr(QStringLiteral("<tr>(.*?)</tr>"),
                                       QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression cell(QStringLiteral("<t[hd][^>]*>(.*?)</t[hd]>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    QList<QStringList> rows;
    for (auto m = tr.globalMatch(text); m.hasNext();) {
        QStringList row;
        const QString inner = m.next().captured(1);
        for (auto c = cell.globalMatch(inner); c.hasNext();)
            row << unescapeHtml(c.next().captured(1));
        rows << row;
    }
    return rows;
}

QList<QStringList> xlsxRows(const QString& path)
{
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (!archive)
        return {};
    // Both entries are read before the archive is closed; a workbook without shared strings leaves
    // its string cells empty, since a missing index gives an empty string.
    const QStringList strings = sharedStrings(zipEntry(archive, "xl/sharedStrings.xml"));
    const QByteArray sheet = zipEntry(archive, "xl/worksheets/sheet1.xml");
    zip_close(archive);

    QList<QStringList> rows;
    QXmlStreamReader r(sheet);
    QString reference;
    QString type;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == QLatin1String("row")) {
            // Row numbers are one-based and rows may be skipped, so the list is padded with empty
            // rows until its last entry is this row: r="3" after r="1" inserts an empty second
            // row.
            const int number = r.attributes().value(QLatin1String("r")).toInt();
            while (rows.size() < number)
                rows << QStringList();
        } else if (r.isStartElement() && r.name() == QLatin1String("c")) {
            reference = r.attributes().value(QLatin1String("r")).toString();
            type = r.attributes().value(QLatin1String("t")).toString();
        } else if (r.isStartElement() && r.name() == QLatin1String("v")) {
            const QString value = r.readElementText();
            // The value belongs to the row opened last and to the column of the enclosing c
            // element; the row is padded with empty cells, so a lone cell C1 gives ["", "",
            // value].
            QStringList& row = rows.last();
            const int column = columnIndex(reference);
            while (row.size() <= column)
                row << QString();
            // A cell of type "s" holds an index into the shared strings; every other value,
            // numbers included, is kept as the sheet stores it.
            row[column] = type == QLatin1String("s") ? strings.value(value.toInt()) : value;
        }
    }
    return rows;
}

} // namespace reportfiles
