/*
 * Accepts a VAT rate only when it is whole and within 0–100, so 7.5 fails. Prefers a line's own
 * trimmed zero-rate code over the setting.
 */
#include "kozos/AfaKulcsSzabaly.h"

#include <cmath>

namespace kozos {

bool AfaKulcsSzabaly::megfelel(double kulcs)
{
    return kulcs >= 0 && kulcs <= 100 && std::floor(kulcs) == kulcs;
}

QString AfaKulcsSzabaly::nullkulcs(const QString& sorKodja, const QString& beallitott)
{
    const QString sajat = sorKodja.trimmed();
    return sajat.isEmpty() ? beallitott : sajat;
}

} // namespace kozos
