#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

/// Reply documents of the fake tax authority, written as the real service writes them: the api
/// namespace under "ns2", the common namespace as the default one.
struct FakeNavAdozo;

namespace FakeNavValaszok {

/// A reply with funcCode OK (or the given code): header, result, software, then `torzs`.
QByteArray valasz(const QString& gyoker, const QString& requestId, const QByteArray& torzs,
                  const QString& funcCode = QStringLiteral("OK"));
/// GeneralErrorResponse (HTTP 400/401) with an optional technical validation message.
QByteArray altalanosHiba(const QString& requestId, const QString& hibaKod, const QString& uzenet,
                         const QString& technikaiUzenet = {});
/// GeneralExceptionResponse (HTTP 500).
QByteArray kivetel(const QString& hibaKod, const QString& uzenet);

/// One processingResult of a status reply; `eredeti`: the invoice data for originalRequest.
QByteArray feldolgozas(int index, const QString& allapot, const QString& eredmenyKod,
                       const QString& uzenet, bool technikai, const QByteArray& eredeti = {});
/// One transaction of a transaction list.
QByteArray tranzakcio(const QString& id, const QDateTime& beerkezett, const QString& login,
                      int tetelek, bool kesz);
/// The body of a taxpayer reply: not valid when `adozo` is null.
QByteArray adozo(const QString& torzsszam, const FakeNavAdozo* adozo);

QString ido(const QDateTime& utc);
QString esc(const QString& s);

} // namespace FakeNavValaszok
