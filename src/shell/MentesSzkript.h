#pragma once

#include "platform/db/Connection.h"
#include "shell/FutoSzoveg.h"
#include "shell/Haladas.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace shell {

/// The statements of a backup script and the check they pass before any server sees them:
/// the first, readable refusal of a restore. The boundary itself is the server the script
/// runs on (ElkulonitettBetoltes), which reads some texts otherwise than any check can.
class MentesSzkript {
public:
    /// How a statement of a backup script is treated.
    enum class Besorolas { Futtat, Kihagy, Tilos };

    /// A backup holds session settings, table structure and rows. USE and CREATE DATABASE are
    /// skipped (the target is always the loading database); anything else, a SET beyond the
    /// session settings of a dump and any name qualified with another database are refused.
    /// The statement is judged whole, as it runs with its executable comments opened
    /// (FutoSzoveg).
    static Besorolas besorolas(const QByteArray& utasitas);

    /// Runs the statements of the script file on `db` as `szerver` reads them and besorolas()
    /// judges them: a skipped one is not sent, a refused one throws platform::db::Error with
    /// the statement's beginning. `utana` hears each statement after it ran. With `db` null
    /// the statements are only judged. Throws kozos::FajlHiba when the file cannot be read.
    static void futtatas(platform::db::Connection* db, const QString& szkript,
                         const FutoSzoveg::Szerver& szerver, const Haladas& haladas = {},
                         const std::function<void(const QByteArray&)>& utana = {});
};

} // namespace shell
