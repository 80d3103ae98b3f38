/*
 * Classifies customers and suppliers by their tax number and writes the outcome back to their
 * rows. vevo and szallito are pure rules mapping a tax number, country code and old category to an
 * Eredmeny. eredmeny applies the rule for the partner kind to a database row and checks the
 * category against the cursor's save check. osztalyoz classifies one key and mind every key of the
 * cursor's view in batches; both read through sorok, write through iras and then refresh the
 * cursor.
 */
#include "masterdata/Adoszamosztalyozas.h"

#include "platform/db/Error.h"
#include "masterdata/Adoszam.h"
#include "platform/text/Utf8.h"

#include <QHash>

#include <algorithm>

namespace masterdata {

namespace {

constexpr int kCsomag = 500;

using platform::u8;

// A category left by an unknown supplier number ("??") is not kept by a new check.
QString megtartott(const QString& kategoria)
{
    return kategoria.startsWith(QStringLiteral("??")) ? QString() : kategoria;
}

bool magyar(const QString& orszagkod)
{
    const QString o = orszagkod.trimmed();
    return o.isEmpty() || o.compare(QStringLiteral("HU"), Qt::CaseInsensitive) == 0;
}

} // namespace

Adoszamosztalyozas::Eredmeny Adoszamosztalyozas::vevo(const QString& adoszam,
                                                      const QString& orszagkod,
                                                      const QString& kategoria)
{
    const QString szam = adoszam.trimmed();
    Eredmeny e{false, true, false, megtartott(kategoria)};
    if (szam.isEmpty()) {
        e.maganszemely = true;
        e.kategoria = u8(magyar(orszagkod) ? kBM : kKM);
        return e;
    }
    // A "HU" prefix is judged by its checksum alone and never consults the country code; an
    // invalid one leaves the result as it began.
    if (szam.startsWith(QStringLiteral("HU"))) {
        if (adoszam::ervenyes(szam.mid(2))) {
            e.ervenyes = true;
            e.kategoria = u8(kBJ);
        }
        return e;
    }
    // Only the first eight characters must be digits, so "12345676-2-13" takes this branch.
    if (adoszam::nyolcJegy(szam)) {
        // Hungarian form: a wrong check digit makes it invalid, not foreign.
        if (adoszam::ervenyes(szam)) {
            e.ervenyes = true;
            e.kategoria = u8(magyar(orszagkod) ? kBJ : kKJ);
        }
        return e;
    }
    // Anything else, such as a number starting with letters other than "HU", counts as a valid
    // foreign number that is not online-bound.
    e.ervenyes = true;
    e.onlineKoteles = false;
    e.kategoria = u8(kUJ);
    return e;
}

Adoszamosztalyozas::Eredmeny Adoszamosztalyozas::szallito(const QString& adoszam,
                                                          const QString& kategoria)
{
    const QString szam = adoszam.trimmed();
    Eredmeny e{false, true, false, megtartott(kategoria)};
    if (szam.isEmpty()) {
        e.kategoria = u8(kBM);
        return e;
    }
    // Suppliers have no foreign branch: "HU12345676" and "12345676" are checked alike, and a
    // failing number gets kIsmeretlen.
    e.ervenyes = adoszam::ervenyes(szam.startsWith(QStringLiteral("HU")) ? szam.mid(2) : szam);
    e.kategoria = u8(e.ervenyes ? kBK : kIsmeretlen);
    return e;
}

Adoszamosztalyozas::Adoszamosztalyozas(Kurzor& kurzor, Partner fajta)
    : m_kurzor(kurzor), m_j(PartnerJellemzok::jellemzok(fajta))
{
}

Adoszamosztalyozas::Eredmeny Adoszamosztalyozas::eredmeny(const platform::db::Row& sor) const
{
    const QString adoszam = sor.text(QStringLiteral("ADOSZAM"));
    const QString kategoria = sor.text(QStringLiteral("nav_kategoria"));
    Eredmeny e = m_j.fajta == Partner::Vevo
                     ? vevo(adoszam, sor.text(QStringLiteral("ORSZAGKOD")), kategoria)
                     : szallito(adoszam, kategoria);
    const QString tulHosszu =
        m_kurzor.mentesiHiba({{QStringLiteral("nav_kategoria"), e.kategoria}});
    // A category rejected by the cursor's save check stops the whole run as a database error
    // before anything is written for this row.
    if (!tulHosszu.isEmpty())
        throw platform::db::Error(tulHosszu);
    return e;
}

// One statement writes every row of the same result.
void Adoszamosztalyozas::iras(const Eredmeny& e, const QList<qlonglong>& kulcsok)
{
    // Values come in this order: valid, then online-bound and private person for customers only,
    // then category; helyek appends the keys after them.
    platform::db::Params p{int(e.ervenyes)};
    if (m_j.fajta == Partner::Vevo)
        p.insert(p.end(), {int(e.onlineKoteles), int(e.maganszemely)});
    p.push_back(e.kategoria);
    m_kurzor.db().exec(QString::fromLatin1(m_j.osztalyozasIras).arg(helyek(kulcsok, p)), p);
}

QString Adoszamosztalyozas::helyek(const QList<qlonglong>& kulcsok, platform::db::Params& p)
{
    QStringList h;
    for (qlonglong k : kulcsok) {
        // Keys {7, 9} give "?,?" and push 7 and 9 onto the parameters in that order.
        h << QStringLiteral("?");
        p.push_back(k);
    }
    return h.join(u',');
}

platform::db::Result Adoszamosztalyozas::sorok(const QList<qlonglong>& kulcsok) const
{
    platform::db::Params p;
    const QString sql = QString::fromLatin1(m_j.osztalyozasOlvas).arg(helyek(kulcsok, p));
    return m_kurzor.db().select(sql, p);
}

void Adoszamosztalyozas::osztalyoz(qlonglong kulcs)
{
    const auto r = sorok({kulcs});
    // A key whose row is gone yields an empty result, and nothing is written.
    if (r.empty())
        return;
    iras(eredmeny(r.first()), {kulcs});
    m_kurzor.frissit();
}

// The rows are read in batches and each batch written in one transaction with one
// statement per distinct result, so that thousands of rows take a moment, not minutes.
void Adoszamosztalyozas::mind(const kozos::Varakozas& varakozas)
{
    const std::vector<qlonglong>& nezet = m_kurzor.kulcsok();
    // Copied so that the batches walk a fixed key list while the rows are being rewritten.
    const QList<qlonglong> kulcsok(nezet.begin(), nezet.end());
    // For example, 1203 keys make batches of 500, 500 and 203.
    for (qsizetype kezdet = 0; kezdet < kulcsok.size(); kezdet += kCsomag) {
        const QList<qlonglong> csomag = kulcsok.mid(kezdet, kCsomag);
        const auto r = sorok(csomag);
        QHash<qlonglong, int> hol;
        for (int i = 0; i < r.size(); ++i)
            hol.insert(r.row(i).value(QStringLiteral("id")).toLongLong(), i);
        QList<std::pair<Eredmeny, QList<qlonglong>>> csoportok;
        for (qlonglong kulcs : csomag) {
            const auto it = hol.constFind(kulcs);
            // Keys the read did not return are skipped; rows are handled in the view's key order,
            // not the result's.
            if (it == hol.constEnd())
                continue;
            const platform::db::Row sor = r.row(it.value());
            if (varakozas)
                varakozas(sor.text(QStringLiteral("NEV1")) + u' '
                          + sor.text(QStringLiteral("CIM")));
            const Eredmeny e = eredmeny(sor);
            // A linear search by Eredmeny equality, so rows with equal results share one write
            // statement.
            auto cs = std::find_if(csoportok.begin(), csoportok.end(),
                                   [&e](const auto& c) { return c.first == e; });
            if (cs == csoportok.end())
                csoportok.append({e, {kulcs}});
            else
                cs->second << kulcs;
        }
        platform::db::Transaction tx(m_kurzor.db());
        for (const auto& [e, csoport] : csoportok)
            iras(e, csoport);
        // An exception thrown by eredmeny leaves this batch's commit unreached; earlier batches
        // stay committed.
        tx.commit();
    }
    // An empty text tells the progress callback that the run has ended.
    if (varakozas)
        varakozas({});
    m_kurzor.frissit();
}

} // namespace masterdata
