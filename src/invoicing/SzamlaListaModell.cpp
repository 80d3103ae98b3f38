/*
 * Defines the grid columns for each family kind, and a table model that shows a masterdata::Kurzor
 * through them. A column reads a stored field, computes a value from the row, or, for forint
 * columns, takes an amount from SzamlaListaForintok::lap for its page; each column also carries
 * SQL that renders the same text as the grid, which szuroOszlopok collects for the cursor's
 * filters. The model holds only a row count and page caches: the cursor's view change resets the
 * model, and a data change drops the caches and marks every cell changed.
 */
#include "invoicing/SzamlaListaModell.h"

#include "platform/text/Dates.h"
#include "platform/text/Numbers.h"
#include "invoicing/SzamlaListaForintok.h"
#include "invoicing/SzamlaSzamitas.h"
#include "kozos/SzamlaOsszegzes.h"
#include "masterdata/Kurzor.h"


namespace invoicing {

namespace {

using F = ListaOszlop::Fajta;

// An amount as the grid shows it: two decimals after a comma, thousands apart by a blank.
QString osszegSql(const QString& kifejezes)
{
    // Commas are replaced before the point, or the decimal comma would turn into a blank. Example:
    // 1234567.891 gives "1,234,567.89", then "1 234 567.89", then "1 234 567,89".
    return QStringLiteral("REPLACE(REPLACE(FORMAT(%1, 2), ',', ' '), '.', ',')").arg(kifejezes);
}

// The text a stored field shows as, for the column filters (empty: as stored).
QString mezoSql(const QString& nev, F fajta)
{
    // Backquoted field of alias t, the header row in the cursor's query.
    const QString o = QStringLiteral("t.`%1`").arg(nev);
    switch (fajta) {
    case F::Osszeg:
        return osszegSql(o);
    case F::Datum:
        return QStringLiteral("DATE_FORMAT(%1, '%Y.%m.%d.')").arg(o);
    case F::Szam:
        return QStringLiteral("REPLACE(%1, '.', ',')").arg(o);
    case F::Szoveg:
        break;
    }
    return {};
}

// Stored-field column: no computing function, filter SQL from mezoSql, default width 80.
ListaOszlop mezo(const char* nev, const char* cim, F fajta = F::Szoveg, int szelesseg = 80)
{
    const QString n = QString::fromLatin1(nev);
    return {n, QString::fromUtf8(cim), fajta, szelesseg, {}, mezoSql(n, fajta)};
}

// The gross with the cash rounding to 0 or 5 forints of a "Ké…" payment mode.
constexpr auto kMindosszesenSql =
    "IF(BINARY t.FIZMOD LIKE 'Ké%', SIGN(@s) * (ROUND(ABS(@s)) - MOD(ROUND(ABS(@s)), 10) + "
    "CASE WHEN MOD(ROUND(ABS(@s)), 10) BETWEEN 3 AND 7 THEN 5 "
    "WHEN MOD(ROUND(ABS(@s)), 10) >= 8 THEN 10 ELSE 0 END), @s)";

ListaOszlop mindosszesen(const char* cim)
{
    // The @s placeholder becomes the gross with NULLs counted as 0. Example: 1234.4 rounds to
    // 1234, last digit 4 gives 1230 + 5 = 1235; 1238 gives 1240; -1232 gives -1230. The grid's own
    // value comes from SzamlaSzamitas::mindosszesen; this SQL is only what the filter matches.
    const QString sql = QString::fromUtf8(kMindosszesenSql)
                            .replace(QStringLiteral("@s"),
                                     QStringLiteral("(COALESCE(t.SZAMLFT, 0) + "
                                                    "COALESCE(t.AFA_ERTEK, 0))"));
    return {QStringLiteral("mindosszesen"), QString::fromUtf8(cim), F::Osszeg, 110,
            [](const platform::db::Row& s) {
                return QVariant(SzamlaSzamitas::mindosszesen(
                    platform::asNumber(s.value(QStringLiteral("SZAMLFT"))),
                    platform::asNumber(s.value(QStringLiteral("AFA_ERTEK"))),
                    s.text(QStringLiteral("FIZMOD"))));
            },
            osszegSql(sql)};
}

ListaOszlop keszletbol()
{
    // The filter text is "R" when EGYEDIVEVO is set and "x" otherwise; the grid text comes from
    // SzamlaSzamitas::keszletbol.
    return {QStringLiteral("keszletbol"), QStringLiteral("R"), F::Szoveg, 24,
            [](const platform::db::Row& s) {
                return QVariant(SzamlaSzamitas::keszletbol(
                    platform::asFlag(s.value(QStringLiteral("EGYEDIVEVO")))));
            },
            QStringLiteral("IF(t.EGYEDIVEVO, 'R', 'x')")};
}

// A foreign-currency invoice's amount in forints, summed from its lines as its print gives it.
ListaOszlop forintban(const char* nev, bool netto, const char* cim, const SzamlaCsalad& c)
{
    // No field and no function: ertek sees the forint kind and reads the page's amounts; the
    // filter reads the table that SzamlaListaForintok fills when such a filter is set.
    ListaOszlop l{QString::fromLatin1(nev), QString::fromUtf8(cim), F::Osszeg, 100, {}};
    l.forint = netto ? ListaOszlop::Forint::Netto : ListaOszlop::Forint::Afa;
    l.tetelTabla = c.tetelTabla;
    l.szuroSql = osszegSql(SzamlaListaForintok::szuroErtekSql(c, netto));
    return l;
}

} // namespace

QList<ListaOszlop> SzamlaListaModell::szamlazasOszlopok(const SzamlaCsalad& c)
{
    // The currency layout is checked first, so a family with both flags gets it; the domestic
    // layout adds the plate and the cash-rounded gross.
    if (c.deviza)
        return {mezo("KOD", "Számlaszám", F::Szoveg, 90), mezo("DEVIZAKOD", "Dev", F::Szoveg, 40),
                mezo("AVKOD", "Vevo", F::Szoveg, 50), mezo("AVNEV", "Vevő neve", F::Szoveg, 200),
                mezo("SZAMLFT", "Alap.össz:", F::Osszeg, 100),
                mezo("AFA_ERTEK", "ÁFA érték", F::Osszeg, 100),
                mezo("DATUM", "Kiáll.dátuma", F::Datum, 85), keszletbol(),
                mezo("LEZARVA", "Z", F::Szoveg, 24), mezo("NEV", "tip", F::Szoveg, 40),
                mezo("NAV_STATUS", "Beküldés stárusza", F::Szoveg, 120),
                mezo("STORNO", "Stornózva", F::Szoveg, 110)};
    if (c.forditottAfa)
        return {mezo("KOD", "Számlaszám", F::Szoveg, 90), mezo("AVKOD", "Vevő", F::Szoveg, 50),
                mezo("AVNEV", "Vevő neve", F::Szoveg, 200),
                mezo("SZAMLFT", "Értéke.össz: (Ft)", F::Osszeg, 110),
                mezo("DATUM", "Kiáll.dátuma", F::Datum, 85), mezo("LEZARVA", "Z", F::Szoveg, 24),
                keszletbol(), mezo("NEV", "tip", F::Szoveg, 40),
                mezo("online_bekuldendo", "B", F::Szoveg, 24),
                mezo("szamla_valid", "Form.ell", F::Szoveg, 60),
                mezo("NAV_STATUS", "nav_status", F::Szoveg, 120),
                mezo("STORNO", "Stornózva", F::Szoveg, 110)};
    return {mezo("KOD", "Számlasz.", F::Szoveg, 90), mezo("RENDSZAM", "Rendsz.", F::Szoveg, 80),
            mezo("AVKOD", "Vevő ", F::Szoveg, 50), mezo("AVNEV", "Vevő neve", F::Szoveg, 200),
            mindosszesen("Bruttó érték (Ft)"), mezo("AFA_ERTEK", "ÁFA érték (Ft)", F::Osszeg, 100),
            mezo("DATUM", "Kiáll.dat.", F::Datum, 85), mezo("LEZARVA", "Z", F::Szoveg, 24),
            keszletbol(), mezo("POTL_FT", "P", F::Szam, 30),
            mezo("online_bekuldendo", "B", F::Szoveg, 24),
            mezo("szamla_valid", "Form.ell", F::Szoveg, 60),
            mezo("NAV_STATUS", "Beküldés státusza", F::Szoveg, 120),
            mezo("STORNO", "Stornózva", F::Szoveg, 110)};
}

QList<ListaOszlop> SzamlaListaModell::penzugyiOszlopok(const SzamlaCsalad& c)
{
    // Foreign currency shows the forint amounts summed from lines next to the stored currency
    // amounts; reverse VAT shows only the stored ones.
    if (c.deviza || c.forditottAfa) {
        QList<ListaOszlop> o = {mezo("KOD", "Számlaszám", F::Szoveg, 90),
                                mezo("FIZMOD", "Fiz.módja", F::Szoveg, 90),
                                mezo("KEDVEZMENY", c.deviza ? "Kedv." : "Kedv", F::Szam, 40)};
        if (c.deviza)
            o << forintban("szamlft_ft", true, "Nettó (Ft)", c)
              << forintban("afa_ertek_ft", false, "ÁFA (Ft)", c)
              << mezo("SZAMLFT", "Nettó (dev)", F::Osszeg, 100)
              << mezo("AFA_ERTEK", "ÁFA (dev)", F::Osszeg, 100);
        else
            o << mezo("SZAMLFT", "Alap.össz:", F::Osszeg, 100)
              << mezo("AFA_ERTEK", "AFA érték", F::Osszeg, 100);
        o << mezo("TELJ_DAT", "Kiáll.dátuma", F::Datum, 85)
          << mezo("FIZ_HAT", c.deviza ? "Fiz.határido" : "Fiz.határidő", F::Datum, 85)
          << mezo("TELJESITVE", c.deviza ? "átutalva" : "Átutalva", F::Datum, 85)
          << mezo("LEZARVA", "Z", F::Szoveg, 24)
          << mezo("POTL_FT", "p", F::Szam, 30);
        return o;
    }
    return {mezo("KOD", "Számlaszám", F::Szoveg, 90), mezo("FIZMOD", "Fiz.mód", F::Szoveg, 90),
            mindosszesen("Bruttó érték "), mezo("SZAMLFT", "Alap.össz", F::Osszeg, 100),
            mezo("AFA_ERTEK", "ÁFA érték", F::Osszeg, 100),
            mezo("TELJ_DAT", "Kiáll.dátuma", F::Datum, 85),
            mezo("FIZ_HAT", "Fiz.határidő", F::Datum, 85),
            mezo("TELJESITVE", "Átutalva", F::Datum, 85), mezo("LEZARVA", "Z", F::Szoveg, 24),
            mezo("POTL_FT", "pl", F::Szam, 30), mezo("PENZTARSSZ", "PENZTARSSZ", F::Szoveg, 90)};
}

QList<ListaOszlop> SzamlaListaModell::navOszlopok(const SzamlaCsalad& c)
{
    QList<ListaOszlop> o = {mezo("KOD", "Számlaszám", F::Szoveg, 90),
                            mezo("AVKOD", "Vevő", F::Szoveg, 50),
                            mezo("AVNEV", "Vevő neve", F::Szoveg, 200)};
    // forints also for a foreign currency: what the tax authority gets
    if (c.deviza)
        o << forintban("szamlft_ft", true, "Nettó érték (Ft)", c)
          << forintban("afa_ertek_ft", false, "ÁFA érték (Ft)", c);
    else
        o << mezo("SZAMLFT", "Nettó érték (Ft)", F::Osszeg, 100)
          << mezo("AFA_ERTEK", "ÁFA érték (Ft)", F::Osszeg, 100);
    return o << mezo("LEZAR_DAT", "Lezárás dátuma", F::Szoveg, 130)
             << mezo("SIKER_BEK", "Beküldés ideje", F::Szoveg, 130)
             << mezo("NAV_STATUS", "Beküldés státusza", F::Szoveg, 120);
}

QList<ListaOszlop> SzamlaListaModell::tetelOszlopok(const SzamlaCsalad& c)
{
    // sor_ertek is not a header field; it comes with the item rows of aktualisTetelei.
    if (c.deviza)
        return {mezo("CIKKSZAM", "Cikkszám", F::Szoveg, 100),
                mezo("NEV", "Tétel megnevezése", F::Szoveg, 280), mezo("afa", "ÁFA", F::Szam, 40),
                mezo("RAKKOD", "0.ért.", F::Szoveg, 50), mezo("KESZLET", "Ela.me.", F::Szam, 60),
                mezo("MEGYSEG", "M.e.", F::Szoveg, 40), mezo("EGYSEGAR", "Egységár", F::Osszeg, 90),
                mezo("sor_ertek", "Értéke", F::Osszeg, 100)};
    if (c.forditottAfa)
        return {mezo("CIKKSZAM", "Cikkszám", F::Szoveg, 100),
                mezo("NEV", "Tétel megnevezése", F::Szoveg, 280),
                mezo("KESZLET", "Ela.me.", F::Szam, 60), mezo("MEGYSEG", "M.e.", F::Szoveg, 40),
                mezo("EGYSEGAR", "Egységár (Ft)", F::Osszeg, 90),
                mezo("sor_ertek", "Értéke (Ft)", F::Osszeg, 100)};
    return {mezo("DOLGOZO1", "Dolg.", F::Szoveg, 40), mezo("KEDVEZMENY", "K.%", F::Szam, 40),
            mezo("CIKKSZAM", "Cikkszám", F::Szoveg, 100),
            mezo("NEV", "Tétel megnevezése", F::Szoveg, 280), mezo("afa", "ÁFA", F::Szam, 40),
            mezo("KESZLET", "E.me.", F::Szam, 60), mezo("MEGYSEG", "M.e.", F::Szoveg, 40),
            mezo("EGYSEGAR", "Egységár (Ft)", F::Osszeg, 90),
            mezo("sor_ertek", "Értek (Ft)", F::Osszeg, 100),
            mezo("MEGJEGYZ1", "Megjegyzés", F::Szoveg, 160)};
}

// Names repeat across the three grids, so each filter column is emitted once, from its first
// definition; item columns are not included.
QStringList SzamlaListaModell::szuroOszlopok(const SzamlaCsalad& c)
{
    QStringList out;
    QStringList nevek;
    for (const auto& lap : {szamlazasOszlopok(c), penzugyiOszlopok(c), navOszlopok(c)}) {
        for (const ListaOszlop& o : lap) {
            if (o.szuroSql.isEmpty() || nevek.contains(o.szuroNev()))
                continue;
            nevek << o.szuroNev();
            out << o.szuroSql + QStringLiteral(" AS ") + o.szuroNev();
        }
    }
    return out;
}

// The row count is taken here and again only when the cursor's view changes.
SzamlaListaModell::SzamlaListaModell(masterdata::Kurzor& kurzor, QList<ListaOszlop> oszlopok,
                                     QObject* parent)
    : QAbstractTableModel(parent), m_kurzor(kurzor), m_oszlopok(std::move(oszlopok)),
      m_darab(kurzor.darab())
{
    connect(&m_kurzor, &masterdata::Kurzor::nezetValtozott, this, &SzamlaListaModell::ujraolvas);
    connect(&m_kurzor, &masterdata::Kurzor::adatValtozott, this,
            &SzamlaListaModell::adatokValtoztak);
}

// Both caches are dropped together, so forint amounts never outlive the header page they were
// summed from.
void SzamlaListaModell::lapokTorlese()
{
    m_lapok.torles();
    m_forintok.clear();
}

void SzamlaListaModell::ujraolvas()
{
    beginResetModel();
    lapokTorlese();
    m_darab = m_kurzor.darab();
    endResetModel();
}

// The row count is unchanged, so every cell is marked changed; with no rows nothing is emitted,
// since row -1 would be an invalid index.
void SzamlaListaModell::adatokValtoztak()
{
    lapokTorlese();
    if (m_darab > 0)
        emit dataChanged(index(0, 0), index(m_darab - 1, columnCount() - 1));
}

int SzamlaListaModell::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_darab;
}

int SzamlaListaModell::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_oszlopok.size());
}

const platform::db::Result& SzamlaListaModell::lap(int sor) const
{
    return m_lapok.lap(m_kurzor, sor);
}

const QVector<kozos::SzamlaOsszegzes::Osszeg>&
SzamlaListaModell::forintok(int sor, const QString& tetelTabla) const
{
    // Cached by page number: row 2*kLap + 3 is page 2, slot 3. At 8 pages the whole cache is
    // emptied before the new page goes in.
    const int szam = sor / kLap;
    auto it = m_forintok.find(szam);
    if (it == m_forintok.end()) {
        // as few pages as the header pages kept
        if (m_forintok.size() >= 8)
            m_forintok.clear();
        it = m_forintok.insert(szam, SzamlaListaForintok::lap(m_kurzor.db(), tetelTabla, lap(sor)));
    }
    return it.value();
}

QVariant SzamlaListaModell::ertek(int sor, int oszlop) const
{
    // Out-of-range cells are null; a page shorter than kLap gives null for the rows it lacks.
    if (sor < 0 || sor >= m_darab || oszlop < 0 || oszlop >= m_oszlopok.size())
        return {};
    const platform::db::Result& r = lap(sor);
    if (sor % kLap >= r.size())
        return {};
    const platform::db::Row s = r.row(sor % kLap);
    const ListaOszlop& o = m_oszlopok[oszlop];
    // Forint columns ignore the row's fields and take the page's summed amount at the same slot.
    if (o.forint != ListaOszlop::Forint::Nincs) {
        const auto& ft = forintok(sor, o.tetelTabla);
        const int i = sor % kLap;
        if (i >= ft.size())
            return {};
        return o.forint == ListaOszlop::Forint::Netto ? ft[i].netto : ft[i].afa;
    }
    // Computed columns call their function on the row; the others read their field by name.
    return o.szamitott ? o.szamitott(s) : s.value(o.mezo);
}

QString SzamlaListaModell::szoveg(const QVariant& ertek, ListaOszlop::Fajta fajta)
{
    // A null value shows as empty for every kind, so a missing amount does not show as 0,00.
    if (ertek.isNull())
        return {};
    switch (fajta) {
    case F::Osszeg:
        return platform::formatNumber(platform::asNumber(ertek), 2, true);
    case F::Datum:
        return platform::dateText(ertek.toDate());
    case F::Szam:
        return platform::formatNumber(platform::asNumber(ertek), -1);
    case F::Szoveg:
        break;
    }
    return ertek.toString();
}

// The edit role gives the raw value, the display role the formatted text; amounts and numbers are
// right-aligned.
QVariant SzamlaListaModell::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.column() >= m_oszlopok.size())
        return {};
    const ListaOszlop::Fajta fajta = m_oszlopok[index.column()].fajta;
    if (role == Qt::TextAlignmentRole)
        return int((fajta == F::Osszeg || fajta == F::Szam ? Qt::AlignRight : Qt::AlignLeft)
                   | Qt::AlignVCenter);
    if (role == Qt::EditRole)
        return ertek(index.row(), index.column());
    if (role == Qt::DisplayRole)
        return szoveg(ertek(index.row(), index.column()), fajta);
    return {};
}

QVariant SzamlaListaModell::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    // Rows are numbered from 1 in the vertical header.
    if (orientation == Qt::Vertical)
        return section + 1;
    return section < m_oszlopok.size() ? m_oszlopok[section].cim : QString();
}

} // namespace invoicing
