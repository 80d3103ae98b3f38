/*
 * Returns the customer window's help as one fixed Hungarian HTML text. It covers the category
 * abbreviations, which customers' invoices go to the tax authority's online invoice system, the
 * layout of a Hungarian tax number, the classification buttons, and how grid columns and filters
 * are set.
 */
#include "masterdata/windows/UgyfelSugo.h"

namespace masterdata::windows {

QString ugyfelSugo()
{
    // The text is HTML, so the arrow in the caption of the Mind button is written as -&gt;.
    // QStringLiteral builds the string at compile time, so each call returns the same text without
    // building it again.
    return QStringLiteral(
        "<h3>A kategória rövidítések</h3>"
        "<p><b>BJ</b> belföldi jogi személy (érvényes magyar adószámmal), <b>BM</b> belföldi "
        "magánszemély, <b>KM</b> külföldi magánszemély, <b>KJ</b> külföldi jogi személy magyar "
        "adószámmal, <b>UB</b> uniós jogi személy, <b>UJ</b> külföldi jogi személy saját "
        "formájú (nem magyar) adószámmal.</p>"
        "<h3>Az ügyfelek számláinak beküldése</h3>"
        "<p>A belföldi és a külföldi jogi személyek számláit, valamint a magánszemélyek "
        "számláit be kell küldeni a NAV online számla rendszerébe. Az UJ kategóriájú "
        "(nem magyar formájú adószámú) ügyfelek számlái nem beküldendők.</p>"
        "<h3>Az adószám ellenőrzése</h3>"
        "<p>A magyar adószám 13 jegyű: nyolc számjegy (a nyolcadik az első hét ellenőrző "
        "jegye), kötőjel, az adózás típusa, kötőjel és a két jegyű megyekód "
        "(például 12345676-2-13). Csoportos adószám esetén a saját adószám típusa 4-es, a "
        "csoportos adószámé 5-ös. Az adószám mező elhagyásakor a program kiírja a formai "
        "hibákat.</p>"
        "<p>A <b>Belföldi adószám formai ellenörzése</b> gomb a kijelölt ügyfelet, a "
        "<b>Mind -&gt;</b> gomb a táblázatban látható összes ügyfelet sorolja kategóriába az "
        "adószáma alapján: beállítja az érvényesség, a beküldendőség és a magánszemély "
        "jelzőt. Az a magyar formájú adószám, amelynek hibás az ellenőrző jegye, érvénytelen "
        "marad.</p>"
        "<h3>Az ablak és a táblázatok beállítása</h3>"
        "<p>Az oszlopok szélessége és sorrendje az <b>XLS stílusú kezelés</b> lapon egérrel "
        "állítható, a program megjegyzi; az <b>Alapba</b> gomb visszaállítja az eredeti "
        "szélességeket. Az oszlopok fölötti szűrőmezőbe írt szöveg (Enter) csak azokat a "
        "sorokat hagyja, amelyek az adott oszlopban tartalmazzák.</p>");
}

} // namespace masterdata::windows
