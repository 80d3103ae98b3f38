/*
 * Drives register windows in a Qt test fixture and checks what they answer, the sounds they make,
 * the messages they show and the rows they leave in the tables. Each test passes modalValasz the
 * user's steps to run inside the next modal window, then opens the window with valaszt, which
 * returns a Valasz, or with megnyitas. The steps click the KezeloOszlop buttons, type into the
 * grid and the SzerkesztoPanel fields, and end by closing the window with ok or megse. A nested
 * modalValasz, passed before the key that opens a KodlistaBevitel dialog, answers that dialog.
 * Sounds are gathered in hangok, and each operation-bar text is gathered in sorok by the
 * connection made in SetUp.
 */
#include "masterdata/RacsMenuk.h"
#include "masterdata/Sorszamozas.h"
#include "masterdata/windows/KezeloOszlop.h"
#include "masterdata/windows/KurzorRacs.h"
#include "masterdata/windows/SzerkesztoPanel.h"
#include "masterdata/windows/KodlistaBevitel.h"
#include "support/AblakMeret.h"
#include "support/ModalValasz.h"
#include "TorzsAblakTeszt.h"

#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

using namespace masterdata;
using namespace masterdata::windows;

namespace {

// Field i of the window's edit panel as a line edit; qobject_cast yields nullptr when that field
// is another widget, such as the countries' union check box.
QLineEdit* szerkeszto(RegisterAblak& a, int i)
{
    return qobject_cast<QLineEdit*>(a.panel()->mezo(i));
}

// A full register over the customers, as the customer window builds one: a numbered new
// row, a lower-case filter, and an entry dialog that answers as the test says.
Leiro ugyfelLeiro()
{
    // Starts from the basic description of the ugyfelek table and then sets only what the customer
    // window adds on top of it.
    Leiro l = Leiro::alap("ugyfelek", "KOD", "NEV1", "NEV1");
    l.kezdoFoindex = 2;
    l.laptetel = 7;
    l.szuroMezok = {{"Cégh neve", "NEV1"}, {"Sorszám", "KOD"}};
    l.racs = {{"KOD", "Sorsz."}, {"NEV1", "Cég neve:"}};
    // New-row hook: the next number after the last code, five digits wide, or 00001 on an empty
    // table. With 00001 and 00002 loaded, the insert test expects 00003 to be offered.
    l.ujSor = [](Kurzor& k) {
        const QString utolso = k.utolsoKod();
        const auto kod = utolso.isEmpty() ? QString("00001") : kovetkezoSorszam(utolso, 5, 5);
        UjSor u;
        // kod is an optional, because one branch is kovetkezoSorszam's result; an empty result
        // leaves KOD empty instead of leaving the row without the column.
        u.ertekek = {{"KOD", kod.value_or(QString())}};
        return u;
    };
    return l;
}

// Window settings of the customer register: the Teljes family, its labels, its delete question,
// the ok sound, the filter turned off on close and the full grid menu with delete.
AblakLeiro ugyfelAblak()
{
    AblakLeiro a;
    a.osztaly = "Tfugyfelek";
    a.cim = "Vásárló ügyfelek táblázata";
    a.csalad = Csalad::Teljes;
    a.rendKodFelirat = "Sorszáma";
    a.rendNevFelirat = "Vevő neve";
    a.racsLapFelirat = "Vevő ügyfelek";
    a.torlesKerdes = " Valóban akarja törölni az ügyfelet ?";
    a.okHang = true;
    a.zarasSzuroKi = true;
    a.racsMenu = teljesRacsMenu("Ügyfél törlése", true);
    return a;
}

// Customer window whose entry dialog is replaced: bevitel records each call and saves the row only
// while jovahagy is true.
class TesztUgyfelek : public RegisterAblak {
public:
    using RegisterAblak::RegisterAblak;
    bool jovahagy = true;
    QStringList bevitelek;

protected:
    bool bevitel(const QString& muvelet, SorSzerkesztes& sor) override
    {
        // Each record is operation:KOD:row count. The count is taken before ment, so it shows
        // whether the row was already in the table when the dialog opened. For example,
        // INS:00003:2 is a new row over the two seeded customers.
        bevitelek << muvelet + ':' + sor.szoveg("KOD") + ':'
                         + QString::number(db().scalar("SELECT COUNT(*) FROM ugyfelek").toInt());
        // When jovahagy is false, ment is skipped, so the insert test expects nothing to be stored
        // and the same number to be offered again.
        if (jovahagy)
            sor.ment();
        return jovahagy;
    }

    // Reaches the database through the window's own cursor, so the count sees the same connection
    // the window writes to.
    platform::db::Connection& db() { return kurzor().db(); }
};

} // namespace

class RegisterAblakTest : public TorzsAblakTeszt {
protected:
    // Every text the shared operation bar reports through valtozott is appended to sorok, so a
    // test can compare the whole sequence of bar states during an action.
    void SetUp() override
    {
        TorzsAblakTeszt::SetUp();
        QObject::connect(&sor, &kozos::Muveletsor::valtozott,
                         [this](const QString& s) { sorok << s; });
    }

    // Seed rows: five towns, two of them sharing 6400, three makes inserted out of code order, two
    // VTSZ codes and two customers. kell_hang is set because the search test expects a sound on a
    // miss.
    void adatok() override
    {
        b.kell_hang = true;
        tolt(db, "varosok", {{"6720", "Szeged"}, {"6400", "Kiskunhalas"}, {"6400", "Kunfehértó"},
                             {"6412", "Balotaszállás"}, {"1011", "Budapest"}});
        tolt(db, "gyartok", {{"003", "Opel"}, {"001", "Audi"}, {"002", "BMW"}});
        tolt(db, "itjsztj", {{"8708", "Alkatrész"}, {"8421", "Szűrő"}});
        db.exec("INSERT INTO ugyfelek (KOD, NEV1) VALUES ('00001', 'Kovács Kft'), "
                "('00002', 'Alfa Bt')");
    }

    // Builds a new customer cursor and window on each call. The cursor is passed by reference, so
    // it is kept in ugyfelKurzor to live as long as the window returned.
    std::unique_ptr<TesztUgyfelek> ugyfelek()
    {
        ugyfelKurzor = std::make_unique<Kurzor>(db, ugyfelLeiro());
        return std::make_unique<TesztUgyfelek>(*ugyfelKurzor, ugyfelAblak(), b, sor,
                                               [this](const QString& h) { hangok << h; });
    }

    QStringList sorok;
    std::unique_ptr<Kurzor> ugyfelKurzor;
};

TEST_F(RegisterAblakTest, each_family_answers_ok_cancel_enter_esc_and_alt_enter_as_its_table)
{
    enum class Zaras { Ok, Megse, Enter, Esc, AltEnter };
    // One case per family and closing way: the search text expected to be left behind, whether the
    // answer is accepted, and the sounds expected.
    struct Eset {
        const char* nev;
        Zaras zaras;
        const char* betuk;
        bool elfogadva;
        QStringList hangok;
    } esetek[] = {
        {"towns", Zaras::Ok, "6412", true, {}},
        {"towns", Zaras::Megse, "xxx", false, {}},
        {"towns", Zaras::Enter, "", true, {"nincs"}},
        {"towns", Zaras::Esc, "", true, {"nincs"}},
        {"towns", Zaras::AltEnter, "xxx", false, {}},
        {"makes", Zaras::Ok, "002", true, {"bezar"}},
        {"makes", Zaras::Megse, "xxx", false, {}},
        {"makes", Zaras::Enter, "002", true, {}},
        {"makes", Zaras::Esc, "xxx", false, {}},
        {"makes", Zaras::AltEnter, "xxx", false, {}},
        {"customers", Zaras::Ok, "00002", true, {"bezar"}},
        {"customers", Zaras::Megse, "xxx", false, {}},
        {"customers", Zaras::Enter, "", true, {"nincs"}},
        {"customers", Zaras::Esc, "", true, {"nincs"}},
        {"customers", Zaras::AltEnter, "xxx", false, {}},
    };
    // The customer window is built once and reused for its five cases, as the fixture's town and
    // make windows are.
    auto teljes = ugyfelek();
    for (const Eset& e : esetek) {
        const QString nev = QString::fromUtf8(e.nev);
        RegisterAblak& a = nev == "towns" ? ablak(Torzs::Varosok)
                           : nev == "makes" ? ablak(Torzs::Gyartok)
                                            : *teljes;
        // The row each case starts on; an accepted close must answer with exactly this code.
        const QString kod = nev == "towns" ? "6412" : nev == "makes" ? "002" : "00002";
        a.kurzor().keres(a.kurzor().leiro().kodOszlop, kod);
        // Empties the search box, so the text left after each close comes only from that close.
        a.setBetuk({});
        // Sounds and the handed-over code are reset, so each case is judged on its own and not on
        // the one before.
        hangok.clear();
        b.mkodverem.clear();
        bool nyitvaMaradt = false;
        modalValasz([&] {
            QTableView* racs = a.racs();
            switch (e.zaras) {
            case Zaras::Ok:
                a.kezelo()->ok->click();
                break;
            case Zaras::Megse:
                a.kezelo()->megse->click();
                break;
            case Zaras::Enter:
                QTest::keyClick(racs, Qt::Key_Return);
                break;
            case Zaras::Esc:
                QTest::keyClick(racs, Qt::Key_Escape);
                break;
            case Zaras::AltEnter:
                QTest::keyClick(racs, Qt::Key_Return, Qt::AltModifier);
                // Alt+Enter must not close the window. The window is checked to be still shown and
                // then cancelled, so these cases end like a cancel, with xxx.
                nyitvaMaradt = a.isVisible();
                a.kezelo()->megse->click();
                break;
            }
        });

        const Valasz v = a.valaszt(false);

        // Case label such as "towns 2" for Enter: the enum counts from 0 for Ok to 4 for AltEnter.
        const QString eset = nev + QString(" %1").arg(int(e.zaras));
        EXPECT_EQ(v.betuk, QString::fromUtf8(e.betuk)) << qPrintable(eset);
        EXPECT_EQ(v.elfogadva, e.elfogadva) << qPrintable(eset);
        EXPECT_EQ(hangok, e.hangok) << qPrintable(eset);
        // Only an accepted answer carries the code; a cancelled answer's kod is not checked.
        if (e.elfogadva) {
            EXPECT_EQ(v.kod, kod) << qPrintable(eset);
        }
        if (e.zaras == Zaras::AltEnter) {
            EXPECT_TRUE(nyitvaMaradt) << qPrintable(eset);
        }
        // Full registers hand the code over in `mkodverem` and leave ordered by code.
        if (nev == "customers") {
            EXPECT_EQ(b.mkodverem, "00002") << qPrintable(eset);
            // Every close of the customer register must leave it on index 1, although its
            // description sets kezdoFoindex to 2.
            EXPECT_EQ(a.kurzor().foindex(), 1);
        }
    }
}

TEST_F(RegisterAblakTest, keys_typed_in_the_grid_search_and_a_miss_sounds_nincs)
{
    RegisterAblak& a = ablak(Torzs::Varosok);
    QStringList lepesek;
    modalValasz([&] {
        QTableView* racs = a.racs();
        // Typing 64 finds a 6400 row, and the expected step names Kiskunhalas.
        QTest::keyClicks(racs, "64");
        lepesek << a.betuk() + '=' + a.kurzor().nev();
        // z matches nothing: the expected search text is empty, the cursor stays on Kiskunhalas,
        // and one nincs sound is heard.
        QTest::keyClick(racs, 'z');
        lepesek << a.betuk() + '=' + a.kurzor().nev();
        // After the miss, bu starts a new search and lands on Budapest by name.
        QTest::keyClicks(racs, "bu");
        lepesek << a.betuk() + '=' + a.kurzor().nev();
        // With kell_hang off, the miss on q adds no sound, so hangok holds only the first nincs.
        b.kell_hang = false;
        QTest::keyClick(racs, 'q');
        // Enter in the search box searches the text as it stands.
        a.setBetuk("Sz");
        QTest::keyClick(a.kezelo()->betuk, Qt::Key_Return);
        lepesek << a.betuk() + '=' + a.kurzor().nev();
        a.kezelo()->megse->click();
    });

    // Opened from the menu; the steps above close it with megse.
    a.megnyitas();

    EXPECT_EQ(lepesek,
              (QStringList{"64=Kiskunhalas", "=Kiskunhalas", "bu=Budapest", "Sz=Szeged"}));
    EXPECT_EQ(hangok, QStringList{"nincs"});
}

TEST_F(RegisterAblakTest, the_towns_picker_opens_on_the_postcode_left_in_its_search_box)
{
    RegisterAblak& a = ablak(Torzs::Varosok);
    a.kurzor().elso();
    // Search text left by the caller. The picker must open on its 6400 postcode, not on the row
    // elso moved the cursor to.
    a.setBetuk("6400");
    QString nyitaskor;
    modalValasz([&] {
        nyitaskor = a.kurzor().kod() + ' ' + a.kurzor().nev();
        // A picture of the window for a look by eye when asked for.
        const QByteArray kepMappa = qgetenv("MUHELY_KEPERNYOKEP");
        // A picture is saved only when MUHELY_KEPERNYOKEP names a folder; the checks do not depend
        // on it.
        if (!kepMappa.isEmpty())
            a.grab().save(QString::fromLocal8Bit(kepMappa) + "/TFvarosok.png");
        a.kezelo()->ok->click();
    });

    const Valasz v = a.valaszt();

    EXPECT_EQ(nyitaskor, "6400 Kiskunhalas");
    ASSERT_TRUE(v.elfogadva);
    EXPECT_EQ(v.kod, "6400");
    EXPECT_EQ(v.sor.value("NEV").toString(), "Kiskunhalas");
    // An accepted pick leaves the search box empty, while the cancel below leaves xxx for the
    // caller to read.
    EXPECT_EQ(a.betuk(), "");

    a.setBetuk("6412");
    modalValasz([&] { a.kezelo()->megse->click(); });
    EXPECT_FALSE(a.valaszt().elfogadva);
    EXPECT_EQ(a.betuk(), "xxx");
}

TEST_F(RegisterAblakTest, a_code_list_opens_on_the_code_its_caller_left_and_stays_open)
{
    RegisterAblak& a = ablak(Torzs::Itjsztj);
    a.kurzor().elso();
    // 870 is only a prefix of 8708, and the list must still open on 8708.
    a.setBetuk("870");
    QString nyitaskor;
    QString kerdesUtan;
    // Answers No to the question the delete button raises, so 8421 is kept and the list can go on
    // to OK.
    uzenetek.answerNext(platform::ui::Answer::No);
    modalValasz([&] {
        nyitaskor = a.kurzor().kod();
        // A question over the list does not send it back to the code, nor close it.
        a.kurzor().keresPontosan("KOD", "8421");
        a.kezelo()->torles->click();
        kerdesUtan = a.kurzor().kod() + (a.isVisible() ? " nyitva" : " zárva");
        a.kezelo()->ok->click();
    });

    const Valasz v = a.valaszt();

    EXPECT_EQ(nyitaskor, "8708");
    EXPECT_EQ(kerdesUtan, "8421 nyitva");
    // The answer is the row the cursor stood on at OK, not the row the list opened on.
    EXPECT_EQ(v.kod, "8421");
}

TEST_F(RegisterAblakTest, delete_asks_the_registers_question_and_no_deletes_nothing)
{
    // A key of the workshop's own, so the VAT register's delete reaches its question. A built-in
    // key is refused before any question, as the next test checks.
    torzsek->kurzor(Torzs::Afakulcsok).beszur({{"kod", "SAJAT"}, {"nev", "saját kulcs"}});
    // Per register: the code to delete, the question expected, and the operation-bar text expected
    // while asking, or nullptr when the bar must not change.
    struct Eset {
        Torzs torzs;
        const char* kod;
        const char* kerdes;
        const char* muveletsor;
    } esetek[] = {
        {Torzs::Varosok, "6720", " Valóban akarja törölni a telpülést ?", "->Település törlése->"},
        {Torzs::Orszagok, "DE", " Valóban akarja törölni az adatsort ?", nullptr},
        {Torzs::Gyartok, "002", " Valóban akarja törölni az adatsort ?", "->ITJ - SZTJ törlése->"},
        {Torzs::Itjsztj, "8421", " Valóban akarja törölni az ITJ SZJ számot ?", nullptr},
        {Torzs::Afakulcsok, "SAJAT", " Valóban akarja törölni az ITJ SZJ számot ?", nullptr},
    };
    for (const Eset& e : esetek) {
        RegisterAblak& a = ablak(e.torzs);
        Kurzor& k = a.kurzor();
        const QString tabla = k.leiro().tabla;
        // BINARY makes the comparison case-sensitive, so only the exact code is counted.
        const QString szamlalo = QString("SELECT COUNT(*) FROM %1 WHERE %2 = BINARY ?")
                                     .arg(tabla, k.leiro().kodOszlop);
        // No first, then Yes, on the same code: after No the row must remain (count 1), and after
        // Yes it must be gone (count 0).
        for (auto valasz : {platform::ui::Answer::No, platform::ui::Answer::Yes}) {
            uzenetek.clear();
            sorok.clear();
            uzenetek.answerNext(valasz);
            modalValasz([&] {
                k.keresPontosan(k.leiro().kodOszlop, e.kod);
                // Alt+Del of the grid's menu, as the button.
                QTest::keyClick(a.racs(), Qt::Key_Delete, Qt::AltModifier);
                a.kezelo()->megse->click();
            });

            a.megnyitas();

            EXPECT_EQ(uzenetek.texts(), QStringList{QString::fromUtf8(e.kerdes)}) << e.kod;
            const int marad = valasz == platform::ui::Answer::No ? 1 : 0;
            EXPECT_EQ(db.scalar(szamlalo, {e.kod}).toInt(), marad) << e.kod;
            // When the bar changes, sorok holds the delete text and then the bare arrow the bar
            // returns to.
            const QStringList vartSorok =
                e.muveletsor ? QStringList{QString::fromUtf8(e.muveletsor), "->"} : QStringList{};
            EXPECT_EQ(sorok, vartSorok) << e.kod;
        }
    }
}

TEST_F(RegisterAblakTest, a_built_in_vat_key_is_not_deleted_and_the_user_is_told_why)
{
    RegisterAblak& a = ablak(Torzs::Afakulcsok);
    modalValasz([&] {
        // Deleting AAM must show exactly one warning, ask no question and keep the row.
        a.kurzor().keresPontosan("kod", "AAM");
        a.kezelo()->torles->click();
        a.kezelo()->megse->click();
    });

    a.megnyitas();

    ASSERT_EQ(uzenetek.shown().size(), 1);
    EXPECT_EQ(uzenetek.shown()[0].kind, platform::ui::MessageKind::Warning);
    EXPECT_TRUE(uzenetek.texts()[0].contains("nem törölhető"));
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM afakulcsok WHERE kod = 'AAM'").toInt(), 1);
}

TEST_F(RegisterAblakTest, the_insert_dialog_adds_a_make_and_x_or_an_empty_code_adds_nothing)
{
    RegisterAblak& a = ablak(Torzs::Gyartok);
    QPoint hely;
    QString sorKozben;
    QStringList fokusz;
    bool uresKodnalNyitva = false;
    // Each nested modalValasz is passed before the key or click that opens its KodlistaBevitel
    // dialog, so it answers that dialog and returns to the list.
    modalValasz([&] {
        // Ins: a new make through KodlistaBevitel, Enter from field to field.
        modalValasz([&] {
            auto* d = qobject_cast<KodlistaBevitel*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            // Position of the dialog, checked after the list closes to be 10 pixels right of the
            // list's frame.
            hely = d->pos();
            // The bar text while the dialog is open; afterwards the bar must show the bare arrow
            // again.
            sorKozben = sor.szoveg();
            QTest::keyClicks(d->Edkod, "004");
            QTest::keyClick(d->Edkod, Qt::Key_Return);
            // Enter in the code field moves the focus to Ednev, and Enter in the name moves it to
            // OK.
            fokusz << d->focusWidget()->objectName();
            QTest::keyClicks(d->Ednev, "Fiat");
            QTest::keyClick(d->Ednev, Qt::Key_Return);
            fokusz << (d->focusWidget() == d->OK ? "OK" : "?");
            QTest::keyClick(d->OK, Qt::Key_Return);
        });
        QTest::keyClick(a.racs(), Qt::Key_Insert);
        // "X" cancels.
        modalValasz([&] {
            auto* d = qobject_cast<KodlistaBevitel*>(QApplication::activeModalWidget());
            QTest::keyClicks(d->Edkod, "005");
            // X cancels, so 005 must not be stored.
            d->X->click();
        });
        a.kezelo()->uj->click();
        // An empty code is refused and the dialog stays; Esc leaves it.
        modalValasz([&] {
            auto* d = qobject_cast<KodlistaBevitel*>(QApplication::activeModalWidget());
            d->Ednev->setText("név kód nélkül");
            // OK with an empty code is refused with one message, and the dialog must still be
            // shown afterwards.
            d->OK->click();
            uresKodnalNyitva = d->isVisible();
            QTest::keyClick(d, Qt::Key_Escape);
        });
        a.kezelo()->uj->click();
        a.kezelo()->megse->click();
    });

    a.megnyitas();

    EXPECT_EQ(hely.x(), a.frameGeometry().left() + 10);
    EXPECT_EQ(sorKozben, "->Uj téteI ->");
    EXPECT_EQ(sor.szoveg(), "->");
    EXPECT_EQ(fokusz, (QStringList{"Ednev", "OK"}));
    EXPECT_TRUE(uresKodnalNyitva);
    EXPECT_EQ(uzenetek.texts(), QStringList{"Üres kóddal az adatsor nem menthető."});
    // Four makes: the three seeded and 004 Fiat, which sorts last by code.
    const auto r = db.select("SELECT KOD, NEV FROM gyartok ORDER BY KOD");
    ASSERT_EQ(r.size(), 4);
    EXPECT_EQ(r.row(3).text("KOD") + ' ' + r.row(3).text("NEV"), "004 Fiat");
}

TEST_F(RegisterAblakTest, a_pasted_control_character_is_not_stored_by_the_insert_dialog)
{
    RegisterAblak& a = ablak(Torzs::Gyartok);
    QString beillesztve;
    // Clipboard text with the control characters \x01 and \x1f inside and at the end of the name.
    QApplication::clipboard()->setText(QStringLiteral("Fi\x01" "at\x1f"));
    modalValasz([&] {
        modalValasz([&] {
            auto* d = qobject_cast<KodlistaBevitel*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            QTest::keyClicks(d->Edkod, "004");
            QTest::keyClick(d->Edkod, Qt::Key_Return);
            QTest::keyClick(d->Ednev, Qt::Key_V, Qt::ControlModifier);
            beillesztve = d->Ednev->text();
            d->OK->click();
        });
        QTest::keyClick(a.racs(), Qt::Key_Insert);
        a.kezelo()->megse->click();
    });

    a.megnyitas();

    // The field shows the pasted text unchanged; only the stored name loses the control characters
    // and becomes Fiat.
    ASSERT_EQ(beillesztve, QStringLiteral("Fi\x01" "at\x1f"));
    EXPECT_EQ(db.scalar("SELECT NEV FROM gyartok WHERE KOD = '004'").toString(), "Fiat");
}

// The insert dialog stands at the list's bottom left, wholly inside the list as it opens on
// a 1280 x 720 screen.
TEST_F(RegisterAblakTest, the_insert_dialog_lies_wholly_inside_its_list)
{
    // Registers whose Új button opens KodlistaBevitel. Each dialog's frame is measured against the
    // list's geometry taken while both are open.
    for (Torzs torzs : {Torzs::Dolgozok, Torzs::Gyartok, Torzs::Tipusok, Torzs::Szinkodok,
                        Torzs::Szamlaszovegek}) {
        RegisterAblak& a = ablak(torzs);
        SCOPED_TRACE(a.objectName().toStdString());
        QRect lista;
        QRect dialogus;
        modalValasz([&] {
            modalValasz([&] {
                QWidget* d = QApplication::activeModalWidget();
                ASSERT_NE(qobject_cast<KodlistaBevitel*>(d), nullptr);
                dialogus = d->frameGeometry();
                static_cast<KodlistaBevitel*>(d)->X->click();
            });
            a.kezelo()->uj->click();
            lista = a.geometry();
            a.kezelo()->megse->click();
        });

        a.megnyitas();

        // The list, opened as it is, must fit on the small screen kKisKepernyo measured from the
        // origin.
        EXPECT_TRUE(QRect(QPoint(0, 0), kKisKepernyo).contains(a.frameGeometry()));
        // geometry excludes the list's window frame, so the dialog's whole frame has to lie within
        // the list's inner area.
        EXPECT_TRUE(lista.contains(dialogus))
            << dialogus.x() << ',' << dialogus.y() << ' ' << dialogus.width() << 'x'
            << dialogus.height() << " in " << lista.x() << ',' << lista.y() << ' '
            << lista.width() << 'x' << lista.height();
    }
}

TEST_F(RegisterAblakTest, a_new_vtsz_code_is_saved_only_from_the_panel_and_never_empty)
{
    RegisterAblak& a = ablak(Torzs::Itjsztj);
    SzerkesztoPanel* p = a.panel();
    QStringList allapot;
    modalValasz([&] {
        a.kezelo()->uj->click();
        // The first entry holds two flags, panel shown and code field focused; each bool prints as
        // 1 or 0.
        allapot << QString("%1 %2").arg(p->isVisible()).arg(a.focusWidget() == p->mezo(0));
        p->findChild<QPushButton*>()->click(); // "ok": hides, saves nothing
        allapot << QString::number(p->isVisible());

        a.kezelo()->uj->click();
        // Enter through an empty code and name: the panel stays shown, and the empty-code message
        // appears once.
        QTest::keyClick(szerkeszto(a, 0), Qt::Key_Return);
        QTest::keyClick(szerkeszto(a, 1), Qt::Key_Return);
        allapot << QString::number(p->isVisible());
        // Esc in the name field hides the panel without saving.
        QTest::keyClick(szerkeszto(a, 1), Qt::Key_Escape);

        a.kezelo()->uj->click();
        QTest::keyClicks(szerkeszto(a, 0), "8471");
        QTest::keyClick(szerkeszto(a, 0), Qt::Key_Return);
        szerkeszto(a, 1)->setText("Számítógép");
        QTest::keyClick(szerkeszto(a, 1), Qt::Key_Return);
        // After a full entry, the panel hides and the cursor stands on the new code 8471.
        allapot << QString::number(p->isVisible()) + ' ' + a.kurzor().kod();

        // "Javítás" focuses the code in this list.
        a.kurzor().keresPontosan("KOD", "8708");
        // Editing 8708 puts the focus on the code field. Its changed name is expected as row 2,
        // because 8708 sorts after 8421 and 8471.
        a.kezelo()->javitas->click();
        allapot << QString::number(a.focusWidget() == p->mezo(0));
        szerkeszto(a, 1)->setText("Alkatrészek");
        QTest::keyClick(szerkeszto(a, 1), Qt::Key_Return);
        a.kezelo()->megse->click();
    });

    a.megnyitas();

    EXPECT_EQ(allapot, (QStringList{"1 1", "0", "1", "0 8471", "1"}));
    EXPECT_EQ(uzenetek.texts(), QStringList{"Üres kóddal az adatsor nem menthető."});
    const auto r = db.select("SELECT KOD, NEV FROM itjsztj ORDER BY KOD");
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(r.row(1).text("KOD"), "8471");
    EXPECT_EQ(r.row(2).text("NEV"), "Alkatrészek");
}

TEST_F(RegisterAblakTest, an_accepting_close_saves_the_open_panel_and_answers_with_its_row)
{
    tolt(db, "dolgozok", {{"001", "Kiss Péter"}, {"002", "Nagy Anna"}});
    enum class Zaras { Ok, Enter, Esc };
    struct Eset {
        Torzs torzs;
        const char* javitando; // nullptr: "Új"
        QStringList gepelt;    // into the panel's fields, in order
        Zaras zaras;
        const char* kod;       // the answer
        const char* betuk;
        const char* tarolt;    // the panel's row as stored: code | name
    } esetek[] = {
        {Torzs::Varosok, nullptr, {"9999", "Újfalu"}, Zaras::Ok, "9999", "9999", "9999|Újfalu"},
        {Torzs::Varosok, nullptr, {"9998", "Kisfalu"}, Zaras::Enter, "9998", "", "9998|Kisfalu"},
        {Torzs::Varosok, "6720", {"6721", "Szeged"}, Zaras::Esc, "6721", "", "6721|Szeged"},
        {Torzs::Dolgozok, "002", {"002", "Nagy Anna", "12,5"}, Zaras::Ok, "002", "002",
         "002|Nagy Anna"},
        {Torzs::Itjsztj, nullptr, {"8471", "Számítógép"}, Zaras::Enter, "8471", "8471",
         "8471|Számítógép"},
    };
    for (const Eset& e : esetek) {
        RegisterAblak& a = ablak(e.torzs);
        Kurzor& k = a.kurzor();
        SCOPED_TRACE(e.gepelt.join(' ').toStdString());
        // Starts on the row to edit, or on 001 for a new row.
        k.keresPontosan(k.leiro().kodOszlop, e.javitando ? e.javitando : "001");
        a.setBetuk({});
        modalValasz([&] {
            if (e.javitando)
                a.kezelo()->javitas->click();
            else
                a.kezelo()->uj->click();
            // The cursor moved meanwhile: the answer is still the panel's row.
            k.elso();
            for (int i = 0; i < e.gepelt.size(); ++i)
                szerkeszto(a, i)->setText(e.gepelt[i]);
            // The panel is open, so Ok, Enter in the grid and Esc in the grid all accept and save
            // it. The search text expected is the code only for the Ok closes and the VTSZ Enter.
            if (e.zaras == Zaras::Ok)
                a.kezelo()->ok->click();
            else
                QTest::keyClick(a.racs(), e.zaras == Zaras::Enter ? Qt::Key_Return
                                                                  : Qt::Key_Escape);
        });

        const Valasz v = a.valaszt(false);

        EXPECT_TRUE(v.elfogadva);
        EXPECT_EQ(v.kod, e.kod);
        EXPECT_EQ(v.betuk, e.betuk);
        const QString tabla = k.leiro().tabla;
        EXPECT_EQ(db.scalar(QString("SELECT CONCAT(KOD, '|', NEV) FROM %1 WHERE KOD = ?")
                                .arg(tabla),
                            {e.kod})
                      .toString(),
                  e.tarolt);
        EXPECT_FALSE(a.panel()->isVisible());
    }
    // 12,5 typed with a decimal comma is stored as 12.5.
    EXPECT_DOUBLE_EQ(db.scalar("SELECT JUTALEK FROM dolgozok WHERE KOD = '002'").toDouble(), 12.5);
    // Editing 6720 into 6721 changed that row's code, so no 6720 is left.
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM varosok WHERE KOD = '6720'").toInt(), 0);
    EXPECT_EQ(uzenetek.texts(), QStringList{});
}

TEST_F(RegisterAblakTest, a_panel_whose_row_is_refused_keeps_the_window_open_with_the_reason)
{
    RegisterAblak& a = ablak(Torzs::Varosok);
    QStringList nyitva;
    modalValasz([&] {
        a.kezelo()->uj->click();
        // Only the name is filled, so the code stays empty and saving is refused.
        szerkeszto(a, 1)->setText("Névtelen");
        a.kezelo()->ok->click();
        // Neither Ok nor Enter closes anything: window and panel stay shown, and each attempt
        // shows the message again.
        nyitva << QString("%1 %2").arg(a.isVisible()).arg(a.panel()->isVisible());
        QTest::keyClick(a.racs(), Qt::Key_Return);
        nyitva << QString("%1 %2").arg(a.isVisible()).arg(a.panel()->isVisible());
        a.kezelo()->megse->click();
    });

    const Valasz v = a.valaszt();

    EXPECT_EQ(nyitva, (QStringList{"1 1", "1 1"}));
    EXPECT_EQ(uzenetek.texts(), (QStringList{"Üres kóddal az adatsor nem menthető.",
                                             "Üres kóddal az adatsor nem menthető."}));
    EXPECT_FALSE(v.elfogadva);
    // Still only the five seeded towns.
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM varosok").toInt(), 5);
}

TEST_F(RegisterAblakTest, countries_store_x_or_dash_from_the_union_check_box)
{
    RegisterAblak& a = ablak(Torzs::Orszagok);
    auto* unio = qobject_cast<QCheckBox*>(a.panel()->mezo(2));
    bool huBejelolve = false;
    modalValasz([&] {
        QTest::keyClick(a.racs(), Qt::Key_Insert);
        QTest::keyClicks(szerkeszto(a, 0), "AT");
        QTest::keyClick(szerkeszto(a, 0), Qt::Key_Return);
        QTest::keyClicks(szerkeszto(a, 1), "Ausztria");
        QTest::keyClick(szerkeszto(a, 1), Qt::Key_Return);
        // Enter on the unticked box saves the new AT row with a dash.
        QTest::keyClick(unio, Qt::Key_Return);

        a.kurzor().keresPontosan("kod", "HU");
        // Alt+M edits HU, whose stored mark shows as ticked; unticking it and pressing Enter
        // stores a dash.
        QTest::keyClick(a.racs(), Qt::Key_M, Qt::AltModifier);
        huBejelolve = unio->isChecked();
        unio->setChecked(false);
        QTest::keyClick(unio, Qt::Key_Return);
        a.kezelo()->megse->click();
    });

    a.megnyitas();

    EXPECT_TRUE(huBejelolve);
    EXPECT_EQ(db.scalar("SELECT uniotag FROM orszagok WHERE kod = 'AT'").toString(), "-");
    EXPECT_EQ(db.scalar("SELECT nev FROM orszagok WHERE kod = 'AT'").toString(), "Ausztria");
    EXPECT_EQ(db.scalar("SELECT uniotag FROM orszagok WHERE kod = 'HU'").toString(), "-");
}

TEST_F(RegisterAblakTest, an_employees_commission_is_edited_in_the_panel_with_a_decimal_comma)
{
    // Per case: the stored value, the text shown in the grid and in the panel, the text typed, and
    // the value expected after saving. 0.75, typed with a point, is accepted too.
    struct Eset {
        double tarolt;
        const char* latszik; // in the grid | in the panel
        const char* gepelt;
        double mentett;
    } esetek[] = {
        {2.5, "2,5|2,5", "12,5", 12.5},
        {3, "3|3", "0.75", 0.75},
        {1234.25, "1234,25|1234,25", "-1,5", -1.5},
    };
    tolt(db, "dolgozok", {{"001", "Kiss Péter"}});
    RegisterAblak& a = ablak(Torzs::Dolgozok);
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.gepelt);
        // Only one employee exists, so this update sets exactly the row under test.
        db.exec("UPDATE dolgozok SET JUTALEK = ?", {e.tarolt});
        QString latszik;
        modalValasz([&] {
            // Column 2 of row 0 in the grid's model shows the commission.
            latszik = a.racs()->model()->index(0, 2).data().toString();
            // A double click on the grid opens the panel on the row.
            emit a.racs()->doubleClicked(a.racs()->model()->index(0, 1));
            latszik += '|' + szerkeszto(a, 2)->text();
            szerkeszto(a, 2)->setText(e.gepelt);
            QTest::keyClick(szerkeszto(a, 2), Qt::Key_Return);
            a.kezelo()->megse->click();
        });

        a.megnyitas();

        EXPECT_EQ(latszik, e.latszik);
        EXPECT_DOUBLE_EQ(db.scalar("SELECT JUTALEK FROM dolgozok").toDouble(), e.mentett);
    }
}

TEST_F(RegisterAblakTest, the_filter_works_from_its_controls_and_activation_clears_it)
{
    RegisterAblak& a = ablak(Torzs::Varosok);
    int szurve = 0;
    int szurveKod = 0;
    modalValasz([&] {
        // Picks the filter column by its label. " SZEG ", with spaces and upper case, still
        // matches one town.
        szuroOszlop(a.kezelo(), "Név");
        QTest::keyClicks(a.kezelo()->mszuro, " SZEG ");
        QTest::keyClick(a.kezelo()->mszuro, Qt::Key_Return);
        szurve = a.racs()->model()->rowCount();
        // Switching to the postcode column and applying the same text matches no row.
        szuroOszlop(a.kezelo(), "IR.szám");
        QTest::keyClick(a.kezelo()->mszuro, Qt::Key_Return);
        szurveKod = a.racs()->model()->rowCount();
        a.kezelo()->ok->click();
    });
    // The second opening must show the filter box emptied and all five towns again.
    a.megnyitas();
    modalValasz([&] { a.kezelo()->ok->click(); });
    a.megnyitas();

    EXPECT_EQ(szurve, 1);
    EXPECT_EQ(szurveKod, 0);
    EXPECT_EQ(a.kezelo()->mszuro->text(), "");
    EXPECT_EQ(a.racs()->model()->rowCount(), 5);
}

TEST_F(RegisterAblakTest, a_full_register_stores_a_new_row_only_when_its_dialog_saves_it)
{
    auto a = ugyfelek();
    modalValasz([&] {
        // Insert while the dialog refuses, then Új while it approves: both calls see 00003 over
        // two rows, so the refused entry stored nothing. Alt+M then edits 00001 with three rows
        // present.
        a->jovahagy = false;
        QTest::keyClick(a->racs(), Qt::Key_Insert);
        a->jovahagy = true;
        a->kezelo()->uj->click();
        a->kurzor().keresPontosan("KOD", "00001");
        QTest::keyClick(a->racs(), Qt::Key_M, Qt::AltModifier);
        a->kezelo()->megse->click();
    });

    a->megnyitas();

    // The dialog of a new row works on a row not yet in the table; cancelled, nothing is
    // stored and its number is offered again.
    EXPECT_EQ(a->bevitelek, (QStringList{"INS:00003:2", "INS:00003:2", "MOD:00001:3"}));
    // adatmuvelet holds the last operation, the MOD of the Alt+M edit.
    EXPECT_EQ(a->adatmuvelet, "MOD");
    EXPECT_EQ(db.scalar("SELECT GROUP_CONCAT(KOD ORDER BY KOD) FROM ugyfelek").toString(),
              "00001,00002,00003");
}

TEST_F(RegisterAblakTest, the_memo_is_saved_when_the_cursor_leaves_the_row)
{
    RegisterAblak& a = ablak(Torzs::Itjsztj);
    modalValasz([&] {
        a.kurzor().keresPontosan("KOD", "8421");
        // Typed into the memo on 8421. Moving to the next row must store it, and only on that row.
        a.DBMemo1()->insertPlainText("olaj- és levegőszűrők");
        a.kezelo()->kovetkezo->click();
        a.kezelo()->megse->click();
    });

    a.megnyitas();

    EXPECT_EQ(db.scalar("SELECT INFORMACIO FROM itjsztj WHERE KOD = '8421'").toString(),
              "olaj- és levegőszűrők");
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM itjsztj WHERE INFORMACIO <> ''").toInt(), 1);
}

TEST_F(RegisterAblakTest, the_vat_key_picker_gives_the_settings_dialog_the_chosen_key)
{
    // afakulcsValaszto gives a callable that opens the VAT picker and returns the chosen code;
    // here it is called with nullptr.
    auto valaszto = ablakok->afakulcsValaszto();
    RegisterAblak& a = ablak(Torzs::Afakulcsok);
    modalValasz([&] {
        // eue typed in lower case finds EUE.
        QTest::keyClicks(a.racs(), "eue");
        a.kezelo()->ok->click();
    });
    // An accepted pick gives the code, and the cancel below gives nullopt.
    EXPECT_EQ(valaszto(nullptr), std::optional<QString>("EUE"));

    modalValasz([&] { a.kezelo()->megse->click(); });
    EXPECT_EQ(valaszto(nullptr), std::nullopt);
}

TEST_F(RegisterAblakTest, a_built_in_vat_key_keeps_its_code_and_the_settings_key_is_built_in)
{
    // the settings name a key of the workshop's own as the meaning of the 0 % rate
    db.exec("INSERT INTO system_plus (szoveg10) VALUES ('SAJAT   ')");
    Kurzor& k = torzsek->kurzor(Torzs::Afakulcsok);
    k.beszur({{"kod", "SAJAT"}, {"nev", "saját kulcs"}});
    k.beszur({{"kod", "MASIK"}, {"nev", "másik kulcs"}});
    RegisterAblak& a = ablak(Torzs::Afakulcsok);
    // Renames the row at kod to uj through the edit panel; Enter on field 2 saves, and Esc closes
    // the panel.
    const auto atnevezes = [&](const char* kod, const char* uj) {
        a.kurzor().keresPontosan("kod", kod);
        a.kezelo()->javitas->click();
        szerkeszto(a, 0)->setText(uj);
        szerkeszto(a, 1)->setText("új értelmezés");
        QTest::keyClick(szerkeszto(a, 2), Qt::Key_Return);
        QTest::keyClick(szerkeszto(a, 2), Qt::Key_Escape);
    };
    modalValasz([&] {
        atnevezes("AAM", "AAX");
        atnevezes("SAJAT", "SAJ");
        atnevezes("MASIK", "MAS");
        a.kurzor().keresPontosan("kod", "SAJAT");
        a.kezelo()->torles->click();
        a.kezelo()->megse->click();
    });

    a.megnyitas();

    const QString kod = "A beépített ÁFA kulcs rövidítése nem módosítható: a számlák NAV "
                        "adatszolgáltatása erre a kódra hivatkozik.";
    const QString torles = "A beépített ÁFA kulcs nem törölhető: a számlák NAV "
                           "adatszolgáltatása erre a kódra hivatkozik.";
    // Two refused renames, AAM and SAJAT, then the refused delete of SAJAT; MASIK becomes MAS
    // without any message.
    EXPECT_EQ(uzenetek.texts(), (QStringList{kod, kod, torles}));
    // AAM, SAJAT and MAS exist afterwards, and none of the rejected new codes or the old MASIK
    // does.
    EXPECT_EQ(db.select("SELECT kod FROM afakulcsok WHERE kod IN ('AAM', 'SAJAT', 'MAS') "
                        "ORDER BY kod")
                  .size(),
              3);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM afakulcsok WHERE kod IN ('AAX', 'SAJ', 'MASIK')")
                  .toInt(),
              0);
}

// The column list is read when it is left; Enter in the filter box of the VTSZ codes marks
// every row in SZURO and shows the marked ones, and an empty fragment clears every mark.
TEST_F(RegisterAblakTest, the_filter_column_is_taken_on_leaving_its_list_and_vtsz_marks_rows)
{
    RegisterAblak& a = ablak(Torzs::Itjsztj);
    // Every row starts marked, so the marking and clearing below are visible in SZURO.
    db.exec("UPDATE itjsztj SET SZURO = 1");
    QStringList lepesek;
    const auto allapot = [&] {
        lepesek << a.kurzor().szuroOszlop() + '/'
                       + QString::number(a.racs()->model()->rowCount()) + '/'
                       + db.scalar("SELECT GROUP_CONCAT(CONCAT(KOD, '=', SZURO) ORDER BY KOD) "
                                   "FROM itjsztj")
                             .toString();
    };
    modalValasz([&] {
        KezeloOszlop* k = a.kezelo();
        k->msturomezonev->setFocus();
        // Setting the text alone does not change the column: the first step still reads NEV.
        k->msturomezonev->setCurrentText("ITJSZJ");
        allapot();
        // Tab leaves the column list, and only then does the filter column become KOD.
        QTest::keyClick(k->msturomezonev, Qt::Key_Tab);
        allapot();
        QTest::keyClicks(k->mszuro, "87");
        // 87 marks only 8708 and hides 8421. The emptied box then clears every mark and shows both
        // rows.
        QTest::keyClick(k->mszuro, Qt::Key_Return);
        allapot();
        k->mszuro->clear();
        QTest::keyClick(k->mszuro, Qt::Key_Return);
        allapot();
        k->ok->click();
    });

    a.megnyitas();

    EXPECT_EQ(lepesek, (QStringList{"NEV/2/8421=1,8708=1", "KOD/2/8421=1,8708=1",
                                    "KOD/1/8421=0,8708=1", "KOD/2/8421=0,8708=0"}));
}

// A cancel leaves "xxx" in the search box for its caller to read. The next opening, as a
// picker or from the menu, starts with an empty box, so the first key typed searches.
TEST_F(RegisterAblakTest, after_a_cancel_the_next_opening_searches_the_first_key_typed)
{
    // Two articles, so the Cikktorzs case has a row for a to find.
    db.exec("INSERT INTO cikktorzs (KOD, NEV) VALUES ('B200', 'Betet'), ('A100', 'Abroncs')");
    struct Eset {
        Torzs torzs;
        bool valasztokent;
        char billentyu;
        const char* kod;
    } esetek[] = {
        {Torzs::Varosok, true, '1', "1011"},
        {Torzs::Varosok, false, '1', "1011"},
        {Torzs::Gyartok, true, '0', "001"},
        {Torzs::Gyartok, false, '0', "001"},
        {Torzs::Ugyfelek, true, '0', "00001"},
        {Torzs::Ugyfelek, false, '0', "00001"},
        {Torzs::Cikktorzs, true, 'a', "A100"},
        {Torzs::Cikktorzs, false, 'a', "A100"},
    };
    for (const Eset& e : esetek) {
        RegisterAblak& a = ablak(e.torzs);
        const auto nyitas = [&] {
            if (e.valasztokent)
                a.valaszt();
            else
                a.megnyitas();
        };
        // A cancel from the last row must leave xxx; the next opening must start with an empty
        // box.
        a.kurzor().utolso();
        modalValasz([&] { a.kezelo()->megse->click(); });
        nyitas();
        const QString megszakitas = a.betuk();
        hangok.clear();
        QString nyitaskor;
        QString gepeles;
        modalValasz([&] {
            nyitaskor = a.kezelo()->betuk->text();
            // One key must find the first matching code, with no miss sound.
            QTest::keyClick(a.racs(), e.billentyu);
            gepeles = a.betuk() + '=' + a.kurzor().kod();
            a.kezelo()->megse->click();
        });

        nyitas();

        // Label of the case: the window title with picker or menu, for the opening way.
        const QString eset = a.windowTitle() + (e.valasztokent ? " picker" : " menu");
        EXPECT_EQ(megszakitas, "xxx") << qPrintable(eset);
        EXPECT_EQ(nyitaskor, "") << qPrintable(eset);
        EXPECT_EQ(gepeles, QString(QChar(e.billentyu)) + '=' + e.kod) << qPrintable(eset);
        EXPECT_EQ(hangok, QStringList{}) << qPrintable(eset);
    }
}
