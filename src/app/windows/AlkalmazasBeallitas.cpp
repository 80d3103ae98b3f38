/*
 * Implements the single setup call that main makes right after constructing QApplication. The name
 * goes through the static setter and the remaining steps through shared helpers.
 */
#include "app/windows/AlkalmazasBeallitas.h"

#include "app/MagyarNyelv.h"
#include "kozos/windows/UzenetAblak.h"
#include "platform/ui/ButtonEnter.h"

#include <QApplication>

namespace app {

void alkalmazasBeallitasa(QApplication& alkalmazas)
{
    QApplication::setApplicationName(QStringLiteral("muhely"));
    platform::ui::pressFocusedButtonsOnEnter(alkalmazas);
    magyarNyelvBeallitasa();
    kozos::uzenetablakokTelepitese();
}

} // namespace app
