/*
 * Prints the main store's stock, valued at purchase or at sale price. jellemzok gives the texts
 * and price mask for each kind, and fejlec turns them into the list header. The constructor lays
 * out seven columns, sums ertek and prints that sum once with the price mask. The list prints
 * nothing when no row arrives.
 */
#include "documents/KeszletListaNyomtatvany.h"

namespace documents {

using platform::report::amountSample;
using platform::report::Column;
using platform::report::Sum;

namespace {

struct Jellemzok {
    const char* nev;
    const char* cim;
    const char* nevOszlop;
    const char* arOszlop;
    const char* arMaszk;
    const char* osszesito;
};

// Returns one of two function-local statics, so the pointers inside it stay valid for the whole
// run.
const Jellemzok& jellemzok(KeszletLista::Ar ar)
{
    static const Jellemzok beszerzesi{
        "Pillanatnyi készlet listája  beszerzési  áron",
        "Főraktár aktuális készlete beszerzési áron", "Megnevezés", "Beszerzési ár",
        "###,###,##,##0.00 Ft", "Kinyomtatott készlet összértéke beszerzési áron "};
    static const Jellemzok eladasi{
        "Pillanatnyi készlet listája  eladási áron", "Főraktár aktuális készlete eladási áron",
        "Megnevezése", "Eladási eár.", "###,###,##0.00 Ft",
        "Kinyomtatott készlet összértéke eladási áron "};
    return ar == KeszletLista::Ar::Beszerzesi ? beszerzesi : eladasi;
}

kozos::ListaNyomtatvany::Fej fejlec(const kozos::Beallitasok& b, KeszletLista::Ar ar)
{
    const Jellemzok& j = jellemzok(ar);
    kozos::ListaNyomtatvany::Fej f;
    f.nev = QString::fromUtf8(j.nev);
    f.cim = QString::fromUtf8(j.cim);
    // The purchase list's second seller line is the company's own address; the sale list's is the
    // postcode and city.
    f.eladoMasodikSor = ar == KeszletLista::Ar::Beszerzesi ? b.sajat_cim : b.sajat_irszam_varos;
    return f;
}

} // namespace

KeszletListaNyomtatvany::KeszletListaNyomtatvany(const kozos::Beallitasok& beallitasok,
                                                 KeszletLista::Ar ar)
    : DokumentumListaNyomtatvany(beallitasok, fejlec(beallitasok, ar))
{
    const Jellemzok& j = jellemzok(ar);
    // The price column and the value column share this mask, so each list formats the two alike.
    const QString arMaszk = QString::fromLatin1(j.arMaszk);
    const auto jobb = Qt::AlignRight | Qt::AlignVCenter;
    // Both lists show the unit after the quantity, under no title of its own.
    const QString arMinta = amountSample(arMaszk);
    oszlopok({
        {Column{.title = QStringLiteral("Cikkszám"), .field = "KOD"},
         QStringLiteral("0000000000")},
        {Column{.title = QString::fromUtf8(j.nevOszlop), .field = "NEV"}},
        {Column{.title = QStringLiteral("VTSZ,"), .field = "ITJSZTJ"}, QStringLiteral("00000000")},
        {Column{.title = QString::fromUtf8(j.arOszlop), .field = "ar", .mask = arMaszk,
                .alignment = jobb},
         arMinta},
        {Column{.title = QStringLiteral("Készleten"), .field = "KESZLET",
                .mask = QStringLiteral("0.00"), .alignment = jobb},
         QStringLiteral("-99999,99")},
        {Column{.title = {}, .field = "MEGYSEG"}, QStringLiteral("doboz")},
        {Column{.title = QStringLiteral("Értéke"), .field = "ertek", .mask = arMaszk,
                .alignment = jobb},
         arMinta},
    });
    // Only the value column is summed; the price and the stock are not.
    setSums({Sum::of(QStringLiteral("ertek"))});
    // The total line takes its label from the kind's table and uses the price mask, so it matches
    // the value column.
    setOsszesitok({{QString::fromUtf8(j.osszesito), QStringLiteral("ertek"), arMaszk}});
    setUresenSemmit();
}

} // namespace documents
