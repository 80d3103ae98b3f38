// The invoice list window and the item editor driven with keys and clicks.
#include "RacsBeiras.h"
#include "SzamlaTesztAlap.h"

#include "app/windows/Fooldal.h"
#include "app/windows/FooldalMenu.h"

#include "platform/ui/FocusFrame.h"
#include "platform/ui/LayoutStore.h"
#include "support/CsonkaFelirat.h"
#include "platform/zip/Zip.h"
#include "invoicing/SzamlaLista.h"
#include "invoicing/SzamlaListaModell.h"
#include "invoicing/SzamlaMentes.h"
#include "invoicing/SzamlaStorno.h"
#include "invoicing/windows/SzamlaListaAblak.h"
#include "invoicing/windows/SzamlaSzerkesztoAblak.h"
#include "kozos/windows/TetelModell.h"
#include "kozos/windows/DatumMezo.h"
#include "kozos/windows/TetelRacs.h"
#include "kozos/windows/UzenetAblak.h"
#include "platform/ui/ColumnFilterBar.h"
#include "support/ModalValasz.h"
#include "shell/SemaFrissites.h"
#include "masterdata/Torzsek.h"
#include "masterdata/windows/RegisterAblak.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>

using namespace invoicing;
using namespace invoicing::windows;
using platform::ui::Answer;

namespace {

// Runs `lepes` once the dialog opened next is showing its modal loop.
void amikorNyitva(std::function<void()> lepes)
{
    // The zero-delay timer queues lepes, so it runs only once the event loop runs again, that is
    // inside the modal exec that the next click starts. Calling this after the click would be too
    // late, since the click blocks until the dialog closes. qWaitFor polls until a modal widget is
    // up.
    QTimer::singleShot(0, qApp, [lepes = std::move(lepes)] {
        EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }));
        lepes();
    });
}

SzamlaSzerkesztoAblak* szerkesztoAblak()
{
    // Gives null when the active modal widget is not an invoice editor, which the callers check
    // with ASSERT_NE.
    return qobject_cast<SzamlaSzerkesztoAblak*>(QApplication::activeModalWidget());
}

void billentyu(QWidget* w, Qt::Key k, const QString& szoveg = {})
{
    // A single key press with no release, delivered at once to w whatever has the focus. The text
    // argument gives the event its typed character, which Return and letters need.
    QKeyEvent le(QEvent::KeyPress, k, Qt::NoModifier, szoveg);
    QApplication::sendEvent(w, &le);
}

class AblakTest : public SzamlaTesztAlap {
protected:
    // Each test saves window layouts into a file of its own temporary folder, so column widths
    // never carry over between tests.
    AblakTest() { platform::ui::LayoutStore::setFile(m_mappa.filePath(QStringLiteral("ablakok.ini"))); }
    // Clears the layout file before m_mappa is removed with its folder.
    ~AblakTest() override { platform::ui::LayoutStore::setFile({}); }

    masterdata::Valasz sorValasz(const QString& sql, const QString& kod)
    {
        const auto r = db().select(sql, {kod});
        masterdata::Valasz v;
        // Accepted only when the query found a row. kod is set to the asked code either way.
        v.elfogadva = !r.empty();
        for (int i = 0; i < r.columnCount() && v.elfogadva; ++i)
            v.sor.insert(r.columns()[i], r.at(0, i));
        v.kod = kod;
        return v;
    }
    SzamlaValasztok valasztok()
    {
        SzamlaValasztok v;
        // Counts each opening of the customer picker and records the code it was opened on. An
        // empty vevoKod gives nullopt, which the window takes as a cancelled picker.
        v.vevo = [this](const QString& kod) -> std::optional<masterdata::Valasz> {
            ++vevoValasztasok;
            vevoKerdezett = kod;
            if (vevoKod.isEmpty())
                return std::nullopt;
            return sorValasz(QStringLiteral("SELECT * FROM ugyfelek WHERE KOD = ?"), vevoKod);
        };
        // Ignores the typed text and the flag and always answers the part cikkKod, looked up
        // case-sensitively, without setting fajta.
        v.katalogus = [this](const QString&, bool) -> std::optional<masterdata::KatalogusValasz> {
            masterdata::KatalogusValasz k;
            k.valasz = sorValasz(QStringLiteral("SELECT * FROM cikktorzs WHERE KOD = BINARY ?"),
                                 cikkKod);
            return k;
        };
        return v;
    }
    NavKapcsolat nav()
    {
        NavKapcsolat n;
        // Records each submitted invoice code and whether the scheduler was paused at that moment,
        // then answers the preset result word.
        n.bekuldes = [this](const QString& kod, const QString&) {
            bekuldesek << kod;
            szunetelBekuldeskor = b.utemezo_szunetel;
            return bekuldesEredmeny;
        };
        return n;
    }
    std::unique_ptr<SzamlaListaAblak> ablak()
    {
        // A domestic list window built with this fixture's pickers and submission hook, and shown
        // at once.
        auto a = std::make_unique<SzamlaListaAblak>(db(), b, csalad(), valasztok(), nav());
        a->show();
        return a;
    }
    SzamlaFej szamla(const QDate& datum, const char* vevo = "00002")
    {
        SzamlaFej f = helyettesito(datum);
        f.avkod = QString::fromLatin1(vevo);
        // Saved as a new invoice through SzamlaMentes with one part line: 1 OLAJ at 200 with a
        // purchase price of 95. Returns the header as the save leaves it.
        return SzamlaMentes(db(), b, csalad()).mentes(QStringLiteral("INS"), f,
                                                      {tetel("OLAJ", 1, 200, true, 95)});
    }

    // The customer that the picker answers with. Tests clear it to make the picker cancel.
    QString vevoKod = QStringLiteral("00002");
    // The part that every catalogue lookup answers with.
    QString cikkKod = QStringLiteral("OLAJ");
    // The customer picker's call count. Tests reset it or compare it after a click.
    int vevoValasztasok = 0;
    QString vevoKerdezett; ///< the code the customer picker was opened on
    QStringList bekuldesek;
    QString bekuldesEredmeny; ///< the result word the submission answers
    // Set by nav()'s submission hook from b.utemezo_szunetel at submission time.
    bool szunetelBekuldeskor = false;

    /// An open invoice of `c`, numbered from that family's counter, of customer 00002.
    SzamlaFej csaladSzamla(const SzamlaCsalad& c, const QDate& datum)
    {
        // Built by hand rather than through helyettesito, so it uses the given family's SzamlaTar
        // and counter and pays by transfer.
        SzamlaFej f;
        f.kod = QStringLiteral("9999-00001");
        f.fizmod = QStringLiteral("Átutalás");
        f.avkod = QStringLiteral("00002");
        f.datum = f.teljDat = f.fizHat = datum;
        f.id = SzamlaTar(db(), c).ujFej(f);
        return SzamlaMentes(db(), b, c).mentes(QStringLiteral("INS"), f,
                                               {tetel("OLAJ", 1, 200, true, 95)});
    }

private:
    // Holds the layout file that the constructor points LayoutStore to.
    QTemporaryDir m_mappa;
};

TEST_F(AblakTest, new_invoice_picks_customer_and_part_and_ok_saves_it_into_the_list)
{
    // Every step inside the editor happens in amikorNyitva, because clicking Új blocks in the
    // editor's modal loop until OK closes it.
    auto a = ablak();
    amikorNyitva([this] {
        SzamlaSzerkesztoAblak* sz = szerkesztoAblak();
        ASSERT_NE(sz, nullptr);
        // The customer name is filled after the dialog is already modal, so the test waits for it.
        ASSERT_TRUE(QTest::qWaitFor([sz] { return !sz->vevoNev()->text().isEmpty(); }));
        EXPECT_EQ(sz->vevoNev()->text(), QStringLiteral("Szabó Péter"));
        EXPECT_EQ(sz->racs()->model()->rowCount(), 80);
        sz->racs()->kijeloles(0, 2);
        // Return on the code cell opens the catalogue, which answers OLAJ. The cursor then jumps
        // to column 7 with the part's name in column 3.
        billentyu(sz->racs(), Qt::Key_Return, QStringLiteral("\r"));
        EXPECT_EQ(sz->racs()->oszlop(), 7);
        EXPECT_EQ(sz->racs()->model()->index(0, 3).data().toString(), QStringLiteral("Motorolaj 5W30"));
        // 254,00 is the part's sale price 200 plus 27 % VAT.
        EXPECT_EQ(sz->brutto()->text(), QStringLiteral("254,00"));
        QTest::mouseClick(sz->okGomb(), Qt::LeftButton);
    });

    QTest::mouseClick(a->gomb(QStringLiteral("Új")), Qt::LeftButton);

    // Új opens the customer picker exactly once, before the editor.
    EXPECT_EQ(vevoValasztasok, 1);
    EXPECT_EQ(a->racs(SzamlaListaAblak::Szamlazas)->model()->rowCount(), 1);
    // The saved invoice takes its number from counter 00041 plus one, after the year.
    EXPECT_EQ(a->racs(SzamlaListaAblak::Szamlazas)->model()->index(0, 0).data().toString(),
              QStringLiteral("2024-00042"));
    EXPECT_EQ(a->tetelRacs()->model()->rowCount(), 1);
    // Saving the one-litre line takes OLAJ's stock from 10 to 9.
    EXPECT_EQ(keszlet("OLAJ"), 9);
}

TEST_F(AblakTest, a_copy_opens_the_customer_picker_on_the_copied_customer)
{
    db().exec(QStringLiteral("UPDATE `system` SET devkod = '00007'"));
    // The copy check runs for the foreign-currency family and then for the domestic one.
    for (const SzamlaCsalad* c : {&SzamlaCsalad::devizas(), &SzamlaCsalad::belfoldi()}) {
        SCOPED_TRACE(c->fajta.toStdString());
        // The invoice to copy goes to customer 00001, which differs from vevoKod, so vevoKerdezett
        // shows where the picker was opened.
        auto minta = SzamlaLista(db(), b, *c).uj(QDate(2024, 3, 5));
        minta->vevoValasztas(vevoSor("00001"));
        minta->fej().arfolyam = 400;
        minta->tetelek() = {tetel("OLAJ", 1, 2, true)};
        ASSERT_TRUE(minta->ok());
        SzamlaListaAblak a(db(), b, *c, valasztok(), nav());
        a.show();
        // Reset after the setup above, so only the picker opened by the copy is counted.
        vevoValasztasok = 0;
        amikorNyitva([this] {
            SzamlaSzerkesztoAblak* sz = szerkesztoAblak();
            ASSERT_NE(sz, nullptr);
            EXPECT_TRUE(QTest::qWaitFor([this] { return vevoValasztasok > 0; }));
            // Cancels the editor once the picker has run, so nothing is saved.
            sz->megszakitas();
        });

        QTest::mouseClick(a.gomb(QStringLiteral("Új másolva")), Qt::LeftButton);

        EXPECT_EQ(vevoValasztasok, 1);
        EXPECT_EQ(vevoKerdezett, QStringLiteral("00001"));
    }
}

TEST_F(AblakTest, cancelled_editor_leaves_the_list_empty)
{
    // The picker cancels, and the editor is then rejected as well.
    vevoKod.clear();
    auto a = ablak();
    amikorNyitva([] {
        SzamlaSzerkesztoAblak* sz = szerkesztoAblak();
        ASSERT_NE(sz, nullptr);
        sz->reject();
    });

    QTest::mouseClick(a->gomb(QStringLiteral("Új")), Qt::LeftButton);

    EXPECT_EQ(a->racs(SzamlaListaAblak::Szamlazas)->model()->rowCount(), 0);
    EXPECT_EQ(fejek(), 0);
    // A cancelled new invoice stores no header and leaves the counter at 00041.
    EXPECT_EQ(szamlalo(), QStringLiteral("00041"));
}

TEST_F(AblakTest, line_grid_walks_to_the_next_code_cell_and_takes_typed_quantities)
{
    // The editor is built on a saved invoice but with no lines, so the grid starts empty.
    SzamlaSzerkeszto logika(db(), b, csalad(), QStringLiteral("MOD"), szamla(QDate::currentDate()),
                            {});
    SzamlaSzerkesztoAblak sz(logika, valasztok());
    sz.show();
    auto* racs = sz.racs();

    // Return on the last editable column of row 0 moves to the code cell of row 1.
    racs->kijeloles(0, 9);
    billentyu(racs, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(std::make_pair(racs->sor(), racs->oszlop()), std::make_pair(1, 2));
    // A letter typed on a code cell is answered by the catalogue, and the cursor moves on to the
    // next row's code cell.
    billentyu(racs, Qt::Key_A, QStringLiteral("a"));
    EXPECT_EQ(std::make_pair(racs->sor(), racs->oszlop()), std::make_pair(2, 2));
    // Quantity, unit price and VAT rate are set through the model, as the cell editors would set
    // them. 2,5 × 100 = 250 plus 27 % gives 317,50.
    racs->model()->setData(racs->model()->index(2, 7), QStringLiteral("2,5"));
    racs->model()->setData(racs->model()->index(2, 9), QStringLiteral("100"));
    racs->model()->setData(racs->model()->index(2, 6), QStringLiteral("27"));

    EXPECT_EQ(logika.tetelek()[2].keszlet, 2.5);
    EXPECT_EQ(sz.brutto()->text(), QStringLiteral("317,50"));
    // No step in the grid opens the customer picker.
    EXPECT_EQ(vevoValasztasok, 0);
}

TEST_F(AblakTest, line_grid_shows_numbers_with_a_decimal_comma_and_reads_either_separator)
{
    struct Eset {
        const char* mennyiseg;
        const char* ar;
        const char* latszik; // quantity | unit price | value, as shown
        const char* szerkeszteskor; // the quantity in the cell editor
    } esetek[] = {
        {"2,5", "100", "2,5|100,00|250,00", "2,5"},
        {"1.5", "1 000.5", "1,5|1 000,50|1 500,75", "1,5"},
        {"0,75", "12345,678", "0,75|12 345,68|9 259,26", "0,75"},
    };
    const SzamlaFej f = szamla(QDate(2024, 3, 5));
    // The editor is loaded from the stored header and lines, so row 0 is the saved OLAJ line.
    SzamlaSzerkeszto logika(db(), b, csalad(), QStringLiteral("MOD"), *tar().fej(f.id),
                            tar().tetelek(f.kod));
    SzamlaSzerkesztoAblak sz(logika, valasztok());
    sz.show();
    QAbstractItemModel* m = sz.racs()->model();
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.mennyiseg);

        ASSERT_TRUE(m->setData(m->index(0, 7), QString::fromUtf8(e.mennyiseg)));
        ASSERT_TRUE(m->setData(m->index(0, 9), QString::fromUtf8(e.ar)));

        EXPECT_EQ(m->index(0, 7).data().toString() + '|' + m->index(0, 9).data().toString() + '|'
                      + m->index(0, 11).data().toString(),
                  QString::fromUtf8(e.latszik));
        // The edit role gives the text that the cell editor starts with.
        EXPECT_EQ(m->index(0, 7).data(Qt::EditRole).toString(), e.szerkeszteskor);
    }
}

TEST_F(AblakTest, cash_invoice_takes_the_performance_date_when_its_issue_date_is_entered)
{
    SzamlaFej f = szamla(QDate(2024, 3, 5));
    // The cash invoice is issued on 03-05 but performed on 03-01.
    f.teljDat = QDate(2024, 3, 1);
    SzamlaSzerkeszto logika(db(), b, csalad(), QStringLiteral("MOD"), f, {});
    SzamlaSzerkesztoAblak sz(logika, valasztok());
    sz.show();
    QApplication::setActiveWindow(&sz);

    // A tab-reason focus on the issue date stands for the user entering the field.
    sz.datum()->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();

    // The field and the editor's header both take the performance date 03-01.
    EXPECT_EQ(sz.datum()->date(), QDate(2024, 3, 1));
    EXPECT_EQ(logika.fej().datum, QDate(2024, 3, 1));
}

TEST_F(AblakTest, a_date_the_invoice_lacks_stays_empty_through_the_editor)
{
    SzamlaFej f = szamla(QDate(2024, 3, 5));
    // A transfer invoice with no due date stored.
    db().exec(QStringLiteral("UPDATE mszkifej SET FIZ_HAT = NULL, FIZMOD = 'Átutalás' WHERE id = ?"),
              {f.id});
    SzamlaSzerkeszto logika(db(), b, csalad(), QStringLiteral("MOD"), *tar().fej(f.id),
                            tar().tetelek(f.kod));
    SzamlaSzerkesztoAblak sz(logika, valasztok());
    sz.show();

    QTest::mouseClick(sz.okGomb(), Qt::LeftButton);

    EXPECT_EQ(sz.result(), QDialog::Accepted);
    // After OK the due date is still invalid, so no date was invented for it, and the issue date
    // is unchanged.
    EXPECT_FALSE(tar().fej(f.id)->fizHat.isValid());
    EXPECT_EQ(tar().fej(f.id)->datum, QDate(2024, 3, 5));
}

TEST_F(AblakTest, domestic_editor_tabs_from_the_due_date_to_the_grid_and_names_the_country)
{
    db().exec(QStringLiteral("UPDATE ugyfelek SET ORSZAGKOD = 'HU', ORSZAGNEV = 'Magyarország' "
                             "WHERE KOD = '00002'"));
    SzamlaSzerkeszto logika(db(), b, csalad(), QStringLiteral("MOD"), szamla(QDate::currentDate()),
                            {});
    SzamlaSzerkesztoAblak sz(logika, valasztok());
    sz.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&sz));
    // The due date is the last header field before the grid in tab order.
    sz.fizetesiHatarido()->setFocus(Qt::TabFocusReason);

    QTest::keyClick(sz.fizetesiHatarido(), Qt::Key_Tab);

    EXPECT_EQ(QApplication::focusWidget(), sz.racs());
    QStringList feliratok;
    for (QLabel* c : sz.findChildren<QLabel*>())
        feliratok << c->text();
    // The customer's country code and country name each show as a label of their own.
    EXPECT_TRUE(feliratok.contains(QStringLiteral("HU")));
    EXPECT_TRUE(feliratok.contains(QStringLiteral("Magyarország")));
}

TEST_F(AblakTest, a_cancelled_customer_picker_keeps_the_customer_and_checks_its_address)
{
    // the invoice's customer has an address the report would warn about
    db().exec(QStringLiteral("UPDATE ugyfelek SET R_CIMNEV = '' WHERE KOD = '00002'"));
    SzamlaSzerkeszto logika(db(), b, csalad(), QStringLiteral("MOD"), szamla(QDate::currentDate()),
                            {});
    SzamlaSzerkesztoAblak sz(logika, valasztok());
    sz.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&sz));
    vevoKod.clear(); // the picker is cancelled
    uzenetek.clear();

    // Even when the picker is cancelled, the kept customer's address is checked, and the warning
    // is given once.
    sz.vevoValasztas();

    EXPECT_EQ(vevoValasztasok, 1);
    EXPECT_EQ(uzenetek.texts().size(), 1);
    EXPECT_TRUE(uzenetek.texts().join(u'|').startsWith(QStringLiteral("Hiányos az ügyfél")));
    EXPECT_EQ(logika.fej().avkod, QStringLiteral("00002"));

    uzenetek.clear();
    // A real pick of the same customer checks the address again.
    vevoKod = QStringLiteral("00002"); // picked: the address is checked too
    sz.vevoValasztas();
    EXPECT_TRUE(uzenetek.texts().join(u'|').startsWith(QStringLiteral("Hiányos az ügyfél")));
}

TEST_F(AblakTest, a_reverse_charge_line_stored_before_list_prices_is_repriced_from_its_old_price)
{
    // The reverse-charge family numbers from FAD_KOD, set to 00041 here.
    const SzamlaCsalad& fad = SzamlaCsalad::fad();
    db().exec(QStringLiteral("UPDATE `system` SET FAD_KOD = '00041'"));
    auto uj = SzamlaLista(db(), b, fad).uj(QDate(2024, 3, 5));
    uj->vevoValasztas(vevoSor("00001"));
    // 1 at a unit price of 1700, with a purchase price of 2000 and no VAT. The 15 % discount gives
    // 2000 × 0,85 = 1700.
    SzamlaTetel t = tetel("OLAJ", 1, 1700, true, 2000, 0);
    t.szazalek1 = 15;
    uj->tetelek() = {t};
    ASSERT_TRUE(uj->ok());
    // as an older version left it: the list price in the purchase price, none of its own
    db().exec(QStringLiteral("UPDATE mktet_fafa SET LISTAAR = NULL"));

    // The first upgrade finds the lines without a list price and fills them. A second run finds
    // nothing left and gives false.
    EXPECT_TRUE(shell::SemaFrissites(db()).frissites());
    EXPECT_FALSE(shell::SemaFrissites(db()).frissites()); // again: nothing left to do

    SzamlaListaAblak a(db(), b, fad, valasztok(), nav());
    a.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&a));
    // The list stands on the only invoice, which Javít then opens.
    a.lista().fejek().utolso();
    QString ar;
    QString ertekElotte;
    QString ertekUtana;
    amikorNyitva([&] {
        SzamlaSzerkesztoAblak* sz = szerkesztoAblak();
        ASSERT_NE(sz, nullptr);
        sz->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(sz));
        kozos::windows::TetelRacs* racs = sz->racs();
        const kozos::windows::TetelModell* m = racs->modell();
        const auto cella = [m](const char* mezo) {
            return m->index(0, m->oszlop(QString::fromLatin1(mezo))).data().toString();
        };
        // After the upgrade the list price shows as 2 000,00, the old purchase price.
        ar = cella("LISTAAR");
        ertekElotte = cella("ertek");
        // With the discount changed to 10 % the value becomes 2000 × 0,90 = 1 800,00. This shows
        // that the line is repriced from the list price and not from the unit price of 1700.
        cellaBeiras(racs, 0, m->oszlop(QStringLiteral("SZAZALEK1")), QStringLiteral("10"));
        ertekUtana = cella("ertek");
        sz->ok();
    });
    QTest::mouseClick(a.gomb(QStringLiteral("Javít")), Qt::LeftButton);

    EXPECT_EQ(ar, QStringLiteral("2 000,00"));
    EXPECT_EQ(ertekElotte, QStringLiteral("1 700,00"));
    EXPECT_EQ(ertekUtana, QStringLiteral("1 800,00"));
    // ok() stores the repriced unit price.
    EXPECT_DOUBLE_EQ(ertek(QStringLiteral("SELECT EGYSEGAR FROM mktet_fafa")).toDouble(), 1800);
}

TEST_F(AblakTest, typing_in_the_list_searches_and_closing_asks_and_closes)
{
    // Two invoices, one each for customers 00001 and 00002, dated 2020-06-01 and 2020-06-02, in
    // that order in the list.
    szamla(QDate(2020, 6, 1), "00001");
    const SzamlaFej masodik = szamla(QDate(2020, 6, 2), "00002");
    auto a = ablak();
    a->lista().fejek().elso();
    QTableView* fo = a->racs(SzamlaListaAblak::Szamlazas);

    // the name is found; after the attempt on the name the box starts again
    billentyu(fo, Qt::Key_S, QStringLiteral("s"));
    EXPECT_EQ(a->betuk()->text(), QString());
    EXPECT_EQ(a->lista().fejek().id(), masodik.id);
    // "Z" alone finds nothing: the list stays where the name put it
    billentyu(fo, Qt::Key_Z, QStringLiteral("z"));
    EXPECT_EQ(a->betuk()->text(), QString());
    EXPECT_EQ(a->lista().fejek().id(), masodik.id);
    // The current grid row follows the list, here row 1.
    EXPECT_EQ(fo->currentIndex().row(), 1);
    // Closing asks a question first. The scripted answer lets it go through, and the invoice gets
    // the mark L with no submission.
    QTest::mouseClick(a->gomb(QStringLiteral("Lezárás")), Qt::LeftButton);

    EXPECT_EQ(tar().fej(masodik.id)->lezarva, QStringLiteral("L"));
    EXPECT_EQ(fo->model()->index(1, 7).data().toString(), QStringLiteral("L"));
    EXPECT_TRUE(bekuldesek.isEmpty());
    ASSERT_EQ(uzenetek.shown().size(), 1);
    // The closing question's default button is No.
    EXPECT_EQ(uzenetek.shown()[0].defaultAnswer, Answer::No);
}

// The numbers 2024-00010 to 2024-00021 in a family's list, the last one current.
void szamokElore(platform::db::Connection& db, const SzamlaCsalad& c)
{
    // Twelve numbers, padded to five digits: i = 10 gives 2024-00010 and i = 21 gives 2024-00021.
    for (int i = 10; i <= 21; ++i)
        db.exec(QStringLiteral("INSERT INTO %1 (KOD, DATUM) VALUES (?, '2024-03-05')")
                    .arg(c.fejTabla),
                {QStringLiteral("2024-%1").arg(i, 5, 10, QChar(u'0'))});
}

TEST_F(AblakTest, typing_in_the_list_looks_the_text_up_before_a_long_box_is_emptied)
{
    struct Eset {
        const char* gepelt;
        const char* kod;   // the invoice the list stands on
        const char* betuk; // left in the search box
    };
    // Every case starts on 2024-00021 with an empty box. Each typed key looks the box's text up as
    // the start of an invoice number.
    const Eset esetek[] = {
        {"2024-000", "2024-00010", "2024-000"},
        // the ninth character still moves the list, then the box starts again
        {"2024-0002", "2024-00020", ""},
        {"2024-00021", "2024-00020", ""},
        {"2024-0003", "2024-00010", ""},
    };
    for (const SzamlaCsalad* c :
         {&SzamlaCsalad::belfoldi(), &SzamlaCsalad::devizas(), &SzamlaCsalad::fad()}) {
        szamokElore(db(), *c);
        SzamlaListaAblak a(db(), b, *c, valasztok(), nav());
        a.show();
        QTableView* fo = a.racs(SzamlaListaAblak::Szamlazas);
        for (const Eset& e : esetek) {
            SCOPED_TRACE(c->fajta.toStdString() + " " + e.gepelt);
            a.lista().fejek().utolso();
            a.betuk()->clear();
            fo->setFocus();

            QTest::keyClicks(fo, QString::fromLatin1(e.gepelt));

            // The same result is expected for all three families' lists.
            EXPECT_EQ(a.lista().fejek().kod(), QString::fromLatin1(e.kod));
            EXPECT_EQ(a.betuk()->text(), QString::fromLatin1(e.betuk));
            // The grid's current row follows the list's index, not just the list.
            EXPECT_EQ(fo->currentIndex().row(), a.lista().fejek().index());
        }
    }
}

// 2024-00010 of "Kovács Autó Kft." and 2024-00011 of "Szabó Péter", the list on the second:
// the domestic list tries the number, the plate, then the name, and after the name's attempt
// the box starts again; the other two families look up the number only.
TEST_F(AblakTest, typing_a_name_in_the_list_empties_the_box_after_the_name_attempt)
{
    struct Eset {
        const char* gepelt;   // typed key by key
        const char* belfoldi; // the invoice the domestic list stands on
        const char* tobbi;    // the one the other two families' lists stand on
        const char* betuk;    // left in the search box
    };
    const Eset esetek[] = {
        {"ko", "2024-00010", "2024-00011", ""},
        {"sk", "2024-00010", "2024-00011", ""},
        {"q", "2024-00011", "2024-00011", ""},
        {"2024-", "2024-00010", "2024-00010", "2024-"},
    };
    for (const SzamlaCsalad* c :
         {&SzamlaCsalad::belfoldi(), &SzamlaCsalad::devizas(), &SzamlaCsalad::fad()}) {
        // The two rows are written straight into the family's header table, with only the columns
        // the search uses.
        db().exec(QStringLiteral("INSERT INTO %1 (KOD, DATUM, AVKOD, AVNEV) VALUES "
                                 "('2024-00010', '2024-03-05', '00001', 'Kovács Autó Kft.'), "
                                 "('2024-00011', '2024-03-05', '00002', 'Szabó Péter')")
                      .arg(c->fejTabla));
        SzamlaListaAblak a(db(), b, *c, valasztok(), nav());
        a.show();
        QTableView* fo = a.racs(SzamlaListaAblak::Szamlazas);
        for (const Eset& e : esetek) {
            SCOPED_TRACE(c->fajta.toStdString() + " " + e.gepelt);
            a.lista().fejek().utolso();
            a.betuk()->clear();
            fo->setFocus();

            QTest::keyClicks(fo, QString::fromLatin1(e.gepelt));

            EXPECT_EQ(a.lista().fejek().kod(),
                      QString::fromLatin1(c == &SzamlaCsalad::belfoldi() ? e.belfoldi : e.tobbi));
            EXPECT_EQ(a.betuk()->text(), QString::fromLatin1(e.betuk));
            EXPECT_EQ(fo->currentIndex().row(), a.lista().fejek().index());
        }
    }
}

TEST_F(AblakTest, enter_in_the_search_box_looks_up_as_each_family_says)
{
    using L = SzamlaListaAblak;
    struct Eset {
        const SzamlaCsalad* c;
        const char* beirt;
        const char* kod;
        const char* betuk;
        bool foRacsra; // the first page's main list takes the focus
    };
    // Each case opens a new window on 2024-00021, turns to the Nav page, types into the box and
    // presses Enter.
    const Eset esetek[] = {
        // a number of up to 10 characters, the focus staying in the box
        {&SzamlaCsalad::belfoldi(), "2024-0002", "2024-00020", "2024-0002", false},
        {&SzamlaCsalad::belfoldi(), "2024-00017", "2024-00017", "2024-00017", false},
        {&SzamlaCsalad::belfoldi(), "2024-9", "2024-00021", "", false},
        {&SzamlaCsalad::devizas(), "2024-0002", "2024-00020", "2024-0002", false},
        {&SzamlaCsalad::devizas(), "2024-9", "2024-00021", "", false},
        // reverse charge: the main list first, then the type-ahead's search
        {&SzamlaCsalad::fad(), "2024-000", "2024-00010", "2024-000", true},
        {&SzamlaCsalad::fad(), "2024-0002", "2024-00020", "", true},
        {&SzamlaCsalad::fad(), "2024-9", "2024-00021", "", true},
    };
    for (const SzamlaCsalad* c :
         {&SzamlaCsalad::belfoldi(), &SzamlaCsalad::devizas(), &SzamlaCsalad::fad()})
        szamokElore(db(), *c);
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.c->fajta.toStdString() + " " + e.beirt);
        SzamlaListaAblak a(db(), b, *e.c, valasztok(), nav());
        a.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&a));
        a.lista().fejek().utolso();
        a.lapok()->setCurrentIndex(L::Nav);
        a.betuk()->setFocus();
        QTest::keyClicks(a.betuk(), QString::fromLatin1(e.beirt));

        QTest::keyClick(a.betuk(), Qt::Key_Return);

        EXPECT_EQ(a.lista().fejek().kod(), QString::fromLatin1(e.kod));
        EXPECT_EQ(a.betuk()->text(), QString::fromLatin1(e.betuk));
        // The focus ends up on the main list only in the reverse-charge cases. Otherwise it stays
        // in the box.
        EXPECT_EQ(QApplication::focusWidget(),
                  e.foRacsra ? static_cast<QWidget*>(a.racs(L::Szamlazas)) : a.betuk());
        EXPECT_EQ(a.lapok()->currentIndex(), e.foRacsra ? L::Szamlazas : L::Nav);
        EXPECT_TRUE(a.isVisible());
    }
}

TEST_F(AblakTest, questions_that_change_the_invoice_default_to_no_and_no_changes_nothing)
{
    struct Eset {
        const char* gomb;
        const char* kerdes;
    } esetek[] = {
        {"Lezárás", "Biztos hogy a számla lezárható ?"},
        {"A számla online feladása adóhatóság felé saját döntés alapján ",
         "\rValóban akarja továbbítani az adóhatóság felé ?"},
        {"R/x", "Biztos hogy megváltoztatja a bizonylat készletkezelő jellegét ?"},
    };
    // All three questions are asked about the same saved, open invoice.
    const SzamlaFej f = szamla(QDate(2024, 3, 5));
    auto a = ablak();
    a->lista().fejek().elso();
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.gomb);
        uzenetek.clear();
        // Each question is answered No. The header's close mark, close date and
        // individual-customer flag must then equal those of the saved header.
        uzenetek.answerNext(Answer::No);
        QPushButton* g = a->gomb(QString::fromUtf8(e.gomb));
        ASSERT_NE(g, nullptr);

        g->click();

        ASSERT_EQ(uzenetek.shown().size(), 1);
        EXPECT_EQ(uzenetek.shown()[0].text, QString::fromUtf8(e.kerdes));
        EXPECT_EQ(uzenetek.shown()[0].defaultAnswer, Answer::No);
        const auto most = tar().fej(f.id);
        EXPECT_EQ(most->lezarva, f.lezarva);
        EXPECT_EQ(most->lezarDat, f.lezarDat);
        EXPECT_EQ(most->egyedivevo, f.egyedivevo);
        EXPECT_TRUE(bekuldesek.isEmpty());
    }
}

TEST_F(AblakTest, own_decision_send_lets_the_scheduler_go_on_when_it_ends)
{
    const SzamlaFej f = szamla(QDate(2024, 3, 5));
    auto a = ablak();
    a->lista().fejek().elso();
    // The button's text ends in a space, and the lookup must match it exactly.
    QPushButton* kuldes = a->gomb(QStringLiteral(
        "A számla online feladása adóhatóság felé saját döntés alapján "));
    // Two result words and an empty one. A message is expected only for a non-empty word.
    for (const char* eredmeny : {"Hiba", "Feldolgozás alatt", ""}) {
        SCOPED_TRACE(eredmeny);
        bekuldesEredmeny = QString::fromUtf8(eredmeny);
        // The click must end the pause, so each pass starts paused again.
        b.utemezo_szunetel = true; // as the menu opened the list
        bool szunetelUzenetkor = false;
        uzenetek.clear();
        const auto elozo = platform::ui::setMessageHandler(
            [this, &szunetelUzenetkor](const platform::ui::Message& m) {
                if (m.kind != platform::ui::MessageKind::Question)
                    szunetelUzenetkor = b.utemezo_szunetel;
                return Answer::Yes;
            });

        kuldes->click();

        // Puts the previous handler back before the expectations, so a failing EXPECT does not
        // leave this handler in place.
        platform::ui::setMessageHandler(elozo);
        EXPECT_TRUE(szunetelBekuldeskor);
        // still paused while a failure is being read
        EXPECT_EQ(szunetelUzenetkor, *eredmeny != 0);
        EXPECT_FALSE(b.utemezo_szunetel);
        // Sending on one's own decision does not close the invoice.
        EXPECT_NE(tar().fej(f.id)->lezarva, QStringLiteral("L"));
    }
}

TEST_F(AblakTest, each_familys_list_has_its_pages_tip_column_stock_button_and_search_frame)
{
    struct Eset {
        const SzamlaCsalad* c;
        QStringList lapok;
        QString tetelLap; // "": the lines stand without a page
        int tipOszlop;    // -1: none
        QString keszletGomb;
    };
    const QString navLap = QStringLiteral("Adóhatóság adatszolgáltatás státusz ablak");
    // The page names, the items page name, the index of the tip header and the stock button's
    // text, for each family.
    const Eset esetek[] = {
        {&SzamlaCsalad::belfoldi(),
         {QStringLiteral("Számlázás"), QStringLiteral("Pénzügyi "), navLap,
          QStringLiteral("Segítség")},
         QStringLiteral("Számla tételei"), -1, QStringLiteral("R/x")},
        {&SzamlaCsalad::devizas(),
         {QStringLiteral("Eddig kiállitott számlák "),
          QStringLiteral("Pénzügy orientált megjelenités"), navLap, QStringLiteral("Segítség")},
         QStringLiteral("Számlatételek"), 9, QStringLiteral("R/x")},
        {&SzamlaCsalad::fad(),
         {QStringLiteral("Eddig kiállitott számlák "),
          QStringLiteral("Pénzügy orientált megjelenités"), navLap},
         QString(), 7, QStringLiteral("Készlet kezelés jellege  ( R/X )")},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.c->fajta.toStdString());
        SzamlaListaAblak a(db(), b, *e.c, valasztok(), nav());
        a.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&a));

        QStringList lapok;
        for (int i = 0; i < a.lapok()->count(); ++i)
            lapok << a.lapok()->tabText(i);
        EXPECT_EQ(lapok, e.lapok);
        QStringList tetelLapok;
        // Every tab widget other than the main one holds the item grid.
        for (auto* t : a.findChildren<QTabWidget*>())
            if (t != a.lapok())
                tetelLapok << t->tabText(0);
        EXPECT_EQ(tetelLapok, e.tetelLap.isEmpty() ? QStringList() : QStringList{e.tetelLap});
        QAbstractItemModel* m = a.racs(SzamlaListaAblak::Szamlazas)->model();
        QStringList fejlec;
        for (int i = 0; i < m->columnCount(); ++i)
            fejlec << m->headerData(i, Qt::Horizontal).toString();
        // The header names are printed on failure, so a moved column can be seen.
        EXPECT_EQ(fejlec.indexOf(QStringLiteral("tip")), e.tipOszlop) << fejlec.join(u'|').toStdString();
        EXPECT_NE(a.gomb(e.keszletGomb), nullptr);

        a.betuk()->setFocus();
        // The search box's frame is active only while the box has the focus.
        EXPECT_TRUE(a.betukKeret()->isActive());
        a.racs(SzamlaListaAblak::Szamlazas)->setFocus();
        EXPECT_FALSE(a.betukKeret()->isActive());
    }
}

TEST_F(AblakTest, the_invoice_note_is_written_from_the_list_as_the_family_says)
{
    // The two other families' counters, so each family's invoices can be saved and numbered.
    db().exec(QStringLiteral("UPDATE `system` SET devkod = '00010', FAD_KOD = '00020'"));
    const auto megjegyzes = [this](const SzamlaCsalad& c, qlonglong id) {
        return ertek(QStringLiteral("SELECT MEGJEGYZES FROM `%1` WHERE id = ?").arg(c.fejTabla),
                     {id})
            .toString();
    };
    for (const SzamlaCsalad* c :
         {&SzamlaCsalad::belfoldi(), &SzamlaCsalad::devizas(), &SzamlaCsalad::fad()}) {
        SCOPED_TRACE(c->fajta.toStdString());
        // A closed and an open invoice per family. The list goes to the last one, the open
        // invoice.
        const SzamlaFej lezart = csaladSzamla(*c, QDate(2024, 3, 4));
        SzamlaTar(db(), *c).mezokIras(lezart.id, {{QStringLiteral("LEZARVA"), QStringLiteral("L")}});
        const SzamlaFej nyitott = csaladSzamla(*c, QDate(2024, 3, 5));
        SzamlaListaAblak a(db(), b, *c, valasztok(), nav());
        a.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&a));
        a.lista().fejek().utolso();
        QPlainTextEdit* jegyzet = a.megjegyzes();
        QTableView* racs = a.racs(SzamlaListaAblak::Szamlazas);

        // Families of kind Nincs never write the note: the field is read-only and there is no
        // button.
        if (c->megjegyzesIras == SzamlaCsalad::MegjegyzesIras::Nincs) {
            EXPECT_TRUE(jegyzet->isReadOnly());
            EXPECT_EQ(a.megjegyzesGomb(), nullptr);
            continue;
        }
        ASSERT_FALSE(jegyzet->isReadOnly());
        jegyzet->setFocus();
        QTest::keyClicks(jegyzet, QStringLiteral("Hatso ajto"));
        // Moving the focus to the grid is what leaves the note field.
        racs->setFocus();
        if (c->megjegyzesIras == SzamlaCsalad::MegjegyzesIras::Gombbal) {
            // only its button posts the row
            EXPECT_EQ(megjegyzes(*c, nyitott.id), QString());
            ASSERT_NE(a.megjegyzesGomb(), nullptr);
            QTest::mouseClick(a.megjegyzesGomb(), Qt::LeftButton);
        }
        // Every writing family ends with the typed text in the open invoice's MEGJEGYZES column.
        EXPECT_EQ(megjegyzes(*c, nyitott.id), QStringLiteral("Hatso ajto"));

        // a closed invoice's note is what its copies print
        a.lista().fejek().elso();
        // On the closed invoice the field is read-only, and any note button is disabled.
        EXPECT_TRUE(jegyzet->isReadOnly());
        if (a.megjegyzesGomb()) {
            EXPECT_FALSE(a.megjegyzesGomb()->isEnabled());
        }
    }
}

TEST_F(AblakTest, print_buttons_need_a_layout_and_refuse_an_open_invoice)
{
    szamla(QDate(2024, 3, 5));
    auto a = ablak();
    a->lista().fejek().elso();
    // Printing is disabled while no printer is set.
    EXPECT_FALSE(a->gomb(QStringLiteral("Nyomtatás"))->isEnabled());
    int nyomtatott = 0;
    // The printer counts its calls, so 0 after the click shows it was never reached.
    a->setNyomtato([&nyomtatott](const SzamlaFej&) { return ++nyomtatott > 0; });

    QTest::mouseClick(a->gomb(QStringLiteral("Nyomtatás")), Qt::LeftButton);

    EXPECT_EQ(nyomtatott, 0);
    // The open invoice is refused with one message.
    EXPECT_EQ(uzenetek.texts(), QStringList{QStringLiteral("Előbb le kell zárni a számlát.")});
}

TEST_F(AblakTest, reverse_charge_list_edits_the_warning_flag_and_answers_ins_and_ctrl_p)
{
    const SzamlaCsalad& fad = SzamlaCsalad::fad();
    db().exec(QStringLiteral("UPDATE `system` SET FAD_KOD = '00041'"));
    // Two reverse-charge invoices for customer 00001. The list later stands on the second.
    QList<qlonglong> idk;
    for (int i = 0; i < 2; ++i) {
        auto sz = SzamlaLista(db(), b, fad).uj(QDate(2024, 3, 5));
        sz->vevoValasztas(vevoSor("00001"));
        sz->tetelek() = {tetel("OLAJ", 1, 200, true)};
        ASSERT_TRUE(sz->ok());
        idk << sz->fej().id;
    }
    const auto potlNkell = [this](qlonglong id) {
        return ertek(QStringLiteral("SELECT POTL_NKELL FROM mszkifej_fafa WHERE id = ?"), {id})
            .toInt();
    };
    SzamlaListaAblak a(db(), b, fad, valasztok(), nav());
    int mutatott = 0;
    a.setNyomtato([](const SzamlaFej&) { return true; });
    a.setElonezo([&mutatott](const platform::report::Document&) { ++mutatott; });
    a.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&a));
    a.lista().fejek().utolso();
    QCheckBox* jelolo = a.potlNkell();
    ASSERT_NE(jelolo, nullptr);
    EXPECT_EQ(jelolo->text(),
              QStringLiteral("Kell közvetitett szolgáltatás figyelmeztetés a számlán."));
    EXPECT_FALSE(jelolo->isChecked());

    // A click writes POTL_NKELL = 1 for the current invoice only. The other invoice keeps 0.
    jelolo->click();

    EXPECT_EQ(potlNkell(idk[1]), 1);
    EXPECT_EQ(potlNkell(idk[0]), 0);
    // The box reloads from each invoice as the list moves.
    a.lista().fejek().elso();
    EXPECT_FALSE(jelolo->isChecked());
    a.lista().fejek().utolso();
    EXPECT_TRUE(jelolo->isChecked());
    jelolo->click();
    EXPECT_EQ(potlNkell(idk[1]), 0);
    // A foreign-currency list has no such checkbox at all.
    EXPECT_EQ(SzamlaListaAblak(db(), b, SzamlaCsalad::devizas(), {}, {}).potlNkell(), nullptr);

    QStringList menu;
    for (const QAction* p : a.menu()->actions())
        menu << p->text() + u'|' + p->shortcut().toString(QKeySequence::PortableText);
    // no spreadsheet export in this family
    EXPECT_EQ(menu, (QStringList{QStringLiteral("Uj bizonylat,|Ins"),
                                 QStringLiteral("Bizonylat nyomtatása|Alt+P"),
                                 QStringLiteral("Bizonylat nyomtatása képernyore |Ctrl+P"),
                                 QStringLiteral("Kilépés érvénytelen adattal|Esc")}));
    QTableView* racs = a.racs(SzamlaListaAblak::Szamlazas);
    racs->setFocus();
    // Ctrl+P on the grid shows the preview once, through the preview hook.
    QTest::keyClick(racs, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(mutatott, 1);
    QString muvelet;
    amikorNyitva([&muvelet] {
        SzamlaSzerkesztoAblak* sz = szerkesztoAblak();
        ASSERT_NE(sz, nullptr);
        muvelet = sz->szerkeszto().adatmuvelet();
        sz->megszakitas();
    });
    // The editor opened by Insert is cancelled, so the header count stays at 2.
    vevoKod.clear(); // the picker opened on the new invoice is cancelled
    QTest::keyClick(racs, Qt::Key_Insert);
    EXPECT_EQ(muvelet, QStringLiteral("INS"));
    EXPECT_EQ(ertek(QStringLiteral("SELECT COUNT(*) FROM mszkifej_fafa")).toInt(), 2);

    // the family's own buttons; "Z" closes the invoice as "Lezárás" does
    EXPECT_EQ(a.gomb(QStringLiteral("Nyomtatás")), nullptr);
    EXPECT_EQ(a.gomb(QStringLiteral("Alap")), nullptr);
    EXPECT_NE(a.gomb(QStringLiteral("Nyomtat")), nullptr);
    EXPECT_NE(a.gomb(QStringLiteral("Design alapba")), nullptr);
    a.lista().fejek().utolso();
    uzenetek.clear();
    uzenetek.answerNext(Answer::Yes);
    ASSERT_NE(a.gomb(QStringLiteral("Z")), nullptr);
    QTest::mouseClick(a.gomb(QStringLiteral("Z")), Qt::LeftButton);
    // Z asks the same question as Lezárás. Answered Yes, it closes the invoice and sends its code
    // on.
    EXPECT_EQ(uzenetek.shown().first().text, QStringLiteral("Biztos hogy a számla lezárható ?"));
    // the reverse-charge invoice is reported as it is closed
    EXPECT_EQ(bekuldesek, QStringList{SzamlaTar(db(), fad).fej(idk[1])->kod});

    // Esc in the grid still leaves with the current invoice; the entry leaves with none
    a.menu()->actions().last()->trigger();
    EXPECT_FALSE(a.isVisible());
    EXPECT_EQ(a.result(), QDialog::Rejected);
    EXPECT_EQ(a.betuk()->text(), QStringLiteral("xxx"));
}

TEST_F(AblakTest, foreign_currency_menu_shows_its_inert_entries_and_their_keys_do_nothing)
{
    SzamlaListaAblak a(db(), b, SzamlaCsalad::devizas(), valasztok(), nav());
    a.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&a));
    QStringList menu;
    for (const QAction* p : a.menu()->actions())
        menu << p->text() + u'|' + p->shortcut().toString(QKeySequence::PortableText);
    // Entries with no shortcut end in a bar with nothing after it.
    EXPECT_EQ(menu, (QStringList{
                        QStringLiteral("módósitás|Alt+M"),
                        QStringLiteral("Bizonylat nyomtatása|Alt+P"),
                        QStringLiteral("Aktív táblázat exportálása XLS-be|"),
                        QStringLiteral("Teljes bizonylat fejsor exportálása XLS-be|"),
                        QStringLiteral("Uj bevételezés,|Ins"),
                        QStringLiteral("tétel törlése|Alt+Del"),
                        QStringLiteral("Szükités|Alt+S"),
                        QStringLiteral("Rendezettség váltása|Alt+R"),
                        QStringLiteral("Ablakoszlop szélesség alaphelyzetbe állítása|")}));

    bool nyitott = false; // closes whatever a key would wrongly open, so the test cannot hang
    QTimer::singleShot(0, qApp, [&nyitott] {
        if (QWidget* m = QApplication::activeModalWidget()) {
            nyitott = true;
            m->close();
        }
    });
    QTableView* racs = a.racs(SzamlaListaAblak::Szamlazas);
    racs->setFocus();
    // Neither Insert nor Alt+Del on the grid may open a dialog or store a header.
    QTest::keyClick(racs, Qt::Key_Insert);
    QTest::keyClick(racs, Qt::Key_Delete, Qt::AltModifier);
    QCoreApplication::processEvents();
    EXPECT_FALSE(nyitott);
    EXPECT_TRUE(a.isVisible());
    EXPECT_EQ(ertek(QStringLiteral("SELECT COUNT(*) FROM mszkifej_valuta")).toInt(), 0);
}

TEST_F(AblakTest, export_writes_the_grid_of_the_page_shown)
{
    szamla(QDate(2024, 3, 5));
    auto a = ablak();
    QTemporaryDir mappa;
    // The file picker hook answers this path, so the export needs no dialog.
    const QString fajl = mappa.filePath(QStringLiteral("nav.xlsx"));
    a->setFajlValaszto([&fajl](const QString&) { return fajl; });
    // Only the grid of the page shown is exported, here the Nav page.
    a->lapok()->setCurrentIndex(SzamlaListaAblak::Nav);

    a->aktivTablazatExport();

    const QString szovegek = mappa.filePath(QStringLiteral("s.xml"));
    // The cell texts of an xlsx are stored in xl/sharedStrings.xml, so the test unzips that entry
    // and searches it.
    platform::zip::extractEntry(fajl, QStringLiteral("xl/sharedStrings.xml"), szovegek);
    QFile f(szovegek);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(xml.contains(QStringLiteral("Beküldés ideje")));
    EXPECT_FALSE(xml.contains(QStringLiteral("Stornózva")));
    // The saved invoice's number 2024-00042 is among the exported cells.
    EXPECT_TRUE(xml.contains(QStringLiteral("2024-00042")));
}

TEST_F(AblakTest, every_grid_of_each_familys_list_shows_its_captions_whole)
{
    // also in the larger font of a user who reads better so
    const QFont eredeti = QApplication::font();
    // The guard restores the application font even when an ASSERT leaves the test early.
    const auto visszaallitas = qScopeGuard([&eredeti] { QApplication::setFont(eredeti); });
    QFont nagyobb = eredeti;
    // 11 points is a larger font than the default one.
    nagyobb.setPointSizeF(11);
    for (const SzamlaCsalad* c :
         {&SzamlaCsalad::belfoldi(), &SzamlaCsalad::devizas(), &SzamlaCsalad::fad()})
    for (const QFont& betu : {eredeti, nagyobb}) {
        SCOPED_TRACE(c->fajta.toStdString() + " " + std::to_string(betu.pointSizeF()));
        QApplication::setFont(betu);
        SzamlaListaAblak a(db(), b, *c, valasztok(), nav());
        a.show();
        // as the window opens, and after "Alap"
        for (int kor = 0; kor < 2; ++kor) {
            for (const auto lap : {SzamlaListaAblak::Szamlazas, SzamlaListaAblak::Penzugyi,
                                   SzamlaListaAblak::Nav})
                EXPECT_EQ(csonkaFeliratok(*a.racs(lap)), QStringList()) << kor;
            EXPECT_EQ(csonkaFeliratok(*a.tetelRacs()), QStringList()) << kor;
            QTest::mouseClick(a.gomb(c->alapGomb), Qt::LeftButton);
        }
    }
}

TEST_F(AblakTest, column_widths_are_kept_between_openings_until_reset)
{
    {
        auto a = ablak();
        // Width 222 set in the first window must be saved through the LayoutStore file by the time
        // it is closed.
        a->racs(SzamlaListaAblak::Penzugyi)->setColumnWidth(1, 222);
        a->hide();
    }
    auto a = ablak();
    QTableView* r = a->racs(SzamlaListaAblak::Penzugyi);
    EXPECT_EQ(r->columnWidth(1), 222);

    // Alap puts the column back to 90 and the window back to 1200 × 640.
    QTest::mouseClick(a->gomb(QStringLiteral("Alap")), Qt::LeftButton);

    EXPECT_EQ(r->columnWidth(1), 90);
    EXPECT_EQ(a->size(), QSize(1200, 640));
}

TEST_F(AblakTest, the_reverse_charge_list_keeps_no_layout_between_uses)
{
    const SzamlaCsalad& fad = SzamlaCsalad::fad();
    int eredeti = 0;
    {
        SzamlaListaAblak a(db(), b, fad, valasztok(), nav());
        a.show();
        // The width the reverse-charge list opens with, without any saved layout.
        eredeti = a.racs(SzamlaListaAblak::Penzugyi)->columnWidth(1);
        a.racs(SzamlaListaAblak::Penzugyi)->setColumnWidth(1, 222);
        a.resize(900, 500);
        a.hide();
    }
    SzamlaListaAblak a(db(), b, fad, valasztok(), nav());
    a.show();

    // A second window opens with that width and not with the one set before, and its size is not
    // the one set before.
    EXPECT_EQ(a.racs(SzamlaListaAblak::Penzugyi)->columnWidth(1), eredeti);
    EXPECT_NE(a.size(), QSize(900, 500));
}

// The edit of a grid's filter bar over the column showing `mezo`.
QLineEdit* szuro(SzamlaListaAblak& a, SzamlaListaAblak::Lap lap, const char* mezo)
{
    // Null when the grid's model is not a SzamlaListaModell or has no column for mezo.
    const auto* m = qobject_cast<SzamlaListaModell*>(a.racs(lap)->model());
    for (int i = 0; m && i < m->oszlopok().size(); ++i) {
        if (m->oszlopok()[i].mezo == QLatin1String(mezo))
            return a.szurok(lap)->edit(i);
    }
    return nullptr;
}

// Types a filter into its edit and presses Enter, as the user does.
void szures(QLineEdit* e, const QString& szoveg)
{
    e->setFocus();
    // Selecting all first makes the typed text replace any earlier filter.
    e->selectAll();
    // An empty text clears the edit with Delete, and Return then drops the filter.
    if (szoveg.isEmpty())
        QTest::keyClick(e, Qt::Key_Delete);
    // QTest types only ASCII: an accented letter goes as the text of its key event
    for (QChar c : szoveg)
        QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, QString(c), Qt::NoModifier);
    // Return applies the filter.
    QTest::keyClick(e, Qt::Key_Return);
}

TEST_F(AblakTest, column_filters_narrow_the_three_grids_by_the_text_they_show)
{
    // kp is the cash invoice dated 03-05 for 00002. at is the transfer invoice dated 03-12 for
    // 00001.
    const SzamlaFej kp = szamla(QDate(2024, 3, 5), "00002");
    const SzamlaFej at = szamla(QDate(2024, 3, 12), "00001");
    // Both invoices get a net of 4700 and VAT of 1269. Only kp becomes a cash invoice.
    db().exec(QStringLiteral("UPDATE mszkifej SET SZAMLFT = 4700, AFA_ERTEK = 1269, "
                             "FIZMOD = IF(id = ?, 'Készpénz', 'Átutalás')"),
              {kp.id});
    auto a = ablak();
    using L = SzamlaListaAblak;
    struct Eset {
        L::Lap lap;
        const char* mezo;
        const char* szoveg;
        QList<qlonglong> marad;
    };
    // Each filter must leave exactly the listed invoice ids in the list, and the same row count in
    // all three grids.
    const Eset esetek[] = {
        {L::Szamlazas, "AVNEV", "szabó", {kp.id}},
        {L::Szamlazas, "DATUM", "2024.03.12", {at.id}},
        // the cash invoice's gross as shown, rounded to 0 or 5 forints
        {L::Szamlazas, "mindosszesen", "5 970,00", {kp.id}},
        {L::Penzugyi, "FIZMOD", "átut", {at.id}},
        {L::Nav, "SZAMLFT", "4 700,00", {kp.id, at.id}},
        {L::Nav, "AVNEV", "nincs ilyen", {}},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.mezo);
        QLineEdit* edit = szuro(*a, e.lap, e.mezo);
        ASSERT_NE(edit, nullptr);

        szures(edit, QString::fromUtf8(e.szoveg));

        // kulcsok gives the ids that remain after filtering, in list order.
        QList<qlonglong> marad(a->lista().fejek().kulcsok().begin(),
                               a->lista().fejek().kulcsok().end());
        EXPECT_EQ(marad, e.marad);
        for (L::Lap lap : {L::Szamlazas, L::Penzugyi, L::Nav})
            EXPECT_EQ(a->racs(lap)->model()->rowCount(), e.marad.size());
        // each bar shows a filter the others set on the same column
        for (L::Lap lap : {L::Szamlazas, L::Penzugyi, L::Nav}) {
            if (QLineEdit* masik = szuro(*a, lap, e.mezo)) {
                EXPECT_EQ(masik->text(), QString::fromUtf8(e.szoveg));
            }
        }
        // Clearing the filter brings back both invoices before the next case.
        szures(edit, {});
        EXPECT_EQ(a->racs(L::Szamlazas)->model()->rowCount(), 2);
    }
    // the line grid's filter keeps the lines that show the text
    ASSERT_TRUE(a->lista().fejek().ugrasKulcsra(kp.id));
    // The cash invoice has one line, OLAJ, and the line grid's column 3 shows its name.
    ASSERT_EQ(a->tetelRacs()->model()->rowCount(), 1);
    szures(a->tetelSzurok()->edit(3), QStringLiteral("nincs"));
    EXPECT_EQ(a->tetelRacs()->model()->rowCount(), 0);
    // olaj, in lower case, still matches the name.
    szures(a->tetelSzurok()->edit(3), QStringLiteral("olaj"));
    EXPECT_EQ(a->tetelRacs()->model()->rowCount(), 1);
}

// The tax-authority page's net and VAT columns: the stored amounts of a forint family, the
// forints summed from the lines of a foreign-currency one, each named as its family names it.
TEST_F(AblakTest, the_nav_pages_net_and_vat_columns_carry_their_familys_names)
{
    using L = SzamlaListaAblak;
    struct Eset {
        const SzamlaCsalad* c;
        const char* netto;
        const char* afa;
    };
    const Eset esetek[] = {
        {&SzamlaCsalad::belfoldi(), "SZAMLFT", "AFA_ERTEK"},
        {&SzamlaCsalad::devizas(), "szamlft_ft", "afa_ertek_ft"},
        {&SzamlaCsalad::fad(), "SZAMLFT", "AFA_ERTEK"},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.c->fajta.toStdString());
        SzamlaListaAblak a(db(), b, *e.c, valasztok(), nav());
        a.show();
        const auto* m = qobject_cast<SzamlaListaModell*>(a.racs(L::Nav)->model());
        ASSERT_NE(m, nullptr);
        QStringList nevek;
        QStringList szurok;
        for (int i = 0; i < m->oszlopok().size(); ++i) {
            const QString cim = m->oszlopok()[i].cim;
            // Only the net and VAT columns are picked out, by their captions.
            if (cim == u"Nettó érték (Ft)" || cim == u"ÁFA érték (Ft)") {
                nevek << m->oszlopok()[i].mezo;
                // Each filter edit is named szuro_ followed by the column's field name.
                szurok << a.szurok(L::Nav)->edit(i)->objectName();
            }
        }
        const QString netto = QString::fromLatin1(e.netto);
        const QString afa = QString::fromLatin1(e.afa);
        EXPECT_EQ(nevek, (QStringList{netto, afa}));
        EXPECT_EQ(szurok, (QStringList{QStringLiteral("szuro_") + netto,
                                       QStringLiteral("szuro_") + afa}));
    }
}

// An EUR invoice at 390.35 of 100.01 at 27 % and 50.01 at 0 %: its print and its storno
// dialog give 58 560,30 Ft, summed per rate, where its net times the rate is 58 560,31.
TEST_F(AblakTest, the_foreign_currency_list_shows_the_forints_of_the_print_for_invoice_and_storno)
{
    const SzamlaCsalad& c = SzamlaCsalad::devizas();
    db().exec(QStringLiteral("UPDATE `system` SET devkod = '00007'"));
    auto sz = SzamlaLista(db(), b, c).uj(QDate(2024, 3, 5));
    sz->vevoValasztas(vevoSor("00001"));
    // At a rate of 390,35, the net per rate is 100,01 × 390,35 → 39 038,90 and 50,01 × 390,35 → 19
    // 521,40, which sum to 58 560,30.
    sz->fej().arfolyam = 390.35;
    sz->tetelek() = {tetel("", 1, 100.01, false, 0, 27), tetel("", 1, 50.01, false, 0, 0)};
    ASSERT_TRUE(sz->ok());
    // The invoice is marked closed in the table, so it can be reversed.
    db().exec(QStringLiteral("UPDATE mszkifej_valuta SET LEZARVA = 'L'"));
    SzamlaStorno storno(db(), b, c);
    // The reversal is dated 03-20 and saved as the second row of the list.
    const auto s = storno.sztorno(*SzamlaTar(db(), c).fej(sz->fej().id), QDate(2024, 3, 20));
    ASSERT_TRUE(s);
    ASSERT_TRUE(storno.mentes(*s, QDate(2024, 3, 20)));
    using L = SzamlaListaAblak;
    struct Eset {
        L::Lap lap;
        const char* oszlop;
        const char* szamla;
        const char* sztorno;
    };
    const Eset esetek[] = {
        {L::Penzugyi, "Nettó (Ft)", "58 560,30", "-58 560,30"},
        {L::Penzugyi, "ÁFA (Ft)", "10 539,45", "-10 539,45"},
        {L::Penzugyi, "Nettó (dev)", "150,02", "-150,02"},
        {L::Nav, "Nettó érték (Ft)", "58 560,30", "-58 560,30"},
        {L::Nav, "ÁFA érték (Ft)", "10 539,45", "-10 539,45"},
    };

    SzamlaListaAblak a(db(), b, c, valasztok(), nav());
    a.show();

    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.oszlop);
        QAbstractItemModel* m = a.racs(e.lap)->model();
        ASSERT_EQ(m->rowCount(), 2);
        int oszlop = -1;
        for (int i = 0; i < m->columnCount(); ++i) {
            if (m->headerData(i, Qt::Horizontal).toString() == QString::fromUtf8(e.oszlop))
                oszlop = i;
        }
        ASSERT_GE(oszlop, 0);
        EXPECT_EQ(m->index(0, oszlop).data().toString(), QString::fromUtf8(e.szamla));
        EXPECT_EQ(m->index(1, oszlop).data().toString(), QString::fromUtf8(e.sztorno));
    }
    // a column filter finds what the grid shows
    const qlonglong sztornoId = a.lista().fejek().kulcsok().back();
    struct Szures {
        L::Lap lap;
        const char* mezo;
        const char* szoveg;
        QList<qlonglong> marad;
    };
    const Szures szuresek[] = {
        {L::Penzugyi, "szamlft_ft", "-58 560,30", {sztornoId}},
        {L::Nav, "szamlft_ft", "58 560,31", {}},
        {L::Nav, "afa_ertek_ft", "-10 539,45", {sztornoId}},
    };
    for (const Szures& e : szuresek) {
        SCOPED_TRACE(e.szoveg);
        QLineEdit* edit = szuro(a, e.lap, e.mezo);
        ASSERT_NE(edit, nullptr);

        szures(edit, QString::fromUtf8(e.szoveg));

        EXPECT_EQ(QList<qlonglong>(a.lista().fejek().kulcsok().begin(),
                                   a.lista().fejek().kulcsok().end()),
                  e.marad);
        szures(edit, {});
        EXPECT_EQ(a.racs(L::Penzugyi)->model()->rowCount(), 2);
    }
}

// An EUR invoice at 390.35 of 939.90 at 27 % and 50.01 at 5 %, dated before every invoice
// had to be reported, for a customer without a tax number: its VAT is 100 035,00 Ft summed
// per rate, as its print gives it, where its VAT times the rate is 100 034,99. Closing from
// the list decides by the figure the editor marked the invoice by.
TEST_F(AblakTest, closing_a_foreign_currency_invoice_decides_by_the_forint_vat_of_its_print)
{
    const SzamlaCsalad& c = SzamlaCsalad::devizas();
    db().exec(QStringLiteral("UPDATE `system` SET devkod = '00007'"));
    struct Eset {
        int hatar;
        const char* jel; // the editor's mark
        bool bekuldve;
    };
    // With the threshold at 100 035 the VAT reaches it, so the editor marks the invoice B and
    // closing sends it. At 100 036 the invoice stays unmarked and closing sends nothing.
    for (const Eset e : {Eset{100035, "B", true}, Eset{100036, "", false}}) {
        SCOPED_TRACE(e.hatar);
        b.nav_ertekhatar = e.hatar;
        bekuldesek.clear();
        bekuldesEredmeny = QStringLiteral("Rendben");
        // The date 2020-12-31 and customer 00002, who has no tax number, keep the invoice from
        // being sent for any other reason, so only the VAT threshold decides.
        auto sz = SzamlaLista(db(), b, c).uj(QDate(2020, 12, 31));
        sz->vevoValasztas(vevoSor("00002"));
        sz->fej().arfolyam = 390.35;
        sz->tetelek() = {tetel("", 1, 939.90, false, 0, 27), tetel("", 1, 50.01, false, 0, 5)};
        ASSERT_TRUE(sz->ok());
        const qlonglong id = sz->fej().id;
        // The mark the editor saved, checked before closing.
        ASSERT_EQ(SzamlaTar(db(), c).fej(id)->onlineBekuldendo, QString::fromLatin1(e.jel));
        SzamlaListaAblak a(db(), b, c, valasztok(), nav());
        a.show();
        ASSERT_TRUE(a.lista().fejek().ugrasKulcsra(id));

        QTest::mouseClick(a.gomb(QStringLiteral("Lezárás")), Qt::LeftButton);

        EXPECT_EQ(bekuldesek, e.bekuldve ? QStringList{sz->fej().kod} : QStringList{});
        // The invoice is closed in both cases.
        EXPECT_EQ(SzamlaTar(db(), c).fej(id)->lezarva, QStringLiteral("L"));
    }
}

// Before every operation that starts the item editor the filters of the four grids are
// emptied and the list's filtering is off, so the invoice the editor saves is in view.
TEST_F(AblakTest, every_operation_that_starts_the_editor_first_resets_the_filters)
{
    vevoKod.clear();
    const SzamlaFej nyitott = szamla(QDate(2024, 3, 5), "00002");
    szamla(QDate(2024, 3, 6), "00001");
    auto a = ablak();
    using L = SzamlaListaAblak;
    struct Eset {
        const char* gomb;
        bool szerkeszto; // the editor opens (the storno of an open invoice is refused)
    };
    // Új, Új másolva and Javít open the editor. A storno of the open invoice is refused without
    // one.
    for (const Eset e : {Eset{"Új", true}, Eset{"Új másolva", true}, Eset{"Javít", true},
                         Eset{"Sztornó    ", false}}) {
        SCOPED_TRACE(e.gomb);
        ASSERT_TRUE(a->lista().fejek().ugrasKulcsra(nyitott.id));
        // A header filter on the customer name and a line filter that hides every line.
        szures(szuro(*a, L::Szamlazas, "AVNEV"), QStringLiteral("szabó"));
        szures(a->tetelSzurok()->edit(3), QStringLiteral("nincs"));
        // The customer filter leaves one invoice in the grids.
        ASSERT_EQ(a->racs(L::Penzugyi)->model()->rowCount(), 1);
        int sorokNyitaskor = -1;
        QStringList szurokNyitaskor;
        if (e.szerkeszto)
            amikorNyitva([&] {
                // Read while the editor is open. Both invoices must already be in view and every
                // filter edit empty.
                sorokNyitaskor = a->racs(L::Penzugyi)->model()->rowCount();
                for (L::Lap lap : {L::Szamlazas, L::Penzugyi, L::Nav})
                    for (QLineEdit* ed : a->szurok(lap)->findChildren<QLineEdit*>())
                        szurokNyitaskor << ed->text();
                for (QLineEdit* ed : a->tetelSzurok()->findChildren<QLineEdit*>())
                    szurokNyitaskor << ed->text();
                SzamlaSzerkesztoAblak* sz = szerkesztoAblak();
                ASSERT_NE(sz, nullptr);
                sz->reject();
            });

        QTest::mouseClick(a->gomb(QString::fromUtf8(e.gomb)), Qt::LeftButton);

        if (e.szerkeszto) {
            EXPECT_GE(sorokNyitaskor, 2);
            // Empty texts are dropped, so any text still left in an edit fails the comparison.
            szurokNyitaskor.removeAll(QString());
            EXPECT_EQ(szurokNyitaskor, QStringList());
        }
        // The list holds no column filter either, even after the refused storno.
        EXPECT_TRUE(a->lista().fejek().oszlopSzurok().isEmpty());
        EXPECT_EQ(szuro(*a, L::Szamlazas, "AVNEV")->text(), QString());
        EXPECT_EQ(a->tetelSzurok()->edit(3)->text(), QString());
        // The grid shows every stored header, and the cancelled editor stored none.
        EXPECT_EQ(a->racs(L::Szamlazas)->model()->rowCount(), fejek());
    }
}

TEST_F(AblakTest, each_activation_shows_the_first_page_and_focuses_the_main_list)
{
    vevoKod.clear();
    szamla(QDate(2024, 3, 5));
    for (const SzamlaCsalad* c :
         {&SzamlaCsalad::belfoldi(), &SzamlaCsalad::devizas(), &SzamlaCsalad::fad()}) {
        SCOPED_TRACE(c->fajta.toStdString());
        SzamlaListaAblak a(db(), b, *c, valasztok(), nav());
        a.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&a));
        QTableView* fo = a.racs(SzamlaListaAblak::Szamlazas);
        // back from another window
        a.lapok()->setCurrentIndex(SzamlaListaAblak::Nav);
        a.betuk()->setFocus();
        // Activating another top-level window and then this one again stands for coming back from
        // another window.
        QWidget masik;
        masik.show();
        masik.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&masik));
        a.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&a));

        EXPECT_EQ(a.lapok()->currentIndex(), SzamlaListaAblak::Szamlazas);
        EXPECT_EQ(QApplication::focusWidget(), fo);

        // back from the editor
        a.lapok()->setCurrentIndex(SzamlaListaAblak::Penzugyi);
        a.racs(SzamlaListaAblak::Penzugyi)->setFocus();
        amikorNyitva([] {
            SzamlaSzerkesztoAblak* sz = szerkesztoAblak();
            ASSERT_NE(sz, nullptr);
            sz->reject();
        });
        // The editor is rejected, and the list must again show the first page with the main list
        // focused.
        QTest::mouseClick(a.gomb(QStringLiteral("Új")), Qt::LeftButton);

        EXPECT_EQ(a.lapok()->currentIndex(), SzamlaListaAblak::Szamlazas);
        EXPECT_EQ(a.focusWidget(), fo);
    }
}

// The paging arrows move the domestic list; the foreign-currency list has them without an
// action, and the reverse-charge list has none.
TEST_F(AblakTest, paging_arrows_act_only_where_the_family_gives_them_an_action)
{
    struct Eset {
        const SzamlaCsalad* c;
        int elsoUtan; // the current row after "|<"; -1: no arrows
    };
    // From the last of three invoices, |< takes the domestic list to row 0. The foreign-currency
    // list stays on row 2, and the reverse-charge list has no arrows.
    const Eset esetek[] = {{&SzamlaCsalad::belfoldi(), 0}, {&SzamlaCsalad::devizas(), 2},
                           {&SzamlaCsalad::fad(), -1}};
    // Counters for all three families, so csaladSzamla can number each family's invoices.
    db().exec(QStringLiteral("UPDATE `system` SET devkod = '00000', FAD_KOD = '00000'"));
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.c->fajta.toStdString());
        for (int nap = 1; nap <= 3; ++nap)
            csaladSzamla(*e.c, QDate(2024, 3, nap));
        SzamlaListaAblak a(db(), b, *e.c, valasztok(), nav());
        a.show();
        a.lista().fejek().utolso();
        ASSERT_EQ(a.lista().fejek().index(), 2);

        // All five arrows are present, or none of them is.
        for (const char* nyil : {"|<", "<", "<<", ">>", ">|"})
            EXPECT_EQ(a.gomb(QString::fromLatin1(nyil)) != nullptr, e.elsoUtan >= 0) << nyil;
        if (e.elsoUtan < 0)
            continue;
        QTest::mouseClick(a.gomb(QStringLiteral("|<")), Qt::LeftButton);

        EXPECT_EQ(a.lista().fejek().index(), e.elsoUtan);
    }
}

// The page grids' font buttons: "B+"/"B-" in the command bar, except in reverse charge, whose
// "B +"/"B -" stand on its first page (and a second pair beside the items in every family).
TEST_F(AblakTest, the_page_grids_font_buttons_stand_where_the_family_gives_them)
{
    for (const SzamlaCsalad* c :
         {&SzamlaCsalad::belfoldi(), &SzamlaCsalad::devizas(), &SzamlaCsalad::fad()}) {
        SCOPED_TRACE(c->fajta.toStdString());
        const bool elsoLapon = c == &SzamlaCsalad::fad();
        SzamlaListaAblak a(db(), b, *c, valasztok(), nav());
        a.show();
        QList<QPushButton*> sav, lapon;
        for (QPushButton* g : a.findChildren<QPushButton*>()) {
            if (g->text() == u"B+")
                sav << g;
            // B + buttons inside the item grid's parent are the second pair that every family has,
            // so they are left out.
            if (g->text() == u"B +" && !a.tetelRacs()->parentWidget()->isAncestorOf(g))
                lapon << g;
        }
        EXPECT_EQ(sav.size(), elsoLapon ? 0 : 1);
        ASSERT_EQ(lapon.size(), elsoLapon ? 1 : 0);
        QPushButton* nagyobb = elsoLapon ? lapon.first() : sav.first();
        QTableView* racs = a.racs(SzamlaListaAblak::Szamlazas);
        const int elotte = racs->font().pointSize();

        // A single click makes the main grid's font one point larger.
        QTest::mouseClick(nagyobb, Qt::LeftButton);

        EXPECT_EQ(racs->font().pointSize(), elotte + 1);
    }
}

// The domestic finance page: a date field of the paid date, stored when it is left; the
// others have only the date edit behind their button. No page has an "Átutalva:" label.
TEST_F(AblakTest, the_finance_page_shows_the_paid_date_as_each_family_gives_it)
{
    const SzamlaFej f = szamla(QDate(2024, 3, 5));
    // The paid date 03-07 is written straight into the header.
    tar().mezokIras(f.id, {{QStringLiteral("TELJESITVE"), QDate(2024, 3, 7)}});
    for (const SzamlaCsalad* c :
         {&SzamlaCsalad::belfoldi(), &SzamlaCsalad::devizas(), &SzamlaCsalad::fad()}) {
        SCOPED_TRACE(c->fajta.toStdString());
        SzamlaListaAblak a(db(), b, *c, valasztok(), nav());
        a.show();
        bool atutalva = false;
        for (QLabel* l : a.findChildren<QLabel*>())
            atutalva |= l->text().startsWith(u"Átutalva");
        EXPECT_FALSE(atutalva);
        // Each family has exactly one of the two paid-date controls, chosen by
        // fizetesDatumValasztas.
        EXPECT_EQ(a.teljesitveMezo() != nullptr, !c->fizetesDatumValasztas);
        EXPECT_EQ(a.fizetesDatum() != nullptr, c->fizetesDatumValasztas);
    }
    auto a = ablak();
    ASSERT_TRUE(QTest::qWaitForWindowActive(a.get()));
    a->lapok()->setCurrentIndex(SzamlaListaAblak::Penzugyi);
    ASSERT_TRUE(a->lista().fejek().ugrasKulcsra(f.id));
    kozos::windows::DatumMezo* mezo = a->teljesitveMezo();
    EXPECT_EQ(mezo->datum(), QDate(2024, 3, 7));
    mezo->setFocus();
    ASSERT_TRUE(mezo->hasFocus());
    mezo->selectAll();
    // The date is typed in the shown form with dots. Return leaves the field and stores it.
    QTest::keyClicks(mezo, QStringLiteral("2024.03.09."));
    QTest::keyClick(mezo, Qt::Key_Return);

    EXPECT_EQ(tar().fej(f.id)->teljesitve, QDate(2024, 3, 9));
    // Column 7 of the finance grid shows the stored date in the same form.
    EXPECT_EQ(a->racs(SzamlaListaAblak::Penzugyi)->model()->index(0, 7).data().toString(),
              QStringLiteral("2024.03.09."));
}

// The help page says what the family's own type-ahead searches and its own column letters.
TEST_F(AblakTest, the_help_page_describes_the_familys_own_search_and_columns)
{
    struct Eset {
        const SzamlaCsalad* c;
        QStringList van;
        QStringList nincs;
    };
    // Texts the help must contain and texts it must not, for the domestic and foreign-currency
    // families.
    const Eset esetek[] = {
        {&SzamlaCsalad::belfoldi(),
         {QStringLiteral("a számlaszám, a rendszám, majd a vevő neve szerint"),
          QStringLiteral("P a nyomtatások száma"), QStringLiteral("Form.ell a számla")},
         {QStringLiteral("Dev a számla")}},
        {&SzamlaCsalad::devizas(),
         {QStringLiteral("a számlaszám eleje szerint"), QStringLiteral("Dev a számla devizaneme"),
          QStringLiteral("p a nyomtatások száma")},
         {QStringLiteral("rendszám"), QStringLiteral("Form.ell"), QStringLiteral("B a NAV")}},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.c->fajta.toStdString());
        SzamlaListaAblak a(db(), b, *e.c, valasztok(), nav());
        // The help page is a text browser. Its plain text is searched.
        auto* sugo = qobject_cast<QTextBrowser*>(a.lapok()->widget(SzamlaListaAblak::Segitseg));
        ASSERT_NE(sugo, nullptr);
        const QString szoveg = sugo->toPlainText();
        for (const QString& t : e.van)
            EXPECT_TRUE(szoveg.contains(t)) << t.toStdString();
        for (const QString& t : e.nincs)
            EXPECT_FALSE(szoveg.contains(t)) << t.toStdString();
    }
}

// The box after a reported closing, as the program shows it: "Program üzenet", "Rendben".
TEST_F(AblakTest, the_box_after_a_reported_closing_has_the_button_rendben)
{
    const SzamlaFej f = szamla(QDate(2024, 3, 5), "00001");
    bekuldesEredmeny = QStringLiteral("Rendben");
    auto a = ablak();
    ASSERT_TRUE(a->lista().fejek().ugrasKulcsra(f.id));
    kozos::uzenetablakokTelepitese(a.get());
    // Setting an empty handler gives back the one installed just before. The wrapper below passes
    // every message except questions on to it.
    const auto valodi = platform::ui::setMessageHandler({});
    platform::ui::setMessageHandler([valodi](const platform::ui::Message& m) {
        return m.kind == platform::ui::MessageKind::Question ? Answer::Yes : valodi(m);
    });
    QStringList gombok;
    QString cim;
    // Reads the title and the button texts of the first message box that comes up, then clicks its
    // first button.
    modalValasz([&] {
        auto* doboz = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(doboz, nullptr);
        cim = doboz->windowTitle();
        for (QAbstractButton* g : doboz->buttons())
            gombok << g->text();
        doboz->buttons().first()->click();
    });

    QTest::mouseClick(a->gomb(QStringLiteral("Lezárás")), Qt::LeftButton);

    // The closed invoice was sent once, and the box after it has one button.
    EXPECT_EQ(bekuldesek, QStringList{f.kod});
    EXPECT_EQ(cim, QStringLiteral("Program üzenet"));
    EXPECT_EQ(gombok, QStringList{QStringLiteral("Rendben")});
    EXPECT_EQ(tar().fej(f.id)->lezarva, QStringLiteral("L"));
}

TEST(SzamlaMenuTest, the_sales_menu_opens_the_invoice_list_with_the_scheduler_paused)
{
    ScriptedMessages uzenetek;
    QTemporaryDir mappa;
    // A main page working in a temporary folder. Its menu opens the invoice list.
    app::Fooldal fooldal{mappa.path()};
    QAction* menupont = fooldal.menu().action(QStringLiteral("TEladasok"));
    ASSERT_TRUE(menupont->isEnabled());
    QString cim;
    bool szunetel = false;
    // While the list is open, the scheduler is paused and the title is the one given below. Mégse
    // closes the list.
    amikorNyitva([&] {
        auto* a = qobject_cast<SzamlaListaAblak*>(QApplication::activeModalWidget());
        ASSERT_NE(a, nullptr);
        cim = a->windowTitle();
        szunetel = fooldal.beallitasok().utemezo_szunetel;
        a->gomb(QStringLiteral("Mégse"))->click();
    });

    menupont->trigger();

    EXPECT_EQ(cim, QStringLiteral("Kiállitott számlák számlaszám szerint nővekvő sorrendben"));
    EXPECT_TRUE(szunetel);
    // Closing the list ends the pause.
    EXPECT_FALSE(fooldal.beallitasok().utemezo_szunetel);
}

} // namespace

TEST(SzamlaMenuTest, ok_with_no_customer_picked_is_refused_in_every_family)
{
    ScriptedMessages uzenetek;
    QTemporaryDir mappa;
    app::Fooldal fooldal{mappa.path()};
    platform::db::Connection& db = fooldal.kapcsolat();
    // the customer register stands on a customer; counters that could number the invoice
    db.exec(QStringLiteral("INSERT INTO ugyfelek (KOD, NEV1, CIM, IRSZAM, VAROS, R_CIMNEV) "
                           "VALUES ('00001', 'Kovács Autó Kft.', 'Fő utca 1.', '6000', "
                           "'Kecskemét', 'Fő')"));
    // Zero counters for all three families, so whichever family is opened could number an invoice.
    db.exec(QStringLiteral(
        "UPDATE `system` SET elakod = '00000', devkod = '00000', FAD_KOD = '00000'"));
    // The customer register is refreshed so its cursor stands on 00001, the only customer.
    fooldal.torzsek().kurzor(masterdata::Torzs::Ugyfelek).frissit();
    ASSERT_EQ(fooldal.torzsek().kurzor(masterdata::Torzs::Ugyfelek).kod(),
              QStringLiteral("00001"));

    // The same steps for the domestic, foreign-currency and reverse-charge menu entries.
    for (const char* kulcs : {"TEladasok", "TEladasok_deviza", "Teladasok_fafa"}) {
        SCOPED_TRACE(kulcs);
        uzenetek.clear();
        QStringList lepesek;
        bool okUtanNyitva = false;
        QTimer figyelo;
        // The timer keeps firing inside each nested modal loop. Every tick acts on the modal
        // widget on top, if one is visible.
        figyelo.setInterval(20);
        QObject::connect(&figyelo, &QTimer::timeout, [&] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w || !w->isVisible())
                return;
            if (auto* lista = qobject_cast<SzamlaListaAblak*>(w)) {
                // The first visit to the list presses Új. Any later visit presses Mégse, which
                // ends the run.
                const bool elso = lepesek.isEmpty();
                lepesek << QStringLiteral("lista");
                QPushButton* g =
                    lista->gomb(elso ? QStringLiteral("Új") : QStringLiteral("Mégse"));
                // The click is queued, so this tick returns before the click starts the next modal
                // loop.
                QTimer::singleShot(0, g, &QPushButton::click);
            } else if (auto* r = qobject_cast<masterdata::windows::RegisterAblak*>(w)) {
                lepesek << QStringLiteral("vevő");
                // Rejecting the register cancels the customer pick, so the editor goes on with no
                // customer.
                r->reject();
            } else if (auto* sz = qobject_cast<SzamlaSzerkesztoAblak*>(w);
                       sz && lepesek.contains(QStringLiteral("vevő"))
                       && !lepesek.contains(QStringLiteral("OK"))) {
                lepesek << QStringLiteral("OK");
                // One line with a name, a quantity of 1, a price of 1000 and no VAT. A rate is
                // entered only in families whose editor has a rate field.
                SzamlaTetel& t = sz->szerkeszto().tetelek()[0];
                t.nev = QStringLiteral("Javítás");
                t.keszlet = 1;
                t.egysegar = 1000;
                t.afa = 0;
                if (sz->arfolyam())
                    sz->arfolyam()->setText(QStringLiteral("400"));
                sz->okGomb()->click();
                // OK without a customer is refused and the editor stays open. It is then rejected.
                okUtanNyitva = sz->isVisible();
                sz->reject();
            }
        });
        figyelo.start();

        fooldal.menu().action(QString::fromLatin1(kulcs))->trigger();

        // The order of steps is list, customer, OK, then the list again, for every family.
        EXPECT_EQ(lepesek, (QStringList{QStringLiteral("lista"), QStringLiteral("vevő"),
                                        QStringLiteral("OK"), QStringLiteral("lista")}));
        EXPECT_TRUE(okUtanNyitva);
        EXPECT_TRUE(uzenetek.contains(QString::fromUtf8(SzamlaSzerkeszto::kNincsVevo)))
            << uzenetek.texts().join(u'|').toStdString();
    }
    // No header or line was stored in any family's tables.
    for (const char* tabla : {"mszkifej", "mszkifej_valuta", "mszkifej_fafa", "mktet",
                              "mktet_valuta", "mktet_fafa"}) {
        const QString sql = QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tabla));
        EXPECT_EQ(db.scalar(sql).toInt(), 0) << tabla;
    }
}
