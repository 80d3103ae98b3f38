#pragma once

#include "platform/db/Connection.h"
#include "nav/NavOnlineKliens.h"
#include "kozos/Beallitasok.h"
#include "support/FakeNav.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabase.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

/// A database with the technical user stored protected, the seller's settings, a working
/// directory and the fake tax authority; invoices are added by the tests.
class NavTesztAlap : public ::testing::Test {
protected:
    NavTesztAlap();
    ~NavTesztAlap() override;

    /// The client settings of a test: short time-outs and the test key file; the client finds
    /// the fake server through MUHELY_NAV_URL and MUHELY_NAV_CAFILE.
    nav::KliensBeallitasok kliensBeallitas() const;

    /// A domestic company customer and a two-line invoice at 27 % that validates.
    void ervenyesSzamla(const QString& kod, const QString& fajta = QStringLiteral("BSZ"),
                        const QString& storno = {});
    /// An invoice whose customer has no tax number: the schemas reject it.
    void ervenytelenSzamla(const QString& kod);

    quint32 naploSor(const QString& szamlaszam, const QString& tranzakcio = {},
                     const QString& eredmeny = {});
    QString naplo(quint32 id, const QString& oszlop);
    QString fejlec(const QString& tabla, const QString& kod, const QString& oszlop);
    int naploSorokSzama();

    /// Every file under "xml_most" (path and content).
    QList<QPair<QString, QByteArray>> munkaFajlok() const;
    /// True when a secret of the technical user occurs in the text.
    bool titkotTartalmaz(const QByteArray& szoveg) const;
    /// The requests the fake server saw, by operation name.
    QStringList muveletek() const;

    TestDatabase t;
    platform::db::Connection& db = t.db();
    QTemporaryDir munka;
    QTemporaryDir kulcsMappa;
    kozos::Beallitasok b;
    ScriptedMessages uzenetek;
    FakeNav fake{QStringLiteral(MUHELY_NAV_SCHEMAS)};
};
