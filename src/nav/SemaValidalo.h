#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace nav {

struct ValidalasEredmeny {
    bool ervenyes = false;
    QStringList hibak; ///< one line per schema error
};

/// Checks invoice data XML against the tax authority's invoiceData.xsd.
/// The schemas of a folder are parsed once per process and reused.
class SemaValidalo {
public:
    ValidalasEredmeny validal(const QByteArray& xml, const QString& xsdMappa);

    static QByteArray base64(const QByteArray& adat);
};

} // namespace nav
