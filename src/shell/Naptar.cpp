/*
 * Keeps the days of `naptar1` in memory and maps them to rows in view. betoltes reads every day in
 * key order into m_napok, rebuilds m_nevsorrend as indexes into m_napok in the database's name
 * order, and resets m_lathato to every index. szures lets the database mark matches in SZURO and
 * then keeps only the marked indexes. The rows callers use are positions in m_lathato, so nap,
 * kodHelye and kereses all work in rows in view, while writes go by id. m_nevsorrend must be read
 * again whenever m_napok is reloaded or a name changes.
 */
#include "shell/Naptar.h"

#include "platform/db/Error.h"
#include "platform/text/Dates.h"
#include "platform/ui/Messages.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <numeric>

namespace shell {

using platform::db::Connection;

namespace {

// Sorted by key, with id breaking ties, which sets the key order of m_napok.
constexpr auto kNapok = "SELECT id, KOD, NEV, INFORMACIO FROM naptar1 ORDER BY KOD, id";
constexpr auto kNevsorrend = "SELECT id FROM naptar1 ORDER BY NEV, KOD, id";
constexpr auto kNevIrasa = "UPDATE naptar1 SET NEV = ? WHERE id = ?";
constexpr auto kInformacioIrasa = "UPDATE naptar1 SET INFORMACIO = ? WHERE id = ?";
constexpr auto kSorokSzama = "SELECT COUNT(*) FROM naptar1";
// An empty fragment marks no day (LOCATE would find it at the start of every text).
constexpr auto kSzuroIrasa =
    "UPDATE naptar1 SET SZURO = (? <> '' AND LOCATE(BINARY ?, COALESCE(%1, '')) > 0)";
constexpr auto kSzurtNapok = "SELECT id FROM naptar1 WHERE SZURO <> 0";
// A Qt resource path holding the initial rows as an SQL script.
constexpr auto kKezdoSorok = ":/sql/naptar1.sql";

struct Felirat {
    const char* szoveg;
    Naptar::Oszlop oszlop;
    const char* oszlopnev; // the column of `naptar1` the filter looks in
};

// Both oszlopFelirathoz and oszlopnev look up this one table, so a caption, its enum value and its
// column stay paired.
const Felirat kFeliratok[] = {
    {"Dátum", Naptar::Oszlop::Kod, "KOD"},
    {"Névnap", Naptar::Oszlop::Nev, "NEV"},
    {"Információ", Naptar::Oszlop::Informacio, "INFORMACIO"},
};

QString oszlopnev(Naptar::Oszlop oszlop)
{
    for (const Felirat& f : kFeliratok) {
        if (f.oszlop == oszlop)
            return QString::fromLatin1(f.oszlopnev);
    }
    // Every Oszlop value appears in kFeliratok, so this fallback is reached only for a value
    // outside the enum.
    return QStringLiteral("NEV");
}

} // namespace

void Naptar::kezdoSorok(Connection& db)
{
    // The initial rows go in only while the table is empty, so calling this on every start writes
    // them once.
    if (db.scalar(QString::fromLatin1(kSorokSzama)).toLongLong() > 0)
        return;
    QFile file(QString::fromLatin1(kKezdoSorok));
    if (!file.open(QIODevice::ReadOnly))
        throw platform::db::Error(QStringLiteral("Hiányzik a naptár kezdő adatsora."));
    for (const QString& statement : platform::db::splitScript(QString::fromUtf8(file.readAll())))
        db.exec(statement);
}

void Naptar::betoltes()
{
    const auto napok = m_db.select(QString::fromLatin1(kNapok));
    m_napok.clear();
    m_napok.reserve(napok.size());
    for (const auto row : napok) {
        m_napok.append({row.value("id").toLongLong(), row.text("KOD"), row.text("NEV"),
                        row.text("INFORMACIO")});
    }
    // Must follow the refill of m_napok, because name order is stored as indexes into the new
    // vector.
    nevsorrendOlvasasa();
    // The old indexes in view point into the previous vector, so the view is reset to every day.
    szuresKi();
}

void Naptar::nevsorrendOlvasasa()
{
    // The name order follows the database's collation (Hungarian order).
    QHash<qlonglong, int> index;
    for (int i = 0; i < m_napok.size(); ++i)
        index.insert(m_napok[i].id, i);
    m_nevsorrend.clear();
    for (const auto row : m_db.select(QString::fromLatin1(kNevsorrend))) {
        const auto it = index.constFind(row.value("id").toLongLong());
        // An id that the name query returns but m_napok lacks is dropped rather than mapped to a
        // wrong index.
        if (it != index.cend())
            m_nevsorrend.append(*it);
    }
}

int Naptar::kodHelye(const QString& kod) const
{
    for (int sor = 0; sor < sorokSzama(); ++sor) {
        if (nap(sor).kod == kod)
            return sor;
    }
    return -1;
}

int Naptar::lathatoSor(int index) const
{
    // m_lathato is always ascending, since it is built by iota or by a forward loop, so a binary
    // search finds a day's position in view.
    const auto it = std::lower_bound(m_lathato.begin(), m_lathato.end(), index);
    return it != m_lathato.end() && *it == index ? int(it - m_lathato.begin()) : -1;
}

int Naptar::kereses(const QString& szoveg) const
{
    if (szoveg.isEmpty())
        return -1;
    // A key is tried first for texts of up to 5 characters; for example, "03.1" gives the first
    // row in view whose key starts with it. If no key matches, the name search still runs.
    if (szoveg.size() <= kKodKeresesHossz) {
        for (int sor = 0; sor < sorokSzama(); ++sor) {
            if (nap(sor).kod.startsWith(szoveg, Qt::CaseInsensitive))
                return sor;
        }
    }
    if (szoveg.size() <= kNevKeresesHossz) {
        // Names are scanned over all days in name order. A match that the filter hides is skipped,
        // and the search goes on to the next name.
        for (const int index : m_nevsorrend) {
            if (m_napok[index].nev.startsWith(szoveg, Qt::CaseInsensitive)) {
                const int sor = lathatoSor(index);
                if (sor >= 0)
                    return sor;
            }
        }
    }
    return -1;
}

void Naptar::szures(const QString& toredek, Oszlop oszlop)
{
    szuresKi();
    // The UPDATE rewrites SZURO on every row, even for an empty fragment, so earlier marks are
    // cleared. Because szuresKi runs first, the early return leaves every day in view.
    m_db.exec(QString::fromLatin1(kSzuroIrasa).arg(oszlopnev(oszlop)), {toredek, toredek});
    if (toredek.isEmpty())
        return;
    QSet<qlonglong> jelolt;
    for (const auto row : m_db.select(QString::fromLatin1(kSzurtNapok)))
        jelolt.insert(row.value("id").toLongLong());
    m_lathato.clear();
    // Walking m_napok, rather than the marked ids, keeps the view in key order and ascending.
    for (int i = 0; i < m_napok.size(); ++i) {
        if (jelolt.contains(m_napok[i].id))
            m_lathato.append(i);
    }
    m_szurt = true;
}

void Naptar::szuresKi()
{
    m_lathato.resize(m_napok.size());
    // For example, 3 days give {0, 1, 2}.
    std::iota(m_lathato.begin(), m_lathato.end(), 0);
    m_szurt = false;
}

bool Naptar::oszlopFelirathoz(const QString& felirat, Oszlop* oszlop)
{
    for (const Felirat& f : kFeliratok) {
        if (felirat == QString::fromUtf8(f.szoveg)) {
            *oszlop = f.oszlop;
            return true;
        }
    }
    return false;
}

QStringList Naptar::oszlopFeliratok()
{
    QStringList out;
    for (const Felirat& f : kFeliratok)
        out << QString::fromUtf8(f.szoveg);
    return out;
}

Naptar::Nap* Naptar::keresId(qlonglong id)
{
    for (Nap& nap : m_napok) {
        if (nap.id == id)
            return &nap;
    }
    return nullptr;
}

QString Naptar::nevJavitasa(qlonglong id, const QString& nev)
{
    // A name over 25 characters gives the message text and writes nothing.
    if (nev.size() > kNevHossz)
        return QString::fromUtf8(kTulHosszuNev);
    Nap* nap = keresId(id);
    // An unknown id or an unchanged name writes nothing and counts as success.
    if (!nap || nap->nev == nev)
        return {};
    m_db.exec(QString::fromLatin1(kNevIrasa), {nev, id});
    nap->nev = nev;
    // The changed name may move the day in name order, which kereses relies on.
    nevsorrendOlvasasa();
    return {};
}

void Naptar::informacioMentese(qlonglong id, const QString& informacio)
{
    Nap* nap = keresId(id);
    if (!nap || nap->informacio == informacio)
        return;
    m_db.exec(QString::fromLatin1(kInformacioIrasa), {informacio, id});
    nap->informacio = informacio;
}

QString Naptar::milyennap(const QString& ev, const QString& kod)
{
    static const char* const kNevek[] = {"Hétfő",   "Kedd",    "Szerda",  "Csütörtök",
                                         "Péntek",  "Szombat", "Vasárnap"};
    const QDate datum = platform::parseDate(ev + u'.' + kod);
    if (!datum.isValid())
        return {};
    // The date is built as "year.key", for example "2024" and "02.29" give "2024.02.29". dayOfWeek
    // runs from 1 for Monday to 7 for Sunday, hence the -1 index.
    return QString::fromUtf8(kNevek[datum.dayOfWeek() - 1]);
}

namespace {
bool ervenyesEv(const QString& ev)
{
    // Exactly four digits with no leading zero: "2024" passes, while "0999" and "24" fail.
    static const QRegularExpression kEv(QStringLiteral("^[1-9][0-9]{3}$"));
    return kEv.match(ev).hasMatch();
}
} // namespace

QStringList Naptar::evek(int aktualis_ev, const QString& aktiv_ev)
{
    QList<int> evek;
    // For example, a current year of 2024 gives 2014 to 2025, which is 12 years.
    for (int ev = aktualis_ev - 10; ev <= aktualis_ev + 1; ++ev)
        evek << ev;
    // A valid active year outside the range is added and the list sorted again; for example,
    // "2009" ends up first.
    if (ervenyesEv(aktiv_ev) && !evek.contains(aktiv_ev.toInt())) {
        evek << aktiv_ev.toInt();
        std::sort(evek.begin(), evek.end());
    }
    QStringList out;
    for (const int ev : evek)
        out << QString::number(ev);
    return out;
}

bool Naptar::aktivEvBeallitasa(const QString& ev)
{
    if (!ervenyesEv(ev)) {
        platform::ui::warning(QString::fromUtf8(kHibasEv));
        return false;
    }
    // Only a different year is asked about; choosing the active year again succeeds without a
    // question.
    if (ev != m_b.aktiv_ev &&
        !platform::ui::askDestructive(QString::fromUtf8(kEvValtasKerdes).arg(ev)))
        return false;
    m_b.aktiv_ev = ev;
    return true;
}

} // namespace shell
