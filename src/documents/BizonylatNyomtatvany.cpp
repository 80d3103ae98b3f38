#include "documents/BizonylatNyomtatvany.h"

#include "documents/BizonylatLista.h"
#include "documents/BizonylatTar.h"
#include "kozos/ListaNyomtatvany.h"
#include "kozos/Segedrutinok.h"
#include "platform/db/SqlText.h"
#include "platform/report/Engine.h"
#include "platform/report/NumberMask.h"
#include "platform/text/Dates.h"

namespace documents {

using platform::report::Band;
using platform::report::Context;
using platform::report::TextStyle;

namespace {

constexpr auto kPartner = "SELECT * FROM %1 WHERE KOD = ? ORDER BY id LIMIT 1";
constexpr auto kJarmu = "SELECT * FROM auto WHERE KOD = ? ORDER BY id LIMIT 1";

} // namespace

std::optional<NyomtatasiAdatok> NyomtatasiAdatok::beolvasas(platform::db::Connection& db,
                                                             const BizonylatFajta& fajta,
                                                             qlonglong fejId)
{
    BizonylatTar tar(db, fajta);
    const auto fej = tar.fej(fejId);
    if (!fej)
        return std::nullopt;
    NyomtatasiAdatok a;
    a.fej = *fej;
    a.partner = db.select(QString::fromLatin1(kPartner)
                              .arg(platform::db::quoteIdentifier(fajta.partnerTabla)),
                          {fej->avkod});
    a.jarmu = db.select(QString::fromLatin1(kJarmu), {fej->rendszam});
    a.tetelek = tar.tetelSorok(fej->kod);
    return a;
}

BizonylatNyomtatvany::BizonylatNyomtatvany(const kozos::Beallitasok& beallitasok,
                                           const BizonylatFajta& fajta,
                                           NyomtatasiAdatok adatok)
    : m_b(beallitasok), m_fajta(fajta), m_adatok(std::move(adatok))
{
}

platform::report::Document BizonylatNyomtatvany::keszit(const QDateTime& most) const
{
    return platform::report::prepare(*this, m_adatok.tetelek, most);
}

QString BizonylatNyomtatvany::sorszam() const
{
    const BizonylatFej& f = m_adatok.fej;
    return f.kodHosszu.trimmed().isEmpty() ? f.kod : f.kod + m_fajta.utotag;
}

double BizonylatNyomtatvany::mindosszesen() const
{
    const BizonylatFej& f = m_adatok.fej;
    return BizonylatLista::mindosszesen(m_fajta, f.szamlft, f.afaErtek, f.fizmod);
}

bool BizonylatNyomtatvany::nyomtatasZar(const BizonylatFajta& fajta)
{
    return fajta.fajta == BizonylatFajta::Fajta::Bevetelezes
           || fajta.fajta == BizonylatFajta::Fajta::Szallitolevel;
}

TextStyle BizonylatNyomtatvany::stilus(double meret, bool felkover, Qt::Alignment igazitas)
{
    TextStyle s;
    s.pointSize = meret;
    s.bold = felkover;
    s.alignment = igazitas | Qt::AlignVCenter;
    return s;
}

double BizonylatNyomtatvany::eladoBlokk(Band& band, double x, double y, double w) const
{
    band.text(QRectF(x, y, w, 5), m_b.sajat_nev, stilus(10, true));
    band.text(QRectF(x, y + 5, w, 4.5), m_b.sajat_irszam_varos + u' ' + m_b.sajat_cim,
              stilus(9));
    band.text(QRectF(x, y + 9.5, w, 4.5), QStringLiteral("Adószám: ") + m_b.sajat_adoszam,
              stilus(9));
    band.text(QRectF(x, y + 14, 12, 4.5), QStringLiteral("Bank"), stilus(9));
    band.text(QRectF(x + 12, y + 14, w - 12, 4.5), m_b.sajat_bankszamla, stilus(9));
    return y + 18.5;
}

double BizonylatNyomtatvany::sor(Band& band, double x, double y, double w, const QString& felirat,
                                 const QString& ertek, double feliratSzeles) const
{
    band.text(QRectF(x, y, feliratSzeles, 4.5), felirat, stilus(8.5));
    band.text(QRectF(x + feliratSzeles, y, w - feliratSzeles, 4.5), ertek, stilus(9, true));
    return y + 4.5;
}

double BizonylatNyomtatvany::osszegek(Band& band, double y, const QString& nettoFelirat,
                                      const QString& maszk, const QString& vegMaszk) const
{
    const double w = contentWidth();
    const BizonylatFej& f = m_adatok.fej;
    const auto jobb = stilus(9, true, Qt::AlignRight);
    band.text(QRectF(w * 0.35, y, w * 0.4, 5), nettoFelirat, stilus(9));
    band.text(QRectF(w * 0.75, y, w * 0.25, 5), platform::report::formatNumber(f.szamlft, maszk),
              jobb);
    band.text(QRectF(w * 0.35, y + 5, w * 0.4, 5), QStringLiteral("ÁFA összege: "), stilus(9));
    band.text(QRectF(w * 0.75, y + 5, w * 0.25, 5),
              platform::report::formatNumber(f.afaErtek, maszk), jobb);
    band.text(QRectF(w * 0.35, y + 10, w * 0.4, 5), QStringLiteral("Összesen:"), stilus(10, true));
    band.text(QRectF(w * 0.75, y + 10, w * 0.25, 5),
              platform::report::formatNumber(mindosszesen(), vegMaszk), stilus(10, true,
                                                                                Qt::AlignRight));
    return y + 15;
}

void BizonylatNyomtatvany::azazSor(platform::report::Band& band, double y) const
{
    const double w = contentWidth();
    band.text(QRectF(0, y, 12, 5), QStringLiteral("azaz"), stilus(9));
    band.text(QRectF(12, y, w - 12, 5),
              kozos::osszegBetuvel(mindosszesen()) + QStringLiteral("  00/100 Ft"),
              stilus(9, true));
}

platform::report::Column BizonylatNyomtatvany::oszlop(const QString& cim, double bal,
                                                     double szeles, const char* mezo,
                                                     const QString& maszk)
{
    platform::report::Column c;
    c.title = cim;
    c.left = bal;
    c.width = szeles;
    c.field = QString::fromLatin1(mezo);
    c.mask = maszk;
    if (!maszk.isEmpty())
        c.alignment = Qt::AlignRight | Qt::AlignVCenter;
    return c;
}

QString BizonylatNyomtatvany::partner(const char* oszlop) const
{
    if (m_adatok.partner.empty())
        return {};
    return m_adatok.partner.first().text(QString::fromLatin1(oszlop));
}

QString BizonylatNyomtatvany::jarmu(const char* oszlop) const
{
    if (m_adatok.jarmu.empty())
        return {};
    return m_adatok.jarmu.first().text(QString::fromLatin1(oszlop));
}

QString BizonylatNyomtatvany::datum(const QDate& d)
{
    return d.isValid() ? platform::dateText(d) : QString();
}

void BizonylatNyomtatvany::pageFooter(Band& band, const Context& context) const
{
    QString ido = platform::dateText(context.printedAt.date()) + u' '
                  + context.printedAt.time().toString(QStringLiteral("HH:mm:ss"));
    if (m_lab.printedAt)
        ido.prepend(QStringLiteral("Printed at "));
    QStringList sorok{ido};
    if (m_lab.programVonal)
        sorok << QString::fromUtf8(kozos::ListaNyomtatvany::kKeszito);
    if (m_lab.programSor)
        sorok << m_b.program_sor;
    const double w = contentWidth();
    band.rule(0.5, 0.3);
    double y = 1;
    for (const QString& sor : sorok) {
        band.text(QRectF(0, y, w, 5), sor, stilus(8));
        y += 5;
    }
    band.setHeight(y + 1);
}

} // namespace documents
