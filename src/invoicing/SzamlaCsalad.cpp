/*
 * Builds the three invoice families, belfoldi, devizas and fad, as configuration values. Each
 * accessor fills one SzamlaCsalad in a lambda on its first call and keeps it in a function-local
 * static, so every later call returns the same object. Members a lambda does not set keep their
 * declared defaults. The families differ in tables, counter, utotag, column lists, Enter steps,
 * captions, menus and flags. kodHosszu and tetelSorok compute from a family's values, while
 * mindenFizmod and alapTetelOszlopok give shared lists.
 */
#include "invoicing/SzamlaCsalad.h"

#include "kozos/Beallitasok.h"

namespace invoicing {

using M = SzamlaCsalad::MenuMuvelet;
using Kerdes = SzamlaCsalad::Kerdes;
using LapozoNyilak = SzamlaCsalad::LapozoNyilak;

// The site code is trimmed and added after a slash only when telephelyUtotag is set. Example: kod
// "123", utotag "/DEV" and telephely " 2 " give "123/DEV/2", while a blank site gives "123/DEV".
QString SzamlaCsalad::kodHosszu(const QString& kod, const QString& telephely_kod) const
{
    const QString telephely = telephely_kod.trimmed();
    if (telephelyUtotag && !telephely.isEmpty())
        return kod + utotag + u'/' + telephely;
    return kod + utotag;
}

// Built once; the returned reference stays valid for the rest of the program's run.
const QStringList& SzamlaCsalad::mindenFizmod()
{
    static const QStringList lista = {
        QStringLiteral("Készpénz"),    QStringLiteral("Átutalás"),   QStringLiteral("Utánvét"),
        QStringLiteral("Csekk"),       QStringLiteral("Halaszt.Kp."), QStringLiteral("Bankkártya"),
        QStringLiteral("Utalvány"),    QStringLiteral("Szépkártya")};
    return lista;
}

// Each entry pairs a field with its column caption, and KOD has an empty caption. devizas and fad
// set their own lists.
QList<SzamlaCsalad::TetelOszlop> SzamlaCsalad::alapTetelOszlopok()
{
    return {{QStringLiteral("KOD"), {}},
            {QStringLiteral("ssz"), QStringLiteral("Ssz.")},
            {QStringLiteral("CIKKSZAM"), QStringLiteral("Cikkszám")},
            {QStringLiteral("NEV"), QStringLiteral("Tétel megnevezése")},
            {QStringLiteral("ijtugrato"), QStringLiteral("ITJ")},
            {QStringLiteral("ITJ"), QStringLiteral("ITJ SZJ BTO")},
            {QStringLiteral("AFA"), QStringLiteral("ÁFA")},
            {QStringLiteral("KESZLET"), QStringLiteral("Ela.me..")},
            {QStringLiteral("MEGYSEG"), QStringLiteral("m.e.")},
            {QStringLiteral("EGYSEGAR"), QStringLiteral("Elad.eár")},
            {QStringLiteral("KEDVEZMENY"), QStringLiteral("Kedv.")},
            {QStringLiteral("ertek"), QStringLiteral("Érték")},
            {QStringLiteral("MEGJEGYZ1"), QStringLiteral("Megjegyzés")}};
}

int SzamlaCsalad::tetelSorok(const kozos::Beallitasok& b) const
{
    // Example: no tetelszam callback, or a setting of 0 or below, gives 80 lines; a setting of 120
    // gives 120.
    const int n = tetelszam ? tetelszam(b) : 0;
    return n > 0 ? n : 80;
}

const SzamlaCsalad& SzamlaCsalad::belfoldi()
{
    // The lambda runs once, on the first call, and C++ makes that initialisation thread-safe.
    static const SzamlaCsalad c = [] {
        SzamlaCsalad s;
        // The first members name this family's tables, counter and utotag; every family sets its
        // own.
        s.fajta = QStringLiteral("BSZ");
        s.fejTabla = QStringLiteral("mszkifej");
        s.tetelTabla = QStringLiteral("mktet");
        s.szamlalo = QStringLiteral("elakod");
        s.utotag = QStringLiteral("/S");
        s.pdfKategoria = QStringLiteral("szamla");
        // penztarBizonylat, szamlaszamOszlop and bruttoOszlop are set only here among the three
        // families.
        s.penztarBizonylat = true;
        s.szamlaszamOszlop = true;
        s.bruttoOszlop = true;
        s.nullazottAlapok = {QStringLiteral("ALAP0"), QStringLiteral("ALAP5"),
                             QStringLiteral("ALAP12"), QStringLiteral("ALAP15"),
                             QStringLiteral("ALAP25")};
        // tetelNevHossz is 80 here and 50 in the other two families.
        s.tetelNevHossz = 80;
        s.tetelRendszam = true;
        // Each family reads its own line-count setting: szl_tetelszam here, dev_tetelszam and
        // fad_tetelszam in the others.
        s.tetelszam = [](const kozos::Beallitasok& b) { return b.szl_tetelszam; };
        s.ujKeszletmozgato = true;
        s.ujFizmod = QStringLiteral("Készpénz");
        s.sztornoKeszletVisszavetel = true;
        s.sztornoDevizaMarad = false;
        // Each menu entry holds a caption, a shortcut (empty for none) and an action.
        s.listaMenu = {
            {QStringLiteral("módósitás"), QStringLiteral("Alt+M"), M::Modositas},
            {QStringLiteral("Bizonylat nyomtatása"), QStringLiteral("Alt+P"), M::Nyomtatas},
            {QStringLiteral("Ablakoszlop szélesség alaphelyzetbe állítása"), {},
             M::AlapElrendezes},
            {QStringLiteral("Aktív táblázat exportálása XLS-be"), {}, M::AktivExport},
            {QStringLiteral("Teljes bizonylat fejsor exportálása XLS-be"), {}, M::FejsorExport}};
        // every key on the cells up to the code steps to the next line's code
        s.enterLepesek = {{QStringLiteral("ijtugrato"), {QStringLiteral("ITJ")}},
                          {QStringLiteral("KESZLET"), {QStringLiteral("EGYSEGAR")}},
                          {QStringLiteral("EGYSEGAR"), {QStringLiteral("CIKKSZAM")}}};
        // a cancelled pick too goes on to the quantity
        s.valasztasUtan = s.elvetveUtan = {QStringLiteral("KESZLET")};
        s.listaCim = QStringLiteral("Kiállitott számlák számlaszám szerint nővekvő sorrendben");
        s.szerkesztoCim = QStringLiteral("Számla karbantartása");
        // Each family has its own ablakKulcs.
        s.ablakKulcs = QStringLiteral("SzamlaListaAblak");
        return s;
    }();
    return c;
}

const SzamlaCsalad& SzamlaCsalad::devizas()
{
    // Sets its own tables, counter and utotag, and turns telephelyUtotag on, so kodHosszu appends
    // the site code for this family.
    static const SzamlaCsalad c = [] {
        SzamlaCsalad s;
        s.fajta = QStringLiteral("DEV");
        s.fejTabla = QStringLiteral("mszkifej_valuta");
        s.tetelTabla = QStringLiteral("mktet_valuta");
        s.szamlalo = QStringLiteral("devkod");
        s.utotag = QStringLiteral("/DEV");
        s.pdfKategoria = QStringLiteral("dev_szamla");
        s.telephelyUtotag = true;
        s.tetelNevHossz = 50;
        s.tetelszam = [](const kozos::Beallitasok& b) { return b.dev_tetelszam; };
        // New invoices start differently from belfoldi: ujKeszletmozgato is false, ujFizmod is
        // Átutalás, and ujDevizakod and ujNyelv are set, which belfoldi leaves at their defaults.
        s.ujKeszletmozgato = false;
        s.ujFizmod = QStringLiteral("Átutalás");
        s.ujDevizakod = QStringLiteral("EUR");
        s.ujNyelv = QStringLiteral("Angol");
        // sztornoKeszletVisszavetel and sztornoDevizaMarad are the reverse of belfoldi's pair; fad
        // uses belfoldi's pair.
        s.sztornoKeszletVisszavetel = false;
        s.sztornoDevizaMarad = true;
        // deviza is set only here; devizaOszlopok is set here and in fad.
        s.deviza = true;
        s.devizaOszlopok = true;
        s.tetelNullkulcs = true;
        // Compared with alapTetelOszlopok, this list adds RAKKOD before KESZLET, drops MEGJEGYZ1
        // and changes several captions.
        s.tetelOszlopok = {{QStringLiteral("KOD"), {}},
                           {QStringLiteral("ssz"), QStringLiteral("Ssz")},
                           {QStringLiteral("CIKKSZAM"), QStringLiteral("Cikkszám")},
                           {QStringLiteral("NEV"), QStringLiteral("Tétel megnevezése")},
                           {QStringLiteral("ijtugrato"), QStringLiteral("VTSZ ker.")},
                           {QStringLiteral("ITJ"), QStringLiteral("VTSZ")},
                           {QStringLiteral("AFA"), QStringLiteral("ÁFA")},
                           {QStringLiteral("RAKKOD"), QStringLiteral("0.ért")},
                           {QStringLiteral("KESZLET"), QStringLiteral("Ela.me.")},
                           {QStringLiteral("MEGYSEG"), QStringLiteral("m.e.")},
                           {QStringLiteral("EGYSEGAR"), QStringLiteral("Elad.eár")},
                           {QStringLiteral("KEDVEZMENY"), QStringLiteral("Kdv.%")},
                           {QStringLiteral("ertek"), QStringLiteral("Érték")}};
        // Nine captions in declaration order, two of them empty; afa, km, tipus and
        // vevoPanelKedvezmeny are then set by name further down, after this list is in place.
        s.fejFeliratok = {QStringLiteral("Eredet bizonylat "), QStringLiteral("Fizetés módja:"),
                          QStringLiteral("Teljesités dátuma:"), QStringLiteral("Számla kelte:"),
                          QStringLiteral("Fizetési határidő"), QStringLiteral("Számla akt. kedv %:"),
                          {},
                          QStringLiteral("Az eladott anyagok csökentik a raktárkészletet."),
                          {}};
        s.fizmodFigyelmeztetes = false;
        s.vevoFizmodHianyaban = QStringLiteral("Készpénz");
        s.vevoElvetveVisszaall = false;
        s.vevoKedvezmeny = false;
        // devizas and fad both clear vevoKedvezmeny, munkaNormaido and katalogusTetelKodjan and
        // set keresesCsakKodra.
        s.munkaNormaido = false;
        s.katalogusTetelKodjan = false;
        s.keresesCsakKodra = true;
        s.masolatLezarva = QStringLiteral("-");
        s.masolatPotlNkell = true;
        s.kedvezmenyTizedes = 2;
        s.alvazMotorszamMegjegyzesbe = false;
        // escKerdes and megszakitasGombKerdes differ here, Mindig and Soha; fad sets both to Soha.
        s.escKerdes = Kerdes::Mindig;
        s.megszakitasGombKerdes = Kerdes::Soha;
        s.dolgozoValasztas = false;
        s.szamlaszovegValasztas = false;
        // prepend keeps the default masolasGombok entries and puts Bevételből first; fad clears
        // the list instead.
        s.masolasGombok.prepend(QStringLiteral("Bevételből"));
        s.vevoMegadasaMenu = QStringLiteral("&Vevo  megadása");
        s.kilepesMenu = QStringLiteral("Kilépés a tételfelvitelbol");
        s.szerkesztoMenuHatastalan = {QStringLiteral("&Pénzügyi adatok megadása"),
                                      QStringLiteral("Számla&tételek felvitele")};
        s.nettoFelirat = QStringLiteral("ÁFA alap:");
        // keszpenzTeljesitesElhagyasa is on in devizas and fad, and fad also sets
        // keszpenzDatumBelepes false.
        s.keszpenzTeljesitesElhagyasa = true;
        // only Enter acts; the quantity's Enter stays, a picked part returns to its code
        s.enterLepesek = {{QStringLiteral("EGYSEGAR"), {QStringLiteral("ssz"), true}},
                          {QStringLiteral("AFA"), {QStringLiteral("KESZLET")}},
                          {QStringLiteral("ijtugrato"), {QStringLiteral("ITJ")}},
                          {QStringLiteral("CIKKSZAM"), {QStringLiteral("NEV")}}};
        s.munkaLapUtan = {QStringLiteral("AFA")};
        // utoLepesIg NEV with utoLepesKovetkezoSor false, the same pair fad sets.
        s.utoLepesIg = QStringLiteral("NEV");
        s.utoLepesKovetkezoSor = false;
        // barmelyBillentyu is false in devizas and fad, whose Enter-step comments say only Enter
        // acts.
        s.barmelyBillentyu = false;
        s.fejFeliratok.afa = QStringLiteral("ÁFA :");
        s.fejFeliratok.km = QStringLiteral("Km.óraállás");
        s.fejFeliratok.tipus = QStringLiteral("Tipus");
        s.fejFeliratok.vevoPanelKedvezmeny = QStringLiteral("Vevőhöz  kedv. %");
        s.lezartUzenet = QStringLiteral("A számla lezárt,nem módositható. ");
        // fizetesDatumValasztas is on in devizas and fad, and each gives fizetesGomb its own
        // caption.
        s.fizetesDatumValasztas = true;
        s.fizetesGomb = QStringLiteral("Az átutalás beérk.");
        // Five entries carry M::Nincs: they are listed with captions and shortcuts but have no
        // action. The default-layout entry is one of them, unlike in belfoldi.
        s.listaMenu = {
            {QStringLiteral("módósitás"), QStringLiteral("Alt+M"), M::Modositas},
            {QStringLiteral("Bizonylat nyomtatása"), QStringLiteral("Alt+P"), M::Nyomtatas},
            {QStringLiteral("Aktív táblázat exportálása XLS-be"), {}, M::AktivExport},
            {QStringLiteral("Teljes bizonylat fejsor exportálása XLS-be"), {}, M::FejsorExport},
            // shown without an action in this family
            {QStringLiteral("Uj bevételezés,"), QStringLiteral("Ins"), M::Nincs},
            {QStringLiteral("tétel törlése"), QStringLiteral("Alt+Del"), M::Nincs},
            {QStringLiteral("Szükités"), QStringLiteral("Alt+S"), M::Nincs},
            {QStringLiteral("Rendezettség váltása"), QStringLiteral("Alt+R"), M::Nincs},
            {QStringLiteral("Ablakoszlop szélesség alaphelyzetbe állítása"), {}, M::Nincs}};
        s.szamlazasLapCim = QStringLiteral("Eddig kiállitott számlák ");
        s.penzugyiLapCim = QStringLiteral("Pénzügy orientált megjelenités");
        s.tetelLapCim = QStringLiteral("Számlatételek");
        // megjegyzesIras is Elhagyaskor here and Gombbal in fad.
        s.megjegyzesIras = MegjegyzesIras::Elhagyaskor;
        s.listaCim = QStringLiteral(
            "Kiállitott deviza alapú számlák számlaszám szerint növekvő sorrendben");
        s.szerkesztoCim = QStringLiteral("Deviza alapú számla karbantartása");
        s.ablakKulcs = QStringLiteral("DevizasSzamlaListaAblak");
        // lapozoNyilak is Hatastalanok here and Nincsenek in fad.
        s.lapozoNyilak = LapozoNyilak::Hatastalanok;
        return s;
    }();
    return c;
}

const SzamlaCsalad& SzamlaCsalad::fad()
{
    // Sets its own tables, counter and utotag, turns telephelyUtotag on as devizas does, and sets
    // kenyszerLezartat and forditottAfa, which neither other family sets.
    static const SzamlaCsalad c = [] {
        SzamlaCsalad s;
        s.fajta = QStringLiteral("FAD");
        s.fejTabla = QStringLiteral("mszkifej_fafa");
        s.tetelTabla = QStringLiteral("mktet_fafa");
        s.szamlalo = QStringLiteral("FAD_KOD");
        s.utotag = QStringLiteral("/FAD");
        s.telephelyUtotag = true;
        s.kenyszerLezartat = true;
        s.tetelNevHossz = 50;
        s.tetelszam = [](const kozos::Beallitasok& b) { return b.fad_tetelszam; };
        s.ujKeszletmozgato = true;
        s.ujFizmod = QStringLiteral("Készpénz");
        s.devizaOszlopok = true;
        s.forditottAfa = true;
        // Nine positional captions, all of them filled here; vevoPanelKedvezmeny is set by name
        // further down.
        s.fejFeliratok = {QStringLiteral("Eredet bizonylat"), QStringLiteral("Fizetés módja:"),
                          QStringLiteral("Teljesités dátuma:"), QStringLiteral("Számla kelte:"),
                          QStringLiteral("Fizetési határidő:"), QStringLiteral("Bizonylat.kedv.:"),
                          QStringLiteral("Ügyfél.kedv.:"),
                          QStringLiteral("Az eladott anyagok csökkentik a raktárkészletet."),
                          QStringLiteral("Ft")};
        // the price is a list price (`LISTAAR`), the discount after the value; no VAT shown
        s.tetelOszlopok = {{QStringLiteral("KOD"), {}},
                           {QStringLiteral("ssz"), QStringLiteral("Ssz.")},
                           {QStringLiteral("CIKKSZAM"), QStringLiteral("Cikkszám")},
                           {QStringLiteral("NEV"), QStringLiteral("Tétel megnevezése")},
                           {QStringLiteral("ijtugrato"), QStringLiteral("iltugrato")},
                           {QStringLiteral("ITJ"), QStringLiteral("VTSZ")},
                           {QStringLiteral("AFA"), {}},
                           {QStringLiteral("KESZLET"), QStringLiteral("Ela.menny.")},
                           {QStringLiteral("MEGYSEG"), QStringLiteral("m.e.")},
                           {QStringLiteral("LISTAAR"), QStringLiteral("Elad.eár")},
                           {QStringLiteral("ertek"), QStringLiteral("Érték")},
                           {QStringLiteral("SZAZALEK1"), QStringLiteral("Kedv.%")}};
        s.sztornoKeszletVisszavetel = true;
        s.sztornoDevizaMarad = false;
        s.sztornoTetelDatum = false;
        s.keltEllenorzes = false;
        s.okCimEllenorzes = true;
        s.kiallitoEsMasodikFizetes = true;
        s.escKerdes = Kerdes::Soha;
        s.megszakitasGombKerdes = Kerdes::Soha;
        s.dolgozoValasztas = false;
        s.szamlaszovegValasztas = false;
        // clear leaves this family with no masolasGombok entry at all; masolhato is also set false
        // below.
        s.masolasGombok.clear();
        s.szerkesztoMenuHatastalan = {QStringLiteral("&Pénzügyi adatok megadása"),
                                      QStringLiteral("Számla&tételek felvitele")};
        s.keszpenzTeljesitesElhagyasa = true;
        s.keszpenzDatumBelepes = false;
        s.vevoElvetveVisszaall = false;
        s.fejMegjegyzes = false;
        // only Enter acts; price and discount go on to the next line (or the barcode box)
        s.enterLepesek = {{QStringLiteral("SZAZALEK1"), {QStringLiteral("ssz"), true}},
                          {QStringLiteral("LISTAAR"), {QStringLiteral("ssz"), true}},
                          {QStringLiteral("KESZLET"), {QStringLiteral("LISTAAR")}},
                          {QStringLiteral("ijtugrato"), {QStringLiteral("ITJ")}},
                          {QStringLiteral("CIKKSZAM"), {QStringLiteral("NEV")}}};
        // Both valasztasUtan and elvetveUtan go to KESZLET, as in belfoldi.
        s.valasztasUtan = s.elvetveUtan = {QStringLiteral("KESZLET")};
        s.utoLepesIg = QStringLiteral("NEV");
        s.utoLepesKovetkezoSor = false;
        s.barmelyBillentyu = false;
        // fizmodok holds three of mindenFizmod's eight entries.
        s.fizmodok = {QStringLiteral("Készpénz"), QStringLiteral("Átutalás"),
                      QStringLiteral("Bankkártya")};
        s.fizmodFigyelmeztetes = false;
        s.vevoKedvezmeny = false;
        s.munkaNormaido = false;
        s.katalogusTetelKodjan = false;
        s.ketezerElottUresKelt = true;
        s.keresesCsakKodra = true;
        s.keresoEnterRacsra = true;
        s.tetelTeljesitesDatum = true;
        s.jarmuOszlopok = false;
        s.masolhato = false;
        s.fizetesDatumValasztas = true;
        s.fizetesTarolas = false;
        s.fizetesGomb = QStringLiteral("T");
        s.potlNkellJelolo = true;
        s.sugoLap = false;
        s.nyomtatasGomb = QStringLiteral("Nyomtat");
        s.alapGomb = QStringLiteral("Design alapba");
        // alapMagassag is set only in this family.
        s.alapMagassag = 650;
        // The same lezartUzenet text as in devizas.
        s.lezartUzenet = QStringLiteral("A számla lezárt,nem módositható. ");
        // the customer fields are those of the foreign-currency editor
        s.fejFeliratok.vevoPanelKedvezmeny = QStringLiteral("Vevőhöz  kedv. %");
        s.zGomb = true;
        // no spreadsheet export in this family
        s.listaMenu = {
            {QStringLiteral("Uj bizonylat,"), QStringLiteral("Ins"), M::Uj},
            {QStringLiteral("Bizonylat nyomtatása"), QStringLiteral("Alt+P"), M::Nyomtatas},
            {QStringLiteral("Bizonylat nyomtatása képernyore "), QStringLiteral("Ctrl+P"),
             M::Elonezet},
            {QStringLiteral("Kilépés érvénytelen adattal"), QStringLiteral("Esc"), M::Megse}};
        // The \r separates the question's two lines, as in the other messages built here.
        s.sajatDontesKerdes = QStringLiteral("A száma ÁFA értéke limit alatt van.\r"
                                             "valóban akarja továbbítani az adóhatóság felé ?");
        s.szamlazasLapCim = QStringLiteral("Eddig kiállitott számlák ");
        s.penzugyiLapCim = QStringLiteral("Pénzügy orientált megjelenités");
        // tetelLapCim is emptied here, where devizas sets one.
        s.tetelLapCim.clear();
        s.megjegyzesIras = MegjegyzesIras::Gombbal;
        s.keszletGomb = QStringLiteral("Készlet kezelés jellege  ( R/X )");
        s.elrendezesMegmarad = false;
        s.listaCim = QStringLiteral("Forditott ÁFA -s számlák sorszám szerint növekvő sorrendben");
        s.szerkesztoCim = QStringLiteral("FAD számla tételeinek karbantartó ablaka");
        s.ablakKulcs = QStringLiteral("FadSzamlaListaAblak");
        s.lapozoNyilak = LapozoNyilak::Nincsenek;
        // lapBetuGombok is set only in this family, to ElsoLapon.
        s.lapBetuGombok = LapBetuGombok::ElsoLapon;
        return s;
    }();
    return c;
}

} // namespace invoicing
