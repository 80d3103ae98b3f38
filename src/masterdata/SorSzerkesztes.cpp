/*
 * Edits one register row in memory: values are kept under lower-cased column names, and saving
 * writes only the writable columns through the cursor. A new row has key 0 and writes all its
 * values on the first save. After each save, ujraolvas reloads the stored row, so later saves
 * write only what differs from it. Cancelling removes a row that was new and was saved meanwhile.
 */
#include "masterdata/SorSzerkesztes.h"

namespace masterdata {

namespace {

// A NULL and an empty text look the same in a dialog: neither is a change.
bool azonosErtek(const QVariant& a, const QVariant& b)
{
    const bool uresA = a.isNull() || (a.typeId() == QMetaType::QString && a.toString().isEmpty());
    const bool uresB = b.isNull() || (b.typeId() == QMetaType::QString && b.toString().isEmpty());
    if (uresA || uresB)
        return uresA == uresB;
    // Example: the int 5 and the text "5" count as the same, through their text.
    return a == b || a.toString() == b.toString();
}

} // namespace

SorSzerkesztes::SorSzerkesztes(Kurzor& kurzor, const QVariantMap& ujErtekek)
    : m_kurzor(kurzor), m_uj(true), m_ertekek(kisbetus(ujErtekek))
{
}

SorSzerkesztes::SorSzerkesztes(Kurzor& kurzor, qlonglong kulcs)
    : m_kurzor(kurzor), m_kulcs(kulcs)
{
    ujraolvas();
}

QVariantMap SorSzerkesztes::kisbetus(const QVariantMap& ertekek)
{
    QVariantMap out;
    for (auto it = ertekek.begin(); it != ertekek.end(); ++it)
        out.insert(it.key().toLower(), it.value());
    return out;
}

QVariant SorSzerkesztes::ertek(const QString& oszlop) const
{
    return m_ertekek.value(oszlop.toLower());
}

QString SorSzerkesztes::szoveg(const QString& oszlop) const
{
    return ertek(oszlop).toString();
}

void SorSzerkesztes::beallit(const QString& oszlop, const QVariant& ertek)
{
    m_ertekek.insert(oszlop.toLower(), ertek);
}

QVariantMap SorSzerkesztes::irando() const
{
    const QStringList& irhato = m_kurzor.leiro().irhatoOszlopok;
    QVariantMap out;
    for (auto it = m_ertekek.begin(); it != m_ertekek.end(); ++it) {
        if (!irhato.contains(it.key(), Qt::CaseInsensitive))
            continue;
        // Key 0, a row not saved yet, writes every writable value; otherwise only the values that
        // differ from the stored ones are written.
        if (m_kulcs == 0 || !azonosErtek(it.value(), m_tarolt.value(it.key())))
            out.insert(it.key(), it.value());
    }
    return out;
}

QString SorSzerkesztes::hiba() const
{
    // A new row is checked whole, so that an empty code is caught too.
    const Leiro& l = m_kurzor.leiro();
    QVariantMap ellenorzendo = irando();
    // The code column is added empty only when it is absent, so mentesiHiba sees it and can refuse
    // an unsaved row without a code.
    if (m_kulcs == 0 && l.uresKodNemMentheto && !ellenorzendo.contains(l.kodOszlop.toLower()))
        ellenorzendo.insert(l.kodOszlop.toLower(), QString());
    return m_kurzor.mentesiHiba(ellenorzendo);
}

void SorSzerkesztes::ment()
{
    const QVariantMap adatok = irando();
    if (m_kulcs == 0)
        m_kulcs = m_kurzor.beszur(adatok);
    else
        m_kurzor.modosit(m_kulcs, adatok);
    ujraolvas();
}

void SorSzerkesztes::ujraolvas()
{
    m_tarolt = kisbetus(m_kurzor.sorKulccsal(m_kulcs));
    m_ertekek = m_tarolt;
}

void SorSzerkesztes::elvet()
{
    // An existing row is never deleted here.
    if (m_uj && m_kulcs != 0) {
        m_kurzor.torol(m_kulcs);
        m_kulcs = 0;
        m_tarolt.clear();
    }
}

} // namespace masterdata
