#pragma once

#include "platform/db/Connection.h"
#include "platform/sound/Player.h"

#include <QString>

namespace kozos {

/// The sound cues ("üdv", "vége", "nincs", "bezar", "enter"): the wave file stored for
/// the cue in `hang`. Callers test `kell_hang` first.
class Hangjelzes {
public:
    Hangjelzes(platform::db::Connection& db, platform::sound::Player& lejatszo)
        : m_db(db), m_lejatszo(lejatszo) {}

    /// Plays the file of the cue `dallam` (see `hangfajl`); an empty file name plays nothing.
    void hang(const QString& dallam);

    /// The file of the first cue, in table order, whose name begins with `dallam` (case
    /// ignored); when none does, the first row's file; "" for an empty table.
    QString hangfajl(const QString& dallam);

private:
    platform::db::Connection& m_db;
    platform::sound::Player& m_lejatszo;
};

} // namespace kozos
