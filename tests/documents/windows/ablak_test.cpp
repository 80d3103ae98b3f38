// The document list windows and the item editor driven with keys and clicks.
#include "documents/DokumentumTesztAlap.h"

#include "app/windows/Fooldal.h"
#include "app/windows/FooldalMenu.h"
#include "documents/BizonylatSzerkeszto.h"
#include "documents/windows/BizonylatListaAblak.h"
#include "documents/windows/BizonylatSzerkesztoAblak.h"
#include "kozos/AfaKulcsSzabaly.h"
#include "kozos/windows/TetelModell.h"
#include "kozos/windows/TetelRacs.h"
#include "platform/text/Dates.h"
#include "platform/text/Numbers.h"
#include "platform/ui/ColumnFilterBar.h"
#include "platform/ui/FocusFrame.h"
#include "platform/ui/LayoutStore.h"
#include "platform/ui/ProgramPrinter.h"
#include "platform/ui/ReportPreview.h"
#include "support/AblakMeret.h"
#include "support/CsonkaFelirat.h"
#include "support/ModalValasz.h"

#include <QAction>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace documents;
using namespace documents::windows;

namespace {

// GUI tests that drive the document list windows and the item editor with simulated keys, clicks
// and focus changes against the test database of DokumentumTesztAlap, then check stored rows,
// counters, stock and the messages recorded in uzenetek. The AblakTest fixture builds the windows
// and gives them pickers that answer from the database row picked out by its changeable code
// fields, counting each partner or employee pick in valasztasok. An editor that a list button
// opens modally is driven from a callback handed to modalValasz before the click that opens it,
// and the test reads the outcome once that click returns. Small helpers type into grid cells, send
// right clicks and collect a window's fields, default buttons and menu entries.
BizonylatSzerkesztoAblak* szerkesztoAblak()
{
    return qobject_cast<BizonylatSzerkesztoAblak*>(QApplication::activeModalWidget());
}

void enter(QWidget* w)
{
    QTest::keyClick(w, Qt::Key_Return);
}

// Types a value into the selected cell of the item grid and confirms it with one Enter.
void cellaGepeles(kozos::windows::TetelRacs* racs, const QString& szoveg)
{
    // The first key opens the cell's editor, the rest go into it.
    QTest::keyClicks(racs, szoveg.left(1));
    // The first key made the grid open its cell editor and move focus into it, so the focused
    // widget is now that editor; the assertion stops here if the grid kept the focus and no editor
    // opened.
    QWidget* szerkeszto = QApplication::focusWidget();
    ASSERT_NE(szerkeszto, racs);
    // The rest of the value goes to the editor itself rather than the grid, so it lands in the
    // same editing session as the first key.
    QTest::keyClicks(szerkeszto, szoveg.mid(1));
    enter(szerkeszto);
    // The cell's editor hands its value over from the event loop.
    ASSERT_TRUE(QTest::qWaitFor([racs] { return QApplication::focusWidget() == racs; }));
}

// Fixture shared by the AblakTest cases: on top of the database and messages of
// DokumentumTesztAlap it gives each test its own layout file, and pickers whose answers follow the
// code fields below, which a test may change before or after opening a window.
class AblakTest : public DokumentumTesztAlap {
protected:
    // Column widths and window sizes kept by LayoutStore go to a.ini in a temporary folder, so a
    // width set in one window is seen by the next window of the same test but never reaches
    // another test.
    AblakTest() { platform::ui::LayoutStore::setFile(m_mappa.filePath(QStringLiteral("a.ini"))); }
    // Reset before the member m_mappa is destroyed, so LayoutStore no longer names a file inside
    // the removed folder.
    ~AblakTest() override { platform::ui::LayoutStore::setFile({}); }

    // Builds a picker answer from the row of `tabla` whose KOD equals `kod`; BINARY makes the
    // comparison exact, case included, so a code differing only in case finds nothing.
    masterdata::Valasz sorValasz(const QString& tabla, const QString& kod)
    {
        const auto r = db().select(QStringLiteral("SELECT * FROM %1 WHERE KOD = BINARY ?").arg(tabla),
                                   {kod});
        masterdata::Valasz v;
        // No row means not accepted; the loop condition then stops at once, so r.at(0, i) is never
        // read on an empty result.
        v.elfogadva = !r.empty();
        for (int i = 0; i < r.columnCount() && v.elfogadva; ++i)
            v.sor.insert(r.columns()[i], r.at(0, i));
        // The code is filled in even when nothing was found.
        v.kod = kod;
        return v;
    }
    // Returns a picker for `tabla` that reads the code through a pointer to a fixture field, so a
    // later assignment to partnerKod or dolgozoKod changes what pickers already handed to a window
    // answer.
    BizonylatValasztok::Valaszto valaszto(const QString& tabla, const QString* kod)
    {
        return [this, tabla, kod](const QString&) -> std::optional<masterdata::Valasz> {
            // Every call is counted before the answer is decided, so a cancelled pick (empty code)
            // still raises valasztasok; tests use the count to see whether a picker opened at all.
            ++valasztasok;
            // An empty code acts as a picker the user cancelled.
            if (kod->isEmpty())
                return std::nullopt;
            return sorValasz(tabla, *kod);
        };
    }
    BizonylatValasztok valasztok()
    {
        BizonylatValasztok v;
        // Suppliers and customers share partnerKod, so one code serves whichever partner table the
        // document kind uses.
        v.szallito = valaszto(QStringLiteral("eladok"), &partnerKod);
        v.vevo = valaszto(QStringLiteral("ugyfelek"), &partnerKod);
        v.dolgozo = valaszto(QStringLiteral("dolgozok"), &dolgozoKod);
        // The catalogue ignores its arguments and answers with the cikkKod row; it is not counted
        // in valasztasok, and for an unknown code it still returns a value whose answer is not
        // accepted.
        v.katalogus = [this](const QString&, bool) -> std::optional<masterdata::KatalogusValasz> {
            masterdata::KatalogusValasz k;
            k.valasz = sorValasz(QStringLiteral("cikktorzs"), cikkKod);
            return k;
        };
        return v;
    }
    std::unique_ptr<BizonylatListaAblak> lista(const Fajta& f)
    {
        // The window gets fresh pickers bound to this fixture; the fixture must outlive it, since
        // the pickers hold `this`.
        auto a = std::make_unique<BizonylatListaAblak>(db(), b, f, valasztok());
        a->show();
        // Moves the header list to its last document, so the newest saved document is current.
        a->lista().fejek().utolso();
        return a;
    }
    BizonylatFej mentett(const Fajta& f, const QList<BizonylatTetel>& tetelek = {})
    {
        // Stores a new document of kind `f` through mentes in new-document mode; the returned
        // header carries the id and code it was stored with.
        return mentes(f, QString::fromLatin1(BizonylatSzerkeszto::kUj), ujFej(f), tetelek);
    }
    static QList<const Fajta*> fajtak()
    {
        // The four document kinds most tests loop over: receipt, delivery note, quote and work
        // sheet.
        return {&Fajta::bevetelezes(), &Fajta::szallitolevel(), &Fajta::ajanlat(),
                &Fajta::munkalap()};
    }

    // Codes the pickers answer with: E0001 is read from eladok, OLAJ from cikktorzs and D02 from
    // dolgozok.
    QString partnerKod = QStringLiteral("E0001");
    QString cikkKod = QStringLiteral("OLAJ");
    QString dolgozoKod = QStringLiteral("D02");
    // Number of partner and employee picks; tests set it to 0 right before the action they
    // measure.
    int valasztasok = 0;

private:
    // Holds a.ini and is removed with the fixture.
    QTemporaryDir m_mappa;
};

TEST_F(AblakTest, receipt_entered_through_the_windows_is_numbered_stored_and_raises_stock)
{
    // The list of receipts; the Új click below opens the editor of a new receipt modally.
    auto a = lista(Fajta::bevetelezes());
    QString partner;
    // Runs while the new receipt's editor is open: waits for the partner name filled in by the
    // pick made on opening, enters one row by keys and confirms with OK.
    modalValasz([&partner] {
        BizonylatSzerkesztoAblak* sz = szerkesztoAblak();
        ASSERT_NE(sz, nullptr);
        // The partner name arrives through the event loop, so it is polled rather than read at
        // once.
        ASSERT_TRUE(QTest::qWaitFor([sz] { return !sz->partnerNev()->text().isEmpty(); }));
        partner = sz->partnerNev()->text();
        auto* racs = sz->racs();
        racs->setFocus();
        racs->kijeloles(0, racs->modell()->oszlop(QStringLiteral("CIKKSZAM")));
        // Enter on the part number asks the catalogue, which answers with OLAJ, and the cursor
        // moves on to the quantity.
        enter(racs);
        ASSERT_EQ(racs->oszlop(), racs->modell()->oszlop(QStringLiteral("KESZLET")));
        cellaGepeles(racs, QStringLiteral("4"));
        ASSERT_EQ(racs->oszlop(), racs->modell()->oszlop(QStringLiteral("EGYSEGAR")));
        // Price typed with a decimal comma; after it the cursor drops to row 1, a new empty line.
        cellaGepeles(racs, QStringLiteral("1000,5"));
        EXPECT_EQ(racs->sor(), 1);
        // Gross total: 4 × 1000,5 = 4002 net, times 1.27 = 5082.54, formatted as the editor shows
        // it.
        EXPECT_EQ(sz->brutto()->text(), platform::formatNumber(4002 * 1.27, 2, true));
        QTest::mouseClick(sz->gomb(QStringLiteral("&OK")), Qt::LeftButton);
    });

    // Returns only after the modal editor has closed, so the checks below see the saved document.
    QTest::mouseClick(a->gomb(QStringLiteral("Új")), Qt::LeftButton);

    EXPECT_EQ(uzenetek.texts(), QStringList());
    EXPECT_EQ(partner, QStringLiteral("Alkatrész Nagyker Kft."));
    // Exactly one pick: the supplier chosen when the new receipt opened.
    EXPECT_EQ(valasztasok, 1);
    EXPECT_EQ(sorok(QStringLiteral("kulbefej")), 1);
    // The stored long code joins the next counter value 00007 with the /BEV suffix, while the
    // list's first column shows only 2024-00007.
    EXPECT_EQ(ertek(QStringLiteral("SELECT KOD_HOSSZU FROM kulbefej")).toString(),
              QStringLiteral("2024-00007/BEV"));
    EXPECT_EQ(ertek(QStringLiteral("SELECT AVKOD FROM kulbefej")).toString(), QStringLiteral("E0001"));
    EXPECT_EQ(sorok(QStringLiteral("kbtet")), 1);
    EXPECT_EQ(ertek(QStringLiteral("SELECT EGYSEGAR FROM kbtet WHERE CIKKSZAM = 'OLAJ'")).toDouble(),
              1000.5);
    // Receiving 4 raises OLAJ stock to 14; in the stock-flag test a saved receipt of 3 leaves 13,
    // so both start from 10.
    EXPECT_EQ(cikk("OLAJ"), 14);
    EXPECT_EQ(a->fejRacs()->model()->index(0, 0).data().toString(), QStringLiteral("2024-00007"));
    EXPECT_EQ(a->tetelRacs()->model()->rowCount(), 1);
}

TEST_F(AblakTest, cancelled_new_document_leaves_no_header_no_items_and_the_counter)
{
    // An empty partner code makes the supplier pick on opening return nothing, as a cancelled
    // picker would.
    partnerKod.clear();
    auto a = lista(Fajta::bevetelezes());
    modalValasz([] {
        BizonylatSzerkesztoAblak* sz = szerkesztoAblak();
        ASSERT_NE(sz, nullptr);
        // No row has been typed, so cancel closes without asking.
        QTest::mouseClick(sz->gomb(QStringLiteral("Megszakitás")), Qt::LeftButton);
    });

    QTest::mouseClick(a->gomb(QStringLiteral("Új")), Qt::LeftButton);

    EXPECT_EQ(sorok(QStringLiteral("kulbefej")), 0);
    EXPECT_EQ(sorok(QStringLiteral("kbtet")), 0);
    // The counter stays at 00006: a cancelled new document takes no number, unlike the saved
    // receipt above that became 00007.
    EXPECT_EQ(szamlalo(QStringLiteral("bevkod")), QStringLiteral("00006"));
    EXPECT_EQ(a->fejRacs()->model()->rowCount(), 0);
}

TEST_F(AblakTest, cancelling_typed_rows_asks_first_and_no_keeps_the_editor_open)
{
    const QString kerdes = QString::fromUtf8(BizonylatSzerkeszto::kMegszakitasKerdes);
    for (const Fajta* f : fajtak()) {
        SCOPED_TRACE(f->fejTabla.toStdString());
        uzenetek.clear();
        // Header count and counter before the round, compared after it; a kind with an empty
        // szamlalo has no counter and skips that check.
        const int fejek = sorok(f->fejTabla);
        const QString szamlalo_ = f->szamlalo.isEmpty() ? QString() : szamlalo(f->szamlalo);
        auto a = lista(*f);
        bool nyitvaMaradt = false;
        modalValasz([&] {
            BizonylatSzerkesztoAblak* sz = szerkesztoAblak();
            ASSERT_NE(sz, nullptr);
            auto* racs = sz->racs();
            racs->setFocus();
            racs->kijeloles(0, racs->modell()->oszlop(QStringLiteral("CIKKSZAM")));
            enter(racs); // the catalogue answers with a part: one row typed
            ASSERT_EQ(sz->szerkeszto().tetelek()[0].cikkszam, QStringLiteral("OLAJ"));
            // The first cancel question is answered No, so the editor must stay open with its
            // typed row.
            uzenetek.answerNext(platform::ui::Answer::No);
            QTest::mouseClick(sz->gomb(QStringLiteral("Megszakitás")), Qt::LeftButton);
            // Read right after the click: the No answer leaves the editor shown and its row in
            // place.
            nyitvaMaradt = sz->isVisible()
                           && sz->szerkeszto().tetelek()[0].cikkszam == QStringLiteral("OLAJ");
            QTest::keyClick(sz, Qt::Key_Escape); // Yes this time
        });
        QTest::mouseClick(a->gomb(QStringLiteral("Új")), Qt::LeftButton);

        EXPECT_TRUE(nyitvaMaradt);
        // Two questions, one from the button and one from Esc, each offered with No as default.
        ASSERT_EQ(uzenetek.shown().size(), 2);
        for (const auto& m : uzenetek.shown()) {
            EXPECT_EQ(m.text, kerdes);
            EXPECT_EQ(m.defaultAnswer, platform::ui::Answer::No);
        }
        EXPECT_EQ(sorok(f->fejTabla), fejek);
        // Nothing was stored for the kind and its counter did not move.
        EXPECT_EQ(sorok(f->tetelTabla), 0);
        if (!f->szamlalo.isEmpty()) {
            EXPECT_EQ(szamlalo(f->szamlalo), szamlalo_);
        }

        // a stored document whose rows were not touched closes without a word
        mentett(*f, {tetel("OLAJ", 2, 100, true)});
        // A fresh list, whose current document is the one just saved.
        auto b2 = lista(*f);
        uzenetek.clear();
        modalValasz([] {
            BizonylatSzerkesztoAblak* sz = szerkesztoAblak();
            ASSERT_NE(sz, nullptr);
            QTest::mouseClick(sz->gomb(QStringLiteral("Megszakitás")), Qt::LeftButton);
            EXPECT_FALSE(sz->isVisible());
        });
        // Javít opens the stored document; cancelling with untouched rows closes it with no
        // message.
        QTest::mouseClick(b2->gomb(QStringLiteral("Javít")), Qt::LeftButton);
        EXPECT_EQ(uzenetek.texts(), QStringList());
        // Clearing both tables keeps the next kind's round independent of this one.
        db().exec(QStringLiteral("DELETE FROM %1").arg(f->fejTabla));
        db().exec(QStringLiteral("DELETE FROM %1").arg(f->tetelTabla));
    }
}

TEST_F(AblakTest, letters_typed_into_a_number_cell_or_field_are_refused_where_typed)
{
    for (const Fajta* f : {&Fajta::bevetelezes(), &Fajta::munkalap()}) {
        SCOPED_TRACE(f->fejTabla.toStdString());
        uzenetek.clear();
        auto a = lista(*f);
        // what the cell editor held after each typing, and the row afterwards
        QStringList gepelt;
        // Starts at -1 so a value never read in the callback cannot pass as 2.5.
        double mennyiseg = -1;
        QString nev;
        QString koltseg;
        modalValasz([&] {
            BizonylatSzerkesztoAblak* sz = szerkesztoAblak();
            ASSERT_NE(sz, nullptr);
            auto* racs = sz->racs();
            racs->setFocus();
            // Selects a column of row 0, opens its editor with the first character, types the rest
            // and records the editor's text before Enter commits it.
            const auto gepeles = [&](const char* mezo, const QString& szoveg) {
                racs->kijeloles(0, racs->modell()->oszlop(QString::fromLatin1(mezo)));
                QTest::keyClicks(racs, szoveg.left(1));
                QWidget* cella = QApplication::focusWidget();
                ASSERT_NE(cella, racs);
                QTest::keyClicks(cella, szoveg.mid(1));
                // Only line edits are expected as cell editors here; any other editor fails the
                // check.
                auto* e = qobject_cast<QLineEdit*>(cella);
                ASSERT_NE(e, nullptr);
                gepelt << e->text();
                enter(cella);
                ASSERT_TRUE(QTest::qWaitFor(
                    [racs] { return QApplication::focusWidget() == racs; }));
            };
            // Letters are refused as typed: 'x2a,5b' keeps only 2, the comma and 5, so the editor
            // holds '2,5'.
            gepeles("KESZLET", QStringLiteral("x2a,5b"));
            gepeles("KESZLET", QStringLiteral("q")); // a letter over a number keeps it
            gepeles("NEV", QStringLiteral("Olaj 5W30"));
            // The row keeps 2.5 from the first typing, since the lone 'q' was refused.
            mennyiseg = sz->szerkeszto().tetelek()[0].keszlet;
            nev = sz->szerkeszto().tetelek()[0].nev;
            // POTL_FT is looked up by name; where the kind has no such field the lookup gives null
            // and the field is not typed into.
            if (auto* potl = sz->findChild<QLineEdit*>(QStringLiteral("POTL_FT"))) {
                potl->clear();
                // Only digits, the space and the comma are kept: '1e2 500,5Ft' becomes '12 500,5'.
                QTest::keyClicks(potl, QStringLiteral("1e2 500,5Ft"));
                koltseg = potl->text();
            }
            // The rows were typed, so cancelling asks its question, the only message expected
            // below.
            sz->gomb(QStringLiteral("Megszakitás"))->click();
        });
        QTest::mouseClick(a->gomb(QStringLiteral("Új")), Qt::LeftButton);

        // The second entry is 2.5 written back by formatNumber: the editor reopened on the stored
        // value and kept it under the refused 'q'.
        EXPECT_EQ(gepelt, (QStringList{"2,5", platform::formatNumber(2.5, -1), "Olaj 5W30"}));
        EXPECT_EQ(mennyiseg, 2.5);
        EXPECT_EQ(nev, QStringLiteral("Olaj 5W30"));
        if (f->munkalapE()) {
            EXPECT_EQ(koltseg, QStringLiteral("12 500,5"));
        }
        // no warning after Enter: only the question of the cancel
        EXPECT_EQ(uzenetek.texts(),
                  QStringList{QString::fromUtf8(BizonylatSzerkeszto::kMegszakitasKerdes)});
    }
}

TEST_F(AblakTest, closed_document_refuses_modification_with_its_kinds_message)
{
    for (const Fajta* f : fajtak()) {
        SCOPED_TRACE(f->fejTabla.toStdString());
        mentett(*f);
        // LEZARVA = 'L' marks every header of the kind as closed.
        db().exec(QStringLiteral("UPDATE %1 SET LEZARVA = 'L'").arg(f->fejTabla));
        uzenetek.clear();
        auto a = lista(*f);
        // An editor opened by mistake is closed rather than waited for.
        QTimer vedo;
        vedo.setSingleShot(true);
        QObject::connect(&vedo, &QTimer::timeout, [] {
            if (auto* sz = szerkesztoAblak()) {
                ADD_FAILURE() << "the editor opened";
                sz->reject();
            }
        });
        // Three seconds is far longer than the refusal needs; the timer only acts if an editor
        // opened and would otherwise block the click.
        vedo.start(3000);

        QTest::mouseClick(a->gomb(QStringLiteral("Javít")), Qt::LeftButton);

        // Each kind shows its own refusal text from lezartUzenet.
        EXPECT_EQ(uzenetek.texts(), QStringList{f->lezartUzenet});
    }
}

TEST_F(AblakTest, stock_flag_question_answered_no_changes_nothing)
{
    mentett(Fajta::bevetelezes(), {tetel("OLAJ", 3, 100, true)});
    // The saved receipt of 3 has already raised OLAJ stock from 10 to 13.
    ASSERT_EQ(cikk("OLAJ"), 13);
    auto a = lista(Fajta::bevetelezes());
    // The next question, the confirmation of the stock-handling change, is answered No.
    uzenetek.answerNext(platform::ui::Answer::No);

    // R/x asks before switching the document's stock-handling flag.
    QTest::mouseClick(a->gomb(QStringLiteral("R/x")), Qt::LeftButton);

    EXPECT_EQ(uzenetek.texts(),
              QStringList{QStringLiteral("Biztos hogy megváltoztatja a bizonylat készletkezelő jellegét ?")});
    EXPECT_EQ(uzenetek.shown().value(0).kind, platform::ui::MessageKind::Question);
    // With No the flag stays set, stock stays 13 and column 7 still shows R.
    EXPECT_TRUE(ertek(QStringLiteral("SELECT EGYEDIVEVO FROM kulbefej")).toBool());
    EXPECT_EQ(cikk("OLAJ"), 13);
    EXPECT_EQ(a->fejRacs()->model()->index(0, 7).data().toString(), QStringLiteral("R"));
}

TEST_F(AblakTest, work_sheet_is_deleted_only_after_its_question_is_answered_yes)
{
    mentett(Fajta::munkalap(), {tetel("OLAJ", 1, 100, true)});
    auto a = lista(Fajta::munkalap());
    // No first, then Yes, on the same work sheet: only the Yes round may remove it.
    for (const auto valasz : {platform::ui::Answer::No, platform::ui::Answer::Yes}) {
        uzenetek.clear();
        uzenetek.answerNext(valasz);

        QTest::mouseClick(a->gomb(QStringLiteral("Törlés")), Qt::LeftButton);

        EXPECT_EQ(uzenetek.texts(), QStringList{QStringLiteral(" Valóban akarja törölni a munkalapot ?")});
        // One header and one item remain after No, none after Yes, and the list's rows follow the
        // tables.
        const int marad = valasz == platform::ui::Answer::No ? 1 : 0;
        EXPECT_EQ(sorok(QStringLiteral("munkalapfej")), marad);
        EXPECT_EQ(sorok(QStringLiteral("munkalaptet")), marad);
        EXPECT_EQ(a->fejRacs()->model()->rowCount(), marad);
    }
}

TEST_F(AblakTest, paid_date_typed_over_the_receipt_list_is_stored_when_confirmed)
{
    mentett(Fajta::bevetelezes());
    // An empty TELJESITVE makes the paid date the only value under test.
    db().exec(QStringLiteral("UPDATE kulbefej SET TELJESITVE = NULL"));
    auto a = lista(Fajta::bevetelezes());
    // Made active so the date field can take the keys sent to it.
    QApplication::setActiveWindow(a.get());

    QTest::mouseClick(a->gomb(QStringLiteral("Teljesítve")), Qt::LeftButton);
    ASSERT_TRUE(a->teljesitveMezo()->isVisible());
    a->teljesitveMezo()->setDate(QDate(2024, 4, 2));
    // Enter stores the typed date and hides the field again.
    enter(a->teljesitveMezo());

    EXPECT_FALSE(a->teljesitveMezo()->isVisible());
    EXPECT_EQ(ertek(QStringLiteral("SELECT TELJESITVE FROM kulbefej")).toDate(), QDate(2024, 4, 2));
}

TEST_F(AblakTest, typing_in_the_quote_list_finds_by_name_and_the_search_box_by_number)
{
    const BizonylatFej elso = mentett(Fajta::ajanlat());
    const BizonylatFej masodik = mentett(Fajta::ajanlat());
    // Gives the first quote a partner name that the K key below can find.
    db().exec(QStringLiteral("UPDATE ajanfej SET AVNEV = 'Kovács Autó Kft.' WHERE id = ?"),
              {elso.id});
    auto a = lista(Fajta::ajanlat());
    // The list opens on the last document, the second quote.
    ASSERT_EQ(a->lista().fejek().kod(), masodik.kod);

    // A letter typed on the header grid searches by partner name and lands on the first quote, row
    // 0.
    QTest::keyClick(a->fejRacs(), Qt::Key_K, Qt::NoModifier);

    EXPECT_EQ(a->lista().fejek().kod(), elso.kod);
    EXPECT_EQ(a->fejRacs()->currentIndex().row(), 0);

    // Text in the search box confirmed with Enter searches by document number instead, back to row
    // 1.
    a->betuk()->setText(masodik.kod);
    enter(a->betuk());

    EXPECT_EQ(a->lista().fejek().kod(), masodik.kod);
    EXPECT_EQ(a->fejRacs()->currentIndex().row(), 1);
}

TEST_F(AblakTest, typing_in_the_work_sheet_and_quote_lists_empties_the_box_after_the_name)
{
    for (const Fajta* f : {&Fajta::munkalap(), &Fajta::ajanlat()}) {
        SCOPED_TRACE(f->fejTabla.toStdString());
        QList<BizonylatFej> fejek;
        // Both headers get known codes, 2024-00001 and 2024-00002.
        for (const char* kod : {"2024-00001", "2024-00002"}) {
            BizonylatFej fej = ujFej(*f);
            fej.kod = QString::fromLatin1(kod);
            fejek << mentes(*f, QString::fromLatin1(BizonylatSzerkeszto::kUj), fej, {});
        }
        // The first header's name starts with K and the second carries plate BBB-2, so a name
        // search and a plate search land on different headers.
        db().exec(QStringLiteral("UPDATE %1 SET AVNEV = 'Kovács Autó Kft.' WHERE id = ?")
                      .arg(f->fejTabla),
                  {fejek[0].id});
        db().exec(QStringLiteral("UPDATE %1 SET RENDSZAM = 'BBB-2' WHERE id = ?").arg(f->fejTabla),
                  {fejek[1].id});
        auto a = lista(*f);
        a->fejRacs()->setFocus();
        QStringList lepesek;

        // 'k' finds the name and empties the box; 'bb' matches the plate and stays in the box
        // upper-cased as 'BB'.
        for (const QString& gepelt : {QStringLiteral("k"), QStringLiteral("bb")}) {
            QTest::keyClicks(a->fejRacs(), gepelt);
            lepesek << a->betuk()->text() + '=' + a->lista().fejek().kod();
        }

        EXPECT_EQ(lepesek, (QStringList{"=" + fejek[0].kod, "BB=" + fejek[1].kod}));
        // The window is closed before its headers are deleted, so it holds no rows that no longer
        // exist.
        a.reset();
        db().exec(QStringLiteral("DELETE FROM %1").arg(f->fejTabla));
    }
}

TEST_F(AblakTest, column_widths_are_kept_between_openings_until_reset)
{
    {
        auto a = lista(Fajta::szallitolevel());
        // The width set here is expected back in the next window, through the fixture's layout
        // file.
        a->fejRacs()->setColumnWidth(2, 333);
        a->hide();
    }
    auto a = lista(Fajta::szallitolevel());
    EXPECT_EQ(a->fejRacs()->columnWidth(2), 333);

    // Alap restores the default layout: column 2 back to 230 and the window to 1200 × 660.
    QTest::mouseClick(a->gomb(QStringLiteral("Alap")), Qt::LeftButton);

    EXPECT_EQ(a->fejRacs()->columnWidth(2), 230);
    EXPECT_EQ(a->size(), QSize(1200, 660));
}

TEST_F(AblakTest, delivery_note_list_as_picker_answers_xxx_on_cancel_and_the_note_on_exit)
{
    const BizonylatFej jegyzek = mentett(Fajta::szallitolevel(), {tetel("OLAJ", 2, 200, true, 90)});
    // One exit per case: the button pressed, whether a document is returned, and what the search
    // box holds afterwards.
    struct Eset {
        const char* gomb;
        bool valasztott;
        QString betuk;
    };
    for (const Eset& e : {Eset{"Mégse", false, QStringLiteral("xxx")},
                          Eset{"Kilépés", true, jegyzek.kod}}) {
        SCOPED_TRACE(e.gomb);
        QString betuk;
        modalValasz([&] {
            // valasztas shows the list modally, so it is found as the active modal widget.
            auto* a = qobject_cast<BizonylatListaAblak*>(QApplication::activeModalWidget());
            ASSERT_NE(a, nullptr);
            EXPECT_EQ(a->windowTitle(),
                      QStringLiteral("Szállitólevelek sorszám szerint növekvő sorrendben"));
            // Mégse leaves 'xxx' in the search box and returns nothing; Kilépés leaves the current
            // note's code and returns it with its one item.
            QTest::mouseClick(a->gomb(QString::fromUtf8(e.gomb)), Qt::LeftButton);
            betuk = a->betuk()->text();
        });

        // Called after modalValasz, so the list it opens is driven by the callback above.
        const auto v = BizonylatListaAblak::valasztas(db(), b, Fajta::szallitolevel(),
                                                      valasztok(), nullptr);

        EXPECT_EQ(betuk, e.betuk);
        ASSERT_EQ(v.has_value(), e.valasztott);
        if (v) {
            EXPECT_EQ(v->fej.kod, jegyzek.kod);
            ASSERT_EQ(v->tetelek.size(), 1);
            EXPECT_EQ(v->tetelek[0].cikkszam, QStringLiteral("OLAJ"));
        }
    }
}

TEST_F(AblakTest, work_sheet_list_shows_its_items_gross_and_its_cash_total_rounded)
{
    // Rows: OLAJ, 2 at 1000 with rate 27, and SZURO, 1 at 500 with rate 0.
    mentett(Fajta::munkalap(), {tetel("OLAJ", 2, 1000, true, 90, 27), tetel("SZURO", 1, 500, false, 0, 0)});
    // Header totals set by hand: 1001 net plus 270.27 tax gives 1271.27.
    db().exec(QStringLiteral("UPDATE munkalapfej SET SZAMLFT = 1001, AFA_ERTEK = 270.27"));

    auto a = lista(Fajta::munkalap());

    EXPECT_EQ(a->fejRacs()->model()->headerData(6, Qt::Horizontal).toString(),
              QStringLiteral("Bruttó értéke"));
    // Column 6 is the gross total, 1271.27 shown rounded as 1270,00.
    EXPECT_EQ(a->fejRacs()->model()->index(0, 6).data().toString(), QStringLiteral("1270,00"));

    QAbstractItemModel* m = a->tetelRacs()->model();
    ASSERT_EQ(m->rowCount(), 2);
    EXPECT_EQ(m->headerData(5, Qt::Horizontal).toString(), QStringLiteral("Bruttó eár"));
    // Unit gross 1000 × 1.27 = 1270,00; row gross 2 × 1270 = 2540,00; the zero-rate row stays at
    // 500,00.
    EXPECT_EQ(m->index(0, 5).data().toString(), QStringLiteral("1270,00"));
    EXPECT_EQ(m->index(0, 6).data().toString(), QStringLiteral("2540,00"));
    EXPECT_EQ(m->index(1, 6).data().toString(), QStringLiteral("500,00"));
}

TEST_F(AblakTest, quote_grid_walks_from_the_pick_through_price_to_discount_and_reprices)
{
    BizonylatFej fej = ujFej(Fajta::ajanlat());
    // The editor logic is built directly in modification mode on an unsaved header, then placed in
    // the window.
    BizonylatSzerkeszto logika(db(), b, Fajta::ajanlat(),
                               QString::fromLatin1(BizonylatSzerkeszto::kModositas), fej, {});
    // Customer 00001 is applied before the window exists, so its data is in the logic when the
    // grid first shows.
    logika.partnerValasztas(sorValasz(QStringLiteral("ugyfelek"), QStringLiteral("00001")).sor);
    // The catalogue pick below answers with SZURO.
    cikkKod = QStringLiteral("SZURO");
    BizonylatSzerkesztoAblak sz(logika, valasztok(), {});
    sz.show();
    QApplication::setActiveWindow(&sz);
    auto* racs = sz.racs();
    const auto oszlop = [racs](const char* mezo) {
        return racs->modell()->oszlop(QString::fromLatin1(mezo));
    };
    racs->setFocus();
    racs->kijeloles(0, oszlop("CIKKSZAM"));

    // Enter on the part number picks SZURO at 1800 and moves to the quantity.
    enter(racs);
    EXPECT_EQ(racs->oszlop(), oszlop("KESZLET"));
    EXPECT_EQ(logika.tetelek()[0].egysegar, 1800);
    // Enter on the quantity, then on the price, steps on without typing; in a quote the price is
    // followed by the discount column.
    enter(racs);
    EXPECT_EQ(racs->oszlop(), oszlop("EGYSEGAR"));
    enter(racs);
    ASSERT_EQ(racs->oszlop(), oszlop("KEDVEZMENY"));
    // A discount of 25 reprices the row to 1500, and the cursor goes on to the next row's part
    // number.
    cellaGepeles(racs, QStringLiteral("25"));

    EXPECT_EQ(logika.tetelek()[0].egysegar, 1500);
    EXPECT_EQ(std::make_pair(racs->sor(), racs->oszlop()), std::make_pair(1, oszlop("CIKKSZAM")));
    // Gross 1500 × 1.27 = 1905.
    EXPECT_EQ(sz.brutto()->text(), platform::formatNumber(1500 * 1.27, 2, true));
}

TEST_F(AblakTest, delivery_note_editor_copies_a_receipts_items_picked_from_its_list)
{
    const BizonylatFej bevetel = mentett(Fajta::bevetelezes(), {tetel("SZURO", 3, 100, true)});
    const BizonylatFej fej = mentett(Fajta::szallitolevel());
    BizonylatSzerkeszto logika(db(), b, Fajta::szallitolevel(),
                               QString::fromLatin1(BizonylatSzerkeszto::kModositas), fej, {});
    QList<QString> kertFajtak;
    // The callback receives the kind to pick from and answers with the saved receipt's code; the
    // kinds it was asked for are recorded.
    BizonylatSzerkesztoAblak sz(logika, valasztok(), [&](const Fajta& f) -> std::optional<QString> {
        kertFajtak << f.fejTabla;
        return bevetel.kod;
    });
    sz.show();

    // Bevételből asks for one receipt and copies its items into the grid.
    QTest::mouseClick(sz.gomb(QStringLiteral("Bevételből")), Qt::LeftButton);

    EXPECT_EQ(kertFajtak, QList<QString>{QStringLiteral("kulbefej")});
    EXPECT_EQ(sz.racs()->model()->index(0, sz.racs()->modell()->oszlop(QStringLiteral("CIKKSZAM")))
                  .data()
                  .toString(),
              QStringLiteral("SZURO"));
    // Quantity 3 is copied but the price is not: the copied row holds 0.
    EXPECT_EQ(logika.tetelek()[0].keszlet, 3);
    EXPECT_EQ(logika.tetelek()[0].egysegar, 0);
}

TEST_F(AblakTest, the_header_grids_menu_follows_its_kind_and_works_from_the_search_box)
{
    // Expected menus, each entry written as text plus tab and shortcut; the work sheet has only
    // two entries.
    const QStringList keszletMenu = {"Uj bevételezés,\tIns", "módósitás\tAlt+M",
                                     "Bizonylat nyomtatása\tAlt+P", "tétel törlése",
                                     "Szükités", "Rendezettség váltása"};
    const QStringList munkalapMenu = {"módósitás\tAlt+M", "Bizonylat nyomtatása\tAlt+P"};
    for (const Fajta* f : fajtak()) {
        SCOPED_TRACE(f->fejTabla.toStdString());
        mentett(*f);
        // Closing the document makes 'módósitás' end in the kind's refusal.
        db().exec(QStringLiteral("UPDATE %1 SET LEZARVA = 'L'").arg(f->fejTabla));
        uzenetek.clear();
        auto a = lista(*f);
        QStringList menu;
        // Builds the shown list and triggers each entry without a shortcut; those must raise no
        // message, since only the refusal is expected at the end.
        for (QAction* p : a->menu()->actions()) {
            menu << p->text() + (p->shortcut().isEmpty() ? QString()
                                                         : '\t' + p->shortcut().toString());
            // Entries without an action do nothing.
            if (p->shortcut().isEmpty())
                p->trigger();
        }
        // The grid's context menu signal is emitted directly and must pop up the same menu.
        emit a->fejRacs()->customContextMenuRequested(QPoint(5, 5));
        const bool latszik = a->menu()->isVisible();
        a->menu()->hide();

        // "módósitás" from the search box: the closed document's refusal.
        a->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(a.get()));
        a->betuk()->setFocus();
        // Alt+M while the search box has focus still triggers modification.
        QTest::keyClick(a->betuk(), Qt::Key_M, Qt::AltModifier);

        EXPECT_EQ(menu, f->munkalapE() ? munkalapMenu : keszletMenu);
        EXPECT_TRUE(latszik);
        EXPECT_EQ(uzenetek.texts(), QStringList{f->lezartUzenet});
    }
}

TEST_F(AblakTest, a_column_filter_keeps_the_matching_headers_and_the_search_frame_lights_up)
{
    // Three quotes with these partner names.
    for (const char* nev : {"Kovács Kft", "Szabó Bt", "Kovácsné"}) {
        const BizonylatFej fej = mentett(Fajta::ajanlat());
        db().exec("UPDATE ajanfej SET AVNEV = ? WHERE id = ?", {QString::fromUtf8(nev), fej.id});
    }
    // Only the second name gets EGYEDIVEVO set, and the keszletbol filter's 'r' is expected to
    // keep just that one.
    db().exec("UPDATE ajanfej SET EGYEDIVEVO = (AVNEV = 'Szabó Bt')");
    auto a = lista(Fajta::ajanlat());
    a->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(a.get()));
    QList<int> sorok;
    // Types into the named filter field, confirms with Return and records the header rows left;
    // the fields add up, each keeping its text until changed.
    const auto szures = [&](const char* mezo, const QString& szoveg) {
        QLineEdit* e = a->szurok()->findChild<QLineEdit*>(QString("szuro_") + mezo);
        ASSERT_NE(e, nullptr);
        e->setFocus();
        e->setText(szoveg);
        QTest::keyClick(e, Qt::Key_Return);
        sorok << a->fejRacs()->model()->rowCount();
    };

    // Trace: 'KOVÁCS' keeps the first and third names (2, case ignored); clearing gives 3; 'r'
    // keeps the second (1); adding 'kov' leaves none (0); clearing 'r' gives the first and third
    // again (2).
    szures("AVNEV", "KOVÁCS");
    szures("AVNEV", "");
    szures("keszletbol", "r");
    szures("AVNEV", "kov");
    szures("keszletbol", "");
    a->fejRacs()->setFocus();
    // The frame around the search box lights only while the box itself has focus.
    const bool racsnal = a->betukKeret()->isActive();
    a->betuk()->setFocus();
    const bool keresonel = a->betukKeret()->isActive();

    EXPECT_EQ(sorok, (QList<int>{2, 3, 1, 0, 2}));
    EXPECT_FALSE(racsnal);
    EXPECT_TRUE(keresonel);
}

TEST_F(AblakTest, new_delivery_note_and_quote_take_the_employee_registers_current_row)
{
    for (const Fajta* f : {&Fajta::szallitolevel(), &Fajta::ajanlat()}) {
        SCOPED_TRACE(f->fejTabla.toStdString());
        BizonylatValasztok v = valasztok();
        // The employee register's current row is D02, so a new document starts with that employee.
        v.aktualisDolgozo = [] { return QStringLiteral("D02"); };
        BizonylatSzerkeszto logika(db(), b, *f, QString::fromLatin1(BizonylatSzerkeszto::kUj),
                                   ujFej(*f), {});
        BizonylatSzerkesztoAblak sz(logika, v, {});
        sz.show();
        QStringList mutatott;
        // Collects every line edit's text, in which the employee's code and name must both appear.
        for (const QLineEdit* e : sz.findChildren<QLineEdit*>())
            mutatott << e->text();
        // A row is put into the logic directly, so OK has something to store.
        logika.tetelek()[0] = tetel("SZURO", 1, 8000, false);

        QTest::mouseClick(sz.gomb(QStringLiteral("&OK")), Qt::LeftButton);

        EXPECT_TRUE(mutatott.contains(QStringLiteral("D02")));
        EXPECT_TRUE(mutatott.contains(QStringLiteral("Nagy Éva")));
        EXPECT_EQ(uzenetek.texts(), QStringList());
        // The stored row's DOLGOZO1 is D02; GROUP_CONCAT would also show any other row's value.
        EXPECT_EQ(ertek(QStringLiteral("SELECT GROUP_CONCAT(DOLGOZO1) FROM %1").arg(f->tetelTabla))
                      .toString(),
                  QStringLiteral("D02"));
    }
}

TEST_F(AblakTest, labour_without_an_employee_is_refused_at_ok_and_nothing_is_stored)
{
    // No employees exist and the register's current row is empty, so the document has no employee.
    db().exec(QStringLiteral("DELETE FROM dolgozok"));
    for (const Fajta* f : {&Fajta::szallitolevel(), &Fajta::ajanlat()}) {
        SCOPED_TRACE(f->fejTabla.toStdString());
        uzenetek.clear();
        BizonylatValasztok v = valasztok();
        v.aktualisDolgozo = [] { return QString(); };
        BizonylatSzerkeszto logika(db(), b, *f, QString::fromLatin1(BizonylatSzerkeszto::kUj),
                                   ujFej(*f), {});
        BizonylatSzerkesztoAblak sz(logika, v, {});
        sz.show();
        logika.tetelek()[0] = tetel("OLAJ", 1, 700, true);
        // Row 2 is the SZURO row built with false; the refusal names it as labour.
        logika.tetelek()[1] = tetel("SZURO", 1, 8000, false);

        QTest::mouseClick(sz.gomb(QStringLiteral("&OK")), Qt::LeftButton);

        // A single refusal naming row 2; the editor stays open, no item is stored and the row is
        // kept.
        ASSERT_EQ(uzenetek.texts().size(), 1);
        EXPECT_TRUE(uzenetek.texts()[0].startsWith(
            QStringLiteral("A(z) 2. sor munkadíj, de a bizonylatnak nincs dolgozója.")));
        EXPECT_TRUE(sz.isVisible());
        EXPECT_EQ(sorok(f->tetelTabla), 0);
        EXPECT_EQ(logika.tetelek()[1].cikkszam, QStringLiteral("SZURO"));
    }
}

TEST_F(AblakTest, only_the_receipt_editor_shows_the_logo_of_the_working_folder)
{
    QTemporaryDir mappa;
    // The working folder is where the editor is expected to find logo.jpg.
    b.munkakonyvtar = mappa.path();
    QImage kep(40, 20, QImage::Format_RGB32);
    kep.fill(Qt::darkBlue);
    // First with the file present, then with it removed, on every kind.
    for (const bool vanFajl : {true, false}) {
        if (vanFajl)
            ASSERT_TRUE(kep.save(mappa.filePath(QStringLiteral("logo.jpg")), "JPG"));
        else
            ASSERT_TRUE(QFile::remove(mappa.filePath(QStringLiteral("logo.jpg"))));
        for (const Fajta* f : fajtak()) {
            SCOPED_TRACE(f->fejTabla.toStdString() + (vanFajl ? " with" : " without"));
            auto a = lista(*f);
            bool latszik = false;
            modalValasz([&latszik] {
                BizonylatSzerkesztoAblak* sz = szerkesztoAblak();
                ASSERT_NE(sz, nullptr);
                const auto* logo = sz->findChild<QLabel*>(QStringLiteral("logo"));
                // A visible label with a loaded image counts as shown; a missing label counts as
                // not shown.
                latszik = logo && logo->isVisible() && !logo->pixmap().isNull();
                sz->gomb(QStringLiteral("Megszakitás"))->click();
            });
            QTest::mouseClick(a->gomb(QStringLiteral("Új")), Qt::LeftButton);
            // Only the receipt editor, and only while the file exists.
            EXPECT_EQ(latszik, vanFajl && f->fajta == Fajta::Fajta::Bevetelezes);
        }
    }
}

TEST_F(AblakTest, every_list_and_editor_fits_a_small_screen_captions_whole_also_in_a_larger_font)
{
    const QFont eredeti = QApplication::font();
    // Restores the application font even when an assertion returns early.
    const auto visszaallitas = qScopeGuard([&eredeti] { QApplication::setFont(eredeti); });
    QFont nagyobb = eredeti;
    // 11 points is the larger font in which the windows must still fit.
    nagyobb.setPointSizeF(11);
    for (const Fajta* f : fajtak()) {
        const BizonylatFej fej = mentett(*f);
        for (const QFont& betu : {eredeti, nagyobb}) {
            SCOPED_TRACE(f->fejTabla.toStdString() + " " + std::to_string(betu.pointSizeF()));
            QApplication::setFont(betu);
            BizonylatListaAblak a(db(), b, *f, valasztok());
            EXPECT_EQ(a.windowTitle(), f->listaCim);
            // ablakMeretHibak lists size problems of the window before it shows; none are
            // expected.
            EXPECT_EQ(ablakMeretHibak(a), QStringList());
            a.show();
            // csonkaFeliratok lists cut-off captions of a grid; the header grid is checked again
            // after Alap resets the widths.
            EXPECT_EQ(csonkaFeliratok(*a.fejRacs()), QStringList());
            EXPECT_EQ(csonkaFeliratok(*a.tetelRacs()), QStringList());
            QTest::mouseClick(a.gomb(QStringLiteral("Alap")), Qt::LeftButton);
            EXPECT_EQ(csonkaFeliratok(*a.fejRacs()), QStringList()) << "Alap";
            a.hide();
            const QString mod = QString::fromLatin1(BizonylatSzerkeszto::kModositas);
            // The editor of the same saved document, in modification mode, is checked for its
            // title, size and grid captions.
            BizonylatSzerkeszto logika(db(), b, *f, mod, fej, {});
            BizonylatSzerkesztoAblak sz(logika, valasztok(), {});
            EXPECT_EQ(sz.windowTitle(), f->szerkesztoCim);
            EXPECT_EQ(ablakMeretHibak(sz), QStringList());
            EXPECT_EQ(csonkaFeliratok(*sz.racs()), QStringList());
        }
    }
}

TEST(DokumentumMenuTest, panel_buttons_and_menu_entries_open_the_lists_scheduler_paused)
{
    // This test has no fixture, so it keeps its own message recorder for its whole run.
    ScriptedMessages uzenetek;
    QTemporaryDir mappa;
    app::Fooldal fooldal{mappa.path()};
    // What the list opened by `inditas` showed: its caption and whether the scheduler slept.
    const auto megnyitott = [&fooldal](const std::function<void()>& inditas) {
        // Filled by the callback while the list is open and read after inditas returns.
        QPair<QString, bool> latott;
        modalValasz([&] {
            auto* a = qobject_cast<BizonylatListaAblak*>(QApplication::activeModalWidget());
            ASSERT_NE(a, nullptr);
            // utemezo_szunetel is read while the list is open, so it shows whether opening the
            // list paused the scheduler.
            latott = {a->windowTitle(), fooldal.beallitasok().utemezo_szunetel};
            a->gomb(QStringLiteral("Kilépés"))->click();
        });
        inditas();
        return latott;
    };
    struct Eset {
        const char* gomb;
        const char* menupont;
        const char* cim;
        bool szunetel;
    };
    // Each kind opens from a panel button and from a menu entry; the scheduler pauses for every
    // list but the work sheets.
    const Eset esetek[] = {
        {"Bevételezés", "TBevetelek", "Bevételezések sorszám szerint növekvő sorrendben", true},
        {"Szállítólevél", "Tszallitok", "Szállitólevelek sorszám szerint növekvő sorrendben",
         true},
        {"Ajánlatok", "Tajanlatok", "Ajánlatok sorszám szerint növekvő sorrendben", true},
        {"Munkalapok", "Tmunkalapok", "Munkalapok sorszám szerint növekvő sorrendben", false}};
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.gomb);
        const auto gombok = fooldal.findChildren<QPushButton*>();
        // The button is found by the text the user sees on it.
        const auto gomb = std::find_if(gombok.begin(), gombok.end(), [&e](QPushButton* g) {
            return g->text() == QString::fromUtf8(e.gomb);
        });
        ASSERT_NE(gomb, gombok.end());
        ASSERT_TRUE((*gomb)->isEnabled());
        QAction* menupont = fooldal.menu().action(QString::fromLatin1(e.menupont));
        const QPair<QString, bool> vart{QString::fromUtf8(e.cim), e.szunetel};

        // Button and menu entry must give the same caption and pause state.
        EXPECT_EQ(megnyitott([gomb] { (*gomb)->click(); }), vart);
        EXPECT_EQ(megnyitott([menupont] { menupont->trigger(); }), vart);
        // Closing the list ends the pause in every case.
        EXPECT_FALSE(fooldal.beallitasok().utemezo_szunetel);
    }
}

} // namespace

TEST_F(AblakTest, the_vat_rate_typed_on_a_line_is_a_whole_percent_in_every_kind)
{
    struct Eset {
        const char* beirt;
        bool elfogadva;
        double afa; ///< the line's rate afterwards
    };
    // Trace: 5 is accepted; 27,5, 12.5, 0,1 and 101 are refused and leave the rate at 5; 100 and 0
    // are accepted, so only whole numbers from 0 to 100 pass.
    const Eset esetek[] = {{"5", true, 5},    {"27,5", false, 5}, {"12.5", false, 5},
                           {"0,1", false, 5}, {"101", false, 5},  {"100", true, 100},
                           {"0", true, 0}};
    for (const Fajta* f : fajtak()) {
        SCOPED_TRACE(f->fejTabla.toStdString());
        const BizonylatFej fej = mentett(*f);
        BizonylatSzerkeszto logika(db(), b, *f,
                                   QString::fromLatin1(BizonylatSzerkeszto::kModositas), fej, {});
        BizonylatSzerkesztoAblak sz(logika, valasztok(), {});
        kozos::windows::TetelModell* m = sz.racs()->modell();
        // Row 0's AFA cell, set through the model as an editor commit would set it.
        const QModelIndex afa = m->index(0, m->oszlop(QStringLiteral("AFA")));
        for (const Eset& e : esetek) {
            SCOPED_TRACE(e.beirt);
            uzenetek.clear();

            // setData reports acceptance; a refusal also shows kHibas.
            EXPECT_EQ(m->setData(afa, QString::fromUtf8(e.beirt), Qt::EditRole), e.elfogadva);

            EXPECT_EQ(logika.tetelek()[0].afa, e.afa);
            EXPECT_EQ(uzenetek.texts(),
                      e.elfogadva ? QStringList()
                                  : QStringList{QString::fromUtf8(kozos::AfaKulcsSzabaly::kHibas)});
        }
    }
}

TEST_F(AblakTest, print_that_never_reached_the_printer_leaves_the_document_open)
{
    // the program's printer prints into a file: first one in a folder that does not exist
    QPrinter& nyomtato = platform::ui::programPrinter();
    // An empty file name is restored after the test, so later printing is not sent to these files.
    const auto vissza = qScopeGuard([&nyomtato] { nyomtato.setOutputFileName({}); });
    QTemporaryDir mappa;
    for (const Fajta* f : {&Fajta::bevetelezes(), &Fajta::szallitolevel()}) {
        SCOPED_TRACE(f->fejTabla.toStdString());
        const BizonylatFej fej = mentett(*f, {tetel("OLAJ", 1, 100, true)});
        auto a = lista(*f);
        // Reads the document's LEZARVA; a print that reaches its file is expected to close the
        // document with 'L'.
        const auto lezarva = [&] {
            return ertek(QStringLiteral("SELECT LEZARVA FROM %1 WHERE id = ?").arg(f->fejTabla),
                         {fej.id})
                .toString();
        };
        // The folder 'nincs' is never created, so this PDF cannot be written.
        nyomtato.setOutputFileName(mappa.filePath(QStringLiteral("nincs/lap.pdf")));
        uzenetek.clear();

        QTest::mouseClick(a->gomb(QStringLiteral("Nyomtat")), Qt::LeftButton);

        EXPECT_TRUE(uzenetek.contains(
            QString::fromUtf8(platform::ui::ReportPreview::kPrintFailed)));
        // A failed print leaves LEZARVA empty, so the document stays open for changes.
        EXPECT_EQ(lezarva(), QString());

        nyomtato.setOutputFileName(mappa.filePath(QStringLiteral("lap.pdf")));
        uzenetek.clear();

        QTest::mouseClick(a->gomb(QStringLiteral("Nyomtat")), Qt::LeftButton);

        EXPECT_FALSE(uzenetek.contains(
            QString::fromUtf8(platform::ui::ReportPreview::kPrintFailed)));
        // A print that reached its file closes the document.
        EXPECT_EQ(lezarva(), QStringLiteral("L"));
    }
}

namespace {

// A right click on `w`, as the window system reports it.
void jobbKattintas(QWidget* w)
{
    const QPoint p(4, 4);
    // A mouse-origin context menu event at local point (4, 4) with its screen position, sent
    // straight to the widget.
    QContextMenuEvent e(QContextMenuEvent::Mouse, p, w->mapToGlobal(p));
    QApplication::sendEvent(w, &e);
}

QStringList menuPontok(const QMenu* menu)
{
    QStringList pontok;
    for (const QAction* a : menu->actions())
        pontok << a->text() + (a->shortcut().isEmpty() ? QString() : '\t' + a->shortcut().toString());
    return pontok;
}

} // namespace

TEST_F(AblakTest, every_editors_menu_opens_anywhere_in_it_and_its_entries_act_as_their_keys)
{
    const QStringList munkalapMenu = {"Vissza mentés nélkül\tEsc",
                                      "Kilépés a tételfelvitelből\tAlt+Enter",
                                      "&Vevő  megadása\tAlt+V"};
    const QStringList keszletMenu =
        munkalapMenu + QStringList{"&Pénzügyi adatok megadása", "Számla&tételek felvitele"};
    for (const Fajta* f : fajtak()) {
        SCOPED_TRACE(f->fejTabla.toStdString());
        // The partner code follows the kind's partner table: a supplier for eladok, customer 00001
        // otherwise.
        partnerKod = f->partnerTabla == u"eladok" ? QStringLiteral("E0001") : QStringLiteral("00001");
        const BizonylatFej fej = mentett(*f);
        BizonylatSzerkeszto logika(db(), b, *f,
                                   QString::fromLatin1(BizonylatSzerkeszto::kModositas), fej, {});
        BizonylatSzerkesztoAblak sz(logika, valasztok(), {});
        sz.show();
        QApplication::setActiveWindow(&sz);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&sz));
        // Reset after opening, so only picks made through the menu and keys are counted.
        valasztasok = 0;

        // over a field with a menu of its own, an open cell editor, the grid and the window
        QStringList nemNyilt;
        auto* racs = sz.racs();
        racs->setFocus();
        racs->kijeloles(0, racs->modell()->oszlop(QStringLiteral("NEV")));
        // Typing 'a' in the name column opens its cell editor, one of the places the menu must
        // open over.
        QTest::keyClicks(racs, QStringLiteral("a"));
        QWidget* cella = QApplication::focusWidget();
        ASSERT_NE(cella, racs);
        // Right click over the partner name field, the open cell editor, the grid's viewport and
        // the editor window; each must show the editor's menu.
        for (QWidget* w : {static_cast<QWidget*>(sz.partnerNev()), cella, racs->viewport(),
                           static_cast<QWidget*>(&sz)}) {
            jobbKattintas(w);
            if (!sz.menu()->isVisible())
                nemNyilt << w->metaObject()->className();
            sz.menu()->hide();
        }
        // Esc ends the cell editing before the menu entries are tried.
        QTest::keyClick(cella, Qt::Key_Escape);
        EXPECT_EQ(nemNyilt, QStringList());
        // The other kinds add two financial entries to the work sheet's three.
        EXPECT_EQ(menuPontok(sz.menu()), f->munkalapE() ? munkalapMenu : keszletMenu);

        // the entries without action do nothing; the two keys open the partner picker
        for (QAction* a : sz.menu()->actions()) {
            // Entries without a shortcut are triggered and must open no picker.
            if (a->shortcut().isEmpty())
                a->trigger();
        }
        EXPECT_EQ(valasztasok, 0);
        // (the closed pop-ups may leave the offscreen platform without the editor active)
        const auto billentyu = [&](Qt::Key k) {
            // Pending events are processed and the editor made active again before each Alt key,
            // which is then sent from the grid.
            QCoreApplication::processEvents();
            QApplication::setActiveWindow(&sz);
            EXPECT_TRUE(QTest::qWaitForWindowActive(&sz));
            racs->setFocus();
            QTest::keyClick(racs, k, Qt::AltModifier);
        };
        // Alt+Enter and then Alt+V each open the partner picker, counted as 1 and then 2.
        billentyu(Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([this] { return valasztasok == 1; }));
        billentyu(Qt::Key_V);
        ASSERT_TRUE(QTest::qWaitFor([this] { return valasztasok == 2; }));
        EXPECT_TRUE(sz.isVisible());

        // "Vissza mentés nélkül" closes without saving
        sz.menu()->actions().constFirst()->trigger();
        EXPECT_FALSE(sz.isVisible());
        EXPECT_EQ(sz.result(), QDialog::Rejected);
        EXPECT_EQ(uzenetek.texts(), QStringList());
    }
}

TEST_F(AblakTest, entering_the_partners_second_name_or_a_tax_number_opens_the_picker)
{
    // A supplier with a second name and both tax numbers; customer 00001 gets the same fields.
    db().exec(QStringLiteral(
        "INSERT INTO eladok (KOD, NEV1, NEV2, ADOSZAM, EUADOSZAM) VALUES "
        "('E0002', 'Gumi Kft.', 'Telep', '12345678-2-13', 'HU12345678')"));
    db().exec(QStringLiteral("UPDATE ugyfelek SET NEV2 = 'Műhely', ADOSZAM = '87654321-1-03', "
                             "EUADOSZAM = 'HU87654321' WHERE KOD = '00001'"));
    for (const Fajta* f : fajtak()) {
        const bool szallito = f->partnerTabla == u"eladok";
        const BizonylatFej fej = mentett(*f);
        // Each of these header fields, reached by Tab, opens the partner picker instead of taking
        // input.
        for (const char* oszlop : {"NEV2", "ADOSZAM", "euadoszam"}) {
            SCOPED_TRACE(f->fejTabla.toStdString() + " " + oszlop);
            partnerKod = szallito ? QStringLiteral("E0002") : QStringLiteral("00001");
            BizonylatSzerkeszto logika(db(), b, *f,
                                       QString::fromLatin1(BizonylatSzerkeszto::kModositas),
                                       fej, {});
            BizonylatSzerkesztoAblak sz(logika, valasztok(), {});
            sz.show();
            QApplication::setActiveWindow(&sz);
            ASSERT_TRUE(QTest::qWaitForWindowActive(&sz));
            sz.racs()->setFocus();
            valasztasok = 0;
            QLineEdit* mezo = sz.partnerMezo(QString::fromLatin1(oszlop));
            ASSERT_NE(mezo, nullptr);

            // TabFocusReason is how a user reaches the field, and that focus starts the pick.
            mezo->setFocus(Qt::TabFocusReason);

            ASSERT_TRUE(QTest::qWaitFor([this] { return valasztasok == 1; }));
            // The pick sets the header's partner code and fills the second name from the picked
            // row.
            EXPECT_EQ(logika.fej().avkod, partnerKod);
            EXPECT_EQ(sz.partnerMezo(QStringLiteral("NEV2"))->text(),
                      szallito ? QStringLiteral("Telep") : QStringLiteral("Műhely"));
            // Focus moves on from the field after the pick.
            EXPECT_NE(QApplication::focusWidget(), mezo);
            // the address is only shown: it takes no focus
            EXPECT_EQ(sz.partnerMezo(QStringLiteral("CIM"))->focusPolicy(), Qt::NoFocus);
        }
    }
}

TEST_F(AblakTest, mégse_of_the_receipt_list_does_nothing_the_other_lists_answer_cancelled)
{
    struct Eset {
        const Fajta* fajta;
        bool zar;
        const char* betuk;
    };
    // The receipt list's Mégse leaves it open with an empty search box and an answer present; the
    // other kinds close, write 'xxx' and give no answer.
    for (const Eset& e : {Eset{&Fajta::bevetelezes(), false, ""},
                          Eset{&Fajta::szallitolevel(), true, "xxx"},
                          Eset{&Fajta::ajanlat(), true, "xxx"},
                          Eset{&Fajta::munkalap(), true, "xxx"}}) {
        SCOPED_TRACE(e.fajta->fejTabla.toStdString());
        mentett(*e.fajta);
        auto a = lista(*e.fajta);

        QTest::mouseClick(a->gomb(QStringLiteral("Mégse")), Qt::LeftButton);

        EXPECT_EQ(a->isVisible(), !e.zar);
        EXPECT_EQ(a->betuk()->text(), QString::fromLatin1(e.betuk));
        EXPECT_EQ(a->valasz().has_value(), !e.zar);
    }
}

TEST_F(AblakTest, keys_typed_on_a_focused_button_search_the_list_as_in_its_grid)
{
    for (const Fajta* f : fajtak()) {
        SCOPED_TRACE(f->fejTabla.toStdString());
        // a work sheet keeps the number it is given
        BizonylatFej regiFej = ujFej(*f);
        // Kinds with helyettesito keep the code ujFej gave; the others get 2023-00001 at once, and
        // the UPDATE below sets 2023-00001 on every kind.
        regiFej.kod = f->helyettesito ? regiFej.kod : QStringLiteral("2023-00001");
        const BizonylatFej regi =
            mentes(*f, QString::fromLatin1(BizonylatSzerkeszto::kUj), regiFej, {});
        const BizonylatFej uj = mentett(*f);
        db().exec(QStringLiteral("UPDATE %1 SET KOD = '2023-00001' WHERE id = ?").arg(f->fejTabla),
                  {regi.id});
        auto a = lista(*f);
        a->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(a.get()));
        QStringList lepesek;
        // Records 'search text=current code' at each step.
        const auto allapot = [&] { lepesek << a->betuk()->text() + '=' + a->lista().fejek().kod(); };
        QPushButton* gomb = a->gomb(QStringLiteral("Lezárás"));
        a->fejRacs()->setFocus();
        // The grid had focus before the button, so keys typed on the button still search.
        gomb->setFocus();

        // '2023-' on the focused button goes into the search box and finds 2023-00001.
        QTest::keyClicks(gomb, QStringLiteral("2023-"));
        allapot();
        // after a text field had the focus the keys no longer search
        a->betuk()->clear();
        a->lista().fejek().utolso();
        // Focus passes through a text field of the item filter bar before returning to the button.
        a->tetelSzurok()->edit(1)->setFocus();
        gomb->setFocus();
        // Now '2023' does not search: the box stays empty and the current document stays the
        // newest one.
        QTest::keyClicks(gomb, QStringLiteral("2023"));
        allapot();
        // Esc closes as in the grid, on the current document
        a->fejRacs()->setFocus();
        gomb->setFocus();
        // Esc on the button closes the list as the grid would, writing the current code into the
        // box.
        QTest::keyClick(gomb, Qt::Key_Escape);

        EXPECT_EQ(lepesek, (QStringList{"2023-=2023-00001", "=" + uj.kod}));
        EXPECT_FALSE(a->isVisible());
        EXPECT_EQ(a->betuk()->text(), uj.kod);
        db().exec(QStringLiteral("DELETE FROM %1").arg(f->fejTabla));
    }
}

TEST_F(AblakTest, the_item_grids_filter_bar_keeps_the_matching_lines_until_a_new_document)
{
    // Rows: OLAJ 2, SZURO 1 and SZURO 3.
    mentett(Fajta::szallitolevel(),
            {tetel("OLAJ", 2, 200, true, 90), tetel("SZURO", 1, 8000, false),
             tetel("SZURO", 3, 2000, true, 100)});
    auto a = lista(Fajta::szallitolevel());
    a->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(a.get()));
    QAbstractItemModel* m = a->tetelRacs()->model();
    // Types into the named filter field of the item grid, confirms it and returns the rows left,
    // or -1 when the field is missing.
    const auto szures = [&](const char* mezo, const char* szoveg) {
        QLineEdit* e = a->tetelSzurok()->findChild<QLineEdit*>(QString("szuro_") + mezo);
        EXPECT_NE(e, nullptr);
        if (!e)
            return -1;
        e->setFocus();
        e->setText(QString::fromUtf8(szoveg));
        QTest::keyClick(e, Qt::Key_Return);
        return m->rowCount();
    };
    QList<int> sorok;

    // Trace: 'szuro' keeps the two SZURO rows (2); quantity '3' narrows to one (1); clearing the
    // quantity gives 2 again; name 'olaj' together with part 'szuro' leaves none (0).
    sorok << szures("CIKKSZAM", "szuro") << szures("KESZLET", "3") << szures("KESZLET", "")
          << szures("NEV", "olaj");
    // The new document's supplier pick returns nothing and its editor is rejected at once.
    partnerKod.clear();
    modalValasz([] {
        BizonylatSzerkesztoAblak* sz = szerkesztoAblak();
        ASSERT_NE(sz, nullptr);
        sz->reject();
    });
    QTest::mouseClick(a->gomb(QStringLiteral("Új")), Qt::LeftButton);

    EXPECT_EQ(sorok, (QList<int>{2, 1, 2, 0}));
    // A new document resets the item filters: all three rows show and every filter field is empty.
    EXPECT_EQ(m->rowCount(), 3);
    for (int i = 0; i < m->columnCount(); ++i)
        EXPECT_EQ(a->tetelSzurok()->edit(i)->text(), QString());
}

TEST_F(AblakTest, a_click_on_the_employees_name_picks_except_on_a_work_sheet_where_it_only_shows)
{
    struct Eset {
        const Fajta* fajta;
        bool nevre;
        const char* dolgozo; ///< the document's employee afterwards
        bool partnerKedvezmeny;
    };
    // On a delivery note and a quote a click on the employee's name picks D02; on a work sheet the
    // name click leaves the employee empty and the code field picks D02. One pick is counted each
    // time.
    for (const Eset& e : {Eset{&Fajta::szallitolevel(), true, "D02", true},
                          Eset{&Fajta::ajanlat(), true, "D02", true},
                          Eset{&Fajta::munkalap(), true, "", false},
                          Eset{&Fajta::munkalap(), false, "D02", false}}) {
        SCOPED_TRACE(e.fajta->fejTabla.toStdString() + (e.nevre ? " name" : " code"));
        BizonylatValasztok v = valasztok();
        v.aktualisDolgozo = [] { return QString(); };
        BizonylatSzerkeszto logika(db(), b, *e.fajta,
                                   QString::fromLatin1(BizonylatSzerkeszto::kModositas),
                                   mentett(*e.fajta), {});
        BizonylatSzerkesztoAblak sz(logika, v, {});
        sz.show();
        valasztasok = 0;

        QTest::mouseClick(e.nevre ? sz.dolgozoNevMezo() : sz.dolgozoKodMezo(), Qt::LeftButton);

        EXPECT_EQ(valasztasok, 1);
        EXPECT_EQ(logika.dolgozo(), QString::fromLatin1(e.dolgozo));
        EXPECT_EQ(sz.dolgozoKodMezo()->text(), QString::fromLatin1(e.dolgozo));
        // the customer's own discount is shown where the kind has one
        EXPECT_EQ(sz.partnerMezo(QStringLiteral("KEDVEZMENY")) != nullptr, e.partnerKedvezmeny);
        db().exec(QStringLiteral("DELETE FROM %1").arg(e.fajta->fejTabla));
    }
}

TEST_F(AblakTest, each_editor_opens_on_its_first_row_the_work_sheet_in_the_name_column)
{
    for (const Fajta* f : fajtak()) {
        SCOPED_TRACE(f->fejTabla.toStdString());
        BizonylatSzerkeszto logika(db(), b, *f,
                                   QString::fromLatin1(BizonylatSzerkeszto::kModositas),
                                   mentett(*f, {tetel("OLAJ", 1, 100, true)}), {});
        BizonylatSzerkesztoAblak sz(logika, valasztok(), {});

        sz.show();

        // Work sheets start in the name column, the others in the part number column, each on row
        // 0.
        const QString oszlop = f->munkalapE() ? QStringLiteral("NEV") : QStringLiteral("CIKKSZAM");
        EXPECT_EQ(std::make_pair(sz.racs()->sor(), sz.racs()->oszlop()),
                  std::make_pair(0, sz.racs()->modell()->oszlop(oszlop)));
        db().exec(QStringLiteral("DELETE FROM %1").arg(f->fejTabla));
    }
}

TEST_F(AblakTest, the_work_sheet_filters_show_the_date_range_dialog_before_their_register)
{
    mentett(Fajta::munkalap(), {tetel("OLAJ", 1, 100, true)});
    QStringList hivasok;
    BizonylatValasztok v = valasztok();
    // Each callback records its name; both pickers return nothing.
    v.idoszak = [&hivasok] { hivasok << QStringLiteral("idoszak"); };
    v.dolgozo = [&hivasok](const QString&) {
        hivasok << QStringLiteral("dolgozo");
        return std::optional<masterdata::Valasz>();
    };
    v.jarmu = [&hivasok](const QString&) {
        hivasok << QStringLiteral("jarmu");
        return std::optional<masterdata::Valasz>();
    };
    BizonylatListaAblak a(db(), b, Fajta::munkalap(), v);
    a.show();

    // Each register filter must ask for the date range first: idoszak before dolgozo, then idoszak
    // before jarmu.
    QTest::mouseClick(a.gomb(QStringLiteral("Egy dolgozó munkalapjai")), Qt::LeftButton);
    QTest::mouseClick(a.gomb(QStringLiteral("Egy autó munkalapjai")), Qt::LeftButton);

    EXPECT_EQ(hivasok, (QStringList{QStringLiteral("idoszak"), QStringLiteral("dolgozo"),
                                    QStringLiteral("idoszak"), QStringLiteral("jarmu")}));
    // With both pickers cancelled the list still shows its one work sheet.
    EXPECT_EQ(a.fejRacs()->model()->rowCount(), 1);
}

TEST_F(AblakTest, javit_on_a_filtered_receipt_list_switches_the_filters_off_and_edits_that_receipt)
{
    struct Eset {
        const Fajta* f;
        bool szurokKi;
    };
    // Receipts switch the filters off on Javít, while delivery notes keep them.
    for (const Eset& e : {Eset{&Fajta::bevetelezes(), true}, Eset{&Fajta::szallitolevel(), false}}) {
        SCOPED_TRACE(e.f->fejTabla.toStdString());
        QString szabo;
        for (const char* nev : {"Kovács Kft", "Szabó Bt", "Kiss Bt"}) {
            const BizonylatFej fej = mentett(*e.f, {tetel("OLAJ", 1, 100, true)});
            db().exec(QStringLiteral("UPDATE %1 SET AVNEV = ? WHERE id = ?").arg(e.f->fejTabla),
                      {QString::fromUtf8(nev), fej.id});
            if (QString::fromUtf8(nev) == QStringLiteral("Szabó Bt"))
                szabo = fej.kod;
        }
        auto a = lista(*e.f);
        a->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(a.get()));
        QLineEdit* szuro = a->szurok()->findChild<QLineEdit*>(QStringLiteral("szuro_AVNEV"));
        ASSERT_NE(szuro, nullptr);
        szuro->setFocus();
        // The lower-case filter matches only the second name, leaving one header.
        szuro->setText(QStringLiteral("szabó"));
        QTest::keyClick(szuro, Qt::Key_Return);
        ASSERT_EQ(a->fejRacs()->model()->rowCount(), 1);
        QString szerkesztett;
        modalValasz([&szerkesztett] {
            BizonylatSzerkesztoAblak* sz = szerkesztoAblak();
            ASSERT_NE(sz, nullptr);
            szerkesztett = sz->szerkeszto().fej().kod;
            QTest::mouseClick(sz->gomb(QStringLiteral("Megszakitás")), Qt::LeftButton);
        });

        QTest::mouseClick(a->gomb(QStringLiteral("Javít")), Qt::LeftButton);

        // Either way the editor opens on that document; afterwards the receipt list shows all 3
        // again with an empty filter.
        EXPECT_EQ(szerkesztett, szabo);
        EXPECT_EQ(szuro->text().isEmpty(), e.szurokKi);
        EXPECT_EQ(a->fejRacs()->model()->rowCount(), e.szurokKi ? 3 : 1);
        db().exec(QStringLiteral("DELETE FROM %1").arg(e.f->fejTabla));
        db().exec(QStringLiteral("DELETE FROM %1").arg(e.f->tetelTabla));
    }
}

TEST_F(AblakTest, a_picked_item_name_longer_than_the_editor_holds_is_cut_and_the_work_sheet_saves)
{
    // 32 characters repeated twice gives 64, more than the 50 the editor keeps.
    const QString hosszu = QString(QStringLiteral("Fékbetét készlet első tengelyre ")).repeated(2);
    ASSERT_GT(hosszu.size(), 50);
    db().exec(QStringLiteral("UPDATE cikktorzs SET NEV = ? WHERE KOD = 'OLAJ'"), {hosszu});
    BizonylatSzerkeszto logika(db(), b, Fajta::munkalap(),
                               QString::fromLatin1(BizonylatSzerkeszto::kModositas),
                               mentett(Fajta::munkalap(), {tetel("OLAJ", 1, 100, true)}),
                               {tetel("OLAJ", 1, 100, true)});
    masterdata::KatalogusValasz k;
    k.valasz = sorValasz(QStringLiteral("cikktorzs"), QStringLiteral("OLAJ"));

    // The pick copies the catalogue row's name into row 0, cut to 50 characters.
    logika.tetelValasztas(0, k);

    EXPECT_EQ(logika.tetelek().value(0).nev, hosszu.left(50));
    // ok() must pass with the cut name; on failure the messages are printed joined by '|'.
    EXPECT_TRUE(logika.ok()) << uzenetek.texts().join(u'|').toStdString();
}

TEST_F(AblakTest, every_editors_grid_takes_a_typed_value_and_steps_on_with_one_enter)
{
    struct Eset {
        const Fajta* fajta;
        const char* arUtan; ///< where the price's Enter leaves the cursor
        int sor;
    };
    // arUtan and sor give where Enter after the price lands: quotes go to the discount on row 0,
    // the others to the next row.
    for (const Eset& e : {Eset{&Fajta::bevetelezes(), "CIKKSZAM", 1},
                          Eset{&Fajta::szallitolevel(), "CIKKSZAM", 1},
                          Eset{&Fajta::ajanlat(), "KEDVEZMENY", 0},
                          Eset{&Fajta::munkalap(), "NEV", 1}}) {
        SCOPED_TRACE(e.fajta->fejTabla.toStdString());
        BizonylatSzerkeszto logika(db(), b, *e.fajta,
                                   QString::fromLatin1(BizonylatSzerkeszto::kModositas),
                                   mentett(*e.fajta), {});
        BizonylatSzerkesztoAblak sz(logika, valasztok(), {});
        sz.show();
        QApplication::setActiveWindow(&sz);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&sz));
        auto* racs = sz.racs();
        const auto oszlop = [racs](const char* mezo) {
            return racs->modell()->oszlop(QString::fromLatin1(mezo));
        };
        racs->setFocus();
        racs->kijeloles(0, oszlop("CIKKSZAM"));
        enter(racs);
        // The cursor goes to the quantity after the pick, or to the name on a work sheet; the test
        // then selects the quantity itself so every kind types the same values.
        ASSERT_EQ(racs->oszlop(), oszlop(e.fajta->munkalapE() ? "NEV" : "KESZLET"));
        racs->kijeloles(0, oszlop("KESZLET"));

        cellaGepeles(racs, QStringLiteral("4"));
        const int mennyisegUtan = racs->oszlop();
        cellaGepeles(racs, QStringLiteral("1000,5"));

        EXPECT_EQ(mennyisegUtan, oszlop("EGYSEGAR"));
        EXPECT_EQ(std::make_pair(racs->sor(), racs->oszlop()),
                  std::make_pair(e.sor, oszlop(e.arUtan)));
        EXPECT_EQ(logika.tetelek()[0].keszlet, 4);
        EXPECT_EQ(logika.tetelek()[0].egysegar, 1000.5);
        // Gross 4 × 1000,5 × 1.27 = 5082.54 in every kind.
        EXPECT_EQ(sz.brutto()->text(), platform::formatNumber(4002 * 1.27, 2, true));
        EXPECT_EQ(uzenetek.texts(), QStringList());
        db().exec(QStringLiteral("DELETE FROM %1").arg(e.fajta->fejTabla));
    }
}

TEST_F(AblakTest, a_double_click_picks_in_the_article_column_and_does_nothing_elsewhere)
{
    for (const Fajta* f : fajtak()) {
        SCOPED_TRACE(f->fejTabla.toStdString());
        BizonylatSzerkeszto logika(db(), b, *f,
                                   QString::fromLatin1(BizonylatSzerkeszto::kModositas),
                                   mentett(*f), {tetel("SZURO", 3, 50, true)});
        BizonylatSzerkesztoAblak sz(logika, valasztok(), {});
        sz.show();
        auto* racs = sz.racs();
        // Double-clicks the centre of the cell at (sor, mezo) in the viewport and returns that
        // column's index.
        const auto dupla = [racs](int sor, const char* mezo) {
            const int o = racs->modell()->oszlop(QString::fromLatin1(mezo));
            const QRect cella = racs->visualRect(racs->model()->index(sor, o));
            QTest::mouseDClick(racs->viewport(), Qt::LeftButton, {}, cella.center());
            return o;
        };

        const int keszlet = dupla(0, "KESZLET");
        const auto keszletUtan = std::make_pair(racs->sor(), racs->oszlop());
        dupla(0, "CIKKSZAM");

        // A double click on the quantity only moves the cursor there; on the part number it picks
        // OLAJ, replacing SZURO and setting the quantity to 1.
        EXPECT_EQ(keszletUtan, std::make_pair(0, keszlet));
        EXPECT_EQ(logika.tetelek()[0].cikkszam, QStringLiteral("OLAJ"));
        EXPECT_EQ(logika.tetelek()[0].keszlet, 1);
        db().exec(QStringLiteral("DELETE FROM %1").arg(f->fejTabla));
    }
}

TEST_F(AblakTest, keys_never_leave_the_cursor_where_nothing_is_typed_in_quotes_and_work_sheets)
{
    struct Eset {
        const Fajta* fajta;
        const char* honnan;
        Qt::Key billentyu;
        Qt::KeyboardModifiers modositok;
        const char* hova;
    };
    // Start column, key, modifiers and the column expected after it: in quotes and work sheets the
    // cursor never stays on a column with nothing to type, while the receipt keeps the plain Left
    // move.
    const Eset esetek[] = {
        {&Fajta::ajanlat(), "CIKKSZAM", Qt::Key_Left, Qt::NoModifier, "CIKKSZAM"},
        {&Fajta::ajanlat(), "NEV", Qt::Key_Home, Qt::NoModifier, "CIKKSZAM"},
        {&Fajta::ajanlat(), "NEV", Qt::Key_Left, Qt::NoModifier, "CIKKSZAM"},
        {&Fajta::munkalap(), "NEV", Qt::Key_Left, Qt::NoModifier, "NEV"},
        {&Fajta::munkalap(), "ITJ", Qt::Key_Home, Qt::NoModifier, "NEV"},
        {&Fajta::munkalap(), "NEV", Qt::Key_Backtab, Qt::ShiftModifier, "NEV"},
        {&Fajta::munkalap(), "NEVUGRATO", Qt::Key_Down, Qt::NoModifier, "NEVUGRATO"},
        // elsewhere a key keeps its own move
        {&Fajta::bevetelezes(), "NEV", Qt::Key_Left, Qt::NoModifier, "CIKKSZAM"},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.fajta->fejTabla.toStdString() + " " + e.honnan);
        BizonylatSzerkeszto logika(db(), b, *e.fajta,
                                   QString::fromLatin1(BizonylatSzerkeszto::kModositas),
                                   mentett(*e.fajta), {});
        BizonylatSzerkesztoAblak sz(logika, valasztok(), {});
        sz.show();
        QApplication::setActiveWindow(&sz);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&sz));
        auto* racs = sz.racs();
        racs->setFocus();
        racs->kijeloles(0, racs->modell()->oszlop(QString::fromLatin1(e.honnan)));

        QTest::keyClick(racs, e.billentyu, e.modositok);

        EXPECT_EQ(racs->oszlop(), racs->modell()->oszlop(QString::fromLatin1(e.hova)));
        // No key may open a picker.
        EXPECT_EQ(valasztasok, 0);
        db().exec(QStringLiteral("DELETE FROM %1").arg(e.fajta->fejTabla));
    }
}

// One value is shown, stored, and decides the paid date and the cash-out voucher.
TEST_F(AblakTest, a_picked_partners_payment_mode_is_the_new_documents_when_its_kind_offers_it)
{
    // E0002 has no payment mode and E0003 pays by Csekk; customer 00003 pays by Csekk and 00004
    // has an empty mode.
    db().exec(QStringLiteral("INSERT INTO eladok (KOD, NEV1, FIZMOD, ATUT_HAT) VALUES "
                             "('E0002', 'Mód nélküli Kft.', NULL, 30), "
                             "('E0003', 'Csekkes Kft.', 'Csekk', 30)"));
    db().exec(QStringLiteral("INSERT INTO ugyfelek (KOD, NEV1, FIZMOD, ATUT_HAT) VALUES "
                             "('00003', 'Csekkes Bt.', 'Csekk', 30), "
                             "('00004', 'Mód nélküli Bt.', '', 30)"));
    const QDate ma = QDate::currentDate();
    struct Eset {
        const Fajta* fajta;
        const char* partner;
        const char* fizmod; ///< shown in the box, and stored
        QDate fizHat;
        bool fizetve;           ///< `TELJESITVE` := `TELJ_DAT`
        const char* penztarssz; ///< receipts
    };
    // Receipts: no mode becomes Készpénz, due and paid today, with cash-out number 2024-00042;
    // Csekk is due today unpaid; E0001 transfers, due in 15 days. Delivery notes fall back to
    // Készpénz for Csekk or empty, 00001 transfers in 8 days. A quote keeps Csekk; a work sheet
    // stays Készpénz, unpaid.
    const Eset esetek[] = {
        {&Fajta::bevetelezes(), "E0002", "Készpénz", ma, true, "2024-00042"},
        {&Fajta::bevetelezes(), "E0003", "Csekk", ma, false, ""},
        {&Fajta::bevetelezes(), "E0001", "Átutalás", ma.addDays(15), false, ""},
        // a mode a delivery note does not offer, or none, keeps its cash
        {&Fajta::szallitolevel(), "00003", "Készpénz", ma, true, ""},
        {&Fajta::szallitolevel(), "00004", "Készpénz", ma, true, ""},
        {&Fajta::szallitolevel(), "00001", "Átutalás", ma.addDays(8), false, ""},
        {&Fajta::ajanlat(), "00003", "Csekk", ma, false, ""},
        // a work sheet takes only the customer's code
        {&Fajta::munkalap(), "00001", "Készpénz", ma, false, ""},
    };
    b.mlap_auto_azonosito = true;
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.fajta->fejTabla.toStdString() + " " + e.partner);
        uzenetek.clear();
        partnerKod = QString::fromLatin1(e.partner);
        auto a = lista(*e.fajta);
        QString doboz;
        modalValasz([&] {
            BizonylatSzerkesztoAblak* sz = szerkesztoAblak();
            ASSERT_NE(sz, nullptr);
            valasztasok = 0;
            // The work sheet's partner name is focused by Tab, the way its pick is started here.
            if (e.fajta->munkalapE())
                sz->partnerNev()->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(QTest::qWaitFor([&] { return !sz->partnerNev()->text().isEmpty(); }));
            doboz = sz->findChild<QComboBox*>(QStringLiteral("FIZMOD"))->currentText();
            QTest::mouseClick(sz->gomb(QStringLiteral("&OK")), Qt::LeftButton);
        });

        QTest::mouseClick(a->gomb(QStringLiteral("Új")), Qt::LeftButton);

        EXPECT_EQ(uzenetek.texts(), QStringList());
        EXPECT_EQ(doboz, QString::fromUtf8(e.fizmod));
        const auto r = db().select(QStringLiteral("SELECT * FROM %1").arg(e.fajta->fejTabla));
        ASSERT_EQ(r.size(), 1);
        const auto sor = r.first();
        EXPECT_EQ(sor.text(QStringLiteral("AVKOD")), partnerKod);
        EXPECT_EQ(sor.text(QStringLiteral("FIZMOD")), QString::fromUtf8(e.fizmod));
        EXPECT_EQ(platform::dateText(sor.value(QStringLiteral("FIZ_HAT")).toDate()),
                  platform::dateText(e.fizHat));
        // Only kinds whose header has TELJESITVE or PENZTARSSZ check them.
        if (e.fajta->fejOszlop(QStringLiteral("TELJESITVE"))) {
            EXPECT_EQ(platform::dateText(sor.value(QStringLiteral("TELJESITVE")).toDate()),
                      platform::dateText(e.fizetve ? ma : QDate()));
        }
        if (e.fajta->fejOszlop(QStringLiteral("PENZTARSSZ"))) {
            EXPECT_EQ(sor.text(QStringLiteral("PENZTARSSZ")), QString::fromLatin1(e.penztarssz));
        }
        a.reset();
        db().exec(QStringLiteral("DELETE FROM %1").arg(e.fajta->fejTabla));
        // Deleting the header and setting BEV_SSZ back to 00041 makes each receipt case give out
        // the same cash-out number.
        db().exec(QStringLiteral("UPDATE `system` SET BEV_SSZ = '00041'"));
    }
}

TEST_F(AblakTest, leaving_the_due_date_by_tab_or_a_click_goes_to_the_item_grid)
{
    for (const Fajta* f : {&Fajta::bevetelezes(), &Fajta::szallitolevel(), &Fajta::ajanlat()}) {
        for (const bool kattintas : {false, true}) {
            SCOPED_TRACE(f->fejTabla.toStdString() + (kattintas ? " click" : " tab"));
            BizonylatSzerkeszto logika(db(), b, *f,
                                       QString::fromLatin1(BizonylatSzerkeszto::kModositas),
                                       mentett(*f), {});
            BizonylatSzerkesztoAblak sz(logika, valasztok(), {});
            sz.show();
            QApplication::setActiveWindow(&sz);
            ASSERT_TRUE(QTest::qWaitForWindowActive(&sz));
            auto* hatarido = sz.findChild<QDateEdit*>(QStringLiteral("FIZ_HAT"));
            ASSERT_NE(hatarido, nullptr);
            hatarido->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(hatarido->hasFocus());

            // Either a click on RENDMOD or a Tab from the due date must land in the item grid.
            if (kattintas)
                QTest::mouseClick(sz.findChild<QLineEdit*>(QStringLiteral("RENDMOD")),
                                  Qt::LeftButton);
            else
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);

            // Polled, since the move happens through the event loop.
            EXPECT_TRUE(QTest::qWaitFor([&] { return sz.racs()->hasFocus(); }));
            db().exec(QStringLiteral("DELETE FROM %1").arg(f->fejTabla));
        }
    }
}

TEST_F(AblakTest, enter_moves_on_from_every_field_of_a_work_sheets_header)
{
    BizonylatSzerkeszto logika(db(), b, Fajta::munkalap(),
                               QString::fromLatin1(BizonylatSzerkeszto::kModositas),
                               mentett(Fajta::munkalap()), {});
    BizonylatSzerkesztoAblak sz(logika, valasztok(), {});
    sz.show();
    QApplication::setActiveWindow(&sz);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&sz));
    valasztasok = 0;
    QStringList allva;
    // Header fields in turn: plate, employee code and name, POTL_FT, payment mode and the remark;
    // after Enter none may still have focus.
    for (QWidget* mezo :
         {static_cast<QWidget*>(sz.findChild<QLineEdit*>(QStringLiteral("RENDSZAM"))),
          static_cast<QWidget*>(sz.dolgozoKodMezo()), static_cast<QWidget*>(sz.dolgozoNevMezo()),
          static_cast<QWidget*>(sz.findChild<QLineEdit*>(QStringLiteral("POTL_FT"))),
          static_cast<QWidget*>(sz.findChild<QComboBox*>(QStringLiteral("FIZMOD"))),
          static_cast<QWidget*>(sz.findChild<QPlainTextEdit*>())}) {
        ASSERT_NE(mezo, nullptr);
        mezo->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(mezo->hasFocus()) << mezo->metaObject()->className();

        enter(mezo);

        if (mezo->hasFocus())
            allva << mezo->objectName() + u':' + QString::fromLatin1(mezo->metaObject()->className());
    }
    EXPECT_EQ(allva, QStringList());
    // Enter in the remark moves on rather than adding a line break to hibaleiras.
    EXPECT_EQ(logika.fej().hibaleiras.contains(u'\n'), false);
    EXPECT_TRUE(sz.isVisible());
    // Enter in the employee fields opens no picker.
    EXPECT_EQ(valasztasok, 0);
}

TEST_F(AblakTest, a_part_without_a_sale_price_prices_a_delivery_note_row_0_a_quote_keeps_it)
{
    // OLAJ loses its sale price.
    db().exec(QStringLiteral("UPDATE cikktorzs SET ELADAR = 0 WHERE KOD = 'OLAJ'"));
    struct Eset {
        const Fajta* fajta;
        double ar;
    };
    // A delivery note prices the picked row at 0; a quote keeps the 2500 the row had.
    for (const Eset& e : {Eset{&Fajta::szallitolevel(), 0}, Eset{&Fajta::ajanlat(), 2500}}) {
        SCOPED_TRACE(e.fajta->fejTabla.toStdString());
        BizonylatSzerkeszto logika(db(), b, *e.fajta,
                                   QString::fromLatin1(BizonylatSzerkeszto::kModositas),
                                   mentett(*e.fajta), {tetel("SZURO", 1, 2500, true, 100)});
        BizonylatSzerkesztoAblak sz(logika, valasztok(), {});
        sz.show();
        QApplication::setActiveWindow(&sz);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&sz));
        auto* racs = sz.racs();
        racs->setFocus();
        racs->kijeloles(0, racs->modell()->oszlop(QStringLiteral("CIKKSZAM")));

        enter(racs);

        EXPECT_EQ(logika.tetelek()[0].cikkszam, QStringLiteral("OLAJ"));
        EXPECT_EQ(logika.tetelek()[0].egysegar, e.ar);
        // The gross follows the price: 0, or 2500 × 1.27 = 3175.
        EXPECT_EQ(sz.brutto()->text(), platform::formatNumber(e.ar * 1.27, 2, true));
        db().exec(QStringLiteral("DELETE FROM %1").arg(e.fajta->fejTabla));
    }
}

TEST_F(AblakTest, teljesitve_pressed_again_hides_the_date_field_and_leaving_it_stores_the_date)
{
    mentett(Fajta::bevetelezes());
    db().exec(QStringLiteral("UPDATE kulbefej SET TELJESITVE = NULL"));
    auto a = lista(Fajta::bevetelezes());
    QApplication::setActiveWindow(a.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(a.get()));
    QPushButton* gomb = a->gomb(QStringLiteral("Teljesítve"));

    QTest::mouseClick(gomb, Qt::LeftButton);
    ASSERT_TRUE(a->teljesitveMezo()->isVisible());
    // The date field takes the focus when shown.
    ASSERT_TRUE(a->teljesitveMezo()->hasFocus());
    a->teljesitveMezo()->setDate(QDate(2024, 4, 2));
    // The second press hides the field, and leaving it stores the date.
    QTest::mouseClick(gomb, Qt::LeftButton);
    // The store on leaving the field runs from the event queue.
    QCoreApplication::processEvents();
    const bool rejtve = !a->teljesitveMezo()->isVisible();
    QTest::mouseClick(gomb, Qt::LeftButton);

    EXPECT_TRUE(rejtve);
    EXPECT_EQ(ertek(QStringLiteral("SELECT TELJESITVE FROM kulbefej")).toDate(), QDate(2024, 4, 2));
    // the next press shows it again
    EXPECT_TRUE(a->teljesitveMezo()->isVisible());
}

TEST_F(AblakTest, typing_a_whole_number_into_a_document_list_finds_it_before_the_box_empties)
{
    b.mlap_auto_azonosito = true;
    for (const Fajta* f : fajtak()) {
        SCOPED_TRACE(f->fejTabla.toStdString());
        // Kinds with a counter get it set to 00009 before the twelve headers 2024-00010 to
        // 2024-00021 are saved with those codes.
        if (!f->szamlalo.isEmpty())
            db().exec(QStringLiteral("UPDATE `system` SET %1 = '00009'").arg(f->szamlalo));
        for (int i = 10; i <= 21; ++i) {
            BizonylatFej fej = ujFej(*f);
            fej.kod = QStringLiteral("2024-000%1").arg(i);
            mentes(*f, QString::fromLatin1(BizonylatSzerkeszto::kUj), fej, {});
        }
        auto a = lista(*f);
        // Starts on the first document, so a found one shows as a move.
        a->lista().fejek().elso();
        a->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(a.get()));
        a->fejRacs()->setFocus();

        // '2024-000' is a prefix of all twelve codes, so the box keeps it.
        QTest::keyClicks(a->fejRacs(), QStringLiteral("2024-000"));
        const QString nyolc = a->betuk()->text();
        // Adding '2' gives '2024-0002', whose first match is 2024-00020; the search jumps there
        // and empties the box.
        QTest::keyClicks(a->fejRacs(), QStringLiteral("2"));

        EXPECT_EQ(nyolc, QStringLiteral("2024-000"));
        EXPECT_EQ(a->lista().fejek().kod(), QStringLiteral("2024-00020"));
        EXPECT_EQ(a->betuk()->text(), QString());
        db().exec(QStringLiteral("DELETE FROM %1").arg(f->fejTabla));
    }
}

namespace {

// The fields of a window a user can type into or press Enter in (not the grids' cell
// editors, not the inner line edits of spin and combo boxes).
QList<QWidget*> mezok(QWidget* ablak)
{
    QList<QWidget*> out;
    // Keeps visible, enabled, focusable line edits, spin boxes, combo boxes and plain text edits;
    // skips those whose parent is a spin or combo box and those whose parent sits in an item view,
    // the grid cell editors.
    for (QWidget* w : ablak->findChildren<QWidget*>()) {
        const bool mezo = qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w)
                          || qobject_cast<QComboBox*>(w) || qobject_cast<QPlainTextEdit*>(w);
        QWidget* szulo = w->parentWidget();
        if (!mezo || !w->isVisible() || !w->isEnabled() || w->focusPolicy() == Qt::NoFocus
            || qobject_cast<QAbstractSpinBox*>(szulo) || qobject_cast<QComboBox*>(szulo)
            || (szulo && qobject_cast<QAbstractItemView*>(szulo->parentWidget())))
            continue;
        out << w;
    }
    return out;
}

// The push buttons that Enter in a field would press.
QStringList alapGombok(QWidget* ablak)
{
    QStringList out;
    for (const QPushButton* g : ablak->findChildren<QPushButton*>()) {
        // In a dialog Enter in a field presses a default or auto-default button, so any button
        // listed here would act on Enter.
        if (g->autoDefault() || g->isDefault())
            out << g->text();
    }
    return out;
}

} // namespace

TEST_F(AblakTest, enter_in_any_field_of_a_document_window_presses_no_button_and_loses_nothing)
{
    partnerKod.clear(); // a partner field entered opens its picker, which is cancelled
    for (const Fajta* f : fajtak()) {
        SCOPED_TRACE(f->fejTabla.toStdString());
        const BizonylatFej fej = mentett(*f, {tetel("OLAJ", 2, 100, true)});
        uzenetek.clear();
        // an editor opened by an Enter is closed rather than waited for
        QTimer vedo;
        // A repeating check every 500 ms rejects any editor an Enter opened, so the loop cannot
        // block.
        QObject::connect(&vedo, &QTimer::timeout, [] {
            if (auto* sz = szerkesztoAblak()) {
                ADD_FAILURE() << "an editor opened";
                sz->reject();
            }
        });
        vedo.start(500);
        auto a = lista(*f);
        a->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(a.get()));
        // The list has no button that Enter would press.
        EXPECT_EQ(alapGombok(a.get()), QStringList());
        const QList<QWidget*> listaMezok = mezok(a.get());
        // More than two fields are expected, so the loop below has something to test.
        EXPECT_GT(listaMezok.size(), 2);
        for (QWidget* w : listaMezok) {
            w->setFocus();
            enter(w);
            EXPECT_TRUE(a->isVisible()) << w->objectName().toStdString();
        }
        // Enter in every field leaves the list open with its one document.
        EXPECT_EQ(a->fejRacs()->model()->rowCount(), 1);
        vedo.stop();

        BizonylatSzerkeszto logika(db(), b, *f,
                                   QString::fromLatin1(BizonylatSzerkeszto::kModositas), fej,
                                   tar(*f).tetelek(fej.kod));
        BizonylatSzerkesztoAblak sz(logika, valasztok(), {});
        sz.show();
        QApplication::setActiveWindow(&sz);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&sz));
        EXPECT_EQ(alapGombok(&sz), QStringList());
        QStringList elveszett;
        for (QWidget* w : mezok(&sz)) {
            const QString nev = w->objectName() + u':' + w->metaObject()->className();
            w->setFocus();
            QCoreApplication::processEvents();
            auto* e = qobject_cast<QLineEdit*>(w);
            auto* p = qobject_cast<QPlainTextEdit*>(w);
            // Only editable line edits and plain text edits get a '7'; combo and spin boxes only
            // get Enter.
            const bool gepelheto = (e && !e->isReadOnly()) || p;
            if (gepelheto)
                QTest::keyClicks(w, QStringLiteral("7"));
            const QString gepelt = e ? e->text() : p ? p->toPlainText() : QString();

            enter(w);
            QCoreApplication::processEvents();

            EXPECT_TRUE(sz.isVisible()) << nev.toStdString();
            // result() stays 0, so no button accepted the dialog.
            EXPECT_EQ(sz.result(), 0) << nev.toStdString();
            // (a remark takes the Enter as a new line)
            if (gepelheto && !(e ? e->text() : p->toPlainText()).startsWith(gepelt))
                elveszett << nev;
        }
        EXPECT_EQ(elveszett, QStringList());
        EXPECT_EQ(uzenetek.texts(), QStringList());
        // nothing was saved
        EXPECT_EQ(ertek(QStringLiteral("SELECT RENDMOD FROM %1").arg(f->fejTabla)).toString(),
                  fej.rendmod);
        sz.reject();
        db().exec(QStringLiteral("DELETE FROM %1").arg(f->fejTabla));
        db().exec(QStringLiteral("DELETE FROM %1").arg(f->tetelTabla));
    }
}
