#pragma once

#include <QByteArray>
#include <QString>

namespace platform::db {
class Connection;
}
namespace shell {
struct Beallitasok;
}

namespace nav {

/// The invoice data XML of one invoice, or why it could not be built.
struct SzamlaXmlEredmeny {
    bool ok = false;
    QByteArray xml; ///< UTF-8, CR LF line ends
    QString hiba;   ///< Hungarian message when ok is false
};

/// Builds the tax authority's invoice data XML of one stored invoice.
class SzamlaAdatXml {
public:
    SzamlaAdatXml(platform::db::Connection& db, const shell::Beallitasok& beallitasok);

    /// kod: the invoice's KOD; fajta: "BSZ", "DEV", "FAD" or "ESZ".
    SzamlaXmlEredmeny epit(const QString& kod, const QString& fajta);
    /// The same, under the handler's own name.
    SzamlaXmlEredmeny szamla_osszerakasa_xmlbe_eles_txt(const QString& kod, const QString& fajta);

private:
    platform::db::Connection& m_db;
    const shell::Beallitasok& m_beallitasok;
};

} // namespace nav
