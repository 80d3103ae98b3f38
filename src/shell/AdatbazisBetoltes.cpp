#include "shell/AdatbazisBetoltes.h"

#include "shell/AdatbazisCsere.h"
#include "shell/MentesFuttatas.h"
#include "shell/MentesNevek.h"
#include "kozos/Segedrutinok.h"
#include "kozos/Szolgaltatasok.h"
#include "platform/text/Dates.h"
#include "platform/ui/Messages.h"
#include "platform/zip/Zip.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace shell {

void AdatbazisBetoltes::varakozas(const QString& szoveg) const
{
    if (m_varakozas)
        m_varakozas(szoveg);
}

namespace {
// Shares of the whole: the safety backup, then the archive's dump, then the restore.
constexpr int kMentesVege = 40;
constexpr int kKibontasVege = 45;
// The scratch folder of a restore inside "mentes_work": the archive's dump and the folder of
// the restore's own server. Nothing else is ever written there, so whatever is found in it
// at start-up was left by a killed program.
constexpr auto kBetoltoMappa = "betoltes";
constexpr auto kSzerverMappa = "szerver";

QString betoltoMappa(const QString& munkakonyvtar)
{
    return QDir(MentesNevek::munkaMappa(munkakonyvtar)).filePath(QLatin1String(kBetoltoMappa));
}
// A workshop's dump of many years is a few hundred MB: an archive whose dump would unpack to
// more is not a backup of this program, and is not unpacked at all.
constexpr qint64 kLegnagyobbDump = qint64(2) << 30;
} // namespace

void AdatbazisBetoltes::haladas(int szazalek) const
{
    if (m_haladas)
        m_haladas(szazalek);
}

QString AdatbazisBetoltes::kerdes(const QString& fajl)
{
    const QFileInfo info(fajl);
    const QDateTime ido = info.lastModified();
    return QStringLiteral("Valóban visszatölti ezt az adatmentést?\r") + info.fileName() +
           QStringLiteral("\rKészült: ") + platform::dateText(ido.date()) + u' ' +
           ido.time().toString(QStringLiteral("HH:mm")) +
           QStringLiteral("\rA program minden jelenlegi adata helyére a mentés adatai kerülnek. "
                          "Előtte a jelenlegi adatokról biztonsági mentés készül a \"mentes\" "
                          "mappába.");
}

QString AdatbazisBetoltes::biztonsagiMentes()
{
    MentesFuttatas mentes(m_db, m_b, m_varakozas);
    mentes.setHaladas(haladasResz(m_haladas, 0, kMentesVege));
    const auto e = mentes.biztonsagiFuttatas(m_ora(), MentesNevek::kBiztonsagiElotag);
    if (e.sikeres)
        return e.utvonal;
    haladas(0);
    platform::ui::error(QString::fromUtf8(kBiztonsagiSikertelen) + u'\r' +
                        QString::fromUtf8(kValtozatlan) + u'\r' + e.hiba);
    return {};
}

QString AdatbazisBetoltes::kezdoSzoveg(const QString& munkakonyvtar)
{
    return QDir::toNativeSeparators(MentesNevek::mentesMappa(munkakonyvtar) + u'/') +
           QStringLiteral("*.zip");
}

void AdatbazisBetoltes::felbehagyottTorlese(const QString& munkakonyvtar)
{
    QDir(betoltoMappa(munkakonyvtar)).removeRecursively();
}

QString AdatbazisBetoltes::nevEllenorzes(const QString& szoveg)
{
    const QString nev = kozos::Szolgaltatasok::idezojelVagas(szoveg);
    const QString jel = MentesNevek::visszatoltesiJel(m_b);
    if (!nev.contains(jel) && !nev.contains(QStringLiteral("*.zip")))
        platform::ui::warning(
            QStringLiteral("Valóban ezt a mentést fájlt kivánja betölteni ?\rNem szerepel a "
                           "megnevezésében a ") +
            jel + QStringLiteral(" kifejezés.") + u'\r' +
            QStringLiteral("Elképzelhető hogy ez egy másik Dorvmark program mentése."));
    return nev;
}

AdatbazisBetoltes::Kimenet AdatbazisBetoltes::beolvasas(const QString& fajl)
{
    if (fajl.contains(u'*') || !QFileInfo(fajl).isFile()) {
        platform::ui::info(QString::fromUtf8(kIsmeretlen) + fajl);
        return Kimenet::Ismeretlen;
    }
    if (!platform::ui::askDestructive(kerdes(fajl)))
        return Kimenet::Megszakitva;
    // The way back comes first: without it nothing is overwritten.
    const QString biztonsagi = biztonsagiMentes();
    if (biztonsagi.isEmpty())
        return Kimenet::Sikertelen;
    varakozas(QString::fromUtf8(kFolyamatban));
    const QString mappa = betoltoMappa(m_b.munkakonyvtar);
    const QString munka = QDir(mappa).filePath(QLatin1String(MentesNevek::kDumpNev));
    const auto megszakitva = [this] {
        if (m_megszakitas)
            m_megszakitas->ellenorzes();
    };
    int bejegyzesek = 0;
    try {
        megszakitva();
        // The safety backup's dump: its archive holds it.
        QFile::remove(MentesNevek::dumpFajl(m_b.munkakonyvtar));
        QDir(mappa).removeRecursively();
        if (!QDir().mkpath(mappa))
            throw kozos::FajlHiba(QStringLiteral("A munkamappa nem hozható létre: %1").arg(mappa));
        bejegyzesek = platform::zip::extractEntry(
            fajl, QString::fromLatin1(MentesNevek::kDumpNev), munka, kLegnagyobbDump);
        megszakitva();
        haladas(kKibontasVege);
        AdatbazisCsere csere(m_db);
        csere.setKorlatok(m_korlatok);
        csere.idegenBetoltes(munka, QDir(mappa).filePath(QLatin1String(kSzerverMappa)),
                             haladasResz(m_haladas, kKibontasVege, 100), m_megszakitas);
        QDir(mappa).removeRecursively();
    } catch (const Megszakitva&) {
        QDir(mappa).removeRecursively();
        varakozas({});
        haladas(0);
        platform::ui::info(QString::fromUtf8(kMegszakitva) + u'\r' +
                           QString::fromUtf8(kValtozatlan));
        return Kimenet::Megszakitva;
    } catch (const std::exception& x) {
        QDir(mappa).removeRecursively();
        varakozas({});
        haladas(0);
        platform::ui::error(QString::fromUtf8(kSikertelen) + u'\r' +
                            QString::fromUtf8(kValtozatlan) + u'\r' + QString::fromUtf8(x.what()));
        return Kimenet::Sikertelen;
    }
    varakozas({});
    // Only the dump is read from the archive, whatever else it holds.
    platform::ui::info(QString::fromUtf8(kSikeres) + QStringLiteral("1 adatfile, a  ") +
                       QString::number(bejegyzesek) + QStringLiteral(" adatfile-ből.") + u'\r' +
                       QString::fromUtf8(kBiztonsagiMentes) +
                       QDir::toNativeSeparators(biztonsagi));
    return Kimenet::Betoltve;
}

void AdatbazisBetoltes::befejezes()
{
    m_b.mentes_nelkuli_kilepes = true;
    platform::ui::info(QString::fromUtf8(kUjrainditas));
}

} // namespace shell
