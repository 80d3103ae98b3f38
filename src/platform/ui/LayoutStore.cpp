/*
 * Stores byte-array layout states in an INI file whose path is held in a function-local static.
 * Each call opens a fresh QSettings on that path. While the path is empty, save, load and clear do
 * nothing.
 */
#include "platform/ui/LayoutStore.h"

#include <QFile>
#include <QSettings>

namespace platform::ui {

namespace {
QString& path()
{
    static QString p;
    return p;
}
} // namespace

void LayoutStore::setFile(const QString& p)
{
    path() = p;
}

QString LayoutStore::file()
{
    return path();
}

void LayoutStore::save(const QString& key, const QByteArray& state)
{
    if (path().isEmpty())
        return;
    QSettings s(path(), QSettings::IniFormat);
    // The value reaches the file once the QSettings object is destroyed at the end of the
    // function.
    s.setValue(key, state);
}

QByteArray LayoutStore::load(const QString& key)
{
    if (path().isEmpty())
        return {};
    const QSettings s(path(), QSettings::IniFormat);
    return s.value(key).toByteArray();
}

void LayoutStore::clear()
{
    // Removes the whole file, so every key is dropped at once.
    if (!path().isEmpty())
        QFile::remove(path());
}

} // namespace platform::ui
