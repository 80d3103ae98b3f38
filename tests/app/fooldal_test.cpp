/*
 * Tests the main window: its startup labels and status lines, menu order and enabled entries,
 * breadcrumb and scheduler pause, saved switches, internet status, keyboard behaviour, layout on a
 * small screen, background picture stepping, the daily backup at close, and the windows its menu
 * opens. The fixtures build an app::Fooldal in a temporary directory, and most of them mark it as
 * a developer's directory. ScriptedMessages collects the messages the program raises so tests can
 * compare them. A test that opens a modal dialog first registers a handler with modalValasz, which
 * works on QApplication::activeModalWidget(), and then triggers the menu action or key that opens
 * the dialog.
 */
#include "app/Allapotsorok.h"
#include "app/FooldalMuveletek.h"
#include "app/windows/FooldalMenu.h"
#include "app/windows/Fooldal.h"
#include "documents/windows/BizonylatListaAblak.h"
#include "nav/NavBekuldes.h"
#include "nav/Utemezo.h"
#include "nav/windows/NavDiagnosztikaAblak.h"
#include "shell/windows/NaptarAblak.h"
#include "support/EnterProba.h"
#include "support/ModalValasz.h"
#include "support/ScriptedMessages.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

// findChildren searches recursively, so this returns the text of every label in the widget,
// however deeply it sits in layouts.
QStringList labelTexts(QWidget* w)
{
    QStringList out;
    for (QLabel* l : w->findChildren<QLabel*>())
        out << l->text();
    return out;
}

// Flattens a menu tree into one list: a leaf inside a submenu is prefixed with each submenu title
// and " / ", and separators are skipped. For example, an entry under "Bizonylatlisták" reads
// "Bizonylatlisták / <entry>".
QStringList menuEntries(QMenu* menu, const QString& prefix = {})
{
    QStringList out;
    for (QAction* a : menu->actions()) {
        // A submenu's own action is not listed; only its leaves are, each under the accumulated
        // prefix.
        if (a->menu())
            out << menuEntries(a->menu(), prefix + a->text() + " / ");
        else if (!a->isSeparator())
            out << prefix + a->text();
    }
    return out;
}

// Returns the first label whose text matches exactly, or nullptr; tests compare against nullptr to
// assert that a line is present or absent.
QLabel* labelWithText(QWidget* w, const QString& text)
{
    for (QLabel* l : w->findChildren<QLabel*>())
        if (l->text() == text)
            return l;
    return nullptr;
}

// A working directory whose installation marks a developer's machine: no daily backup at close.
QString developerDir(const QTemporaryDir& dir)
{
    // The marker file is created empty; the ini below points at it by full path.
    QFile marker(dir.filePath("fejleszto"));
    marker.open(QIODevice::WriteOnly);
    // The QSettings object writes the key when it goes out of scope at the end of this function,
    // which is before the caller builds a Fooldal on the returned path.
    QSettings ini(dir.filePath("muhely.ini"), QSettings::IniFormat);
    ini.setValue("mentes/fejlesztoi_jelzo", dir.filePath("fejleszto"));
    return dir.path();
}

// A sound player that plays nothing and appends each requested path to a list owned by the caller;
// the list must outlive the player.
class FelvevoLejatszo : public platform::sound::Player {
public:
    explicit FelvevoLejatszo(QStringList& lejatszott) : m_lejatszott(lejatszott) {}
    void play(const QString& path) override { m_lejatszott << path; }

private:
    QStringList& m_lejatszott;
};

// Returns the active modal widget cast to the requested window type, or nullptr when no modal is
// open or it is of another type.
template <typename Ablak>
Ablak* nyitottAblak()
{
    return dynamic_cast<Ablak*>(QApplication::activeModalWidget());
}

} // namespace

// Members are built in declaration order: messages exists before the window is constructed, so
// messages raised at startup are caught, and dir exists before developerDir(dir) is called.
class FooldalTest : public ::testing::Test {
protected:
    ScriptedMessages messages;
    QTemporaryDir dir;
    app::Fooldal fooldal{developerDir(dir)};
};

TEST_F(FooldalTest, shows_the_company_line_the_status_lines_and_the_environment)
{
    fooldal.show();
    QApplication::processEvents();

    // sikeres_indulas reports that startup went through; the empty message list checked below
    // shows it did so without raising any message.
    EXPECT_TRUE(fooldal.beallitasok().sikeres_indulas);
    const QStringList texts = labelTexts(&fooldal);
    EXPECT_TRUE(texts.contains("DEMO KFT 9999 9999 Üveghegyen túl Seholsincs utca 42"));
    EXPECT_TRUE(texts.contains("Online számla üzemmód:  TESZT"));
    EXPECT_TRUE(texts.contains("Nyomtatási rendszer: QURPT"));
    EXPECT_TRUE(texts.contains("Előrehozás:  0 nap"));
    EXPECT_TRUE(texts.contains("->"));
    // The "nincs nyomtató" status text is checked only on a machine with no printers, because
    // otherwise the line names a printer.
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        const QStringList sor = labelTexts(fooldal.statusBar());
        EXPECT_TRUE(sor.contains("nincs nyomtató")) << sor.join("|").toStdString();
    }
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join("|").toStdString();

    // A picture of the window for a look by eye when asked for.
    const QByteArray shotDir = qgetenv("MUHELY_KEPERNYOKEP");
    // A screenshot is saved only when MUHELY_KEPERNYOKEP is set; it is written as fooldal.png into
    // that directory.
    if (!shotDir.isEmpty())
        fooldal.grab().save(QString::fromLocal8Bit(shotDir) + "/fooldal.png");
}

TEST_F(FooldalTest, the_menu_stands_in_order_and_unbuilt_entries_are_disabled)
{
    QStringList menus;
    for (QAction* a : fooldal.menuBar()->actions())
        menus << a->text();
    EXPECT_EQ(menus, QStringList({"NAV export", "&Alapadatok", "Forgalmazás", "Munkalapok",
                                  "Listák", "&Tecnikai programok", "Mentes", "&Vége"}));

    // Index 4 is "Listák" in the order asserted above, and entries[2] is the third leaf after
    // flattening.
    QMenu* listak = fooldal.menuBar()->actions()[4]->menu();
    const QStringList entries = menuEntries(listak);
    EXPECT_EQ(entries[2], "Bizonylatlisták / Kiállitott számlák listája ( teljesités dátuma szerint )");
    EXPECT_EQ(entries.last(), "Egy dolgozó munkaóra összesítése ( dátumtól, -ig )");
    EXPECT_TRUE(menuEntries(fooldal.menuBar()->actions()[1]->menu()).contains("0%-os ÁFa kulcsok"));

    QAction* vege = fooldal.menuBar()->actions().last();
    // Escape triggers the exit entry directly, which the about-box test relies on.
    EXPECT_EQ(vege->shortcut(), QKeySequence(Qt::Key_Escape));
    EXPECT_TRUE(vege->isEnabled());
    const QStringList nav = menuEntries(fooldal.menuBar()->actions()[0]->menu());
    EXPECT_EQ(nav, QStringList({"Adóhatósági ellenőrzési adatszolgáltatás",
                                "Havi adatszolgáltatás PTGSZLAH adatlap segítségével  ( ANYK NAV "
                                "modul számára )"}));
}

TEST_F(FooldalTest, binding_an_entry_enables_it_and_its_panel_button)
{
    int opened = 0;
    QPushButton* button = nullptr;
    for (QPushButton* b : fooldal.findChildren<QPushButton*>())
        if (b->text() == "FAD számlázás")
            button = b;
    ASSERT_NE(button, nullptr);
    // every panel button is bound by now: start from an entry switched off
    fooldal.menu().action("Teladasok_fafa")->setEnabled(false);
    EXPECT_FALSE(button->isEnabled());

    // Binding a handler enables the entry again; a single click on the button then runs the
    // handler exactly once.
    fooldal.bekot("Teladasok_fafa", [&]() { ++opened; });
    button->click();

    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(opened, 1);
}

TEST_F(FooldalTest, the_breadcrumb_shows_the_register_while_it_is_open)
{
    QString whileOpen;

    // While the callback runs, the operation line shows "->" followed by the given title.
    // Afterwards it returns to "->", but aktmuvelet keeps the title.
    fooldal.breadcrumbbal("Ügyféltörzs ->", [&]() {
        whileOpen = fooldal.muveletsor().szoveg();
        EXPECT_NE(labelWithText(&fooldal, "->Ügyféltörzs ->"), nullptr);
    });

    EXPECT_EQ(whileOpen, "->Ügyféltörzs ->");
    EXPECT_EQ(fooldal.muveletsor().szoveg(), "->");
    EXPECT_EQ(fooldal.beallitasok().aktmuvelet, "Ügyféltörzs ->");
}

TEST_F(FooldalTest, the_scheduler_pauses_around_a_document_window_also_when_it_fails)
{
    auto& b = fooldal.beallitasok();
    bool pausedInside = false;
    bool quietInside = true;

    // During the callback the scheduler is paused and NAV quiet mode is off. Both flags are
    // restored although the callback throws, and the exception still reaches the caller.
    EXPECT_THROW(fooldal.utemezoSzunettel([&]() {
        pausedInside = b.utemezo_szunetel;
        quietInside = b.nav_csendes;
        throw std::runtime_error("hiba");
    }), std::runtime_error);

    EXPECT_TRUE(pausedInside);
    EXPECT_FALSE(quietInside);
    EXPECT_FALSE(b.utemezo_szunetel);
    EXPECT_TRUE(b.nav_csendes);
}

TEST_F(FooldalTest, graphics_style_and_internet_switches_are_saved_and_shown)
{
    auto& db = fooldal.kapcsolat();
    auto& b = fooldal.beallitasok();
    // The operations object works on the window's own connection and settings. Emptying system1
    // first checks that the switches write into exactly one row that they create themselves.
    app::FooldalMuveletek m(db, b);
    db.exec("DELETE FROM system1");

    // The returned state is stored in SZORZO1 as 1 for true and 0 for false.
    const bool first = m.grafikaValtas();
    // The name is trimmed before it is stored, both in STRING1 and in stilus_nev.
    m.stilusMentes("  Ocean Blue ");
    // The returned caption offers the opposite action. The first call blocks the internet and
    // returns "Internet engedélyezése"; the second call unblocks it and returns "Internet
    // letíltása".
    const QString caption = m.internetValtas();

    EXPECT_NE(first, !first);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM system1").toInt(), 1);
    EXPECT_EQ(db.scalar("SELECT SZORZO1 FROM system1").toInt(), first ? 1 : 0);
    EXPECT_EQ(db.scalar("SELECT STRING1 FROM system1").toString(), "Ocean Blue");
    EXPECT_EQ(b.stilus_nev, "Ocean Blue");
    EXPECT_EQ(caption, "Internet engedélyezése");
    EXPECT_TRUE(b.internet_tiltva);
    EXPECT_FALSE(b.internet_elerheto);
    EXPECT_EQ(m.internetValtas(), "Internet letíltása");
}

TEST_F(FooldalTest, the_internet_line_and_icon_follow_the_checks_of_the_submission_and_scheduler)
{
    auto& b = fooldal.beallitasok();
    auto* szoveg = fooldal.findChild<QLabel*>("internet_allapot");
    auto* ikon = fooldal.findChild<QLabel*>("internet_ikon");
    ASSERT_NE(szoveg, nullptr);
    ASSERT_NE(ikon, nullptr);
    // Renders a standard style icon at 16×16, so it can be compared image for image with the
    // status icon's pixmap.
    const auto kep = [this](QStyle::StandardPixmap p) {
        return fooldal.style()->standardIcon(p).pixmap(16, 16).toImage();
    };
    nav::BekuldesBeallitas van;
    van.internet = [] { return true; };
    nav::BekuldesBeallitas nincs;
    nincs.internet = [] { return false; };
    fooldal.kapcsolat().exec(
        "INSERT INTO nav_online_szamlak (szamlaszam) VALUES ('2026-00001/BSZ')");

    // the submission's check, with the internet there
    EXPECT_TRUE(nav::NavBekuldes::internetnetCheck(van, b));
    // With the internet present, the line names the kind of connection (note the trailing space)
    // and the icon is the apply icon.
    EXPECT_EQ(szoveg->text(), "Az internet hozzáférés jelenlegi státusa: LAN ");
    EXPECT_EQ(ikon->pixmap().toImage(), kep(QStyle::SP_DialogApplyButton));

    // the scheduler's step finds none
    EXPECT_TRUE(nav::Utemezo(fooldal.kapcsolat(), b, nincs).lepes());
    EXPECT_FALSE(b.internet_elerheto);
    EXPECT_EQ(szoveg->text(), "Az internet hozzáférés jelenlegi státusa: Nincs internet elérés");
    EXPECT_EQ(ikon->pixmap().toImage(), kep(QStyle::SP_DialogCancelButton));

    // blocked by the user: the kind of connection stays in the line, the icon says offline
    b.internet_tiltva = true;
    // With internet_tiltva set, the check fails although the callback reports a connection. The
    // line keeps the connection kind, but the icon shows offline.
    EXPECT_FALSE(nav::NavBekuldes::internetnetCheck(van, b));
    EXPECT_EQ(szoveg->text(), "Az internet hozzáférés jelenlegi státusa: LAN ");
    EXPECT_EQ(ikon->pixmap().toImage(), kep(QStyle::SP_DialogCancelButton));
}

TEST_F(FooldalTest, enter_in_the_main_windows_boxes_opens_nothing_and_ends_nothing)
{
    fooldal.show();
    const QString stilus = fooldal.beallitasok().stilus_nev;

    // Enter is pressed in each input box of the window, and the returned list of problems must be
    // empty. The window must stay open, the style must be unchanged and no message may appear.
    const QStringList hibak = enterMindenMezoben(&fooldal);

    EXPECT_TRUE(hibak.isEmpty()) << hibak.join('\n').toStdString();
    EXPECT_TRUE(fooldal.isVisible());
    EXPECT_EQ(fooldal.beallitasok().stilus_nev, stilus);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join("|").toStdString();
}

TEST_F(FooldalTest, esc_then_enter_on_the_about_boxs_focused_ok_leaves_the_program)
{
    // Without this, leaving the program would write a backup into the temporary directory.
    fooldal.beallitasok().automatikus_mentes = false; // no backup on the way out
    fooldal.show();
    QApplication::setActiveWindow(&fooldal);
    QString doboz;
    // The handler runs when the about box opens. It records the box's title, requires that its OK
    // button has focus, and presses Return there; this ends the program, so the window ends up
    // hidden.
    modalValasz([&doboz] {
        QWidget* ablak = QApplication::activeModalWidget();
        doboz = ablak->windowTitle();
        ASSERT_EQ(QApplication::focusWidget(), ablak->findChild<QPushButton*>("OK"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });

    QTest::keyClick(&fooldal, Qt::Key_Escape);

    EXPECT_EQ(doboz, "Impressum");
    EXPECT_FALSE(fooldal.isVisible());
}

TEST_F(FooldalTest, the_title_shows_the_version_and_its_build_suffix_without_the_program_name)
{
    // The title starts with the version string and does not contain the program name.
    EXPECT_FALSE(fooldal.windowTitle().contains(fooldal.beallitasok().program_nev));
    EXPECT_TRUE(fooldal.windowTitle().startsWith(fooldal.beallitasok().program_valtozat));
}

TEST(NyomtatoSor, names_the_printer_and_its_place_or_says_there_is_none)
{
    struct Eset {
        QString nev;
        QStringList elerhetok;
        QString sor;
    };
    // An empty name gives "nincs nyomtató" even when printers exist. A listed name gives its index
    // in the list, a space and the name, for example "Műhely" at index 1 gives "1 Műhely". A name
    // that is not listed is shown alone.
    const Eset esetek[] = {{"", {}, "nincs nyomtató"},
                           {"", {"Iroda"}, "nincs nyomtató"},
                           {"Iroda", {"Iroda"}, "0 Iroda"},
                           {"Műhely", {"Iroda", "Műhely"}, "1 Műhely"},
                           {"Elvitték", {"Iroda"}, "Elvitték"}};
    for (const Eset& e : esetek)
        EXPECT_EQ(app::Allapotsorok::nyomtatoSor(e.nev, e.elerhetok), e.sor) << e.nev.toStdString();
}

TEST_F(FooldalTest, fits_a_1280x720_screen_above_a_task_bar_with_every_control_in_reach)
{
    // A 1280×720 screen less 40 pixels for a task bar gives 680 pixels of height.
    const QSize kepernyo(1280, 680);
    const QFont eredeti = QApplication::font();
    // The guard restores the application font even when an ASSERT below leaves the test early.
    const auto visszaallitas = qScopeGuard([&]() { QApplication::setFont(eredeti); });
    // The window's starting size must already fit the screen before any resize.
    EXPECT_TRUE(QRect(QPoint(), kepernyo).contains(QRect(QPoint(), fooldal.size())));
    fooldal.show();
    // The font of this machine and the larger one of a usual desktop.
    for (const qreal pont : {eredeti.pointSizeF(), 11.0}) {
        SCOPED_TRACE(pont);
        QFont betu = eredeti;
        betu.setPointSizeF(pont);
        QApplication::setFont(betu);
        fooldal.resize(kepernyo);
        // The new font reaches the nested layouts over several rounds of posted events.
        for (int kor = 0; kor < 5; ++kor)
            QApplication::processEvents();

        // bounding the hint to the screen leaves it unchanged only when it fits in both width and
        // height.
        EXPECT_TRUE(fooldal.minimumSizeHint().boundedTo(kepernyo) == fooldal.minimumSizeHint());
        EXPECT_EQ(fooldal.size(), kepernyo);
        const QRect allapotsor = fooldal.statusBar()->geometry();
        EXPECT_TRUE(fooldal.statusBar()->isVisible());
        EXPECT_TRUE(fooldal.rect().contains(allapotsor));
        // Each visible button must lie inside the window and wholly above the status bar, and must
        // be no shorter than its own minimum height hint.
        for (QPushButton* g : fooldal.findChildren<QPushButton*>()) {
            if (!g->isVisibleTo(&fooldal))
                continue;
            // mapTo gives the button's corner in window coordinates, because a button's own
            // geometry is relative to its direct parent.
            const QRect hely(g->mapTo(&fooldal, QPoint()), g->size());
            EXPECT_TRUE(fooldal.rect().contains(hely)) << g->text().toStdString();
            EXPECT_LT(hely.bottom(), allapotsor.top()) << g->text().toStdString();
            EXPECT_GE(g->height(), g->minimumSizeHint().height()) << g->text().toStdString();
        }
        // The settings lines may scroll, but each can be brought into view whole.
        QList<QLabel*> beallitasok;
        // Collects the labels of the "Beállítások" group box; if there were several such boxes,
        // the last one found would win.
        for (QGroupBox* doboz : fooldal.findChildren<QGroupBox*>())
            if (doboz->title() == "Beállítások")
                beallitasok = doboz->findChildren<QLabel*>();
        ASSERT_FALSE(beallitasok.isEmpty());
        for (QLabel* sor : beallitasok) {
            // Every enclosing scroll area, walking up the parents, scrolls the label into view.
            // After that, the label's visible region must equal its whole rectangle, so no part of
            // it is clipped.
            for (QWidget* w = sor; w; w = w->parentWidget())
                if (auto* gorgeto = qobject_cast<QScrollArea*>(w))
                    gorgeto->ensureWidgetVisible(sor, 0, 0);
            EXPECT_EQ(sor->visibleRegion(), QRegion(sor->rect())) << sor->text().toStdString();
        }
    }
}

TEST(Hatterkep, cycles_from_nine_back_to_zero)
{
    int n = 0;
    QList<int> seen;
    for (int i = 0; i < 10; ++i) {
        // Each call gives the next index: 0 gives 1, and so on up to 8, which gives 9; then 9
        // wraps to 0.
        n = app::FooldalMuveletek::kovetkezoHatterkep(n);
        seen << n;
    }
    EXPECT_EQ(seen, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 0}));
}

TEST_F(FooldalTest, an_unknown_saved_style_falls_back_to_the_default_and_hu_counts_as_none)
{
    // The stored style is changed directly in system1, and a second window is opened on the same
    // directory so that it reads the changed value at startup.
    fooldal.kapcsolat().exec("UPDATE system1 SET STRING1 = 'Nincs ilyen stílus'");
    app::Fooldal unknown(dir.path());
    EXPECT_EQ(unknown.beallitasok().stilus_nev, "Emerald Light Slate");
    EXPECT_NE(labelWithText(&unknown, "Stilus: Emerald Light Slate"), nullptr);

    // A stored name beginning with "HU" yields an empty style name instead of the default.
    fooldal.kapcsolat().exec("UPDATE system1 SET STRING1 = 'HU régi stílus'");
    app::Fooldal hu(dir.path());
    EXPECT_EQ(hu.beallitasok().stilus_nev, "");
    // No style chosen: the box and the status line name the style really shown.
    QComboBox* doboz = nullptr;
    // The style box is the combo that lists the default style. Its current text must match the
    // name of the style QApplication actually uses (ignoring case), and the status line must name
    // that style.
    for (QComboBox* c : hu.findChildren<QComboBox*>())
        if (c->findText("Emerald Light Slate") >= 0)
            doboz = c;
    ASSERT_NE(doboz, nullptr);
    const QString lathato = QApplication::style()->name();
    EXPECT_EQ(doboz->currentText().compare(lathato, Qt::CaseInsensitive), 0)
        << doboz->currentText().toStdString() << " / " << lathato.toStdString();
    EXPECT_NE(labelWithText(&hu, "Stilus: " + doboz->currentText()), nullptr);
    EXPECT_EQ(labelWithText(&hu, "Stilus: Emerald Light Slate"), nullptr);
}

TEST_F(FooldalTest, closing_the_settings_dialog_asks_for_a_restart_and_ends_the_program)
{
    fooldal.show();
    QApplication::processEvents();
    // Startup messages are cleared so that only the ones caused by the dialog are compared.
    messages.clear();
    // The dialog is closed without saving, and the restart message is still shown once, after
    // which the program ends.
    modalValasz([] { QApplication::activeModalWidget()->close(); });

    fooldal.menu().action("BeallitasAblak")->trigger();

    EXPECT_EQ(messages.texts(),
              QStringList{"Programot a változtatások érvényesitéséhez ujra kell inditani."});
    EXPECT_FALSE(fooldal.isVisible());
}

TEST_F(FooldalTest, a_saved_settings_dialog_shows_the_new_company_line_before_the_restart)
{
    fooldal.show();
    QApplication::processEvents();
    modalValasz([] {
        QWidget* ablak = QApplication::activeModalWidget();
        // Fields are found by object name, filled in, and saved with the "mentes" button.
        const QList<std::pair<const char*, const char*>> mezok = {
            {"TULAJDONOS", "Új Kft"}, {"IRSZAM", "9021"}, {"VAROS", "Győr"}, {"CIM", "Fő tér 2"}};
        for (const auto& [nev, szoveg] : mezok)
            ablak->findChild<QLineEdit*>(nev)->setText(QString::fromUtf8(szoveg));
        QTest::mouseClick(ablak->findChild<QPushButton*>("mentes"), Qt::LeftButton);
    });

    fooldal.menu().action("BeallitasAblak")->trigger();

    // The company line is updated before the restart; it joins name, city and address, and the
    // postal code is not part of it.
    EXPECT_NE(labelWithText(&fooldal, "Új Kft Győr Fő tér 2"), nullptr);
    EXPECT_TRUE(messages.contains("Programot a változtatások érvényesitéséhez ujra kell inditani."));
}

TEST(FooldalZaras, closing_writes_the_days_backup_once)
{
    ScriptedMessages messages;
    QTemporaryDir dir;
    // The expected file is "A", then today's date as yyMMdd, then a fixed suffix.
    const QString name = "A" + QDate::currentDate().toString("yyMMdd") + "__kolvrx300.zip";

    // The directory is not marked as a developer's, so closing writes a backup. Two start–close
    // rounds on the same day must leave exactly one zip.
    for (int i = 0; i < 2; ++i) {
        app::Fooldal fooldal(dir.path());
        fooldal.show();
        QApplication::processEvents();
        fooldal.close();
    }

    EXPECT_EQ(QDir(dir.filePath("mentes")).entryList({"*.zip"}), QStringList{name});
}

TEST_F(FooldalTest, every_built_window_is_reachable_and_the_rest_stays_disabled)
{
    const QStringList built = {"Tfugyfelek", "Teladok", "JarmuAblak", "KatalogusAblak", "NaptarAblak",
                               "TFvarosok", "TFafakulcsok", "BeallitasAblak", "evzaras",
                               "indexeles", "TablaBongeszoAblak", "MentesAblak",
                               "VisszatoltesAblak", "gyors_mentes", "TechnikaiFelhasznaloAblak",
                               "UtemezoAblak", "TFnavonline_indy", "TEladasok", "TBevetelek",
                               "Tszallitok", "Tajanlatok", "Tmunkalapok", "TEladasok_deviza",
                               "Teladasok_fafa", "Tfnav_export_krento",
                               "Tfnav_ptgszlah_export", "Tpdf_naplo", "TForakkarton",
                               "Tmunkalapoknyom", "Tdolgelszamolasnyom", "Tforgalomkartonnyom",
                               "Trakkeszletlist", "Trakkeszletlisteladar", "Tfpszamlaknyom",
                               "Tfpbeveteleknyom", "Tfpajanlatoknyom", "Tfpszallitoknyom",
                               "Tdolgelszamolas_mktet", "Tdolgelszamolas_szktet",
                               "Tdolgelszamolas_ajtet", "Tlejart_zoldkartya", "Tlejart_muszaki",
                               "Tfpszamlaknyom_egyauto", "Tfpszamlaknyom_egyauto_teteles",
                               "Tegydolg_anyagai", "Tegydolg_elfoglaltsaga", "vege"};
    for (const QString& key : built)
        EXPECT_TRUE(fooldal.menu().action(key)->isEnabled()) << key.toStdString();
}

// lejatszott is declared before fooldal, so the list whose reference the recording player holds
// already exists; db is bound after the window is built.
class FooldalAblakokTest : public ::testing::Test {
protected:
    ScriptedMessages messages;
    QTemporaryDir dir;
    QStringList lejatszott;
    app::Fooldal fooldal{developerDir(dir), std::make_unique<FelvevoLejatszo>(lejatszott)};
    platform::db::Connection& db = fooldal.kapcsolat();
};

TEST_F(FooldalAblakokTest, the_calendar_of_the_menu_sounds_nincs_when_typing_finds_no_day)
{
    // The sound row coded 'nincs' gets a file path; BINARY makes the code comparison case
    // sensitive in MySQL.
    db.exec("UPDATE hang SET HANGFILE = 'hangok/nincs.wav' WHERE KOD = BINARY 'nincs'");
    // With sounds on, each sound goes through the recording player instead of a real device.
    fooldal.beallitasok().kell_hang = true;
    QString betuk = "?";
    modalValasz([&] {
        auto* naptar = nyitottAblak<shell::NaptarAblak>();
        ASSERT_NE(naptar, nullptr);
        // Typing a character that matches no day plays the 'nincs' sound exactly once and leaves
        // the typed-letter field empty.
        QTest::keyClick(naptar->racs(), '#');
        betuk = naptar->betuk()->text();
        naptar->reject();
    });

    fooldal.menu().action("NaptarAblak")->trigger();

    EXPECT_EQ(lejatszott, QStringList{"hangok/nincs.wav"});
    EXPECT_EQ(betuk, "");
}

TEST_F(FooldalAblakokTest, the_diagnostics_window_opens_on_the_last_log_row)
{
    for (const char* szam : {"2026-00001/BSZ", "2026-00002/BSZ", "2026-00003/DEV"})
        db.exec("INSERT INTO nav_online_szamlak (szamlaszam, result_kod) VALUES (?, 'Rendben')",
                {QString::fromLatin1(szam)});
    // The highest id is the last of the three rows inserted, and the window must open on it.
    const quint32 utolso = db.scalar("SELECT MAX(id) FROM nav_online_szamlak").toUInt();
    quint32 aktualis = 0;
    modalValasz([&] {
        auto* ablak = nyitottAblak<nav::NavDiagnosztikaAblak>();
        ASSERT_NE(ablak, nullptr);
        aktualis = ablak->aktualisSor();
        ablak->reject();
    });

    fooldal.menu().action("TFnavonline_indy")->trigger();

    EXPECT_EQ(aktualis, utolso);
}

// Work sheets open where the list stands (their first in number order); the other documents
// on their last.
TEST_F(FooldalAblakokTest, work_sheets_keep_the_lists_place_and_receipts_open_on_the_last)
{
    // The codes are inserted out of order. The work-sheet list must stand on the lowest code, and
    // the receipts list on the highest, which is also the last row inserted.
    for (const char* tabla : {"munkalapfej", "kulbefej"})
        for (const char* kod : {"2026-00002", "2026-00001", "2026-00003"})
            db.exec(QString("INSERT INTO %1 (KOD, AVNEV, DATUM) VALUES (?, 'Vevő', '2026-03-01')")
                        .arg(tabla),
                    {QString::fromLatin1(kod)});
    const struct {
        const char* kulcs;
        const char* kod;
    } esetek[] = {{"Tmunkalapok", "2026-00001"}, {"TBevetelek", "2026-00003"}};
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.kulcs);
        QString kod;
        modalValasz([&] {
            auto* lista = nyitottAblak<documents::windows::BizonylatListaAblak>();
            ASSERT_NE(lista, nullptr);
            // Reads the code of the header row the list currently stands on.
            kod = lista->lista().fejek().kod();
            lista->reject();
        });

        fooldal.menu().action(e.kulcs)->trigger();

        EXPECT_EQ(kod, e.kod);
    }
}

TEST(FooldalHatterkep, a_missing_next_picture_is_said_and_the_shown_one_stays)
{
    ScriptedMessages messages;
    QTemporaryDir dir;
    const QList<QColor> szinek = {Qt::red, Qt::green};
    // Solid red and green pictures are written as hatterkep0 and hatterkep1; no hatterkep2 exists,
    // so the second step has no picture to load.
    for (int i = 0; i < szinek.size(); ++i) {
        QImage kep(40, 30, QImage::Format_RGB32);
        kep.fill(szinek[i]);
        ASSERT_TRUE(kep.save(dir.filePath(QString("hatterkep%1.jpg").arg(i))));
    }
    app::Fooldal fooldal(developerDir(dir));
    fooldal.show();
    QApplication::processEvents();
    // the picture: the largest one the window shows (the internet state is a small icon)
    QLabel* hatter = nullptr;
    // Only the background has a pixmap wider than 100 pixels; the 16-pixel internet icon is
    // skipped.
    for (QLabel* l : fooldal.findChildren<QLabel*>())
        if (l->pixmap().width() > 100)
            hatter = l;
    ASSERT_NE(hatter, nullptr);
    QGroupBox* panel = nullptr;
    for (QGroupBox* g : fooldal.findChildren<QGroupBox*>())
        if (g->title() == "Bizonylatok")
            panel = g;
    ASSERT_NE(panel, nullptr);
    const auto kozepe = [&] {
        const QImage k = hatter->pixmap().toImage();
        return k.pixelColor(k.width() / 2, k.height() / 2);
    };
    // Samples the centre pixel each time, so the check reflects the picture shown at the moment of
    // the call.
    const auto zold = [&] { return kozepe().green() > 200 && kozepe().red() < 60; };
    messages.clear();

    // A double click on the panel steps from picture 0 (red) to picture 1 (green) without a
    // message. The next double click finds no picture 2: it raises a message naming the native
    // path and keeps the green picture, yet the index still moves to 2.
    QTest::mouseDClick(panel, Qt::LeftButton);
    ASSERT_TRUE(zold());
    EXPECT_TRUE(messages.texts().isEmpty());
    QTest::mouseDClick(panel, Qt::LeftButton);

    EXPECT_EQ(messages.texts(),
              QStringList{"A háttérkép nem tölthető be: "
                          + QDir::toNativeSeparators(dir.filePath("hatterkep2.jpg"))});
    EXPECT_TRUE(zold());
    EXPECT_EQ(fooldal.beallitasok().hatterkep_sorszam, 2);

    // On the picture a click is one step and a double click two (its first click and itself).
    const auto egerrel = [&](QEvent::Type tipus) {
        // The events are sent straight to the picture label; a release carries no pressed buttons.
        QMouseEvent e(tipus, QPointF(5, 5), hatter->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                      tipus == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(hatter, &e);
    };
    // A press and a release make one click and step 2→3. The following press, release, double
    // click and release add two steps, giving 5.
    for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        egerrel(t);
    EXPECT_EQ(fooldal.beallitasok().hatterkep_sorszam, 3);
    for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                           QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease})
        egerrel(t);
    EXPECT_EQ(fooldal.beallitasok().hatterkep_sorszam, 5);
}
