/*
 * Builds the descriptors of the customer, supplier and vehicle registers and of their windows.
 * Customers and suppliers start from partnerLeiro, which sets the code and name columns, the
 * filter, the numbering and the deletion guard. Each then adds its grid, its computed columns, and
 * its writable columns with their captions through mezok. Windows are built in layers the same
 * way: teljes sets what every full window shares, partnerAblak adds the partner captions and
 * spreadsheet columns, and the public functions override the last details. The static lists of
 * referring tables outlive every descriptor, and the deletion guard relies on that.
 */
#include "masterdata/TeljesTorzsleirok.h"

#include "masterdata/PartnerSzabalyok.h"
#include "masterdata/RacsMenuk.h"
#include "platform/text/Dates.h"
#include "platform/text/Utf8.h"

namespace masterdata {

namespace {

// Right alignment for numeric and date cells, vertically centred like the other cells.
const Qt::Alignment kJobbra = Qt::AlignRight | Qt::AlignVCenter;
// Centre alignment for the one-character flag columns that the computed CASE expressions produce.
const Qt::Alignment kKozepre = Qt::AlignCenter;

using platform::u8;

// Cell formatter for the vehicle grid's date columns: it reads the stored value as a QDate and
// writes it in the program's date format through platform::dateText.
QString datum(const QVariant& v)
{
    return platform::dateText(v.toDate());
}

// One writable column and its caption as plain C strings; mezok reads the column as Latin-1 and
// the caption through u8, so captions may carry accented letters.
struct Mezo {
    const char* oszlop;
    const char* felirat;
};

// The columns the dialog writes, with the captions that name them in messages.
void mezok(Leiro& l, std::initializer_list<Mezo> lista)
{
    // Clearing first makes the list given here the whole set of writable columns, replacing
    // whatever the descriptor held before; captions are only added to, so captions set earlier
    // stay.
    l.irhatoOszlopok.clear();
    for (const Mezo& m : lista) {
        l.irhatoOszlopok << QString::fromLatin1(m.oszlop);
        // The caption is keyed by the lower-cased column name while the column keeps its case, so
        // "KOD" is written as KOD and its caption is found under "kod".
        l.mezoFeliratok.insert(QString::fromLatin1(m.oszlop).toLower(), u8(m.felirat));
    }
}

// The header tables whose `AVKOD` names a customer (invoices of every family, advance
// invoices, delivery notes, quotes, work sheets) or a supplier (goods receipts).
const QStringList& vevoHivatkozok()
{
    // Built once on the first call; partnerLeiro's deletion guard keeps a reference to this list,
    // so it must outlive every descriptor that uses it.
    static const QStringList t = {
        QStringLiteral("mszkifej"),   QStringLiteral("mszkifej_valuta"),
        QStringLiteral("mszkifej_fafa"), QStringLiteral("elolegfej"),
        QStringLiteral("szallkifej"), QStringLiteral("ajanfej"),
        QStringLiteral("munkalapfej")};
    return t;
}
const QStringList& szallitoHivatkozok()
{
    // The single table whose AVKOD names a supplier; it is static for the same reason as the
    // customer list.
    static const QStringList t = {QStringLiteral("kulbefej")};
    return t;
}

// Customers and suppliers: numbered by code, searched by code and name, filtered on the
// lower-cased name, code, town or information; not deleted while documents refer to them.
Leiro partnerLeiro(const char* tabla, const QString& kezdoRendezes,
                   const QStringList& hivatkozoTablak)
{
    // KOD is the code column and NEV1 the name column; the initial order is the caller's, NEV1 for
    // customers and empty for suppliers.
    Leiro l = Leiro::alap(QString::fromLatin1(tabla), QStringLiteral("KOD"),
                          QStringLiteral("NEV1"), kezdoRendezes);
    l.laptetel = 7;
    // Each filter choice pairs the caption shown with the column searched; vehicles reuse these
    // captions without the town.
    l.szuroMezok = {{u8("Cégh neve"), QStringLiteral("NEV1")},
                    {u8("Sorszám"), QStringLiteral("KOD")},
                    {u8("Település"), QStringLiteral("VAROS")},
                    {u8("Információ"), QStringLiteral("INFORMACIO")}};
    l.szuroSzabaly = SzuroSzabaly::KisbetusTartalmazas;
    // New rows of both partner registers get their code from the same partner::ujKod.
    l.ujSor = partner::ujKod;
    // Captures the referring-table list by reference, not by copy. Both callers pass the static
    // lists above, which live until the program ends, so the reference stays valid after this
    // function returns. The rule itself and its message are in partner::torlesTilalom.
    l.torlesTilalom = [&hivatkozoTablak](platform::db::Connection& db,
                                         const platform::db::Row& sor) {
        return partner::torlesTilalom(db, sor, hivatkozoTablak);
    };
    return l;
}

// What the full registers' windows share: the entry dialog, the spreadsheet page, and the
// order at each activation set by the register.
AblakLeiro teljes(const char* cim, const char* racsLap, const char* xlsLap)
{
    // Starts from a default AblakLeiro; every full window gets the Teljes family, the type-ahead
    // captions and INFORMACIO as its memo.
    AblakLeiro a;
    a.cim = u8(cim);
    a.csalad = Csalad::Teljes;
    a.keresoFelirat = u8("Sorszám keresés");
    a.keresoSugo = u8("Keresés a kód vagy a név elejére");
    a.memoOszlop = QStringLiteral("INFORMACIO");
    a.racsLapFelirat = u8(racsLap);
    a.xlsLapFelirat = u8(xlsLap);
    a.javitasFelirat = u8("Javít");
    a.megseFelirat = u8("Megszakitás");
    a.ujMuveletsor = u8("Uj ügyfél ->");
    a.okHang = true;
    a.ablakGepeles = true;
    return a;
}

// The windows of customers and suppliers; their spreadsheet pages show the same columns.
AblakLeiro partnerAblak(const char* cim, const char* racsLap)
{
    // The spreadsheet page caption is fixed here; the grid page caption comes from the caller.
    AblakLeiro a = teljes(cim, racsLap, "XLS stílusú kezelés");
    a.xlsOszlopok = {{QStringLiteral("KOD"), u8("Sorszám"), 60},
                     {QStringLiteral("NEV1"), u8("Cég neve:"), 230},
                     {QStringLiteral("IRSZAM"), u8("irányítószám"), 100},
                     {QStringLiteral("VAROS"), u8("Település"), 120},
                     {QStringLiteral("CIM"), u8("Telephely"), 200},
                     {QStringLiteral("FIZMOD"), u8("Fiz.mód"), 80},
                     {QStringLiteral("ATUT_HAT"), u8("Átut. hatarideje"), 90, kJobbra},
                     {QStringLiteral("KEDVEZMENY"), u8("Kedv."), 45, kJobbra},
                     {QStringLiteral("ADOSZAM"), u8("Adószám"), 110}};
    a.memoFelirat = u8("A sávval jelölt Ügyfélhez rendelt informácó -");
    a.rendKodFelirat = u8("Sorszáma");
    a.rendNevFelirat = u8("Vevő neve");
    a.ujFelirat = u8("Új ügyfél");
    // Replaces the edit caption that teljes set with one ending in a space.
    a.javitasFelirat = u8("Javít ");
    a.javitasMuveletsor = u8("Ügyfél adatmodositás ->");
    a.torlesMuveletsor = u8("Ügyfél törlése->");
    a.torlesKerdes = u8(" Valóban akarja törölni az ügyfelet ?");
    a.zarasSzuroKi = true;
    return a;
}

} // namespace

Leiro ugyfelekLeiro()
{
    // Customers open ordered by name, and their deletion guard checks the customer-side document
    // headers.
    Leiro l = partnerLeiro("ugyfelek", QStringLiteral("NEV1"), vevoHivatkozok());
    l.kezdoFoindex = 2;
    // Shows the boolean maganszemely as "X" or empty. The alias cmaganszemely is the grid column's
    // name below, so the two must change together, and the t. prefix must match the alias the
    // cursor gives the register table.
    l.szamitottOszlopok = {
        QStringLiteral("CASE WHEN t.maganszemely THEN 'X' ELSE '' END AS cmaganszemely")};
    // Grid columns as column, caption, width and optional alignment; cmaganszemely is computed and
    // the others are stored.
    l.racs = {{QStringLiteral("KOD"), u8("Sorsz."), 55},
              {QStringLiteral("NEV1"), u8("Cég neve:"), 230},
              {QStringLiteral("IRSZAM"), u8("Ir.szám"), 55},
              {QStringLiteral("VAROS"), u8("Település"), 120},
              {QStringLiteral("CIM"), u8("Címe"), 200},
              {QStringLiteral("cmaganszemely"), u8("M.sz."), 40, kKozepre},
              {QStringLiteral("FIZMOD"), u8("Fiz.mód"), 80},
              {QStringLiteral("ATUT_HAT"), u8("Á.H."), 40, kJobbra},
              {QStringLiteral("KEDVEZMENY"), u8("K.%"), 40, kJobbra},
              {QStringLiteral("ADOSZAM"), u8("Adószám"), 110},
              // no caption of its own: the column's name heads it
              {QStringLiteral("nav_kategoria"), QStringLiteral("nav_kategoria"), 170}};
    // cmaganszemely appears in the grid but not here because it is computed; the stored
    // maganszemely is written instead.
    mezok(l, {{"KOD", "ssz"},
              {"NEV1", "Cég neve"},
              {"NEV2", "Alárendelt név információ"},
              {"IRSZAM", "Irányítószám"},
              {"VAROS", "Település"},
              {"CIM", "Cim"},
              {"TELEFON", "Telefon"},
              {"TELEFON1", "Telefon 2"},
              {"EMAIL", "Mail"},
              {"WEB", "WEB"},
              {"PENZ_INTEZ", "Bank"},
              {"SZAMLASZAM", "Banki számlaszám"},
              {"INFORMACIO", "Ügyfélhez rendelt információ"},
              {"KEDVEZMENY", "Kedvezmény °%"},
              {"FIZMOD", "Jellemző fizetési mód"},
              {"ATUT_HAT", "Átut.hat.napokban"},
              {"R_IRSZAM", "NAV irányítószám"},
              {"R_VAROS", "NAV település"},
              {"R_KERULET", "Kerület"},
              {"R_CIMNEV", "Címnév "},
              {"R_JELLEG", "Jelleg"},
              {"R_HAZSZAM", "Házszám"},
              {"R_EPULET", "Épület"},
              {"R_LEPCSOHA", "Lépcsőház"},
              {"R_SZINT", "Emelet"},
              {"R_AJTO", "Ajtó"},
              {"ADOSZAM", "Belföldi adószám:"},
              {"euadoszam", "Közösségi (EU) adószám  "},
              {"kulfoldi_adoszam", "Külföldi adószám"},
              {"csoportos_adoszam", "Belföldi csop. adószám"},
              {"ORSZAGKOD", "Ország kódja"},
              {"ORSZAGNEV", "Ország megevezése"},
              {"nav_kategoria", "NAV kategória"},
              {"unios_tagallam", "Uniós tagállam"},
              {"maganszemely", "A vevő magán- személy"},
              {"informacio_nav", "NAV adószám információ"}});
    return l;
}

Leiro eladokLeiro()
{
    // Suppliers get an empty initial order, and the goods-receipt header is their only referring
    // table.
    Leiro l = partnerLeiro("eladok", QString(), szallitoHivatkozok());
    // Shows adoszama_ervenyes as "X" or empty under the alias that the cadoszama_ervenyes grid
    // column uses.
    l.szamitottOszlopok = {QStringLiteral(
        "CASE WHEN t.adoszama_ervenyes THEN 'X' ELSE '' END AS cadoszama_ervenyes")};
    l.racs = {{QStringLiteral("KOD"), u8("Sorszám"), 55},
              {QStringLiteral("NEV1"), u8("Cég neve:"), 230},
              {QStringLiteral("IRSZAM"), u8("irányítószám"), 100},
              {QStringLiteral("VAROS"), u8("Település"), 120},
              {QStringLiteral("CIM"), u8("Telephely"), 200},
              {QStringLiteral("FIZMOD"), u8("Fiz.mód"), 80},
              {QStringLiteral("ATUT_HAT"), u8("Átut. hatarideje"), 60, kJobbra},
              {QStringLiteral("KEDVEZMENY"), u8("Kedv."), 40, kJobbra},
              {QStringLiteral("cadoszama_ervenyes"), u8("A.h."), 40, kKozepre},
              {QStringLiteral("ADOSZAM"), u8("Adószám"), 110}};
    // The supplier fields differ from the customer ones: TELEFAX, MAIL, WEBSITE and the contact
    // fields take the place of the NAV address parts.
    mezok(l, {{"KOD", "Sorszám"},
              {"NEV1", "Cég neve"},
              {"NEV2", "Alárendelt név információ"},
              {"IRSZAM", "Ir.szám"},
              {"VAROS", "Város"},
              {"CIM", "Cim"},
              {"TELEFON", "Telefon"},
              {"TELEFAX", "Telefax"},
              {"TELEFON2", "Telefon II"},
              {"MAIL", "e-mail cime:"},
              {"WEBSITE", "WEB site"},
              {"PENZ_INTEZ", "Pénzintézet:"},
              {"SZAMLASZAM", "Számlaszám"},
              {"PENZINTEZ1", "Kapcsolattartó személy:"},
              {"SZAMLASZ1", "Címe:"},
              {"FIZMOD", "Jellemző fizetési mód"},
              {"ATUT_HAT", "Jellemző fizetési határidő"},
              {"INFORMACIO", "Ügyfélhez rendelt információ"},
              {"ADOSZAM", "Adószám:"},
              {"adoszama_ervenyes",
               "A vevő  adószámának első 8 jegye érvényes ( online beküldendő része)"},
              {"nav_kategoria", "NAV kategória"},
              {"informacio_nav", "NAV adószám információ"}});
    // Adds a caption without a writable column, so the date of the last tax-number check can be
    // named in messages but is not among the columns the dialog writes.
    l.mezoFeliratok.insert(QStringLiteral("ut_adoszam_ell_datuma"),
                           u8("Utolsó NAV adószám ellenőrzés dátuma"));
    return l;
}

Leiro autokLeiro()
{
    // Vehicles do not go through partnerLeiro: KOD is the registration number, NEV the type, there
    // is no initial order, and ujSor and torlesTilalom keep what Leiro::alap gives.
    Leiro l = Leiro::alap(QStringLiteral("auto"), QStringLiteral("KOD"), QStringLiteral("NEV"),
                          QString());
    // Four orders, which match the four order captions of autokAblak: Rendszám, Tipus, then
    // Gyártmány and Tulajdonos.
    l.rendezesek = {QStringLiteral("KOD"), QStringLiteral("NEV"), QStringLiteral("GYARTMANY"),
                    QStringLiteral("TULAJKOD")};
    l.laptetel = 7;
    // "Település" is not offered: vehicles have no town.
    l.szuroMezok = {{u8("Cégh neve"), QStringLiteral("NEV")},
                    {u8("Sorszám"), QStringLiteral("KOD")},
                    {u8("Információ"), QStringLiteral("INFORMACIO")}};
    l.szuroSzabaly = SzuroSzabaly::TaroltJelzo;
    // Takes the owner's name from the customer whose KOD equals TULAJKOD. When several customers
    // share that code, ORDER BY u.id LIMIT 1 picks the lowest id; when none does, the column is
    // NULL.
    l.szamitottOszlopok = {QStringLiteral("(SELECT u.NEV1 FROM ugyfelek u WHERE u.KOD = "
                                          "t.TULAJKOD ORDER BY u.id LIMIT 1) AS vevonev")};
    // Every date column passes datum as its formatter, and GYARTASIEV is formatted as a full date
    // too.
    l.racs = {{QStringLiteral("KOD"), u8("Rendszám"), 80},
              {QStringLiteral("GYARTMANY"), u8("Gyártmány"), 120},
              {QStringLiteral("NEV"), u8("Tipus"), 120},
              {QStringLiteral("GYARTTIP"), u8("Gyárt.tip"), 90},
              {QStringLiteral("TULAJKOD"), u8("Tulaj"), 50},
              {QStringLiteral("GYARTASIEV"), u8("Gyártási év"), 80, kJobbra, datum},
              {QStringLiteral("ALVAZSZAM"), u8("Alvázszám"), 150},
              {QStringLiteral("MOTORSZAM"), u8("Motorszám"), 120},
              {QStringLiteral("SZINKOD"), u8("Színkód"), 100},
              {QStringLiteral("ZOLD_LEJAR"), u8("Zöldkártya lejár"), 90, kJobbra, datum},
              {QStringLiteral("MUSZAK_LEJ"), u8("Müszaki lejár"), 90, kJobbra, datum},
              {QStringLiteral("ORG_SZAM"), u8("Org.szám"), 80, kJobbra},
              {QStringLiteral("GYUJT_SZAM"), u8("GYujt.szám"), 80}};
    mezok(l, {{"KOD", "Forg.rendszám"},
              {"TULAJKOD", "Tulajdonos"},
              {"GYARTMANY", "Gyártány"},
              {"NEV", "Tipus"},
              {"GYARTTIP", "GYART.TIP"},
              {"GYARTASIEV", "Gyártási idő"},
              {"SZINKOD", "Színkód"},
              {"ALVAZSZAM", "Alvázszám"},
              {"MOTORSZAM", "Motorszám"},
              {"GYUJT_SZAM", "Gyújtáskulcs száma"},
              {"ORG_SZAM", "Organizácios szám"},
              {"MUSZAK_LEJ", "Műszaki lejár"},
              {"ZOLD_LEJAR", "Zöldkártya lejár"},
              {"TAVVEZKOD", "Moto kód"},
              {"RADIOKOD", "Üzemmód"},
              {"CCM", "Telj.megn.:"},
              {"OLAJCS_DAT", "Olajcsere (datum)"},
              {"OLAJCS_KM", "Olajcsere ( Km )"},
              {"INFORMACIO", "Megjegyzés:"}});
    // Gives the computed owner name a caption for messages; the name stays out of the writable
    // columns.
    l.mezoFeliratok.insert(QStringLiteral("vevonev"), u8("Neve"));
    return l;
}

AblakLeiro ugyfelekAblak()
{
    // Customer window: the window title and the first page's caption, then the items that differ
    // from suppliers.
    AblakLeiro a = partnerAblak("Vásárló ügyfelek táblázata", "Vevő ügyfelek");
    // Deletion question for the grid's menu, separate from the torlesKerdes that partnerAblak
    // sets.
    a.torlesKerdesMenu = u8(" Valoban akarja törölni az Ügyfelet ?");
    a.xlsAlapba = true;
    a.xlsKetSorosCimek = true;
    // Grid menu with the partner delete caption; its flag is true here and false for the other
    // full registers.
    a.racsMenu = teljesRacsMenu(u8("Ügyfél törlése"), true);
    return a;
}

AblakLeiro eladokAblak()
{
    AblakLeiro a = partnerAblak("Beszállitó ügyfelek táblázata", "Beszállító ügyfelek");
    // Only the first page's grid searches as keys are typed.
    a.xlsGepeles = false;
    a.xlsKetSorosCimek = true;
    a.aktivalasiFoindex = 2;
    a.racsMenu = teljesRacsMenu(u8("Ügyfél törlése"), false);
    return a;
}

AblakLeiro autokAblak()
{
    AblakLeiro a = teljes("Gépjármüvek és adataik", "Autók", "XLS stilusú kezelés");
    a.memoFelirat = u8("A sávvall jelölt járműhöz rendelt informácó: nyilvántartó lap");
    a.rendKodFelirat = u8("Rendszám");
    a.rendNevFelirat = u8("Tipus");
    a.tovabbiRendFeliratok = {u8("Gyártmány"), u8("Tulajdonos")};
    // Copies the vehicle grid's columns, date formatters included, so the spreadsheet page shows
    // what the grid shows; a whole vehicle descriptor is built just to take its grid.
    a.xlsOszlopok = autokLeiro().racs;
    a.ujFelirat = u8("Új ");
    a.javitasMuveletsor = u8("Autó adatmodosítás ->");
    a.torlesKerdes = u8(" Valóban akarja törölni a járművet ?");
    a.aktivalasiFoindex = 1;
    // Uses the same delete caption as the partner windows.
    a.racsMenu = teljesRacsMenu(u8("Ügyfél törlése"), false);
    return a;
}

} // namespace masterdata
