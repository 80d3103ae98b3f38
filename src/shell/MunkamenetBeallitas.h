#pragma once

#include <QByteArray>

namespace shell {

/// Whether a SET statement of a backup script only sets what a dump sets for its own run:
/// the character set, time zone, checks and SQL mode of the session, and user variables that
/// keep their old values. SET GLOBAL, other variables and computed values are refused.
/// `utasitas` is the statement as it runs, its comments already opened or dropped.
bool munkamenetBeallitas(const QByteArray& utasitas);

} // namespace shell
