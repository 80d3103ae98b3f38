/*
 * Decides whether a SET statement only assigns what a dump sets for its own run, using a small
 * hand-written scanner over the statement's bytes. Olvaso moves one cursor over the text, skipping
 * whitespace before each token, and the free functions read an assignment's target, its operator
 * and its value from it in turn. munkamenetBeallitas handles SET NAMES on its own, then reads a
 * comma-separated list of assignments and accepts only when the whole text has been read.
 */
#include "shell/MunkamenetBeallitas.h"

#include <QByteArrayList>

namespace shell {

namespace {

// The session variables a dump sets and resets (ours, and the mysqldump format of older
// archives).
const QByteArrayList kValtozok = {
    "CHARACTER_SET_CLIENT", "CHARACTER_SET_RESULTS", "CHARACTER_SET_CONNECTION",
    "COLLATION_CONNECTION", "TIME_ZONE", "FOREIGN_KEY_CHECKS", "UNIQUE_CHECKS", "SQL_MODE",
    "SQL_NOTES", "NOTE_VERBOSITY", "AUTOCOMMIT",
};

// A cursor over a borrowed byte array: each reader skips whitespace first and moves on only over
// what it accepts, so a failed jel or szoveg leaves the next token in place for another reader.
class Olvaso {
public:
    explicit Olvaso(const QByteArray& s) : m_s(s) {}

    bool vege()
    {
        ures();
        return m_i >= m_s.size();
    }
    bool jel(char c)
    {
        ures();
        if (m_i < m_s.size() && m_s[m_i] == c) {
            ++m_i;
            return true;
        }
        return false;
    }
    // A bare or backquoted word, upper-cased; empty when none stands here.
    QByteArray szo()
    {
        ures();
        if (m_i < m_s.size() && m_s[m_i] == '`') {
            const qsizetype zaro = m_s.indexOf('`', m_i + 1);
            // An unclosed backquote gives an empty word without moving the cursor, so callers see
            // "no word here".
            if (zaro < 0)
                return {};
            const QByteArray w = m_s.mid(m_i + 1, zaro - m_i - 1).toUpper();
            m_i = zaro + 1;
            return w;
        }
        const qsizetype kezdet = m_i;
        while (m_i < m_s.size() && betu(m_s[m_i]))
            ++m_i;
        return m_s.mid(kezdet, m_i - kezdet).toUpper();
    }
    bool szoveg()
    {
        ures();
        if (m_i >= m_s.size() || (m_s[m_i] != '\'' && m_s[m_i] != '"'))
            return false;
        const char idezo = m_s[m_i++];
        while (m_i < m_s.size() && m_s[m_i] != idezo)
            m_i += m_s[m_i] == '\\' ? 2 : 1;
        // True only when the closing quote was found; an unterminated string gives false.
        return m_i++ < m_s.size();
    }
    bool szam()
    {
        ures();
        const qsizetype kezdet = m_i;
        if (m_i < m_s.size() && (m_s[m_i] == '-' || m_s[m_i] == '+'))
            ++m_i;
        while (m_i < m_s.size() && ((m_s[m_i] >= '0' && m_s[m_i] <= '9') || m_s[m_i] == '.'))
            ++m_i;
        return m_i > kezdet;
    }

private:
    static bool betu(char c)
    {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               c == '_' || c == '$';
    }
    void ures()
    {
        while (m_i < m_s.size() && (m_s[m_i] == ' ' || m_s[m_i] == '\t' || m_s[m_i] == '\r' || m_s[m_i] == '\n'))
            ++m_i;
    }

    // Held by reference, so the array passed to the constructor must outlive the reader.
    const QByteArray& m_s;
    qsizetype m_i = 0;
};

// @@x, @@SESSION.x or @@LOCAL.x; never @@GLOBAL.x.
bool munkamenetValtozo(Olvaso& o)
{
    QByteArray nev = o.szo();
    // SESSION or LOCAL is read as a prefix only when a dot follows. In @@GLOBAL.x the name read is
    // GLOBAL, which is not in kValtozok, so it is refused.
    if ((nev == "SESSION" || nev == "LOCAL") && o.jel('.'))
        nev = o.szo();
    return kValtozok.contains(nev);
}

// A value a dump assigns: a literal, a word (utf8mb4, DEFAULT, ON), a user variable or a
// session variable it saves; never an expression that reads tables.
bool ertek(Olvaso& o)
{
    if (o.szoveg() || o.szam())
        return true;
    if (o.jel('@'))
        return o.jel('@') ? munkamenetValtozo(o) : !o.szo().isEmpty();
    return !o.szo().isEmpty();
}

// One assignment: a target, then = or :=, then a value. For example, "@OLD_TZ=@@TIME_ZONE" passes
// through the user-variable branch, and "SQL_MODE = ''" passes through the listed-name branch.
bool ertekadas(Olvaso& o)
{
    bool jo = false;
    if (o.jel('@')) {
        jo = o.jel('@') ? munkamenetValtozo(o) : !o.szo().isEmpty();
    } else {
        QByteArray nev = o.szo();
        if (nev == "SESSION" || nev == "LOCAL")
            nev = o.szo();
        jo = kValtozok.contains(nev);
    }
    return jo && (o.jel('=') || (o.jel(':') && o.jel('='))) && ertek(o);
}

} // namespace

bool munkamenetBeallitas(const QByteArray& utasitas)
{
    Olvaso o(utasitas);
    if (o.szo() != "SET")
        return false;
    // A second reader starts again from the beginning, so the NAMES test does not move o, which
    // the assignment list reads.
    Olvaso names(utasitas);
    names.szo();
    if (names.szo() == "NAMES") {
        const auto nev = [&] { return names.szoveg() || !names.szo().isEmpty(); };
        // Accepts SET NAMES followed by a name or a string, optionally with COLLATE and a second
        // name, and nothing after that.
        return nev() && (names.vege() || (names.szo() == "COLLATE" && nev() && names.vege()));
    }
    do {
        if (!ertekadas(o))
            return false;
    } while (o.jel(','));
    // Anything left after the last assignment refuses the statement; for example, "SET SQL_MODE=''
    // x" fails here.
    return o.vege();
}

} // namespace shell
