/*
 * Holds the layout that the employee and work-sheet reports share. The constructor passes the
 * title, the period line, the employee or material line, a maker line and, optionally, program_sor
 * to the list header, and it keeps whether the report prints without rows. The static helpers only
 * build column descriptions, at a given left edge and width, for subclasses: a single field,
 * several fields in one cell, a quantity with its unit, and the work-sheet code, plate and item
 * columns.
 */
#include "documents/ForgalomNyomtatvany.h"

#include "platform/report/NumberMask.h"
#include "platform/text/Dates.h"
#include "platform/text/Numbers.h"

namespace documents {

namespace {

// Every quantity column uses this mask through the one NumberMask built from it.
const QString kMennyisegMaszk = QStringLiteral("0.##");

} // namespace

ForgalomNyomtatvany::ForgalomNyomtatvany(const kozos::Beallitasok& beallitasok,
                                         const QString& cim,
                                         const kozos::Datumtartomany& idoszak,
                                         const QString& alany, bool uresenIs,
                                         bool programSorral)
    : ListaNyomtatvany(beallitasok, Fej{.cim = cim,
                                        .sorok = {idoszakSor(idoszak), alany},
                                        .labLabSor = QString::fromUtf8(kKeszito),
                                        .labProgramSor = programSorral}),
      m_uresenIs(uresenIs)
{
}

QString ForgalomNyomtatvany::idoszakSor(const kozos::Datumtartomany& idoszak)
{
    return QStringLiteral("Vizsgált időintervallum : ") + platform::dateText(idoszak.tol)
           + QStringLiteral("- ") + platform::dateText(idoszak.ig);
}

platform::report::Column ForgalomNyomtatvany::oszlop(const QString& felirat, double bal,
                                                     double szeles, const char* mezo,
                                                     const QString& maszk)
{
    Column c{.title = felirat, .left = bal, .width = szeles, .field = QString::fromLatin1(mezo),
             .mask = maszk};
    // Only masked, numeric columns are right-aligned; an unmasked column keeps the default
    // alignment.
    if (!maszk.isEmpty())
        c.alignment = Qt::AlignRight | Qt::AlignVCenter;
    return c;
}

platform::report::Column ForgalomNyomtatvany::osszevont(const QString& felirat, double bal,
                                                        double szeles, const QStringList& mezok)
{
    return Column{.title = felirat, .left = bal, .width = szeles,
                  .value = [mezok](const platform::db::Row& r) -> QVariant {
                      QStringList reszek;
                      for (const QString& m : mezok) {
                          // Each field is trimmed and empty ones are dropped, so a missing article
                          // code leaves no leading or double space: a blank CIKKSZAM with NEV
                          // "Fék" gives "Fék".
                          const QString s = r.text(m).trimmed();
                          if (!s.isEmpty())
                              reszek << s;
                      }
                      return reszek.join(u' ');
                  }};
}

platform::report::Column ForgalomNyomtatvany::mennyiseg(const QString& felirat, double bal,
                                                        double szeles)
{
    // Built once, on the first call, and used by every column that this function returns.
    static const platform::report::NumberMask maszk(kMennyisegMaszk);
    return Column{.title = felirat, .left = bal, .width = szeles,
                  .value = [](const platform::db::Row& r) -> QVariant {
                      // The result is trimmed after joining, so a row without a unit shows the
                      // number alone.
                      return (maszk.format(platform::asNumber(r.value(QStringLiteral("KESZLET"))))
                              + u' ' + r.text(QStringLiteral("MEGYSEG")))
                          .trimmed();
                  },
                  .alignment = Qt::AlignRight | Qt::AlignVCenter};
}

platform::report::Column ForgalomNyomtatvany::munkalapKod(double bal, double szeles)
{
    // A plain text column of the sheet's KOD; it has no mask, so it is left-aligned.
    return oszlop(QStringLiteral("Munkalapkód"), bal, szeles, "KOD");
}

platform::report::Column ForgalomNyomtatvany::rendszam(double bal, double szeles)
{
    return oszlop(QStringLiteral("Rendszám"), bal, szeles, "RENDSZAM");
}

platform::report::Column ForgalomNyomtatvany::anyag(const QString& felirat, double bal,
                                                    double szeles)
{
    return osszevont(felirat, bal, szeles, {QStringLiteral("CIKKSZAM"), QStringLiteral("NEV")});
}

} // namespace documents
