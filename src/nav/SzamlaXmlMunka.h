#pragma once

#include "nav/SemaValidalo.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace platform::db {
class Connection;
}
namespace kozos {
struct Beallitasok;
}

namespace nav {

struct SzamlaAdatok;

struct SzamlaXmlMunkaEredmeny {
    bool ok = false;     ///< false: the invoice could not be built, nothing written; see hiba
    QString hiba;        ///< Hungarian message when ok is false
    QString mwork;       ///< "OK" or "Hibás" (schema validation)
    QStringList hibak;   ///< the validation window's report lines (empty when valid)
    QByteArray xml;      ///< the bytes written to "szamla1.xml"
    QByteArray mbase_data; ///< base64 text followed by CR LF, as in "szamla_base64_encode1.txt"
    QString mappa;       ///< the invoice work folder, with a trailing "/"
};

/// The invoice step of the tax authority client: builds the invoice data XML, writes
/// "szamla1.xml" into the invoice work folder "<munkakonyvtar>/xml_most/<KOD><kind>/",
/// validates it, records the outcome and the totals on the log row and writes the base64 file.
/// The files are readable by the user only. The validation window is the caller's (it shows
/// `hibak` when mwork is "Hibás").
class SzamlaXmlMunka {
public:
    /// xsdMappa: the schema folder (SemaValidalo::alapMappa() in the program).
    SzamlaXmlMunka(platform::db::Connection& db, const kozos::Beallitasok& beallitasok,
                   QString xsdMappa);

    /// naploId: `nav_online_szamlak.id` of the current log row; the invoice number and kind are
    /// read from its `szamlaszam` ("<KOD>/<kind>"). Updates `avkod`, `avnev`, `mindosszesen_ft`,
    /// `afa_ertek_ft` and `szamla_valid` ("Valid" / "Hibás!") of that row.
    SzamlaXmlMunkaEredmeny szamlaOsszerakasaXmlbeElesTxt(quint32 naploId);

    /// The invoice of a log row, read for its XML; nothing and the message in hiba when the
    /// row or the invoice cannot be read or reported.
    std::optional<SzamlaAdatok> szamlaOlvasasa(quint32 naploId, QString& hiba);
    /// The steps after a build: writes the XML and its base64 form (base64 text and CR LF)
    /// under these names into the invoice work folder, validates the XML and records the
    /// outcome and the totals on the log row.
    SzamlaXmlMunkaEredmeny munkafajlok(quint32 naploId, const SzamlaAdatok& adatok,
                                       const QByteArray& xml, const QString& xmlNev,
                                       const QString& base64Nev);

    /// The invoice work folder of an invoice, with a trailing "/".
    static QString munkaMappa(const QString& munkakonyvtar, const QString& kod,
                              const QString& fajta);
    /// The same, created when missing (new folders for the user only); "" when it cannot be.
    static QString munkaMappaLetrehozasa(const QString& munkakonyvtar, const QString& kod,
                                         const QString& fajta);
    /// "<munkakonyvtar>/xml_most/<almappa>/" created when missing (for the user only);
    /// "" when it cannot be.
    static QString xmlMostLetrehozasa(const QString& munkakonyvtar, const QString& almappa = {});
    /// Writes a work file readable by the user only, whole or not at all.
    static bool munkafajlIras(const QString& utvonal, const QByteArray& adat);

private:
    platform::db::Connection& m_db;
    const kozos::Beallitasok& m_beallitasok;
    QString m_xsdMappa;
    SemaValidalo m_validalo;
};

} // namespace nav
