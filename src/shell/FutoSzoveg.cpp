#include "shell/FutoSzoveg.h"

#include "platform/db/EmbeddedServer.h"

#include <QRegularExpression>

namespace shell {

namespace {

bool ures(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

bool szamjegy(char c)
{
    return c >= '0' && c <= '9';
}

class Olvaso {
public:
    Olvaso(const QByteArray& be, const FutoSzoveg::Szerver& szerver)
        : m_be(be), m_szerver(szerver)
    {
    }

    QByteArray futtatando()
    {
        m_ki.reserve(m_be.size());
        while (m_i < m_be.size()) {
            // Plain text up to the next character that may open something is copied at once.
            const qsizetype kezdet = m_i;
            while (m_i < m_be.size() && !kulonleges(m_be[m_i]))
                ++m_i;
            m_ki.append(m_be.constData() + kezdet, m_i - kezdet);
            if (m_i >= m_be.size())
                break;
            const char c = m_be[m_i];
            if (c == '\'' || c == '"' || c == '`')
                szoveg(c);
            else if (c == '#' || (c == '-' && kov(1) == '-' && (ures(kov(2)) || kov(2) == '\0')))
                sorVegeig();
            else if (c == '/' && kov(1) == '*')
                megjegyzes();
            else if (c == '*' && kov(1) == '/' && m_nyitott) {
                // the end of an opened executable comment
                m_nyitott = false;
                m_ki += ' ';
                // The two closing bytes become one blank, as every other comment does.
                m_i += 2;
            } else {
                m_ki += c;
                ++m_i;
            }
        }
        return m_ki;
    }

private:
    // Returns NUL past the end, so look-ahead never reads out of range and end of input fails
    // every character check.
    char kov(qsizetype n) const { return m_i + n < m_be.size() ? m_be[m_i + n] : '\0'; }

    static bool kulonleges(char c)
    {
        return c == '\'' || c == '"' || c == '`' || c == '#' || c == '-' || c == '/' || c == '*';
    }

    // A literal or a quoted name, copied whole: nothing inside it is a comment.
    void szoveg(char idezo)
    {
        const qsizetype kezdet = m_i++;
        while (m_i < m_be.size()) {
            const char c = m_be[m_i];
            // A backslash skips the next byte inside quotes and double quotes, but not inside
            // backticks.
            if (c == '\\' && idezo != '`') {
                m_i += 2;
                continue;
            }
            ++m_i;
            if (c != idezo)
                continue;
            // Example: in 'it''s', the quote after "it" is followed by another, so both are
            // consumed and the literal runs on to the last quote.
            if (kov(0) != idezo)
                break;
            ++m_i; // a doubled quote stands for itself
        }
        // An escape on the last byte can step one past the end; clamping keeps the append in
        // range. An unclosed literal is copied to the end.
        m_i = qMin(m_i, m_be.size());
        m_ki.append(m_be.constData() + kezdet, m_i - kezdet);
    }

    // The newline itself is left for the next plain copy; only the comment text becomes a blank.
    void sorVegeig()
    {
        while (m_i < m_be.size() && m_be[m_i] != '\n')
            ++m_i;
        m_ki += ' ';
    }

    void megjegyzes()
    {
        m_i += 2;
        const bool mariadbJel = kov(0) == 'M' && kov(1) == '!';
        // Not inside another one: the server does not nest comments.
        if ((kov(0) == '!' || mariadbJel) && !m_nyitott) {
            m_i += mariadbJel ? 2 : 1;
            const qsizetype kezdet = m_i;
            // Reads at most six digits; with none, the version is 0, which every server reaches.
            while (m_i < m_be.size() && m_i - kezdet < 6 && szamjegy(m_be[m_i]))
                ++m_i;
            const unsigned long verzio =
                m_i > kezdet ? m_be.mid(kezdet, m_i - kezdet).toULong() : 0;
            if ((!mariadbJel || m_szerver.mariadb) && verzio <= m_szerver.verzio) {
                m_nyitott = true;
                m_ki += ' ';
                return;
            }
        }
        const qsizetype zaro = m_be.indexOf("*/", m_i);
        // An unclosed comment swallows the rest of the statement.
        m_i = zaro < 0 ? m_be.size() : zaro + 2;
        m_ki += ' ';
    }

    const QByteArray& m_be;
    const FutoSzoveg::Szerver& m_szerver;
    QByteArray m_ki;
    qsizetype m_i = 0;
    bool m_nyitott = false; ///< inside an executable comment that runs
};

} // namespace

FutoSzoveg::Szerver FutoSzoveg::szerver(platform::db::Connection& db)
{
    const QString v = db.scalar(QStringLiteral("SELECT VERSION()")).toString();
    static const QRegularExpression kSzamok(QStringLiteral("^(\\d+)\\.(\\d+)\\.(\\d+)"));
    const QRegularExpressionMatch m = kSzamok.match(v);
    Szerver sz;
    sz.mariadb = v.contains(QLatin1String("MariaDB"), Qt::CaseInsensitive);
    // Example: '10.6.12-MariaDB' gives 10*10000 + 6*100 + 12 = 100612 with mariadb set. A string
    // that does not begin with three numbers keeps the default maximal version.
    if (m.hasMatch())
        sz.verzio = m.captured(1).toULong() * 10000 + m.captured(2).toULong() * 100
                    + m.captured(3).toULong();
    return sz;
}

FutoSzoveg::Szerver FutoSzoveg::beagyazott()
{
    return Szerver{platform::db::EmbeddedServer::version(), true};
}

QByteArray FutoSzoveg::keszit(const QByteArray& utasitas, const Szerver& szerver)
{
    return Olvaso(utasitas, szerver).futtatando();
}

QByteArray FutoSzoveg::keszit(const QByteArray& utasitas)
{
    return keszit(utasitas, Szerver{});
}

} // namespace shell
