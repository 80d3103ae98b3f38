/*
 * Shows any table of the open database, except the one holding the technical user's credentials,
 * as a flat, editable Qt table model that loads rows page by page. megnyitas reads the columns and
 * the primary key from information_schema, and lapOlvasas then pulls pages with LIMIT and OFFSET,
 * which fetchMore appends as the view scrolls. Edits and deletions go to the server as single-row
 * statements addressed by the key. New rows start as one pending local row that is inserted when
 * its first cell is written. m_olvasott, m_kulcsok and m_beszurtak keep later pages aligned and
 * free of repeats.
 */
#include "shell/TablaBongeszo.h"

#include "platform/db/Error.h"
#include "platform/text/Dates.h"
#include "platform/ui/Messages.h"

#include <QDate>
#include <QDateTime>

namespace shell {

using platform::db::quoteIdentifier;

namespace {

constexpr auto kOszlopok =
    "SELECT COLUMN_NAME, DATA_TYPE, COLUMN_KEY, EXTRA FROM information_schema.COLUMNS "
    "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = ? ORDER BY ORDINAL_POSITION";

// Turns a stored value into the cell text that is shown and edited. NULL becomes an empty string,
// so a NULL cell and an empty text look alike. Raw bytes are decoded as UTF-8.
QString szoveg(const QVariant& v)
{
    if (v.isNull())
        return {};
    switch (v.typeId()) {
    case QMetaType::QDate:
        return platform::dateText(v.toDate());
    case QMetaType::QDateTime:
        return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case QMetaType::QByteArray:
        return QString::fromUtf8(v.toByteArray());
    default:
        return v.toString();
    }
}

// Holds the technical user's password and keys.
const QString kRejtett = QStringLiteral("nav_tech_user");

} // namespace

// megnyitas searches only this list, so the hidden table cannot be opened by name either.
QStringList TablaBongeszo::tablak()
{
    QStringList out;
    for (const QString& t : m_db.tables()) {
        if (t.compare(kRejtett, Qt::CaseInsensitive) != 0)
            out << t;
    }
    return out;
}

TablaBongeszo::TablaBongeszo(platform::db::Connection& db, QObject* parent)
    : QAbstractTableModel(parent), m_db(db)
{
}

// Closes first, so a failed open leaves an empty model. The reset begins only after the column
// query succeeds, and m_tabla is set right after it; the error path uses m_tabla to tell whether
// it owes an endResetModel.
bool TablaBongeszo::megnyitas(const QString& nev)
{
    bezaras();
    QString talalt;
    try {
        for (const QString& t : tablak()) {
            if (t.compare(nev.trimmed(), Qt::CaseInsensitive) == 0)
                talalt = t;
        }
        if (talalt.isEmpty())
            return false;
        const auto oszlopok = m_db.select(QString::fromLatin1(kOszlopok), {talalt});
        beginResetModel();
        m_tabla = talalt;
        for (const platform::db::Row o : oszlopok) {
            if (o.text(QStringLiteral("COLUMN_KEY")) == QLatin1String("PRI"))
                m_kulcs << int(m_oszlopok.size());
            const QString extra = o.text(QStringLiteral("EXTRA"));
            m_automatikus = m_automatikus || extra.contains(QLatin1String("auto_increment"));
            m_oszlopok << o.text(QStringLiteral("COLUMN_NAME"));
            m_tipusok << o.text(QStringLiteral("DATA_TYPE")).toLower();
        }
        // New rows are offered only when the key is a single column and some column is
        // auto_increment. For example, a key (a, b) with a auto-incremented gives false, and ujSor
        // then returns -1.
        m_automatikus = m_automatikus && m_kulcs.size() == 1;
        m_vege = false;
        m_sorok = lapOlvasas();
        endResetModel();
        return true;
    } catch (const platform::db::Error&) {
        if (!m_tabla.isEmpty())
            endResetModel();
        bezaras();
        return false;
    }
}

void TablaBongeszo::bezaras()
{
    beginResetModel();
    m_tabla.clear();
    m_oszlopok.clear();
    m_tipusok.clear();
    m_kulcs.clear();
    m_automatikus = false;
    m_rendezo.clear();
    m_sorok.clear();
    m_kulcsok.clear();
    m_beszurtak.clear();
    m_olvasott = 0;
    m_fuggo = -1;
    m_vege = true;
    endResetModel();
}

// A blank name clears the sort and reloads. An unknown name returns false and leaves the order as
// it was. A match is stored in the table's own spelling.
bool TablaBongeszo::rendezes(const QString& oszlop)
{
    if (!nyitva())
        return false;
    QString talalt;
    for (const QString& o : m_oszlopok) {
        if (o.compare(oszlop.trimmed(), Qt::CaseInsensitive) == 0)
            talalt = o;
    }
    if (talalt.isEmpty() && !oszlop.trimmed().isEmpty())
        return false;
    m_rendezo = talalt;
    frissites();
    return true;
}

// Starts again from the first page, dropping the pending row and both key sets. A read error is
// shown, and the model stays empty with no more pages.
void TablaBongeszo::frissites()
{
    beginResetModel();
    m_sorok.clear();
    m_kulcsok.clear();
    m_beszurtak.clear();
    m_olvasott = 0;
    m_fuggo = -1;
    m_vege = !nyitva();
    if (!m_vege) {
        try {
            m_sorok = lapOlvasas();
        } catch (const platform::db::Error& e) {
            m_vege = true;
            platform::ui::error(e.message());
        }
    }
    endResetModel();
}

// Sorts by the chosen column, then by every key column, so rows with equal sort values keep one
// order between LIMIT/OFFSET queries. For example, sort column NEV and key id give ORDER BY NEV,
// id (both quoted); with neither, the clause is empty.
QString TablaBongeszo::sorrend() const
{
    QStringList reszek;
    if (!m_rendezo.isEmpty())
        reszek << quoteIdentifier(m_rendezo);
    for (const int k : m_kulcs)
        reszek << quoteIdentifier(m_oszlopok[k]);
    return reszek.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + reszek.join(u',');
}

QString TablaBongeszo::kulcsFeltetel() const
{
    QStringList reszek;
    for (const int k : m_kulcs)
        reszek << quoteIdentifier(m_oszlopok[k]) + QStringLiteral(" = ?");
    return reszek.join(QStringLiteral(" AND "));
}

platform::db::Params TablaBongeszo::kulcsErtekek(const QVector<QVariant>& sor) const
{
    platform::db::Params p;
    for (const int k : m_kulcs)
        p.push_back(sor[k]);
    return p;
}

// Joins the key texts with the 0x1f unit separator so composite keys stay distinct: ("1", "23")
// and ("12", "3") give different strings.
QString TablaBongeszo::kulcsSzoveg(const QVector<QVariant>& sor) const
{
    QStringList reszek;
    for (const int k : m_kulcs)
        reszek << sor[k].toString();
    return reszek.join(QChar(0x1f));
}

// Reads the next page at OFFSET m_olvasott, and a page shorter than kLap marks the end. A table
// without a key gets no duplicate check.
std::vector<QVector<QVariant>> TablaBongeszo::lapOlvasas()
{
    const auto r = m_db.select(QStringLiteral("SELECT * FROM %1%2 LIMIT %3 OFFSET %4")
                                   .arg(quoteIdentifier(m_tabla), sorrend())
                                   .arg(kLap)
                                   .arg(m_olvasott));
    // Advances by the server's row count, not by the rows kept, because the offset counts
    // positions in the ordered table.
    m_olvasott += r.size();
    m_vege = r.size() < kLap;
    std::vector<QVector<QVariant>> sorok;
    for (int i = 0; i < r.size(); ++i) {
        // A row added here, or pushed down by one, may come again on a later page.
        if (!m_kulcs.isEmpty()) {
            const QString kulcs = kulcsSzoveg(r.values(i));
            if (m_kulcsok.contains(kulcs))
                continue;
            m_kulcsok.insert(kulcs);
        }
        sorok.push_back(r.values(i));
    }
    return sorok;
}

bool TablaBongeszo::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && nyitva() && !m_vege;
}

// A page that yields no new rows inserts nothing. New rows go after every existing row, the
// pending one included, so m_fuggo keeps its index.
void TablaBongeszo::fetchMore(const QModelIndex& parent)
{
    if (!canFetchMore(parent))
        return;
    try {
        std::vector<QVector<QVariant>> uj = lapOlvasas();
        if (uj.empty())
            return;
        const int elotte = rowCount();
        beginInsertRows({}, elotte, elotte + int(uj.size()) - 1);
        for (auto& s : uj)
            m_sorok.push_back(std::move(s));
        endInsertRows();
    } catch (const platform::db::Error& e) {
        m_vege = true;
        platform::ui::error(e.message());
    }
}

int TablaBongeszo::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_sorok.size());
}

int TablaBongeszo::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_oszlopok.size());
}

QVariant TablaBongeszo::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    return szoveg(m_sorok[size_t(index.row())][index.column()]);
}

QVariant TablaBongeszo::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section == m_fuggo ? QVariant(QStringLiteral("*")) : QVariant(section + 1);
    return section < m_oszlopok.size() ? QVariant(m_oszlopok[section]) : QVariant();
}

Qt::ItemFlags TablaBongeszo::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && szerkesztheto())
        f |= Qt::ItemIsEditable;
    return f;
}

// An empty text is stored as NULL. For a date column the text is parsed, and if it does not parse
// it goes to the server as it is; every other column also gets the text.
QVariant TablaBongeszo::tarolando(int oszlop, const QVariant& ertek) const
{
    const QString s = ertek.toString();
    // An emptied cell is stored as NULL, so number and date columns accept it too.
    if (s.isEmpty())
        return {};
    if (m_tipusok.value(oszlop) == QLatin1String("date")) {
        const QDate d = platform::parseDate(s);
        if (d.isValid())
            return d;
    }
    return s;
}

// Replaces the row with the server's copy, found by kulcs, and moves its m_kulcsok entry from the
// old key text to the new one. If nothing matches, it returns false and the row stays as shown.
bool TablaBongeszo::sorUjraolvasasa(int sor, const platform::db::Params& kulcs)
{
    const auto r = m_db.select(QStringLiteral("SELECT * FROM %1 WHERE %2 LIMIT 1")
                                   .arg(quoteIdentifier(m_tabla), kulcsFeltetel()),
                               kulcs);
    if (r.empty())
        return false;
    m_kulcsok.remove(kulcsSzoveg(m_sorok[size_t(sor)]));
    m_sorok[size_t(sor)] = r.values(0);
    m_kulcsok.insert(kulcsSzoveg(m_sorok[size_t(sor)]));
    return true;
}

bool TablaBongeszo::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || !szerkesztheto() ||
        index.row() >= rowCount())
        return false;
    const int sor = index.row();
    const int oszlop = index.column();
    // Comparing cell texts skips needless writes; for example, clearing a NULL cell compares empty
    // with empty and succeeds without a query.
    if (value.toString() == data(index, Qt::EditRole).toString())
        return true;
    const QVariant uj = tarolando(oszlop, value);
    if (sor == m_fuggo)
        return fuggoBeszurasa(oszlop, uj);
    platform::db::Params kulcs = kulcsErtekek(m_sorok[size_t(sor)]);
    platform::db::Params parameterek{uj};
    parameterek.insert(parameterek.end(), kulcs.begin(), kulcs.end());
    try {
        m_db.exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 LIMIT 1")
                      .arg(quoteIdentifier(m_tabla), quoteIdentifier(m_oszlopok[oszlop]),
                           kulcsFeltetel()),
                  parameterek);
        // The key itself may just have changed; read back what the server stored.
        const int kulcsHely = int(m_kulcs.indexOf(oszlop));
        // When the edited column is in the key, the row is looked up again by its new value:
        // changing id 5 to 7 runs the update WHERE id = 5, then rereads WHERE id = 7.
        if (kulcsHely >= 0)
            kulcs[size_t(kulcsHely)] = uj;
        sorUjraolvasasa(sor, kulcs);
    } catch (const platform::db::Error& e) {
        platform::ui::error(e.message());
        return false;
    }
    emit dataChanged(this->index(sor, 0), this->index(sor, columnCount() - 1));
    return true;
}

// Returns the single pending row, creating it at the end with all-null cells if needed. It returns
// -1 when no table is open or new rows are not offered.
int TablaBongeszo::ujSor()
{
    if (!nyitva() || !m_automatikus)
        return -1;
    if (m_fuggo >= 0)
        return m_fuggo;
    // Only the row's first written cell stores it: a row left untouched leaves nothing behind.
    const int sor = rowCount();
    beginInsertRows({}, sor, sor);
    m_sorok.push_back(QVector<QVariant>(columnCount()));
    m_fuggo = sor;
    endInsertRows();
    return sor;
}

// Inserts the pending row with only the edited column set. Its key is the written value when that
// column is the key, otherwise the server's last insert id. If the reread finds nothing, the row
// stays pending and false is returned.
bool TablaBongeszo::fuggoBeszurasa(int oszlop, const QVariant& uj)
{
    const int sor = m_fuggo;
    try {
        m_db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)")
                      .arg(quoteIdentifier(m_tabla), quoteIdentifier(m_oszlopok[oszlop])),
                  {uj});
        const platform::db::Params kulcs{oszlop == m_kulcs.first()
                                             ? uj
                                             : QVariant(qulonglong(m_db.lastInsertId()))};
        const auto r = m_db.select(QStringLiteral("SELECT * FROM %1 WHERE %2 LIMIT 1")
                                       .arg(quoteIdentifier(m_tabla), kulcsFeltetel()),
                                   kulcs);
        if (r.empty())
            return false;
        m_sorok[size_t(sor)] = r.values(0);
    } catch (const platform::db::Error& e) {
        platform::ui::error(e.message());
        return false;
    }
    m_fuggo = -1;
    // Recording the key keeps a later page from showing the row twice. Adding it to m_beszurtak
    // tells sorTorlese that the row was never counted in m_olvasott.
    m_kulcsok.insert(kulcsSzoveg(m_sorok[size_t(sor)]));
    m_beszurtak.insert(kulcsSzoveg(m_sorok[size_t(sor)]));
    emit dataChanged(index(sor, 0), index(sor, columnCount() - 1));
    emit headerDataChanged(Qt::Vertical, sor, sor);
    return true;
}

void TablaBongeszo::fuggoElvetese()
{
    if (m_fuggo < 0)
        return;
    const int sor = m_fuggo;
    beginRemoveRows({}, sor, sor);
    m_sorok.erase(m_sorok.begin() + sor);
    m_fuggo = -1;
    endRemoveRows();
}

// A pending row is only dropped locally. For other rows, after 100 paged rows are read, deleting
// one of them makes the next page start at OFFSET 99, while deleting a row inserted here leaves
// the offset alone.
bool TablaBongeszo::sorTorlese(int sor)
{
    if (!szerkesztheto() || sor < 0 || sor >= rowCount())
        return false;
    if (sor == m_fuggo) {
        fuggoElvetese();
        return true;
    }
    try {
        m_db.exec(QStringLiteral("DELETE FROM %1 WHERE %2 LIMIT 1")
                      .arg(quoteIdentifier(m_tabla), kulcsFeltetel()),
                  kulcsErtekek(m_sorok[size_t(sor)]));
    } catch (const platform::db::Error& e) {
        platform::ui::error(e.message());
        return false;
    }
    const QString kulcs = kulcsSzoveg(m_sorok[size_t(sor)]);
    // A row read from the pages moves the later pages up by one.
    if (!m_beszurtak.remove(kulcs))
        --m_olvasott;
    m_kulcsok.remove(kulcs);
    beginRemoveRows({}, sor, sor);
    m_sorok.erase(m_sorok.begin() + sor);
    if (m_fuggo > sor)
        --m_fuggo;
    endRemoveRows();
    return true;
}

} // namespace shell
