#pragma once

#include "kozos/Beallitasok.h"
#include "kozos/ListaNyomtatvany.h"
#include "platform/db/Connection.h"

#include <QString>

namespace invoicing {

/// Every invoiced line of one vehicle (`mktet.rendszam`, exact), in stored order, with its
/// value and the net total. Lines stored without a plate never appear.
class SzamlaTetelRiport : public kozos::ListaNyomtatvany {
public:
    struct Jarmu {
        QString kod;       ///< plate
        QString nev;       ///< type
        QString gyartmany;
    };

    SzamlaTetelRiport(platform::db::Connection& db, const kozos::Beallitasok& beallitasok,
                      Jarmu jarmu);

    platform::db::Result sorok() const;
    platform::report::Document lista(const QDateTime& most = QDateTime::currentDateTime()) const;

    void pageHeader(platform::report::Band& band,
                    const platform::report::Context& context) const override;

private:
    platform::db::Connection& m_db;
    Jarmu m_jarmu;
};

} // namespace invoicing
