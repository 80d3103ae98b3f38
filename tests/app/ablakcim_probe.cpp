// Shows the shared windows under the program's own set-up of the application object and
// prints, for each, its caption and the name the X server holds for its window (read back
// with xprop): "CIM <caption>|<xprop's line>".
#include "app/windows/AlkalmazasBeallitas.h"
#include "app/windows/Nevjegy.h"
#include "kozos/windows/DatumtartomanyAblak.h"
#include "kozos/windows/VarakozasAblak.h"

#include <QApplication>
#include <QProcess>
#include <QTest>
#include <QTextStream>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    app::alkalmazasBeallitasa(app);
    QTextStream out(stdout);
    kozos::Beallitasok b;
    kozos::DatumtartomanyAblak datumtolig;
    app::Nevjegy nevjegy(b);
    kozos::VarakozasAblak dolgozom;
    for (QWidget* ablak : {static_cast<QWidget*>(&datumtolig), static_cast<QWidget*>(&nevjegy),
                           static_cast<QWidget*>(&dolgozom)}) {
        ablak->show();
        QTest::qWait(50);
        QProcess xprop;
        xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(ablak->winId()),
                                              QStringLiteral("_NET_WM_NAME")});
        xprop.waitForFinished(10000);
        out << "CIM " << ablak->windowTitle() << '|'
            << QString::fromUtf8(xprop.readAllStandardOutput()).trimmed() << '\n';
        ablak->hide();
    }
    return 0;
}
