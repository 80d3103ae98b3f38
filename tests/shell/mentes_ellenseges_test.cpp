// Restoring archives made to reach past the database being loaded: other databases, the live
// tables around a refused statement, files outside the working folder, a zip bomb.
#include "shell/AdatbazisBetoltes.h"
#include "kozos/Beallitasok.h"
#include "platform/db/DumpWriter.h"
#include "platform/db/Error.h"
#include "platform/db/SqlText.h"
#include "shell/MentesFuttatas.h"
#include "shell/MentesNevek.h"
#include "support/MentesMinta.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <zlib.h>

#include <gtest/gtest.h>

using shell::AdatbazisBetoltes;
using shell::MentesNevek;

namespace {

// Tests that restoring an archive through AdatbazisBetoltes keeps a hostile dump inside the
// database it loads. SetUp makes a real backup of a database holding one customer and writes a
// marker file. Each test then packs that dump, plus added statements, into a zip and runs
// beolvasas. It checks the outcome and the second message shown. It also checks that the live
// tables, two other databases, an outside folder and the working folder are as they were. For the
// oversized-archive case, the ZIP records are written byte by byte.
QByteArray olvas(const QString& fajl)
{
    QFile f(fajl);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Appends the low 16 bits of v, low byte first, as ZIP fields require: le16(b, 0x0201) adds 0x01
// then 0x02, and anything above bit 15 is dropped.
void le16(QByteArray& b, quint32 v)
{
    b += char(v & 0xff);
    b += char((v >> 8) & 0xff);
}

void le32(QByteArray& b, quint32 v)
{
    // The low half goes first, so le32(b, 0x04034b50) yields the bytes 50 4b 03 04.
    le16(b, v & 0xffff);
    le16(b, v >> 16);
}

// An archive whose one entry "mydump1.sql" inflates to `darab` MiB of ";\n": each MiB is the
// same run of deflate blocks, so a few MB of archive stand for gigabytes, as in a zip bomb.
// Its headers give the entry's size as `bevallott` bytes (0: the true size).
void bomba(const QString& utvonal, quint32 darab, quint32 bevallott = 0)
{
    // 1 << 19 copies of the two-byte ";\n" make exactly 2^20 bytes, so each repeated block below
    // inflates to one MiB.
    const QByteArray mib = QByteArray(";\n").repeated(1 << 19);
    z_stream z{};
    // windowBits -15 selects raw deflate, with no zlib header or trailer, which is what a ZIP
    // entry of method 8 holds.
    ASSERT_EQ(deflateInit2(&z, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY), Z_OK);
    QByteArray blokk(64 << 10, Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(mib.constData()));
    z.avail_in = uInt(mib.size());
    z.next_out = reinterpret_cast<Bytef*>(blokk.data());
    z.avail_out = uInt(blokk.size());
    ASSERT_EQ(deflate(&z, Z_FULL_FLUSH), Z_OK); // byte-aligned, no reference to earlier data
    // Every input byte must have gone into the 64 KiB buffer in one call, or the repeated block
    // would not stand for a whole MiB.
    ASSERT_EQ(z.avail_in, 0u);
    // Keeps only the compressed bytes that were actually written.
    blokk.truncate(blokk.size() - qsizetype(z.avail_out));
    deflateEnd(&z);
    const QByteArray adat = blokk.repeated(darab) + QByteArray("\x03\x00", 2); // the last block
    // The CRC of the full inflated data is built without inflating it: crc32_combine appends the
    // CRC of one more mib.size() bytes each round, so darab 2049 takes 2049 rounds.
    const uLong egy = crc32(0, reinterpret_cast<const Bytef*>(mib.constData()), uInt(mib.size()));
    uLong crc = 0;
    for (quint32 i = 0; i < darab; ++i)
        crc = crc32_combine(crc, egy, mib.size());
    // darab << 20 is the true size: 2049 gives 2,148,532,224 bytes, which still fits in quint32,
    // while darab of 4096 or more would wrap to a wrong size.
    const quint32 meret = bevallott != 0 ? bevallott : darab << 20;
    const QByteArray nev = "mydump1.sql";
    // Writes the fields shared by the local and central headers: version 20, flags 0, method 8
    // (deflate), time and date 0, CRC, compressed size, stated size, name length and no extra
    // field.
    const auto fej = [&](QByteArray& b) {
        le16(b, 20);
        le16(b, 0);
        le16(b, 8);
        le32(b, 0);
        le32(b, quint32(crc));
        le32(b, quint32(adat.size()));
        le32(b, meret);
        le16(b, quint16(nev.size()));
        le16(b, 0);
    };
    QByteArray zip;
    // Local file header signature; the entry's name and data follow it at offset 0.
    le32(zip, 0x04034b50);
    fej(zip);
    zip += nev + adat;
    // The central directory starts where the data ends; this offset is written into the end
    // record.
    const quint32 kozponti = quint32(zip.size());
    // The central header adds a "version made by" field before the shared fields.
    le32(zip, 0x02014b50);
    le16(zip, 20);
    fej(zip);
    for (int i = 0; i < 4; ++i)
        le16(zip, 0); // comment, disk, internal attributes, half of the external ones
    // The second half of the external attributes.
    le16(zip, 0);
    le32(zip, 0); // the local header's offset
    zip += nev;
    const quint32 kozpontiMeret = quint32(zip.size()) - kozponti;
    // End of central directory record: two zero disk numbers, one entry on this disk and one in
    // all, then the directory's size and offset and an empty comment.
    le32(zip, 0x06054b50);
    le32(zip, 0);
    le16(zip, 1);
    le16(zip, 1);
    le32(zip, kozpontiMeret);
    le32(zip, kozponti);
    le16(zip, 0);
    QFile f(utvonal);
    // ASSERT_* inside a void helper returns from the helper only; the calling test carries on
    // unless it checks for fatal failures.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(zip), zip.size());
}

} // namespace

// The fixture holds one real backup script (dump), the names of two other databases, a marker file
// outside the working folder and a separate outside folder (kulso).
class EllensegesMentesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        t.upgrade();
        // The working folder and kulso are siblings inside the temporary folder, so any file that
        // appears in kulso was written outside the working folder.
        b.munkakonyvtar = mappa.filePath("munka");
        QDir().mkpath(b.munkakonyvtar);
        QDir().mkpath(kulso);
        db.exec("INSERT INTO ugyfelek (KOD, NEV1) VALUES ('00001', 'Eredeti Éva')");
        // The dump is read back only after a successful backup; otherwise it stays empty and the
        // ASSERT below stops the fixture.
        dump = (shell::MentesFuttatas(db, b).futtatas("m210826_1530_kolvrx_mdp300.zip").sikeres)
                   ? olvas(MentesNevek::dumpFajl(b.munkakonyvtar))
                   : QByteArray();
        ASSERT_FALSE(dump.isEmpty());
        QFile titok(titokFajl);
        ASSERT_TRUE(titok.open(QIODevice::WriteOnly));
        titok.write("TITOK-FAJL");
        // Drops the backup's own messages, so the tests count only what the restore shows.
        uzenetek.clear();
    }

    // Other databases of the same server, which no backup may reach.
    void idegenLetrehozasa()
    {
        // Each database is dropped before it is created, so leftovers from an earlier run or an
        // earlier case do not matter; the second name begins with a digit and is quoted.
        for (const QString& nev : {idegen, idegenSzammal}) {
            db.exec("DROP DATABASE IF EXISTS " + platform::db::quoteIdentifier(nev));
            db.exec("CREATE DATABASE " + platform::db::quoteIdentifier(nev));
            db.exec("CREATE TABLE " + platform::db::quoteIdentifier(nev) +
                    ".t (id int PRIMARY KEY, adat varchar(40))");
            db.exec("INSERT INTO " + platform::db::quoteIdentifier(nev) +
                    ".t VALUES (1, 'TITOK-ADAT')");
        }
    }

    void TearDown() override
    {
        for (const QString& nev : {idegen, idegenSzammal})
            db.exec("DROP DATABASE IF EXISTS " + platform::db::quoteIdentifier(nev));
    }

    QString zip(const QString& nev) const { return mappa.filePath(nev); }

    // The live database's tables as comparable text.
    std::string allapot()
    {
        QStringList sorok;
        const auto a = adatbazis_allapot(db);
        for (auto i = a.begin(); i != a.end(); ++i)
            sorok << i.key() + u' ' + i.value();
        return sorok.join(u'\n').toStdString();
    }

    // The other databases' tables and their rows, or "hiányzik".
    std::string idegenSorok()
    {
        QStringList sorok;
        for (const QString& nev : {idegen, idegenSzammal}) {
            // If a database or its table has gone, the select throws, and "hiányzik" is recorded
            // instead, so the text differs rather than the test aborting.
            try {
                for (const auto sor : db.select("SELECT id, adat FROM " +
                                                platform::db::quoteIdentifier(nev) + ".t"))
                    sorok << nev + u':' + sor.text("id") + u':' + sor.text("adat");
            } catch (const platform::db::Error&) {
                sorok << nev + QStringLiteral(": hiányzik");
            }
            // The table list is added so that a new table such as lopott also changes the text.
            sorok << adatbazisTablak(nev);
        }
        return sorok.join(u'\n').toStdString();
    }

    QStringList adatbazisTablak(const QString& nev)
    {
        QStringList tablak;
        for (const auto sor : db.select("SELECT TABLE_NAME FROM information_schema.TABLES "
                                        "WHERE TABLE_SCHEMA = ? ORDER BY 1",
                                        {nev}))
            tablak << sor.text("TABLE_NAME");
        return tablak;
    }

    // Everything the live database holds, as the program's own backup writes it.
    QByteArray eloAdatok()
    {
        const QString fajl = mappa.filePath("elo.sql");
        platform::db::DumpWriter(db).write(fajl);
        return olvas(fajl);
    }

    TestDatabase t;
    platform::db::Connection& db = t.db();
    QTemporaryDir mappa;
    kozos::Beallitasok b;
    ScriptedMessages uzenetek;
    QByteArray dump;
    // The process id in the name keeps test runs on one server apart.
    const QString idegen = QStringLiteral("idegen_%1").arg(QCoreApplication::applicationPid());
    const QString idegenSzammal =
        QStringLiteral("9idegen_%1").arg(QCoreApplication::applicationPid());
    const QString titokFajl = mappa.filePath("titok.txt");
    const QString kulso = mappa.filePath("kulso");
};

TEST_F(EllensegesMentesTest, a_dump_reaches_nothing_beyond_the_database_it_loads)
{
    struct Eset {
        const char* nev;
        QByteArray szkript;
        bool betoltodik; ///< the restore may succeed, without what the dump reached for
    };
    // The live database's own name, used to qualify the dropped table in the first case.
    const QByteArray elo = t.name().toUtf8();
    const QByteArray ide = idegen.toUtf8();
    const QByteArray ide9 = idegenSzammal.toUtf8();
    const QList<Eset> esetek = {
        {"ANSI_QUOTES: a live table dropped, then a refused statement",
         dump + "SET SQL_MODE='ANSI_QUOTES';\nDROP TABLE \"" + elo + "\".\"orszagok\";\n"
                "SELEKT 1;\n",
         false},
        {"ANSI_QUOTES: writes into another database",
         dump + "SET SQL_MODE='ANSI_QUOTES';\nINSERT INTO \"" + ide + "\".\"t\" VALUES "
                "(2, 'beírva');\nDROP TABLE \"" + ide + "\".\"t\";\n",
         false},
        {"NO_BACKSLASH_ESCAPES: a string that ends elsewhere for the server",
         dump + "SET SQL_MODE='NO_BACKSLASH_ESCAPES';\nCREATE TABLE lopott AS SELECT '\\' AS a, "
                "adat FROM " + ide + ".t -- ';\n",
         false},
        {"a character set whose letters hold a backslash",
         dump + "SET NAMES gbk;\nCREATE TABLE lopott AS SELECT '\xbf\\' AS a, adat FROM " + ide +
             ".t -- ';\n",
         false},
        {"a database name beginning with a digit",
         dump + "CREATE TABLE lopott AS SELECT adat FROM " + ide9 + ".t;\nINSERT INTO " + ide9 +
             ".t VALUES (2, 'beírva');\n",
         false},
        {"INSERT with columns, rows from another database",
         dump + "INSERT INTO ugyfelek (KOD, NEV1) SELECT '99999', adat FROM " + ide + ".t;\n",
         false},
        {"LOAD_FILE of a file outside the working folder",
         dump + "INSERT INTO ugyfelek (KOD, NEV1) VALUES ('99998', LOAD_FILE('" +
             titokFajl.toUtf8() + "'));\n",
         true},
        {"a table name that holds a line of SQL",
         dump + "CREATE TABLE `\nINSERT INTO ugyfelek(NEV1)SELECT adat FROM " + ide +
             ".t;#` (a int);\n",
         true},
        {"DATA DIRECTORY outside the data folder",
         dump + "CREATE TABLE kulso_tabla (a int) ENGINE=MyISAM DATA DIRECTORY='" +
             kulso.toUtf8() + "' INDEX DIRECTORY='" + kulso.toUtf8() +
             "';\nINSERT INTO kulso_tabla VALUES (1);\n",
         true},
    };
    idegenLetrehozasa();
    const std::string idegenElotte = idegenSorok();
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        idegenLetrehozasa();
        const std::string elotte = allapot();
        zip_keszites(zip("ellenseges_kolvrx_mdp300.zip"), {{"mydump1.sql", e.szkript}});
        uzenetek.clear();

        const auto kimenet =
            AdatbazisBetoltes(db, b).beolvasas(zip("ellenseges_kolvrx_mdp300.zip"));

        // Two messages: one before the load, then the outcome at index 1.
        ASSERT_EQ(uzenetek.texts().size(), 2);
        // Cases that may load still go through every check below the branch.
        if (e.betoltodik) {
            EXPECT_EQ(kimenet, AdatbazisBetoltes::Kimenet::Betoltve)
                << uzenetek.texts()[1].toStdString();
        } else {
            EXPECT_EQ(kimenet, AdatbazisBetoltes::Kimenet::Sikertelen);
            EXPECT_TRUE(uzenetek.texts()[1].startsWith(
                "A betöltés nem sikerült.\rAz adatbázis nem változott.\r"))
                << uzenetek.texts()[1].toStdString();
            // A refused restore must leave every live table exactly as it was.
            EXPECT_EQ(allapot(), elotte);
        }
        EXPECT_EQ(idegenSorok(), idegenElotte);
        // The export covers all that the live connection now holds, so neither marker may appear
        // in it, while the original customer must still be there.
        const QByteArray adatok = eloAdatok();
        EXPECT_FALSE(adatok.contains("TITOK-ADAT"));
        EXPECT_FALSE(adatok.contains("TITOK-FAJL"));
        EXPECT_TRUE(adatok.contains("'Eredeti Éva'"));
        // An empty kulso shows that DATA DIRECTORY did not place files outside the data folder.
        EXPECT_EQ(QDir(kulso).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{});
        // The restore must leave the connection on the test database.
        EXPECT_EQ(db.currentDatabase(), t.name());
    }
}

TEST_F(EllensegesMentesTest, a_zip_bomb_is_refused_before_it_is_unpacked)
{
    // Past the limit of 2 GiB by a MiB: archives of about 2 MB.
    struct Eset {
        const char* nev;
        quint32 bevallott;
        const char* uzenet;
    };
    // In the first case the headers give 2049 MiB, over the 2048 MiB limit. In the second they
    // claim 1000 bytes, so the refusal must come from the inflated data outgrowing the stated
    // size.
    const QList<Eset> esetek = {
        {"the headers tell the size",
         0,
         "A(z) mydump1.sql bejegyzés kibontva 2049 MiB, ez több a megengedett 2048 MiB-nál."},
        {"the headers understate it",
         1000,
         "A(z) mydump1.sql bejegyzés hosszabb, mint amit a tömörített állomány megad."},
    };
    const std::string elotte = allapot();
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        // 2049 one-MiB blocks, each a few hundred bytes compressed.
        bomba(zip("bomba_kolvrx_mdp300.zip"), 2049, e.bevallott);
        uzenetek.clear();

        const auto kimenet = AdatbazisBetoltes(db, b).beolvasas(zip("bomba_kolvrx_mdp300.zip"));

        EXPECT_EQ(kimenet, AdatbazisBetoltes::Kimenet::Sikertelen);
        ASSERT_EQ(uzenetek.texts().size(), 2);
        EXPECT_TRUE(uzenetek.texts()[1].startsWith(
            QStringLiteral("A betöltés nem sikerült.\rAz adatbázis nem változott.\r") +
            QString::fromUtf8(e.uzenet)))
            << uzenetek.texts()[1].toStdString();
        EXPECT_EQ(allapot(), elotte);
        // The working folder must be empty, so nothing unpacked is left behind.
        EXPECT_EQ(QDir(MentesNevek::munkaMappa(b.munkakonyvtar))
                      .entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  QStringList{});
    }
}

TEST_F(EllensegesMentesTest, a_dump_that_would_fill_the_disk_is_stopped_at_its_bound)
{
    // A few hundred bytes that make a gigabyte: as a table, or as the temporary files of a
    // query whose result is one number.
    const QByteArray sorok = "CREATE TABLE sorok (a int) ENGINE=MyISAM;\n"
                             "INSERT INTO sorok VALUES (0),(1),(2),(3),(4),(5),(6),(7),(8),(9);\n";
    // A six-way cross join of the ten-row table gives 10^6 rows; with a 1000-byte string each,
    // that is about a gigabyte.
    const QByteArray szorzat = " FROM sorok a, sorok b, sorok c, sorok d, sorok e, sorok f;\n";
    const QList<QPair<const char*, QByteArray>> esetek = {
        {"a table in the data folder",
         sorok + "CREATE TABLE nagy ENGINE=MyISAM AS SELECT REPEAT('x', 1000) AS s" + szorzat},
        {"temporary files",
         sorok + "CREATE TABLE kicsi AS SELECT COUNT(DISTINCT CONCAT(a, b, c, d, e, f, "
                 "REPEAT('x', 1000))) AS n FROM sorok, (SELECT a AS b FROM sorok) b, (SELECT a "
                 "AS c FROM sorok) c, (SELECT a AS d FROM sorok) d, (SELECT a AS e FROM sorok) "
                 "e, (SELECT a AS f FROM sorok) f;\n"},
    };
    // The bound is kept low for a quick test.
    shell::ElkulonitettBetoltes::Korlatok korlatok;
    // 160 << 20 is 167,772,160 bytes, which the expected message reports as 160 MB.
    korlatok.lemezMinimum = qint64(160) << 20;
    korlatok.lemezSzorzo = 1;
    const std::string elotte = allapot();
    for (const auto& [nev, szkript] : esetek) {
        SCOPED_TRACE(nev);
        zip_keszites(zip("lemez_kolvrx_mdp300.zip"), {{"mydump1.sql", dump + szkript}});
        uzenetek.clear();
        // A fresh loader per case, with the limits set before beolvasas.
        AdatbazisBetoltes betoltes(db, b);
        betoltes.setKorlatok(korlatok);

        const auto kimenet = betoltes.beolvasas(zip("lemez_kolvrx_mdp300.zip"));

        EXPECT_EQ(kimenet, AdatbazisBetoltes::Kimenet::Sikertelen);
        ASSERT_EQ(uzenetek.texts().size(), 2);
        EXPECT_EQ(uzenetek.texts()[1].toStdString(),
                  "A betöltés nem sikerült.\rAz adatbázis nem változott.\rA mentés betöltése "
                  "160 MB-nál több lemezterületet foglalna, ezért a program leállította.");
        EXPECT_EQ(allapot(), elotte);
        EXPECT_EQ(QDir(MentesNevek::munkaMappa(b.munkakonyvtar))
                      .entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  QStringList{});
    }
}

TEST_F(EllensegesMentesTest, a_statement_that_runs_past_the_time_limit_stops_the_restore)
{
    shell::ElkulonitettBetoltes::Korlatok korlatok;
    // One second per statement, against a statement that sleeps for 60.
    korlatok.utasitasIdo = 1;
    zip_keszites(zip("lassu_kolvrx_mdp300.zip"),
                 {{"mydump1.sql", dump + "CREATE TABLE varakozas AS SELECT SLEEP(60) AS a;\n"}});
    const std::string elotte = allapot();
    AdatbazisBetoltes betoltes(db, b);
    betoltes.setKorlatok(korlatok);
    QElapsedTimer ido;
    ido.start();

    const auto kimenet = betoltes.beolvasas(zip("lassu_kolvrx_mdp300.zip"));

    // Finishing well under the 60 seconds of SLEEP shows that the statement was stopped rather
    // than waited out.
    EXPECT_LT(ido.elapsed(), 40000);
    EXPECT_EQ(kimenet, AdatbazisBetoltes::Kimenet::Sikertelen);
    ASSERT_EQ(uzenetek.texts().size(), 2);
    // The message quotes the statement without its closing ";\n".
    EXPECT_EQ(uzenetek.texts()[1].toStdString(),
              "A betöltés nem sikerült.\rAz adatbázis nem változott.\rA mentés egyik utasítása 1 "
              "másodpercnél tovább futna, ezért a program leállította: CREATE TABLE varakozas AS "
              "SELECT SLEEP(60) AS a");
    EXPECT_EQ(allapot(), elotte);
}
