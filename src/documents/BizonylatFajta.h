#pragma once

// A window takes the traits of its kind (`BizonylatFajta::bevetelezes()` ...) and hands them
// to BizonylatLista; captions, payment-mode lists, the closed-document message and the row
// count of the editor come from here, never from the window itself.

#include <QString>
#include <QList>
#include <QStringList>

namespace kozos {
struct Beallitasok;
}

namespace documents {

/// What an entry of a list window's pop-up menu does.
enum class ListaParancs { Nincs, Uj, Javitas, Nyomtatas };

/// One entry of a list window's pop-up menu.
struct ListaMenuPont {
    QString felirat;
    QString billentyu; ///< portable key text ("Alt+M"); empty: none
    ListaParancs parancs = ListaParancs::Nincs;
};

/// What an entry of an item editor's pop-up menu does.
enum class SzerkesztoParancs { Nincs, Megszakitas, PartnerMegadas };

/// One entry of an item editor's pop-up menu.
struct SzerkesztoMenuPont {
    QString felirat;
    QString billentyu; ///< portable key text ("Alt+V"); empty: none
    SzerkesztoParancs parancs = SzerkesztoParancs::Nincs;
};

/// What tells one stock or workshop document kind from another. Every document operation
/// is written once, on these traits; a kind differs only in the values here.
struct BizonylatFajta {
    enum class Fajta { Bevetelezes, Szallitolevel, Ajanlat, Munkalap };
    /// What a posted document does to `cikktorzs`.
    enum class Keszlethatas { Bevetel, Kiadas, Nincs };
    /// The unit price a catalogue pick puts into a row.
    enum class Arazas {
        Beszerzesi,           ///< the article's purchase price `BESZAR`, row `BESZAR` empty
        KedvezmenyesEladasi,  ///< `ELADAR` less the document's discount, `BESZAR` := cost
        Eladasi,              ///< `ELADAR` undiscounted, `BESZAR` := cost
    };

    Fajta fajta = Fajta::Bevetelezes;
    QString fejTabla;
    QString tetelTabla;
    QString szamlalo;      ///< counter column of `system`; empty: numbered from the last `KOD`
    QString utotag;        ///< the printed number `KOD_HOSSZU` = `KOD` + this (empty: none)
    QString partnerTabla;  ///< `eladok` (suppliers) or `ugyfelek` (customers)
    Keszlethatas keszlethatas = Keszlethatas::Nincs;
    /// Every confirmed save posts the items and sets the stock flag (delivery notes).
    bool mindigKonyvel = false;
    /// A new cash document gets a cash-out voucher number from `BEV_SSZ` (receipts).
    bool penztarBizonylat = false;
    /// The totals fill the VAT-base buckets `ALAP0` ... `ALAP25` (receipts).
    bool afaAlapok = false;
    /// A new document is stored under the placeholder key until its OK (not work sheets).
    bool helyettesito = true;
    /// "Lezárás" on a closed document opens it again (quotes).
    bool lezarasValtogat = false;
    /// The rows carry the employee `DOLGOZO1` (delivery notes, quotes, work sheets).
    bool tetelDolgozo = false;
    /// The employee is the header's `UIKOD` (work sheets), not a row field.
    bool fejDolgozo = false;
    /// A click on the employee's name in the editor picks as one on its code; false: it
    /// only shows the employee register (work sheets).
    bool dolgozoNevreValaszt = true;
    /// At OK every row takes the header's `DATUM`.
    bool tetelDatumFejbol = false;
    /// A picked customer's discount becomes the document's (quotes).
    bool kedvezmenyPartnertol = false;
    /// A picked partner's payment mode becomes the document's when `fizetesiModok` offers
    /// it ("Átutalás" with its due date); false: the pick sets only `AVKOD`.
    bool partnerFizmod = true;
    /// A picked part's sale price is taken even when it is 0 (delivery notes); false: a
    /// price of 0 keeps the row's price (quotes; labour items in every kind).
    bool alkatreszArNullaIs = false;
    /// The supplier's document number is checked for a duplicate (receipts).
    bool eredetEllenorzes = false;
    /// The editor shows the company logo "logo.jpg" of the working folder (receipts).
    bool szerkesztoLogo = false;
    /// Rows have working day, hours and minutes (work sheets).
    bool munkaadatok = false;
    /// The total payable is cash-rounded for a payment mode beginning "Ké" (work sheets).
    bool keszpenzKerekites = false;
    Arazas arazas = Arazas::Beszerzesi;
    /// Rows of the editor; 0: `szl_tetelszam` (80 when that is 0).
    int fixTetelszam = 0;

    // a new document
    bool ujKeszletmozgato = false; ///< `EGYEDIVEVO`
    QString ujFizmod = QStringLiteral("Készpénz");

    QStringList fizetesiModok;
    /// Header columns the kind writes (beyond `id`), in this order.
    QStringList fejOszlopok;
    /// Item columns the kind writes, in this order.
    QStringList tetelOszlopok;
    /// Columns of the list's type-ahead search, tried in this order.
    QStringList gepelesOszlopok;
    /// The type-ahead column after whose attempt the search box starts again, found or not
    /// (the name); empty: a found text stays.
    QString gepelesUrito;

    QString listaCim;
    QString szerkesztoCim;
    QString ablakKulcs;      ///< key of the saved window layouts
    QString lezartUzenet;    ///< shown when a closed document is to be modified
    QString partnerFelirat;  ///< "Eladó" or "Vevő"
    /// The header grid's pop-up menu; its keys work wherever the focus is in the window.
    QList<ListaMenuPont> listaMenu;
    /// "Mégse" of the list writes "xxx" into its search box and closes it (the cancel
    /// answer of a picker); false: the button does nothing.
    bool megseValaszol = true;
    /// "Javít" switches the header filters off before the editor opens, as "Új" does.
    bool javitasSzurokKi = false;
    /// The item editor's pop-up menu (a right click anywhere in it); its keys work wherever
    /// the focus is in the editor.
    QList<SzerkesztoMenuPont> szerkesztoMenu;

    bool keszletMozgato() const { return keszlethatas != Keszlethatas::Nincs; }
    bool ajanlatE() const { return fajta == Fajta::Ajanlat; }
    bool munkalapE() const { return fajta == Fajta::Munkalap; }
    bool fejOszlop(const QString& oszlop) const;
    /// The kind offers this payment mode (an empty one never).
    bool fizetesiMod(const QString& fizmod) const;
    bool tetelOszlop(const QString& oszlop) const;

    /// `KOD` + suffix (+ "/" + `telephely_kod` when set); empty for a kind without suffix.
    QString kodHosszu(const QString& kod, const QString& telephely_kod) const;
    int tetelSorok(const kozos::Beallitasok& b) const;
    /// The total payable `mindosszesen`: net + VAT, cash-rounded where the kind does it.
    double mindosszesen(double szamlft, double afaErtek, const QString& fizmod) const;

    static const BizonylatFajta& bevetelezes();
    static const BizonylatFajta& szallitolevel();
    static const BizonylatFajta& ajanlat();
    static const BizonylatFajta& munkalap();
};

} // namespace documents
