/*
 * Turns off default and auto-default on a window's push buttons, keeping only the chosen one.
 */
#include "kozos/windows/Alapgomb.h"

#include <QPushButton>

namespace kozos {

void alapgombBeallitasa(QWidget* ablak, QPushButton* alap)
{
    for (QPushButton* gomb : ablak->findChildren<QPushButton*>()) {
        gomb->setAutoDefault(false);
        gomb->setDefault(gomb == alap);
    }
}

} // namespace kozos
