// The captions of the invoice print's variants: the domestic ones, the reverse-charge one
// and the bilingual foreign-currency one.
#include "invoicing/SzamlaNyomtatvany.h"

namespace invoicing {

namespace {

// Builds the domestic captions that the other variants start from; the standard, two-line and
// wider-name layouts all print these unchanged.
SzamlaNyomtatvany::Feliratok belfoldi()
{
    SzamlaNyomtatvany::Feliratok f;
    f.cim = QStringLiteral(" Számla");
    f.elonezetCim = QStringLiteral("Nyomtatási kép");
    f.elado = QStringLiteral("Eladó adatai:");
    f.vevo = QStringLiteral("Vevő adatai:");
    f.adoszam = QStringLiteral("Adószám: ");
    f.bank = QStringLiteral("Bankszámla: ");
    // The order is fixed: invoice number, payment mode, delivery date, issue date, due date,
    // order. The other variants replace entries by index (2 and 5), so reordering this list would
    // put their captions in the wrong slots.
    f.adatok = {QStringLiteral("Számlaszám"),          QStringLiteral("Fizetés módja"),
                QStringLiteral("Teljesítés dátuma:"),  QStringLiteral("Számla kelte:"),
                QStringLiteral("Fizetés határideje:"), QStringLiteral("Megrendelés módja")};
    f.sorszam = QStringLiteral("Ssz");
    f.cikkszam = QStringLiteral("Cikkszám");
    f.nev = QStringLiteral("Megnevezése");
    f.vtsz = QStringLiteral("VTSZ szám");
    f.mennyiseg = QStringLiteral("Mennyisége");
    f.egysegar = QStringLiteral("Nettó egységár");
    f.ertek = QStringLiteral("Nettó érték");
    f.afa = QStringLiteral("ÁFA");
    f.afaErtek = QStringLiteral("ÁFA érték");
    f.brutto = QStringLiteral("Bruttó érték");
    f.netto = QStringLiteral("Számla végösszege ÁFA nélkül: ");
    f.afaOsszeg = QStringLiteral("ÁFA összege: ");
    f.osszesen = QStringLiteral("Összesen:");
    f.kulcs = QStringLiteral("ÁFA");
    f.alap = QStringLiteral("Alap");
    f.kulcsAfa = QStringLiteral("ÁFA");
    f.kulcsOssz = QStringLiteral("Összesen");
    f.atado = QStringLiteral("Átadó");
    f.atvevo = QStringLiteral("Átvevő");
    f.azaz = QStringLiteral("azaz ");
    return f;
}

// Copies the domestic captions and overrides only some of them. Captions such as `mennyiseg`,
// `cikkszam`, `netto` and the summary labels stay as in the domestic set.
SzamlaNyomtatvany::Feliratok fad()
{
    SzamlaNyomtatvany::Feliratok f = belfoldi();
    f.cim = QStringLiteral("SZÁMLA");
    f.bank = QStringLiteral("Bank ");
    // Index 2 is the delivery date and index 5 is the order caption, which this variant prints as
    // the source document.
    f.adatok[2] = QStringLiteral("Teljesités dátuma:");
    f.adatok[5] = QStringLiteral("Eredet bizonylat");
    f.sorszam = QStringLiteral("Ssz.");
    f.nev = QStringLiteral("Áru,szolgáltatás megnevezése");
    f.vtsz = QStringLiteral("VTSZ");
    f.egysegar = QStringLiteral("Nettó eár (Ft)");
    f.ertek = QStringLiteral("Nettó érték (Ft)");
    f.afa = QStringLiteral("ÁFA %");
    f.afaErtek = QStringLiteral("ÁFA érték (Ft)");
    f.brutto = QStringLiteral("Bruttó érték (Ft)");
    return f;
}

// Hungarian first, the English counterpart on the next line of the caption.
SzamlaNyomtatvany::Feliratok deviza(const QString& devizakod)
{
    // The leading newline puts the currency on its own caption line. For "EUR" this gives "\n( EUR
    // )". The column fitting treats a line starting with "(" as one word, so the parenthesised
    // code is never split.
    const QString penznem = QStringLiteral("\n( ") + devizakod + QStringLiteral(" )");
    // Starts from the reverse-charge captions rather than the domestic ones, so any field not set
    // below, such as `vtsz` ("VTSZ"), keeps the reverse-charge text.
    SzamlaNyomtatvany::Feliratok f = fad();
    f.cim = QStringLiteral("Számla / Invoice");
    f.elonezetCim = QStringLiteral("Nyomtatási kép / Invoice preview");
    // these captions have a second one on paper that only repeats the Hungarian
    f.elado = QStringLiteral("Eladó adatai: / Eladó adatai:");
    f.vevo = QStringLiteral("Vevő adatai: / Vevő adatai:");
    f.adoszam = QStringLiteral("Adószám: / Adószám: ");
    f.bank = QStringLiteral("Bank:/ Bank: ");
    f.adatok = {QStringLiteral("Számlaszám\nNo. of Invoice:"),
                QStringLiteral("Fizetés módja\nPayment:"),
                QStringLiteral("Teljesités dátuma:\nDate of delivery:"),
                QStringLiteral("Számla kelte:\nDate of Invoice:"),
                QStringLiteral("Fizetés határideje:\nDeadline of payment:"),
                QStringLiteral("Megrendelés módja\nNumber of order")};
    f.sorszam = QStringLiteral("Ssz.\nNo.");
    // The foreign-currency layout has no article-number column, so this caption is left empty.
    f.cikkszam.clear();
    f.nev = QStringLiteral("Áru,szolgáltatás megnevezése\nName of product, article number");
    f.mennyiseg = QStringLiteral("Mennyisége\nQuantity");
    f.egysegar = QStringLiteral("Nettó eár \nNet unit price") + penznem;
    f.ertek = QStringLiteral("Nettó érték\nNet worth") + penznem;
    f.afa = QStringLiteral("ÁFA %\nVAT %");
    f.afaErtek = QStringLiteral("ÁFA érték \nVAT value") + penznem;
    f.brutto = QStringLiteral("Bruttó érték\nGross value") + penznem;
    f.netto = QStringLiteral("Végösszeg ÁFA nélkül: / Net sum: ");
    f.afaOsszeg = QStringLiteral("ÁFA összege: / VAT sum:");
    f.osszesen = QStringLiteral("Összesen: / Total sum:");
    f.kulcs.clear(); // the rows carry their rates
    f.alap = QStringLiteral("alap / alap");
    f.kulcsAfa = QStringLiteral("ÁFA / ÁFA");
    f.kulcsOssz = QStringLiteral("összesen / összesen");
    f.atado = QStringLiteral("Átadó / Transmitter");
    f.atvevo = QStringLiteral("Átvevő / Recipient");
    return f;
}

} // namespace

// `devizakod` is used only by the foreign-currency variant; for every other variant its value is
// ignored.
SzamlaNyomtatvany::Feliratok SzamlaNyomtatvany::Feliratok::valtozat(Valtozat v,
                                                                    const QString& devizakod)
{
    switch (v) {
    case Valtozat::Fad:
        return fad();
    case Valtozat::Deviza:
        return deviza(devizakod);
    case Valtozat::Normal:
    case Valtozat::Ketsoros:
    case Valtozat::HosszuNevu:
        // The three domestic variants differ only in their columns, not in their captions, so they
        // share the captions returned below.
        break;
    }
    // Also reached for any value outside the listed enumerators, since the switch has no default.
    return belfoldi();
}

} // namespace invoicing
