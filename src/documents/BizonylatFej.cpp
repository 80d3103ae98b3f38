/*
 * Maps header fields to stored column names through three member-pointer tables, one each for
 * texts, numbers and dates. mezo and sorbol walk the same tables, so a pair added to a table is
 * both read from a row and served by name. The discount, the stock flag and the id need their own
 * conversions and are handled outside the tables.
 */
#include "documents/BizonylatFej.h"

#include "platform/db/Result.h"
#include "platform/text/Numbers.h"

#include <utility>

namespace documents {

namespace {

using F = BizonylatFej;

// The header's fields by their column names.
const std::pair<const char*, QString F::*> kSzovegek[] = {
    {"KOD", &F::kod},           {"KOD_HOSSZU", &F::kodHosszu}, {"AVKOD", &F::avkod},
    {"AVNEV", &F::avnev},       {"AVCIM", &F::avcim},          {"AVIRSZAM", &F::avirszam},
    {"UIKOD", &F::uikod},       {"UINEV", &F::uinev},          {"FIZMOD", &F::fizmod},
    {"RENDMOD", &F::rendmod},   {"LEZARVA", &F::lezarva},      {"PENZTARSSZ", &F::penztarssz},
    {"MEGJEGYZES", &F::megjegyzes}, {"RENDSZAM", &F::rendszam}, {"GYARTMANY", &F::gyartmany},
    {"TIPUS", &F::tipus},       {"KMORAALLAS", &F::kmoraallas}, {"KEP_HELYE", &F::kepHelye},
    {"HIBALEIRAS", &F::hibaleiras}};
// Numeric columns, read with asNumber.
const std::pair<const char*, double F::*> kSzamok[] = {
    {"SZAMLFT", &F::szamlft}, {"AFA_ERTEK", &F::afaErtek}, {"POTL_FT", &F::potlFt},
    {"ALAP0", &F::alap0},     {"ALAP5", &F::alap5},        {"ALAP12", &F::alap12},
    {"ALAP15", &F::alap15},   {"ALAP25", &F::alap25}};
// Date columns; an invalid QDate means the column is empty.
const std::pair<const char*, QDate F::*> kNapok[] = {
    {"DATUM", &F::datum}, {"TELJ_DAT", &F::teljDat}, {"FIZ_HAT", &F::fizHat},
    {"TELJESITVE", &F::teljesitve}};

bool azonos(const char* oszlop, const QString& nev)
{
    // Column names match regardless of case, as the column lists in BizonylatFajta do.
    return nev.compare(QLatin1String(oszlop), Qt::CaseInsensitive) == 0;
}

} // namespace

QVariant BizonylatFej::mezo(const QString& oszlop) const
{
    // The tables are searched in order, texts, then numbers, then dates; the first match wins.
    for (const auto& [nev, m] : kSzovegek) {
        if (azonos(nev, oszlop))
            return this->*m;
    }
    for (const auto& [nev, m] : kSzamok) {
        if (azonos(nev, oszlop))
            return this->*m;
    }
    for (const auto& [nev, m] : kNapok) {
        if (azonos(nev, oszlop))
            return (this->*m).isValid() ? QVariant(this->*m) : QVariant();
    }
    if (azonos("KEDVEZMENY", oszlop))
        return kedvezmeny;
    if (azonos("EGYEDIVEVO", oszlop))
        return egyedivevo ? 1 : 0;
    // A column the header does not hold, e.g. "DOLGOZO1", gives an invalid QVariant.
    return {};
}

BizonylatFej BizonylatFej::sorbol(const platform::db::Row& s)
{
    BizonylatFej f;
    for (const auto& [nev, m] : kSzovegek)
        f.*m = s.text(QString::fromLatin1(nev));
    for (const auto& [nev, m] : kSzamok)
        f.*m = platform::asNumber(s.value(QString::fromLatin1(nev)));
    for (const auto& [nev, m] : kNapok)
        f.*m = s.value(QString::fromLatin1(nev)).toDate();
    f.id = s.value(QStringLiteral("id")).toLongLong();
    // The discount is truncated by the int conversion, e.g. 12.7 becomes 12.
    f.kedvezmeny = int(platform::asNumber(s.value(QStringLiteral("KEDVEZMENY"))));
    f.egyedivevo = platform::asFlag(s.value(QStringLiteral("EGYEDIVEVO")));
    return f;
}

} // namespace documents
