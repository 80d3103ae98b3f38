// The item editor window of the foreign-currency and reverse-charge families: their own
// fields reach the invoice, the barcode box and row clearing work on the grid.
#include "RacsBeiras.h"
#include "SzamlaTesztAlap.h"

#include "invoicing/SzamlaLista.h"
#include "invoicing/windows/SzamlaListaAblak.h"
#include "invoicing/windows/SzamlaSzerkesztoAblak.h"
#include "kozos/AfaKulcsSzabaly.h"
#include "kozos/windows/TetelModell.h"
#include "kozos/windows/TetelRacs.h"
#include "shell/SemaFrissites.h"
#include "support/AblakMeret.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <functional>

using namespace invoicing;
using namespace invoicing::windows;

namespace {

class CsaladAblakTest : public SzamlaTesztAlap {
protected:
    // Sets the devkod and FAD_KOD counters the saved invoice numbers come from, gives customer
    // 00001 a category discount of 15, and adds part FEK with barcode 5901234 and sale price 2000,
    // which the grid tests below price from.
    CsaladAblakTest()
    {
        db().exec(QStringLiteral("UPDATE `system` SET devkod = '00007', FAD_KOD = '00041'"));
        db().exec(QStringLiteral("UPDATE ugyfelek SET KAT_C = 15 WHERE KOD = '00001'"));
        db().exec(QStringLiteral(
            "INSERT INTO cikktorzs (KOD, NEV, AFA, KESZLET, ERTEK, ELADAR, EGYSEGAR, MEGYSEG, "
            "TIPUS, VONALKOD) VALUES ('FEK', 'Fékbetét', '27', 10, 12000, 2000, 1200, 'db', "
            "'C', '5901234')"));
    }

    // A new invoice of the given family, dated today, with customer 00001 already chosen.
    std::unique_ptr<SzamlaSzerkeszto> szerkeszto(const SzamlaCsalad& c)
    {
        auto sz = SzamlaLista(db(), b, c).uj(QDate::currentDate());
        sz->vevoValasztas(vevoSor("00001"));
        return sz;
    }
    // Returns the first push button whose caption matches exactly, mnemonic ampersand included, or
    // null when the window has none; the tests use the null result to check that a button is
    // absent.
    QPushButton* gomb(QWidget* ablak, const QString& felirat)
    {
        for (QPushButton* g : ablak->findChildren<QPushButton*>()) {
            if (g->text() == felirat)
                return g;
        }
        return nullptr;
    }
};

TEST_F(CsaladAblakTest, currency_rate_and_language_fields_reach_the_saved_invoice)
{
    auto sz = szerkeszto(SzamlaCsalad::devizas());
    SzamlaSzerkesztoAblak ablak(*sz, {});
    // The foreign-currency editor has a currency box preset to EUR and no barcode box.
    ASSERT_TRUE(ablak.deviza());
    EXPECT_EQ(ablak.deviza()->currentText(), QStringLiteral("EUR"));
    EXPECT_EQ(ablak.vonalkod(), nullptr);
    // One line with quantity 2, so the save has something to store.
    sz->tetelek()[0] = tetel("", 2, 10, false);
    ablak.deviza()->setCurrentText(QStringLiteral("CHF"));
    // The rate is typed with a decimal comma and is stored as 400.5.
    ablak.arfolyam()->setText(QStringLiteral("400,5"));

    ablak.ok();

    const SzamlaFej f = *SzamlaTar(db(), SzamlaCsalad::devizas()).fej(sz->fej().id);
    EXPECT_EQ(f.devizakod, QStringLiteral("CHF"));
    EXPECT_DOUBLE_EQ(f.arfolyam, 400.5);
    // The test never sets the language, so Angol is what the editor fills in for this family; the
    // invoice number follows from the devkod counter the fixture sets.
    EXPECT_EQ(f.nyelv, QStringLiteral("Angol"));
    EXPECT_EQ(f.kod, QStringLiteral("2024-00008"));
}

TEST_F(CsaladAblakTest, a_rate_that_is_no_number_keeps_the_editor_open_with_the_reason)
{
    auto sz = szerkeszto(SzamlaCsalad::devizas());
    SzamlaSzerkesztoAblak ablak(*sz, {});
    sz->tetelek()[0] = tetel("", 1, 10, false);
    ablak.arfolyam()->clear();
    // keyClicks goes through the field's input checks, unlike the setText below.
    QTest::keyClicks(ablak.arfolyam(), QStringLiteral("4x0a0,5"));
    EXPECT_EQ(ablak.arfolyam()->text(), QStringLiteral("400,5")); // letters refused as typed
    ablak.arfolyam()->setText(QStringLiteral("négyszáz")); // what no typing can give

    ablak.ok();

    // The save is refused with kDevizaArfolyamNulla and devkod is left at 00007, so a refused save
    // uses up no invoice number.
    EXPECT_NE(ablak.result(), QDialog::Accepted);
    EXPECT_TRUE(uzenetek.contains(QString::fromUtf8(SzamlaSzerkeszto::kDevizaArfolyamNulla)));
    EXPECT_EQ(szamlalo("devkod"), QStringLiteral("00007"));
}

TEST_F(CsaladAblakTest, barcode_box_fills_the_current_row_and_row_clearing_empties_it)
{
    auto sz = szerkeszto(SzamlaCsalad::fad());
    sz->fej().kedvezmeny = 10; // the invoice's discount; the part's category would give 15
    SzamlaSzerkesztoAblak ablak(*sz, {});
    ASSERT_TRUE(ablak.vonalkod());
    EXPECT_EQ(ablak.deviza(), nullptr);
    // Row 0, column 2 is the current cell that the barcode fills.
    ablak.racs()->kijeloles(0, 2);
    ablak.vonalkod()->setText(QStringLiteral("5901234"));

    // Return looks the barcode up: FEK goes into row 0 at 2000 less the invoice's 10 % = 1800 with
    // 10 in szazalek1, the cursor moves to column 7, and the box is emptied for the next scan.
    QTest::keyClick(ablak.vonalkod(), Qt::Key_Return);

    EXPECT_EQ(sz->tetelek()[0].cikkszam, QStringLiteral("FEK"));
    EXPECT_DOUBLE_EQ(sz->tetelek()[0].egysegar, 1800);
    EXPECT_DOUBLE_EQ(sz->tetelek()[0].szazalek1, 10);
    EXPECT_EQ(ablak.racs()->oszlop(), 7);
    EXPECT_TRUE(ablak.vonalkod()->text().isEmpty());

    // An unknown barcode shows Ismeretlen vonalkód and puts no name into the row.
    ablak.vonalkod()->setText(QStringLiteral("000"));
    QTest::keyClick(ablak.vonalkod(), Qt::Key_Return);
    EXPECT_TRUE(uzenetek.contains(QStringLiteral("Ismeretlen vonalkód")));
    EXPECT_EQ(sz->tetelek()[0].nev, QString());

    // Key presses reach the grid only once the window is shown and active.
    ablak.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ablak));
    ablak.racs()->setFocus();
    QTest::keyClick(ablak.racs(), Qt::Key_Delete); // "Tételsor törlése"
    // Delete clears the row, taking its quantity and the invoice total to zero.
    EXPECT_DOUBLE_EQ(sz->tetelek()[0].keszlet, 0);
    EXPECT_DOUBLE_EQ(sz->fej().szamlft, 0);
}

TEST_F(CsaladAblakTest, choosing_a_payment_mode_redates_a_reverse_charge_invoice)
{
    auto sz = szerkeszto(SzamlaCsalad::fad());
    sz->fej().datum = sz->fej().teljDat = sz->fej().fizHat = QDate(2024, 1, 2);
    SzamlaSzerkesztoAblak ablak(*sz, {});

    // The signal is emitted as a user's pick would emit it; the editor answers by setting fizmod
    // and moving the issue date to today, both in the header and in the date field.
    emit ablak.fizmod()->textActivated(QStringLiteral("Bankkártya"));

    EXPECT_EQ(sz->fej().fizmod, QStringLiteral("Bankkártya"));
    EXPECT_EQ(sz->fej().datum, QDate::currentDate());
    EXPECT_EQ(ablak.datum()->date(), QDate::currentDate());
}

TEST_F(CsaladAblakTest, foreign_currency_grid_acts_on_enter_only_and_walks_as_its_family_says)
{
    // Enter presses Enter; Alkatresz and Munka press Enter with the catalogue answering a part or
    // a labour item; ElvetettMunka and Elvetett press Enter on an empty answer, the former marked
    // as labour; Gepelt types text into the cell; Betu presses A.
    enum Mit { Enter, Alkatresz, Munka, ElvetettMunka, Elvetett, Gepelt, Betu };
    struct Eset {
        int oszlop;
        Mit mit;
        const char* gepelt;
        int sor;    ///< the cursor afterwards
        int oszlopUtan;
    };
    const Eset esetek[] = {
        {2, Alkatresz, "", 0, 2},       // a part picked: back to its "Cikkszám"
        {2, Munka, "", 0, 6},           // a labour item: on to the VAT
        {2, ElvetettMunka, "", 0, 6},   // the labour page left empty: the VAT too
        {2, Elvetett, "", 0, 2},        // the parts page left empty: stays
        {2, Betu, "", 0, 2},            // a letter does nothing
        {3, Gepelt, "Fekbetet", 0, 2},  // the name: to the code
        {4, Enter, "", 0, 5},           // the VTSZ search: to the VTSZ
        {6, Gepelt, "27", 0, 8},        // the VAT: past "0.ért" to the quantity
        {6, Enter, "", 0, 8},
        {7, Enter, "", 0, 7},           // "0.ért": stays
        {8, Gepelt, "2", 0, 8},         // the quantity: stays
        {10, Gepelt, "12,5", 1, 2},     // the price: the next line's code
        {11, Gepelt, "5", 0, 11},       // the discount: stays
    };
    // The zero-rate meaning that Enter puts on a zero-rate line, checked in the column 6 Enter
    // case.
    b.nullkulcs_ertelmezes = QStringLiteral("AAM");
    for (const Eset& e : esetek) {
        SCOPED_TRACE(std::to_string(e.oszlop) + " " + std::to_string(e.mit));
        auto sz = szerkeszto(SzamlaCsalad::devizas());
        // Rate 400 before kitoltes, so a part picked at 2000 Ft becomes 2000 / 400 = 5 on the
        // line.
        sz->fej().arfolyam = 400;
        sz->kitoltes();
        // a zero-rate line whose meaning was changed by hand
        sz->tetelek()[0].afa = 0;
        sz->tetelek()[0].rakkod = QStringLiteral("TAM");
        SzamlaValasztok valasztok;
        // Ignores the code and the labour flag it is opened with and answers according to the
        // case, always with a value, even an empty one.
        valasztok.katalogus = [this, &e](const QString&, bool) {
            masterdata::KatalogusValasz v = e.mit == Alkatresz ? katalogus("FEK")
                                            : e.mit == Munka   ? katalogus("SZURO", false)
                                                               : masterdata::KatalogusValasz{};
            if (e.mit == ElvetettMunka)
                v.fajta = masterdata::KatalogusValasz::Fajta::Munka;
            return std::optional<masterdata::KatalogusValasz>(v);
        };
        SzamlaSzerkesztoAblak ablak(*sz, valasztok);
        ablak.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ablak));
        kozos::windows::TetelRacs* racs = ablak.racs();
        racs->setFocus();
        // Puts the cursor on the case's column of row 0 before acting.
        racs->kijeloles(0, e.oszlop);

        if (e.mit == Gepelt)
            cellaBeiras(racs, 0, e.oszlop, QString::fromUtf8(e.gepelt));
        else if (e.mit == Betu)
            QTest::keyClick(racs, Qt::Key_A);
        else
            racsEnter(racs);

        EXPECT_EQ(std::make_pair(racs->sor(), racs->oszlop()),
                  std::make_pair(e.sor, e.oszlopUtan));
        if (e.mit == Alkatresz) {
            EXPECT_DOUBLE_EQ(sz->tetelek()[0].egysegar, 5); // 2000 Ft at 400 Ft/EUR
        }
        if (e.oszlop == 6 && e.mit == Enter) { // Enter on a zero rate: the settings' meaning
            EXPECT_EQ(sz->tetelek()[0].rakkod, QStringLiteral("AAM"));
        }
        if (e.mit == Betu) {
            EXPECT_EQ(QApplication::focusWidget(), racs); // no cell editor opened
        }
        // Drops the invoice before the next case builds a new editor.
        ablak.megszakitas();
    }
}

// Enter on a filled line's code: the domestic editor opens the catalogue on that part or
// labour item, the other families open it where it was left.
TEST_F(CsaladAblakTest, enter_on_a_lines_code_opens_the_catalogue_where_the_family_says)
{
    struct Eset {
        const SzamlaCsalad* cs;
        bool anyag;        ///< the line holds a part (else a labour item)
        const char* kod;   ///< the code the catalogue is opened on
        bool munka;        ///< on its labour table
    };
    // Only the domestic family passes the line's code and whether it is labour; the others open
    // with an empty code on the part table, whatever the line holds.
    const Eset esetek[] = {
        {&SzamlaCsalad::belfoldi(), true, "FEK", false},
        {&SzamlaCsalad::belfoldi(), false, "FEK", true},
        {&SzamlaCsalad::devizas(), true, "", false},
        {&SzamlaCsalad::devizas(), false, "", false},
        {&SzamlaCsalad::fad(), true, "", false},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.cs->fajta.toStdString() + (e.anyag ? " anyag" : " munka"));
        auto sz = szerkeszto(*e.cs);
        sz->kitoltes();
        sz->tetelek()[0] = tetel("FEK", 1, 100, e.anyag);
        std::optional<std::pair<QString, bool>> megnyitva;
        SzamlaValasztok valasztok;
        // Records what the catalogue was opened with and answers with an empty pick.
        valasztok.katalogus = [&megnyitva](const QString& kod, bool munka) {
            megnyitva = std::make_pair(kod, munka);
            return std::optional<masterdata::KatalogusValasz>(masterdata::KatalogusValasz{});
        };
        SzamlaSzerkesztoAblak ablak(*sz, valasztok);
        ablak.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ablak));
        ablak.racs()->setFocus();
        ablak.racs()->kijeloles(0, 2);

        racsEnter(ablak.racs());

        ASSERT_TRUE(megnyitva.has_value());
        EXPECT_EQ(megnyitva->first, QString::fromLatin1(e.kod));
        EXPECT_EQ(megnyitva->second, e.munka);
        EXPECT_EQ(sz->tetelek()[0].cikkszam, QStringLiteral("FEK")); // cancelled: kept
        ablak.megszakitas();
    }
}

// A value typed into a cell and one Enter: the value taken, the family's step after it, the
// re-pricing and the totals, in every family.
TEST_F(CsaladAblakTest, one_enter_takes_a_typed_value_and_takes_the_step_after_it)
{
    struct Eset {
        const SzamlaCsalad* cs;
        bool olvaso; ///< `vonalkod_kereses`
        const char* mezo;
        const char* beirt;
        double ar;   ///< the line's unit price afterwards
        int sor;     ///< the cursor afterwards
        int oszlop;
        const char* brutto; ///< the gross shown
    };
    // Traced: domestic quantity 2 gives 2 × 1800 × 1.27 = 4572; price 1000 gives 1270; discount 20
    // gives 2000 × 0.8 = 1600 and 2032 gross; the foreign-currency 12.5 × 1.27 = 15.875 shows as
    // 15,88; the reverse-charge list price 1000 less 15 % is 850, and 10 % off 2000 is 1800, gross
    // equal to net.
    const auto* bsz = &SzamlaCsalad::belfoldi();
    const auto* dev = &SzamlaCsalad::devizas();
    const auto* fad = &SzamlaCsalad::fad();
    // the part: 2000 Ft at 27 %; the customer's 10 % (domestic) or its category's 15 %
    const Eset esetek[] = {
        {bsz, false, "KESZLET", "2", 1800, 0, 9, "4 572,00"},
        {bsz, false, "EGYSEGAR", "1000", 1000, 1, 2, "1 270,00"},
        {bsz, false, "KEDVEZMENY", "20", 1600, 0, 10, "2 032,00"},
        {dev, false, "EGYSEGAR", "12,5", 12.5, 1, 2, "15,88"},
        {fad, true, "LISTAAR", "1000", 850, 1, 2, "850,00"},
        {fad, false, "LISTAAR", "1000", 850, 1, 2, "850,00"},
        {fad, true, "SZAZALEK1", "10", 1800, 1, 2, "1 800,00"},
        {fad, false, "SZAZALEK1", "10", 1800, 1, 2, "1 800,00"},
    };
    SzamlaValasztok valasztok;
    // Every Enter on the code cell picks FEK, whatever the case.
    valasztok.katalogus = [this](const QString&, bool) {
        return std::optional<masterdata::KatalogusValasz>(katalogus("FEK"));
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.cs->fajta.toStdString() + " " + e.mezo + (e.olvaso ? " olvasóval" : ""));
        // Set before the editor is built, so it applies to this case's window.
        b.vonalkod_kereses = e.olvaso;
        auto sz = szerkeszto(*e.cs);
        SzamlaSzerkesztoAblak ablak(*sz, valasztok);
        ablak.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ablak));
        kozos::windows::TetelRacs* racs = ablak.racs();
        racs->setFocus();
        racs->kijeloles(0, 2);
        racsEnter(racs); // the part picked
        ASSERT_EQ(sz->tetelek()[0].cikkszam, QStringLiteral("FEK"));
        // Something is put in the barcode box, so the reader cases can show it is emptied after
        // the step.
        if (ablak.vonalkod())
            ablak.vonalkod()->setText(QStringLiteral("régi"));

        // The column is looked up by field name, since the families order their columns
        // differently.
        cellaBeiras(racs, 0, racs->modell()->oszlop(QString::fromLatin1(e.mezo)),
                    QString::fromLatin1(e.beirt));

        EXPECT_DOUBLE_EQ(sz->tetelek()[0].egysegar, e.ar);
        EXPECT_EQ(std::make_pair(racs->sor(), racs->oszlop()), std::make_pair(e.sor, e.oszlop));
        EXPECT_EQ(ablak.brutto()->text(), QString::fromUtf8(e.brutto));
        if (e.olvaso) {
            EXPECT_EQ(QApplication::focusWidget(), ablak.vonalkod());
            EXPECT_TRUE(ablak.vonalkod()->text().isEmpty());
        } else {
            EXPECT_EQ(QApplication::focusWidget(), racs);
        }
        ablak.megszakitas();
    }
    // Puts the reader setting back after the last case.
    b.vonalkod_kereses = false;
}

TEST_F(CsaladAblakTest, leaving_the_delivery_date_of_a_cash_invoice_moves_issue_and_due_dates)
{
    struct Eset {
        const SzamlaCsalad* cs;
        const char* fizmod;
        bool masodik; ///< the date typed in the second panel
        bool kovet;   ///< the issue and due dates follow the delivery date
        bool okGomb = false; ///< OK clicked straight from the date field
    };
    const auto* bsz = &SzamlaCsalad::belfoldi();
    const auto* dev = &SzamlaCsalad::devizas();
    const auto* fad = &SzamlaCsalad::fad();
    const Eset esetek[] = {{dev, "Készpénz", false, true},  {fad, "Készpénz", false, true},
                           {dev, "Átutalás", false, false}, {fad, "Átutalás", false, false},
                           {fad, "Készpénz", true, false},  {bsz, "Készpénz", false, false},
                           {dev, "Készpénz", false, true, true}};
    // A cash invoice of the foreign-currency and reverse-charge families moves its issue and due
    // dates with the delivery date; a transfer, a date typed in the reverse-charge second panel,
    // and the domestic family leave them. The last case saves with OK straight from the date
    // field.
    const QDate regi(2024, 3, 5);
    const QDate uj(2024, 3, 1);
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.cs->fajta.toStdString() + " " + e.fizmod + (e.masodik ? " 2." : "")
                     + (e.okGomb ? " OK" : ""));
        auto sz = szerkeszto(*e.cs);
        sz->fej().fizmod = QString::fromUtf8(e.fizmod);
        sz->fej().datum = sz->fej().teljDat = sz->fej().fizHat = regi;
        SzamlaSzerkesztoAblak ablak(*sz, {});
        ablak.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ablak));
        QDateEdit* telj = e.masodik ? ablak.masodikTeljesites() : ablak.teljesites();
        telj->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(telj, QStringLiteral("2024.03.01."));

        const QDate varhato = e.kovet ? uj : regi;
        if (e.okGomb) {
            QTest::mouseClick(ablak.okGomb(), Qt::LeftButton);
        } else {
            // Clicking a grid cell takes focus out of the date field, and that is what applies the
            // new delivery date; processEvents lets the focus change arrive before the checks.
            QTest::mouseClick(
                ablak.racs()->viewport(), Qt::LeftButton, {},
                ablak.racs()->visualRect(ablak.racs()->model()->index(0, 3)).center());
            QApplication::processEvents();
            EXPECT_EQ(ablak.racs()->hasFocus(), true);
            // The first panel shows the new delivery date even when it was typed in the second.
            EXPECT_EQ(ablak.teljesites()->date(), uj);
            EXPECT_EQ(ablak.datum()->date(), varhato);
            EXPECT_EQ(ablak.fizetesiHatarido()->date(), varhato);
            ablak.ok();
        }
        ASSERT_EQ(ablak.result(), QDialog::Accepted) << uzenetek.texts().join(u'|').toStdString();
        const SzamlaFej f = *SzamlaTar(db(), *e.cs).fej(sz->fej().id);
        // What is stored matches what the fields showed.
        EXPECT_EQ(f.teljDat, uj);
        EXPECT_EQ(f.datum, varhato);
        EXPECT_EQ(f.fizHat, varhato);
    }
}

TEST_F(CsaladAblakTest, reverse_charge_editor_shows_the_seller_and_a_second_payment_panel)
{
    b.sajat_nev = QStringLiteral("Minta Szerviz Kft.");
    b.sajat_nev2 = QStringLiteral("Autójavító");
    b.sajat_irszam_varos = QStringLiteral("6000 Kecskemét");
    b.sajat_cim = QStringLiteral("Fő utca 2.");
    b.sajat_adoszam = QStringLiteral("12345678-2-03");
    b.sajat_euadoszam = QStringLiteral("HU12345678");
    b.sajat_bankszamla = QStringLiteral("11773016-00000000");
    {
        // The foreign-currency editor has neither the seller panel nor a second payment box, and
        // it offers eight payment modes.
        auto dev = szerkeszto(SzamlaCsalad::devizas());
        SzamlaSzerkesztoAblak ablak(*dev, {});
        EXPECT_EQ(ablak.kiallito(), nullptr);
        EXPECT_EQ(ablak.masodikFizmod(), nullptr);
        EXPECT_EQ(ablak.fizmod()->count(), 8);
    }
    auto sz = szerkeszto(SzamlaCsalad::fad());
    sz->fej().fizmod = QStringLiteral("Készpénz");
    sz->fej().datum = sz->fej().teljDat = sz->fej().fizHat = QDate(2024, 1, 2);
    SzamlaSzerkesztoAblak ablak(*sz, {});
    ablak.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ablak));
    ASSERT_TRUE(ablak.kiallito());
    EXPECT_EQ(ablak.kiallito()->text(),
              QStringLiteral("Minta Szerviz Kft.\nAutójavító\n6000 Kecskemét Fő utca 2.\n"
                             "Adószám: 12345678-2-03 HU12345678\nBank: 11773016-00000000"));
    QStringList elso;
    for (int i = 0; i < ablak.fizmod()->count(); ++i)
        elso << ablak.fizmod()->itemText(i);
    // The first panel offers just three modes, while the second offers eight and starts on the
    // invoice's own Készpénz.
    EXPECT_EQ(elso, (QStringList{QStringLiteral("Készpénz"), QStringLiteral("Átutalás"),
                                 QStringLiteral("Bankkártya")}));
    QComboBox* masodik = ablak.masodikFizmod();
    ASSERT_TRUE(masodik);
    EXPECT_EQ(masodik->count(), 8);
    EXPECT_EQ(masodik->currentText(), QStringLiteral("Készpénz"));

    // the second panel writes the same columns, without redating the invoice
    emit masodik->textActivated(QStringLiteral("Utánvét"));
    masodik->setCurrentText(QStringLiteral("Utánvét"));
    ablak.masodikTeljesites()->setDate(QDate(2024, 1, 5));
    ablak.masodikRendmod()->setFocus();
    QTest::keyClicks(ablak.masodikRendmod(), QStringLiteral("M-7"));

    // fizmod, the delivery date and rendmod reach the header and the first panel's box, while
    // datum keeps its value, unlike after a pick in the first panel.
    EXPECT_EQ(sz->fej().fizmod, QStringLiteral("Utánvét"));
    EXPECT_EQ(ablak.fizmod()->currentText(), QStringLiteral("Utánvét"));
    EXPECT_EQ(sz->fej().teljDat, QDate(2024, 1, 5));
    EXPECT_EQ(sz->fej().datum, QDate(2024, 1, 2));
    EXPECT_EQ(sz->fej().rendmod, QStringLiteral("M-7"));
    // and shows what the first panel got
    emit ablak.fizmod()->textActivated(QStringLiteral("Átutalás"));
    EXPECT_EQ(masodik->currentText(), QStringLiteral("Átutalás"));
    // A pick in the first panel is mirrored in the second, whose delivery date then shows today.
    EXPECT_EQ(ablak.masodikTeljesites()->date(), QDate::currentDate());

    // Enter there goes on to the first panel's next field
    QTest::keyClick(ablak.masodikRendmod(), Qt::Key_Return);
    EXPECT_TRUE(ablak.fizmod()->hasFocus());
}

TEST_F(CsaladAblakTest, each_family_editor_has_its_own_captions_and_column_order)
{
    // Collects the texts of every label and check box under the window, shown or not.
    const auto feliratok = [](QWidget& ablak) {
        QStringList l;
        for (QLabel* c : ablak.findChildren<QLabel*>())
            l << c->text();
        for (QCheckBox* c : ablak.findChildren<QCheckBox*>())
            l << c->text();
        return l;
    };
    // Collects the header captions of the grid columns that are not hidden, in model order.
    const auto lathatoOszlopok = [](kozos::windows::TetelRacs* racs) {
        QStringList l;
        for (int i = 0; i < racs->modell()->columnCount(); ++i) {
            if (!racs->isColumnHidden(i))
                l << racs->modell()->headerData(i, Qt::Horizontal).toString();
        }
        return l;
    };
    struct Eset {
        const SzamlaCsalad& csalad;
        QStringList van;   ///< captions shown
        QStringList nincs; ///< captions of the other families, not shown
        QStringList oszlopok;
    };
    // van lists the captions a family must show, nincs the other families' captions it must not
    // show, and oszlopok its visible grid columns; small spelling differences such as Ssz and Ssz.
    // are what tell the families apart.
    const Eset esetek[] = {
        {SzamlaCsalad::fad(),
         {"Eredet bizonylat", "Fizetés módja:", "Teljesités dátuma:", "Számla kelte:",
          "Fizetési határidő:", "Bizonylat.kedv.:", "Ügyfél.kedv.:",
          "Az eladott anyagok csökkentik a raktárkészletet.", "Ft"},
         {"Fizetési mód", "Számlán aktuális kedvezmény:", "Teljesités dátuma"},
         {"Ssz.", "Cikkszám", "Tétel megnevezése", "iltugrato", "VTSZ", "Ela.menny.", "m.e.",
          "Elad.eár", "Érték", "Kedv.%"}},
        {SzamlaCsalad::devizas(),
         {"Eredet bizonylat ", "Fizetés módja:", "Teljesités dátuma:", "Számla kelte:",
          "Fizetési határidő", "Számla akt. kedv %:",
          "Az eladott anyagok csökentik a raktárkészletet."},
         {"Fizetési mód", "Számlán aktuális kedvezmény:", "Bizonylat.kedv.:", "Ügyfél.kedv.:"},
         {"Ssz", "Cikkszám", "Tétel megnevezése", "VTSZ ker.", "VTSZ", "ÁFA", "0.ért", "Ela.me.",
          "m.e.", "Elad.eár", "Kdv.%", "Érték"}},
        {SzamlaCsalad::belfoldi(),
         {"Fizetési mód", "Számlán aktuális kedvezmény:", "Teljesités dátuma",
          "Az eladott anyagok csökentik a raktárkészletet."},
         {"Fizetés módja:", "Bizonylat.kedv.:", "Ügyfél.kedv.:", "Ft"},
         {"Ssz.", "Cikkszám", "Tétel megnevezése", "ITJ", "ITJ SZJ BTO", "ÁFA", "Ela.me..",
          "m.e.", "Elad.eár", "Kedv.", "Érték", "Megjegyzés"}},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.csalad.fajta.toStdString());
        auto sz = szerkeszto(e.csalad);
        SzamlaSzerkesztoAblak ablak(*sz, {});
        const QStringList lathato = feliratok(ablak);
        for (const QString& f : e.van)
            EXPECT_TRUE(lathato.contains(f)) << f.toStdString();
        for (const QString& f : e.nincs)
            EXPECT_FALSE(lathato.contains(f)) << f.toStdString();
        EXPECT_EQ(lathatoOszlopok(ablak.racs()), e.oszlopok);
    }

    // the customer's own discount beside the invoice's, which this family does not take over
    auto sz = szerkeszto(SzamlaCsalad::fad());
    SzamlaSzerkesztoAblak ablak(*sz, {});
    // The reverse-charge invoice starts with no discount, while the customer's own 10 is shown
    // read-only in the line edit beside the Ügyfél.kedv.: label, found through the label's parent.
    EXPECT_DOUBLE_EQ(sz->fej().kedvezmeny, 0);
    QLineEdit* ugyfel = nullptr;
    for (QLabel* c : ablak.findChildren<QLabel*>()) {
        if (c->text() == QStringLiteral("Ügyfél.kedv.:"))
            ugyfel = c->parentWidget()->findChild<QLineEdit*>();
    }
    ASSERT_TRUE(ugyfel);
    EXPECT_EQ(ugyfel->text(), QStringLiteral("10"));
    EXPECT_TRUE(ugyfel->isReadOnly());
    // the grid's indices as its users know them: quantity 7, price 9, value 10, discount 11
    kozos::windows::TetelModell* m = ablak.racs()->modell();
    EXPECT_EQ(m->oszlop(QStringLiteral("KESZLET")), 7);
    EXPECT_EQ(m->oszlop(QStringLiteral("LISTAAR")), 9);
    EXPECT_EQ(m->oszlop(QStringLiteral("ertek")), 10);
    EXPECT_EQ(m->oszlop(QStringLiteral("SZAZALEK1")), 11);
}

TEST_F(CsaladAblakTest, only_the_domestic_editor_picks_an_employee_and_a_note_text)
{
    // Gives customer 00001 a country, so every family's customer panel shows its name.
    db().exec(QStringLiteral("UPDATE ugyfelek SET ORSZAGKOD = 'HU', ORSZAGNEV = 'Magyarország' "
                             "WHERE KOD = '00001'"));
    struct Eset {
        const SzamlaCsalad* cs;
        bool valasztok; ///< ">" picks the employee, "Sz.szöveg beemelése" a note text
        QStringList feliratok;
    };
    const Eset esetek[] = {
        {&SzamlaCsalad::belfoldi(), true,
         {"ÁFA:", "Km óra állás", "Típus", "Vevőhöz rendelt kedvezmény %"}},
        {&SzamlaCsalad::devizas(), false,
         {"ÁFA :", "Km.óraállás", "Tipus", "Vevőhöz  kedv. %"}},
        {&SzamlaCsalad::fad(), false, {"Vevőhöz  kedv. %"}},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.cs->fajta.toStdString());
        auto sz = szerkeszto(*e.cs);
        int dolgozok = 0;
        int szovegek = 0;
        SzamlaValasztok valasztok;
        // Counts calls and answers with employee D1.
        valasztok.dolgozo = [&dolgozok](const QString&) {
            ++dolgozok;
            masterdata::Valasz v;
            v.elfogadva = true;
            v.kod = QStringLiteral("D1");
            return std::optional<masterdata::Valasz>(v);
        };
        // Counts calls and answers with a note text in INFORMACIO.
        valasztok.szamlaszoveg = [&szovegek](const QString&) {
            ++szovegek;
            masterdata::Valasz v;
            v.elfogadva = true;
            v.sor.insert(QStringLiteral("INFORMACIO"), QStringLiteral("Köszönjük."));
            return std::optional<masterdata::Valasz>(v);
        };
        SzamlaSzerkesztoAblak ablak(*sz, valasztok);
        ablak.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ablak));
        QStringList feliratok;
        for (QLabel* c : ablak.findChildren<QLabel*>())
            feliratok << c->text();

        // The arrow is clicked only where it is visible, so the counts show which families offer
        // the pick.
        if (QPushButton* nyil = gomb(&ablak, QStringLiteral(">")); nyil && nyil->isVisible())
            nyil->click();
        QPushButton* szoveg = gomb(&ablak, QStringLiteral("Sz.szöveg beemelése"));
        EXPECT_EQ(szoveg && szoveg->isVisible(), e.valasztok);
        if (szoveg && szoveg->isVisible())
            szoveg->click();

        EXPECT_EQ(dolgozok, e.valasztok ? 1 : 0);
        EXPECT_EQ(szovegek, e.valasztok ? 1 : 0);
        for (const QString& f : e.feliratok)
            EXPECT_TRUE(feliratok.contains(f)) << f.toStdString();
        EXPECT_TRUE(feliratok.contains(QStringLiteral("Magyarország")));
        // the employee in charge reaches the lines only where the family picks one
        sz->fej().uikod = QStringLiteral("D1");
        sz->tetelek()[0] = tetel("", 1, 10, false, 0, 0);
        ablak.ok();
        ASSERT_EQ(ablak.result(), QDialog::Accepted) << uzenetek.texts().join(u'|').toStdString();
        EXPECT_EQ(SzamlaTar(db(), *e.cs).tetelek(sz->fej().kod).value(0).dolgozo1,
                  e.valasztok ? QStringLiteral("D1") : QString());
    }
}

// Alt+V (the pop-up entry "Vevő megadása", whose key the button "&Vevők ->" shares by its
// caption), Alt+Enter and the button open the customer picker, from the grid and from a header
// field alike, once the picker a new invoice starts with has passed; the customer picked there
// is the invoice's.
TEST_F(CsaladAblakTest, alt_v_opens_the_customer_picker_in_every_family)
{
    struct Eset {
        const char* nev;
        std::function<void(SzamlaSzerkesztoAblak&)> megnyomas;
    };
    // Builds an action that sends Alt plus the key to whichever widget has focus at the time, so
    // the same case works from the grid and from a header field.
    const auto billentyu = [](Qt::Key k) {
        return [k](SzamlaSzerkesztoAblak&) {
            QTest::keyClick(QApplication::focusWidget(), k, Qt::AltModifier);
        };
    };
    const Eset esetek[] = {
        {"Alt+V", billentyu(Qt::Key_V)},
        {"Alt+Enter", billentyu(Qt::Key_Return)},
        {"Vevők ->", [this](SzamlaSzerkesztoAblak& a) {
             QTest::mouseClick(gomb(&a, QStringLiteral("&Vevők ->")), Qt::LeftButton);
         }},
    };
    for (const SzamlaCsalad* cs :
         {&SzamlaCsalad::belfoldi(), &SzamlaCsalad::devizas(), &SzamlaCsalad::fad()}) {
        for (const Eset& e : esetek) {
            for (const bool racsbol : {true, false}) {
                SCOPED_TRACE(cs->fajta.toStdString() + ' ' + e.nev
                             + (racsbol ? " from the grid" : " from a field"));
                auto sz = szerkeszto(*cs);
                int vevok = 0;
                SzamlaValasztok valasztok;
                valasztok.vevo = [this, &vevok](const QString&) {
                    ++vevok;
                    masterdata::Valasz v;
                    v.elfogadva = true;
                    v.kod = QStringLiteral("00002");
                    v.sor = vevoSor("00002");
                    return std::optional<masterdata::Valasz>(v);
                };
                SzamlaSzerkesztoAblak ablak(*sz, valasztok);
                ablak.show();
                ASSERT_TRUE(QTest::qWaitForWindowActive(&ablak));
                // the picker a new invoice starts with
                ASSERT_TRUE(QTest::qWaitFor([&vevok] { return vevok == 1; }));
                // Back to customer 00001, so the avkod check below shows that the second pick took
                // effect.
                sz->vevoValasztas(vevoSor("00001"));
                if (racsbol)
                    ablak.racs()->setFocus();
                // Waits a little and checks that moving focus alone opened no further picker.
                QTest::qWait(20);
                ASSERT_EQ(vevok, 1);

                e.megnyomas(ablak);

                // Waits up to two seconds for the second picker, then a little longer to see it
                // opened only once.
                EXPECT_TRUE(QTest::qWaitFor([&vevok] { return vevok == 2; }, 2000)) << vevok;
                QTest::qWait(20);
                EXPECT_EQ(vevok, 2);
                EXPECT_EQ(sz->fej().avkod, QStringLiteral("00002"));
                // The editor stays open after the pick.
                EXPECT_TRUE(ablak.isVisible());
                ablak.megszakitas();
            }
        }
    }
}

TEST_F(CsaladAblakTest, each_family_editor_offers_its_own_pop_up_entries_and_net_caption)
{
    struct Eset {
        const SzamlaCsalad* cs;
        QStringList menu;
        const char* netto;
    };
    const Eset esetek[] = {
        {&SzamlaCsalad::belfoldi(),
         {"&Vevő  megadása", "Kilépés a tételfelvitelből", "Vissza mentés nélkül"},
         "ÁFA alap: "},
        {&SzamlaCsalad::devizas(),
         {"&Vevo  megadása", "Kilépés a tételfelvitelbol", "&Pénzügyi adatok megadása",
          "Számla&tételek felvitele", "Vissza mentés nélkül"},
         "ÁFA alap:"},
        {&SzamlaCsalad::fad(),
         {"Tételsor törlése", "&Vevő  megadása", "Kilépés a tételfelvitelből",
          "&Pénzügyi adatok megadása", "Számla&tételek felvitele", "Vissza mentés nélkül"},
         "ÁFA alap: "},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.cs->fajta.toStdString());
        auto sz = szerkeszto(*e.cs);
        SzamlaSzerkesztoAblak ablak(*sz, {});
        QStringList menu;
        // The window's own actions, in the order they were added, are the entries checked against
        // the case.
        for (QAction* a : ablak.actions())
            menu << a->text();
        QStringList feliratok;
        for (QLabel* c : ablak.findChildren<QLabel*>())
            feliratok << c->text();

        EXPECT_EQ(menu, e.menu);
        EXPECT_TRUE(feliratok.contains(QString::fromUtf8(e.netto)));
        // the entries without action leave the editor as it is
        for (QAction* a : ablak.actions()) {
            // Triggers every entry without a shortcut except the one that leaves without saving; a
            // result() of 0 then shows none of them closed the dialog.
            if (a->shortcut().isEmpty() && a->text() != QStringLiteral("Vissza mentés nélkül"))
                a->trigger();
        }
        EXPECT_EQ(ablak.result(), 0);
    }
}

TEST_F(CsaladAblakTest, the_reverse_charge_customer_name_shows_whole_on_a_small_screen)
{
    const QString nev = QStringLiteral("Kovács Jakab és Társa Bt.");
    db().exec(QStringLiteral("UPDATE ugyfelek SET NEV1 = ? WHERE KOD = '00001'"), {nev});
    auto sz = szerkeszto(SzamlaCsalad::fad());
    SzamlaSzerkesztoAblak ablak(*sz, {});
    // kKisKepernyo is the small screen size the window must fit into.
    ablak.resize(kKisKepernyo);
    ablak.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ablak));
    QLineEdit* mezo = ablak.vevoNev();

    ASSERT_EQ(mezo->text(), nev);
    // the text's width fits the field with the frame and the text margins
    EXPECT_LE(mezo->fontMetrics().horizontalAdvance(nev) + 12, mezo->width());
    // Cursor at the start, so the name is shown from its first letter.
    EXPECT_EQ(mezo->cursorPosition(), 0);
    EXPECT_LE(ablak.width(), kKisKepernyo.width());
}

TEST_F(CsaladAblakTest, each_family_has_its_own_copy_panel_and_receipts_copy_nothing)
{
    struct Eset {
        const SzamlaCsalad* cs;
        QStringList gombok;
    };
    const Eset esetek[] = {
        {&SzamlaCsalad::belfoldi(), {"Szállitóból", "Ajánlatból", "Munkalapból"}},
        {&SzamlaCsalad::devizas(), {"Bevételből", "Szállitóból", "Ajánlatból", "Munkalapból"}},
        {&SzamlaCsalad::fad(), {}},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.cs->fajta.toStdString());
        auto sz = szerkeszto(*e.cs);
        int kerdezett = 0;
        SzamlaValasztok valasztok;
        // Counts every request for a source document and answers as if cancelled.
        valasztok.bizonylat = [&kerdezett](SzamlaBizonylatMasolas::Forras) {
            ++kerdezett;
            return std::optional<MasolandoBizonylat>();
        };
        SzamlaSzerkesztoAblak ablak(*sz, valasztok);
        ablak.show();
        QStringList feliratok;
        for (QPushButton* g : ablak.masolasGombok())
            feliratok << g->text();

        // Only the foreign-currency panel has Bevételből, and clicking it must not ask for a
        // document at all.
        if (QPushButton* g = gomb(&ablak, QStringLiteral("Bevételből")))
            g->click();

        EXPECT_EQ(feliratok, e.gombok);
        EXPECT_EQ(kerdezett, 0);
        // The reverse-charge editor has no copy buttons at all, not just hidden ones.
        EXPECT_EQ(gomb(&ablak, QStringLiteral("Szállitóból")) != nullptr, !e.gombok.isEmpty());
    }
}

TEST_F(CsaladAblakTest, the_reverse_charge_list_has_no_help_page)
{
    const auto lapok = [](SzamlaListaAblak& ablak) {
        QStringList l;
        for (int i = 0; i < ablak.lapok()->count(); ++i)
            l << ablak.lapok()->tabText(i);
        return l;
    };
    for (const SzamlaCsalad* c : {&SzamlaCsalad::belfoldi(), &SzamlaCsalad::devizas(),
                                  &SzamlaCsalad::fad()}) {
        SCOPED_TRACE(c->fajta.toStdString());
        SzamlaListaAblak ablak(db(), b, *c, {}, {});
        const QStringList l = lapok(ablak);
        // Only the reverse-charge list lacks the help page.
        EXPECT_EQ(l.contains(QStringLiteral("Segítség")), c != &SzamlaCsalad::fad());
        // the pages before it keep their places
        EXPECT_EQ(l.indexOf(QStringLiteral("Adóhatóság adatszolgáltatás státusz ablak")),
                  SzamlaListaAblak::Nav);
    }
}

TEST_F(CsaladAblakTest, each_list_refuses_a_closed_invoice_and_resets_its_size_in_its_own_words)
{
    struct Eset {
        const SzamlaCsalad* cs;
        const char* uzenet;
        const char* alap;
        int magassag;
    };
    const Eset esetek[] = {
        {&SzamlaCsalad::belfoldi(), "A számla lezárt,nem módosítható. ", "Alap", 640},
        {&SzamlaCsalad::devizas(), "A számla lezárt,nem módositható. ", "Alap", 640},
        {&SzamlaCsalad::fad(), "A számla lezárt,nem módositható. ", "Design alapba", 650},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.cs->fajta.toStdString());
        auto sz = szerkeszto(*e.cs);
        // One line is saved through ok(), so the list has an invoice to select.
        sz->tetelek() = {tetel("", 1, 10, false, 0, 0)};
        ASSERT_TRUE(sz->ok()) << uzenetek.texts().join(u'|').toStdString();
        // Closes every invoice in this family's header table.
        db().exec(QStringLiteral("UPDATE %1 SET LEZARVA = 'L'").arg(e.cs->fejTabla));
        SzamlaListaAblak ablak(db(), b, *e.cs, {}, {});
        ablak.show();
        ablak.lista().fejek().utolso();
        uzenetek.clear();

        // Javít on the closed invoice is refused with the family's own message, the texts told
        // apart by an accent and a trailing space, and the reset button restores the family's own
        // window size.
        QTest::mouseClick(gomb(&ablak, QStringLiteral("Javít")), Qt::LeftButton);
        QTest::mouseClick(gomb(&ablak, QString::fromUtf8(e.alap)), Qt::LeftButton);

        EXPECT_EQ(uzenetek.texts(), QStringList{QString::fromUtf8(e.uzenet)});
        EXPECT_EQ(ablak.size(), QSize(1200, e.magassag));
    }
}

// The copy button exists in the foreign-currency list only, and that list's title is its family's
// listaCim.
TEST_F(CsaladAblakTest, only_the_reverse_charge_list_offers_no_copy)
{
    SzamlaListaAblak dev(db(), b, SzamlaCsalad::devizas(), {}, {});
    SzamlaListaAblak fad(db(), b, SzamlaCsalad::fad(), {}, {});

    EXPECT_TRUE(gomb(&dev, QStringLiteral("Új másolva")));
    EXPECT_FALSE(gomb(&fad, QStringLiteral("Új másolva")));
    EXPECT_EQ(dev.windowTitle(), SzamlaCsalad::devizas().listaCim);
}

TEST_F(CsaladAblakTest, enter_walks_the_header_from_the_currency_or_into_the_barcode_box)
{
    // Presses Return on the focused widget and returns the widget that focus went to.
    const auto lepes = [] {
        QWidget* most = QApplication::focusWidget();
        QTest::keyClick(most, Qt::Key_Return);
        return QApplication::focusWidget();
    };
    auto dev = szerkeszto(SzamlaCsalad::devizas());
    SzamlaSzerkesztoAblak devAblak(*dev, {});
    devAblak.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&devAblak));
    devAblak.deviza()->setFocus();

    EXPECT_EQ(lepes(), devAblak.arfolyam());
    EXPECT_NE(lepes(), devAblak.arfolyam()); // the language, then the order text
    devAblak.hide();

    // With barcode search on, the reverse-charge header's Enter path ends in the barcode box.
    b.vonalkod_kereses = true;
    auto fad = szerkeszto(SzamlaCsalad::fad());
    SzamlaSzerkesztoAblak fadAblak(*fad, {});
    fadAblak.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fadAblak));
    fadAblak.datum()->setFocus();
    lepes(); // to the due date

    EXPECT_EQ(lepes(), fadAblak.vonalkod());
}

TEST_F(CsaladAblakTest, esc_megszakitas_and_the_close_box_ask_as_the_family_says)
{
    using platform::ui::Answer;
    enum Mod { Esc, Megszakitas, Bezaras };
    struct Eset {
        const SzamlaCsalad* cs;
        Mod mod;
        bool gepelt; ///< a line holds something typed
        Answer valasz;
        bool kerdes;
        bool eldobva;
    };
    const auto* dev = &SzamlaCsalad::devizas();
    const auto* bsz = &SzamlaCsalad::belfoldi();
    const auto* fad = &SzamlaCsalad::fad();
    // In the foreign-currency family, Esc asks even with nothing typed and Megszakitás drops
    // without asking; its close box also asks on an empty invoice.
    const Eset esetek[] = {{dev, Esc, false, Answer::No, true, false},
                           {dev, Esc, false, Answer::Yes, true, true},
                           {dev, Megszakitas, true, Answer::No, false, true},
                           // domestic: Esc and "Megszakitás" ask once a line holds anything
                           {bsz, Esc, true, Answer::No, true, false},
                           {bsz, Esc, true, Answer::Yes, true, true},
                           {bsz, Esc, false, Answer::No, false, true},
                           {bsz, Megszakitas, true, Answer::No, true, false},
                           {bsz, Megszakitas, true, Answer::Yes, true, true},
                           {bsz, Megszakitas, false, Answer::No, false, true},
                           // reverse charge drops without a question
                           {fad, Esc, true, Answer::No, false, true},
                           {fad, Megszakitas, true, Answer::No, false, true},
                           // the close box asks once a line holds anything typed
                           {bsz, Bezaras, true, Answer::No, true, false},
                           {bsz, Bezaras, true, Answer::Yes, true, true},
                           {bsz, Bezaras, false, Answer::No, false, true},
                           {fad, Bezaras, true, Answer::No, true, false},
                           {fad, Bezaras, false, Answer::No, false, true},
                           {dev, Bezaras, true, Answer::No, true, false},
                           {dev, Bezaras, false, Answer::Yes, true, true}};
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.cs->fajta.toStdString() + " " + std::to_string(e.mod)
                     + (e.gepelt ? " tétellel" : " üresen"));
        auto sz = szerkeszto(*e.cs);
        SzamlaSzerkesztoAblak ablak(*sz, {});
        // A name alone, with no quantity, still counts as something typed.
        if (e.gepelt)
            sz->tetelek()[3].nev = QStringLiteral("Olajcsere"); // a name, no quantity yet
        ablak.show();
        uzenetek.clear();
        // An answer is queued only where a question is expected, and exactly that many questions
        // must be shown.
        if (e.kerdes)
            uzenetek.answerNext(e.valasz);

        if (e.mod == Esc)
            QTest::keyClick(&ablak, Qt::Key_Escape);
        else if (e.mod == Megszakitas)
            gomb(&ablak, QStringLiteral("Megszakitás"))->click();
        else
            ablak.close();

        const auto kerdesek = uzenetek.shown();
        ASSERT_EQ(kerdesek.size(), e.kerdes ? 1 : 0);
        if (e.kerdes) {
            EXPECT_EQ(kerdesek[0].text,
                      QStringLiteral(" Valóban megszakitja a számla felvitelt,módositást ?"));
            EXPECT_EQ(kerdesek[0].defaultAnswer, Answer::No);
        }
        EXPECT_EQ(ablak.isVisible(), !e.eldobva);
        // A dropped invoice is marked kMegszakitva and its stored header is gone; a kept one still
        // has its header row and its typed line.
        EXPECT_EQ(sz->adatmuvelet() == QLatin1String(SzamlaSzerkeszto::kMegszakitva), e.eldobva);
        EXPECT_EQ(SzamlaTar(db(), *e.cs).fej(sz->fej().id).has_value(), !e.eldobva);
        if (!e.eldobva) {
            EXPECT_EQ(sz->tetelek()[3].nev, e.gepelt ? QStringLiteral("Olajcsere") : QString());
            // Drops the kept invoice before the next case.
            ablak.megszakitas();
        }
    }
}

TEST_F(CsaladAblakTest, a_decimal_discount_stays_through_an_unchanged_modification)
{
    struct Eset {
        const SzamlaCsalad* cs;
        double kedvezmeny, mentett;
    };
    for (const Eset& e : {Eset{&SzamlaCsalad::devizas(), 2.5, 2.5},
                          Eset{&SzamlaCsalad::belfoldi(), 3, 3}}) {
        SCOPED_TRACE(e.cs->fajta.toStdString());
        auto sz = szerkeszto(*e.cs);
        sz->fej().arfolyam = 400;
        sz->fej().kedvezmeny = e.kedvezmeny;
        sz->tetelek() = {tetel("", 1, 10, false)};
        ASSERT_TRUE(sz->ok());
        SzamlaTar tar(db(), *e.cs);
        // A modification editor on the stored header and lines, saved without any change.
        SzamlaSzerkeszto javitas(db(), b, *e.cs, QStringLiteral("MOD"), *tar.fej(sz->fej().id),
                                 tar.tetelek(sz->fej().kod));
        SzamlaSzerkesztoAblak ablak(javitas, {});

        ablak.ok();

        EXPECT_EQ(ablak.result(), QDialog::Accepted);
        // A decimal discount such as 2.5 comes back as it was saved.
        EXPECT_DOUBLE_EQ(tar.fej(sz->fej().id)->kedvezmeny, e.mentett);
    }
}

TEST_F(CsaladAblakTest, the_zero_rate_cell_offers_the_reportable_keys_and_stores_a_long_one)
{
    // Schema update first; the codes the cell offers are read from afakulcsok after it.
    shell::SemaFrissites(db()).frissites();
    auto sz = szerkeszto(SzamlaCsalad::devizas());
    sz->fej().arfolyam = 400;
    sz->tetelek() = {tetel("", 1, 10, false, 0, 0)};
    SzamlaSzerkesztoAblak ablak(*sz, {});
    kozos::windows::TetelRacs* racs = ablak.racs();
    // Column 7 is the zero-rate column of the foreign-currency grid.
    const QModelIndex cella = racs->model()->index(0, 7);
    QAbstractItemDelegate* cellaSzerkeszto = racs->itemDelegateForColumn(7);
    ASSERT_TRUE(cellaSzerkeszto);
    // The editor is made outside any view, so the unique_ptr owns it and deletes it.
    std::unique_ptr<QWidget> w(cellaSzerkeszto->createEditor(racs, {}, cella));
    auto* doboz = qobject_cast<QComboBox*>(w.get());
    ASSERT_TRUE(doboz);
    QStringList kinalt;
    for (int i = 0; i < doboz->count(); ++i)
        kinalt << doboz->itemText(i);

    // Offers AAM and the long EUFAD37 but not THK.
    EXPECT_TRUE(kinalt.contains(QStringLiteral("AAM")));
    EXPECT_TRUE(kinalt.contains(QStringLiteral("EUFAD37")));
    EXPECT_FALSE(kinalt.contains(QStringLiteral("THK")));
    doboz->setCurrentText(QStringLiteral("EUFAD37"));
    // setModelData writes the pick into the line, and the save must keep the whole code.
    cellaSzerkeszto->setModelData(doboz, racs->model(), cella);
    ablak.ok();

    EXPECT_EQ(SzamlaTar(db(), SzamlaCsalad::devizas()).tetelek(sz->fej().kod).value(0).rakkod,
              QStringLiteral("EUFAD37"));
}

// "0.ért" shows each zero-rate code whole in its cell ("KBAET" and "KBAUK" differ only at their
// end), and its drop-down, opened in the cell as the user opens it, is as wide as its longest
// entry rather than as the narrow column.
TEST_F(CsaladAblakTest, the_zero_rate_cell_and_its_drop_down_show_every_code_whole)
{
    shell::SemaFrissites(db()).frissites();
    QStringList kodok;
    // Every code in afakulcsok, trimmed, becomes one line, so each code is drawn in a cell once.
    for (const auto sor : db().select(QStringLiteral("SELECT kod FROM afakulcsok")))
        kodok << sor.text(QStringLiteral("kod")).trimmed();
    // Both codes must be present, or the case the test is about never arises.
    ASSERT_TRUE(kodok.contains(QStringLiteral("KBAET")) && kodok.contains(QStringLiteral("KBAUK")));
    auto sz = szerkeszto(SzamlaCsalad::devizas());
    sz->fej().arfolyam = 400;
    QList<SzamlaTetel> tetelek;
    for (const QString& kod : kodok) {
        SzamlaTetel t = tetel("", 1, 10, false, 0, 0);
        t.rakkod = kod;
        tetelek << t;
    }
    sz->tetelek() = tetelek;
    SzamlaSzerkesztoAblak ablak(*sz, {});
    ablak.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ablak));
    kozos::windows::TetelRacs* racs = ablak.racs();
    const int oszlop = racs->modell()->oszlop(QStringLiteral("RAKKOD"));
    QStringList csonka;
    for (int sor = 0; sor < int(kodok.size()); ++sor) {
        const QModelIndex i = racs->model()->index(sor, oszlop);
        // A cell counts as cut when the column is narrower than the width the cell asks for.
        if (racs->columnWidth(oszlop) < racs->sizeHintForIndex(i).width())
            csonka << i.data().toString();
    }
    EXPECT_EQ(csonka, QStringList());

    racs->setFocus();
    racs->kijeloles(0, oszlop);
    // F2 opens the cell's combo box as a user would, and F4 then opens its list.
    QTest::keyClick(racs, Qt::Key_F2);
    auto* doboz = qobject_cast<QComboBox*>(ablak.focusWidget());
    ASSERT_TRUE(doboz) << "no drop-down in the cell";
    QTest::keyClick(doboz, Qt::Key_F4);
    QAbstractItemView* lista = doboz->view();
    ASSERT_TRUE(QTest::qWaitFor([lista] { return lista->isVisible(); }));
    QStringList csonkaLista;
    for (int i = 0; i < doboz->count(); ++i) {
        const QModelIndex idx = lista->model()->index(i, doboz->modelColumn());
        // The same check for the open list: its viewport must be at least as wide as each entry
        // asks.
        if (lista->viewport()->width() < lista->sizeHintForIndex(idx).width())
            csonkaLista << doboz->itemText(i);
    }
    doboz->hidePopup();

    EXPECT_EQ(csonkaLista, QStringList());
}

TEST_F(CsaladAblakTest, the_lists_line_grid_is_captioned_as_the_family_keeps_its_amounts)
{
    struct Eset {
        const SzamlaCsalad* cs;
        QStringList cimek;
    };
    const Eset esetek[] = {
        {&SzamlaCsalad::devizas(),
         {"Cikkszám", "Tétel megnevezése", "ÁFA", "0.ért.", "Ela.me.", "M.e.", "Egységár",
          "Értéke"}},
        {&SzamlaCsalad::fad(),
         {"Cikkszám", "Tétel megnevezése", "Ela.me.", "M.e.", "Egységár (Ft)", "Értéke (Ft)"}}};
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.cs->fajta.toStdString());
        SzamlaListaAblak ablak(db(), b, *e.cs, {}, {});
        QTableView* racs = ablak.tetelRacs();
        QStringList cimek;
        for (int i = 0; i < racs->model()->columnCount(); ++i)
            cimek << racs->model()->headerData(i, Qt::Horizontal).toString();

        EXPECT_EQ(cimek, e.cimek);
        // The list's line grid is for display only.
        EXPECT_EQ(racs->editTriggers(), QAbstractItemView::NoEditTriggers);
    }
}

TEST_F(CsaladAblakTest, the_paid_date_is_chosen_in_its_edit_and_stored_when_it_is_left)
{
    auto sz = szerkeszto(SzamlaCsalad::devizas());
    sz->fej().arfolyam = 400;
    sz->tetelek() = {tetel("", 1, 10, false)};
    ASSERT_TRUE(sz->ok());
    SzamlaListaAblak ablak(db(), b, SzamlaCsalad::devizas(), {}, {});
    ablak.show();
    ablak.lapok()->setCurrentIndex(SzamlaListaAblak::Penzugyi);
    // This button opens and closes the paid-date edit.
    QPushButton* gomb = ablak.gomb(QStringLiteral("Az átutalás beérk."));
    ASSERT_TRUE(gomb);
    auto* datum = ablak.fizetesDatum();
    ASSERT_TRUE(datum);
    const auto teljesitve = [&] {
        return ertek(QStringLiteral("SELECT TELJESITVE FROM mszkifej_valuta WHERE id = ?"),
                     {sz->fej().id})
            .toDate();
    };

    gomb->click();
    EXPECT_TRUE(datum->isVisible());
    EXPECT_EQ(datum->datum(), QDate::currentDate()); // nothing stored yet: today
    EXPECT_FALSE(teljesitve().isValid());
    datum->setDatum(QDate(2024, 4, 2));
    // Return stores the date and hides the edit.
    QTest::keyClick(datum, Qt::Key_Return);

    EXPECT_FALSE(datum->isVisible());
    EXPECT_EQ(teljesitve(), QDate(2024, 4, 2));
    gomb->click();
    EXPECT_EQ(datum->datum(), QDate(2024, 4, 2));
    gomb->click(); // closes it again, the date unchanged
    EXPECT_FALSE(datum->isVisible());
    EXPECT_EQ(teljesitve(), QDate(2024, 4, 2));
}

TEST_F(CsaladAblakTest, the_reverse_charge_paid_date_is_shown_only_and_keeps_the_delivery_date)
{
    auto sz = szerkeszto(SzamlaCsalad::fad());
    sz->fej().fizmod = QStringLiteral("Készpénz");
    sz->fej().teljDat = QDate(2024, 3, 1);
    sz->tetelek() = {tetel("", 1, 10, false)};
    ASSERT_TRUE(sz->ok());
    const auto teljesitve = [&] {
        return ertek(QStringLiteral("SELECT TELJESITVE FROM mszkifej_fafa WHERE id = ?"),
                     {sz->fej().id})
            .toDate();
    };
    ASSERT_EQ(teljesitve(), QDate(2024, 3, 1)); // a cash invoice: the delivery date
    SzamlaListaAblak ablak(db(), b, SzamlaCsalad::fad(), {}, {});
    ablak.show();
    ablak.lapok()->setCurrentIndex(SzamlaListaAblak::Penzugyi);
    QPushButton* gomb = ablak.gomb(QStringLiteral("T"));
    ASSERT_TRUE(gomb);
    auto* datum = ablak.fizetesDatum();
    ASSERT_TRUE(datum);

    gomb->click();
    EXPECT_TRUE(datum->isVisible());
    EXPECT_EQ(datum->datum(), QDate(2024, 3, 1));
    // Read-only here: neither Return nor lista().fizetve stores a date put into it.
    EXPECT_TRUE(datum->isReadOnly());
    datum->setDatum(QDate(2024, 4, 2)); // even a date put into it is not stored
    QTest::keyClick(datum, Qt::Key_Return);
    EXPECT_FALSE(datum->isVisible());
    EXPECT_EQ(teljesitve(), QDate(2024, 3, 1));
    ablak.lista().fizetve(QDate(2024, 4, 2));
    EXPECT_EQ(teljesitve(), QDate(2024, 3, 1));

    // an older row without the date shows today, and still nothing is written
    db().exec(QStringLiteral("UPDATE mszkifej_fafa SET TELJESITVE = NULL WHERE id = ?"),
              {sz->fej().id});
    // Reloads the headers so the list sees the cleared date.
    ablak.lista().fejek().frissit();
    gomb->click();
    EXPECT_EQ(datum->datum(), QDate::currentDate());
    gomb->click();
    EXPECT_FALSE(teljesitve().isValid());
}

} // namespace

TEST_F(CsaladAblakTest, the_vat_rate_typed_on_a_line_is_a_whole_percent_in_every_family)
{
    struct Eset {
        const char* beirt;
        bool elfogadva;
        double afa; ///< the line's rate afterwards
    };
    // The cases run in order on one editor line: only whole percents from 0 to 100 are taken, and
    // a refused value leaves the last accepted rate, 5, on the line and shows the kHibas message.
    const Eset esetek[] = {{"5", true, 5},    {"27,5", false, 5}, {"12.5", false, 5},
                           {"0,1", false, 5}, {"101", false, 5},  {"100", true, 100},
                           {"0", true, 0}};
    // the reverse-charge line has no rate column to type into
    for (const SzamlaCsalad* c : {&SzamlaCsalad::belfoldi(), &SzamlaCsalad::devizas()}) {
        SCOPED_TRACE(c->fejTabla.toStdString());
        auto sz = szerkeszto(*c);
        SzamlaSzerkesztoAblak ablak(*sz, {});
        kozos::windows::TetelModell* m = ablak.racs()->modell();
        const QModelIndex afa = m->index(0, m->oszlop(QStringLiteral("AFA")));
        for (const Eset& e : esetek) {
            SCOPED_TRACE(e.beirt);
            // Messages are cleared so each case checks only its own.
            uzenetek.clear();

            // setData returns whether the typed rate was accepted.
            EXPECT_EQ(m->setData(afa, QString::fromUtf8(e.beirt), Qt::EditRole), e.elfogadva);

            EXPECT_EQ(sz->tetelek()[0].afa, e.afa);
            EXPECT_EQ(uzenetek.texts(),
                      e.elfogadva ? QStringList()
                                  : QStringList{QString::fromUtf8(kozos::AfaKulcsSzabaly::kHibas)});
        }
    }
}
