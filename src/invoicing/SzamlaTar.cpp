/*
 * Reads and writes one invoice family's header and item tables, the family flags choosing which
 * optional columns take part. Headers are found by row id, while items are matched to an invoice
 * by its number in `KOD` and rewritten whole: the stored lines are deleted, then the lines with a
 * quantity go back in one multi-row INSERT. `fejMezok` is the single column list behind `ujFej`,
 * `fejIras` and the header half of `tulHosszu`. `mezokIras` writes only the status columns on a
 * fixed list. Table names are quoted identifiers and every value is a bound parameter.
 */
#include "invoicing/SzamlaTar.h"

#include "platform/db/Error.h"
#include "platform/db/SqlText.h"
#include "platform/text/Numbers.h"
#include "kozos/SorIras.h"
#include "masterdata/KeszletMozgas.h"

namespace invoicing {

using platform::db::quoteIdentifier;

namespace {

constexpr auto kFej = "SELECT * FROM %1 WHERE id = ?";
// `sor_ertek` is quantity times unit price, unrounded. Ordering by `id` keeps the lines in the
// order they were inserted. The plain `KOD = ?` matches under the column's collation, and the
// `BINARY` one then keeps only rows whose number equals the given one byte for byte.
constexpr auto kTetelek = "SELECT t.*, t.KESZLET * t.EGYSEGAR AS sor_ertek FROM %1 t "
                          "WHERE t.KOD = ? AND t.KOD = BINARY ? ORDER BY t.KOD, t.id";
constexpr auto kTetelTorles = "DELETE FROM %1 WHERE KOD = ? AND KOD = BINARY ?";
// The same text as the item delete, but formatted with the header table, so it removes every
// header under a number.
constexpr auto kFejKulcsTorles = "DELETE FROM %1 WHERE KOD = ? AND KOD = BINARY ?";
constexpr auto kFejTorles = "DELETE FROM %1 WHERE id = ?";

// The status columns the list window writes on its own.
const QStringList& allapotOszlopok()
{
    // This is the whitelist `mezokIras` checks. It is built once, on the first call.
    static const QStringList lista = {
        QStringLiteral("LEZARVA"),   QStringLiteral("LEZAR_DAT"),  QStringLiteral("NAV_STATUS"),
        QStringLiteral("SIKER_BEK"), QStringLiteral("TELJESITVE"), QStringLiteral("EGYEDIVEVO"),
        QStringLiteral("POTL_FT"),   QStringLiteral("szamla_valid"), QStringLiteral("POTL_NKELL")};
    return lista;
}

QVariant datum(const QDate& d)
{
    // An invalid date is written as NULL rather than as an invalid date value.
    return d.isValid() ? QVariant(d) : QVariant();
}

// Captions of the fields as the editor shows them, for the length message.
QString felirat(const QString& oszlop)
{
    static const QHash<QString, QString> f = {
        {QStringLiteral("rendmod"), QStringLiteral("Eredet bizonylat")},
        {QStringLiteral("fizmod"), QStringLiteral("Fizetési mód")},
        {QStringLiteral("rendszam"), QStringLiteral("Rendszám")},
        {QStringLiteral("kmoraallas"), QStringLiteral("Km óra állás")},
        {QStringLiteral("gyartmany"), QStringLiteral("Gyártmány")},
        {QStringLiteral("tipus"), QStringLiteral("Típus")},
        {QStringLiteral("nev"), QStringLiteral("Tétel megnevezése")},
        {QStringLiteral("cikkszam"), QStringLiteral("Cikkszám")},
        {QStringLiteral("itj"), QStringLiteral("ITJ SZJ BTO")},
        {QStringLiteral("megyseg"), QStringLiteral("m.e.")},
        {QStringLiteral("megjegyz1"), QStringLiteral("Megjegyzés")},
        {QStringLiteral("rakkod"), QStringLiteral("0.ért")},
        {QStringLiteral("devizakod"), QStringLiteral("Deviza")},
        {QStringLiteral("nyelv"), QStringLiteral("Nyelv")},
        {QStringLiteral("megjegyzes"), QStringLiteral("Megjegyzés")}};
    // The lookup ignores case, so "CIKKSZAM" finds "Cikkszám". A column not on the list is shown
    // by its own name, for example "SZAMLASZAM".
    return f.value(oszlop.toLower(), oszlop);
}

} // namespace

std::optional<SzamlaFej> SzamlaTar::fej(qlonglong id)
{
    const auto r = m_db.select(QString::fromLatin1(kFej).arg(quoteIdentifier(m_csalad.fejTabla)),
                               {id});
    if (r.empty())
        return std::nullopt;
    // An id with no row gives nullopt. Otherwise only the first row is used.
    return SzamlaFej::sorbol(r.first());
}

platform::db::Result SzamlaTar::tetelSorok(const QString& kod)
{
    return m_db.select(QString::fromLatin1(kTetelek).arg(quoteIdentifier(m_csalad.tetelTabla)),
                       {kod, kod});
}

QList<SzamlaTetel> SzamlaTar::tetelek(const QString& kod)
{
    QList<SzamlaTetel> out;
    // One stock-move helper is built per call and asked for every line, replacing the flag
    // `sorbol` read from `SZURO`.
    masterdata::KeszletMozgas mozgas(m_db);
    for (const auto sor : tetelSorok(kod)) {
        SzamlaTetel t = SzamlaTetel::sorbol(sor);
        // A line stored without its part marker is decided by its code; a rewrite stores it.
        t.anyag = mozgas.anyag(sor.value(QStringLiteral("SZURO")), t.cikkszam);
        out << t;
    }
    return out;
}

kozos::SzamlaOsszegzes::Osszeg SzamlaTar::forintok(const SzamlaFej& fej)
{
    const QList<SzamlaTetel> t = tetelek(fej.kod);
    // A header with no stored lines falls back to its own net and VAT converted at its rate. Once
    // lines exist, they decide the totals.
    if (t.isEmpty())
        return kozos::SzamlaOsszegzes::forint({fej.szamlft, fej.afaErtek}, fej.arfolyam);
    return SzamlaTetel::osszegzes(t, fej.arfolyam).forintban();
}

SzamlaTar::Mezok SzamlaTar::fejMezok(const SzamlaFej& f) const
{
    Mezok m = {{QStringLiteral("KOD"), f.kod}};
    if (m_csalad.szamlaszamOszlop)
        m << qMakePair(QStringLiteral("SZAMLASZAM"), QVariant(f.szamlaszam));
    m << qMakePair(QStringLiteral("KOD_HOSSZU"), QVariant(f.kodHosszu))
      << qMakePair(QStringLiteral("STORNO"), QVariant(f.storno))
      << qMakePair(QStringLiteral("AVKOD"), QVariant(f.avkod))
      << qMakePair(QStringLiteral("AVNEV"), QVariant(f.avnev))
      << qMakePair(QStringLiteral("AVCIM"), QVariant(f.avcim))
      << qMakePair(QStringLiteral("AVIRSZAM"), QVariant(f.avirszam));
    for (const QString& o : SzamlaFej::reszletesCimOszlopok())
        m << qMakePair(o, QVariant(f.reszletesCim.value(o)));
    m << qMakePair(QStringLiteral("UIKOD"), QVariant(f.uikod))
      << qMakePair(QStringLiteral("DATUM"), datum(f.datum))
      << qMakePair(QStringLiteral("TELJ_DAT"), datum(f.teljDat))
      << qMakePair(QStringLiteral("FIZ_HAT"), datum(f.fizHat))
      << qMakePair(QStringLiteral("TELJESITVE"), datum(f.teljesitve))
      << qMakePair(QStringLiteral("FIZMOD"), QVariant(f.fizmod))
      << qMakePair(QStringLiteral("RENDMOD"), QVariant(f.rendmod))
      << qMakePair(QStringLiteral("KEDVEZMENY"), QVariant(f.kedvezmeny))
      << qMakePair(QStringLiteral("EGYEDIVEVO"), QVariant(f.egyedivevo ? 1 : 0))
      << qMakePair(QStringLiteral("SZAMLFT"), QVariant(f.szamlft))
      << qMakePair(QStringLiteral("AFA_ERTEK"), QVariant(f.afaErtek));
    if (m_csalad.bruttoOszlop)
        m << qMakePair(QStringLiteral("BRUTTO_ERT"), QVariant(f.bruttoErt));
    // These columns are always written as 0, whatever the header holds.
    for (const QString& o : m_csalad.nullazottAlapok)
        m << qMakePair(o, QVariant(0.0));
    if (m_csalad.penztarBizonylat)
        m << qMakePair(QStringLiteral("PENZTARSSZ"), QVariant(f.penztarssz));
    m << qMakePair(QStringLiteral("POTL_FT"), QVariant(f.potlFt))
      << qMakePair(QStringLiteral("POTL_NKELL"), QVariant(f.potlNkell ? 1 : 0))
      << qMakePair(QStringLiteral("LEZARVA"), QVariant(f.lezarva))
      << qMakePair(QStringLiteral("LEZAR_DAT"), QVariant(f.lezarDat))
      << qMakePair(QStringLiteral("online_bekuldendo"), QVariant(f.onlineBekuldendo))
      << qMakePair(QStringLiteral("szamla_valid"), QVariant(f.szamlaValid))
      << qMakePair(QStringLiteral("NAV_STATUS"), QVariant(f.navStatus))
      << qMakePair(QStringLiteral("SIKER_BEK"), QVariant(f.sikerBek));
    if (m_csalad.jarmuOszlopok)
        m << qMakePair(QStringLiteral("RENDSZAM"), QVariant(f.rendszam))
          << qMakePair(QStringLiteral("GYARTMANY"), QVariant(f.gyartmany))
          << qMakePair(QStringLiteral("TIPUS"), QVariant(f.tipus))
          << qMakePair(QStringLiteral("kmoraallas"), QVariant(f.kmoraallas));
    m << qMakePair(QStringLiteral("MEGJEGYZES"), QVariant(f.megjegyzes));
    // An empty currency code writes NULL for both code and rate, even when `arfolyam` holds a
    // value. `NYELV` and `BANK` are written either way.
    if (m_csalad.devizaOszlopok) {
        const bool nincs = f.devizakod.isEmpty();
        m << qMakePair(QStringLiteral("DEVIZAKOD"), nincs ? QVariant() : QVariant(f.devizakod))
          << qMakePair(QStringLiteral("ARFOLYAM"), nincs ? QVariant() : QVariant(f.arfolyam))
          << qMakePair(QStringLiteral("NYELV"), QVariant(f.nyelv))
          << qMakePair(QStringLiteral("BANK"), QVariant(f.bank));
    }
    return m;
}

qlonglong SzamlaTar::ujFej(const SzamlaFej& f)
{
    // Insert and update share `fejMezok`, so a new header and a rewritten one carry the same
    // columns.
    return kozos::SorIras(m_db, m_csalad.fejTabla).beszuras(fejMezok(f));
}

void SzamlaTar::fejIras(const SzamlaFej& f)
{
    kozos::SorIras(m_db, m_csalad.fejTabla).modositas(f.id, fejMezok(f));
}

void SzamlaTar::mezokIras(qlonglong id, const Mezok& mezok)
{
    Mezok ertekek;
    for (const auto& [oszlop, ertek] : mezok) {
        // The first name not on the list throws before anything is written, so a mixed list
        // changes nothing.
        if (!allapotOszlopok().contains(oszlop))
            throw platform::db::Error(QStringLiteral("Nem írható oszlop: %1").arg(oszlop));
        // Only date values go through `datum`, so an invalid date becomes NULL. Every other value
        // is passed as it is.
        ertekek << qMakePair(oszlop, ertek.typeId() == QMetaType::QDate ? datum(ertek.toDate())
                                                                       : ertek);
    }
    kozos::SorIras(m_db, m_csalad.fejTabla).modositas(id, ertekek);
}

void SzamlaTar::fejTorles(qlonglong id)
{
    // Only the header row goes. Its items stay under its number until `tetelekTorlese` runs.
    m_db.exec(QString::fromLatin1(kFejTorles).arg(quoteIdentifier(m_csalad.fejTabla)), {id});
}

void SzamlaTar::kulcsTorles(const QString& kod)
{
    // The headers are deleted first, then the items under the same number.
    m_db.exec(QString::fromLatin1(kFejKulcsTorles).arg(quoteIdentifier(m_csalad.fejTabla)),
              {kod, kod});
    tetelekTorlese(kod);
}

void SzamlaTar::tetelekTorlese(const QString& kod)
{
    m_db.exec(QString::fromLatin1(kTetelTorles).arg(quoteIdentifier(m_csalad.tetelTabla)),
              {kod, kod});
}

void SzamlaTar::tetelekIrasa(const SzamlaFej& f, const QList<SzamlaTetel>& tetelek)
{
    QStringList oszlopok = {
        QStringLiteral("KOD"),       QStringLiteral("NEV"),       QStringLiteral("ITJ"),
        QStringLiteral("afa"),       QStringLiteral("AVKOD"),     QStringLiteral("CIKKSZAM"),
        QStringLiteral("EGYSEGAR"),  QStringLiteral("MEGYSEG"),   QStringLiteral("KESZLET"),
        QStringLiteral("DATUM"),     QStringLiteral("KEDVEZMENY"), QStringLiteral("SZURO"),
        QStringLiteral("MEGJEGYZ1"), QStringLiteral("DOLGOZO1"),  QStringLiteral("BESZAR"),
        QStringLiteral("VEVOKOD"),   QStringLiteral("SORSZAM"),   QStringLiteral("SZAZALEK1")};
    // The optional columns are added here in the same order the parameters are pushed below. A
    // different order would shift every later value into the wrong column.
    if (m_csalad.tetelRendszam)
        oszlopok << QStringLiteral("rendszam");
    if (m_csalad.tetelNullkulcs)
        oszlopok << QStringLiteral("RAKKOD");
    if (m_csalad.forditottAfa)
        oszlopok << QStringLiteral("megjegyzes") << QStringLiteral("LISTAAR");
    QStringList nevek;
    for (const QString& o : oszlopok)
        nevek << quoteIdentifier(o);
    // There is one "(?,…)" group per written line. For example, with the line plate and reverse
    // charge enabled there are 21 marks per group, and two filled lines bind 42 values.
    const QString hely = u'(' + QStringList(oszlopok.size(), QStringLiteral("?")).join(u',') + u')';
    QStringList sorok;
    platform::db::Params p;
    for (const SzamlaTetel& t : tetelek) {
        if (!t.kitoltott())
            continue;
        sorok << hely;
        // The number and customer come from the header, not from the line. The rate is stored as a
        // whole number rounded half to even, so 27.0 becomes 27 and 4.5 becomes 4. The date is the
        // header's performance date or issue date, as the family says.
        p.insert(p.end(), {f.kod, t.nev, t.itj, qlonglong(platform::roundHalfEven(t.afa)),
                           f.avkod, t.cikkszam, t.egysegar, t.megyseg, t.keszlet,
                           datum(m_csalad.tetelTeljesitesDatum ? f.teljDat : f.datum),
                           t.kedvezmeny, t.anyag ? 1 : 0, t.megjegyz1,
                           // the employee in charge, where the family keeps one per line
                           m_csalad.dolgozoValasztas ? f.uikod : t.dolgozo1, t.beszar,
                           t.vevokod, t.sorszam, t.szazalek1});
        if (m_csalad.tetelRendszam)
            p.push_back(f.rendszam);
        if (m_csalad.tetelNullkulcs)
            p.push_back(t.rakkod);
        if (m_csalad.forditottAfa)
            p.insert(p.end(), {t.megjegyzes, t.listaar});
    }
    // When no line has a quantity, no statement runs. An INSERT with an empty VALUES list would
    // not be valid SQL.
    if (sorok.isEmpty())
        return;
    m_db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES %3")
                  .arg(quoteIdentifier(m_csalad.tetelTabla), nevek.join(u','), sorok.join(u',')),
              p);
}

int SzamlaTar::hossz(const QString& tabla, const QString& oszlop)
{
    return kozos::SorIras(m_db, tabla).hossz(oszlop);
}

QString SzamlaTar::tulHosszu(const SzamlaFej& f, const QList<SzamlaTetel>& tetelek)
{
    const auto uzenet = [](const QString& oszlop, int h, int sor) {
        const QString hol = sor > 0 ? QStringLiteral("A(z) %1. tétel ").arg(sor) : QString();
        return QStringLiteral("%1\"%2\" mezője túl hosszú: legfeljebb %3 karakter fér el.")
            .arg(hol.isEmpty() ? QStringLiteral("A számla ") : hol, felirat(oszlop))
            .arg(h);
    };
    const QString fejOszlop = kozos::SorIras(m_db, m_csalad.fejTabla).tulHosszuOszlop(fejMezok(f));
    // The header is checked before any line, and only the first field that does not fit is
    // reported.
    if (!fejOszlop.isEmpty())
        return uzenet(fejOszlop, hossz(m_csalad.fejTabla, fejOszlop), 0);
    int sor = 0;
    for (const SzamlaTetel& t : tetelek) {
        if (!t.kitoltott())
            continue;
        // Only filled lines are counted, so the number is the line's place among the stored lines.
        // An empty editor row before it does not count.
        ++sor;
        const QList<QPair<QString, QString>> szovegek = {
            {QStringLiteral("CIKKSZAM"), t.cikkszam}, {QStringLiteral("NEV"), t.nev},
            {QStringLiteral("ITJ"), t.itj},           {QStringLiteral("MEGYSEG"), t.megyseg},
            {QStringLiteral("MEGJEGYZ1"), t.megjegyz1}, {QStringLiteral("RAKKOD"), t.rakkod},
            {QStringLiteral("megjegyzes"), t.megjegyzes}};
        for (const auto& [oszlop, szoveg] : szovegek) {
            const int h = hossz(m_csalad.tetelTabla, oszlop);
            // A width of 0 (not a text column) is never treated as too long.
            if (h > 0 && szoveg.size() > h)
                return uzenet(oszlop, h, sor);
        }
    }
    return {};
}

} // namespace invoicing
