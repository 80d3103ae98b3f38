/*
 * Builds the printed list of domestic invoices from a filter. The constructor lays out the
 * columns, the page sums and the closing totals, and the three factories only fill a Szuro of
 * their own kind. fejlec turns the filter into the page header, and sorok puts the query together
 * from fixed pieces, adding each parameter in the same order as its placeholder. lista runs that
 * query and passes the rows to keszit together with the print time.
 */
#include "invoicing/SzamlaListaRiport.h"

#include "platform/text/Dates.h"

namespace invoicing {

using platform::report::Column;
using platform::report::Sum;

namespace {

// The WHERE clause is left open. sorok always appends exactly one date condition, then the
// optional code and payment-mode conditions, and the ordering last.
constexpr auto kOszlopok = "SELECT KOD, KOD_HOSSZU, AVKOD, AVNEV, SZAMLFT, AFA_ERTEK, FIZMOD, "
                           "DATUM, TELJ_DAT FROM mszkifej WHERE ";
constexpr auto kTeljesitesSzerint = "TELJ_DAT BETWEEN ? AND ?";
constexpr auto kKeltSzerint = "DATUM BETWEEN ? AND ?";
// The plain comparison finds the index; BINARY makes it exact, as the default collation
// ignores case.
constexpr auto kVevoSzerint = " AND AVKOD = ? AND AVKOD = BINARY ?";
constexpr auto kJarmuSzerint = " AND RENDSZAM = ? AND RENDSZAM = BINARY ?";
// The payment mode has only the exact comparison and no plain twin, so a mode that differs only in
// case finds nothing.
constexpr auto kFizmodSzerint = " AND FIZMOD = BINARY ?";
// Invoices that share a number still come in a fixed order, by id.
constexpr auto kRendezes = " ORDER BY KOD, id";

constexpr auto kCim = "Kiállított számlák, számlaszám szerint növekvő sorrendben";
constexpr auto kIdoszakFelirat = "Vizsgált teljesítési időintervallum: ";

// An empty mode and the kBarmilyenFizmod text both mean that no payment-mode condition is added.
bool barmilyenFizmod(const QString& fizmod)
{
    return fizmod.isEmpty() || fizmod == QString::fromUtf8(SzamlaListaRiport::kBarmilyenFizmod);
}

} // namespace

SzamlaListaRiport::SzamlaListaRiport(platform::db::Connection& db,
                                     const kozos::Beallitasok& beallitasok, Szuro szuro)
    : ListaNyomtatvany(beallitasok, fejlec(beallitasok, szuro)), m_db(db),
      m_szuro(std::move(szuro))
{
    const auto jobb = Qt::AlignRight | Qt::AlignVCenter;
    const QString osszeg = QStringLiteral("### ### ##0");
    // The left edges follow from the widths plus a gap. For example, the number column ends at
    // 0+32=32 and the customer column starts at 34, which ends at 126 so the net column starts at
    // 128. The payment column starts at 194, leaving a wider gap after the VAT column, which ends
    // at 190.
    setColumns({
        Column{.title = QStringLiteral("Számlaszám"), .left = 0, .width = 32,
               .field = QStringLiteral("KOD_HOSSZU")},
        Column{.title = QStringLiteral("Vevő kódja és neve"), .left = 34, .width = 92,
               .value = [](const platform::db::Row& r) -> QVariant {
                   // Code and name share one cell, separated by a single space.
                   return r.text(QStringLiteral("AVKOD")) + u' ' + r.text(QStringLiteral("AVNEV"));
               }},
        Column{.title = QStringLiteral("Nettó összesen"), .left = 128, .width = 32,
               .field = QStringLiteral("SZAMLFT"), .mask = osszeg, .alignment = jobb},
        Column{.title = QStringLiteral("ÁFA Érték"), .left = 162, .width = 28,
               .field = QStringLiteral("AFA_ERTEK"), .mask = osszeg, .alignment = jobb},
        Column{.title = QStringLiteral("Fizmód"), .left = 194, .width = 27,
               .field = QStringLiteral("FIZMOD")},
        Column{.title = QStringLiteral("Kiáll.dátuma"), .left = 223, .width = 26,
               .field = QStringLiteral("DATUM")},
        Column{.title = QStringLiteral("Telj.dátuma"), .left = 251, .width = 26,
               .field = QStringLiteral("TELJ_DAT")},
    });
    // The page sums and the totals use the same two amount fields, so both add up the rows that
    // were printed.
    setSums({Sum::of(QStringLiteral("SZAMLFT")), Sum::of(QStringLiteral("AFA_ERTEK"))});
    setOsszesitok({{QStringLiteral("Nyomtatott nettó számlaérték összesen"),
                    QStringLiteral("SZAMLFT")},
                   {QStringLiteral("Nyomtatott ÁFA érték összesen"),
                    QStringLiteral("AFA_ERTEK")}});
}

SzamlaListaRiport SzamlaListaRiport::idoszakSzamlai(platform::db::Connection& db,
                                                    const kozos::Beallitasok& beallitasok,
                                                    const QDate& tol, const QDate& ig,
                                                    const QString& fizmod)
{
    return SzamlaListaRiport(
        db, beallitasok, Szuro{.fajta = Fajta::Idoszak, .tol = tol, .ig = ig, .fizmod = fizmod});
}

SzamlaListaRiport SzamlaListaRiport::vevoSzamlai(platform::db::Connection& db,
                                                 const kozos::Beallitasok& beallitasok,
                                                 const QString& avkod, const QDate& tol,
                                                 const QDate& ig, const QString& fizmod)
{
    return SzamlaListaRiport(db, beallitasok,
                             Szuro{.fajta = Fajta::Vevo, .tol = tol, .ig = ig, .fizmod = fizmod,
                                   .kod = avkod});
}

SzamlaListaRiport SzamlaListaRiport::jarmuSzamlai(platform::db::Connection& db,
                                                  const kozos::Beallitasok& beallitasok,
                                                  const QString& rendszam, const QString& nev,
                                                  const QDate& tol, const QDate& ig)
{
    // The vehicle factory sets no payment mode, and sorok ignores the mode for this kind anyway.
    return SzamlaListaRiport(db, beallitasok,
                             Szuro{.fajta = Fajta::Jarmu, .tol = tol, .ig = ig, .kod = rendszam,
                                   .jarmuNev = nev});
}

kozos::ListaNyomtatvany::Fej SzamlaListaRiport::fejlec(const kozos::Beallitasok& b,
                                                       const Szuro& szuro)
{
    Fej fej;
    fej.cim = QString::fromUtf8(kCim);
    fej.fekvo = true;
    // the print time without the English words, then `program_sor`
    fej.labIdo = LabIdo::DatumIdo;
    const QString felirat = QString::fromUtf8(kIdoszakFelirat);
    // Only the period and vehicle lists add the seller's second address line. The vehicle list
    // prints a second header line with the vehicle's code and name.
    switch (szuro.fajta) {
    case Fajta::Idoszak:
        fej.nev = QStringLiteral("Kiállított számlák");
        fej.eladoMasodikSor = b.sajat_irszam_varos;
        fej.sorok << felirat + idoszak(szuro.tol, szuro.ig);
        break;
    case Fajta::Vevo:
        // This list has always printed the end of the period only, under the seller's address.
        fej.nev = QStringLiteral("Egy vevő számlái");
        fej.sorok << felirat + platform::dateText(szuro.ig);
        break;
    case Fajta::Jarmu:
        fej.nev = QStringLiteral("Egy autó számlái");
        fej.eladoMasodikSor = b.sajat_irszam_varos;
        fej.sorok << felirat + idoszak(szuro.tol, szuro.ig)
                  << QStringLiteral("Autó: ") + szuro.kod + u' ' + szuro.jarmuNev;
        break;
    }
    return fej;
}

platform::db::Result SzamlaListaRiport::sorok() const
{
    QString sql = QString::fromUtf8(kOszlopok);
    // Every kind's date condition uses the first two placeholders, so tol and ig always lead the
    // parameter list.
    platform::db::Params p{m_szuro.tol, m_szuro.ig};
    switch (m_szuro.fajta) {
    case Fajta::Idoszak:
        sql += QString::fromLatin1(kTeljesitesSzerint);
        break;
    case Fajta::Vevo:
        sql += QString::fromLatin1(kKeltSzerint) + QString::fromLatin1(kVevoSzerint);
        // The code is bound twice, once for the plain comparison and once for the BINARY one in
        // the same condition.
        p.push_back(m_szuro.kod);
        p.push_back(m_szuro.kod);
        break;
    case Fajta::Jarmu:
        sql += QString::fromLatin1(kKeltSzerint) + QString::fromLatin1(kJarmuSzerint);
        p.push_back(m_szuro.kod);
        p.push_back(m_szuro.kod);
        break;
    }
    // Vehicle lists skip the payment-mode condition even if a mode is set.
    if (m_szuro.fajta != Fajta::Jarmu && !barmilyenFizmod(m_szuro.fizmod)) {
        sql += QString::fromLatin1(kFizmodSzerint);
        p.push_back(m_szuro.fizmod);
    }
    sql += QString::fromLatin1(kRendezes);
    return m_db.select(sql, p);
}

platform::report::Document SzamlaListaRiport::lista(const QDateTime& most) const
{
    // Each call queries the database again, so two prints can differ if the invoices change in
    // between.
    return keszit(sorok(), most);
}

} // namespace invoicing
