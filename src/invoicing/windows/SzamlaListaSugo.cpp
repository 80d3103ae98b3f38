/*
 * Builds the HTML help page of the invoice list window for one invoice family, with every part
 * shaped by that family's settings. It starts with a legend of the list's letter columns, where a
 * letter's line appears only when the family's invoicing or finance page shows that column. Then
 * come the steps of invoicing, the use of the window, submission to the NAV and, only where the
 * family has a PDF category, the PDF copies. The family's button captions are HTML-escaped before
 * they go into the text.
 */
#include "invoicing/windows/SzamlaListaSugo.h"

#include "invoicing/SzamlaListaModell.h"

namespace invoicing::windows {

namespace {

// The captions of the family's invoicing and finance pages.
QStringList feliratok(const SzamlaCsalad& c)
{
    // Both pages' captions go into one list; duplicates are kept, since the callers only test
    // whether a caption is present.
    QStringList out;
    for (const auto& lap : {SzamlaListaModell::szamlazasOszlopok(c),
                            SzamlaListaModell::penzugyiOszlopok(c)}) {
        for (const ListaOszlop& o : lap)
            out << o.cim;
    }
    return out;
}

// What the letters of the lists mean, for the columns the family's lists show.
QString oszlopok(const SzamlaCsalad& c)
{
    const QStringList van = feliratok(c);
    QStringList sorok;
    // The Z and R lines are always given; the R line names the family's own stock button.
    sorok << QStringLiteral(
        "<b>Z</b> a számla lezárása: üres = nyitott, módosítható; <b>L</b> = lezárt, "
        "nyomtatható és sztornózható, de nem módosítható; <b>-</b> = még le nem zárt "
        "sztornó bizonylat.");
    sorok << QStringLiteral(
        "<b>R</b> a készletkezelés: <b>R</b> esetén a számla anyagtételei csökkentik a "
        "raktárkészletet, <b>x</b> esetén nem. Az <b>%1</b> gomb megfordítja, a készletet "
        "is visszavezetve vagy levonva.").arg(c.keszletGomb.toHtmlEscaped());
    // Each optional line depends on its caption being on either page, so a column shown only on
    // the finance page still gets its line.
    if (van.contains(QStringLiteral("Dev")))
        sorok << QStringLiteral(
            "<b>Dev</b> a számla devizaneme: az összegek ebben a devizában állnak, a pénzügyi "
            "és az adatszolgáltatás lapon forintban is, a számla árfolyamán.");
    if (van.contains(QStringLiteral("tip")))
        sorok << QStringLiteral("<b>tip</b> a számla típusjele (a sztornó bizonylat átveszi).");
    // At most one print-count line: the first caption found in the order P, p, pl is used, so a
    // family showing both "p" and "pl" gets only the "p" line.
    for (const QString& p : {QStringLiteral("P"), QStringLiteral("p"), QStringLiteral("pl")}) {
        if (van.contains(p)) {
            sorok << QStringLiteral("<b>%1</b> a nyomtatások száma: 0 esetén az eredeti példány "
                                    "még nincs kinyomtatva.")
                         .arg(p);
            break;
        }
    }
    if (van.contains(QStringLiteral("B")))
        sorok << QStringLiteral("<b>B</b> a NAV felé kötelezően beküldendő számla jele.");
    if (van.contains(QStringLiteral("Form.ell")))
        sorok << QStringLiteral(
            "<b>Form.ell</b> a számla adatainak formai ellenőrzése a beküldéskor: "
            "<b>Helyes</b> vagy <b>Hibás</b>.");
    // The lines are joined with line breaks inside one paragraph under the heading.
    return QStringLiteral("<h3>Az oszlopok jelentése</h3><p>") + sorok.join(QStringLiteral("<br>"))
           + QStringLiteral("</p>");
}

} // namespace

QString szamlaListaSugo(const SzamlaCsalad& c)
{
    // Families that invoice in a foreign currency get the extra note that item prices are
    // converted at the invoice's exchange rate.
    const QString tetelek =
        c.deviza ? QStringLiteral("(Enter a cikkszám oszlopban; az ár a számla árfolyamával "
                                  "átszámítva kerül a sorba) vagy kézzel")
                 : QStringLiteral("(Enter a cikkszám oszlopban) vagy kézzel");
    // Families whose search matches only the invoice number get the shorter text; the others are
    // told about the fallback fields too.
    const QString gepeles =
        c.keresesCsakKodra
            ? QStringLiteral("a listában gépelt betűk a számlaszám eleje szerint keresnek")
            : QStringLiteral("a listában gépelt betűk a számlaszám, a rendszám, majd a vevő "
                             "neve szerint keresnek");
    // The %1 placeholder is left open here and filled with the escaped reset-button caption
    // further down.
    const QString szelesseg =
        c.elrendezesMegmarad
            ? QStringLiteral("Az oszlopok szélessége egérrel állítható, a program megjegyzi; "
                             "az <b>%1</b> gomb visszaállítja.")
            : QStringLiteral("Az oszlopok szélessége egérrel állítható; a <b>%1</b> gomb "
                             "visszaállítja.");
    QString out = oszlopok(c);
    // %1 takes the item-entry text chosen above and %2 the family's escaped print-button caption.
    out += QStringLiteral(
               "<h3>A számlázás lépései</h3>"
               "<p>1. <b>Új</b>: a vevő kiválasztása, majd a tételek felvitele a cikktörzsből "
               "%1; <b>OK</b> adja a számla sorszámát és menti a számlát.<br>"
               "2. <b>Javít</b>: a nyitott számla módosítása; a lezárt, valamint az "
               "adóhatóságnál feldolgozás alatt álló számla nem módosítható.<br>"
               "3. <b>Lezárás</b>: a beküldendő számlát a program beküldi a NAV-nak, a többit "
               "azonnal lezárja.<br>"
               "4. <b>%2</b>: csak lezárt számla nyomtatható.</p>")
               .arg(tetelek, c.nyomtatasGomb.toHtmlEscaped());
    // The search text is one of the literals chosen above, so it goes in without escaping.
    out += QStringLiteral(
               "<h3>Az ablak</h3>"
               "<p>Felül a számlák számlaszám szerint, lent a kijelölt számla tételei. A "
               "<b>Számlakereső</b> mezőbe írt számlaszámra Enter után áll a lista; %1. A "
               "táblázatok feletti mezőkbe írt szöveg az oszlop szerint szűkíti a listát; új "
               "számla, javítás és sztornó előtt a szűrés kikapcsol. ")
               .arg(gepeles);
    out += szelesseg.arg(c.alapGomb.toHtmlEscaped());
    out += QStringLiteral(
        " A <b>B+</b> és <b>B-</b> a táblázat betűméretét változtatja. A listában a dupla "
        "kattintás a <b>Javít</b> gombbal azonos, az Enter és az Esc bezárja az ablakot. A jobb "
        "egérgomb menüjéből a táblázat Excel fájlba menthető.</p>");
    out += QStringLiteral(
        "<h3>Beküldés a NAV-nak</h3>"
        "<p>Az adatszolgáltatás lapon a nem kötelező számla is beküldhető saját döntés "
        "alapján; a beküldés eredménye a <b>Számla NAV státuszának lekérdezése</b> gombbal "
        "olvasható ki. A kétszer beküldött, ezért elutasított számla a <b>Kétszeres "
        "beküldés</b> gombbal zárható le.</p>");
    // Families with an empty PDF category get no PDF section.
    if (!c.pdfKategoria.isEmpty())
        out += QStringLiteral(
            "<h3>PDF másolatok</h3>"
            "<p>Az első nyomtatáskor a számla PDF másolata a munkakönyvtár <b>szamlak</b> "
            "mappájába kerül.</p>");
    return out;
}

} // namespace invoicing::windows
