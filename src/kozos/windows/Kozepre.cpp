/*
 * Centres a window on the primary screen's available area; with no primary screen, the window
 * stays where it was.
 */
#include "kozos/windows/Kozepre.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace kozos {

void kepernyoKozepere(QWidget* ablak)
{
    if (const QScreen* kepernyo = QGuiApplication::primaryScreen()) {
        // frameGeometry includes the window frame, so the whole outer frame is centred, not just
        // the client area.
        QRect hely = ablak->frameGeometry();
        hely.moveCenter(kepernyo->availableGeometry().center());
        ablak->move(hely.topLeft());
    }
}

} // namespace kozos
