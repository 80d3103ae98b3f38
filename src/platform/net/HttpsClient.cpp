#include "platform/net/HttpsClient.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QTimer>

namespace platform::net {

HttpsClient::HttpsClient() : m_manager(std::make_unique<QNetworkAccessManager>()) {}

HttpsClient::~HttpsClient() = default;

bool HttpsClient::addCaFile(const QString& path)
{
    const QList<QSslCertificate> certs = QSslCertificate::fromPath(path, QSsl::Pem);
    m_extraCa += certs;
    return !certs.isEmpty();
}

PostResult HttpsClient::post(const QUrl& url, const QByteArray& body,
                             const QByteArray& contentType, const QByteArray& accept,
                             int timeoutMs)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    request.setRawHeader("Accept", accept);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!m_extraCa.isEmpty())
        tls.addCaCertificates(m_extraCa);
    request.setSslConfiguration(tls);

    QNetworkReply* reply = m_manager->post(request, body);
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    bool timedOut = false;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (timeoutMs > 0) {
        QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
            timedOut = true;
            reply->abort();
        });
        const auto progress = [&] { timer.start(timeoutMs); };
        QObject::connect(reply, &QNetworkReply::uploadProgress, &timer, progress);
        QObject::connect(reply, &QNetworkReply::downloadProgress, &timer, progress);
        QObject::connect(reply, &QNetworkReply::encrypted, &timer, progress);
        timer.start(timeoutMs);
    }
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    timer.stop();

    PostResult result;
    result.httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    result.body = reply->readAll();
    result.errorText = reply->errorString();
    if (timedOut)
        result.status = PostResult::Status::Timeout;
    else if (result.httpStatus >= 200 && result.httpStatus < 300
             && reply->error() == QNetworkReply::NoError)
        result.status = PostResult::Status::Ok;
    else if (result.httpStatus >= 300)
        result.status = PostResult::Status::HttpError;
    else
        result.status = PostResult::Status::Failed;
    reply->deleteLater();
    return result;
}

} // namespace platform::net
