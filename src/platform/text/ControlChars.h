#pragma once

#include <QString>

namespace platform {

/// Whether a text may span lines (a note) or is one line (a field of an export file).
enum class LineBreaks { Keep, Drop };

/// The text without the characters nobody types on purpose and that make an XML 1.0 file
/// ill-formed: the C0 control characters other than tab, line feed and carriage return,
/// unpaired surrogates, U+FFFE and U+FFFF (they arrive invisibly with pasted text). With
/// `LineBreaks::Drop` tab, line feed, carriage return and DEL go too. Every XML file the
/// program writes from stored text and every register row go through this one rule.
QString withoutControlChars(const QString& text, LineBreaks lineBreaks);

} // namespace platform
