/*
 * Reads and writes one document kind's header and item rows, with the tables and column lists
 * taken from BizonylatFajta, so the same code serves every kind. Headers are addressed by id and
 * item rows by the header's KOD with an exact-case match. Header writes go through kozos::SorIras;
 * items are written in one multi-row INSERT. tetelErtek converts each item value to its stored
 * form, and both the insert and the length check use it, so the check sees exactly the values that
 * will be written.
 */
#include "documents/BizonylatTar.h"

#include "platform/db/Error.h"
#include "platform/db/SqlText.h"
#include "platform/text/Numbers.h"
#include "kozos/SorIras.h"
#include "masterdata/KeszletMozgas.h"

#include <QHash>

namespace documents {

using platform::db::quoteIdentifier;

namespace {

// %1 is the kind's header table.
constexpr auto kFej = "SELECT * FROM %1 WHERE id = ?";
// The computed value comes first: the table's own (unused) `ERTEK` has the same name.
constexpr auto kTetelek = "SELECT t.KESZLET * t.EGYSEGAR AS ertek, t.* FROM %1 t "
                          "WHERE t.KOD = ? AND t.KOD = BINARY ? ORDER BY t.KOD, t.id";
// Both delete by exact code: this one on the item table, kKulcsTorles on the header table.
constexpr auto kTetelTorles = "DELETE FROM %1 WHERE KOD = ? AND KOD = BINARY ?";
constexpr auto kKulcsTorles = "DELETE FROM %1 WHERE KOD = ? AND KOD = BINARY ?";
constexpr auto kFejTorles = "DELETE FROM %1 WHERE id = ?";

QVariant nap(const QDate& d)
{
    // An invalid date becomes SQL NULL instead of an invalid QDate.
    return d.isValid() ? QVariant(d) : QVariant();
}

// The columns the list writes on its own.
bool allapotOszlop(const QString& oszlop)
{
    static const QStringList lista = {QStringLiteral("LEZARVA"), QStringLiteral("TELJESITVE"),
                                      QStringLiteral("EGYEDIVEVO")};
    // Matched ignoring case, since column names can arrive in any case.
    return lista.contains(oszlop, Qt::CaseInsensitive);
}

// Captions of the fields as the editors show them, for the length message.
QString felirat(const QString& oszlop)
{
    static const QHash<QString, QString> f = {
        {QStringLiteral("kod"), QStringLiteral("Sorszám")},
        {QStringLiteral("avkod"), QStringLiteral("Partner kódja")},
        {QStringLiteral("avnev"), QStringLiteral("Partner neve")},
        {QStringLiteral("avcim"), QStringLiteral("Partner címe")},
        {QStringLiteral("avirszam"), QStringLiteral("Irányítószám")},
        {QStringLiteral("rendmod"), QStringLiteral("Eredet bizonylat")},
        {QStringLiteral("fizmod"), QStringLiteral("Fizetés módja")},
        {QStringLiteral("rendszam"), QStringLiteral("Rendszám")},
        {QStringLiteral("kmoraallas"), QStringLiteral("Km.óraállás")},
        {QStringLiteral("gyartmany"), QStringLiteral("Gyártmány")},
        {QStringLiteral("tipus"), QStringLiteral("Tipus")},
        {QStringLiteral("uikod"), QStringLiteral("Dolgozó kódja")},
        {QStringLiteral("uinev"), QStringLiteral("Dolgozó neve")},
        {QStringLiteral("kep_helye"), QStringLiteral("Kép helye")},
        {QStringLiteral("nev"), QStringLiteral("Tétel megnevezése")},
        {QStringLiteral("cikkszam"), QStringLiteral("Cikkszám")},
        {QStringLiteral("itj"), QStringLiteral("ITJ SZJ BTO")},
        {QStringLiteral("megyseg"), QStringLiteral("m.e.")},
        {QStringLiteral("dolgozo1"), QStringLiteral("Dolg.")},
        {QStringLiteral("munka_nop"), QStringLiteral("Munka")}};
    // Looked up in lower case; an unknown column is shown under its own name.
    return f.value(oszlop.toLower(), oszlop);
}

// `sor` 0: a header field.
QString tulHosszuUzenet(const QString& oszlop, int hossz, int sor)
{
    // For example, sor 3, NEV and 50 give: A(z) 3. tétel "Tétel megnevezése" mezője túl hosszú:
    // legfeljebb 50 karakter fér el.
    const QString hol = sor > 0 ? QStringLiteral("A(z) %1. tétel ").arg(sor)
                                : QStringLiteral("A bizonylat ");
    return QStringLiteral("%1\"%2\" mezője túl hosszú: legfeljebb %3 karakter fér el.")
        .arg(hol, felirat(oszlop))
        .arg(hossz);
}

// An item column's value as stored: the header's number, the rate as a whole number.
QVariant tetelErtek(const BizonylatFej& f, const BizonylatTetel& t, const QString& oszlop)
{
    const QString n = oszlop.toUpper();
    if (n == u"KOD")
        return f.kod;
    if (n == u"AFA")
        return qlonglong(platform::roundHalfEven(t.afa));
    if (n == u"SZURO")
        return t.anyag ? 1 : 0;
    if (n == u"DATUM" || n == u"MUNKADAT") {
        const QDate d = n == u"DATUM" ? t.datum : t.munkadat;
        // Invalid dates are stored as NULL.
        return d.isValid() ? QVariant(d) : QVariant();
    }
    return t.mezo(oszlop);
}

} // namespace

std::optional<BizonylatFej> BizonylatTar::fej(qlonglong id)
{
    const auto r =
        m_db.select(QString::fromLatin1(kFej).arg(quoteIdentifier(m_fajta.fejTabla)), {id});
    // No row with this id gives nullopt.
    if (r.empty())
        return std::nullopt;
    return BizonylatFej::sorbol(r.first());
}

platform::db::Result BizonylatTar::tetelSorok(const QString& kod)
{
    // Rows in id order, with KESZLET*EGYSEGAR read back as "ertek".
    return m_db.select(QString::fromLatin1(kTetelek).arg(quoteIdentifier(m_fajta.tetelTabla)),
                       {kod, kod});
}

QList<BizonylatTetel> BizonylatTar::tetelek(const QString& kod)
{
    QList<BizonylatTetel> lista;
    masterdata::KeszletMozgas mozgas(m_db);
    for (const auto sor : tetelSorok(kod)) {
        BizonylatTetel t = BizonylatTetel::sorbol(sor);
        // A row stored without its part marker is decided by its code; a rewrite stores it.
        t.anyag = mozgas.anyag(sor.value(QStringLiteral("SZURO")), t.cikkszam);
        lista << t;
    }
    return lista;
}

BizonylatTar::Mezok BizonylatTar::fejMezok(const BizonylatFej& f) const
{
    Mezok m;
    // Values follow the kind's header column order, the same list for insert and update.
    for (const QString& oszlop : m_fajta.fejOszlopok)
        m << qMakePair(oszlop, f.mezo(oszlop));
    return m;
}

qlonglong BizonylatTar::ujFej(const BizonylatFej& f)
{
    // Returns the id that SorIras gives for the inserted row.
    return kozos::SorIras(m_db, m_fajta.fejTabla).beszuras(fejMezok(f));
}

void BizonylatTar::fejIras(const BizonylatFej& f)
{
    kozos::SorIras(m_db, m_fajta.fejTabla).modositas(f.id, fejMezok(f));
}

void BizonylatTar::mezokIras(qlonglong id, const Mezok& mezok)
{
    Mezok irhato;
    for (const auto& [oszlop, ertek] : mezok) {
        // Each column must be both a state column and one of the kind's header columns. The first
        // that is not throws before anything is written, so a mixed list writes nothing.
        if (!allapotOszlop(oszlop) || !m_fajta.fejOszlop(oszlop))
            throw platform::db::Error(QStringLiteral("Nem írható oszlop: %1").arg(oszlop));
        // Dates pass through nap, so an invalid date is written as NULL.
        irhato << qMakePair(oszlop, ertek.typeId() == QMetaType::QDate ? nap(ertek.toDate()) : ertek);
    }
    kozos::SorIras(m_db, m_fajta.fejTabla).modositas(id, irhato);
}

void BizonylatTar::fejTorles(qlonglong id)
{
    // Deletes the header row only; its items stay.
    m_db.exec(QString::fromLatin1(kFejTorles).arg(quoteIdentifier(m_fajta.fejTabla)), {id});
}

void BizonylatTar::kulcsTorles(const QString& kod)
{
    m_db.exec(QString::fromLatin1(kKulcsTorles).arg(quoteIdentifier(m_fajta.fejTabla)),
              {kod, kod});
    // Header rows with this code first, then their items.
    tetelekTorlese(kod);
}

void BizonylatTar::tetelekTorlese(const QString& kod)
{
    m_db.exec(QString::fromLatin1(kTetelTorles).arg(quoteIdentifier(m_fajta.tetelTabla)),
              {kod, kod});
}

void BizonylatTar::tetelekIrasa(const BizonylatFej& f, const QList<BizonylatTetel>& tetelek)
{
    QStringList nevek;
    for (const QString& o : m_fajta.tetelOszlopok)
        nevek << quoteIdentifier(o);
    const QString hely =
        u'(' + QStringList(nevek.size(), QStringLiteral("?")).join(u',') + u')';
    QStringList sorok;
    platform::db::Params p;
    for (const BizonylatTetel& t : tetelek) {
        // Unfilled rows are neither written nor counted.
        if (!t.kitoltott())
            continue;
        sorok << hely;
        for (const QString& o : m_fajta.tetelOszlopok)
            p.push_back(tetelErtek(f, t, o));
    }
    // With no filled row no statement is sent, because an INSERT needs at least one VALUES group.
    if (sorok.isEmpty())
        return;
    m_db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES %3")
                  .arg(quoteIdentifier(m_fajta.tetelTabla), nevek.join(u','), sorok.join(u',')),
              p);
}

int BizonylatTar::hossz(const QString& tabla, const QString& oszlop)
{
    return kozos::SorIras(m_db, tabla).hossz(oszlop);
}

QString BizonylatTar::tetelSzovegHiba(const QString& oszlop, const QString& szoveg, int sor)
{
    // Columns the kind does not store are never too long.
    if (!m_fajta.tetelOszlop(oszlop))
        return {};
    const int h = hossz(m_fajta.tetelTabla, oszlop);
    // A length of 0 or less counts as unlimited.
    return h > 0 && szoveg.size() > h ? tulHosszuUzenet(oszlop, h, sor) : QString();
}

QString BizonylatTar::tulHosszu(const BizonylatFej& f, const QList<BizonylatTetel>& tetelek)
{
    kozos::SorIras fejek(m_db, m_fajta.fejTabla);
    // The header is checked first, and its first too-long column wins.
    if (const QString oszlop = fejek.tulHosszuOszlop(fejMezok(f)); !oszlop.isEmpty())
        return tulHosszuUzenet(oszlop, fejek.hossz(oszlop), 0);
    int sor = 0;
    for (const BizonylatTetel& t : tetelek) {
        if (!t.kitoltott())
            continue;
        // sor counts only filled rows, so messages number filled rows from 1.
        ++sor;
        for (const QString& oszlop : m_fajta.tetelOszlopok) {
            const QVariant v = tetelErtek(f, t, oszlop);
            // Non-string values (numbers, dates, NULL) are skipped.
            if (v.typeId() != QMetaType::QString)
                continue;
            if (const QString hiba = tetelSzovegHiba(oszlop, v.toString(), sor); !hiba.isEmpty())
                return hiba;
        }
    }
    return {};
}

} // namespace documents
