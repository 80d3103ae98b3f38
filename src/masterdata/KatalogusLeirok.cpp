/*
 * Builds the descriptions of the catalogue's two tables and of its window. A shared base sets the
 * code and name columns, a `laptetel` of 7, the filter fields, the common captions and writable
 * columns; the part and labour descriptions then add type-ahead columns, computed gross-price SQL,
 * grid columns with formatters and more writable columns. Grid numbers go through one formatter
 * that leaves null or non-numeric values empty, so a price the SQL could not compute shows as a
 * blank cell.
 */
#include "masterdata/KatalogusLeirok.h"

#include "masterdata/RacsMenuk.h"
#include "platform/text/Numbers.h"
#include "platform/text/Utf8.h"

namespace masterdata {

namespace {

// The gross price needs a whole-number VAT rate; any other text leaves it empty (null)
// instead of failing the whole page of rows.
constexpr auto kBruttoCikk = "CASE WHEN TRIM(t.AFA) REGEXP '^[0-9]+$' "
                             "THEN COALESCE(t.ELADAR, 0) * (1 + TRIM(t.AFA) / 100) END";
// Labour: an empty rate counts as no price at all (0).
constexpr auto kBruttoMunka = "CASE WHEN COALESCE(TRIM(t.AFA), '') = '' THEN 0 "
                              "WHEN TRIM(t.AFA) REGEXP '^[0-9]+$' "
                              "THEN COALESCE(t.ELADAR, 0) * (1 + TRIM(t.AFA) / 100) END";

const Qt::Alignment kJobbra = Qt::AlignRight | Qt::AlignVCenter;
const Qt::Alignment kKozepre = Qt::AlignCenter;

// Formats with `tizedesek` decimals through platform::formatNumber, or returns an empty string for
// a missing value.
QString szam(const QVariant& ertek, int tizedesek)
{
    bool ok = false;
    const double d = ertek.toDouble(&ok);
    // isNull is tested on its own because a typed null from the database may still convert with
    // `ok` set; without it the null gross price of a non-numeric VAT rate would show as 0.
    if (ertek.isNull() || !ok)
        return {};
    return platform::formatNumber(d, tizedesek, true);
}

using platform::u8;

QList<SzuroMezo> szuroMezok()
{
    return {{u8("Megnevezés"), QStringLiteral("NEV")},
            {u8("Sorszám"), QStringLiteral("KOD")},
            {u8("Információ"), QStringLiteral("INFORMACIO")}};
}

using Feliratok = std::initializer_list<std::pair<const char*, const char*>>;

// The captions of the entry dialogs (lower-case column -> caption).
void feliratok(Leiro& l, Feliratok lista)
{
    // Keys are stored as given, in lower case; the captions are decoded from UTF-8.
    for (const auto& [oszlop, felirat] : lista)
        l.mezoFeliratok.insert(QString::fromLatin1(oszlop), u8(felirat));
}

Leiro alap(const QString& tabla)
{
    Leiro l = Leiro::alap(tabla, QStringLiteral("KOD"), QStringLiteral("NEV"),
                          QStringLiteral("KOD"));
    l.laptetel = 7;
    l.szuroMezok = szuroMezok();
    l.szuroSzabaly = SzuroSzabaly::KisbetusTartalmazas;
    feliratok(l, {{"nev2", "Név folyatatása"},
                  {"afa", "ÁFA %"},
                  {"itjsztj", "ITJ - SZTJ"},
                  {"megyseg", "M.egység"},
                  {"tipus", "Tipus"},
                  {"megjegyz1", "Megjegyzés 1. ( megjelenik a kérsoros számlaformátumon )"},
                  {"megjegyz2", "Megjegyzés 2."}});
    // Each table appends its own writable columns to this list afterwards.
    l.irhatoOszlopok << QStringLiteral("NEV2") << QStringLiteral("AFA")
                     << QStringLiteral("ELADAR") << QStringLiteral("MEGYSEG")
                     << QStringLiteral("TIPUS") << QStringLiteral("ITJSZTJ")
                     << QStringLiteral("MEGJEGYZ1") << QStringLiteral("MEGJEGYZ2")
                     << QStringLiteral("INFORMACIO");
    return l;
}

} // namespace

// " Ft" is appended only to a non-empty result, so a null price stays blank instead of showing a
// bare unit.
QString forintSzoveg(const QVariant& ertek)
{
    const QString s = szam(ertek, 2);
    return s.isEmpty() ? s : s + QStringLiteral(" Ft");
}

Leiro cikktorzsLeiro()
{
    Leiro l = alap(QStringLiteral("cikktorzs"));
    l.gepeles = {{QStringLiteral("KOD"), 11},
                 {QStringLiteral("NEV"), 20},
                 {QStringLiteral("VONALKOD"), 0},
                 {QStringLiteral("GYARIKOD"), 0}};
    // The SQL result is read back under the alias bruttoear, which the grid column below shows;
    // e.g. ELADAR 1000 with AFA "27" gives 1000 × (1 + 27/100) = 1270.
    l.szamitottOszlopok = {QString::fromLatin1(kBruttoCikk) + QStringLiteral(" AS bruttoear")};
    const auto keszlet = [](const QVariant& v) { return szam(v, -1); };
    l.racs = {{QStringLiteral("KOD"), u8("Cikkszám"), 110},
              {QStringLiteral("NEV"), u8("Megnevezés"), 260},
              {QStringLiteral("AFA"), u8("ÁFA"), 40, kKozepre},
              {QStringLiteral("KESZLET"), u8("Készleten"), 80, kJobbra, keszlet},
              {QStringLiteral("MEGYSEG"), u8("me."), 45},
              {QStringLiteral("bruttoear"), u8("Br.eladási ár"), 110, kJobbra, forintSzoveg},
              {QStringLiteral("ITJSZTJ"), u8("SZJ,VTSZ"), 80},
              {QStringLiteral("TIPUS"), u8("TIP"), 35, kKozepre},
              {QStringLiteral("BESZAR"), u8("Beszerzési ár"), 110, kJobbra, forintSzoveg}};
    // The stock columns belong to the stock-moving documents, not to the catalogue.
    l.irhatoOszlopok << QStringLiteral("BESZAR") << QStringLiteral("GKTIPUS")
                     << QStringLiteral("VONALKOD") << QStringLiteral("GYARIKOD");
    // Five further maker's-code columns, GYARIKOD1 to GYARIKOD5, become writable; each gets a
    // caption further down.
    for (int i = 1; i <= 5; ++i)
        l.irhatoOszlopok << QStringLiteral("GYARIKOD%1").arg(i);
    l.irhatoOszlopok << QStringLiteral("MINKESZLET") << QStringLiteral("MAXKESZLET");
    feliratok(l, {{"kod", "Cikkszám"},
                  {"nev", "Anyag, tevékenység megnevezése"},
                  {"beszar", "Besz.ár"},
                  {"eladar", "Eladási ár"},
                  {"keszlet", "Pill.készlet"},
                  {"gktipus", "Autó tipusok"},
                  {"vonalkod", "Vonalkód"},
                  {"gyarikod", "Gyári kód"},
                  {"minkeszlet", "Minimum készlet"},
                  {"maxkeszlet", "Maximum készlet"},
                  {"informacio", "Alkatreszhez rendelhető ált. információ"}});
    // E.g. i = 3 gives the key "gyarikod3" and the caption "Gyári kód 3".
    for (int i = 1; i <= 5; ++i)
        l.mezoFeliratok.insert(QStringLiteral("gyarikod%1").arg(i), u8("Gyári kód %1").arg(i));
    return l;
}

Leiro munkatorzsLeiro()
{
    Leiro l = alap(QStringLiteral("munkatorzs"));
    l.gepeles = {{QStringLiteral("KOD"), 0},
                 {QStringLiteral("NEV"), 0},
                 {QStringLiteral("VONALKOD"), 0}};
    // Emptied so that a type-ahead match leaves the order of the last column it tried in place.
    l.gepelesVisszaallitja = {};
    // The same expression feeds both computed columns; e.g. a rate of 5000 at AFA 27 with norm
    // time 1.5 gives bruttoear 6350 and bruttoertek 9525. An empty rate gives 0, a non-numeric one
    // null for both.
    const QString brutto = QString::fromLatin1(kBruttoMunka);
    l.szamitottOszlopok = {brutto + QStringLiteral(" AS bruttoear"),
                           QStringLiteral("(%1) * COALESCE(t.KESZLET, 0) AS bruttoertek")
                               .arg(brutto)};
    // Norm time with two decimals and no currency.
    const auto normaido = [](const QVariant& v) { return szam(v, 2); };
    l.racs = {{QStringLiteral("KOD"), u8("Kódszáma"), 110},
              {QStringLiteral("NEV"), u8("Megnevezés"), 260},
              {QStringLiteral("AFA"), u8("ÁFA"), 40, kKozepre},
              {QStringLiteral("KESZLET"), u8("N.idő"), 60, kJobbra, normaido},
              {QStringLiteral("bruttoear"), u8("Bruttó óradij"), 110, kJobbra, forintSzoveg},
              {QStringLiteral("bruttoertek"), u8("Br.érték"), 110, kJobbra, forintSzoveg},
              {QStringLiteral("ITJSZTJ"), u8("SZJ,VTSZ"), 80}};
    // The norm time is kept in KESZLET on the labour side.
    l.irhatoOszlopok << QStringLiteral("AGCIKKSZAM") << QStringLiteral("KESZLET");
    feliratok(l, {{"agcikkszam", "Cikkszám"},
                  {"kod", "Sorszám"},
                  {"nev", "Munka megnevezése"},
                  {"nev2", "megnevezés folytatás"},
                  {"eladar", "Óradij (/óra)"},
                  {"keszlet", "Normaidő"},
                  {"informacio", "Munkatevékenységhez rendelhető ált. információ"}});
    return l;
}

AblakLeiro katalogusAblak()
{
    AblakLeiro a;
    a.cim = u8("Anyagok, tevékenységek");
    a.csalad = Csalad::Teljes;
    a.keresoFelirat = u8("Keresett anyag:");
    a.keresoSugo = u8("Keresés a cikkszám, a név, a vonalkód vagy a gyári kód elejére");
    a.memoOszlop = QStringLiteral("INFORMACIO");
    a.memoFelirat = u8("A sávval jelölt tételhez rendelt informácó:");
    a.rendKodFelirat = u8("Sorszám");
    a.rendNevFelirat = u8("Termék neve");
    a.torlesKerdes = u8(" Valóban akarja törölni az adatsort ?");
    a.okFelirat = u8("Kilépés");
    a.racsLapFelirat = u8("Alkatrészek");
    a.aktivalasiFoindex = 2;
    a.racsMenu = teljesRacsMenu(u8("tétel törlése"), false);
    // The index counts on the entry order of the list teljesRacsMenu returns.
    a.racsMenu[4].billentyu.clear(); // "Szükitő kifejezésités" has no key here
    // Two exit commands follow the standard menu: Esc leaves with invalid data, Alt+Return or
    // Alt+Enter with valid data.
    a.racsMenu << RacsMenuPont{u8("Kilépés  érvénytelen adattal"), QStringLiteral("Esc"),
                               RacsParancs::KilepesErvenytelen}
               << RacsMenuPont{u8("Kilépés érvényes adattal"),
                               QStringLiteral("Alt+Return; Alt+Enter"),
                               RacsParancs::KilepesErvenyes};
    return a;
}

} // namespace masterdata
