/*
 * Copies a picked document's items into the invoice editor's lines and adjusts the invoice's stock
 * flag and, for a quote, its vehicle and customer. masolas sets the flag according to the source,
 * converts each item with szamlaTetel, puts it in the next empty line or appends a new one, and
 * totals through the editor. The counts come back in Eredmeny.
 */
#include "invoicing/SzamlaBizonylatMasolas.h"

#include "platform/ui/Messages.h"
#include "masterdata/KeszletMozgas.h"

namespace invoicing {

namespace {

SzamlaTetel szamlaTetel(const documents::BizonylatTetel& d, const QString& szamlaKod,
                        masterdata::KeszletMozgas& mozgas)
{
    SzamlaTetel t;
    t.kod = szamlaKod;
    t.cikkszam = d.cikkszam;
    t.keszlet = d.keszlet;
    t.itj = d.itj;
    t.nev = d.nev;
    t.megyseg = d.megyseg;
    // The item tables keep whole VAT rates.
    t.afa = qRound(d.afa);
    t.egysegar = d.egysegar;
    // The part marker and the cost price keep the invoice's stock and value rules right.
    t.anyag = d.anyag;
    // Part lines take their cost from mozgas.onkoltseg, given the source's cost; other lines keep
    // the source's cost as it is.
    t.beszar = d.anyag ? mozgas.onkoltseg(d.cikkszam, d.beszar) : d.beszar;
    return t;
}

} // namespace

SzamlaBizonylatMasolas::SzamlaBizonylatMasolas(SzamlaSzerkeszto& szerkeszto) : m_sz(szerkeszto)
{
}

SzamlaBizonylatMasolas::Eredmeny
SzamlaBizonylatMasolas::masolas(Forras forras, const std::optional<MasolandoBizonylat>& bizonylat)
{
    Eredmeny e;
    if (!bizonylat) {
        m_sz.osszesites();
        return e;
    }
    SzamlaFej& fej = m_sz.fej();
    // A work sheet never took its parts out of stock: the invoice keeps its flag for them.
    if (forras == Forras::Szallitolevel) {
        e.keszletKikapcsolva = fej.egyedivevo;
        fej.egyedivevo = false;
    } else if (forras == Forras::Ajanlat && bizonylat->fej.egyedivevo && fej.egyedivevo) {
        fej.egyedivevo = false;
        e.keszletKikapcsolva = true;
        platform::ui::info(QString::fromUtf8(kAjanlatKeszlet));
    }

    masterdata::KeszletMozgas mozgas(m_sz.db());
    QList<SzamlaTetel>& sorok = m_sz.tetelek();
    qsizetype hely = 0;
    while (hely < sorok.size() && sorok[hely].kitoltott())
        ++hely;
    for (const documents::BizonylatTetel& d : bizonylat->tetelek) {
        while (hely < sorok.size() && sorok[hely].kitoltott())
            ++hely;
        const SzamlaTetel t = szamlaTetel(d, fej.kod, mozgas);
        if (hely < sorok.size()) {
            sorok[hely] = t;
        } else {
            sorok << t;
            ++e.ujSorok;
        }
        ++hely;
        ++e.masolt;
    }

    if (forras == Forras::Ajanlat) {
        fej.rendszam = bizonylat->fej.rendszam;
        fej.gyartmany = bizonylat->fej.gyartmany;
        fej.tipus = bizonylat->fej.tipus;
        fej.avkod = bizonylat->fej.avkod;
        fej.kmoraallas = bizonylat->fej.kmoraallas;
        // vevoBeolvasas runs only after avkod has been set from the quote.
        m_sz.vevoBeolvasas();
    }
    m_sz.osszesites();
    return e;
}

} // namespace invoicing
