#pragma once

#include <QList>
#include <QString>

namespace platform::zip {

/// The largest entry extracted unless the caller names another limit: 2 GiB.
constexpr qint64 kMaxEntrySize = qint64(2) << 30;

/// One entry of an archive as its central directory lists it.
struct Entry {
    QString name;
    qint64 size = 0; ///< uncompressed
    bool deflated = false;
    bool link = false; ///< a symbolic link (Unix attributes)
};

/// Writes a new archive at `archivePath` whose only entry `entryName` holds the file
/// `sourcePath`, compressed with deflate. The file is read while the archive is written, never
/// as a whole. The archive is built under a temporary name beside the target and replaces an
/// existing archive only when it is complete. Throws Error.
void writeSingleEntry(const QString& archivePath, const QString& entryName,
                      const QString& sourcePath);

/// The entries of an archive. Throws Error when it cannot be read.
QList<Entry> entries(const QString& archivePath);

/// True when an entry of this name, extracted into a folder, stays inside it:
/// no "..", no absolute path, no drive.
bool isSafeEntryName(const QString& name);

/// Extracts the one entry named exactly `entryName` into the file `targetPath` and nothing
/// else. Refuses an archive in which any entry has an unsafe name (isSafeEntryName) or is a
/// link, and an entry larger than `maxSize` bytes before anything is written; the extraction
/// stops as soon as the entry gives more bytes than it declares. The entry's checksum is
/// verified; on failure the partly written target is removed.
/// Returns the number of entries of the archive. Throws Error.
int extractEntry(const QString& archivePath, const QString& entryName, const QString& targetPath,
                 qint64 maxSize = kMaxEntrySize);

} // namespace platform::zip
