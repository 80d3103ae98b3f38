/*
 * Compiles a list of XSD files into one libxml2 schema by handing libxml2 a generated in-memory
 * schema that only imports each file, then validates in-memory documents against it. ErrorScope
 * redirects libxml2's global structured error handler into a ValidationIssue list for the time of
 * one load or validation, and collectAll or collectError turn each reported error into an issue.
 * After validation each issue gets the text of its line and, when libxml2 gave no position, a
 * column found from the element's tag. shared keeps compiled sets in a process-wide map under a
 * mutex.
 */
#include "platform/xml/SchemaSet.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRegularExpression>
#include <QUrl>

#include <libxml/parser.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlschemas.h>

#include <map>

namespace platform::xml {

namespace {

QString attributeText(QString text)
{
    // The ampersand goes first; replacing it later would turn "&lt;" into "&amp;lt;".
    return text.replace(u'&', QLatin1String("&amp;"))
        .replace(u'<', QLatin1String("&lt;"))
        .replace(u'"', QLatin1String("&quot;"));
}

// A schema without a target namespace that only imports, each file by its URL; libxml2 then
// finds every namespace the real schemas import by name alone.
QByteArray wrapperSchema(const QList<SchemaSet::Source>& sources)
{
    QString text = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">\n");
    for (const auto& s : sources) {
        // Each location is the absolute path as an encoded file URL, so a space in a path appears
        // as %20.
        text += QStringLiteral("<xs:import namespace=\"%1\" schemaLocation=\"%2\"/>\n")
                    .arg(attributeText(s.namespaceUri),
                         attributeText(QString::fromLatin1(
                             QUrl::fromLocalFile(QFileInfo(s.filePath).absoluteFilePath())
                                 .toEncoded())));
    }
    text += QStringLiteral("</xs:schema>\n");
    return text.toUtf8();
}

void collectAll(void* userData, xmlErrorPtr error)
{
    if (error == nullptr)
        return;
    auto* issues = static_cast<QList<ValidationIssue>*>(userData);
    ValidationIssue issue;
    issue.line = error->line;
    // Parser errors carry their column in int2.
    issue.column = error->int2;
    issue.message = QString::fromUtf8(error->message ? error->message : "").trimmed();
    const auto* node = static_cast<const xmlNode*>(error->node);
    // Validation errors point at an element node; its line is used and the column is left at 0 for
    // columnOf to find later.
    if (node != nullptr && node->type == XML_ELEMENT_NODE) {
        issue.line = int(xmlGetLineNo(node));
        issue.column = 0;
    }
    issues->append(issue);
}

void collectError(void* userData, xmlErrorPtr error)
{
    // Warnings are dropped here; loading uses collectAll, which keeps them.
    if (error != nullptr && error->level != XML_ERR_WARNING)
        collectAll(userData, error);
}

void ignoreError(void*, xmlErrorPtr) {}

// Switches libxml2's structured error reporting to a collector for one scope.
class ErrorScope {
public:
    // Saves the current global handler and its context so the destructor can put them back, also
    // when an exception leaves the scope; a null list silences every error.
    ErrorScope(QList<ValidationIssue>* issues, xmlStructuredErrorFunc collect = collectError)
        : m_previous(xmlStructuredError), m_previousContext(xmlStructuredErrorContext)
    {
        xmlSetStructuredErrorFunc(issues, issues ? collect : ignoreError);
    }
    ~ErrorScope() { xmlSetStructuredErrorFunc(m_previousContext, m_previous); }
    // Not copyable: a second destructor would restore a handler that is no longer the previous
    // one.
    ErrorScope(const ErrorScope&) = delete;
    ErrorScope& operator=(const ErrorScope&) = delete;

private:
    xmlStructuredErrorFunc m_previous;
    void* m_previousContext;
};

bool fileParses(const QString& path)
{
    ErrorScope quiet(nullptr);
    const QByteArray name = QFile::encodeName(path);
    // XML_PARSE_NONET forbids network fetches; the tree is only needed to prove the file parses
    // and is freed at once.
    xmlDocPtr doc = xmlReadFile(name.constData(), nullptr, XML_PARSE_NONET);
    if (doc == nullptr)
        return false;
    xmlFreeDoc(doc);
    return true;
}

QString lineOf(const QList<QByteArray>& lines, int line)
{
    if (line < 1 || line > lines.size())
        return {};
    QByteArray text = lines.at(line - 1);
    // Removes the carriage return left when a CRLF file is split on '\n'.
    if (text.endsWith('\r'))
        text.chop(1);
    return QString::fromUtf8(text);
}

// libxml2 gives no position for schema errors; the element's tag on its line stands in.
int columnOf(const QString& sourceLine, const QString& message)
{
    // Takes the local name from a message such as "Element '{urn:x}Total': ...", skipping the
    // braced namespace.
    static const QRegularExpression element(QStringLiteral("Element '(?:\\{[^}]*\\})?([^']+)'"));
    const auto name = element.match(message);
    if (!name.hasMatch())
        return 0;
    // The trailing class keeps "Total" from matching "<TotalSum". On the line "
    // <inv:Total>5</inv:Total>" the first match starts at index 2, so the column is 3.
    const QRegularExpression tag(QStringLiteral("<(?:[\\w.-]+:)?")
                                 + QRegularExpression::escape(name.captured(1))
                                 + QStringLiteral("[\\s/>]"));
    const auto found = tag.match(sourceLine);
    return found.hasMatch() ? int(found.capturedStart()) + 1 : 0;
}

} // namespace

SchemaSet::SchemaSet(const QList<Source>& sources)
{
    // Each file is checked alone first, so the error names the one missing or broken file rather
    // than the whole set.
    for (const auto& s : sources) {
        if (!QFileInfo(s.filePath).isReadable() || !fileParses(s.filePath))
            throw SchemaError("Xsd Load error: " + s.filePath.toStdString());
    }
    // warnings count too: a set that compiles without one of its schemas rejects everything
    QList<ValidationIssue> issues;
    ErrorScope scope(&issues, collectAll);
    const QByteArray wrapper = wrapperSchema(sources);
    xmlSchemaParserCtxtPtr parser = xmlSchemaNewMemParserCtxt(wrapper.constData(),
                                                              int(wrapper.size()));
    if (parser != nullptr) {
        // Errors raised through the parser context go to the same list.
        xmlSchemaSetParserStructuredErrors(parser, collectAll, &issues);
        m_schema = xmlSchemaParse(parser);
        xmlSchemaFreeParserCtxt(parser);
    }
    if (m_schema == nullptr || !issues.isEmpty()) {
        QString paths;
        for (const auto& s : sources)
            paths += (paths.isEmpty() ? QString() : QStringLiteral(", ")) + s.filePath;
        const QString reason =
            issues.isEmpty() ? QString() : QStringLiteral(": ") + issues.first().message;
        throw SchemaError(("Xsd Load error: " + paths + reason).toStdString());
    }
}

SchemaSet::~SchemaSet()
{
    if (m_schema != nullptr)
        xmlSchemaFree(m_schema);
}

ValidationResult SchemaSet::validate(const QByteArray& document) const
{
    ValidationResult result;
    ErrorScope scope(&result.issues);
    xmlDocPtr doc = xmlReadMemory(document.constData(), int(document.size()), "noname.xml",
                                  nullptr, XML_PARSE_NONET | XML_PARSE_BIG_LINES);
    if (doc == nullptr) {
        // After the first parse error the rest tend to follow from it, so only the first is kept.
        if (result.issues.size() > 1)
            result.issues = result.issues.mid(0, 1);
    } else {
        result.wellFormed = true;
        xmlSchemaValidCtxtPtr ctxt = xmlSchemaNewValidCtxt(m_schema);
        if (ctxt)
            xmlSchemaSetValidStructuredErrors(ctxt, collectError, &result.issues);
        const int rc = ctxt ? xmlSchemaValidateDoc(ctxt, doc) : -1;
        if (ctxt)
            xmlSchemaFreeValidCtxt(ctxt);
        xmlFreeDoc(doc);
        // A non-zero result without any issue (including -1 when no context could be made) still
        // gets one issue, so an invalid result never has an empty list.
        result.valid = rc == 0 && result.issues.isEmpty();
        if (!result.valid && result.issues.isEmpty())
            result.issues.append(
                {0, 0, QStringLiteral("internal validator error %1").arg(rc), {}});
    }
    const QList<QByteArray> lines = document.split('\n');
    for (auto& issue : result.issues) {
        issue.sourceLine = lineOf(lines, issue.line);
        // Columns are guessed only for well-formed documents; parse errors keep the column the
        // parser gave.
        if (result.wellFormed && issue.column == 0)
            issue.column = columnOf(issue.sourceLine, issue.message);
    }
    return result;
}

std::shared_ptr<const SchemaSet> SchemaSet::shared(const QList<Source>& sources)
{
    static QMutex mutex;
    static std::map<QString, std::shared_ptr<const SchemaSet>> cache;
    QString key;
    // The key is made of the namespaces and absolute paths in the order given, so the same files
    // in another order are compiled again.
    for (const auto& s : sources)
        key += s.namespaceUri + u'\n' + QFileInfo(s.filePath).absoluteFilePath() + u'\n';
    // The lock is held while compiling, so concurrent first calls wait for one compile; a
    // constructor that throws caches nothing, and the next call tries again.
    QMutexLocker lock(&mutex);
    auto found = cache.find(key);
    if (found != cache.end())
        return found->second;
    auto set = std::make_shared<const SchemaSet>(sources);
    cache.emplace(key, set);
    return set;
}

} // namespace platform::xml
