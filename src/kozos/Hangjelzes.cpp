#include "kozos/Hangjelzes.h"

namespace kozos {

namespace {
constexpr auto kHangok = "SELECT KOD, HANGFILE FROM hang ORDER BY id";
} // namespace

QString Hangjelzes::hangfajl(const QString& dallam)
{
    // The lookup of the program's other searches: the first cue, in table order, whose name
    // begins with `dallam`, ignoring case; none found leaves the first row.
    const auto sorok = m_db.select(QString::fromLatin1(kHangok));
    if (sorok.empty())
        return {};
    for (const auto sor : sorok) {
        if (sor.text(QStringLiteral("KOD")).startsWith(dallam, Qt::CaseInsensitive))
            return sor.text(QStringLiteral("HANGFILE")).trimmed();
    }
    return sorok.first().text(QStringLiteral("HANGFILE")).trimmed();
}

void Hangjelzes::hang(const QString& dallam)
{
    const QString fajl = hangfajl(dallam);
    if (!fajl.isEmpty())
        m_lejatszo.play(fajl);
}

} // namespace kozos
