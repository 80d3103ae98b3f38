#include "kozos/Hangjelzes.h"

namespace kozos {

namespace {
// The first condition uses the index; the second makes the match exact (case, accents, blanks).
constexpr auto kHangfajl =
    "SELECT HANGFILE FROM hang WHERE KOD = ? AND KOD = BINARY ? ORDER BY id LIMIT 1";
} // namespace

QString Hangjelzes::hangfajl(const QString& dallam)
{
    return m_db.scalar(QString::fromLatin1(kHangfajl), {dallam, dallam}).toString().trimmed();
}

void Hangjelzes::hang(const QString& dallam)
{
    const QString fajl = hangfajl(dallam);
    if (!fajl.isEmpty())
        m_lejatszo.play(fajl);
}

} // namespace kozos
