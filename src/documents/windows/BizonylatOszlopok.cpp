/*
 * Builds, once per document kind, the table of columns and captions that the list and editor
 * windows read. Small helpers turn a field name, a UTF-8 caption and a width into one of three
 * column types: R for the header grid, T for the item list, O for the editor grid. Numeric columns
 * get right alignment and a formatter. bevetelezes, kiadas and munkalap each fill one
 * BizonylatOszlopok, including where Enter moves in the editor grid. fajtaja keeps one static
 * instance per builder and returns the one that matches the kind.
 */
#include "documents/windows/BizonylatOszlopok.h"

#include "platform/text/Dates.h"
#include "platform/text/Numbers.h"

namespace documents::windows {

namespace {

using Fajta = BizonylatFajta::Fajta;
using O = kozos::windows::TetelOszlop;
using R = masterdata::RacsOszlop;
using T = platform::db::TableModel::Column;

// Numbers sit at the right of their cell and text at the left; both are centred vertically.
constexpr auto kJobb = Qt::AlignRight | Qt::AlignVCenter;
constexpr auto kBal = Qt::AlignLeft | Qt::AlignVCenter;

// A null value stays an empty cell. Any other value goes to formatNumber with 2 as the digit
// argument, the same for every money column.
QString osszeg(const QVariant& v)
{
    return v.isNull() ? QString() : platform::formatNumber(v.toDouble(), 2);
}

// Same null handling as osszeg, but with -1 as the digit argument.
QString mennyiseg(const QVariant& v)
{
    return v.isNull() ? QString() : platform::formatNumber(v.toDouble(), -1);
}

// An empty quantity or rate cell instead of a 0 on the editor's padding rows.
QString nemNulla(const QVariant& v)
{
    return v.toDouble() == 0 ? QString() : platform::formatNumber(v.toDouble(), -1);
}

QString datum(const QVariant& v)
{
    return platform::dateText(v.toDate());
}

// The field name is read as Latin-1 and the caption as UTF-8, since captions carry accented
// letters. Numeric columns are right-aligned with osszeg; the rest use R's three-argument
// constructor.
R fo(const char* mezo, const char* cim, int szelesseg, bool szam = false)
{
    return szam ? R(QString::fromLatin1(mezo), QString::fromUtf8(cim), szelesseg, kJobb, osszeg)
                : R(QString::fromLatin1(mezo), QString::fromUtf8(cim), szelesseg);
}

// The header grid's date column always reads TELJ_DAT, is 90 wide and left-aligned. Only the
// caption could vary, and every call here keeps the default.
R foDatum(const char* cim = "Kiáll.dátuma")
{
    return R(QStringLiteral("TELJ_DAT"), QString::fromUtf8(cim), 90, kBal, datum);
}

// Numeric item columns get right alignment and osszeg. Text columns get left alignment and an
// empty std::function, so no formatter.
T tetel(const char* mezo, const char* cim, bool szam = false)
{
    return T{QString::fromLatin1(mezo), QString::fromUtf8(cim), szam ? kJobb : kBal,
             szam ? osszeg : std::function<QString(const QVariant&)>{}};
}

// A whole number (rate, hours) aligned as numbers are.
T tetelEgesz(const char* mezo, const char* cim)
{
    // Right-aligned like the numbers, but with no formatter, so the value appears as the model
    // gives it.
    return T{QString::fromLatin1(mezo), QString::fromUtf8(cim), kJobb, {}};
}

T tetelMennyiseg(const char* cim)
{
    // Always the KESZLET field; only the caption differs per kind.
    return T{QStringLiteral("KESZLET"), QString::fromUtf8(cim), kJobb, mennyiseg};
}

O sz(const char* mezo, const char* cim, int szelesseg, bool szerkesztheto = true)
{
    // Editor columns are editable unless the caller says otherwise.
    return O(QString::fromLatin1(mezo), QString::fromUtf8(cim), szelesseg, szerkesztheto);
}

O szJelolo(const char* mezo, const char* cim, int szelesseg)
{
    // A read-only, right-aligned column with the fifth O argument set true, as CIKKSZAM and
    // NEVUGRATO also have.
    return O(QString::fromLatin1(mezo), QString::fromUtf8(cim), szelesseg, false, true, kJobb);
}

O szSzam(const char* mezo, const char* cim, int szelesseg, bool szerkesztheto = true,
         bool ar = true)
{
    return O(QString::fromLatin1(mezo), QString::fromUtf8(cim), szelesseg, szerkesztheto, false,
             kJobb, ar ? osszeg : nemNulla);
}

// The columns every editor grid starts with: the hidden row key, the row number, the code.
QList<O> szerkesztoEleje(const char* sorszamFelirat)
{
    // The order matters: index 2 is CIKKSZAM, which kiadas makes editable for quotes through
    // szerkeszto[2]. Inserting a column before it would change that index.
    return {O(QStringLiteral("KOD"), QString(), 0), szJelolo("SSZ", sorszamFelirat, 40),
            O(QStringLiteral("CIKKSZAM"), QStringLiteral("Cikkszám"), 110, false, true)};
}

O ugrato()
{
    // A narrow, uncaptioned, read-only column placed right after NEV in the delivery-note, quote
    // and work-sheet editors.
    return O(QStringLiteral("NEVUGRATO"), QString(), 22, false, true);
}

BizonylatOszlopok::Lepes ide(const char* mezo, bool kovetkezoSor = false)
{
    // Shorthand for a Lepes; by default the move stays in the same row.
    return {QString::fromLatin1(mezo), kovetkezoSor};
}

BizonylatOszlopok bevetelezes()
{
    BizonylatOszlopok o;
    o.fej = {fo("KOD", "Bev.ssz", 90),           fo("RENDMOD", "f.bizszám", 110),
             fo("AVKOD", "eladó", 55),           fo("AVNEV", "Eladó neve", 230),
             fo("SZAMLFT", "Alap.össz:", 100, true), fo("AFA_ERTEK", "ÁFA érték", 90, true),
             fo("LEZARVA", "Z", 24),             fo("keszletbol", "R", 24),
             foDatum()};
    o.tetelek = {tetel("CIKKSZAM", "cikkszám"), tetel("NEV", "Tétel megnevezése"),
                 tetelEgesz("afa", "ÁFA"), tetelMennyiseg("Bev.me."), tetel("MEGYSEG", "M.e."),
                 tetel("EGYSEGAR", "Egységár", true), tetel("ertek", "Értek", true)};
    // The row-number column's caption is the only part of the common start that differs per kind.
    o.szerkeszto = szerkesztoEleje("Ssz.");
    o.szerkeszto << sz("NEV", "Tétel megnevezése", 300) << sz("ITJ", "ITJ SZJ BTO", 90)
                 << szSzam("AFA", "ÁFA", 45, true, false)
                 << szSzam("KESZLET", "Készlet", 70, true, false) << sz("MEGYSEG", "m.e.", 45)
                 << szSzam("EGYSEGAR", "Egységár", 100) << szSzam("ERTEK", "Érték", 110, false);
    // Enter in KESZLET goes to EGYSEGAR of the same row, and Enter in EGYSEGAR goes to CIKKSZAM of
    // the next row. Columns not in the hash have no entry here.
    o.enterUtan = {{QStringLiteral("KESZLET"), ide("EGYSEGAR")},
                   {QStringLiteral("EGYSEGAR"), ide("CIKKSZAM", true)}};
    // A key in the leading columns also jumps to the next row's CIKKSZAM.
    o.kezdoOszlopbol = ide("CIKKSZAM", true);
    o.valasztasUtan = QStringLiteral("KESZLET");
    o.listaLap = QStringLiteral("Bevételezések");
    o.partnerGomb = QStringLiteral("Eladó ->");
    o.nettoFelirat = QStringLiteral("ÁFA alap ");
    o.afaFelirat = QStringLiteral("ÁFA ");
    o.bruttoFelirat = QStringLiteral("Bruttó érték összesen: ");
    o.keltFelirat = QStringLiteral("Számla kelte:");
    return o;
}

// Delivery notes and quotes: the customer, the vehicle and the discounted sale prices.
BizonylatOszlopok kiadas(bool ajanlat)
{
    BizonylatOszlopok o;
    // The header order differs by kind: quotes add RENDSZAM after KOD and put LEZARVA before
    // keszletbol, while delivery notes swap those last two.
    o.fej = {fo("KOD", ajanlat ? "Sorszám" : "Számlaszám", 90)};
    if (ajanlat)
        o.fej << fo("RENDSZAM", "Rendszám", 80);
    o.fej << fo("AVKOD", "vevő", 55) << fo("AVNEV", "Vevő neve", 230)
          << fo("SZAMLFT", "Alap.össz:", 100, true) << fo("AFA_ERTEK", "ÁFA érték", 90, true)
          << foDatum();
    if (ajanlat)
        o.fej << fo("LEZARVA", "Z", 24) << fo("keszletbol", "R", 24);
    else
        o.fej << fo("keszletbol", "R", 24) << fo("LEZARVA", "Z", 24);
    // Only delivery notes start the item list with DOLGOZO1.
    if (!ajanlat)
        o.tetelek << tetel("DOLGOZO1", "DK");
    o.tetelek << tetel("CIKKSZAM", "cikkszám") << tetel("NEV", "Tétel megnevezése")
              << tetelEgesz("afa", "ÁFA") << tetelMennyiseg("Ela.me.") << tetel("MEGYSEG", "M.e.")
              << tetel("EGYSEGAR", "Egységár", true) << tetel("ertek", "Értek", true);
    o.szerkeszto = szerkesztoEleje(ajanlat ? "Sorsz." : "Sorszám");
    o.szerkeszto << sz("NEV", "Tétel megnevezése", 280) << ugrato()
                 << sz("ITJ", ajanlat ? "ITJ, SZJ, BTO" : "ITJ SZJ BTO", 90)
                 << szSzam("AFA", "ÁFA", 45, true, false)
                 << szSzam("KESZLET", "Ela.menny.", 70, true, false) << sz("MEGYSEG", "m.e.", 45)
                 << szSzam("EGYSEGAR", "Elad.eár", 95)
                 << szSzam("KEDVEZMENY", ajanlat ? "K %." : "Kedv.%", 50, true, false)
                 << szSzam("ERTEK", "Érték", 105, false);
    o.enterUtan = {{QStringLiteral("KESZLET"), ide("EGYSEGAR")}};
    // For quotes, Enter walks KESZLET, then EGYSEGAR, then KEDVEZMENY, then the next row's
    // CIKKSZAM. The leading columns lead to CIKKSZAM of the same row, which is made editable here
    // so the code can be typed in.
    if (ajanlat) {
        o.enterUtan.insert(QStringLiteral("EGYSEGAR"), ide("KEDVEZMENY"));
        o.enterUtan.insert(QStringLiteral("KEDVEZMENY"), ide("CIKKSZAM", true));
        o.kezdoOszlopbol = ide("CIKKSZAM");
        o.cikkszamGepelheto = true;
        o.zartbolBillentyuUtan = true;
        o.szerkeszto[2].szerkesztheto = true;
    } else {
        // Delivery notes skip KEDVEZMENY: Enter in EGYSEGAR goes straight to the next row's
        // CIKKSZAM.
        o.enterUtan.insert(QStringLiteral("EGYSEGAR"), ide("CIKKSZAM", true));
        o.kezdoOszlopbol = ide("CIKKSZAM", true);
    }
    o.valasztasUtan = QStringLiteral("KESZLET");
    o.listaLap = ajanlat ? QStringLiteral("Ajánlatok") : QStringLiteral("Szállítólevelek");
    o.partnerGomb = QStringLiteral("&Vevők ->");
    o.partnerKedvezmenyFelirat = ajanlat ? QStringLiteral("Adható kedv.")
                                         : QStringLiteral("Vevőhöz rendelt kedvezmény %");
    o.nettoFelirat = QStringLiteral("ÁFA alap:");
    o.afaFelirat = QStringLiteral("ÁFA:");
    o.bruttoFelirat = QStringLiteral("Fizetendő összesen: ");
    o.keltFelirat = ajanlat ? QStringLiteral("Ajánlat kelte:") : QStringLiteral("Számla kelte:");
    // Of the two kinds built here, only quotes show a header text under the list.
    if (ajanlat) {
        o.fejSzovegMezo = QStringLiteral("MEGJEGYZES");
        o.fejSzovegFelirat = QStringLiteral("Megjegyzés");
    }
    return o;
}

BizonylatOszlopok munkalap()
{
    BizonylatOszlopok o;
    o.fej = {fo("UIKOD", "D.K.", 40),          fo("KOD", "Sorszám", 90),
             fo("RENDSZAM", "Rendszám", 80),   fo("RENDMOD", "Km.óraállás", 80),
             fo("AVKOD", "vevő", 55),          fo("AVNEV", "Vevő neve", 210),
             fo("mindosszesen", "Bruttó értéke", 100, true), foDatum(),
             fo("LEZARVA", "Z", 24),           fo("SZLSZAM", "Stámlaszám", 90),
             // what the total payable is reckoned from, not shown
             fo("SZAMLFT", "", 0),             fo("AFA_ERTEK", "", 0),
             fo("FIZMOD", "", 0)};
    // MUNKADAT is built directly as a T so it can use the left-aligned datum formatter.
    o.tetelek = {tetel("CIKKSZAM", "cikkszám"),
                 tetel("NEV", "Tétel megnevezése"),
                 tetelEgesz("afa", "ÁFA"),
                 tetelMennyiseg("Ela.me."),
                 tetel("MEGYSEG", "M.e."),
                 tetel("brutto_egysegar", "Bruttó eár", true),
                 tetel("brutto_ertek", "Brutó érték", true),
                 T{QStringLiteral("MUNKADAT"), QStringLiteral("Dátum"), kBal, datum},
                 tetelEgesz("ORA", "Óra"),
                 tetelEgesz("PERC", "Perc"),
                 tetel("DOLGOZO1", "D.K.")};
    o.szerkeszto = szerkesztoEleje("ssz");
    o.szerkeszto << sz("NEV", "Tétel megnevezése", 250) << ugrato()
                 << sz("ITJ", "ITJ SZJ BTO", 85) << szSzam("AFA", "ÁFA", 45, true, false)
                 << szSzam("KESZLET", "Ela.m.", 60, true, false) << sz("MEGYSEG", "m.e.", 45)
                 << szSzam("EGYSEGAR", "Egységár", 95) << szSzam("ERTEK", "Érték", 100, false)
                 << sz("DOLGOZO1", "Dolg.", 45, false)
                 << O(QStringLiteral("MUNKADAT"), QStringLiteral("Munka napja"), 90, true, false,
                      kBal, datum)
                 << szSzam("ORA", "Óra", 40, true, false) << szSzam("PERC", "Perc", 40, true, false);
    o.enterUtan = {{QStringLiteral("KESZLET"), ide("EGYSEGAR")},
                   {QStringLiteral("EGYSEGAR"), ide("CIKKSZAM", true)}};
    // Work sheets start at NEV, not CIKKSZAM. The leading columns, a catalogue pick and the
    // opening row all lead there.
    o.kezdoOszlopbol = ide("NEV");
    o.zartbolBillentyuUtan = true;
    o.valasztasUtan = QStringLiteral("NEV");
    o.nyitoOszlop = QStringLiteral("NEV");
    o.listaLap = QStringLiteral("Munkalapok");
    o.partnerGomb = QStringLiteral("&Vevők ->");
    o.nettoFelirat = QStringLiteral("ÁFA alap:");
    o.afaFelirat = QStringLiteral("ÁFA:");
    o.bruttoFelirat = QStringLiteral("Bruttó érték összesen");
    o.keltFelirat = QStringLiteral("Dátum");
    o.fejSzovegMezo = QStringLiteral("HIBALEIRAS");
    o.fejSzovegFelirat = QStringLiteral("Megrendelt munka lirása");
    return o;
}

} // namespace

// The four tables are function-local statics: each is built on the first call and shared
// afterwards, so the returned reference lives for the rest of the program. C++ runs each
// initialiser only once. Munkalap breaks out to the return below, so any value the switch does not
// list also gets the work-sheet table.
const BizonylatOszlopok& BizonylatOszlopok::fajtaja(const BizonylatFajta& fajta)
{
    static const BizonylatOszlopok b = bevetelezes();
    static const BizonylatOszlopok sz = kiadas(false);
    static const BizonylatOszlopok a = kiadas(true);
    static const BizonylatOszlopok m = munkalap();
    switch (fajta.fajta) {
    case Fajta::Bevetelezes:
        return b;
    case Fajta::Szallitolevel:
        return sz;
    case Fajta::Ajanlat:
        return a;
    case Fajta::Munkalap:
        break;
    }
    return m;
}

} // namespace documents::windows
