/*
 * Tests the NAV client: request signing and digests against the service's sample requests, reply
 * parsing and reformatting against sample replies, and NavOnlineKliens against the fake server.
 * The client tests cover token exchange, submission, status query, error messages, work file
 * rights, the stored technical user, the schema upgrade and the choice of server address and
 * certificate. File helpers read paths under the folder named by MUHELY_NAV_SCHEMAS; tests that
 * need reply samples are skipped when that folder lacks them. Client tests keep the order the
 * client needs: aktualisSor selects the log row, and tokenCsere must succeed before
 * szamlaBekuldes. Results are read from the log row, the work folder, user messages and the fake's
 * recorded requests.
 */
#include "NavTesztAlap.h"

#include "nav/KapcsolatTeszt.h"
#include "nav/NavKeres.h"
#include "nav/NavKornyezet.h"
#include "nav/NavValasz.h"
#include "nav/TechnikaiFelhasznalo.h"
#include "shell/SemaFrissites.h"
#include "support/FakeNavValaszok.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <zlib.h>

namespace {

// Gives an empty array when the file cannot be opened, so a missing sample shows up as a failed
// comparison rather than an error.
QByteArray fajl(const QString& utvonal)
{
    QFile f(utvonal);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// MUHELY_NAV_SCHEMAS is a string literal joined with "/" at compile time; nev is a path relative
// to it.
QString minta(const QString& nev)
{
    return QStringLiteral(MUHELY_NAV_SCHEMAS "/") + nev;
}

// Key passed to the signature function when checking the sample requests; the samples' own
// signatures must come out of it.
constexpr auto kMintaKulcs = "ac-ac3a-7f661bff7d342N43CYX4U9FG";

// The example replies are the team's own: no public repository holds them, so the pinned
// schema copy comes without them.
#define VALASZMINTAK_KELLENEK()                                                              \
    if (!QFileInfo::exists(minta(QStringLiteral("replies"))))                                \
    GTEST_SKIP() << "A válaszminták (replies/) csak a csapat másolatában vannak meg "        \
                    "(../shared/nav-schemas), nyilvános forrásuk nincs."

// Group and others read and write bits; work files, their folders and the key file must have none
// of them.
const QFileDevice::Permissions kMasok = QFileDevice::ReadGroup | QFileDevice::WriteGroup
                                        | QFileDevice::ReadOther | QFileDevice::WriteOther;

} // namespace

TEST(NavKeres, the_authoritys_sample_requests_carry_our_signature)
{
    for (const char* nev : {"tokenExchange.xml", "queryTransactionStatus.xml",
                            "queryTaxpayer.xml", "queryInvoiceCheck.xml", "manageInvoice.xml"}) {
        // FakeNavKivonat::olvas pulls the sample's field values and its operations as pairs of
        // operation word and data.
        const auto k =
            FakeNavKivonat::olvas(fajl(minta(QStringLiteral("samples/") + QLatin1String(nev))));
        // The signature takes the short timestamp form, so the sample's ISO timestamp with
        // milliseconds is parsed and reformatted first.
        const QString rovid = nav::NavKeres::datetostrRovid(
            QDateTime::fromString(k.ertek("timestamp"), Qt::ISODateWithMs));
        QStringList muveletHashek;
        // Each operation adds the SHA3-512 digest of its word followed by its data, in the order
        // they appear.
        for (const auto& [szo, adat] : k.muveletek)
            muveletHashek << nav::NavKeres::nav_HashSHA3_512_b(szo + adat);
        // The computed signature must equal the sample's requestSignature, for every sample named
        // above.
        EXPECT_EQ(nav::NavKeres::alairas(k.ertek("requestId"), rovid,
                                         QString::fromLatin1(kMintaKulcs), muveletHashek),
                  k.ertek("requestSignature"))
            << nev;
    }
}

TEST(NavKeres, digests_are_upper_case_hex_of_the_utf8_bytes)
{
    // Both digest functions must give upper case hex; lower case output would fail these
    // comparisons.
    EXPECT_EQ(nav::NavKeres::nav_HashSHA512("abc"),
              "DDAF35A193617ABACC417349AE20413112E6FA4E89A97EA20A9EEEE64B55D39A"
              "2192992A274FC1A836BA3C23A3FEEBBD454D4423643CE80E2A9AC94FA54CA49F");
    EXPECT_EQ(nav::NavKeres::nav_HashSHA3_512_b("abc"),
              "B751850B1A57168A5693CD924B6B096E08F621827444F70D884F5D0240D2712E"
              "10E116E9192AF3C91A7EC57647E3934057340B4CF408D5A56592F8274EEC53F0");
}

TEST(NavKeres, request_ids_stay_unique_within_one_millisecond)
{
    const QDateTime most = QDateTime(QDate(2026, 3, 2), QTime(19, 5, 7, 123), Qt::UTC);
    const QRegularExpression minta(QStringLiteral("^[+a-zA-Z0-9_]{1,30}$"));
    QSet<QString> latott;
    // 2000 ids made from the same millisecond must all differ, match the pattern of 1 to 30
    // letters, digits, '+' or '_', and start with the prefix and the timestamp down to
    // milliseconds.
    for (int i = 0; i < 2000; ++i) {
        const QString id = nav::NavKeres::requestId(QStringLiteral("RA"), most);
        ASSERT_TRUE(minta.match(id).hasMatch()) << id.toStdString();
        ASSERT_TRUE(id.startsWith(QStringLiteral("RA20260302190507123")));
        latott.insert(id);
    }
    EXPECT_EQ(latott.size(), 2000);
    // The long form writes ".000Z" even though the time has 123 ms, and the short form is digits
    // down to seconds.
    EXPECT_EQ(nav::NavKeres::datetostrHosszu(most), "2026-03-02T19:05:07.000Z");
    EXPECT_EQ(nav::NavKeres::datetostrRovid(most), "20260302190507");
}

TEST(NavValasz, reads_elements_by_local_name_whatever_the_prefix)
{
    VALASZMINTAK_KELLENEK();
    const auto token = nav::NavValasz::olvas(fajl(minta("replies/01_tokenExchange_OK.xml")));
    ASSERT_TRUE(token);
    EXPECT_EQ(token->funcCode, "OK");
    EXPECT_EQ(token->encodedExchangeToken, "E8icfVSZYxLwF8Ab1kd13DdyIuBhqSTFkc2cJ+oWPtQ=");
    EXPECT_EQ(token->tokenValidityTo, "2025-01-15T10:05:00.200Z");

    const auto vegyes =
        nav::NavValasz::olvas(fajl(minta("replies/04_queryTransactionStatus_mixed.xml")));
    ASSERT_TRUE(vegyes);
    // A mixed status reply lists each invoice's status in reply order and sets the warning flag.
    EXPECT_EQ(vegyes->invoiceStatusok, QStringList({"DONE", "ABORTED", "ABORTED"}));
    EXPECT_TRUE(vegyes->figyelmeztetes);
    EXPECT_EQ(vegyes->elsoUzenet, "...");

    // a technical message carries no prefix at all
    const auto sema = nav::NavValasz::olvas(
        fajl(minta("replies/11_GeneralError_INVALID_REQUEST_schema_http400.xml")));
    ASSERT_TRUE(sema);
    EXPECT_EQ(sema->errorCode, "INVALID_REQUEST");
    EXPECT_EQ(sema->eredmenyUzenet, "Helytelen kérés!");

    const auto kivetel =
        nav::NavValasz::olvas(fajl(minta("replies/12_GeneralException_OPERATION_FAILED.xml")));
    ASSERT_TRUE(kivetel);
    EXPECT_EQ(kivetel->funcCode, "ERROR");
    EXPECT_EQ(kivetel->errorCode, "OPERATION_FAILED");
    EXPECT_EQ(kivetel->eredmenyUzenet, "Feldolgozás sikertelen!");

    // Non-XML text and empty input give no result instead of a partly filled reply.
    EXPECT_FALSE(nav::NavValasz::olvas("<html><body>Proxy error"));
    EXPECT_FALSE(nav::NavValasz::olvas(""));
}

TEST(NavValasz, reformats_a_reply_one_element_a_line_and_keeps_its_declaration)
{
    VALASZMINTAK_KELLENEK();
    const auto f = nav::NavValasz::formaz(fajl(minta("replies/02_manageInvoice_OK.xml")));
    ASSERT_TRUE(f);
    // After reformatting, the first line is still the XML declaration, each element sits on its
    // own indented line, and the text still parses to the same transaction id.
    const QList<QByteArray> sorok = f->split('\n');
    EXPECT_TRUE(
        sorok[0].startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"));
    EXPECT_TRUE(f->contains("\n  <ns2:transactionId>4L8CE5Q1ZKO4GK7N</ns2:transactionId>\n"));
    EXPECT_EQ(nav::NavValasz::olvas(*f)->transactionId, "4L8CE5Q1ZKO4GK7N");
    // Broken XML gives no result.
    EXPECT_FALSE(nav::NavValasz::formaz("nem xml <"));
}

class NavKliensTest : public NavTesztAlap {};

TEST_F(NavKliensTest, token_exchange_records_the_token_and_every_request_validates)
{
    ervenyesSzamla("2026-00001");
    const quint32 id = naploSor("2026-00001/BSZ");
    nav::NavOnlineKliens kliens(db, b, kliensBeallitas());
    kliens.aktualisSor(id);

    // Exactly one request goes out, and it must pass the schema check and get HTTP 200.
    EXPECT_TRUE(kliens.tokenCsere());

    const QList<FakeNavKeres> keresek = fake.keresek();
    ASSERT_EQ(keresek.size(), 1);
    EXPECT_TRUE(keresek[0].semaHibak.isEmpty()) << keresek[0].semaHibak.join('\n').toStdString();
    EXPECT_EQ(keresek[0].httpStatusz, 200);
    // The row stores the request id, 19-character connect start and end times, the token as base64
    // of 64 bytes, and a timestamp whose milliseconds are zeroed.
    EXPECT_EQ(naplo(id, "requestid"), keresek[0].requestId);
    EXPECT_EQ(naplo(id, "live_connect_start").size(), 19);
    EXPECT_EQ(naplo(id, "live_connect_end").size(), 19);
    EXPECT_EQ(QByteArray::fromBase64(naplo(id, "tokenexchange").toLatin1()).size(), 64);
    EXPECT_TRUE(naplo(id, "timestamp").endsWith(".000Z"));
    // The work folder name is the invoice number and kind joined without the slash.
    const QString mappa = munka.filePath("xml_most/2026-00001BSZ/");
    EXPECT_TRUE(fajl(mappa + "handshake.xml").contains("encodedExchangeToken"));
    // The saved request file must be byte for byte what the fake received.
    EXPECT_EQ(fajl(mappa + "TokenExchange.xml"), keresek[0].torzs);
    EXPECT_TRUE(uzenetek.texts().isEmpty()) << uzenetek.texts().join('|').toStdString();
}

TEST_F(NavKliensTest, a_rejected_login_clears_the_token_and_says_why_without_secrets)
{
    // Stores the technical user with a wrong password so the fake refuses the login.
    nav::TechnikaiFelhasznalo(db, kliensBeallitas().kulcsFajl)
        .ment({fake.felhasznalo().login, "Rossz-kozos::Jelszo", fake.felhasznalo().alairoKulcs,
               fake.felhasznalo().csereKulcs});
    ervenyesSzamla("2026-00001");
    const quint32 id = naploSor("2026-00001/BSZ");
    // Presets an old token and connect start so the test can see them cleared.
    db.exec("UPDATE nav_online_szamlak SET tokenexchange = 'regi', live_connect_start = 'x'");
    nav::NavOnlineKliens kliens(db, b, kliensBeallitas());
    kliens.aktualisSor(id);

    EXPECT_FALSE(kliens.tokenCsere());

    // One message names the HTTP status and error code but never contains the password.
    ASSERT_EQ(uzenetek.texts().size(), 1);
    EXPECT_TRUE(uzenetek.texts()[0].contains("HTTP 401"));
    EXPECT_TRUE(uzenetek.texts()[0].contains("INVALID_SECURITY_USER"));
    EXPECT_FALSE(uzenetek.texts()[0].contains("Rossz-kozos::Jelszo"));
    EXPECT_EQ(naplo(id, "tokenexchange"), "");
    EXPECT_EQ(naplo(id, "live_connect_start"), "");
    // The request id is recorded even though the login failed.
    EXPECT_FALSE(naplo(id, "requestid").isEmpty());
}

TEST_F(NavKliensTest, a_short_or_broken_token_is_refused_and_nothing_is_sent)
{
    struct Eset {
        const char* nev;
        QByteArray kodolt;
    };
    // Each case is an encoded token the fake hands out that the client must refuse: one of two
    // blocks, text that is not base64, 50 bytes that make no whole number of blocks, and 64 bytes
    // of one repeated value.
    const Eset esetek[] = {
        {"két blokk", "E8icfVSZYxLwF8Ab1kd13DdyIuBhqSTFkc2cJ+oWPtQ="},
        {"nem base64", "@@nem-base64@@"},
        {"nem egész blokk", QByteArray(50, 'A').toBase64()},
        {"más kulccsal", QByteArray(64, '\x07').toBase64()},
    };
    ervenyesSzamla("2026-00001");
    for (const Eset& e : esetek) {
        // A fresh row for every case, so one case's leftovers cannot affect the next.
        const quint32 id = naploSor(QStringLiteral("2026-00001/BSZ"));
        fake.kovetkezo("tokenExchange", {FakeNavValasz::Mod::Rendes, 0, {}, e.kodolt});
        uzenetek.clear();
        nav::NavOnlineKliens kliens(db, b, kliensBeallitas());
        kliens.aktualisSor(id);

        // The exchange itself succeeds; the refusal comes at submission, before any manageInvoice
        // goes out, with one message mentioning the token and no transaction id on the row.
        EXPECT_TRUE(kliens.tokenCsere()) << e.nev;
        EXPECT_FALSE(kliens.szamlaBekuldes()) << e.nev;

        EXPECT_FALSE(muveletek().contains("manageInvoice")) << e.nev;
        ASSERT_EQ(uzenetek.texts().size(), 1) << e.nev;
        EXPECT_TRUE(uzenetek.texts()[0].contains("token")) << e.nev;
        EXPECT_EQ(naplo(id, "tranzakction_id"), "") << e.nev;
    }
}

TEST_F(NavKliensTest, a_token_of_any_whole_length_is_decrypted_whole)
{
    int n = 0;
    // the interface allows tokens of up to 50 characters
    for (int hossz : {32, 48, 49, 50}) {
        const QString kod = QStringLiteral("2026-%1").arg(++n, 5, 10, QLatin1Char('0'));
        ervenyesSzamla(kod);
        FakeNavValasz v;
        // tokenHossz sets the length of the token the fake hands out; each length must be
        // decrypted whole so the submission succeeds with no message.
        v.tokenHossz = hossz;
        fake.kovetkezo("tokenExchange", v);
        nav::NavOnlineKliens kliens(db, b, kliensBeallitas());
        kliens.aktualisSor(naploSor(kod + "/BSZ"));

        ASSERT_TRUE(kliens.tokenCsere()) << hossz;
        EXPECT_TRUE(kliens.szamlaBekuldes()) << hossz;
    }
    EXPECT_TRUE(uzenetek.texts().isEmpty()) << uzenetek.texts().join('|').toStdString();
    // a slow but successful answer to a submission comes within the service's own 60 s
    EXPECT_GT(nav::KliensBeallitasok{}.bekuldesIdokorlatMs, 60000);
}

TEST_F(NavKliensTest, submission_signs_the_operation_and_records_the_transaction)
{
    struct Eset {
        QString kod;
        QString storno;
        QString szo;
    };
    // A plain invoice goes out with the CREATE operation, a cancellation of 2026-00001/S with
    // STORNO.
    for (const Eset& e : {Eset{"2026-00001", "", "CREATE"},
                          Eset{"2026-00002", "2026-00001/S", "STORNO"}}) {
        ervenyesSzamla(e.kod, "BSZ", e.storno);
        const quint32 id = naploSor(e.kod + "/BSZ");
        nav::NavOnlineKliens kliens(db, b, kliensBeallitas());
        kliens.aktualisSor(id);

        ASSERT_TRUE(kliens.tokenCsere());
        EXPECT_TRUE(kliens.szamlaBekuldes());

        const QString mappa = munka.filePath("xml_most/" + e.kod + "BSZ/");
        // The base64 work file holds the encoded invoice; the row's crcszam must be the zlib CRC32
        // of exactly these bytes, trimmed.
        const QByteArray base = fajl(mappa + "szamla_base64_encode1.txt").trimmed();
        ASSERT_FALSE(fake.szamlaAdatok().isEmpty());
        EXPECT_EQ(fake.szamlaAdatok().last().first, e.szo);
        // The invoice data the fake received must equal the saved szamla1.xml.
        EXPECT_EQ(fake.szamlaAdatok().last().second, fajl(mappa + "szamla1.xml"));
        EXPECT_EQ(naplo(id, "crcszam"),
                  QString::number(crc32(0, reinterpret_cast<const Bytef*>(base.constData()),
                                        uInt(base.size()))));
        EXPECT_EQ(naplo(id, "tranzakction_id").size(), 16);
        EXPECT_FALSE(naplo(id, "bekuldes_kezdete").isEmpty());
        // Every request so far must validate and get HTTP 200; the fake's list grows over both
        // loop passes.
        for (const FakeNavKeres& k : fake.keresek()) {
            EXPECT_TRUE(k.semaHibak.isEmpty()) << k.muvelet.toStdString();
            EXPECT_EQ(k.httpStatusz, 200) << k.muvelet.toStdString() << k.hibaKod.toStdString();
        }
    }
    EXPECT_TRUE(uzenetek.texts().isEmpty()) << uzenetek.texts().join('|').toStdString();
}

TEST_F(NavKliensTest, an_unknown_kind_in_the_log_touches_no_table_and_sends_nothing)
{
    // The kind "XYZ" is unknown to the client.
    const quint32 id = naploSor("2026-00001/XYZ", "ABCDEF123");
    nav::NavOnlineKliens kliens(db, b, kliensBeallitas());
    kliens.aktualisSor(id);

    // Both calls refuse without any request, leaving one message each; the first names the row's
    // invoice.
    EXPECT_FALSE(kliens.tokenCsere());
    EXPECT_FALSE(kliens.statuszLekerdezes());

    EXPECT_TRUE(fake.keresek().isEmpty());
    ASSERT_EQ(uzenetek.texts().size(), 2);
    EXPECT_TRUE(
        uzenetek.texts()[0].startsWith("Ismeretlen számlafajta a NAV naplóban: 2026-00001/XYZ"));
}

TEST_F(NavKliensTest, work_files_are_for_the_user_only_and_hold_no_secret)
{
    ervenyesSzamla("2026-00001");
    const quint32 id = naploSor("2026-00001/BSZ");
    nav::NavOnlineKliens kliens(db, b, kliensBeallitas());
    kliens.aktualisSor(id);
    ASSERT_TRUE(kliens.tokenCsere());
    ASSERT_TRUE(kliens.szamlaBekuldes());
    ASSERT_TRUE(kliens.statuszLekerdezes());

    const auto fajlok = munkaFajlok();
    // Token exchange, submission and status query together leave exactly eight work files.
    EXPECT_EQ(fajlok.size(), 8);
    for (const auto& [nev, tartalom] : fajlok) {
        // No file may grant group or others access, nor contain anything titkotTartalmaz flags.
        EXPECT_FALSE(QFileInfo(nev).permissions() & kMasok) << nev.toStdString();
        EXPECT_FALSE(titkotTartalmaz(tartalom)) << nev.toStdString();
    }
    // The per-invoice folder and its parent must be restricted in the same way.
    EXPECT_FALSE(QFileInfo(munka.filePath("xml_most/2026-00001BSZ")).permissions() & kMasok);
    EXPECT_FALSE(QFileInfo(munka.filePath("xml_most")).permissions() & kMasok);
}

TEST_F(NavKliensTest, the_technical_user_is_stored_protected_and_old_plain_rows_still_work)
{
    const QString kulcsFajl = kliensBeallitas().kulcsFajl;
    // The fixture stored one technical user, and its three secret columns must be written with the
    // "enc1:" prefix, not as plain values.
    const auto sorok = db.select("SELECT * FROM nav_tech_user");
    ASSERT_EQ(sorok.size(), 1);
    for (const char* oszlop :
         {"techn_user_password", "techn_user_signkey", "techn_user_changekey"})
        EXPECT_TRUE(sorok.first().text(oszlop).startsWith("enc1:")) << oszlop;
    EXPECT_FALSE(titkotTartalmaz(db.select("SELECT CONCAT_WS('|', techn_user_password, "
                                           "techn_user_signkey, techn_user_changekey) AS t "
                                           "FROM nav_tech_user")
                                     .first()
                                     .text("t")
                                     .toUtf8()));
    // The key file must be private to the user.
    EXPECT_FALSE(QFileInfo(kulcsFajl).permissions() & kMasok);
    const FakeNavFelhasznalo& f = fake.felhasznalo();
    // Loading with the same key file gives back the original password and key.
    const auto betoltve = nav::TechnikaiFelhasznalo(db, kulcsFajl).betolt();
    EXPECT_FALSE(betoltve.olvashatatlan);
    EXPECT_EQ(betoltve.adatok.jelszo, f.jelszo);
    EXPECT_EQ(betoltve.adatok.csereKulcs, f.csereKulcs);

    // a row written before protection existed is read as it stands
    db.exec("UPDATE nav_tech_user SET techn_user_password = ?, techn_user_signkey = ?, "
            "techn_user_changekey = ?",
            {f.jelszo, f.alairoKulcs, f.csereKulcs});
    // With plain values back in the columns, token exchange and submission still work with no
    // message.
    ervenyesSzamla("2026-00001");
    nav::NavOnlineKliens kliens(db, b, kliensBeallitas());
    kliens.aktualisSor(naploSor("2026-00001/BSZ"));
    EXPECT_TRUE(kliens.tokenCsere());
    EXPECT_TRUE(kliens.szamlaBekuldes());
    EXPECT_TRUE(uzenetek.texts().isEmpty());
}

TEST_F(NavKliensTest, protected_values_without_their_key_file_are_reported_not_guessed)
{
    nav::KliensBeallitasok k = kliensBeallitas();
    // A key file other than the one the stored values were protected with.
    k.kulcsFajl = kulcsMappa.filePath("masik_kulcs.bin");
    nav::TechnikaiFelhasznalo masik(db, k.kulcsFajl);

    // The loader flags the values unreadable and returns an empty password instead of guessing,
    // and building the client shows exactly one message about it.
    EXPECT_TRUE(masik.betolt().olvashatatlan);
    EXPECT_EQ(masik.betolt().adatok.jelszo, "");
    nav::NavOnlineKliens kliens(db, b, k);
    ASSERT_EQ(uzenetek.texts().size(), 1);
    EXPECT_TRUE(uzenetek.texts()[0].startsWith("A technikai felhasználó jelszava vagy kulcsai"));
}

TEST_F(NavKliensTest, the_upgrade_widens_the_log_and_user_columns_of_an_older_database)
{
    // Shrinks the columns and drops the szelesitve marker so the tables look older, and inserts a
    // 12-character transaction id to check that data survives the upgrade.
    db.exec("ALTER TABLE nav_online_szamlak DROP COLUMN szelesitve, "
            "MODIFY tranzakction_id varchar(12), MODIFY requestid varchar(18), "
            "MODIFY bekuldes_kezdete varchar(19), MODIFY last_result_time varchar(19)");
    db.exec("DELETE FROM nav_tech_user");
    db.exec("ALTER TABLE nav_tech_user DROP COLUMN szelesitve, "
            "MODIFY techn_user_password varchar(45)");
    db.exec("INSERT INTO nav_online_szamlak (szamlaszam, tranzakction_id) "
            "VALUES ('2021-00001/BSZ', 'ABCDEF123456')");

    // frissites must widen every column below to its current size without losing rows.
    shell::SemaFrissites(db).frissites();

    // Reads a column's character width from information_schema for the current database.
    const auto szelesseg = [&](const char* tabla, const char* oszlop) {
        return db.scalar("SELECT CHARACTER_MAXIMUM_LENGTH FROM information_schema.COLUMNS "
                         "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = ? AND COLUMN_NAME = ?",
                         {QString(tabla), QString(oszlop)})
            .toInt();
    };
    EXPECT_EQ(szelesseg("nav_online_szamlak", "tranzakction_id"), 30);
    EXPECT_EQ(szelesseg("nav_online_szamlak", "requestid"), 30);
    EXPECT_EQ(szelesseg("nav_online_szamlak", "bekuldes_kezdete"), 25);
    EXPECT_EQ(szelesseg("nav_online_szamlak", "last_result_time"), 25);
    EXPECT_EQ(szelesseg("nav_tech_user", "techn_user_password"), 255);
    EXPECT_EQ(db.scalar("SELECT tranzakction_id FROM nav_online_szamlak").toString(),
              "ABCDEF123456");
}

TEST_F(NavKliensTest, a_date_and_time_with_a_two_digit_hour_is_stored_whole)
{
    const QString szoveg =
        nav::NavOnlineKliens::datumIdo(QDateTime(QDate(2026, 3, 2), QTime(19, 5, 7)));
    // A two-digit hour is kept whole; a one-digit hour gets no leading zero, as in "9:05:07".
    EXPECT_EQ(szoveg, "2026.03.02. 19:05:07");
    EXPECT_EQ(nav::NavOnlineKliens::datumIdo(QDateTime(QDate(2026, 3, 2), QTime(9, 5, 7))),
              "2026.03.02. 9:05:07");
    const quint32 id = naploSor("2026-00001/BSZ");

    // Written into both columns, the 20-character text must come back whole; the widened columns
    // hold 25.
    nav::NavNaplo(db).ir(id, {{"bekuldes_kezdete", szoveg}, {"last_result_time", szoveg}});

    EXPECT_EQ(naplo(id, "bekuldes_kezdete"), szoveg);
    EXPECT_EQ(naplo(id, "last_result_time"), szoveg);
}

TEST_F(NavKliensTest, a_missing_schema_is_reported_once_when_the_client_starts)
{
    QTemporaryDir ures;
    nav::KliensBeallitasok k = kliensBeallitas();
    // Points the client at an empty folder, so invoiceApi.xsd cannot be found.
    k.xsdMappa = ures.path();

    nav::NavOnlineKliens kliens(db, b, k);

    // Building the client alone reports the missing file exactly once, with its full path.
    EXPECT_EQ(uzenetek.texts(), QStringList{"Elveszett egy fontos rendszer elem. "
                                            + QDir(ures.path()).filePath("invoiceApi.xsd")});
}

TEST_F(NavKliensTest, a_server_certificate_that_is_not_trusted_is_refused)
{
    // Without MUHELY_NAV_CAFILE the fake's certificate is not trusted, so the connection fails
    // before any request reaches the fake.
    qunsetenv("MUHELY_NAV_CAFILE");
    ervenyesSzamla("2026-00001");
    nav::NavOnlineKliens kliens(db, b, kliensBeallitas());
    kliens.aktualisSor(naploSor("2026-00001/BSZ"));

    EXPECT_FALSE(kliens.tokenCsere());

    ASSERT_EQ(uzenetek.texts().size(), 1);
    EXPECT_TRUE(uzenetek.texts()[0].startsWith(
        "Nem sikerült kapcsolódni a NAV szerveréhez (tokenExchange)"));
    EXPECT_TRUE(fake.keresek().isEmpty());
}

TEST_F(NavKliensTest, production_ignores_the_test_servers_address_and_certificate)
{
    // the fixture points MUHELY_NAV_URL and MUHELY_NAV_CAFILE at the fake server
    const QString eles = QStringLiteral("https://api.onlineszamla.nav.gov.hu/invoiceService/v3/");
    // In test mode addresses point at the fake and its CA file is used; in production the fixed
    // service address is used and no CA file.
    for (const bool teszt : {true, false}) {
        SCOPED_TRACE(teszt ? "teszt" : "éles");
        b.nav_teszt = teszt;
        nav::KliensBeallitasok k = kliensBeallitas();

        const nav::NavOnlineKliens kliens(db, b, k);
        const nav::KapcsolatTeszt kapcsolat(b, k);

        const QString fakeCim = fake.alapCim() + QStringLiteral("/invoiceService/v3/");
        EXPECT_EQ(kliens.cim("manageInvoice"), (teszt ? fakeCim : eles) + "manageInvoice");
        EXPECT_EQ(kapcsolat.cim(), (teszt ? fakeCim : eles) + "tokenExchange");
        // caFajl gives an empty path in production, so no extra certificate is added.
        EXPECT_EQ(nav::NavKornyezet::caFajl({}, teszt), teszt ? fake.caFajl() : QString());
    }

    // production trusts the system's roots only: the fake's certificate is refused
    b.nav_teszt = false;
    nav::KliensBeallitasok k = kliensBeallitas();
    // Even with the fake's address forced in, production refuses its certificate and no request
    // arrives.
    k.alapCim = fake.alapCim();
    ervenyesSzamla("2026-00001");
    nav::NavOnlineKliens kliens(db, b, k);
    kliens.aktualisSor(naploSor("2026-00001/BSZ"));

    EXPECT_FALSE(kliens.tokenCsere());
    EXPECT_TRUE(fake.keresek().isEmpty());
}

// An error answer is shown as the service sent it: the lead line, the error's own message, a
// blank and the body, for every operation (the body is the one a support call needs).
TEST_F(NavKliensTest, an_http_error_shows_its_own_message_a_blank_and_the_body_as_received)
{
    // Each case names the operation that fails and how to reach it; manageInvoice needs a token
    // exchange first.
    struct Eset {
        const char* muvelet;
        std::function<bool(nav::NavOnlineKliens&)> futtat;
    };
    const Eset esetek[] = {
        {"tokenExchange", [](nav::NavOnlineKliens& k) { return k.tokenCsere(); }},
        {"manageInvoice",
         [](nav::NavOnlineKliens& k) { return k.tokenCsere() && k.szamlaBekuldes(); }},
        {"queryTransactionStatus", [](nav::NavOnlineKliens& k) { return k.statuszLekerdezes(); }},
    };
    const QByteArray torzs = "<html><body>Karbantartás &amp; frissítés\n 18:00-ig</body></html>";
    ervenyesSzamla("2026-00001");
    for (const Eset& e : esetek) {
        // A row with a transaction id, so the status query has something to ask about.
        const quint32 id = naploSor("2026-00001/BSZ", "TRANZ00000000001");
        fake.kovetkezo(e.muvelet, {FakeNavValasz::Mod::HttpHiba, 503, torzs, {}});
        nav::NavOnlineKliens kliens(db, b, kliensBeallitas());
        kliens.aktualisSor(id);
        uzenetek.clear();

        EXPECT_FALSE(e.futtat(kliens)) << e.muvelet;

        ASSERT_EQ(uzenetek.texts().size(), 1) << e.muvelet;
        const QString uzenet = uzenetek.texts()[0];
        // The lead line ends with '\r'; the message must end with a space and the body exactly as
        // sent, with the network layer's text between them.
        const QString elso =
            QStringLiteral("A NAV szervere hibát jelzett (%1, HTTP 503):\r").arg(e.muvelet);
        EXPECT_TRUE(uzenet.startsWith(elso)) << uzenet.toStdString();
        EXPECT_TRUE(uzenet.endsWith(u' ' + QString::fromUtf8(torzs))) << uzenet.toStdString();
        // the network layer's own words stand between them
        EXPECT_GT(uzenet.size(), elso.size() + torzs.size() + 10) << uzenet.toStdString();
    }
    // In quiet mode the same error leaves no message at all.
    b.nav_csendes = true;
    uzenetek.clear();
    fake.kovetkezo("tokenExchange", {FakeNavValasz::Mod::HttpHiba, 503, torzs, {}});
    nav::NavOnlineKliens csendes(db, b, kliensBeallitas());
    csendes.aktualisSor(naploSor("2026-00001/BSZ"));

    EXPECT_FALSE(csendes.tokenCsere());

    EXPECT_TRUE(uzenetek.texts().isEmpty());
}

TEST_F(NavKliensTest, a_refused_token_exchange_keeps_the_token_held_for_the_submission)
{
    ervenyesSzamla("2026-00001");
    const quint32 id = naploSor("2026-00001/BSZ");
    nav::NavOnlineKliens kliens(db, b, kliensBeallitas());
    kliens.aktualisSor(id);
    // The first exchange succeeds and holds a token; the next is refused with 401.
    ASSERT_TRUE(kliens.tokenCsere());
    fake.kovetkezo("tokenExchange",
                   {FakeNavValasz::Mod::HttpHiba, 401,
                    FakeNavValaszok::altalanosHiba("RA1", "INVALID_SECURITY_USER",
                                                   "Helytelen authentikációs adatok!"),
                    {}});

    EXPECT_FALSE(kliens.tokenCsere());

    // The refusal clears the row's token and connect start.
    EXPECT_EQ(naplo(id, "tokenexchange"), "");
    EXPECT_EQ(naplo(id, "live_connect_start"), "");

    // The submission still uses the token held from the first exchange, so manageInvoice goes out
    // after the two exchanges and gets HTTP 200.
    EXPECT_TRUE(kliens.szamlaBekuldes());

    EXPECT_EQ(muveletek(), QStringList({"tokenExchange", "tokenExchange", "manageInvoice"}));
    EXPECT_EQ(fake.keresek().last().httpStatusz, 200);
    EXPECT_EQ(naplo(id, "tranzakction_id").size(), 16);
}

TEST_F(NavKliensTest, invalid_data_still_gets_its_request_file_and_crc_and_nothing_is_sent)
{
    ervenytelenSzamla("2026-00001");
    const quint32 id = naploSor("2026-00001/BSZ");
    QStringList ablak;
    nav::NavOnlineKliens kliens(db, b, kliensBeallitas());
    // The validation window receives the error list; only its first line is kept for checking.
    kliens.setValidalasiAblak([&](const QStringList& hibak) { ablak << hibak.value(0); });
    kliens.aktualisSor(id);
    ASSERT_TRUE(kliens.tokenCsere());

    // Submission refuses, yet still writes the base64 file, stores its CRC and marks the row
    // invalid.
    EXPECT_FALSE(kliens.szamlaBekuldes());

    const QString mappa = munka.filePath("xml_most/2026-00001BSZ/");
    const QByteArray base = fajl(mappa + "szamla_base64_encode1.txt").trimmed();
    ASSERT_FALSE(base.isEmpty());
    EXPECT_EQ(naplo(id, "szamla_valid"), "Hibás!");
    EXPECT_EQ(naplo(id, "crcszam"),
              QString::number(
                  crc32(0, reinterpret_cast<const Bytef*>(base.constData()), uInt(base.size()))));
    // The manageInvoice request file is written with one CREATE operation carrying the base64 data
    // and a 48-character exchange token, although only the token exchange was sent.
    const auto k = FakeNavKivonat::olvas(fajl(mappa + "manageInvoice.xml"));
    EXPECT_EQ(k.muveletek.size(), 1);
    EXPECT_EQ(k.muveletek.value(0).first, "CREATE");
    EXPECT_EQ(k.muveletek.value(0).second, QString::fromLatin1(base));
    EXPECT_EQ(k.ertek("exchangeToken").size(), 48);
    EXPECT_EQ(muveletek(), QStringList{"tokenExchange"});
    // Nothing of a sent submission is recorded, and errors go to the window rather than to the
    // user messages.
    EXPECT_EQ(naplo(id, "tranzakction_id"), "");
    EXPECT_EQ(naplo(id, "result_kod"), "");
    EXPECT_EQ(ablak, QStringList{"Hibás elemek listája:"});
    EXPECT_TRUE(uzenetek.texts().isEmpty()) << uzenetek.texts().join('|').toStdString();
}
