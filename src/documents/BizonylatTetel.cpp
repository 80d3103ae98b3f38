/*
 * Maps column names to the item's fields through three tables of member pointers, one per field
 * type, so that lookup, writable access and loading from a stored row all walk the same lists.
 * mezo reads any listed field as a QVariant, the three pointer methods give a writable field of
 * one type, and sorbol fills a new item column by column. Names match regardless of case.
 */
#include "documents/BizonylatTetel.h"

#include "platform/db/Result.h"
#include "platform/text/Numbers.h"

#include <utility>

namespace documents {

namespace {

using T = BizonylatTetel;

// The fields by their column names (the grid uses the same names).
const std::pair<const char*, QString T::*> kSzovegek[] = {
    {"KOD", &T::kod},           {"CIKKSZAM", &T::cikkszam}, {"NEV", &T::nev},
    {"ITJ", &T::itj},           {"MEGYSEG", &T::megyseg},   {"DOLGOZO1", &T::dolgozo1},
    {"SORSZAM", &T::sorszam},   {"VEVOKOD", &T::vevokod},   {"AVKOD", &T::avkod},
    {"MUNKA_NOP", &T::munkaNop}, {"MEGJEGYZ1", &T::megjegyz1}};
const std::pair<const char*, double T::*> kSzamok[] = {
    {"AFA", &T::afa},           {"KESZLET", &T::keszlet},     {"EGYSEGAR", &T::egysegar},
    {"BESZAR", &T::beszar},     {"SZAZALEK1", &T::szazalek1}, {"KEDVEZMENY", &T::kedvezmeny}};
// ORA and PERC are stored as numbers; sorbol truncates them to int.
const std::pair<const char*, int T::*> kEgeszek[] = {{"ORA", &T::ora}, {"PERC", &T::perc}};

// Case-insensitive, so "keszlet" and "KESZLET" name the same field.
bool azonos(const char* oszlop, const QString& nev)
{
    return nev.compare(QLatin1String(oszlop), Qt::CaseInsensitive) == 0;
}

} // namespace

// Searches texts, then numbers, then whole numbers; ERTEK is computed as keszlet × egysegar, e.g.
// 3 × 250 = 750. SZURO, DATUM and MUNKADAT are in none of the tables, so these names, like any
// unknown one, yield an invalid QVariant.
QVariant BizonylatTetel::mezo(const QString& nev) const
{
    for (const auto& [oszlop, m] : kSzovegek) {
        if (azonos(oszlop, nev))
            return this->*m;
    }
    for (const auto& [oszlop, m] : kSzamok) {
        if (azonos(oszlop, nev))
            return this->*m;
    }
    for (const auto& [oszlop, m] : kEgeszek) {
        if (azonos(oszlop, nev))
            return this->*m;
    }
    if (azonos("ERTEK", nev))
        return ertek();
    return {};
}

// The returned pointer points into this item and is only usable while the item lives.
QString* BizonylatTetel::szovegMezo(const QString& nev)
{
    for (const auto& [oszlop, m] : kSzovegek) {
        if (azonos(oszlop, nev))
            return &(this->*m);
    }
    return nullptr;
}

double* BizonylatTetel::szamMezo(const QString& nev)
{
    for (const auto& [oszlop, m] : kSzamok) {
        if (azonos(oszlop, nev))
            return &(this->*m);
    }
    return nullptr;
}

int* BizonylatTetel::egeszMezo(const QString& nev)
{
    for (const auto& [oszlop, m] : kEgeszek) {
        if (azonos(oszlop, nev))
            return &(this->*m);
    }
    return nullptr;
}

// Every listed column is read by its name, including kedvezmeny and megjegyz1. SZURO becomes the
// anyag flag, and DATUM and MUNKADAT become dates.
BizonylatTetel BizonylatTetel::sorbol(const platform::db::Row& s)
{
    BizonylatTetel t;
    for (const auto& [oszlop, m] : kSzovegek)
        t.*m = s.text(QString::fromLatin1(oszlop));
    for (const auto& [oszlop, m] : kSzamok)
        t.*m = platform::asNumber(s.value(QString::fromLatin1(oszlop)));
    for (const auto& [oszlop, m] : kEgeszek)
        t.*m = int(platform::asNumber(s.value(QString::fromLatin1(oszlop))));
    t.anyag = platform::asFlag(s.value(QStringLiteral("SZURO")));
    t.datum = s.value(QStringLiteral("DATUM")).toDate();
    t.munkadat = s.value(QStringLiteral("MUNKADAT")).toDate();
    return t;
}

} // namespace documents
