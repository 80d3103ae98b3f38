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

QPalette paletta(const Szinek& s)
{
    QPalette p;
    const QColor alap(QString::fromLatin1(s.alap));
    const QColor mezo(QString::fromLatin1(s.mezo));
    const QColor kiemeles(QString::fromLatin1(s.kiemeles));
    const QColor szoveg(QString::fromLatin1(s.szoveg));
    p.setColor(QPalette::Window, alap);
    p.setColor(QPalette::WindowText, szoveg);
    p.setColor(QPalette::Base, mezo);
    p.setColor(QPalette::AlternateBase, alap);
    p.setColor(QPalette::Text, szoveg);
    p.setColor(QPalette::Button, alap.lighter(103));
    p.setColor(QPalette::ButtonText, szoveg);
    p.setColor(QPalette::Highlight, kiemeles);
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, mezo);
    p.setColor(QPalette::ToolTipText, szoveg);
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
