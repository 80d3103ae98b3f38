/*
 * Each register item of the main menu is found by its exact caption, checked as enabled and
 * triggered, and the register window it opens is inspected while it is the active modal widget.
 * The callback passed to modalValasz records the window's object name and the breadcrumb text
 * shown at that moment, then presses the cancel button, so trigger returns and the breadcrumb can
 * be checked again. ScriptedMessages and a temporary folder are fields of the fixture, so every
 * test gets its own main window over a fresh folder.
 */
#include "masterdata/windows/KezeloOszlop.h"
#include "masterdata/windows/RegisterAblak.h"
#include "app/windows/Fooldal.h"
#include "support/ModalValasz.h"
#include "support/ScriptedMessages.h"
#include "TorzsAdatok.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Compares the caption exactly, so the & mnemonic marker must be part of the searched text; gives
// nullptr when no action of the window matches.
QAction* menupont(QWidget* ablak, const QString& felirat)
{
    for (QAction* a : ablak->findChildren<QAction*>()) {
        if (a->text() == felirat)
            return a;
    }
    return nullptr;
}

} // namespace

class MenuTest : public ::testing::Test {
protected:
    ScriptedMessages uzenetek;
    QTemporaryDir mappa;
    // Declared after mappa on purpose: members are built in declaration order, so the folder
    // exists before its path is handed to the main window.
    app::Fooldal fooldal{mappa.path()};
};

TEST_F(MenuTest, the_main_menu_opens_each_register_with_its_breadcrumb_text)
{
    ASSERT_TRUE(fooldal.beallitasok().sikeres_indulas);
    struct Eset {
        const char* menupont;
        const char* ablak;
        const char* muveletsor;
    } esetek[] = {
        {"&Települések", "TFvarosok", "->"},
        {"Országok", "Tforszagok", "->"},
        {"&ITJ SZTJ VTSZ számok", "TFitjsztj", "->"},
        {"Gyártmányok", "Tgyartok", "->Gyártók törzs ->"},
        {"Tipusok és megnevezéseik", "Ttipusok", "->Tipusok törzs ->"},
        {"Szinkódok", "Tszinkodok", "->Színkódok ->"},
        {"Dolgozók", "Tdolgozok", "->Dolgozók ->"},
        {"Számla szövegek", "Tszamlaszovegek", "->Számla szövegek ->"},
        {"0%-os ÁFa kulcsok", "TFafakulcsok", "->"},
        {"&Vásárló Ügyfelek", "Tfugyfelek", "->"},
        {"Eladó ügyfelek", "Teladok", "->Ügyféltörzs ->"},
        {"Autók", "JarmuAblak", "->Jármüvek ->"},
    };
    for (const Eset& e : esetek) {
        QAction* a = menupont(&fooldal, QString::fromUtf8(e.menupont));
        ASSERT_NE(a, nullptr) << e.menupont;
        EXPECT_TRUE(a->isEnabled()) << e.menupont;
        QString nyitott;
        QString sor;
        // The callback reads activeModalWidget and casts it to a register window, so it is
        // expected to run while the opened window is modal; a failed cast stops only this callback
        // through ASSERT_NE.
        modalValasz([&] {
            auto* ablak = qobject_cast<masterdata::windows::RegisterAblak*>(
                QApplication::activeModalWidget());
            ASSERT_NE(ablak, nullptr);
            nyitott = ablak->objectName();
            sor = fooldal.muveletsor().szoveg();
            // Cancelling closes the register, which lets trigger return and the loop move on to
            // the next item.
            ablak->kezelo()->megse->click();
        });

        a->trigger();

        EXPECT_EQ(nyitott, QString::fromLatin1(e.ablak));
        EXPECT_EQ(sor, QString::fromUtf8(e.muveletsor));
        // Once the register has closed, the breadcrumb is back to the bare arrow, whatever the
        // register had added.
        EXPECT_EQ(fooldal.muveletsor().szoveg(), "->");
    }
}
