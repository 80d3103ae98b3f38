#pragma once

#include "shell/ElkulonitettBetoltes.h"
#include "shell/Haladas.h"
#include "shell/Megszakitas.h"

#include <optional>

namespace shell {

/// The restore's child process. The embedded server starts once per process, and the dump of
/// an archive must run on a server that is not the live one: the program starts itself again
/// to run ElkulonitettBetoltes there. The child dies with the program.
class BetoltoFolyamat {
public:
    /// Called first in main(). In the child process it does the loading and returns the exit
    /// code; in any other run it returns nothing, and only then can this program start the
    /// child (a program that does not call it would start itself from the beginning).
    static std::optional<int> inditas(int argc, char** argv);

    /// Runs the loading in a child process and waits for it in an event loop, so the windows
    /// stay alive; `haladas` hears its progress. A stop asked through `megszakitas` kills the
    /// child at once and throws Megszakitva. Throws platform::db::Error with the child's
    /// message when it fails.
    static void futtatas(const ElkulonitettBetoltes::Feladat& feladat, const Haladas& haladas = {},
                         const Megszakitas* megszakitas = nullptr);
};

} // namespace shell
