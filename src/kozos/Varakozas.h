#pragma once

#include <QString>

#include <functional>

namespace kozos {

/// What a long operation tells the please-wait window: a text shows it with that status line,
/// an empty text hides it. An empty function shows nothing.
using Varakozas = std::function<void(const QString& szoveg)>;

} // namespace kozos
