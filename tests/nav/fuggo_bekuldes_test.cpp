/*
 * Checks that a submission whose answer never arrived is cleared up before anything is sent again,
 * so each invoice reaches the fake service exactly once. The fixture builds submission settings
 * from the shared client settings, with a short wait and a connectivity check that always reports
 * online. Each test marks an invoice valid, scripts the fake's next manageInvoice reply as lost
 * and submits once. It then drives a second pass through NavBekuldes, the Utemezo scheduler or a
 * NavOnlineKliens used directly. Outcomes are read back from the log row for the invoice number
 * plus "/BSZ", from header fields, from user messages and from the fake's recorded requests.
 */
#include "NavTesztAlap.h"

#include "nav/BekuldesTisztazas.h"
#include "nav/NavBekuldes.h"
#include "nav/Utemezo.h"

namespace {

using M = FakeNavValasz::Mod;

// Builds a lost-answer reply: mod picks how the answer is lost (no reply or a broken connection in
// the cases below), and elfogad says whether the fake still takes the invoice in; with false the
// scheduler must send it again.
FakeNavValasz elveszett(M mod, bool elfogad)
{
    FakeNavValasz v;
    v.mod = mod;
    v.elfogad = elfogad;
    return v;
}

} // namespace

/// Submissions whose answer is lost: the invoice must reach the authority exactly once.
class NavFuggoBekuldesTest : public NavTesztAlap {
protected:
    // Every submission here uses the fixture's client settings, a 10 ms wait and an online check
    // that always returns true, so no path stops on a missing network.
    nav::BekuldesBeallitas beallitas()
    {
        nav::BekuldesBeallitas be;
        be.kliens = kliensBeallitas();
        be.varakozasMs = 10;
        be.internet = [] { return true; };
        return be;
    }

    // Each call builds a fresh NavBekuldes, so only the database and the fake carry state between
    // calls; the returned text is the row's outcome, such as "Válasz nélkül", "Rendben" or empty.
    QString bekuld(const QString& kod)
    {
        return nav::NavBekuldes(db, b, {}, beallitas()).navOnlineBekuldes(kod, "BSZ");
    }

    // The lookup result is dereferenced unchecked, so call this only after a submission has
    // created the row for kod + "/BSZ".
    quint32 sor(const QString& kod) { return *nav::NavNaplo(db).keres(kod + "/BSZ"); }

    // Counts every manageInvoice request the fake has seen in this test, which is how many times
    // an invoice was actually sent.
    int kuldesek() const { return int(muveletek().count("manageInvoice")); }
};

TEST_F(NavFuggoBekuldesTest, an_accepted_submission_without_answer_is_taken_over_not_sent_again)
{
    ervenyesSzamla("2026-00001");
    fake.kovetkezo("manageInvoice", elveszett(M::NemValaszol, true));

    // The fake took the invoice in but never answered: the row gets no transaction id, still
    // records when sending began, and the header stays open.
    EXPECT_EQ(bekuld("2026-00001"), "Válasz nélkül");

    const quint32 id = sor("2026-00001");
    ASSERT_EQ(uzenetek.texts().size(), 1);
    EXPECT_TRUE(uzenetek.texts()[0].contains("nem válaszolt"))
        << uzenetek.texts()[0].toStdString();
    EXPECT_TRUE(uzenetek.texts()[0].contains("eredménye még nem ismert"));
    // The message must not ask the user to retry, because a blind retry would send the invoice a
    // second time.
    EXPECT_FALSE(uzenetek.texts()[0].contains("később újra kell próbálni"));
    EXPECT_EQ(naplo(id, "tranzakction_id"), "");
    EXPECT_FALSE(naplo(id, "bekuldes_kezdete").isEmpty());
    EXPECT_EQ(fejlec("mszkifej", "2026-00001", "LEZARVA"), "");
    uzenetek.clear();

    // The second call must find the earlier accepted transaction and take it over instead of
    // sending.
    EXPECT_EQ(bekuld("2026-00001"), "Rendben");

    EXPECT_EQ(kuldesek(), 1);
    EXPECT_EQ(fake.tartottSzamlak(), QStringList{"2026-00001/S"});
    // The taken-over id is the fake's 16-character transaction id, and the header is closed ("L")
    // and marked as sent.
    EXPECT_EQ(naplo(id, "tranzakction_id").size(), 16);
    EXPECT_EQ(fejlec("mszkifej", "2026-00001", "LEZARVA"), "L");
    EXPECT_EQ(fejlec("mszkifej", "2026-00001", "NAV_STATUS"), "Beküldve,OK");
    ASSERT_EQ(uzenetek.texts().size(), 1);
    EXPECT_TRUE(uzenetek.texts()[0].startsWith("A számla egy korábbi, válasz nélkül maradt"));
    // Every request, the lookups included, must pass the fake's schema check.
    for (const FakeNavKeres& k : fake.keresek())
        EXPECT_TRUE(k.semaHibak.isEmpty()) << k.muvelet.toStdString();
}

TEST_F(NavFuggoBekuldesTest, the_scheduler_asks_first_and_the_row_ends_finished)
{
    // Each case gives how the answer is lost, whether the fake kept the invoice, the state the
    // status query reports, the manageInvoice count expected since just before the first
    // submission (1 means only the lost send, 2 means one resend) and the row's final result.
    struct Eset {
        const char* nev;
        M mod;
        bool elfogad;
        const char* allapot; ///< of the accepted transaction
        int kuldesek;
        const char* eredmeny;
    };
    const Eset esetek[] = {
        {"elfogadva, nem válaszolt", M::NemValaszol, true, "DONE", 1, "Rendben"},
        {"elfogadva, bontott", M::Bont, true, "DONE", 1, "Rendben"},
        {"elfogadva, feldolgozás alatt", M::NemValaszol, true, "PROCESSING", 1,
         "Feldolgozás alatt"},
        {"el sem jutott", M::NemValaszol, false, "DONE", 2, ""},
        {"bontott, el sem jutott", M::Bont, false, "DONE", 2, ""},
    };
    int n = 0;
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        // Numbers run 2026-00001, 2026-00002 and so on, padded to five digits, so each case works
        // on its own invoice and row.
        const QString kod = QStringLiteral("2026-%1").arg(++n, 5, 10, QLatin1Char('0'));
        ervenyesSzamla(kod);
        FakeNavStatusz s;
        s.allapotok = QStringList{QString::fromLatin1(e.allapot)};
        fake.statusz(s);
        fake.kovetkezo("manageInvoice", elveszett(e.mod, e.elfogad));
        const int elotte = kuldesek();
        bekuld(kod);
        const quint32 id = sor(kod);
        // Precondition of every case: the first submission left the row as "no answer".
        ASSERT_EQ(naplo(id, "result_kod"), "Válasz nélkül");
        QStringList tevekenysegek;
        nav::Utemezo utemezo(db, b, beallitas(),
                             [&](const QString& t) { tevekenysegek << t; });
        // Points the scheduler at this row so its single step works on it.
        utemezo.setKovetkezo(id);

        EXPECT_TRUE(utemezo.lepes());

        EXPECT_EQ(kuldesek() - elotte, e.kuldesek);
        // Whether taken over or sent again, the fake ends up holding the invoice exactly once.
        EXPECT_EQ(fake.tartottSzamlak().count(kod + "/S"), 1);
        EXPECT_EQ(naplo(id, "result_kod"), e.eredmeny);
        EXPECT_FALSE(naplo(id, "tranzakction_id").isEmpty());
        // The first activity reported is the check of the earlier submission, which shows the
        // scheduler asks before it sends.
        EXPECT_EQ(tevekenysegek.value(0), "Korábbi beküldés ellenőrzése a NAV-nál...");
        if (QLatin1String(e.eredmeny) == QLatin1String("Rendben")) {
            EXPECT_EQ(fejlec("mszkifej", kod, "NAV_STATUS"), "Beküldve,OK");
            EXPECT_FALSE(fejlec("mszkifej", kod, "SIKER_BEK").isEmpty());
        }
        // The step must neither pause the scheduler nor switch it to quiet mode.
        EXPECT_FALSE(b.utemezo_szunetel || b.nav_csendes);
    }
    for (const FakeNavKeres& k : fake.keresek())
        EXPECT_TRUE(k.semaHibak.isEmpty()) << k.muvelet.toStdString();
}

TEST_F(NavFuggoBekuldesTest, while_the_authority_cannot_be_asked_nothing_is_sent)
{
    ervenyesSzamla("2026-00001");
    fake.kovetkezo("manageInvoice", elveszett(M::NemValaszol, true));
    bekuld("2026-00001");
    const quint32 id = sor("2026-00001");
    uzenetek.clear();
    // After the lost first send, the transaction list query fails with HTTP 500, so the earlier
    // outcome cannot be cleared up.
    fake.kovetkezo("queryTransactionList", {M::HttpHiba, 500, {}, {}});

    // The submission gives up with an empty result, sends nothing more, leaves the row as "no
    // answer" and tells the user the outcome is still unknown, naming the HTTP status.
    EXPECT_EQ(bekuld("2026-00001"), "");

    EXPECT_EQ(kuldesek(), 1);
    EXPECT_EQ(naplo(id, "result_kod"), "Válasz nélkül");
    ASSERT_EQ(uzenetek.texts().size(), 1);
    EXPECT_TRUE(uzenetek.texts()[0].startsWith("A számla korábbi beküldésének eredménye még nem "
                                               "ismert"));
    EXPECT_TRUE(uzenetek.texts()[0].contains("HTTP 500"));

    // a client used directly refuses to send the row as well
    nav::NavOnlineKliens kliens(db, b, kliensBeallitas());
    kliens.aktualisSor(id);
    ASSERT_TRUE(kliens.tokenCsere());
    // Even after a successful token exchange, szamlaBekuldes refuses while the row is unresolved.
    EXPECT_FALSE(kliens.szamlaBekuldes());
    EXPECT_EQ(kuldesek(), 1);
}

TEST_F(NavFuggoBekuldesTest, an_invoice_the_list_misses_but_the_check_finds_is_not_sent_again)
{
    ervenyesSzamla("2026-00001");
    fake.kovetkezo("manageInvoice", elveszett(M::NemValaszol, true));
    bekuld("2026-00001");
    const quint32 id = sor("2026-00001");
    // older than any list reaches
    fake.tranzakciokEltolasa(-40 * 24 * 3600);

    // The list no longer reaches the transaction, but the invoice check finds the invoice, so the
    // row closes as done with no transaction id and a message saying its transaction is unknown.
    EXPECT_EQ(bekuld("2026-00001"), "Rendben");

    EXPECT_EQ(kuldesek(), 1);
    EXPECT_EQ(naplo(id, "tranzakction_id"), "");
    EXPECT_EQ(naplo(id, "result_message"), "Megvan a NAV-nál, tranzakciója ismeretlen.");
    EXPECT_EQ(fejlec("mszkifej", "2026-00001", "LEZARVA"), "L");
}

TEST_F(NavFuggoBekuldesTest, a_request_that_never_left_keeps_the_rows_earlier_state)
{
    ervenyesSzamla("2026-00001");
    // The row already holds a transaction id and a rejected result from a past attempt.
    const quint32 id = naploSor("2026-00001/BSZ", "REGITRANZ", "Elutasítva");
    nav::NavOnlineKliens kliens(db, b, kliensBeallitas());
    kliens.aktualisSor(id);
    ASSERT_TRUE(kliens.tokenCsere());
    // With the fake stopped the request cannot leave, so the row's earlier transaction id and
    // result must survive untouched.
    fake.leallit();

    EXPECT_FALSE(kliens.szamlaBekuldes());

    EXPECT_EQ(naplo(id, "tranzakction_id"), "REGITRANZ");
    EXPECT_EQ(naplo(id, "result_kod"), "Elutasítva");
    ASSERT_EQ(uzenetek.texts().size(), 1);
    EXPECT_TRUE(uzenetek.texts()[0].startsWith("Nem sikerült kapcsolódni a NAV szerveréhez"));
}

TEST_F(NavFuggoBekuldesTest, a_row_with_no_answer_due_needs_no_check)
{
    ervenyesSzamla("2026-00001");
    nav::NavOnlineKliens kliens(db, b, kliensBeallitas());
    // A row with no transaction id and a rejected result has no answer pending.
    kliens.aktualisSor(naploSor("2026-00001/BSZ", "", "Elutasítva"));

    // tisztaz returns NemKell without asking the service anything.
    EXPECT_EQ(nav::BekuldesTisztazas(kliens).tisztaz(), nav::BekuldesTisztazas::Eredmeny::NemKell);

    EXPECT_TRUE(fake.keresek().isEmpty());
}
