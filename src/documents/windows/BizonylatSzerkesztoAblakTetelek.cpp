// The item grid of the editor: the kind's walk on Enter and the pickers it opens.
#include "documents/windows/BizonylatSzerkesztoAblak.h"

#include "documents/windows/BizonylatOszlopok.h"
#include "kozos/windows/ListaBillentyuk.h"
#include "kozos/windows/TetelRacs.h"

#include <QKeyEvent>

namespace documents::windows {

// Returns whether the grid key was handled. Enter always is: the column's step runs through
// tetelEnter, then the grid and the totals refresh. A printable key is taken only on a column up
// to utolsoZartOszlop, and any other key goes back to the grid.
bool BizonylatSzerkesztoAblak::tetelBillentyu(int sor, int oszlop, const QKeyEvent& k)
{
    const bool enter = kozos::windows::enterBillentyu(k);
    const bool karakter = !k.text().isEmpty() && k.text()[0].isPrint();
    const int utolsoZart = utolsoZartOszlop();
    if (!enter && !(karakter && oszlop <= utolsoZart))
        return false;
    if (enter) {
        m_sz.osszesites();
        tetelEnter(sor, m_racs->modell()->oszlopok()[oszlop].mezo);
        tetelekFrissitese();
    }
    // A key that found the cursor there and left it there (a cancelled pick) moves it on.
    if (oszlop <= utolsoZart && m_racs->oszlop() <= utolsoZart) {
        // The target is kezdoOszlopbol's cel, on the next row when kovetkezoSor is set.
        const BizonylatOszlopok::Lepes& l = m_oszlopok.kezdoOszlopbol;
        kijeloles(m_racs->sor() + (l.kovetkezoSor ? 1 : 0), l.cel);
    }
    return true;
}

// The columns before the first one typed into only take the cursor on.
int BizonylatSzerkesztoAblak::utolsoZartOszlop() const
{
    // Example: with CIKKSZAM at column 2, the closed columns are 0–1 when the code can be typed,
    // and 0–2 otherwise.
    const int cikkszam = m_racs->modell()->oszlop(QStringLiteral("CIKKSZAM"));
    return m_oszlopok.cikkszamGepelheto ? cikkszam - 1 : cikkszam;
}

void BizonylatSzerkesztoAblak::zartOszlopElhagyasa()
{
    // The cursor stays on the same row, unlike the move in tetelBillentyu.
    if (m_racs->oszlop() <= utolsoZartOszlop())
        kijeloles(m_racs->sor(), m_oszlopok.kezdoOszlopbol.cel);
}

// Only the article code answers a double click: with the catalogue, as Enter there does.
bool BizonylatSzerkesztoAblak::tetelDuplaKattintas(int sor, int oszlop)
{
    if (oszlop != m_racs->modell()->oszlop(QStringLiteral("CIKKSZAM")))
        return false;
    m_sz.osszesites();
    cikkValasztas(sor);
    tetelekFrissitese();
    return true;
}

void BizonylatSzerkesztoAblak::tetelEnter(int sor, const QString& mezo)
{
    // The code and NEVUGRATO columns open pickers and return before the enterUtan step; NEVUGRATO
    // first moves the cursor to ITJ.
    if (mezo == u"CIKKSZAM") {
        cikkValasztas(sor);
        return;
    }
    if (mezo == u"NEVUGRATO") {
        kijeloles(sor, QStringLiteral("ITJ"));
        vtszValasztas(sor);
        return;
    }
    // The price conversion runs only on a Bevetelezes. DOLGOZO1 opens the employee picker on the
    // row's current value.
    if (mezo == u"EGYSEGAR" && (m_fajta.fajta == BizonylatFajta::Fajta::Bevetelezes))
        m_sz.bruttoArAtvaltas(sor);
    else if (mezo == u"KEDVEZMENY")
        m_sz.ujraarazas(sor);
    else if (mezo == u"DOLGOZO1" && m_valasztok.dolgozo) {
        if (const auto v = m_valasztok.dolgozo(m_sz.tetelek()[sor].dolgozo1))
            m_sz.tetelMezoBeallitas(sor, mezo, v->kod);
    }
    const auto lepes = m_oszlopok.enterUtan.constFind(mezo);
    // A column not in enterUtan leaves the cursor where it is.
    if (lepes != m_oszlopok.enterUtan.cend())
        kijeloles(sor + (lepes->kovetkezoSor ? 1 : 0), lepes->cel);
}

void BizonylatSzerkesztoAblak::cikkValasztas(int sor)
{
    if (!m_valasztok.katalogus)
        return;
    const BizonylatTetel& t = m_sz.tetelek()[sor];
    // A line with a code but no part marker opens the labour table; an empty code opens the parts
    // table.
    const bool munka = !t.cikkszam.isEmpty() && !t.anyag;
    const auto v = m_valasztok.katalogus(t.cikkszam, munka);
    // When the pick is cancelled or not accepted, the line and the cursor stay as they were.
    if (!v || !v->valasz.elfogadva)
        return;
    m_sz.tetelValasztas(sor, *v);
    tetelekFrissitese();
    kijeloles(sor, m_oszlopok.valasztasUtan);
}

void BizonylatSzerkesztoAblak::vtszValasztas(int sor)
{
    if (!m_valasztok.vtsz)
        return;
    if (const auto v = m_valasztok.vtsz(m_sz.tetelek()[sor].itj))
        m_sz.vtszValasztas(sor, v->kod);
}

void BizonylatSzerkesztoAblak::kijeloles(int sor, const QString& mezo)
{
    // Columns are named by field, and the model turns the name into the grid's index.
    m_racs->kijeloles(sor, m_racs->modell()->oszlop(mezo));
}

void BizonylatSzerkesztoAblak::tetelekFrissitese()
{
    m_racs->modell()->frissites();
    osszesenMutatas();
}

} // namespace documents::windows
