/*
 * Tests the catalogue window, which shows a parts grid and a labour grid side by side, each with
 * its own search, filters, buttons and spreadsheet page. The fixture seeds three parts, three
 * labour items and two customs codes, and sets the breadcrumb to "->Számla ->". Each test
 * registers modalValasz handlers first, then opens the window with megnyitas() or valasztas(); the
 * handler acts inside the open window and closes it, and the test afterwards checks the answer,
 * the breadcrumb, the shown messages and the stored rows. Nested handlers drive the entry dialogs
 * opened from the window in the same way.
 */
#include "masterdata/windows/KezeloOszlop.h"
#include "masterdata/windows/KurzorRacs.h"
#include "masterdata/windows/CikkBevitel.h"
#include "masterdata/windows/KatalogusAblak.h"
#include "masterdata/windows/KatalogusAblakMunkak.h"
#include "masterdata/windows/MunkaBevitel.h"
#include "masterdata/windows/XlsRacs.h"
#include "app/windows/Fooldal.h"
#include "support/AblakMeret.h"
#include "support/ModalValasz.h"
#include "TorzsAblakTeszt.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

using namespace masterdata;
using namespace masterdata::windows;

namespace {

// Returns the active modal widget cast to T. A wrong or missing window fails the expectation,
// naming the object that is open instead (or "nincs ablak"), and returns null.
template <typename T>
T* nyitott()
{
    QWidget* w = QApplication::activeModalWidget();
    auto* d = qobject_cast<T*>(w);
    EXPECT_NE(d, nullptr) << (w ? qPrintable(w->objectName()) : "nincs ablak");
    return d;
}

QString mezo(BeviteliAblak* d, const char* oszlop)
{
    return d->szoveg(oszlop);
}

// Sets the text directly without key events; a column whose editor is neither a line edit nor a
// combo box is skipped silently.
void beir(BeviteliAblak* d, const char* oszlop, const QString& szoveg)
{
    if (auto* e = qobject_cast<QLineEdit*>(d->szerkeszto(oszlop)))
        e->setText(szoveg);
    else if (auto* c = qobject_cast<QComboBox*>(d->szerkeszto(oszlop)))
        c->setCurrentText(szoveg);
}

// Types a text key by key; QTest::keyClicks takes only ASCII.
void gepel(QWidget* w, const QString& szoveg)
{
    // Each character goes out as one key event: the upper-case code point as key and the character
    // itself as text, e.g. 'é' is sent as the key of 'É' with text "é".
    for (const QChar c : szoveg)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key(c.toUpper().unicode()), QString(c),
                            Qt::NoModifier);
}

// Empty when no child of the window has the focus.
QString fokuszban(QWidget* d)
{
    return d->focusWidget() ? d->focusWidget()->objectName() : QString();
}

} // namespace

class KatalogusAblakTest : public TorzsAblakTeszt {
protected:
    void adatok() override
    {
        b.kell_hang = true;
        // The catalogue tests check that the window puts this text back after closing.
        sor.beallit("->Számla ->");
        // Codes 00121 to 00123 are the highest part codes, so an automatic new code is 00124; only
        // 00123 has VAT 5 and type B.
        db.exec("INSERT INTO cikktorzs (KOD, NEV, AFA, ELADAR, TIPUS) VALUES "
                "('00121', 'Olajszűrő', '27', 1000, 'A'), ('00122', 'Fékbetét', '27', 8000, 'A'),"
                "('00123', 'Ablaktörlő', '5', 2000, 'B')");
        // KESZLET holds the norm time. 00001 belongs to part 00121 and the other two to 00122;
        // 00003 is typed 'A', which the modify test expects to be saved as 'M'.
        db.exec("INSERT INTO munkatorzs (KOD, AGCIKKSZAM, NEV, AFA, ELADAR, KESZLET, TIPUS) "
                "VALUES ('00001', '00121', 'Olajcsere', '27', 10000, 1.5, 'M'),"
                "('00002', '00122', 'Fékcsere', '27', 12000, 2, 'M'),"
                "('00003', '00122', 'Féktárcsa csere', '27', 12000, 3, 'A')");
        // Customs codes for the VTSZ test, which types the prefix "842" to reach 8421.
        tolt(db, "itjsztj", {{"8421", "Szűrő"}, {"8708", "Alkatrész"}});
    }

    KatalogusAblak& k() { return ablakok->katalogus(); }
    // The labour side of the catalogue: its grid, search boxes, buttons and spreadsheet page.
    KatalogusAblakMunkak* m() { return k().munkaSav(); }
    QString ertek(const QString& sql) { return db.scalar(sql).toString(); }
};

TEST_F(KatalogusAblakTest, the_answer_names_the_table_of_the_grid_that_last_had_the_focus)
{
    // Enter or Esc in either grid, Kilépés with either grid focused last, Alt+Enter in the labour
    // grid, and Mégse.
    enum class Lepes { EnterAnyag, EnterMunka, EscAnyag, EscMunka, KilepesMunka,
                       KilepesMunkaUtanAnyag, AltEnterMunka, Megse };
    struct Eset {
        Lepes lepes;
        const char* szo;
        bool elfogadva;
        const char* kod;
        const char* betuk;
    } esetek[] = {
        {Lepes::EnterAnyag, "anyag", true, "00122", "00122"},
        {Lepes::EnterMunka, "munka", true, "00003", "00003"},
        {Lepes::EscAnyag, "anyag", false, "", "xxx"},
        {Lepes::EscMunka, "munka", false, "", "xxx"},
        {Lepes::KilepesMunka, "munka", true, "00003", "00003"},
        {Lepes::KilepesMunkaUtanAnyag, "anyag", true, "00122", "00122"},
        // Alt+Enter leaves the search text as it stands.
        {Lepes::AltEnterMunka, "munka", true, "00003", "fék"},
        {Lepes::Megse, "anyag", false, "", "xxx"},
    };
    // Every case starts on the same rows, with an empty search text and an empty mkodverem.
    for (const Eset& e : esetek) {
        k().kurzor().keresPontosan("KOD", "00122");
        k().munkak().keresPontosan("KOD", "00003");
        k().setBetuk({});
        b.mkodverem.clear();
        QString kozben;
        modalValasz([&] {
            KurzorRacs* anyag = k().racs();
            KurzorRacs* munka = m()->DBGrid2();
            // The grid named by the expected word gets the focus first, so the breadcrumb and the
            // answer can follow it.
            const bool munkaval = QString(e.szo) == "munka";
            (munkaval ? munka : anyag)->setFocus();
            // While the window is open the breadcrumb shows the word of the focused grid.
            kozben = sor.szoveg();
            switch (e.lepes) {
            case Lepes::EnterAnyag:
                QTest::keyClick(anyag, Qt::Key_Return);
                break;
            case Lepes::EnterMunka:
                QTest::keyClick(munka, Qt::Key_Return);
                break;
            case Lepes::EscAnyag:
                QTest::keyClick(anyag, Qt::Key_Escape);
                break;
            case Lepes::EscMunka:
                QTest::keyClick(munka, Qt::Key_Escape);
                break;
            case Lepes::KilepesMunka:
                k().kilepes()->click();
                break;
            case Lepes::KilepesMunkaUtanAnyag:
                munka->setFocus();
                // The parts grid is focused last, so the answer names the part even though the
                // labour grid had the focus before.
                anyag->setFocus();
                k().kilepes()->click();
                break;
            case Lepes::AltEnterMunka:
                k().setBetuk("fék");
                QTest::keyClick(munka, Qt::Key_Return, Qt::AltModifier);
                break;
            case Lepes::Megse:
                k().kezelo()->megse->click();
                break;
            }
        });

        // Opens the catalogue, which the handler above closes, and returns its answer.
        const KatalogusValasz v = k().valasztas();

        // The case number is added to each failure message so a failing row of the table can be
        // found.
        const QString eset = QString("%1").arg(int(e.lepes));
        EXPECT_EQ(v.szo(), e.szo) << qPrintable(eset);
        EXPECT_EQ(kozben, e.szo) << "the breadcrumb shows the word " << qPrintable(eset);
        EXPECT_EQ(v.valasz.elfogadva, e.elfogadva) << qPrintable(eset);
        EXPECT_EQ(v.valasz.kod, e.kod) << qPrintable(eset);
        EXPECT_EQ(v.valasz.betuk, QString::fromUtf8(e.betuk)) << qPrintable(eset);
        // An accepted labour answer carries the whole row, here the one with code 00003.
        if (v.munka() && e.elfogadva) {
            EXPECT_EQ(v.valasz.sor.value("NEV").toString(), "Féktárcsa csere");
        }
        EXPECT_EQ(sor.szoveg(), "->Számla ->") << qPrintable(eset);
        EXPECT_EQ(b.mkodverem, "00122") << qPrintable(eset);
        EXPECT_EQ(k().kurzor().foindex(), 1);
    }
}

TEST_F(KatalogusAblakTest, keys_in_each_grid_search_its_own_table)
{
    QStringList lepesek;
    modalValasz([&] {
        KurzorRacs* anyag = k().racs();
        KurzorRacs* munka = m()->DBGrid2();
        // "ol" finds Olajszűrő (00121); the added 'q' makes a search that finds nothing, which
        // empties the search text, keeps the cursor and records a "nincs" sound.
        QTest::keyClicks(anyag, "ol");
        lepesek << k().betuk() + '=' + k().kurzor().kod();
        QTest::keyClick(anyag, 'q');
        lepesek << k().betuk() + '=' + k().kurzor().kod();
        // gepel is used because "fékcs" holds a non-ASCII letter; it finds 00002 (Fékcsere), and
        // the following 'z' misses in the same way.
        gepel(munka, "fékcs");
        lepesek << m()->mbetuk()->text() + '=' + k().munkak().kod();
        QTest::keyClick(munka, 'z');
        lepesek << m()->mbetuk()->text() + '=' + k().munkak().kod();
        // Enter in the labour search box searches the text as typed.
        m()->mbetuk()->setText("féktár");
        QTest::keyClick(m()->mbetuk(), Qt::Key_Return);
        lepesek << m()->mbetuk()->text() + '=' + k().munkak().kod();
        // The answer word names the labour table, the side used last.
        lepesek << k().valaszSzo();
        k().kezelo()->megse->click();
    });

    k().megnyitas();

    EXPECT_EQ(lepesek, (QStringList{"ol=00121", "=00121", "fékcs=00002", "=00002",
                                    "féktár=00003", "munka"}));
    EXPECT_EQ(hangok, (QStringList{"nincs", "nincs"}));
}

TEST_F(KatalogusAblakTest, a_new_part_gets_the_next_code_and_its_defaults_only_when_saved)
{
    // With automatic codes on, a new part gets the next free code.
    b.auto_cikkszam = true;
    QStringList uj;
    QString javitasFokusz;
    int szurve = 0;
    modalValasz([&] {
        // The filter "fék" leaves only Fékbetét, as szurve then shows.
        k().kezelo()->mszuro->setText("fék");
        QTest::keyClick(k().kezelo()->mszuro, Qt::Key_Return);
        szurve = k().racs()->model()->rowCount();
        modalValasz([&] {
            auto* d = nyitott<CikkBevitel>();
            // Code 00124, VAT 27, unit db, type A and the focus on KOD are filled in when the
            // dialog opens.
            uj << mezo(d, "KOD") << mezo(d, "AFA") << mezo(d, "MEGYSEG") << mezo(d, "TIPUS")
               << fokuszban(d);
            beir(d, "NEV", "Gyújtógyertya");
            beir(d, "ELADAR", "1500");
            d->okGomb()->click();
        });
        // The Új button clears the filter, so afterwards the grid shows all four parts.
        k().kezelo()->uj->click();
        // Ins of the grid's menu (a shortcut: the window must be active again); cancelled,
        // nothing is stored.
        k().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&k()));
        modalValasz([&] { nyitott<CikkBevitel>()->megseGomb()->click(); });
        // Ins is a shortcut of the grid's menu, hence the window had to be active again; the
        // dialog is cancelled and nothing is stored.
        QTest::keyClick(k().racs(), Qt::Key_Insert);
        modalValasz([&] {
            auto* d = nyitott<CikkBevitel>();
            javitasFokusz = fokuszban(d) + ' ' + mezo(d, "KOD");
            d->megseGomb()->click();
        });
        // Javítás edits the newly saved row: its code is shown and the focus starts on NEV.
        k().kezelo()->javitas->click();
        k().kezelo()->megse->click();
    });

    k().megnyitas();

    EXPECT_EQ(szurve, 1);
    EXPECT_EQ(uj, (QStringList{"00124", "27", "db", "A", "KOD"}));
    EXPECT_EQ(javitasFokusz, "NEV 00124");
    EXPECT_EQ(k().kezelo()->mszuro->text(), "");
    EXPECT_EQ(k().racs()->model()->rowCount(), 4);
    EXPECT_EQ(ertek("SELECT CONCAT_WS('|', NEV, AFA, MEGYSEG, TIPUS, ELADAR) FROM cikktorzs "
                    "WHERE KOD = '00124'"),
              "Gyújtógyertya|27|db|A|1500");
    // Four parts: the cancelled Ins added no row.
    EXPECT_EQ(ertek("SELECT COUNT(*) FROM cikktorzs"), "4");
    EXPECT_TRUE(uzenetek.texts().isEmpty());
}

TEST_F(KatalogusAblakTest, a_failed_automatic_code_is_said_and_left_to_the_user)
{
    b.auto_cikkszam = true;
    // With this hand-numbered row present the automatic code cannot be generated, as the expected
    // message shows.
    db.exec("INSERT INTO cikktorzs (KOD, NEV) VALUES ('AB123', 'Kézi kód')");
    QString kod;
    modalValasz([&] {
        modalValasz([&] {
            auto* d = nyitott<CikkBevitel>();
            // The '|' shows that the code field is left empty for the user.
            kod = mezo(d, "KOD") + '|';
            beir(d, "KOD", "00200");
            beir(d, "NEV", "Kézzel számozott");
            d->okGomb()->click();
        });
        k().kezelo()->uj->click();
        k().kezelo()->megse->click();
    });

    k().megnyitas();

    EXPECT_EQ(uzenetek.texts(),
              QStringList{"Nem tud a program sorszámot generálni.\r\rKézzel kell kitölteni."});
    EXPECT_EQ(kod, "|");
    EXPECT_EQ(ertek("SELECT NEV FROM cikktorzs WHERE KOD = '00200'"), "Kézzel számozott");
}

TEST_F(KatalogusAblakTest, a_hand_typed_code_of_another_row_is_warned_about_on_leaving_it)
{
    QStringList uzenetekLepesenkent;
    const auto lepes = [&] {
        uzenetekLepesenkent << QString::number(uzenetek.texts().size());
    };
    modalValasz([&] {
        modalValasz([&] {
            // A new part typed with the code of 00121 is warned about when Enter leaves the field.
            auto* d = nyitott<CikkBevitel>();
            QWidget* kod = d->szerkeszto("KOD");
            QTest::keyClicks(kod, "00121");
            QTest::keyClick(kod, Qt::Key_Return);
            lepes();
            d->megseGomb()->click();
        });
        k().kezelo()->uj->click();
        k().kurzor().keresPontosan("KOD", "00122");
        modalValasz([&] {
            auto* d = nyitott<CikkBevitel>();
            QWidget* kod = d->szerkeszto("KOD");
            kod->setFocus();
            QTest::keyClick(kod, Qt::Key_Return); // its own code: no warning
            lepes();
            // The spaces around the code are ignored in the comparison, so this warns as well.
            beir(d, "KOD", " 00121 ");
            kod->setFocus();
            QTest::keyClick(kod, Qt::Key_Return);
            lepes();
            d->megseGomb()->click();
        });
        k().kezelo()->javitas->click();
        k().kezelo()->megse->click();
    });

    k().megnyitas();

    // The count of messages after each step: the first duplicate, its own code (no new message),
    // and the padded duplicate.
    EXPECT_EQ(uzenetekLepesenkent, (QStringList{"1", "1", "2"}));
    EXPECT_EQ(uzenetek.texts(),
              (QStringList{"Ez a cikkszám már létezik.", "Ez a cikkszám már létezik."}));
    // Both dialogs were cancelled, so the code is still stored only once.
    EXPECT_EQ(ertek("SELECT COUNT(*) FROM cikktorzs WHERE KOD = '00121'"), "1");
}

TEST_F(KatalogusAblakTest, labour_of_one_part_follows_the_part_and_numbers_from_all_labour)
{
    b.auto_cikkszam = true;
    QStringList lepesek;
    QStringList dialogus;
    modalValasz([&] {
        // Records the button's caption and the number of labour rows shown.
        const auto allapot = [&] {
            lepesek << m()->kotesGomb()->text() + ' '
                           + QString::number(m()->DBGrid2()->model()->rowCount());
        };
        k().kurzor().keresPontosan("KOD", "00122");
        // After the click the labour grid lists only the part's labour: two rows for 00122, and
        // one after moving to 00121.
        m()->kotesGomb()->click();
        allapot();
        k().kurzor().keresPontosan("KOD", "00121");
        allapot();
        modalValasz([&] {
            auto* d = nyitott<MunkaBevitel>();
            // A new labour item is preset with the current part's code and the next code 00004,
            // counted over all labour rather than the part's own.
            dialogus << mezo(d, "AGCIKKSZAM") << mezo(d, "KOD") << mezo(d, "AFA")
                     << mezo(d, "MEGYSEG") << mezo(d, "TIPUS") << fokuszban(d);
            beir(d, "NEV", "Szűrőház tisztítás");
            beir(d, "ELADAR", "9000");
            // Typed with a decimal comma; the check below shows it stored as 0.5.
            beir(d, "KESZLET", "0,5");
            d->okGomb()->click();
        });
        m()->kezelo()->uj->click();
        allapot();
        // The new item is current and the answer word names the labour table.
        lepesek << k().munkak().kod() + ' ' + k().valaszSzo();
        // Clicking again shows all labour again: four rows.
        m()->kotesGomb()->click();
        allapot();
        k().kezelo()->megse->click();
    });

    k().megnyitas();

    EXPECT_EQ(lepesek, (QStringList{"Az összes munkatevékenység 2", "Az összes munkatevékenység 1",
                                    "Az összes munkatevékenység 2", "00004 munka",
                                    "Adott anyag munkái 4"}));
    EXPECT_EQ(dialogus, (QStringList{"00121", "00004", "27", "óra", "M", "NEV"}));
    EXPECT_EQ(ertek("SELECT CONCAT_WS('|', AGCIKKSZAM, NEV, AFA, MEGYSEG, TIPUS, ELADAR, KESZLET) "
                    "FROM munkatorzs WHERE KOD = '00004'"),
              "00121|Szűrőház tisztítás|27|óra|M|9000|0.5");
}

TEST_F(KatalogusAblakTest, labour_numbers_show_a_decimal_comma_and_read_either_separator)
{
    struct Eset {
        double normaido;
        double ar;
        const char* latszik; // norm time | price in the dialog
        const char* gepelt;
        const char* tarolt;
        const char* racsban; // the norm time column of the grid after the save
    } esetek[] = {
        {0.5, 9000, "0,5|9000", "0.75", "0.75", "0,75"},
        {1.5, 12000.5, "1,5|12000,5", "2,25", "2.25", "2,25"},
        {2, 10000, "2|10000", "1 234,5", "1234.5", "1 234,50"},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.gepelt);
        // The two values bind to the placeholders in order.
        db.exec("UPDATE munkatorzs SET KESZLET = ?, ELADAR = ? WHERE KOD = '00001'",
                {e.normaido, e.ar});
        QString latszik;
        QString racsban;
        modalValasz([&] {
            // Rereads the labour cursor so the dialog shows the values just written.
            k().munkak().frissit();
            k().munkak().keresPontosan("KOD", "00001");
            modalValasz([&] {
                auto* d = nyitott<MunkaBevitel>();
                latszik = mezo(d, "KESZLET") + '|' + mezo(d, "ELADAR");
                beir(d, "KESZLET", e.gepelt);
                d->okGomb()->click();
            });
            m()->kezelo()->javitas->click();
            const QAbstractItemModel* racs = m()->DBGrid2()->model();
            // Searches the column headed "N.idő" in the row whose first column is 00001; e.g. a
            // stored 1234.5 shows there as "1 234,50".
            for (int c = 0; c < racs->columnCount(); ++c)
                for (int r = 0; r < racs->rowCount(); ++r)
                    if (racs->headerData(c, Qt::Horizontal).toString() == "N.idő"
                        && racs->index(r, 0).data().toString() == "00001")
                        racsban = racs->index(r, c).data().toString();
            k().kezelo()->megse->click();
        });

        k().megnyitas();

        EXPECT_EQ(latszik, e.latszik);
        EXPECT_EQ(ertek("SELECT KESZLET FROM munkatorzs WHERE KOD = '00001'"), e.tarolt);
        EXPECT_EQ(racsban, e.racsban);
    }
}

TEST_F(KatalogusAblakTest, a_modified_labour_item_is_saved_as_labour_and_delete_asks_first)
{
    // The first delete question is answered No; the second gets Yes, as the comments at the two
    // clicks show.
    uzenetek.answerNext(platform::ui::Answer::No);
    QString tipus;
    modalValasz([&] {
        k().munkak().keresPontosan("KOD", "00003");
        modalValasz([&] {
            auto* d = nyitott<MunkaBevitel>();
            tipus = mezo(d, "TIPUS");
            d->okGomb()->click();
        });
        m()->kezelo()->javitas->click();
        tipus += ' ' + ertek("SELECT TIPUS FROM munkatorzs WHERE KOD = '00003'");
        m()->kezelo()->torles->click(); // No
        m()->kezelo()->torles->click(); // Yes
        k().kezelo()->megse->click();
    });

    k().megnyitas();

    EXPECT_EQ(tipus, "M M");
    EXPECT_EQ(uzenetek.texts(), (QStringList{" Valóban akarja törölni az adatsort ?",
                                             " Valóban akarja törölni az adatsort ?"}));
    // Only 00003 is deleted, and no part row is touched.
    EXPECT_EQ(ertek("SELECT GROUP_CONCAT(KOD ORDER BY KOD) FROM munkatorzs"), "00001,00002");
    EXPECT_EQ(ertek("SELECT COUNT(*) FROM cikktorzs"), "3");
}

TEST_F(KatalogusAblakTest, the_vtsz_button_picks_a_code_from_the_vtsz_register)
{
    QStringList lepesek;
    modalValasz([&] {
        k().kurzor().keresPontosan("KOD", "00121");
        modalValasz([&] {
            auto* d = nyitott<CikkBevitel>();
            // A partial code; the button opens the customs-code register positioned on the first
            // matching code.
            beir(d, "ITJSZTJ", "842");
            modalValasz([&] {
                auto* lista = nyitott<RegisterAblak>();
                lepesek << lista->objectName() + ' ' + lista->kurzor().kod();
                lista->kezelo()->ok->click();
            });
            // OK in the register writes 8421 back into the field and returns the focus to it.
            d->vtszGomb()->click();
            lepesek << mezo(d, "ITJSZTJ") + ' ' + fokuszban(d);
            modalValasz([&] { nyitott<RegisterAblak>()->kezelo()->megse->click(); });
            // Cancelling the register leaves the field as it was.
            d->vtszGomb()->click();
            lepesek << mezo(d, "ITJSZTJ");
            d->okGomb()->click();
        });
        k().kezelo()->javitas->click();
        k().kezelo()->megse->click();
    });

    k().megnyitas();

    EXPECT_EQ(lepesek, (QStringList{"TFitjsztj 8421", "8421 ITJSZTJ", "8421"}));
    EXPECT_EQ(ertek("SELECT ITJSZTJ FROM cikktorzs WHERE KOD = '00121'"), "8421");
}

TEST(KatalogusMenuTest, the_main_menu_opens_the_catalogue_and_gets_its_breadcrumb_back)
{
    ScriptedMessages uzenetek;
    // The main window gets a temporary folder, so it opens with nothing stored.
    QTemporaryDir mappa;
    app::Fooldal fooldal{mappa.path()};
    QAction* menupont = nullptr;
    for (QAction* a : fooldal.findChildren<QAction*>()) {
        // The catalogue is found by its menu item's text.
        if (a->text() == QString::fromUtf8("&Cikktörzs,föraktár készlet"))
            menupont = a;
    }
    ASSERT_NE(menupont, nullptr);
    QString ablak;
    QString kozben;
    modalValasz([&] {
        auto* k = nyitott<KatalogusAblak>();
        ablak = k->objectName() + ' ' + k->windowTitle();
        // A picture of the window for a look by eye when asked for.
        if (const QByteArray kepMappa = qgetenv("MUHELY_KEPERNYOKEP"); !kepMappa.isEmpty())
            k->grab().save(QString::fromLocal8Bit(kepMappa) + "/Tfforaktar.png");
        // While the catalogue is open the main window's breadcrumb shows "anyag"; after closing it
        // shows "->" again.
        kozben = fooldal.muveletsor().szoveg();
        k->kezelo()->megse->click();
    });

    menupont->trigger();

    EXPECT_EQ(ablak, "KatalogusAblak Anyagok, tevékenységek");
    EXPECT_EQ(kozben, "anyag");
    EXPECT_EQ(fooldal.muveletsor().szoveg(), "->");
}

TEST_F(KatalogusAblakTest, the_labour_dialog_starts_on_the_code_while_it_is_empty)
{
    // With automatic codes off a new labour item has an empty code, so the dialog starts there; an
    // edited one starts on NEV.
    b.auto_cikkszam = false;
    QStringList fokuszok;
    modalValasz([&] {
        k().munkak().keresPontosan("KOD", "00001");
        for (QPushButton* g : {m()->kezelo()->uj, m()->kezelo()->javitas}) {
            modalValasz([&] {
                auto* d = nyitott<MunkaBevitel>();
                fokuszok << mezo(d, "KOD") + ' ' + fokuszban(d);
                d->megseGomb()->click();
            });
            g->click();
        }
        k().kezelo()->megse->click();
    });

    k().megnyitas();

    EXPECT_EQ(fokuszok, (QStringList{" KOD", "00001 NEV"}));
}

TEST_F(KatalogusAblakTest, the_window_fits_a_1280_by_720_screen_with_every_button_reachable)
{
    QStringList kivul;
    modalValasz([&] {
        KezeloOszlop* munka = m()->kezelo();
        // Returns the names of the listed buttons that are not fully on the small screen; an empty
        // list means each one can be reached.
        kivul = kepernyonKivul(k(), {munka->uj, munka->javitas, munka->torles, m()->kotesGomb(),
                                     k().kezelo()->megse, k().kilepes()});
        k().kezelo()->megse->click();
    });

    k().megnyitas();

    EXPECT_EQ(kivul, QStringList{});
}

TEST_F(KatalogusAblakTest, both_grids_take_the_room_of_the_window_at_1280_by_720_and_enlarged)
{
    // Rows enough to fill any grid.
    for (int i = 0; i < 60; ++i)
        db.exec("INSERT INTO cikktorzs (KOD, NEV, AFA) VALUES (?, 'Tétel', '27')",
                {QString("A%1").arg(i, 3, 10, QChar('0'))});
    for (int i = 0; i < 60; ++i)
        db.exec("INSERT INTO munkatorzs (KOD, NEV, AFA, TIPUS) VALUES (?, 'Munka', '27', 'M')",
                {QString("M%1").arg(i, 3, 10, QChar('0'))});
    const auto sorok = [](QAbstractItemView* r) {
        // Whole rows that fit in the viewport; max(1, ...) avoids a division by zero when the row
        // height is 0.
        return r->viewport()->height() / std::max(1, r->sizeHintForRow(0));
    };
    QStringList hibak;
    QList<int> kicsiben;
    QList<int> nagyban;
    modalValasz([&] {
        hibak = ablakMeretHibak(k());
        // Shrinks the window to at most the small screen's size; processEvents lets the layout
        // settle before measuring.
        k().resize(k().size().boundedTo(kKisKepernyo));
        QApplication::processEvents();
        kicsiben = {sorok(k().racs()), sorok(m()->DBGrid2())};
        // 300 pixels more height, which must show at least 5 more part rows and 3 more labour
        // rows.
        k().resize(k().width(), k().height() + 300);
        QApplication::processEvents();
        nagyban = {sorok(k().racs()), sorok(m()->DBGrid2())};
        k().kezelo()->megse->click();
    });

    k().megnyitas();

    EXPECT_EQ(hibak, QStringList{});
    EXPECT_GE(kicsiben[0], 8);
    EXPECT_GE(kicsiben[1], 4);
    // The window's gain goes to both grids.
    EXPECT_GE(nagyban[0], kicsiben[0] + 5);
    EXPECT_GE(nagyban[1], kicsiben[1] + 3);
}

TEST_F(KatalogusAblakTest, ins_of_the_grid_menu_keeps_the_filter_the_new_button_clears_it)
{
    struct Eset {
        const char* nev;
        bool gomb; // the "Új" button; otherwise Ins of the grid menu
        const char* szuroUtana;
        int sorokUtana;
    } esetek[] = {
        {"Ins", false, "fék", 1},
        {"Új", true, "", 3},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        QString utana;
        modalValasz([&] {
            // "fék" leaves one part row; a cancelled dialog adds none, so only the filter decides
            // the count.
            k().kezelo()->mszuro->setText("fék");
            QTest::keyClick(k().kezelo()->mszuro, Qt::Key_Return);
            k().activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&k()));
            modalValasz([&] { nyitott<CikkBevitel>()->megseGomb()->click(); });
            if (e.gomb)
                k().kezelo()->uj->click();
            else
                QTest::keyClick(k().racs(), Qt::Key_Insert);
            utana = k().kezelo()->mszuro->text() + '/'
                    + QString::number(k().racs()->model()->rowCount());
            k().kezelo()->megse->click();
        });

        k().megnyitas();

        EXPECT_EQ(utana, QString::fromUtf8(e.szuroUtana) + '/' + QString::number(e.sorokUtana));
    }
}

TEST_F(KatalogusAblakTest, leaving_a_column_of_the_spreadsheet_parts_grid_clears_every_filter)
{
    enum class Lepes { LeJobbra, Kattintas, Le, KattintasUgyanott, SzurosavraFokusz };
    struct Eset {
        const char* nev;
        Lepes lepes;
        bool torolve;
    } esetek[] = {
        {"Right key", Lepes::LeJobbra, true},
        {"click in another column", Lepes::Kattintas, true},
        {"Down key in the column", Lepes::Le, false},
        {"click in the same column", Lepes::KattintasUgyanott, false},
        {"focus to the filter bar", Lepes::SzurosavraFokusz, false},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        QString allapot;
        modalValasz([&] {
            XlsRacs* xls = k().xlsCikkek();
            KurzorRacs* racs = xls->racs();
            // Each case starts in the first column.
            racs->setCurrentIndex(racs->model()->index(0, 0));
            QApplication::processEvents();
            KezeloOszlop* anyag = k().kezelo();
            // The parts filter is set on the "Sorszám" column, and the labour filter matches
            // "csere".
            szuroOszlop(anyag, "Sorszám");
            anyag->mszuro->setText("012");
            QTest::keyClick(anyag->mszuro, Qt::Key_Return);
            m()->mmszuro()->setText("csere");
            QTest::keyClick(m()->mmszuro(), Qt::Key_Return);
            // Both halves switch to their spreadsheet pages, where each filter edit of column 0
            // gets "0".
            k().lapok()->setCurrentIndex(1);
            m()->lapok()->setCurrentIndex(1);
            for (XlsRacs* x : {xls, m()->xls()}) {
                x->szuro(0)->setText("0");
                QTest::keyClick(x->szuro(0), Qt::Key_Return);
            }
            racs->setFocus();
            const auto cella = [racs](int sor, int oszlop) {
                // The centre of a cell, in viewport coordinates, for the mouse clicks.
                return racs->visualRect(racs->model()->index(sor, oszlop)).center();
            };
            switch (e.lepes) {
            case Lepes::LeJobbra:
                QTest::keyClick(racs, Qt::Key_Right);
                break;
            case Lepes::Kattintas:
                QTest::mouseClick(racs->viewport(), Qt::LeftButton, {}, cella(1, 2));
                break;
            case Lepes::Le:
                QTest::keyClick(racs, Qt::Key_Down);
                break;
            case Lepes::KattintasUgyanott:
                QTest::mouseClick(racs->viewport(), Qt::LeftButton, {}, cella(2, 0));
                break;
            case Lepes::SzurosavraFokusz:
                xls->szuro(2)->setFocus();
                break;
            }
            QApplication::processEvents();
            // All four filter texts, both row counts and the current code; only the part before
            // the code is compared.
            allapot = QStringList{anyag->mszuro->text(), m()->mmszuro()->text(),
                                  xls->szuro(0)->text(), m()->xls()->szuro(0)->text(),
                                  QString::number(k().kurzor().darab()),
                                  QString::number(k().munkak().darab()),
                                  k().kurzor().kod()}
                          .join('|');
            // Both halves go back to their first page before the window closes.
            k().lapok()->setCurrentIndex(0);
            m()->lapok()->setCurrentIndex(0);
            k().kezelo()->megse->click();
        });

        k().megnyitas();

        // Leaving the column empties all four filters; moving or clicking within it, or focusing
        // the filter bar, keeps them. The counts are 3 and 3 in both cases.
        const char* vart = e.torolve ? "||||3|3|" : "012|csere|0|0|3|3|";
        EXPECT_TRUE(allapot.startsWith(vart)) << qPrintable(allapot);
    }
}

// Esc closes the catalogue with "xxx" wherever the focus is: the grid menu's "Kilépés
// érvénytelen adattal" belongs to the whole window, as the full registers' menus do.
TEST_F(KatalogusAblakTest, esc_anywhere_in_the_catalogue_closes_it_cancelled)
{
    struct Eset {
        const char* nev;
        std::function<QWidget*()> hol;
    } esetek[] = {
        {"betuk", [&]() -> QWidget* { return k().kezelo()->betuk; }},
        {"mszuro", [&]() -> QWidget* { return k().kezelo()->mszuro; }},
        {"msturomezonev", [&]() -> QWidget* { return k().kezelo()->msturomezonev; }},
        {"mbetuk", [&]() -> QWidget* { return m()->mbetuk(); }},
        {"mmszuro", [&]() -> QWidget* { return m()->mmszuro(); }},
        {"Új", [&]() -> QWidget* { return k().kezelo()->uj; }},
        {"Kilépés", [&]() -> QWidget* { return k().kilepes(); }},
        {"Adott anyag munkái", [&]() -> QWidget* { return m()->kotesGomb(); }},
        {"DBMemo1", [&]() -> QWidget* { return k().DBMemo1(); }},
        {"parts grid", [&]() -> QWidget* { return k().racs(); }},
        {"labour grid", [&]() -> QWidget* { return m()->DBGrid2(); }},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        bool nyitva = true;
        modalValasz([&] {
            QWidget* w = e.hol();
            w->setFocus();
            QTest::keyClick(w, Qt::Key_Escape);
            nyitva = k().isVisible();
            // If Esc did not close it the handler cancels, so the test does not hang on an open
            // window.
            if (nyitva)
                k().kezelo()->megse->click();
        });

        const KatalogusValasz v = k().valasztas();

        EXPECT_FALSE(nyitva);
        EXPECT_FALSE(v.valasz.elfogadva);
        // "xxx" is the search text of an answer that was not accepted.
        EXPECT_EQ(v.valasz.betuk, "xxx");
        EXPECT_EQ(sor.szoveg(), "->Számla ->");
    }
}

// The funnel in a filter edit of the spreadsheet parts grid filters that column by the text
// typed into the edit, as Enter there does; an empty text lets every row back.
TEST_F(KatalogusAblakTest, the_funnel_of_a_spreadsheet_filter_filters_its_column_by_the_typed_text)
{
    struct Eset {
        int oszlop;
        const char* szoveg;
        const char* sorok;
    } esetek[] = {
        {1, "fék", "00122"},
        {1, "", "00121 00122 00123"},
        {0, "23", "00123"},
        {0, "", "00121 00122 00123"},
    };
    QStringList gepelesUtan;
    QStringList kattintasUtan;
    modalValasz([&] {
        k().lapok()->setCurrentIndex(1);
        XlsRacs* xls = k().xlsCikkek();
        // The codes of the grid's current rows, sorted so the order of the grid does not matter.
        const auto sorok = [xls] {
            QStringList kodok;
            const QAbstractItemModel* modell = xls->racs()->model();
            for (int i = 0; i < modell->rowCount(); ++i)
                kodok << modell->index(i, 0).data().toString();
            kodok.sort();
            return kodok.join(' ');
        };
        for (const Eset& e : esetek) {
            QLineEdit* szuro = xls->szuro(e.oszlop);
            szuro->setFocus();
            szuro->selectAll();
            // Clears the edit before typing, so each case types into an empty field.
            QTest::keyClick(szuro, Qt::Key_Delete);
            gepel(szuro, QString::fromUtf8(e.szoveg));
            gepelesUtan << sorok();
            const QList<QToolButton*> gombok = szuro->findChildren<QToolButton*>();
            // Each filter edit carries exactly one tool button, the funnel.
            ASSERT_EQ(gombok.size(), 1) << e.oszlop;
            QTest::mouseClick(gombok[0], Qt::LeftButton);
            QApplication::processEvents();
            kattintasUtan << sorok();
        }
        k().lapok()->setCurrentIndex(0);
        k().kezelo()->megse->click();
    });

    k().megnyitas();

    // After each click the rows match the case: "fék" in the name column leaves 00122, "23" in the
    // code column leaves 00123, and an empty text lets all three back.
    QStringList vart;
    for (const Eset& e : esetek)
        vart << QString::fromUtf8(e.sorok);
    EXPECT_EQ(kattintasUtan, vart);
    // Typing alone filters nothing: the rows stay as the previous filter left them.
    EXPECT_EQ(gepelesUtan, (QStringList{"00121 00122 00123", "00122", "00121 00122 00123",
                                        "00123"}));
}
