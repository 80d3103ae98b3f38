/*
 * Checks an XML document against four schemas kept in a given folder. The schema files are joined
 * to the folder path in import order and handed to SchemaSet::shared, which returns the parsed set
 * used for the check. A valid result returns at once with an empty report. An invalid one gets
 * both a line-by-line report for the window and a structured entry per error. Two small static
 * helpers give Base64 text and the default schema folder.
 */
#include "nav/SemaValidalo.h"

#include "platform/xml/SchemaSet.h"

#include <QCoreApplication>
#include <QDir>

namespace nav {

namespace {

// The order in which the schemas are registered; each imports the ones before it.
const QList<std::pair<const char*, const char*>>& semak()
{
    static const QList<std::pair<const char*, const char*>> lista = {
        {"http://schemas.nav.gov.hu/NTCA/1.0/common", "common.xsd"},
        {"http://schemas.nav.gov.hu/OSA/3.0/base", "invoiceBase.xsd"},
        {"http://schemas.nav.gov.hu/OSA/3.0/data", "invoiceData.xsd"},
        {"http://schemas.nav.gov.hu/OSA/3.0/api", "invoiceApi.xsd"},
    };
    return lista;
}

} // namespace

ValidalasEredmeny SemaValidalo::validal(const QByteArray& xml, const QString& xsdMappa)
{
    QList<platform::xml::SchemaSet::Source> forrasok;
    const QDir mappa(xsdMappa);
    // QDir::filePath prefixes the folder to each bare file name, keeping the namespace paired with
    // its file.
    for (const auto& [nevter, fajl] : semak())
        forrasok.append({QString::fromLatin1(nevter), mappa.filePath(QString::fromLatin1(fajl))});
    const auto sema = platform::xml::SchemaSet::shared(forrasok);
    const auto eredmeny = sema->validate(xml);

    ValidalasEredmeny v;
    v.ervenyes = eredmeny.valid;
    if (v.ervenyes)
        return v;
    // The heading is added only after the valid case has returned, so hibak stays empty for a
    // valid document.
    v.hibak.append(QStringLiteral("Hibás elemek listája:"));
    for (int i = 0; i < eredmeny.issues.size(); ++i) {
        const auto& h = eredmeny.issues.at(i);
        v.tetelek.append({h.line, h.column, h.message, h.sourceLine});
        // i counts from zero, so the first error is reported as "ErrorItem[0]:", followed by its
        // line and position, reason and source line.
        v.hibak.append(QStringLiteral("ErrorItem[%1]:").arg(i));
        v.hibak.append(QStringLiteral(" Sor: %1 Pos: %2").arg(h.line).arg(h.column));
        v.hibak.append(QStringLiteral(" Hiba oka: ") + h.message);
        v.hibak.append(QStringLiteral(" Hibás sor: ") + h.sourceLine);
    }
    return v;
}

QByteArray SemaValidalo::base64(const QByteArray& adat)
{
    return adat.toBase64();
}

QString SemaValidalo::alapMappa()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("xml_minta"));
}

} // namespace nav
