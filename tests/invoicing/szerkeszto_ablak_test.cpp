// The item editor windows of the three families driven as the user drives them: Enter in the
// fields and the barcode box, a typed cell saved by an OK clicked at once, the cash dates,
// the reverse-charge pop-up entry and header.
#include "RacsBeiras.h"
#include "SzamlaTesztAlap.h"

#include "invoicing/SzamlaLista.h"
#include "invoicing/windows/SzamlaSzerkesztoAblak.h"
#include "kozos/windows/TetelRacs.h"
#include "platform/text/Numbers.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace invoicing;
using namespace invoicing::windows;

namespace {

class SzerkesztoAblakTest : public SzamlaTesztAlap {
protected:
    SzerkesztoAblakTest()
    {
        db().exec(QStringLiteral("UPDATE `system` SET devkod = '00007', FAD_KOD = '00041'"));
        db().exec(QStringLiteral("UPDATE ugyfelek SET KAT_C = 15 WHERE KOD = '00001'"));
        db().exec(QStringLiteral(
            "INSERT INTO cikktorzs (KOD, NEV, AFA, KESZLET, ERTEK, ELADAR, EGYSEGAR, MEGYSEG, "
            "TIPUS, VONALKOD) VALUES ('FEK', 'Fékbetét', '27', 10, 12000, 2000, 1200, 'db', "
            "'C', '5901234')"));
    }

    std::unique_ptr<SzamlaSzerkeszto> szerkeszto(const SzamlaCsalad& c)
    {
        auto sz = SzamlaLista(db(), b, c).uj(QDate(2024, 3, 5));
        sz->vevoValasztas(vevoSor("00001"));
        sz->fej().arfolyam = c.deviza ? 400 : 1;
        return sz;
    }
    /// Pickers that count the customer pickers opened and take nothing.
    SzamlaValasztok szamlalok()
    {
        SzamlaValasztok v;
        v.vevo = [this](const QString&) {
            ++vevok;
            return std::optional<masterdata::Valasz>();
        };
        return v;
    }
    /// Shows the editor of a new invoice and lets the customer picker it starts with pass.
    void mutat(SzamlaSzerkesztoAblak& ablak)
    {
        ablak.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ablak));
        ASSERT_TRUE(QTest::qWaitFor([this] { return vevok == 1; }));
        vevok = 0;
    }

    int vevok = 0;
};

const SzamlaCsalad* const kCsaladok[] = {&SzamlaCsalad::belfoldi(), &SzamlaCsalad::devizas(),
                                         &SzamlaCsalad::fad()};

// A code scanned or typed into the barcode box and Enter: the current line takes the part and
// the grid the focus; nothing else happens (no button of the dialog is pressed).
TEST_F(SzerkesztoAblakTest, enter_in_the_barcode_box_fills_the_line_and_opens_no_customer_picker)
{
    for (bool olvaso : {true, false}) {
        SCOPED_TRACE(olvaso ? "olvasóval" : "olvasó nélkül");
        b.vonalkod_kereses = olvaso;
        auto sz = szerkeszto(SzamlaCsalad::fad());
        SzamlaSzerkesztoAblak ablak(*sz, szamlalok());
        mutat(ablak);
        QTest::mouseClick(ablak.vonalkod(), Qt::LeftButton);
        QTest::keyClicks(ablak.vonalkod(), QStringLiteral("59012"));

        QTest::keyClick(ablak.vonalkod(), Qt::Key_Return);
        QTest::qWait(50);

        EXPECT_EQ(vevok, 0);
        EXPECT_EQ(sz->tetelek()[0].cikkszam, QStringLiteral("FEK"));
        EXPECT_EQ(QApplication::focusWidget(), ablak.racs());
        EXPECT_EQ(std::make_pair(ablak.racs()->sor(), ablak.racs()->oszlop()),
                  std::make_pair(0, ablak.racs()->modell()->oszlop(QStringLiteral("KESZLET"))));
        EXPECT_TRUE(ablak.isVisible());
        ablak.megszakitas();
    }
    b.vonalkod_kereses = false;
}

// Enter in any field of the header only moves on: no button of the dialog is its default, so
// no picker opens, nothing is saved and nothing typed is lost.
TEST_F(SzerkesztoAblakTest, enter_in_every_field_presses_no_button)
{
    for (const SzamlaCsalad* cs : kCsaladok) {
        SCOPED_TRACE(cs->fajta.toStdString());
        auto sz = szerkeszto(*cs);
        SzamlaSzerkesztoAblak ablak(*sz, szamlalok());
        mutat(ablak);
        for (QPushButton* g : ablak.findChildren<QPushButton*>())
            EXPECT_FALSE(g->isDefault() || g->autoDefault()) << g->text().toStdString();
        for (QLineEdit* mezo : ablak.findChildren<QLineEdit*>()) {
            if (!mezo->isVisible() || mezo->isReadOnly() || !mezo->isEnabled())
                continue;
            const QString volt = mezo->text();
            mezo->setFocus();

            QTest::keyClick(mezo, Qt::Key_Return);
            QTest::qWait(10);

            EXPECT_EQ(vevok, 0) << mezo->parentWidget()->metaObject()->className();
            EXPECT_TRUE(ablak.isVisible());
            EXPECT_EQ(mezo->text(), volt);
        }
        EXPECT_EQ(SzamlaTar(db(), *cs).fej(sz->fej().id)->kod, QStringLiteral("9999-00001"));
        ablak.megszakitas();
    }
}

// A value typed into a cell, one Enter and the OK clicked at once: the typed value is saved,
// whether the cell editor was opened with F2 or by typing.
TEST_F(SzerkesztoAblakTest, a_typed_value_one_enter_and_an_immediate_ok_save_the_typed_value)
{
    struct Mezo {
        const char* nev;
        const char* oszlop; ///< the stored column
        double ertek;
    };
    for (const SzamlaCsalad* cs : kCsaladok) {
        const Mezo mezok[] = {{"KESZLET", "KESZLET", 1},
                              {cs->forditottAfa ? "LISTAAR" : "EGYSEGAR", "EGYSEGAR", 150}};
        for (const Mezo& m : mezok) {
            for (bool f2 : {true, false}) {
                SCOPED_TRACE(cs->fajta.toStdString() + " " + m.nev + (f2 ? " F2" : ""));
                auto sz = szerkeszto(*cs);
                sz->kitoltes();
                sz->tetelek()[0] = tetel("OLAJ", 3, 200, true, 90, cs->forditottAfa ? 0 : 27);
                sz->tetelek()[0].listaar = 200;
                SzamlaSzerkesztoAblak ablak(*sz, szamlalok());
                mutat(ablak);
                kozos::windows::TetelRacs* racs = ablak.racs();
                racs->setFocus();
                racs->kijeloles(0, racs->modell()->oszlop(QString::fromLatin1(m.nev)));
                const QString szoveg = platform::formatNumber(m.ertek, -1);
                // F2 opens the cell editor, or the first key typed does
                if (f2)
                    QTest::keyClick(racs, Qt::Key_F2);
                else
                    QTest::keyClicks(racs, szoveg.left(1));
                QWidget* cella = QApplication::focusWidget();
                ASSERT_TRUE(cella && cella != racs) << "no cell editor opened";
                QTest::keyClicks(cella, f2 ? szoveg : szoveg.mid(1));

                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                QTest::mouseClick(ablak.okGomb(), Qt::LeftButton);

                ASSERT_EQ(ablak.result(), QDialog::Accepted)
                    << uzenetek.texts().join(u'|').toStdString();
                const auto sorok = SzamlaTar(db(), *cs).tetelek(sz->fej().kod);
                ASSERT_EQ(sorok.size(), 1);
                const SzamlaTetel& t = sorok[0];
                EXPECT_DOUBLE_EQ(QByteArray(m.oszlop) == "KESZLET" ? t.keszlet : t.egysegar,
                                 m.ertek);
            }
        }
    }
}

// Entering the issue or the due date of a cash invoice shows the delivery date in it in the
// domestic and foreign-currency editors; the reverse-charge editor keeps a typed date (only
// leaving its delivery date moves the other two).
TEST_F(SzerkesztoAblakTest, entering_a_cash_invoices_dates_takes_the_delivery_date_as_the_family_says)
{
    const QDate telj(2024, 3, 5);
    const QDate gepelt(2024, 3, 8);
    for (const SzamlaCsalad* cs : kCsaladok) {
        for (bool hatarido : {false, true}) {
            SCOPED_TRACE(cs->fajta.toStdString() + (hatarido ? " határidő" : " kelte"));
            auto sz = szerkeszto(*cs);
            sz->kitoltes();
            sz->tetelek()[0] = tetel("", 1, 100, false, 0, cs->forditottAfa ? 0 : 27);
            sz->fej().fizmod = QStringLiteral("Készpénz");
            sz->fej().datum = sz->fej().teljDat = sz->fej().fizHat = telj;
            SzamlaSzerkesztoAblak ablak(*sz, szamlalok());
            mutat(ablak);
            QDateEdit* mezo = hatarido ? ablak.fizetesiHatarido() : ablak.datum();
            mezo->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(mezo, QStringLiteral("2024.03.08."));
            ASSERT_EQ(mezo->date(), gepelt);
            QTest::mouseClick(ablak.racs()->viewport(), Qt::LeftButton, {},
                              ablak.racs()->visualRect(ablak.racs()->model()->index(0, 3)).center());

            mezo->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();

            const QDate varhato = cs->keszpenzDatumBelepes ? telj : gepelt;
            EXPECT_EQ(mezo->date(), varhato);
            ablak.ok();
            ASSERT_EQ(ablak.result(), QDialog::Accepted)
                << uzenetek.texts().join(u'|').toStdString();
            const SzamlaFej f = *SzamlaTar(db(), *cs).fej(sz->fej().id);
            EXPECT_EQ(hatarido ? f.fizHat : f.datum, varhato);
        }
    }
    EXPECT_FALSE(SzamlaCsalad::fad().keszpenzDatumBelepes);
}

// "Tételsor törlése" is an entry of the reverse-charge editor's pop-up menu with Del; Del
// clears a line only on the grid, in a field it deletes a character.
TEST_F(SzerkesztoAblakTest, the_reverse_charge_pop_up_menu_clears_a_line_also_with_del)
{
    for (const SzamlaCsalad* cs : kCsaladok) {
        auto sz = szerkeszto(*cs);
        SzamlaSzerkesztoAblak ablak(*sz, {});
        bool van = false;
        for (QAction* a : ablak.actions())
            van |= a->text() == QStringLiteral("Tételsor törlése");
        EXPECT_EQ(van, cs->forditottAfa) << cs->fajta.toStdString();
        for (QPushButton* g : ablak.findChildren<QPushButton*>())
            EXPECT_NE(g->text(), QStringLiteral("Tételsor törlése"));
    }
    auto sz = szerkeszto(SzamlaCsalad::fad());
    sz->kitoltes();
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(sz->vonalkodBevitel(i, QStringLiteral("5901234")));
    SzamlaSzerkesztoAblak ablak(*sz, {});
    ablak.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ablak));
    kozos::windows::TetelRacs* racs = ablak.racs();

    // the pop-up menu opened on the grid
    racs->setFocus();
    racs->kijeloles(0, 3);
    QStringList menu;
    QTimer::singleShot(50, &ablak, [&menu] {
        auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(m);
        QAction* torles = nullptr;
        for (QAction* a : m->actions()) {
            menu << a->text() + u'|' + a->shortcut().toString();
            if (a->text() == QStringLiteral("Tételsor törlése"))
                torles = a;
        }
        if (!torles) {
            m->close();
            return;
        }
        m->setActiveAction(torles);
        QTest::keyClick(m, Qt::Key_Return);
    });
    const QPoint hely = racs->visualRect(racs->model()->index(0, 3)).center();
    QContextMenuEvent esemeny(QContextMenuEvent::Mouse, hely, racs->viewport()->mapToGlobal(hely));
    QApplication::sendEvent(racs->viewport(), &esemeny);

    EXPECT_TRUE(menu.contains(QStringLiteral("Tételsor törlése|Del"))) << menu.join(u' ').toStdString();
    EXPECT_DOUBLE_EQ(sz->tetelek()[0].keszlet, 0);
    EXPECT_EQ(sz->tetelek()[0].nev, QString());
    EXPECT_DOUBLE_EQ(sz->fej().szamlft, 2000);

    // Del in the barcode box edits the box
    ablak.vonalkod()->setFocus();
    QTest::keyClicks(ablak.vonalkod(), QStringLiteral("59"));
    QTest::keyClick(ablak.vonalkod(), Qt::Key_Home);
    QTest::keyClick(ablak.vonalkod(), Qt::Key_Delete);
    EXPECT_EQ(ablak.vonalkod()->text(), QStringLiteral("9"));
    EXPECT_DOUBLE_EQ(sz->tetelek()[1].keszlet, 1);

    // Del on the grid clears the line under the cursor
    racs->setFocus();
    racs->kijeloles(1, 3);
    QTest::keyClick(racs, Qt::Key_Delete);
    EXPECT_DOUBLE_EQ(sz->tetelek()[1].keszlet, 0);
    EXPECT_EQ(ablak.brutto()->text(), QStringLiteral("0,00"));
}

// The reverse-charge header has no note field; the note stored on the invoice stays.
TEST_F(SzerkesztoAblakTest, only_the_reverse_charge_header_has_no_note)
{
    for (const SzamlaCsalad* cs : kCsaladok) {
        SCOPED_TRACE(cs->fajta.toStdString());
        auto sz = szerkeszto(*cs);
        sz->fej().megjegyzes = QStringLiteral("Hátsó ajtó");
        sz->kitoltes();
        sz->tetelek()[0] = tetel("", 1, 100, false, 0, cs->forditottAfa ? 0 : 27);
        SzamlaSzerkesztoAblak ablak(*sz, {});
        ablak.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ablak));
        bool felirat = false;
        for (QLabel* l : ablak.findChildren<QLabel*>())
            felirat |= l->isVisible() && l->text() == QStringLiteral("Megjegyzés");
        bool mezo = false;
        for (QPlainTextEdit* e : ablak.findChildren<QPlainTextEdit*>())
            mezo |= e->isVisible();

        EXPECT_EQ(felirat, !cs->forditottAfa);
        EXPECT_EQ(mezo, !cs->forditottAfa);
        ablak.ok();
        ASSERT_EQ(ablak.result(), QDialog::Accepted) << uzenetek.texts().join(u'|').toStdString();
        EXPECT_EQ(SzamlaTar(db(), *cs).fej(sz->fej().id)->megjegyzes, QStringLiteral("Hátsó ajtó"));
    }
}

} // namespace
