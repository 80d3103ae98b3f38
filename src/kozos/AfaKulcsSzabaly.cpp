#include "kozos/AfaKulcsSzabaly.h"

#include <cmath>

namespace kozos {

bool AfaKulcsSzabaly::megfelel(double kulcs)
{
    return kulcs >= 0 && kulcs <= 100 && std::floor(kulcs) == kulcs;
}

} // namespace kozos
