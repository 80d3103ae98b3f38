/*
 * Maps a stored country code to its ISO form through a short fixed table matched without regard to
 * case.
 */
#include "nav/IsoOrszagkod.h"

namespace nav {

QString isoOrszagkod(const QString& kod)
{
    struct Par {
        const char* tarolt;
        const char* iso;
    };
    static constexpr Par kElteresek[] = {{"UK", "GB"}, {"NR", "NO"}, {"BH", "BA"}};
    for (const Par& p : kElteresek) {
        if (kod.compare(QLatin1String(p.tarolt), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(p.iso);
    }
    return kod;
}

} // namespace nav
