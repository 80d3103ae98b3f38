/*
 * Exercises the submission scheduler nav::Utemezo and its window against the fake server and the
 * fixture database. Each lepes() call is one tick that visits one log row, either the next in turn
 * or the one chosen with setKovetkezo, and raises that row's counter. Depending on the row's
 * transaction id, its result and the pause and internet checks, the tick submits the invoice
 * (tokenExchange then manageInvoice), queries the transaction status, or does nothing. Tests read
 * the outcome back through naplo, fejlec and the operation list muveletek. The window drives the
 * same ticks from a timer whose interval follows a slider.
 */
#include "NavTesztAlap.h"

#include "nav/Utemezo.h"
#include "nav/windows/UtemezoAblak.h"

#include <QAbstractItemModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace {

const QString kRegiSiker = QStringLiteral("2026.01.05. 8:00:00");

// Builds a fake transaction status whose only state is the given word, such as DONE, PROCESSING or
// RECEIVED.
FakeNavStatusz allapot(const char* szo)
{
    FakeNavStatusz s;
    s.allapotok = QStringList{QString::fromLatin1(szo)};
    return s;
}

} // namespace

class NavUtemezoTest : public NavTesztAlap {
protected:
    // A 10 ms wait keeps the ticks fast. The internet check reads vanInternet at call time, so a
    // test can flip it between ticks, and validation errors are collected into validalasiHibak
    // rather than shown.
    nav::UtemezoBeallitas beallitas()
    {
        nav::UtemezoBeallitas be;
        be.kliens = kliensBeallitas();
        be.varakozasMs = 10;
        be.internet = [this] { return vanInternet; };
        be.validalasiAblak = [this](const QStringList& hibak) { validalasiHibak << hibak; };
        return be;
    }

    nav::Utemezo& utemezo()
    {
        // The scheduler is created once, on first use, and reused, so the row order it tracks
        // between ticks carries across lepes() calls in one test.
        if (!m_utemezo)
            m_utemezo = std::make_unique<nav::Utemezo>(
                db, b, beallitas(), [this](const QString& s) { tevekenysegek << s; });
        return *m_utemezo;
    }

    // Reads the row's visit counter, which each tick that visits the row raises by one.
    int szamlalo(quint32 id) { return naplo(id, "szamlalo").toInt(); }

    bool vanInternet = true;
    QStringList tevekenysegek;
    QStringList validalasiHibak;

private:
    std::unique_ptr<nav::Utemezo> m_utemezo;
};

TEST_F(NavUtemezoTest, one_tick_handles_the_visited_row_by_its_state)
{
    struct Eset {
        const char* nev;
        bool szunetel;
        bool internet;
        const char* tranzakcioAllapot; ///< nullptr: the row has no transaction id
        const char* eredmenyElotte;
        // expected
        QStringList muveletek;
        const char* eredmeny;
        const char* lezarva;
        const char* navStatus;
        bool vanTranzakcio;
    };
    const QStringList lekerdezes{"queryTransactionStatus"};
    const QStringList bekuldes{"tokenExchange", "manageInvoice"};
    // Without a transaction id the row is submitted even after "Hiba!", and a row with a
    // transaction and "Hiba!" is not queried. A pause or a missing internet connection sends
    // nothing, and a paused row without a transaction stays without one.
    const Eset esetek[] = {
        {"szünetel", true, true, "DONE", "Befogadva", {}, "Befogadva", "", "", true},
        {"nincs internet", false, false, "DONE", "Befogadva", {}, "Befogadva", "", "", true},
        {"befogadva, most kész", false, true, "DONE", "Befogadva", lekerdezes, "Rendben", "L",
         "Beküldve,OK", true},
        {"eredmény nélkül", false, true, "PROCESSING", "", lekerdezes, "Feldolgozás alatt", "",
         "Feldolgozás ala", true},
        {"hiba!, nem kérdezzük", false, true, "DONE", "Hiba!", {}, "Hiba!", "", "", true},
        {"nincs tranzakció", false, true, nullptr, "", bekuldes, "", "", "", true},
        {"hiba! tranzakció nélkül", false, true, nullptr, "Hiba!", bekuldes, "", "", "", true},
        {"szünetel, tranzakció nélkül", true, true, nullptr, "", {}, "", "", "", false},
    };
    int n = 0;
    for (const Eset& e : esetek) {
        // Each case gets its own invoice code: for n = 3 the number is padded to five digits,
        // 00003.
        const QString kod = QStringLiteral("2026-%1").arg(++n, 5, 10, QLatin1Char('0'));
        ervenyesSzamla(kod);
        // An old success time is stored first, so the check below can tell whether the tick
        // overwrote it.
        db.exec("UPDATE mszkifej SET SIKER_BEK = ? WHERE KOD = ?", {kRegiSiker, kod});
        const QString tranzakcio =
            e.tranzakcioAllapot ? fake.tranzakcio(allapot(e.tranzakcioAllapot)) : QString();
        const quint32 id = naploSor(kod + "/BSZ", tranzakcio, e.eredmenyElotte);
        // Requests already made are counted, so that mid() keeps only those made by this case's
        // tick.
        const int keresekElotte = int(fake.keresek().size());
        utemezo().setKovetkezo(id);
        b.utemezo_szunetel = e.szunetel;
        vanInternet = e.internet;

        // The tick returns true even when it is paused or offline, because a row was still
        // visited.
        EXPECT_TRUE(utemezo().lepes()) << e.nev;

        EXPECT_EQ(muveletek().mid(keresekElotte), e.muveletek) << e.nev;
        EXPECT_EQ(szamlalo(id), 1) << e.nev;
        EXPECT_EQ(naplo(id, "result_kod"), e.eredmeny) << e.nev;
        EXPECT_EQ(fejlec("mszkifej", kod, "LEZARVA"), e.lezarva) << e.nev;
        EXPECT_EQ(fejlec("mszkifej", kod, "NAV_STATUS"), e.navStatus) << e.nev;
        // an invoice the scheduler saw finished gets the scheduler's own time
        const QString siker = fejlec("mszkifej", kod, "SIKER_BEK");
        // SIKER_BEK changes exactly in the case where NAV_STATUS becomes "Beküldve,OK"; in every
        // other case the old time stays.
        EXPECT_EQ(siker == kRegiSiker, QString(e.navStatus) != "Beküldve,OK") << e.nev;
        EXPECT_FALSE(siker.isEmpty()) << e.nev;
        EXPECT_EQ(naplo(id, "tranzakction_id").isEmpty(), !e.vanTranzakcio) << e.nev;
        // A tick neither changes the pause flag nor sets nav_csendes.
        EXPECT_EQ(b.utemezo_szunetel, e.szunetel) << e.nev;
        EXPECT_FALSE(b.nav_csendes) << e.nev;
    }
    EXPECT_TRUE(uzenetek.texts().isEmpty()) << uzenetek.texts().join('|').toStdString();
    // Every request in these cases got an HTTP 200 answer; the code and operation printed on
    // failure help identify the failing request.
    for (const FakeNavKeres& k : fake.keresek())
        EXPECT_EQ(k.httpStatusz, 200) << k.muvelet.toStdString() << k.hibaKod.toStdString();
}

TEST_F(NavUtemezoTest, finished_rows_are_never_visited_and_the_others_take_turns)
{
    ervenyesSzamla("2026-00001");
    ervenyesSzamla("2026-00002");
    // Only the "Hiba!" and "Befogadva" rows are open here; the rows with "Rendben", "Rendben sk"
    // and "Elutasítva" count as finished.
    const quint32 rendben = naploSor("2026-00001/BSZ", "TRANZ1", "Rendben");
    const quint32 rendbenSk = naploSor("2026-00009/BSZ", "TRANZ9", "Rendben sk");
    const quint32 elutasitva = naploSor("2026-00003/BSZ", "TRANZ3", "Elutasítva");
    const quint32 hiba = naploSor("2026-00004/BSZ", "TRANZ4", "Hiba!");
    const quint32 befogadva =
        naploSor("2026-00002/BSZ", fake.tranzakcio(allapot("RECEIVED")), "Befogadva");

    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(utemezo().lepes());

    // The five ticks alternate between the two open rows, giving 3 and 2 visits. The "Hiba!" row
    // with a transaction is not queried, so both requests come from the "Befogadva" row.
    EXPECT_EQ(szamlalo(hiba), 3);
    EXPECT_EQ(szamlalo(befogadva), 2);
    for (quint32 id : {rendben, rendbenSk, elutasitva})
        EXPECT_EQ(szamlalo(id), 0) << id;
    EXPECT_EQ(muveletek(), QStringList({"queryTransactionStatus", "queryTransactionStatus"}));
    // A RECEIVED status leaves the result at "Befogadva".
    EXPECT_EQ(naplo(befogadva, "result_kod"), "Befogadva");
    EXPECT_EQ(naplo(rendbenSk, "last_result_time"), "");
    // The scheduler's list holds just the two rows that are not finished.
    EXPECT_EQ(utemezo().sorok().size(), 2);
}

TEST_F(NavUtemezoTest, a_submitted_row_is_read_on_its_next_visit_and_then_leaves_the_list)
{
    ervenyesSzamla("2026-00001");
    const quint32 id = naploSor("2026-00001/BSZ");

    // The first visit submits the invoice and stores its transaction id and start time; the result
    // is read on the next visit, not in the same tick.
    EXPECT_TRUE(utemezo().lepes());
    EXPECT_FALSE(naplo(id, "tranzakction_id").isEmpty());
    EXPECT_FALSE(naplo(id, "bekuldes_kezdete").isEmpty());
    EXPECT_TRUE(utemezo().lepes());

    EXPECT_EQ(naplo(id, "result_kod"), "Rendben");
    EXPECT_EQ(fejlec("mszkifej", "2026-00001", "LEZARVA"), "L");
    EXPECT_EQ(fejlec("mszkifej", "2026-00001", "NAV_STATUS"), "Beküldve,OK");
    EXPECT_FALSE(fejlec("mszkifej", "2026-00001", "SIKER_BEK").isEmpty());
    EXPECT_EQ(tevekenysegek, QStringList({"Számla beküldése folyamatban...",
                                          "Feldolgozási eredmény kiolvasása folyamatban..."}));
    EXPECT_EQ(muveletek(), QStringList({"tokenExchange", "manageInvoice",
                                        "queryTransactionStatus"}));
    // Once the row is "Rendben" no row is left, so the tick returns false and the counter stays at
    // 2.
    EXPECT_FALSE(utemezo().lepes());
    EXPECT_EQ(szamlalo(id), 2);
    EXPECT_EQ(fake.keresek().size(), 3);
    EXPECT_TRUE(uzenetek.texts().isEmpty()) << uzenetek.texts().join('|').toStdString();
}

TEST_F(NavUtemezoTest, a_network_failure_leaves_the_row_for_the_next_tick_without_a_message)
{
    struct Eset {
        const char* nev;
        const char* muvelet;
        FakeNavValasz::Mod mod;
        const char* tranzakcioAllapot;
        // A failed submission after the token step records "Válasz nélkül", while a failed token
        // exchange or status query leaves the result empty.
        const char* eredmeny = ""; ///< an answer that did not come leaves the outcome open
    };
    using M = FakeNavValasz::Mod;
    const Eset esetek[] = {
        {"token időtúllépés", "tokenExchange", M::NemValaszol, nullptr},
        {"token HTTP 500", "tokenExchange", M::HttpHiba, nullptr},
        {"beküldés időtúllépés", "manageInvoice", M::NemValaszol, nullptr, "Válasz nélkül"},
        {"beküldés nem XML", "manageInvoice", M::NemXml, nullptr, "Válasz nélkül"},
        {"státusz időtúllépés", "queryTransactionStatus", M::NemValaszol, "DONE"},
        {"státusz HTTP 500", "queryTransactionStatus", M::HttpHiba, "DONE"},
    };
    int n = 0;
    for (const Eset& e : esetek) {
        const QString kod = QStringLiteral("2026-%1").arg(++n, 5, 10, QLatin1Char('0'));
        ervenyesSzamla(kod);
        const QString tranzakcio =
            e.tranzakcioAllapot ? fake.tranzakcio(allapot(e.tranzakcioAllapot)) : QString();
        const quint32 id = naploSor(kod + "/BSZ", tranzakcio, "");
        // Only the next request of the given operation fails, with status 500 or no answer or a
        // body that is not XML, so the retry below succeeds.
        fake.kovetkezo(e.muvelet, {e.mod, 500, {}, {}});
        utemezo().setKovetkezo(id);

        EXPECT_TRUE(utemezo().lepes()) << e.nev;

        // A failure keeps the transaction id as it was: none is stored when the submission failed.
        EXPECT_EQ(naplo(id, "tranzakction_id"), tranzakcio) << e.nev;
        EXPECT_EQ(naplo(id, "result_kod"), QString::fromUtf8(e.eredmeny)) << e.nev;
        EXPECT_EQ(fejlec("mszkifej", kod, "LEZARVA"), "") << e.nev;
        // A network failure neither pauses the scheduler nor sets it quiet; it also shows no
        // message, as checked after the loop.
        EXPECT_FALSE(b.utemezo_szunetel || b.nav_csendes) << e.nev;

        // The same row is chosen again to show that the next visit recovers on its own.
        utemezo().setKovetkezo(id);
        EXPECT_TRUE(utemezo().lepes()) << e.nev;
        if (tranzakcio.isEmpty()) { // submitted now; its result comes on the next visit
            EXPECT_FALSE(naplo(id, "tranzakction_id").isEmpty()) << e.nev;
        } else {
            EXPECT_EQ(naplo(id, "result_kod"), "Rendben") << e.nev;
        }
        EXPECT_EQ(szamlalo(id), 2) << e.nev;
    }
    EXPECT_TRUE(uzenetek.texts().isEmpty()) << uzenetek.texts().join('|').toStdString();
}

TEST_F(NavUtemezoTest, an_invalid_invoice_shows_its_errors_on_every_visit)
{
    ervenytelenSzamla("2026-00001");
    const quint32 id = naploSor("2026-00001/BSZ");

    EXPECT_TRUE(utemezo().lepes());
    // Validation runs on each visit and reports the same errors each time, so the count doubles
    // after the second tick.
    const int elsoUtan = int(validalasiHibak.size());
    EXPECT_TRUE(utemezo().lepes());

    EXPECT_GT(elsoUtan, 0);
    EXPECT_EQ(validalasiHibak.size(), 2 * elsoUtan);
    EXPECT_EQ(naplo(id, "szamla_valid"), "Hibás!");
    EXPECT_EQ(naplo(id, "tranzakction_id"), "");
    EXPECT_EQ(szamlalo(id), 2);
    // An invalid invoice is marked "Hibás!" and is never submitted, so no transaction id is
    // stored.
    EXPECT_FALSE(muveletek().contains("manageInvoice"));
}

TEST_F(NavUtemezoTest, the_window_ticks_and_sets_its_interval_from_the_track_bar)
{
    naploSor("2026-00001/BSZ", "TRANZ1", "Hiba!");
    nav::UtemezoAblak ablak(db, b, beallitas());
    auto* idozito = ablak.findChild<QTimer*>("Timer1");
    auto* sav = ablak.findChild<QSlider*>("TrackBar1");
    auto* ciklus = ablak.findChild<QLabel*>("Lbekuldesi_ciklus");
    ASSERT_TRUE(idozito && sav && ciklus);

    EXPECT_EQ(ablak.windowTitle(),
              "Nem lezárult feladások az adóhatóság felé API 2.0 (20202.03.16)");
    EXPECT_EQ(idozito->interval(), 5000);
    EXPECT_TRUE(idozito->isActive());
    EXPECT_EQ(sav->value(), 6);
    EXPECT_EQ(ciklus->text(), "Beküldési kisérletek közötti szünet: 5 másodperc");
    const struct {
        int pozicio;
        int ms;
        const char* felirat;
    } esetek[] = {{1, 1000, "1 másodperc"}, {60, 60000, "60 másodperc"}, {0, 1000, "1 másodperc"},
                  {61, 60000, "60 másodperc"}, {17, 17000, "17 másodperc"}};
    // Slider positions are seconds: 1 to 60 map to 1000 to 60000 ms, while positions outside that
    // range give 1 s and 60 s.
    for (const auto& e : esetek) {
        sav->setValue(e.pozicio);
        EXPECT_EQ(idozito->interval(), e.ms) << e.pozicio;
        EXPECT_TRUE(ciklus->text().endsWith(e.felirat)) << ciklus->text().toStdString();
    }

    // Calling the timer slot directly runs one tick without waiting for the interval.
    ablak.Timer1Timer();

    EXPECT_EQ(ablak.findChild<QLabel*>("Lnav_szemafor")->text(), "A funkció bekapcsolva.");
    EXPECT_EQ(ablak.findChild<QLabel*>("L_processing")->text(),
              "Jelenleg nincs beküldési tevékenység.");
    const QAbstractItemModel* model = ablak.findChild<QTableView*>("Table1")->model();
    ASSERT_EQ(model->rowCount(), 1);
    // The last grid column shows the visited row's counter, which is 1 after one tick.
    EXPECT_EQ(model->index(0, model->columnCount() - 1).data().toString(), "1");
    EXPECT_TRUE(idozito->isActive());
    // intervallumMs clamps the same way for any input: 0 gives 1000 and 600 gives 60000.
    EXPECT_EQ(nav::Utemezo::intervallumMs(0), 1000);
    EXPECT_EQ(nav::Utemezo::intervallumMs(600), 60000);
}

// Closing the window stops the sending: no key on its grid or fields closes it, only
// "Bezárás".
TEST_F(NavUtemezoTest, only_bezaras_closes_the_window)
{
    naploSor("2026-00001/BSZ", "TRANZ1", "Hiba!");
    nav::UtemezoAblak ablak(db, b, beallitas());
    ablak.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ablak));
    QList<QWidget*> mezok{ablak.findChild<QTableView*>("Table1"),
                          ablak.findChild<QSlider*>("TrackBar1")};
    for (auto* e : ablak.findChildren<QLineEdit*>())
        mezok << e;
    // The table, the slider and the window's two line edits are the four widgets that keys are
    // sent to.
    ASSERT_EQ(mezok.size(), 4);

    for (QWidget* m : mezok) {
        m->setFocus();
        // Return, Enter and Escape are each sent to every widget; none may close the window, since
        // closing stops the sending.
        for (const auto billentyu : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
            QTest::keyClick(m, billentyu);
        ASSERT_TRUE(ablak.isVisible()) << m->metaObject()->className();
    }
    EXPECT_TRUE(ablak.findChild<QTimer*>("Timer1")->isActive());

    // Only the Bezárás button hides the window.
    QTest::mouseClick(ablak.findChild<QPushButton*>("PngBitBtn_hide"), Qt::LeftButton);

    EXPECT_FALSE(ablak.isVisible());
}
