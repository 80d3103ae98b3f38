/*
 * Tests shell::Regisztracio and the shell::BeallitasAblak dialog against a test database whose
 * `system` row is filled by BeallitasBetolto and whose hang table holds two rows that name sound
 * files. The direct tests call Regisztracio's immediate writes (sound switch, password switch,
 * password change, zero-rate and sound-file settings) and its betolt/mentes pair. They compare the
 * `system` and `system_plus` rows, the fields of the kozos::Beallitasok object, the recorded sound
 * plays and the shown messages. The dialog tests find widgets by object name and drive them with
 * QTest clicks and keys. They check which controls write at once and which wait for the save
 * button, and what Enter, cancel and the reset button may change.
 */
#include "kozos/BeallitasBetolto.h"
#include "kozos/BizonylatSorszamozas.h"
#include "kozos/Jelszo.h"
#include "shell/Regisztracio.h"
#include "shell/windows/BeallitasAblak.h"
#include "support/EnterProba.h"
#include "support/ModalValasz.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Player that plays nothing and only appends each requested path to lejatszott, so a test can
// count which sound files were asked for.
class FelvevoLejatszo : public platform::sound::Player {
public:
    void play(const QString& path) override { lejatszott << path; }
    QStringList lejatszott;
};

// Password handed to both Regisztracio and BeallitasAblak; switching protection on stores its
// hash, and a later change must give it as the old password.
const QString kKezdeti = QStringLiteral("kezdő-jelszó");

} // namespace

// Fields are built in declaration order, and that order is needed: db binds to t.db(), and hangok
// and r take db, b and lejatszo, all declared above them. A later field would leave them bound to
// unbuilt objects.
class RegistrationTest : public ::testing::Test {
protected:
    RegistrationTest()
    {
        kozos::BeallitasBetolto(db, b).mindetBetolt(); // writes the demonstration row
        db.exec("DELETE FROM hang"); // the initial rows, without files, give way to these
        // The 'enter' row names enter.wav, the only path the save test expects the player to
        // receive.
        db.exec("INSERT INTO hang (KOD, NEV, HANGFILE) VALUES ('enter', 'Mentés', 'enter.wav'), "
                "('üdv', 'Indulás', 'udv.wav')");
        // Drops any message raised while loading, so each test compares only the messages its own
        // calls produce.
        messages.clear();
    }

    // Reads one column of the `system` row; the name is spliced into the SQL text, so it must be a
    // real column name.
    QVariant system(const char* oszlop)
    {
        return db.scalar(QStringLiteral("SELECT %1 FROM `system`").arg(oszlop));
    }

    TestDatabase t;
    platform::db::Connection& db = t.db();
    kozos::Beallitasok b;
    FelvevoLejatszo lejatszo;
    // Wired to the recording player, so every sound r or the dialog plays ends up in
    // lejatszo.lejatszott.
    kozos::Hangjelzes hangok{db, lejatszo};
    shell::Regisztracio r{db, b, hangok, kKezdeti};
    // Tests compare these texts exactly, so the leading and trailing spaces of the expected
    // strings are part of each check.
    ScriptedMessages messages;
};

// hangjelzesek writes KELLSOUND straight away, without mentes, keeps b.kell_hang equal to it, and
// raises one message per call.
TEST_F(RegistrationTest, the_sound_switch_is_written_at_once_with_its_message)
{
    r.hangjelzesek(true);
    EXPECT_EQ(system("KELLSOUND").toInt(), 1);
    EXPECT_TRUE(b.kell_hang);

    r.hangjelzesek(false);
    EXPECT_EQ(system("KELLSOUND").toInt(), 0);
    EXPECT_FALSE(b.kell_hang);

    EXPECT_EQ(messages.texts(),
              (QStringList{" Hangeffektusok bekapcsolva. ", " Hangeffektusok kikapcsolva. "}));
}

// egyezik proves the stored value matches kKezdeti while contains proves the plain text is absent,
// so JELSZO holds a hash that b.tarolt_jelszo mirrors.
TEST_F(RegistrationTest, the_password_switch_stores_the_initial_password_hashed_and_clears_it)
{
    r.jelszo().vedelem(true);

    const QString tarolt = system("JELSZO").toString();
    EXPECT_EQ(system("KELLJELSZO").toInt(), 1);
    EXPECT_TRUE(kozos::Jelszo::egyezik(kKezdeti, tarolt));
    EXPECT_FALSE(tarolt.contains(kKezdeti));
    EXPECT_EQ(b.tarolt_jelszo, tarolt);

    r.jelszo().vedelem(false);

    EXPECT_EQ(system("KELLJELSZO").toInt(), 0);
    EXPECT_EQ(system("JELSZO").toString(), "");
    EXPECT_EQ(b.tarolt_jelszo, "");
    EXPECT_EQ(messages.texts(), (QStringList{" A jelszós védelem kiélesitve. ",
                                             " A jelszós védelem törölve. "}));
}

// Both refusals raise the same message, even the second one, where only the two new entries differ
// ("új" against "uj").
TEST_F(RegistrationTest, a_wrong_old_password_or_differing_new_entries_change_nothing)
{
    r.jelszo().vedelem(true);
    const QString tarolt = system("JELSZO").toString();
    b.megadott_jelszo = kKezdeti;
    messages.clear();

    EXPECT_FALSE(r.jelszo().jelszoCsere("rossz", "új-jelszó", "új-jelszó"));
    EXPECT_FALSE(r.jelszo().jelszoCsere(kKezdeti, "új-jelszó", "uj-jelszó"));
    // A save after two refusals still leaves JELSZO and b.megadott_jelszo as they were, so a
    // refused change leaves nothing pending for mentes.
    r.mentes(r.betolt(), false, true);

    // Only the first two messages are compared; the save appends its own after them.
    EXPECT_EQ(messages.texts().mid(0, 2), (QStringList{"Hibás a régi jelszó, csere megtagadva.",
                                                       "Hibás a régi jelszó, csere megtagadva."}));
    EXPECT_EQ(system("JELSZO").toString(), tarolt);
    EXPECT_EQ(b.megadott_jelszo, kKezdeti);
}

// jelszoCsere only sets b.megadott_jelszo; JELSZO keeps the old hash until mentes hashes the new
// password, after which b.megadott_jelszo is back at kKezdeti.
TEST_F(RegistrationTest, an_accepted_new_password_is_stored_hashed_by_the_save)
{
    r.jelszo().vedelem(true);
    const QString regi = system("JELSZO").toString();
    messages.clear();

    // A correct old password is checked silently; the prefix "kezdő" below is refused and raises
    // the first expected message.
    EXPECT_TRUE(r.jelszo().regiJelszoEllenorzese(kKezdeti));
    EXPECT_FALSE(r.jelszo().regiJelszoEllenorzese("kezdő"));
    ASSERT_TRUE(r.jelszo().jelszoCsere(kKezdeti, "új-jelszó", "új-jelszó"));
    EXPECT_EQ(b.megadott_jelszo, "új-jelszó");
    EXPECT_EQ(system("JELSZO").toString(), regi); // kept until the save

    r.mentes(r.betolt(), false, true);

    const QString uj = system("JELSZO").toString();
    EXPECT_TRUE(kozos::Jelszo::egyezik("új-jelszó", uj));
    EXPECT_FALSE(uj.contains("új-jelszó"));
    EXPECT_EQ(b.tarolt_jelszo, uj);
    EXPECT_TRUE(b.kell_jelszo);
    EXPECT_EQ(b.megadott_jelszo, kKezdeti);
    EXPECT_EQ(messages.texts(), (QStringList{"Hibásan irta be az eddig érvényes jelszót",
                                             "Az uj jelszó elfogadva.",
                                             "Köszönjük hogy használja a programot."}));
}

// After vedelem(false) the save must write an empty JELSZO and KELLJELSZO 0, so a new password
// accepted earlier is dropped rather than stored.
TEST_F(RegistrationTest, switching_the_lock_off_drops_a_new_password_accepted_before)
{
    r.jelszo().vedelem(true);
    ASSERT_TRUE(r.jelszo().jelszoCsere(kKezdeti, "új-jelszó", "új-jelszó"));

    r.jelszo().vedelem(false);
    r.mentes(r.betolt(), false, false);

    EXPECT_EQ(system("JELSZO").toString(), "");
    EXPECT_EQ(system("KELLJELSZO").toInt(), 0);
    EXPECT_FALSE(b.kell_jelszo);
}

TEST_F(RegistrationTest, the_save_writes_both_rows_and_reloads_what_the_program_shows)
{
    auto a = r.betolt();
    a.system["TULAJDONOS"] = "Új Kft";
    a.system["VAROS"] = "Győr";
    a.system["CIM"] = "Fő tér 2";
    a.system["SZ_SZOVEG"] = "Viszontlátásra";
    a.system["KELLSZOVEG"] = true;
    a.system["KELLLOGO"] = true;
    a.system["SZORZO"] = 1.35;
    a.system["peldanysz"] = 2;
    a.system["NINCS_MIN"] = true; // shown only, never written
    a.system_plus["szoveg9"] = "FORPT Fortress Report";
    a.system_plus["egesz10"] = 2.5;
    a.system_plus["logika10"] = true;

    // With true as its second argument this save writes KELLSOUND 1 and asks for enter.wav once;
    // the later save with false asks for nothing more.
    r.mentes(a, true, false);

    EXPECT_EQ(system("TULAJDONOS").toString(), "Új Kft");
    EXPECT_EQ(system("peldanysz").toInt(), 2);
    EXPECT_EQ(system("KELLSOUND").toInt(), 1);
    EXPECT_EQ(system("KELLJELSZO").toInt(), 0);
    // The column stays NULL: the value set in a.system is shown in the dialog but not written.
    EXPECT_TRUE(system("NINCS_MIN").isNull());
    EXPECT_EQ(system("FAD_KOD").toString(), "00000");
    const auto plus = db.select("SELECT * FROM system_plus");
    // system_plus starts empty (see the_fields_of_an_empty_system_plus_load_empty), so the first
    // save inserts exactly one row.
    ASSERT_EQ(plus.size(), 1);
    EXPECT_EQ(plus.first().text("szoveg9"), "FORPT Fortress Report");
    EXPECT_EQ(plus.first().value("egesz10").toDouble(), 2.5);
    EXPECT_EQ(plus.first().value("logika10").toInt(), 1);
    EXPECT_EQ(b.sajat_nev, "Új Kft");
    EXPECT_EQ(b.sajat_irszam_varos, "Győr");
    EXPECT_EQ(b.sajat_cim, "Fő tér 2");
    EXPECT_TRUE(b.kell_szamlaszoveg);
    EXPECT_EQ(b.altalanos_szoveg, "Viszontlátásra");
    EXPECT_TRUE(b.kell_logo);
    EXPECT_TRUE(b.kell_hang);
    EXPECT_DOUBLE_EQ(b.ar_szorzo, 1.35);
    EXPECT_EQ(lejatszo.lejatszott, QStringList{"enter.wav"});
    EXPECT_EQ(messages.texts(), QStringList{"Köszönjük hogy használja a programot."});

    a.system_plus["logika10"] = false;
    r.mentes(a, false, false);
    // The second save updates that row instead of adding another, so the count stays 1 and
    // logika10 turns 0.
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM system_plus").toInt(), 1);
    EXPECT_EQ(db.scalar("SELECT logika10 FROM system_plus").toInt(), 0);
    EXPECT_EQ(lejatszo.lejatszott.size(), 1);
}

TEST_F(RegistrationTest, the_immediate_writes_of_the_invoice_page_and_the_sound_grid)
{
    db.exec("UPDATE `system` SET FADSZOVEG = 'régi'");

    const QString alap = "2007-évi ÁFA  törvény 142 paragrafusának b. pontja";
    // fadAlapSzoveg returns the default text and overwrites the 'régi' value in the same call.
    EXPECT_EQ(r.fadAlapSzoveg(), alap);
    EXPECT_EQ(system("FADSZOVEG").toString(), alap);

    r.nullkulcsBeallitasa("AAM");
    r.nullkulcsBeallitasa("TAM");
    // Two calls keep a single system_plus row, and the last code given ("TAM") wins.
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM system_plus").toInt(), 1);
    EXPECT_EQ(db.scalar("SELECT szoveg10 FROM system_plus").toString(), "TAM");

    const QVariant id = db.scalar("SELECT id FROM hang WHERE KOD = 'enter'");
    EXPECT_TRUE(r.hangfajlBeallitasa(id, "hangok/ment.wav"));
    // 61 characters are one over the 60 limit: the call returns false, raises the one expected
    // message, and the path from the previous call stays.
    EXPECT_FALSE(r.hangfajlBeallitasa(id, QString(61, 'a')));
    EXPECT_EQ(db.scalar("SELECT HANGFILE FROM hang WHERE id = ?", {id}).toString(),
              "hangok/ment.wav");
    EXPECT_EQ(messages.texts(), QStringList{"A hangfájl útvonala legfeljebb 60 karakter lehet."});
}

TEST_F(RegistrationTest, the_fields_of_an_empty_system_plus_load_empty)
{
    // Loading an empty system_plus yields "", false and 0 for its fields and inserts no row.
    const auto a = r.betolt();

    EXPECT_EQ(a.system.value("TULAJDONOS").toString(), "DEMO KFT");
    EXPECT_EQ(a.system.value("szl_tsz").toInt(), 80);
    EXPECT_EQ(a.system_plus.value("szoveg9").toString(), "");
    EXPECT_EQ(a.system_plus.value("logika10").toBool(), false);
    EXPECT_EQ(a.system_plus.value("egesz10").toDouble(), 0);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM system_plus").toInt(), 0);
}

// The base fixture is built first, so the dialog field reads the `system` row and sound rows the
// RegistrationTest constructor prepared.
class RegistrationDialogTest : public RegistrationTest {
protected:
    shell::BeallitasAblak dialog{db, b, hangok, kKezdeti};

    template <typename T>
    T* elem(const char* nev)
    {
        // A missing widget records a failure that names it; the test still goes on with the
        // nullptr returned.
        T* w = dialog.findChild<T*>(nev);
        EXPECT_NE(w, nullptr) << nev;
        return w;
    }
};

TEST_F(RegistrationDialogTest, the_pages_stand_in_their_order)
{
    const auto* lapok = dialog.findChild<QTabWidget*>();
    ASSERT_NE(lapok, nullptr);
    QStringList cimek;
    for (int i = 0; i < lapok->count(); ++i)
        cimek << lapok->tabText(i);

    EXPECT_EQ(dialog.windowTitle(), "Regisztrációs adatok beállitása");
    EXPECT_EQ(cimek, (QStringList{"Regisztráció,cég adatok", "Adatbiztonság", "Hang",
                                  "Számla adatok", "Egyéb", "Bizonylat jellemzők",
                                  "Online beállítás", "Munkalap szövegek"}));
    EXPECT_EQ(elem<QLineEdit>("TULAJDONOS")->text(), "DEMO KFT");
    EXPECT_EQ(elem<QComboBox>("szoveg9")->currentText(), "");
}

// Radio buttons write at once, and dialog.reject() does not undo them: KELLJELSZO and JELSZO stay
// cleared after the cancel.
TEST_F(RegistrationDialogTest, clicking_the_sound_and_password_buttons_writes_at_once)
{
    dialog.show();

    QTest::mouseClick(elem<QRadioButton>("hang_be"), Qt::LeftButton);
    QTest::mouseClick(elem<QRadioButton>("jelszo_be"), Qt::LeftButton);
    EXPECT_EQ(system("KELLSOUND").toInt(), 1);
    EXPECT_EQ(system("KELLJELSZO").toInt(), 1);
    EXPECT_TRUE(elem<QWidget>("regi_jelszo")->isEnabled());

    QTest::mouseClick(elem<QRadioButton>("jelszo_ki"), Qt::LeftButton);
    dialog.reject();

    EXPECT_EQ(system("KELLJELSZO").toInt(), 0);
    EXPECT_EQ(system("JELSZO").toString(), "");
    EXPECT_FALSE(elem<QWidget>("regi_jelszo")->isEnabled());
    EXPECT_EQ(messages.texts(), (QStringList{" Hangeffektusok bekapcsolva. ",
                                             " A jelszós védelem kiélesitve. ",
                                             " A jelszós védelem törölve. "}));
}

// Clicking the option already checked raises no message and does not discard the accepted new
// password, so the save stores its hash and adds only its own message.
TEST_F(RegistrationDialogTest, a_click_on_the_option_already_chosen_changes_nothing)
{
    dialog.show();
    QTest::mouseClick(elem<QRadioButton>("jelszo_be"), Qt::LeftButton);
    QTest::mouseClick(elem<QRadioButton>("hang_be"), Qt::LeftButton);
    elem<QLineEdit>("regi_jelszo")->setText(kKezdeti);
    elem<QLineEdit>("uj_jelszo")->setText("új-jelszó");
    elem<QLineEdit>("uj_jelszo_ujra")->setText("új-jelszó");
    QTest::mouseClick(elem<QPushButton>("jelszo_ervenyesitese"), Qt::LeftButton);
    ASSERT_TRUE(messages.contains("Az uj jelszó elfogadva."));
    messages.clear();

    QTest::mouseClick(elem<QRadioButton>("jelszo_be"), Qt::LeftButton);
    QTest::mouseClick(elem<QRadioButton>("hang_be"), Qt::LeftButton);
    QTest::mouseClick(elem<QPushButton>("mentes"), Qt::LeftButton);

    EXPECT_TRUE(kozos::Jelszo::egyezik("új-jelszó", system("JELSZO").toString()));
    EXPECT_EQ(system("KELLJELSZO").toInt(), 1);
    EXPECT_EQ(system("KELLSOUND").toInt(), 1);
    EXPECT_EQ(messages.texts(), QStringList{"Köszönjük hogy használja a programot."});
}

TEST_F(RegistrationDialogTest, enter_in_any_field_neither_saves_nor_closes_and_keeps_the_text)
{
    dialog.show();
    QTest::mouseClick(elem<QRadioButton>("jelszo_be"), Qt::LeftButton); // opens its fields
    // Snapshot of every column of every row in both tables as "column=value", to prove Enter wrote
    // nothing.
    const auto sorok = [this] {
        QStringList out;
        for (const char* tabla : {"`system`", "system_plus"}) {
            const auto r = db.select(QString("SELECT * FROM %1").arg(tabla));
            for (int s = 0; s < r.size(); ++s)
                for (int i = 0; i < r.columnCount(); ++i)
                    out << r.columns()[i] + '=' + r.at(s, i).toString();
        }
        return out;
    };
    const QStringList elotte = sorok();
    messages.clear();

    const QStringList hibak = enterMindenMezoben(&dialog);

    EXPECT_TRUE(hibak.isEmpty()) << hibak.join('\n').toStdString();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), 0);
    // The rows match the snapshot taken before the key presses.
    EXPECT_EQ(sorok(), elotte);
    EXPECT_FALSE(messages.contains("Köszönjük hogy használja a programot."));
    // The text left in TULAJDONOS by the key presses is kept in the field, not reset or reloaded.
    EXPECT_EQ(elem<QLineEdit>("TULAJDONOS")->text(), "E7");
}

// A refused password change followed by the elvetes button leaves both the hash and the typed
// company name out of the database.
TEST_F(RegistrationDialogTest, a_refused_password_change_and_a_cancel_leave_the_row_unchanged)
{
    dialog.show();
    QTest::mouseClick(elem<QRadioButton>("jelszo_be"), Qt::LeftButton);
    const QString tarolt = system("JELSZO").toString();
    messages.clear();
    QTest::keyClicks(elem<QLineEdit>("regi_jelszo"), "rossz");
    QTest::keyClicks(elem<QLineEdit>("uj_jelszo"), "uj");
    QTest::keyClicks(elem<QLineEdit>("uj_jelszo_ujra"), "uj");
    elem<QLineEdit>("TULAJDONOS")->setText("Elvetett Kft");

    QTest::mouseClick(elem<QPushButton>("jelszo_ervenyesitese"), Qt::LeftButton);
    QTest::mouseClick(elem<QPushButton>("elvetes"), Qt::LeftButton);

    EXPECT_TRUE(messages.contains("Hibás a régi jelszó, csere megtagadva."));
    EXPECT_EQ(system("JELSZO").toString(), tarolt);
    EXPECT_EQ(system("TULAJDONOS").toString(), "DEMO KFT");
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_F(RegistrationDialogTest, the_save_button_writes_the_fields_and_closes)
{
    dialog.show();
    elem<QLineEdit>("TULAJDONOS")->setText("Mentett Kft");
    elem<QPlainTextEdit>("mlapszoveg1")->setPlainText("Első blokk");
    elem<QLineEdit>("mlapszoveg3")->setText("12345678-2-13");
    elem<QCheckBox>("logika11")->setChecked(true);
    elem<QComboBox>("szoveg9")->setCurrentIndex(1);

    QTest::mouseClick(elem<QPushButton>("mentes"), Qt::LeftButton);

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(system("TULAJDONOS").toString(), "Mentett Kft");
    EXPECT_EQ(system("mlapszoveg1").toString(), "Első blokk");
    EXPECT_EQ(db.scalar("SELECT logika11 FROM system_plus").toInt(), 1);
    // Index 1 of the combo is stored as this exact text, trailing space included.
    EXPECT_EQ(db.scalar("SELECT szoveg9 FROM system_plus").toString(), "FARPT Fastreport ");
    EXPECT_EQ(b.sajat_nev, "Mentett Kft");
    EXPECT_EQ(system("mlapszoveg3").toString(), "12345678-2-13");
}

TEST_F(RegistrationDialogTest, the_reset_button_writes_the_defaults_and_shows_them)
{
    db.exec("UPDATE `system` SET peldanysz = 9, FAD_KOD = '00012'");
    // The active year becomes the prefix of the voucher numbers, as in "2026-00001".
    b.aktiv_ev = "2026";
    {
        // Two cash invoices and a cash receipt took their vouchers.
        platform::db::Transaction tx(db);
        kozos::BizonylatSorszamozas sorszamozas(db);
        ASSERT_EQ(sorszamozas.kovetkezoSzam("KIAD_SSZ", b.aktiv_ev), "2026-00001");
        ASSERT_EQ(sorszamozas.kovetkezoSzam("KIAD_SSZ", b.aktiv_ev), "2026-00002");
        ASSERT_EQ(sorszamozas.kovetkezoSzam("BEV_SSZ", b.aktiv_ev), "2026-00001");
        // Committed before the dialog opens, so the dialog's loaded row holds the older counters;
        // the save after the reset must not write those back.
        tx.commit();
    }
    // The settings are opened after the vouchers were given.
    shell::BeallitasAblak ablak{db, b, hangok, kKezdeti};
    ablak.show();
    ablak.findChild<QLineEdit*>("TULAJDONOS")->setText("Mentett Kft");

    QTest::mouseClick(ablak.findChild<QPushButton*>("alapba_allitas"), Qt::LeftButton);
    QTest::mouseClick(ablak.findChild<QPushButton*>("mentes"), Qt::LeftButton);

    EXPECT_EQ(system("peldanysz").toInt(), 3);
    // The reset restores peldanysz to 3 but keeps the FAD_KOD counter, both in the row and in the
    // field.
    EXPECT_EQ(system("FAD_KOD").toString(), "00012");
    EXPECT_EQ(ablak.findChild<QLineEdit*>("FAD_KOD")->text(), "00012");
    // The next vouchers follow the ones given, never repeat them.
    {
        // This transaction is never committed; it only reads which numbers would come next.
        platform::db::Transaction tx(db);
        kozos::BizonylatSorszamozas sorszamozas(db);
        EXPECT_EQ(sorszamozas.kovetkezoSzam("KIAD_SSZ", b.aktiv_ev), "2026-00003");
        EXPECT_EQ(sorszamozas.kovetkezoSzam("BEV_SSZ", b.aktiv_ev), "2026-00002");
    }
    EXPECT_EQ(ablak.findChild<QSpinBox*>("peldanysz")->value(), 3);
    EXPECT_EQ(messages.texts().first(), "Alapértelmezések beállítása megtörtént.");
}

// The reset restores only some fields: company data and counters keep what was typed, while
// ALAIRAS and NYILV_SZAM get their defaults. The save then stores exactly what the reset showed.
TEST_F(RegistrationDialogTest, the_reset_keeps_what_was_typed_elsewhere_and_shows_what_it_wrote)
{
    struct Eset {
        const char* mezo;
        const char* gepelt;
        const char* utana; // shown after the reset and stored by the save
    };
    const Eset esetek[] = {
        {"TULAJDONOS", "Gepelt Kft", "Gepelt Kft"},     // company data: not reset
        {"EUADOSZAM", "HU87654321", "HU87654321"},
        {"elakod", "00042", "00042"},                   // a document counter: not reset
        {"ALAIRAS", "Gepelt alairo", "Kiállító"},       // reset
        {"NYILV_SZAM", "N-17", ""},                     // reset
    };
    // The row and the kozos::Beallitasok object both start with sound and logo on, so turning them
    // off can only come from the reset.
    db.exec("UPDATE `system` SET KELLSOUND = 1, KELLLOGO = 1, peldanysz = 9");
    b.kell_hang = true;
    b.kell_logo = true;
    shell::BeallitasAblak ablak{db, b, hangok, kKezdeti};
    ablak.show();
    const auto mezo = [&ablak](const char* nev) { return ablak.findChild<QWidget*>(nev); };
    for (const Eset& e : esetek) {
        auto* le = qobject_cast<QLineEdit*>(mezo(e.mezo));
        ASSERT_NE(le, nullptr) << e.mezo;
        le->clear();
        QTest::keyClicks(le, QString::fromUtf8(e.gepelt));
    }
    auto* peldany = qobject_cast<QSpinBox*>(mezo("peldanysz"));
    ASSERT_NE(peldany, nullptr);
    peldany->selectAll();
    // selectAll makes the typed "7" replace the 9 instead of joining it.
    QTest::keyClicks(peldany, "7");
    ASSERT_EQ(peldany->value(), 7);

    QTest::mouseClick(ablak.findChild<QPushButton*>("alapba_allitas"), Qt::LeftButton);

    for (const Eset& e : esetek)
        EXPECT_EQ(qobject_cast<QLineEdit*>(mezo(e.mezo))->text(), QString::fromUtf8(e.utana))
            << e.mezo;
    EXPECT_EQ(peldany->value(), 3);
    EXPECT_FALSE(qobject_cast<QCheckBox*>(mezo("KELLLOGO"))->isChecked());
    EXPECT_TRUE(ablak.findChild<QRadioButton*>("hang_ki")->isChecked());

    QTest::mouseClick(ablak.findChild<QPushButton*>("mentes"), Qt::LeftButton);

    for (const Eset& e : esetek)
        EXPECT_EQ(system(e.mezo).toString(), QString::fromUtf8(e.utana)) << e.mezo;
    EXPECT_EQ(system("peldanysz").toInt(), 3);
    EXPECT_EQ(system("KELLLOGO").toInt(), 0);
    EXPECT_EQ(system("KELLSOUND").toInt(), 0);
    EXPECT_EQ(b.sajat_nev, "Gepelt Kft");
    EXPECT_EQ(messages.texts(), (QStringList{"Alapértelmezések beállítása megtörtént.",
                                             "Köszönjük hogy használja a programot."}));
}

TEST_F(RegistrationDialogTest, the_sound_file_browser_reads_all_files_and_lists_the_wave_files)
{
    // Two empty files in a temporary folder that becomes b.munkakonyvtar, so the browser opens
    // there with one .wav and one .txt file.
    QTemporaryDir munka;
    for (const char* nev : {"csengo.wav", "jegyzet.txt"}) {
        QFile f(munka.filePath(nev));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    b.munkakonyvtar = munka.path();
    dialog.show();
    QString szuro;
    QStringList fajlok;
    modalValasz([&] {
        auto* ablak = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(ablak, nullptr);
        auto* doboz = ablak->findChild<QComboBox*>("fileTypeCombo");
        ASSERT_NE(doboz, nullptr);
        szuro = doboz->currentText();
        auto* lista = ablak->findChild<QListView*>("listView");
        ASSERT_NE(lista, nullptr);
        const auto sorok = [lista] { return lista->model()->rowCount(lista->rootIndex()); };
        // Waits up to 100 × 20 ms = 2 s for the first row to appear, then 100 ms more for any row
        // still arriving.
        for (int i = 0; i < 100 && sorok() == 0; ++i) // the folder is read in the background
            QTest::qWait(20);
        QTest::qWait(100);
        for (int i = 0; i < sorok(); ++i)
            fajlok << lista->model()->index(i, 0, lista->rootIndex()).data().toString();
        ablak->reject();
    });

    QTest::mouseClick(elem<QPushButton>("hangfajl_tallozas"), Qt::LeftButton);

    // The filter reads "All files (*.*)", yet only the .wav file is expected in the list.
    EXPECT_EQ(szuro, "All files (*.*)");
    EXPECT_EQ(fajlok, QStringList{"csengo.wav"});
}

TEST_F(RegistrationDialogTest, number_fields_show_a_decimal_comma_and_read_either_separator)
{
    struct Eset {
        const char* gepelt;
        double tarolt;
        const char* latszik; // after leaving the field
    };
    const Eset esetek[] = {
        {"1.5", 1.5, "1,50"},
        {"1,5", 1.5, "1,50"},
        {"12,25", 12.25, "12,25"},
        {"-0.75", -0.75, "-0,75"},
    };
    // A NULL SZORZO must show as zero, and 1234.5 must show with a comma and two decimals.
    db.exec("UPDATE `system` SET SZORZO = NULL, NYITOERTEK = 1234.5");
    shell::BeallitasAblak ures{db, b, hangok, kKezdeti};
    ures.show();
    QApplication::setActiveWindow(&ures); // leaving the field with Tab needs an active window
    auto* szorzo = ures.findChild<QDoubleSpinBox*>("SZORZO");
    ASSERT_NE(szorzo, nullptr);
    EXPECT_EQ(szorzo->text(), "0,00");
    EXPECT_EQ(ures.findChild<QDoubleSpinBox*>("NYITOERTEK")->text(), "1234,50");

    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.gepelt);
        szorzo->setFocus();
        szorzo->selectAll();
        // selectAll makes each typed value replace the previous one, and Tab then commits it and
        // reformats the text.
        QTest::keyClicks(szorzo, e.gepelt);
        QTest::keyClick(szorzo, Qt::Key_Tab);

        EXPECT_DOUBLE_EQ(szorzo->value(), e.tarolt);
        EXPECT_EQ(szorzo->text(), QString::fromUtf8(e.latszik));
    }
    QTest::mouseClick(ures.findChild<QPushButton*>("mentes"), Qt::LeftButton);
    // The save stores the last value typed, -0.75, read from "-0.75".
    EXPECT_DOUBLE_EQ(system("SZORZO").toDouble(), -0.75);
}
