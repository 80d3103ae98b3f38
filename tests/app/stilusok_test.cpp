/*
 * Checks that every style app::Stilusok offers draws disabled buttons and menu entries greyed,
 * measured both from palette colours and from rendered pixels, and that the program's own colour
 * schemes grey every text role in their Disabled group. Contrast is the straight-line distance of
 * two colours in RGB space, and szurke decides what counts as greyed.
 */
#include "app/windows/Stilusok.h"

#include <QAction>
#include <QApplication>
#include <QHash>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QStyleFactory>

#include <gtest/gtest.h>

#include <cmath>

namespace {

double tavolsag(const QColor& a, const QColor& b)
{
    // Black to white, for example, gives sqrt(3·255²) ≈ 441.7, the largest possible value.
    return std::hypot(a.red() - b.red(), a.green() - b.green(), a.blue() - b.blue());
}

// How far the text drawn in a part of a picture stands out from that part's commonest colour.
double tintaKontraszt(const QImage& kep, const QRect& resz)
{
    QHash<QRgb, int> darab;
    for (int y = resz.top(); y <= resz.bottom(); ++y)
        for (int x = resz.left(); x <= resz.right(); ++x)
            ++darab[kep.pixel(x, y)];
    // The commonest colour in the area is taken as its background; on a tie the one met first in
    // hash order wins.
    QRgb hatter = 0;
    int legtobb = 0;
    for (auto it = darab.cbegin(); it != darab.cend(); ++it)
        if (it.value() > legtobb) {
            legtobb = it.value();
            hatter = it.key();
        }
    double kontraszt = 0;
    // The result is the distance of the farthest colour from the background, the strongest ink
    // pixel, so lighter antialiased edge pixels do not lower it.
    for (auto it = darab.cbegin(); it != darab.cend(); ++it)
        kontraszt = std::max(kontraszt, tavolsag(QColor(it.key()), QColor(hatter)));
    return kontraszt;
}

// Greyed means: clearly fainter than the enabled text, yet not gone.
void szurke(double engedelyezett, double tiltott)
{
    // With an enabled contrast of 400, for example, the disabled one must lie between 40 and 300.
    EXPECT_LT(tiltott, 0.75 * engedelyezett) << engedelyezett << " / " << tiltott;
    EXPECT_GT(tiltott, 40) << engedelyezett << " / " << tiltott;
}

QImage gombKep(const QString& felirat, bool engedelyezett)
{
    QPushButton gomb(felirat);
    gomb.setEnabled(engedelyezett);
    gomb.setFixedSize(160, 40);
    // Renders the widget into an image without showing it on screen.
    return gomb.grab().toImage();
}

} // namespace

TEST(Stilusok, every_style_draws_disabled_buttons_and_menu_entries_greyed)
{
    for (const QString& nev : app::Stilusok::nevek()) {
        SCOPED_TRACE(nev.toStdString());
        ASSERT_TRUE(app::Stilusok::alkalmaz(nev));

        QPushButton be(QStringLiteral("Számlázás"));
        QPushButton ki(QStringLiteral("Számlázás"));
        ki.setEnabled(false);
        const auto szovegKontraszt = [](const QPushButton& g) {
            return tavolsag(g.palette().color(g.foregroundRole()),
                            g.palette().color(g.backgroundRole()));
        };
        szurke(szovegKontraszt(be), szovegKontraszt(ki));

        // A 6-pixel inset keeps the button's frame out, so only its face and label are measured.
        const QRect belso = QRect(0, 0, 160, 40).adjusted(6, 6, -6, -6);
        szurke(tintaKontraszt(gombKep(QStringLiteral("Számlázás"), true), belso),
               tintaKontraszt(gombKep(QStringLiteral("Számlázás"), false), belso));

        QMenu menu;
        QAction* engedelyezett = menu.addAction(QStringLiteral("Munkalapok"));
        QAction* tiltott = menu.addAction(QStringLiteral("Munkalapok"));
        tiltott->setEnabled(false);
        // Lays out the menu so that actionGeometry gives the real rectangles before the grab.
        menu.adjustSize();
        const QImage kep = menu.grab().toImage();
        szurke(tintaKontraszt(kep, menu.actionGeometry(engedelyezett)),
               tintaKontraszt(kep, menu.actionGeometry(tiltott)));
    }
}

TEST(Stilusok, our_colour_schemes_grey_every_kind_of_disabled_text)
{
    struct Eset {
        QPalette::ColorRole szoveg;
        QPalette::ColorRole hatter;
    };
    const Eset esetek[] = {{QPalette::WindowText, QPalette::Window},
                           {QPalette::Text, QPalette::Base},
                           {QPalette::ButtonText, QPalette::Button},
                           {QPalette::HighlightedText, QPalette::Highlight}};
    for (const QString& nev : app::Stilusok::nevek()) {
        // Qt's built-in styles are skipped; only the program's own schemes are checked here.
        if (QStyleFactory::keys().contains(nev))
            continue;
        ASSERT_TRUE(app::Stilusok::alkalmaz(nev));
        const QPalette p = QApplication::palette();
        for (const Eset& e : esetek) {
            SCOPED_TRACE(nev.toStdString() + " " + std::to_string(e.szoveg));
            szurke(tavolsag(p.color(QPalette::Active, e.szoveg), p.color(QPalette::Active, e.hatter)),
                   tavolsag(p.color(QPalette::Disabled, e.szoveg),
                            p.color(QPalette::Disabled, e.hatter)));
        }
    }
}
