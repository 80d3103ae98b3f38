#pragma once

#include "nav/NavOnlineKliens.h"
#include "nav/NavValasz.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace nav {

/// The transactions the service registered in a time range (queryTransactionList), all pages.
class TranzakcioListaLekerdezes {
public:
    /// The longest range the service answers.
    static constexpr int kLegtobbNap = 35;

    explicit TranzakcioListaLekerdezes(NavOnlineKliens& kliens) : m_kliens(kliens) {}

    /// Whole local days `tol` to `ig` in UTC: from the first moment of the first day to the
    /// last millisecond of the last day.
    static std::pair<QDateTime, QDateTime> napok(const QDate& tol, const QDate& ig);
    /// Why the range cannot be asked; empty when it can.
    static QString idoszakHiba(const QDateTime& tolUtc, const QDateTime& igUtc);

    /// Every transaction of the range; nullopt when the service could not be asked (why:
    /// hiba()). The request goes into the current invoice's work folder ("xml_most" without a
    /// current row), each reply to "xml_most/queryTransactionList_reply.xml".
    std::optional<QList<NavTranzakcio>> lekerdez(const QDateTime& tolUtc,
                                                 const QDateTime& igUtc);
    const QString& hiba() const { return m_hiba; }

    static constexpr auto kValaszFajl = "queryTransactionList_reply.xml";

private:
    QString keresMappa();

    NavOnlineKliens& m_kliens;
    QString m_hiba;
};

} // namespace nav
