// The invoice editors over the real catalogue as the main window wires it: where the cursor
// goes after the catalogue answered, also when the user left it without taking anything.
#include "app/windows/Fooldal.h"
#include "app/windows/SzamlazasBekotes.h"
#include "invoicing/SzamlaCsalad.h"
#include "invoicing/SzamlaLista.h"
#include "invoicing/SzamlaSzerkeszto.h"
#include "invoicing/windows/SzamlaSzerkesztoAblak.h"
#include "kozos/windows/TetelRacs.h"
#include "masterdata/Torzsek.h"
#include "masterdata/windows/KatalogusAblak.h"
#include "masterdata/windows/KatalogusAblakMunkak.h"
#include "masterdata/windows/KezeloOszlop.h"
#include "masterdata/windows/KurzorRacs.h"
#include "masterdata/windows/RegisterAblak.h"
#include "masterdata/windows/Torzsablakok.h"
#include "support/ModalValasz.h"
#include "support/ScriptedMessages.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

using invoicing::SzamlaCsalad;

namespace {

// A working directory whose installation marks a developer's machine: no daily backup at close.
QString developerDir(const QTemporaryDir& dir)
{
    QFile marker(dir.filePath("fejleszto"));
    marker.open(QIODevice::WriteOnly);
    QSettings ini(dir.filePath("muhely.ini"), QSettings::IniFormat);
    ini.setValue("mentes/fejlesztoi_jelzo", dir.filePath("fejleszto"));
    return dir.path();
}

} // namespace

class SzamlaKatalogusTest : public ::testing::Test {
protected:
    SzamlaKatalogusTest()
    {
        fooldal.kapcsolat().exec(QStringLiteral(
            "INSERT INTO cikktorzs (KOD, NEV, AFA, KESZLET, ELADAR, EGYSEGAR, MEGYSEG) "
            "VALUES ('FEK', 'Fékbetét', '27', 10, 2000, 1200, 'db')"));
        fooldal.kapcsolat().exec(QStringLiteral(
            "INSERT INTO munkatorzs (KOD, AGCIKKSZAM, NEV, AFA, KESZLET, MEGYSEG, ELADAR) "
            "VALUES ('CSERE', 'FEK', 'Fékbetét csere', '27', 2, 'óra', 8000)"));
    }

    ScriptedMessages uzenetek;
    QTemporaryDir dir;
    app::Fooldal fooldal{developerDir(dir)};
};

// The page the user leaves the catalogue on decides where the cursor goes: the answer of the
// real catalogue, a cancelled one included, reaches the editor with its page.
TEST_F(SzamlaKatalogusTest, the_editor_goes_on_by_the_page_the_catalogue_was_left_on)
{
    masterdata::windows::KatalogusAblak& katalogus = fooldal.torzsablakok().katalogus();
    struct Eset {
        const SzamlaCsalad* cs;
        bool munkaLap; ///< the labour grid had the focus last
        bool valaszt;  ///< "OK" rather than "Mégse"
        const char* oszlop; ///< the line field selected afterwards
        const char* cikkszam; ///< the line's code afterwards
    };
    const auto* bsz = &SzamlaCsalad::belfoldi();
    const auto* dev = &SzamlaCsalad::devizas();
    const auto* fad = &SzamlaCsalad::fad();
    const Eset esetek[] = {
        {bsz, false, false, "KESZLET", ""},    // cancelled: the quantity of the same line
        {bsz, true, false, "KESZLET", ""},
        {bsz, false, true, "KESZLET", "FEK"},
        {dev, true, false, "AFA", ""},         // the labour page, nothing taken: the VAT
        {dev, true, true, "AFA", "CSERE"},
        {dev, false, false, "CIKKSZAM", ""},   // the parts page, nothing taken: stays
        {fad, true, false, "KESZLET", ""},     // nothing taken, nothing refused
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.cs->fajta.toStdString() + (e.munkaLap ? " munka" : " anyag")
                     + (e.valaszt ? " OK" : " Mégse"));
        invoicing::SzamlaLista lista(fooldal.kapcsolat(), fooldal.beallitasok(), *e.cs);
        auto sz = lista.uj(QDate(2024, 3, 5));
        invoicing::windows::SzamlaValasztok valasztok = app::szamlaValasztok(fooldal);
        // the customer picker a new invoice starts with is not what this test looks at
        valasztok.vevo = {};
        invoicing::windows::SzamlaSzerkesztoAblak ablak(*sz, valasztok);
        ablak.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ablak));
        kozos::windows::TetelRacs* racs = ablak.racs();
        racs->setFocus();
        racs->kijeloles(0, racs->modell()->oszlop(QStringLiteral("CIKKSZAM")));
        uzenetek.clear();

        modalValasz([&] {
            ASSERT_EQ(QApplication::activeModalWidget(), &katalogus);
            if (e.munkaLap)
                katalogus.munkaSav()->DBGrid2()->setFocus(Qt::MouseFocusReason);
            QApplication::processEvents();
            ASSERT_EQ(katalogus.valaszSzo(), QString::fromLatin1(e.munkaLap ? "munka" : "anyag"));
            QTest::mouseClick(e.valaszt ? katalogus.kilepes() : katalogus.kezelo()->megse,
                              Qt::LeftButton);
        });
        QTest::keyClick(racs, Qt::Key_Return);
        QApplication::processEvents();

        EXPECT_EQ(racs->sor(), 0);
        EXPECT_EQ(racs->oszlop(), racs->modell()->oszlop(QString::fromLatin1(e.oszlop)));
        EXPECT_EQ(sz->tetelek()[0].cikkszam, QString::fromLatin1(e.cikkszam));
        EXPECT_TRUE(uzenetek.texts().isEmpty()) << uzenetek.texts().join(u'|').toStdString();
        // the search box is left empty for the next pick
        EXPECT_TRUE(katalogus.betuk().isEmpty()) << katalogus.betuk().toStdString();
        ablak.megszakitas();
    }
}

// A new invoice starts with the customer picker; cancelled after the user moved in the
// register, the domestic editor puts the register back, the other two leave it there.
TEST_F(SzamlaKatalogusTest, a_cancelled_customer_pick_leaves_the_register_as_the_family_says)
{
    fooldal.kapcsolat().exec(QStringLiteral(
        "INSERT INTO ugyfelek (KOD, NEV1) VALUES ('00001', 'Első Ede'), ('00002', 'Második Mária')"));
    masterdata::Kurzor& vevok = fooldal.torzsek().kurzor(masterdata::Torzs::Ugyfelek);
    masterdata::windows::RegisterAblak& regiszter =
        fooldal.torzsablakok().ablak(masterdata::Torzs::Ugyfelek);
    for (const SzamlaCsalad* cs :
         {&SzamlaCsalad::belfoldi(), &SzamlaCsalad::devizas(), &SzamlaCsalad::fad()}) {
        SCOPED_TRACE(cs->fajta.toStdString());
        vevok.frissit();
        ASSERT_TRUE(vevok.keresPontosan(QStringLiteral("KOD"), QStringLiteral("00001")));
        invoicing::SzamlaLista lista(fooldal.kapcsolat(), fooldal.beallitasok(), *cs);
        auto sz = lista.uj(QDate(2024, 3, 5));
        invoicing::windows::SzamlaSzerkesztoAblak ablak(*sz, app::szamlaValasztok(fooldal));
        bool nyitva = false;
        modalValasz([&] {
            nyitva = QApplication::activeModalWidget() == &regiszter;
            vevok.keresPontosan(QStringLiteral("KOD"), QStringLiteral("00002"));
            QTest::mouseClick(regiszter.kezelo()->megse, Qt::LeftButton);
        });

        ablak.show();
        QTRY_VERIFY(nyitva);
        QApplication::processEvents();

        EXPECT_TRUE(sz->fej().avkod.isEmpty());
        EXPECT_EQ(vevok.kod(), cs->vevoElvetveVisszaall ? "00001" : "00002");
        ablak.megszakitas();
    }
}

// Each opening of the customer picker from an invoice editor sets the register's search box:
// the invoice's customer for a modification or a storno, empty otherwise, so that the "xxx"
// an earlier cancel left there never takes the first key typed.
TEST_F(SzamlaKatalogusTest, the_customer_picker_opens_with_the_search_box_the_editor_sets)
{
    fooldal.kapcsolat().exec(QStringLiteral(
        "INSERT INTO ugyfelek (KOD, NEV1) VALUES ('00001', 'Első Ede'), ('00002', 'Második Mária')"));
    masterdata::windows::RegisterAblak& regiszter =
        fooldal.torzsablakok().ablak(masterdata::Torzs::Ugyfelek);
    struct Eset {
        const char* muvelet;
        double szamlft;
        const char* nyitaskor;    ///< the search box when the picker opens the second time
        const char* gepelesUtan;  ///< the box and the customer after the key '0'
    } esetek[] = {
        {"INS", 1000, "", "0=00001"},
        {"MOD", 1000, "00002", "=00002"},    // the code and the key match nothing: dropped
        {"INSST", -1000, "00002", "=00002"}, // a storno
        {"INS", -1000, "00002", "=00002"},
    };
    for (const SzamlaCsalad* cs :
         {&SzamlaCsalad::belfoldi(), &SzamlaCsalad::devizas(), &SzamlaCsalad::fad()}) {
        for (const Eset& e : esetek) {
            SCOPED_TRACE(cs->fajta.toStdString() + ' ' + e.muvelet);
            invoicing::SzamlaFej fej;
            fej.avkod = QStringLiteral("00002");
            fej.datum = fej.teljDat = fej.fizHat = QDate(2024, 3, 5);
            fej.szamlft = e.szamlft;
            // the amount comes from the lines: a storno's are negative
            invoicing::SzamlaTetel tetel;
            tetel.nev = QStringLiteral("Fékbetét");
            tetel.keszlet = e.szamlft < 0 ? -1 : 1;
            tetel.egysegar = std::abs(e.szamlft);
            invoicing::SzamlaSzerkeszto sz(fooldal.kapcsolat(), fooldal.beallitasok(), *cs,
                                           QString::fromLatin1(e.muvelet), fej, {tetel});
            invoicing::windows::SzamlaSzerkesztoAblak ablak(sz, app::szamlaValasztok(fooldal));
            QString elsoNyitaskor;
            modalValasz([&] {
                elsoNyitaskor = regiszter.betuk();
                QTest::mouseClick(regiszter.kezelo()->megse, Qt::LeftButton);
            });
            ablak.vevoValasztas();
            const QString megszakitva = regiszter.betuk();
            QString nyitaskor;
            QString gepelesUtan;
            modalValasz([&] {
                nyitaskor = regiszter.betuk();
                QTest::keyClick(regiszter.racs(), '0');
                gepelesUtan = regiszter.betuk() + '=' + regiszter.kurzor().kod();
                QTest::mouseClick(regiszter.kezelo()->megse, Qt::LeftButton);
            });

            ablak.vevoValasztas();

            EXPECT_EQ(elsoNyitaskor.toStdString(), e.nyitaskor);
            EXPECT_EQ(megszakitva.toStdString(), "xxx");
            EXPECT_EQ(nyitaskor.toStdString(), e.nyitaskor);
            EXPECT_EQ(gepelesUtan.toStdString(), e.gepelesUtan);
            ablak.megszakitas();
        }
    }
}
