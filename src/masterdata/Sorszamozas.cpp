/*
 * Takes the whole number in the leading characters, adds one and pads with zeros: "0041AB" with 4
 * characters and width 6 gives "000042".
 */
#include "masterdata/Sorszamozas.h"

namespace masterdata {

std::optional<QString> kovetkezoSorszam(const QString& utolso, int elsoKarakterek, int szelesseg)
{
    bool ok = false;
    const qlonglong szam = utolso.left(elsoKarakterek).toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return QString::number(szam + 1).rightJustified(szelesseg, u'0');
}

} // namespace masterdata
