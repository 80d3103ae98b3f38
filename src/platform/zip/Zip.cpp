/*
 * Wraps libzip for two jobs: writing an archive with one deflated entry, and listing or extracting
 * one entry with checks on names, links and sizes. Archive and entry handles live in unique_ptr
 * types whose deleters call zip_discard and zip_fclose, so a throw on the way out releases them.
 * Writing goes through a ".part" file that is renamed over the target only after zip_close
 * succeeds. Extraction streams in 1 MiB chunks and deletes the target when it fails. Failures are
 * reported as Error with a Hungarian message.
 */
#include "platform/zip/Zip.h"

#include "platform/zip/Error.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <zip.h>

#include <filesystem>
#include <memory>
#include <sys/stat.h>

namespace platform::zip {

namespace {

// Level 1 keeps a large dump within seconds; a higher level gains little on SQL text.
constexpr zip_uint32_t kDeflateLevel = 1;
constexpr qint64 kChunk = 1 << 20;

struct ArchiveCloser {
    // zip_discard closes without writing pending changes, so an archive dropped on an error path
    // produces no output.
    void operator()(zip_t* za) const { zip_discard(za); }
};
using ArchivePtr = std::unique_ptr<zip_t, ArchiveCloser>;

struct FileCloser {
    void operator()(zip_file_t* f) const { zip_fclose(f); }
};
using FilePtr = std::unique_ptr<zip_file_t, FileCloser>;

QString libzipText(zip_error_t* error)
{
    return QString::fromUtf8(zip_error_strerror(error));
}

QString archiveText(zip_t* za)
{
    return QString::fromUtf8(zip_strerror(za));
}

ArchivePtr openForReading(const QString& archivePath)
{
    int code = 0;
    const QByteArray path = QFile::encodeName(archivePath);
    zip_t* za = zip_open(path.constData(), ZIP_RDONLY, &code);
    if (!za) {
        // zip_open reports failure only as an integer code, which is wrapped in a libzip error
        // object just long enough to get its text.
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        const QString text = libzipText(&error);
        zip_error_fini(&error);
        throw Error(
            QStringLiteral("A tömörített állomány nem olvasható: %1\n%2").arg(archivePath, text));
    }
    return ArchivePtr(za);
}

Entry entryAt(zip_t* za, zip_uint64_t index)
{
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(za, index, ZIP_FL_ENC_GUESS, &st) != 0)
        throw Error(QStringLiteral("A tömörített állomány sérült: %1").arg(archiveText(za)));
    Entry e;
    // A missing name becomes empty and a missing size 0; an empty name is later rejected by
    // isSafeEntryName.
    e.name = QString::fromUtf8(st.name ? st.name : "");
    e.size = (st.valid & ZIP_STAT_SIZE) ? qint64(st.size) : 0;
    e.deflated = (st.valid & ZIP_STAT_COMP_METHOD) && st.comp_method == ZIP_CM_DEFLATE;
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    // Link detection trusts only Unix-made entries, whose mode bits sit in the high 16 bits of the
    // external attributes; entries from other systems keep link false.
    if (zip_file_get_external_attributes(za, index, 0, &system, &attributes) == 0 &&
        system == ZIP_OPSYS_UNIX)
        e.link = ((attributes >> 16) & S_IFMT) == S_IFLNK;
    return e;
}

QList<Entry> listOf(zip_t* za)
{
    const zip_int64_t count = zip_get_num_entries(za, 0);
    QList<Entry> out;
    for (zip_int64_t i = 0; i < count; ++i)
        out << entryAt(za, zip_uint64_t(i));
    return out;
}

void replaceFile(const QString& from, const QString& to)
{
    std::error_code ec;
    // On a failed rename, the .part file is removed so no stray temporary remains beside the
    // target.
    std::filesystem::rename(std::filesystem::path(QFile::encodeName(from).toStdString()),
                            std::filesystem::path(QFile::encodeName(to).toStdString()), ec);
    if (ec) {
        QFile::remove(from);
        throw Error(QStringLiteral("A tömörített állomány nem írható: %1\n%2")
                        .arg(to, QString::fromLocal8Bit(ec.message().c_str())));
    }
}

} // namespace

void writeSingleEntry(const QString& archivePath, const QString& entryName,
                      const QString& sourcePath)
{
    if (!QFileInfo(sourcePath).isFile())
        throw Error(QStringLiteral("Hiányzik a tömörítendő fájl: %1").arg(sourcePath));
    const QString partial = archivePath + QStringLiteral(".part");
    QFile::remove(partial);
    int code = 0;
    zip_t* raw =
        zip_open(QFile::encodeName(partial).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!raw) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        const QString text = libzipText(&error);
        zip_error_fini(&error);
        throw Error(QStringLiteral("A tömörített állomány nem hozható létre: %1\n%2")
                        .arg(archivePath, text));
    }
    ArchivePtr za(raw);
    zip_source_t* source =
        zip_source_file(za.get(), QFile::encodeName(sourcePath).constData(), 0, -1);
    if (!source)
        throw Error(QStringLiteral("A tömörítendő fájl nem olvasható: %1").arg(sourcePath));
    const zip_int64_t index = zip_file_add(za.get(), entryName.toUtf8().constData(), source,
                                           ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    // When the add fails, the source still belongs to the caller and is freed here; on success the
    // archive owns it.
    if (index < 0) {
        zip_source_free(source);
        throw Error(
            QStringLiteral("A tömörített állomány nem írható: %1").arg(archiveText(za.get())));
    }
    const int compression =
        zip_set_file_compression(za.get(), zip_uint64_t(index), ZIP_CM_DEFLATE, kDeflateLevel);
    if (compression != 0)
        throw Error(QStringLiteral("A tömörítés nem állítható be: %1").arg(archiveText(za.get())));
    // zip_close does the reading and compressing; on failure the archive is still ours to discard.
    if (zip_close(za.get()) != 0) {
        const QString text = archiveText(za.get());
        QFile::remove(partial);
        throw Error(
            QStringLiteral("A tömörített állomány nem írható: %1\n%2").arg(archivePath, text));
    }
    // A successful zip_close has already freed the archive, so the pointer is released rather than
    // discarded a second time.
    za.release();
    replaceFile(partial, archivePath);
}

QList<Entry> entries(const QString& archivePath)
{
    const ArchivePtr za = openForReading(archivePath);
    return listOf(za.get());
}

bool isSafeEntryName(const QString& name)
{
    // Rejects empty, rooted and drive-prefixed names, then splits on both slash kinds so "a/../b"
    // and "a\..\b" are caught alike; a component such as "..x" is allowed.
    if (name.isEmpty() || name.startsWith(u'/') || name.startsWith(u'\\'))
        return false;
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    if (drive.match(name).hasMatch())
        return false;
    static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
    const QStringList parts = name.split(separators);
    return !parts.contains(QStringLiteral(".."));
}

int extractEntry(const QString& archivePath, const QString& entryName, const QString& targetPath,
                 qint64 maxSize)
{
    const ArchivePtr za = openForReading(archivePath);
    const QList<Entry> all = listOf(za.get());
    qsizetype wanted = -1;
    for (qsizetype i = 0; i < all.size(); ++i) {
        // Every entry is checked, not just the wanted one, so one unsafe name or link anywhere
        // refuses the whole archive. With duplicate names, the first match wins.
        if (!isSafeEntryName(all[i].name) || all[i].link)
            throw Error(QStringLiteral("A tömörített állomány nem biztonságos bejegyzést "
                                       "tartalmaz: %1")
                            .arg(all[i].name));
        if (all[i].name == entryName && wanted < 0)
            wanted = i;
    }
    if (wanted < 0)
        throw Error(
            QStringLiteral("A tömörített állományban nincs %1 nevű bejegyzés.").arg(entryName));

    const qint64 size = all[wanted].size;
    if (size > maxSize) {
        // Sizes are shown in MiB rounded up: 3 MiB plus one byte shows as 4.
        const auto mib = [](qint64 n) { return QString::number((n + (1 << 20) - 1) >> 20); };
        throw Error(QStringLiteral("A(z) %1 bejegyzés kibontva %2 MiB, ez több a megengedett "
                                   "%3 MiB-nál.")
                        .arg(entryName, mib(size), mib(maxSize)));
    }

    FilePtr in(zip_fopen_index(za.get(), zip_uint64_t(wanted), 0));
    if (!in)
        throw Error(QStringLiteral("A(z) %1 bejegyzés nem olvasható: %2")
                        .arg(entryName, archiveText(za.get())));
    QFile out(targetPath);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw Error(QStringLiteral("A fájl nem írható: %1").arg(targetPath));
    QByteArray buffer(kChunk, Qt::Uninitialized);
    qint64 total = 0;
    QString failure;
    for (;;) {
        // One byte past the declared size is enough to know that the entry lies about it.
        const qint64 wantedBytes = qMin<qint64>(buffer.size(), size - total + 1);
        // For a declared size of 10, the first request is min(1 MiB, 11) = 11 bytes. A longer
        // entry yields 11, total passes size, and the loop stops with an error.
        const zip_int64_t n = zip_fread(in.get(), buffer.data(), zip_uint64_t(wantedBytes));
        if (n < 0) {
            failure = QStringLiteral("A(z) %1 bejegyzés sérült: %2")
                          .arg(entryName, QString::fromUtf8(zip_file_strerror(in.get())));
            break;
        }
        if (n == 0)
            break;
        if (out.write(buffer.constData(), n) != n) {
            failure = QStringLiteral("A fájl nem írható: %1").arg(targetPath);
            break;
        }
        total += n;
        if (total > size) {
            failure = QStringLiteral("A(z) %1 bejegyzés hosszabb, mint amit a tömörített "
                                     "állomány megad.")
                          .arg(entryName);
            break;
        }
    }
    // A zip_fread returning 0 before size bytes arrived means the entry is shorter than declared.
    if (failure.isEmpty() && total != size)
        failure = QStringLiteral("A(z) %1 bejegyzés csonka.").arg(entryName);
    if (failure.isEmpty() && !out.flush())
        failure = QStringLiteral("A fájl nem írható: %1").arg(targetPath);
    out.close();
    if (!failure.isEmpty()) {
        // The partly written target is deleted on every failure after it was opened, so no
        // half-extracted file is left.
        QFile::remove(targetPath);
        throw Error(failure);
    }
    // This is the count of all entries in the archive, not of those extracted.
    return int(all.size());
}

} // namespace platform::zip
