#include "platform/ui/ProgramPrinter.h"

#include <QCoreApplication>
#include <QPrinter>

namespace platform::ui {

namespace {
QPrinter* g_printer = nullptr;
}

QPrinter& programPrinter()
{
    if (!g_printer) {
        g_printer = new QPrinter(QPrinter::HighResolution);
        // Freed with the application object, while the print plugins are still there.
        qAddPostRoutine([] {
            delete g_printer;
            g_printer = nullptr;
        });
    }
    return *g_printer;
}

} // namespace platform::ui
