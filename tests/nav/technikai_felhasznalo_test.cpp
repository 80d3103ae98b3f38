/*
 * Drives the technical-user window through its widgets, found by object name, and checks three
 * things: the nav_tech_user table, the messages collected in uzenetek, and the requests the fake
 * server received. The fixture helpers read and fill the four credential fields as one
 * nav::Hitelesito, click buttons by name and read every stored row ordered by id, while helyes()
 * gives the credentials the fake server accepts. The save button stores the three secrets in a
 * form SecretStore marks as protected and can reveal with the client key file, and the load button
 * fills the fields back. The connection test button sends a token exchange whose outcome shows as
 * a result picture, a memo text and messages.
 */
#include "NavTesztAlap.h"

#include "platform/crypto/SecretStore.h"
#include "nav/windows/TechnikaiFelhasznaloAblak.h"
#include "support/FakeNavValaszok.h"

#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using Kep = nav::KapcsolatTesztEredmeny::Kep;

// Returns the whole file, or an empty array when it cannot be opened, so a missing result file
// shows up as a failed comparison instead of an exception.
QByteArray fajl(const QString& utvonal)
{
    QFile f(utvonal);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class TechnikaiFelhasznaloTest : public NavTesztAlap {
protected:
    // Each call builds a fresh window over the shared fixture database, and the window fills its
    // fields as it is built, so a test that needs the starting state of the fields creates a new
    // window.
    std::unique_ptr<nav::TechnikaiFelhasznaloAblak> ablak()
    {
        return std::make_unique<nav::TechnikaiFelhasznaloAblak>(db, b, kliensBeallitas());
    }
    static QLineEdit* mezo(QWidget* w, const char* nev)
    {
        // findChild gives null when no widget has the name, and every caller dereferences the
        // result at once, so the names here must match the window's object names exactly.
        return w->findChild<QLineEdit*>(QLatin1String(nev));
    }
    static void gomb(QWidget* w, const char* nev)
    {
        // A real mouse click goes through the button's clicked signal, so the window's own
        // connection is exercised, not just the slot.
        QTest::mouseClick(w->findChild<QPushButton*>(QLatin1String(nev)), Qt::LeftButton);
    }
    static nav::Hitelesito mezok(QWidget* w)
    {
        // The brace order must follow the member order of nav::Hitelesito (login, jelszo,
        // alairoKulcs, csereKulcs), which beir() and helyes() use by name.
        return {mezo(w, "Ed_tecnikai_felh")->text(), mezo(w, "Ed_tech_felh_jelszo")->text(),
                mezo(w, "Ed_xml_alairo_kulcs")->text(), mezo(w, "Ed_xml_cserekulcs")->text()};
    }
    static void beir(QWidget* w, const nav::Hitelesito& h)
    {
        // setText does not emit editingFinished or returnPressed, so filling the fields this way
        // never saves or tests by itself; passing {} clears all four.
        mezo(w, "Ed_tecnikai_felh")->setText(h.login);
        mezo(w, "Ed_tech_felh_jelszo")->setText(h.jelszo);
        mezo(w, "Ed_xml_alairo_kulcs")->setText(h.alairoKulcs);
        mezo(w, "Ed_xml_cserekulcs")->setText(h.csereKulcs);
    }
    static QString memo(QWidget* w)
    {
        return w->findChild<QPlainTextEdit*>("m_tokenexchange")->toPlainText();
    }
    platform::db::Result tarolt()
    {
        // Returns all rows rather than the first, so tests can assert that saving keeps the table
        // at exactly one row.
        return db.select("SELECT techn_user_name, techn_user_password, techn_user_signkey, "
                         "techn_user_changekey FROM nav_tech_user ORDER BY id");
    }
    nav::Hitelesito helyes() const
    {
        // The fake server's own user is the one it authenticates, so a copy of it is the starting
        // point that each failing case changes in one field.
        const FakeNavFelhasznalo& f = fake.felhasznalo();
        return {f.login, f.jelszo, f.alairoKulcs, f.csereKulcs};
    }
};

TEST_F(TechnikaiFelhasznaloTest, an_empty_table_opens_with_empty_fields_and_the_sellers_ids)
{
    // With the table emptied, nothing can be loaded, so all four credential fields must open
    // blank.
    db.exec("DELETE FROM nav_tech_user");

    const auto w = ablak();

    EXPECT_EQ(w->windowTitle(), "Online számla kapcsolati rendszer tecnikai adatainak "
                                "beállítása és teszelése ( API V3.0 ) ");
    const nav::Hitelesito h = mezok(w.get());
    EXPECT_EQ(QStringList({h.login, h.jelszo, h.alairoKulcs, h.csereKulcs}),
              QStringList({"", "", "", ""}));
    // These two values still appear with the table empty, so they do not come from nav_tech_user.
    EXPECT_EQ(mezo(w.get(), "ed_vevoadoszam")->text(), "12345678");
    EXPECT_EQ(mezo(w.get(), "ed_softwareid")->text(), "HU00000000MUHELY01");
    EXPECT_TRUE(mezo(w.get(), "ed_vevoadoszam")->isReadOnly());
    // Before any connection test the memo already holds a help text; the test case table below
    // relies on this when it expects the text to stay.
    EXPECT_FALSE(memo(w.get()).isEmpty());
    // Opening with nothing stored is not an error and shows no message.
    EXPECT_TRUE(uzenetek.texts().isEmpty());
}

TEST_F(TechnikaiFelhasznaloTest, saving_keeps_one_protected_row_and_reloading_brings_it_back)
{
    // The fixture's stored user is loaded on construction, which is why the password field already
    // equals the fake server's password.
    const auto w = ablak();
    // the stored user is read into the fields, the secrets behind password echo
    EXPECT_EQ(mezok(w.get()).jelszo, fake.felhasznalo().jelszo);
    for (const char* nev : {"Ed_tech_felh_jelszo", "Ed_xml_cserekulcs", "Ed_xml_alairo_kulcs"})
        EXPECT_EQ(mezo(w.get(), nev)->echoMode(), QLineEdit::Password) << nev;
    const nav::Hitelesito uj{"ujfelh", "Uj-kozos::Jelszo-2", "uj-alairo-kulcs-0123456789ABCDEF",
                             "0123456789ABCDEF"};
    beir(w.get(), uj);

    // Two saves in a row must still leave a single row: the save replaces the stored user instead
    // of appending one, and each click reports its own success message.
    gomb(w.get(), "PngBitBtn_kiiras");
    gomb(w.get(), "PngBitBtn_kiiras");

    EXPECT_EQ(uzenetek.texts(),
              QStringList({"Adatok kiirása megtörtént.", "Adatok kiirása megtörtént."}));
    const platform::db::Result r = tarolt();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r.first().text("techn_user_name"), "ujfelh");
    const platform::crypto::SecretStore tar(kliensBeallitas().kulcsFajl);
    const QStringList oszlopok{"techn_user_password", "techn_user_signkey",
                               "techn_user_changekey"};
    const QStringList titkok{uj.jelszo, uj.alairoKulcs, uj.csereKulcs};
    // For each secret column, the stored text must carry the protected marker, must not contain
    // the plain value, and must reveal back to exactly that value with the key file from the
    // client settings.
    for (int i = 0; i < 3; ++i) {
        const QString ertek = r.first().text(oszlopok[i]);
        EXPECT_TRUE(platform::crypto::SecretStore::isProtected(ertek)) << i;
        EXPECT_FALSE(ertek.contains(titkok[i])) << i;
        EXPECT_EQ(tar.reveal(ertek), titkok[i]) << i;
    }

    // Clearing the fields first proves that the reload fills them from the table and not from what
    // was left on screen.
    beir(w.get(), {});
    uzenetek.clear();
    gomb(w.get(), "PngBitBtn_beolvasas");

    EXPECT_EQ(uzenetek.texts(), QStringList({"Adatok beolvasás megtörtént."}));
    const nav::Hitelesito vissza = mezok(w.get());
    EXPECT_EQ(QStringList({vissza.login, vissza.jelszo, vissza.alairoKulcs, vissza.csereKulcs}),
              QStringList({uj.login, uj.jelszo, uj.alairoKulcs, uj.csereKulcs}));
}

TEST_F(TechnikaiFelhasznaloTest, an_older_plain_row_is_read_and_protected_when_saved_again)
{
    db.exec("DELETE FROM nav_tech_user");
    // A row written in plain text, as older data may be, is loaded as it stands.
    db.exec("INSERT INTO nav_tech_user (techn_user_name, techn_user_password, "
            "techn_user_signkey, techn_user_changekey) VALUES ('regi', 'RegiJelszo', "
            "'regi-alairo', 'RegiCsereKulcs16')");
    const auto w = ablak();
    EXPECT_EQ(mezok(w.get()).alairoKulcs, "regi-alairo");

    // Saving without any edit rewrites every secret column in protected form and keeps the name
    // unchanged.
    gomb(w.get(), "PngBitBtn_kiiras");

    const platform::db::Result r = tarolt();
    ASSERT_EQ(r.size(), 1u);
    const platform::db::Row sor = r.first();
    EXPECT_EQ(sor.text("techn_user_name"), "regi");
    for (const char* oszlop :
         {"techn_user_password", "techn_user_signkey", "techn_user_changekey"})
        EXPECT_TRUE(platform::crypto::SecretStore::isProtected(sor.text(oszlop))) << oszlop;
}

TEST_F(TechnikaiFelhasznaloTest, the_test_uses_the_typed_values_and_tells_what_went_wrong)
{
    // One row per connection-test case: the edit applied to the correct credentials, the expected
    // picture, memo and message, and the error code and authority text the message must contain.
    struct Eset {
        const char* nev;
        std::function<void(nav::Hitelesito&)> valtoztat;
        Kep kep;
        QString memo;   // empty: the help text stays
        QString uzenet; // empty: none; otherwise the start of the one message shown
        const char* kod;
        const char* hatosag; // the authority's own words
    };
    // This is the message for a login that succeeded but whose exchange key cannot decode the
    // token. Both the wrong key and the four-character key expect it, with memo "OK" and no error
    // code.
    const QString kulcsHiba = "A bejelentkezés sikerült, de az XML cserekulcs hibás: a NAV "
                              "csere-kulcsa (token) nem fejthető vissza vele.";
    const Eset esetek[] = {
        {"helyes", [](nav::Hitelesito&) {}, Kep::Siker, "OK", "", "", ""},
        {"rossz jelszó", [](nav::Hitelesito& h) { h.jelszo = "Rossz-kozos::Jelszo"; }, Kep::Hiba, "",
         "Sikertelen kapcsolódás: \r", "INVALID_SECURITY_USER",
         "Helytelen authentikációs adatok!"},
        {"rossz felhasználó", [](nav::Hitelesito& h) { h.login = "masvalaki"; }, Kep::Hiba, "",
         "Sikertelen kapcsolódás: \r", "INVALID_SECURITY_USER",
         "Helytelen authentikációs adatok!"},
        {"rossz aláíró kulcs", [](nav::Hitelesito& h) { h.alairoKulcs = "rossz-kulcs"; },
         Kep::Hiba, "", "Sikertelen kapcsolódás: \r", "INVALID_REQUEST_SIGNATURE",
         "Érvénytelen kérés aláírás!"},
        {"rossz cserekulcs", [](nav::Hitelesito& h) { h.csereKulcs = "FFFFFFFFFFFFFFFF"; },
         Kep::Hiba, "OK", kulcsHiba, "", ""},
        {"rövid cserekulcs", [](nav::Hitelesito& h) { h.csereKulcs = "3F7A"; }, Kep::Hiba, "OK",
         kulcsHiba, "", ""},
    };
    // the stored row is a different user: the test must not read or change it
    nav::TechnikaiFelhasznalo(db, kliensBeallitas().kulcsFajl)
        .ment({"tarolt", "Tarolt-kozos::Jelszo", "tarolt-alairo", "TaroltCsereKulc"});
    // The protected password of the stored row is kept so that each case can show that testing
    // neither saves the typed values nor rewrites the table.
    const QString tarolva = tarolt().first().text("techn_user_password");
    for (const Eset& e : esetek) {
        nav::Hitelesito h = helyes();
        e.valtoztat(h);
        // A new window per case keeps one case's memo and picture from carrying into the next, and
        // sugo records the help text it opens with.
        const auto w = ablak();
        const QString sugo = memo(w.get());
        beir(w.get(), h);
        uzenetek.clear();

        // PngBitBtn1 runs the connection test with the values typed into the fields, not with the
        // stored row.
        gomb(w.get(), "PngBitBtn1");

        EXPECT_EQ(w->eredmenyKep(), e.kep) << e.nev;
        // An empty e.memo means the test must leave the help text untouched.
        EXPECT_EQ(memo(w.get()), e.memo.isEmpty() ? sugo : e.memo) << e.nev;
        const QStringList latott = uzenetek.texts();
        if (e.uzenet.isEmpty()) {
            EXPECT_TRUE(latott.isEmpty()) << e.nev;
        } else {
            ASSERT_EQ(latott.size(), 1) << e.nev;
            // "Sikertelen kapcsolódás: " followed by a carriage return starts an HTTP error
            // message, and then the authority's code and words must follow in the same message.
            EXPECT_TRUE(latott[0].startsWith(e.uzenet)) << latott[0].toStdString();
            EXPECT_TRUE(latott[0].contains(QLatin1String(e.kod))) << e.nev;
            EXPECT_TRUE(latott[0].contains(QString::fromUtf8(e.hatosag))) << e.nev;
            // an HTTP error: the error's message, a blank and the body as it came
            if (latott[0].startsWith("Sikertelen kapcsolódás: \r")) {
                EXPECT_TRUE(latott[0].contains(" <?xml")
                            && latott[0].contains("GeneralErrorResponse"))
                    << latott[0].toStdString();
            } else {
                // A message that is not from an HTTP error must hold plain text only, with no XML
                // markup from the answer.
                EXPECT_FALSE(latott[0].contains(u'<')) << latott[0].toStdString();
            }
            // The typed password must never be echoed in a message, even when the authority
            // rejects it.
            EXPECT_FALSE(latott[0].contains(h.jelszo)) << e.nev;
        }
        // The request saved to TokenExchange_test.xml must match byte for byte the body the fake
        // server received. It must also pass the fake server's schema check, carry an "RD" request
        // id and contain no secret.
        const QByteArray keres = fajl(munka.filePath("xml_most/TokenExchange_test.xml"));
        EXPECT_EQ(keres, fake.keresek().last().torzs) << e.nev;
        EXPECT_TRUE(fake.keresek().last().requestId.startsWith("RD")) << e.nev;
        EXPECT_TRUE(fake.keresek().last().semaHibak.isEmpty()) << e.nev;
        EXPECT_FALSE(titkotTartalmaz(keres)) << e.nev;
        // After every case the table still holds the one stored row with its original protected
        // password.
        ASSERT_EQ(tarolt().size(), 1u);
        EXPECT_EQ(tarolt().first().text("techn_user_password"), tarolva) << e.nev;
    }
    // The result file holds the last case's answer; in that case the login succeeded, so the
    // answer contains encodedExchangeToken.
    EXPECT_TRUE(fajl(munka.filePath("xml_most/tokenexchane_test_result.xml"))
                    .contains("encodedExchangeToken"));
}

TEST_F(TechnikaiFelhasznaloTest, a_refusal_in_a_normal_answer_and_a_lost_server_are_shown)
{
    const auto w = ablak();
    beir(w.get(), helyes());
    gomb(w.get(), "PngBitBtn1");
    // A successful test first sets the picture to Siker, so the switch to Hiba below can only come
    // from the refusal.
    ASSERT_EQ(w->eredmenyKep(), Kep::Siker);
    // The next token exchange gets a general error body with HTTP status 200. The refusal arrives
    // as a normal answer, not as a transport failure.
    fake.kovetkezo("tokenExchange",
                   {FakeNavValasz::Mod::HttpHiba, 200,
                    FakeNavValaszok::altalanosHiba("RD1", "INVALID_SECURITY_USER",
                                                   "Helytelen authentikációs adatok!"),
                    {}});

    gomb(w.get(), "PngBitBtn1");

    EXPECT_EQ(w->eredmenyKep(), Kep::Hiba);
    EXPECT_EQ(memo(w.get()), "ERROR");
    // A refusal in a normal answer is shown as "ERROR", a carriage return, and then the code and
    // the authority's text separated by a space; the memo shows just "ERROR".
    EXPECT_EQ(uzenetek.texts(),
              QStringList({"ERROR\rINVALID_SECURITY_USER Helytelen authentikációs adatok!"}));
    // The raw answer is written to the result file even when it is a refusal.
    EXPECT_TRUE(fajl(munka.filePath("xml_most/tokenexchane_test_result.xml"))
                    .contains("INVALID_SECURITY_USER"));

    // A passing test between cases resets the picture, so each failure's effect on it can be seen.
    gomb(w.get(), "PngBitBtn1");
    ASSERT_EQ(w->eredmenyKep(), Kep::Siker);
    // An answer that is not XML replaces the next token exchange.
    fake.kovetkezo("tokenExchange", {FakeNavValasz::Mod::NemXml, 200, "<html>Proxy", {}});
    uzenetek.clear();

    gomb(w.get(), "PngBitBtn1");

    // an answer that is not XML is a failed test
    EXPECT_EQ(w->eredmenyKep(), Kep::Hiba);
    ASSERT_EQ(uzenetek.texts().size(), 1);
    EXPECT_TRUE(uzenetek.texts()[0].contains("nem értelmezhető XML"));
    // The body that could not be parsed is still written verbatim to the result file.
    EXPECT_EQ(fajl(munka.filePath("xml_most/tokenexchane_test_result.xml")), "<html>Proxy");

    gomb(w.get(), "PngBitBtn1");
    ASSERT_EQ(w->eredmenyKep(), Kep::Siker);
    // With the fake server stopped, the next request gets no answer at all.
    fake.leallit();
    uzenetek.clear();

    gomb(w.get(), "PngBitBtn1");

    // no answer at all: the message, and the picture of the last test stays
    EXPECT_EQ(w->eredmenyKep(), Kep::Siker);
    ASSERT_EQ(uzenetek.texts().size(), 1);
    EXPECT_FALSE(uzenetek.texts()[0].isEmpty());
    EXPECT_EQ(memo(w.get()), "OK");
}

// Enter ends a value: it neither saves, nor tests, nor closes, and keeps what was typed.
TEST_F(TechnikaiFelhasznaloTest, enter_in_every_field_saves_sends_and_closes_nothing)
{
    // A stored user that differs from the typed values shows whether any key press saved the
    // fields.
    nav::TechnikaiFelhasznalo(db, kliensBeallitas().kulcsFajl)
        .ment({"tarolt", "Tarolt-kozos::Jelszo", "tarolt-alairo", "TaroltCsereKulc"});
    const QString tarolva = tarolt().first().text("techn_user_password");
    const auto w = ablak();
    // The window must be shown and active so that key events reach the widget that has focus.
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    const nav::Hitelesito h = helyes();
    const QList<QPair<const char*, QString>> gepeles{{"Ed_tecnikai_felh", h.login},
                                                   {"Ed_tech_felh_jelszo", h.jelszo},
                                                   {"Ed_xml_cserekulcs", h.csereKulcs},
                                                   {"Ed_xml_alairo_kulcs", h.alairoKulcs},
                                                   {"ed_softwareid", {}},
                                                   {"ed_vevoadoszam", {}}};

    // For each field the test focuses it, selects all, types the value and presses Return. The two
    // last fields get nothing typed, so only Return reaches them.
    for (const auto& [nev, ertek] : gepeles) {
        QLineEdit* e = mezo(w.get(), nev);
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, ertek);
        QTest::keyClick(e, Qt::Key_Return);
    }
    // Return in the memo must not run the connection test either.
    QTest::keyClick(w->findChild<QPlainTextEdit*>("m_tokenexchange"), Qt::Key_Return);

    // Enter must not close the window, nor send any request, nor change the stored row, nor show a
    // message. The typed values must stay in the fields.
    EXPECT_TRUE(w->isVisible());
    const nav::Hitelesito latott = mezok(w.get());
    EXPECT_EQ(latott.login, h.login);
    EXPECT_EQ(latott.jelszo, h.jelszo);
    EXPECT_EQ(latott.csereKulcs, h.csereKulcs);
    EXPECT_EQ(latott.alairoKulcs, h.alairoKulcs);
    EXPECT_TRUE(fake.keresek().isEmpty());
    ASSERT_EQ(tarolt().size(), 1);
    EXPECT_EQ(tarolt().first().text("techn_user_name"), "tarolt");
    EXPECT_EQ(tarolt().first().text("techn_user_password"), tarolva);
    EXPECT_TRUE(uzenetek.texts().isEmpty()) << uzenetek.texts().join('|').toStdString();
}

} // namespace
