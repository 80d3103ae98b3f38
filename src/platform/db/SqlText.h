#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <initializer_list>
#include <vector>

namespace platform::db {

using Params = std::vector<QVariant>;

/// Escapes the bytes of a string literal (without the quotes), as the connection does.
using Escaper = std::function<QByteArray(const QByteArray&)>;

/// Puts each value of `params` in place of the next `?` outside quotes, backticks and comments.
/// Strings are quoted and escaped, numbers written exactly, dates as 'yyyy-MM-dd',
/// a null QVariant as NULL. Throws Error when the counts differ.
QByteArray bindParameters(const QString& sql, const Params& params, const Escaper& escape);

/// Escapes %, _ and \ of a user's text for use inside a LIKE pattern.
QString likeEscape(const QString& text);

/// Splits a script into statements at a ';' that ends a line; lines starting with "--" are dropped.
QStringList splitScript(const QString& script);

/// Quotes an identifier that comes from a fixed list of the program (never from user text).
QString quoteIdentifier(const QString& name);

} // namespace platform::db
