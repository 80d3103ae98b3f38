/*
 * Sets Hungarian as the default locale, then installs Qt's own Hungarian translation. The
 * translator is parented to the application object; it is deleted at once when loading fails.
 */
#include "app/MagyarNyelv.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace app {

bool magyarNyelvBeallitasa()
{
    const QLocale magyar(QLocale::Hungarian, QLocale::Hungary);
    QLocale::setDefault(magyar);
    auto* forditas = new QTranslator(QCoreApplication::instance());
    if (!forditas->load(magyar, QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete forditas;
        return false;
    }
    return QCoreApplication::installTranslator(forditas);
}

} // namespace app
