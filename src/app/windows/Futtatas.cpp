#include "app/windows/Futtatas.h"

#include "app/windows/Cimlap.h"
#include "app/windows/Fooldal.h"
#include "platform/ui/Messages.h"

#include <QApplication>
#include <QStyleFactory>

namespace app {

int futtatas(const QString& munkakonyvtar)
{
    auto* cimlap = new Cimlap(munkakonyvtar);
    cimlap->show();
    QApplication::processEvents();
    if (QStyle* stilus = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(stilus);

    Fooldal fooldal(munkakonyvtar);
    delete cimlap;
    // A failed start-up ends here with its message; nothing may be written after it.
    if (!fooldal.beallitasok().sikeres_indulas) {
        platform::ui::error(fooldal.inditas().hibaUzenet());
        return 1;
    }
    fooldal.show();
    return QApplication::exec();
}

} // namespace app
