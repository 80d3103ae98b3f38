#include "invoicing/windows/SzamlaListaSugo.h"

namespace invoicing::windows {

QString szamlaListaSugo()
{
    return QStringLiteral(
        "<h3>Az oszlopok jelentése</h3>"
        "<p><b>Z</b> a számla lezárása: üres = nyitott, módosítható; <b>L</b> = lezárt, "
        "nyomtatható és sztornózható, de nem módosítható; <b>-</b> = még le nem zárt "
        "sztornó bizonylat.<br>"
        "<b>R</b> a készletkezelés: <b>R</b> esetén a számla anyagtételei csökkentik a "
        "raktárkészletet, <b>x</b> esetén nem. Az <b>R/x</b> gomb megfordítja, a készletet "
        "is visszavezetve vagy levonva.<br>"
        "<b>P</b> a nyomtatások száma: 0 esetén az eredeti példány még nincs kinyomtatva.<br>"
        "<b>B</b> a NAV felé kötelezően beküldendő számla jele.<br>"
        "<b>Form.ell</b> a számla adatainak formai ellenőrzése a beküldéskor: <b>Helyes</b> "
        "vagy <b>Hibás</b>.</p>"
        "<h3>A számlázás lépései</h3>"
        "<p>1. <b>Új</b>: a vevő kiválasztása, majd a tételek felvitele a cikktörzsből "
        "(Enter a cikkszám oszlopban) vagy kézzel; <b>OK</b> adja a számla sorszámát és "
        "menti a számlát.<br>"
        "2. <b>Javít</b>: a nyitott számla módosítása; a lezárt, valamint az adóhatóságnál "
        "feldolgozás alatt álló számla nem módosítható.<br>"
        "3. <b>Lezárás</b>: a beküldendő számlát a program beküldi a NAV-nak, a többit "
        "azonnal lezárja.<br>"
        "4. <b>Nyomtatás</b>: csak lezárt számla nyomtatható.</p>"
        "<h3>Az ablak</h3>"
        "<p>Felül a számlák számlaszám szerint, lent a kijelölt számla tételei. A "
        "<b>Számlakereső</b> mezőbe írt számlaszámra Enter után áll a lista; a listában "
        "gépelt betűk a számlaszám, a rendszám, majd a vevő neve szerint keresnek. Az "
        "oszlopok szélessége egérrel állítható, a program megjegyzi; az <b>Alap</b> gomb "
        "visszaállítja. A <b>B+</b> és <b>B-</b> a táblázat betűméretét változtatja. A jobb "
        "egérgomb menüjéből a táblázat Excel fájlba menthető.</p>"
        "<h3>Beküldés a NAV-nak</h3>"
        "<p>Az adatszolgáltatás lapon a nem kötelező számla is beküldhető saját döntés "
        "alapján; a beküldés eredménye a <b>Számla NAV státuszának lekérdezése</b> gombbal "
        "olvasható ki. A kétszer beküldött, ezért elutasított számla a <b>Kétszeres "
        "beküldés</b> gombbal zárható le.</p>"
        "<h3>PDF másolatok</h3>"
        "<p>Az első nyomtatáskor a számla PDF másolata a munkakönyvtár <b>szamlak</b> "
        "mappájába kerül.</p>");
}

} // namespace invoicing::windows
