/*
 * Vehicle-entry helpers over the connection: a duplicate-plate count against `auto` that skips the
 * edited row, the owner's name looked up by customer code, the code-and-name text of a list pick,
 * and upper-casing of two fields of the edited row.
 */
#include "masterdata/Jarmuvek.h"

namespace masterdata::jarmu {

namespace {
constexpr auto kRendszam =
    "SELECT COUNT(*) FROM auto WHERE UPPER(TRIM(KOD)) = UPPER(TRIM(?)) AND id <> ?";
// When several customers share a code, the one with the lowest id gives the name.
constexpr auto kTulajdonos = "SELECT NEV1 FROM ugyfelek WHERE KOD = ? ORDER BY id LIMIT 1";

} // namespace

bool letezoRendszam(platform::db::Connection& db, const QString& rendszam, qlonglong kiveve)
{
    // A blank plate never counts as a duplicate, so no query is run for it.
    if (rendszam.trimmed().isEmpty())
        return false;
    return db.scalar(QString::fromLatin1(kRendszam), {rendszam, kiveve}).toInt() > 0;
}

QString tulajdonosNeve(platform::db::Connection& db, const QString& tulajkod)
{
    if (tulajkod.isEmpty())
        return {};
    return db.scalar(QString::fromLatin1(kTulajdonos), {tulajkod}).toString();
}

QString kodNev(const Valasz& valasztott)
{
    return valasztott.mezo(QStringLiteral("KOD")).toString() + u' '
           + valasztott.mezo(QStringLiteral("NEV")).toString();
}

void nagybetusites(SorSzerkesztes& sor)
{
    for (const QString& o : {QStringLiteral("ALVAZSZAM"), QStringLiteral("MOTORSZAM")})
        sor.beallit(o, sor.szoveg(o).toUpper());
}

} // namespace masterdata::jarmu
