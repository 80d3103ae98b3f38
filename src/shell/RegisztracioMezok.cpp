/*
 * Holds the fixed field lists of the six registration pages, one QList<Mezo> per RegisztracioLap;
 * each entry gives the settings table, column, label and kind, and optionally a width, a hint and
 * a display-only flag. regisztracioMezok hands out one page's list by reference, and
 * regisztracioOsszesMezo hands out all six joined, built once. The lists are const, so callers may
 * keep the returned references.
 */
#include "shell/RegisztracioMezok.h"

namespace shell {

namespace {

// One-letter aliases keep each row on one line: S and P pick the table, and the rest pick the
// field kind.
constexpr auto S = BeallitasTabla::System;
constexpr auto P = BeallitasTabla::SystemPlus;
constexpr auto Sz = MezoFajta::Szoveg;
constexpr auto M = MezoFajta::Memo;
constexpr auto K = MezoFajta::Kapcsolo;
constexpr auto E = MezoFajta::Egesz;
constexpr auto T = MezoFajta::Tort;

// Company page. Text fields carry their column width as the fifth value, while switches and
// numbers leave it at zero. The two logo sizes put their millimetre limits only in the hint;
// nothing here checks them.
const QList<Mezo> kCeg = {
    {S, "AKTEV", "Számlázás éve:", Sz, 4},
    {S, "TULAJDONOS", "Vállalkozás neve:", Sz, 50},
    {S, "TULAJDON1", "név folytatás:", Sz, 50},
    {S, "ADOSZAM", "Adószám 11 jegye elválasztással", Sz, 13},
    {S, "EUADOSZAM", "EU adószám:", Sz, 20},
    {S, "IRSZAM", "Irányítószám", Sz, 4},
    {S, "VAROS", "Település", Sz, 20},
    {S, "CIM", "Cím egy sorban", Sz, 40},
    {S, "R_KERULET", "Kerület", Sz, 8},
    {S, "R_CIMNEV", "Cím megnevezése", Sz, 45},
    {S, "R_JELLEG", "Jellege", Sz, 20},
    {S, "R_HAZSZAM", "Házszám", Sz, 20},
    {S, "R_EPULET", "Épület", Sz, 5},
    {S, "R_LEPCSOHA", "Lépcsőház", Sz, 5},
    {S, "R_SZINT", "Emelet", Sz, 5},
    {S, "R_AJTO", "Ajtó", Sz, 5},
    {S, "BANK", "Bankszámlaszám:", Sz, 40},
    {S, "DEV_BANK", "Deviza bank.szlsz.", Sz, 80},
    {S, "IBAN", "IBAN", Sz, 45},
    {S, "SWIFT", "SWIFT kód", Sz, 30},
    {S, "CEGJ_SZAM", "Cégjegyzék szám", Sz, 20},
    {S, "NYILV_SZAM", "Nyilvántartási szám", Sz, 10},
    {S, "TELEPHELY", "Telephely kód", Sz, 3},
    {S, "KISADOZO", "A számlakibocsájtó kisadózó ( KATA-s )", K},
    {S, "VALLALKOZO", "A számlakibocsájtó vállalkozó", K},
    {S, "KELLLOGO", "A logó látható.", K},
    {S, "ikon_x_h", "X hossz", E, 0, "( mm ) Maximum 70mm lehet"},
    {S, "ikon_y_h", "Y magasság", E, 0, "( mm ) Maximum 30mm lehet"},
};

// Invoice page. Each unlabelled memo comes right after the switch that turns its text on: K_SZOVEG
// after KELLKESES and SZ_SZOVEG after KELLSZOVEG, so keep each pair together when reordering.
const QList<Mezo> kSzamla = {
    {S, "ALAIRAS", "A számlakiállitó aláirása a számlán:", Sz, 40},
    {S, "peldanysz", "Egy számla nyomtatási példányszáma", E},
    {S, "LEPORELLO",
     "A számlázás nem leporellora történik, ( egylapos formában - levélpapirra ).", K},
    {S, "KELLKESES", "Kell késedelmi pótlék szöveg a számlán.", K},
    {S, "K_SZOVEG", "", M},
    {S, "KELLSZOVEG", "Kell általános megjegyzés a számlán.", K},
    {S, "SZ_SZOVEG", "", M},
    {S, "FADSZOVEG", "Fordított adózás törvényi szövege", Sz, 80},
    {S, "GRAF_SZAML", "Grafikus számlaformátumot kivánja használni. ", K},
    {S, "KELLKEDV", "A kedvezmény százaléka látható legyen a bizonylatokon.", K},
    {S, "KELL_SZIGO", "A számla szigorú sorzámozású", K},
    {S, "KELL_KEREK", "A bruttó fizetendőt kell kerekiteni 0 vagy 5-re", K},
    {P, "szoveg10", "Nullás ÁFA kulcs értemezése   ", Sz, 80},
};

// Miscellaneous page, drawn from both tables. NINCS_MIN is the only entry in all six lists with
// the display-only flag set, and SZORZO is the page's only fractional field, with its range given
// only as a hint.
const QList<Mezo> kEgyeb = {
    {S, "MAIL", "E-mail", Sz, 45},
    {S, "WEB", "WEB", Sz, 45},
    {S, "BDENEV", "Telefonszám", Sz, 20},
    {P, "szoveg9", "Elsődleges nyomtatási rendszer", Sz, 80},
    {S, "V_OLVASO", "Eladáskor elsődlegesen vonalkód olvasót használ számlázáskor", K},
    {S, "KETSOROS", "A számla kétsoros elrendezésü ", K},
    {S, "SZAMLA_HNV",
     "A számla egysoros elrendezésü de a megnevezés növelt méretű a bruttó érték rovására", K},
    {P, "LOGIKA01", "A számlákon kell az ÁTADÓ aláirás rovat", K},
    {P, "logika02", "A számlákon kell a SZÁMLA  ALÁÍRÁS NÉLKÜL IS HITELES szöveg", K},
    {P, "logika03", "A számlákon kell az ÁTVEVŐ aláirás rovat", K},
    {P, "logika04", "Számlák automatikus tárolása PDF formában ", K},
    {P, "logika13", "A számlán nem szerpel a vámtarifaszám ( a megnevezés javára )", K},
    {S, "NINCS_MIN", "Eladás során negativ készlet nem keletkezhet", K, 0, nullptr, true},
    {S, "SZORZO",
     "A z eladási árat a bevételezési árból kell számolni, ahol a szorzó értéke :", T, 0,
     "( 0,00 - 99,99 )"},
    {S, "MENTESUTV", "Alapértelmnezett mentélyi hely ", Sz, 80},
};

// Document page: the five-character prefix of each document kind, the item limits per kind (their
// maximum of 300 appears only in the labels), two fractional values and two switches.
const QList<Mezo> kBizonylat = {
    {S, "bevkod", "Bevételezés", Sz, 5},
    {S, "ajakod", "Ajánlat", Sz, 5},
    {S, "elakod", "Számla", Sz, 5},
    {S, "szallkod", "Szállítólevél", Sz, 5},
    {S, "mlapkod", "Munkalap", Sz, 5},
    {S, "devkod", "Dev számla", Sz, 5},
    {S, "FAD_KOD", "FAD számla", Sz, 5},
    {S, "BEV_SSZ", "Pénztár bev.ssz", Sz, 5},
    {S, "KIAD_SSZ", "Pénztár kiad.ssz", Sz, 5},
    {S, "szl_tsz", "Szállitólevél maximális tételszáma ( maximum 300 )", E},
    {S, "dev_tsz", "Devizás számlák maximális tételszáma ( maximum 300 )", E},
    {S, "fad_tsz", "FAD számla maximális tételszáma ( maximum 300 )", E},
    {S, "bsz_tsz", "Belföldi számla maximális tételszáma ( maximum 300 )", E},
    {S, "gysz_tsz", "Belföldi gyujtőszámla maximális tételszáma ( maximum 300 )", E},
    {S, "aja_tsz", "Ajánlat maximális tételszáma ( maximum 300 )", E},
    {S, "elo_tsz", "Előlegszámla maximális tételszáma ( maximum 300 )", E},
    {S, "IKTATOSZAM", "Iktatószám", T},
    {S, "NYITOERTEK", "Nyitó pénz érték", T},
    {S, "MLAP_K_S", "A munkalap azonositó képzése automatikus", K},
    {P, "logika12", "Cikszám képzése automatikus ( kikcsolás esetén egyedileg kézzel begépelt )",
     K},
};

// Online page; all three fields come from the SystemPlus table.
const QList<Mezo> kOnline = {
    {P, "logika10", "Minden számlát be kell küldeni a NAV szerverére", K},
    {P, "logika11", "Nav felé elindított formailag helyes számlák nyomtathatóak", K},
    {P, "egesz10", "Nnap", T},
};

// Work-sheet page: the first two text blocks are memos, while mlapszoveg3 is edited as a
// 13-character text, the same width the company page gives ADOSZAM.
const QList<Mezo> kMunkalap = {
    {S, "mlapszoveg1", "Nyomtatott munkalap szövegblokk 1.", M},
    {S, "mlapszoveg2", "Nyomtatott munkalap szövegblokk 2.", M},
    // the spare text column keeps it (see the settings loader)
    {S, "mlapszoveg3", "Adószám, amelynél a munkalap a teljes adatvédelmi tájékoztatót nyomtatja",
     Sz, 13},
};

} // namespace

// Munkalap breaks out of the switch, so it and any value with no case both reach the final return
// and get the work-sheet list.
const QList<Mezo>& regisztracioMezok(RegisztracioLap lap)
{
    switch (lap) {
    case RegisztracioLap::Ceg:
        return kCeg;
    case RegisztracioLap::Szamla:
        return kSzamla;
    case RegisztracioLap::Egyeb:
        return kEgyeb;
    case RegisztracioLap::Bizonylat:
        return kBizonylat;
    case RegisztracioLap::Online:
        return kOnline;
    case RegisztracioLap::Munkalap:
        break;
    }
    return kMunkalap;
}

// The function-local static is built on the first call and reused after that. Its order is
// company, invoice, miscellaneous, documents, online, then work-sheet.
const QList<Mezo>& regisztracioOsszesMezo()
{
    static const QList<Mezo> osszes = kCeg + kSzamla + kEgyeb + kBizonylat + kOnline + kMunkalap;
    return osszes;
}

} // namespace shell
