#pragma once

#include "kozos/Varakozas.h"
#include "platform/db/Connection.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace nav {

struct PtgszlahEredmeny {
    bool kesz = false;
    QString uzenet;
    int sorDb = 0;
    int lapDb = 0;
};

/// The monthly PTGSZLAH form file: the domestic and foreign-currency invoices of a period,
/// gathered into `bizfej_work` and written as form fields, one page per day and 30 rows.
class PtgszlahExport {
public:
    enum Szukites { NemErdekes, Keszpenz, Atutalas };
    static constexpr int kLapSorok = 30;
    static constexpr auto kNevter = "http://www.apeh.hu/abev/nyomtatvanyok/2005/01";

    struct Penzatvevo {
        QVariant id;
        QString nev;
    };

    /// `varakozas` shows the gathering in the please-wait window.
    explicit PtgszlahExport(platform::db::Connection& db, kozos::Varakozas varakozas = {})
        : m_db(db), m_varakozas(std::move(varakozas))
    {
    }

    /// "Nem érdekes", "Készpénz", "Átutalás", in the order of Szukites.
    static QStringList szukitesek();
    /// "ptgszlah" + year + month of the period's last day + ".xml"
    static QString fajlNev(const QDate& ig);

    /// The rows of the cash-receiving places, for the choice of the one to export.
    std::vector<Penzatvevo> penzatvevok();

    /// Empties `bizfej_work` and fills it with the period's invoices (their forint net and VAT
    /// as the invoice's print and report give them); returns the number of rows.
    int beolvasas(const QDate& tol, const QDate& ig, Szukites szukites);

    /// Gathers and writes the file; `penzatvId` and `levelezesId` pick the rows of the
    /// cash-receiving place and of the mailing address (a null value: the first row). A file
    /// that cannot be written leaves `bizfej_work` as it was; nothing is written when no
    /// invoice is selected.
    PtgszlahEredmeny exportal(const QDate& tol, const QDate& ig, Szukites szukites,
                              const QString& fajlUt, const QVariant& penzatvId = {},
                              const QVariant& levelezesId = {});

private:
    void varakozas(const QString& szoveg) const;

    platform::db::Connection& m_db;
    kozos::Varakozas m_varakozas;
};

} // namespace nav
