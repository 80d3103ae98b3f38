/*
 * Keeps a cursor over one table that holds only the view's keys in order and loads the current
 * row, or a block of rows, by key. m_rendezett holds every key in the view's order, and m_kulcsok
 * is the part of it that the fragment filter keeps. Changes to order, filter and link go into
 * m_nezet. listaOlvasas then reads the keys again, and betoltKulcs or betoltIndex positions the
 * cursor and emits the signals. Writes are checked against column widths and integer ranges read
 * once from information_schema, then run as parameterised SQL, after which the view is read again
 * and the current row restored.
 */
#include "masterdata/Kurzor.h"

#include "platform/db/Error.h"
#include "platform/db/SqlText.h"
#include "platform/text/ControlChars.h"

#include <QSet>

#include <algorithm>

namespace masterdata {

using platform::db::Params;
using platform::db::Result;

namespace {

constexpr auto kUresKod = "Üres kóddal az adatsor nem menthető.";
constexpr auto kTulHosszu = "Túl hosszú a(z) \"%1\" mező: legfeljebb %2 karakter fér el.";
constexpr auto kTartomanyon =
    "A(z) \"%1\" mező értéke %2 és %3 közötti egész szám lehet.";
constexpr auto kPrefix = "%1 LIKE ?";
constexpr auto kPontos = "%1 = BINARY ?";

// Scans the map instead of looking the key up, because map keys compare case-sensitively while
// column names here match in any case.
bool vanKulcs(const QVariantMap& ertekek, const QString& oszlop)
{
    for (auto it = ertekek.begin(); it != ertekek.end(); ++it) {
        if (it.key().compare(oszlop, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool azonos(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The first row of a result by column name (empty when there is none).
QVariantMap elsoSor(const Result& r)
{
    QVariantMap out;
    // An empty map is what sor() and sorKulccsal() return to mean that there is no row.
    if (r.empty())
        return out;
    for (int i = 0; i < r.columnCount(); ++i)
        out.insert(r.columns()[i], r.at(0, i));
    return out;
}

// A control character pasted into a field is never stored: it is invisible in the register
// and would make every XML written from the row ill-formed.
QVariantMap tisztaSzovegek(QVariantMap ertekek)
{
    for (auto it = ertekek.begin(); it != ertekek.end(); ++it) {
        // Only text values are cleaned, and line breaks are kept; numbers, nulls and other types
        // pass through unchanged.
        if (it.value().typeId() == QMetaType::QString)
            it.value() = platform::withoutControlChars(it.value().toString(),
                                                       platform::LineBreaks::Keep);
    }
    return ertekek;
}

} // namespace

Kurzor::Kurzor(platform::db::Connection& db, Leiro leiro, QObject* parent)
    : QObject(parent), m_db(db), m_leiro(std::move(leiro)),
      m_nezet(m_leiro, m_db.columns(m_leiro.tabla))
{
    // Construction fails when the key column is not among the columns read for the table.
    if (!m_nezet.vanOszlop(m_leiro.kulcs))
        throw platform::db::Error(QStringLiteral("Hiányzik a tábla: %1").arg(m_leiro.tabla));
    m_nezet.rend = m_leiro.kezdoRendezes;
    m_nezet.szuroOszlop = m_leiro.kezdoSzuroOszlop;
    m_foindex = m_leiro.kezdoFoindex;
    // m_index is still -1, so id() is 0 and frissit loads index max(-1, 0) = 0, the first row of
    // the view.
    frissit();
}

qlonglong Kurzor::id() const
{
    // A key of 0 stands for "no current row"; frissit, torlesTilalom and rendezBelso all test for
    // it.
    return ures() ? 0 : ertek(m_leiro.kulcs).toLongLong();
}

QVariant Kurzor::ertek(const QString& oszlop) const
{
    if (m_aktualis.empty())
        return {};
    // m_aktualis holds the single row loaded by sorokKulcsokkal.
    return m_aktualis.first().value(oszlop);
}

QVariantMap Kurzor::sor() const
{
    return elsoSor(m_aktualis);
}

QVariantMap Kurzor::sorKulccsal(qlonglong kulcs) const
{
    Params p;
    return elsoSor(m_db.select(m_nezet.sorok({kulcs}, p), p));
}

// The keys of the view in its order: the only thing read of every row. A filter keeps
// the ordered keys it finds among its matches.
void Kurzor::listaOlvasas(bool rendezettUjra)
{
    // With rendezettUjra false the ordered keys are reused, unless none were read yet; an empty
    // table is therefore read again on each call.
    if (rendezettUjra || m_rendezett.empty()) {
        Params p;
        const QString sql = m_nezet.kulcsok(p);
        const Result r = m_db.select(sql, p);
        m_rendezett.clear();
        m_rendezett.reserve(size_t(r.size()));
        for (int i = 0; i < r.size(); ++i)
            m_rendezett.push_back(r.at(i, 0).toLongLong());
    }
    // The filter query's order does not matter: the set only decides membership, and the order
    // comes from m_rendezett. Ordered {5,2,9} with matches {9,5} gives m_kulcsok {5,9}.
    if (!m_nezet.szurt()) {
        m_kulcsok = m_rendezett;
    } else {
        Params p;
        const QString sql = m_nezet.szurtKulcsok(p);
        const Result r = m_db.select(sql, p);
        QSet<qlonglong> marad;
        marad.reserve(r.size());
        for (int i = 0; i < r.size(); ++i)
            marad.insert(r.at(i, 0).toLongLong());
        m_kulcsok.clear();
        for (qlonglong k : m_rendezett) {
            if (marad.contains(k))
                m_kulcsok.push_back(k);
        }
    }
    // Emitted on every call, even when the keys came out unchanged.
    emit nezetValtozott();
}

int Kurzor::pozicio(qlonglong kulcs) const
{
    // A linear search over the view's keys; -1 when the key is not shown.
    const auto it = std::find(m_kulcsok.begin(), m_kulcsok.end(), kulcs);
    return it == m_kulcsok.end() ? -1 : int(it - m_kulcsok.begin());
}

// The rows of these keys, in the order of the keys; rows deleted meanwhile are left out.
Result Kurzor::sorokKulcsokkal(const QList<qlonglong>& kulcsok) const
{
    if (kulcsok.isEmpty())
        return {};
    Params p;
    const QString sql = m_nezet.sorok(kulcsok, p);
    const Result r = m_db.select(sql, p);
    const int k = r.columnIndex(m_leiro.kulcs);
    // Maps each key to its result row so the output follows the order of kulcsok whatever order
    // the database returns: kulcsok {7,3} gives row 7, then row 3.
    QHash<qlonglong, int> hol;
    for (int i = 0; i < r.size(); ++i)
        hol.insert(r.at(i, k).toLongLong(), i);
    std::vector<QVector<QVariant>> sorok;
    sorok.reserve(size_t(r.size()));
    for (qlonglong kulcs : kulcsok) {
        if (const auto it = hol.constFind(kulcs); it != hol.constEnd())
            sorok.push_back(r.values(it.value()));
    }
    return Result(r.columns(), std::move(sorok));
}

Result Kurzor::blokk(int elso, int db) const
{
    const int n = darab();
    // Requests outside the view give an empty result, and the last block is cut short: with 250
    // rows, blokk(200, 100) reads rows 200 to 249.
    if (db <= 0 || elso < 0 || elso >= n)
        return {};
    QList<qlonglong> kulcsok;
    for (int i = elso; i < std::min(elso + db, n); ++i)
        kulcsok << m_kulcsok[size_t(i)];
    return sorokKulcsokkal(kulcsok);
}

void Kurzor::aktualisBeallit(Result sor, int index)
{
    m_aktualis = std::move(sor);
    // The index is dropped when no row came back, so ures() is true exactly when no row is loaded.
    m_index = m_aktualis.empty() ? -1 : index;
    emit aktualisValtozott(m_index);
}

void Kurzor::betoltIndex(int index)
{
    // At most two tries. If the row at the index has been deleted, the view is read once more; a
    // second miss leaves no current row.
    for (int probalkozas = 0; probalkozas < 2; ++probalkozas) {
        if (m_kulcsok.empty()) {
            aktualisBeallit({}, -1);
            return;
        }
        // m_kulcsok is not empty here, so the upper bound is at least 0: with 5 keys, 9 becomes 4
        // and -1 becomes 0.
        index = std::clamp(index, 0, darab() - 1);
        Result r = sorokKulcsokkal({m_kulcsok[size_t(index)]});
        if (!r.empty()) {
            aktualisBeallit(std::move(r), index);
            return;
        }
        // The row went away behind our back: read the view again.
        listaOlvasas();
    }
    aktualisBeallit({}, -1);
}

bool Kurzor::betoltKulcs(qlonglong kulcs)
{
    const int index = pozicio(kulcs);
    // A row that exists in the table but is hidden by the view is not moved to.
    if (index < 0)
        return false;
    Result r = sorokKulcsokkal({kulcs});
    // The key is in the view but its row has been deleted since; false, and the view is not read
    // again.
    if (r.empty())
        return false;
    aktualisBeallit(std::move(r), index);
    return true;
}

void Kurzor::elso() { betoltIndex(0); }
void Kurzor::utolso() { betoltIndex(darab() - 1); }
// From "no row" (m_index -1), both elozo and kovetkezo land on 0. lapElore from 3 with laptetel 10
// and 8 rows lands on 7.
void Kurzor::elozo() { ugras(std::max(m_index - 1, 0)); }
void Kurzor::kovetkezo() { ugras(std::min(m_index + 1, darab() - 1)); }
void Kurzor::lapElore() { ugras(std::min(m_index + m_leiro.laptetel, darab() - 1)); }
void Kurzor::lapVissza() { ugras(std::max(m_index - m_leiro.laptetel, 0)); }

void Kurzor::ugras(int index)
{
    // Skipping the same index means a move against either end does not read the row again; an
    // empty view is never loaded.
    if (index == m_index || m_kulcsok.empty())
        return;
    betoltIndex(index);
}

bool Kurzor::ugrasKulcsra(qlonglong kulcs)
{
    return betoltKulcs(kulcs);
}

void Kurzor::rendez(int foindex)
{
    // foindex counts from 1; values out of range are ignored and m_foindex stays.
    if (foindex < 1 || foindex > m_leiro.rendezesek.size())
        return;
    m_foindex = foindex;
    rendezBelso(m_leiro.rendezesek[foindex - 1]);
}

void Kurzor::rendezOszlopSzerint(const QString& oszlopNev)
{
    rendezBelso(oszlopNev);
}

void Kurzor::rendezBelso(const QString& oszlopNev)
{
    if (!oszlopNev.isEmpty())
        m_nezet.oszlop(oszlopNev);
    // The same order, in any case, reads nothing again.
    if (azonos(oszlopNev, m_nezet.rend))
        return;
    m_nezet.rend = oszlopNev;
    // The key is taken before the read, and the loaded row is kept at its new position; if the row
    // left the view, pozicio gives -1 and the cursor reports no current row.
    const qlonglong kulcs = id();
    listaOlvasas();
    if (kulcs != 0)
        aktualisBeallit(m_aktualis, pozicio(kulcs));
}

qlonglong Kurzor::elsoKulcs(const QString& oszlopNev, const QString& muvelet,
                            const QVariant& ertekParam)
{
    Params p;
    const QString sql = m_nezet.elsoKulcs(oszlopNev, muvelet, ertekParam, p);
    const QVariant k = m_db.scalar(sql, p);
    // A NULL result (no match) becomes 0, which callers treat as "not found".
    return k.isNull() ? 0 : k.toLongLong();
}

bool Kurzor::keres(const QString& oszlopNev, const QString& eleje)
{
    const qlonglong k = elsoKulcs(oszlopNev, QString::fromLatin1(kPrefix),
                                  platform::db::likeEscape(eleje) + u'%');
    // A match outside the view also gives false, because betoltKulcs only moves within the view.
    return k != 0 && betoltKulcs(k);
}

bool Kurzor::keresPontosan(const QString& oszlopNev, const QString& ertekParam)
{
    const qlonglong k = elsoKulcs(oszlopNev, QString::fromLatin1(kPontos), ertekParam);
    return k != 0 && betoltKulcs(k);
}

Kurzor::Gepeles Kurzor::gepeles(const QString& szoveg)
{
    qlonglong talalat = 0;
    bool urit = false;
    QString utolsoOszlop = m_nezet.rend;
    for (const GepelesiLepes& lepes : m_leiro.gepelesiLepesek()) {
        // utolsoOszlop and urit follow each step reached, including steps skipped for length, so
        // the last step in the list sets them when nothing matches.
        utolsoOszlop = lepes.oszlop;
        urit = lepes.urit;
        const int hatar =
            lepes.maxHossz > 0 ? lepes.maxHossz : int(ertek(lepes.oszlop).toString().size());
        if (szoveg.size() > hatar)
            continue;
        talalat = elsoKulcs(lepes.oszlop, QString::fromLatin1(kPrefix),
                            platform::db::likeEscape(szoveg) + u'%');
        if (talalat != 0)
            break;
    }
    // The order of `foindex` comes back; otherwise the order of the last step tried stays.
    const QString vegso = m_leiro.gepelesVisszaallitja.contains(m_foindex)
                              ? m_leiro.rendezesek.value(m_foindex - 1, m_nezet.rend)
                              : utolsoOszlop;
    // Even without a match the order moves to vegso, so the view ends up ordered as if a match had
    // been found.
    if (talalat == 0) {
        rendezBelso(vegso);
        return {false, QString()};
    }
    // The keys must be read in the new order before betoltKulcs, which looks the position up in
    // m_kulcsok.
    if (!azonos(vegso, m_nezet.rend)) {
        m_nezet.rend = vegso;
        listaOlvasas();
    }
    if (!betoltKulcs(talalat)) {
        // Added by another window since the view was read.
        listaOlvasas();
        // The outcome of this second attempt is not checked; it still reports a match.
        betoltKulcs(talalat);
    }
    // A step with urit empties the search box even after a match.
    return {true, urit ? QString() : szoveg};
}

bool Kurzor::szuroFeliratbol(const QString& felirat)
{
    for (const SzuroMezo& m : m_leiro.szuroMezok) {
        // Captions compare exactly, case included. Only the column changes; the next szur applies
        // it.
        if (m.felirat == felirat) {
            m_nezet.szuroOszlop = m.oszlop;
            return true;
        }
    }
    return false;
}

QString Kurzor::szuroFelirat() const
{
    for (const SzuroMezo& m : m_leiro.szuroMezok) {
        if (azonos(m.oszlop, m_nezet.szuroOszlop))
            return m.felirat;
    }
    return {};
}

void Kurzor::szur(const QString& toredek)
{
    // The marks are written before the empty-fragment check, so an empty fragment also runs the
    // write that clears them.
    if (m_leiro.szuroSzabaly == SzuroSzabaly::TaroltJelzo) {
        // The marks are written whatever the view shows: the filter is off while they are.
        Params p;
        const QString sql = m_nezet.jelzokIrasa(toredek, p);
        m_db.exec(sql, p);
    }
    // The upper-case rule trims the fragment: blanks alone look for nothing.
    const bool nincs = m_leiro.szuroSzabaly == SzuroSzabaly::NagybetusTartalmazas
                           ? toredek.trimmed().isEmpty()
                           : toredek.isEmpty();
    if (nincs) {
        szuroKi();
        return;
    }
    // A new fragment forgets the kept rows. Only the fragment changed, so the ordered keys are
    // reused.
    m_nezet.toredek = toredek;
    m_nezet.megtartott.clear();
    listaOlvasas(false);
    betoltIndex(0);
}

void Kurzor::szuroKi()
{
    m_nezet.toredek.clear();
    // frissit reads all keys again and tries to stay on the current row.
    m_nezet.megtartott.clear();
    frissit();
}

void Kurzor::kotes(const QString& oszlopNev, const QVariant& ertekParam)
{
    // Unlike the other filters, a new link moves to the first row instead of keeping the current
    // one.
    m_nezet.oszlop(oszlopNev);
    m_nezet.kotesOszlop = oszlopNev;
    m_nezet.kotesErtek = ertekParam;
    listaOlvasas();
    betoltIndex(0);
}

void Kurzor::kotesKi()
{
    m_nezet.kotesOszlop.clear();
    m_nezet.kotesErtek.clear();
    frissit();
}

void Kurzor::oszlopSzuro(const QString& oszlopNev, const QString& szoveg)
{
    m_nezet.szurendo(oszlopNev);
    if (szoveg.isEmpty())
        m_nezet.oszlopSzurok.remove(oszlopNev.toLower());
    else
        m_nezet.oszlopSzurok.insert(oszlopNev.toLower(), szoveg);
    m_nezet.megtartott.clear();
    frissit();
}

void Kurzor::oszlopSzurokKi()
{
    // Without column filters nothing is read again and no signal is sent.
    if (m_nezet.oszlopSzurok.isEmpty())
        return;
    m_nezet.oszlopSzurok.clear();
    m_nezet.megtartott.clear();
    frissit();
}

void Kurzor::megtart(qlonglong kulcs)
{
    // A key is added only while the view reports a filter, and never twice.
    if (m_nezet.szurt() && !m_nezet.megtartott.contains(kulcs))
        m_nezet.megtartott << kulcs;
}

QString Kurzor::mentesiHiba(const QVariantMap& ertekek) const
{
    for (auto it = ertekek.begin(); it != ertekek.end(); ++it) {
        // Entries are checked in map order and the first problem found is returned.
        if (m_leiro.uresKodNemMentheto && azonos(it.key(), m_leiro.kodOszlop)
            && it.value().toString().trimmed().isEmpty())
            return QString::fromUtf8(kUresKod);
        const QString felirat = m_leiro.mezoFelirat(it.key()).trimmed();
        // oszlopHossz fills m_egeszHatarok as a side effect of its first call, so it must run
        // before the range lookup below.
        const int hossz = oszlopHossz(it.key());
        // Only text values are length-checked, in QString characters; a width of 0 (unknown or not
        // text) skips the check.
        if (hossz > 0 && it.value().typeId() == QMetaType::QString
            && it.value().toString().size() > hossz)
            return QString::fromUtf8(kTulHosszu).arg(felirat).arg(hossz);
        const auto hatar = m_egeszHatarok.constFind(it.key().toLower());
        // Nulls and text values are not range-checked. A signed tinyint value of 200 fails against
        // -128 to 127.
        if (hatar != m_egeszHatarok.constEnd() && !it.value().isNull()
            && it.value().typeId() != QMetaType::QString) {
            const qlonglong ertek = it.value().toLongLong();
            if (ertek < hatar->first || ertek > hatar->second)
                return QString::fromUtf8(kTartomanyon)
                    .arg(felirat)
                    .arg(hatar->first)
                    .arg(hatar->second);
        }
    }
    return {};
}

void Kurzor::ellenorzottOszlopok(const QVariantMap& ertekek, bool* helyValtozhat) const
{
    if (const QString hiba = mentesiHiba(ertekek); !hiba.isEmpty())
        throw platform::db::Error(hiba);
    for (auto it = ertekek.begin(); it != ertekek.end(); ++it) {
        // Any column outside irhatoOszlopok aborts the write before anything is sent to the
        // database.
        if (!m_leiro.irhatoOszlopok.contains(it.key(), Qt::CaseInsensitive))
            throw platform::db::Error(QStringLiteral("Nem írható oszlop: %1").arg(it.key()));
        m_nezet.oszlop(it.key());
        for (const QString& o : {m_nezet.rend, m_nezet.szuroOszlop, m_nezet.kotesOszlop})
            *helyValtozhat |= azonos(it.key(), o);
    }
}

qlonglong Kurzor::beszur(const QVariantMap& beirt)
{
    const QVariantMap ertekek = tisztaSzovegek(beirt);
    // mentesiHiba only checks the entries present, so an insert must also carry the code column
    // itself.
    if (m_leiro.uresKodNemMentheto && !vanKulcs(ertekek, m_leiro.kodOszlop))
        throw platform::db::Error(QString::fromUtf8(kUresKod));
    bool helyValtozhat = false;
    ellenorzottOszlopok(ertekek, &helyValtozhat);
    QStringList nevek;
    QStringList helyek;
    Params p;
    for (auto it = ertekek.begin(); it != ertekek.end(); ++it) {
        nevek << platform::db::quoteIdentifier(it.key());
        helyek << QStringLiteral("?");
        // Names and values come from the same map iteration, so the parameters line up with the
        // placeholders.
        p.push_back(it.value());
    }
    m_db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(platform::db::quoteIdentifier(m_leiro.tabla), nevek.join(u','),
                       helyek.join(u',')),
              p);
    const qlonglong kulcs = qlonglong(m_db.lastInsertId());
    // Registered before the keys are read again, so the new row stays in a filtered view.
    megtart(kulcs);
    listaOlvasas();
    if (!betoltKulcs(kulcs))
        betoltIndex(m_index);
    return kulcs;
}

void Kurzor::modosit(qlonglong kulcs, const QVariantMap& beirt)
{
    const QVariantMap ertekek = tisztaSzovegek(beirt);
    // No values means nothing is written and no signal is sent.
    if (ertekek.isEmpty())
        return;
    if (const QString tilalom = modositasTilalom(kulcs, ertekek); !tilalom.isEmpty())
        throw platform::db::Error(tilalom);
    bool helyValtozhat = false;
    ellenorzottOszlopok(ertekek, &helyValtozhat);
    QStringList beallitas;
    Params p;
    for (auto it = ertekek.begin(); it != ertekek.end(); ++it) {
        beallitas << platform::db::quoteIdentifier(it.key()) + QStringLiteral(" = ?");
        p.push_back(it.value());
    }
    // The key goes last to match the WHERE placeholder that follows the SET list.
    p.push_back(kulcs);
    m_db.exec(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                  .arg(platform::db::quoteIdentifier(m_leiro.tabla), beallitas.join(u','),
                       platform::db::quoteIdentifier(m_leiro.kulcs)),
              p);
    // The keys are read again only when the row may move or a filter is on; otherwise only the
    // values changed.
    if (helyValtozhat || m_nezet.szurt()) {
        megtart(kulcs);
        listaOlvasas();
    } else {
        emit adatValtozott();
    }
    // Only a modified current row is reloaded; other rows are left to listeners of adatValtozott.
    if (kulcs == id() && !betoltKulcs(kulcs))
        betoltIndex(m_index);
}

Result Kurzor::taroltSor(qlonglong kulcs) const
{
    // Reads the stored row itself, unlike sorKulccsal, which reads through the view with its
    // computed columns.
    return m_db.select(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?")
                           .arg(platform::db::quoteIdentifier(m_leiro.tabla),
                                platform::db::quoteIdentifier(m_leiro.kulcs)),
                       {kulcs});
}

QString Kurzor::torlesTilalom(qlonglong kulcs) const
{
    // 0 means the current row; with no row or no callback there is no objection.
    if (kulcs == 0)
        kulcs = id();
    if (kulcs == 0 || !m_leiro.torlesTilalom)
        return {};
    const Result r = taroltSor(kulcs);
    // A row that is already gone raises no objection.
    return r.empty() ? QString() : m_leiro.torlesTilalom(m_db, r.first());
}

QString Kurzor::modositasTilalom(qlonglong kulcs, const QVariantMap& ertekek) const
{
    if (kulcs == 0 || !m_leiro.modositasTilalom)
        return {};
    const Result r = taroltSor(kulcs);
    return r.empty() ? QString() : m_leiro.modositasTilalom(m_db, r.first(), ertekek);
}

void Kurzor::torol()
{
    if (!ures())
        torol(id());
}

void Kurzor::torol(qlonglong kulcs)
{
    if (const QString tilalom = torlesTilalom(kulcs); !tilalom.isEmpty())
        throw platform::db::Error(tilalom);
    m_db.exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                  .arg(platform::db::quoteIdentifier(m_leiro.tabla),
                       platform::db::quoteIdentifier(m_leiro.kulcs)),
              {kulcs});
    // Taken before the re-read, because id() reads the row that is still loaded.
    const qlonglong aktualis = id();
    listaOlvasas();
    // Loading the old index makes the next row take the deleted row's place: deleting index 4 of 5
    // rows clamps 4 to 3, the new last row.
    if (aktualis == kulcs || !betoltKulcs(aktualis))
        betoltIndex(m_index);
}

QString Kurzor::utolsoKod(bool csakNezet)
{
    Params p;
    const QString sql = m_nezet.utolsoKod(csakNezet, p);
    return m_db.scalar(sql, p).toString();
}

void Kurzor::oszlopokOlvasasa() const
{
    // Cached after the first read. An empty result leaves the cache empty, so the query then runs
    // again on each call.
    if (!m_hosszok.isEmpty())
        return;
    const Result r = m_db.select(
        QStringLiteral("SELECT COLUMN_NAME, CHARACTER_MAXIMUM_LENGTH, DATA_TYPE, COLUMN_TYPE "
                       "FROM information_schema.COLUMNS "
                       "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = LOWER(?)"),
        {m_leiro.tabla});
    static const QHash<QString, int> egeszBitek = {{QStringLiteral("tinyint"), 8},
                                                   {QStringLiteral("smallint"), 16},
                                                   {QStringLiteral("mediumint"), 24},
                                                   {QStringLiteral("int"), 32}};
    for (const auto sor : r) {
        const QString nev = sor.text(QStringLiteral("COLUMN_NAME")).toLower();
        const QString tipus = sor.text(QStringLiteral("DATA_TYPE")).toLower();
        // Only types ending in "char" get a width, taken from CHARACTER_MAXIMUM_LENGTH; every
        // other type gets 0.
        m_hosszok.insert(nev, tipus.endsWith(u"char") ? sor.value(1).toInt() : 0);
        // tinyint(1) holds the flags; any whole number still has to fit its type.
        if (const int bitek = egeszBitek.value(tipus); bitek > 0) {
            const bool elojeles = !sor.text(QStringLiteral("COLUMN_TYPE")).contains(u"unsigned");
            // Signed smallint: 16 bits gives 32767 and -32768; unsigned tinyint gives 0 to 255.
            // tinyint(1) also gets -128 to 127.
            const qlonglong felso = (1LL << (elojeles ? bitek - 1 : bitek)) - 1;
            m_egeszHatarok.insert(nev, {elojeles ? -felso - 1 : 0, felso});
        }
    }
}

int Kurzor::oszlopHossz(const QString& oszlopNev) const
{
    oszlopokOlvasasa();
    return m_hosszok.value(oszlopNev.toLower(), 0);
}

void Kurzor::frissit()
{
    listaOlvasas();
    const qlonglong kulcs = id();
    // When there is no row, or the current row has left the view, the old index is loaded again,
    // at least 0 and clamped.
    if (kulcs == 0 || !betoltKulcs(kulcs))
        betoltIndex(std::max(m_index, 0));
}

} // namespace masterdata
