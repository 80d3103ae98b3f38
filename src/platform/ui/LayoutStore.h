#pragma once

#include <QByteArray>
#include <QString>

namespace platform::ui {

/// The saved window and grid layouts (column widths, window geometry) of the program, kept in
/// one file of the working directory. Clearing it returns every window to its design layout.
class LayoutStore {
public:
    /// Where the layouts are kept; until set, nothing is saved.
    static void setFile(const QString& path);
    static QString file();

    static void save(const QString& key, const QByteArray& state);
    /// The saved state, or empty when there is none.
    static QByteArray load(const QString& key);
    static void clear();
};

} // namespace platform::ui
