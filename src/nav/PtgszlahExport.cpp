/*
 * Builds the PTGSZLAH form's XML file from the invoices of a date range. `beolvasas` clears the
 * `bizfej_work` table and refills it inside one transaction from both the forint and the
 * foreign-currency header tables. Each row gets forint totals and the buyer's name and address.
 * `exportal` opens the target first, calls `beolvasas`, counts pages, and writes the taxpayer and
 * mailing fields, then a page header and one field group per invoice. The file is replaced only on
 * a successful commit. The optional `m_varakozas` callback shows progress and is cleared with
 * empty text.
 */
#include "nav/PtgszlahExport.h"

#include "nav/ExportSzoveg.h"
#include "kozos/SzamlaOsszegzes.h"
#include "platform/text/Numbers.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QScopeGuard>

#include <cmath>

namespace nav {

namespace {

struct Forras {
    const char* fej;
    const char* tetel;
};
// Header table and line table of each source. Both sources are read in turn, forint invoices
// first.
constexpr Forras kForrasok[] = {{"mszkifej", "mktet"}, {"mszkifej_valuta", "mktet_valuta"}};

// `%1` is a header table from `kForrasok`. BETWEEN includes both the first and the last day.
constexpr auto kForrasSql
    = "SELECT KOD, AVKOD, DATUM, DEVIZAKOD, ARFOLYAM, KOD_HOSSZU, STORNO, SZAMLFT, AFA_ERTEK, "
      "FIZMOD FROM `%1` WHERE DATUM BETWEEN ? AND ? ORDER BY DATUM, KOD";
constexpr auto kTetelSql = "SELECT KESZLET, EGYSEGAR, afa FROM `%1` WHERE KOD = ?";
constexpr auto kVevoSql = "SELECT NEV1, IRSZAM, VAROS, CIM FROM ugyfelek WHERE KOD = ? LIMIT 1";
constexpr auto kMunkaIras
    = "INSERT INTO bizfej_work (KOD, DATUM, AVKOD, DEVIZAKOD, ARFOLYAM, KOD_HOSSZU, STORNO, "
      "SZAMLFT, AFA_ERTEK, AVNEV, AVIRSZAM, AVCIM, R_VAROS) "
      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
constexpr auto kMunkaOlvasas = "SELECT * FROM bizfej_work ORDER BY DATUM, KOD";

// Year, month and day as eight digits without separators, the form's date layout.
QString datum8(const QDate& d)
{
    return d.toString(QStringLiteral("yyyyMMdd"));
}

// Zero-padded to at least four digits: 7 gives "0007". Larger numbers are not cut.
QString negyJegy(int n)
{
    return QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0'));
}

// An empty payment mode passes only with `NemErdekes`.
bool atmegy(const QString& fizmod, PtgszlahExport::Szukites sz)
{
    switch (sz) {
    case PtgszlahExport::Keszpenz:
        return fizmod.startsWith(QLatin1Char('K'));
    case PtgszlahExport::Atutalas:
        // Tests characters two to four, so "Átutalás" matches through its "tut" whatever its first
        // letter is.
        return fizmod.mid(1, 3) == QLatin1String("tut");
    case PtgszlahExport::NemErdekes:
        break;
    }
    return true;
}

// The invoice's forint net and VAT as its print and its report give them: from its lines,
// by the invoice's one rule; a header without lines (older data) by its own totals.
kozos::SzamlaOsszegzes::Osszeg forintban(platform::db::Connection& db, const char* tetelTabla,
                                         const platform::db::Row& fej, double arfolyam)
{
    kozos::SzamlaOsszegzes osszegzes(arfolyam);
    const auto tetelek = db.select(QString::fromLatin1(kTetelSql).arg(QLatin1String(tetelTabla)),
                                   {fej.value(QStringLiteral("KOD"))});
    for (const auto t : tetelek)
        osszegzes.hozzaadas(platform::asNumber(t.value(QStringLiteral("KESZLET"))),
                            platform::asNumber(t.value(QStringLiteral("EGYSEGAR"))),
                            platform::asNumber(t.value(QStringLiteral("afa"))));
    // A header whose lines all exist still uses the line totals, even when its own SZAMLFT
    // disagrees.
    if (!tetelek.empty())
        return osszegzes.forintban();
    return kozos::SzamlaOsszegzes::forint(
        {platform::asNumber(fej.value(QStringLiteral("SZAMLFT"))),
         platform::asNumber(fej.value(QStringLiteral("AFA_ERTEK")))},
        arfolyam);
}

// Collects the output text with CR LF line ends and encodes it as UTF-8 only once, at the end.
// `mezo` inserts the value as given, so callers pass text through `exportSzoveg` first.
class Iro {
public:
    void sor(const QString& s) { m_szoveg += s + QStringLiteral("\r\n"); }
    void mezo(const QString& eazon, const QString& ertek)
    {
        sor(QStringLiteral("<mezo eazon=\"") + eazon + QStringLiteral("\">") + ertek
            + QStringLiteral("</mezo>"));
    }
    QByteArray utf8() const { return m_szoveg.toUtf8(); }

private:
    QString m_szoveg;
};

} // namespace

QStringList PtgszlahExport::szukitesek()
{
    return {QStringLiteral("Nem érdekes"), QStringLiteral("Készpénz"), QStringLiteral("Átutalás")};
}

// Named after the month of the range's end.
QString PtgszlahExport::fajlNev(const QDate& ig)
{
    return QStringLiteral("ptgszlah") + ig.toString(QStringLiteral("yyyyMM"))
        + QStringLiteral(".xml");
}

std::vector<PtgszlahExport::Penzatvevo> PtgszlahExport::penzatvevok()
{
    std::vector<Penzatvevo> lista;
    for (const auto r : m_db.select(QStringLiteral("SELECT id, TULAJDONOS FROM system_penzatv "
                                                   "ORDER BY id")))
        lista.push_back({r.value(QStringLiteral("id")), r.text(QStringLiteral("TULAJDONOS"))});
    return lista;
}

void PtgszlahExport::varakozas(const QString& szoveg) const
{
    if (m_varakozas)
        m_varakozas(szoveg);
}

// Returns the number of rows written, only those that passed the payment filter.
int PtgszlahExport::beolvasas(const QDate& tol, const QDate& ig, Szukites szukites)
{
    // the please-wait window goes away also when the database refuses a row
    const auto elrejt = qScopeGuard([this] { varakozas({}); });
    platform::db::Transaction tx(m_db);
    // The work table is emptied first so each export holds only this run's invoices.
    m_db.exec(QStringLiteral("DELETE FROM bizfej_work"));
    int db = 0;
    for (const Forras& forras : kForrasok) {
        const QString tabla = QString::fromLatin1(forras.fej);
        const auto sorok = m_db.select(QString::fromLatin1(kForrasSql).arg(tabla), {tol, ig});
        for (const auto r : sorok) {
            if (!atmegy(r.text(QStringLiteral("FIZMOD")), szukites))
                continue;
            varakozas(tabla + QLatin1Char(' ') + r.text(QStringLiteral("KOD")));
            // The stored rate stays as read; only the conversion treats 0 and 1 as no conversion
            // and uses 1.
            const double arfolyam = platform::asNumber(r.value(QStringLiteral("ARFOLYAM")));
            const double m = (arfolyam != 0 && arfolyam != 1) ? arfolyam : 1;
            const auto ft = forintban(m_db, forras.tetel, r, m);
            // A header without a currency code is recorded as HUF.
            QString deviza = r.text(QStringLiteral("DEVIZAKOD")).trimmed();
            if (deviza.isEmpty())
                deviza = QStringLiteral("HUF");
            const auto vevo
                = m_db.select(QString::fromLatin1(kVevoSql), {r.value(QStringLiteral("AVKOD"))});
            // An unknown buyer code gives null buyer columns instead of skipping the invoice.
            auto v = [&vevo](const char* oszlop) {
                return vevo.empty() ? QVariant() : vevo.first().value(QString::fromLatin1(oszlop));
            };
            // Buyer columns map by position: NEV1 to AVNEV, IRSZAM to AVIRSZAM, CIM to AVCIM,
            // VAROS to R_VAROS. SZAMLFT and AFA_ERTEK receive the forint amounts, not the header's
            // own.
            m_db.exec(QString::fromLatin1(kMunkaIras),
                {r.value(QStringLiteral("KOD")), r.value(QStringLiteral("DATUM")),
                    r.value(QStringLiteral("AVKOD")), deviza, arfolyam,
                    r.value(QStringLiteral("KOD_HOSSZU")), r.value(QStringLiteral("STORNO")),
                    ft.netto, ft.afa, v("NEV1"),
                    v("IRSZAM"), v("CIM"), v("VAROS")});
            ++db;
        }
    }
    // Without this commit no work row is kept; the scope guard still hides the waiting window.
    tx.commit();
    return db;
}

PtgszlahEredmeny PtgszlahExport::exportal(const QDate& tol, const QDate& ig, Szukites szukites,
    const QString& fajlUt, const QVariant& penzatvId, const QVariant& levelezesId)
{
    PtgszlahEredmeny e;
    // the work table is refilled only for a file that can be written
    QDir().mkpath(QFileInfo(fajlUt).absolutePath());
    QSaveFile f(fajlUt);
    if (!f.open(QIODevice::WriteOnly)) {
        e.uzenet = QStringLiteral("A fájl nem írható: ") + QDir::toNativeSeparators(fajlUt);
        return e;
    }
    // Its count is not used, because the rows are read back from the work table.
    beolvasas(tol, ig, szukites);
    const auto sorok = m_db.select(QString::fromLatin1(kMunkaOlvasas));
    if (sorok.empty()) {
        e.uzenet = QStringLiteral("Nincs egyetlen számla sem ami megfelene a paramétereknek");
        return e;
    }

    // A page begins at the first row, at each new date and after 30 rows of one date.
    int lapDb = 0;
    {
        QDate elozo;
        int sorALapon = 0;
        for (const auto r : sorok) {
            const QDate d = r.value(QStringLiteral("DATUM")).toDate();
            // This must test the same condition as the page-header loop below, because field D005A
            // declares the count before the pages are written. Rows dated A, A, B give two pages,
            // and kLapSorok + 1 rows of one date also give two.
            if (lapDb == 0 || d != elozo || sorALapon == kLapSorok) {
                ++lapDb;
                sorALapon = 0;
            }
            elozo = d;
            ++sorALapon;
        }
    }

    auto elsoSor = [this](const QString& sql, const platform::db::Params& p = {}) {
        return m_db.select(sql, p);
    };
    const auto rendszer = elsoSor(QStringLiteral("SELECT * FROM `system` LIMIT 1"));
    // A null id picks the row with the lowest id.
    const auto levelezes = levelezesId.isNull()
        ? elsoSor(QStringLiteral("SELECT * FROM system_ptgszla ORDER BY id LIMIT 1"))
        : elsoSor(QStringLiteral("SELECT * FROM system_ptgszla WHERE id = ?"), {levelezesId});
    const auto penzatv = penzatvId.isNull()
        ? elsoSor(QStringLiteral("SELECT * FROM system_penzatv ORDER BY id LIMIT 1"))
        : elsoSor(QStringLiteral("SELECT * FROM system_penzatv WHERE id = ?"), {penzatvId});
    // The inner lambda holds a reference to the result, which lives until the end of this
    // function. A table without rows gives empty text.
    auto mezoja = [](const platform::db::Result& t) {
        return [&t](const char* oszlop) {
            return t.empty() ? QString()
                             : exportSzoveg(t.first().text(QString::fromLatin1(oszlop)));
        };
    };
    const auto s = mezoja(rendszer);
    const auto l = mezoja(levelezes);
    const auto p = mezoja(penzatv);

    Iro x;
    x.sor(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>"));
    x.sor(QStringLiteral("<nyomtatvanyok xmlns=\"%1\">").arg(QString::fromLatin1(kNevter)));
    x.sor(QStringLiteral("<nyomtatvany>"));
    x.sor(QStringLiteral("<nyomtatvanyinformacio>"));
    x.sor(QStringLiteral("<nyomtatvanyazonosito>PTGSZLAH</nyomtatvanyazonosito>"));
    x.sor(QStringLiteral("<nyomtatvanyverzio>2.0</nyomtatvanyverzio>"));
    x.sor(QStringLiteral("<adozo>"));
    // The two owner columns are joined by one space; only the first is trimmed.
    const QString nev = rendszer.empty()
        ? QString()
        : rendszer.first().text(QStringLiteral("TULAJDONOS")).trimmed() + QLatin1Char(' ')
            + rendszer.first().text(QStringLiteral("TULAJDON1"));
    x.sor(QStringLiteral("<nev>") + exportSzoveg(nev) + QStringLiteral("</nev>"));
    x.sor(QStringLiteral("<adoszam>") + s("ADOSZAM") + QStringLiteral("</adoszam>"));
    x.sor(QStringLiteral("</adozo>"));
    x.sor(QStringLiteral("<idoszak>"));
    x.sor(QStringLiteral("<tol>") + datum8(tol) + QStringLiteral("</tol>"));
    x.sor(QStringLiteral("<ig>") + datum8(ig) + QStringLiteral("</ig>"));
    x.sor(QStringLiteral("</idoszak>"));
    x.sor(QStringLiteral("</nyomtatvanyinformacio>"));
    x.sor(QStringLiteral("<mezok>"));

    // The field id is "0A0001C", then three digits, then "A": c(9, ...) writes "0A0001C009A".
    auto c = [&x](int n, const QString& ertek) {
        x.mezo(QStringLiteral("0A0001C%1A").arg(n, 3, 10, QLatin1Char('0')), ertek);
    };
    c(1, s("ADOSZAM"));
    c(4, s("TULAJDONOS"));
    // Fields 5, 6, 16 and 17 are written empty.
    c(5, {});
    c(6, {});
    c(7, s("IRSZAM"));
    c(8, s("VAROS"));
    const char* cimOszlopok[]
        = {"R_CIMNEV", "R_JELLEG", "R_HAZSZAM", "R_EPULET", "R_LEPCSOHA", "R_SZINT", "R_AJTO"};
    // Fields 9 to 15 take the seat's street parts and 20 to 26 the mailing ones. The seat's
    // district is not among them.
    for (int i = 0; i < 7; ++i)
        c(9 + i, s(cimOszlopok[i]));
    c(16, {});
    c(17, {});
    c(18, l("IRSZAM"));
    c(19, l("VAROS"));
    for (int i = 0; i < 7; ++i)
        c(20 + i, l(cimOszlopok[i]));
    c(27, l("UGYINTEZO"));
    c(28, l("TELEFON"));
    x.mezo(QStringLiteral("0A0001D001A"), datum8(tol));
    x.mezo(QStringLiteral("0A0001D002A"), datum8(ig));
    x.mezo(QStringLiteral("0A0001D005A"), QString::number(lapDb));

    int lap = 0;
    int sorSzam = 0;
    QDate lapDatum;
    // Page prefix "0B" plus four digits plus "B": page 2 gives "0B0002B". Fields 009A to 015A take
    // the cash-receiving place's street parts.
    auto lapfej = [&](const QDate& d) {
        ++lap;
        sorSzam = 0;
        lapDatum = d;
        const QString P = QStringLiteral("0B") + negyJegy(lap) + QLatin1Char('B');
        x.mezo(P + QStringLiteral("001A"), datum8(d));
        x.mezo(P + QStringLiteral("002A"), QString::number(lap));
        x.mezo(P + QStringLiteral("003A"), s("ADOSZAM"));
        x.mezo(P + QStringLiteral("006A"), s("TULAJDONOS"));
        x.mezo(P + QStringLiteral("005A"), p("TULAJDONOS"));
        x.mezo(P + QStringLiteral("007A"), p("IRSZAM"));
        x.mezo(P + QStringLiteral("008A"), p("VAROS"));
        for (int i = 0; i < 7; ++i)
            x.mezo(
                P + QStringLiteral("%1A").arg(9 + i, 3, 10, QLatin1Char('0')), p(cimOszlopok[i]));
    };
    for (const auto r : sorok) {
        const QDate d = r.value(QStringLiteral("DATUM")).toDate();
        // This is the same break rule as the page count above, so `lap` ends equal to `lapDb`.
        if (lap == 0 || d != lapDatum || sorSzam == kLapSorok)
            lapfej(d);
        ++sorSzam;
        // Row prefix: page 2, row 5 gives "0B0002C0005". Rows are numbered from 1 on each page.
        const QString R
            = QStringLiteral("0B") + negyJegy(lap) + QLatin1Char('C') + negyJegy(sorSzam);
        const QString storno = r.text(QStringLiteral("STORNO")).trimmed();
        // the gross to the fillér first: a sum of two doubles may fall just short of it
        const double brutto = kozos::SzamlaOsszegzes::kerekites(
            platform::asNumber(r.value(QStringLiteral("SZAMLFT")))
            + platform::asNumber(r.value(QStringLiteral("AFA_ERTEK"))));
        x.mezo(R + QStringLiteral("AA"), exportSzoveg(r.text(QStringLiteral("KOD_HOSSZU"))));
        // Any storno text marks the row "MN" and is also written to field CA.
        x.mezo(R + QStringLiteral("BA"),
            storno.isEmpty() ? QStringLiteral("NOR") : QStringLiteral("MN"));
        x.mezo(R + QStringLiteral("CA"), exportSzoveg(storno));
        x.mezo(R + QStringLiteral("DA"), exportSzoveg(r.text(QStringLiteral("AVNEV"))));
        x.mezo(R + QStringLiteral("EA"),
            exportSzoveg(r.text(QStringLiteral("AVIRSZAM")) + QLatin1Char(' ')
                + r.text(QStringLiteral("R_VAROS")) + QLatin1Char(' ')
                + r.text(QStringLiteral("AVCIM"))));
        // Always HUF, because the amounts were converted to forint in `beolvasas`, whatever the
        // invoice's currency.
        x.mezo(R + QStringLiteral("FA"), QStringLiteral("HUF"));
        // The fillér are cut, not rounded: a gross of 1270.75 is written as 1270.
        x.mezo(R + QStringLiteral("GA"), QString::number(qlonglong(std::trunc(brutto))));
    }
    x.sor(QStringLiteral("</mezok>"));
    x.sor(QStringLiteral("</nyomtatvany>"));
    x.sor(QStringLiteral("</nyomtatvanyok>"));

    // If the write or the commit fails, the target file is left as it was.
    if (f.write(x.utf8()) < 0 || !f.commit()) {
        e.uzenet = QStringLiteral("A fájl nem írható: ") + QDir::toNativeSeparators(fajlUt);
        return e;
    }
    e.kesz = true;
    e.sorDb = sorok.size();
    e.lapDb = lapDb;
    e.uzenet = QStringLiteral("Az PTGSZAH export file elkészült.");
    return e;
}

} // namespace nav
