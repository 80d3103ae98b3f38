#pragma once

#include "platform/db/Connection.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

namespace kozos {

/// Writes rows of one of the program's tables from a fixed column list (never user text):
/// a row appended, a row changed by its identity `id`, and the widths of the text columns
/// that the values must fit. Runs inside the caller's transaction.
class SorIras {
public:
    using Mezok = QList<QPair<QString, QVariant>>;

    SorIras(platform::db::Connection& db, QString tabla) : m_db(db), m_tabla(std::move(tabla)) {}

    /// Appends a row with these columns; returns its `id`.
    qlonglong beszuras(const Mezok& mezok);
    /// Writes these columns into the row `id`.
    void modositas(qlonglong id, const Mezok& mezok);
    /// Width of a text column in characters (0 when it is not text), as the database the
    /// connection uses has it now.
    int hossz(const QString& oszlop);
    /// The first text value longer than its column (empty when every one fits).
    QString tulHosszuOszlop(const Mezok& mezok);

private:
    platform::db::Connection& m_db;
    QString m_tabla;
};

} // namespace kozos
