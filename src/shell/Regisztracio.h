#pragma once

#include "platform/db/Connection.h"
#include "kozos/Beallitasok.h"
#include "kozos/Hangjelzes.h"
#include "kozos/JelszoKezeles.h"
#include "shell/RegisztracioMezok.h"

#include <QVariantMap>

namespace shell {

/// The work of the settings dialog `BeallitasAblak`: reading the settings row, the writes
/// made at once (sound and password switches, the default reverse-charge text, the
/// zero-rate VAT key, a cue's sound file), the reset and the save.
class Regisztracio {
public:
    /// Column name -> value of the dialog's fields.
    using Rekord = QVariantMap;
    struct Adatok {
        Rekord system;
        Rekord system_plus;
    };

    static constexpr auto kFadAlapSzoveg = "2007-évi ÁFA  törvény 142 paragrafusának b. pontja";

    Regisztracio(platform::db::Connection& db, kozos::Beallitasok& b, kozos::Hangjelzes& hangok,
                 const QString& kezdeti_jelszo)
        : m_db(db), m_b(b), m_hangok(hangok), m_jelszo(db, b, kezdeti_jelszo) {}

    /// The fields of every page; an empty `system_plus` gives empty values. The logo and
    /// negative-stock switches come from the settings in effect.
    Adatok betolt();

    /// Writes `KELLSOUND` at once, sets `kell_hang` and shows the message.
    void hangjelzesek(bool be);

    kozos::JelszoKezeles& jelszo() { return m_jelszo; }

    /// Writes the default reverse-charge text at once and returns it.
    QString fadAlapSzoveg();

    /// Writes the picked VAT key into `system_plus.szoveg10` at once.
    void nullkulcsBeallitasa(const QString& kod);

    /// The VAT keys to pick the zero-rate meaning from (kod, nev).
    platform::db::Result afakulcsok();

    /// The cues of `hang` (id, KOD, NEV, HANGFILE).
    platform::db::Result hangok();
    /// Writes a cue's sound file at once; refuses a path longer than the column.
    bool hangfajlBeallitasa(const QVariant& hang_id, const QString& fajl);

    /// "Alapba állitás": the reset of the option columns, with its message. Returns the
    /// columns it wrote among the fields, and the sound and password switches.
    Adatok alapbaAllitas();

    /// "Kilépés a módosítás elmentésével": writes both rows (with the switches and an
    /// accepted new password) and reloads the settings the running program shows.
    void mentes(const Adatok& adatok, bool hang_be, bool jelszo_be);

private:
    void rekordIrasa(BeallitasTabla tabla, const Rekord& rekord);
    void beallitasokUjratoltese();

    platform::db::Connection& m_db;
    kozos::Beallitasok& m_b;
    kozos::Hangjelzes& m_hangok;
    kozos::JelszoKezeles m_jelszo;
};

} // namespace shell
