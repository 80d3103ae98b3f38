#pragma once

#include "platform/report/Document.h"

#include <QString>

namespace platform::report {

enum class ExportFormat { Pdf, Csv, Html, Xlsx };

/// The most characters a spreadsheet cell holds; a longer text is cut in an XLSX file and
/// ends in `kExcelCutMark`.
constexpr qsizetype kExcelCellLimit = 32767;
constexpr auto kExcelCutMark = "… [levágva]";

/// File name extension of a format, without the dot.
QString extension(ExportFormat format);

/// Writes a prepared report to a file: PDF with its pages (fonts embedded), CSV (UTF-8,
/// ",", the column titles first, a text a spreadsheet would run as a formula behind an
/// apostrophe), HTML (one table) or XLSX (one sheet) with its detail rows.
/// The file appears complete or not at all: an earlier file of that name stays untouched when
/// writing fails. On failure returns false and puts a message for the user into `error`.
bool exportReport(const Document& document, ExportFormat format, const QString& path,
                  QString* error = nullptr);

} // namespace platform::report
