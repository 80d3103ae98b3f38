/*
 * Splits a script read from m_be into statements at each semicolon outside quotes, backticks and
 * comments. toltes appends 4 MiB blocks to m_puffer and drops what next has already passed; next
 * walks the buffer as a small state machine, copying kept spans from kezdet into the statement.
 * Line and block comments are left out, and the semicolon never becomes part of a statement.
 */
#include "platform/db/SqlScriptReader.h"

#include "platform/db/Error.h"

#include <QIODevice>

namespace platform::db {

namespace {

constexpr qint64 kBlokk = 4 << 20;

enum class Allapot { Normal, Aposztrof, Idezojel, Backtick, SorMegjegyzes, BlokkMegjegyzes };

bool megtartott(Allapot a)
{
    return a != Allapot::SorMegjegyzes && a != Allapot::BlokkMegjegyzes;
}

bool ures(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// The characters the plain text between literals must stop at.
struct Kulonlegesek {
    bool t[256] = {};
    Kulonlegesek()
    {
        for (const char c :
             {';', '#', '-', '/', '\'', '"', '`', ' ', '\t', '\n', '\r', '\f', '\v'})
            t[static_cast<unsigned char>(c)] = true;
    }
    bool operator()(char c) const { return t[static_cast<unsigned char>(c)]; }
};

} // namespace

bool SqlScriptReader::toltes()
{
    if (m_vege)
        return false;
    const QByteArray uj = m_be.read(kBlokk);
    // An empty read before the end of the device is a read failure, not the end of the script.
    if (uj.isEmpty()) {
        if (!m_be.atEnd())
            throw FileError(
                QStringLiteral("Az SQL fájl nem olvasható: %1").arg(m_be.errorString()));
        m_vege = true;
        return false;
    }
    // Everything before m_pos is already copied or dropped; next resets kezdet to the new m_pos
    // right after the call.
    m_puffer.remove(0, m_pos);
    m_pos = 0;
    m_puffer += uj;
    return true;
}

bool SqlScriptReader::next(QByteArray& ut)
{
    ut.clear();
    bool tartalom = false;
    Allapot a = Allapot::Normal;
    qsizetype kezdet = m_pos;
    const auto megtart = [&] { ut.append(m_puffer.constData() + kezdet, m_pos - kezdet); };
    for (;;) {
        // Three bytes of look-ahead: "--" + blank, "/*!", a backslash and its character.
        if (m_puffer.size() - m_pos < 4 && !m_vege) {
            // The span since kezdet is saved before toltes moves the buffer's bytes.
            if (megtartott(a))
                megtart();
            toltes();
            kezdet = m_pos;
            continue;
        }
        // A last statement without a semicolon is returned if it has content; blanks and comments
        // alone give false.
        if (m_pos >= m_puffer.size()) {
            if (megtartott(a))
                megtart();
            return tartalom;
        }
        const char* p = m_puffer.constData();
        const qsizetype meret = m_puffer.size();
        const char c = p[m_pos];
        const char c1 = m_pos + 1 < meret ? p[m_pos + 1] : '\0';
        const char c2 = m_pos + 2 < meret ? p[m_pos + 2] : '\0';
        const char c3 = m_pos + 3 < meret ? p[m_pos + 3] : '\0';
        switch (a) {
        case Allapot::Normal: {
            static const Kulonlegesek kulonleges;
            // Stops three bytes before the end of a buffer that can still grow, leaving those
            // bytes to the refill at the loop's top.
            const qsizetype hatar = meret - (m_vege ? 0 : 3);
            qsizetype i = m_pos;
            while (i < hatar && !kulonleges(p[i]))
                ++i;
            if (i > m_pos) {
                tartalom = true;
                m_pos = i;
                continue;
            }
            if (c == ';') {
                megtart();
                ++m_pos;
                kezdet = m_pos;
                // A semicolon after only blanks or comments, as in ";;", yields no statement: the
                // collected text is dropped.
                if (tartalom)
                    return true;
                ut.clear();
                continue;
            }
            // "--" opens a comment only before a blank or the end, so "a--1" stays as text.
            if (c == '#' || (c == '-' && c1 == '-' && (ures(c2) || c2 == '\0'))) {
                megtart();
                a = Allapot::SorMegjegyzes;
            } else if (c == '/' && c1 == '*' && c2 != '!' && !(c2 == 'M' && c3 == '!')) {
                megtart();
                ut += ' ';
                a = Allapot::BlokkMegjegyzes;
                m_pos += 2;
                continue;
            } else if (c == '\'') {
                a = Allapot::Aposztrof;
            } else if (c == '"') {
                a = Allapot::Idezojel;
            } else if (c == '`') {
                a = Allapot::Backtick;
            }
            // Only kept bytes that are not blank make the statement count as content.
            if (megtartott(a) && !ures(c))
                tartalom = true;
            ++m_pos;
            break;
        }
        case Allapot::Aposztrof:
        case Allapot::Idezojel: {
            const char zaro = a == Allapot::Aposztrof ? '\'' : '"';
            qsizetype i = m_pos;
            const qsizetype hatar = meret - (m_vege ? 0 : 3);
            while (i < hatar && p[i] != zaro && p[i] != '\\')
                ++i;
            m_pos = i;
            if (i >= hatar)
                continue;
            // A backslash and the byte after it are passed over together, so \' does not close the
            // literal.
            if (p[i] == '\\') {
                m_pos = std::min(i + 2, meret);
            } else {
                a = Allapot::Normal;
                ++m_pos;
            }
            break;
        }
        case Allapot::Backtick:
            if (c == '`')
                a = Allapot::Normal;
            ++m_pos;
            break;
        case Allapot::SorMegjegyzes:
            ++m_pos;
            if (c == '\n') {
                a = Allapot::Normal;
                kezdet = m_pos - 1; // keeps the line break between the two parts
            }
            break;
        case Allapot::BlokkMegjegyzes:
            if (c == '*' && c1 == '/') {
                m_pos += 2;
                a = Allapot::Normal;
                kezdet = m_pos;
            } else {
                ++m_pos;
            }
            break;
        }
    }
}

} // namespace platform::db
