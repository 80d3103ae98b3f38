#include "invoicing/SzamlaNyomtatvany.h"

#include "platform/report/Engine.h"
#include "platform/report/Export.h"
#include "platform/text/Dates.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Messages.h"
#include "invoicing/SzamlaCsalad.h"
#include "invoicing/SzamlaSzamitas.h"
#include "invoicing/SzamlaTar.h"
#include "kozos/Segedrutinok.h"
#include "kozos/Szolgaltatasok.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace invoicing {

using platform::report::Band;
using platform::report::Column;
using platform::report::Context;
using platform::report::TextStyle;

namespace {

constexpr auto kVevo = "SELECT * FROM ugyfelek WHERE KOD = ? AND KOD = BINARY ? ORDER BY id LIMIT 1";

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

QString nemUres(const QString& elotag, const QString& ertek)
{
    return ertek.trimmed().isEmpty() ? QString() : elotag + ertek;
}

} // namespace

SzamlaNyomtatvany::Valtozat SzamlaNyomtatvany::valtozat(const kozos::Beallitasok& b)
{
    if (!b.ketsoros_szamla)
        return Valtozat::Normal;
    return b.hosszu_nevu_szamla ? Valtozat::HosszuNevu : Valtozat::Ketsoros;
}

QString SzamlaNyomtatvany::peldanyFelirat(int potlFt, int peldanyszam)
{
    const int n = potlFt + 1;
    if (n <= 1)
        return QStringLiteral(" Eredeti példány.");
    if (n <= peldanyszam)
        return QString::number(n) + QStringLiteral(". példány.");
    return QString::number(n - peldanyszam) + QStringLiteral(". hiteles másolat.");
}

SzamlaNyomtatvany::SzamlaNyomtatvany(const kozos::Beallitasok& b, const SzamlaFej& fej,
                                     const QList<SzamlaTetel>& tetelek,
                                     const QVariantMap& vevo, Mod mod,
                                     const QString& nullkulcsJelentes, bool fad)
    : m_b(b), m_fej(fej), m_tetelek(tetelek), m_mod(mod),
      m_valtozat(fad ? Valtozat::Fad : valtozat(b)),
      m_nullkulcsJelentes(nullkulcsJelentes)
{
    // column names of the register come in any case
    for (auto it = vevo.begin(); it != vevo.end(); ++it)
        m_vevo.insert(it.key().toUpper(), it.value());

    const bool fados = m_valtozat == Valtozat::Fad;
    const bool ketsoros = m_valtozat == Valtozat::Ketsoros || fados;
    const bool vtsz = ketsoros || !b.vtsz_nem_nyomtatando;
    const int tizedes = 2;
    const auto tetel = [](const platform::db::Row& r) { return SzamlaTetel::sorbol(r); };
    const auto szam = [ketsoros, tizedes](double v) {
        return platform::formatNumber(v, tizedes, ketsoros);
    };
    const auto jobb = Qt::AlignRight | Qt::AlignVCenter;
    const double k = contentWidth() / 190.0;
    std::vector<Column> o;
    double x = 0;
    const auto oszlop = [&](const QString& cim, double szelesseg,
                            std::function<QVariant(const platform::db::Row&)> ertek,
                            Qt::Alignment igazitas = Qt::AlignLeft | Qt::AlignVCenter) {
        o.push_back(Column{.title = cim, .left = x * k, .width = szelesseg * k - 0.5,
                           .value = std::move(ertek), .alignment = igazitas});
        x += szelesseg;
    };
    if (ketsoros)
        oszlop(fados ? QStringLiteral("Ssz.") : QStringLiteral("Ssz"), 8, [fados](const platform::db::Row& r) {
            return QString::number(r.index() + 1) + (fados ? QStringLiteral(".") : QString());
        });
    oszlop(QStringLiteral("Cikkszám"), ketsoros ? 18 : 20,
           [tetel](const platform::db::Row& r) { return tetel(r).cikkszam; });
    double nevSzelesseg = m_valtozat == Valtozat::Normal ? 38 : ketsoros ? 40 : 58;
    if (!vtsz)
        nevSzelesseg += 14;
    oszlop(fados ? QStringLiteral("Áru,szolgáltatás megnevezése") : QStringLiteral("Megnevezése"),
           nevSzelesseg,
           [tetel](const platform::db::Row& r) { return tetel(r).nev; });
    if (vtsz)
        oszlop(fados ? QStringLiteral("VTSZ") : QStringLiteral("VTSZ szám"), 14,
               [tetel](const platform::db::Row& r) { return tetel(r).itj; });
    oszlop(QStringLiteral("Mennyisége"), 15,
           [tetel, szam](const platform::db::Row& r) { return szam(tetel(r).keszlet); }, jobb);
    oszlop(QStringLiteral("Me."), 9, [tetel](const platform::db::Row& r) { return tetel(r).megyseg; });
    oszlop(fados ? QStringLiteral("Nettó eár (Ft)") : QStringLiteral("Nettó egységár"), 18,
           [tetel, szam](const platform::db::Row& r) { return szam(tetel(r).egysegar); }, jobb);
    if (m_valtozat == Valtozat::Normal)
        oszlop(QStringLiteral("Kdv."), 8,
               [tetel](const platform::db::Row& r) {
                   return QString::number(std::lround(tetel(r).kedvezmeny));
               },
               jobb);
    oszlop(fados ? QStringLiteral("Nettó érték (Ft)") : QStringLiteral("Nettó érték"), 19,
           [tetel, szam](const platform::db::Row& r) { return szam(tetel(r).ertek()); }, jobb);
    // reverse charge: no VAT on the line, gross = net
    oszlop(fados ? QStringLiteral("ÁFA %") : QStringLiteral("ÁFA"), 10,
           [this, tetel, fados](const platform::db::Row& r) {
               return fados ? QStringLiteral("FAD") : kulcsSzoveg(tetel(r).afa);
           },
           jobb);
    oszlop(fados ? QStringLiteral("ÁFA érték (Ft)") : QStringLiteral("ÁFA érték"), 17,
           [tetel, szam, fados](const platform::db::Row& r) {
               return szam(fados ? 0.0 : tetel(r).afaertek());
           },
           jobb);
    if (m_valtozat != Valtozat::HosszuNevu)
        oszlop(fados ? QStringLiteral("Bruttó érték (Ft)") : QStringLiteral("Bruttó érték"), 190 - x,
               [tetel, szam, fados](const platform::db::Row& r) {
                   const SzamlaTetel t = tetel(r);
                   return szam(t.ertek() + (fados ? 0.0 : t.afaertek()));
               },
               jobb);
    setColumns(std::move(o));
}

platform::report::Document SzamlaNyomtatvany::keszit(const platform::db::Result& tetelSorok,
                                                    const QDateTime& most) const
{
    return platform::report::prepare(*this, tetelSorok, most);
}

QString SzamlaNyomtatvany::name() const
{
    return QStringLiteral("Számla ") + szamlaszam();
}

QString SzamlaNyomtatvany::szamlaszam() const
{
    if (m_valtozat == Valtozat::Normal)
        return m_fej.szamlaszam + QStringLiteral("/S");
    if (m_valtozat == Valtozat::Fad && m_fej.kodHosszu.isEmpty())
        return m_fej.kod + u' ' + m_b.telephely_azon;
    return m_fej.kodHosszu.isEmpty() ? m_fej.kod : m_fej.kodHosszu;
}

QString SzamlaNyomtatvany::peldanyCimke() const
{
    if (m_mod == Mod::Kenyszeritett)
        return QStringLiteral("Nyomtatási kép");
    // the reverse-charge print labels copies only once a domestic label has been printed
    if (m_valtozat == Valtozat::Fad && !m_b.leporello_jelzo)
        return {};
    return peldanyFelirat(int(m_fej.potlFt), m_b.szamla_peldanyszam);
}

QString SzamlaNyomtatvany::peldanySzamCimke() const
{
    if (m_valtozat == Valtozat::Fad && !m_b.leporello_jelzo && m_fej.potlFt != 0)
        return QString::number(int(m_fej.potlFt)) + QStringLiteral(". hiteles másolat.");
    return QStringLiteral("Készült ") + QString::number(m_b.szamla_peldanyszam)
           + QStringLiteral(" példányban.");
}

QString SzamlaNyomtatvany::stornoSor() const
{
    // the stored reference already carries its "/S"
    if (m_fej.storno.trimmed().isEmpty())
        return {};
    return QStringLiteral("Ez a számla a ") + m_fej.storno + QStringLiteral(" számla sztornója.");
}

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
        sor << nemUres(QStringLiteral("Adószám: "), v("ADOSZAM"))
            << nemUres(m_valtozat == Valtozat::Fad ? QStringLiteral(" Csoportos adószám: ")
                                                   : QStringLiteral(" Csop.adószám: "),
                       v("CSOPORTOS_ADOSZAM"));
    }
    sor.removeAll(QString());
    return sor.join(u' ');
}

QMap<double, SzamlaNyomtatvany::AfaSor> SzamlaNyomtatvany::afaOsszesito() const
{
    QMap<double, AfaSor> out;
    for (const SzamlaTetel& t : m_tetelek) {
        AfaSor& s = out[t.afa];
        s.alap += t.ertek();
        s.afa += t.afaertek();
        s.ossz += t.ertek() + t.afaertek();
    }
    return out;
}

double SzamlaNyomtatvany::mindosszesen() const
{
    if (m_valtozat == Valtozat::Fad)
        return m_fej.szamlft;
    return SzamlaSzamitas::mindosszesen(m_fej.szamlft, m_fej.afaErtek, m_fej.fizmod);
}

QString SzamlaNyomtatvany::kulcsSzoveg(double afa) const
{
    if (afa == 0)
        return m_b.nullkulcs_ertelmezes;
    return platform::formatNumber(afa, -1) + u'%';
}

QString SzamlaNyomtatvany::osszegSzoveg(double osszeg) const
{
    switch (m_valtozat) {
    case Valtozat::Normal:
    case Valtozat::Fad:
        return platform::formatNumber(osszeg, 2, true) + QStringLiteral(" Ft");
    case Valtozat::Ketsoros:
    case Valtozat::HosszuNevu:
        break;
    }
    return platform::formatNumber(osszeg, 0, true) + QStringLiteral(" Ft");
}

void SzamlaNyomtatvany::pageHeader(Band& band, const Context&) const
{
    const double w = contentWidth();
    const double fel = w / 2;
    const auto v = [this](const char* o) {
        return m_vevo.value(QString::fromLatin1(o)).toString().trimmed();
    };
    const bool normal = m_valtozat == Valtozat::Normal;

    const bool fados = m_valtozat == Valtozat::Fad;
    band.text(QRectF(0, 0, fel, 8),
              m_mod == Mod::Elonezet ? QStringLiteral("Nyomtatási kép")
              : fados                ? QStringLiteral("SZÁMLA")
                                     : QStringLiteral(" Számla"),
              stilus(16, true));
    band.text(QRectF(fel, 0, fel, 5), peldanyCimke(), jobbra(10, true));
    band.text(QRectF(fel, 5, fel, 4), peldanySzamCimke(), jobbra(8));

    // seller
    QStringList elado{m_b.sajat_nev, m_b.sajat_nev2,
                      m_b.sajat_irszam_varos + u' ' + m_b.sajat_cim};
    QString adoszam = QStringLiteral("Adószám: ") + m_b.sajat_adoszam;
    if ((normal || fados) && !m_b.sajat_euadoszam.isEmpty())
        adoszam += u' ' + m_b.sajat_euadoszam;
    elado << adoszam;
    if (!normal && !fados)
        elado << nemUres(QStringLiteral("EU adószám: "), m_b.sajat_euadoszam);
    elado << nemUres(fados ? QStringLiteral("Bank ") : QStringLiteral("Bankszámla: "),
                     m_b.sajat_bankszamla);
    if (normal) {
        elado << nemUres(QStringLiteral("Nyilv.szám: "), m_b.nyilvantartasi_szam)
                     + nemUres(QStringLiteral(" Cégj.szám: "), m_b.cegjegyzekszam);
        elado << nemUres(QStringLiteral("Tel: "), m_b.sajat_telefon + u' ')
                     + nemUres(QStringLiteral("Mail: "), m_b.sajat_email + u' ')
                     + nemUres(QStringLiteral("Web: "), m_b.sajat_web + u' ');
    } else if (fados) {
        elado << nemUres(QStringLiteral("Nyilvántartási szám: "), m_b.nyilvantartasi_szam)
                     + (m_b.sajat_kisadozo ? QStringLiteral(" Kisadózó ") + m_b.kisadozo_szoveg
                                           : QString())
                     + nemUres(QStringLiteral(" Cégjegyzék szám: "), m_b.cegjegyzekszam);
    } else {
        elado << QStringLiteral("Nyilvántartási szám: ") + m_b.nyilvantartasi_szam
                     + (m_b.sajat_kisadozo ? QStringLiteral(" Kisadózó ") + m_b.kisadozo_szoveg
                                           : QString())
                     + QStringLiteral(" Cégjegyzék szám: ") + m_b.cegjegyzekszam;
    }
    elado.removeAll(QString());
    double y = 11;
    band.text(QRectF(0, y, fel, 4), QStringLiteral("Eladó adatai:"), stilus(8, true));
    band.text(QRectF(fel + 2, y, fel - 2, 4), QStringLiteral("Vevő adatai:"), stilus(8, true));
    for (int i = 0; i < elado.size(); ++i)
        band.text(QRectF(0, y + 4 + i * 4, fel, 4), elado[i], stilus(8, i == 0));

    // buyer
    QStringList vevo{v("NEV1"), v("NEV2"), v("IRSZAM") + u' ' + v("VAROS"), v("CIM"),
                     vevoAdoszamSor()};
    vevo.removeAll(QString());
    for (int i = 0; i < vevo.size(); ++i)
        band.text(QRectF(fel + 2, y + 4 + i * 4, fel - 2, 4), vevo[i], stilus(8, i == 0));
    y += 4 + 4 * std::max(elado.size(), vevo.size()) + 2;
    band.rule(y, 0.3);
    y += 1;

    // invoice data
    const double c = w / 6;
    const QStringList cimkek{
        QStringLiteral("Számlaszám"),
        QStringLiteral("Fizetés módja"),
        fados ? QStringLiteral("Teljesités dátuma:") : QStringLiteral("Teljesítés dátuma:"),
        QStringLiteral("Számla kelte:"),
        QStringLiteral("Fizetés határideje:"),
        fados ? QStringLiteral("Eredet bizonylat") : QStringLiteral("Rendelés módja")};
    const QStringList ertekek{szamlaszam(), m_fej.fizmod, platform::dateText(m_fej.teljDat),
                              platform::dateText(m_fej.datum), platform::dateText(m_fej.fizHat),
                              m_fej.rendmod};
    for (int i = 0; i < cimkek.size(); ++i) {
        band.text(QRectF(i * c, y, c, 4), cimkek[i], stilus(7));
        band.text(QRectF(i * c, y + 4, c, 4), ertekek[i], stilus(8, i == 0));
    }
    y += 9;
    band.text(QRectF(0, y, c * 1.5, 4), QStringLiteral("Rendszám: ") + m_fej.rendszam, stilus(8));
    band.text(QRectF(c * 1.5, y, c * 1.5, 4),
              QStringLiteral("Tipus: ") + m_fej.gyartmany + u' ' + m_fej.tipus, stilus(8));
    band.text(QRectF(c * 3, y, c * 1.5, 4), QStringLiteral("KM.óraállás ") + m_fej.kmoraallas,
              stilus(8));
    band.pageNumber(QRectF(c * 4.5, y, c * 1.5, 4),
                    normal ? QStringLiteral("%1 oldal") : QStringLiteral("%1. oldal"), jobbra(8));
    y += 5;
    if (m_b.kell_keses_szoveg && !m_b.kesesi_szoveg.isEmpty()) {
        TextStyle s = stilus(7);
        s.wordWrap = true;
        band.text(QRectF(0, y, w, 8), m_b.kesesi_szoveg, s);
        y += 8;
    }
    band.rule(y, 0.3);
    band.setHeight(y + 1);
}

void SzamlaNyomtatvany::columnHeader(Band& band, const Context&) const
{
    // narrow columns: small titles on one line each
    band.setHeight(5);
    for (const Column& o : columns()) {
        TextStyle s = stilus(6.5, true);
        s.alignment = o.alignment;
        band.text(QRectF(o.left, 0, o.width, 4.5), o.title, s);
    }
    band.rule(4.8, 0.2);
}

void SzamlaNyomtatvany::detail(Band& band, const platform::db::Row& row,
                               const QStringList& cells) const
{
    Layout::detail(band, row, cells);
    if (m_valtozat != Valtozat::Ketsoros)
        return; // the reverse-charge part prints no line note
    const QString megjegyzes = row.text(QStringLiteral("MEGJEGYZ1")).trimmed();
    if (megjegyzes.isEmpty())
        return;
    const double h = band.height();
    band.text(QRectF(26 * contentWidth() / 190, h, contentWidth() * 0.7, 4), megjegyzes,
              stilus(7, false));
    band.setHeight(h + 4);
}

void SzamlaNyomtatvany::summary(Band& band, const platform::report::Totals&, const Context&) const
{
    const double w = contentWidth();
    double y = 1;
    band.rule(0, 0.3);
    const auto osszegSor = [&](const QString& cimke, const QString& ertek, bool felkover) {
        band.text(QRectF(w * 0.4, y, w * 0.35, 5), cimke, jobbra(9, felkover));
        band.text(QRectF(w * 0.75, y, w * 0.25, 5), ertek, jobbra(9, felkover));
        y += 5;
    };
    const double teljes = mindosszesen();
    osszegSor(QStringLiteral("Számla végösszege ÁFA nélkül: "), osszegSzoveg(m_fej.szamlft), false);
    osszegSor(QStringLiteral("ÁFA összege: "), osszegSzoveg(m_fej.afaErtek), false);
    if (m_valtozat == Valtozat::Normal)
        osszegSor(QStringLiteral("Kerekítés mértéke:"),
                  osszegSzoveg(SzamlaSzamitas::kerekites(teljes, m_fej.bruttoErt)), false);
    osszegSor(QStringLiteral("Összesen:"), osszegSzoveg(teljes), true);
    band.text(QRectF(0, y, w, 5),
              QStringLiteral("azaz") + kozos::osszegBetuvel(platform::roundHalfEven(teljes, 0))
                  + QStringLiteral("  00/100 Ft"),
              stilus(9, true));
    y += 7;

    // one row for every rate present
    const double c = w / 8;
    if (m_valtozat != Valtozat::Fad) {
        band.text(QRectF(0, y, c, 4), QStringLiteral("ÁFA"), stilus(8, true));
        band.text(QRectF(c, y, c, 4), QStringLiteral("Alap"), jobbra(8, true));
        band.text(QRectF(2 * c, y, c, 4), QStringLiteral("ÁFA"), jobbra(8, true));
        band.text(QRectF(3 * c, y, c, 4), QStringLiteral("Összesen"), jobbra(8, true));
        y += 4;
    }
    const auto osszesito = m_valtozat == Valtozat::Fad ? QMap<double, AfaSor>() : afaOsszesito();
    if (m_valtozat == Valtozat::Fad) {
        const QString torveny = m_b.fad_torvenyi_szoveg.trimmed().isEmpty()
                                    ? QString::fromUtf8(kFadTorvenyiSzoveg)
                                    : m_b.fad_torvenyi_szoveg;
        for (const QString& s : {QStringLiteral("Az ÁFA fizetésére a vevő kötelezett."), torveny,
                                 QStringLiteral(" értelmében, fordított adózás hatálya"),
                                 QStringLiteral(" alá tartozó  tevékenység.")}) {
            band.text(QRectF(0, y, w, 4), s, stilus(8, true));
            y += 4;
        }
    }
    for (auto it = osszesito.begin(); it != osszesito.end(); ++it) {
        band.text(QRectF(0, y, c, 4), kulcsSzoveg(it.key()), stilus(8));
        band.text(QRectF(c, y, c, 4), osszegSzoveg(it->alap), jobbra(8));
        band.text(QRectF(2 * c, y, c, 4), osszegSzoveg(it->afa), jobbra(8));
        band.text(QRectF(3 * c, y, c, 4), osszegSzoveg(it->ossz), jobbra(8));
        y += 4;
    }
    y += 2;

    QStringList szovegek;
    if (osszesito.contains(0) && osszesito.value(0).alap != 0)
        szovegek << m_b.nullkulcs_ertelmezes + QStringLiteral(" = ") + m_nullkulcsJelentes;
    szovegek << stornoSor();
    if (m_b.kell_szamlaszoveg && m_valtozat != Valtozat::Fad)
        szovegek << m_b.altalanos_szoveg;
    szovegek << m_fej.megjegyzes;
    if (m_valtozat != Valtozat::Fad)
        szovegek << m_b.szamla_informacio;
    TextStyle tordelt = stilus(8);
    tordelt.wordWrap = true;
    for (const QString& s : std::as_const(szovegek)) {
        if (s.trimmed().isEmpty())
            continue;
        const int sorok = 1 + int(s.size() / 110);
        band.text(QRectF(0, y, w, 4.0 * sorok), s, tordelt);
        y += 4.0 * sorok;
    }
    y += 10;
    band.line(QPointF(10, y), QPointF(70, y));
    band.line(QPointF(w - 70, y), QPointF(w - 10, y));
    band.text(QRectF(10, y + 1, 60, 4), QStringLiteral("Átadó"), stilus(8, false, Qt::AlignHCenter));
    band.text(QRectF(10, y + 5, 60, 4), m_b.alairas_szoveg, stilus(8, false, Qt::AlignHCenter));
    band.text(QRectF(w - 70, y + 1, 60, 4), QStringLiteral("Átvevő"),
              stilus(8, false, Qt::AlignHCenter));
    band.setHeight(y + 10);
}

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

QString SzamlaNyomtatas::pdfUtvonal(const QString& kod) const
{
    return QDir(m_b.munkakonyvtar).filePath(QStringLiteral("szamlak/") + kod
                                            + QStringLiteral("BSZ.pdf"));
}

std::optional<platform::report::Document>
SzamlaNyomtatas::keszit(qlonglong fejId, SzamlaNyomtatvany::Mod mod, const QDateTime& most)
{
    return elokeszit(fejId, mod, most, false);
}

std::optional<platform::report::Document>
SzamlaNyomtatas::fadKeszit(qlonglong fejId, SzamlaNyomtatvany::Mod mod, const QDateTime& most)
{
    return elokeszit(fejId, mod, most, true);
}

std::optional<platform::report::Document>
SzamlaNyomtatas::elokeszit(qlonglong fejId, SzamlaNyomtatvany::Mod mod, const QDateTime& most,
                           bool fad)
{
    SzamlaTar tar(m_db, fad ? SzamlaCsalad::fad() : SzamlaCsalad::belfoldi());
    const auto fej = tar.fej(fejId);
    if (!fej)
        return std::nullopt;
    const auto vevoSorok = m_db.select(QString::fromLatin1(kVevo), {fej->avkod, fej->avkod});
    if (vevoSorok.empty()) {
        platform::ui::warning(QString::fromUtf8(kozos::Szolgaltatasok::kIsmeretlenVevo));
        return std::nullopt;
    }
    QVariantMap vevo;
    for (int i = 0; i < vevoSorok.columnCount(); ++i)
        vevo.insert(vevoSorok.columns()[i], vevoSorok.at(0, i));

    kozos::Szolgaltatasok szolg(m_db, m_b);
    const auto sorok = tar.tetelSorok(fej->kod);
    const QList<SzamlaTetel> tetelek = tar.tetelek(fej->kod);
    QString jelentes;
    for (const SzamlaTetel& t : tetelek) {
        if (!fad && t.afa == 0 && t.ertek() != 0) {
            jelentes = szolg.nullkulcsnevKereses(m_b.nullkulcs_ertelmezes);
            break;
        }
    }
    const SzamlaNyomtatvany nyomtatvany(m_b, *fej, tetelek, vevo, mod, jelentes, fad);
    auto dokumentum = nyomtatvany.keszit(sorok, most);
    if (!fad)
        m_b.leporello_jelzo = true;
    if (fad || mod != SzamlaNyomtatvany::Mod::Nyomtatas)
        return dokumentum;

    const QString nev = fej->kod + QStringLiteral("BSZ.pdf");
    const QString utvonal = pdfUtvonal(fej->kod);
    QDir(m_b.munkakonyvtar).mkpath(QStringLiteral("szamlak"));
    if (fej->potlFt == 0 || !QFileInfo::exists(utvonal)) {
        QString hiba;
        if (!platform::report::exportReport(dokumentum, platform::report::ExportFormat::Pdf,
                                            utvonal, &hiba)) {
            platform::ui::warning(QString::fromUtf8(kPdfHiba) + hiba);
            return std::nullopt;
        }
    }
    m_b.utolso_pdf_nev = nev;
    m_b.utolso_pdf_utvonal = utvonal;
    szolg.pdfNaploba(QStringLiteral("szamla"), utvonal, nev, fej->fizmod, nyomtatvany.mindosszesen(),
                     fej->afaErtek, fej->datum, kozos::VevoAdatok::sorbol(vevoSorok.row(0)));
    return dokumentum;
}

} // namespace invoicing
