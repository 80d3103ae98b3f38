/*
 * Prepares each NAV test against a fake NAV server. It points the client at the fake through
 * environment variables, upgrades the test database and fills in the company settings. It then
 * saves the fake technical user's credentials under the key file named by kliensBeallitas, and
 * inserts two customers, one with a tax number and one with an empty one. Helper methods insert
 * invoices, read back log rows and header columns, collect the XML work files, check for leaked
 * secrets and list the operations the fake received.
 */
#include "NavTesztAlap.h"

#include "nav/SzamlaAdatXml.h"
#include "nav/TechnikaiFelhasznalo.h"

#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>

NavTesztAlap::NavTesztAlap()
{
    // Both variables are set here and removed in the destructor, so they exist only for the
    // lifetime of this fixture.
    qputenv("MUHELY_NAV_URL", fake.alapCim().toLocal8Bit());
    qputenv("MUHELY_NAV_CAFILE", fake.caFajl().toLocal8Bit());
    t.upgrade();
    b.munkakonyvtar = munka.path();
    b.sajat_nev = QStringLiteral("Minta Autójavító Kft.");
    b.sajat_adoszam = fake.felhasznalo().adoszam + QStringLiteral("-2-13");
    b.sajat_irszam_varos = QStringLiteral("1111 Budapest");
    b.sajat_cim = QStringLiteral("Fő utca 1.");
    b.sajat_orszagkod = QStringLiteral("HU");
    b.nullkulcs_ertelmezes = QStringLiteral("AAM");
    b.nav_szoftver_azonosito = QStringLiteral("HU00000000MUHELY01");
    b.nav_szoftver_nev = QStringLiteral("MUHELY");
    const FakeNavFelhasznalo& f = fake.felhasznalo();
    // The key file path comes from kliensBeallitas, so any client built later from the same
    // settings finds these saved credentials.
    nav::TechnikaiFelhasznalo(db, kliensBeallitas().kulcsFajl)
        .ment({f.login, f.jelszo, f.alairoKulcs, f.csereKulcs});
    db.exec("INSERT INTO ugyfelek (KOD, NEV1, IRSZAM, VAROS, CIM, ORSZAGKOD, ADOSZAM, "
            "maganszemely) VALUES ('00001', 'Gyors Fuvar Kft.', '6720', 'Szeged', "
            "'Kossuth u. 5.', 'HU', '11223344-2-06', 0), "
            "('00009', 'Adószám Nélkül Kft.', '6720', 'Szeged', 'Fő u. 2.', 'HU', '', 0)");
}

NavTesztAlap::~NavTesztAlap()
{
    qunsetenv("MUHELY_NAV_URL");
    qunsetenv("MUHELY_NAV_CAFILE");
}

nav::KliensBeallitasok NavTesztAlap::kliensBeallitas() const
{
    nav::KliensBeallitasok k;
    // Every timeout is 1.5 seconds, so a request the fake does not answer fails quickly.
    k.tokenIdokorlatMs = 1500;
    k.bekuldesIdokorlatMs = 1500;
    k.statuszIdokorlatMs = 1500;
    k.lekerdezesIdokorlatMs = 1500;
    k.adozoIdokorlatMs = 1500;
    k.xsdMappa = QStringLiteral(MUHELY_NAV_SCHEMAS);
    k.kulcsFajl = kulcsMappa.filePath(QStringLiteral("nav_kulcs.bin"));
    return k;
}

void NavTesztAlap::ervenyesSzamla(const QString& kod, const QString& fajta,
                                  const QString& storno)
{
    const auto tablak = nav::SzamlaAdatXml::tablak(fajta);
    ASSERT_TRUE(tablak);
    // For example, kod "123" with fajta "BSZ" gives "123/S"; any other fajta is appended as-is
    // after a slash.
    const QString hosszu = kod + (fajta == u"BSZ" ? QStringLiteral("/S") : u'/' + fajta);
    // A non-empty storno negates both quantities and both totals. Net is 2 × 12000 + 1.5 × 8000 =
    // 36000, and 27% of that is 9720.
    const double elojel = storno.isEmpty() ? 1 : -1;
    db.exec(QStringLiteral("INSERT INTO %1 (KOD, NEV, KESZLET, EGYSEGAR, MEGYSEG, afa) VALUES "
                           "(?, 'Fékbetét', ?, 12000, 'Darab', 27), "
                           "(?, 'Szerelés', ?, 8000, 'óra', 27)")
                .arg(tablak->tetel),
            {kod, 2 * elojel, kod, 1.5 * elojel});
    db.exec(QStringLiteral("INSERT INTO %1 (KOD, KOD_HOSSZU, DATUM, TELJ_DAT, FIZ_HAT, FIZMOD, "
                           "STORNO, AVKOD, SZAMLFT, AFA_ERTEK, DEVIZAKOD, ARFOLYAM, LEZARVA, "
                           "NAV_STATUS, SIKER_BEK) "
                           "VALUES (?, ?, ?, ?, ?, 'Átutalás', ?, '00001', ?, ?, '', 0, '', '', "
                           "'')")
                .arg(tablak->fej),
            {kod, hosszu, QDate(2026, 3, 2), QDate(2026, 3, 1), QDate(2026, 3, 10), storno,
             36000 * elojel, 9720 * elojel});
}

void NavTesztAlap::ervenytelenSzamla(const QString& kod)
{
    // The invoice is re-pointed to customer 00009, whose tax number is empty. The UPDATE only
    // touches mszkifej, so it affects an invoice only if its header was written there.
    ervenyesSzamla(kod);
    db.exec("UPDATE mszkifej SET AVKOD = '00009' WHERE KOD = ?", {kod});
}

quint32 NavTesztAlap::naploSor(const QString& szamlaszam, const QString& tranzakcio,
                               const QString& eredmeny)
{
    db.exec("INSERT INTO nav_online_szamlak (szamlaszam, tranzakction_id, result_kod) "
            "VALUES (?, ?, ?)",
            {szamlaszam, tranzakcio, eredmeny});
    // The new row's id is narrowed to quint32 so callers can pass it straight to naplo.
    return quint32(db.lastInsertId());
}

QString NavTesztAlap::naplo(quint32 id, const QString& oszlop)
{
    return db.select("SELECT * FROM nav_online_szamlak WHERE id = ?", {id}).first().text(oszlop);
}

QString NavTesztAlap::fejlec(const QString& tabla, const QString& kod, const QString& oszlop)
{
    return db.select(QStringLiteral("SELECT * FROM %1 WHERE KOD = ?").arg(tabla), {kod})
        .first()
        .text(oszlop);
}

int NavTesztAlap::naploSorokSzama()
{
    return db.scalar("SELECT COUNT(*) FROM nav_online_szamlak").toInt();
}

QList<QPair<QString, QByteArray>> NavTesztAlap::munkaFajlok() const
{
    QList<QPair<QString, QByteArray>> lista;
    // Only files under xml_most in the work directory are collected, including subdirectories;
    // files that cannot be opened are skipped.
    QDirIterator it(QDir(munka.path()).filePath(QStringLiteral("xml_most")), QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly))
            lista.append({f.fileName(), f.readAll()});
    }
    return lista;
}

// Returns true if the password or either key appears anywhere in the given bytes, compared as
// UTF-8.
bool NavTesztAlap::titkotTartalmaz(const QByteArray& szoveg) const
{
    const FakeNavFelhasznalo& f = fake.felhasznalo();
    for (const QString& titok : {f.jelszo, f.alairoKulcs, f.csereKulcs})
        if (szoveg.contains(titok.toUtf8()))
            return true;
    return false;
}

QStringList NavTesztAlap::muveletek() const
{
    QStringList l;
    // The operation names follow the order in which fake.keresek() lists the requests.
    for (const FakeNavKeres& k : fake.keresek())
        l << k.muvelet;
    return l;
}
