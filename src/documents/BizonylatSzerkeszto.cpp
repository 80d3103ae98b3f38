/*
 * Holds a copy of one document's header and rows while a window edits it. It fills them from
 * register picks and from other documents, and after each price change it recomputes net, VAT and
 * per-rate bases into the header. Partner, employee name, vehicle, sale price and the
 * source-number check are read straight from the database. Writes happen only at OK, which runs
 * the checks and passes the header and rows to BizonylatMentes, and at a cancel of a new document,
 * which deletes its placeholder header. The row contents taken at construction are compared with
 * the current ones to decide whether a cancel must ask first.
 */
#include "documents/BizonylatSzerkeszto.h"

#include "platform/db/Error.h"
#include "platform/db/SqlText.h"
#include "platform/text/Dates.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Messages.h"
#include "documents/BizonylatMentes.h"
#include "documents/BizonylatTar.h"
#include "kozos/AfaKulcsSzabaly.h"
#include "kozos/BizonylatSorszamozas.h"
#include "masterdata/KeszletMozgas.h"

namespace documents {

namespace {

// %1 is the kind's partner table, quoted as an identifier. The code is bound twice: the plain
// comparison follows the column's collation and the BINARY one keeps only the exact bytes, so a
// code differing only in letter case is not taken. ORDER BY id LIMIT 1 takes the lowest id when
// codes repeat.
constexpr auto kPartner = "SELECT * FROM %1 WHERE KOD = ? AND KOD = BINARY ? ORDER BY id LIMIT 1";
// The plate is looked up as the search boxes do, ignoring case.
constexpr auto kJarmu = "SELECT ALVAZSZAM, MOTORSZAM, GYARTASIEV FROM auto WHERE KOD = ? "
                        "ORDER BY id LIMIT 1";
// Same exact-case match as the partner lookup, on the employee register.
constexpr auto kDolgozoNev = "SELECT NEV FROM dolgozok WHERE KOD = ? AND KOD = BINARY ? "
                             "ORDER BY id LIMIT 1";
// The article's sale price by exact code, read by ujraarazas.
constexpr auto kEladar = "SELECT ELADAR FROM cikktorzs WHERE KOD = ? AND KOD = BINARY ? "
                         "ORDER BY id LIMIT 1";
// Looked up ignoring case, then compared exactly: another letter case is not a duplicate.
constexpr auto kEredet = "SELECT KOD, RENDMOD FROM kulbefej WHERE RENDMOD = ? "
                         "ORDER BY KOD, id LIMIT 1";
// The database driver's message is appended to this prefix in ok().
constexpr auto kMentesiHiba = "A bizonylat mentése nem sikerült, semmi nem változott:\r";
// %1 receives the trimmed input.
constexpr auto kNemSzam = "\"%1\" nem szám.";
constexpr auto kNemDatum = "\"%1\" nem dátum.";
// Labour without an employee would be missing from the employee settlements.
constexpr auto kMunkaDolgozoNelkul =
    "A(z) %1. sor munkadíj, de a bizonylatnak nincs dolgozója.\rVálassza ki a dolgozót!";

// Reads a column of a register answer as text, the column named by an ASCII literal.
QString szoveg(const masterdata::Valasz& v, const char* oszlop)
{
    return v.mezo(QString::fromLatin1(oszlop)).toString();
}

// Reads the same kind of column as a number through platform::asNumber; used for prices, VAT rates
// and day counts.
double szam(const masterdata::Valasz& v, const char* oszlop)
{
    return platform::asNumber(v.mezo(QString::fromLatin1(oszlop)));
}

// Wraps a raw register row as an accepted answer, so Valasz's column lookup also serves rows that
// did not come from a picker, such as the cached partner.
masterdata::Valasz valasz(const QVariantMap& sor)
{
    masterdata::Valasz v;
    v.elfogadva = true;
    v.sor = sor;
    return v;
}

// What was typed or picked on the rows a save would keep; the totals' own writes (number,
// employee) are left out, so only the user's changes count.
QList<QVariantList> tartalom(const QList<BizonylatTetel>& tetelek)
{
    QList<QVariantList> out;
    for (const BizonylatTetel& t : tetelek) {
        // Only filled rows are compared. Padding rows added by kitoltes or dropped by
        // uresekElhagyasa therefore never make a cancel ask.
        if (t.kitoltott())
            out << QVariantList{t.cikkszam, t.nev,       t.itj,        t.afa,     t.keszlet,
                                t.megyseg,  t.egysegar,  t.szazalek1,  t.kedvezmeny,
                                t.munkadat, t.ora,       t.perc,       t.munkaNop};
    }
    return out;
}

} // namespace

// m_kezdoSorok is built from m_tetelek after the move. This holds because m_tetelek is declared
// before m_kezdoSorok, so it is already filled.
BizonylatSzerkeszto::BizonylatSzerkeszto(platform::db::Connection& db,
                                         kozos::Beallitasok& beallitasok,
                                         const BizonylatFajta& fajta, QString adatmuvelet,
                                         BizonylatFej fej, QList<BizonylatTetel> tetelek)
    : m_db(db), m_b(beallitasok), m_fajta(fajta), m_muvelet(std::move(adatmuvelet)),
      m_fej(std::move(fej)), m_tetelek(std::move(tetelek)), m_kezdoSorok(tartalom(m_tetelek))
{
    // The employee is the stored one until the user picks another.
    if (m_fajta.tetelDolgozo && !m_fajta.fejDolgozo) {
        // Where rows carry the employee and the header does not, the first row with a non-empty
        // dolgozo1 seeds m_dolgozo; later rows are not looked at.
        for (const BizonylatTetel& t : m_tetelek) {
            if (!t.dolgozo1.isEmpty()) {
                m_dolgozo = t.dolgozo1;
                break;
            }
        }
    }
    // Loads the partner of the stored AVKOD, so partner() is filled before the window shows it.
    partnerBeolvasas();
}

void BizonylatSzerkeszto::partnerBeolvasas()
{
    // Cleared first, so an empty code or one with no match shows no partner instead of the
    // previous one.
    m_partner.clear();
    if (m_fej.avkod.isEmpty())
        return;
    const auto r = m_db.select(
        QString::fromLatin1(kPartner).arg(platform::db::quoteIdentifier(m_fajta.partnerTabla)),
        {m_fej.avkod, m_fej.avkod});
    if (r.empty())
        return;
    // Copies the single result row column by column under the names the query returned.
    for (int i = 0; i < r.columnCount(); ++i)
        m_partner.insert(r.columns()[i], r.at(0, i));
}

QString BizonylatSzerkeszto::partnerMezo(const QString& oszlop) const
{
    return valasz(m_partner).mezo(oszlop).toString();
}

void BizonylatSzerkeszto::partnerValasztas(const QVariantMap& sor)
{
    const masterdata::Valasz v = valasz(sor);
    if (m_fajta.kedvezmenyPartnertol) {
        const QString k = szoveg(v, "KEDVEZMENY").trimmed();
        // egesz starts true because toInt runs only when there is text; an empty discount keeps
        // the header's current one.
        bool egesz = true;
        const int kedvezmeny = k.isEmpty() ? m_fej.kedvezmeny : k.toInt(&egesz);
        // A non-integer discount aborts the whole pick before anything changes, so the partner,
        // code and payment mode stay as they were.
        if (!egesz) {
            platform::ui::warning(QStringLiteral("A vevőhöz rendelt kedvezmény (\"%1\") nem "
                                                 "egész szám, a vevő nem változik.")
                                      .arg(k));
            return;
        }
        m_fej.kedvezmeny = kedvezmeny;
    }
    // From here the pick is accepted and the partner cache and code are replaced.
    m_partner = sor;
    m_fej.avkod = szoveg(v, "KOD");
    if (!m_fajta.partnerFizmod)
        return;
    const QString fizmod = szoveg(v, "FIZMOD").trimmed();
    // An empty mode, or one the kind does not offer, keeps the document's mode and due date.
    if (!m_fajta.fizetesiMod(fizmod))
        return;
    m_fej.fizmod = fizmod;
    // The due date moves only for transfer and only with a valid issue date. For example, ATUT_HAT
    // 8 gives the issue date plus 8 days.
    if (fizmod == u"Átutalás" && m_fej.datum.isValid())
        m_fej.fizHat = m_fej.datum.addDays(qint64(szam(v, "ATUT_HAT")));
}

void BizonylatSzerkeszto::fizmodValasztas(const QString& fizmod)
{
    // Stored as given, without the check against the kind's modes that a partner's mode goes
    // through.
    m_fej.fizmod = fizmod;
}

// The name is queried on each call; no employee gives an empty name without a query.
QString BizonylatSzerkeszto::dolgozoNev() const
{
    const QString& kod = dolgozo();
    if (kod.isEmpty())
        return {};
    return m_db.scalar(QString::fromLatin1(kDolgozoNev), {kod, kod}).toString();
}

void BizonylatSzerkeszto::dolgozoValasztas(const QString& kod, const QString& nev)
{
    // Where the rows hold the employee, only m_dolgozo changes; osszesites later copies it onto
    // every row.
    if (!m_fajta.fejDolgozo) {
        m_dolgozo = kod;
        return;
    }
    m_fej.uikod = kod;
    // dolgozoNev reads the UIKOD set just above, so this line must come after it.
    m_fej.uinev = nev.isEmpty() ? dolgozoNev() : nev;
}

void BizonylatSzerkeszto::aktualisDolgozo(const QString& kod)
{
    // Fills only an unset rows' employee. A code seeded from the stored rows or picked by the user
    // is never overwritten by the register's cursor.
    if (m_fajta.tetelDolgozo && !m_fajta.fejDolgozo && m_dolgozo.isEmpty())
        m_dolgozo = kod;
}

void BizonylatSzerkeszto::jarmuValasztas(const QVariantMap& sor)
{
    const masterdata::Valasz v = valasz(sor);
    // Copied from the picked row without a query; the register's NEV becomes the header's type.
    m_fej.rendszam = szoveg(v, "KOD");
    m_fej.gyartmany = szoveg(v, "GYARTMANY");
    m_fej.tipus = szoveg(v, "NEV");
}

bool BizonylatSzerkeszto::jarmuAdatokMegjegyzesbe()
{
    if (m_fej.rendszam.isEmpty())
        return false;
    // Only the first vehicle by id is used.
    const auto r = m_db.select(QString::fromLatin1(kJarmu), {m_fej.rendszam});
    if (r.empty())
        return false;
    const auto s = r.first();
    // Appended with a leading space to the existing remark; each call appends the data again.
    m_fej.megjegyzes += QStringLiteral(" Alvázszám: ") + s.text(QStringLiteral("ALVAZSZAM"))
                        + QStringLiteral(" Motorszám: ") + s.text(QStringLiteral("MOTORSZAM"))
                        + QStringLiteral(" Gyártási év: ")
                        + platform::dateText(s.value(QStringLiteral("GYARTASIEV")).toDate());
    return true;
}

void BizonylatSzerkeszto::kelteBelepes()
{
    // For cash documents, entering the issue date field replaces it with the performance date;
    // other documents keep what was typed.
    if (m_fej.keszpenzes())
        m_fej.datum = m_fej.teljDat;
}

void BizonylatSzerkeszto::hataridoBelepes()
{
    if (m_fej.keszpenzes())
        m_fej.fizHat = m_fej.teljDat;
}

bool BizonylatSzerkeszto::eredetEllenorzes()
{
    // Runs only for kinds that check, on new documents, with a source number typed.
    if (!m_fajta.eredetEllenorzes || !uj() || m_fej.rendmod.isEmpty())
        return false;
    const auto r = m_db.select(QString::fromLatin1(kEredet), {m_fej.rendmod});
    // The first hit is compared exactly, so a typed "ab12" against a stored "AB12" gives no
    // warning.
    if (r.empty() || r.first().text(QStringLiteral("RENDMOD")) != m_fej.rendmod)
        return false;
    // The warning names the existing document's KOD.
    platform::ui::warning(QString::fromUtf8(kLetezoEredet) + r.first().text(QStringLiteral("KOD")));
    return true;
}

BizonylatTetel BizonylatSzerkeszto::ujTetel() const
{
    BizonylatTetel t;
    // New rows belong to the header's KOD; every other field keeps its default.
    t.kod = m_fej.kod;
    return t;
}

void BizonylatSzerkeszto::kitoltes()
{
    const int n = m_fajta.tetelSorok(m_b);
    // Appends empty rows up to the kind's row count from the settings and never removes rows
    // beyond it.
    while (m_tetelek.size() < n)
        m_tetelek << ujTetel();
}

void BizonylatSzerkeszto::uresekElhagyasa()
{
    // The filled rows keep their relative order.
    m_tetelek.removeIf([](const BizonylatTetel& t) { return !t.kitoltott(); });
}

BizonylatSzerkeszto::Osszesen BizonylatSzerkeszto::osszesites()
{
    Osszesen o;
    // Recomputed from zero on each call, so repeated calls give the same totals.
    double alapok[5] = {0, 0, 0, 0, 0};
    // Bases are collected by exact equality with these five rates. A row at any other rate counts
    // in netto and afa but in no bucket.
    static constexpr double kKulcsok[5] = {0, 5, 12, 15, 25};
    for (BizonylatTetel& t : m_tetelek) {
        // Every row is stamped, empty ones too, so rows added later and the saved rows carry the
        // current KOD and employee.
        t.kod = m_fej.kod;
        if (m_fajta.tetelDolgozo)
            t.dolgozo1 = dolgozo();
        o.netto += t.ertek();
        o.afa += t.afaertek();
        for (int i = 0; i < 5; ++i) {
            if (t.afa == kKulcsok[i])
                alapok[i] += t.ertek();
        }
    }
    // Example: rows worth 1000 at 25 % and 200 at 5 % give netto 1200, alap25 1000 and alap5 200.
    o.brutto = o.netto + o.afa;
    m_fej.szamlft = o.netto;
    m_fej.afaErtek = o.afa;
    // Buckets are written only for kinds that store them; other headers keep their previous
    // values.
    if (m_fajta.afaAlapok) {
        m_fej.alap0 = alapok[0];
        m_fej.alap5 = alapok[1];
        m_fej.alap12 = alapok[2];
        m_fej.alap15 = alapok[3];
        m_fej.alap25 = alapok[4];
    }
    return o;
}

double BizonylatSzerkeszto::mindosszesen() const
{
    // Computed from the header's stored net, VAT and mode, so it reflects the last osszesites, not
    // row edits made since.
    return m_fajta.mindosszesen(m_fej.szamlft, m_fej.afaErtek, m_fej.fizmod);
}

void BizonylatSzerkeszto::tetelValasztas(int sor, const masterdata::KatalogusValasz& kv)
{
    // Out-of-range rows and cancelled picks are ignored.
    if (sor < 0 || sor >= m_tetelek.size() || !kv.valasz.elfogadva)
        return;
    const masterdata::Valasz& v = kv.valasz;
    BizonylatTetel& t = m_tetelek[sor];
    // the editor holds a line's name in 50 characters, as the work-sheet lines store it
    t.nev = szoveg(v, "NEV").left(kNevHossz);
    t.itj = szoveg(v, "ITJSZTJ");
    t.afa = szam(v, "AFA");
    // Each pick resets the quantity to 1, overwriting what was typed.
    t.keszlet = 1;
    t.megyseg = szoveg(v, "MEGYSEG");
    t.cikkszam = szoveg(v, "KOD");
    t.kod = m_fej.kod;
    t.anyag = kv.anyag();
    t.megjegyz1 = szoveg(v, "MEGJEGYZ1");
    switch (m_fajta.arazas) {
    // Purchase pricing: the article's purchase price becomes the row price and beszar is zeroed.
    case BizonylatFajta::Arazas::Beszerzesi:
        t.egysegar = szam(v, "BESZAR");
        t.beszar = 0;
        break;
    // Discounted sale pricing: cost comes from EGYSEGAR and the price is ELADAR less the header
    // discount. For example, 2000 at 10 gives 2000*90/100 = 1800.
    case BizonylatFajta::Arazas::KedvezmenyesEladasi:
        t.kedvezmeny = m_fej.kedvezmeny;
        t.beszar = szam(v, "EGYSEGAR");
        // A sale price of 0 keeps the price typed before, except a delivery note's part.
        if (const double eladar = szam(v, "ELADAR");
            eladar != 0 || (t.anyag && m_fajta.alkatreszArNullaIs))
            t.egysegar = eladar * (100 - t.kedvezmeny) / 100;
        break;
    // Plain sale: the undiscounted price, with the labour date set to the issue date.
    case BizonylatFajta::Arazas::Eladasi:
        t.beszar = szam(v, "EGYSEGAR");
        t.egysegar = szam(v, "ELADAR");
        t.munkadat = m_fej.datum;
        break;
    }
    // Totals follow the new price at once.
    osszesites();
}

void BizonylatSzerkeszto::vtszValasztas(int sor, const QString& kod)
{
    // Only the code changes; totals are not recomputed.
    if (sor >= 0 && sor < m_tetelek.size())
        m_tetelek[sor].itj = kod;
}

bool BizonylatSzerkeszto::bruttoArAtvaltas(int sor)
{
    if (sor < 0 || sor >= m_tetelek.size() || m_fajta.arazas != BizonylatFajta::Arazas::Beszerzesi)
        return false;
    BizonylatTetel& t = m_tetelek[sor];
    // A non-negative price is taken as net and left alone.
    if (t.egysegar >= 0)
        return false;
    // Gross to net: for example, -1250 at 25 % gives 1250 / 125 * 100 = 1000. Totals are not
    // recomputed here.
    t.egysegar = -t.egysegar / (t.afa + 100) * 100;
    return true;
}

bool BizonylatSzerkeszto::ujraarazas(int sor)
{
    if (sor < 0 || sor >= m_tetelek.size()
        || m_fajta.arazas != BizonylatFajta::Arazas::KedvezmenyesEladasi)
        return false;
    BizonylatTetel& t = m_tetelek[sor];
    // Labour rows and rows without an article keep their price.
    if (t.cikkszam.isEmpty() || !t.anyag)
        return false;
    const double eladar =
        platform::asNumber(m_db.scalar(QString::fromLatin1(kEladar), {t.cikkszam, t.cikkszam}));
    // A sale price read as 0 leaves the row unchanged.
    if (eladar == 0)
        return false;
    // For example, 1500 with discount 20 gives 1500*80/100 = 1200.
    t.egysegar = eladar * (100 - t.kedvezmeny) / 100;
    osszesites();
    return true;
}

int BizonylatSzerkeszto::masolas(const BizonylatFajta& forras, const QString& kod)
{
    // Source rows come with part markers decided as BizonylatTar::tetelek decides them.
    const QList<BizonylatTetel> tetelek = BizonylatTar(m_db, forras).tetelek(kod);
    masterdata::KeszletMozgas mozgas(m_db);
    int hova = 0;
    int kesz = 0;
    for (const BizonylatTetel& f : tetelek) {
        // Only rows without a quantity are filled; the rows typed so far stay.
        while (hova < m_tetelek.size() && m_tetelek[hova].kitoltott())
            ++hova;
        // When target rows run out, the remaining source rows are dropped; the returned count
        // tells how many came over.
        if (hova >= m_tetelek.size())
            break;
        // The slot is consumed, so the next source row searches from the following row.
        BizonylatTetel& t = m_tetelek[hova++];
        t.cikkszam = f.cikkszam;
        t.keszlet = f.keszlet;
        t.itj = f.itj;
        t.nev = f.nev;
        t.megyseg = f.megyseg;
        t.afa = f.afa;
        t.anyag = f.anyag;
        // The cost price the issue takes out of the stock value.
        t.beszar = f.anyag ? mozgas.onkoltseg(f.cikkszam, f.beszar) : f.beszar;
        // Only a quote's price is copied; from a receipt the row keeps whatever price it had.
        if (forras.ajanlatE())
            t.egysegar = f.egysegar;
        ++kesz;
    }
    osszesites();
    return kesz;
}

bool BizonylatSzerkeszto::ok(const QString& aktualisPartner)
{
    // The window's partner is used only when the header has none, and it is reloaded so the
    // partner cache matches the code.
    if (m_fej.avkod.isEmpty() && !aktualisPartner.isEmpty()) {
        m_fej.avkod = aktualisPartner;
        partnerBeolvasas();
    }
    // Totals run first and also stamp the rows with KOD and the employee, so the employee check
    // below sees the stamped values.
    osszesites();
    for (BizonylatTetel& t : m_tetelek) {
        if (m_fajta.tetelDatumFejbol)
            t.datum = m_fej.datum;
    }
    // Runs only for kinds with row employees; the message numbers rows from 1, counting unfilled
    // rows too.
    for (int i = 0; m_fajta.tetelDolgozo && i < m_tetelek.size(); ++i) {
        const BizonylatTetel& t = m_tetelek[i];
        if (t.kitoltott() && !t.anyag && t.dolgozo1.trimmed().isEmpty()) {
            platform::ui::warning(QString::fromUtf8(kMunkaDolgozoNelkul).arg(i + 1));
            return false;
        }
    }
    BizonylatTar tar(m_db, m_fajta);
    // Column lengths are checked before the save is attempted, so a too-long field stops with
    // nothing written.
    if (const QString hiba = tar.tulHosszu(m_fej, m_tetelek); !hiba.isEmpty()) {
        platform::ui::warning(hiba);
        return false;
    }
    try {
        // The header returned by the save, with its number and id, replaces the editor's copy.
        // Each caught error is shown and the editor keeps its state.
        m_fej = BizonylatMentes(m_db, m_b, m_fajta).mentes(m_muvelet, m_fej, m_tetelek);
    } catch (const kozos::SorszamozasHiba& e) {
        platform::ui::error(e.uzenet());
        return false;
    } catch (const BizonylatHiba& e) {
        platform::ui::warning(e.uzenet());
        return false;
    } catch (const platform::db::Error& e) {
        platform::ui::error(QString::fromUtf8(kMentesiHiba) + e.message());
        return false;
    }
    // Rows take the final number, then unfilled rows are dropped so the editor holds what was
    // saved.
    for (BizonylatTetel& t : m_tetelek)
        t.kod = m_fej.kod;
    uresekElhagyasa();
    return true;
}

bool BizonylatSzerkeszto::megszakithato() const
{
    // Asks only when the filled rows differ from the snapshot; header edits alone never trigger
    // the question.
    return tartalom(m_tetelek) == m_kezdoSorok
           || platform::ui::askDestructive(QString::fromUtf8(kMegszakitasKerdes));
}

void BizonylatSzerkeszto::megszakitas()
{
    // Only a new document's placeholder header is deleted. After the operation becomes "xxx", uj()
    // no longer matches, so a second call deletes nothing.
    if (uj() && m_fej.id != 0)
        BizonylatTar(m_db, m_fajta).fejTorles(m_fej.id);
    m_muvelet = QString::fromLatin1(kMegszakitva);
}

QVariant BizonylatSzerkeszto::tetelMezo(int sor, const QString& mezo) const
{
    if (sor < 0 || sor >= m_tetelek.size())
        return {};
    const BizonylatTetel& t = m_tetelek[sor];
    // SSZ is the 1-based row number and is not stored.
    if (mezo.compare(u"SSZ", Qt::CaseInsensitive) == 0)
        return sor + 1;
    if (mezo.compare(u"NEVUGRATO", Qt::CaseInsensitive) == 0
        || mezo.compare(u"IJTUGRATO", Qt::CaseInsensitive) == 0)
        return QStringLiteral(">");
    if (mezo.compare(u"MUNKADAT", Qt::CaseInsensitive) == 0)
        return t.munkadat.isValid() ? QVariant(platform::dateText(t.munkadat)) : QVariant();
    return t.mezo(mezo);
}

bool BizonylatSzerkeszto::tetelMezoBeallitas(int sor, const QString& mezo, const QString& ertek)
{
    if (sor < 0 || sor >= m_tetelek.size())
        return false;
    BizonylatTetel& t = m_tetelek[sor];
    // Text fields keep the raw input with its spaces; only dates and numbers are parsed from the
    // trimmed text.
    const QString bevitt = ertek.trimmed();
    if (QString* szovegMezo = t.szovegMezo(mezo)) {
        // The length is checked against the item table's column, and the message names the 1-based
        // row; nothing changes on failure. Text edits do not recompute totals.
        const QString hiba = BizonylatTar(m_db, m_fajta).tetelSzovegHiba(mezo.toUpper(), ertek, sor + 1);
        if (!hiba.isEmpty()) {
            platform::ui::warning(hiba);
            return false;
        }
        if (szovegMezo == &t.cikkszam && ertek != t.cikkszam)
            // A code typed by hand: the part marker follows it by the posting's rule.
            t.anyag = masterdata::KeszletMozgas(m_db).anyag(QVariant(), ertek);
        *szovegMezo = ertek;
        return true;
    }
    if (mezo.compare(u"MUNKADAT", Qt::CaseInsensitive) == 0) {
        // An empty entry clears the labour date; unparsable text keeps the old one.
        const QDate d = bevitt.isEmpty() ? QDate() : platform::parseDate(bevitt);
        if (!bevitt.isEmpty() && !d.isValid()) {
            platform::ui::warning(QString::fromUtf8(kNemDatum).arg(bevitt));
            return false;
        }
        t.munkadat = d;
        return true;
    }
    double* szam = t.szamMezo(mezo);
    int* egesz = t.egeszMezo(mezo);
    // Fields that are neither text, date nor number are refused without a message.
    if (!szam && !egesz)
        return false;
    // Empty input counts as 0, so clearing a quantity empties the row.
    const auto d = bevitt.isEmpty() ? std::optional<double>(0) : platform::parseNumber(bevitt);
    if (!d) {
        platform::ui::warning(QString::fromUtf8(kNemSzam).arg(bevitt));
        return false;
    }
    // The VAT rate must pass AfaKulcsSzabaly; other numbers take any value.
    if (szam == &t.afa && !kozos::AfaKulcsSzabaly::megfelel(*d)) {
        platform::ui::warning(QString::fromUtf8(kozos::AfaKulcsSzabaly::kHibas));
        return false;
    }
    // Integer fields truncate toward zero: "2.7" stores 2.
    if (egesz)
        *egesz = int(*d);
    else
        *szam = *d;
    // Totals are recomputed after each numeric change.
    osszesites();
    return true;
}

} // namespace documents
