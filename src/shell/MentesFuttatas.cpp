/*
 * Runs one backup: iras dumps the database into the work folder, then packs that dump as the
 * single entry kDumpNev of a zip archive in the target folder. It reports progress 0, 5, 70 and
 * 100 and shows a waiting text while the dump runs. futtatas shows the outcome to the user,
 * csendesFuttatas only returns it, and biztonsagiFuttatas first picks a free safety name in
 * "mentes". Failures caught in iras come back as an Eredmeny with sikeres false and hiba set, and
 * the user text goes out through mutatott.
 */
#include "shell/MentesFuttatas.h"

#include "platform/db/DumpWriter.h"
#include "shell/MentesNevek.h"
#include "kozos/Segedrutinok.h"
#include "platform/ui/Messages.h"
#include "platform/zip/Error.h"
#include "platform/zip/Zip.h"

#include <QDir>

namespace shell {

namespace {
// The dump is most of the work; the archive packs what it wrote.
constexpr int kMunkamappaKesz = 5;
// Progress after the dump; the zip step then fills 70 to 100.
constexpr int kDumpKesz = 70;
} // namespace

void MentesFuttatas::varakozas(const QString& szoveg) const
{
    if (m_varakozas)
        m_varakozas(szoveg);
}

void MentesFuttatas::haladas(int szazalek) const
{
    if (m_haladas)
        m_haladas(szazalek);
}

MentesFuttatas::Eredmeny MentesFuttatas::futtatas(const QString& nev, const QString& celmappa,
                                                  bool hibat_mutat)
{
    QString mutatott;
    Eredmeny e = iras(nev, celmappa, mutatott);
    if (!e.sikeres) {
        if (hibat_mutat)
            platform::ui::error(mutatott);
        return e;
    }
    const QString alap = MentesNevek::mentesMappa(m_b.munkakonyvtar);
    const QString mappa = celmappa.isEmpty() ? alap : celmappa;
    // The folders are compared by canonical path, so "mentes" reached through another spelling
    // still counts as the default, and the success text then leaves out the path.
    const bool masik_mappa = QDir(mappa).canonicalPath() != QDir(alap).canonicalPath();
    platform::ui::info(QString::fromUtf8(kSikeres) +
                       (masik_mappa ? u'\r' + QDir::toNativeSeparators(e.utvonal) : QString()));
    return e;
}

MentesFuttatas::Eredmeny MentesFuttatas::csendesFuttatas(const QString& nev,
                                                         const QString& celmappa)
{
    QString mutatott;
    return iras(nev, celmappa, mutatott);
}

MentesFuttatas::Eredmeny MentesFuttatas::biztonsagiFuttatas(const QDateTime& ido,
                                                            const char* elotag)
{
    const QString mappa = MentesNevek::mentesMappa(m_b.munkakonyvtar);
    return csendesFuttatas(
        MentesNevek::szabadNev(mappa, MentesNevek::biztonsagiNev(m_b, ido, elotag)));
}

MentesFuttatas::Eredmeny MentesFuttatas::iras(const QString& nev, const QString& celmappa,
                                              QString& mutatott)
{
    Eredmeny e;
    // Sets both texts and returns the result so far; on a bad name utvonal is still empty.
    const auto kudarc = [&](const QString& uzenet, const QString& hiba) {
        mutatott = uzenet;
        e.hiba = hiba;
        return e;
    };
    // A name that is blank or contains a separator or colon is refused before anything is written:
    // "a/b.zip" gives kHibasNev + "a/b.zip".
    if (!MentesNevek::ervenyesFajlnev(nev))
        return kudarc(QString::fromUtf8(kHibasNev) + nev, QString::fromUtf8(kHibasNev) + nev);

    const QString mappa =
        celmappa.isEmpty() ? MentesNevek::mentesMappa(m_b.munkakonyvtar) : celmappa;
    e.utvonal = QDir(mappa).filePath(nev);
    const QString dump = MentesNevek::dumpFajl(m_b.munkakonyvtar);

    haladas(0);
    varakozas(QString::fromUtf8(kFolyamatban));
    try {
        if (!QDir().mkpath(MentesNevek::munkaMappa(m_b.munkakonyvtar)))
            throw kozos::FajlHiba(QStringLiteral("A munkamappa nem hozható létre: %1")
                               .arg(MentesNevek::munkaMappa(m_b.munkakonyvtar)));
        haladas(kMunkamappaKesz);
        platform::db::DumpWriter(m_db).write(dump);
    } catch (const std::exception& x) {
        // The waiting text is cleared on failure too; the user gets kSikertelen, a line break and
        // the error text.
        varakozas({});
        const QString hiba = QString::fromUtf8(x.what());
        return kudarc(QString::fromUtf8(kSikertelen) + u'\r' + hiba, hiba);
    }
    varakozas({});
    haladas(kDumpKesz);

    try {
        // The target folder is created only after the dump succeeded; a zip failure shows only
        // kSikertelen to the user, with the detail kept in hiba.
        if (!QDir().mkpath(mappa))
            throw platform::zip::Error(QStringLiteral("A mappa nem hozható létre: %1").arg(mappa));
        platform::zip::writeSingleEntry(e.utvonal, QString::fromLatin1(MentesNevek::kDumpNev),
                                        dump);
    } catch (const platform::zip::Error& x) {
        return kudarc(QString::fromUtf8(kSikertelen), x.message());
    }
    haladas(100);
    e.sikeres = true;
    return e;
}

} // namespace shell
