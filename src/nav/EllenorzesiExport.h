#pragma once

#include "kozos/Beallitasok.h"
#include "platform/db/Connection.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace nav {

/// One invoice kind of the audit export; its tables come only from this fixed list.
struct EllenorzesiFajta {
    QString kod;        ///< "BSZ", "DEV", "ESZ", "FAD"
    QString bejegyzes;  ///< the entry of the kind list
    QString fejTabla;
    QString tetelTabla;
};

struct EllenorzesiEredmeny {
    bool kesz = false;      ///< the export file was written
    QString uzenet;         ///< the text to show
    int szamlaDb = 0;
};

/// The audit invoice export of one kind into the 2013 invoice-data XML, by date or number
/// range. The file is written whole or not at all.
class EllenorzesiExport {
public:
    static constexpr auto kNevter = "http://schemas.nav.gov.hu/2013/szamla";
    static constexpr auto kSemaFajl = "23_2014_szamlasema.xsd";
    static constexpr auto kNincsSema =
        "Az ellenőrzés nem végezhető el: a számlaexport sémája (23_2014_szamlasema.xsd) nem "
        "található vagy nem olvasható, sem az export mappájában, sem a program mellett.\r"
        "A fájl ettől nem hibás és nem is ellenőrzött; a séma a NAV honlapjáról tölthető le "
        "az export mappájába.";

    /// `ma` is the export date written into the file.
    EllenorzesiExport(platform::db::Connection& db, const kozos::Beallitasok& beallitasok,
                      const QDate& ma = QDate::currentDate());

    static const std::vector<EllenorzesiFajta>& fajtak();
    /// "nav_export_" + kind code + ".xml"
    static QString fajlNev(int fajta);
    /// The own-use name: the file name without ".xml" + "_" + yyyyMMdd-yyyyMMdd + ".xml".
    static QString sajatCeluNev(const QString& fajlNev, const QDate& tol, const QDate& ig);

    using Haladas = std::function<void(int szazalek)>;

    /// Invoices with tol <= DATUM <= ig. A non-empty `sajatCeluUt` that differs from
    /// `fajlUt` gets a copy of the file.
    EllenorzesiEredmeny exportDatumSzerint(int fajta, const QDate& tol, const QDate& ig,
                                           const QString& fajlUt,
                                           const QString& sajatCeluUt = {},
                                           const Haladas& haladas = {});
    /// Invoices with tol <= KOD <= ig, compared as texts.
    EllenorzesiEredmeny exportSorszamSzerint(int fajta, const QString& tol, const QString& ig,
                                             const QString& fajlUt,
                                             const Haladas& haladas = {});

    /// "OK" when the file validates against the schema, otherwise "Hibás adattartalom.";
    /// kNincsSema when the schema is missing or does not load (nothing is said of the file).
    static QString ellenoriz(const QString& fajlUt, const QString& semaUt);
    /// The schema file in the export folder, else the copy beside the program.
    static QString semaUt(const QString& exportMappa);

    /// "Hiányos az ügyfél cimadatsora ..." and one "[ KOD ] " line per buyer with an
    /// incomplete address, over every export of this object.
    const QString& hianyosCimek() const { return m_hianyosCimek; }

private:
    struct Fej;
    EllenorzesiEredmeny exportal(int fajta, const QString& szures, const platform::db::Params& p,
                                 const QString& fajlUt, const QString& sajatCeluUt,
                                 const Haladas& haladas);
    QByteArray xml(int fajta, const std::vector<Fej>& fejek, const Haladas& haladas);

    platform::db::Connection& m_db;
    const kozos::Beallitasok& m_beallitasok;
    QDate m_ma;
    QString m_hianyosCimek;
};

} // namespace nav
