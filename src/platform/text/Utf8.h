#pragma once

#include <QString>

namespace platform {

/// A UTF-8 text literal of the program (the Hungarian texts) as a QString.
inline QString u8(const char* s)
{
    return QString::fromUtf8(s);
}

} // namespace platform
