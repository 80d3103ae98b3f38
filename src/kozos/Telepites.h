#pragma once

#include <QString>

namespace kozos {

/// Installation settings kept outside the database, in "muhely.ini" of the working directory.
/// Missing keys take the defaults below.
struct Telepites {
    QString nav_szoftver_azonosito = QStringLiteral("HU00000000MUHELY01");
    QString lekerdezett_adoszam = QStringLiteral("15789934");
    QString kezdeti_jelszo;      ///< the initial access password; empty until the installer sets it
    QString fejlesztoi_jelzo = QStringLiteral("/etc/muhely/fejlesztoi_gep"); ///< no daily backup

    static Telepites betolt(const QString& munkakonyvtar);
};

} // namespace kozos
