/*
 * Makes the main window's own backups and records failures of the closing one. Names come from
 * `MentesNevek`, and an archive already in the backup folder under that name stops a second one.
 * `MentesFuttatas` writes the archive. A closing failure is appended to two files: the log keeps
 * every failure, while the other holds only those not yet shown. `elozoHibakJelzese` reads and
 * deletes the second file at the next start.
 */
#include "app/NapiMentes.h"

#include "shell/MentesFuttatas.h"
#include "shell/MentesNevek.h"
#include "platform/ui/Messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace app {

namespace {

bool hozzafuz(const QString& fajl, const QByteArray& szoveg)
{
    QFile f(fajl);
    // A short write counts as failure; `naplozas` ignores the result, so a log that cannot be
    // written is lost silently.
    return f.open(QIODevice::WriteOnly | QIODevice::Append) && f.write(szoveg) == szoveg.size();
}

} // namespace

NapiMentes::Kimenet NapiMentes::gyorsMentes(const QDateTime& most)
{
    const QString nev = shell::MentesNevek::gyorsNev(m_b, most);
    if (QFileInfo::exists(QDir(shell::MentesNevek::mentesMappa(m_b.munkakonyvtar)).filePath(nev)))
        return Kimenet::MarLetezik;
    return shell::MentesFuttatas(m_db, m_b, m_varakozas).futtatas(nev).sikeres ? Kimenet::Megirva
                                                                        : Kimenet::Sikertelen;
}

NapiMentes::Kimenet NapiMentes::zarasiMentes(const QString& fejlesztoi_jelzo, const QDate& ma)
{
    // An empty `fejlesztoi_jelzo` never causes a skip; only an existing file with that name does.
    if (!m_b.sikeres_indulas || m_b.mentes_nelkuli_kilepes ||
        (!fejlesztoi_jelzo.isEmpty() && QFileInfo::exists(fejlesztoi_jelzo)))
        return Kimenet::Kihagyva;
    const QString nev = shell::MentesNevek::automatikusNev(m_b, ma);
    // The try block covers the existence check and the backup, so no exception leaves this
    // function.
    try {
        if (QFileInfo::exists(QDir(shell::MentesNevek::mentesMappa(m_b.munkakonyvtar)).filePath(nev)))
            return Kimenet::MarLetezik;
        const auto e = shell::MentesFuttatas(m_db, m_b, m_varakozas).futtatas(nev, {}, false);
        if (e.sikeres)
            return Kimenet::Megirva;
        naplozas(nev, e.hiba);
    } catch (const std::exception& x) {
        naplozas(nev, QString::fromUtf8(x.what()));
    } catch (...) {
        naplozas(nev, QStringLiteral("ismeretlen hiba"));
    }
    return Kimenet::Sikertelen;
}

void NapiMentes::naplozas(const QString& nev, const QString& hiba) const
{
    const QDir dir(m_b.munkakonyvtar);
    const QByteArray sor =
        (QDateTime::currentDateTime().toString(QStringLiteral("yyyy.MM.dd. HH:mm:ss")) +
         QStringLiteral("  ") + nev + QStringLiteral(": ") +
         QString(hiba).replace(u'\r', u' ').replace(u'\n', u' ') + u'\n')
            .toUtf8();
    hozzafuz(dir.filePath(QString::fromLatin1(kHibanaplo)), sor);
    hozzafuz(dir.filePath(QString::fromLatin1(kJelzetlen)), sor);
}

QString NapiMentes::elozoHibakJelzese(const QString& munkakonyvtar)
{
    const QDir dir(munkakonyvtar);
    QFile jelzetlen(dir.filePath(QString::fromLatin1(kJelzetlen)));
    if (!jelzetlen.open(QIODevice::ReadOnly))
        return {};
    const QString sorok = QString::fromUtf8(jelzetlen.readAll()).trimmed();
    jelzetlen.close();
    // The file is removed after it is read, so each failure is shown at one start only.
    jelzetlen.remove();
    // A file that holds only whitespace gives no warning and returns an empty text.
    if (sorok.isEmpty())
        return {};
    const QString szoveg =
        QStringLiteral("A program bezárásakor az automatikus adatmentés nem sikerült:\r") +
        QString(sorok).replace(u'\n', u'\r') + QStringLiteral("\rA hibák naplója: ") +
        QDir::toNativeSeparators(dir.filePath(QString::fromLatin1(kHibanaplo)));
    platform::ui::warning(szoveg);
    return szoveg;
}

} // namespace app
