#pragma once

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <ostream>

// A fixture that prints QStrings itself defines REPORTFILES_NO_PRINTTO first.
#ifndef REPORTFILES_NO_PRINTTO
/// Lets test failures show texts as text.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
#endif

/// Readers of the files a report writes, for checking what a user would see in them.
namespace reportfiles {

/// The text of each page of a PDF, as pdftotext extracts it in reading layout.
QStringList pdfPages(const QString& path);
/// A word of a PDF page as pdftotext -bbox finds it: its text and its box in mm from the
/// sheet's top-left corner.
struct PdfWord {
    QString text;
    QRectF box;
};
/// The words of each page of a PDF, in reading order.
QList<QList<PdfWord>> pdfWords(const QString& path);
/// Whether a page's text holds the page number "n / m" (pdftotext may drop the blanks).
bool hasPageNumber(const QString& pageText, int page, int pages);
/// A line of pdfinfo's report ("Pages", "Page size"...), without its label.
QString pdfInfo(const QString& path, const QString& label);
/// The fonts of a PDF as pdffonts lists them, and whether each is embedded.
QList<QPair<QString, bool>> pdfFonts(const QString& path);

/// The number of pictures on each page of a PDF, as pdfimages lists them.
QList<int> pdfImagesPerPage(const QString& path);

/// Rows of a CSV file (UTF-8, ",", fields quoted with "), the title row first.
QList<QStringList> csvRows(const QString& path);
/// Cells of the table rows of an HTML file (th and td), the title row first.
QList<QStringList> htmlRows(const QString& path);
/// Cells of the first sheet of an XLSX workbook, read from its XML inside the zip;
/// numbers as they are stored there.
QList<QStringList> xlsxRows(const QString& path);

} // namespace reportfiles
