/*
 * Lays out the common list printout for the report engine: keszit passes this object with the
 * result rows to platform::report::prepare, and pageHeader, summary and pageFooter fill the bands
 * they are given. The header and footer draw on the shared settings (seller name, address, program
 * lines) and on the Fej passed in. The summary prints the totals set with setOsszesitok.
 */
#include "kozos/ListaNyomtatvany.h"

#include "platform/report/Engine.h"
#include "platform/report/NumberMask.h"
#include "platform/report/TextMetrics.h"
#include "platform/text/Dates.h"

namespace kozos {

using platform::report::Band;
using platform::report::Context;
using platform::report::TextStyle;

ListaNyomtatvany::ListaNyomtatvany(const Beallitasok& beallitasok, Fej fej)
    : m_b(beallitasok), m_fej(std::move(fej))
{
}

platform::report::Document ListaNyomtatvany::keszit(const platform::db::Result& sorok,
                                                    const QDateTime& most) const
{
    return platform::report::prepare(*this, sorok, most);
}

QString ListaNyomtatvany::idoszak(const QDate& tol, const QDate& ig)
{
    return platform::dateText(tol) + QStringLiteral(" - ") + platform::dateText(ig);
}

TextStyle ListaNyomtatvany::stilus(double meret, bool felkover, Qt::Alignment igazitas)
{
    TextStyle s;
    s.pointSize = meret;
    s.bold = felkover;
    s.alignment = igazitas | Qt::AlignVCenter;
    return s;
}

QString ListaNyomtatvany::name() const
{
    return m_fej.nev.isEmpty() ? m_fej.cim : m_fej.nev;
}

platform::report::PageSetup ListaNyomtatvany::pageSetup() const
{
    platform::report::PageSetup p;
    if (m_fej.fekvo)
        p.orientation = platform::report::PageSetup::Orientation::Landscape;
    return p;
}

void ListaNyomtatvany::setOsszesitok(std::vector<Osszesito> osszesitok)
{
    m_osszesitok = std::move(osszesitok);
}

void ListaNyomtatvany::pageHeader(Band& band, const Context&) const
{
    const double w = contentWidth();
    // Without an explicit second seller line, the seller's own address is printed.
    const QString masodik = m_fej.eladoMasodikSor.value_or(m_b.sajat_cim);
    // a long name or address wraps and pushes the title down
    const auto tordelt = [&](double y, const QString& szoveg, TextStyle s) {
        s.wordWrap = true;
        s.alignment = Qt::AlignLeft | Qt::AlignTop;
        // The height is the wrapped line count at 60% of the width times the line height, but
        // never below 5, so an empty text still takes a row.
        const double h = std::max(5.0, platform::report::lineCount(szoveg, s, w * 0.6)
                                           * platform::report::lineHeight(s));
        band.text(QRectF(0, y, w * 0.6, h), szoveg, s);
        return y + h;
    };
    // Seller name first, then the second line placed where the name ended; eladoAlja is the bottom
    // of both.
    const double eladoAlja = tordelt(tordelt(0, m_b.sajat_nev, stilus(10, true)), masodik,
                                     stilus(9));
    band.text(QRectF(w * 0.6, 0, w * 0.4, 5), m_b.program_nev, stilus(9, false, Qt::AlignRight));
    band.text(QRectF(w * 0.6, 5, w * 0.4, 5), m_b.program_valtozat,
              stilus(9, false, Qt::AlignRight));
    // The title starts at 12 or lower: the program name and version on the right occupy 0 to 10,
    // and two units of space follow the seller block.
    const double cimFelso = std::max(12.0, eladoAlja + 2);
    band.text(QRectF(0, cimFelso, w - 25, 8), m_fej.cim, stilus(12, true));
    band.pageNumber(QRectF(w - 25, cimFelso, 25, 8), QStringLiteral("%1 / %2"),
                    stilus(9, false, Qt::AlignRight));
    // Extra header lines stack 5 units apart under the 8-high title.
    double y = cimFelso + 9;
    for (const QString& sor : m_fej.sorok) {
        band.text(QRectF(0, y, w, 5), sor, stilus(9));
        y += 5;
    }
    // The band height leaves room for the rule drawn half a unit under the last line.
    band.setHeight(y + 1.5);
    band.rule(y + 0.5, 0.3);
}

void ListaNyomtatvany::summary(Band& band, const platform::report::Totals& totals,
                               const Context&) const
{
    if (m_osszesitok.empty())
        return;
    const double w = contentWidth();
    double y = 1.5;
    band.rule(0.5, 0.3);
    for (const Osszesito& o : m_osszesitok) {
        // A text function, when set, replaces the number mask; otherwise totals[o.osszeg] is
        // formatted with o.maszk.
        const QString ertek = o.szoveg ? o.szoveg(totals)
                                       : platform::report::NumberMask(o.maszk).format(
                                             totals[o.osszeg]);
        band.text(QRectF(0, y, w * 0.6, 5), o.felirat, stilus(9, true));
        band.text(QRectF(w * 0.6, y, w * 0.4, 5), ertek, stilus(9, true, Qt::AlignRight));
        y += 5;
    }
    band.setHeight(y + 1);
}

void ListaNyomtatvany::pageFooter(Band& band, const Context& context) const
{
    const double w = contentWidth();
    QStringList sorok;
    const QString datum = platform::dateText(context.printedAt.date());
    const QString ido =
        datum + u' ' + context.printedAt.time().toString(QStringLiteral("HH:mm:ss"));
    // With Nincs no time line is printed; the footer can still hold the extra line and the program
    // line, or be only a rule.
    switch (m_fej.labIdo) {
    case LabIdo::PrintedAt:
        sorok << QStringLiteral("Printed at ") + ido;
        break;
    case LabIdo::PrintedAtDatum:
        sorok << QStringLiteral("Printed at ") + datum;
        break;
    case LabIdo::DatumIdo:
        sorok << ido;
        break;
    case LabIdo::Nincs:
        break;
    }
    if (!m_fej.labLabSor.isEmpty())
        sorok << m_fej.labLabSor;
    if (m_fej.labProgramSor)
        sorok << m_b.program_sor;
    double y = 1;
    band.rule(0.5, 0.3);
    for (const QString& sor : sorok) {
        band.text(QRectF(0, y, w, 5), sor, stilus(8));
        y += 5;
    }
    band.setHeight(y + 1);
}

} // namespace kozos
