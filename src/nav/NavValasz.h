#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace nav {

/// What the client reads from a reply of the tax authority. Elements are found by their local
/// name: the service puts the same elements under different prefixes (or none) by operation.
struct NavValasz {
    QString funcCode;
    QString errorCode;       ///< of the result block
    QString eredmenyUzenet;  ///< message of the result block
    QString transactionId;
    QString encodedExchangeToken;
    QString tokenValidityFrom;
    QString tokenValidityTo;
    QStringList invoiceStatusok; ///< every invoiceStatus, in document order
    bool figyelmeztetes = false; ///< a validationResultCode "WARN" is present
    QString elsoUzenet;          ///< the first `message` element of the reply

    /// nullopt when the text is not well-formed XML.
    static std::optional<NavValasz> olvas(const QByteArray& xml);

    /// The reply as indented XML (declaration kept, one element per line, an element holding only
    /// text on one line); nullopt when the text is not well-formed XML.
    static std::optional<QByteArray> formaz(const QByteArray& xml);
};

} // namespace nav
