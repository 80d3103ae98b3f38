#pragma once

#include <QStringList>

namespace app {

/// The visual styles the program carries: Qt's own styles and colour schemes of ours.
class Stilusok {
public:
    static QStringList nevek();
    /// Applies a style to the whole program; false when there is no style of that name.
    static bool alkalmaz(const QString& nev);
};

} // namespace app
