#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace nav {

struct SemaHiba {
    int sor = 0;
    int pozicio = 0;
    QString ok;        ///< reason text of the validator
    QString hibasSor;  ///< the source line of the document
};

struct ValidalasEredmeny {
    bool ervenyes = false;
    /// The report for the validation window, line by line: "Hibás elemek listája:", then per
    /// error "ErrorItem[i]:", " Sor: <line> Pos: <pos>", " Hiba oka: <reason>" and
    /// " Hibás sor: <source line>".
    /// Empty when valid.
    QStringList hibak;
    QList<SemaHiba> tetelek; ///< the same errors, structured
};

/// Checks invoice data XML against the tax authority's invoiceData.xsd.
/// The schemas of a folder are parsed once per process and reused.
class SemaValidalo {
public:
    /// xsdMappa holds common.xsd, invoiceBase.xsd, invoiceData.xsd and invoiceApi.xsd.
    /// Throws std::runtime_error ("Xsd Load error: <path>") when a schema cannot be loaded.
    ValidalasEredmeny validal(const QByteArray& xml, const QString& xsdMappa);

    /// Standard alphabet, "=" padding, no line breaks.
    static QByteArray base64(const QByteArray& adat);
    /// "xml_minta" beside the program file.
    static QString alapMappa();
};

} // namespace nav
