/*
 * Builds the backup archive names from a timestamp and the mentes_* settings, and builds the
 * folder and dump paths under the working directory. The name builders differ only in their first
 * letter or prefix, in whether the time and seconds appear, and in whether "_mdp" precedes the
 * version. szabadNev keeps a chosen name from landing on an existing file.
 */
#include "shell/MentesNevek.h"

#include "kozos/Segedrutinok.h"

#include <QDir>
#include <QFileInfo>

namespace shell {

namespace {

// Two-digit year, then month and day, each zero padded: 26 August 2021 gives "210826".
QString datum(const QDate& nap)
{
    return kozos::nullakkalKiegeszit(nap.year() % 100, 2) + kozos::nullakkalKiegeszit(nap.month(), 2) +
           kozos::nullakkalKiegeszit(nap.day(), 2);
}

QString oraPerc(const QTime& ido)
{
    return kozos::nullakkalKiegeszit(ido.hour(), 2) + kozos::nullakkalKiegeszit(ido.minute(), 2);
}

} // namespace

QString MentesNevek::ablakNev(const kozos::Beallitasok& b, const QDateTime& ido)
{
    return u'm' + datum(ido.date()) + u'_' + oraPerc(ido.time()) + b.mentes_kiegeszites + u'_' +
           b.mentes_termekkod + QStringLiteral("_mdp") + b.mentes_verzio + QStringLiteral(".zip");
}

QString MentesNevek::gyorsNev(const kozos::Beallitasok& b, const QDateTime& ido)
{
    return u'A' + datum(ido.date()) + u'_' + oraPerc(ido.time()) + b.mentes_kiegeszites + u'_' +
           b.mentes_termekkod + b.mentes_verzio + QStringLiteral(".zip");
}

QString MentesNevek::automatikusNev(const kozos::Beallitasok& b, const QDate& nap)
{
    return u'A' + datum(nap) + u'_' + b.mentes_kiegeszites + u'_' + b.mentes_termekkod +
           b.mentes_verzio + QStringLiteral(".zip");
}

QString MentesNevek::biztonsagiNev(const kozos::Beallitasok& b, const QDateTime& ido,
                                   const char* elotag)
{
    // Seconds are added so two safety backups made in the same minute still get different names.
    return QString::fromLatin1(elotag) + datum(ido.date()) + u'_' +
           oraPerc(ido.time()) + kozos::nullakkalKiegeszit(ido.time().second(), 2) +
           b.mentes_kiegeszites + u'_' + b.mentes_termekkod + QStringLiteral("_mdp") +
           b.mentes_verzio + QStringLiteral(".zip");
}

QString MentesNevek::szabadNev(const QString& mappa, const QString& nev)
{
    const QDir dir(mappa);
    // The number goes before ".zip": with "x.zip" and "x_2.zip" present the result is "x_3.zip"; a
    // name without ".zip" gets the extension only on the numbered candidates.
    const QString alap = nev.endsWith(QStringLiteral(".zip")) ? nev.chopped(4) : nev;
    QString jelolt = nev;
    for (int i = 2; QFileInfo::exists(dir.filePath(jelolt)); ++i)
        jelolt = alap + u'_' + QString::number(i) + QStringLiteral(".zip");
    return jelolt;
}

QString MentesNevek::visszatoltesiJel(const kozos::Beallitasok& b)
{
    // Only the first two characters of the version are used, so archives of versions "300" and
    // "301" carry the same mark.
    return b.mentes_kiegeszites + u'_' + b.mentes_termekkod + QStringLiteral("_mdp") +
           b.mentes_verzio.left(2);
}

QString MentesNevek::mentesMappa(const QString& munkakonyvtar)
{
    return QDir(munkakonyvtar).filePath(QString::fromLatin1(kMentesMappa));
}

QString MentesNevek::munkaMappa(const QString& munkakonyvtar)
{
    return QDir(munkakonyvtar).filePath(QString::fromLatin1(kMunkaMappa));
}

QString MentesNevek::dumpFajl(const QString& munkakonyvtar)
{
    return QDir(munkaMappa(munkakonyvtar)).filePath(QString::fromLatin1(kDumpNev));
}

QString MentesNevek::legujabbMentes(const QString& munkakonyvtar)
{
    // QDir::Time sorts by modification time, newest first, so the first entry is the most recent
    // archive.
    const QFileInfoList zipek = QDir(mentesMappa(munkakonyvtar))
                                    .entryInfoList({QStringLiteral("*.zip")}, QDir::Files, QDir::Time);
    return zipek.isEmpty() ? QString() : zipek.first().absoluteFilePath();
}

bool MentesNevek::mappakLetrehozasa(const QString& munkakonyvtar)
{
    const QDir dir(munkakonyvtar);
    // mkpath also succeeds on a folder that already exists; the work folder is not tried once
    // "mentes" fails.
    return dir.mkpath(QString::fromLatin1(kMentesMappa)) &&
           dir.mkpath(QString::fromLatin1(kMunkaMappa));
}

bool MentesNevek::ervenyesFajlnev(const QString& nev)
{
    // "." and ".." are refused because they name folders, and the colon is refused along with both
    // separators.
    return !nev.trimmed().isEmpty() && nev != QStringLiteral(".") && nev != QStringLiteral("..") &&
           !nev.contains(u'/') && !nev.contains(u'\\') && !nev.contains(u':');
}

} // namespace shell
