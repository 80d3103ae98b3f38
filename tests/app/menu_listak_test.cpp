/*
 * Runs list and settlement entries of the main menu and records which dialogs each one opens, in
 * order. The fixture seeds one employee, one article and one vehicle, so each register has a row
 * to pick. futtat polls for the active modal dialog, answers it according to its type, and records
 * a tag for it. Each case runs once with the pick cancelled and once with a row chosen, and checks
 * whether the "Nincs a listára kerülő tétel." message appeared.
 */
#include "app/windows/Fooldal.h"
#include "app/windows/FooldalMenu.h"
#include "kozos/windows/DatumtartomanyAblak.h"
#include "masterdata/windows/KezeloOszlop.h"
#include "masterdata/windows/RegisterAblak.h"
#include "platform/ui/ReportPreview.h"
#include "support/ScriptedMessages.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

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

const QString kNincs = QStringLiteral("Nincs a listára kerülő tétel.");

// One menu key with the expected tags for a cancelled pick and for a completed pick.
struct Eset {
    const char* kulcs;
    QStringList lepesek;       ///< the windows opened, the pick cancelled
    QStringList valasztassal;  ///< the windows opened, a row picked
};

} // namespace

class MenuListakTest : public ::testing::Test {
protected:
    MenuListakTest()
    {
        fooldal.kapcsolat().exec(QStringLiteral(
            "INSERT INTO dolgozok (KOD, NEV, JUTALEK) VALUES ('D01', 'Kiss János', 10)"));
        fooldal.kapcsolat().exec(QStringLiteral(
            "INSERT INTO cikktorzs (KOD, NEV, MEGYSEG, KESZLET) VALUES ('OLAJ', 'Motorolaj', 'l', 3)"));
        fooldal.kapcsolat().exec(QStringLiteral(
            "INSERT INTO auto (KOD, NEV, GYARTMANY) VALUES ('ABC-123', 'Octavia', 'Skoda')"));
    }

    /// Runs a menu entry, answering each window it opens: the date range is accepted, the
    /// register or catalogue picks its current row ("OK") or is cancelled, a preview is
    /// closed. Returns the windows in the order they opened.
    QStringList futtat(const char* kulcs, bool valaszt)
    {
        QStringList lepesek;
        // The poller lives only for this call. Its ticks fire inside the nested event loops of the
        // modal dialogs that trigger() opens, so each dialog is answered while trigger() is still
        // blocked.
        QTimer figyelo;
        figyelo.setInterval(20);
        QObject::connect(&figyelo, &QTimer::timeout, [&lepesek, valaszt] {
            QWidget* w = QApplication::activeModalWidget();
            // With no modal widget, or one not yet shown, nothing is done and the next tick tries
            // again.
            if (!w || !w->isVisible())
                return;
            if (auto* d = dynamic_cast<kozos::DatumtartomanyAblak*>(w)) {
                lepesek << QStringLiteral("dátum");
                d->accept();
            } else if (auto* r = dynamic_cast<masterdata::windows::RegisterAblak*>(w)) {
                lepesek << QStringLiteral("törzs");
                if (valaszt)
                    r->kezelo()->ok->click();
                else
                    r->reject();
            } else if (auto* p = dynamic_cast<platform::ui::ReportPreview*>(w)) {
                lepesek << QStringLiteral("előnézet");
                p->reject();
            } else if (auto* m = dynamic_cast<QDialog*>(w)) {
                lepesek << QString::fromLatin1(w->metaObject()->className());
                m->reject();
            }
        });
        figyelo.start();
        fooldal.menu().action(QString::fromLatin1(kulcs))->trigger();
        return lepesek;
    }

    ScriptedMessages uzenetek;
    QTemporaryDir dir;
    app::Fooldal fooldal{developerDir(dir)};
};

// In the settlement cases, cancelling the register pick ends the entry. Choosing a row leads on to
// the later steps, or to the "Nincs" message when there is nothing to print.
TEST_F(MenuListakTest, a_cancelled_pick_stops_every_report_and_a_pick_goes_on)
{
    const QStringList datumTorzs{QStringLiteral("dátum"), QStringLiteral("törzs")};
    const QStringList torzs{QStringLiteral("törzs")};
    const QStringList torzsDatum{QStringLiteral("törzs"), QStringLiteral("dátum")};
    const QStringList elonezettel = torzsDatum + QStringList{QStringLiteral("előnézet")};
    // the settlements and the lists print nothing without lines: they say so instead
    const Eset esetek[] = {
        {"Tdolgelszamolas_mktet", datumTorzs, datumTorzs},
        {"Tdolgelszamolas_szktet", datumTorzs, datumTorzs},
        {"Tdolgelszamolas_ajtet", datumTorzs, datumTorzs},
        {"Tdolgelszamolasnyom", datumTorzs, datumTorzs},
        {"Tforgalomkartonnyom", torzs, torzsDatum},
        {"Tegydolg_anyagai", torzs, elonezettel},
        {"Tegydolg_elfoglaltsaga", torzs, elonezettel},
    };
    ASSERT_TRUE(fooldal.beallitasok().sikeres_indulas);
    for (const Eset& e : esetek) {
        ASSERT_TRUE(fooldal.menu().action(QString::fromLatin1(e.kulcs))->isEnabled()) << e.kulcs;
        uzenetek.clear();

        const QStringList megszakitva = futtat(e.kulcs, false);
        // The cancelled run must stop before any report is built, so the "Nincs" message must not
        // appear.
        const bool uzenetNelkul = !uzenetek.contains(kNincs);
        const QStringList valasztva = futtat(e.kulcs, true);

        EXPECT_EQ(megszakitva, e.lepesek) << e.kulcs;
        EXPECT_TRUE(uzenetNelkul) << e.kulcs;
        EXPECT_EQ(valasztva, e.valasztassal) << e.kulcs;
        // After the pick, the "Nincs" message appears exactly when no preview opened, since a
        // settlement without lines reports that instead of previewing.
        EXPECT_EQ(uzenetek.contains(kNincs), !valasztva.contains(QStringLiteral("előnézet")))
            << e.kulcs;
    }
}

TEST_F(MenuListakTest, the_lists_ask_their_period_and_pick_and_a_cancelled_vehicle_stops_them)
{
    const QStringList datum{QStringLiteral("dátum")};
    const QStringList datumElonezet = datum + QStringList{QStringLiteral("előnézet")};
    const QStringList elonezet{QStringLiteral("előnézet")};
    const QStringList torzs{QStringLiteral("törzs")};
    const QStringList torzsElonezet = torzs + elonezet;
    const QStringList datumTorzs = datum + torzs;
    // A cancelled customer pick continues with every customer, so both runs of this entry open the
    // same date, register and preview sequence.
    const QStringList mindenVevo = torzs + datumElonezet;
    // the quote and work-sheet lists print nothing without documents: they say so instead
    const Eset esetek[] = {
        {"Tfpbeveteleknyom", datumElonezet, datumElonezet},
        {"Tfpszallitoknyom", mindenVevo, mindenVevo}, // a cancel lists every customer
        {"Tfpajanlatoknyom", datum, datum},
        {"Tmunkalapoknyom", datum, datum},
        {"Trakkeszletlist", elonezet, elonezet},
        {"Trakkeszletlisteladar", elonezet, elonezet},
        {"Tlejart_zoldkartya", datumElonezet, datumElonezet},
        {"Tlejart_muszaki", datumElonezet, datumElonezet},
        {"Tfpszamlaknyom", datumElonezet, datumElonezet},
        {"Tfpszamlaknyom_egyauto", datumTorzs, datumTorzs + elonezet},
        {"Tfpszamlaknyom_egyauto_teteles", torzs, torzsElonezet},
    };
    ASSERT_TRUE(fooldal.beallitasok().sikeres_indulas);
    for (const Eset& e : esetek) {
        ASSERT_TRUE(fooldal.menu().action(QString::fromLatin1(e.kulcs))->isEnabled()) << e.kulcs;
        uzenetek.clear();

        EXPECT_EQ(futtat(e.kulcs, false), e.lepesek) << e.kulcs;
        EXPECT_EQ(futtat(e.kulcs, true), e.valasztassal) << e.kulcs;
        // The "Nincs" message appears exactly in the cases whose chosen run opens no preview.
        EXPECT_EQ(uzenetek.contains(kNincs), !e.valasztassal.contains(QStringLiteral("előnézet")))
            << e.kulcs;
        // Only the entries whose key starts with "Trakkeszlet" ask whether the list should be in
        // alphabetical order.
        EXPECT_EQ(uzenetek.contains(QStringLiteral("ABC rendezettségben kéri a listát?")),
                  QByteArray(e.kulcs).startsWith("Trakkeszlet"))
            << e.kulcs;
    }
}
