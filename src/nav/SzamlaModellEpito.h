#pragma once

#include "nav/SzamlaXmlMunka.h"

#include <QByteArray>
#include <QString>

namespace platform::db {
class Connection;
}
namespace kozos {
struct Beallitasok;
}

namespace nav {

struct SzamlaAdatok;

/// Builds the invoice data XML of a log row's invoice through the typed document model:
/// "szamla.xml" (indented, one declaration, CR LF) and "szamla_base64_encode.txt" in the
/// invoice work folder, validated, with the outcome and the totals on the log row. It reads
/// the invoice as the text writer does, so both carry the same data and amounts.
class SzamlaModellEpito {
public:
    /// xsdMappa: the schema folder (SemaValidalo::alapMappa() in the program).
    SzamlaModellEpito(platform::db::Connection& db, const kozos::Beallitasok& beallitasok,
                      QString xsdMappa);

    /// naploId: `nav_online_szamlak.id` of the current log row; results as those of
    /// SzamlaXmlMunka::szamlaOsszerakasaXmlbeElesTxt, for the files named above.
    SzamlaXmlMunkaEredmeny szamlaOsszerakasaXmlbeEles(quint32 naploId);

    /// The file's bytes: the declaration line, then the indented document.
    static QByteArray dokumentum(const SzamlaAdatok& adatok);
    /// Puts the base prefix on the start and end tags of the base elements written without
    /// it, the first of each kind per line; a tag already prefixed stays as it is. Every line
    /// ends in CR LF afterwards.
    static QByteArray alapElotag(const QByteArray& xml);

private:
    SzamlaXmlMunka m_munka;
};

} // namespace nav
