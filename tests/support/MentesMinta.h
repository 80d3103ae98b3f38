#pragma once

#include "platform/db/Connection.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

// Shared fixtures of the backup and restore tests.

/// Three rows in every table of the database: Hungarian letters, quotes, backslashes, line
/// breaks, NULLs, long texts, fractional and extreme numbers, dates and every byte in blobs.
void mindenTablabaSorok(platform::db::Connection& db);

/// Per table: its CREATE TABLE text, row count, CHECKSUM TABLE and a hash of its rows in
/// primary key order, as one comparable text.
QMap<QString, QString> adatbazis_allapot(platform::db::Connection& db);

/// Databases whose name begins with `elotag` (leftovers of a restore).
QStringList adatbazisok(platform::db::Connection& db, const QString& elotag);

/// A zip archive of the given entries; the entry named `link` is marked a symbolic link.
void zip_keszites(const QString& utvonal, const QList<QPair<QString, QByteArray>>& bejegyzesek,
                  const QString& link = {});
