#include "nav/SzamlaAdatXml.h"

#include "nav/IsoOrszagkod.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "kozos/Beallitasok.h"
#include "kozos/Szolgaltatasok.h"
#include "platform/text/Numbers.h"

#include <QRegularExpression>

#include <map>

namespace nav {

namespace {

using platform::db::Result;
using platform::db::Row;

constexpr auto kFej =
    "SELECT kod, kod_hosszu, datum, telj_dat, fiz_hat, fizmod, storno, avkod, szamlft, "
    "afa_ertek, devizakod, arfolyam FROM %1 WHERE kod = ?";
constexpr auto kTetelek =
    "SELECT kod, nev, keszlet, egysegar, megyseg, afa FROM %1 WHERE kod = ? ORDER BY id";
constexpr auto kVevo =
    "SELECT kod, maganszemely, nev1, nev2, irszam, varos, cim, orszagkod, adoszam, "
    "csoportos_adoszam, euadoszam, unios_tagallam FROM ugyfelek WHERE kod = ?";
constexpr auto kNullkulcs = "SELECT kod, nev FROM afakulcsok WHERE kod = ?";

constexpr auto kAdatNevter = "http://schemas.nav.gov.hu/OSA/3.0/data";
constexpr auto kAlapNevter = "http://schemas.nav.gov.hu/OSA/3.0/base";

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
    static const QStringList k = {QStringLiteral("ATK"), QStringLiteral("THK"),
                                  QStringLiteral("EUFAD37"), QStringLiteral("EUFADE"),
                                  QStringLiteral("EUE"), QStringLiteral("HO"),
                                  QStringLiteral("UNKNOWN")};
    return k;
}

const QString kFad = QStringLiteral("FAD");
const QString kIsmeretlenKulcs = QStringLiteral("UNKNOWN");

// The decimals the schemas allow: quantities and unit prices 10, the exchange rate 6.
constexpr int kMennyisegTizedes = 10;
constexpr int kArfolyamTizedes = 6;

// The database compares without case and trailing blanks; a code must match exactly.
std::optional<Row> pontosSor(const Result& r, const QString& ertek)
{
    for (const Row row : r) {
        if (row.text(QStringLiteral("kod")) == ertek)
            return row;
    }
    return std::nullopt;
}

Result pontosSorok(const Result& r, const QString& ertek)
{
    std::vector<QVector<QVariant>> sorok;
    for (const Row row : r) {
        if (row.text(QStringLiteral("kod")) == ertek)
            sorok.push_back(r.values(row.index()));
    }
    return Result(r.columns(), std::move(sorok));
}

QString szoveg(const Row& r, const char* oszlop)
{
    return r.text(QString::fromLatin1(oszlop));
}

double szam(const Row& r, const char* oszlop)
{
    return platform::asNumber(r.value(QString::fromLatin1(oszlop)));
}

QString datum(const Row& r, const char* oszlop)
{
    return SzamlaAdatXml::dtc(r.value(QString::fromLatin1(oszlop)).toDate());
}

// One element or tag per line, each line ended by CR LF.
class Sorok {
public:
    void sor(const QString& s)
    {
        m_xml += s.toUtf8();
        m_xml += "\r\n";
    }
    void nyit(const char* nev) { sor(QStringLiteral("<%1>").arg(QLatin1String(nev))); }
    void zar(const char* nev) { sor(QStringLiteral("</%1>").arg(QLatin1String(nev))); }
    void elem(const char* nev, const QString& ertek)
    {
        sor(QStringLiteral("<%1>%2</%1>").arg(QLatin1String(nev), ertek));
    }
    QByteArray& xml() { return m_xml; }

private:
    QByteArray m_xml;
};

struct Adoszam {
    QString torzs, afakod, megye;

    // "12345678-2-13", "12345678213" or "12345678", each also after "HU"
    static std::optional<Adoszam> bontas(const QString& a)
    {
        static const QRegularExpression minta(
            QStringLiteral("^(?:HU)?\\s*([0-9]{8})(?:-?([0-9])-?([0-9]{2}))?$"),
            QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch m = minta.match(a.trimmed());
        if (!m.hasMatch())
            return std::nullopt;
        return Adoszam{m.captured(1), m.captured(2), m.captured(3)};
    }
    void ir(Sorok& s) const
    {
        s.elem("dmbase:taxpayerId", torzs);
        if (!afakod.isEmpty())
            s.elem("dmbase:vatCode", afakod);
        if (!megye.isEmpty())
            s.elem("dmbase:countyCode", megye);
    }
};

struct Cim {
    QString orszag, irszam, varos, cim;

    void ir(Sorok& s, const char* nev) const
    {
        s.nyit(nev);
        s.nyit("dmbase:simpleAddress");
        s.elem("dmbase:countryCode", orszag);
        s.elem("dmbase:postalCode", irszam);
        s.elem("dmbase:city", varos);
        s.elem("dmbase:additionalAddressDetail", cim);
        s.zar("dmbase:simpleAddress");
        s.zar(nev);
    }
};

QString orszagVagyHu(const QString& kod)
{
    const QString k = SzamlaAdatXml::SChk1(kod);
    return k.isEmpty() ? QStringLiteral("HU") : isoOrszagkod(k);
}

struct Gyujto {
    double netto = 0;
    double afa = 0;
    double brutto = 0;
};

// One build: the invoice read from the database and the text written from it.
class Epites {
public:
    Epites(const kozos::Beallitasok& b, const Row& fej, const Result& tetelek,
           const Row& vevo, QString nullkulcs, QString nullkulcsErtelmezes)
        : m_b(b), m_fej(fej), m_tetelek(tetelek), m_vevo(vevo),
          m_nullkulcs(std::move(nullkulcs)), m_ertelmezes(std::move(nullkulcsErtelmezes))
    {
    }

    void arfolyam(const QString& deviza, double arfolyam)
    {
        m_deviza = deviza;
        m_arfolyam = arfolyam;
    }

    QByteArray irj()
    {
        m_s.sor(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
        m_s.sor(QStringLiteral("<InvoiceData xmlns=\"%1\" xmlns:dmbase=\"%2\">")
                    .arg(QLatin1String(kAdatNevter), QLatin1String(kAlapNevter)));
        m_s.elem("invoiceNumber", SzamlaAdatXml::SChk1(szoveg(m_fej, "kod_hosszu")));
        m_s.elem("invoiceIssueDate", datum(m_fej, "datum"));
        m_s.elem("completenessIndicator", QStringLiteral("false"));
        m_s.nyit("invoiceMain");
        m_s.nyit("invoice");
        const QString storno = szoveg(m_fej, "storno").trimmed();
        if (!storno.isEmpty()) {
            m_s.nyit("invoiceReference");
            m_s.elem("originalInvoiceNumber", SzamlaAdatXml::SChk1(storno));
            m_s.elem("modifyWithoutMaster", QStringLiteral("false"));
            m_s.elem("modificationIndex", QStringLiteral("1"));
            m_s.zar("invoiceReference");
        }
        m_s.nyit("invoiceHead");
        elado();
        vevo();
        reszletek();
        m_s.zar("invoiceHead");
        sorok(!storno.isEmpty());
        osszesito();
        m_s.zar("invoice");
        m_s.zar("invoiceMain");
        m_s.zar("InvoiceData");
        return m_s.xml();
    }

private:
    void elado()
    {
        const QString irszamVaros = m_b.sajat_irszam_varos;
        m_s.nyit("supplierInfo");
        m_s.nyit("supplierTaxNumber");
        m_s.elem("dmbase:taxpayerId", SzamlaAdatXml::SChk1(m_b.sajat_adoszam.left(8)));
        m_s.zar("supplierTaxNumber");
        m_s.elem("supplierName", (SzamlaAdatXml::SChk1(m_b.sajat_nev) + u' '
                                  + SzamlaAdatXml::SChk1(m_b.sajat_nev2)).trimmed());
        Cim{orszagVagyHu(m_b.sajat_orszagkod), SzamlaAdatXml::SChk1(irszamVaros.left(4)),
            SzamlaAdatXml::SChk1(irszamVaros.mid(4, 80)), SzamlaAdatXml::SChk1(m_b.sajat_cim)}
            .ir(m_s, "supplierAddress");
        m_s.elem("individualExemption", QStringLiteral("false"));
        m_s.zar("supplierInfo");
    }

    void vevo()
    {
        m_s.nyit("customerInfo");
        if (platform::asFlag(m_vevo.value(QStringLiteral("maganszemely")))) {
            m_s.elem("customerVatStatus", QStringLiteral("PRIVATE_PERSON"));
            m_s.zar("customerInfo");
            return;
        }
        const QString orszag = orszagVagyHu(szoveg(m_vevo, "orszagkod").left(2));
        if (orszag == QLatin1String("HU")) {
            m_s.elem("customerVatStatus", QStringLiteral("DOMESTIC"));
            m_s.nyit("customerVatData");
            m_s.nyit("customerTaxNumber");
            // an empty number stays empty: the schemas tell the user it is missing
            const Adoszam sajat = Adoszam::bontas(szoveg(m_vevo, "adoszam")).value_or(Adoszam{});
            if (sajat.afakod == QLatin1String("4")) {
                Adoszam::bontas(szoveg(m_vevo, "csoportos_adoszam"))
                    .value_or(Adoszam{})
                    .ir(m_s);
                m_s.nyit("groupMemberTaxNumber");
                sajat.ir(m_s);
                m_s.zar("groupMemberTaxNumber");
            } else {
                sajat.ir(m_s);
            }
            m_s.zar("customerTaxNumber");
            m_s.zar("customerVatData");
        } else {
            m_s.elem("customerVatStatus", QStringLiteral("OTHER"));
            if (platform::asFlag(m_vevo.value(QStringLiteral("unios_tagallam")))) {
                m_s.nyit("customerVatData");
                m_s.elem("communityVatNumber", SzamlaAdatXml::SChk1(szoveg(m_vevo, "euadoszam")));
                m_s.zar("customerVatData");
            }
        }
        m_s.elem("customerName", (SzamlaAdatXml::SChk1(szoveg(m_vevo, "nev1")) + u' '
                                  + SzamlaAdatXml::SChk1(szoveg(m_vevo, "nev2"))).trimmed());
        Cim{orszag, SzamlaAdatXml::SChk1(szoveg(m_vevo, "irszam")),
            SzamlaAdatXml::SChk1(szoveg(m_vevo, "varos")),
            SzamlaAdatXml::SChk1(szoveg(m_vevo, "cim"))}
            .ir(m_s, "customerAddress");
        m_s.zar("customerInfo");
    }

    void reszletek()
    {
        m_s.nyit("invoiceDetail");
        m_s.elem("invoiceCategory", QStringLiteral("NORMAL"));
        m_s.elem("invoiceDeliveryDate", datum(m_fej, "telj_dat"));
        m_s.elem("currencyCode", SzamlaAdatXml::SChk1(m_deviza));
        m_s.elem("exchangeRate", SzamlaAdatXml::pontosSzam(m_arfolyam, kArfolyamTizedes));
        m_s.elem("paymentMethod", SzamlaAdatXml::fizmodFordito(szoveg(m_fej, "fizmod")));
        m_s.elem("paymentDate", datum(m_fej, "fiz_hat"));
        m_s.elem("invoiceAppearance", QStringLiteral("PAPER"));
        m_s.zar("invoiceDetail");
    }

    // The zero rate as the tax authority knows it; the key was checked before the build.
    // "UNKNOWN" is in both lists, but the rate is a choice of one element.
    void nullasKulcs()
    {
        const QString ok = SzamlaAdatXml::SChk1(m_ertelmezes);
        if (mentesKulcsok().contains(m_nullkulcs)) {
            m_s.nyit("vatExemption");
            m_s.elem("case", m_nullkulcs);
            m_s.elem("reason", ok);
            m_s.zar("vatExemption");
        } else if (hatalyonKivuliKulcsok().contains(m_nullkulcs) && m_nullkulcs != kFad) {
            m_s.nyit("vatOutOfScope");
            m_s.elem("case", SzamlaAdatXml::hatalyonKivuliEset(m_nullkulcs));
            m_s.elem("reason", ok);
            m_s.zar("vatOutOfScope");
        }
        if (m_nullkulcs == kFad)
            m_s.elem("vatDomesticReverseCharge", QStringLiteral("true"));
    }

    void sorok(bool storno)
    {
        m_s.nyit("invoiceLines");
        m_s.elem("mergedItemIndicator", QStringLiteral("false"));
        const int sajatSorok = m_tetelek.size();
        int n = 0;
        for (const Row t : m_tetelek) {
            ++n;
            m_s.nyit("line");
            m_s.elem("lineNumber", QString::number(n));
            if (storno) {
                m_s.nyit("lineModificationReference");
                m_s.elem("lineNumberReference", QString::number(sajatSorok + n));
                m_s.elem("lineOperation", QStringLiteral("CREATE"));
                m_s.zar("lineModificationReference");
            }
            const QString megyseg = SzamlaAdatXml::SChk1(szoveg(t, "megyseg"));
            const QString navEgyseg = kozos::Szolgaltatasok::meNavKonv(megyseg);
            m_s.elem("lineExpressionIndicator", QStringLiteral("true"));
            m_s.elem("lineDescription", SzamlaAdatXml::SChk1(szoveg(t, "nev")));
            const double mennyiseg = szam(t, "keszlet");
            const double egysegar = szam(t, "egysegar");
            m_s.elem("quantity", SzamlaAdatXml::pontosSzam(mennyiseg, kMennyisegTizedes));
            m_s.elem("unitOfMeasure", navEgyseg);
            if (navEgyseg == QLatin1String("OWN"))
                m_s.elem("unitOfMeasureOwn", megyseg);
            m_s.elem("unitPrice", SzamlaAdatXml::pontosSzam(egysegar, kMennyisegTizedes));

            const double netto = egysegar * mennyiseg;
            const int szazalek = int(szam(t, "afa"));
            const double kulcs = szazalek / 100.0;
            Gyujto& g = m_gyujtok[szazalek];
            g.netto += netto;
            g.afa += netto * kulcs;
            g.brutto += netto * (kulcs + 1);

            m_s.nyit("lineAmountsNormal");
            m_s.nyit("lineNetAmountData");
            m_s.elem("lineNetAmount", SzamlaAdatXml::nck(netto));
            m_s.elem("lineNetAmountHUF", SzamlaAdatXml::nck(netto * m_arfolyam));
            m_s.zar("lineNetAmountData");
            m_s.nyit("lineVatRate");
            if (kulcs != 0)
                m_s.elem("vatPercentage", SzamlaAdatXml::nck(kulcs));
            else
                nullasKulcs();
            m_s.zar("lineVatRate");
            m_s.nyit("lineVatData");
            m_s.elem("lineVatAmount", SzamlaAdatXml::nck(netto * kulcs));
            m_s.elem("lineVatAmountHUF", SzamlaAdatXml::nck(netto * kulcs * m_arfolyam));
            m_s.zar("lineVatData");
            m_s.zar("lineAmountsNormal");
            m_s.elem("intermediatedService", QStringLiteral("false"));
            m_s.zar("line");
        }
        m_s.zar("invoiceLines");
    }

    // One entry per rate present, so that the totals always agree with the lines.
    void osszesito()
    {
        double netto = 0;
        double afa = 0;
        for (const auto& [szazalek, g] : m_gyujtok) {
            netto += g.netto;
            afa += g.afa;
        }
        const double alapOssz = platform::roundHalfEven(netto, 2);
        const double afaOssz = platform::roundHalfEven(afa, 2);
        m_s.nyit("invoiceSummary");
        m_s.nyit("summaryNormal");
        for (const auto& [szazalek, g] : m_gyujtok) {
            // lines that cancel out leave no entry (nor a cent of binary noise)
            if (platform::roundHalfEven(g.netto, 2) == 0)
                continue;
            m_s.nyit("summaryByVatRate");
            m_s.nyit("vatRate");
            if (szazalek == 0)
                nullasKulcs();
            else
                m_s.elem("vatPercentage", QString::number(szazalek / 100.0, 'f', 2));
            m_s.zar("vatRate");
            m_s.nyit("vatRateNetData");
            m_s.elem("vatRateNetAmount", SzamlaAdatXml::nck(g.netto));
            m_s.elem("vatRateNetAmountHUF", SzamlaAdatXml::nck(g.netto * m_arfolyam));
            m_s.zar("vatRateNetData");
            m_s.nyit("vatRateVatData");
            m_s.elem("vatRateVatAmount", SzamlaAdatXml::nck(g.afa));
            m_s.elem("vatRateVatAmountHUF", SzamlaAdatXml::nck(g.afa * m_arfolyam));
            m_s.zar("vatRateVatData");
            m_s.zar("summaryByVatRate");
        }
        m_s.elem("invoiceNetAmount", SzamlaAdatXml::nck(alapOssz));
        m_s.elem("invoiceNetAmountHUF", SzamlaAdatXml::nck(alapOssz * m_arfolyam));
        m_s.elem("invoiceVatAmount", SzamlaAdatXml::nck(afaOssz));
        m_s.elem("invoiceVatAmountHUF", SzamlaAdatXml::nck(afaOssz * m_arfolyam));
        m_s.zar("summaryNormal");
        m_s.zar("invoiceSummary");
    }

    const kozos::Beallitasok& m_b;
    const Row& m_fej;
    const Result& m_tetelek;
    const Row& m_vevo;
    const QString m_nullkulcs;
    const QString m_ertelmezes;
    QString m_deviza = QStringLiteral("HUF");
    double m_arfolyam = 1.0;
    std::map<int, Gyujto> m_gyujtok;
    Sorok m_s;
};

SzamlaXmlEredmeny hiba(const QString& szoveg)
{
    SzamlaXmlEredmeny e;
    e.hiba = szoveg;
    return e;
}

// A zero-rate line needs a key the tax authority knows; anything else would be reported
// wrongly or not at all.
QString nullkulcsHiba(const QString& kod, const QString& kulcs)
{
    if (mentesKulcsok().contains(kulcs) || hatalyonKivuliKulcsok().contains(kulcs))
        return {};
    const QString eleje =
        QStringLiteral("A(z) %1 számú számlán 0 %-os ÁFA kulcsú tétel van, ").arg(kod);
    if (kulcs.isEmpty())
        return eleje + QStringLiteral("de a 0 %-os ÁFA kulcs értelmezése nincs beállítva.\r"
                                      "Állítsa be a beállításokban, majd küldje be újra "
                                      "a számlát.");
    return eleje + QStringLiteral("de a 0 %-os ÁFA kulcs értelmezése (\"%1\") nem jelenthető "
                                  "a NAV-nak.\rVálasszon a beállításokban egy ismert kulcsot "
                                  "(AAM, TAM, KBAET, KBAUK, EAM, NAM, ATK, THK, EUFAD37, EUFADE, "
                                  "EUE, HO).")
                       .arg(kulcs);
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

} // namespace

SzamlaAdatXml::SzamlaAdatXml(platform::db::Connection& db, const kozos::Beallitasok& beallitasok)
    : m_db(db), m_beallitasok(beallitasok)
{
}

std::optional<SzamlaTablak> SzamlaAdatXml::tablak(const QString& fajta)
{
    if (fajta == QLatin1String("BSZ"))
        return SzamlaTablak{QStringLiteral("mszkifej"), QStringLiteral("mktet")};
    if (fajta == QLatin1String("DEV"))
        return SzamlaTablak{QStringLiteral("mszkifej_valuta"), QStringLiteral("mktet_valuta")};
    if (fajta == QLatin1String("ESZ"))
        return SzamlaTablak{QStringLiteral("elolegfej"), QStringLiteral("elolegtet")};
    if (fajta == QLatin1String("FAD"))
        return SzamlaTablak{QStringLiteral("mszkifej_fafa"), QStringLiteral("mktet_fafa")};
    return std::nullopt;
}

SzamlaXmlEredmeny SzamlaAdatXml::epit(const QString& kod, const QString& fajta)
{
    const auto t = tablak(fajta);
    if (!t)
        return hiba(QStringLiteral("Ismeretlen számlafajta: \"%1\". "
                                   "A számla XML nem készíthető el.")
                        .arg(fajta));
    try {
        const Result fejek = m_db.select(QString::fromLatin1(kFej).arg(t->fej), {kod});
        const auto fej = pontosSor(fejek, kod);
        if (!fej)
            return hiba(
                QStringLiteral("A(z) %1 számú számla (%2) nem található.").arg(kod, fajta));
        const QString avkod = szoveg(*fej, "avkod");
        const Result vevok = m_db.select(QString::fromLatin1(kVevo), {avkod});
        const auto vevo = avkod.isEmpty() ? std::nullopt : pontosSor(vevok, avkod);
        if (!vevo)
            return hiba(QStringLiteral("A(z) %1 számú számla vevője (kód: \"%2\") nem található "
                                       "az ügyfelek között. A számla XML nem készíthető el.")
                            .arg(kod, avkod));

        if (const QString h = vevoAdoszamHiba(kod, *vevo); !h.isEmpty())
            return hiba(h);

        const Result tetelek =
            pontosSorok(m_db.select(QString::fromLatin1(kTetelek).arg(t->tetel), {kod}), kod);

        const QString beallitott = m_beallitasok.nullkulcs_ertelmezes;
        const QString nullkulcs = fajta == kFad ? kFad : beallitott;
        bool vanNullas = false;
        for (const Row r : tetelek)
            vanNullas = vanNullas || int(platform::asNumber(r.value(QStringLiteral("afa")))) == 0;
        // reverse charge has its own zero rate whatever the settings say
        if (vanNullas && fajta != kFad) {
            const QString h = nullkulcsHiba(kod, nullkulcs);
            if (!h.isEmpty())
                return hiba(h);
            // the interface takes "UNKNOWN" only when an invoice without such data is modified
            if (nullkulcs == kIsmeretlenKulcs && szoveg(*fej, "storno").trimmed().isEmpty())
                return hiba(QStringLiteral(
                                "A(z) %1 számú számlán 0 %-os ÁFA kulcsú tétel van, de a 0 %-os "
                                "ÁFA kulcs értelmezése \"UNKNOWN\", amit a NAV csak egy korábbi "
                                "számla módosításánál fogad el, új számlánál nem.\rVálasszon a "
                                "beállításokban egy ismert kulcsot (AAM, TAM, KBAET, KBAUK, EAM, "
                                "NAM, ATK, EUFAD37, EUFADE, EUE, HO).")
                                .arg(kod));
        }
        const Result kulcsok = m_db.select(QString::fromLatin1(kNullkulcs), {beallitott});
        const auto kulcsSor = pontosSor(kulcsok, beallitott);
        const QString ertelmezes =
            kulcsSor ? kulcsSor->text(QStringLiteral("nev")).trimmed() : QStringLiteral("UNKNOWN");

        Epites epites(m_beallitasok, *fej, tetelek, *vevo, nullkulcs, ertelmezes);
        double arfolyam = 1.0;
        if (fajta == QLatin1String("DEV")) {
            arfolyam = szam(*fej, "arfolyam");
            epites.arfolyam(szoveg(*fej, "devizakod"), arfolyam);
        }
        SzamlaXmlEredmeny e;
        e.xml = epites.irj();
        e.ok = true;
        e.avkod = avkod;
        e.avnev = szoveg(*vevo, "nev1") + u' ' + szoveg(*vevo, "nev2");
        e.mindosszesen_ft = (szam(*fej, "szamlft") + szam(*fej, "afa_ertek")) * arfolyam;
        e.afa_ertek_ft = szam(*fej, "afa_ertek") * arfolyam;
        return e;
    } catch (const platform::db::Error& e) {
        return hiba(QStringLiteral("Adatbázis hiba a(z) %1 számú számla XML összeállításakor: %2")
                        .arg(kod, e.message()));
    }
}

QString SzamlaAdatXml::nck(double ertek)
{
    // + 0.0 turns a rounded -0 into 0
    const double kerekitett = platform::roundHalfEven(ertek, 2) + 0.0;
    return QString::asprintf("%9.2f", kerekitett).replace(u',', u'.');
}

QString SzamlaAdatXml::pontosSzam(double ertek, int legtobbTizedes)
{
    QString s = QString::number(ertek, 'f', legtobbTizedes);
    if (s.toDouble() == 0) // no "-0.000"
        s = QString::number(0.0, 'f', legtobbTizedes);
    const qsizetype pont = s.indexOf(u'.');
    while (pont >= 0 && s.size() > pont + 3 && s.endsWith(u'0'))
        s.chop(1);
    return s.rightJustified(9, u' ');
}

QString SzamlaAdatXml::hatalyonKivuliEset(const QString& kulcs)
{
    // "THK" is the program's old name of the case the interface calls "ATK"
    return kulcs == QLatin1String("THK") ? QStringLiteral("ATK") : kulcs;
}

QString SzamlaAdatXml::SChk1(const QString& szoveg)
{
    QString s = szoveg.trimmed();
    s.replace(u'&', QLatin1String("&amp;"));
    s.replace(u'<', QLatin1String("&lt;"));
    s.replace(u'>', QLatin1String("&gt;"));
    s.replace(u'"', QLatin1String("&quot;"));
    s.replace(u'\'', QLatin1String("&apos;"));
    return s;
}

QString SzamlaAdatXml::dtc(const QDate& datum)
{
    return datum.isValid() ? datum.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

QString SzamlaAdatXml::fizmodFordito(const QString& fizmod)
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

} // namespace nav
