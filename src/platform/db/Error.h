#pragma once

#include <QString>
#include <stdexcept>

namespace platform::db {

/// A failed database operation. `what()` is the server's message in UTF-8.
class Error : public std::runtime_error {
public:
    Error(const QString& message, unsigned code = 0)
        : std::runtime_error(message.toStdString()), m_code(code) {}
    /// The server's error number (0 when the failure did not come from the server).
    unsigned code() const { return m_code; }
    QString message() const { return QString::fromUtf8(what()); }

private:
    unsigned m_code;
};

/// A file that a database script or dump is read from or written to failed.
class FileError : public std::runtime_error {
public:
    explicit FileError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

} // namespace platform::db
