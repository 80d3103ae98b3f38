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

int SzamlaSzerkesztoAblak::oszlopa(const char* mezo) const
{
    return m_racs->modell()->oszlop(QString::fromLatin1(mezo));
}

bool SzamlaSzerkesztoAblak::tetelBillentyu(int sor, int oszlop, const QKeyEvent& k)
{
    const bool enter = k.key() == Qt::Key_Return || k.key() == Qt::Key_Enter;
    const bool karakter = !k.text().isEmpty() && k.text()[0].isPrint();
    if (!enter && !(karakter && oszlop <= kCikkszam))
        return false;
    if (enter) {
        m_sz.osszesites();
        // the walk goes by the column's field: families order their columns differently
        const auto& oszlopok = m_racs->modell()->oszlopok();
        const QString mezo = oszlop >= 0 && oszlop < oszlopok.size() ? oszlopok[oszlop].mezo
                                                                       : QString();
        const auto ez = [&mezo](const char* m) { return mezo == QLatin1String(m); };
        if (ez("CIKKSZAM")) {
            cikkValasztas(sor);
        } else if (ez("ijtugrato")) {
            m_racs->kijeloles(sor, oszlopa("ITJ"));
            vtszValasztas(sor);
        } else if (ez("KESZLET")) {
            const int ar = oszlopa("EGYSEGAR");
            m_racs->kijeloles(sor, ar >= 0 ? ar : oszlopa("LISTAAR"));
        } else if (ez("EGYSEGAR") || ez("LISTAAR")) {
            m_racs->kijeloles(sor, kCikkszam);
        } else if (ez("KEDVEZMENY") || ez("SZAZALEK1")) {
            m_sz.ujraarazas(sor);
            // reverse charge goes on to the next line, as after the price
            if (m_sz.csalad().forditottAfa)
                m_racs->kijeloles(sor, kCikkszam);
        }
        tetelekFrissitese();
    }
    // On the number and code cells every key steps to the next line's code.
    if (m_racs->oszlop() <= kCikkszam) {
        m_racs->kijeloles(m_racs->sor() + 1, kCikkszam);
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
    m_racs->kijeloles(sor, oszlopa("KESZLET"));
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
    m_racs->kijeloles(0, kCikkszam);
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
