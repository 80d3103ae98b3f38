/*
 * Builds the fake service's XML answer bodies as plain strings. keret wraps a root element with
 * fixed namespace prefixes, fej and kSzoftver supply the header and software blocks that open each
 * answer, and the other functions make either whole bodies or fragments that callers pass to
 * valasz as torzs. Element order is fixed inside each string literal, so any new element has to go
 * where invoiceApi.xsd expects it, because the fake's own answers are also recorded against that
 * schema. Free text goes through esc, but ids, codes and numbers are inserted as given.
 */
#include "support/FakeNavValaszok.h"

#include "support/FakeNav.h"

#include <QDateTime>

namespace FakeNavValaszok {

namespace {

// Header and result elements have no prefix and so fall in the default common namespace. ns2, ns3
// and ns4 are api, base and data, and the prefixes in the strings below depend on these bindings.
constexpr auto kNevterek =
    "xmlns=\"http://schemas.nav.gov.hu/NTCA/1.0/common\" "
    "xmlns:ns2=\"http://schemas.nav.gov.hu/OSA/3.0/api\" "
    "xmlns:ns3=\"http://schemas.nav.gov.hu/OSA/3.0/base\" "
    "xmlns:ns4=\"http://schemas.nav.gov.hu/OSA/3.0/data\"";

constexpr auto kSzoftver =
    "<ns2:software><ns2:softwareId>HU12345678-0000001</ns2:softwareId>"
    "<ns2:softwareName>Fake NAV</ns2:softwareName>"
    "<ns2:softwareOperation>ONLINE_SERVICE</ns2:softwareOperation>"
    "<ns2:softwareMainVersion>3.0</ns2:softwareMainVersion>"
    "<ns2:softwareDevName>Teszt</ns2:softwareDevName>"
    "<ns2:softwareDevContact>teszt@example.invalid</ns2:softwareDevContact>"
    "<ns2:softwareDevCountryCode>HU</ns2:softwareDevCountryCode>"
    "<ns2:softwareDevTaxNumber>12345678</ns2:softwareDevTaxNumber></ns2:software>";

QString fej(const QString& requestId)
{
    // An empty requestId becomes ISMERETLEN, so the header never holds an empty requestId. The
    // timestamp is the current UTC time.
    return QStringLiteral("<header><requestId>%1</requestId><timestamp>%2</timestamp>"
                          "<requestVersion>3.0</requestVersion><headerVersion>1.0</headerVersion>"
                          "</header>")
        .arg(esc(requestId.isEmpty() ? QStringLiteral("ISMERETLEN") : requestId),
             ido(QDateTime::currentDateTimeUtc()));
}

QString keret(const QString& gyoker, const QString& belso)
{
    // %1 fills both the opening and the closing tag. belso is inserted unchanged, so it must
    // already be well-formed.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
                          "<ns2:%1 %2>%3</ns2:%1>")
        .arg(gyoker, QLatin1String(kNevterek), belso);
}

} // namespace

QString esc(const QString& s)
{
    // toHtmlEscaped escapes &, <, > and ", which is enough for element text and double-quoted
    // attributes.
    return s.toHtmlEscaped();
}

QString ido(const QDateTime& utc)
{
    // The value is converted to UTC before formatting, so a local time is shifted rather than just
    // given a Z suffix. The format gives milliseconds.
    return utc.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ"));
}

QByteArray valasz(const QString& gyoker, const QString& requestId, const QByteArray& torzs,
                  const QString& funcCode)
{
    // Inside the root, the order is header, result, software, and then torzs decoded as UTF-8.
    const QString eredmeny =
        QStringLiteral("<result><funcCode>%1</funcCode></result>").arg(esc(funcCode));
    return keret(gyoker, fej(requestId) + eredmeny + QLatin1String(kSzoftver)
                             + QString::fromUtf8(torzs))
        .toUtf8();
}

QByteArray altalanosHiba(const QString& requestId, const QString& hibaKod, const QString& uzenet,
                         const QString& technikaiUzenet)
{
    QString belso = fej(requestId)
                    + QStringLiteral("<result><funcCode>ERROR</funcCode><errorCode>%1</errorCode>"
                                     "<message>%2</message></result>")
                          .arg(esc(hibaKod), esc(uzenet))
                    + QLatin1String(kSzoftver);
    // The technical message is cut to 500 characters before escaping, so entities can make the
    // escaped text longer than 500.
    if (!technikaiUzenet.isEmpty())
        belso += QStringLiteral("<ns2:technicalValidationMessages><validationResultCode>ERROR"
                                "</validationResultCode><validationErrorCode>SCHEMA_VIOLATION"
                                "</validationErrorCode><message>%1</message>"
                                "</ns2:technicalValidationMessages>")
                     .arg(esc(technikaiUzenet.left(500)));
    return keret(QStringLiteral("GeneralErrorResponse"), belso).toUtf8();
}

QByteArray kivetel(const QString& hibaKod, const QString& uzenet)
{
    // Unlike the other answers, GeneralExceptionResponse has no header and no software block, and
    // it uses only the common namespace.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
                          "<GeneralExceptionResponse "
                          "xmlns=\"http://schemas.nav.gov.hu/NTCA/1.0/common\">"
                          "<funcCode>ERROR</funcCode><errorCode>%1</errorCode>"
                          "<message>%2</message></GeneralExceptionResponse>")
        .arg(esc(hibaKod), esc(uzenet))
        .toUtf8();
}

QByteArray feldolgozas(int index, const QString& allapot, const QString& eredmenyKod,
                       const QString& uzenet, bool technikai, const QByteArray& eredeti)
{
    QString uzenetek;
    // When technikai is set, the message is unprefixed in the common namespace with
    // SCHEMA_VIOLATION. Otherwise it is a business message with a fixed error code. An empty
    // eredmenyKod gives no message at all, and eredmenyKod itself is not escaped.
    if (!eredmenyKod.isEmpty() && technikai)
        uzenetek = QStringLiteral("<ns2:technicalValidationMessages><validationResultCode>%1"
                                  "</validationResultCode><validationErrorCode>SCHEMA_VIOLATION"
                                  "</validationErrorCode><message>%2</message>"
                                  "</ns2:technicalValidationMessages>")
                       .arg(eredmenyKod, esc(uzenet));
    else if (!eredmenyKod.isEmpty())
        uzenetek = QStringLiteral("<ns2:businessValidationMessages><ns2:validationResultCode>%1"
                                  "</ns2:validationResultCode><ns2:validationErrorCode>"
                                  "INCORRECT_HEAD_DATA_CUSTOMER_TAX_NUMBER"
                                  "</ns2:validationErrorCode>"
                                  "<ns2:message>%2</ns2:message></ns2:businessValidationMessages>")
                       .arg(eredmenyKod, esc(uzenet));
    // The original request is embedded as base64 and left out when eredeti is empty.
    const QString eredetiKeres =
        eredeti.isEmpty() ? QString()
                          : QStringLiteral("<ns2:originalRequest>%1</ns2:originalRequest>")
                                .arg(QString::fromLatin1(eredeti.toBase64()));
    // .arg(index) fills %1. The three-argument call then fills %2 to %4 in a single pass, so a %
    // sign inside the message is not replaced again.
    return QStringLiteral("<ns2:processingResult><ns2:index>%1</ns2:index>"
                          "<ns2:invoiceStatus>%2</ns2:invoiceStatus>%3"
                          "<ns2:compressedContentIndicator>false</ns2:compressedContentIndicator>"
                          "%4</ns2:processingResult>")
        .arg(index)
        .arg(allapot, uzenetek, eredetiKeres)
        .toUtf8();
}

QByteArray tranzakcio(const QString& id, const QDateTime& beerkezett, const QString& login,
                      int tetelek, bool kesz)
{
    // The first .arg fills %1 to %4 and the second fills %5. itemCount is at least 1, so a value
    // of 0 is reported as 1.
    return QStringLiteral("<ns2:transaction><ns2:insDate>%1</ns2:insDate>"
                          "<ns2:insCusUser>%2</ns2:insCusUser><ns2:source>XML</ns2:source>"
                          "<ns2:transactionId>%3</ns2:transactionId>"
                          "<ns2:requestStatus>%4</ns2:requestStatus>"
                          "<ns2:technicalAnnulment>false</ns2:technicalAnnulment>"
                          "<ns2:originalRequestVersion>3.0</ns2:originalRequestVersion>"
                          "<ns2:itemCount>%5</ns2:itemCount></ns2:transaction>")
        .arg(ido(beerkezett), esc(login), id,
             kesz ? QStringLiteral("FINISHED") : QStringLiteral("PROCESSING"))
        .arg(qMax(1, tetelek))
        .toUtf8();
}

QByteArray adozo(const QString& torzsszam, const FakeNavAdozo* a)
{
    // An unknown or invalid taxpayer gets only taxpayerValidity false, with no data block.
    if (!a || !a->ervenyes)
        return "<ns2:taxpayerValidity>false</ns2:taxpayerValidity>";
    // A multi-argument QString::arg takes at most nine strings, so the number is added by a second
    // string. infoDate is fixed, and the code fields and torzsszam are not escaped.
    return QStringLiteral(
               "<ns2:infoDate>2019-12-31T23:00:00.000Z</ns2:infoDate>"
               "<ns2:taxpayerValidity>true</ns2:taxpayerValidity><ns2:taxpayerData>"
               "<ns2:taxpayerName>%1</ns2:taxpayerName><ns2:taxNumberDetail>"
               "<ns3:taxpayerId>%2</ns3:taxpayerId><ns3:vatCode>%3</ns3:vatCode>"
               "<ns3:countyCode>%4</ns3:countyCode></ns2:taxNumberDetail>"
               "<ns2:incorporation>%5</ns2:incorporation><ns2:taxpayerAddressList>"
               "<ns2:taxpayerAddressItem><ns2:taxpayerAddressType>HQ</ns2:taxpayerAddressType>"
               "<ns2:taxpayerAddress><ns3:countryCode>HU</ns3:countryCode>"
               "<ns3:postalCode>%6</ns3:postalCode><ns3:city>%7</ns3:city>"
               "<ns3:streetName>%8</ns3:streetName>"
               "<ns3:publicPlaceCategory>%9</ns3:publicPlaceCategory>")
               .arg(esc(a->nev), torzsszam, a->afakod, a->megye, a->forma, a->irszam,
                    esc(a->varos), esc(a->utca), esc(a->jelleg))
               .toUtf8()
           + QStringLiteral("<ns3:number>%1</ns3:number></ns2:taxpayerAddress>"
                            "</ns2:taxpayerAddressItem></ns2:taxpayerAddressList>"
                            "</ns2:taxpayerData>")
                 .arg(esc(a->hazszam))
                 .toUtf8();
}

} // namespace FakeNavValaszok
