#pragma once

#include <QString>
#include <stdexcept>

namespace platform::zip {

/// A failed archive operation. `what()` is a Hungarian message in UTF-8.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

} // namespace platform::zip
