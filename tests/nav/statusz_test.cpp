/*
 * Tests NavOnlineKliens::statuszLekerdezes against the fake NAV service of NavTesztAlap. Each case
 * stores an invoice header and a log row whose transaction id the fake knows, then runs a query
 * through a fresh client. It reads back the log row's result columns and the header's LEZARVA,
 * NAV_STATUS and SIKER_BEK. Cases cover every status word, a reply without results, a missing
 * transaction id, transport failures and a reply that is not XML. The shown messages and the
 * requests the fake received are checked as well.
 */
#include "NavTesztAlap.h"

#include "nav/NavOnlineKliens.h"

#include <QFile>

namespace {

// One status case. statusz is what the fake answers, fajta picks the header table (DEV the
// currency one), and sikerBekElotte is SIKER_BEK before the query; the remaining fields are the
// expected values afterwards.
struct Eset {
    const char* nev;
    FakeNavStatusz statusz;
    const char* fajta;
    const char* sikerBekElotte;
    // expected
    const char* eredmeny;
    const char* uzenet;
    const char* lezarva;
    const char* navStatus;
    bool sikerBekMost; ///< siker_bek := the query's time
};

// Longer than 45 characters; the long-message case expects only its first 45 in result_message.
const QString kHosszu =
    QStringLiteral("Ez az üzenet hosszabb negyvenöt karakternél, ezért le kell vágni");

// Builds a fake status from one or more state words plus an optional code, message and technical
// flag. The PROCESSING-then-DONE case gives two words and expects the DONE outcome.
FakeNavStatusz st(QStringList allapotok, QString kod = {}, QString uzenet = {}, bool tech = false)
{
    return {std::move(allapotok), std::move(kod), std::move(uzenet), tech};
}

} // namespace

class NavStatuszTest : public NavTesztAlap {
protected:
    // Stores the header with LEZARVA 'V', NAV_STATUS 'régi' and the given SIKER_BEK, and a log row
    // for "kod/fajta" with result 'korábbi' and message 'korábbi üzenet'. These sentinel values
    // show which columns a query left untouched.
    quint32 fejlecEsSor(const QString& kod, const QString& fajta, const QString& tranzakcio,
                        const QString& sikerBek = {})
    {
        const QString tabla = fajta == u"DEV" ? QStringLiteral("mszkifej_valuta")
                                              : QStringLiteral("mszkifej");
        db.exec(QStringLiteral("INSERT INTO %1 (KOD, LEZARVA, NAV_STATUS, SIKER_BEK) "
                               "VALUES (?, 'V', 'régi', ?)")
                    .arg(tabla),
                {kod, sikerBek});
        const quint32 id = naploSor(kod + u'/' + fajta, tranzakcio, QStringLiteral("korábbi"));
        db.exec("UPDATE nav_online_szamlak SET result_message = 'korábbi üzenet' WHERE id = ?",
                {id});
        return id;
    }

    // Makes a new client per call, points it at the log row, and returns whether the query
    // succeeded.
    bool lekerdez(quint32 id)
    {
        nav::NavOnlineKliens kliens(db, b, kliensBeallitas());
        kliens.aktualisSor(id);
        return kliens.statuszLekerdezes();
    }
};

TEST_F(NavStatuszTest, each_status_word_drives_the_log_row_and_the_header)
{
    const Eset esetek[] = {
        {"RECEIVED", st({"RECEIVED"}), "BSZ", "", "Befogadva", "korábbi üzenet", "", "Befogadva",
         false},
        {"PROCESSING", st({"PROCESSING"}), "BSZ", "", "Feldolgozás alatt", "korábbi üzenet", "",
         "Feldolgozás ala", false},
        {"SAVED", st({"SAVED"}), "DEV", "", "Eltárolva", "korábbi üzenet", "", "Eltárolva", false},
        {"DONE", st({"DONE"}), "BSZ", "", "Rendben", "", "L", "Beküldve,OK", true},
        {"DONE WARN", st({"DONE"}, "WARN", "A vevő adószáma gyanús"), "DEV", "", "Rendben",
         "A vevő adószáma gyanús", "L", "Beküldve,OK", true},
        {"DONE korábbi sikeres idővel", st({"DONE"}), "BSZ", "2026.01.05. 8:00:00", "Rendben", "",
         "L", "Beküldve,OK", false},
        {"ABORTED üzleti", st({"ABORTED"}, "ERROR", "A számlaszám már létezik"), "BSZ", "",
         "Elutasítva", "A számlaszám már létezik", "", "Elutasítva", false},
        {"ABORTED technikai", st({"ABORTED"}, "ERROR", "Sémahiba a 12. sorban", true), "BSZ", "",
         "Elutasítva", "Sémahiba a 12. sorban", "", "Elutasítva", false},
        {"ABORTED hosszú üzenet", st({"ABORTED"}, "ERROR", kHosszu), "BSZ", "", "Elutasítva",
         "Ez az üzenet hosszabb negyvenöt karakternél, ", "", "Elutasítva", false},
        // not sent by interface 3.0 any more, still understood
        {"ERROR", st({"ERROR"}, "ERROR", "Feldolgozási hiba"), "BSZ", "", "Hiba!",
         "Feldolgozási hiba", "V", "régi", false},
        {"PROCESSING majd DONE", st({"PROCESSING", "DONE"}), "BSZ", "", "Rendben", "", "L",
         "Beküldve,OK", true},
    };
    int n = 0;
    for (const Eset& e : esetek) {
        // Each case gets its own invoice number, from 2026-00001 onwards.
        const QString kod = QStringLiteral("2026-%1").arg(++n, 5, 10, QLatin1Char('0'));
        const QString tabla = QString(e.fajta) == "DEV" ? "mszkifej_valuta" : "mszkifej";
        const quint32 id =
            fejlecEsSor(kod, e.fajta, fake.tranzakcio(e.statusz), e.sikerBekElotte);

        EXPECT_TRUE(lekerdez(id)) << e.nev;

        const QString ido = naplo(id, "last_result_time");
        EXPECT_FALSE(ido.isEmpty()) << e.nev;
        EXPECT_EQ(naplo(id, "result_kod"), e.eredmeny) << e.nev;
        EXPECT_EQ(naplo(id, "result_message"), e.uzenet) << e.nev;
        EXPECT_EQ(fejlec(tabla, kod, "LEZARVA"), e.lezarva) << e.nev;
        // NAV_STATUS keeps 15 characters, so "Feldolgozás alatt" is stored as "Feldolgozás ala".
        EXPECT_EQ(fejlec(tabla, kod, "NAV_STATUS"), e.navStatus) << e.nev;
        // SIKER_BEK takes the query's time only when DONE meets an empty value; an earlier success
        // time is kept.
        EXPECT_EQ(fejlec(tabla, kod, "SIKER_BEK"), e.sikerBekMost ? ido : e.sikerBekElotte)
            << e.nev;
    }
    // No case shows a message, and each request the fake received passed its schema check.
    EXPECT_TRUE(uzenetek.texts().isEmpty()) << uzenetek.texts().join('|').toStdString();
    for (const FakeNavKeres& k : fake.keresek())
        EXPECT_TRUE(k.semaHibak.isEmpty()) << k.semaHibak.join('\n').toStdString();
}

TEST_F(NavStatuszTest, a_reply_without_processing_results_only_records_the_time)
{
    // The fake has no results for this id, so the reply carries none.
    const quint32 id = fejlecEsSor("2026-00001", "BSZ", "ISMERETLENTRANZ1");

    EXPECT_TRUE(lekerdez(id));

    EXPECT_FALSE(naplo(id, "last_result_time").isEmpty());
    EXPECT_EQ(naplo(id, "result_kod"), "korábbi");
    EXPECT_EQ(fejlec("mszkifej", "2026-00001", "NAV_STATUS"), "régi");
}

TEST_F(NavStatuszTest, without_a_transaction_id_nothing_is_asked)
{
    // A blank id counts as no id, so nothing is sent.
    const quint32 id = fejlecEsSor("2026-00001", "BSZ", "  ");

    EXPECT_FALSE(lekerdez(id));
    b.nav_csendes = true;
    // In quiet mode the second refusal shows no message, so exactly one text is expected.
    EXPECT_FALSE(lekerdez(id));

    EXPECT_EQ(uzenetek.texts(), QStringList{"Nincs érvényes feldolgozási azonosító."});
    EXPECT_TRUE(fake.keresek().isEmpty());
}

TEST_F(NavStatuszTest, a_failed_query_says_why_and_changes_nothing)
{
    struct Hiba {
        const char* nev;
        FakeNavValasz::Mod mod;
        const char* szoveg;
        // darab is the number of failing replies queued for one query.
        int darab = 1;
    };
    const Hiba hibak[] = {
        {"HTTP 500", FakeNavValasz::Mod::HttpHiba, "HTTP 500"},
        {"időtúllépés", FakeNavValasz::Mod::NemValaszol, "nem válaszolt 1500 ms alatt"},
        // the network layer tries a dropped connection again by itself: every attempt is dropped
        {"bontott kapcsolat", FakeNavValasz::Mod::Bont, "Nem sikerült kapcsolódni", 10},
    };
    const quint32 id = fejlecEsSor("2026-00001", "BSZ", fake.tranzakcio(st({"DONE"})));
    for (const Hiba& h : hibak) {
        // Queues darab failing replies: ten for the dropped connection, so every automatic retry
        // is dropped too.
        for (int i = 0; i < h.darab; ++i)
            fake.kovetkezo("queryTransactionStatus", {h.mod, 500, {}, {}});
        uzenetek.clear();

        EXPECT_FALSE(lekerdez(id)) << h.nev;

        ASSERT_EQ(uzenetek.texts().size(), 1) << h.nev;
        EXPECT_TRUE(uzenetek.texts()[0].contains(h.szoveg)) << uzenetek.texts()[0].toStdString();
        EXPECT_EQ(naplo(id, "result_kod"), "korábbi") << h.nev;
        // A failed query records no reading time and leaves the header at 'V'.
        EXPECT_EQ(naplo(id, "last_result_time"), "") << h.nev;
        EXPECT_EQ(fejlec("mszkifej", "2026-00001", "LEZARVA"), "V") << h.nev;
    }
    // With the fake stopped, the connection itself is refused.
    fake.leallit();
    uzenetek.clear();

    EXPECT_FALSE(lekerdez(id));

    ASSERT_EQ(uzenetek.texts().size(), 1);
    EXPECT_TRUE(uzenetek.texts()[0].startsWith("Nem sikerült kapcsolódni a NAV szerveréhez"));
    EXPECT_EQ(naplo(id, "result_kod"), "korábbi");
}

// Something answered: the reply is kept in its file and the time of the reading is recorded,
// though nothing in it can be read.
TEST_F(NavStatuszTest, a_reply_that_is_not_xml_is_kept_and_its_time_recorded)
{
    const quint32 id = fejlecEsSor("2026-00001", "BSZ", fake.tranzakcio(st({"DONE"})));
    fake.kovetkezo("queryTransactionStatus",
                   {FakeNavValasz::Mod::NemXml, 200, "<html><body>Proxy error", {}});

    EXPECT_FALSE(lekerdez(id));

    ASSERT_EQ(uzenetek.texts().size(), 1);
    EXPECT_TRUE(uzenetek.texts()[0].contains("nem értelmezhető XML"));
    // The raw reply is kept under the invoice's work folder, whose name is the number plus the
    // kind.
    QFile f(munka.filePath("xml_most/2026-00001BSZ/queryTransactionStatus_reply.xml"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "<html><body>Proxy error");
    EXPECT_FALSE(naplo(id, "last_result_time").isEmpty());
    EXPECT_EQ(naplo(id, "result_kod"), "korábbi");
    EXPECT_EQ(naplo(id, "result_message"), "korábbi üzenet");
    EXPECT_EQ(fejlec("mszkifej", "2026-00001", "LEZARVA"), "V");
}
