/*
 * An invoice line editor that holds one header, its lines and the customer's register row, and
 * saves them through `SzamlaMentes`. The constructor reads the customer row at once. Pick, scan,
 * reprice and cell edits change a line and then call `osszesites`, which copies the header code
 * onto the lines and writes the net, VAT and gross totals into the header. `ok` checks the
 * currency, customer and field lengths, stamps the lines with customer, date and worker, saves,
 * and then gives the lines the stored code and drops empty ones. `megszakitas` deletes a header
 * row already saved under a new-invoice operation.
 */
#include "invoicing/SzamlaSzerkeszto.h"

#include "platform/db/Error.h"
#include "platform/db/SqlText.h"
#include "platform/text/Dates.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Messages.h"
#include "invoicing/SzamlaMentes.h"
#include "invoicing/SzamlaTar.h"
#include "kozos/AfaKulcsSzabaly.h"
#include "kozos/BizonylatSorszamozas.h"
#include "kozos/SzamlaOsszegzes.h"
#include "kozos/Szolgaltatasok.h"

#include <algorithm>

namespace invoicing {

namespace {

// Both parameters get the same code: the plain comparison can use the column's collation and
// index, and the BINARY one then keeps only an exact match, so "abc" does not find "ABC". On
// duplicate codes the lowest id wins.
constexpr auto kVevo = "SELECT * FROM ugyfelek WHERE KOD = ? AND KOD = BINARY ? "
                       "ORDER BY id LIMIT 1";
constexpr auto kMentesiHiba = "A számla mentése nem sikerült, semmi nem változott:\r";

// Column names are matched ignoring case, whatever case the result set used. The first match in
// the map's key order is returned; a missing column gives an invalid QVariant, whose toString is
// empty.
QVariant mezo(const QVariantMap& sor, const QString& oszlop)
{
    for (auto it = sor.begin(); it != sor.end(); ++it) {
        if (it.key().compare(oszlop, Qt::CaseInsensitive) == 0)
            return it.value();
    }
    return {};
}

QString szoveg(const QVariantMap& sor, const char* oszlop)
{
    return mezo(sor, QString::fromLatin1(oszlop)).toString();
}

double szamErtek(const QVariantMap& sor, const char* oszlop)
{
    return platform::asNumber(mezo(sor, QString::fromLatin1(oszlop)));
}

// "Átutalás" and its older spellings: characters 2 to 4 read "tut".
bool atutalas(const QString& fizmod)
{
    // A text shorter than four characters yields fewer than three here and never matches.
    return fizmod.mid(1, 3) == u"tut";
}

constexpr auto kNullkulcsok = "SELECT kod FROM afakulcsok WHERE kod <> 'THK' ORDER BY id";

// The whole code first: a code that begins a longer one finds its own part. Otherwise the
// first part in barcode order whose code begins with the text; both ignore case.
constexpr auto kVonalkod = "SELECT * FROM cikktorzs WHERE VONALKOD = ? AND VONALKOD <> '' "
                           "ORDER BY id LIMIT 1";
constexpr auto kVonalkodEleje = "SELECT * FROM cikktorzs WHERE VONALKOD LIKE ? "
                                "ORDER BY VONALKOD, id LIMIT 1";

} // namespace

// `m_vevo` is already filled once construction returns, so a caller can read the customer without
// any further call.
SzamlaSzerkeszto::SzamlaSzerkeszto(platform::db::Connection& db, kozos::Beallitasok& beallitasok,
                                   const SzamlaCsalad& csalad, QString adatmuvelet, SzamlaFej fej,
                                   QList<SzamlaTetel> tetelek)
    : m_db(db), m_b(beallitasok), m_csalad(csalad), m_muvelet(std::move(adatmuvelet)),
      m_fej(std::move(fej)), m_tetelek(std::move(tetelek))
{
    vevoBeolvasas();
}

QString SzamlaSzerkeszto::vevoMezo(const QString& oszlop) const
{
    return mezo(m_vevo, oszlop).toString();
}

SzamlaTetel SzamlaSzerkeszto::ujTetel() const
{
    SzamlaTetel t;
    // A new line carries the header's current code; `osszesites` and `ok` stamp it again, so it
    // stays right after the header is numbered.
    t.kod = m_fej.kod;
    return t;
}

void SzamlaSzerkeszto::kitoltes()
{
    // Only pads up to the family's line count; a list already longer is left as it is.
    const int n = m_csalad.tetelSorok(m_b);
    while (m_tetelek.size() < n)
        m_tetelek << ujTetel();
}

void SzamlaSzerkeszto::uresekElhagyasa()
{
    // Run after a successful save, so the padding rows added by `kitoltes` are not kept.
    m_tetelek.removeIf([](const SzamlaTetel& t) { return !t.kitoltott(); });
}

SzamlaSzerkeszto::Osszesen SzamlaSzerkeszto::osszesites()
{
    // Every line gets the header's code, and on a reverse-charge family any typed VAT rate is
    // forced to 0 before summing.
    for (SzamlaTetel& t : m_tetelek) {
        t.kod = m_fej.kod;
        if (m_csalad.forditottAfa)
            t.afa = 0;
    }
    // The exchange rate is applied only in currency families; elsewhere the forint figures equal
    // the plain ones.
    const auto osszegzes = SzamlaTetel::osszegzes(m_tetelek, m_csalad.deviza ? m_fej.arfolyam : 1);
    const auto osszesen = osszegzes.osszesen();
    const auto forintban = osszegzes.forintban();
    Osszesen o;
    o.netto = osszesen.netto;
    o.afa = osszesen.afa;
    o.brutto = osszesen.brutto();
    o.nettoFt = forintban.netto;
    o.afaFt = forintban.afa;
    // The header's totals are always overwritten from the lines, so a total typed elsewhere does
    // not survive the next edit.
    m_fej.szamlft = o.netto;
    m_fej.afaErtek = o.afa;
    m_fej.bruttoErt = o.brutto;
    return o;
}

void SzamlaSzerkeszto::vevoBeolvasas()
{
    // Cleared first, so a header without a customer code, or with an unknown one, ends with an
    // empty row rather than the previous customer's.
    m_vevo.clear();
    if (m_fej.avkod.isEmpty())
        return;
    const auto r = m_db.select(QString::fromLatin1(kVevo), {m_fej.avkod, m_fej.avkod});
    if (r.empty())
        return;
    // Only the first result row is copied, one entry per column.
    for (int i = 0; i < r.columnCount(); ++i)
        m_vevo.insert(r.columns()[i], r.at(0, i));
}

QString SzamlaSzerkeszto::vevoKereso() const
{
    // The search is preset only when modifying or when the net is negative, as on a storno;
    // otherwise it starts empty.
    if (m_muvelet == QLatin1String(kModositas) || m_fej.szamlft < 0)
        return m_fej.avkod;
    return {};
}

void SzamlaSzerkeszto::vevoValasztas(const QVariantMap& sor)
{
    m_vevo = sor;
    m_fej.avkod = szoveg(sor, "KOD");
    m_fej.fizmod = szoveg(sor, "FIZMOD");
    // A customer with no payment mode gets the family's fallback.
    if (m_fej.fizmod.isEmpty())
        m_fej.fizmod = m_csalad.vevoFizmodHianyaban;
    // The date counts as empty when invalid, or, in families with that flag, when before 2000;
    // then issue, delivery and due dates all become today.
    const bool uresKelt = !m_fej.datum.isValid()
                          || (m_csalad.ketezerElottUresKelt && m_fej.datum.year() < 2000);
    if (uresKelt)
        m_fej.datum = m_fej.teljDat = m_fej.fizHat = QDate::currentDate();
    const QString kedvezmeny =
        m_csalad.vevoKedvezmeny ? szoveg(sor, "KEDVEZMENY").trimmed() : QString();
    // Only a whole-number discount is taken: "10" sets 10, while "10.5" warns and leaves the
    // invoice's discount as it was.
    if (!kedvezmeny.isEmpty()) {
        bool jo = false;
        const int k = kedvezmeny.toInt(&jo);
        if (jo)
            m_fej.kedvezmeny = k;
        else
            platform::ui::warning(QStringLiteral("A vevőhöz rendelt kedvezmény (\"%1\") nem "
                                                 "egész szám, a számla kedvezménye nem változik.")
                                      .arg(kedvezmeny));
    }
    // Runs after the date reset above, so the due date counts from the final issue date: an
    // `ATUT_HAT` of 8 puts it 8 days after `datum`.
    if (atutalas(m_fej.fizmod) && m_fej.datum.isValid())
        m_fej.fizHat = m_fej.datum.addDays(qint64(szamErtek(sor, "ATUT_HAT")));
    cimEllenorzes();
}

void SzamlaSzerkeszto::vevoMegtartva()
{
    if (m_fej.avkod.isEmpty())
        return;
    // The row is reread only when the loaded row belongs to another code, so a kept customer costs
    // no query.
    if (vevoMezo(QStringLiteral("KOD")) != m_fej.avkod)
        vevoBeolvasas();
    cimEllenorzes();
}

void SzamlaSzerkeszto::cimEllenorzes() const
{
    // Address fields come from the loaded row; with none loaded they are empty and the check gets
    // only the code.
    kozos::VevoAdatok v;
    v.kod = m_fej.avkod;
    v.irszam = szoveg(m_vevo, "IRSZAM");
    v.varos = szoveg(m_vevo, "VAROS");
    v.cim = szoveg(m_vevo, "CIM");
    v.r_cimnev = szoveg(m_vevo, "R_CIMNEV");
    kozos::Szolgaltatasok::navCimEll(v);
}

QStringList SzamlaSzerkeszto::kiallito() const
{
    // Five lines: name, second name, postcode-city and address joined by a space, tax numbers,
    // bank account.
    return {m_b.sajat_nev, m_b.sajat_nev2, m_b.sajat_irszam_varos + u' ' + m_b.sajat_cim,
            QStringLiteral("Adószám: ") + m_b.sajat_adoszam + u' ' + m_b.sajat_euadoszam,
            QStringLiteral("Bank: ") + m_b.sajat_bankszamla};
}

void SzamlaSzerkeszto::jarmuValasztas(const QVariantMap& sor, bool alvazszam, bool motorszam)
{
    SzamlaTar tar(m_db, m_csalad);
    const auto vag = [&](const QString& s, const char* oszlop) {
        // Each value is cut to the header column's width; a width of 0 or less leaves it whole.
        const int h = tar.hossz(m_csalad.fejTabla, QString::fromLatin1(oszlop));
        return h > 0 ? s.left(h) : s;
    };
    m_fej.rendszam = vag(szoveg(sor, "KOD"), "RENDSZAM");
    m_fej.gyartmany = vag(szoveg(sor, "GYARTMANY"), "GYARTMANY");
    m_fej.tipus = vag(szoveg(sor, "NEV"), "TIPUS");
    // Chassis and engine numbers go into the note only in families with that flag, each only when
    // requested.
    if (!m_csalad.alvazMotorszamMegjegyzesbe)
        return;
    if (alvazszam)
        megjegyzesHozzafuzes(QStringLiteral(" Alvázszám: ") + szoveg(sor, "ALVAZSZAM"));
    if (motorszam)
        megjegyzesHozzafuzes(QStringLiteral(" Motorszám: ") + szoveg(sor, "MOTORSZAM"));
}

bool SzamlaSzerkeszto::jarmuAdatokMegjegyzesbe()
{
    // With no plate, or no vehicle of that exact plate, the note is left unchanged and false
    // returned.
    if (m_fej.rendszam.isEmpty())
        return false;
    const auto r = m_db.select(QStringLiteral("SELECT ALVAZSZAM, MOTORSZAM, GYARTASIEV FROM auto "
                                              "WHERE KOD = ? AND KOD = BINARY ? ORDER BY id LIMIT 1"),
                               {m_fej.rendszam, m_fej.rendszam});
    if (r.empty())
        return false;
    const auto s = r.first();
    megjegyzesHozzafuzes(QStringLiteral(" Alvázszám: ") + s.text(QStringLiteral("ALVAZSZAM"))
                         + QStringLiteral(" Motorszám: ") + s.text(QStringLiteral("MOTORSZAM"))
                         + QStringLiteral(" Gyártási év: ")
                         + platform::dateText(s.value(QStringLiteral("GYARTASIEV")).toDate()));
    return true;
}

void SzamlaSzerkeszto::megjegyzesHozzafuzes(const QString& szoveg)
{
    // Appended with no separator; callers bring their own leading space.
    m_fej.megjegyzes += szoveg;
}

void SzamlaSzerkeszto::szamlaszovegHozzafuzes(const QString& informacio)
{
    megjegyzesHozzafuzes(u' ' + informacio);
}

void SzamlaSzerkeszto::dolgozoValasztas(const QString& kod)
{
    m_fej.uikod = kod;
}

QString SzamlaSzerkeszto::dolgozoNev() const
{
    // No worker code means no lookup and an empty name.
    if (m_fej.uikod.isEmpty())
        return {};
    return m_db
        .scalar(QStringLiteral("SELECT NEV FROM dolgozok WHERE KOD = ? AND KOD = BINARY ? "
                               "ORDER BY id LIMIT 1"),
                {m_fej.uikod, m_fej.uikod})
        .toString();
}

void SzamlaSzerkeszto::kelteBelepes()
{
    // Only the exact payment text "Készpénz" moves the issue date to the delivery date.
    if (m_csalad.keszpenzDatumBelepes && m_fej.fizmod == u"Készpénz")
        m_fej.datum = m_fej.teljDat;
}

void SzamlaSzerkeszto::hataridoBelepes()
{
    if (m_csalad.keszpenzDatumBelepes && m_fej.fizmod == u"Készpénz")
        m_fej.fizHat = m_fej.teljDat;
}

void SzamlaSzerkeszto::teljesitesElhagyasa()
{
    // Uses the header's own cash test rather than the exact text, and sets both issue and due
    // dates from the delivery date.
    if (m_csalad.keszpenzTeljesitesElhagyasa && m_fej.keszpenzes())
        m_fej.datum = m_fej.fizHat = m_fej.teljDat;
}

// A unit price the program computes is set to the cent, so that paper and the invoice data
// show quantity x unit price = value.
double SzamlaSzerkeszto::szamitottAr(double ar) const
{
    return kozos::SzamlaOsszegzes::kerekites(ar);
}

double SzamlaSzerkeszto::kedvezmenyesAr(double eladar, double kedvezmeny) const
{
    // Example: 1000 at 10 % gives 900; in a currency family at rate 400 it becomes 2.25 before
    // rounding. A rate of 0 or less skips the conversion.
    double ar = eladar / 100 * (100 - kedvezmeny);
    // converted once, at the pick: a later rate does not touch prices on the invoice
    if (m_csalad.deviza && m_fej.arfolyam > 0)
        ar = ar / m_fej.arfolyam;
    return szamitottAr(ar);
}

bool SzamlaSzerkeszto::tetelValasztas(int sor, const masterdata::KatalogusValasz& valasz)
{
    // A row out of range or an answer not accepted changes nothing.
    if (sor < 0 || sor >= m_tetelek.size() || !valasz.valasz.elfogadva)
        return false;
    // In a reverse-charge family only a part can fill the line; it is priced by `anyagBeallitas`,
    // and the other fields below are not touched.
    const QVariantMap& v = valasz.valasz.sor;
    if (m_csalad.forditottAfa) {
        // the catalogue's current part is not what the user chose
        if (!valasz.anyag()) {
            platform::ui::warning(QString::fromUtf8(kCsakAnyag));
            return false;
        }
        SzamlaTetel& t = m_tetelek[sor];
        anyagBeallitas(t, v);
        // the part's notes fill the line's empty ones (a scanned part brings none)
        if (t.megjegyzes.isEmpty())
            t.megjegyzes = szoveg(v, "MEGJEGYZ1");
        if (t.megjegyz1.isEmpty())
            t.megjegyz1 = szoveg(v, "MEGJEGYZ2");
        osszesites();
        return true;
    }
    SzamlaTetel& t = m_tetelek[sor];
    t.nev = szoveg(v, "NEV").left(m_csalad.tetelNevHossz);
    t.itj = szoveg(v, "ITJSZTJ");
    t.afa = szamErtek(v, "AFA");
    // A labour item is sold by its norm time.
    t.keszlet = valasz.anyag() || !m_csalad.munkaNormaido ? 1 : szamErtek(v, "KESZLET");
    t.megyseg = szoveg(v, "MEGYSEG");
    t.megjegyz1 = szoveg(v, "MEGJEGYZ1");
    // The line takes the header's discount before the price is computed from it.
    t.kedvezmeny = m_fej.kedvezmeny;
    // A zero sale price keeps whatever unit price the line held.
    if (const double eladar = szamErtek(v, "ELADAR"); eladar != 0)
        t.egysegar = kedvezmenyesAr(eladar, t.kedvezmeny);
    if (m_csalad.tetelNullkulcs)
        t.rakkod = t.afa == 0 ? m_b.nullkulcs_ertelmezes : QString();
    t.cikkszam = szoveg(v, "KOD");
    t.kod = m_fej.kod;
    // The purchase price comes from the catalogue's `EGYSEGAR`; the sale price from `ELADAR`.
    t.beszar = szamErtek(v, "EGYSEGAR");
    t.anyag = valasz.anyag();
    osszesites();
    return true;
}

// A part on a reverse-charge line: no VAT, its sale price as the list price, the customer's
// discount for its category; the purchase price stays what stock moves at.
void SzamlaSzerkeszto::anyagBeallitas(SzamlaTetel& t, const QVariantMap& v)
{
    t.nev = szoveg(v, "NEV").left(m_csalad.tetelNevHossz);
    t.itj = szoveg(v, "ITJSZTJ");
    t.afa = 0;
    t.keszlet = 1;
    t.megyseg = szoveg(v, "MEGYSEG");
    t.cikkszam = szoveg(v, "KOD");
    t.kod = m_fej.kod;
    t.beszar = szamErtek(v, "EGYSEGAR");
    t.anyag = true;
    t.listaar = szamErtek(v, "ELADAR");
    const QString kategoria = szoveg(v, "TIPUS").trimmed().toUpper();
    // Only a single letter A to H, after trimming and uppercasing, picks the customer's `KAT_`
    // column: " c " reads `KAT_C`. Anything else gives 0 %.
    t.szazalek1 = kategoria.size() == 1 && kategoria[0] >= u'A' && kategoria[0] <= u'H'
                      ? platform::asNumber(mezo(m_vevo, QStringLiteral("KAT_") + kategoria))
                      : 0;
    // a part sold at 0 is 0 on the line too, whatever the line held before
    t.egysegar = t.listaar;
    forditottArazas(t);
}

void SzamlaSzerkeszto::forditottArazas(SzamlaTetel& t) const
{
    // Example: list price 1000 at 15 % gives 850. A list price of 0 leaves the unit price as it
    // is, which is why callers set it to the list price first.
    if (t.listaar != 0)
        t.egysegar = szamitottAr(t.listaar / 100 * (100 - t.szazalek1));
}

bool SzamlaSzerkeszto::vonalkodBevitel(int sor, const QString& kod)
{
    if (sor < 0 || sor >= m_tetelek.size())
        return false;
    // A blank scan does nothing and leaves the line as it was.
    const QString k = kod.trimmed();
    if (k.isEmpty())
        return false;
    auto r = m_db.select(QString::fromLatin1(kVonalkod), {k});
    if (r.empty())
        r = m_db.select(QString::fromLatin1(kVonalkodEleje),
                        {platform::db::likeEscape(k) + u'%'});
    if (r.empty()) {
        platform::ui::warning(QString::fromUtf8(kIsmeretlenVonalkod));
        // An unknown code clears the line's name so the cell does not keep the rejected text.
        m_tetelek[sor].nev.clear();
        return false;
    }
    QVariantMap v;
    for (int i = 0; i < r.columnCount(); ++i)
        v.insert(r.columns()[i], r.at(0, i));
    SzamlaTetel& t = m_tetelek[sor];
    anyagBeallitas(t, v);
    // a scanned part takes the invoice's discount, not the category's
    t.szazalek1 = m_fej.kedvezmeny;
    forditottArazas(t);
    osszesites();
    return true;
}

void SzamlaSzerkeszto::sorTorles(int sor)
{
    if (sor < 0 || sor >= m_tetelek.size())
        return;
    SzamlaTetel& t = m_tetelek[sor];
    t.nev.clear();
    t.itj.clear();
    // Item number, unit, notes and code stay; only name, item tariff number and the numbers are
    // cleared before re-totalling.
    t.keszlet = t.egysegar = t.afa = t.listaar = 0;
    osszesites();
}

void SzamlaSzerkeszto::fizmodValtas(const QString& fizmod, const QDate& ma)
{
    m_fej.fizmod = fizmod;
    // Other families only record the mode; reverse-charge ones also reset all three dates to `ma`,
    // with the customer's transfer deadline when paying by transfer.
    if (!m_csalad.forditottAfa)
        return;
    m_fej.datum = m_fej.teljDat = m_fej.fizHat = ma;
    if (atutalas(fizmod))
        m_fej.fizHat = ma.addDays(qint64(szamErtek(m_vevo, "ATUT_HAT")));
}

void SzamlaSzerkeszto::vtszValasztas(int sor, const QString& kod)
{
    if (sor >= 0 && sor < m_tetelek.size())
        m_tetelek[sor].itj = kod;
}

bool SzamlaSzerkeszto::ujraarazas(int sor)
{
    if (sor < 0 || sor >= m_tetelek.size())
        return false;
    SzamlaTetel& t = m_tetelek[sor];
    // Reverse-charge lines are repriced from their list price and discount, reporting whether the
    // unit price changed.
    if (m_csalad.forditottAfa) {
        const double volt = t.egysegar;
        forditottArazas(t);
        osszesites();
        return t.egysegar != volt;
    }
    // Otherwise only part lines with an item number are repriced, from the catalogue's current
    // sale price; a missing or zero price changes nothing and returns false.
    if (!t.anyag || t.cikkszam.isEmpty())
        return false;
    const QVariant eladar = m_db.scalar(
        QStringLiteral("SELECT ELADAR FROM cikktorzs WHERE KOD = ? AND KOD = BINARY ? "
                       "ORDER BY id LIMIT 1"),
        {t.cikkszam, t.cikkszam});
    if (platform::asNumber(eladar) == 0)
        return false;
    t.egysegar = kedvezmenyesAr(platform::asNumber(eladar), t.kedvezmeny);
    osszesites();
    return true;
}

void SzamlaSzerkeszto::nullkulcsPotlas(int sor)
{
    // Unlike a typed VAT rate, this only fills the code for a zero rate and never clears it.
    if (!m_csalad.tetelNullkulcs || sor < 0 || sor >= m_tetelek.size())
        return;
    SzamlaTetel& t = m_tetelek[sor];
    if (t.afa == 0)
        t.rakkod = m_b.nullkulcs_ertelmezes;
}

bool SzamlaSzerkeszto::ok()
{
    // The currency check runs first and may itself correct a forint invoice's rate before anything
    // is summed.
    if (m_csalad.deviza && !devizaEllenorzes())
        return false;
    kozos::Szolgaltatasok szolgaltatasok(m_db, m_b);
    if (m_csalad.keltEllenorzes)
        szolgaltatasok.szamlaKelteEll(m_muvelet, m_fej.datum);
    // Totals are recomputed here so the reporting test below uses the final figures.
    const Osszesen osszesen = osszesites();
    // A missing payment mode only warns, and only in families that ask for it; it does not stop
    // the save.
    if (m_fej.fizmod.isEmpty() && m_csalad.fizmodFigyelmeztetes)
        platform::ui::warning(QString::fromUtf8(kNincsFizmod));
    // only the customer picked (or kept from the invoice it was made from) is invoiced
    if (m_fej.avkod.isEmpty()) {
        platform::ui::warning(QString::fromUtf8(kNincsVevo));
        return false;
    }
    // The customer row is reread if it is not the header's, so the address copied below belongs to
    // the invoiced customer.
    if (vevoMezo(QStringLiteral("KOD")) != m_fej.avkod)
        vevoBeolvasas();
    if (m_csalad.okCimEllenorzes)
        cimEllenorzes();
    for (const QString& o : SzamlaFej::reszletesCimOszlopok())
        m_fej.reszletesCim[o] = vevoMezo(o);
    // The reporting duty is judged on the VAT in forints, so a currency invoice is tested by its
    // converted amount; "B" marks it, otherwise the mark is cleared.
    m_fej.onlineBekuldendo =
        szolgaltatasok.kotelezoBekuldeni(m_fej.datum, osszesen.afaFt, m_fej.avkod)
            ? QStringLiteral("B")
            : QString();
    for (SzamlaTetel& t : m_tetelek) {
        t.avkod = m_fej.avkod;
        // Lines are dated with the delivery date in families that say so, otherwise with the issue
        // date.
        t.datum = m_csalad.tetelTeljesitesDatum ? m_fej.teljDat : m_fej.datum;
        if (m_csalad.dolgozoValasztas)
            t.dolgozo1 = m_fej.uikod;
    }
    // Field lengths are checked before any write, so an over-long value stops the save with
    // nothing stored.
    if (const QString hiba = SzamlaTar(m_db, m_csalad).tulHosszu(m_fej, m_tetelek);
        !hiba.isEmpty()) {
        platform::ui::warning(hiba);
        return false;
    }
    try {
        // The save returns the stored header, including its number and id, which replaces the
        // edited one.
        m_fej = SzamlaMentes(m_db, m_b, m_csalad).mentes(m_muvelet, m_fej, m_tetelek);
    } catch (const kozos::SorszamozasHiba& e) {
        platform::ui::error(e.uzenet());
        return false;
    } catch (const platform::db::Error& e) {
        platform::ui::error(QString::fromUtf8(kMentesiHiba) + e.message());
        return false;
    }
    // Only after a successful save do the lines get the stored code and the empty rows go.
    for (SzamlaTetel& t : m_tetelek)
        t.kod = m_fej.kod;
    uresekElhagyasa();
    m_b.mkodverem.clear();
    return true;
}

bool SzamlaSzerkeszto::devizaEllenorzes()
{
    // Checks in order: an empty code refuses; a forint invoice is accepted with its rate forced to
    // 1; a code that is not ISO refuses; then the code is trimmed and uppercased and the rate
    // checked.
    if (m_fej.devizakod.trimmed().isEmpty()) {
        platform::ui::warning(QString::fromUtf8(kNincsDeviza));
        return false;
    }
    if (m_fej.forintos()) {
        if (m_fej.arfolyam != 1) {
            platform::ui::warning(QString::fromUtf8(kForintArfolyam));
            m_fej.arfolyam = 1;
        }
        return true;
    }
    // the tax authority takes an ISO 4217 code: three capital letters
    if (!m_fej.isoDevizakod()) {
        platform::ui::warning(QString::fromUtf8(kHibasDeviza));
        return false;
    }
    m_fej.devizakod = m_fej.devizakod.trimmed().toUpper();
    // a rate of 0 would report zero forints and divide prices by zero
    if (m_fej.arfolyam <= 0) {
        platform::ui::warning(QString::fromUtf8(kDevizaArfolyamNulla));
        return false;
    }
    // A foreign currency at rate 1 is suspicious but still accepted after the warning.
    if (m_fej.arfolyam == 1)
        platform::ui::warning(QString::fromUtf8(kDevizaArfolyamEgy));
    return true;
}

void SzamlaSzerkeszto::megszakitas()
{
    // Only a new-invoice operation whose header already has a row deletes it; the operation is
    // then marked cancelled either way.
    if (m_muvelet.startsWith(QLatin1String(kUj)) && m_fej.id != 0)
        SzamlaTar(m_db, m_csalad).fejTorles(m_fej.id);
    m_muvelet = QString::fromLatin1(kMegszakitva);
}

bool SzamlaSzerkeszto::megszakithato(SzamlaCsalad::Kerdes kerdes) const
{
    using K = SzamlaCsalad::Kerdes;
    // A line counts as typed when it is filled or has a name, an item number or a nonzero unit
    // price.
    const bool gepelt = std::any_of(m_tetelek.begin(), m_tetelek.end(), [](const SzamlaTetel& t) {
        return t.kitoltott() || !t.nev.trimmed().isEmpty() || !t.cikkszam.isEmpty()
               || t.egysegar != 0;
    });
    // `Soha` never asks, `HaGepelt` asks only when something was typed, and any other setting
    // always asks.
    if (kerdes == K::Soha || (kerdes == K::HaGepelt && !gepelt))
        return true;
    return platform::ui::askDestructive(QString::fromUtf8(kMegszakitasKerdes));
}

bool SzamlaSzerkeszto::bezarhato() const
{
    using K = SzamlaCsalad::Kerdes;
    // The Esc setting `Mindig` always asks; every other setting, `Soha` included, asks only when
    // something was typed.
    return megszakithato(m_csalad.escKerdes == K::Mindig ? K::Mindig : K::HaGepelt);
}

QStringList SzamlaSzerkeszto::nullkulcsok() const
{
    // "THK" would be misreported: the interface knows no such case
    QStringList out;
    try {
        for (const auto sor : m_db.select(QString::fromLatin1(kNullkulcsok)))
            out << sor.text(QStringLiteral("kod")).trimmed();
    } catch (const platform::db::Error&) {
        // a database not yet upgraded has no register: the cell takes typed codes
    }
    // Blank codes are dropped, so a database error or an empty register both give an empty list.
    out.removeAll(QString());
    return out;
}

std::optional<double> SzamlaSzerkeszto::szam(const QString& szoveg)
{
    // A blank cell reads as 0; otherwise the parse result, with nothing when the text is not a
    // number.
    if (szoveg.trimmed().isEmpty())
        return 0.0;
    return platform::parseNumber(szoveg);
}

QVariant SzamlaSzerkeszto::tetelMezo(int sor, const QString& mezoNev) const
{
    if (sor < 0 || sor >= m_tetelek.size())
        return {};
    const SzamlaTetel& t = m_tetelek[sor];
    // Field names ignore case; an unknown name gives an invalid QVariant.
    const QString m = mezoNev.toUpper();
    if (m == u"KOD")
        return t.kod;
    // The row number shown is 1-based.
    if (m == u"SSZ")
        return sor + 1;
    if (m == u"CIKKSZAM")
        return t.cikkszam;
    if (m == u"NEV")
        return t.nev;
    // These two fields always show ">" whatever the line holds.
    if (m == u"NEVUGRATO" || m == u"IJTUGRATO")
        return QStringLiteral(">");
    if (m == u"ITJ")
        return t.itj;
    if (m == u"AFA")
        return t.afa;
    if (m == u"KESZLET")
        return t.keszlet;
    if (m == u"MEGYSEG")
        return t.megyseg;
    if (m == u"EGYSEGAR")
        return t.egysegar;
    if (m == u"KEDVEZMENY")
        return t.kedvezmeny;
    if (m == u"ERTEK")
        return t.ertek();
    if (m == u"AFAERTEK")
        return t.afaertek();
    if (m == u"MEGJEGYZ1")
        return t.megjegyz1;
    if (m == u"MEGJEGYZES")
        return t.megjegyzes;
    if (m == u"RAKKOD")
        return t.rakkod;
    if (m == u"SZAZALEK1")
        return t.szazalek1;
    if (m == u"LISTAAR")
        return t.listaar;
    return {};
}

bool SzamlaSzerkeszto::tetelMezoBeallitas(int sor, const QString& mezoNev, const QString& szoveg)
{
    if (sor < 0 || sor >= m_tetelek.size())
        return false;
    SzamlaTetel& t = m_tetelek[sor];
    const QString m = mezoNev.toUpper();
    // The code is stored trimmed and uppercased; the other text fields are stored exactly as typed
    // and do not re-total.
    if (m == u"RAKKOD") {
        t.rakkod = szoveg.trimmed().toUpper();
        return true;
    }
    if (m == u"MEGJEGYZES") {
        t.megjegyzes = szoveg;
        return true;
    }
    if (m == u"NEV" || m == u"ITJ" || m == u"MEGYSEG" || m == u"MEGJEGYZ1") {
        (m == u"NEV" ? t.nev : m == u"ITJ" ? t.itj : m == u"MEGYSEG" ? t.megyseg : t.megjegyz1) =
            szoveg;
        return true;
    }
    double* cel = m == u"AFA"          ? &t.afa
                  : m == u"KESZLET"    ? &t.keszlet
                  : m == u"EGYSEGAR"   ? &t.egysegar
                  : m == u"KEDVEZMENY" ? &t.kedvezmeny
                  : m == u"SZAZALEK1"  ? &t.szazalek1
                  : m == u"LISTAAR"    ? &t.listaar
                                       : nullptr;
    // An unknown field name is refused without a warning.
    if (!cel)
        return false;
    // A blank cell sets the field to 0, since `szam` reads it so.
    const auto d = szam(szoveg);
    if (!d) {
        platform::ui::warning(QStringLiteral("\"%1\" nem szám.").arg(szoveg.trimmed()));
        return false;
    }
    // Checks run in order: VAT-rate rule, discount range 0 to 100, then a nonzero rate on a
    // reverse-charge line; any failure warns and leaves the field unchanged.
    if (cel == &t.afa && !kozos::AfaKulcsSzabaly::megfelel(*d)) {
        platform::ui::warning(QString::fromUtf8(kozos::AfaKulcsSzabaly::kHibas));
        return false;
    }
    if (cel == &t.szazalek1 && (*d < 0 || *d > 100)) {
        platform::ui::warning(QStringLiteral("A kedvezmény 0 és 100 közötti szám lehet."));
        return false;
    }
    if (cel == &t.afa && m_csalad.forditottAfa && *d != 0) {
        platform::ui::warning(QStringLiteral("Fordított ÁFA-s számla tételének ÁFA kulcsa 0."));
        return false;
    }
    *cel = *d;
    // In families with per-line zero-rate codes the code follows the rate: set for 0, cleared
    // otherwise.
    if (cel == &t.afa && m_csalad.tetelNullkulcs)
        t.rakkod = t.afa == 0 ? m_b.nullkulcs_ertelmezes : QString();
    // the net always follows from the list price kept on the line: Enter again changes nothing
    if (m_csalad.forditottAfa && (cel == &t.szazalek1 || cel == &t.listaar)) {
        // a typed list price of 0 is a price of 0, not the line's earlier one
        if (cel == &t.listaar)
            t.egysegar = t.listaar;
        forditottArazas(t);
    }
    // Every accepted numeric edit re-totals the lines into the header.
    osszesites();
    return true;
}

} // namespace invoicing
