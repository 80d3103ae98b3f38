/*
 * Builds the invoice data XML of one stored invoice. epit has SzamlaAdatOlvaso read and check the
 * invoice, then passes the values to irj, which runs a single Epites pass over them. Epites writes
 * the document from top to bottom into a Sorok buffer, one element per line, in the schema's
 * order: header, invoice head, lines, then summary. The static helpers format amounts, decimals
 * and dates, and they delegate text escaping and payment-method mapping to SzamlaAdatOlvaso.
 */
#include "nav/SzamlaAdatXml.h"

#include "nav/SzamlaAdatok.h"
#include "platform/text/Numbers.h"

namespace nav {

namespace {

constexpr auto kAdatNevter = "http://schemas.nav.gov.hu/OSA/3.0/data";
constexpr auto kAlapNevter = "http://schemas.nav.gov.hu/OSA/3.0/base";

// The decimals the schemas allow: quantities and unit prices 10, the exchange rate 6.
constexpr int kMennyisegTizedes = 10;
constexpr int kArfolyamTizedes = 6;

QString esc(const QString& s)
{
    // Sorok inserts values exactly as given, so free text from the invoice must pass through here
    // first. A bare & or < in a name would otherwise make the file ill-formed.
    return SzamlaAdatXml::SChk1(s);
}

// One element or tag per line, each line ended by CR LF.
class Sorok {
public:
    void sor(const QString& s)
    {
        m_xml += s.toUtf8();
        // Each element gets its own line ending, which gives the CR LF line ends that
        // SzamlaXmlEredmeny::xml promises.
        m_xml += "\r\n";
    }
    void nyit(const char* nev) { sor(QStringLiteral("<%1>").arg(QLatin1String(nev))); }
    void zar(const char* nev) { sor(QStringLiteral("</%1>").arg(QLatin1String(nev))); }
    void elem(const char* nev, const QString& ertek)
    {
        // The name fills both %1 places, so the opening and closing tags always match. The value
        // is inserted without escaping.
        sor(QStringLiteral("<%1>%2</%1>").arg(QLatin1String(nev), ertek));
    }
    // irj returns this buffer by value, so a caller gets its own QByteArray.
    QByteArray& xml() { return m_xml; }

private:
    QByteArray m_xml;
};

// vatCode and countyCode are written only when present. "12345678-2-41" gives all three elements,
// while a bare "12345678" gives only taxpayerId.
void adoszamIras(Sorok& s, const Adoszam& a)
{
    s.elem("dmbase:taxpayerId", a.torzs);
    if (!a.afakod.isEmpty())
        s.elem("dmbase:vatCode", a.afakod);
    if (!a.megye.isEmpty())
        s.elem("dmbase:countyCode", a.megye);
}

void cimIras(Sorok& s, const char* nev, const SzamlaCim& c)
{
    s.nyit(nev);
    s.nyit("dmbase:simpleAddress");
    s.elem("dmbase:countryCode", esc(c.orszag));
    s.elem("dmbase:postalCode", esc(c.irszam));
    s.elem("dmbase:city", esc(c.varos));
    s.elem("dmbase:additionalAddressDetail", esc(c.cim));
    s.zar("dmbase:simpleAddress");
    s.zar(nev);
}

// One build: the text written from the invoice's values.
class Epites {
public:
    // Epites holds only a reference to the data. It is used as a temporary inside irj, so the data
    // outlives it.
    explicit Epites(const SzamlaAdatok& a) : m_a(a) {}

    QByteArray irj()
    {
        m_s.sor(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
        m_s.sor(QStringLiteral("<InvoiceData xmlns=\"%1\" xmlns:dmbase=\"%2\">")
                    .arg(QLatin1String(kAdatNevter), QLatin1String(kAlapNevter)));
        m_s.elem("invoiceNumber", esc(m_a.szamlaszam));
        m_s.elem("invoiceIssueDate", SzamlaAdatXml::dtc(m_a.kelt));
        m_s.elem("completenessIndicator", QStringLiteral("false"));
        m_s.nyit("invoiceMain");
        m_s.nyit("invoice");
        // A non-empty storno turns the invoice into a modification of the named original, always
        // with modification index 1.
        if (!m_a.storno.isEmpty()) {
            m_s.nyit("invoiceReference");
            m_s.elem("originalInvoiceNumber", esc(m_a.storno));
            m_s.elem("modifyWithoutMaster", QStringLiteral("false"));
            m_s.elem("modificationIndex", QStringLiteral("1"));
            m_s.zar("invoiceReference");
        }
        m_s.nyit("invoiceHead");
        elado();
        vevo();
        reszletek();
        m_s.zar("invoiceHead");
        sorok();
        osszesito();
        m_s.zar("invoice");
        m_s.zar("invoiceMain");
        m_s.zar("InvoiceData");
        return m_s.xml();
    }

private:
    void elado()
    {
        m_s.nyit("supplierInfo");
        m_s.nyit("supplierTaxNumber");
        // Only the eight-digit core is written for the seller. elado keeps at most eight
        // characters of the configured number.
        m_s.elem("dmbase:taxpayerId", esc(m_a.eladoAdoszam));
        m_s.zar("supplierTaxNumber");
        m_s.elem("supplierName", esc(m_a.eladoNev));
        cimIras(m_s, "supplierAddress", m_a.eladoCim);
        m_s.elem("individualExemption", QStringLiteral("false"));
        m_s.zar("supplierInfo");
    }

    void vevo()
    {
        m_s.nyit("customerInfo");
        // A private person gets a status and nothing else. The early return also skips the
        // customer name and address.
        if (m_a.maganszemely) {
            m_s.elem("customerVatStatus", QStringLiteral("PRIVATE_PERSON"));
            m_s.zar("customerInfo");
            return;
        }
        if (m_a.belfoldi) {
            m_s.elem("customerVatStatus", QStringLiteral("DOMESTIC"));
            m_s.nyit("customerVatData");
            m_s.nyit("customerTaxNumber");
            // csoportAdoszam is set only when the customer's own VAT code is "4". The group number
            // then goes at the top, and the customer's own number goes under groupMemberTaxNumber.
            if (m_a.csoportAdoszam) {
                adoszamIras(m_s, *m_a.csoportAdoszam);
                m_s.nyit("groupMemberTaxNumber");
                adoszamIras(m_s, m_a.vevoAdoszam);
                m_s.zar("groupMemberTaxNumber");
            } else {
                adoszamIras(m_s, m_a.vevoAdoszam);
            }
            m_s.zar("customerTaxNumber");
            m_s.zar("customerVatData");
        } else {
            m_s.elem("customerVatStatus", QStringLiteral("OTHER"));
            // unios requires a non-empty community number and a member-state country. Any other
            // foreign customer is reported as OTHER with no VAT data.
            if (m_a.unios) {
                m_s.nyit("customerVatData");
                m_s.elem("communityVatNumber", esc(m_a.euAdoszam));
                m_s.zar("customerVatData");
            }
        }
        m_s.elem("customerName", esc(m_a.vevoNev));
        cimIras(m_s, "customerAddress", m_a.vevoCim);
        m_s.zar("customerInfo");
    }

    void reszletek()
    {
        m_s.nyit("invoiceDetail");
        m_s.elem("invoiceCategory", QStringLiteral("NORMAL"));
        m_s.elem("invoiceDeliveryDate", SzamlaAdatXml::dtc(m_a.teljesites));
        m_s.elem("currencyCode", esc(m_a.deviza));
        m_s.elem("exchangeRate", SzamlaAdatXml::pontosSzam(m_a.arfolyam, kArfolyamTizedes));
        m_s.elem("paymentMethod", m_a.fizetesiMod);
        m_s.elem("paymentDate", SzamlaAdatXml::dtc(m_a.fizetesiHatarido));
        m_s.elem("invoiceAppearance", QStringLiteral("PAPER"));
        m_s.zar("invoiceDetail");
    }

    // The zero rate as the tax authority knows it; the code was checked before the build.
    void nullasKulcs(const QString& kod)
    {
        const NullasKulcs k = m_a.nullasKulcs(kod);
        // Exemption and out-of-scope share the case/reason shape, so only the element name is
        // chosen here. Each of the other kinds has its own branch below. A code that matches none
        // of them writes nothing inside lineVatRate.
        const char* elem = k.elem == NullasKulcs::Elem::Mentes        ? "vatExemption"
                           : k.elem == NullasKulcs::Elem::HatalyonKivul ? "vatOutOfScope"
                                                                        : nullptr;
        if (elem != nullptr) {
            m_s.nyit(elem);
            m_s.elem("case", k.eset);
            m_s.elem("reason", esc(k.ok));
            m_s.zar(elem);
        }
        if (k.elem == NullasKulcs::Elem::Forditott)
            m_s.elem("vatDomesticReverseCharge", QStringLiteral("true"));
        if (k.elem == NullasKulcs::Elem::Elteres) {
            m_s.nyit("vatAmountMismatch");
            m_s.elem("vatRate", k.kulcs);
            m_s.elem("case", k.eset);
            m_s.zar("vatAmountMismatch");
        }
        if (k.elem == NullasKulcs::Elem::NincsFelszamitott)
            m_s.elem("noVatCharge", QStringLiteral("true"));
    }

    void sorok()
    {
        m_s.nyit("invoiceLines");
        m_s.elem("mergedItemIndicator", QStringLiteral("false"));
        const int sajatSorok = int(m_a.tetelek.size());
        int n = 0;
        for (const SzamlaTetelAdat& t : m_a.tetelek) {
            ++n;
            m_s.nyit("line");
            m_s.elem("lineNumber", QString::number(n));
            if (!m_a.storno.isEmpty()) {
                m_s.nyit("lineModificationReference");
                // Reference numbers continue after this invoice's own line count. With 3 lines,
                // the references are 4, 5 and 6.
                m_s.elem("lineNumberReference", QString::number(sajatSorok + n));
                m_s.elem("lineOperation", QStringLiteral("CREATE"));
                m_s.zar("lineModificationReference");
            }
            m_s.elem("lineExpressionIndicator", QStringLiteral("true"));
            m_s.elem("lineDescription", esc(t.nev));
            m_s.elem("quantity", SzamlaAdatXml::pontosSzam(t.mennyiseg, kMennyisegTizedes));
            m_s.elem("unitOfMeasure", t.navEgyseg);
            if (t.navEgyseg == QLatin1String("OWN"))
                m_s.elem("unitOfMeasureOwn", esc(t.megyseg));
            m_s.elem("unitPrice", SzamlaAdatXml::pontosSzam(t.egysegar, kMennyisegTizedes));

            const double kulcs = t.kulcs();
            m_s.nyit("lineAmountsNormal");
            m_s.nyit("lineNetAmountData");
            m_s.elem("lineNetAmount", SzamlaAdatXml::nck(t.netto));
            m_s.elem("lineNetAmountHUF", SzamlaAdatXml::nck(t.nettoFt));
            m_s.zar("lineNetAmountData");
            m_s.nyit("lineVatRate");
            // A non-zero rate goes out as a percentage. A zero rate instead takes the element
            // selected by the line's zero-rate code.
            if (kulcs != 0)
                m_s.elem("vatPercentage", SzamlaAdatXml::nck(kulcs));
            else
                nullasKulcs(t.nullkulcs);
            m_s.zar("lineVatRate");
            m_s.nyit("lineVatData");
            m_s.elem("lineVatAmount", SzamlaAdatXml::nck(t.afa));
            m_s.elem("lineVatAmountHUF", SzamlaAdatXml::nck(t.afaFt));
            m_s.zar("lineVatData");
            m_s.zar("lineAmountsNormal");
            m_s.elem("intermediatedService", QStringLiteral("false"));
            m_s.zar("line");
        }
        m_s.zar("invoiceLines");
    }

    // One entry per rate present (the zero rate per code), so that the totals always agree
    // with the lines.
    void osszesito()
    {
        m_s.nyit("invoiceSummary");
        m_s.nyit("summaryNormal");
        // gyujtok is keyed by (percentage, zero-rate code), so each zero-rate code gets its own
        // entry. osszesitobe drops any group whose net rounds to zero cents.
        for (const auto& [kulcs, g] : m_a.gyujtok) {
            if (!SzamlaAdatok::osszesitobe(g))
                continue;
            const auto& [szazalek, nullkulcs] = kulcs;
            m_s.nyit("summaryByVatRate");
            m_s.nyit("vatRate");
            if (szazalek == 0)
                nullasKulcs(nullkulcs);
            else
                m_s.elem("vatPercentage", QString::number(szazalek / 100.0, 'f', 2));
            m_s.zar("vatRate");
            m_s.nyit("vatRateNetData");
            m_s.elem("vatRateNetAmount", SzamlaAdatXml::nck(g.netto));
            m_s.elem("vatRateNetAmountHUF", SzamlaAdatXml::nck(g.nettoFt));
            m_s.zar("vatRateNetData");
            m_s.nyit("vatRateVatData");
            m_s.elem("vatRateVatAmount", SzamlaAdatXml::nck(g.afa));
            m_s.elem("vatRateVatAmountHUF", SzamlaAdatXml::nck(g.afaFt));
            m_s.zar("vatRateVatData");
            m_s.zar("summaryByVatRate");
        }
        // The invoice totals come from the read data and are not re-summed from the entries above.
        // The reader computed both from the same rounding.
        m_s.elem("invoiceNetAmount", SzamlaAdatXml::nck(m_a.alapOssz));
        m_s.elem("invoiceNetAmountHUF", SzamlaAdatXml::nck(m_a.alapOsszFt));
        m_s.elem("invoiceVatAmount", SzamlaAdatXml::nck(m_a.afaOssz));
        m_s.elem("invoiceVatAmountHUF", SzamlaAdatXml::nck(m_a.afaOsszFt));
        m_s.zar("summaryNormal");
        m_s.zar("invoiceSummary");
    }

    const SzamlaAdatok& m_a;
    Sorok m_s;
};

} // namespace

SzamlaAdatXml::SzamlaAdatXml(platform::db::Connection& db, const kozos::Beallitasok& beallitasok)
    : m_db(db), m_beallitasok(beallitasok)
{
}

std::optional<SzamlaTablak> SzamlaAdatXml::tablak(const QString& fajta)
{
    return SzamlaAdatOlvaso::tablak(fajta);
}

SzamlaXmlEredmeny SzamlaAdatXml::epit(const QString& kod, const QString& fajta)
{
    SzamlaXmlEredmeny e;
    // On failure, olvas fills e.hiba and the result goes back with ok still false and no XML.
    const auto adatok = SzamlaAdatOlvaso(m_db, m_beallitasok).olvas(kod, fajta, e.hiba);
    if (!adatok)
        return e;
    // ok is set only after the text is built, so a returned result with ok true always carries
    // XML.
    e.xml = irj(*adatok);
    e.ok = true;
    e.avkod = adatok->avkod;
    e.avnev = adatok->avnev;
    e.mindosszesen_ft = adatok->mindosszesen_ft;
    e.afa_ertek_ft = adatok->afa_ertek_ft;
    return e;
}

QByteArray SzamlaAdatXml::irj(const SzamlaAdatok& adatok)
{
    return Epites(adatok).irj();
}

QString SzamlaAdatXml::nck(double ertek)
{
    // + 0.0 turns a rounded -0 into 0
    const double kerekitett = platform::roundHalfEven(ertek, 2) + 0.0;
    // Any comma is turned into a point, since the schema reads decimals with a point.
    return QString::asprintf("%9.2f", kerekitett).replace(u',', u'.');
}

QString SzamlaAdatXml::pontosSzam(double ertek, int legtobbTizedes)
{
    // Worked example: 1.5 with 10 decimals prints "1.5000000000", and trailing zeros are chopped
    // down to "1.50". The loop stops once two decimals remain. If there is no point, nothing is
    // chopped.
    QString s = QString::number(ertek, 'f', legtobbTizedes);
    // A tiny negative value such as -1e-12 prints as "-0.0000000000". It compares equal to zero,
    // so it is reprinted as plain zero.
    if (s.toDouble() == 0) // no "-0.000"
        s = QString::number(0.0, 'f', legtobbTizedes);
    const qsizetype pont = s.indexOf(u'.');
    while (pont >= 0 && s.size() > pont + 3 && s.endsWith(u'0'))
        s.chop(1);
    // Right-justifying pads to nine characters but never truncates, so longer numbers keep every
    // digit.
    return s.rightJustified(9, u' ');
}

QString SzamlaAdatXml::SChk1(const QString& szoveg)
{
    return SzamlaAdatOlvaso::xmlSzoveg(szoveg);
}

QString SzamlaAdatXml::dtc(const QDate& datum)
{
    // An invalid or null date gives an empty string, so its element is written with no value.
    return datum.isValid() ? datum.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

QString SzamlaAdatXml::fizmodFordito(const QString& fizmod)
{
    return SzamlaAdatOlvaso::fizmodFordito(fizmod);
}

} // namespace nav
