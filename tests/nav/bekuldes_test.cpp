/*
 * Drives the whole submission path of NavBekuldes against the fake tax-authority server. Each test
 * builds invoices through the fixture, calls navOnlineBekuldes once through bekuld, and then
 * checks the returned outcome text, the progress lines, the header and log columns, the requests
 * the fake saw and the messages shown. The cases cover success per invoice family, schema
 * rejection before any request, refusal of invoices already submitted or in progress, resending a
 * rejected invoice, a missing internet connection, failing exchanges per operation and an unknown
 * kind.
 */
#include "NavTesztAlap.h"

#include "nav/NavBekuldes.h"

namespace {

// Refusal text for an invoice that already has a finished or running submission; the two sentences
// are joined with \r, the separator these messages use.
const QString kMarBekuldott = QStringLiteral(
    "Már korábban beküldött vagy feldolgozás alatt álló számla.\rNem lehet ismételten beküldeni.");
// Added to the refusal only when the stored result leaves the outcome open, telling the user to
// read the status instead.
const QString kOlvassaKi = QStringLiteral(
    "\r[Számla NAV státuszának lekérdezése] gomb segitségével ki kell olvasni az eredményt.");

} // namespace

class NavBekuldesTest : public NavTesztAlap {
protected:
    // Builds a new NavBekuldes for every call, so each submission starts from the current
    // settings. varakozasMs is set to 20, the internet check reads vanInternet when it is called,
    // schema errors go into validalasiHibak instead of a dialog, and progress lines are collected
    // in haladas. Returns the outcome text of navOnlineBekuldes.
    QString bekuld(const QString& kod, const QString& fajta = QStringLiteral("BSZ"))
    {
        nav::BekuldesBeallitas be;
        be.kliens = kliensBeallitas();
        be.varakozasMs = 20;
        be.internet = [this] { return vanInternet; };
        be.validalasiAblak = [this](const QStringList& hibak) { validalasiHibak << hibak; };
        return nav::NavBekuldes(db, b, [this](const QString& s) { haladas << s; }, be)
            .navOnlineBekuldes(kod, fajta);
    }

    bool vanInternet = true;
    QStringList haladas;
    QStringList validalasiHibak;
};

TEST_F(NavBekuldesTest, a_finished_invoice_closes_its_header)
{
    ervenyesSzamla("2026-00001");

    EXPECT_EQ(bekuld("2026-00001"), "Rendben");

    // All five numbered steps must appear in this order; a missing, extra or reordered step fails
    // the comparison.
    EXPECT_EQ(haladas, QStringList({"1/5 Beküldés előkészítése...",
                                    "2/5 Számla tartalmi ellenőrzése( Validálás)...",
                                    "3/5 Kapcsolatfelvétel a NAV szerverével...",
                                    "4/5 Számla elektronikus beküldése..",
                                    "5/5 Várakozás a NAV feldolgozás eredményére..."}));
    EXPECT_EQ(fejlec("mszkifej", "2026-00001", "LEZARVA"), "L");
    EXPECT_EQ(fejlec("mszkifej", "2026-00001", "NAV_STATUS"), "Beküldve,OK");
    EXPECT_EQ(fejlec("mszkifej", "2026-00001", "szamla_valid"), "Helyes");
    // The log key is the invoice number, a slash and the kind, here "2026-00001/BSZ".
    const quint32 id = *nav::NavNaplo(db).keres("2026-00001/BSZ");
    EXPECT_EQ(naplo(id, "szamla_valid"), "Valid");
    EXPECT_EQ(naplo(id, "result_kod"), "Rendben");
    EXPECT_EQ(naplo(id, "avkod"), "00001");
    EXPECT_FALSE(naplo(id, "lezaras_idopontja").isEmpty());
    // The header's success stamp must equal the log's last result time exactly.
    EXPECT_EQ(fejlec("mszkifej", "2026-00001", "SIKER_BEK"), naplo(id, "last_result_time"));
    EXPECT_EQ(muveletek(),
              QStringList({"tokenExchange", "manageInvoice", "queryTransactionStatus"}));
    // Every request must pass both the request and the response schema and get HTTP 200, and the
    // three request ids must differ: a reused id would shrink the set below 3.
    QSet<QString> idk;
    for (const FakeNavKeres& k : fake.keresek()) {
        EXPECT_TRUE(k.semaHibak.isEmpty()) << k.semaHibak.join('\n').toStdString();
        EXPECT_TRUE(k.valaszSemaHibak.isEmpty()) << k.valaszSemaHibak.join('\n').toStdString();
        EXPECT_EQ(k.httpStatusz, 200) << k.hibaKod.toStdString();
        idk.insert(k.requestId);
    }
    EXPECT_EQ(idk.size(), 3);
    EXPECT_TRUE(uzenetek.texts().isEmpty()) << uzenetek.texts().join('|').toStdString();
    // No file written under the working directory may contain a secret of the technical user.
    for (const auto& [nev, tartalom] : munkaFajlok())
        EXPECT_FALSE(titkotTartalmaz(tartalom)) << nev.toStdString();
}

TEST_F(NavBekuldesTest, each_family_is_reported_under_its_own_key)
{
    ervenyesSzamla("2026-00001", "DEV");
    ervenyesSzamla("2026-00001", "FAD");
    // Sets the currency and rate on the DEV header after both invoices exist.
    db.exec("UPDATE mszkifej_valuta SET DEVIZAKOD = 'EUR', ARFOLYAM = 390.5");

    EXPECT_EQ(bekuld("2026-00001", "DEV"), "Rendben");
    EXPECT_EQ(bekuld("2026-00001", "FAD"), "Rendben");

    // Each family writes to its own header table (DEV to mszkifej_valuta, FAD to mszkifej_fafa),
    // and the same number gets one log row per kind, so two rows.
    EXPECT_EQ(fejlec("mszkifej_valuta", "2026-00001", "NAV_STATUS"), "Beküldve,OK");
    EXPECT_EQ(fejlec("mszkifej_fafa", "2026-00001", "LEZARVA"), "L");
    EXPECT_EQ(naploSorokSzama(), 2);
    EXPECT_TRUE(nav::NavNaplo(db).keres("2026-00001/DEV"));
    EXPECT_TRUE(uzenetek.texts().isEmpty()) << uzenetek.texts().join('|').toStdString();
}

TEST_F(NavBekuldesTest, an_invalid_invoice_ends_with_hiba_and_sends_nothing)
{
    ervenytelenSzamla("2026-00001");

    EXPECT_EQ(bekuld("2026-00001"), "Hiba");

    // The validation callback receives the error list, whose first line is the list heading. The
    // log marks the invoice "Hibás!" while the header's validity field stays empty.
    EXPECT_FALSE(validalasiHibak.isEmpty());
    EXPECT_EQ(validalasiHibak.value(0), "Hibás elemek listája:");
    EXPECT_EQ(uzenetek.texts(),
              QStringList{"Lezárás, beküldés megszakítva mert a számla formailag hibás."});
    EXPECT_TRUE(fake.keresek().isEmpty());
    EXPECT_EQ(naplo(*nav::NavNaplo(db).keres("2026-00001/BSZ"), "szamla_valid"), "Hibás!");
    EXPECT_EQ(fejlec("mszkifej", "2026-00001", "szamla_valid"), "");
}

TEST_F(NavBekuldesTest, a_finished_or_running_submission_is_not_sent_again)
{
    // eredmeny is the stored result code, tranzakcio the stored transaction id, and hosszu whether
    // the refusal must also tell the user to query the status.
    struct Eset {
        const char* eredmeny;
        const char* tranzakcio;
        bool hosszu;
    };
    const Eset esetek[] = {
        {"Rendben", "TR1", false},           {"Rendben sk", "TR2", false},
        {"Befogadva", "TR3", false},         {"", "TR4", true},
        {"Feldolgozás alatt", "TR5", true},  {"Eltárolva", "TR6", true},
    };
    int n = 0;
    for (const Eset& e : esetek) {
        // Pads the counter to five digits, giving 2026-00001 to 2026-00006.
        const QString kod = QStringLiteral("2026-%1").arg(++n, 5, 10, QLatin1Char('0'));
        ervenyesSzamla(kod);
        // Seeds a log row as if a submission had already ended with that result.
        const quint32 id = naploSor(kod + "/BSZ", e.tranzakcio, e.eredmeny);
        uzenetek.clear();

        // A refusal returns an empty outcome and leaves the seeded result code and validity
        // untouched. An empty result code counts as still running and gets the long message.
        EXPECT_EQ(bekuld(kod), "") << e.eredmeny;

        EXPECT_EQ(uzenetek.texts(), QStringList{kMarBekuldott + (e.hosszu ? kOlvassaKi : "")})
            << e.eredmeny;
        EXPECT_EQ(naplo(id, "result_kod"), e.eredmeny);
        EXPECT_EQ(naplo(id, "szamla_valid"), "");
    }
    // Across all six cases nothing reached the server, and the six seeded rows are the only log
    // rows.
    EXPECT_TRUE(fake.keresek().isEmpty());
    EXPECT_EQ(naploSorokSzama(), 6);
}

TEST_F(NavBekuldesTest, a_rejected_invoice_is_sent_again_on_its_own_row)
{
    ervenyesSzamla("2026-00001");
    // A rejected row ("Elutasítva") is reused rather than duplicated: the row count stays one and
    // its transaction id is replaced.
    const quint32 id = naploSor("2026-00001/BSZ", "REGITRANZAKCIO1", "Elutasítva");
    FakeNavStatusz s;
    // The fake answers the status query with RECEIVED only, so the outcome is "Befogadva" and the
    // header stays open.
    s.allapotok = QStringList{"RECEIVED"};
    fake.statusz(s);

    EXPECT_EQ(bekuld("2026-00001"), "Befogadva");

    EXPECT_EQ(naploSorokSzama(), 1);
    EXPECT_NE(naplo(id, "tranzakction_id"), "REGITRANZAKCIO1");
    EXPECT_EQ(fejlec("mszkifej", "2026-00001", "NAV_STATUS"), "Befogadva");
    EXPECT_EQ(fejlec("mszkifej", "2026-00001", "LEZARVA"), "");
}

TEST_F(NavBekuldesTest, without_internet_the_invoice_is_validated_and_left_for_the_scheduler)
{
    ervenyesSzamla("2026-00001");
    vanInternet = false;

    // Without internet the invoice is still validated and logged but gets no transaction id and
    // sends nothing, and the shared setting internet_elerheto is cleared.
    EXPECT_EQ(bekuld("2026-00001"), "");

    EXPECT_EQ(uzenetek.texts(), QStringList{"A beküldés jelenleg nem lehetséges mert nincs "
                                            "internet elérés.\rA feladatot átvette az ütemező."});
    const quint32 id = *nav::NavNaplo(db).keres("2026-00001/BSZ");
    EXPECT_EQ(naplo(id, "szamla_valid"), "Valid");
    EXPECT_EQ(naplo(id, "tranzakction_id"), "");
    EXPECT_EQ(fejlec("mszkifej", "2026-00001", "szamla_valid"), "Helyes");
    EXPECT_TRUE(fake.keresek().isEmpty());
    EXPECT_FALSE(b.internet_elerheto);
}

TEST_F(NavBekuldesTest, a_failed_exchange_ends_with_a_clear_message_and_loses_nothing)
{
    struct Eset {
        const char* nev;
        const char* muvelet;
        FakeNavValasz::Mod mod;
        const char* szoveg;
        bool van_tranzakcio;
        const char* eredmeny = ""; ///< an answer that did not come leaves the outcome open
    };
    using M = FakeNavValasz::Mod;
    // Each operation fails in the ways the fake can produce. Only a failed status query leaves a
    // transaction id, because manageInvoice had already answered. A manageInvoice time-out or
    // unreadable reply returns "Válasz nélkül", while an HTTP 500 from it returns an empty
    // outcome.
    const Eset esetek[] = {
        {"token HTTP 500", "tokenExchange", M::HttpHiba, "HTTP 500", false},
        {"token nem XML", "tokenExchange", M::NemXml, "nem értelmezhető XML", false},
        {"token időtúllépés", "tokenExchange", M::NemValaszol, "nem válaszolt", false},
        {"beküldés HTTP 500", "manageInvoice", M::HttpHiba, "HTTP 500", false},
        {"beküldés időtúllépés", "manageInvoice", M::NemValaszol, "nem válaszolt", false,
         "Válasz nélkül"},
        {"beküldés nem XML", "manageInvoice", M::NemXml, "nem értelmezhető XML", false,
         "Válasz nélkül"},
        {"státusz időtúllépés", "queryTransactionStatus", M::NemValaszol, "nem válaszolt", true},
    };
    int n = 0;
    for (const Eset& e : esetek) {
        const QString kod = QStringLiteral("2026-%1").arg(++n, 5, 10, QLatin1Char('0'));
        ervenyesSzamla(kod);
        // Scripts the fake's answer for this operation, with 500 as the status for the HttpHiba
        // mode.
        fake.kovetkezo(e.muvelet, {e.mod, 500, {}, {}});
        uzenetek.clear();

        EXPECT_EQ(bekuld(kod), QString::fromUtf8(e.eredmeny)) << e.nev;

        // Exactly one message, naming both the kind of failure and the operation.
        ASSERT_EQ(uzenetek.texts().size(), 1) << e.nev;
        EXPECT_TRUE(uzenetek.texts()[0].contains(e.szoveg)) << uzenetek.texts()[0].toStdString();
        EXPECT_TRUE(uzenetek.texts()[0].contains(e.muvelet)) << e.nev;
        const quint32 id = *nav::NavNaplo(db).keres(kod + "/BSZ");
        // Nothing is lost: the log stays "Valid", the header stays "Helyes" and unclosed, so the
        // invoice can be sent again.
        EXPECT_EQ(naplo(id, "szamla_valid"), "Valid") << e.nev;
        EXPECT_EQ(naplo(id, "tranzakction_id").isEmpty(), !e.van_tranzakcio) << e.nev;
        EXPECT_EQ(naplo(id, "result_kod"), QString::fromUtf8(e.eredmeny)) << e.nev;
        EXPECT_EQ(fejlec("mszkifej", kod, "LEZARVA"), "") << e.nev;
        EXPECT_EQ(fejlec("mszkifej", kod, "szamla_valid"), "Helyes") << e.nev;
    }
}

TEST_F(NavBekuldesTest, a_refused_connection_ends_with_a_clear_message)
{
    ervenyesSzamla("2026-00001");
    // Stops the fake server, so the first connection, the token exchange, is refused.
    fake.leallit();

    EXPECT_EQ(bekuld("2026-00001"), "");

    ASSERT_EQ(uzenetek.texts().size(), 1);
    EXPECT_TRUE(uzenetek.texts()[0].startsWith(
        "Nem sikerült kapcsolódni a NAV szerveréhez (tokenExchange)"));
    EXPECT_EQ(naplo(*nav::NavNaplo(db).keres("2026-00001/BSZ"), "szamla_valid"), "Valid");
}

TEST_F(NavBekuldesTest, an_unknown_kind_is_refused_before_anything_is_written)
{
    ervenyesSzamla("2026-00001");

    // An unknown kind is refused before validation: one message, no log row and no request.
    EXPECT_EQ(bekuld("2026-00001", "XYZ"), "");

    ASSERT_EQ(uzenetek.texts().size(), 1);
    EXPECT_TRUE(uzenetek.texts()[0].startsWith("Ismeretlen számlafajta"));
    EXPECT_EQ(naploSorokSzama(), 0);
    EXPECT_TRUE(fake.keresek().isEmpty());
}
