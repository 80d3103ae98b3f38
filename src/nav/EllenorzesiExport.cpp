/*
 * Builds the schema-shaped XML export of issued invoices for one of the kinds listed in fajtak and
 * checks such a file against the schema. exportal selects the kind's invoice headers by date or
 * number range, copies each into a Fej with the buyer data stored on the header, hands them to
 * xml, and saves the bytes to the requested path and, when given and different, to a second path.
 * xml writes the issuer from the first row of `system` and, per invoice, the buyer from the
 * customer register (else from the header), the items and the per-rate totals. While doing so it
 * collects the codes of buyers with incomplete addresses in m_hianyosCimek and reports progress
 * through the optional callback. semaUt finds the schema file and ellenoriz validates a file
 * against it.
 */
#include "nav/EllenorzesiExport.h"

#include "nav/ExportSzoveg.h"
#include "nav/SemaValidalo.h"

#include "platform/text/Numbers.h"
#include "platform/xml/SchemaSet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cmath>
#include <map>

namespace nav {

namespace {

// Returned for an empty selection; no file is written then.
constexpr auto kNincsSzamla = "Nincs egyetlen számla sem ami megfelene a paramétereknek";
constexpr auto kKesz = "Az export file elkészült.";
constexpr auto kHibasAdat = "Hibás adattartalom.";
// Heading of the incomplete-address list; each buyer code is appended on its own line as "[ code ]
// ".
constexpr auto kHianyosFejlec = "Hiányos az ügyfél cimadatsora az alábbi ügyfélkódok esetén: ";

// The schema's limits: string_tipus, the postcode and the tax number.
constexpr qsizetype kSzovegMax = 100;
constexpr qsizetype kIrszamMax = 10;
constexpr qsizetype kAdoszamMax = 20;

// Rounds half to even to two decimals and prints exactly two, so 0.125 gives "0.12"; a zero with a
// minus sign is printed as "0.00", not "-0.00".
QString szam(double x)
{
    const double k = platform::roundHalfEven(x, 2);
    return QString::number(k == 0 ? 0.0 : k, 'f', 2);
}

// A null or invalid date gives empty text, which haVan then leaves out.
QString datum(const QVariant& v)
{
    return v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
}

// Every free-text value goes through exportSzoveg with a length limit, kSzovegMax unless a tighter
// one is given.
QString szoveg(const QString& s, qsizetype maxHossz = kSzovegMax)
{
    return exportSzoveg(s, maxHossz);
}

// Builds the document as text, one element per line ended by CR LF, and encodes it to UTF-8 only
// when asked for the bytes.
class Iro {
public:
    void sor(const QString& s) { m_szoveg += s + QStringLiteral("\r\n"); }
    void nyit(const QString& elem) { sor(QLatin1Char('<') + elem + QLatin1Char('>')); }
    void zar(const QString& elem) { sor(QStringLiteral("</") + elem + QLatin1Char('>')); }
    // Values are passed already escaped.
    void elem(const QString& elem, const QString& ertek)
    {
        sor(QLatin1Char('<') + elem + QLatin1Char('>') + ertek + QStringLiteral("</") + elem
            + QLatin1Char('>'));
    }
    // An empty value writes no element at all.
    void haVan(const QString& elem, const QString& ertek)
    {
        if (!ertek.isEmpty())
            this->elem(elem, ertek);
    }
    QByteArray utf8() const { return m_szoveg.toUtf8(); }

private:
    QString m_szoveg;
};

// Running sums for one VAT rate, kept unrounded until printed.
struct Osszeg {
    double netto = 0, afa = 0, brutto = 0;
};

struct Cim {
    QString irszam, varos, kerulet, cimnev, jelleg, hazszam, epulet, lepcsohaz, szint, ajto;
};

// Reads an address from a row with IRSZAM, VAROS and the R_ columns; used both for the issuer's
// `system` row and for a buyer's customer row. The postcode is cut to kIrszamMax, the rest to
// kSzovegMax.
Cim cimSorbol(const platform::db::Row& r)
{
    auto t = [&r](const char* oszlop) { return szoveg(r.text(QString::fromLatin1(oszlop))); };
    return {szoveg(r.text(QStringLiteral("IRSZAM")), kIrszamMax), t("VAROS"), t("R_KERULET"),
        t("R_CIMNEV"), t("R_JELLEG"), t("R_HAZSZAM"), t("R_EPULET"), t("R_LEPCSOHA"),
        t("R_SZINT"), t("R_AJTO")};
}

// The buyer's address as the invoice header stored it: its parts, else the one-line copy.
Cim cimFejbol(const platform::db::Row& r)
{
    // Parts are trimmed before the fallback test, so a part of blanks counts as missing: an empty
    // R_IRSZAM takes AVIRSZAM, and an empty R_CIMNEV takes the one-line AVCIM.
    auto t = [&r](const char* oszlop) { return r.text(QString::fromLatin1(oszlop)).trimmed(); };
    auto vagy = [](const QString& a, const QString& b) { return a.isEmpty() ? b : a; };
    return {szoveg(vagy(t("R_IRSZAM"), t("AVIRSZAM")), kIrszamMax), szoveg(t("R_VAROS")),
        szoveg(t("R_KERULET")), szoveg(vagy(t("R_CIMNEV"), t("AVCIM"))), szoveg(t("R_JELLEG")),
        szoveg(t("R_HAZSZAM")), szoveg(t("R_EPULET")), szoveg(t("R_LEPCSOHA")),
        szoveg(t("R_SZINT")), szoveg(t("R_AJTO"))};
}

// Postcode, town and street name are always written, even when empty; the other parts only when
// present, in this fixed order.
void irCim(Iro& x, const Cim& c)
{
    x.nyit(QStringLiteral("cim"));
    x.elem(QStringLiteral("iranyitoszam"), c.irszam);
    x.elem(QStringLiteral("telepules"), c.varos);
    x.haVan(QStringLiteral("kerulet"), c.kerulet);
    x.elem(QStringLiteral("kozterulet_neve"), c.cimnev);
    x.haVan(QStringLiteral("kozterulet_jellege"), c.jelleg);
    x.haVan(QStringLiteral("hazszam"), c.hazszam);
    x.haVan(QStringLiteral("epulet"), c.epulet);
    x.haVan(QStringLiteral("lepcsohaz"), c.lepcsohaz);
    x.haVan(QStringLiteral("szint"), c.szint);
    x.haVan(QStringLiteral("ajto"), c.ajto);
    x.zar(QStringLiteral("cim"));
}

// Creates missing folders; QSaveFile replaces the target only on commit, so a failed write leaves
// any earlier file as it was. False when opening or committing fails.
bool mentes(const QString& ut, const QByteArray& tartalom)
{
    QDir().mkpath(QFileInfo(ut).absolutePath());
    QSaveFile f(ut);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(tartalom);
    return f.commit();
}

} // namespace

// One selected invoice header; a non-empty storno marks a modifying invoice and names the
// original, and an arfolyam of 0 or 1 means no conversion.
struct EllenorzesiExport::Fej {
    QString kod, avkod, fizmod, storno, kodHosszu;
    QVariant datum, teljDat, fizHat;
    double arfolyam = 0;
    QString avnev; // the buyer as the header stored it, for a buyer gone from the register
    // Used only when the buyer's code is not found in the customer register.
    Cim taroltCim;
};

// m_hianyosCimek starts with the heading; xml only appends to it, and its contains test keeps each
// buyer code once.
EllenorzesiExport::EllenorzesiExport(
    platform::db::Connection& db, const kozos::Beallitasok& beallitasok, const QDate& ma)
    : m_db(db)
    , m_beallitasok(beallitasok)
    , m_ma(ma)
    , m_hianyosCimek(QString::fromUtf8(kHianyosFejlec))
{
}

// The index into this list is the fajta passed to every method; each entry gives the kind's code,
// its label, its header table and its item table. at() throws std::out_of_range for an index
// outside the list.
const std::vector<EllenorzesiFajta>& EllenorzesiExport::fajtak()
{
    static const std::vector<EllenorzesiFajta> lista {
        {QStringLiteral("BSZ"), QStringLiteral("/BSZ Belföldi számlák"),
            QStringLiteral("mszkifej"), QStringLiteral("mktet")},
        {QStringLiteral("DEV"), QStringLiteral("/DEV Devizás számlák"),
            QStringLiteral("mszkifej_valuta"), QStringLiteral("mktet_valuta")},
        {QStringLiteral("ESZ"), QStringLiteral("/ESZ Előleg számlák"), QStringLiteral("elolegfej"),
            QStringLiteral("elolegtet")},
        {QStringLiteral("FAD"), QStringLiteral("/FAD Forditott adózású számlák"),
            QStringLiteral("mszkifej_fafa"), QStringLiteral("mktet_fafa")},
    };
    return lista;
}

// Example: fajta 1 gives "nav_export_DEV.xml".
QString EllenorzesiExport::fajlNev(int fajta)
{
    return QStringLiteral("nav_export_") + fajtak().at(size_t(fajta)).kod + QStringLiteral(".xml");
}

// Drops the last four characters, the ".xml", and adds the range: "nav_export_BSZ.xml" becomes
// "nav_export_BSZ_yyyyMMdd-yyyyMMdd.xml".
QString EllenorzesiExport::sajatCeluNev(const QString& fajlNev, const QDate& tol, const QDate& ig)
{
    return fajlNev.left(fajlNev.size() - 4) + QLatin1Char('_')
        + tol.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('-')
        + ig.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".xml");
}

// Both ends of the date range are included, as BETWEEN does.
EllenorzesiEredmeny EllenorzesiExport::exportDatumSzerint(int fajta, const QDate& tol,
    const QDate& ig, const QString& fajlUt, const QString& sajatCeluUt, const Haladas& haladas)
{
    return exportal(
        fajta, QStringLiteral("DATUM BETWEEN ? AND ?"), {tol, ig}, fajlUt, sajatCeluUt, haladas);
}

EllenorzesiEredmeny EllenorzesiExport::exportSorszamSzerint(int fajta, const QString& tol,
    const QString& ig, const QString& fajlUt, const Haladas& haladas)
{
    // Invoice numbers compare as the database orders KOD values; no second file is written for
    // this kind of export.
    return exportal(fajta, QStringLiteral("KOD BETWEEN ? AND ?"), {tol, ig}, fajlUt, {}, haladas);
}

EllenorzesiEredmeny EllenorzesiExport::exportal(int fajta, const QString& szures,
    const platform::db::Params& p, const QString& fajlUt, const QString& sajatCeluUt,
    const Haladas& haladas)
{
    // The filter is put into the statement as text and its values are bound as parameters; ORDER
    // BY KOD makes the first and last header the lowest and highest number.
    const auto& f = fajtak().at(size_t(fajta));
    const auto sorok = m_db.select(
        QStringLiteral("SELECT KOD, AVKOD, DATUM, TELJ_DAT, FIZ_HAT, FIZMOD, STORNO, KOD_HOSSZU, "
                       "ARFOLYAM, AVNEV, AVCIM, AVIRSZAM, R_IRSZAM, R_VAROS, R_KERULET, "
                       "R_CIMNEV, R_JELLEG, R_HAZSZAM, R_EPULET, R_LEPCSOHA, R_SZINT, R_AJTO "
                       "FROM `%1` WHERE %2 ORDER BY KOD")
            .arg(f.fejTabla, szures),
        p);
    EllenorzesiEredmeny e;
    if (sorok.empty()) {
        e.uzenet = QString::fromUtf8(kNincsSzamla);
        return e;
    }
    std::vector<Fej> fejek;
    // STORNO is trimmed so a blank one counts as none; ARFOLYAM goes through asNumber.
    for (const auto r : sorok) {
        fejek.push_back({r.text(QStringLiteral("KOD")), r.text(QStringLiteral("AVKOD")),
            r.text(QStringLiteral("FIZMOD")), r.text(QStringLiteral("STORNO")).trimmed(),
            r.text(QStringLiteral("KOD_HOSSZU")), r.value(QStringLiteral("DATUM")),
            r.value(QStringLiteral("TELJ_DAT")), r.value(QStringLiteral("FIZ_HAT")),
            platform::asNumber(r.value(QStringLiteral("ARFOLYAM"))),
            r.text(QStringLiteral("AVNEV")), cimFejbol(r)});
    }
    // The whole document is built in memory before any file is touched.
    const QByteArray tartalom = xml(fajta, fejek, haladas);
    if (!mentes(fajlUt, tartalom)) {
        e.uzenet = QStringLiteral("A fájl nem írható: ") + QDir::toNativeSeparators(fajlUt);
        return e;
    }
    // The second copy is skipped when no path is given or both paths resolve to the same file; its
    // failure is reported although the first file is already written.
    if (!sajatCeluUt.isEmpty()
        && QFileInfo(sajatCeluUt).absoluteFilePath() != QFileInfo(fajlUt).absoluteFilePath()
        && !mentes(sajatCeluUt, tartalom)) {
        e.uzenet = QStringLiteral("A fájl nem írható: ") + QDir::toNativeSeparators(sajatCeluUt);
        return e;
    }
    // Once the files are written, progress is set back to 0.
    if (haladas)
        haladas(0);
    e.kesz = true;
    e.szamlaDb = int(fejek.size());
    e.uzenet = QString::fromUtf8(kKesz);
    return e;
}

QByteArray EllenorzesiExport::xml(int fajta, const std::vector<Fej>& fejek, const Haladas& haladas)
{
    const auto& f = fajtak().at(size_t(fajta));
    // Only the first row of `system` is used; with no row the issuer's name is a single blank
    // through szoveg and its address is empty.
    const auto rendszer = m_db.select(QStringLiteral("SELECT * FROM `system` LIMIT 1"));
    auto rt = [&rendszer](const char* oszlop) {
        return rendszer.empty() ? QString() : rendszer.first().text(QString::fromLatin1(oszlop));
    };
    const QString kibocsatoNev
        = szoveg(rt("TULAJDONOS").trimmed() + QLatin1Char(' ') + rt("TULAJDON1").trimmed());
    const Cim kibocsatoCim = rendszer.empty() ? Cim {} : cimSorbol(rendszer.first());

    Iro x;
    x.sor(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\" ?>"));
    x.sor(QStringLiteral("<szamlak xmlns=\"%1\" "
                         "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">")
              .arg(QString::fromLatin1(kNevter)));
    x.elem(QStringLiteral("export_datuma"), m_ma.toString(QStringLiteral("yyyy-MM-dd")));
    x.elem(QStringLiteral("export_szla_db"), QString::number(fejek.size()));
    // fejek is never empty here, since exportal returns early on an empty selection; front and
    // back are the lowest and highest number, so these dates need not be the earliest and latest.
    x.elem(QStringLiteral("kezdo_ido"), datum(fejek.front().datum));
    x.elem(QStringLiteral("zaro_ido"), datum(fejek.back().datum));
    x.elem(QStringLiteral("kezdo_szla_szam"), szoveg(fejek.front().kodHosszu));
    x.elem(QStringLiteral("zaro_szla_szam"), szoveg(fejek.back().kodHosszu));

    const QString tetelSql
        = QStringLiteral("SELECT NEV, KESZLET, EGYSEGAR, MEGYSEG, afa FROM `%1` WHERE KOD = ? "
                         "ORDER BY id")
              .arg(f.tetelTabla);
    int kesz = 0;
    for (const Fej& fej : fejek) {
        // A rate other than 0 or 1 multiplies every amount of the invoice: rate 390, unit price 10
        // and quantity 2 give a net 7800.
        const double m = (fej.arfolyam != 0 && fej.arfolyam != 1) ? fej.arfolyam : 1;
        x.nyit(QStringLiteral("szamla"));
        x.nyit(QStringLiteral("fejlec"));
        x.elem(QStringLiteral("szlasorszam"), szoveg(fej.kodHosszu));
        // Type 1 for a normal invoice, 3 when it modifies another.
        x.elem(QStringLiteral("szlatipus"),
            fej.storno.isEmpty() ? QStringLiteral("1") : QStringLiteral("3"));
        x.elem(QStringLiteral("szladatum"), datum(fej.datum));
        x.elem(QStringLiteral("teljdatum"), datum(fej.teljDat));
        x.zar(QStringLiteral("fejlec"));

        x.nyit(QStringLiteral("szamlakibocsato"));
        x.elem(QStringLiteral("adoszam"), szoveg(rt("ADOSZAM"), kAdoszamMax));
        x.haVan(QStringLiteral("kozadoszam"), szoveg(rt("EUADOSZAM"), kAdoszamMax));
        x.elem(QStringLiteral("kisadozo"),
            m_beallitasok.sajat_kisadozo ? QStringLiteral("true") : QStringLiteral("false"));
        x.elem(QStringLiteral("nev"), kibocsatoNev);
        irCim(x, kibocsatoCim);
        // A sole trader also gets its registry number and, as its name, the issuer name again.
        if (m_beallitasok.sajat_vallalkozo) {
            x.elem(QStringLiteral("egyeni_vallalkozo"), QStringLiteral("true"));
            x.elem(
                QStringLiteral("ev_nyilv_tart_szam"), szoveg(m_beallitasok.nyilvantartasi_szam));
            x.elem(QStringLiteral("ev_neve"), kibocsatoNev);
        }
        x.zar(QStringLiteral("szamlakibocsato"));

        // Looked up once per invoice by AVKOD; a found buyer gives the register's tax number (if
        // any), name and address, otherwise the header's name and stored address with no tax
        // number.
        const auto vevo = m_db.select(
            QStringLiteral("SELECT * FROM ugyfelek WHERE KOD = ? LIMIT 1"), {fej.avkod});
        x.nyit(QStringLiteral("vevo"));
        Cim vevoCim = fej.taroltCim;
        if (!vevo.empty()) {
            const auto v = vevo.first();
            x.haVan(QStringLiteral("adoszam"),
                szoveg(v.text(QStringLiteral("ADOSZAM")), kAdoszamMax));
            x.elem(QStringLiteral("nev"),
                szoveg(v.text(QStringLiteral("NEV1")).trimmed() + QLatin1Char(' ')
                    + v.text(QStringLiteral("NEV2")).trimmed()));
            vevoCim = cimSorbol(v);
        } else {
            x.elem(QStringLiteral("nev"), szoveg(fej.avnev));
        }
        irCim(x, vevoCim);
        x.zar(QStringLiteral("vevo"));
        const QString jelzes = QStringLiteral("[ ") + fej.avkod + QStringLiteral(" ] ");
        // A buyer counts as incomplete when postcode, town, street name or street type is empty,
        // even though irCim treats the type as optional.
        if ((vevoCim.irszam.isEmpty() || vevoCim.varos.isEmpty() || vevoCim.cimnev.isEmpty()
                || vevoCim.jelleg.isEmpty())
            && !m_hianyosCimek.contains(jelzes))
            m_hianyosCimek += QLatin1Char('\n') + jelzes;

        // Share of invoices done before this one, by integer division: 3 of 8 gives 37.
        if (haladas)
            haladas(int(kesz * 100 / int(fejek.size())));
        std::map<int, Osszeg> kulcsonkent; // every rate present, ascending
        for (const auto t : m_db.select(tetelSql, {fej.kod})) {
            const double menny = platform::asNumber(t.value(QStringLiteral("KESZLET")));
            const double ar = platform::asNumber(t.value(QStringLiteral("EGYSEGAR")));
            // asNumber's result is cut to an int, so any fraction of the rate is dropped.
            const int kulcs = int(platform::asNumber(t.value(QStringLiteral("afa"))));
            // Example with m 1: quantity 2, price 1000, rate 27 give nettoar 2000.00, adoertek
            // 540.00, bruttoar 2540.00. Each item is rounded on its own, while the totals add
            // unrounded amounts.
            const double n = menny * ar * m;
            x.nyit(QStringLiteral("termek_szolgaltatas_tetelek"));
            x.elem(QStringLiteral("termeknev"), szoveg(t.text(QStringLiteral("NEV"))));
            x.elem(QStringLiteral("menny"), szam(menny));
            x.elem(QStringLiteral("mertekegys"), szoveg(t.text(QStringLiteral("MEGYSEG"))));
            x.elem(QStringLiteral("nettoar"), szam(n));
            x.elem(QStringLiteral("nettoegysar"), szam(ar * m));
            x.elem(QStringLiteral("adokulcs"), QString::number(kulcs));
            x.elem(QStringLiteral("adoertek"), szam(menny * ar / 100 * kulcs * m));
            x.elem(QStringLiteral("bruttoar"), szam(ar / 100 * (kulcs + 100) * m * menny));
            x.zar(QStringLiteral("termek_szolgaltatas_tetelek"));
            Osszeg& o = kulcsonkent[kulcs];
            o.netto += n;
            o.afa += kulcs * n / 100;
            o.brutto += n * (kulcs / 100.0 + 1);
        }
        // Only a modifying invoice names its original.
        if (!fej.storno.isEmpty()) {
            x.nyit(QStringLiteral("modosito_szla"));
            x.elem(QStringLiteral("eredeti_sorszam"), szoveg(fej.storno));
            x.zar(QStringLiteral("modosito_szla"));
        }
        x.nyit(QStringLiteral("zaradekok"));
        // Only the FAD kind gets ford_ado; the other kinds write an empty clause block.
        if (f.kod == QLatin1String("FAD"))
            x.elem(QStringLiteral("ford_ado"), QStringLiteral("true"));
        x.zar(QStringLiteral("zaradekok"));

        // Empty optional values are left out: an empty element would not validate.
        x.nyit(QStringLiteral("nem_kotelezo"));
        x.haVan(QStringLiteral("fiz_hatarido"), datum(fej.fizHat));
        x.haVan(QStringLiteral("fiz_mod"), szoveg(fej.fizmod));
        // Always HUF, since every amount was already multiplied by the rate.
        x.elem(QStringLiteral("penznem"), QStringLiteral("HUF"));
        x.elem(QStringLiteral("szla_forma"), QStringLiteral("papír alapon továbbított számla"));
        x.zar(QStringLiteral("nem_kotelezo"));

        x.nyit(QStringLiteral("osszesites"));
        double nOssz = 0, aOssz = 0, bOssz = 0;
        // Rates come in ascending order. Every rate adds to the totals, but a rate with zero net
        // writes no afarovat; at rate 0 the gross is the net itself.
        for (const auto& [kulcs, o] : kulcsonkent) {
            nOssz += o.netto;
            aOssz += o.afa;
            bOssz += o.brutto;
            if (o.netto == 0)
                continue;
            x.nyit(QStringLiteral("afarovat"));
            x.elem(QStringLiteral("nettoar"), szam(o.netto));
            x.elem(QStringLiteral("adokulcs"), QString::number(kulcs));
            x.elem(QStringLiteral("adoertek"), szam(o.afa));
            x.elem(QStringLiteral("bruttoar"), szam(kulcs == 0 ? o.netto : o.brutto));
            x.zar(QStringLiteral("afarovat"));
        }
        x.nyit(QStringLiteral("vegosszeg"));
        x.elem(QStringLiteral("nettoarossz"), szam(nOssz));
        x.elem(QStringLiteral("afaertekossz"), szam(aOssz));
        x.elem(QStringLiteral("bruttoarossz"), szam(bOssz));
        x.elem(QStringLiteral("afa_tartalom"), QStringLiteral("0"));
        x.zar(QStringLiteral("vegosszeg"));
        x.zar(QStringLiteral("osszesites"));
        x.zar(QStringLiteral("szamla"));
        ++kesz;
    }
    x.zar(QStringLiteral("szamlak"));
    // 100 once all invoices are written.
    if (haladas)
        haladas(100);
    return x.utf8();
}

// A schema file in the export folder wins over the one in SemaValidalo's default folder.
QString EllenorzesiExport::semaUt(const QString& exportMappa)
{
    const QString ott = QDir(exportMappa).filePath(QString::fromLatin1(kSemaFajl));
    return QFileInfo::exists(ott)
        ? ott
        : QDir(SemaValidalo::alapMappa()).filePath(QString::fromLatin1(kSemaFajl));
}

// Returns "OK" when the file validates, kHibasAdat when it cannot be opened or fails validation,
// and kNincsSema when the schema is missing or cannot be loaded.
QString EllenorzesiExport::ellenoriz(const QString& fajlUt, const QString& semaUt)
{
    // without the schema nothing can be said of the file either way
    if (!QFileInfo::exists(semaUt))
        return QString::fromUtf8(kNincsSema);
    QFile f(fajlUt);
    if (!f.open(QIODevice::ReadOnly))
        return QString::fromUtf8(kHibasAdat);
    std::shared_ptr<const platform::xml::SchemaSet> sema;
    try {
        sema = platform::xml::SchemaSet::shared(
            {{QString::fromLatin1(kNevter), QFileInfo(semaUt).absoluteFilePath()}});
    } catch (const platform::xml::SchemaError&) {
        return QString::fromUtf8(kNincsSema);
    }
    return sema->validate(f.readAll()).valid ? QStringLiteral("OK")
                                             : QString::fromUtf8(kHibasAdat);
}

} // namespace nav
