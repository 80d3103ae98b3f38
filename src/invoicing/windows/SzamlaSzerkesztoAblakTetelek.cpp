// The line grid of the item editor: the walk on Enter and the pickers it opens.
#include "invoicing/windows/SzamlaSzerkesztoAblak.h"

#include "kozos/windows/TetelRacs.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace invoicing::windows {

namespace {

// The code column: the same index in every family, and the cells before it step on.
constexpr int kCikkszam = 2;

} // namespace

// Converts a Latin-1 field name and resolves it through the QString overload, so family field
// literals map to grid columns.
int SzamlaSzerkesztoAblak::oszlopa(const char* mezo) const
{
    return oszlopa(QString::fromLatin1(mezo));
}

int SzamlaSzerkesztoAblak::oszlopa(const QString& mezo) const
{
    return m_racs->modell()->oszlop(mezo);
}

// Returns true when the key counts as handled. A key other than Enter is taken only when it types
// a printable character on a column up to the code column. On later columns, or for a non-printing
// key, false hands the key back.
bool SzamlaSzerkesztoAblak::tetelBillentyu(int sor, int oszlop, const QKeyEvent& k)
{
    const SzamlaCsalad& c = m_sz.csalad();
    const bool enter = k.key() == Qt::Key_Return || k.key() == Qt::Key_Enter;
    const bool karakter = !k.text().isEmpty() && k.text()[0].isPrint();
    if (!enter) {
        // A letter on the cells up to the code steps on, or (only Enter acting) does nothing.
        if (!karakter || oszlop > kCikkszam)
            return false;
        if (c.barmelyBillentyu)
            utoLepes();
        return true;
    }
    // On every Enter, totals are recomputed first, before any step or picker runs.
    m_sz.osszesites();
    // the walk goes by the column's field: families order their columns differently
    const auto& oszlopok = m_racs->modell()->oszlopok();
    // A column outside the model gives an empty field name. Like any field the family does not
    // list, it then gets the map's default-constructed step.
    const QString mezo = oszlop >= 0 && oszlop < oszlopok.size() ? oszlopok[oszlop].mezo
                                                                   : QString();
    // The step comes before the picker, so `cikkValasztas`, which steps again after its pick,
    // overrides it; `utoLepes` still runs last.
    lepes(sor, c.enterLepesek.value(mezo));
    if (mezo == u"CIKKSZAM") {
        cikkValasztas(sor);
    } else if (mezo == u"ijtugrato") {
        vtszValasztas(sor);
    } else if (mezo == u"AFA") {
        m_sz.nullkulcsPotlas(sor);
    } else if (mezo == u"KEDVEZMENY" || mezo == u"SZAZALEK1" || mezo == u"LISTAAR") {
        m_sz.ujraarazas(sor);
    }
    tetelekFrissitese();
    utoLepes();
    return true;
}

// An empty target field leaves the selection where it is. Otherwise the selection goes to that
// field's column, one row down when `kovetkezoSor` is set (row 3 goes to row 4).
void SzamlaSzerkesztoAblak::lepes(int sor, const SzamlaCsalad::RacsLepes& l)
{
    if (!l.mezo.isEmpty())
        m_racs->kijeloles(sor + (l.kovetkezoSor ? 1 : 0), oszlopa(l.mezo));
}

void SzamlaSzerkesztoAblak::utoLepes()
{
    const SzamlaCsalad& c = m_sz.csalad();
    // Acts only while the cursor column is at or before the column of the family's `utoLepesIg`
    // field: if that field is column 5, a cursor on column 6 stays put.
    if (m_racs->oszlop() > oszlopa(c.utoLepesIg))
        return;
    m_racs->kijeloles(m_racs->sor() + (c.utoLepesKovetkezoSor ? 1 : 0), kCikkszam);
    // with a barcode reader the next part is scanned
    if (m_sz.vonalkodOlvaso()) {
        m_vonalkod->clear();
        m_vonalkod->setFocus();
    }
}

void SzamlaSzerkesztoAblak::cikkValasztas(int sor)
{
    if (!m_valasztok.katalogus)
        return;
    const SzamlaCsalad& c = m_sz.csalad();
    const SzamlaTetel& t = m_sz.tetelek()[sor];
    // The catalogue opens on the line's code only in families that ask for it. With no code it
    // opens the parts table; a line with a code that is not marked `anyag` opens the labour table.
    const QString kod = c.katalogusTetelKodjan ? t.cikkszam : QString();
    const bool munka = !kod.isEmpty() && !t.anyag;
    const auto v = m_valasztok.katalogus(kod, munka);
    // `v` can also hold a cancelled pick, so whether the row was taken comes from
    // `tetelValasztas`, and that result chooses the step that follows.
    const bool atvett = v && m_sz.tetelValasztas(sor, *v);
    tetelekFrissitese();
    if (v && v->munka() && !c.munkaLapUtan.mezo.isEmpty())
        lepes(sor, c.munkaLapUtan);
    else
        lepes(sor, atvett ? c.valasztasUtan : c.elvetveUtan);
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
    // Header edits are taken into the editor before the copy and shown again after it. The copy
    // runs on whatever the picker returned, including nothing.
    fejAtvetel();
    const auto bizonylat = m_valasztok.bizonylat(forras);
    SzamlaBizonylatMasolas(m_sz).masolas(forras, bizonylat);
    fejMutatas();
    tetelekFrissitese();
    m_racs->kijeloles(0, kCikkszam);
}

void SzamlaSzerkesztoAblak::jarmuValasztas()
{
    if (!m_valasztok.jarmu)
        return;
    if (const auto v = m_valasztok.jarmu(m_sz.fej().rendszam)) {
        fejAtvetel();
        // The two checkbox states go along with the chosen vehicle row. The header is taken and
        // redrawn only when a row was chosen.
        m_sz.jarmuValasztas(v->sor, m_alvazszam->isChecked(), m_motorszam->isChecked());
        fejMutatas();
    }
}

void SzamlaSzerkesztoAblak::dolgozoValasztas()
{
    if (!m_valasztok.dolgozo || !m_sz.csalad().dolgozoValasztas)
        return;
    if (const auto v = m_valasztok.dolgozo(m_sz.fej().uikod)) {
        fejAtvetel();
        m_sz.dolgozoValasztas(v->kod);
        fejMutatas();
    }
}

void SzamlaSzerkesztoAblak::szamlaszoveg()
{
    if (!m_valasztok.szamlaszoveg || !m_sz.csalad().szamlaszovegValasztas)
        return;
    // Opens the picker with an empty code and appends the chosen row's INFORMACIO text.
    if (const auto v = m_valasztok.szamlaszoveg({})) {
        fejAtvetel();
        m_sz.szamlaszovegHozzafuzes(v->mezo(QStringLiteral("INFORMACIO")).toString());
        fejMutatas();
    }
}

} // namespace invoicing::windows
