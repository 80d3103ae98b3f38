/*
 * Drives the customer, supplier, vehicle and other register windows and their entry dialogs
 * through simulated clicks and keys, then checks the resulting database rows, status line texts
 * and messages. Each test gets a register window from the fixture by its Torzs value and queues a
 * lambda with modalValasz; judging by how it is used, that lambda runs while the window or dialog
 * opened by the following call (uj, javitas, megnyitas, valaszt or a button click) is modal.
 * Nested modalValasz calls answer dialogs opened from inside another. Values seen inside a lambda
 * are copied into locals and asserted only after the modal call has returned.
 */
#include "masterdata/windows/BeviteliAblak.h"
#include "masterdata/windows/KezeloOszlop.h"
#include "masterdata/windows/KurzorRacs.h"
#include "masterdata/windows/PartnerAblak.h"
#include "masterdata/windows/SzerkesztoPanel.h"
#include "masterdata/windows/JarmuBevitel.h"
#include "masterdata/windows/EladoBevitel.h"
#include "masterdata/windows/UgyfelBevitel.h"
#include "masterdata/windows/XlsRacs.h"
#include "platform/ui/ReportPreview.h"
#include "platform/ui/LayoutStore.h"
#include "support/ModalValasz.h"
#include "TorzsAblakTeszt.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QFormLayout>
#include <QImage>
#include <QLabel>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>

using namespace masterdata;
using namespace masterdata::windows;

namespace {

// Returns the entry dialog that is currently shown modally. It is null when no modal widget is
// active or the active one is not a BeviteliAblak, since qobject_cast yields null in both cases.
BeviteliAblak* nyitottDialogus()
{
    return qobject_cast<BeviteliAblak*>(QApplication::activeModalWidget());
}

// A picture of a window for a look by eye when asked for.
void kep(QWidget* w)
{
    // Screenshots are taken only when the MUHELY_KEPERNYOKEP environment variable names a folder.
    // The file is named after the widget's objectName, so two widgets with the same name overwrite
    // each other's picture.
    const QByteArray mappa = qgetenv("MUHELY_KEPERNYOKEP");
    if (!mappa.isEmpty())
        w->grab().save(QString::fromLocal8Bit(mappa) + '/' + w->objectName() + ".png");
}

// Looks up the dialog's editor for a database column and casts it to a line edit. For a column
// edited by another widget type, such as the nav_kategoria combo box, the result is null.
QLineEdit* szerkeszto(BeviteliAblak* d, const char* oszlop)
{
    return qobject_cast<QLineEdit*>(d->szerkeszto(oszlop));
}

} // namespace

class PartnerAblakTest : public TorzsAblakTeszt {
protected:
    // Seed data: three towns, two makers, two colour codes and customers 00001 and 00002. Colour
    // 9999 has a long name that the vehicle test relies on. The customer names sort Alfa before
    // Zeta, so a name-ordered grid starts on 00002.
    void adatok() override
    {
        tolt(db, "varosok", {{"6720", "Szeged"}, {"6400", "Kiskunhalas"}, {"1011", "Budapest"}});
        tolt(db, "gyartok", {{"003", "Opel"}, {"001", "Audi"}});
        tolt(db, "szinkodok", {{"0001", "Fekete"}, {"9999", "Gyöngyházfényű metál ezüstszürke"}});
        db.exec("INSERT INTO ugyfelek (KOD, NEV1, CIM, ADOSZAM) VALUES "
                "('00001', 'Zeta Kft', 'Fő u. 1.', '12345676-2-13'), "
                "('00002', 'Alfa Bt', 'Kő u. 2.', 'ATU12345678')");
    }

    // Counts the rows of a table. The table name is spliced into the SQL, so it must be a literal
    // name taken from the test.
    int darab(const char* tabla)
    {
        return db.scalar(QString("SELECT COUNT(*) FROM %1").arg(tabla)).toInt();
    }
};

TEST_F(PartnerAblakTest, a_new_customer_is_stored_on_ok_with_the_defaults_and_the_warning)
{
    RegisterAblak& a = ablak(Torzs::Ugyfelek);
    QString kozbenSor;
    QString kod;
    QString fokusz;
    // The -1 shows that the dialog lambda never ran. Inside the dialog the count must still be 2,
    // which proves nothing is inserted before OK.
    int kozbenDarab = -1;
    modalValasz([&] {
        BeviteliAblak* d = nyitottDialogus();
        ASSERT_NE(d, nullptr);
        kep(d);
        kep(&a);
        kozbenSor = sor.szoveg();
        kozbenDarab = darab("ugyfelek");
        // The code proposed for a new customer is read before any typing. With 00001 and 00002
        // seeded, the next code is 00003.
        kod = d->szoveg("KOD");
        fokusz = d->focusWidget()->objectName();
        // Enter moves on to the next field.
        QTest::keyClicks(szerkeszto(d, "NEV1"), "Kovacs es Tarsa Kft");
        // Return in NEV1 moves the focus on, so the following keyClicks go to whichever field
        // takes it. The stored NEV2 value of "emelet" shows that this is NEV2.
        QTest::keyClick(szerkeszto(d, "NEV1"), Qt::Key_Return);
        QTest::keyClicks(d->focusWidget(), "emelet");
        // CIM is set with setText, so no key handling runs. Postcode and town stay empty, which
        // triggers the single incomplete-address message checked below.
        szerkeszto(d, "CIM")->setText("Tisza L. krt. 5.");
        d->okGomb()->click();
    });

    // uj opens the new-customer dialog modally and returns only after OK. The queued lambda runs
    // in between.
    a.uj();

    EXPECT_EQ(kozbenSor, "->Uj ügyfél ->");
    EXPECT_EQ(kozbenDarab, 2);
    EXPECT_EQ(kod, "00003");
    EXPECT_EQ(fokusz, "NEV1");
    // Once the dialog has closed, the status line goes back to the bare "->" prompt.
    EXPECT_EQ(sor.szoveg(), "->");
    ASSERT_EQ(uzenetek.texts().size(), 1);
    EXPECT_TRUE(uzenetek.texts()[0].startsWith("Hiányos az ügyfél címadata."));
    // ORSZAGKOD, ORSZAGNEV, FIZMOD and KEDVEZMENY were never typed. Their expected values (HU,
    // Hungary, Átutalás, 0) are therefore the defaults the new-customer dialog fills in.
    const auto r = db.select("SELECT NEV1, NEV2, CIM, ORSZAGKOD, ORSZAGNEV, FIZMOD, KEDVEZMENY "
                             "FROM ugyfelek WHERE KOD = '00003'");
    ASSERT_EQ(r.size(), 1);
    QStringList ertekek;
    for (int i = 0; i < 7; ++i)
        ertekek << r.at(0, i).toString();
    EXPECT_EQ(ertekek, (QStringList{"Kovacs es Tarsa Kft", "emelet", "Tisza L. krt. 5.", "HU",
                                    "Hungary", "Átutalás", "0"}));
    // After saving, the register's cursor stands on the new row and the window records the
    // operation as an insert.
    EXPECT_EQ(a.kurzor().kod(), "00003");
    EXPECT_EQ(a.adatmuvelet, "INS");
}

TEST_F(PartnerAblakTest, the_customers_discount_refuses_letters_where_they_are_typed)
{
    RegisterAblak& a = ablak(Torzs::Ugyfelek);
    // keresPontosan moves the cursor to the row with exactly this KOD, so javitas edits Alfa Bt.
    a.kurzor().keresPontosan("KOD", "00002");
    QString gepelt;
    modalValasz([&] {
        QLineEdit* kedvezmeny = szerkeszto(nyitottDialogus(), "KEDVEZMENY");
        kedvezmeny->clear();
        // The keys are sent one by one so the field's input check sees each of them. Of '1', 'x',
        // '5' and '%' only the digits are kept, which gives 15, and 15 is what gets stored.
        QTest::keyClicks(kedvezmeny, "1x5%");
        gepelt = kedvezmeny->text();
        nyitottDialogus()->okGomb()->click();
    });
    a.javitas();

    EXPECT_EQ(gepelt, "15");
    EXPECT_EQ(db.scalar("SELECT KEDVEZMENY FROM ugyfelek WHERE KOD = '00002'").toInt(), 15);
}

TEST_F(PartnerAblakTest, cancelling_leaves_no_new_customer_and_restores_a_modified_one)
{
    RegisterAblak& a = ablak(Torzs::Ugyfelek);
    // The first cancel uses the Cancel button and the second uses Escape on the dialog. Neither
    // may insert a row, so the count stays at 2.
    modalValasz([&] {
        szerkeszto(nyitottDialogus(), "NEV1")->setText("Elvetett Kft");
        nyitottDialogus()->megseGomb()->click();
    });
    a.uj();
    modalValasz([&] {
        szerkeszto(nyitottDialogus(), "NEV1")->setText("Elvetett Kft");
        QTest::keyClick(nyitottDialogus(), Qt::Key_Escape);
    });
    a.uj();
    a.kurzor().keresPontosan("KOD", "00002");
    QString javitaskor;
    modalValasz([&] {
        javitaskor = sor.szoveg();
        szerkeszto(nyitottDialogus(), "NEV1")->setText("Átírt Bt");
        // An empty CIM would raise the address message on OK. No message is expected after Cancel,
        // so the checks run only when the dialog is accepted.
        szerkeszto(nyitottDialogus(), "CIM")->setText("");
        nyitottDialogus()->megseGomb()->click();
    });
    a.javitas();

    EXPECT_EQ(javitaskor, "->Ügyfél adatmodositás ->");
    EXPECT_EQ(a.adatmuvelet, "MOD");
    EXPECT_EQ(darab("ugyfelek"), 2);
    // Both the database row and the name cached by the cursor must keep their old values after the
    // edit is cancelled.
    EXPECT_EQ(db.scalar("SELECT CONCAT(NEV1, '|', CIM) FROM ugyfelek WHERE KOD = '00002'")
                  .toString(),
              "Alfa Bt|Kő u. 2.");
    EXPECT_EQ(a.kurzor().nev(), "Alfa Bt");
    EXPECT_TRUE(uzenetek.texts().isEmpty());
}

TEST_F(PartnerAblakTest, the_customer_dialog_refuses_a_value_too_long_for_its_field)
{
    RegisterAblak& a = ablak(Torzs::Ugyfelek);
    a.kurzor().keresPontosan("KOD", "00001");
    bool nyitvaMaradt = false;
    modalValasz([&] {
        BeviteliAblak* d = nyitottDialogus();
        // A category typed by hand that does not fit the column.
        auto* kategoria = qobject_cast<QComboBox*>(d->szerkeszto("nav_kategoria"));
        // This text has 48 characters, more than the 25 the column holds, so OK shows the length
        // message and the dialog stays open. The second text has 24 characters and is saved.
        kategoria->setCurrentText("BJ  Belföldi jogi személy,  (van magar adószáma)");
        d->okGomb()->click();
        // Reading isVisible right after the refused OK tells whether the dialog stayed open.
        nyitvaMaradt = d->isVisible();
        kategoria->setCurrentText("BJ Belföldi jogi személy");
        d->okGomb()->click();
    });

    a.javitas();

    EXPECT_TRUE(nyitvaMaradt);
    EXPECT_TRUE(uzenetek.contains(
        "Túl hosszú a(z) \"NAV kategória\" mező: legfeljebb 25 karakter fér el."));
    EXPECT_EQ(db.scalar("SELECT nav_kategoria FROM ugyfelek WHERE KOD = '00001'").toString(),
              "BJ Belföldi jogi személy");
}

TEST_F(PartnerAblakTest, the_customer_dialog_checks_tax_numbers_and_picks_town_and_country)
{
    RegisterAblak& a = ablak(Torzs::Ugyfelek);
    a.kurzor().keresPontosan("KOD", "00001");
    QString varosNyitaskor;
    QStringList mezok;
    modalValasz([&] {
        auto* d = static_cast<UgyfelBevitel*>(nyitottDialogus());
        // This ADOSZAM has only seven digits before its first hyphen, so position 8 holds a
        // hyphen. Each rule the number breaks adds a line to one message, each line ending in a
        // carriage return. The line about the tenth digit appears because a group tax number is
        // set as well.
        szerkeszto(d, "ADOSZAM")->setText("1234567-2-13");
        szerkeszto(d, "csoportos_adoszam")->setText("17781441-5-41");
        d->adoszamElhagyasa();
        d->csoportosElhagyasa();
        // Only a postcode prefix is typed. The town picker opens on Kiskunhalas, whose code 6400
        // begins with 64.
        szerkeszto(d, "IRSZAM")->setText("64");
        modalValasz([&] {
            RegisterAblak& varosok = ablak(Torzs::Varosok);
            varosNyitaskor = varosok.kurzor().nev();
            varosok.kezelo()->ok->click();
        });
        // varosValasztas opens the town register modally. The nested lambda queued above accepts
        // it with OK, and the picked code and name land in IRSZAM and VAROS.
        d->varosValasztas();
        szerkeszto(d, "ORSZAGKOD")->setText("CH");
        // The countries register is accepted on CH and fills ORSZAGNEV. For this country euAdoszam
        // leaves euadoszam empty and unios_tagallam stays 0, as the expected list shows.
        modalValasz([&] { ablak(Torzs::Orszagok).kezelo()->ok->click(); });
        d->orszagValasztas();
        d->euAdoszam();
        for (const char* o : {"IRSZAM", "VAROS", "ORSZAGKOD", "ORSZAGNEV", "unios_tagallam",
                              "euadoszam"})
            mezok << d->szoveg(o);
        d->megseGomb()->click();
    });

    a.javitas();

    EXPECT_EQ(uzenetek.texts(),
              (QStringList{"Az első nyolc jegynél a 8 pozíció nem számjegyet tartalmaz.\r"
                           "A tagoló kötjelek nincsenek, vagy rossz pozicióban vannak. \r"
                           "Adószám tipus (10.-ik jegy) pozíció nem számjegyet tartalmaz.\r"
                           "Adószám 10.-ik jegye nem 4-es ami kötelező ha van csoportos "
                           "adószámmal is rendelkezik.\r"
                           "Utolsó két jegy ( megyekód) nem számjegyet tartalmaz.\r"}));
    EXPECT_EQ(varosNyitaskor, "Kiskunhalas");
    // Switzerland is no member state; the EU number is made only for Hungarian customers.
    EXPECT_EQ(mezok, (QStringList{"6400", "Kiskunhalas", "CH", "Svájc", "0", ""}));
}

TEST_F(PartnerAblakTest, the_nav_category_list_offers_the_classifications_texts_and_each_is_saved)
{
    RegisterAblak& a = ablak(Torzs::Ugyfelek);
    a.kurzor().keresPontosan("KOD", "00001");
    QStringList kinalt;
    // The dialog opens once for each offered entry and once more. Round i selects entry i and
    // saves it with OK; when i reaches the count, the dialog is cancelled and the loop ends. With
    // five entries that makes six openings.
    for (int i = 0;; ++i) {
        bool volt = false;
        modalValasz([&] {
            auto* lista = qobject_cast<QComboBox*>(nyitottDialogus()->szerkeszto("nav_kategoria"));
            ASSERT_NE(lista, nullptr);
            if (i == 0) {
                // The offered texts are read only on the first opening. Later rounds compare the
                // stored value with this list.
                for (int j = 0; j < lista->count(); ++j)
                    kinalt << lista->itemText(j);
            }
            volt = i < lista->count();
            if (volt)
                lista->setCurrentIndex(i);
            (volt ? nyitottDialogus()->okGomb() : nyitottDialogus()->megseGomb())->click();
        });
        a.javitas();
        if (!volt)
            break;
        EXPECT_EQ(db.scalar("SELECT nav_kategoria FROM ugyfelek WHERE KOD = '00001'").toString(),
                  kinalt.value(i));
    }

    EXPECT_EQ(kinalt, (QStringList{"BJ Belföldi jogi személy", "BM Magánszemély",
                                   "KM Külföldi magánszemély", "KJ külföldi jogi személy",
                                   "UJ külföldi jogi személy"}));
    // No message names the category, so every offered entry fits its column.
    EXPECT_EQ(uzenetek.texts().filter("NAV kategória"), QStringList{});
}

TEST_F(PartnerAblakTest, a_town_typed_into_the_pickers_panel_is_saved_by_ok_and_taken_over)
{
    RegisterAblak& a = ablak(Torzs::Ugyfelek);
    a.kurzor().keresPontosan("KOD", "00001");
    modalValasz([&] {
        auto* d = static_cast<UgyfelBevitel*>(nyitottDialogus());
        modalValasz([&] {
            RegisterAblak& varosok = ablak(Torzs::Varosok);
            // A new town is added in the picker's own panel. Return in the code field moves on to
            // the name field, and OK both saves the row and answers the picker with it.
            varosok.kezelo()->uj->click();
            QTest::keyClicks(varosok.panel()->mezo(0), "9999");
            QTest::keyClick(varosok.panel()->mezo(0), Qt::Key_Return);
            qobject_cast<QLineEdit*>(varosok.panel()->mezo(1))->setText("Újtelep");
            varosok.kezelo()->ok->click();
        });
        d->varosValasztas();
        szerkeszto(d, "CIM")->setText("Fő u. 1.");
        szerkeszto(d, "R_CIMNEV")->setText("Fő");
        d->okGomb()->click();
    });

    a.javitas();

    EXPECT_EQ(db.scalar("SELECT CONCAT(IRSZAM, ' ', VAROS) FROM ugyfelek WHERE KOD = '00001'")
                  .toString(),
              "9999 Újtelep");
    // The town was written to varosok itself, not only copied into the customer's row.
    EXPECT_EQ(db.scalar("SELECT NEV FROM varosok WHERE KOD = '9999'").toString(), "Újtelep");
}

TEST_F(PartnerAblakTest, keys_typed_on_a_button_search_on_as_in_the_grid_text_fields_keep_theirs)
{
    RegisterAblak& a = ablak(Torzs::Ugyfelek);
    QStringList lepesek;
    const auto allapot = [&] {
        // After each step this records the active grid's name, the search text and the name under
        // the cursor, joined as "grid:letters=name".
        lepesek << a.aktiv_dbgrid + ':' + a.betuk() + '=' + a.kurzor().nev();
    };
    modalValasz([&] {
        allapot();
        // An order button has the focus now: the keys still search.
        a.kezelo()->sorszam->setFocus();
        // With the order button focused, the keys still feed the grid's search, so "Al" finds Alfa
        // Bt.
        QTest::keyClicks(a.kezelo()->sorszam, "Al");
        allapot();
        // A memo keeps the keys typed into it. After "Ze" the search text is still "Al", the
        // cursor stays on Alfa Bt and no grid is active.
        a.DBMemo1()->setFocus();
        QTest::keyClicks(a.DBMemo1(), "Ze");
        allapot();
        a.kezelo()->megse->click();
    });

    a.megnyitas();

    EXPECT_EQ(lepesek, (QStringList{"dbgrid1:=Alfa Bt", "dbgrid1:Al=Alfa Bt", ":Al=Alfa Bt"}));
}

TEST_F(PartnerAblakTest, the_grid_menus_shortcuts_work_wherever_the_focus_is)
{
    struct Eset {
        Torzs torzs;
        const char* felirat;
        const char* billentyu;
        const char* fokusz; // objectName of the focus after it; "-": the window unchanged
    } esetek[] = {
        {Torzs::Ugyfelek, "Keresés", "Alt+K", "mszuro"},
        {Torzs::Ugyfelek, "Rendezettség kod Szerinti", "Alt+R", "sorszam"},
        {Torzs::Eladok, "Rendezettség NÉV szerinti", "Alt+N", "vevonev"},
        {Torzs::Eladok, "Nyomtatás", "Alt+P", "-"},
        {Torzs::Autok, "Szükitő kifejezésités", "Alt+S", "-"},
        {Torzs::Autok, "Nyomtatás", "Alt+P", "-"},
        {Torzs::Cikktorzs, "Nyomtatás", "Alt+P", "-"},
        {Torzs::Varosok, "Rendezettség ", "", "-"},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.felirat);
        RegisterAblak& a = ablak(e.torzs);
        QString billentyu;
        QString fokusz;
        bool nyitva = false;
        bool menu = false;
        modalValasz([&] {
            // Emitting the grid's context-menu signal opens the menu as a right click would. The
            // menu is hidden again before its action is used.
            emit a.racs()->customContextMenuRequested(QPoint(5, 5));
            menu = a.racsMenu()->isVisible();
            a.racsMenu()->hide();
            QAction* pont = nullptr;
            for (QAction* p : a.racsMenu()->actions()) {
                if (p->text() == QString::fromUtf8(e.felirat))
                    pont = p;
            }
            ASSERT_NE(pont, nullptr);
            billentyu = pont->shortcut().toString();
            // The focus is put on the search box so the shortcut is tried away from the grid. An
            // action without a shortcut is triggered directly instead.
            a.kezelo()->betuk->setFocus();
            if (pont->shortcut().isEmpty())
                pont->trigger();
            else
                QTest::keySequence(a.kezelo()->betuk, pont->shortcut());
            // "-" means the focus stayed in the search box. Otherwise the name of the widget that
            // took the focus is kept, for example mszuro for Keresés.
            fokusz = a.focusWidget() == a.kezelo()->betuk ? "-" : a.focusWidget()->objectName();
            // The register must still be the active modal window, so the shortcut neither closed
            // it nor left another modal window open.
            nyitva = QApplication::activeModalWidget() == &a;
            a.kezelo()->megse->click();
        });

        a.megnyitas();

        EXPECT_TRUE(menu);
        EXPECT_EQ(billentyu, e.billentyu);
        EXPECT_EQ(fokusz, e.fokusz);
        EXPECT_TRUE(nyitva);
        EXPECT_EQ(uzenetek.texts(), QStringList{});
    }
}

TEST_F(PartnerAblakTest, leaving_a_tax_number_marks_a_member_state_by_the_customers_country)
{
    RegisterAblak& a = ablak(Torzs::Ugyfelek);
    // Switzerland is in the countries' table without the mark, Serbia and France not at all
    const struct {
        const char* orszag;
        const char* unios;
    } esetek[] = {{"CH", "0"}, {"RS", "0"}, {"DE", "1"}, {"FR", "1"}, {"", "1"}};
    // Each case sets two marks. The first comes from leaving a foreign ADOSZAM, the second from
    // leaving a group number after ADOSZAM was emptied. Both must follow the country alone, and an
    // empty country counts as a member state.
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.orszag);
        a.kurzor().keresPontosan("KOD", "00001");
        QStringList jelolesek;
        modalValasz([&] {
            auto* d = static_cast<UgyfelBevitel*>(nyitottDialogus());
            szerkeszto(d, "ORSZAGKOD")->setText(e.orszag);
            szerkeszto(d, "ADOSZAM")->setText("CHE-123.456.789");
            d->adoszamElhagyasa();
            jelolesek << d->szoveg("unios_tagallam");
            szerkeszto(d, "ADOSZAM")->setText("");
            szerkeszto(d, "csoportos_adoszam")->setText("17781441-5-41");
            d->csoportosElhagyasa();
            jelolesek << d->szoveg("unios_tagallam");
            d->megseGomb()->click();
        });

        a.javitas();

        EXPECT_EQ(jelolesek, QStringList(2, QString::fromLatin1(e.unios)));
    }
}

TEST_F(PartnerAblakTest, suppliers_open_by_name_keep_an_empty_payment_and_classify_in_the_dialog)
{
    // Two suppliers are inserted directly. frissit below reloads the cursor so it sees them.
    db.exec("INSERT INTO eladok (KOD, NEV1) VALUES ('00001', 'Zeta'), ('00002', 'Alfa')");
    RegisterAblak& a = ablak(Torzs::Eladok);
    a.kurzor().frissit();
    QString elsoNyitaskor;
    modalValasz([&] {
        // The register opens ordered by name, so the first block's first row is Alfa. The cursor's
        // foindex is appended, and the expected result is "Alfa2".
        elsoNyitaskor = a.kurzor().blokk(0, 1).first().text("NEV1")
                        + QString::number(a.kurzor().foindex());
        a.kurzor().keresPontosan("KOD", "00001");
        // Each queued lambda answers the next dialog. This one answers the edit started by the
        // javitas button; the next answers the new-supplier dialog started by uj.
        modalValasz([&] {
            BeviteliAblak* d = nyitottDialogus();
            szerkeszto(d, "NEV1")->setText("Zeta Kft");
            d->okGomb()->click();
        });
        a.kezelo()->javitas->click();
        modalValasz([&] {
            auto* d = static_cast<EladoBevitel*>(nyitottDialogus());
            kep(d);
            szerkeszto(d, "NEV1")->setText("Új beszállító");
            szerkeszto(d, "ADOSZAM")->setText("HU12345676");
            // adoszamEllenorzes classifies the number and, as the count of 3 shows, already stores
            // the new row. Cancelling must delete that row again, which leaves 2.
            d->adoszamEllenorzes();
            // The classification stored the row; cancelling removes it again.
            EXPECT_EQ(darab("eladok"), 3);
            EXPECT_EQ(d->szoveg("nav_kategoria"), "BK Belföldi cég,válalkozás");
            EXPECT_EQ(d->szoveg("adoszama_ervenyes"), "1");
            d->megseGomb()->click();
        });
        a.kezelo()->uj->click();
        a.kezelo()->ok->click();
    });

    a.megnyitas();

    EXPECT_EQ(elsoNyitaskor, "Alfa2");
    EXPECT_TRUE(uzenetek.texts().isEmpty());
    EXPECT_EQ(darab("eladok"), 2);
    const auto r = db.select("SELECT NEV1, FIZMOD, KEDVEZMENY FROM eladok WHERE KOD = '00001'");
    EXPECT_EQ(r.at(0, 0).toString(), "Zeta Kft");
    EXPECT_TRUE(r.at(0, 1).toString().isEmpty());
    // The renamed 00001 keeps an empty FIZMOD and KEDVEZMENY, so saving a supplier fills in no
    // payment defaults.
    EXPECT_TRUE(r.at(0, 2).toString().isEmpty());
}

TEST_F(PartnerAblakTest, all_classifies_every_customer_in_view_and_says_when_it_is_done)
{
    auto& a = static_cast<PartnerAblak&>(ablak(Torzs::Ugyfelek));

    // The all button classifies every customer in view and reports completion in one message.
    // 00001 has a Hungarian-format tax number and 00002 one beginning with ATU, and they get the
    // two categories expected below.
    a.mindGomb()->click();

    EXPECT_EQ(uzenetek.texts(), QStringList{"Az ellenőrzés befejeződött"});
    EXPECT_EQ(db.scalar("SELECT GROUP_CONCAT(nav_kategoria ORDER BY KOD SEPARATOR '|') "
                        "FROM ugyfelek")
                  .toString(),
              "BJ Belföldi jogi személy|UJ külföldi jogi személy");
}

TEST_F(PartnerAblakTest, the_customer_list_follows_the_order_of_the_register)
{
    auto& a = static_cast<PartnerAblak&>(ablak(Torzs::Ugyfelek));
    QTemporaryDir mappa;
    QStringList elsoSorok;
    QStringList sorok;
    const auto elonezet = [&] {
        modalValasz([&] {
            auto* p = qobject_cast<platform::ui::ReportPreview*>(
                QApplication::activeModalWidget());
            ASSERT_NE(p, nullptr);
            sorok << sor.szoveg();
            const QString fajl = mappa.filePath("lista.csv");
            // The save-as path prompt is replaced by a fixed file in the temporary folder, so the
            // CSV export runs without a dialog.
            p->setPathAsker([&](auto, const QString&) { return fajl; });
            p->saveAs(platform::report::ExportFormat::Csv);
            QFile f(fajl);
            f.open(QIODevice::ReadOnly);
            // The element at index 1 of the split is the first row after the CSV header. It shows
            // the order the list was printed in.
            elsoSorok << QString::fromUtf8(f.readAll()).split('\n').value(1);
            p->reject();
        });
    };
    // Opened the first time by name; after the preview (which took the activation) by code.
    elonezet();
    // The first list follows the register's name order, with Alfa Bt (00002) first. The second,
    // made after the preview took the activation, follows code order with 00001 first.
    a.listazasGomb()->click();
    elonezet();
    a.listazasGomb()->click();

    ASSERT_EQ(elsoSorok.size(), 2);
    EXPECT_TRUE(elsoSorok[0].startsWith("00002,Alfa Bt")) << elsoSorok[0].toStdString();
    EXPECT_TRUE(elsoSorok[1].startsWith("00001,Zeta Kft")) << elsoSorok[1].toStdString();
    EXPECT_EQ(sorok, (QStringList{"Nyomtatás", "Nyomtatás"}));

    // The suppliers' "Listázás" is there and prints nothing.
    auto& szallitok = static_cast<PartnerAblak&>(ablak(Torzs::Eladok));
    ASSERT_NE(szallitok.listazasGomb(), nullptr);
    QString megnyilt;
    // A zero-delay timer closes any modal window the button opened and records its class name. An
    // empty name afterwards shows that nothing opened.
    QTimer::singleShot(0, [&] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            megnyilt = w->metaObject()->className();
            w->close();
        }
    });
    // The status line is reset first, so an unchanged "->" proves the button did not write to it.
    sor.beallit("->");
    szallitok.listazasGomb()->click();
    QApplication::processEvents();
    EXPECT_EQ(szallitok.listazasGomb()->text(), "Listázás");
    EXPECT_EQ(megnyilt, "");
    EXPECT_EQ(sor.szoveg(), "->");
}

TEST_F(PartnerAblakTest, a_new_vehicle_warns_of_its_plate_and_stores_picked_names)
{
    db.exec("INSERT INTO auto (KOD) VALUES ('ABC123')");
    RegisterAblak& a = ablak(Torzs::Autok);
    a.kurzor().frissit();
    QStringList mezok;
    QString fokusz;
    modalValasz([&] {
        auto* d = static_cast<JarmuBevitel*>(nyitottDialogus());
        kep(d);
        kep(&a);
        fokusz = d->focusWidget()->objectName();
        // " abc123" matches the existing ABC123 despite its leading space and lower case, so
        // leaving the field warns that the plate exists. The plate is then changed to a free one.
        szerkeszto(d, "KOD")->setText(" abc123");
        d->rendszamElhagyasa();
        szerkeszto(d, "KOD")->setText("XYZ-001");
        szerkeszto(d, "TULAJKOD")->setText("00002");
        // Picking the owner copies the selected customer's name into vevonev; with 00002 typed,
        // that is Alfa Bt.
        modalValasz([&] { ablak(Torzs::Ugyfelek).kezelo()->ok->click(); });
        d->tulajdonosValasztas();
        modalValasz([&] {
            ablak(Torzs::Gyartok).kurzor().keresPontosan("KOD", "003");
            ablak(Torzs::Gyartok).kezelo()->ok->click();
        });
        d->gyartmanyValasztas();
        // A cancelled list changes nothing; a colour whose "code name" is too long is refused.
        modalValasz([&] { ablak(Torzs::Gyartok).kezelo()->megse->click(); });
        // The second makers' list was cancelled, so GYARTMANY keeps "003 Opel" from the first
        // pick.
        d->gyartmanyValasztas();
        // Colour 9999's name is too long for the 20 characters the field holds. The pick is
        // refused with the length message, and SZINKOD keeps the typed 9999.
        szerkeszto(d, "SZINKOD")->setText("9999");
        modalValasz([&] { ablak(Torzs::Szinkodok).kezelo()->ok->click(); });
        d->szinValasztas();
        // The chassis number is stored upper-cased as WVW123, as the final query shows.
        szerkeszto(d, "ALVAZSZAM")->setText("wvw123");
        for (const char* o : {"TULAJKOD", "vevonev", "GYARTMANY", "SZINKOD"})
            mezok << d->szoveg(o);
        d->okGomb()->click();
    });

    a.uj();

    EXPECT_EQ(fokusz, "KOD");
    EXPECT_EQ(uzenetek.texts(),
              (QStringList{"Ez a rendszám már létezik.",
                           "Túl hosszú a(z) \"Színkód\" mező: legfeljebb 20 karakter fér el."}));
    EXPECT_EQ(mezok, (QStringList{"00002", "Alfa Bt", "003 Opel", "9999"}));
    EXPECT_EQ(db.scalar("SELECT CONCAT(GYARTMANY, '|', ALVAZSZAM, '|', TULAJKOD) FROM auto "
                        "WHERE KOD = 'XYZ-001'")
                  .toString(),
              "003 Opel|WVW123|00002");
}

TEST_F(PartnerAblakTest, a_vehicle_keeps_its_plate_when_modified_and_an_empty_plate_is_refused)
{
    db.exec("INSERT INTO auto (KOD) VALUES ('ABC123')");
    RegisterAblak& a = ablak(Torzs::Autok);
    a.kurzor().frissit();
    bool csakOlvashato = false;
    QString fokusz;
    modalValasz([&] {
        BeviteliAblak* d = nyitottDialogus();
        // In the edit dialog the plate field is read-only, and the focus starts on TULAJKOD
        // instead of KOD.
        csakOlvashato = szerkeszto(d, "KOD")->isReadOnly();
        fokusz = d->focusWidget()->objectName();
        d->megseGomb()->click();
    });
    a.javitas();
    modalValasz([&] {
        BeviteliAblak* d = nyitottDialogus();
        // In the new-vehicle dialog, OK with an empty plate is refused with a message and the
        // dialog stays open, so the following Cancel closes it. The table keeps its single row.
        d->okGomb()->click();
        d->megseGomb()->click();
    });
    a.uj();

    EXPECT_TRUE(csakOlvashato);
    EXPECT_EQ(fokusz, "TULAJKOD");
    EXPECT_EQ(uzenetek.texts(), QStringList{"Üres kóddal az adatsor nem menthető."});
    EXPECT_EQ(darab("auto"), 1);
}

TEST_F(PartnerAblakTest, the_spreadsheet_page_filters_by_column_and_keeps_its_widths)
{
    QTemporaryDir mappa;
    // Window layouts go to a temporary ini file so that saved widths do not carry over between
    // tests. The file setting is cleared at the end.
    platform::ui::LayoutStore::setFile(mappa.filePath("ablakok.ini"));
    RegisterAblak& a = ablak(Torzs::Ugyfelek);
    XlsRacs* xls = a.xlsRacs();
    ASSERT_NE(xls, nullptr);
    int szurve = -1;
    int elsoLapon = -1;
    int szelesseg = -1;
    modalValasz([&] {
        a.findChild<QTabWidget*>()->setCurrentIndex(1);
        // Filter box 1 belongs to the name column. Return applies "ALFA" and leaves one row, and
        // it matches "Alfa Bt" despite the different case. The first page's grid then shows that
        // same single row.
        xls->szuro(1)->setText("ALFA");
        QTest::keyClick(xls->szuro(1), Qt::Key_Return);
        szurve = xls->racs()->model()->rowCount();
        elsoLapon = a.racs()->model()->rowCount();
        xls->racs()->setColumnWidth(1, 321);
        a.kezelo()->ok->click();
    });
    a.megnyitas();
    // szurokTorlese clears the column filters, so the cursor counts both customers again.
    xls->szurokTorlese();

    // Another window over the same register reads the saved widths.
    Torzsablakok masik(*torzsek, b, sor, {});
    RegisterAblak& b2 = masik.ablak(Torzs::Ugyfelek);
    modalValasz([&] {
        b2.findChild<QTabWidget*>()->setCurrentIndex(1);
        szelesseg = b2.xlsRacs()->racs()->columnWidth(1);
        b2.findChild<QPushButton*>("alapba")->click();
        b2.kezelo()->megse->click();
    });
    b2.megnyitas();

    EXPECT_EQ(szurve, 1);
    EXPECT_EQ(elsoLapon, 1);
    EXPECT_EQ(a.kurzor().darab(), 2);
    EXPECT_EQ(szelesseg, 321);
    EXPECT_EQ(b2.xlsRacs()->racs()->columnWidth(1), 230);
    platform::ui::LayoutStore::setFile({});
}

namespace {

// Where a header section's title has ink: the rows from its first to its last dark pixel,
// and the widest run of dark pixels on any one row. Borders at the section's edges are left out.
struct Tinta {
    // First and last image rows that contain ink. Both stay -1 when no dark pixel is found.
    int felso = -1;
    int also = -1;
    // Widest span on a single row, from its first to its last dark pixel, in pixels.
    int szelesseg = 0;
};

Tinta cimTintaja(QHeaderView* fejlec, int oszlop)
{
    // The header is grabbed as drawn, so the result depends on the current font, style and scroll
    // position.
    const QImage kepe = fejlec->grab().toImage();
    // Three pixels are cut from each side to skip the section borders. A section at viewport x 100
    // that is 90 wide is scanned from x 103 to 186.
    const int bal = fejlec->sectionViewportPosition(oszlop) + 3;
    const int jobb = bal + fejlec->sectionSize(oszlop) - 6;
    Tinta t;
    // The two bottom rows are skipped as well, which leaves the header's lower border out.
    for (int y = 0; y < kepe.height() - 2; ++y) {
        int elso = -1;
        int utolso = -1;
        for (int x = bal; x < jobb; ++x) {
            // A pixel counts as ink when its gray value is below 100 on the 0 to 255 scale.
            if (qGray(kepe.pixel(x, y)) < 100) {
                if (elso < 0)
                    elso = x;
                utolso = x;
            }
        }
        if (elso < 0)
            continue;
        if (t.felso < 0)
            t.felso = y;
        t.also = y;
        // The span counts every pixel between the first and last dark one on the row, gaps between
        // letters included.
        t.szelesseg = std::max(t.szelesseg, utolso - elso + 1);
    }
    return t;
}

} // namespace

TEST_F(PartnerAblakTest, the_spreadsheet_titles_stand_whole_over_two_lines)
{
    struct Eset {
        const char* nev;
        bool mentett;  // a layout saved by an earlier window is read
        bool alapba;
    };
    // Three layouts are tried. The first is the designed one with no saved file. The second was
    // saved by an earlier window with the name column 321 wide and column 0 moved to visual
    // position 2. The third is that saved layout reset by "alapba".
    const Eset esetek[] = {{"tervezett", false, false},
                           {"mentett", true, false},
                           {"alapba", true, true}};
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        QTemporaryDir mappa;
        platform::ui::LayoutStore::setFile(mappa.filePath("ablakok.ini"));
        if (e.mentett) {
            Torzsablakok elozo(*torzsek, b, sor, {});
            RegisterAblak& a = elozo.ablak(Torzs::Ugyfelek);
            modalValasz([&] {
                a.findChild<QTabWidget*>()->setCurrentIndex(1);
                QHeaderView* h = a.xlsRacs()->racs()->horizontalHeader();
                h->resizeSection(1, 321);
                h->moveSection(0, 2);
                a.kezelo()->ok->click();
            });
            a.megnyitas();
        }
        Torzsablakok masik(*torzsek, b, sor, {});
        RegisterAblak& a = masik.ablak(Torzs::Ugyfelek);
        QHeaderView* fejlec = a.xlsRacs()->racs()->horizontalHeader();
        int magassag = 0;
        int nevSzelesseg = 0;
        int elsoHelye = 0;
        Tinta tinta;
        modalValasz([&] {
            a.findChild<QTabWidget*>()->setCurrentIndex(1);
            if (e.alapba)
                a.findChild<QPushButton*>("alapba")->click();
            // processEvents lets the header lay itself out again after the page change, before it
            // is measured.
            QApplication::processEvents();
            magassag = fejlec->height();
            nevSzelesseg = fejlec->sectionSize(1);
            elsoHelye = fejlec->visualIndex(0);
            KurzorRacs* racs = a.xlsRacs()->racs();
            // Column 6 is scrolled into view so that its title appears in the grabbed header.
            racs->scrollTo(racs->model()->index(0, 6));
            QApplication::processEvents();
            kep(&a);
            tinta = cimTintaja(fejlec, 6);
            a.kezelo()->megse->click();
        });
        a.megnyitas();

        // The grid's current row highlights every title, which then stands in bold.
        QFont felkover = fejlec->font();
        felkover.setBold(true);
        const QFontMetrics fm(felkover);
        // A header at least two bold line spacings high has room for two lines of title.
        EXPECT_GE(magassag, 2 * fm.lineSpacing());
        EXPECT_EQ(nevSzelesseg, e.mentett && !e.alapba ? 321 : 230);
        EXPECT_EQ(elsoHelye, e.mentett && !e.alapba ? 2 : 0);
        // "Átut. hatarideje" in its 90 wide column: two lines, the wider one "hatarideje"
        // whole, all inside the header.
        EXPECT_EQ(fejlec->sectionSize(6), 90);
        // Ink taller than one line shows that the title wrapped. It must also start below the top
        // row and end above the bottom border.
        EXPECT_GT(tinta.also - tinta.felso + 1, fm.height());
        EXPECT_GT(tinta.felso, 0);
        EXPECT_LT(tinta.also, magassag - 1);
        // The widest row of ink matches "hatarideje" within 2 pixels, so that word stands unbroken
        // on its own line.
        EXPECT_NEAR(tinta.szelesseg, fm.tightBoundingRect("hatarideje").width(), 2);
    }
    platform::ui::LayoutStore::setFile({});
}

// The supplier window is the customer window's twin: its spreadsheet titles stand over two
// lines as well, inside a header two lines high.
TEST_F(PartnerAblakTest, both_partner_spreadsheets_title_over_two_lines)
{
    // One supplier row is added so the supplier grid, like the customer grid, has a current row
    // that makes its titles bold.
    db.exec("INSERT INTO eladok (KOD, NEV1) VALUES ('00001', 'Beta Kft')");
    for (const Torzs t : {Torzs::Ugyfelek, Torzs::Eladok}) {
        SCOPED_TRACE(int(t));
        RegisterAblak& a = ablak(t);
        QHeaderView* fejlec = a.xlsRacs()->racs()->horizontalHeader();
        int magassag = 0;
        Tinta tinta;
        modalValasz([&] {
            a.findChild<QTabWidget*>()->setCurrentIndex(1);
            QApplication::processEvents();
            magassag = fejlec->height();
            KurzorRacs* racs = a.xlsRacs()->racs();
            racs->scrollTo(racs->model()->index(0, 6));
            QApplication::processEvents();
            tinta = cimTintaja(fejlec, 6);
            kep(&a);
            a.kezelo()->megse->click();
        });
        a.megnyitas();

        QFont felkover = fejlec->font();
        felkover.setBold(true);
        const QFontMetrics fm(felkover);
        EXPECT_GE(magassag, 2 * fm.lineSpacing());
        // "Átut. hatarideje": two lines, the wider one "hatarideje" whole.
        EXPECT_GT(tinta.also - tinta.felso + 1, fm.height());
        EXPECT_NEAR(tinta.szelesseg, fm.tightBoundingRect("hatarideje").width(), 2);
    }
}

TEST_F(PartnerAblakTest, delete_asks_the_buttons_or_the_menus_question)
{
    RegisterAblak& a = ablak(Torzs::Ugyfelek);
    QStringList sorok;
    QObject::connect(&sor, &kozos::Muveletsor::valtozott, [&](const QString& s) { sorok << s; });
    // The button's question is answered No and the question from Alt+Delete in the grid is
    // answered Yes, so only the second attempt deletes 00002.
    uzenetek.answerNext(platform::ui::Answer::No);
    uzenetek.answerNext(platform::ui::Answer::Yes);
    modalValasz([&] {
        a.kurzor().keresPontosan("KOD", "00002");
        a.kezelo()->torles->click();
        QTest::keyClick(a.racs(), Qt::Key_Delete, Qt::AltModifier);
        a.kezelo()->megse->click();
    });

    a.megnyitas();

    EXPECT_EQ(uzenetek.texts(), (QStringList{" Valóban akarja törölni az ügyfelet ?",
                                             " Valoban akarja törölni az Ügyfelet ?"}));
    // Each attempt sets the status line for the deletion and then resets it, whether or not the
    // deletion was confirmed.
    EXPECT_EQ(sorok, (QStringList{"->Ügyfél törlése->", "->", "->Ügyfél törlése->", "->"}));
    EXPECT_EQ(a.adatmuvelet, "DEL");
    EXPECT_EQ(db.scalar("SELECT GROUP_CONCAT(KOD) FROM ugyfelek").toString(), "00001");
}

TEST_F(PartnerAblakTest, the_dialog_shows_the_memo_typed_just_before_it_opened)
{
    RegisterAblak& a = ablak(Torzs::Ugyfelek);
    QString dialogusban;
    modalValasz([&] {
        a.kurzor().keresPontosan("KOD", "00001");
        // The memo is typed into the register without saving. The edit dialog opened next must
        // already show it, and its OK stores it.
        a.DBMemo1()->insertPlainText("hétfőn hív");
        modalValasz([&] {
            dialogusban = nyitottDialogus()->szoveg("INFORMACIO");
            nyitottDialogus()->okGomb()->click();
        });
        a.kezelo()->javitas->click();
        a.kezelo()->ok->click();
    });

    a.megnyitas();

    EXPECT_EQ(dialogusban, "hétfőn hív");
    EXPECT_EQ(db.scalar("SELECT INFORMACIO FROM ugyfelek WHERE KOD = '00001'").toString(),
              "hétfőn hív");
}

TEST_F(PartnerAblakTest, a_customer_without_a_name_is_refused_and_nothing_is_written)
{
    RegisterAblak& a = ablak(Torzs::Ugyfelek);
    const QString uzenet = "Az ügyfél neve nem lehet üres: név nélküli vevőnek kiállított "
                           "számlát a NAV visszautasítja.";
    // Runs once for a new customer and once for editing 00001. In both, a name made only of spaces
    // counts as empty.
    for (const bool uj : {true, false}) {
        SCOPED_TRACE(uj ? "uj" : "javitas");
        uzenetek.clear();
        a.kurzor().keresPontosan("KOD", "00001");
        bool nyitvaMaradt = false;
        QString fokusz;
        modalValasz([&] {
            BeviteliAblak* d = nyitottDialogus();
            szerkeszto(d, "NEV1")->setText("  ");
            szerkeszto(d, "IRSZAM")->setText("6720");
            szerkeszto(d, "VAROS")->setText("Szeged");
            szerkeszto(d, "CIM")->setText("Tisza L. krt. 5.");
            szerkeszto(d, "R_CIMNEV")->setText("Tisza L.");
            d->okGomb()->click();
            nyitvaMaradt = d->isVisible();
            // The focus is checked for null before its name is read. The refusal must put the
            // focus on NEV1.
            fokusz = d->focusWidget() ? d->focusWidget()->objectName() : QString();
            d->megseGomb()->click();
        });
        uj ? a.uj() : a.javitas();

        EXPECT_TRUE(nyitvaMaradt);
        EXPECT_EQ(fokusz, "NEV1");
        EXPECT_EQ(uzenetek.texts(), QStringList{uzenet});
        // Neither the insert nor the update reached the table.
        EXPECT_EQ(darab("ugyfelek"), 2);
        EXPECT_EQ(db.scalar("SELECT CONCAT(NEV1, '|', CIM) FROM ugyfelek WHERE KOD = '00001'")
                      .toString(),
                  "Zeta Kft|Fő u. 1.");
    }
}

TEST_F(PartnerAblakTest, a_hungarian_tax_number_with_a_wrong_check_digit_is_warned_of_but_saved)
{
    RegisterAblak& a = ablak(Torzs::Ugyfelek);
    struct Eset {
        const char* adoszam;
        bool hibas;
    } esetek[] = {
        {"12345678-1-12", true},  {"12345678112", true},  {"12345676-2-13", false},
        {"12345676213", false},   {"ATU12345678", false}, {"12345678-1", false},
    };
    // Reports whether any message so far names a wrong check digit, then clears the messages so
    // the next call sees only its own.
    const auto jegyHiba = [&] {
        bool van = false;
        for (const QString& u : uzenetek.texts())
            van = van || u.contains("ellenőrző jegye (8. jegy) hibás, az adószám érvénytelen: "
                                    "?? Ismeretlen");
        uzenetek.clear();
        return van;
    };
    // The check-digit message appears for 12345678 with or without hyphens but not for 12345676.
    // The short 12345678-1 and the ATU number get no such message. Every number is saved as typed,
    // with or without the warning.
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.adoszam);
        a.kurzor().keresPontosan("KOD", "00001");
        bool elhagyaskor = false;
        bool okkor = false;
        modalValasz([&] {
            auto* d = static_cast<UgyfelBevitel*>(nyitottDialogus());
            szerkeszto(d, "ADOSZAM")->setText(e.adoszam);
            d->adoszamElhagyasa();
            elhagyaskor = jegyHiba();
            d->okGomb()->click();
            okkor = jegyHiba();
        });
        a.javitas();

        EXPECT_EQ(elhagyaskor, e.hibas);
        EXPECT_EQ(okkor, e.hibas);
        EXPECT_EQ(db.scalar("SELECT ADOSZAM FROM ugyfelek WHERE KOD = '00001'").toString(),
                  e.adoszam);
    }
}

TEST_F(PartnerAblakTest, the_postcode_header_shows_whole_on_the_grids_and_spreadsheet_pages)
{
    const std::pair<const char*, QTableView*> racsok[] = {
        {"szállítók rácsa", ablak(Torzs::Eladok).racs()},
        {"ügyfelek XLS lapja", ablak(Torzs::Ugyfelek).xlsRacs()->racs()},
        {"szállítók XLS lapja", ablak(Torzs::Eladok).xlsRacs()->racs()},
    };
    for (const auto& [nev, racs] : racsok) {
        SCOPED_TRACE(nev);
        QHeaderView* fejlec = racs->horizontalHeader();
        const QAbstractItemModel* m = fejlec->model();
        int oszlop = -1;
        for (int c = 0; c < m->columnCount(); ++c) {
            // The postcode column is found by its title rather than by a fixed index.
            if (m->headerData(c, Qt::Horizontal).toString() == "irányítószám")
                oszlop = c;
        }
        ASSERT_GE(oszlop, 0);
        // A section at least as wide as its size hint shows its title without clipping.
        EXPECT_GE(fejlec->sectionSize(oszlop), fejlec->sectionSizeHint(oszlop));
    }
}

TEST_F(PartnerAblakTest, the_customer_dialog_fits_a_1280_by_720_screen)
{
    RegisterAblak& a = ablak(Torzs::Ugyfelek);
    a.kurzor().keresPontosan("KOD", "00001");
    QStringList kivul;
    modalValasz([&] {
        BeviteliAblak* d = nyitottDialogus();
        // The fixture's kepernyonKivul is given the dialog and its OK and Cancel buttons, and its
        // result must be empty for the dialog to fit.
        kivul = kepernyonKivul(*d, {d->okGomb(), d->megseGomb()});
        d->megseGomb()->click();
    });
    a.javitas();

    EXPECT_EQ(kivul, QStringList{});
}

TEST_F(PartnerAblakTest, a_customer_or_supplier_that_documents_refer_to_is_not_deleted)
{
    db.exec("INSERT INTO eladok (KOD, NEV1) VALUES ('00001', 'Alkatrész Kft')");
    // a new invoice's placeholder does not count
    for (const char* tabla : {"mszkifej", "mszkifej_fafa", "szallkifej", "munkalapfej"})
        db.exec(QString("INSERT INTO %1 (KOD, AVKOD) VALUES ('2024-00001', '00001'), "
                        "('9999-00001', '00001'), ('2024-00002', '00002')")
                    .arg(tabla));
    // Customer 00001 is referred to by the "2024-00001" rows of the four document tables, four in
    // all; the "9999-00001" rows are the placeholder that does not count. Supplier 00001 is
    // referred to by the single kulbefej row.
    db.exec("INSERT INTO kulbefej (KOD, AVKOD) VALUES ('2024-00001', '00001')");
    struct Eset {
        Torzs torzs;
        const char* tabla;
        const char* uzenet;
    };
    for (const Eset& e :
         {Eset{Torzs::Ugyfelek, "ugyfelek",
               "Az ügyfél nem törölhető: 4 számla, illetve bizonylat hivatkozik rá."},
          Eset{Torzs::Eladok, "eladok",
               "Az ügyfél nem törölhető: 1 számla, illetve bizonylat hivatkozik rá."}}) {
        SCOPED_TRACE(e.tabla);
        RegisterAblak& a = ablak(e.torzs);
        a.kurzor().frissit();
        uzenetek.clear();
        modalValasz([&] {
            ASSERT_TRUE(a.kurzor().keresPontosan("KOD", "00001"));
            a.kezelo()->torles->click();
            QTest::keyClick(a.racs(), Qt::Key_Delete, Qt::AltModifier);
            a.kezelo()->megse->click();
        });

        a.megnyitas();

        // The button and Alt+Delete are both refused with the same message, and the row remains.
        EXPECT_EQ(uzenetek.texts(), QStringList(2, QString::fromUtf8(e.uzenet)));
        EXPECT_EQ(db.scalar(QString("SELECT COUNT(*) FROM %1 WHERE KOD = '00001'").arg(e.tabla))
                      .toInt(),
                  1);
    }
}

// A row saved in a register whose fragment filter hides it is still the answer of the
// accepting close, and the filter stays as the user set it.
TEST_F(PartnerAblakTest, a_picker_answers_with_the_row_just_saved_even_when_its_filter_hides_it)
{
    // Seed rows for the VTSZ register used by the second case.
    tolt(db, "itjsztj", {{"8708", "Alkatrész"}, {"8421", "Szűrő"}, {"9403", "Bútor"}});
    using Felvitel = std::function<void(RegisterAblak&)>;
    // The caller opens the register (running `ablakban` in it) and says what it took over.
    using Hivo = std::function<QString(const std::function<void()>& ablakban)>;
    // Opens the town picker from inside the customer dialog and returns what was stored on 00001,
    // as "postcode town".
    const Hivo ugyfelVarosa = [&](const std::function<void()>& ablakban) {
        RegisterAblak& u = ablak(Torzs::Ugyfelek);
        u.kurzor().keresPontosan("KOD", "00001");
        modalValasz([&] {
            auto* d = static_cast<UgyfelBevitel*>(nyitottDialogus());
            modalValasz(ablakban);
            d->varosValasztas();
            szerkeszto(d, "R_CIMNEV")->setText("Fő");
            d->okGomb()->click();
        });
        u.javitas();
        return db.scalar("SELECT CONCAT(IRSZAM, ' ', VAROS) FROM ugyfelek WHERE KOD = '00001'")
            .toString();
    };
    // Opens the register directly as a picker. It answers with the chosen code and the value of
    // the register's name column.
    const auto valaszto = [&](Torzs torzs) -> Hivo {
        return [&, torzs](const std::function<void()>& ablakban) {
            modalValasz(ablakban);
            const Valasz v = ablak(torzs).valaszt();
            return v.kod + ' ' + v.mezo(ablak(torzs).kurzor().leiro().nevOszlop).toString();
        };
    };
    // Adds town 9999 Újtelep. Return after the name saves the row from the panel.
    const Felvitel varos = [](RegisterAblak& a) {
        a.kezelo()->uj->click();
        QTest::keyClicks(a.panel()->mezo(0), "9999");
        QTest::keyClick(a.panel()->mezo(0), Qt::Key_Return);
        qobject_cast<QLineEdit*>(a.panel()->mezo(1))->setText("Újtelep");
        QTest::keyClick(a.panel()->mezo(1), Qt::Key_Return);
    };
    // Left open in the panel: OK saves it.
    const Felvitel vtsz = [](RegisterAblak& a) {
        a.kezelo()->uj->click();
        QTest::keyClicks(a.panel()->mezo(0), "9401");
        QTest::keyClick(a.panel()->mezo(0), Qt::Key_Return);
        QTest::keyClicks(a.panel()->mezo(1), "Csavar");
    };
    // In the customers register the new button opens the entry dialog, which the lambda queued
    // just before it fills in and accepts.
    const Felvitel ugyfel = [](RegisterAblak& a) {
        modalValasz([] {
            szerkeszto(nyitottDialogus(), "NEV1")->setText("Kovacs Bt");
            szerkeszto(nyitottDialogus(), "CIM")->setText("Fő u. 2.");
            nyitottDialogus()->okGomb()->click();
        });
        a.kezelo()->uj->click();
    };
    struct Eset {
        const char* nev;
        Torzs torzs;
        const char* felirat;
        const char* toredek;
        Felvitel felvitel;
        Hivo hivo;
        const char* vart;
        int sorokOkElott; // rows in view when OK is pressed
    } esetek[] = {
        {"towns on Név", Torzs::Varosok, "Név", "szeged", varos, ugyfelVarosa, "9999 Újtelep",
         2},
        // The new row is still in the panel: OK saves it.
        {"VTSZ on ITJSZJ", Torzs::Itjsztj, "ITJSZJ", "87", vtsz, valaszto(Torzs::Itjsztj),
         "9401 Csavar", 1},
        {"customers on Cégh neve", Torzs::Ugyfelek, "Cégh neve", "zeta", ugyfel,
         valaszto(Torzs::Ugyfelek), "00003 Kovacs Bt", 2},
        {"towns, no filter", Torzs::Varosok, "Név", "", varos, ugyfelVarosa, "9999 Újtelep", 4},
    };
    // Rows left by earlier cases are removed first, so each case adds its row afresh. The expected
    // counts before OK follow from this. The "szeged" filter shows Szeged plus the saved Újtelep,
    // 2. "87" shows only 8708, because the new VTSZ is still unsaved, 1. "zeta" shows Zeta Kft and
    // Kovacs Bt, 2. No filter shows three towns plus Újtelep, 4.
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        db.exec("DELETE FROM varosok WHERE KOD = '9999'");
        db.exec("DELETE FROM itjsztj WHERE KOD = '9401'");
        db.exec("DELETE FROM ugyfelek WHERE KOD = '00003'");
        db.exec("UPDATE ugyfelek SET IRSZAM = '', VAROS = '' WHERE KOD = '00001'");
        RegisterAblak& a = ablak(e.torzs);
        QString okElott;
        const QString valasz = e.hivo([&] {
            // szuroOszlop selects by its caption the column that the fragment filter searches.
            szuroOszlop(a.kezelo(), e.felirat);
            QTest::keyClicks(a.kezelo()->mszuro, e.toredek);
            QTest::keyClick(a.kezelo()->mszuro, Qt::Key_Return);
            e.felvitel(a);
            a.kezelo()->ok->setFocus();
            okElott = a.kezelo()->mszuro->text() + '/'
                      + QString::number(a.racs()->model()->rowCount());
            a.kezelo()->ok->click();
        });

        EXPECT_EQ(valasz, QString::fromUtf8(e.vart));
        EXPECT_EQ(okElott, QString::fromUtf8(e.toredek) + '/' + QString::number(e.sorokOkElott));
    }
}

// A full register keeps the page it was left on for its next opening, and its grid takes
// the focus there.
TEST_F(PartnerAblakTest, a_full_register_opens_again_on_the_page_it_was_left_on)
{
    for (const Torzs t : {Torzs::Ugyfelek, Torzs::Eladok, Torzs::Autok, Torzs::Cikktorzs}) {
        RegisterAblak& a = ablak(t);
        SCOPED_TRACE(a.objectName().toStdString());
        QStringList nyitaskor;
        // Three openings. The first clicks the tab of page 1, the second clicks page 0's tab and
        // the third clicks none. Each opening must show the page left the time before, with page
        // 1's grid rDBGrid1 or the main grid focused.
        for (const int lap : {1, 0, -1}) {
            modalValasz([&] {
                nyitaskor << QString::number(a.lapok()->currentIndex()) + ':'
                                 + a.focusWidget()->objectName();
                if (lap >= 0) {
                    QTabBar* fulek = a.lapok()->tabBar();
                    // The tab is clicked with the mouse at its centre, so the tab bar's own
                    // switching runs.
                    QTest::mouseClick(fulek, Qt::LeftButton, {}, fulek->tabRect(lap).center());
                }
                a.kezelo()->ok->click();
            });
            a.megnyitas();
        }

        EXPECT_EQ(nyitaskor, (QStringList{"0:racs", "1:rDBGrid1", "0:racs"}));
    }
}

// Esc on a button after the grid had the focus closes the window as Esc in the grid does:
// accepted, on the current row; from a text field it does nothing.
TEST_F(PartnerAblakTest, esc_after_the_grid_closes_accepted_from_a_button_not_from_a_field)
{
    RegisterAblak& a = ablak(Torzs::Ugyfelek);
    struct Eset {
        const char* nev;
        std::function<QWidget*()> hol;
        bool bezar;
    } esetek[] = {
        {"order button", [&]() -> QWidget* { return a.kezelo()->sorszam; }, true},
        {"Listázás", [&]() -> QWidget* { return a.findChild<QPushButton*>("listazas"); }, true},
        {"filter box", [&]() -> QWidget* { return a.kezelo()->mszuro; }, false},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        a.kurzor().keresPontosan("KOD", "00002");
        bool nyitva = true;
        modalValasz([&] {
            QWidget* w = e.hol();
            w->setFocus();
            QTest::keyClick(w, Qt::Key_Escape);
            // isVisible after the key tells whether Esc closed the register. If it did not, Cancel
            // closes it so that valaszt returns.
            nyitva = a.isVisible();
            if (nyitva)
                a.kezelo()->megse->click();
        });

        // valaszt opens the register as a picker. Its answer shows whether Esc accepted and on
        // which row.
        const Valasz v = a.valaszt();

        EXPECT_EQ(nyitva, !e.bezar);
        EXPECT_EQ(v.elfogadva, e.bezar);
        if (e.bezar) {
            EXPECT_EQ(v.kod, "00002");
        }
    }
}

// The registers' type-ahead looks every key up before it lets a text go: a long name typed
// key by key stays in the search box while rows begin with it, and only a text that no row
// begins with is emptied (with the cue "nincs").
TEST_F(PartnerAblakTest, a_long_search_text_is_looked_up_key_by_key_before_any_is_dropped)
{
    // Two names that begin with "Nagy" keep the search going key by key. "nagy" matches both, and
    // only the full "nagy janos es tarsa" narrows it to 00004.
    db.exec("INSERT INTO ugyfelek (KOD, NEV1) VALUES ('00003', 'Nagy Bt'), "
            "('00004', 'Nagy Janos es Tarsa Kft')");
    RegisterAblak& a = ablak(Torzs::Ugyfelek);
    // kell_hang lets the search play its cue, which the test reads from hangok.
    b.kell_hang = true;
    QStringList lepesek;
    modalValasz([&] {
        QTest::keyClicks(a.racs(), "nagy janos es tarsa");
        lepesek << a.betuk() + '=' + a.kurzor().kod();
        // No row begins with "nagy janos es tarsax", so the search text is emptied and the cursor
        // stays on 00004.
        QTest::keyClick(a.racs(), 'x');
        lepesek << a.betuk() + '=' + a.kurzor().kod();
        a.kezelo()->megse->click();
    });

    a.megnyitas();

    EXPECT_EQ(lepesek, (QStringList{"nagy janos es tarsa=00004", "=00004"}));
    EXPECT_EQ(hangok, QStringList{"nincs"});
}

namespace {

// The text a grid shows in the column headed `cim` of row `sor`.
QString cella(QAbstractItemView* racs, const QString& cim, int sor)
{
    // Finds the column by its exact header title. When no title matches, a "<no column ...>" text
    // is returned, so the comparison fails with the missing title in view.
    const QAbstractItemModel* m = racs->model();
    for (int c = 0; c < m->columnCount(); ++c) {
        if (m->headerData(c, Qt::Horizontal).toString() == cim)
            return m->index(sor, c).data().toString();
    }
    return QStringLiteral("<no column %1>").arg(cim);
}

} // namespace

// A number left empty in a dialog is stored empty (so are the rows of older databases); both
// grids of the register show it empty, while a stored 0 still shows 0.
TEST_F(PartnerAblakTest, an_empty_number_shows_empty_in_both_grids_of_its_register)
{
    // Customers get NULL, 8 and 0 in ATUT_HAT and suppliers NULL and 30. Vehicles get NULL and
    // 12.5 in ORG_SZAM, which is expected to show as "12,5" with a decimal comma.
    db.exec("INSERT INTO ugyfelek (KOD, NEV1, ATUT_HAT) VALUES ('00011', 'Ures Kft', NULL), "
            "('00012', 'Nyolc Kft', 8), ('00013', 'Nulla Kft', 0)");
    db.exec("INSERT INTO eladok (KOD, NEV1, ATUT_HAT) VALUES ('00011', 'Ures Bt', NULL), "
            "('00012', 'Harminc Bt', 30)");
    db.exec("INSERT INTO auto (KOD, NEV, ORG_SZAM) VALUES ('ABC111', 'Astra', NULL), "
            "('ABC222', 'Corsa', 12.5)");
    struct Eset {
        Torzs torzs;
        const char* kod;
        const char* racsCim;
        const char* xlsCim;
        const char* vart;
    } esetek[] = {
        {Torzs::Ugyfelek, "00011", "Á.H.", "Átut. hatarideje", ""},
        {Torzs::Ugyfelek, "00012", "Á.H.", "Átut. hatarideje", "8"},
        {Torzs::Ugyfelek, "00013", "Á.H.", "Átut. hatarideje", "0"},
        {Torzs::Eladok, "00011", "Átut. hatarideje", "Átut. hatarideje", ""},
        {Torzs::Eladok, "00012", "Átut. hatarideje", "Átut. hatarideje", "30"},
        {Torzs::Autok, "ABC111", "Org.szám", "Org.szám", ""},
        {Torzs::Autok, "ABC222", "Org.szám", "Org.szám", "12,5"},
    };
    for (const Eset& e : esetek) {
        RegisterAblak& a = ablak(e.torzs);
        QString racsban;
        QString xlsben;
        modalValasz([&] {
            a.kurzor().keresPontosan(QStringLiteral("KOD"), QString::fromUtf8(e.kod));
            // The cursor's index is used as the row in both grids, so both must list the rows in
            // the same order.
            const int sor = a.kurzor().index();
            racsban = cella(a.racs(), QString::fromUtf8(e.racsCim), sor);
            xlsben = cella(a.xlsRacs()->racs(), QString::fromUtf8(e.xlsCim), sor);
            a.kezelo()->megse->click();
        });

        a.megnyitas();

        EXPECT_EQ(racsban, QString::fromUtf8(e.vart)) << e.kod;
        EXPECT_EQ(xlsben, QString::fromUtf8(e.vart)) << e.kod;
    }
}

// The customer dialog gives the country's code and name one row and one caption.
TEST_F(PartnerAblakTest, the_country_code_and_name_stand_in_one_row_under_one_caption)
{
    RegisterAblak& a = ablak(Torzs::Ugyfelek);
    QString felirat;
    QStringList feliratok;
    bool egySorban = false;
    modalValasz([&] {
        BeviteliAblak* d = nyitottDialogus();
        ASSERT_NE(d, nullptr);
        // Both country editors must share one parent widget, which the form layout labels as a
        // single row.
        QWidget* sor = d->szerkeszto("ORSZAGKOD")->parentWidget();
        egySorban = sor == d->szerkeszto("ORSZAGNEV")->parentWidget();
        // Every form layout in the dialog is searched for the label of that shared row.
        for (QFormLayout* f : d->findChildren<QFormLayout*>()) {
            if (auto* l = qobject_cast<QLabel*>(f->labelForField(sor)))
                felirat = l->text();
        }
        for (QLabel* l : d->findChildren<QLabel*>())
            feliratok << l->text();
        // reject closes the dialog without saving.
        d->reject();
    });

    a.javitas();

    EXPECT_TRUE(egySorban);
    EXPECT_EQ(felirat, "Ország kódja és megevezése");
    EXPECT_FALSE(feliratok.contains("Ország kódja"));
    EXPECT_FALSE(feliratok.contains("Ország megevezése"));
}
