/*
 * Turns an SzamlaAdatok into the invoice data XML through the typed szamlaadat model. dokumentum
 * creates the document and fills it through the anonymous helpers: seller, customer, details,
 * lines and the per-rate summary. It then serializes the document, puts the declaration in front
 * and passes the bytes through alapElotag. szamlaOsszerakasaXmlbeEles reads the invoice through
 * SzamlaXmlMunka and hands these bytes to its munkafajlok, which writes, validates and logs them.
 * This way the typed writer and the text writer share one reader and one file step.
 */
#include "nav/SzamlaModellEpito.h"

#include "nav/SzamlaAdatModell.h"
#include "nav/SzamlaAdatXml.h"
#include "nav/SzamlaAdatok.h"
#include "platform/xml/XmlValues.h"

namespace nav {

namespace {

using namespace szamlaadat;
using platform::xml::values::formatDecimal;

// The decimals the schemas allow: amounts 2, quantities and unit prices 10, the rate 6.
QString osszeg(double ertek)
{
    // Every amount goes through here, and so does a nonzero VAT rate given as a fraction, so 27 %
    // is written from 0.27.
    return formatDecimal(ertek, 2, 2);
}

QString pontos(double ertek)
{
    return formatDecimal(ertek, 10, 2);
}

// The taxpayer id is written every time; the VAT code and county code elements are only added when
// their parts are non-empty.
void adoszamIras(TaxNumberType szam, const Adoszam& a)
{
    szam.setTaxpayerId(a.torzs);
    if (!a.afakod.isEmpty())
        szam.setVatCode(a.afakod);
    if (!a.megye.isEmpty())
        szam.setCountyCode(a.megye);
}

void cimIras(AddressType cim, const SzamlaCim& c)
{
    SimpleAddressType egyszeru = cim.simpleAddress();
    egyszeru.setCountryCode(c.orszag);
    egyszeru.setPostalCode(c.irszam);
    egyszeru.setCity(c.varos);
    egyszeru.setAdditionalAddressDetail(c.cim);
}

void elado(SupplierInfoType e, const SzamlaAdatok& a)
{
    // The seller's whole stored tax number goes in as the taxpayer id, without splitting it into
    // parts.
    e.supplierTaxNumber().setTaxpayerId(a.eladoAdoszam);
    if (!a.eladoEuAdoszam.isEmpty())
        e.setCommunityVatNumber(a.eladoEuAdoszam);
    e.setSupplierName(a.eladoNev);
    cimIras(e.supplierAddress(), a.eladoCim);
    e.setIndividualExemption(false);
}

void vevo(CustomerInfoType v, const SzamlaAdatok& a)
{
    // For a private person only the status is written: the early return leaves out the name, the
    // address and any tax data.
    if (a.maganszemely) {
        v.setCustomerVatStatus(QStringLiteral("PRIVATE_PERSON"));
        return;
    }
    if (a.belfoldi) {
        v.setCustomerVatStatus(QStringLiteral("DOMESTIC"));
        CustomerTaxNumberType szam = v.customerVatData().customerTaxNumber();
        // For a group member the group's number fills the main tax number, and the customer's own
        // number goes into groupMemberTaxNumber.
        if (a.csoportAdoszam) {
            adoszamIras(szam, *a.csoportAdoszam);
            adoszamIras(szam.groupMemberTaxNumber(), a.vevoAdoszam);
        } else {
            adoszamIras(szam, a.vevoAdoszam);
        }
    } else {
        // a foreign customer has no Hungarian tax number
        v.setCustomerVatStatus(QStringLiteral("OTHER"));
        if (a.unios)
            v.customerVatData().setCommunityVatNumber(a.euAdoszam);
    }
    v.setCustomerName(a.vevoNev);
    cimIras(v.customerAddress(), a.vevoCim);
}

void reszletek(InvoiceDetailType r, const SzamlaAdatok& a)
{
    r.setInvoiceCategory(QStringLiteral("NORMAL"));
    r.setInvoiceDeliveryDate(SzamlaAdatXml::dtc(a.teljesites));
    r.setCurrencyCode(a.deviza);
    // The exchange rate gets more decimals than the amounts; the category and appearance are fixed
    // to NORMAL and PAPER.
    r.setExchangeRate(formatDecimal(a.arfolyam, 6, 2));
    r.setPaymentMethod(a.fizetesiMod);
    r.setPaymentDate(SzamlaAdatXml::dtc(a.fizetesiHatarido));
    r.setInvoiceAppearance(QStringLiteral("PAPER"));
}

void nullasKulcs(VatRateType kulcs, const SzamlaAdatok& a, const QString& kod)
{
    const NullasKulcs k = a.nullasKulcs(kod);
    // Exactly one child of the rate element is written for each kind of zero rate; Nincs writes
    // nothing.
    switch (k.elem) {
    case NullasKulcs::Elem::Mentes: {
        DetailedReasonType ok = kulcs.vatExemption();
        ok.setCase(k.eset);
        ok.setReason(k.ok);
        break;
    }
    case NullasKulcs::Elem::HatalyonKivul: {
        DetailedReasonType ok = kulcs.vatOutOfScope();
        ok.setCase(k.eset);
        ok.setReason(k.ok);
        break;
    }
    case NullasKulcs::Elem::Forditott:
        kulcs.setVatDomesticReverseCharge(true);
        break;
    case NullasKulcs::Elem::Elteres: {
        VatAmountMismatchType elteres = kulcs.vatAmountMismatch();
        elteres.setVatRate(k.kulcs);
        elteres.setCase(k.eset);
        break;
    }
    case NullasKulcs::Elem::NincsFelszamitott:
        kulcs.setNoVatCharge(true);
        break;
    case NullasKulcs::Elem::Nincs:
        break; // refused by the reader before a build
    }
}

void sorok(LinesType sorok, const SzamlaAdatok& a)
{
    sorok.setMergedItemIndicator(false);
    const quint32 sajatSorok = quint32(a.tetelek.size());
    quint32 n = 0;
    for (const SzamlaTetelAdat& t : a.tetelek) {
        LineType sor = sorok.line().add();
        // Line numbers start at 1 and follow the order of tetelek.
        sor.setLineNumber(++n);
        if (!a.storno.isEmpty()) {
            LineModificationReferenceType hivatkozas = sor.lineModificationReference();
            hivatkozas.setLineNumberReference(sajatSorok + n);
            hivatkozas.setLineOperation(QStringLiteral("CREATE"));
        }
        // every unit of the program is a natural unit, also one without a NAV code
        sor.setLineExpressionIndicator(true);
        sor.setLineDescription(t.nev);
        sor.setQuantity(pontos(t.mennyiseg));
        sor.setUnitOfMeasure(t.navEgyseg);
        // The OWN code means the unit has no code of its own at the tax authority, so the stored
        // unit text goes alongside it.
        if (t.navEgyseg == QLatin1String("OWN"))
            sor.setUnitOfMeasureOwn(t.megyseg);
        sor.setUnitPrice(pontos(t.egysegar));

        LineAmountsNormalType osszegek = sor.lineAmountsNormal();
        osszegek.lineNetAmountData().setLineNetAmount(osszeg(t.netto));
        osszegek.lineNetAmountData().setLineNetAmountHUF(osszeg(t.nettoFt));
        // A nonzero percentage goes in as a fraction, for example 27 as 0.27. A zero-rate line
        // instead takes its element from the line's zero-rate code.
        if (t.kulcs() != 0)
            osszegek.lineVatRate().setVatPercentage(osszeg(t.kulcs()));
        else
            nullasKulcs(osszegek.lineVatRate(), a, t.nullkulcs);
        osszegek.lineVatData().setLineVatAmount(osszeg(t.afa));
        osszegek.lineVatData().setLineVatAmountHUF(osszeg(t.afaFt));
        sor.setIntermediatedService(false);
    }
}

// One entry per rate present, the zero rate too (per code), so the entries add up to the
// totals.
void osszesito(SummaryNormalType o, const SzamlaAdatok& a)
{
    // gyujtok is an ordered map, so entries come by percent, then by code: (0, "A") and (0, "B")
    // come before (5, "") and (27, ""). Buckets that osszesitobe rejects are skipped.
    for (const auto& [kulcsa, g] : a.gyujtok) {
        if (!SzamlaAdatok::osszesitobe(g))
            continue;
        const auto& [szazalek, nullkulcs] = kulcsa;
        SummaryByVatRateType kulcs = o.summaryByVatRate().add();
        if (szazalek == 0)
            nullasKulcs(kulcs.vatRate(), a, nullkulcs);
        else
            kulcs.vatRate().setVatPercentage(osszeg(szazalek / 100.0));
        kulcs.vatRateNetData().setVatRateNetAmount(osszeg(g.netto));
        kulcs.vatRateNetData().setVatRateNetAmountHUF(osszeg(g.nettoFt));
        kulcs.vatRateVatData().setVatRateVatAmount(osszeg(g.afa));
        kulcs.vatRateVatData().setVatRateVatAmountHUF(osszeg(g.afaFt));
    }
    // The invoice totals come from the reader's sums, not from the entries written above. Because
    // of that, a skipped bucket does not change them.
    o.setInvoiceNetAmount(osszeg(a.alapOssz));
    o.setInvoiceNetAmountHUF(osszeg(a.alapOsszFt));
    o.setInvoiceVatAmount(osszeg(a.afaOssz));
    o.setInvoiceVatAmountHUF(osszeg(a.afaOsszFt));
}

} // namespace

SzamlaModellEpito::SzamlaModellEpito(platform::db::Connection& db,
                                     const kozos::Beallitasok& beallitasok, QString xsdMappa)
    : m_munka(db, beallitasok, std::move(xsdMappa))
{
}

SzamlaXmlMunkaEredmeny SzamlaModellEpito::szamlaOsszerakasaXmlbeEles(quint32 naploId)
{
    SzamlaXmlMunkaEredmeny e;
    const auto adatok = m_munka.szamlaOlvasasa(naploId, e.hiba);
    // A failed read returns a result that carries only the message in hiba.
    if (!adatok)
        return e;
    return m_munka.munkafajlok(naploId, *adatok, dokumentum(*adatok),
                               QStringLiteral("szamla.xml"),
                               QStringLiteral("szamla_base64_encode.txt"));
}

QByteArray SzamlaModellEpito::dokumentum(const SzamlaAdatok& a)
{
    InvoiceData d = newInvoiceData();
    d.setInvoiceNumber(a.szamlaszam);
    d.setInvoiceIssueDate(SzamlaAdatXml::dtc(a.kelt));
    d.setCompletenessIndicator(false);
    InvoiceType szamla = d.invoiceMain().invoice();
    // A cancelling invoice names the cancelled invoice's printed number, with modification index
    // 1.
    if (!a.storno.isEmpty()) {
        InvoiceReferenceType hivatkozas = szamla.invoiceReference();
        hivatkozas.setOriginalInvoiceNumber(a.storno);
        hivatkozas.setModifyWithoutMaster(false);
        hivatkozas.setModificationIndex(1);
    }
    InvoiceHeadType fej = szamla.invoiceHead();
    elado(fej.supplierInfo(), a);
    vevo(fej.customerInfo(), a);
    reszletek(fej.invoiceDetail(), a);
    sorok(szamla.invoiceLines(), a);
    osszesito(szamla.invoiceSummary().summaryNormal(), a);

    // the element alone: the declaration is ours, so the file has exactly one
    return alapElotag("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n" + d.toXml(true));
}

QByteArray SzamlaModellEpito::alapElotag(const QByteArray& xml)
{
    // Only these six base element names get the prefix. A tag is only matched bare, written as
    // "<name>" or "</name>". A tag that has attributes or already carries a prefix is left alone,
    // because the text before the name differs.
    static const char* const nevek[] = {"taxpayerId", "simpleAddress", "countryCode",
                                        "postalCode", "city", "additionalAddressDetail"};
    // A trailing newline would split into an empty last piece and add a blank CR LF line: "a\nb\n"
    // becomes "a\r\nb\r\n", not "a\r\nb\r\n\r\n".
    QList<QByteArray> sorok = xml.split('\n');
    if (!sorok.isEmpty() && sorok.last().isEmpty())
        sorok.removeLast();
    QByteArray eredmeny;
    for (QByteArray sor : sorok) {
        // The CR is removed first so that a line of CR LF input does not end in CR CR LF.
        if (sor.endsWith('\r'))
            sor.chop(1);
        for (const char* nev : nevek) {
            for (const char* nyito : {"<", "</"}) {
                const QByteArray tag = QByteArray(nyito) + nev + '>';
                const qsizetype hol = sor.indexOf(tag);
                if (hol >= 0)
                    sor.replace(hol, tag.size(), QByteArray(nyito) + "dmbase:" + nev + '>');
            }
        }
        eredmeny += sor + "\r\n";
    }
    return eredmeny;
}

} // namespace nav
