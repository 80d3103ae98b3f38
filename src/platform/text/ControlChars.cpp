#include "platform/text/ControlChars.h"

namespace platform {

QString withoutControlChars(const QString& text, LineBreaks lineBreaks)
{
    // Tab, LF, CR and DEL stay only in Keep mode; any other unit stays only from U+0020 up,
    // excluding U+FFFE and U+FFFF.
    const auto marad = [lineBreaks](char16_t c) {
        if (c == u'\t' || c == u'\n' || c == u'\r' || c == 0x7f)
            return lineBreaks == LineBreaks::Keep;
        return c >= 0x20 && c != 0xfffe && c != 0xffff;
    };
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A surrogate is kept only as a high-low pair; both halves are copied and i skips the low
        // one, while a lone half falls through and is dropped.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out += c;
            out += text.at(++i);
        } else if (!c.isSurrogate() && marad(c.unicode())) {
            out += c;
        }
    }
    return out;
}

} // namespace platform
