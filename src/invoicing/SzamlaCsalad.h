#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

namespace kozos {
struct Beallitasok;
}

namespace invoicing {

/// What tells one invoice family from another. Every invoice operation is written once, on
/// these traits; a family adds its own values here, never a copy of the code.
struct SzamlaCsalad {
    QString fajta;          ///< kind code: the NAV log key's tail and the PDF names ("BSZ")
    QString fejTabla;       ///< header table
    QString tetelTabla;     ///< item table
    QString szamlalo;       ///< counter column of `system`
    QString utotag;         ///< the printed number: `KOD` + this
    bool telephelyUtotag = false; ///< "/" + `telephely_kod` after the suffix when one is set
    /// The PDF log's category of the invoice's PDF file; empty: printed without a PDF.
    QString pdfKategoria;
    /// "Kényszerített számlanyomtatás" prints a closed invoice as "Nyomtatás" does (counted),
    /// ignores an open one without a word, and is always offered; otherwise it prints an
    /// open invoice uncounted, as the reporting state and the settings allow.
    bool kenyszerLezartat = false;
    /// Cash invoices get a cash voucher number from `KIAD_SSZ` into `PENZTARSSZ`.
    bool penztarBizonylat = false;
    /// The header carries `SZAMLASZAM` (set with `KOD`) and `BRUTTO_ERT` (net + VAT).
    bool szamlaszamOszlop = false;
    bool bruttoOszlop = false;
    /// Totalling sets these rate bases of the header to 0.
    QStringList nullazottAlapok;
    int tetelNevHossz = 80;  ///< width of the item name
    /// The header carries the vehicle (plate, make, type, odometer).
    bool jarmuOszlopok = true;
    /// The item table carries the vehicle plate of the invoice.
    bool tetelRendszam = false;
    /// The number of item rows the editor offers (0 in the settings means 80).
    int (*tetelszam)(const kozos::Beallitasok&) = nullptr;

    // a new invoice
    bool ujKeszletmozgato = true; ///< `EGYEDIVEVO`
    QString ujFizmod;             ///< `FIZMOD`
    QString ujDevizakod;          ///< `DEVIZAKOD` (empty: not written)
    QString ujNyelv;              ///< `NYELV`

    /// The header keeps a currency, an exchange rate and a print language; prices picked
    /// from the catalogue are converted by the rate, the reporting rule gets forints.
    bool deviza = false;
    /// The header has the currency and rate columns (written empty when not set).
    bool devizaOszlopok = false;
    /// Each line keeps the meaning of its zero VAT rate (`RAKKOD`).
    bool tetelNullkulcs = false;
    /// Reverse charge: no VAT on any line, parts only, priced from a list price kept per
    /// line less the customer's discount for the part's category; barcode entry.
    bool forditottAfa = false;
    /// The editor's OK warns about implausible invoice dates.
    bool keltEllenorzes = true;
    /// The editor's OK checks the customer's address for the report again, as the pick does.
    bool okCimEllenorzes = false;
    /// The editor shows the seller ("Számla kiállító:") and a second panel of the payment
    /// fields offering every payment mode, in place of the vehicle and the worker.
    bool kiallitoEsMasodikFizetes = false;
    /// The captions of the editor's header fields. An empty `vevoKedvezmeny` shows no
    /// customer discount beside the invoice's.
    struct FejFeliratok {
        QString rendmod = QStringLiteral("Eredet bizonylat");
        QString fizmod = QStringLiteral("Fizetési mód");
        QString telj = QStringLiteral("Teljesités dátuma");
        QString datum = QStringLiteral("Számla kelte:");
        QString fizhat = QStringLiteral("Fizetési határidő:");
        QString kedvezmeny = QStringLiteral("Számlán aktuális kedvezmény:");
        QString vevoKedvezmeny;
        QString egyedivevo = QStringLiteral("Az eladott anyagok csökentik a raktárkészletet.");
        QString bruttoEgyseg; ///< the unit after the gross (empty: none)
        QString afa = QStringLiteral("ÁFA:");           ///< the VAT total
        QString km = QStringLiteral("Km óra állás");     ///< the odometer
        QString tipus = QStringLiteral("Típus");         ///< the vehicle's type
        /// The customer's own discount in the customer panel.
        QString vevoPanelKedvezmeny = QStringLiteral("Vevőhöz rendelt kedvezmény %");
    };
    FejFeliratok fejFeliratok;
    /// A column of the editor's line grid: the line's field and its caption (an empty
    /// caption hides the column).
    struct TetelOszlop {
        QString mezo;
        QString felirat;
    };
    /// The editor's line grid, by column index.
    QList<TetelOszlop> tetelOszlopok = alapTetelOszlopok();
    static QList<TetelOszlop> alapTetelOszlopok();
    /// The payment modes the editor's payment box offers (empty: all of them).
    QStringList fizmodok;
    QStringList fizmodValasztek() const { return fizmodok.isEmpty() ? mindenFizmod() : fizmodok; }
    /// Every payment mode an invoice may name.
    static const QStringList& mindenFizmod();
    /// The OK warns about an empty payment mode.
    bool fizmodFigyelmeztetes = true;
    /// The payment mode a picked customer without one gives the invoice (empty: the
    /// customer's own, empty, mode).
    QString vevoFizmodHianyaban;
    /// A cancelled customer pick puts the customer register back on the row it stood on;
    /// otherwise the register stays where the user left it.
    bool vevoElvetveVisszaall = true;
    /// A picked customer dates an invoice without an issue date today; an issue date before
    /// 2000 counts as none too (the empty date of older data).
    bool ketezerElottUresKelt = false;
    /// A picked customer's discount becomes the invoice's discount.
    bool vevoKedvezmeny = true;
    /// A labour item comes with its norm time as quantity (otherwise 1).
    bool munkaNormaido = true;
    /// Enter on a line's code opens the catalogue on that code (otherwise where the
    /// catalogue was left).
    bool katalogusTetelKodjan = true;
    /// Lines are dated with the delivery date rather than the issue date.
    bool tetelTeljesitesDatum = false;
    /// "Új másolva" is offered.
    bool masolhato = true;
    /// A copy starts with this closing state (`LEZARVA`) and keeps the mediated-service
    /// warning (`POTL_NKELL`) of the invoice copied.
    QString masolatLezarva;
    bool masolatPotlNkell = false;
    /// The header's discount box takes this many decimals (`KEDVEZMENY` is a float).
    int kedvezmenyTizedes = 0;
    /// A picked vehicle's chassis and engine numbers go into the note when their boxes are
    /// ticked.
    bool alvazMotorszamMegjegyzesbe = true;
    /// When the editor asks before the invoice is dropped: never, always, or once a line
    /// holds anything typed.
    enum class Kerdes { Soha, Mindig, HaGepelt };
    /// Esc and "Vissza mentés nélkül"; the button "Megszakitás". The close box asks at least
    /// once a line holds anything typed.
    Kerdes escKerdes = Kerdes::HaGepelt;
    Kerdes megszakitasGombKerdes = Kerdes::HaGepelt;
    /// ">" and a click on the employee fields pick the employee in charge, and the OK
    /// writes that employee into every line (`DOLGOZO1`).
    bool dolgozoValasztas = true;
    /// "Sz.szöveg beemelése" appends a stored note text.
    bool szamlaszovegValasztas = true;
    /// The buttons of the panel "Bizonylat másolás" (none: no panel); a button copies only
    /// where its caption names a source of SzamlaBizonylatMasolas and a document picker is
    /// handed in, otherwise it has no action.
    QStringList masolasGombok = {QStringLiteral("Szállitóból"), QStringLiteral("Ajánlatból"),
                                 QStringLiteral("Munkalapból")};
    /// The editor's pop-up entries that focus the customer name (Alt+V, Alt+Enter), and the
    /// entries it offers without action.
    QString vevoMegadasaMenu = QStringLiteral("&Vevő  megadása");
    QString kilepesMenu = QStringLiteral("Kilépés a tételfelvitelből");
    QStringList szerkesztoMenuHatastalan;
    /// The caption of the net total under the grid.
    QString nettoFelirat = QStringLiteral("ÁFA alap: ");
    /// Leaving the delivery date of a cash invoice sets the issue and due dates to it.
    bool keszpenzTeljesitesElhagyasa = false;
    /// Entering the issue or the due date of a cash invoice shows the delivery date in it.
    bool keszpenzDatumBelepes = true;
    /// The editor's header shows the invoice's note (`MEGJEGYZES`).
    bool fejMegjegyzes = true;

    /// A step of the line grid's cursor: to a field's cell (empty: the cursor stays), on the
    /// same or the next line.
    struct RacsLepes {
        QString mezo;
        bool kovetkezoSor = false;
    };
    /// Where Enter in a field's cell takes the cursor (fields not listed: it stays).
    QMap<QString, RacsLepes> enterLepesek;
    /// After the catalogue answered: an item taken, the parts page left without one, and
    /// the labour page answered either way (empty: as the parts page).
    RacsLepes valasztasUtan;
    RacsLepes elvetveUtan;
    RacsLepes munkaLapUtan;
    /// The cursor that ends on a cell up to this field goes on to the code cell, of the next
    /// line when `utoLepesKovetkezoSor`; with a barcode reader the barcode box takes the
    /// next part instead. `barmelyBillentyu`: so does any key pressed there (otherwise only
    /// Enter acts in the grid).
    QString utoLepesIg = QStringLiteral("CIKKSZAM");
    bool utoLepesKovetkezoSor = true;
    bool barmelyBillentyu = true;
    /// The paid date is chosen in a date edit (otherwise the button sets today), and the
    /// button's caption.
    bool fizetesDatumValasztas = false;
    QString fizetesGomb = QStringLiteral("Az átutalás beérkezésének napja");
    /// The paid date is written into `TELJESITVE`; otherwise the date edit only shows it
    /// (a cash invoice keeps its delivery date there).
    bool fizetesTarolas = true;
    /// The list window has a help page.
    bool sugoLap = true;
    /// The list window's captions of the print and the layout-reset buttons; `zGomb`: a "Z"
    /// button closes the invoice as "Lezárás" does.
    QString nyomtatasGomb = QStringLiteral("Nyomtatás");
    QString alapGomb = QStringLiteral("Alap");
    /// The window's height after that button (1200 wide); 640 rather than 700 fits a 1280 x 720
    /// screen with its task bar.
    int alapMagassag = 640;
    /// Refusal of "Javít" on a closed invoice.
    QString lezartUzenet = QStringLiteral("A számla lezárt,nem módosítható. ");
    bool zGomb = false;
    /// The list's check box edits the mediated-service warning (`POTL_NKELL`).
    bool potlNkellJelolo = false;
    /// What an entry of the list's pop-up menu does (`Nincs`: shown, does nothing).
    enum class MenuMuvelet {
        Nincs, Uj, Modositas, Nyomtatas, Elonezet, AlapElrendezes, AktivExport, FejsorExport,
        Megse
    };
    struct MenuPont {
        QString felirat;
        QString billentyu; ///< QKeySequence's portable text, "" for none
        MenuMuvelet muvelet = MenuMuvelet::Nincs;
    };
    /// The list window's pop-up menu, in order.
    QList<MenuPont> listaMenu;
    /// The confirmation of sending by own decision.
    QString sajatDontesKerdes =
        QStringLiteral("\rValóban akarja továbbítani az adóhatóság felé ?");
    /// Typing in the list looks up the number only (not the plate and the customer too).
    bool keresesCsakKodra = false;
    /// Enter in the list's search box brings the first page's main list to the focus and
    /// runs the type-ahead's search on the text; otherwise it looks the text up as a number.
    bool keresoEnterRacsra = false;
    /// The list's page captions: the invoicing and finance pages, and the lines' page
    /// (empty: the line grid stands without a page).
    QString szamlazasLapCim = QStringLiteral("Számlázás");
    QString penzugyiLapCim = QStringLiteral("Pénzügyi ");
    QString tetelLapCim = QStringLiteral("Számla tételei");
    /// How the list's invoice note is written: not at all (shown only), when the user
    /// leaves it, or by its own button.
    enum class MegjegyzesIras { Nincs, Elhagyaskor, Gombbal };
    MegjegyzesIras megjegyzesIras = MegjegyzesIras::Nincs;
    /// The caption of the list's stock switch.
    QString keszletGomb = QStringLiteral("R/x");
    /// The list window's position, size and grid layouts are kept between uses.
    bool elrendezesMegmarad = true;
    /// The list's paging arrows (first, previous, page back, page forward, last): they move
    /// the list, they are there without an action, or there are none.
    enum class LapozoNyilak { Lapoznak, Hatastalanok, Nincsenek };
    LapozoNyilak lapozoNyilak = LapozoNyilak::Lapoznak;
    /// Where the font buttons of the page grids stand: "B+"/"B-" in the command bar, or
    /// "B +"/"B -" on the first page.
    enum class LapBetuGombok { Gombsorban, ElsoLapon };
    LapBetuGombok lapBetuGombok = LapBetuGombok::Gombsorban;

    // a storno
    /// A stock-moving invoice's parts come back into stock with its storno.
    bool sztornoKeszletVisszavetel = true;
    /// The storno keeps the invoice's currency and rate; otherwise "HUF" at rate 1.
    bool sztornoDevizaMarad = false;
    /// A new date of a storno document is written into its lines too.
    bool sztornoTetelDatum = true;

    QString listaCim;        ///< caption of the list window
    QString szerkesztoCim;   ///< caption of the item editor
    QString ablakKulcs;      ///< key of the saved window layouts

    /// The printed number `KOD_HOSSZU` of an invoice numbered `kod`.
    QString kodHosszu(const QString& kod, const QString& telephely_kod) const;
    /// The NAV log key: `KOD` + "/" + kind code.
    QString naploKulcs(const QString& kod) const { return kod + u'/' + fajta; }
    int tetelSorok(const kozos::Beallitasok& b) const;

    /// The domestic invoices in forints ("BSZ", `mszkifej`/`mktet`).
    static const SzamlaCsalad& belfoldi();
    /// Foreign-currency invoices ("DEV", `mszkifej_valuta`/`mktet_valuta`).
    static const SzamlaCsalad& devizas();
    /// Reverse-charge invoices ("FAD", `mszkifej_fafa`/`mktet_fafa`).
    static const SzamlaCsalad& fad();
};

} // namespace invoicing
