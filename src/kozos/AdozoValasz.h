#pragma once

#include <QString>

#include <functional>

namespace kozos {

/// The answer of the tax authority's taxpayer query about one tax number, as the registers
/// use it.
struct AdozoValasz {
    enum class Allapot {
        Ervenyes,     ///< the authority knows the taxpayer as valid
        NemIsmert,    ///< the authority answered: not a valid taxpayer
        HibasAdoszam, ///< the number is no Hungarian tax number; nothing was asked
        Sikertelen,   ///< no answer (network, server, credentials): nothing is known
    };
    Allapot allapot = Allapot::Sikertelen;
    QString torzsszam; ///< the eight digits asked about
    QString infoSor;   ///< one line of taxpayer data from a valid answer
    QString uzenet;    ///< what the user is told

    /// An answer arrived (valid or not).
    bool valaszolt() const { return allapot == Allapot::Ervenyes || allapot == Allapot::NemIsmert; }
};

/// Asks the taxpayer query for a tax number (handed to the registers by the main window).
using AdozoLekerdezo = std::function<AdozoValasz(const QString& adoszam)>;

} // namespace kozos
