#pragma once

#include "platform/report/Document.h"

#include <QString>

namespace platform::report {

enum class ExportFormat { Pdf, Csv, Html, Xlsx };

/// File name extension of a format, without the dot.
QString extension(ExportFormat format);

/// Writes a prepared report to a file: PDF with its pages (fonts embedded), CSV (UTF-8,
/// ",", the column titles first), HTML (one table) or XLSX (one sheet) with its detail rows.
/// The file appears complete or not at all: an earlier file of that name stays untouched when
/// writing fails. On failure returns false and puts a message for the user into `error`.
bool exportReport(const Document& document, ExportFormat format, const QString& path,
                  QString* error = nullptr);

} // namespace platform::report
