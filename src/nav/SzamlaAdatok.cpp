#include "nav/SzamlaAdatok.h"

#include "nav/IsoOrszagkod.h"
#include "masterdata/UnioTagsag.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/text/ControlChars.h"
#include "platform/text/Numbers.h"
#include "kozos/AfaKulcsSzabaly.h"
#include "kozos/Beallitasok.h"
#include "kozos/Szolgaltatasok.h"
#include "kozos/SzamlaOsszegzes.h"

#include <QRegularExpression>

namespace nav {

namespace {

using platform::db::Result;
using platform::db::Row;

constexpr auto kFej =
    "SELECT kod, kod_hosszu, datum, telj_dat, fiz_hat, fizmod, storno, avkod, szamlft, "
    "afa_ertek, devizakod, arfolyam FROM %1 WHERE kod = ?";
constexpr auto kTetelek =
    "SELECT kod, nev, keszlet, egysegar, megyseg, afa%2 FROM %1 WHERE kod = ? ORDER BY id";
constexpr auto kVevo =
    "SELECT kod, maganszemely, nev1, nev2, irszam, varos, cim, orszagkod, adoszam, "
    "csoportos_adoszam, euadoszam FROM ugyfelek WHERE kod = ?";
constexpr auto kNullkulcs = "SELECT kod, nev FROM afakulcsok WHERE kod = ?";

// The zero-rate keys the tax authority knows, by the element that reports them.
const QStringList& mentesKulcsok()
{
    static const QStringList k = {QStringLiteral("AAM"), QStringLiteral("TAM"),
                                  QStringLiteral("KBAET"), QStringLiteral("KBAUK"),
                                  QStringLiteral("EAM"), QStringLiteral("NAM"),
                                  QStringLiteral("UNKNOWN")};
    return k;
}

const QStringList& hatalyonKivuliKulcsok()
{
    static const QStringList k = {QStringLiteral("ATK"), QStringLiteral("EUFAD37"),
                                  QStringLiteral("EUFADE"), QStringLiteral("EUE"),
                                  QStringLiteral("HO"), QStringLiteral("UNKNOWN")};
    return k;
}

// The two cases where VAT was charged under sections 11 or 14 of the VAT act.
const QStringList& elteresKulcsok()
{
    static const QStringList k = {QStringLiteral("REFUNDABLE_VAT"),
                                  QStringLiteral("NONREFUNDABLE_VAT")};
    return k;
}

const QString kFad = QStringLiteral("FAD");
const QString kIsmeretlenKulcs = QStringLiteral("UNKNOWN");
const QString kNincsFelszamitott = QStringLiteral("NO_VAT_CHARGE");
const QString kTerulethenKivul = QStringLiteral("THK");
// A 0 % line states no rate of its own; a mismatch is reported at the general rate, the
// first of the rates the interface accepts there.
const QString kElteresKulcs = QStringLiteral("0.27");

const QString kIsmertKulcsok = QStringLiteral(
    "AAM, TAM, KBAET, KBAUK, EAM, NAM, ATK, EUFAD37, EUFADE, EUE, HO, NO_VAT_CHARGE, "
    "REFUNDABLE_VAT, NONREFUNDABLE_VAT");

bool ismertKulcs(const QString& kulcs)
{
    return mentesKulcsok().contains(kulcs) || hatalyonKivuliKulcsok().contains(kulcs)
           || elteresKulcsok().contains(kulcs) || kulcs == kNincsFelszamitott;
}

// The database compares without case and trailing blanks; a code must match exactly.
std::optional<Row> pontosSor(const Result& r, const QString& ertek)
{
    for (const Row row : r) {
        if (row.text(QStringLiteral("kod")) == ertek)
            return row;
    }
    return std::nullopt;
}

// Stored text as both XML writers take it: a control character pasted into a name or an
// address would make the file ill-formed, and the invoice could not be reported.
QString szoveg(const Row& r, const char* oszlop)
{
    return platform::withoutControlChars(r.text(QString::fromLatin1(oszlop)),
                                         platform::LineBreaks::Keep);
}

QString szoveg(const QString& beallitas)
{
    return platform::withoutControlChars(beallitas, platform::LineBreaks::Keep);
}

double szam(const Row& r, const char* oszlop)
{
    return platform::asNumber(r.value(QString::fromLatin1(oszlop)));
}

QDate datum(const Row& r, const char* oszlop)
{
    return r.value(QString::fromLatin1(oszlop)).toDate();
}

QString orszagVagyHu(const QString& kod)
{
    const QString k = kod.trimmed();
    return k.isEmpty() ? QStringLiteral("HU") : isoOrszagkod(k);
}

QString nevKet(const QString& a, const QString& b)
{
    return (a.trimmed() + u' ' + b.trimmed()).trimmed();
}

// Where a zero-rate code comes from: the settings, or the line that keeps its own.
struct KulcsHelye {
    int sor = 0; ///< the line's number; 0: the settings
    QString nev; ///< the line's name

    QString eleje(const QString& kod) const
    {
        if (sor == 0)
            return QStringLiteral("A(z) %1 számú számlán 0 %-os ÁFA kulcsú tétel van, ").arg(kod);
        return QStringLiteral("A(z) %1 számú számla %2. tétele (\"%3\") 0 %-os ÁFA kulcsú, ")
            .arg(kod, QString::number(sor), nev);
    }
    QString hol() const
    {
        return sor == 0 ? QStringLiteral("a beállításokban")
                        : QStringLiteral("a tétel \"0.ért\" oszlopában");
    }
};

// A zero-rate line needs a key the tax authority knows; anything else would be reported
// wrongly or not at all.
QString nullkulcsHiba(const QString& kod, const QString& kulcs, const KulcsHelye& helye)
{
    if (ismertKulcs(kulcs))
        return {};
    const QString eleje = helye.eleje(kod);
    if (kulcs.isEmpty())
        return eleje + QStringLiteral("de a 0 %-os ÁFA kulcs értelmezése nincs beállítva.\r"
                                      "Állítsa be a beállításokban, majd küldje be újra "
                                      "a számlát.");
    // the interface 3.0 dropped "THK"; which of its successors applies is the user's call
    if (kulcs == kTerulethenKivul)
        return eleje + QStringLiteral(
                   "de a 0 %-os ÁFA kulcs értelmezése \"THK\" (területi hatályon kívül), "
                   "amit a NAV 3.0-s felülete már nem fogad el.\rA területi hatályon kívüli "
                   "ügyletet ezek a kulcsok jelentik: EUFAD37 (másik tagállamban teljesített, "
                   "az Áfa tv. 37. §-a alapján fordítottan adózó ügylet), EUFADE (másik "
                   "tagállamban teljesített, más fordítottan adózó ügylet), EUE (másik "
                   "tagállamban teljesített, nem fordítottan adózó ügylet), HO (harmadik "
                   "országban teljesített ügylet).\rVálassza ki %1 az ügyletnek "
                   "megfelelőt, majd küldje be újra a számlát.")
                   .arg(helye.hol());
    return eleje + QStringLiteral("de a 0 %-os ÁFA kulcs értelmezése (\"%1\") nem jelenthető "
                                  "a NAV-nak.\rVálasszon %2 egy ismert kulcsot (%3).")
                       .arg(kulcs, helye.hol(), kIsmertKulcsok);
}

// The interface takes "UNKNOWN" only when an invoice without such data is modified.
QString ismeretlenKulcsHiba(const QString& kod, const KulcsHelye& helye)
{
    return helye.eleje(kod)
           + QStringLiteral("de a 0 %-os ÁFA kulcs értelmezése \"UNKNOWN\", amit a NAV csak egy "
                            "korábbi számla módosításánál fogad el, új számlánál nem.\rVálasszon "
                            "%1 egy ismert kulcsot (%2).")
                 .arg(helye.hol(), kIsmertKulcsok);
}

// A domestic company customer's tax number (and group number) must have a form the tax
// authority reads; anything else would reach the user as raw schema errors.
QString vevoAdoszamHiba(const QString& kod, const Row& vevo)
{
    if (platform::asFlag(vevo.value(QStringLiteral("maganszemely")))
        || orszagVagyHu(szoveg(vevo, "orszagkod").left(2)) != QLatin1String("HU"))
        return {};
    const auto hibas = [&](const char* mi, const QString& szam) {
        return QStringLiteral("A(z) %1 számú számla vevőjének, %2 (kód: %3) %4 hibás: \"%5\".\r"
                              "Magyar adószám így adható meg: 12345678-1-12, 12345678 vagy "
                              "HU12345678. Javítsa az ügyfél adatai között, majd küldje be "
                              "újra a számlát.")
            .arg(kod, (szoveg(vevo, "nev1") + u' ' + szoveg(vevo, "nev2")).trimmed(),
                 szoveg(vevo, "kod"), QString::fromUtf8(mi), szam);
    };
    const QString sajat = szoveg(vevo, "adoszam").trimmed();
    const auto bontott = Adoszam::bontas(sajat);
    if (!sajat.isEmpty() && !bontott)
        return hibas("adószáma", sajat);
    const QString csoport = szoveg(vevo, "csoportos_adoszam").trimmed();
    if (bontott && bontott->afakod == QLatin1String("4") && !csoport.isEmpty()
        && !Adoszam::bontas(csoport))
        return hibas("csoportos adószáma", csoport);
    return {};
}

// A forint invoice of the foreign-currency family ("HUF" or "Ft") goes out as HUF at rate 1;
// any other code as the three capital letters the interface takes.
QString deviza(SzamlaAdatok& a, const Row& fej)
{
    const QString kod = szoveg(fej, "devizakod").trimmed().toUpper();
    if (kod.isEmpty() || kod == QLatin1String("HUF") || kod == QLatin1String("FT"))
        return {};
    static const QRegularExpression harom(QStringLiteral("^[A-Z]{3}$"));
    if (!harom.match(kod).hasMatch())
        return QStringLiteral("A(z) %1 számú számla devizakódja (\"%2\") nem három betű, "
                              "így a NAV nem fogadja el.\rJavítsa a számla devizáját (például "
                              "EUR), majd küldje be újra a számlát.")
            .arg(a.kod, szoveg(fej, "devizakod").trimmed());
    a.deviza = kod;
    a.arfolyam = szam(fej, "arfolyam");
    return {};
}

void elado(SzamlaAdatok& a, const kozos::Beallitasok& b)
{
    a.eladoNev = nevKet(szoveg(b.sajat_nev), szoveg(b.sajat_nev2));
    a.eladoAdoszam = szoveg(b.sajat_adoszam).left(8).trimmed();
    a.eladoEuAdoszam = szoveg(b.sajat_euadoszam).left(10).trimmed();
    const QString irszamVaros = szoveg(b.sajat_irszam_varos);
    a.eladoCim = {orszagVagyHu(szoveg(b.sajat_orszagkod)), irszamVaros.left(4).trimmed(),
                  irszamVaros.mid(4, 80).trimmed(), szoveg(b.sajat_cim).trimmed()};
}

void vevo(SzamlaAdatok& a, const Row& v, platform::db::Connection& db)
{
    a.avnev = szoveg(v, "nev1") + u' ' + szoveg(v, "nev2");
    a.maganszemely = platform::asFlag(v.value(QStringLiteral("maganszemely")));
    a.vevoNev = nevKet(szoveg(v, "nev1"), szoveg(v, "nev2"));
    a.vevoCim = {orszagVagyHu(szoveg(v, "orszagkod").left(2)), szoveg(v, "irszam").trimmed(),
                 szoveg(v, "varos").trimmed(), szoveg(v, "cim").trimmed()};
    a.belfoldi = a.vevoCim.orszag == QLatin1String("HU");
    a.euAdoszam = szoveg(v, "euadoszam").trimmed();
    // the country decides, not a flag that a tax number once set; a member state's customer
    // without a community number is reported without one
    a.unios = !a.euAdoszam.isEmpty()
              && masterdata::unioTagallam(db, szoveg(v, "orszagkod").left(2));
    // an empty number stays empty: the schemas tell the user it is missing
    a.vevoAdoszam = Adoszam::bontas(szoveg(v, "adoszam")).value_or(Adoszam{});
    if (a.vevoAdoszam.afakod == QLatin1String("4"))
        a.csoportAdoszam = Adoszam::bontas(szoveg(v, "csoportos_adoszam")).value_or(Adoszam{});
}

// The zero-rate code of a 0 % line: reverse charge has its own whatever the line or the
// settings say; otherwise the code the print shows.
void sorNullkulcsa(SzamlaTetelAdat& tetel, const SzamlaAdatok& a, const Row& t,
                   const QString& beallitott)
{
    if (a.fajta == kFad) {
        tetel.nullkulcs = kFad;
        return;
    }
    // read only where the family keeps a code: RAKKOD means something else elsewhere
    const QString sajat = szoveg(t, "RAKKOD").trimmed();
    tetel.nullkulcs = kozos::AfaKulcsSzabaly::nullkulcs(sajat, beallitott);
    tetel.sajatNullkulcs = !sajat.isEmpty();
}

// The lines rounded and summed by the invoice's one rule; needs the rate read first.
void tetelek(SzamlaAdatok& a, const Result& sorok, const QString& beallitott)
{
    kozos::SzamlaOsszegzes osszegzes(a.arfolyam);
    std::map<QString, double> nullasNetto; // the 0 % lines' net by their code
    for (const Row t : sorok) {
        if (t.text(QStringLiteral("kod")) != a.kod)
            continue;
        SzamlaTetelAdat tetel;
        tetel.nev = szoveg(t, "nev").trimmed();
        tetel.megyseg = szoveg(t, "megyseg").trimmed();
        tetel.navEgyseg =
            kozos::Szolgaltatasok::meNavKonv(SzamlaAdatOlvaso::xmlSzoveg(szoveg(t, "megyseg")));
        tetel.mennyiseg = szam(t, "keszlet");
        tetel.egysegar = szam(t, "egysegar");
        tetel.szazalek = int(szam(t, "afa"));
        const auto s = osszegzes.hozzaadas(tetel.mennyiseg, tetel.egysegar, tetel.szazalek);
        if (tetel.szazalek == 0) {
            sorNullkulcsa(tetel, a, t, beallitott);
            double& n = nullasNetto[tetel.nullkulcs];
            n = kozos::SzamlaOsszegzes::kerekites(n + s.netto);
        }
        tetel.netto = s.netto;
        tetel.afa = s.afa;
        tetel.nettoFt = kozos::SzamlaOsszegzes::forint(s.netto, a.arfolyam);
        tetel.afaFt = kozos::SzamlaOsszegzes::forint(s.afa, a.arfolyam);
        a.tetelek.append(tetel);
    }
    for (const auto& [szazalek, k] : osszegzes.kulcsok()) {
        if (szazalek == 0)
            continue;
        const auto ft = osszegzes.kulcsForint(szazalek);
        a.gyujtok[{int(szazalek), QString()}] = {k.netto, k.afa, k.brutto(), ft.netto, ft.afa};
    }
    // Each code's forints are the step of the rounded running sum, so that the codes add up
    // to the zero rate's forints, which the invoice's totals and its print hold.
    double futo = 0;
    double futoFt = 0;
    for (const auto& [kod, netto] : nullasNetto) {
        futo = kozos::SzamlaOsszegzes::kerekites(futo + netto);
        const double ft = kozos::SzamlaOsszegzes::forint(futo, a.arfolyam);
        const double nettoFt = kozos::SzamlaOsszegzes::kerekites(ft - futoFt);
        a.gyujtok[{0, kod}] = {netto, 0, netto, nettoFt, 0};
        futoFt = ft;
    }
    a.alapOssz = osszegzes.osszesen().netto;
    a.afaOssz = osszegzes.osszesen().afa;
    a.alapOsszFt = osszegzes.forintban().netto;
    a.afaOsszFt = osszegzes.forintban().afa;
}

// Every zero-rate code of the invoice must be one the tax authority takes for it.
QString nullkulcsHibak(const SzamlaAdatok& a, const QString& storno)
{
    if (a.fajta == kFad)
        return {};
    int n = 0;
    for (const SzamlaTetelAdat& t : a.tetelek) {
        ++n;
        if (t.szazalek != 0)
            continue;
        const KulcsHelye helye = t.sajatNullkulcs ? KulcsHelye{n, t.nev} : KulcsHelye{};
        if (QString hiba = nullkulcsHiba(a.kod, t.nullkulcs, helye); !hiba.isEmpty())
            return hiba;
        if (t.nullkulcs == kIsmeretlenKulcs && storno.trimmed().isEmpty())
            return ismeretlenKulcsHiba(a.kod, helye);
    }
    return {};
}

// The reason written beside each zero-rate code: its name in the VAT key register.
void nullkulcsErtelmezesek(SzamlaAdatok& a, platform::db::Connection& db)
{
    for (const SzamlaTetelAdat& t : std::as_const(a.tetelek)) {
        if (t.szazalek != 0 || a.nullkulcsErtelmezesek.count(t.nullkulcs) != 0)
            continue;
        const Result kulcsok = db.select(QString::fromLatin1(kNullkulcs), {t.nullkulcs});
        const auto sor = pontosSor(kulcsok, t.nullkulcs);
        a.nullkulcsErtelmezesek[t.nullkulcs] =
            sor ? sor->text(QStringLiteral("nev")).trimmed() : kIsmeretlenKulcs;
    }
}

} // namespace

std::optional<Adoszam> Adoszam::bontas(const QString& adoszam)
{
    static const QRegularExpression minta(
        QStringLiteral("^(?:HU)?\\s*([0-9]{8})(?:-?([0-9])-?([0-9]{2}))?$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = minta.match(adoszam.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    return Adoszam{m.captured(1), m.captured(2), m.captured(3)};
}

NullasKulcs SzamlaAdatok::nullasKulcs(const QString& kod) const
{
    const auto it = nullkulcsErtelmezesek.find(kod);
    const QString ertelmezes = it == nullkulcsErtelmezesek.end() ? kIsmeretlenKulcs : it->second;
    // "UNKNOWN" is in both lists, but the rate is a choice of one element
    if (kod == kFad)
        return {NullasKulcs::Elem::Forditott, {}, {}, {}};
    if (mentesKulcsok().contains(kod))
        return {NullasKulcs::Elem::Mentes, kod, ertelmezes, {}};
    if (hatalyonKivuliKulcsok().contains(kod))
        return {NullasKulcs::Elem::HatalyonKivul, kod, ertelmezes, {}};
    if (kod == kNincsFelszamitott)
        return {NullasKulcs::Elem::NincsFelszamitott, {}, {}, {}};
    if (elteresKulcsok().contains(kod))
        return {NullasKulcs::Elem::Elteres, kod, {}, kElteresKulcs};
    return {};
}

bool SzamlaAdatok::osszesitobe(const AfaGyujto& g)
{
    // lines that cancel out leave no entry (nor a cent of binary noise)
    return platform::roundHalfEven(g.netto, 2) != 0;
}

SzamlaAdatOlvaso::SzamlaAdatOlvaso(platform::db::Connection& db,
                                   const kozos::Beallitasok& beallitasok)
    : m_db(db), m_beallitasok(beallitasok)
{
}

std::optional<SzamlaAdatok> SzamlaAdatOlvaso::olvas(const QString& kod, const QString& fajta,
                                                    QString& hiba)
{
    const auto t = SzamlaAdatOlvaso::tablak(fajta);
    if (!t) {
        hiba = QStringLiteral("Ismeretlen számlafajta: \"%1\". "
                              "A számla XML nem készíthető el.")
                   .arg(fajta);
        return std::nullopt;
    }
    try {
        const Result fejek = m_db.select(QString::fromLatin1(kFej).arg(t->fej), {kod});
        const auto fej = pontosSor(fejek, kod);
        if (!fej) {
            hiba = QStringLiteral("A(z) %1 számú számla (%2) nem található.").arg(kod, fajta);
            return std::nullopt;
        }
        const QString avkod = fej->text(QStringLiteral("avkod"));
        const Result vevok = m_db.select(QString::fromLatin1(kVevo), {avkod});
        const auto vevoSor = avkod.isEmpty() ? std::nullopt : pontosSor(vevok, avkod);
        if (!vevoSor) {
            hiba = QStringLiteral("A(z) %1 számú számla vevője (kód: \"%2\") nem található "
                                  "az ügyfelek között. A számla XML nem készíthető el.")
                       .arg(kod, avkod);
            return std::nullopt;
        }
        if (hiba = vevoAdoszamHiba(kod, *vevoSor); !hiba.isEmpty())
            return std::nullopt;

        SzamlaAdatok a;
        a.kod = kod;
        a.fajta = fajta;
        if (fajta == QLatin1String("DEV")) {
            if (hiba = deviza(a, *fej); !hiba.isEmpty())
                return std::nullopt;
        }
        const QString beallitott = m_beallitasok.nullkulcs_ertelmezes;
        const QString rakkod = t->tetelNullkulcs ? QStringLiteral(", RAKKOD") : QString();
        tetelek(a, m_db.select(QString::fromLatin1(kTetelek).arg(t->tetel, rakkod), {kod}),
                beallitott);
        if (hiba = nullkulcsHibak(a, szoveg(*fej, "storno")); !hiba.isEmpty())
            return std::nullopt;
        nullkulcsErtelmezesek(a, m_db);

        a.szamlaszam = szoveg(*fej, "kod_hosszu").trimmed();
        a.kelt = datum(*fej, "datum");
        a.teljesites = datum(*fej, "telj_dat");
        a.fizetesiHatarido = datum(*fej, "fiz_hat");
        a.fizetesiMod = SzamlaAdatOlvaso::fizmodFordito(szoveg(*fej, "fizmod"));
        a.storno = szoveg(*fej, "storno").trimmed();
        elado(a, m_beallitasok);
        vevo(a, *vevoSor, m_db);
        a.avkod = avkod;
        // the forints reported, which the print shows too
        a.mindosszesen_ft = kozos::SzamlaOsszegzes::kerekites(a.alapOsszFt + a.afaOsszFt);
        a.afa_ertek_ft = a.afaOsszFt;
        return a;
    } catch (const platform::db::Error& e) {
        hiba = QStringLiteral("Adatbázis hiba a(z) %1 számú számla XML "
                              "összeállításakor: %2")
                   .arg(kod, e.message());
        return std::nullopt;
    }
}

std::optional<SzamlaTablak> SzamlaAdatOlvaso::tablak(const QString& fajta)
{
    if (fajta == QLatin1String("BSZ"))
        return SzamlaTablak{QStringLiteral("mszkifej"), QStringLiteral("mktet")};
    if (fajta == QLatin1String("DEV"))
        return SzamlaTablak{QStringLiteral("mszkifej_valuta"), QStringLiteral("mktet_valuta"),
                            true};
    if (fajta == QLatin1String("ESZ"))
        return SzamlaTablak{QStringLiteral("elolegfej"), QStringLiteral("elolegtet")};
    if (fajta == QLatin1String("FAD"))
        return SzamlaTablak{QStringLiteral("mszkifej_fafa"), QStringLiteral("mktet_fafa")};
    return std::nullopt;
}

QString SzamlaAdatOlvaso::fizmodFordito(const QString& fizmod)
{
    QString eredmeny = QStringLiteral("OTHER");
    if (fizmod.contains(QStringLiteral("utal")))
        eredmeny = QStringLiteral("TRANSFER");
    if (fizmod.contains(QStringLiteral("észpénz")))
        eredmeny = QStringLiteral("CASH");
    if (fizmod.contains(QStringLiteral("kártya")))
        eredmeny = QStringLiteral("CARD");
    if (fizmod.contains(QStringLiteral("alvány")))
        eredmeny = QStringLiteral("VOUCHER");
    return eredmeny;
}

QString SzamlaAdatOlvaso::xmlSzoveg(const QString& szoveg)
{
    QString s = platform::withoutControlChars(szoveg, platform::LineBreaks::Keep).trimmed();
    s.replace(u'&', QLatin1String("&amp;"));
    s.replace(u'<', QLatin1String("&lt;"));
    s.replace(u'>', QLatin1String("&gt;"));
    s.replace(u'"', QLatin1String("&quot;"));
    s.replace(u'\'', QLatin1String("&apos;"));
    return s;
}

} // namespace nav
