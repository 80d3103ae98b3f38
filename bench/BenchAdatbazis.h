#pragma once

#include "platform/db/Connection.h"

/// The database of the benchmarks: one per run, with the program's full schema, on the
/// embedded server that main() starts in a temporary folder.
platform::db::Connection& benchAdatbazis();

/// Closes the benchmarks' connection: the embedded server stops cleanly only without one.
void benchAdatbazisBezarasa();
