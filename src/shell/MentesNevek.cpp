#include "shell/MentesNevek.h"

#include "kozos/Segedrutinok.h"

#include <QDir>
#include <QFileInfo>

namespace shell {

namespace {

QString datum(const QDate& nap)
{
    return kozos::nullakkal_kiegeszit(nap.year() % 100, 2) + kozos::nullakkal_kiegeszit(nap.month(), 2) +
           kozos::nullakkal_kiegeszit(nap.day(), 2);
}

QString ora_perc(const QTime& ido)
{
    return kozos::nullakkal_kiegeszit(ido.hour(), 2) + kozos::nullakkal_kiegeszit(ido.minute(), 2);
}

} // namespace

QString MentesNevek::ablak_nev(const kozos::Beallitasok& b, const QDateTime& ido)
{
    return u'm' + datum(ido.date()) + u'_' + ora_perc(ido.time()) + b.mentes_kiegeszites + u'_' +
           b.mentes_termekkod + QStringLiteral("_mdp") + b.mentes_verzio + QStringLiteral(".zip");
}

QString MentesNevek::gyors_nev(const kozos::Beallitasok& b, const QDateTime& ido)
{
    return u'A' + datum(ido.date()) + u'_' + ora_perc(ido.time()) + b.mentes_kiegeszites + u'_' +
           b.mentes_termekkod + b.mentes_verzio + QStringLiteral(".zip");
}

QString MentesNevek::automatikus_nev(const kozos::Beallitasok& b, const QDate& nap)
{
    return u'A' + datum(nap) + u'_' + b.mentes_kiegeszites + u'_' + b.mentes_termekkod +
           b.mentes_verzio + QStringLiteral(".zip");
}

QString MentesNevek::visszatoltesi_jel(const kozos::Beallitasok& b)
{
    return b.mentes_kiegeszites + u'_' + b.mentes_termekkod + QStringLiteral("_mdp") +
           b.mentes_verzio.left(2);
}

QString MentesNevek::mentes_mappa(const QString& munkakonyvtar)
{
    return QDir(munkakonyvtar).filePath(QString::fromLatin1(kMentesMappa));
}

QString MentesNevek::munka_mappa(const QString& munkakonyvtar)
{
    return QDir(munkakonyvtar).filePath(QString::fromLatin1(kMunkaMappa));
}

QString MentesNevek::dump_fajl(const QString& munkakonyvtar)
{
    return QDir(munka_mappa(munkakonyvtar)).filePath(QString::fromLatin1(kDumpNev));
}

QString MentesNevek::legujabb_mentes(const QString& munkakonyvtar)
{
    const QFileInfoList zipek = QDir(mentes_mappa(munkakonyvtar))
                                    .entryInfoList({QStringLiteral("*.zip")}, QDir::Files, QDir::Time);
    return zipek.isEmpty() ? QString() : zipek.first().absoluteFilePath();
}

bool MentesNevek::mappak_letrehozasa(const QString& munkakonyvtar)
{
    const QDir dir(munkakonyvtar);
    return dir.mkpath(QString::fromLatin1(kMentesMappa)) &&
           dir.mkpath(QString::fromLatin1(kMunkaMappa));
}

bool MentesNevek::ervenyes_fajlnev(const QString& nev)
{
    return !nev.trimmed().isEmpty() && nev != QStringLiteral(".") && nev != QStringLiteral("..") &&
           !nev.contains(u'/') && !nev.contains(u'\\') && !nev.contains(u':');
}

} // namespace shell
