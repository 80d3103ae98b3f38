/*
 * Holds the register table: one TorzsSor per Torzs value, each naming the window, its breadcrumb
 * and the two functions that build its table and window descriptors. The small code tables share
 * kodlista with kodlistaAblak or panelesAblak; cities, countries, VAT keys and employees adjust
 * these, and the full registers come from their own builders. torzsSor indexes the table directly
 * by the enum value, which a compile-time check keeps valid, and ablakLeiro stamps the row's
 * window name into the window descriptor. The VAT key register adds guards so that keys the
 * program depends on keep their code and are not deleted while they are the only row carrying it.
 */
#include "masterdata/Torzsleirok.h"

#include "platform/db/Connection.h"
#include "masterdata/KatalogusLeirok.h"
#include "masterdata/RacsMenuk.h"
#include "masterdata/TeljesTorzsleirok.h"
#include "platform/text/Utf8.h"

#include <iterator>
#include <stdexcept>

namespace masterdata {

namespace {

using platform::u8;
using Fajta = PanelMezo::Fajta;

// Refusal texts of the two VAT key guards in afakulcsok, kept as UTF-8 and converted with fromUtf8
// where they are returned.
constexpr auto kBeepitettAfakulcs =
    "A beépített ÁFA kulcs nem törölhető: a számlák NAV adatszolgáltatása erre a kódra "
    "hivatkozik.";
constexpr auto kBeepitettAfakulcsKod =
    "A beépített ÁFA kulcs rövidítése nem módosítható: a számlák NAV adatszolgáltatása erre "
    "a kódra hivatkozik.";
// Reads the settings' code for the 0 % rate from the first row of system_plus.
constexpr auto kBeallitottNullkulcs = "SELECT szoveg10 FROM system_plus LIMIT 1";

// The keys the program knows: those it ships with and the one the settings name as the
// meaning of the 0 % rate (invoice prints look it up by its code).
bool beepitettAfakulcs(platform::db::Connection& db, const QString& kod)
{
    // An empty code is never built-in, so an empty or unset setting cannot protect every row that
    // has no code.
    if (kod.isEmpty())
        return false;
    // The database is read only for codes missing from the shipped list. The setting is trimmed
    // but the code is not, and both comparisons are case-sensitive, so "aam" is not built-in.
    return beepitettAfakulcsok().contains(kod)
           || db.scalar(QString::fromLatin1(kBeallitottNullkulcs)).toString().trimmed() == kod;
}
constexpr auto kAdatsorTorlese = " Valóban akarja törölni az adatsort ?";
constexpr auto kItjTorlese = " Valóban akarja törölni az ITJ SZJ számot ?";

// The common shape of the small code tables: KOD, NEV, INFORMACIO, no filter.
Leiro kodlista(const char* tabla, const char* kezdoRendezes, const char* kodCim,
               const char* nevCim)
{
    // KOD is the code column and NEV the name column; the initial order comes from the caller, KOD
    // or NEV in the register table.
    Leiro l = Leiro::alap(QString::fromLatin1(tabla), QStringLiteral("KOD"), QStringLiteral("NEV"),
                          QString::fromLatin1(kezdoRendezes));
    // The two grid columns are built from the column names that alap just set, so the grid follows
    // them.
    l.racs = {{l.kodOszlop, u8(kodCim), 90}, {l.nevOszlop, u8(nevCim), 300}};
    // Adds the memo column to the writable columns that alap set.
    l.irhatoOszlopok << QStringLiteral("INFORMACIO");
    return l;
}

// Their windows: new rows through the insert dialog, changes in the panel.
AblakLeiro kodlistaAblak(const char* cim, const char* ujMuveletsor)
{
    AblakLeiro a;
    a.cim = u8(cim);
    // Kodlista family: new rows go through the insert dialog that beszuroDialogus turns on below.
    a.csalad = Csalad::Kodlista;
    a.keresoSugo = u8("Keresés kód vagy megnevezés elejére");
    a.memoOszlop = QStringLiteral("INFORMACIO");
    a.rendKodFelirat = u8("Sorszám");
    a.rendNevFelirat = u8("Megnevezés");
    // Panel fields are the code, then the name; javitasFokusz 1 below indexes this list, so
    // Javítás lands on the name.
    a.panel = {{QStringLiteral("KOD"), u8("Kód")},
               {QStringLiteral("NEV"), u8("Megnevezés"), Fajta::Szoveg, true}};
    a.javitasFokusz = 1;
    a.beszuroDialogus = true;
    a.duplaKattintasJavit = true;
    a.ujMuveletsor = u8(ujMuveletsor);
    a.torlesKerdes = u8(kAdatsorTorlese);
    a.torlesMuveletsor = u8("ITJ - SZTJ törlése->");
    a.okHang = true;
    a.racsMenu = kodlistaRacsMenu();
    return a;
}

Leiro varosok()
{
    // Cities are ordered by postcode and filtered by postcode, name or information.
    Leiro l = kodlista("varosok", "KOD", "Irányitószám", "Település");
    l.szuroMezok = {{QStringLiteral("IR.szám"), QStringLiteral("KOD")},
                    {QStringLiteral("Név"), QStringLiteral("NEV")},
                    {QStringLiteral("Információ"), QStringLiteral("INFORMACIO")}};
    l.szuroSzabaly = SzuroSzabaly::NagybetusTartalmazas;
    return l;
}

AblakLeiro varosokAblak()
{
    // The Soros family has its own captions and memo help; this window does not start from
    // kodlistaAblak and does not set beszuroDialogus or duplaKattintasJavit.
    AblakLeiro a;
    a.cim = u8("Települések és irányitószámok ");
    a.csalad = Csalad::Soros;
    a.keresoSugo = u8("Település keresés az eejétől kezdve,");
    a.memoOszlop = QStringLiteral("INFORMACIO");
    a.memoSugo = u8("Adott településhez kapcsolt egyedi információ");
    a.rendKodFelirat = u8("Irányitószám");
    a.rendNevFelirat = u8("Településnév");
    a.panel = {{QStringLiteral("KOD"), u8("Irányitószám")},
               {QStringLiteral("NEV"), u8("Település"), Fajta::Szoveg, true}};
    a.panelCim = u8("Település adatokat módósitó ablak");
    a.torlesKerdes = u8(" Valóban akarja törölni a telpülést ?");
    a.torlesMuveletsor = u8("Település törlése->");
    a.racsMenu = sorosRacsMenu();
    return a;
}

Leiro orszagok()
{
    // This table's columns are lower-case (kod, nev), and its initial order is by code.
    Leiro l = Leiro::alap(QStringLiteral("orszagok"), QStringLiteral("kod"), QStringLiteral("nev"),
                          QStringLiteral("kod"));
    // The table has no information column, so "Információ" is not offered.
    l.szuroMezok = {{QStringLiteral("IR.szám"), l.kodOszlop},
                    {QStringLiteral("Név"), l.nevOszlop}};
    l.szuroSzabaly = SzuroSzabaly::NagybetusTartalmazas;
    l.racs = {{l.kodOszlop, QStringLiteral("Kód"), 60},
              {l.nevOszlop, QStringLiteral("Név"), 260},
              {QStringLiteral("uniotag"), QStringLiteral("U."), 40, Qt::AlignCenter}};
    // Only uniotag is added to the writable columns.
    l.irhatoOszlopok << QStringLiteral("uniotag");
    return l;
}

AblakLeiro orszagokAblak()
{
    AblakLeiro a;
    a.cim = u8("Országok táblázata");
    a.csalad = Csalad::Soros;
    a.keresoSugo = u8("Ország keresés a kód vagy a név elejétől");
    a.rendKodFelirat = u8("Országkód");
    a.rendNevFelirat = u8("Név");
    a.panel = {{QStringLiteral("kod"), u8("Országkód")},
               {QStringLiteral("nev"), u8("Név")},
               {QStringLiteral("uniotag"), u8("Unió tagállam"), Fajta::UnioTag, true}};
    a.torlesKerdes = u8(kAdatsorTorlese);
    a.racsMenu = sorosRacsMenu();
    a.okHang = true;
    return a;
}

Leiro itjsztj()
{
    Leiro l = kodlista("itjsztj", "KOD", "ITJ - SZTJ", "Megnevezés");
    l.szuroMezok = {{QStringLiteral("ITJSZJ"), QStringLiteral("KOD")},
                    {QStringLiteral("Név"), QStringLiteral("NEV")},
                    {QStringLiteral("Információ"), QStringLiteral("INFORMACIO")}};
    l.szuroSzabaly = SzuroSzabaly::TaroltJelzo;
    return l;
}

// VTSZ codes and VAT keys: a panel for both new rows and changes, with an "ok" that only
// hides it; "Javítás" focuses the code.
AblakLeiro panelesAblak(const char* cim, const char* keresoSugo)
{
    AblakLeiro a;
    a.cim = u8(cim);
    a.csalad = Csalad::Kodlista;
    a.keresoSugo = u8(keresoSugo);
    // An index into panel: 0 is the first field, which is the code in both windows that use this.
    a.javitasFokusz = 0;
    a.panelOkGomb = true;
    a.duplaKattintasJavit = true;
    a.torlesKerdes = u8(kItjTorlese);
    a.racsMenu = kodlistaRacsMenu();
    return a;
}

AblakLeiro itjsztjAblak()
{
    // Starts from panelesAblak, then adds the memo column and the two-field panel.
    AblakLeiro a =
        panelesAblak("ITJ - SZTJ számok ", "Keresés a szám vagy a megnevezés elejére");
    a.memoOszlop = QStringLiteral("INFORMACIO");
    a.panel = {{QStringLiteral("KOD"), u8("ITJ - SZTJ")},
               {QStringLiteral("NEV"), u8("Megnevezés"), Fajta::Szoveg, true}};
    return a;
}

Leiro dolgozok()
{
    // Employees use the code-table shape plus a commission column.
    Leiro l = kodlista("dolgozok", "KOD", "Sorszám", "Név");
    l.racs << RacsOszlop{QStringLiteral("JUTALEK"), QStringLiteral("Jutalék"), 80,
                         Qt::AlignRight | Qt::AlignVCenter};
    l.irhatoOszlopok << QStringLiteral("JUTALEK");
    return l;
}

AblakLeiro dolgozokAblak()
{
    AblakLeiro a = kodlistaAblak("Dolgozók táblázata", "Uj téteI ->");
    a.panel = {{QStringLiteral("KOD"), u8("Sorszám")},
               {QStringLiteral("NEV"), u8("Név"), Fajta::Szoveg, true},
               {QStringLiteral("JUTALEK"), u8("Jutalék"), Fajta::Szam, true}};
    return a;
}

Leiro afakulcsok()
{
    Leiro l = Leiro::alap(QStringLiteral("afakulcsok"), QStringLiteral("kod"),
                          QStringLiteral("nev"), QStringLiteral("kod"));
    // The table keeps its longer explanation in nev_hosszu, shown under the grid.
    l.szuroMezok = {{QStringLiteral("ITJSZJ"), l.kodOszlop},
                    {QStringLiteral("Név"), l.nevOszlop},
                    {QStringLiteral("Információ"), QStringLiteral("nev_hosszu")}};
    l.szuroSzabaly = SzuroSzabaly::NagybetusTartalmazas;
    // The grid shows the code, its meaning and its earlier codes; nev_hosszu is the memo under the
    // grid, set in afakulcsokAblak.
    l.racs = {{l.kodOszlop, QStringLiteral("Rövidítés"), 130},
              {l.nevOszlop, QStringLiteral("Értelmezése"), 420},
              {QStringLiteral("regi_kodok"), QStringLiteral("Korábbi röviditései"), 130}};
    l.irhatoOszlopok << QStringLiteral("regi_kodok") << QStringLiteral("nev_hosszu");
    // Both guards read the stored code. A built-in key may go only while another row still
    // carries the same code; its code is never changed.
    l.torlesTilalom = [](platform::db::Connection& db, const platform::db::Row& sor) {
        // An empty result lets the deletion go on; otherwise the guard returns the refusal text.
        const QString kod = sor.text(QStringLiteral("kod"));
        if (!beepitettAfakulcs(db, kod))
            return QString();
        // Counts the other rows with exactly this code, and BINARY makes the match case-sensitive
        // like beepitettAfakulcs. Example: rows 3 and 7 both hold AAM, so deleting row 7 counts
        // row 3, gives 1 and is allowed; deleting row 3 afterwards counts 0 and is refused.
        const int tobbi = db.scalar(QStringLiteral("SELECT COUNT(*) FROM afakulcsok "
                                                   "WHERE kod = BINARY ? AND id <> ?"),
                                    {kod, sor.value(QStringLiteral("id"))})
                              .toInt();
        return tobbi > 0 ? QString() : QString::fromUtf8(kBeepitettAfakulcs);
    };
    // Checks a change before it is written: tarolt is the stored row and ertekek holds the new
    // values by column.
    l.modositasTilalom = [](platform::db::Connection& db, const platform::db::Row& tarolt,
                            const QVariantMap& ertekek) {
        const QString kod = tarolt.text(QStringLiteral("kod"));
        // A change that does not carry kod at all leaves the code as it is and passes.
        const auto uj = ertekek.constFind(QStringLiteral("kod"));
        // Cheap tests run first, so the database is read only when the code really changes.
        // Example: renaming AAM to AAM2 is refused, while renaming XY to XY2 is allowed.
        if (uj == ertekek.constEnd() || uj->toString() == kod || !beepitettAfakulcs(db, kod))
            return QString();
        return QString::fromUtf8(kBeepitettAfakulcsKod);
    };
    return l;
}

AblakLeiro afakulcsokAblak()
{
    AblakLeiro a = panelesAblak("ÁFA kulcsok és értelmezése",
                                "Keresés a rövidítés vagy az értelmezés elejére");
    // The long explanation, not INFORMACIO, is this window's memo.
    a.memoOszlop = QStringLiteral("nev_hosszu");
    a.rendKodFelirat = u8("Kód");
    a.rendNevFelirat = u8("Megevezés");
    a.panel = {{QStringLiteral("kod"), u8("Rövidítés")},
               {QStringLiteral("nev"), u8("Értelmezése")},
               {QStringLiteral("regi_kodok"), u8("Korábbi röviditései"), Fajta::Szoveg, true}};
    a.okHang = true;
    return a;
}

// Indexed by `Torzs`: row n describes the register whose value is n.
constexpr TorzsSor kTabla[] = {
    {Torzs::Varosok, "TFvarosok", nullptr, varosok, varosokAblak},
    {Torzs::Orszagok, "Tforszagok", nullptr, orszagok, orszagokAblak},
    {Torzs::Itjsztj, "TFitjsztj", nullptr, itjsztj, itjsztjAblak},
    {Torzs::Gyartok, "Tgyartok", "Gyártók törzs ->",
     [] { return kodlista("gyartok", "NEV", "Kód", "Megnevezés"); },
     [] { return kodlistaAblak("Gyártók és megnevezéseik", "Uj téteI ->"); }},
    {Torzs::Tipusok, "Ttipusok", "Tipusok törzs ->",
     [] { return kodlista("tipusok", "NEV", "Kód", "Megnevezés"); },
     [] { return kodlistaAblak("Tipusok és megnevezéseik", "Uj téteI ->"); }},
    {Torzs::Szinkodok, "Tszinkodok", "Színkódok ->",
     [] { return kodlista("szinkodok", "KOD", "Kód", "Megnevezés"); },
     [] { return kodlistaAblak("Színkódok és megnevezéseik", "Uj téteI ->"); }},
    {Torzs::Dolgozok, "Tdolgozok", "Dolgozók ->", dolgozok, dolgozokAblak},
    {Torzs::Szamlaszovegek, "Tszamlaszovegek", "Számla szövegek ->",
     [] { return kodlista("szamlaszoveg", "NEV", "Kód", "Megnevezés"); },
     [] { return kodlistaAblak("Számlához rendelhető megjegyzés szövegek", "Uj tétel ->"); }},
    {Torzs::Afakulcsok, "TFafakulcsok", nullptr, afakulcsok, afakulcsokAblak},
    {Torzs::Cikktorzs, "KatalogusAblak", nullptr, cikktorzsLeiro, katalogusAblak},
    {Torzs::Ugyfelek, "Tfugyfelek", nullptr, ugyfelekLeiro, ugyfelekAblak},
    {Torzs::Eladok, "Teladok", "Ügyféltörzs ->", eladokLeiro, eladokAblak},
    {Torzs::Autok, "JarmuAblak", "Jármüvek ->", autokLeiro, autokAblak},
};

constexpr bool torzsSzerintRendezve()
{
    // Runs at compile time over every row.
    for (std::size_t i = 0; i < std::size(kTabla); ++i) {
        if (kTabla[i].torzs != static_cast<Torzs>(i))
            return false;
    }
    return true;
}
// Fails the build when a row is missing, duplicated or out of order; torzsSor's direct indexing
// and Torzsek's one cursor per row rely on this.
static_assert(torzsSzerintRendezve(), "one row per register, in the order of Torzs");

} // namespace

// Built on the first call; beepitettAfakulcs checks it before reading the settings.
const QStringList& beepitettAfakulcsok()
{
    static const QStringList kodok = {
        QStringLiteral("AAM"),           QStringLiteral("TAM"),
        QStringLiteral("KBAET"),         QStringLiteral("KBAUK"),
        QStringLiteral("EAM"),           QStringLiteral("NAM"),
        QStringLiteral("ATK"),           QStringLiteral("THK"),
        QStringLiteral("EUFAD37"),       QStringLiteral("EUFADE"),
        QStringLiteral("EUE"),           QStringLiteral("HO"),
        QStringLiteral("UNKNOWN"),       QStringLiteral("NO_VAT_CHARGE"),
        QStringLiteral("REFUNDABLE_VAT"), QStringLiteral("NONREFUNDABLE_VAT")};
    return kodok;
}

std::span<const TorzsSor> torzsTabla()
{
    // The span views the static array, so it stays valid for the whole program.
    return kTabla;
}

const TorzsSor& torzsSor(Torzs torzs)
{
    const auto i = static_cast<std::size_t>(torzs);
    // A value past the last row, such as 13 cast to Torzs with thirteen rows, throws instead of
    // reading past the array.
    if (i >= std::size(kTabla))
        throw std::out_of_range("masterdata: a register without a row in the register table");
    return kTabla[i];
}

Leiro torzsLeiro(Torzs torzs)
{
    return torzsSor(torzs).leiro();
}

AblakLeiro ablakLeiro(Torzs torzs)
{
    const TorzsSor& sor = torzsSor(torzs);
    AblakLeiro a = sor.ablak();
    // The window name comes from the row, so the window builders do not set osztaly; every name is
    // ASCII and is read as Latin-1.
    a.osztaly = QString::fromLatin1(sor.osztaly);
    return a;
}

} // namespace masterdata
