/*
 * Turns parameter values into SQL text and does small text jobs for SQL: binding `?` placeholders,
 * escaping LIKE patterns, splitting scripts and quoting identifiers. bindParameters walks the
 * statement byte by byte and tracks whether it is inside a quote, backtick or "--" comment, so
 * only the placeholders outside them take a value. Each value goes through literal, which picks
 * its SQL form by its QVariant type and uses the caller's Escaper only for strings. The functions
 * keep no state, so they can be called in any order.
 */
#include "platform/db/SqlText.h"

#include "platform/db/Error.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <cmath>

namespace platform::db {

namespace {

// Gives the SQL literal of one value by its type. Strings and any type not listed fall to the
// default case, quoted and escaped by the Escaper.
QByteArray literal(const QVariant& v, const Escaper& escape)
{
    if (!v.isValid() || v.isNull())
        return "NULL";
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool() ? "1" : "0";
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
        return QByteArray::number(v.toLongLong());
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::UShort:
        return QByteArray::number(v.toULongLong());
    // 17 significant digits let the text read back to the same double, so 0.1 is written as
    // 0.10000000000000001. NaN and infinities have no SQL form, so they throw.
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = v.toDouble();
        if (!std::isfinite(d))
            throw Error(QStringLiteral("Érvénytelen szám: %1").arg(d));
        return QByteArray::number(d, 'g', 17);
    }
    case QMetaType::QDate:
        return "'" + v.toDate().toString(QStringLiteral("yyyy-MM-dd")).toLatin1() + "'";
    case QMetaType::QDateTime:
        return "'" + v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toLatin1()
               + "'";
    case QMetaType::QTime:
        return "'" + v.toTime().toString(QStringLiteral("HH:mm:ss")).toLatin1() + "'";
    // Bytes go as a hex literal, so {0x01,0xff} becomes X'01ff'. An empty array is written as ''
    // instead.
    case QMetaType::QByteArray: {
        const QByteArray b = v.toByteArray();
        return b.isEmpty() ? QByteArray("''") : "X'" + b.toHex() + "'";
    }
    default:
        return "'" + escape(v.toString().toUtf8()) + "'";
    }
}

} // namespace

// Example: "name=? AND note='?'" with {"Kis"} gives "name='Kis' AND note='?'". The quoted `?`
// stays as it is.
QByteArray bindParameters(const QString& sql, const Params& params, const Escaper& escape)
{
    const QByteArray text = sql.toUtf8();
    QByteArray out;
    out.reserve(text.size() + 32 * qsizetype(params.size()));
    size_t next = 0;
    char quote = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quote) {
            out += c;
            // Inside quotes a backslash copies the next byte too, so \' does not end the string.
            // Backticks take no backslash escape. A doubled '' closes the quote and opens it again
            // at once, which keeps the scan in step.
            if (c == '\\' && quote != '`' && i + 1 < text.size()) {
                out += text[++i];
            } else if (c == quote) {
                quote = 0;
            }
            continue;
        }
        if (c == '\'' || c == '"' || c == '`') {
            quote = c;
            out += c;
        } else if (c == '-' && i + 1 < text.size() && text[i + 1] == '-') {
            const qsizetype end = text.indexOf('\n', i);
            const qsizetype stop = end < 0 ? text.size() : end;
            out += text.mid(i, stop - i);
            // Stopping just before the newline lets the next pass copy it as ordinary text. A `?`
            // inside the comment is copied and takes no value.
            i = stop - 1;
        } else if (c == '?') {
            if (next >= params.size())
                throw Error(QStringLiteral("Kevés paraméter az SQL utasításhoz: %1").arg(sql));
            out += literal(params[next++], escape);
        } else {
            out += c;
        }
    }
    // The count is checked after the whole scan, so a statement with fewer placeholders than
    // values throws.
    if (next != params.size())
        throw Error(QStringLiteral("Túl sok paraméter az SQL utasításhoz: %1").arg(sql));
    return out;
}

QString likeEscape(const QString& text)
{
    QString out;
    out.reserve(text.size() + 4);
    for (const QChar c : text) {
        // Example: "50%_a" becomes "50\%\_a".
        if (c == u'%' || c == u'_' || c == u'\\')
            out += u'\\';
        out += c;
    }
    return out;
}

QStringList splitScript(const QString& script)
{
    QStringList statements;
    QString current;
    // Works line by line. A statement ends only where a trimmed line ends with ';'. Text after the
    // last ';' is returned unchopped as a final statement.
    const auto lines = script.split(u'\n');
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1String("--")))
            continue;
        current += raw;
        current += u'\n';
        if (line.endsWith(u';')) {
            statements << current.trimmed().chopped(1);
            current.clear();
        }
    }
    if (!current.trimmed().isEmpty())
        statements << current.trimmed();
    return statements;
}

QString quoteIdentifier(const QString& name)
{
    QString escaped = name;
    // A backtick inside the name is doubled, so a`b becomes `a``b`.
    escaped.replace(u'`', QLatin1String("``"));
    return u'`' + escaped + u'`';
}

} // namespace platform::db
