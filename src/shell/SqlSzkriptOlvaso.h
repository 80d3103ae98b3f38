#pragma once

#include <QByteArray>

class QIODevice;

namespace shell {

/// Reads an SQL script statement by statement from a device, in blocks, never as a whole.
/// A statement ends at a ';' outside quotes, backticks and comments. Comments ("-- ", "#",
/// "/* */") are dropped; the executable comments of MySQL dumps ("/*!40101 ... */") are kept.
class SqlSzkriptOlvaso {
public:
    explicit SqlSzkriptOlvaso(QIODevice& be) : m_be(be) {}

    /// The next statement without its ';' (also an unfinished last one); false at the end.
    bool kovetkezo(QByteArray& utasitas);

private:
    bool toltes();

    QIODevice& m_be;
    QByteArray m_puffer;
    qsizetype m_pos = 0;
    bool m_vege = false;
};

} // namespace shell
