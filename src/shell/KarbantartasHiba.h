#pragma once

#include <QString>

#include <stdexcept>

namespace shell {

/// A maintenance operation refused before it wrote anything; `what()` is a Hungarian
/// message in UTF-8 for the user.
class KarbantartasHiba : public std::runtime_error {
public:
    explicit KarbantartasHiba(const QString& uzenet) : std::runtime_error(uzenet.toStdString()) {}
    QString uzenet() const { return QString::fromUtf8(what()); }
};

} // namespace shell
