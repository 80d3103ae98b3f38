#pragma once

#include <QByteArray>

class QIODevice;

namespace platform::db {

/// Reads an SQL script statement by statement from a device, in blocks, never as a whole.
/// A statement ends at a ';' outside quotes, backticks and comments. Comments ("-- ", "#",
/// "/* */") are dropped; the executable comments of MySQL dumps ("/*!40101 ... */") are kept.
class SqlScriptReader {
public:
    explicit SqlScriptReader(QIODevice& be) : m_be(be) {}

    /// The next statement without its ';' (also an unfinished last one); false at the end.
    bool next(QByteArray& statement);

private:
    bool toltes();

    QIODevice& m_be;
    QByteArray m_puffer;
    qsizetype m_pos = 0;
    bool m_vege = false;
};

} // namespace platform::db
