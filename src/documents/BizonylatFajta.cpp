/*
 * Defines the four document kinds and the queries on their traits. Each kind is a function-local
 * static, filled by a lambda on the first call and handed out as a const reference, so its traits
 * stay fixed for the rest of the run. The shared column lists and menus come from helper
 * functions, and each kind extends them with <<. A change to kozosFej or kozosTetel therefore
 * reaches every kind. Column queries ignore case, while payment modes must match exactly.
 */
#include "documents/BizonylatFajta.h"

#include "kozos/Beallitasok.h"
#include "kozos/Szolgaltatasok.h"

namespace documents {

namespace {

// Receipts, quotes and work sheets offer these eight modes; delivery notes set their own list of
// three.
QStringList nyolcFizetesiMod()
{
    return {QStringLiteral("Készpénz"),   QStringLiteral("Átutalás"),
            QStringLiteral("Utánvét"),    QStringLiteral("Csekk"),
            QStringLiteral("Halaszt.Kp."), QStringLiteral("Bankkártya"),
            QStringLiteral("Utalvány"),   QStringLiteral("Szépkártya")};
}

// The columns every header writes.
QStringList kozosFej()
{
    // Every kind starts from this list and appends its own columns after it, so this order is also
    // the start of every kind's write order.
    return {QStringLiteral("KOD"),      QStringLiteral("AVKOD"),    QStringLiteral("AVNEV"),
            QStringLiteral("AVCIM"),    QStringLiteral("AVIRSZAM"), QStringLiteral("EGYEDIVEVO"),
            QStringLiteral("SZAMLFT"),  QStringLiteral("AFA_ERTEK"), QStringLiteral("DATUM"),
            QStringLiteral("TELJ_DAT"), QStringLiteral("FIZ_HAT"),  QStringLiteral("FIZMOD"),
            QStringLiteral("RENDMOD"),  QStringLiteral("LEZARVA")};
}

// The columns every item table writes.
QStringList kozosTetel()
{
    // Delivery notes, quotes and work sheets append their employee and labour columns after these;
    // receipts use the list as it is.
    return {QStringLiteral("KOD"),     QStringLiteral("CIKKSZAM"), QStringLiteral("NEV"),
            QStringLiteral("ITJ"),     QStringLiteral("afa"),      QStringLiteral("KESZLET"),
            QStringLiteral("MEGYSEG"), QStringLiteral("EGYSEGAR"), QStringLiteral("BESZAR"),
            QStringLiteral("DATUM"),   QStringLiteral("SZURO"),    QStringLiteral("SORSZAM"),
            QStringLiteral("AVKOD"),   QStringLiteral("VEVOKOD")};
}

// Vehicle and remark columns of delivery notes and quotes.
QStringList jarmuFej()
{
    // Appended after kozosFej for delivery notes and quotes only; work sheets add their own
    // vehicle columns instead.
    return {QStringLiteral("KOD_HOSSZU"), QStringLiteral("TELJESITVE"),
            QStringLiteral("KEDVEZMENY"), QStringLiteral("MEGJEGYZES"),
            QStringLiteral("RENDSZAM"),   QStringLiteral("GYARTMANY"),
            QStringLiteral("TIPUS"),      QStringLiteral("KMORAALLAS")};
}

} // namespace

bool BizonylatFajta::fejOszlop(const QString& oszlop) const
{
    // Case-insensitive, so a lowercase "kod" matches "KOD" and the lowercase "gyartmany" of work
    // sheets matches "GYARTMANY".
    return fejOszlopok.contains(oszlop, Qt::CaseInsensitive);
}

bool BizonylatFajta::fizetesiMod(const QString& fizmod) const
{
    // The mode must match exactly, including case.
    return !fizmod.isEmpty() && fizetesiModok.contains(fizmod);
}

bool BizonylatFajta::tetelOszlop(const QString& oszlop) const
{
    return tetelOszlopok.contains(oszlop, Qt::CaseInsensitive);
}

QString BizonylatFajta::kodHosszu(const QString& kod, const QString& telephely_kod) const
{
    // Work sheets have no suffix, so they get an empty long number even when a site code is given.
    if (utotag.isEmpty())
        return {};
    const QString telephely = telephely_kod.trimmed();
    // E.g. kod "123", suffix "/BEV" and site " 02 " give "123/BEV/02"; a blank site gives
    // "123/BEV".
    return telephely.isEmpty() ? kod + utotag : kod + utotag + u'/' + telephely;
}

int BizonylatFajta::tetelSorok(const kozos::Beallitasok& b) const
{
    // A fixed count wins (delivery notes 30, quotes 60); the others use the setting, falling back
    // to 80 when it is 0 or negative.
    if (fixTetelszam > 0)
        return fixTetelszam;
    return b.szl_tetelszam > 0 ? b.szl_tetelszam : 80;
}

double BizonylatFajta::mindosszesen(double szamlft, double afaErtek, const QString& fizmod) const
{
    const double osszeg = szamlft + afaErtek;
    // Only kinds with keszpenzKerekites (work sheets) round, and only for a mode starting with
    // "Ké" in exactly that case, such as "Készpénz".
    if (keszpenzKerekites && fizmod.startsWith(QStringLiteral("Ké")))
        return kozos::Szolgaltatasok::otrekerekites(osszeg);
    return osszeg;
}

namespace {

// The engine's menu; its last three entries have no action.
QList<ListaMenuPont> keszletListaMenu()
{
    // Shared by receipts, delivery notes and quotes; work sheets build a two-entry menu without
    // "new".
    return {{QStringLiteral("Uj bevételezés,"), QStringLiteral("Ins"), ListaParancs::Uj},
            {QStringLiteral("módósitás"), QStringLiteral("Alt+M"), ListaParancs::Javitas},
            {QStringLiteral("Bizonylat nyomtatása"), QStringLiteral("Alt+P"),
             ListaParancs::Nyomtatas},
            {QStringLiteral("tétel törlése"), {}, ListaParancs::Nincs},
            {QStringLiteral("Szükités"), {}, ListaParancs::Nincs},
            {QStringLiteral("Rendezettség váltása"), {}, ListaParancs::Nincs}};
}

// The work sheet's editor menu; the stock documents' adds two entries without action.
QList<SzerkesztoMenuPont> munkalapSzerkesztoMenu()
{
    // Both the exit entry and the customer entry send PartnerMegadas; the exit entry's key text
    // lists two key combinations separated by "; ".
    return {{QStringLiteral("Vissza mentés nélkül"), QStringLiteral("Esc"),
             SzerkesztoParancs::Megszakitas},
            {QStringLiteral("Kilépés a tételfelvitelből"), QStringLiteral("Alt+Enter; Alt+Return"),
             SzerkesztoParancs::PartnerMegadas},
            {QStringLiteral("&Vevő  megadása"), QStringLiteral("Alt+V"),
             SzerkesztoParancs::PartnerMegadas}};
}

QList<SzerkesztoMenuPont> keszletSzerkesztoMenu()
{
    // The work sheet's three entries come first, then the two inert ones.
    return munkalapSzerkesztoMenu()
           << SzerkesztoMenuPont{QStringLiteral("&Pénzügyi adatok megadása"), {},
                                 SzerkesztoParancs::Nincs}
           << SzerkesztoMenuPont{QStringLiteral("Számla&tételek felvitele"), {},
                                 SzerkesztoParancs::Nincs};
}

} // namespace

const BizonylatFajta& BizonylatFajta::bevetelezes()
{
    // Built once on the first call; C++ makes this initialisation thread-safe, and the returned
    // reference stays valid for the rest of the program.
    static const BizonylatFajta f = [] {
        BizonylatFajta s;
        s.fajta = Fajta::Bevetelezes;
        s.fejTabla = QStringLiteral("kulbefej");
        s.tetelTabla = QStringLiteral("kbtet");
        s.szamlalo = QStringLiteral("bevkod");
        s.utotag = QStringLiteral("/BEV");
        s.partnerTabla = QStringLiteral("eladok");
        // Receipts add stock at purchase prices, get a cash voucher number, fill the VAT buckets,
        // check the supplier's number for duplicates and show the logo.
        s.keszlethatas = Keszlethatas::Bevetel;
        s.penztarBizonylat = true;
        s.afaAlapok = true;
        s.eredetEllenorzes = true;
        s.szerkesztoLogo = true;
        s.arazas = Arazas::Beszerzesi;
        s.ujKeszletmozgato = true;
        s.fizetesiModok = nyolcFizetesiMod();
        // Beyond the shared columns, receipts write the long number, the completion date, the five
        // VAT-base buckets and the cash voucher number.
        s.fejOszlopok = kozosFej()
                        << QStringLiteral("KOD_HOSSZU") << QStringLiteral("TELJESITVE")
                        << QStringLiteral("ALAP0") << QStringLiteral("ALAP5")
                        << QStringLiteral("ALAP12") << QStringLiteral("ALAP15")
                        << QStringLiteral("ALAP25") << QStringLiteral("PENZTARSSZ");
        s.tetelOszlopok = kozosTetel();
        s.gepelesOszlopok = {QStringLiteral("KOD")};
        s.listaCim = QStringLiteral("Bevételezések sorszám szerint növekvő sorrendben");
        s.szerkesztoCim = QStringLiteral("Bevetelezés tételei");
        s.ablakKulcs = QStringLiteral("BevetelezesAblak");
        s.listaMenu = keszletListaMenu();
        // The list's "Mégse" does nothing for receipts, and "Javít" clears the header filters
        // first.
        s.megseValaszol = false;
        s.javitasSzurokKi = true;
        s.szerkesztoMenu = keszletSzerkesztoMenu();
        s.lezartUzenet = QStringLiteral("A bevételi bizonylat lezárt,nem módositható. ");
        s.partnerFelirat = QStringLiteral("Eladó");
        return s;
    }();
    return f;
}

const BizonylatFajta& BizonylatFajta::szallitolevel()
{
    // Delivery notes issue stock on every confirmed save, take a part's price even when it is 0
    // and have 30 editor rows.
    static const BizonylatFajta f = [] {
        BizonylatFajta s;
        s.fajta = Fajta::Szallitolevel;
        s.fejTabla = QStringLiteral("szallkifej");
        s.tetelTabla = QStringLiteral("szktet");
        s.szamlalo = QStringLiteral("szallkod");
        s.utotag = QStringLiteral("/SZL");
        s.partnerTabla = QStringLiteral("ugyfelek");
        s.keszlethatas = Keszlethatas::Kiadas;
        s.mindigKonyvel = true;
        s.tetelDolgozo = true;
        s.tetelDatumFejbol = true;
        s.arazas = Arazas::KedvezmenyesEladasi;
        s.alkatreszArNullaIs = true;
        s.fixTetelszam = 30;
        s.ujKeszletmozgato = false;
        // Only three modes, so a picked partner's mode outside them is not copied into the
        // document.
        s.fizetesiModok = {QStringLiteral("Készpénz"), QStringLiteral("Átutalás"),
                           QStringLiteral("FAH")};
        s.fejOszlopok = kozosFej() + jarmuFej();
        s.tetelOszlopok = kozosTetel() << QStringLiteral("DOLGOZO1")
                                       << QStringLiteral("SZAZALEK1");
        s.gepelesOszlopok = {QStringLiteral("KOD")};
        s.listaCim = QStringLiteral("Szállitólevelek sorszám szerint növekvő sorrendben");
        s.szerkesztoCim = QStringLiteral("Szállitólevél karbantartása");
        s.ablakKulcs = QStringLiteral("SzallitolevelAblak");
        s.listaMenu = keszletListaMenu();
        s.szerkesztoMenu = keszletSzerkesztoMenu();
        s.lezartUzenet = QStringLiteral("A szállítólevél lezárt,nem módositható. ");
        s.partnerFelirat = QStringLiteral("Vevő");
        return s;
    }();
    return f;
}

const BizonylatFajta& BizonylatFajta::ajanlat()
{
    // Quotes issue stock, reopen on a second close, take the customer's discount and have 60
    // editor rows.
    static const BizonylatFajta f = [] {
        BizonylatFajta s;
        s.fajta = Fajta::Ajanlat;
        s.fejTabla = QStringLiteral("ajanfej");
        s.tetelTabla = QStringLiteral("ajtet");
        s.szamlalo = QStringLiteral("ajakod");
        s.utotag = QStringLiteral("/AJA");
        s.partnerTabla = QStringLiteral("ugyfelek");
        s.keszlethatas = Keszlethatas::Kiadas;
        s.lezarasValtogat = true;
        s.tetelDolgozo = true;
        s.tetelDatumFejbol = true;
        s.kedvezmenyPartnertol = true;
        s.arazas = Arazas::KedvezmenyesEladasi;
        s.fixTetelszam = 60;
        s.ujKeszletmozgato = false;
        s.fizetesiModok = nyolcFizetesiMod();
        s.fejOszlopok = kozosFej() + jarmuFej();
        s.tetelOszlopok = kozosTetel() << QStringLiteral("DOLGOZO1");
        // Type-ahead tries the number, then the plate, then the name; the search box starts again
        // after the name attempt.
        s.gepelesOszlopok = {QStringLiteral("KOD"), QStringLiteral("RENDSZAM"),
                             QStringLiteral("AVNEV")};
        s.gepelesUrito = QStringLiteral("AVNEV");
        s.listaCim = QStringLiteral("Ajánlatok sorszám szerint növekvő sorrendben");
        s.szerkesztoCim = QStringLiteral("Ajánlat karbantartása");
        s.ablakKulcs = QStringLiteral("AjanlatAblak");
        s.listaMenu = keszletListaMenu();
        s.szerkesztoMenu = keszletSzerkesztoMenu();
        s.lezartUzenet = QStringLiteral("Az ajánlat lezárt,nem módosítható. ");
        s.partnerFelirat = QStringLiteral("Vevő");
        return s;
    }();
    return f;
}

const BizonylatFajta& BizonylatFajta::munkalap()
{
    // Work sheets leave szamlalo and utotag empty, move no stock, are not stored before OK, keep
    // the employee in the header and cash-round the total.
    static const BizonylatFajta f = [] {
        BizonylatFajta s;
        s.fajta = Fajta::Munkalap;
        s.fejTabla = QStringLiteral("munkalapfej");
        s.tetelTabla = QStringLiteral("munkalaptet");
        s.partnerTabla = QStringLiteral("ugyfelek");
        s.keszlethatas = Keszlethatas::Nincs;
        s.helyettesito = false;
        s.tetelDolgozo = true;
        s.fejDolgozo = true;
        s.dolgozoNevreValaszt = false;
        s.partnerFizmod = false;
        s.tetelDatumFejbol = true;
        s.munkaadatok = true;
        s.keszpenzKerekites = true;
        s.arazas = Arazas::Eladasi;
        s.ujKeszletmozgato = true;
        s.fizetesiModok = nyolcFizetesiMod();
        // The lowercase names still match through the case-insensitive fejOszlop.
        s.fejOszlopok = kozosFej()
                        << QStringLiteral("RENDSZAM") << QStringLiteral("UIKOD")
                        << QStringLiteral("UINEV") << QStringLiteral("POTL_FT")
                        << QStringLiteral("KEP_HELYE") << QStringLiteral("HIBALEIRAS")
                        << QStringLiteral("gyartmany") << QStringLiteral("tipus");
        s.tetelOszlopok = kozosTetel()
                          << QStringLiteral("DOLGOZO1") << QStringLiteral("SZAZALEK1")
                          << QStringLiteral("MUNKADAT") << QStringLiteral("ORA")
                          << QStringLiteral("PERC") << QStringLiteral("MUNKA_NOP");
        s.gepelesOszlopok = {QStringLiteral("KOD"), QStringLiteral("RENDSZAM"),
                             QStringLiteral("AVNEV")};
        s.gepelesUrito = QStringLiteral("AVNEV");
        s.listaCim = QStringLiteral("Munkalapok sorszám szerint növekvő sorrendben");
        s.szerkesztoCim = QStringLiteral("Munkalapok  karbantartása");
        s.ablakKulcs = QStringLiteral("MunkalapAblak");
        // Only modify and print are offered; work sheets are not created from this menu.
        s.listaMenu = {
            {QStringLiteral("módósitás"), QStringLiteral("Alt+M"), ListaParancs::Javitas},
            {QStringLiteral("Bizonylat nyomtatása"), QStringLiteral("Alt+P"),
             ListaParancs::Nyomtatas}};
        // Work sheets use the plain editor menu without the two inert entries.
        s.szerkesztoMenu = munkalapSzerkesztoMenu();
        s.lezartUzenet = QStringLiteral("A munkalap lezárt,nem módosítható. ");
        s.partnerFelirat = QStringLiteral("Vevő");
        return s;
    }();
    return f;
}

} // namespace documents
