#pragma once

#include <functional>

namespace shell {

/// How far a backup or a restore has got, in percent (0..100). An empty function hears nothing.
using Haladas = std::function<void(int szazalek)>;

/// Tells the steps of one part of a longer work as the range [tol, ig] of the whole.
inline Haladas haladasResz(const Haladas& egesz, int tol, int ig)
{
    if (!egesz)
        return {};
    return [egesz, tol, ig](int szazalek) { egesz(tol + (ig - tol) * szazalek / 100); };
}

} // namespace shell
