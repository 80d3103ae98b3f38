/*
 * Exercises the online client's diagnostic window through its named buttons, memos and log grid,
 * against the fake server. The fixture creates the window lazily with a date-question callback
 * that counts its calls and returns a range the test can change, and it offers helpers to press a
 * button by object name, read a memo or a grid cell by column header, and decode the last request
 * of an operation. The tests cover the manual token, send and status sequence on a chosen row, the
 * transaction list and its date dialog, Enter keys that must do nothing, reloading on activation,
 * the repair buttons, refusal of resubmission, and the tab pages.
 */
#include "NavTesztAlap.h"

#include "nav/NavKeres.h"
#include "kozos/windows/DatumtartomanyAblak.h"
#include "nav/TranzakcioListaLekerdezes.h"
#include "nav/windows/NavDiagnosztikaAblak.h"
#include "support/ModalValasz.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

class NavDiagnosztikaTest : public NavTesztAlap {
protected:
    nav::NavDiagnosztikaAblak& ablak()
    {
        // Created on first use, after the test has seeded its data; later calls return the same
        // window. The date callback reads datum at each call, so a test can change the range
        // between presses.
        if (!m_ablak)
            m_ablak = std::make_unique<nav::NavDiagnosztikaAblak>(
                db, b, kliensBeallitas(), [this] {
                    ++datumKerdesek;
                    return datum;
                });
        return *m_ablak;
    }

    void nyom(const char* gomb)
    {
        auto* g = ablak().findChild<QPushButton*>(QString::fromLatin1(gomb));
        // A failed ASSERT here only leaves the helper; the test continues after reporting the
        // missing button.
        ASSERT_TRUE(g) << gomb;
        g->click();
    }

    QString memo(const char* nev)
    {
        auto* m = ablak().findChild<QPlainTextEdit*>(QString::fromLatin1(nev));
        // A missing memo yields "<nincs>", so a wrong name fails the comparison instead of
        // dereferencing null.
        return m ? m->toPlainText() : QStringLiteral("<nincs>");
    }

    QString racs(int sor, const char* oszlop)
    {
        const QAbstractItemModel* m = ablak().findChild<QTableView*>("naplo")->model();
        // Finds the column whose header text matches, so the tests do not depend on column order;
        // an unknown header yields a marker string.
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->headerData(c, Qt::Horizontal).toString() == QString::fromUtf8(oszlop))
                return m->index(sor, c).data().toString();
        return QStringLiteral("<nincs oszlop>");
    }

    FakeNavKivonat utolsoKeres(const QString& muvelet) const
    {
        FakeNavKivonat k;
        // Each match overwrites k, so the last request of that operation wins; with no match the
        // result is default-constructed.
        for (const FakeNavKeres& r : fake.keresek())
            if (r.muvelet == muvelet)
                k = FakeNavKivonat::olvas(r.torzs);
        return k;
    }

    // Yesterday to today: two days, inside the 35-day limit the transaction list enforces.
    kozos::Datumtartomany datum{QDate::currentDate().addDays(-1), QDate::currentDate()};
    int datumKerdesek = 0;

private:
    std::unique_ptr<nav::NavDiagnosztikaAblak> m_ablak;
};

TEST_F(NavDiagnosztikaTest, every_button_works_on_the_chosen_row_and_the_grid_follows)
{
    ervenyesSzamla("2026-00001");
    ervenyesSzamla("2026-00002");
    const quint32 elso = naploSor("2026-00001/BSZ");
    // With two rows, choosing the second shows that the buttons act on the chosen row and leave
    // the first untouched.
    const quint32 masodik = naploSor("2026-00002/BSZ");
    // Registers a taxpayer number the fake knows, for the buyer tax-number check below.
    fake.adozo("12345676");
    ablak().sorValasztas(masodik);

    nyom("PngBitBtn_tokenexchange");
    nyom("BitBtn_manageInvoice");
    nyom("BitBtn_QueryInvoiceStatus");

    EXPECT_EQ(muveletek(),
              QStringList({"tokenExchange", "manageInvoice", "queryTransactionStatus"}));
    EXPECT_EQ(naplo(masodik, "result_kod"), "Rendben");
    EXPECT_EQ(naplo(elso, "result_kod"), "");
    EXPECT_EQ(ablak().aktualisSor(), masodik);
    EXPECT_EQ(racs(1, "Eredmény"), "Rendben");
    EXPECT_EQ(ablak().findChild<QLineEdit*>("tranzakction_id")->text(),
              naplo(masodik, "tranzakction_id"));
    // The token request is shown with its secrets masked.
    EXPECT_TRUE(memo("m_tokenexchange").contains("TokenExchangeRequest"));
    EXPECT_TRUE(memo("m_tokenexchange").contains("***"));
    EXPECT_TRUE(memo("mhandshake").startsWith("OK\n"));
    EXPECT_TRUE(memo("Mmanage_invoice_reply").contains(naplo(masodik, "tranzakction_id")));
    EXPECT_TRUE(memo("M_futasido").contains("ManageInvoice requestSignature: "));
    EXPECT_TRUE(memo("M_transaction_result").contains("DONE"));
    // Neither a plain secret nor the SHA-512 hash of the password may appear in any memo.
    const QString jelszoHash = nav::NavKeres::nav_HashSHA512(fake.felhasznalo().jelszo);
    for (const char* m : {"m_tokenexchange", "mhandshake", "Mmanage_invoice_reply",
                          "M_futasido", "M_transaction_result"}) {
        EXPECT_FALSE(titkotTartalmaz(memo(m).toUtf8())) << m;
        EXPECT_FALSE(memo(m).contains(jelszoHash)) << m;
    }

    nyom("BitBtn_queryInvoiceCheck");
    // queryInvoiceCheck asks with the long invoice number, the code plus "/S".
    EXPECT_EQ(utolsoKeres("queryInvoiceCheck").ertek("invoiceNumber"), "2026-00002/S");
    // The tax-number check takes its number from b.lekerdezett_adoszam. The registered number
    // reports "rendben", an unknown one "nem ismert", and an empty one sends no request, so only
    // two queryTaxpayer calls are counted. The first message, "Beérkezett", comes from the invoice
    // check.
    b.lekerdezett_adoszam = QStringLiteral("12345676");
    nyom("BitBtn_vevoadoszam_ell");
    b.lekerdezett_adoszam = QStringLiteral("11111111");
    nyom("BitBtn_vevoadoszam_ell");
    b.lekerdezett_adoszam.clear();
    nyom("BitBtn_vevoadoszam_ell");

    EXPECT_EQ(uzenetek.texts(),
              QStringList({"Beérkezett", "12345676 rendben.", "11111111 nem ismert."}));
    EXPECT_EQ(muveletek().count("queryTaxpayer"), 2);
}

TEST_F(NavDiagnosztikaTest, the_transaction_list_saves_its_reply_and_leaves_the_result_page)
{
    ervenyesSzamla("2026-00001");
    const quint32 id = naploSor("2026-00001/BSZ");
    ablak().sorValasztas(id);
    nyom("PngBitBtn_tokenexchange");
    nyom("BitBtn_manageInvoice");
    nyom("BitBtn_QueryInvoiceStatus");
    const QString statusz = memo("M_transaction_result");
    ASSERT_TRUE(statusz.contains("DONE"));
    const QString tranzakcio = naplo(id, "tranzakction_id");

    // The list button asks for dates once, reports success, saves the reply under xml_most, and
    // leaves the status memo as it was.
    nyom("BitBtn_queryTransactionList");

    EXPECT_EQ(datumKerdesek, 1);
    EXPECT_EQ(muveletek().count("queryTransactionList"), 1);
    EXPECT_EQ(uzenetek.texts(), QStringList{"A lekérdezés megtörtént."});
    EXPECT_EQ(memo("M_transaction_result"), statusz);
    QFile valasz(munka.filePath("xml_most/queryTransactionList_reply.xml"));
    ASSERT_TRUE(valasz.open(QIODevice::ReadOnly));
    EXPECT_TRUE(valasz.readAll().contains(tranzakcio.toUtf8()));

    // 1 January to 31 March 2026 is 90 days, over the 35-day limit, so the window refuses with a
    // message and sends no second query.
    datum = kozos::Datumtartomany{QDate(2026, 1, 1), QDate(2026, 3, 31)};
    uzenetek.clear();
    nyom("BitBtn_queryTransactionList");

    EXPECT_EQ(muveletek().count("queryTransactionList"), 1);
    ASSERT_EQ(uzenetek.texts().size(), 1);
    EXPECT_TRUE(uzenetek.texts()[0].contains("legfeljebb 35 napos"));
}

// The shared date-range dialog has no cancel: closed with Esc it still gives its dates, and
// its month stays chosen for the next asking.
TEST_F(NavDiagnosztikaTest, the_transaction_list_asks_the_shared_date_dialog_and_keeps_its_choice)
{
    kozos::DatumtartomanyAblak datumtolig;
    const int ev = QDate::currentDate().year();
    QStringList honapok;
    // kozosDatumKerdes turns the shared dialog into the date callback, so both presses open the
    // same dialog instance.
    nav::NavDiagnosztikaAblak diag(db, b, kliensBeallitas(),
                                   nav::NavDiagnosztikaAblak::kozosDatumKerdes(datumtolig));
    // The first pass moves the month three steps down before closing with Esc; the second pass
    // only reads the month and closes.
    for (const bool valaszt : {true, false}) {
        modalValasz([&, valaszt] {
            auto* d = qobject_cast<kozos::DatumtartomanyAblak*>(QApplication::activeModalWidget());
            ASSERT_EQ(d, &datumtolig);
            auto* honap = d->findChild<QComboBox*>("honapok");
            if (valaszt) {
                honap->setFocus();
                // Three Down presses lead to "03 Március", and the second pass reads the same
                // month back, which shows the choice was kept.
                for (int i = 0; i < 3; ++i)
                    QTest::keyClick(honap, Qt::Key_Down);
            }
            honapok << honap->currentText();
            QTest::keyClick(honap, Qt::Key_Escape);
        });

        diag.findChild<QPushButton*>("BitBtn_queryTransactionList")->click();
    }

    EXPECT_EQ(honapok, QStringList({"03 Március", "03 Március"}));
    // the second asking shows the whole year again, longer than the service answers
    ASSERT_EQ(muveletek(), QStringList{"queryTransactionList"});
    ASSERT_EQ(uzenetek.texts().size(), 2);
    EXPECT_EQ(uzenetek.texts()[0], "A lekérdezés megtörtént.");
    EXPECT_TRUE(uzenetek.texts()[1].contains("legfeljebb 35 napos"));
    // napok turns the first and last day of March into the bounds the query must carry; the
    // request's values are compared in the form with milliseconds and a trailing Z.
    const auto [tol, ig] = nav::TranzakcioListaLekerdezes::napok(QDate(ev, 3, 1), QDate(ev, 3, 31));
    const auto k = FakeNavKivonat::olvas(fake.keresek()[0].torzs);
    EXPECT_EQ(k.ertek("dateTimeFrom"), tol.toString("yyyy-MM-ddTHH:mm:ss.zzzZ"));
    EXPECT_EQ(k.ertek("dateTimeTo"), ig.toString("yyyy-MM-ddTHH:mm:ss.zzzZ"));
}

// Enter on the log grid or in a field that only shows a value sends nothing and closes nothing.
TEST_F(NavDiagnosztikaTest, enter_on_the_grid_or_a_read_only_field_sends_nothing)
{
    ervenyesSzamla("2026-00001");
    const quint32 id = naploSor("2026-00001/BSZ");
    ablak().show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ablak()));
    ablak().sorValasztas(id);
    // Collects the grid and every line edit and text area; at least nine widgets are expected, so
    // a lost field list fails the test.
    QList<QWidget*> mezok{ablak().findChild<QTableView*>("naplo")};
    for (auto* e : ablak().findChildren<QLineEdit*>())
        mezok << e;
    for (auto* m : ablak().findChildren<QPlainTextEdit*>())
        mezok << m;
    ASSERT_GE(mezok.size(), 9);

    for (QWidget* m : mezok) {
        // Both Return and the keypad Enter are sent to each widget while it has focus.
        m->setFocus();
        QTest::keyClick(m, Qt::Key_Return);
        QTest::keyClick(m, Qt::Key_Enter);
    }

    // No request, the window still open, the same current row, no request id written and no
    // message.
    EXPECT_TRUE(fake.keresek().isEmpty());
    EXPECT_TRUE(ablak().isVisible());
    EXPECT_EQ(ablak().aktualisSor(), id);
    EXPECT_EQ(naplo(id, "requestid"), "");
    EXPECT_TRUE(uzenetek.texts().isEmpty()) << uzenetek.texts().join('|').toStdString();
}

TEST_F(NavDiagnosztikaTest, every_activation_reads_the_log_again_on_the_row_that_was_current)
{
    const quint32 elso = naploSor("2026-00001/BSZ");
    const quint32 masodik = naploSor("2026-00002/BSZ");
    ablak().show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ablak()));
    ablak().sorValasztas(masodik);
    // A third row is added and the chosen row's result is changed behind the window's back, then
    // focus moves to another window.
    naploSor("2026-00003/BSZ");
    db.exec("UPDATE nav_online_szamlak SET result_kod = 'Befogadva' WHERE id = ?", {masodik});
    QWidget masik;
    masik.show();
    masik.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&masik));

    // Reactivating the window must read the log again: three rows, the same current row, and the
    // new result in both the grid and the field.
    ablak().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ablak()));

    EXPECT_EQ(ablak().findChild<QTableView*>("naplo")->model()->rowCount(), 3);
    EXPECT_EQ(ablak().aktualisSor(), masodik);
    EXPECT_EQ(racs(1, "Eredmény"), "Befogadva");
    EXPECT_EQ(ablak().findChild<QLineEdit*>("result_kod")->text(), "Befogadva");
    EXPECT_TRUE(QDir(munka.filePath("xml_most/2018-00001BSZ")).exists());
    EXPECT_NE(elso, masodik);
}

TEST_F(NavDiagnosztikaTest, the_repairs_widen_the_column_and_read_the_transaction_id_again)
{
    const auto szelesseg = [&] {
        // Reads the declared length of the transaction-id column from the server's catalogue.
        return db.scalar("SELECT CHARACTER_MAXIMUM_LENGTH FROM information_schema.COLUMNS "
                         "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = 'nav_online_szamlak' "
                         "AND COLUMN_NAME = 'tranzakction_id'")
            .toInt();
    };
    ervenyesSzamla("2026-00001");
    ervenyesSzamla("2026-00002");
    const quint32 elfogadott = naploSor("2026-00001/BSZ");
    // The second row holds the id "REGI" and an empty result.
    const quint32 elutasitott = naploSor("2026-00002/BSZ", "REGI", "");
    {
        // A direct client sends the first invoice so its transaction id is real; the block ends
        // the client before the window is used.
        nav::NavOnlineKliens kliens(db, b, kliensBeallitas());
        kliens.aktualisSor(elfogadott);
        ASSERT_TRUE(kliens.tokenCsere());
        ASSERT_TRUE(kliens.szamlaBekuldes());
    }
    const QString tranzakcio = naplo(elfogadott, "tranzakction_id");
    // The id is erased so the reload button has to recover it from the saved reply.
    db.exec("UPDATE nav_online_szamlak SET tranzakction_id = '' WHERE id = ?", {elfogadott});
    // Writes an error reply with a bogus id for the second invoice; the reload must not take an id
    // from it and must keep "REGI".
    QFile rossz(munka.filePath("xml_most/2026-00002BSZ/manageinvoice_reply.xml"));
    ASSERT_TRUE(QDir().mkpath(munka.filePath("xml_most/2026-00002BSZ")));
    ASSERT_TRUE(rossz.open(QIODevice::WriteOnly));
    rossz.write("<GeneralErrorResponse><result><funcCode>ERROR</funcCode></result>"
                "<transactionId>HAMIS</transactionId></GeneralErrorResponse>");
    rossz.close();
    // Narrows the column to 12 so the widening button has work to do.
    db.exec("ALTER TABLE nav_online_szamlak MODIFY COLUMN tranzakction_id varchar(12)");
    ablak().sorValasztas(elfogadott);

    // Pressed twice: the column is 30 wide after the first press and stays 30 after the second,
    // and after the first press the current row is the last one.
    nyom("BitBtn_tridstrumod");
    const int egyszer = szelesseg();
    const quint32 utana = ablak().aktualisSor();
    nyom("BitBtn_tridstrumod");
    ablak().sorValasztas(elfogadott);
    nyom("BitBtn_tridreload");
    ablak().sorValasztas(elutasitott);
    nyom("BitBtn_tridreload");

    EXPECT_EQ(naplo(elfogadott, "tranzakction_id"), tranzakcio);
    EXPECT_EQ(naplo(elutasitott, "tranzakction_id"), "REGI");
    EXPECT_EQ(egyszer, 30);
    EXPECT_EQ(szelesseg(), 30);
    EXPECT_EQ(utana, elutasitott); // the last row
    EXPECT_TRUE(uzenetek.texts().isEmpty()) << uzenetek.texts().join('|').toStdString();
    // Only the direct client's token exchange and send reached the server; the repairs send
    // nothing.
    EXPECT_EQ(fake.keresek().size(), 2);
}

TEST_F(NavDiagnosztikaTest, an_accepted_or_processing_report_is_refused_and_never_reopened)
{
    ervenyesSzamla("2026-00001");
    const quint32 id = naploSor("2026-00001/BSZ");
    ablak().sorValasztas(id);
    nyom("PngBitBtn_tokenexchange");
    nyom("BitBtn_manageInvoice");
    nyom("BitBtn_QueryInvoiceStatus");
    ASSERT_EQ(naplo(id, "result_kod"), "Rendben");
    ASSERT_EQ(fejlec("mszkifej", "2026-00001", "NAV_STATUS"), "Beküldve,OK");
    const QString tranzakcio = naplo(id, "tranzakction_id");
    const QString marBekuldott = "Már korábban beküldött vagy feldolgozás alatt álló számla.\r"
                                 "Nem lehet ismételten beküldeni.";
    const QString olvassaKi = "\r[Számla NAV státuszának lekérdezése] gomb segitségével ki kell "
                              "olvasni az eredményt.";
    // Each case stores a result code. The open outcomes ("Feldolgozás alatt", "Eltárolva" and
    // empty) add the hint to read the status.
    struct Eset {
        const char* eredmeny;
        QString uzenet;
    } esetek[] = {{"Rendben", marBekuldott},
                  {"Befogadva", marBekuldott},
                  {"Feldolgozás alatt", marBekuldott + olvassaKi},
                  {"Eltárolva", marBekuldott + olvassaKi},
                  {"", marBekuldott + olvassaKi}};
    for (const Eset& e : esetek) {
        db.exec("UPDATE nav_online_szamlak SET result_kod = ? WHERE id = ?",
                {QString::fromUtf8(e.eredmeny), id});
        uzenetek.clear();
        // A new token each round, then a send that must be refused with one warning, with the
        // manageInvoice count still one and the log and header unchanged.
        nyom("PngBitBtn_tokenexchange");

        nyom("BitBtn_manageInvoice");

        EXPECT_EQ(muveletek().count("manageInvoice"), 1) << e.eredmeny;
        ASSERT_EQ(uzenetek.shown().size(), 1) << e.eredmeny;
        EXPECT_EQ(uzenetek.shown()[0].kind, platform::ui::MessageKind::Warning);
        EXPECT_EQ(uzenetek.texts()[0], e.uzenet) << e.eredmeny;
        EXPECT_EQ(naplo(id, "result_kod"), QString::fromUtf8(e.eredmeny));
        EXPECT_EQ(naplo(id, "tranzakction_id"), tranzakcio);
        EXPECT_EQ(fejlec("mszkifej", "2026-00001", "LEZARVA"), "L");
        EXPECT_EQ(fejlec("mszkifej", "2026-00001", "NAV_STATUS"), "Beküldve,OK");
    }
}

TEST_F(NavDiagnosztikaTest, the_validation_memo_shows_only_the_last_validation_and_pages_exist)
{
    ervenytelenSzamla("2026-00001");
    const quint32 id = naploSor("2026-00001/BSZ");
    ablak().sorValasztas(id);
    nyom("PngBitBtn_tokenexchange");
    // Armed for the send below, which validates the faulty invoice and shows the error dialog; the
    // answer clicks its button.
    modalValasz([] {
        auto* hibak = QApplication::activeModalWidget();
        ASSERT_TRUE(hibak);
        QTest::mouseClick(hibak->findChild<QPushButton*>(), Qt::LeftButton);
    });

    nyom("BitBtn_manageInvoice");

    // The validation memo keeps the errors and nothing was sent.
    EXPECT_FALSE(memo("M_transaction_result1").isEmpty());
    EXPECT_EQ(muveletek().count("manageInvoice"), 0);

    // Pointing the invoice at buyer 00001 makes it valid, so the next send goes out and the memo
    // is emptied.
    db.exec("UPDATE mszkifej SET AVKOD = '00001' WHERE KOD = '2026-00001'");
    nyom("PngBitBtn_tokenexchange");
    nyom("BitBtn_manageInvoice");

    EXPECT_EQ(muveletek().count("manageInvoice"), 1);
    EXPECT_EQ(memo("M_transaction_result1"), "");

    auto* lapok = ablak().findChild<QTabWidget*>();
    ASSERT_TRUE(lapok);
    QStringList cimek;
    for (int i = 0; i < lapok->count(); ++i)
        cimek << lapok->tabText(i);
    // Tab titles are compared in order.
    EXPECT_EQ(cimek, QStringList({"Tokenexchange", "Handshake", "Szamla xml",
                                  "ManageInvoice_reply", "Futásidejű információk",
                                  "Transaction result", "Feldolgozási napló", "Reg.adatok"}));
}
