// The line grid of the item editor: the walk on Enter and the pickers it opens.
#include "invoicing/windows/SzamlaSzerkesztoAblak.h"

#include "kozos/windows/TetelRacs.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace invoicing::windows {

namespace {

// The grid's columns by index, as the users know them; a family with the zero-rate meaning
// column has it after the VAT, and the columns from the quantity on one further.
enum Oszlop { Cikkszam = 2, ItjUgro = 4, Itj = 5, Mennyiseg = 7, Egysegar = 9, Kedvezmeny = 10 };

} // namespace

bool SzamlaSzerkesztoAblak::tetelBillentyu(int sor, int eredeti, const QKeyEvent& k)
{
    const int eltolas = m_sz.csalad().tetelNullkulcs ? 1 : 0;
    int oszlop = eredeti;
    if (eltolas && eredeti >= Mennyiseg)
        oszlop = eredeti == Mennyiseg ? -1 : eredeti - eltolas; // -1: the zero-rate meaning
    const bool enter = k.key() == Qt::Key_Return || k.key() == Qt::Key_Enter;
    const bool karakter = !k.text().isEmpty() && k.text()[0].isPrint();
    if (!enter && !(karakter && oszlop <= Cikkszam))
        return false;
    if (enter) {
        m_sz.osszesites();
        switch (oszlop) {
        case Cikkszam:
            cikkValasztas(sor);
            break;
        case ItjUgro:
            m_racs->kijeloles(sor, Itj);
            vtszValasztas(sor);
            break;
        case Mennyiseg:
            m_racs->kijeloles(sor, Egysegar + eltolas);
            break;
        case Egysegar:
            m_racs->kijeloles(sor, Cikkszam);
            break;
        case Kedvezmeny:
            m_sz.ujraarazas(sor);
            // reverse charge goes on to the next line, as after the price
            if (m_sz.csalad().forditottAfa)
                m_racs->kijeloles(sor, Cikkszam);
            break;
        default:
            break;
        }
        tetelekFrissitese();
    }
    // On the number and code cells every key steps to the next line's code.
    if (m_racs->oszlop() <= Cikkszam) {
        m_racs->kijeloles(m_racs->sor() + 1, Cikkszam);
        // with a barcode reader the next part is scanned
        if (enter && m_sz.vonalkodOlvaso()) {
            m_vonalkod->clear();
            m_vonalkod->setFocus();
        }
    }
    return true;
}

void SzamlaSzerkesztoAblak::cikkValasztas(int sor)
{
    if (!m_valasztok.katalogus)
        return;
    const SzamlaTetel& t = m_sz.tetelek()[sor];
    const bool munka = !t.cikkszam.isEmpty() && !t.anyag;
    const auto v = m_valasztok.katalogus(t.cikkszam, munka);
    if (!v || !v->valasz.elfogadva)
        return;
    m_sz.tetelValasztas(sor, *v);
    tetelekFrissitese();
    m_racs->kijeloles(sor, Mennyiseg + (m_sz.csalad().tetelNullkulcs ? 1 : 0));
}

void SzamlaSzerkesztoAblak::vtszValasztas(int sor)
{
    if (!m_valasztok.vtsz)
        return;
    if (const auto v = m_valasztok.vtsz(m_sz.tetelek()[sor].itj))
        m_sz.vtszValasztas(sor, v->kod);
}

void SzamlaSzerkesztoAblak::tetelekFrissitese()
{
    m_racs->modell()->frissites();
    osszesenMutatas();
}

void SzamlaSzerkesztoAblak::bizonylatMasolas(SzamlaBizonylatMasolas::Forras forras)
{
    if (!m_valasztok.bizonylat)
        return;
    fejAtvetel();
    const auto bizonylat = m_valasztok.bizonylat(forras);
    SzamlaBizonylatMasolas(m_sz).masolas(forras, bizonylat);
    fejMutatas();
    tetelekFrissitese();
    m_racs->kijeloles(0, Cikkszam);
}

void SzamlaSzerkesztoAblak::jarmuValasztas()
{
    if (!m_valasztok.jarmu)
        return;
    if (const auto v = m_valasztok.jarmu(m_sz.fej().rendszam)) {
        fejAtvetel();
        m_sz.jarmuValasztas(v->sor, m_alvazszam->isChecked(), m_motorszam->isChecked());
        fejMutatas();
    }
}

void SzamlaSzerkesztoAblak::dolgozoValasztas()
{
    if (!m_valasztok.dolgozo)
        return;
    if (const auto v = m_valasztok.dolgozo(m_sz.fej().uikod)) {
        fejAtvetel();
        m_sz.dolgozoValasztas(v->kod);
        fejMutatas();
    }
}

void SzamlaSzerkesztoAblak::szamlaszoveg()
{
    if (!m_valasztok.szamlaszoveg)
        return;
    if (const auto v = m_valasztok.szamlaszoveg({})) {
        fejAtvetel();
        m_sz.szamlaszovegHozzafuzes(v->mezo(QStringLiteral("INFORMACIO")).toString());
        fejMutatas();
    }
}

} // namespace invoicing::windows
