#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace nav {

/// One transaction of a transaction list reply.
struct NavTranzakcio {
    QString transactionId;
    QString insDate;       ///< as the reply writes it (UTC)
    QString requestStatus; ///< RECEIVED, PROCESSING, SAVED, FINISHED, NOTIFIED
};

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
    QList<QByteArray> eredetiKeresek; ///< decoded `originalRequest` of each processing result
    QString taxpayerValidity;         ///< "true", "false" or empty when missing
    QString invoiceCheckResult;       ///< likewise
    QList<NavTranzakcio> tranzakciok;
    int currentPage = 0;
    int availablePage = 0;

    /// nullopt when the text is not well-formed XML.
    static std::optional<NavValasz> olvas(const QByteArray& xml);

    /// The reply as indented XML (declaration kept, one element per line, an element holding only
    /// text on one line); nullopt when the text is not well-formed XML.
    static std::optional<QByteArray> formaz(const QByteArray& xml);
};

} // namespace nav
