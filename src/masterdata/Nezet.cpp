/*
 * Builds the SQL text of a register cursor's view from its table description and column list,
 * pushing every bound value into the caller's Params in the same order as its placeholder appears.
 * The public fields set the view. feltetel joins the link condition, the column and fragment
 * filters and the kept keys, and kulcsok, szurtKulcsok, sorok, elsoKulcs and utolsoKod wrap it in
 * a statement. Identifiers pass through oszlop, which throws for a name outside the column list.
 * The SZURO flag filter only reads what a statement from jelzokIrasa wrote beforehand.
 */
#include "masterdata/Nezet.h"

#include "platform/db/Error.h"

namespace masterdata {

using platform::db::Params;

namespace {

constexpr auto kJelzo = "SZURO";

QString where(const QString& feltetel)
{
    return feltetel.isEmpty() ? QString() : QStringLiteral(" WHERE ") + feltetel;
}

// Joins two conditions with AND and drops an empty side; two empty sides give an empty text.
QString es(const QString& a, const QString& b)
{
    if (a.isEmpty())
        return b;
    return b.isEmpty() ? a : a + QStringLiteral(" AND ") + b;
}

} // namespace

Nezet::Nezet(const Leiro& leiro, QStringList oszlopok)
    : m_leiro(leiro), m_oszlopok(std::move(oszlopok))
{
}

bool Nezet::vanOszlop(const QString& nev) const
{
    return m_oszlopok.contains(nev, Qt::CaseInsensitive);
}

QString Nezet::oszlop(const QString& nev) const
{
    if (!vanOszlop(nev))
        throw platform::db::Error(
            QStringLiteral("Ismeretlen oszlop: %1.%2").arg(m_leiro.tabla, nev));
    return QStringLiteral("t.") + platform::db::quoteIdentifier(nev);
}

// Falls back to the computed columns only for a name the table lacks. With "a+b AS osszeg",
// szurendo("osszeg") gives "(a+b)". A name found nowhere reaches oszlop and throws.
QString Nezet::szurendo(const QString& nev) const
{
    if (vanOszlop(nev))
        return oszlop(nev);
    const QString vege = QStringLiteral(" AS ") + nev;
    for (const QString& kifejezes : m_leiro.szamitottOszlopok) {
        if (kifejezes.endsWith(vege, Qt::CaseInsensitive))
            return u'(' + kifejezes.chopped(vege.size()) + u')';
    }
    return oszlop(nev);
}

QString Nezet::tabla() const
{
    return platform::db::quoteIdentifier(m_leiro.tabla);
}

QString Nezet::kulcs() const
{
    return oszlop(m_leiro.kulcs);
}

bool Nezet::szurt() const
{
    return !oszlopSzurok.isEmpty() || (!toredek.isEmpty() && vanOszlop(szuroOszlop));
}

// Placeholder order matters: the link value is pushed first, then the filter values, then the kept
// keys, matching where each appears in the returned text.
QString Nezet::feltetel(Params& p, bool szuroval) const
{
    QString out;
    if (!kotesOszlop.isEmpty()) {
        out = oszlop(kotesOszlop) + QStringLiteral(" = ?");
        p.push_back(kotesErtek);
    }
    if (!szuroval)
        return out;
    QString szuro = szuroFeltetel(p);
    // Kept keys only widen a filter that is in force; without one, every row already shows.
    if (szuro.isEmpty() || megtartott.isEmpty())
        return es(out, szuro);
    QStringList helyek;
    for (qlonglong k : megtartott) {
        helyek << QStringLiteral("?");
        p.push_back(k);
    }
    return es(out, QStringLiteral("((%1) OR %2 IN (%3))").arg(szuro, kulcs(), helyek.join(u',')));
}

// The column filters and the fragment.
QString Nezet::szuroFeltetel(Params& p) const
{
    QString out;
    // Each filter pushes its lower-cased text just before its own placeholder is appended, so the
    // values follow the map's key order.
    for (auto it = oszlopSzurok.begin(); it != oszlopSzurok.end(); ++it) {
        p.push_back(it.value().toLower());
        out = es(out,
                 QStringLiteral("LOCATE(BINARY ?, LOWER(%1)) > 0").arg(szurendo(it.key())));
    }
    // A caption naming a column the table lacks filters nothing: every row stays in view.
    if (toredek.isEmpty() || !vanOszlop(szuroOszlop))
        return out;
    const QString o = oszlop(szuroOszlop);
    switch (m_leiro.szuroSzabaly) {
    case SzuroSzabaly::KisbetusTartalmazas:
        p.push_back(toredek.toLower());
        return es(out, QStringLiteral("LOCATE(BINARY ?, LOWER(%1)) > 0").arg(o));
    case SzuroSzabaly::NagybetusTartalmazas:
        p.push_back(toredek.trimmed().toUpper());
        return es(out, QStringLiteral("LOCATE(BINARY ?, UPPER(%1)) > 0").arg(o));
    case SzuroSzabaly::TaroltJelzo:
        // No value is bound here: the match was stored in SZURO by the statement from jelzokIrasa,
        // and a table without SZURO makes oszlop throw.
        return es(out, oszlop(QString::fromLatin1(kJelzo)) + QStringLiteral(" <> 0"));
    }
    return out;
}

QString Nezet::jelzokIrasa(const QString& toredekParam, Params& p) const
{
    const QString jelzo = oszlop(QString::fromLatin1(kJelzo));
    if (toredekParam.isEmpty() || !vanOszlop(szuroOszlop))
        return QStringLiteral("UPDATE %1 t SET %2 = 0").arg(tabla(), jelzo);
    p.push_back(toredekParam);
    // A NULL value contains nothing.
    return QStringLiteral("UPDATE %1 t SET %2 = COALESCE(LOCATE(BINARY ?, %3) > 0, 0)")
        .arg(tabla(), jelzo, oszlop(szuroOszlop));
}

QString Nezet::sorrend() const
{
    return rend.isEmpty() ? kulcs() : oszlop(rend) + QStringLiteral(", ") + kulcs();
}

QString Nezet::oszlopLista() const
{
    QString out = QStringLiteral("t.*");
    for (const QString& kifejezes : m_leiro.szamitottOszlopok)
        out += QStringLiteral(", ") + kifejezes;
    return out;
}

QString Nezet::kulcsok(Params& p) const
{
    return QStringLiteral("SELECT %1 FROM %2 t%3 ORDER BY %4")
        .arg(kulcs(), tabla(), where(feltetel(p, false)), sorrend());
}

// Unordered: the order comes from the full key list, which saves sorting the matches.
QString Nezet::szurtKulcsok(Params& p) const
{
    return QStringLiteral("SELECT %1 FROM %2 t%3").arg(kulcs(), tabla(), where(feltetel(p)));
}

QString Nezet::sorok(const QList<qlonglong>& kulcsLista, Params& p) const
{
    QStringList helyek;
    for (qlonglong k : kulcsLista) {
        helyek << QStringLiteral("?");
        p.push_back(k);
    }
    return QStringLiteral("SELECT %1 FROM %2 t WHERE %3 IN (%4)")
        .arg(oszlopLista(), tabla(), kulcs(), helyek.join(u','));
}

QString Nezet::elsoKulcs(const QString& oszlopNev, const QString& muvelet, const QVariant& ertek,
                         Params& p) const
{
    // The view's condition comes before the comparison in the WHERE clause, so its values are
    // pushed before ertek.
    const QString f = feltetel(p);
    p.push_back(ertek);
    const QString o = oszlop(oszlopNev);
    return QStringLiteral("SELECT %1 FROM %2 t WHERE %3 ORDER BY %4, %1 LIMIT 1")
        .arg(kulcs(), tabla(), es(f, muvelet.arg(o)), o);
}

QString Nezet::utolsoKod(bool csakNezet, Params& p) const
{
    const QString f = csakNezet ? feltetel(p) : QString();
    // Ordering by code, then key, both descending, picks the highest code. With csakNezet false,
    // the link and the filters are ignored.
    return QStringLiteral("SELECT %1 FROM %2 t%3 ORDER BY %1 DESC, %4 DESC LIMIT 1")
        .arg(oszlop(m_leiro.kodOszlop), tabla(), where(f), kulcs());
}

} // namespace masterdata
