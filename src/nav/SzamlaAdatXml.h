#pragma once

#include "nav/SzamlaAdatok.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <optional>

namespace platform::db {
class Connection;
}
namespace kozos {
struct Beallitasok;
}

namespace nav {

/// The invoice data XML of one invoice, or why it could not be built.
struct SzamlaXmlEredmeny {
    bool ok = false;
    QByteArray xml; ///< UTF-8, CR LF line ends
    QString hiba;   ///< Hungarian message when ok is false
    // what the NAV log row takes from the invoice
    QString avkod;          ///< the header's customer code
    QString avnev;          ///< the customer's `nev1` + " " + `nev2`
    double mindosszesen_ft = 0; ///< (net + VAT) x exchange rate
    double afa_ertek_ft = 0;    ///< VAT x exchange rate
};

/// Builds the tax authority's invoice data XML (InvoiceData 3.0) of one stored invoice.
class SzamlaAdatXml {
public:
    SzamlaAdatXml(platform::db::Connection& db, const kozos::Beallitasok& beallitasok);

    /// kod: the invoice's KOD; fajta: "BSZ", "DEV", "FAD" or "ESZ". Reads only; writes nothing.
    SzamlaXmlEredmeny epit(const QString& kod, const QString& fajta);
    /// The text (UTF-8, CR LF) of an invoice already read.
    static QByteArray irj(const SzamlaAdatok& adatok);

    /// "BSZ", "DEV", "ESZ", "FAD"; nothing for any other code.
    static std::optional<SzamlaTablak> tablak(const QString& fajta);

    /// Amount text: rounded to cents (halves to even), "%9.2f", so it keeps its leading blanks.
    static QString nck(double ertek);
    /// A quantity, unit price or exchange rate with the decimals it has, at least two and at
    /// most `legtobbTizedes`, right-aligned in nine characters like the amounts.
    static QString pontosSzam(double ertek, int legtobbTizedes);
    /// Trimmed, with & < > " ' written as entities.
    static QString SChk1(const QString& szoveg);
    /// yyyy-MM-dd ("" for no date).
    static QString dtc(const QDate& datum);
    /// Payment mode text to the tax authority's payment method (the last match wins).
    static QString fizmodFordito(const QString& fizmod);

private:
    platform::db::Connection& m_db;
    const kozos::Beallitasok& m_beallitasok;
};

} // namespace nav
