#pragma once

#include "kozos/Beallitasok.h"
#include "kozos/Datumtartomany.h"
#include "kozos/ListaNyomtatvany.h"
#include "platform/db/Connection.h"

#include <QDate>
#include <QString>

namespace invoicing {

/// The lists of domestic invoices: of a period by performance date, of one customer or of
/// one vehicle by issue date. Both ends of the period belong to it; codes and payment modes
/// are compared exactly. A storno lists with its negative amounts and lowers the sums.
class SzamlaListaRiport : public kozos::ListaNyomtatvany {
public:
    static constexpr auto kBarmilyenFizmod = kozos::Datumtartomany::kBarmelyFizmod;

    enum class Fajta { Idoszak, Vevo, Jarmu };

    struct Szuro {
        Fajta fajta = Fajta::Idoszak;
        QDate tol;
        QDate ig;
        /// "Nem érdekes" (or empty): every payment mode.
        QString fizmod = {};
        /// The customer's or the vehicle's code.
        QString kod = {};
        /// The vehicle's name for the header.
        QString jarmuNev = {};
    };

    SzamlaListaRiport(platform::db::Connection& db, const kozos::Beallitasok& beallitasok,
                      Szuro szuro);

    /// Invoices of a period by performance date.
    static SzamlaListaRiport idoszakSzamlai(platform::db::Connection& db,
                                            const kozos::Beallitasok& beallitasok,
                                            const QDate& tol, const QDate& ig,
                                            const QString& fizmod);
    /// Invoices of one customer by issue date.
    static SzamlaListaRiport vevoSzamlai(platform::db::Connection& db,
                                         const kozos::Beallitasok& beallitasok,
                                         const QString& avkod, const QDate& tol, const QDate& ig,
                                         const QString& fizmod);
    /// Invoices of one vehicle by issue date, any payment mode.
    static SzamlaListaRiport jarmuSzamlai(platform::db::Connection& db,
                                          const kozos::Beallitasok& beallitasok,
                                          const QString& rendszam, const QString& nev,
                                          const QDate& tol, const QDate& ig);

    /// The invoices the filter lets through, in number order.
    platform::db::Result sorok() const;
    /// Reads the invoices and lays the list out.
    platform::report::Document lista(const QDateTime& most = QDateTime::currentDateTime()) const;

    const Szuro& szuro() const { return m_szuro; }

private:
    static Fej fejlec(const kozos::Beallitasok& b, const Szuro& szuro);

    platform::db::Connection& m_db;
    Szuro m_szuro;
};

} // namespace invoicing
