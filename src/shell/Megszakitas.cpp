/*
 * Records the stop once, emitting kertek only the first time; ellenorzes then throws.
 */
#include "shell/Megszakitas.h"

namespace shell {

void Megszakitas::keres()
{
    if (m_kerve)
        return;
    m_kerve = true;
    emit kertek();
}

void Megszakitas::ellenorzes() const
{
    if (m_kerve)
        throw Megszakitva();
}

} // namespace shell
