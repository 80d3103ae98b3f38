/*
 * Builds the window descriptor of each register: its title, search hint, memo column, order-tab
 * captions, edit-panel fields and delete question. ablakLeiro picks the builder by Torzs, and each
 * call returns a new descriptor. Four code-list registers take kodlista directly with their own
 * class, title and new-row command, while dolgozok starts from kodlista and swaps in a wider
 * panel. The catalogue, customer, seller and car registers take their descriptors from the
 * builders in KatalogusAblak.h and TeljesAblakleirok.h.
 */
#include "masterdata/windows/Ablakleirok.h"

#include "masterdata/windows/TeljesAblakleirok.h"
#include "masterdata/windows/KatalogusAblak.h"
#include "platform/text/Utf8.h"

namespace masterdata::windows {

namespace {

using Fajta = PanelMezo::Fajta;

// The delete question of the code lists built by kodlista and of the country register.
constexpr auto kAdatsorTorlese = " Valóban akarja törölni az adatsort ?";
// The delete question of the ITJ - SZTJ register, also used by the VAT-rate register.
constexpr auto kItjTorlese = " Valóban akarja törölni az ITJ SZJ számot ?";

using platform::u8;

// Makes, types, colours, employees and note texts: insert dialog, panel for changes.
AblakLeiro kodlista(const char* osztaly, const char* cim, const char* ujMuveletsor)
{
    // Shared by the makes, types, colour-code, employee and note-text registers. The strings are
    // passed through u8 because the callers give UTF-8 literals.
    AblakLeiro a;
    a.osztaly = u8(osztaly);
    a.cim = u8(cim);
    a.csalad = Csalad::Kodlista;
    a.keresoSugo = u8("Keresés kód vagy megnevezés elejére");
    a.memoOszlop = QStringLiteral("INFORMACIO");
    a.rendKodFelirat = u8("Sorszám");
    a.rendNevFelirat = u8("Megnevezés");
    a.panel = {{QStringLiteral("KOD"), u8("Kód")},
               {QStringLiteral("NEV"), u8("Megnevezés"), Fajta::Szoveg, true}};
    // Focus on edit is 1 here, against 0 in the ITJ - SZTJ and VAT-rate registers.
    a.javitasFokusz = 1;
    a.beszuroDialogus = true;
    a.duplaKattintasJavit = true;
    a.ujMuveletsor = u8(ujMuveletsor);
    a.torlesKerdes = u8(kAdatsorTorlese);
    a.torlesMuveletsor = u8("ITJ - SZTJ törlése->");
    a.okHang = true;
    return a;
}

AblakLeiro varosok()
{
    // The settlement register is the Soros family with its own memo hint and panel title, and it
    // sets no insert dialog.
    AblakLeiro a;
    a.osztaly = QStringLiteral("TFvarosok");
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
    return a;
}

AblakLeiro orszagok()
{
    // The panel's uniotag field is the column whose "X" mark unioTagallam reads from `orszagok`.
    // The column names are lower case here, unlike the upper-case ones of the code lists.
    AblakLeiro a;
    a.osztaly = QStringLiteral("Tforszagok");
    a.cim = u8("Országok táblázata");
    a.csalad = Csalad::Soros;
    a.keresoSugo = u8("Ország keresés a kód vagy a név elejétől");
    a.rendKodFelirat = u8("Országkód");
    a.rendNevFelirat = u8("Név");
    a.panel = {{QStringLiteral("kod"), u8("Országkód")},
               {QStringLiteral("nev"), u8("Név")},
               {QStringLiteral("uniotag"), u8("Unió tagállam"), Fajta::UnioTag, true}};
    a.torlesKerdes = u8(kAdatsorTorlese);
    a.okHang = true;
    return a;
}

AblakLeiro itjsztj()
{
    // No order-tab captions are set, so this register keeps whatever AblakLeiro gives by default.
    // It confirms the panel with an OK button instead of an insert dialog.
    AblakLeiro a;
    a.osztaly = QStringLiteral("TFitjsztj");
    a.cim = u8("ITJ - SZTJ számok ");
    a.csalad = Csalad::Kodlista;
    a.keresoSugo = u8("Keresés a szám vagy a megnevezés elejére");
    a.memoOszlop = QStringLiteral("INFORMACIO");
    a.panel = {{QStringLiteral("KOD"), u8("ITJ - SZTJ")},
               {QStringLiteral("NEV"), u8("Megnevezés"), Fajta::Szoveg, true}};
    a.javitasFokusz = 0;
    a.panelOkGomb = true;
    a.duplaKattintasJavit = true;
    a.torlesKerdes = u8(kItjTorlese);
    return a;
}

AblakLeiro dolgozok()
{
    // Only the panel differs from the shared code list: KOD is captioned "Sorszám" and JUTALEK is
    // added as a number field.
    AblakLeiro a = kodlista("Tdolgozok", "Dolgozók táblázata", "Uj téteI ->");
    a.panel = {{QStringLiteral("KOD"), u8("Sorszám")},
               {QStringLiteral("NEV"), u8("Név"), Fajta::Szoveg, true},
               {QStringLiteral("JUTALEK"), u8("Jutalék"), Fajta::Szam, true}};
    return a;
}

AblakLeiro afakulcsok()
{
    AblakLeiro a;
    a.osztaly = QStringLiteral("TFafakulcsok");
    a.cim = u8("ÁFA kulcsok és értelmezése");
    a.csalad = Csalad::Kodlista;
    a.keresoSugo = u8("Keresés a rövidítés vagy az értelmezés elejére");
    // The long explanation column nev_hosszu serves as the memo, and the panel's third field edits
    // the earlier abbreviations.
    a.memoOszlop = QStringLiteral("nev_hosszu");
    a.rendKodFelirat = u8("Kód");
    a.rendNevFelirat = u8("Megevezés");
    a.panel = {{QStringLiteral("kod"), u8("Rövidítés")},
               {QStringLiteral("nev"), u8("Értelmezése")},
               {QStringLiteral("regi_kodok"), u8("Korábbi röviditései"), Fajta::Szoveg, true}};
    a.javitasFokusz = 0;
    a.panelOkGomb = true;
    a.duplaKattintasJavit = true;
    a.torlesKerdes = u8(kItjTorlese);
    a.okHang = true;
    return a;
}

} // namespace

AblakLeiro ablakLeiro(Torzs torzs)
{
    // One case for each Torzs value, so adding a register means adding its case here.
    switch (torzs) {
    case Torzs::Varosok:
        return varosok();
    case Torzs::Orszagok:
        return orszagok();
    case Torzs::Itjsztj:
        return itjsztj();
    case Torzs::Gyartok:
        return kodlista("Tgyartok", "Gyártók és megnevezéseik", "Uj téteI ->");
    case Torzs::Tipusok:
        return kodlista("Ttipusok", "Tipusok és megnevezéseik", "Uj téteI ->");
    case Torzs::Szinkodok:
        return kodlista("Tszinkodok", "Színkódok és megnevezéseik", "Uj téteI ->");
    case Torzs::Dolgozok:
        return dolgozok();
    case Torzs::Szamlaszovegek:
        return kodlista("Tszamlaszovegek", "Számlához rendelhető megjegyzés szövegek",
                        "Uj tétel ->");
    case Torzs::Afakulcsok:
        return afakulcsok();
    case Torzs::Cikktorzs:
        return KatalogusAblak::leiro();
    case Torzs::Ugyfelek:
        return ugyfelekAblak();
    case Torzs::Eladok:
        return eladokAblak();
    case Torzs::Autok:
        return autokAblak();
    }
    // Reached only for a value outside the enumeration, for example one cast from an int, which
    // gets a default-constructed descriptor.
    return {};
}

} // namespace masterdata::windows
