#include "app/windows/Stilusok.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

namespace app {

namespace {

struct Szinek {
    const char* nev;
    const char* alap;   // window background
    const char* mezo;   // edit and grid background
    const char* kiemeles;
    const char* szoveg;
};

// Colour schemes over the Fusion style; the first is the program's default look.
const Szinek kSemak[] = {
    {"Emerald Light Slate", "#e8eef0", "#ffffff", "#2e8b57", "#1d2a30"},
    {"Ocean Blue", "#e6eef7", "#ffffff", "#1f6fb2", "#102030"},
    {"Sand Beige", "#f3efe6", "#fffdf8", "#b5832a", "#2b2418"},
    {"Graphite Dark", "#2b2f33", "#1e2124", "#3d8fd1", "#e6e6e6"},
};

// Greyed: most of the way from the text colour to what it stands on, yet still readable.
QColor halvany(const QColor& szoveg, const QColor& hatter)
{
    constexpr double kSuly = 0.4;
    const auto kever = [](int a, int b) { return qRound(kSuly * a + (1 - kSuly) * b); };
    return QColor(kever(szoveg.red(), hatter.red()), kever(szoveg.green(), hatter.green()),
                  kever(szoveg.blue(), hatter.blue()));
}

QPalette paletta(const Szinek& s)
{
    const QColor alap(QString::fromLatin1(s.alap));
    const QColor mezo(QString::fromLatin1(s.mezo));
    const QColor kiemeles(QString::fromLatin1(s.kiemeles));
    const QColor szoveg(QString::fromLatin1(s.szoveg));
    const QColor gomb = alap.lighter(103);
    // Built from the scheme's own colours: a default QPalette would carry over the shades of
    // whichever style was applied before.
    QPalette p(gomb, alap);
    p.setColor(QPalette::Window, alap);
    p.setColor(QPalette::WindowText, szoveg);
    p.setColor(QPalette::Base, mezo);
    p.setColor(QPalette::AlternateBase, alap);
    p.setColor(QPalette::Text, szoveg);
    p.setColor(QPalette::Button, gomb);
    p.setColor(QPalette::ButtonText, szoveg);
    p.setColor(QPalette::Highlight, kiemeles);
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, mezo);
    p.setColor(QPalette::ToolTipText, szoveg);
    p.setColor(QPalette::PlaceholderText, halvany(szoveg, mezo));

    // Without these a disabled button or menu entry looks exactly like an enabled one.
    const QColor tiltottKiemeles = halvany(kiemeles, alap);
    p.setColor(QPalette::Disabled, QPalette::WindowText, halvany(szoveg, alap));
    p.setColor(QPalette::Disabled, QPalette::Text, halvany(szoveg, alap));
    p.setColor(QPalette::Disabled, QPalette::Base, alap);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, halvany(szoveg, gomb));
    p.setColor(QPalette::Disabled, QPalette::Highlight, tiltottKiemeles);
    p.setColor(QPalette::Disabled, QPalette::HighlightedText, halvany(szoveg, tiltottKiemeles));
    return p;
}

} // namespace

QStringList Stilusok::nevek()
{
    QStringList out;
    for (const Szinek& s : kSemak)
        out << QString::fromLatin1(s.nev);
    out << QStyleFactory::keys();
    return out;
}

bool Stilusok::alkalmaz(const QString& nev)
{
    for (const Szinek& s : kSemak) {
        if (nev == QLatin1String(s.nev)) {
            QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
            QApplication::setPalette(paletta(s));
            return true;
        }
    }
    if (!QStyleFactory::keys().contains(nev))
        return false;
    QStyle* stilus = QStyleFactory::create(nev);
    if (!stilus)
        return false;
    QApplication::setStyle(stilus);
    QApplication::setPalette(stilus->standardPalette());
    return true;
}

} // namespace app
