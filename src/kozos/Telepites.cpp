/*
 * Reads the installation settings from "muhely.ini" in the given working directory. Each value
 * read falls back to the default already held in t, so a missing file or key leaves that default
 * unchanged.
 */
#include "kozos/Telepites.h"

#include <QDir>
#include <QSettings>

namespace kozos {

Telepites Telepites::betolt(const QString& munkakonyvtar)
{
    Telepites t;
    const QSettings ini(QDir(munkakonyvtar).filePath(QStringLiteral("muhely.ini")),
                        QSettings::IniFormat);
    t.nav_szoftver_azonosito =
        ini.value(QStringLiteral("nav/szoftver_azonosito"), t.nav_szoftver_azonosito).toString();
    t.lekerdezett_adoszam =
        ini.value(QStringLiteral("nav/lekerdezett_adoszam"), t.lekerdezett_adoszam).toString();
    t.kezdeti_jelszo = ini.value(QStringLiteral("jelszo/kezdeti"), t.kezdeti_jelszo).toString();
    t.fejlesztoi_jelzo =
        ini.value(QStringLiteral("mentes/fejlesztoi_jelzo"), t.fejlesztoi_jelzo).toString();
    return t;
}

} // namespace kozos
