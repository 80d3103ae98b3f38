#include "masterdata/UnioTagsag.h"

#include "platform/db/Connection.h"

#include <QStringList>

namespace masterdata {

namespace {

constexpr auto kUniotag = "SELECT kod, uniotag FROM orszagok WHERE kod = ?";

// The member states by their ISO codes ("EL" is Greece's VAT prefix).
const QStringList& tagallamok()
{
    static const QStringList k = QStringLiteral(
        "AT BE BG CY CZ DE DK EE EL ES FI FR GR HR HU IE IT LT LU LV MT NL PL PT RO SE SI SK")
                                     .split(u' ');
    return k;
}

} // namespace

bool unioTagallam(platform::db::Connection& db, const QString& orszagkod)
{
    const QString kod = orszagkod.trimmed().isEmpty() ? QStringLiteral("HU") : orszagkod.trimmed();
    // the table compares without case; the picker matches a code exactly
    for (const auto sor : db.select(QString::fromLatin1(kUniotag), {kod})) {
        if (sor.text(QStringLiteral("kod")) == kod)
            return sor.text(QStringLiteral("uniotag")).trimmed() == QLatin1String("X");
    }
    return tagallamok().contains(kod.toUpper());
}

} // namespace masterdata
