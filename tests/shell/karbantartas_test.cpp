/*
 * Drives each operation of shell::Karbantartas over a TestDatabase while ScriptedMessages answers
 * and records the message boxes. Each test checks the question asked, the backup zip written into
 * the working folder, and the rows, stock and counters left behind. A refused or failed run must
 * leave every table checksum as it was. The fixture seeds one `system` row for 2021, records each
 * Muveletsor text in morzsak and each status in allapotok, and lets a test act while a status is
 * shown through varakozasKozben. Backups are checked by comparing a timestamp-free dump of the
 * live data with the one inside the archive.
 */
#include "shell/Evzaras.h"
#include "kozos/BizonylatSorszamozas.h"
#include "shell/Karbantartas.h"
#include "shell/MentesFuttatas.h"
#include "kozos/Segedrutinok.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabase.h"
#include "platform/db/DumpWriter.h"
#include "platform/ui/LayoutStore.h"
#include "platform/zip/Zip.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using platform::ui::Answer;

namespace {

// Closing message of a successful keszletEllenorzes, the last text the tests expect after it.
const QString kRendben = "A pillanatnyi készlet kiszámítása befejeződött.";

// What every table holds, to show that a refused or failed operation changed nothing.
QMap<QString, QString> pillanatkep(platform::db::Connection& db)
{
    QMap<QString, QString> kep;
    // Runs one CHECKSUM TABLE per table; comparing two maps catches a changed table as well as one
    // dropped or created between them.
    for (const QString& t : db.tables())
        kep[t] = db.select("CHECKSUM TABLE " + platform::db::quoteIdentifier(t))
                     .first()
                     .text("Checksum");
    return kep;
}

// A dump without the line telling when it was written.
QByteArray dumpTartalom(const QString& fajl)
{
    QFile f(fajl);
    // An unreadable file gives an empty array, so a missing dump makes the comparison fail rather
    // than throw.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QByteArray out;
    while (!f.atEnd()) {
        const QByteArray sor = f.readLine();
        // Each dump stamps its own writing time, so that line alone would differ between two dumps
        // of the same data.
        if (!sor.startsWith("-- Készült:"))
            out += sor;
    }
    return out;
}

} // namespace

class KarbantartasTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        b.munkakonyvtar = mappa.path();
        // Seeds one `system` row with active year 2021 and a different value in every counter, so
        // a test can tell which counters an operation reset and which it read. For example, bevkod
        // 00017 gives the opening receipt 00018.
        db.exec("INSERT INTO `system` (AKTEV, KPSORSZAM, ATUTSORSZ, KIAD_SSZ, BEV_SSZ, "
                "SZAMLASZAM, ajakod, bevkod, elakod, szallkod, mlapkod, devkod, FAD_KOD) VALUES "
                "('2021', '00011', '10012', '00013', '00014', '00015', '00016', '00017', "
                "'00018', '00019', '00020', '00021', '00022')");
        // b carries the year the operations number with: the opening-stock test sets it to 2024
        // while AKTEV stays 2021, and gets 2024-00018.
        b.aktiv_ev = "2021";
        b.aktiv_ev_szam = 2021;
        // Keeps each text the Muveletsor is set to, in order, showing which rows an operation
        // reported as it went.
        QObject::connect(&sor, &kozos::Muveletsor::valtozott,
                         [this](const QString& s) { morzsak << s; });
    }

    QString ertek(const QString& sql) { return db.scalar(sql).toString(); }
    QString mentesMappa() const { return mappa.filePath("mentes"); }
    QStringList mentesek() const
    {
        // Lists only zip files, sorted by name, so the count shows how many backups were written.
        return QDir(mentesMappa()).entryList({"*.zip"}, QDir::Files, QDir::Name);
    }
    QString mentesUzenet(const QString& nev) const
    {
        // The expected backup message: kMentesHelye followed by the archive path with the
        // platform's separators.
        return shell::Karbantartas::kMentesHelye +
               QDir::toNativeSeparators(QDir(mentesMappa()).filePath(nev));
    }
    // The data of the database now, as a backup holds it.
    QByteArray adatok()
    {
        // Dumped with the timestamp line dropped, so it can equal the dump a backup holds.
        platform::db::DumpWriter(db).write(mappa.filePath("most.sql"));
        return dumpTartalom(mappa.filePath("most.sql"));
    }
    QByteArray mentettAdatok(const QString& nev)
    {
        // Takes mydump1.sql out of the named backup and reads it the same way.
        platform::zip::extractEntry(QDir(mentesMappa()).filePath(nev), "mydump1.sql",
                                    mappa.filePath("mentett.sql"));
        return dumpTartalom(mappa.filePath("mentett.sql"));
    }
    QStringList oszlop(const QString& sql)
    {
        QStringList out;
        for (const platform::db::Row r : db.select(sql))
            out << r.value(0).toString();
        return out;
    }
    void cikk(const QString& kod, const QString& nev, double keszlet, const QString& afa = "27")
    {
        // OKESZLET starts equal to KESZLET; the fixed BESZAR 100, EGYSEGAR 120, unit db and
        // ITJSZTJ 8708 reappear in the opening-stock items.
        db.exec("INSERT INTO cikktorzs (KOD, NEV, KESZLET, OKESZLET, AFA, BESZAR, EGYSEGAR, "
                "MEGYSEG, ITJSZTJ) VALUES (?, ?, ?, ?, ?, 100, 120, 'db', '8708')",
                {kod, nev, keszlet, keszlet, afa});
    }
    // One document: its header (moving stock or not) and one item per quantity given.
    void bizonylat(const QString& fej, const QString& tetel, const QString& kod, bool mozgat,
                   const QString& cikkszam, const QList<double>& mennyisegek)
    {
        // Whether the header's EGYEDIVEVO is 1 or 0 decides, in the recomputation test, whether
        // the document's items count.
        db.exec(QString("INSERT INTO %1 (KOD, EGYEDIVEVO) VALUES (?, ?)").arg(fej),
                {kod, mozgat ? 1 : 0});
        for (const double m : mennyisegek)
            db.exec(QString("INSERT INTO %1 (KOD, CIKKSZAM, KESZLET, SZURO) VALUES (?, ?, ?, 1)")
                        .arg(tetel),
                    {kod, cikkszam, m});
    }

    TestDatabase t;
    // A reference into t, so t must be declared first.
    platform::db::Connection& db = t.db();
    QTemporaryDir mappa;
    kozos::Beallitasok b;
    kozos::Muveletsor sor;
    QStringList morzsak;
    QStringList allapotok;
    // Runs on each non-empty status k reports, so a test can start a second operation while the
    // first is still under way.
    std::function<void()> varakozasKozben;
    // k is built after the members it takes (sor, b and db) and after allapotok and
    // varakozasKozben, which its status callback uses. Empty statuses are recorded but never run
    // varakozasKozben.
    shell::Karbantartas k{db, b, sor, [this](const QString& s) {
                              allapotok << s;
                              if (varakozasKozben && !s.isEmpty())
                                  varakozasKozben();
                          }};
    ScriptedMessages uzenetek;
};

TEST_F(KarbantartasTest, year_close_opens_the_next_year_with_a_header_per_kind)
{
    // An invoice of the closing year, which must survive the close.
    db.exec("INSERT INTO mszkifej (KOD, AVNEV) VALUES ('2021-00018', 'Régi Vevő')");

    EXPECT_TRUE(k.evzaras());

    // Exactly one backup; the messages are the question, the backup path and the closing
    // confirmation, in that order.
    ASSERT_EQ(mentesek().size(), 1);
    EXPECT_EQ(uzenetek.texts(), (QStringList{" Valóban lezárja a tárgyévet ?",
                                             mentesUzenet(mentesek().first()),
                                             "A következő év megnyitása megtörtént."}));
    EXPECT_EQ(ertek("SELECT AKTEV FROM `system`"), "2022");
    EXPECT_EQ(b.aktiv_ev, "2022");
    EXPECT_EQ(b.aktiv_ev_szam, 2022);
    // Pairs each header table with the suffix it gives KOD_HOSSZU; mszkifej_fafa, for example,
    // gets 2022-00001/FAD. Each table must get exactly one 2022 placeholder.
    const QList<QPair<QString, QString>> fajtak = {
        {"mszkifej_fafa", "/FAD"}, {"mszkifej", "/S"}, {"mszkifej_valuta", "/DEV"},
        {"kulbefej", "/BEV"},      {"szallkifej", "/SZL"}, {"ajanfej", "/AJA"}};
    for (const auto& [tabla, utotag] : fajtak) {
        const auto r = db.select("SELECT KOD, AVNEV, KOD_HOSSZU FROM " + tabla +
                                 " WHERE KOD LIKE '2022-%'");
        ASSERT_EQ(r.size(), 1) << tabla.toStdString();
        EXPECT_EQ(r.first().text("KOD"), "2022-00001");
        EXPECT_EQ(r.first().text("AVNEV"), "Módositani kell!!");
        EXPECT_EQ(r.first().text("KOD_HOSSZU"), "2022-00001" + utotag);
    }
    // The invoice placeholder also has SZAMLASZAM set to its KOD.
    EXPECT_EQ(ertek("SELECT SZAMLASZAM FROM mszkifej WHERE KOD = '2022-00001'"), "2022-00001");
    EXPECT_EQ(ertek("SELECT COUNT(*) FROM mszkifej WHERE KOD = '2021-00018'"), "1");
    // munkalapfej gets no placeholder and stays empty.
    EXPECT_EQ(ertek("SELECT COUNT(*) FROM munkalapfej"), "0");
    const auto rendszer = db.select("SELECT * FROM `system`");
    const auto s = rendszer.first();
    // These four restart at 00000 and ATUTSORSZ at 10000, whatever they held before.
    for (const char* c : {"KPSORSZAM", "KIAD_SSZ", "BEV_SSZ", "SZAMLASZAM"})
        EXPECT_EQ(s.text(c), "00000") << c;
    EXPECT_EQ(s.text("ATUTSORSZ"), "10000");
    // Each kind's next number is the second of the new year.
    for (const char* c :
         {"ajakod", "bevkod", "elakod", "szallkod", "mlapkod", "devkod", "FAD_KOD"})
        EXPECT_EQ(kozos::nullakkalKiegeszit(s.text(c).toInt() + 1, 5), "00002") << c;
}

TEST_F(KarbantartasTest, year_close_leaves_nothing_half_done)
{
    // The last header table is missing: the year, the counters and the headers already
    // written must all be rolled back.
    db.exec("DROP TABLE ajanfej");
    const auto elotte = pillanatkep(db);

    EXPECT_FALSE(k.evzaras());

    // Equal checksums for every table, with b still on 2021, show that nothing of the close
    // survived its failure.
    EXPECT_EQ(pillanatkep(db), elotte);
    EXPECT_EQ(b.aktiv_ev, "2021");
    ASSERT_EQ(uzenetek.shown().size(), 3); // the question, the backup, the failure
    EXPECT_EQ(uzenetek.shown()[2].kind, platform::ui::MessageKind::Error);

    // AKTEV is set to a value that is no year; evzaras must refuse with a message quoting it and
    // change nothing.
    db.exec("UPDATE `system` SET AKTEV = 'év'");
    uzenetek.clear();
    const auto elotte2 = pillanatkep(db);

    EXPECT_FALSE(k.evzaras());

    EXPECT_EQ(pillanatkep(db), elotte2);
    EXPECT_EQ(uzenetek.texts().last(), "Az aktív év (\"év\") nem évszám, az év nem zárható le.");
}

TEST_F(KarbantartasTest, each_question_defaults_to_no_and_a_no_answer_changes_nothing)
{
    cikk("A1", "Alkatrész", 5);
    db.exec("INSERT INTO ugyfelek (KOD, NEV1, CIM) VALUES ('00001', 'Vevő', 'Fő utca 1.')");
    // Gives every operation data to act on, so a No answer has something it would otherwise have
    // changed.
    bizonylat("mszkifej", "mktet", "2021-00001", true, "A1", {1});
    const struct {
        const char* kerdes;
        std::function<bool()> muvelet;
    } esetek[] = {
        {" Valóban lezárja a tárgyévet ?", [&] { return k.evzaras(); }},
        {" Valóban bevezeti a pillanatnyi készletet nyitóba ?", [&] { return k.nyitoKeszlet(); }},
        {" Valóban törli a bizonylatokat ?", [&] { return k.bizonylatokTorlese(); }},
        {" Valóban alaphelyzetbe hozza az adatbázist ?", [&] { return k.torzsadatokTorlese(); }},
        {" Valóban törli a pillanatnyi készletet ?", [&] { return k.keszletNullazas(); }},
        {shell::Karbantartas::kKeszletEllenorzesKerdes, [&] { return k.keszletEllenorzes(); }},
        {" Valóban valóban felülírja a A NAV export által megkövetelt\r cimnév adatmezőt a "
         "teljes cím adatmező tartalmával  ?",
         [&] { return k.cimFeltoltes(); }},
    };
    // One snapshot serves all seven cases, since none of them may change anything.
    const auto elotte = pillanatkep(db);
    for (const auto& e : esetek) {
        uzenetek.clear();
        // Queued before each call; the question is then the only message shown.
        uzenetek.answerNext(Answer::No);

        EXPECT_FALSE(e.muvelet());

        EXPECT_EQ(uzenetek.texts(), QStringList{e.kerdes});
        ASSERT_EQ(uzenetek.shown().size(), 1);
        EXPECT_EQ(uzenetek.shown()[0].kind, platform::ui::MessageKind::Question);
        EXPECT_EQ(uzenetek.shown()[0].defaultAnswer, Answer::No) << e.kerdes; // Enter keeps
        EXPECT_EQ(pillanatkep(db), elotte) << e.kerdes;
    }
    EXPECT_EQ(b.aktiv_ev, "2021");
    // No backup was written, so a backup is made only after the question is accepted.
    EXPECT_TRUE(mentesek().isEmpty());
}

// The operations that delete or overwrite data, in an order in which each still has work.
struct Torlo {
    const char* kerdes;
    std::function<bool(shell::Karbantartas&)> muvelet;
};
// Runs one after another on the same data: recomputation and zeroing first, then opening stock and
// year close, then the two deletions. Each must still find something to change, so the data before
// and after it differ.
const Torlo kTorlok[] = {
    {shell::Karbantartas::kKeszletEllenorzesKerdes,
     [](auto& k) { return k.keszletEllenorzes(); }},
    {" Valóban törli a pillanatnyi készletet ?", [](auto& k) { return k.keszletNullazas(); }},
    {" Valóban bevezeti a pillanatnyi készletet nyitóba ?",
     [](auto& k) { return k.nyitoKeszlet(QDate(2021, 12, 30)); }},
    {" Valóban lezárja a tárgyévet ?", [](auto& k) { return k.evzaras(); }},
    {" Valóban törli a bizonylatokat ?", [](auto& k) { return k.bizonylatokTorlese(); }},
    {" Valóban alaphelyzetbe hozza az adatbázist ?",
     [](auto& k) { return k.torzsadatokTorlese(); }},
};

TEST_F(KarbantartasTest, each_destructive_operation_first_backs_up_the_data_it_changes)
{
    cikk("A1", "Alkatrész", 5);
    db.exec("INSERT INTO ugyfelek (KOD, NEV1) VALUES ('00001', 'Vevő')");
    bizonylat("mszkifej", "mktet", "2021-00001", true, "A1", {1});
    for (const Torlo& e : kTorlok) {
        SCOPED_TRACE(e.kerdes);
        uzenetek.clear();
        const QStringList elozo = mentesek();
        // The data just before the operation must equal the dump inside the new backup and differ
        // from the data after it.
        const QByteArray elotte = adatok();

        EXPECT_TRUE(e.muvelet(k));

        const QStringList most = mentesek();
        ASSERT_EQ(most.size(), elozo.size() + 1);
        QString uj;
        // The new archive is the one name missing from the earlier listing.
        for (const QString& nev : most)
            if (!elozo.contains(nev))
                uj = nev;
        EXPECT_TRUE(uj.startsWith(shell::Karbantartas::kMentesElotag)) << uj.toStdString();
        EXPECT_EQ(mentettAdatok(uj), elotte);
        EXPECT_NE(adatok(), elotte);
        ASSERT_GE(uzenetek.texts().size(), 2);
        // The question comes first and the backup path second; what follows depends on the
        // operation.
        EXPECT_EQ(uzenetek.texts().mid(0, 2), (QStringList{e.kerdes, mentesUzenet(uj)}));
    }
}

TEST_F(KarbantartasTest, a_failed_backup_stops_the_operation_before_it_changes_anything)
{
    cikk("A1", "Alkatrész", 5);
    db.exec("INSERT INTO ugyfelek (KOD, NEV1) VALUES ('00001', 'Vevő')");
    bizonylat("mszkifej", "mktet", "2021-00001", true, "A1", {1});
    // A file where the backup folder should be: the archive cannot be written.
    QFile akadaly(mentesMappa());
    // An empty file at mentesMappa() leaves no way to create a folder of that name.
    ASSERT_TRUE(akadaly.open(QIODevice::WriteOnly));
    akadaly.close();
    const auto elotte = pillanatkep(db);
    for (const Torlo& e : kTorlok) {
        SCOPED_TRACE(e.kerdes);
        uzenetek.clear();

        // Each operation must ask first, then report the failed backup as an error and stop, so
        // just two messages appear and no checksum changes.
        EXPECT_FALSE(e.muvelet(k));

        EXPECT_EQ(pillanatkep(db), elotte);
        ASSERT_EQ(uzenetek.shown().size(), 2);
        EXPECT_EQ(uzenetek.shown()[0].text, e.kerdes);
        EXPECT_EQ(uzenetek.shown()[1].kind, platform::ui::MessageKind::Error);
        EXPECT_TRUE(uzenetek.shown()[1].text.startsWith(
            QString(shell::Karbantartas::kMentesSikertelen) + "\r"))
            << uzenetek.shown()[1].text.toStdString();
    }
    EXPECT_EQ(b.aktiv_ev, "2021");
    // fut() is false once the failed operations return, so none stays marked as running.
    EXPECT_FALSE(shell::Karbantartas::fut());
}

TEST_F(KarbantartasTest, recomputation_counts_only_stock_moving_documents)
{
    cikk("A1", "Fékbetét", 99);
    cikk("a1", "Kisbetűs", 99);
    cikk("B2", "Olajszűrő", 99);
    cikk("C3", "Nem mozgott", 99);
    // Worked sum for A1: this receipt adds ten items of 1 (+10), and the moving invoices take 2
    // and 3 and the moving offer 7, giving -2. The non-moving invoice (4), the non-moving offer
    // (70), the munkalap (8), the headerless item (9) and the SZURO 0 item (20) add nothing.
    bizonylat("kulbefej", "kbtet", "2021-00001", true, "A1", QList<double>(10, 1.0));
    bizonylat("mszkifej", "mktet", "2021-00001", true, "A1", {2});
    bizonylat("mszkifej_valuta", "mktet_valuta", "2021-00001", true, "A1", {3});
    bizonylat("mszkifej", "mktet", "2021-00002", false, "A1", {4});   // does not move stock
    bizonylat("ajanfej", "ajtet", "2021-00001", true, "A1", {7});
    bizonylat("ajanfej", "ajtet", "2021-00002", false, "A1", {70});
    bizonylat("munkalapfej", "munkalaptet", "2021-00001", true, "A1", {8}); // never counts
    // Its header 2021-09999 does not exist, so the item is not counted.
    db.exec("INSERT INTO mktet (KOD, CIKKSZAM, KESZLET, SZURO) VALUES ('2021-09999', 'A1', 9, 1)");
    // Labour sharing a part's code moves nothing.
    db.exec("INSERT INTO mktet (KOD, CIKKSZAM, KESZLET, SZURO) VALUES ('2021-00001', 'A1', 20, 0)");
    // a1 differs from A1 only in case and is counted apart, coming out at 6.
    bizonylat("kulbefej", "kbtet", "2021-00002", true, "a1", {6});
    // B2 gets 5 from this receipt, then the mszkifej_fafa and szallkifej items take 1 and 2,
    // giving 2; C3 has no documents and comes out 0.
    bizonylat("kulbefej", "kbtet", "2021-00003", true, "B2", {5});
    bizonylat("mszkifej_fafa", "mktet_fafa", "2021-00001", true, "B2", {1});
    bizonylat("szallkifej", "szktet", "2021-00001", true, "B2", {2});

    EXPECT_TRUE(k.keszletEllenorzes());

    // OKESZLET is set to the same recomputed value as KESZLET.
    EXPECT_EQ(oszlop("SELECT CONCAT(KOD, '=', KESZLET, '/', OKESZLET) FROM cikktorzs ORDER BY id"),
              (QStringList{"A1=-2/-2", "a1=6/6", "B2=2/2", "C3=0/0"}));
    // Expects the backup status and its clearing, then one status per article as KOD and NEV, then
    // an empty one at the end.
    EXPECT_EQ(allapotok, (QStringList{shell::MentesFuttatas::kFolyamatban, "", "A1 Fékbetét",
                                      "a1 Kisbetűs", "B2 Olajszűrő", "C3 Nem mozgott", ""}));
    ASSERT_EQ(mentesek().size(), 1);
    EXPECT_EQ(uzenetek.texts(), (QStringList{shell::Karbantartas::kKeszletEllenorzesKerdes,
                                             mentesUzenet(mentesek().first()), kRendben}));
}

TEST_F(KarbantartasTest, opening_stock_becomes_the_only_stock_moving_receipt)
{
    // b says 2024 while AKTEV stays 2021; the receipt is numbered with b's year and bevkod 00017 +
    // 1, giving 2024-00018.
    b.aktiv_ev = "2024";
    cikk("Z9", "Zárócsavar", -2, "5");
    cikk("A1", "Ablaktörlő", 5);
    // N0 has no stock, so it gets no item and its AFA 'x' is not rejected, unlike H7 in the
    // refusal test, which has stock.
    cikk("N0", "Nincs készleten", 0, "x");
    bizonylat("mszkifej", "mktet", "2023-00001", true, "A1", {1});
    bizonylat("mszkifej_fafa", "mktet_fafa", "2023-00001", true, "A1", {3});
    bizonylat("mszkifej_valuta", "mktet_valuta", "2023-00001", true, "Z9", {1});
    bizonylat("szallkifej", "szktet", "2023-00001", true, "Z9", {1});

    EXPECT_TRUE(k.nyitoKeszlet(QDate(2024, 1, 2)));

    // kulbefej held no rows before, so the opening receipt is its only header.
    const auto fej = db.select("SELECT * FROM kulbefej");
    ASSERT_EQ(fej.size(), 1);
    const auto f = fej.first();
    EXPECT_EQ(f.text("KOD"), "2024-00018");
    EXPECT_EQ(f.text("KOD_HOSSZU"), "2024-00018/BEV");
    EXPECT_EQ(f.text("EGYEDIVEVO"), "1");
    EXPECT_EQ(f.text("FIZMOD"), "Készpénz");
    EXPECT_EQ(f.text("AVKOD"), "00000");
    EXPECT_EQ(f.text("AVNEV"), "Nyitókészlet");
    for (const char* d : {"DATUM", "FIZ_HAT", "TELJ_DAT"})
        EXPECT_EQ(f.value(d).toDate(), QDate(2024, 1, 2)) << d;
    // One item per article with non-zero stock, negative Z9 included, taking its price data and
    // AFA from cikktorzs. The items come in KOD order, A1 before Z9, though Z9 was inserted first.
    EXPECT_EQ(oszlop("SELECT CONCAT_WS('|', KOD, DATUM, VEVOKOD, CIKKSZAM, NEV, ITJ, BESZAR, "
                     "EGYSEGAR, afa, KESZLET, MEGYSEG) FROM kbtet ORDER BY id"),
              (QStringList{"2024-00018|2024-01-02|00000|A1|Ablaktörlő|8708|100|120|27|5|db",
                           "2024-00018|2024-01-02|00000|Z9|Zárócsavar|8708|100|120|5|-2|db"}));
    // All four stock-moving sales headers now have EGYEDIVEVO 0; the single mszkifej row shows as
    // "1:0".
    EXPECT_EQ(oszlop("SELECT CONCAT(COUNT(*), ':', SUM(EGYEDIVEVO)) FROM mszkifej UNION ALL "
                     "SELECT SUM(egyedivevo) FROM mszkifej_fafa UNION ALL "
                     "SELECT SUM(EGYEDIVEVO) FROM mszkifej_valuta UNION ALL "
                     "SELECT SUM(EGYEDIVEVO) FROM szallkifej"),
              (QStringList{"1:0", "0", "0", "0"}));
    ASSERT_EQ(mentesek().size(), 1);
    // No message follows the backup path when the opening stock succeeds.
    EXPECT_EQ(uzenetek.texts(),
              (QStringList{" Valóban bevezeti a pillanatnyi készletet nyitóba ?",
                           mentesUzenet(mentesek().first())}));
    // Statuses run through the articles in KOD order, N0 included although it gets no item.
    EXPECT_EQ(allapotok, (QStringList{shell::MentesFuttatas::kFolyamatban, "", "A1 Ablaktörlő",
                                      "N0 Nincs készleten", "Z9 Zárócsavar", ""}));

    // The opening receipt carries exactly the current stock.
    EXPECT_TRUE(k.keszletEllenorzes());

    EXPECT_EQ(oszlop("SELECT CONCAT(KOD, '=', KESZLET) FROM cikktorzs ORDER BY id"),
              (QStringList{"Z9=-2", "A1=5", "N0=0"}));
}

TEST_F(KarbantartasTest, the_recomputation_after_the_opening_stock_leaves_every_value_as_it_was)
{
    // The value of a piece differs from the average cost (120) the articles carry.
    cikk("A1", "Ablaktörlő", 4);
    cikk("B2", "Biztosíték", 3);
    cikk("C3", "Csavar", -2);
    cikk("D4", "Dugó", 0);
    db.exec("UPDATE cikktorzs SET ERTEK = 400, OERTEK = 400 WHERE KOD = 'A1'");
    db.exec("UPDATE cikktorzs SET ERTEK = 100, OERTEK = 100 WHERE KOD = 'B2'");
    db.exec("UPDATE cikktorzs SET ERTEK = -230, OERTEK = -230 WHERE KOD = 'C3'");
    db.exec("UPDATE cikktorzs SET ERTEK = 0, OERTEK = 0 WHERE KOD = 'D4'");
    bizonylat("mszkifej", "mktet", "2021-00001", true, "A1", {2});
    const QString allapot = "SELECT CONCAT_WS('|', KOD, KESZLET, OKESZLET, ROUND(ERTEK, 6), "
                            "ROUND(OERTEK, 6)) FROM cikktorzs ORDER BY id";
    const QStringList elotte = oszlop(allapot);
    // Precondition: A1 holds 4 pieces worth 400, not the 4 × 120 = 480 its EGYSEGAR would give.
    ASSERT_TRUE(elotte.first().startsWith("A1|4|4|400")) << elotte.first().toStdString();

    EXPECT_TRUE(k.nyitoKeszlet(QDate(2021, 12, 31)));
    EXPECT_TRUE(k.keszletEllenorzes());

    // Quantities and both values, rounded to six decimals, must survive the round trip through the
    // opening receipt and the recomputation.
    EXPECT_EQ(oszlop(allapot), elotte);
}

TEST_F(KarbantartasTest, opening_stock_takes_its_number_from_the_receipt_counter)
{
    const struct {
        const char* bevkod;
        const char* telephely;
        const char* kod;
        const char* hosszu;
    } esetek[] = {
        {"00041", "", "2021-00042", "2021-00042/BEV"},
        {"00000", "T1", "2021-00001", "2021-00001/BEV/T1"},
        {"7", "", "2021-00008", "2021-00008/BEV"},
    };
    cikk("A1", "Alkatrész", 1);
    for (const auto& e : esetek) {
        db.exec("DELETE FROM kulbefej");
        // A later receipt number must not lead the count: the counter does.
        db.exec("INSERT INTO kulbefej (KOD) VALUES ('2021-00500')");
        db.exec("UPDATE `system` SET bevkod = ?", {QString(e.bevkod)});
        b.telephely_kod = e.telephely;

        EXPECT_TRUE(k.nyitoKeszlet());

        EXPECT_EQ(oszlop("SELECT CONCAT(KOD, ' ', KOD_HOSSZU) FROM kulbefej ORDER BY id DESC "
                         "LIMIT 1"),
                  QStringList{QString(e.kod) + " " + e.hosszu});
        // The next receipt gets the number after it, never the same one.
        EXPECT_EQ(ertek("SELECT bevkod FROM `system`"), QString(e.kod).mid(5));
        // The next number read from the counter inside a transaction must differ from the one just
        // used.
        platform::db::Transaction tx(db);
        EXPECT_NE(kozos::BizonylatSorszamozas(db).kovetkezoSzam("bevkod", b.aktiv_ev),
                  QString(e.kod));
    }
}

TEST_F(KarbantartasTest, opening_stock_refuses_before_writing_anything)
{
    cikk("A1", "Ablaktörlő", 5);
    // H7 has stock and a non-numeric AFA, so nyitoKeszlet must refuse, naming the article, before
    // any write.
    cikk("H7", "Hibás ÁFA", 3, "x");
    bizonylat("mszkifej", "mktet", "2021-00001", true, "A1", {1});
    const auto elotte = pillanatkep(db);

    EXPECT_FALSE(k.nyitoKeszlet());

    EXPECT_EQ(pillanatkep(db), elotte);
    EXPECT_EQ(uzenetek.texts().last(), "A(z) H7 (Hibás ÁFA) cikk ÁFA kulcsa nem szám: \"x\". "
                                       "A nyitókészlet nem készült el.");

    db.exec("UPDATE cikktorzs SET AFA = '27'");
    // "abcde" is no number, and 99999 is the largest five-digit counter, so one more would need
    // six digits; either value must give a warning and leave every table as it was.
    for (const char* bevkod : {"abcde", "99999"}) {
        db.exec("UPDATE `system` SET bevkod = ?", {QString(bevkod)});
        const auto elotte2 = pillanatkep(db);

        EXPECT_FALSE(k.nyitoKeszlet()) << bevkod;

        EXPECT_EQ(pillanatkep(db), elotte2) << bevkod;
        EXPECT_EQ(uzenetek.shown().last().kind, platform::ui::MessageKind::Warning) << bevkod;
        EXPECT_TRUE(uzenetek.texts().last().endsWith("A nyitókészlet nem készült el."))
            << bevkod;
    }
}

TEST_F(KarbantartasTest, deleting_documents_empties_them_and_restarts_every_counter)
{
    const QStringList tablak = {"mszkifej_valuta", "mktet_valuta", "mszkifej", "mktet",
                                "mszkifej_fafa", "mktet_fafa", "ajanfej", "ajtet",
                                "szallkifej", "szktet", "kulbefej", "kbtet", "munkalapfej",
                                "munkalaptet", "nav_online_szamlak", "pdf_naplo"};
    // One empty row in each table the deletion must empty, so any table it skipped would still
    // count 1.
    for (const QString& tabla : tablak)
        db.exec("INSERT INTO " + tabla + " () VALUES ()");
    cikk("A1", "Megmarad", 1);

    EXPECT_TRUE(k.bizonylatokTorlese());

    for (const QString& tabla : tablak)
        EXPECT_EQ(ertek("SELECT COUNT(*) FROM " + tabla), "0") << tabla.toStdString();
    EXPECT_EQ(ertek("SELECT COUNT(*) FROM cikktorzs"), "1");
    const auto rendszer = db.select("SELECT * FROM `system`");
    const auto s = rendszer.first();
    // All eleven counters must be back at 00000 and ATUTSORSZ at 10000, the same values the year
    // close leaves.
    for (const char* c : {"KPSORSZAM", "KIAD_SSZ", "BEV_SSZ", "SZAMLASZAM", "ajakod", "bevkod",
                          "elakod", "szallkod", "mlapkod", "devkod", "FAD_KOD"})
        EXPECT_EQ(s.text(c), "00000") << c;
    EXPECT_EQ(s.text("ATUTSORSZ"), "10000");
    EXPECT_EQ(uzenetek.texts().last(),
              "A bizonylatok törlése megtörtént. A programot újra kell inditani.");
}

TEST_F(KarbantartasTest, deleting_documents_is_all_or_nothing)
{
    db.exec("INSERT INTO mszkifej (KOD) VALUES ('2021-00001')");
    // With pdf_naplo dropped the deletion fails; equal checksums show that the mszkifej row and
    // everything else stayed.
    db.exec("DROP TABLE pdf_naplo");
    const auto elotte = pillanatkep(db);

    EXPECT_FALSE(k.bizonylatokTorlese());

    EXPECT_EQ(pillanatkep(db), elotte);
    EXPECT_EQ(uzenetek.shown().last().kind, platform::ui::MessageKind::Error);
}

TEST_F(KarbantartasTest, master_data_and_stock_deletions)
{
    cikk("A1", "Alkatrész", 5);
    for (const char* tabla : {"ugyfelek", "eladok", "munkatorzs", "auto"})
        db.exec(QString("INSERT INTO %1 (KOD) VALUES ('00001')").arg(tabla));
    db.exec("INSERT INTO mszkifej (KOD) VALUES ('2021-00001')");

    // Puts values and a price on the article, so the zeroing has non-zero values to clear.
    db.exec("UPDATE cikktorzs SET ERTEK = 600, OERTEK = 600, EGYSEGAR = 120");

    EXPECT_TRUE(k.keszletNullazas());

    // No value stays on a zero quantity; the prices stay.
    EXPECT_EQ(oszlop("SELECT CONCAT_WS('/', KESZLET, OKESZLET, ERTEK, OERTEK, EGYSEGAR, BESZAR) "
                     "FROM cikktorzs"),
              QStringList{"0/0/0/0/120/100"});

    // The five master tables must empty out while the mszkifej row stays.
    EXPECT_TRUE(k.torzsadatokTorlese());

    for (const char* tabla : {"ugyfelek", "eladok", "cikktorzs", "munkatorzs", "auto"})
        EXPECT_EQ(ertek(QString("SELECT COUNT(*) FROM %1").arg(tabla)), "0") << tabla;
    EXPECT_EQ(ertek("SELECT COUNT(*) FROM mszkifej"), "1");
    EXPECT_EQ(uzenetek.texts().last(), "A törzsadatok törlése megtörtént.");
}

TEST_F(KarbantartasTest, customer_street_names_are_filled_from_the_address)
{
    // Twenty-four characters repeated three times gives 72 in all, longer than the 45 that
    // R_CIMNEV receives.
    const QString hosszu = QString("Nagyon hosszú nevű utca ").repeated(3);
    db.exec("INSERT INTO ugyfelek (KOD, NEV1, CIM, R_CIMNEV) VALUES "
            "('00001', 'Első Kft', 'Fő utca 1.', 'régi'), ('00002', 'Második Bt', ?, NULL)",
            {hosszu});
    // A text is set beforehand and then cleared from morzsak, so only the operation's own texts
    // are recorded.
    sor.beallit("->");
    morzsak.clear();

    EXPECT_TRUE(k.cimFeltoltes());

    // The old 'régi' is overwritten and the NULL is filled; the long address keeps only its first
    // 45 characters.
    EXPECT_EQ(oszlop("SELECT R_CIMNEV FROM ugyfelek ORDER BY id"),
              (QStringList{"Fő utca 1.", hosszu.left(45)}));
    // Each customer's NEV1 in turn, then an empty text at the end.
    EXPECT_EQ(morzsak, (QStringList{"Első Kft", "Második Bt", ""}));
    EXPECT_EQ(uzenetek.texts().last(), " A címmezők feltöltése befejetződött.");
}

TEST_F(KarbantartasTest, plates_and_employees_go_from_headers_into_items)
{
    db.exec("INSERT INTO mszkifej (KOD, RENDSZAM) VALUES ('2021-00001', 'ABC-123'), "
            "('2021-00002', 'XYZ-999')");
    // The two items of 2021-00001, NULL and RÉGI, must both take the header's ABC-123; 2021-00003
    // has no header and keeps MARAD.
    db.exec("INSERT INTO mktet (KOD, rendszam) VALUES ('2021-00001', NULL), "
            "('2021-00001', 'RÉGI'), ('2021-00003', 'MARAD')");
    db.exec("INSERT INTO munkalapfej (KOD, UIKOD) VALUES ('2021-00005', '007')");
    db.exec("INSERT INTO munkalaptet (KOD, DOLGOZO1) VALUES ('2021-00005', '001'), "
            "('2021-00006', '002')");

    EXPECT_TRUE(k.rendszamokBevezetese());

    EXPECT_EQ(oszlop("SELECT rendszam FROM mktet ORDER BY id"),
              (QStringList{"ABC-123", "ABC-123", "MARAD"}));
    // Only 2021-00001 is reported: 2021-00002 has a header but no items.
    EXPECT_EQ(morzsak, QStringList{"2021-00001"});
    EXPECT_EQ(allapotok, (QStringList{"Rendszámok bevezetése az eladási tételekben", ""}));
    EXPECT_EQ(uzenetek.texts(), QStringList{"Kész"});

    // The same rule holds for work sheets: 2021-00005 takes UIKOD 007, while headerless 2021-00006
    // keeps 002.
    EXPECT_TRUE(k.dolgozokodokBevezetese());

    EXPECT_EQ(oszlop("SELECT DOLGOZO1 FROM munkalaptet ORDER BY id"), (QStringList{"007", "002"}));
    EXPECT_EQ(morzsak.last(), "2021-00005");
}

TEST_F(KarbantartasTest, column_changes_widen_the_storno_column)
{
    // storno is narrowed first so the widening has something to do; mszkifej_valuta must also come
    // out at varchar(25).
    db.exec("ALTER TABLE mszkifej MODIFY COLUMN `storno` varchar(10) DEFAULT NULL");

    EXPECT_TRUE(k.szerkezetModositasok());

    EXPECT_EQ(oszlop("SELECT COLUMN_TYPE FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = "
                     "DATABASE() AND COLUMN_NAME = 'storno' AND TABLE_NAME IN ('mszkifej', "
                     "'mszkifej_valuta')"),
              (QStringList{"varchar(25)", "varchar(25)"}));
    EXPECT_EQ(uzenetek.texts(), QStringList{"Kész"});
}

TEST_F(KarbantartasTest, repair_and_optimise_report_a_failed_table_and_go_on)
{
    const QString kesz = "Adattáblák indexelése, javitása, optimalizálása befejeződött.";

    EXPECT_TRUE(k.indexeles());

    EXPECT_EQ(uzenetek.texts(), QStringList{kesz});
    // Fifteen statuses, the first naming cikktorzs and the fourteenth szktet.
    EXPECT_EQ(allapotok.size(), 15);
    EXPECT_EQ(allapotok.first(), "Aktuális adattábla :cikktorzs");
    EXPECT_EQ(allapotok[13], "Aktuális adattábla :szktet");

    // With auto gone its step fails but the others still run: fifteen statuses again, false
    // returned, and one message listing only auto under the failures.
    db.exec("DROP TABLE `auto`");
    uzenetek.clear();
    allapotok.clear();

    EXPECT_FALSE(k.indexeles());

    EXPECT_EQ(allapotok.size(), 15);
    ASSERT_EQ(uzenetek.shown().size(), 1);
    const QString szoveg = uzenetek.shown()[0].text;
    EXPECT_TRUE(szoveg.startsWith(kesz + "\rSikertelen műveletek:\rauto: "))
        << szoveg.toStdString();
    EXPECT_FALSE(szoveg.contains("ugyfelek:"));
}

TEST_F(KarbantartasTest, a_second_operation_waits_for_the_first)
{
    cikk("A1", "Alkatrész", 5);
    db.exec("INSERT INTO ugyfelek (KOD, NEV1) VALUES ('00001', 'Marad')");
    bool masodik = true;
    // Runs at each non-empty status of keszletEllenorzes. With one article these are the backup
    // status and A1's, so torzsadatokTorlese is tried twice and refused twice with kFoglalt,
    // without asking its question.
    varakozasKozben = [&] { masodik = k.torzsadatokTorlese(); };

    EXPECT_TRUE(k.keszletEllenorzes());

    EXPECT_FALSE(masodik);
    EXPECT_EQ(ertek("SELECT COUNT(*) FROM ugyfelek"), "1");
    ASSERT_EQ(mentesek().size(), 1);
    // Refused while the backup ran and again while the stock was counted.
    EXPECT_EQ(uzenetek.texts(),
              (QStringList{shell::Karbantartas::kKeszletEllenorzesKerdes,
                           shell::Karbantartas::kFoglalt, mentesUzenet(mentesek().first()),
                           shell::Karbantartas::kFoglalt, kRendben}));
    // The running flag is cleared once keszletEllenorzes returns.
    EXPECT_FALSE(shell::Karbantartas::fut());

    // A failed operation lets the next one run too.
    varakozasKozben = nullptr;
    // Without kbtet, keszletEllenorzes fails; torzsadatokTorlese running right after shows the
    // failure released the flag.
    db.exec("DROP TABLE kbtet");
    EXPECT_FALSE(k.keszletEllenorzes());
    EXPECT_TRUE(k.torzsadatokTorlese());
    EXPECT_EQ(ertek("SELECT COUNT(*) FROM ugyfelek"), "0");
}

TEST_F(KarbantartasTest, reset_layouts_forgets_every_saved_layout)
{
    // A local folder that shadows the fixture's mappa and holds only the layout file.
    QTemporaryDir mappa;
    platform::ui::LayoutStore::setFile(mappa.filePath("ablakok.ini"));
    platform::ui::LayoutStore::save("Tfugyfelek/racs", "allapot");

    // designAlapba is static and needs no Karbantartas, yet still reports through the message box.
    shell::Karbantartas::designAlapba();

    EXPECT_TRUE(platform::ui::LayoutStore::load("Tfugyfelek/racs").isEmpty());
    EXPECT_EQ(uzenetek.texts(),
              QStringList{"Vizuális beállítás alapértelmezések visszaállítva."});
    // The store's file setting is static, so it is cleared before this folder goes.
    platform::ui::LayoutStore::setFile(QString());
}
