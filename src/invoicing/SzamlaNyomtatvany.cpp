/*
 * Lays out a printed invoice for the report engine. The constructor picks one of five layouts
 * (Normal, Fad, Deviza, Ketsoros, HosszuNevu) from the family and the settings, together with the
 * captions, the pictures and the customer data. keszit hands the object to
 * platform::report::prepare, which fills the bands through pageHeader, summary and pageFooter. The
 * header-to-bottom totals come from the stored header through vegosszeg, while the VAT summary is
 * rebuilt from the lines. pageHeader and summary lay their texts out twice: once into a scratch
 * band to learn the height the background picture must take, then for real.
 */
#include "invoicing/SzamlaNyomtatvany.h"

#include "platform/report/Engine.h"
#include "platform/report/TextMetrics.h"
#include "platform/text/Dates.h"
#include "platform/text/Numbers.h"
#include "invoicing/SzamlaSzamitas.h"
#include "kozos/AfaKulcsSzabaly.h"
#include "kozos/Segedrutinok.h"
#include "kozos/SzamlaOsszegzes.h"

#include <QDir>

#include <algorithm>
#include <cmath>

namespace invoicing {

using platform::report::Band;
using platform::report::Column;
using platform::report::Context;
using platform::report::TextStyle;

namespace {

// The vertical centring is always added, whatever horizontal alignment is asked for.
TextStyle stilus(double meret, bool felkover = false, Qt::Alignment igazitas = Qt::AlignLeft)
{
    TextStyle s;
    s.pointSize = meret;
    s.bold = felkover;
    s.alignment = igazitas | Qt::AlignVCenter;
    return s;
}

TextStyle jobbra(double meret = 8, bool felkover = false)
{
    return stilus(meret, felkover, Qt::AlignRight);
}

// A blank value gives a null string, so the caller's removeAll(QString()) drops the whole line,
// prefix included; for example nemUres("Tel: ", " ") gives nothing.
QString nemUres(const QString& elotag, const QString& ertek)
{
    return ertek.trimmed().isEmpty() ? QString() : elotag + ertek;
}

/// A picture of the working folder; a missing or unreadable file gives a null image, so
/// the print goes on without it.
QImage kep(const kozos::Beallitasok& b, bool kell, const char* nev)
{
    // With kell false the disk is not read at all.
    if (!kell)
        return {};
    return QImage(QDir(b.munkakonyvtar).filePath(QString::fromUtf8(nev)));
}

/// The height a text takes wrapped to a width, at least `legalabb`.
double magassag(const QString& szoveg, const TextStyle& s, double szelesseg, double legalabb)
{
    // A single short line still takes the full legalabb height, so empty or one-line texts keep a
    // steady row height.
    return std::max(legalabb, platform::report::lineCount(szoveg, s, szelesseg)
                                  * platform::report::lineHeight(s));
}

/// Texts one under the other in a column of the header, each wrapped to the column's width
/// rather than cut; returns where the next one would start.
double egymasAlatt(Band& band, double x, double y, double szelesseg, const QStringList& sorok)
{
    // The first text is bold, each is wrapped to the column's width, and y moves down by the
    // height each one took.
    for (int i = 0; i < sorok.size(); ++i) {
        TextStyle s = stilus(8, i == 0);
        s.wordWrap = true;
        const double h = magassag(sorok[i], s, szelesseg, 4);
        band.text(QRectF(x, y, szelesseg, h), sorok[i], s);
        y += h;
    }
    return y;
}

/// Texts side by side in boxes of one width, wrapped; returns the height of the tallest.
double egymasMellett(Band& band, double y, double szelesseg, const QStringList& szovegek,
                     TextStyle s, double legalabb, int felkover = -1)
{
    // Two passes are needed: the first finds the tallest wrapped text, so that every box in the
    // row shares that height; the second draws them. Each box is measured with the same bold
    // setting it is drawn with, and is 1 narrower than its slot to leave a gap. A felkover of -1
    // makes none bold.
    s.wordWrap = true;
    double h = legalabb;
    for (int i = 0; i < szovegek.size(); ++i) {
        TextStyle si = s;
        si.bold = i == felkover;
        h = std::max(h, magassag(szovegek[i], si, szelesseg - 1, legalabb));
    }
    for (int i = 0; i < szovegek.size(); ++i) {
        TextStyle si = s;
        si.bold = i == felkover;
        band.text(QRectF(i * szelesseg, y, szelesseg - 1, h), szovegek[i], si);
    }
    return h;
}

} // namespace

// The order matters: the Fad family is picked by identity before the currency check, and
// ketsoros_szamla is consulted only for domestic families; hosszu_nevu_szamla then chooses between
// the two two-line layouts.
SzamlaNyomtatvany::Valtozat SzamlaNyomtatvany::valtozat(const kozos::Beallitasok& b,
                                                       const SzamlaCsalad& csalad)
{
    if (&csalad == &SzamlaCsalad::fad())
        return Valtozat::Fad;
    if (csalad.deviza)
        return Valtozat::Deviza;
    if (!b.ketsoros_szamla)
        return Valtozat::Normal;
    return b.hosszu_nevu_szamla ? Valtozat::HosszuNevu : Valtozat::Ketsoros;
}

// n counts the copy from one. Example with peldanyszam 3: potlFt 0 gives " Eredeti példány.", 1
// gives "2. példány.", 2 gives "3. példány.", and 3 gives n=4, so "1. hiteles másolat.".
QString SzamlaNyomtatvany::peldanyFelirat(int potlFt, int peldanyszam)
{
    const int n = potlFt + 1;
    if (n <= 1)
        return QStringLiteral(" Eredeti példány.");
    if (n <= peldanyszam)
        return QString::number(n) + QStringLiteral(". példány.");
    return QString::number(n - peldanyszam) + QStringLiteral(". hiteles másolat.");
}

// Example: 127.64 becomes 12764 hundredths, so egesz is 127 and tort is 64. A whole amount such as
// 50.00 leaves tort 0 and adds no hundredths words.
QString SzamlaNyomtatvany::devizaBetuvel(double osszeg, const QString& devizakod)
{
    // in hundredths, so that 127.64 is never 127.6399...
    const qint64 szazadok = std::llround(osszeg * 100);
    const qint64 egesz = szazadok / 100; // toward zero; the remainder keeps the sign
    const qint64 tort = szazadok % 100;
    QString s = kozos::osszegBetuvel(double(egesz));
    if (tort != 0)
        s += QStringLiteral(" egész ") + kozos::osszegBetuvel(double(tort))
             + QStringLiteral(" század ");
    return s + QStringLiteral("( ") + devizakod + QStringLiteral(" )");
}

// The customer keys are upper-cased so that the later lookups by NEV1, ADOSZAM and the like find
// them whatever case the source used. The logo is skipped for the Fad layout when ikon_y_meret is
// 0. The two background pictures need grafikus_szamla and any layout other than Normal.
SzamlaNyomtatvany::SzamlaNyomtatvany(const kozos::Beallitasok& b, const SzamlaFej& fej,
                                     const QList<SzamlaTetel>& tetelek,
                                     const QVariantMap& vevo, Mod mod,
                                     const QMap<QString, QString>& nullkulcsJelentesek,
                                     const SzamlaCsalad& csalad)
    : m_b(b), m_csalad(csalad), m_fej(fej), m_tetelek(tetelek), m_mod(mod),
      m_valtozat(valtozat(b, csalad)), m_f(Feliratok::valtozat(m_valtozat, fej.devizakod)),
      m_nullkulcsJelentesek(nullkulcsJelentesek)
{
    // column names of the register come in any case
    for (auto it = vevo.begin(); it != vevo.end(); ++it)
        m_vevo.insert(it.key().toUpper(), it.value());

    const bool fados = m_valtozat == Valtozat::Fad;
    // the domestic standard layout has its own paper pictures
    m_logo = kep(b, b.kell_logo && !(fados && b.ikon_y_meret == 0), "logo.jpg");
    m_fejHatter = kep(b, b.grafikus_szamla && m_valtozat != Valtozat::Normal, "szamla forma.jpg");
    m_osszesitoHatter =
        kep(b, b.grafikus_szamla && m_valtozat != Valtozat::Normal, "szamla forma1.jpg");

    oszlopok();
}

// The time stamp goes to the engine together with the line rows.
platform::report::Document SzamlaNyomtatvany::keszit(const platform::db::Result& tetelSorok,
                                                    const QDateTime& most) const
{
    return platform::report::prepare(*this, tetelSorok, most);
}

QString SzamlaNyomtatvany::name() const
{
    return QStringLiteral("Számla ") + szamlaszam();
}

// Examples: Normal always prints szamlaszam with "/S", even when a long code exists. Fad without a
// long code prints kod, a space and telephely_azon. Deviza without a long code prints kod, "/DEV "
// and telephely_szoveg. Every other case prints the long code when present, else kod.
QString SzamlaNyomtatvany::szamlaszam() const
{
    if (m_valtozat == Valtozat::Normal)
        return m_fej.szamlaszam + QStringLiteral("/S");
    if (m_valtozat == Valtozat::Fad && m_fej.kodHosszu.isEmpty())
        return m_fej.kod + u' ' + m_b.telephely_azon;
    if (m_valtozat == Valtozat::Deviza && m_fej.kodHosszu.isEmpty())
        return m_fej.kod + QStringLiteral("/DEV ") + m_b.telephely_szoveg;
    return m_fej.kodHosszu.isEmpty() ? m_fej.kod : m_fej.kodHosszu;
}

// Any language other than exactly "Magyar", an empty one included, counts as bilingual, but only
// on the Deviza layout.
bool SzamlaNyomtatvany::angol() const
{
    // only a Hungarian invoice drops the English counterparts
    return m_valtozat == Valtozat::Deviza && m_fej.nyelv != u"Magyar";
}

// The bilingual labels number copies the same way as peldanyFelirat. Example with
// szamla_peldanyszam 2: potlFt 1 gives "2. példány./Carbon copy", and potlFt 2 gives "1. hiteles
// másolat." with no English part.
QString SzamlaNyomtatvany::peldanyCimke() const
{
    const bool deviza = m_valtozat == Valtozat::Deviza;
    // an invoice not yet closed gets no copy label: its real print counts from the original
    if (m_mod == Mod::Kenyszeritett)
        return m_f.elonezetCim;
    // these families label copies only once a domestic label has been printed
    if ((m_valtozat == Valtozat::Fad || deviza) && !m_b.leporello_jelzo)
        return {};
    const int potl = int(m_fej.potlFt);
    const int n = m_b.szamla_peldanyszam;
    if (!angol())
        return peldanyFelirat(potl, n);
    if (potl == 0)
        return QStringLiteral("Eredeti példány./Original copy");
    if (potl < n)
        return QString::number(potl + 1) + QStringLiteral(". példány./Carbon copy");
    return QString::number(potl + 1 - n) + QStringLiteral(". hiteles másolat.");
}

// Before the domestic flag is set, a Fad or Deviza copy shows potlFt itself as the certified copy
// number; for example potlFt 2 gives "2. hiteles másolat.". Every other case states the configured
// copy count.
QString SzamlaNyomtatvany::peldanySzamCimke() const
{
    if ((m_valtozat == Valtozat::Fad || m_valtozat == Valtozat::Deviza) && !m_b.leporello_jelzo
        && m_fej.potlFt != 0)
        return QString::number(int(m_fej.potlFt))
               + (angol() ? QStringLiteral(". hiteles másolat./Carbon copy")
                          : QStringLiteral(". hiteles másolat."));
    return QStringLiteral("Készült ") + QString::number(m_b.szamla_peldanyszam)
           + QStringLiteral(" példányban.");
}

QString SzamlaNyomtatvany::stornoSor() const
{
    // A blank reference gives an empty line, which both teljesSor and osszesito skip.
    if (m_fej.storno.trimmed().isEmpty())
        return {};
    // the standard layout names the stornoed invoice with its "/S"; a reference stored while
    // the column was narrower lacks it, a newer one already carries it
    QString szam = m_fej.storno;
    // contains looks anywhere in the reference, so a suffix already stored there is not added a
    // second time.
    if (m_valtozat == Valtozat::Normal && !szam.contains(m_csalad.utotag))
        szam += m_csalad.utotag;
    return QStringLiteral("Ez a számla a ") + szam + QStringLiteral(" számla sztornója.");
}

// An empty country code counts as domestic. Only a non-empty code not starting with "HU" switches
// to the EU and foreign tax numbers. Blank parts are removed before the join, so no stray prefixes
// or double spaces remain.
QString SzamlaNyomtatvany::vevoAdoszamSor() const
{
    const auto v = [this](const char* o) {
        return m_vevo.value(QString::fromLatin1(o)).toString().trimmed();
    };
    const QString orszag = v("ORSZAGKOD");
    QStringList sor;
    if (!orszag.isEmpty() && !orszag.startsWith(u"HU")) {
        sor << nemUres(QStringLiteral("EU adószám: "), v("EUADOSZAM"))
            << nemUres(QStringLiteral("Adószám: "), v("KULFOLDI_ADOSZAM"));
    } else {
        sor << nemUres(m_valtozat == Valtozat::Deviza ? QStringLiteral("Vat.num./Adószám: ")
                                                      : QStringLiteral("Adószám: "),
                       v("ADOSZAM"))
            << nemUres(m_valtozat == Valtozat::Fad ? QStringLiteral(" Csoportos adószám: ")
                                                   : QStringLiteral(" Csop.adószám: "),
                       v("CSOPORTOS_ADOSZAM"));
    }
    sor.removeAll(QString());
    return sor.join(u' ');
}

QString SzamlaNyomtatvany::nullkod(const SzamlaTetel& t, const kozos::Beallitasok& b,
                                   const SzamlaCsalad& csalad)
{
    // The line's rakkod reaches the rule only for families with tetelNullkulcs; otherwise the rule
    // works from the setting alone.
    return kozos::AfaKulcsSzabaly::nullkulcs(csalad.tetelNullkulcs ? t.rakkod : QString(),
                                             b.nullkulcs_ertelmezes);
}

// Lines with a nonzero rate share the empty code, so each rate gives one row. QMap orders the rows
// by rate and then code, so zero-rate rows come first. Every running sum is rounded after each
// addition, and ossz is recomputed from the rounded base and VAT.
QList<SzamlaNyomtatvany::AfaSor> SzamlaNyomtatvany::afaOsszesito() const
{
    // every line in exactly one row: a zero rate by its code
    QMap<QPair<double, QString>, AfaSor> sorok;
    for (const SzamlaTetel& t : m_tetelek) {
        const QString kod = t.afa == 0 ? nullkod(t, m_b, m_csalad) : QString();
        AfaSor& s = sorok[qMakePair(t.afa, kod)];
        s.szazalek = t.afa;
        s.felirat = kulcsSzoveg(t);
        s.alap = kozos::SzamlaOsszegzes::kerekites(s.alap + t.ertek());
        s.afa = kozos::SzamlaOsszegzes::kerekites(s.afa + t.afaertek());
        s.ossz = kozos::SzamlaOsszegzes::kerekites(s.alap + s.afa);
    }
    return sorok.values();
}

double SzamlaNyomtatvany::netto() const
{
    return kozos::SzamlaOsszegzes::kerekites(m_fej.szamlft);
}

double SzamlaNyomtatvany::afa() const
{
    return kozos::SzamlaOsszegzes::kerekites(m_fej.afaErtek);
}

double SzamlaNyomtatvany::mindosszesen() const
{
    return vegosszeg(m_fej, m_csalad);
}

// The reverse-charge family shows the net as its total. Other domestic families pass the payment
// mode to SzamlaSzamitas::mindosszesen, so the same net and VAT can give different totals.
double SzamlaNyomtatvany::vegosszeg(const SzamlaFej& fej, const SzamlaCsalad& csalad)
{
    // what the header's rounded net and VAT add up to, also on an invoice stored unrounded
    const double netto = kozos::SzamlaOsszegzes::kerekites(fej.szamlft);
    const double afa = kozos::SzamlaOsszegzes::kerekites(fej.afaErtek);
    if (csalad.forditottAfa)
        return netto;
    if (csalad.deviza)
        return kozos::SzamlaOsszegzes::kerekites(netto + afa); // never cash-rounded
    return SzamlaSzamitas::mindosszesen(netto, afa, fej.fizmod);
}

// The forint amounts are summed from the lines at the header's rate, not taken from the header's
// totals.
QStringList SzamlaNyomtatvany::forintSorok() const
{
    if (m_valtozat != Valtozat::Deviza)
        return {};
    const auto ft = [](double v) {
        return platform::formatNumber(v, 2, true) + QStringLiteral(" ( HUF )");
    };
    const auto forint = SzamlaTetel::osszegzes(m_tetelek, m_fej.arfolyam).forintban();
    return {QStringLiteral("alap ") + ft(forint.netto), QStringLiteral("ÁFA ") + ft(forint.afa),
            QStringLiteral("összesen ") + ft(forint.brutto()),
            QStringLiteral("Aktuális árfolyam: ") + platform::formatNumber(m_fej.arfolyam, 2)
                + QStringLiteral(" Ft")};
}

QString SzamlaNyomtatvany::kulcsSzoveg(const SzamlaTetel& t) const
{
    if (t.afa == 0)
        return nullkod(t, m_b, m_csalad);
    return platform::formatNumber(t.afa, -1) + u'%';
}

// The two-line layouts print whole forints; Normal and Fad print two decimals. Deviza prints two
// decimals followed by the currency code.
QString SzamlaNyomtatvany::osszegSzoveg(double osszeg) const
{
    switch (m_valtozat) {
    case Valtozat::Deviza:
        return platform::formatNumber(osszeg, 2, true) + QStringLiteral(" ( ") + m_fej.devizakod
               + QStringLiteral(" )");
    case Valtozat::Normal:
    case Valtozat::Fad:
        return platform::formatNumber(osszeg, 2, true) + QStringLiteral(" Ft");
    case Valtozat::Ketsoros:
    case Valtozat::HosszuNevu:
        break;
    }
    return platform::formatNumber(osszeg, 0, true) + QStringLiteral(" Ft");
}

// fejlec runs twice: first into a scratch band only to learn the height for the picture, then over
// the picture.
void SzamlaNyomtatvany::pageHeader(Band& band, const Context&) const
{
    if (!m_fejHatter.isNull()) {
        // the paper picture goes under the texts: its height is the header's
        Band meret;
        fejlec(meret);
        band.picture(QRectF(0, 0, contentWidth(), meret.height()), m_fejHatter);
    }
    fejlec(band);
}

// The left half holds the seller and the right half, from fel+2, holds the buyer. Below them come
// a row of captions and values in six equal columns, then the vehicle data, then full-width notes.
void SzamlaNyomtatvany::fejlec(Band& band) const
{
    const double w = contentWidth();
    const double fel = w / 2;
    const auto v = [this](const char* o) {
        return m_vevo.value(QString::fromLatin1(o)).toString().trimmed();
    };
    const bool normal = m_valtozat == Valtozat::Normal;
    const bool fados = m_valtozat == Valtozat::Fad;
    const bool deviza = m_valtozat == Valtozat::Deviza;

    const QString cim = m_mod == Mod::Elonezet ? m_f.elonezetCim : m_f.cim;
    const TextStyle cimStilus = stilus(deviza ? 14 : 16, true);
    band.text(QRectF(0, 0, fel, 8), cim, cimStilus);
    band.text(QRectF(fel, 0, fel, 5), peldanyCimke(), jobbra(10, true));
    band.text(QRectF(fel, 5, fel, 4), peldanySzamCimke(), jobbra(8));
    // 11 clears both the 8-high title and the two labels, which end at 9.
    double y = 11;
    if (!m_logo.isNull()) {
        // a text wider than its half of the page is cut at the middle
        using platform::report::textWidth;
        // The label width is capped at half the page, matching where the text is cut, so the
        // logo's room ends where the labels really start.
        const double cimkek = std::max(textWidth(peldanyCimke(), jobbra(10, true)),
                                       textWidth(peldanySzamCimke(), jobbra(8)));
        const QRectF logo = logoHelye(std::min(textWidth(cim, cimStilus), fel),
                                      w - std::min(cimkek, fel));
        band.picture(logo, m_logo);
        // the seller and buyer blocks start below a tall logo
        y = std::max(y, logo.bottom() + 1);
    }

    // seller
    QStringList elado{m_b.sajat_nev, m_b.sajat_nev2,
                      m_b.sajat_irszam_varos + u' ' + m_b.sajat_cim};
    QString adoszam = m_f.adoszam + m_b.sajat_adoszam;
    // Normal, Fad and Deviza append the EU tax number to the tax number line. The two-line layouts
    // give it a line of its own at 642.
    if ((normal || fados || deviza) && !m_b.sajat_euadoszam.isEmpty())
        adoszam += u' ' + m_b.sajat_euadoszam;
    elado << adoszam;
    if (!normal && !fados && !deviza)
        elado << nemUres(QStringLiteral("EU adószám: "), m_b.sajat_euadoszam);
    if (deviza) {
        // A foreign-currency bank text, when set, replaces the plain account number.
        elado << nemUres(m_f.bank, m_b.deviza_bank_szoveg.trimmed().isEmpty()
                                                       ? m_b.sajat_bankszamla
                                                       : m_b.deviza_bank_szoveg)
              << nemUres(QStringLiteral("IBAN: "), m_b.sajat_iban)
              << nemUres(QStringLiteral("Swift: "), m_b.sajat_swift);
    } else {
        elado << nemUres(m_f.bank, m_b.sajat_bankszamla);
    }
    const QString kisadozo =
        m_b.sajat_kisadozo ? QStringLiteral(" Kisadózó ") + m_b.kisadozo_szoveg : QString();
    if (normal) {
        elado << nemUres(QStringLiteral("Nyilv.szám: "), m_b.nyilvantartasi_szam)
                     + nemUres(QStringLiteral(" Cégj.szám: "), m_b.cegjegyzekszam);
        elado << nemUres(QStringLiteral("Tel: "), m_b.sajat_telefon + u' ')
                     + nemUres(QStringLiteral("Mail: "), m_b.sajat_email + u' ')
                     + nemUres(QStringLiteral("Web: "), m_b.sajat_web + u' ');
    } else if (fados || deviza) {
        elado << nemUres(QStringLiteral("Nyilvántartási szám: "), m_b.nyilvantartasi_szam)
                     + kisadozo
                     + nemUres(QStringLiteral(" Cégjegyzék szám: "), m_b.cegjegyzekszam);
    } else {
        // Unlike the branches above, the two-line layouts print both captions even when the
        // numbers are empty.
        elado << QStringLiteral("Nyilvántartási szám: ") + m_b.nyilvantartasi_szam + kisadozo
                     + QStringLiteral(" Cégjegyzék szám: ") + m_b.cegjegyzekszam;
    }
    elado.removeAll(QString());
    band.text(QRectF(0, y, fel, 4), m_f.elado, stilus(8, true));
    band.text(QRectF(fel + 2, y, fel - 2, 4), m_f.vevo, stilus(8, true));
    const double eladoAlja = egymasAlatt(band, 0, y + 4, fel - 2, elado);

    // buyer
    QStringList vevo{v("NEV1"), v("NEV2"), v("IRSZAM") + u' ' + v("VAROS"), v("CIM"),
                     vevoAdoszamSor()};
    vevo.removeAll(QString());
    // The rule goes 2 below whichever column, seller or buyer, ended lower.
    y = std::max(eladoAlja, egymasAlatt(band, fel + 2, y + 4, fel - 2, vevo)) + 2;
    band.rule(y, 0.3);
    y += 1;

    // invoice data; the bilingual captions take two lines
    const double c = w / 6;
    QString fizmod = m_fej.fizmod;
    // Only these two payment words are translated; any other mode prints as stored.
    if (angol() && fizmod == u"Készpénz")
        fizmod = QStringLiteral("Cash");
    else if (angol() && fizmod == u"Átutalás")
        fizmod = QStringLiteral("Remittance");
    const QStringList ertekek{szamlaszam(), fizmod, platform::dateText(m_fej.teljDat),
                              platform::dateText(m_fej.datum), platform::dateText(m_fej.fizHat),
                              m_fej.rendmod};
    y += egymasMellett(band, y, c, m_f.adatok, stilus(deviza ? 6.5 : 7), 4);
    y += egymasMellett(band, y, c, ertekek, stilus(8), 4, 0) + 1;
    // the reverse-charge invoice has neither the vehicle nor a page number
    if (m_csalad.jarmuOszlopok) {
        QStringList jarmu{QStringLiteral("Rendszám: ") + m_fej.rendszam};
        if (deviza)
            jarmu << QStringLiteral("GYártmány: ") + m_fej.gyartmany
                  << QStringLiteral("Tipus: ") + m_fej.tipus;
        else
            jarmu << QStringLiteral("Tipus: ") + m_fej.gyartmany + u' ' + m_fej.tipus;
        jarmu << QStringLiteral("KM.óraállás ") + m_fej.kmoraallas;
        // The page number takes the last 1.5 of the six columns, and the vehicle texts share the
        // other 4.5 equally; for example three texts get 1.5 columns each.
        band.pageNumber(QRectF(c * 4.5, y, c * 1.5, 4),
                        normal || deviza ? QStringLiteral("%1 oldal")
                                         : QStringLiteral("%1. oldal"),
                        jobbra(8));
        y += egymasMellett(band, y, c * 4.5 / double(jarmu.size()), jarmu, stilus(8), 4) + 1;
    }
    // Each note spans the full width and is wrapped; an empty one takes no room.
    const auto teljesSor = [&](const QString& sor, TextStyle s) {
        if (sor.isEmpty())
            return;
        s.wordWrap = true;
        const double h = magassag(sor, s, w, 4);
        band.text(QRectF(0, y, w, h), sor, s);
        y += h;
    };
    if (m_b.kell_keses_szoveg)
        teljesSor(m_b.kesesi_szoveg, stilus(7));
    // these layouts repeat the storno line on every page
    if (fados || deviza)
        teljesSor(stornoSor(), stilus(8, true));
    band.rule(y, 0.3);
    // The height goes 1 past the closing rule so that the rule falls inside the band.
    band.setHeight(y + 1);
}

// 25.4/96 is the millimetres of one pixel at 96 dpi; the 3 follows the comment below. A setting of
// 0 gives a 30 by 10 default. Example: with the title ending at 40 and the labels starting at 100,
// the room runs from 42 to 98. A logo 47.6 wide fits, and its preferred x is clamped down to
// 98-47.6=50.4.
QRectF SzamlaNyomtatvany::logoHelye(double cimVege, double cimkekEleje) const
{
    // the settings give the size in screen points, three times smaller than printed
    const double px = 25.4 / 96 * 3;
    double lw = m_b.ikon_x_meret > 0 ? m_b.ikon_x_meret * px : 30.0;
    double lh = m_b.ikon_y_meret > 0 ? m_b.ikon_y_meret * px : 10.0;
    // between the title and the copy labels; only a logo wider than that room is made
    // smaller (keeping its proportions), so that it never covers them
    const double bal = cimVege + 2;
    const double jobb = cimkekEleje - 2;
    if (lw > jobb - bal) {
        const double arany = std::max(0.0, jobb - bal) / lw;
        lw *= arany;
        lh *= arany;
    }
    const double x = std::clamp(contentWidth() / 2 + 20 - lw / 2, bal, jobb - lw);
    return QRectF(x, 0, lw, lh);
}

// Uses the same scratch-band measuring as pageHeader, here for the summary picture.
void SzamlaNyomtatvany::summary(Band& band, const platform::report::Totals&, const Context&) const
{
    if (!m_osszesitoHatter.isNull()) {
        Band meret;
        osszesito(meret);
        band.picture(QRectF(0, 0, contentWidth(), meret.height()), m_osszesitoHatter);
    }
    osszesito(band);
}

// The closing texts come in a fixed order: zero-rate legends, storno line, general text, remark,
// information. Blank entries stay in the list; osszesito skips them when drawing.
QStringList SzamlaNyomtatvany::zaroSzovegek() const
{
    const bool fados = m_valtozat == Valtozat::Fad;
    const bool deviza = m_valtozat == Valtozat::Deviza;
    QStringList szovegek;
    // what each zero-rate code in the VAT summary means; the foreign-currency layout
    // has no such legend
    if (!fados && !deviza) {
        for (const AfaSor& s : afaOsszesito()) {
            // Only zero-rate rows with a nonzero base get a legend. A code without a looked-up
            // meaning still prints as the code followed by " = ".
            if (s.szazalek == 0 && s.alap != 0)
                szovegek << s.felirat + QStringLiteral(" = ")
                                + m_nullkulcsJelentesek.value(s.felirat);
        }
    }
    if (!fados && !deviza) // theirs stands in the page header
        szovegek << stornoSor();
    // a foreign-currency invoice carries the Hungarian text only in Hungarian
    if (m_b.kell_szamlaszoveg && !fados && (!deviza || m_fej.nyelv == u"Magyar"))
        szovegek << m_b.altalanos_szoveg;
    szovegek << m_fej.megjegyzes;
    if (!fados && !deviza)
        szovegek << m_b.szamla_informacio;
    return szovegek;
}

// Each amount row puts its caption between 0.3 and 0.72 of the width and its value right-aligned
// in the rest. The rounding row, shown only on Normal, gives what SzamlaSzamitas::kerekites
// derives from the total and the header's bruttoErt.
void SzamlaNyomtatvany::osszesito(Band& band) const
{
    const double w = contentWidth();
    const bool fados = m_valtozat == Valtozat::Fad;
    const bool deviza = m_valtozat == Valtozat::Deviza;
    double y = 1;
    band.rule(0, 0.3);
    const auto osszegSor = [&](const QString& cimke, const QString& ertek, bool felkover) {
        band.text(QRectF(w * 0.3, y, w * 0.42, 5), cimke, jobbra(9, felkover));
        band.text(QRectF(w * 0.72, y, w * 0.28, 5), ertek, jobbra(9, felkover));
        y += 5;
    };
    const double teljes = mindosszesen();
    osszegSor(m_f.netto, osszegSzoveg(netto()), false);
    osszegSor(m_f.afaOsszeg, osszegSzoveg(afa()), false);
    if (m_valtozat == Valtozat::Normal)
        osszegSor(QStringLiteral("Kerekítés mértéke:"),
                  osszegSzoveg(SzamlaSzamitas::kerekites(teljes, m_fej.bruttoErt)), false);
    osszegSor(m_f.osszesen, osszegSzoveg(teljes), true);
    TextStyle szavak = stilus(9, true);
    szavak.wordWrap = true;
    // the reverse-charge invoice words its total rounded to whole forints
    QString betuvel;
    // Example for Fad: a total of 1234.5 rounds half-even to 1234, which is worded with "  00/100
    // Ft". Deviza words its hundredths, and the other layouts word the fillér.
    if (deviza)
        betuvel = devizaBetuvel(teljes, m_fej.devizakod);
    else if (fados)
        betuvel = kozos::osszegBetuvel(platform::roundHalfEven(teljes, 0))
                  + QStringLiteral("  00/100 Ft");
    else
        betuvel = kozos::osszegBetuvelFillerrel(teljes) + QStringLiteral(" Ft");
    // The height is measured from the same string that is drawn, plus 1 of spacing below.
    const double szavakMagassag =
        platform::report::lineCount(m_f.azaz + betuvel, szavak, w)
            * platform::report::lineHeight(szavak)
        + 1;
    band.text(QRectF(0, y, w, szavakMagassag), m_f.azaz + betuvel, szavak);
    y += szavakMagassag + 2;
    for (const QString& sor : forintSorok()) {
        band.text(QRectF(0, y, w * 0.6, 4), sor, stilus(8));
        y += 4;
    }

    // one row for every rate present
    const double c = w / 8;
    const double oc = w / 5; // room for amounts near a billion and the currency
    if (fados) {
        // A blank setting falls back to the built-in legal text.
        const QString torveny = m_b.fad_torvenyi_szoveg.trimmed().isEmpty()
                                    ? QString::fromUtf8(kFadTorvenyiSzoveg)
                                    : m_b.fad_torvenyi_szoveg;
        for (const QString& s : {QStringLiteral("Az ÁFA fizetésére a vevő kötelezett."), torveny,
                                 QStringLiteral(" értelmében, fordított adózás hatálya"),
                                 QStringLiteral(" alá tartozó  tevékenység.")}) {
            band.text(QRectF(0, y, w, 4), s, stilus(8, true));
            y += 4;
        }
    } else {
        band.text(QRectF(0, y, c, 4), m_f.kulcs, stilus(8, true));
        band.text(QRectF(c, y, oc, 4), m_f.alap, jobbra(8, true));
        band.text(QRectF(c + oc, y, oc, 4), m_f.kulcsAfa, jobbra(8, true));
        band.text(QRectF(c + 2 * oc, y, oc, 4), m_f.kulcsOssz, jobbra(8, true));
        y += 4;
        for (const AfaSor& s : afaOsszesito()) {
            band.text(QRectF(0, y, c, 4), s.felirat, stilus(8));
            band.text(QRectF(c, y, oc, 4), osszegSzoveg(s.alap), jobbra(8));
            band.text(QRectF(c + oc, y, oc, 4), osszegSzoveg(s.afa), jobbra(8));
            band.text(QRectF(c + 2 * oc, y, oc, 4), osszegSzoveg(s.ossz), jobbra(8));
            y += 4;
        }
    }
    y += 2;

    TextStyle tordelt = stilus(8);
    tordelt.wordWrap = true;
    // Each non-blank closing text is wrapped to the full width, with 0.5 added between texts.
    for (const QString& s : zaroSzovegek()) {
        if (s.trimmed().isEmpty())
            continue;
        const double h =
            platform::report::lineCount(s, tordelt, w) * platform::report::lineHeight(tordelt);
        band.text(QRectF(0, y, w, h + 0.5), s, tordelt);
        y += h + 0.5;
    }
    // The two signature lines run from 10 to 70 and from w-70 to w-10. Only the left one has the
    // extra signature text under its caption.
    y += 10;
    band.line(QPointF(10, y), QPointF(70, y));
    band.line(QPointF(w - 70, y), QPointF(w - 10, y));
    band.text(QRectF(10, y + 1, 60, 4), m_f.atado, stilus(8, false, Qt::AlignHCenter));
    band.text(QRectF(10, y + 5, 60, 4), m_b.alairas_szoveg, stilus(8, false, Qt::AlignHCenter));
    band.text(QRectF(w - 70, y + 1, 60, 4), m_f.atvevo, stilus(8, false, Qt::AlignHCenter));
    // The extra 10 covers the two caption rows, which end at y+9.
    band.setHeight(y + 10);
}

// The footer has a fixed height of 12. It shows the engine's print time, the program line
// right-aligned over two thirds of the width, and a centred program name.
void SzamlaNyomtatvany::pageFooter(Band& band, const Context& context) const
{
    const double w = contentWidth();
    band.setHeight(12);
    band.rule(0.5, 0.2);
    band.text(QRectF(0, 1, w / 3, 4),
              platform::dateText(context.printedAt.date()) + u' '
                  + context.printedAt.time().toString(QStringLiteral("HH:mm:ss")),
              stilus(7));
    band.text(QRectF(w / 3, 1, w * 2 / 3, 4), m_b.program_sor, jobbra(7));
    band.text(QRectF(0, 6, w, 4), QStringLiteral("Műhely- és számlázóprogram"),
              stilus(7, false, Qt::AlignHCenter));
}

} // namespace invoicing
