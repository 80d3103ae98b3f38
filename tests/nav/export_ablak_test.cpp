/*
 * Drives three NAV export dialogs through their widgets with QTest: the audit export, the monthly
 * PTGSZLAH export and the PTGSZLAH address dialog. The fixture sets 2024 as the active year and a
 * temporary work folder, and seeds the company, one customer, and one invoice head and line.
 * ScriptedMessages records the messages the windows show, so tests assert on them instead of
 * blocking. Widgets are found by caption, object name, current text or child order. Results are
 * read back from files in the export folder and from database tables.
 */
#include "AuditSema.h"
#include "kozos/Beallitasok.h"
#include "nav/windows/EllenorzesiExportAblak.h"
#include "nav/windows/PtgszlahCimAblak.h"
#include "nav/windows/PtgszlahExportAblak.h"
#include "support/ModalValasz.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QAbstractItemView>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <ostream>

// Lets gtest print QString values as quoted text in failed assertions.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// Returns the matching button at position hanyadik among same-caption buttons, in findChildren
// order, or nullptr. n is only incremented on a caption match, thanks to short-circuiting, so
// hanyadik 1 skips the first matching button and returns the second.
QPushButton* gomb(QWidget* ablak, const QString& felirat, int hanyadik = 0)
{
    int n = 0;
    for (auto* g : ablak->findChildren<QPushButton*>()) {
        if (g->text() == felirat && n++ == hanyadik)
            return g;
    }
    return nullptr;
}

// Finds a line edit by its current text; the first match wins, and nullptr is returned when none
// matches.
QLineEdit* szoveg(QWidget* ablak, const QString& tartalom)
{
    for (auto* e : ablak->findChildren<QLineEdit*>()) {
        if (e->text() == tartalom)
            return e;
    }
    return nullptr;
}

// Runs `lepes` and tells the titles of the modal windows it opened (each closed at once), so
// that a key that opens a folder picker fails the test instead of hanging it.
QStringList megnyitottAblakok(const std::function<void()>& lepes)
{
    QStringList nyitott;
    // Every 20 ms the timer hides whatever modal window is active, which ends its exec loop, and
    // records its title and class. The timer also fires while a modal runs its own event loop. The
    // 60 ms wait after lepes leaves a few more ticks for windows that open late.
    QTimer figyelo;
    QObject::connect(&figyelo, &QTimer::timeout, [&nyitott] {
        if (QWidget* m = QApplication::activeModalWidget()) {
            nyitott << m->windowTitle() + QStringLiteral(" (") + m->metaObject()->className()
                           + u')';
            m->hide();
        }
    });
    figyelo.start(20);
    lepes();
    QTest::qWait(60);
    return nyitott;
}

// Enter pressed once in a field, the way a user ends a value.
void enter(QWidget* mezo)
{
    mezo->setFocus();
    QTest::keyClick(mezo, Qt::Key_Return);
}

class ExportAblakTest : public ::testing::Test {
protected:
    // The active year 2024 sets the date ranges the windows start with. The invoice dated
    // 2024-03-31 falls in March, the month the tests pick.
    ExportAblakTest()
    {
        b.aktiv_ev = QStringLiteral("2024");
        b.munkakonyvtar = m_dir.path();
        db().exec(QStringLiteral(
            "INSERT INTO `system` (AKTEV, TULAJDONOS, ADOSZAM, IRSZAM, VAROS, R_CIMNEV, R_JELLEG) "
            "VALUES ('2024', 'Gumi Kft', '12345678-2-13', '1111', 'Budapest', 'Fő', 'utca')"));
        db().exec(QStringLiteral("INSERT INTO ugyfelek (KOD, NEV1, IRSZAM, VAROS, R_CIMNEV, "
                                 "R_JELLEG, CIM) VALUES ('00001', 'Kiss', '6720', 'Szeged', "
                                 "'Kárász', 'utca', 'Kárász u. 1')"));
        db().exec(QStringLiteral("INSERT INTO mszkifej (KOD, KOD_HOSSZU, AVKOD, DATUM, TELJ_DAT, "
                                 "FIZMOD, SZAMLFT, AFA_ERTEK) VALUES ('2024-00001', "
                                 "'2024-00001/S', '00001', '2024-03-31', '2024-03-31', "
                                 "'Készpénz', 100, 27)"));
        db().exec(QStringLiteral("INSERT INTO mktet (KOD, NEV, KESZLET, EGYSEGAR, MEGYSEG, afa) "
                                 "VALUES ('2024-00001', 'Szűrő', 1, 100, 'db', 27)"));
    }

    platform::db::Connection& db() { return m_tdb.db(); }
    // Returns one column of a table as text, in id order. Table and column names are spliced into
    // the SQL.
    QStringList oszlop(const char* tabla, const char* nev)
    {
        QStringList l;
        for (const auto r : db().select(QStringLiteral("SELECT %1 FROM %2 ORDER BY id")
                                            .arg(QLatin1String(nev), QLatin1String(tabla))))
            l << r.text(QString::fromLatin1(nev));
        return l;
    }
    // The folder the windows offer by default. Tests find the folder field by this text.
    QString exportMappa() const { return QDir(m_dir.path()).filePath("nav_export"); }

    QTemporaryDir m_dir;
    TestDatabase m_tdb;
    kozos::Beallitasok b;
    ScriptedMessages m_uzenetek;
};

// Picking March must set the date range to that month. Generating a unique name must put the range
// into the file name, and the export must write both files. The check must find the schema in the
// export folder, tick the box and report OK.
TEST_F(ExportAblakTest, audit_window_exports_a_month_names_the_copy_and_checks_the_file)
{
    AUDIT_SEMA_KELL();
    nav::EllenorzesiExportAblak ablak(db(), b);
    // The month list is the third combo box, and index 2 is March.
    auto* honap = ablak.findChildren<QComboBox*>().at(2);
    ASSERT_EQ(honap->itemText(2), "03 Március");
    honap->setCurrentIndex(2);
    // activated is emitted by hand because setCurrentIndex only emits currentIndexChanged;
    // activated comes from user interaction.
    emit honap->activated(2);
    const auto datumok = ablak.findChildren<QDateEdit*>();
    EXPECT_EQ(datumok.at(0)->date(), QDate(2024, 3, 1));
    EXPECT_EQ(datumok.at(1)->date(), QDate(2024, 3, 31));

    // The statutory schema is looked for in the export folder.
    QDir().mkpath(exportMappa());
    QFile::copy(auditSema(),
                QDir(exportMappa()).filePath("23_2014_szamlasema.xsd"));
    QTest::mouseClick(gomb(&ablak, "Egyedi név generálása"), Qt::LeftButton);
    QTest::mouseClick(gomb(&ablak, "Adatfeladás elkészitése", 0), Qt::LeftButton);
    QTest::mouseClick(gomb(&ablak, "XML ellenőrzése"), Qt::LeftButton);

    EXPECT_TRUE(ablak.findChild<QCheckBox*>()->isChecked());
    EXPECT_NE(szoveg(&ablak, "nav_export_BSZ_20240301-20240331.xml"), nullptr);
    EXPECT_TRUE(QFile::exists(QDir(exportMappa()).filePath("nav_export_BSZ.xml")));
    EXPECT_TRUE(QFile::exists(QDir(exportMappa()).filePath("nav_export_BSZ_20240301-20240331.xml")));
    EXPECT_EQ(m_uzenetek.texts(),
              (QStringList{"Az export file elkészült.", "OK"}))
        << m_uzenetek.texts().join('|').toStdString();
}

// Kind index 1 shows the DEV file name. The second export button finds no invoice, says so, and
// writes no file.
TEST_F(ExportAblakTest, audit_window_number_range_without_invoices_says_so)
{
    nav::EllenorzesiExportAblak ablak(db(), b);
    auto* fajta = ablak.findChildren<QComboBox*>().at(0);
    fajta->setCurrentIndex(1);

    QTest::mouseClick(gomb(&ablak, "Adatfeladás elkészitése", 1), Qt::LeftButton);

    EXPECT_NE(szoveg(&ablak, "nav_export_DEV.xml"), nullptr);
    EXPECT_EQ(m_uzenetek.texts(),
              QStringList{"Nincs egyetlen számla sem ami megfelene a paramétereknek"});
    EXPECT_FALSE(QDir(exportMappa()).exists("nav_export_DEV.xml"));
}

// With the FAD head table dropped, the export must show a single error naming the table and write
// no file.
TEST_F(ExportAblakTest, audit_window_reports_a_missing_table_of_the_kind)
{
    db().exec("DROP TABLE mszkifej_fafa");
    nav::EllenorzesiExportAblak ablak(db(), b);
    ablak.findChildren<QComboBox*>().at(0)->setCurrentIndex(3);

    QTest::mouseClick(gomb(&ablak, "Adatfeladás elkészitése", 0), Qt::LeftButton);

    ASSERT_EQ(m_uzenetek.shown().size(), 1);
    EXPECT_EQ(m_uzenetek.shown().at(0).kind, platform::ui::MessageKind::Error);
    EXPECT_TRUE(m_uzenetek.texts().at(0).contains("mszkifej_fafa"))
        << m_uzenetek.texts().at(0).toStdString();
    EXPECT_FALSE(QDir(exportMappa()).exists("nav_export_FAD.xml"));
}

// The taxpayer group shows the company's own data in read-only fields named after their columns.
// The waiting callback gets the table and invoice being gathered, then an empty text when
// gathering ends.
TEST_F(ExportAblakTest, ptgszlah_window_shows_the_taxpayer_waits_while_gathering_and_writes)
{
    QStringList varakozas;
    nav::PtgszlahExportAblak ablak(db(), b, [&](const QString& s) { varakozas << s; });
    auto* adozo = ablak.findChild<QGroupBox*>("adozo");
    ASSERT_TRUE(adozo);
    EXPECT_EQ(adozo->title(), "Adózó neve és székhely ( telpehely ) szerinti címe");
    for (const auto& [oszlop, ertek] : {std::pair{"TULAJDONOS", "Gumi Kft"},
                                        {"ADOSZAM", "12345678-2-13"}, {"R_JELLEG", "utca"}}) {
        auto* e = adozo->findChild<QLineEdit*>(oszlop);
        ASSERT_TRUE(e) << oszlop;
        EXPECT_EQ(e->text(), ertek);
        EXPECT_TRUE(e->isReadOnly()) << oszlop;
    }
    EXPECT_TRUE(adozo->findChild<QLineEdit*>("R_KERULET"));
    auto* honap = ablak.findChildren<QComboBox*>().at(0);
    honap->setCurrentIndex(2);
    emit honap->activated(2);

    QTest::mouseClick(gomb(&ablak, "Adatfeladás elkészitése"), Qt::LeftButton);

    EXPECT_NE(szoveg(&ablak, "ptgszlah202403.xml"), nullptr);
    EXPECT_EQ(m_uzenetek.texts(), QStringList{"Az PTGSZAH export file elkészült."});
    EXPECT_TRUE(QFile::exists(QDir(exportMappa()).filePath("ptgszlah202403.xml")));
    // One text per invoice read, and the empty string last, which ends the waiting display.
    EXPECT_EQ(varakozas, QStringList({"mszkifej 2024-00001", ""}));
}

// Opening the month list and closing it with Esc must leave the dates and file name alone. Home,
// Down, Down, Return picks the third entry, March, which sets both dates and the file name. Typing
// an end date and clicking elsewhere renames the file after the end date's month.
TEST_F(ExportAblakTest, ptgszlah_month_list_opened_and_closed_changes_nothing_a_choice_sets_all)
{
    nav::PtgszlahExportAblak ablak(db(), b);
    ablak.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ablak));
    const auto datumok = ablak.findChildren<QDateEdit*>();
    auto* honap = ablak.findChildren<QComboBox*>().at(0);
    auto* fajl = szoveg(&ablak, "ptgszlah.xml");
    ASSERT_TRUE(fajl);
    const auto allapot = [&] {
        return QStringList{datumok.at(0)->text(), datumok.at(1)->text(), fajl->text()};
    };
    const QStringList kezdet{"2024.01.01.", "2024.12.31.", "ptgszlah.xml"};
    ASSERT_EQ(allapot().join('|'), kezdet.join('|'));
    datumok.at(0)->setFocus();
    ASSERT_TRUE(datumok.at(0)->hasFocus());

    // a click takes the focus from the start date and opens the list; Esc closes it
    QTest::mouseClick(honap, Qt::LeftButton);
    ASSERT_TRUE(honap->view()->isVisible());
    QTest::keyClick(honap->view(), Qt::Key_Escape);

    EXPECT_FALSE(honap->view()->isVisible());
    EXPECT_EQ(allapot().join('|'), kezdet.join('|'));

    QTest::mouseClick(honap, Qt::LeftButton);
    ASSERT_TRUE(honap->view()->isVisible());
    for (const auto billentyu : {Qt::Key_Home, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return})
        QTest::keyClick(honap->view(), billentyu);

    EXPECT_EQ(allapot().join('|'), "2024.03.01.|2024.03.31.|ptgszlah202403.xml");

    // a date typed and left (a click elsewhere) still names the file
    QTest::mouseClick(datumok.at(1), Qt::LeftButton);
    ASSERT_TRUE(datumok.at(1)->hasFocus());
    datumok.at(1)->selectAll();
    QTest::keyClicks(datumok.at(1), "2024.06.30.");
    QTest::mouseClick(fajl, Qt::LeftButton);

    EXPECT_EQ(allapot().join('|'), "2024.03.01.|2024.06.30.|ptgszlah202406.xml");
    EXPECT_TRUE(m_uzenetek.texts().isEmpty());
}

// Editing the existing row and saving updates it. Új, a typed name and saving add a second row,
// which the row selector then shows.
TEST_F(ExportAblakTest, address_window_saves_a_changed_and_a_new_cash_receiving_place)
{
    db().exec("INSERT INTO system_penzatv (TULAJDONOS, VAROS) VALUES ('Pénztár', 'Pécs')");
    nav::PtgszlahCimAblak ablak(db(), nav::PtgszlahCimek::Penzatvevo);
    auto* nev = ablak.findChild<QLineEdit*>("TULAJDONOS");
    auto* varos = ablak.findChild<QLineEdit*>("VAROS");
    ASSERT_EQ(varos->text(), "Pécs");

    varos->setText("Eger");
    QTest::mouseClick(gomb(&ablak, "Mentés"), Qt::LeftButton);
    QTest::mouseClick(gomb(&ablak, "Új"), Qt::LeftButton);
    nev->setText("Második");
    QTest::mouseClick(gomb(&ablak, "Mentés"), Qt::LeftButton);

    const auto sorok = db().select("SELECT TULAJDONOS, VAROS FROM system_penzatv ORDER BY id");
    ASSERT_EQ(sorok.size(), 2);
    EXPECT_EQ(sorok.row(0).text("VAROS"), "Eger");
    EXPECT_EQ(sorok.row(1).text("TULAJDONOS"), "Második");
    EXPECT_EQ(ablak.findChild<QComboBox*>()->currentText(), "Második");
    EXPECT_TRUE(m_uzenetek.texts().isEmpty());
}

// Runs for both address tables and four ways of leaving the first row: moving to another row, Új,
// Kilépés, and Esc. In each case the value typed into every field must be stored on the first row,
// and the second row must stay untouched. kijeloltUtana is the row selector's expected index
// afterwards.
TEST_F(ExportAblakTest, address_dialogs_keep_a_typed_change_however_the_row_is_left)
{
    using T = nav::PtgszlahCimek::Tabla;
    struct Tabla {
        T tabla;
        const char* nev;
        const char* nevOszlop; // the column "Sor" lists
    };
    struct Kilepes {
        const char* nev;
        std::function<void(nav::PtgszlahCimAblak&)> lepes;
        int kijeloltUtana; // the row "Sor" shows afterwards (-1: a new row)
    };
    const Kilepes kilepesek[] = {
        {"másik sor",
         [](nav::PtgszlahCimAblak& a) {
             auto* sor = a.findChild<QComboBox*>();
             sor->setFocus();
             QTest::keyClick(sor, Qt::Key_Down);
         },
         1},
        {"Új", [](nav::PtgszlahCimAblak& a) { gomb(&a, "Új")->click(); }, -1},
        {"Kilépés", [](nav::PtgszlahCimAblak& a) { gomb(&a, "Kilépés")->click(); }, 0},
        {"Esc",
         [](nav::PtgszlahCimAblak& a) {
             QTest::keyClick(a.findChild<QLineEdit*>("R_AJTO"), Qt::Key_Escape);
         },
         0},
    };
    for (const Tabla& t : {Tabla{T::Levelezesi, "system_ptgszla", "VAROS"},
                           Tabla{T::Penzatvevo, "system_penzatv", "TULAJDONOS"}}) {
        for (const Kilepes& k : kilepesek) {
            const QString eset = QString::fromLatin1(t.nev) + u' ' + QLatin1String(k.nev);
            db().exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t.nev)));
            db().exec(QStringLiteral("INSERT INTO %1 (%2, R_AJTO) VALUES ('Első', '1'), "
                                     "('Második', '2')")
                          .arg(QLatin1String(t.nev), QLatin1String(t.nevOszlop)));
            nav::PtgszlahCimAblak ablak(db(), t.tabla);
            ablak.show();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&ablak));
            // a value typed into every field, each ended by Enter
            for (const QString& o : nav::PtgszlahCimek::oszlopok(t.tabla)) {
                auto* e = ablak.findChild<QLineEdit*>(o);
                ASSERT_TRUE(e) << o.toStdString();
                e->setFocus();
                e->selectAll();
                // The typed value is "u" plus the column name's first three letters in lower case,
                // e.g. R_AJTO gives "ur_a".
                QTest::keyClicks(e, QStringLiteral("u") + o.left(3).toLower());
                QTest::keyClick(e, Qt::Key_Return);
                ASSERT_EQ(e->text(), QStringLiteral("u") + o.left(3).toLower()) << eset.toStdString();
                // Enter must not trigger a button, which could close the window or save too early.
                ASSERT_TRUE(ablak.isVisible()) << eset.toStdString();
            }
            // Enter chose no button: still the first row, nothing written yet
            ASSERT_EQ(ablak.findChild<QComboBox*>()->currentIndex(), 0);
            ASSERT_EQ(oszlop(t.nev, "R_AJTO"), QStringList({"1", "2"}));

            k.lepes(ablak);

            EXPECT_EQ(oszlop(t.nev, "R_AJTO"), QStringList({"ur_a", "2"})) << eset.toStdString();
            EXPECT_EQ(oszlop(t.nev, t.nevOszlop).value(0),
                      QStringLiteral("u") + QString::fromLatin1(t.nevOszlop).left(3).toLower())
                << eset.toStdString();
            EXPECT_EQ(ablak.findChild<QComboBox*>()->currentIndex(), k.kijeloltUtana)
                << eset.toStdString();
            // While a row stays selected and the window is open, the field shows that row's value:
            // "ur_a" for the first row, "2" for the second.
            if (k.kijeloltUtana >= 0 && ablak.isVisible()) {
                EXPECT_EQ(ablak.findChild<QLineEdit*>("R_AJTO")->text(),
                          k.kijeloltUtana == 0 ? "ur_a" : "2")
                    << eset.toStdString();
            }
            EXPECT_TRUE(m_uzenetek.texts().isEmpty()) << eset.toStdString();
        }
    }
}

// Új followed by Mentés with nothing typed must add no row. IRSZAM accepts only four characters,
// so "762199" becomes "7621". A name typed into a new row and closed with Esc is stored, and the
// dialog's current id follows it.
TEST_F(ExportAblakTest, address_dialog_stores_a_new_row_only_when_something_was_typed)
{
    db().exec("INSERT INTO system_penzatv (TULAJDONOS) VALUES ('Pénztár')");
    nav::PtgszlahCimAblak ablak(db(), nav::PtgszlahCimek::Penzatvevo);
    ablak.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ablak));

    gomb(&ablak, "Új")->click();
    gomb(&ablak, "Mentés")->click();
    gomb(&ablak, "Új")->click();
    // a field takes what its column holds, not a text the database would refuse
    auto* irszam = ablak.findChild<QLineEdit*>("IRSZAM");
    QTest::keyClicks(irszam, "762199");
    EXPECT_EQ(irszam->text(), "7621");

    EXPECT_EQ(oszlop("system_penzatv", "TULAJDONOS"), QStringList{"Pénztár"});
    EXPECT_EQ(ablak.aktualisId().toString(),
              db().select("SELECT id FROM system_penzatv").first().text("id"));

    auto* nev = ablak.findChild<QLineEdit*>("TULAJDONOS");
    QTest::keyClicks(nev, "Bolt");
    QTest::keyClick(nev, Qt::Key_Escape);

    EXPECT_FALSE(ablak.isVisible());
    EXPECT_EQ(oszlop("system_penzatv", "TULAJDONOS"), QStringList({"Pénztár", "Bolt"}));
    EXPECT_EQ(ablak.aktualisId().toString(),
              db().select("SELECT id FROM system_penzatv WHERE TULAJDONOS = 'Bolt'")
                  .first()
                  .text("id"));
}

// Each address dialog is moved to its second row and closed with Esc. masodikSor is passed to
// modalValasz before the button that opens the dialog. The export file must then carry the second
// rows' values: 3300 Eger and Bolt.
TEST_F(ExportAblakTest, ptgszlah_file_takes_the_address_rows_the_dialogs_were_left_on)
{
    db().exec("INSERT INTO system_ptgszla (IRSZAM, VAROS) VALUES ('7621', 'Pécs'), "
              "('3300', 'Eger')");
    db().exec("INSERT INTO system_penzatv (TULAJDONOS, VAROS) VALUES ('Pénztár', 'Pécs'), "
              "('Bolt', 'Eger')");
    nav::PtgszlahExportAblak ablak(db(), b);
    ablak.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ablak));
    const auto masodikSor = [] {
        auto* a = qobject_cast<nav::PtgszlahCimAblak*>(QApplication::activeModalWidget());
        ASSERT_TRUE(a);
        auto* sor = a->findChild<QComboBox*>();
        sor->setFocus();
        QTest::keyClick(sor, Qt::Key_Down);
        QTest::keyClick(sor, Qt::Key_Escape);
    };

    modalValasz(masodikSor);
    gomb(&ablak, "Adózó levelezési címe")->click();
    modalValasz(masodikSor);
    gomb(&ablak, "Pénzátvételi hely neve és címe")->click();
    EXPECT_EQ(ablak.findChildren<QComboBox*>().at(2)->currentText(), "Bolt");
    QTest::mouseClick(gomb(&ablak, "Adatfeladás elkészitése"), Qt::LeftButton);

    QFile f(QDir(exportMappa()).filePath("ptgszlah.xml"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(xml.contains("<mezo eazon=\"0A0001C018A\">3300</mezo>")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("<mezo eazon=\"0A0001C019A\">Eger</mezo>"));
    EXPECT_TRUE(xml.contains("<mezo eazon=\"0B0001B005A\">Bolt</mezo>"));
    EXPECT_EQ(m_uzenetek.texts(), QStringList{"Az PTGSZAH export file elkészült."});
}

// The chosen folder lies under a regular file, so it cannot be created. The export must report the
// file as unwritable and keep the row already in bizfej_work.
TEST_F(ExportAblakTest, ptgszlah_a_file_that_cannot_be_written_leaves_the_work_table)
{
    db().exec("INSERT INTO bizfej_work (KOD, DATUM) VALUES ('korábbi', '2023-05-01')");
    QFile akadaly(QDir(m_dir.path()).filePath("fajl"));
    ASSERT_TRUE(akadaly.open(QIODevice::WriteOnly));
    akadaly.close();
    nav::PtgszlahExportAblak ablak(db(), b);
    auto* mappa = szoveg(&ablak, exportMappa());
    ASSERT_TRUE(mappa);
    mappa->setText(QDir(m_dir.path()).filePath("fajl/alatta"));

    QTest::mouseClick(gomb(&ablak, "Adatfeladás elkészitése"), Qt::LeftButton);

    ASSERT_EQ(m_uzenetek.texts().size(), 1);
    EXPECT_TRUE(m_uzenetek.texts()[0].startsWith("A fájl nem írható: "))
        << m_uzenetek.texts()[0].toStdString();
    EXPECT_EQ(oszlop("bizfej_work", "KOD"), QStringList{"korábbi"});
}

// Enter ends a value and nothing else: no export, no folder picker, nothing typed lost.
TEST_F(ExportAblakTest, enter_in_every_field_of_the_export_windows_keeps_what_was_typed)
{
    // The folder typed into each window's folder field must not be created by Enter.
    const QString ujMappa = QDir(m_dir.path()).filePath("masik");
    struct Mezo {
        const char* kezdet; // the field's text at opening, to find it
        QString gepelt;
    };
    nav::PtgszlahExportAblak havi(db(), b);
    nav::EllenorzesiExportAblak audit(db(), b);
    const struct {
        QDialog* ablak;
        std::vector<Mezo> mezok;
    } ablakok[] = {
        {&havi, {{"ptgszlah.xml", "sajat.xml"}, {"", ujMappa}}},
        {&audit,
         {{"2016-00001", "2024-00001"}, {"2016-00100", "2024-00009"},
          {"nav_export_BSZ.xml", "sajat.xml"}, {"", ujMappa}}},
    };
    for (const auto& a : ablakok) {
        const QString nev = a.ablak->windowTitle();
        a.ablak->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(a.ablak));
        std::vector<QLineEdit*> szerkesztett;
        for (const Mezo& m : a.mezok) {
            // An empty kezdet means the folder field, which starts with the default export folder
            // as its text.
            QLineEdit* e = m.kezdet[0] ? szoveg(a.ablak, m.kezdet) : szoveg(a.ablak, exportMappa());
            ASSERT_TRUE(e) << m.kezdet;
            szerkesztett.push_back(e);
            e->setFocus();
            e->selectAll();
            QTest::keyClicks(e, m.gepelt);
        }
        QList<QWidget*> mezok;
        // Line edits inside date edits and combo boxes are skipped, because the date edits and
        // combo boxes themselves are pressed below.
        for (auto* e : a.ablak->findChildren<QLineEdit*>())
            if (!e->isReadOnly() && !qobject_cast<QAbstractSpinBox*>(e->parentWidget())
                && !qobject_cast<QComboBox*>(e->parentWidget()))
                mezok << e;
        for (auto* d : a.ablak->findChildren<QDateEdit*>())
            mezok << d;
        for (auto* c : a.ablak->findChildren<QComboBox*>())
            mezok << c;
        // Every typed field plus at least the two date edits must be among the fields pressed.
        ASSERT_GE(mezok.size(), int(a.mezok.size()) + 2);
        const auto datumok = a.ablak->findChildren<QDateEdit*>();
        const QString tol = datumok.at(0)->text();

        // Enter is pressed in every field. Any folder picker or other modal it opens is closed and
        // recorded, so the test fails instead of hanging.
        const QStringList nyitott = megnyitottAblakok([&] {
            for (QWidget* m : mezok)
                enter(m);
        });

        EXPECT_TRUE(nyitott.isEmpty()) << nev.toStdString() << ": "
                                       << nyitott.join('|').toStdString();
        EXPECT_TRUE(a.ablak->isVisible()) << nev.toStdString();
        for (size_t i = 0; i < a.mezok.size(); ++i)
            EXPECT_EQ(szerkesztett[i]->text(), a.mezok[i].gepelt) << nev.toStdString();
        EXPECT_EQ(datumok.at(0)->text(), tol) << nev.toStdString();
        EXPECT_TRUE(m_uzenetek.texts().isEmpty()) << m_uzenetek.texts().join('|').toStdString();
        EXPECT_FALSE(QDir(ujMappa).exists()) << nev.toStdString();
        // Hidden before the next window, so only one dialog is shown at a time.
        a.ablak->hide();
    }
}

} // namespace
