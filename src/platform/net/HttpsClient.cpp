/*
 * Sends one HTTPS POST and blocks the caller until an answer, a failure or a time-out. The local
 * event loop still handles repaints and network events. The body goes through EgyszeriTorzs, a
 * device that can be read only once, so Qt cannot send it again on its own. post sets up TLS,
 * trust roots, the body and a timer that restarts on every progress signal. It runs the loop until
 * the reply finishes, then sorts the outcome into a PostResult. The manager and the extra CA list
 * are kept across calls, so CA files added once apply to every later post.
 */
#include "platform/net/HttpsClient.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QTimer>

namespace platform::net {

namespace {

// A body that can be read once. Qt sends a request again by itself when the connection drops
// while it waits for the answer; a body it cannot rewind turns that into an error instead, so a
// request that may already have been carried out never goes out twice.
class EgyszeriTorzs : public QIODevice {
public:
    EgyszeriTorzs(const QByteArray& adat, QObject* szulo) : QIODevice(szulo), m_adat(adat)
    {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override
    {
        // The count also includes whatever QIODevice has already buffered, so that readers see
        // every byte still to come.
        return m_adat.size() - m_pos + QIODevice::bytesAvailable();
    }

protected:
    qint64 readData(char* ide, qint64 legtobb) override
    {
        const qint64 n = qMin(legtobb, qint64(m_adat.size()) - m_pos);
        // Returning -1 only once every byte has been handed out marks end of data. Returning 0
        // otherwise means nothing more is ready.
        if (n <= 0)
            return m_pos >= m_adat.size() ? -1 : 0;
        memcpy(ide, m_adat.constData() + m_pos, size_t(n));
        m_pos += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_adat;
    qint64 m_pos = 0;
};

} // namespace

HttpsClient::HttpsClient() : m_manager(std::make_unique<QNetworkAccessManager>()) {}

HttpsClient::~HttpsClient() = default;

bool HttpsClient::addCaFile(const QString& path)
{
    // Every certificate read is added, even from a file that holds several. An empty result leaves
    // the list as it was and returns false.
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

    // A sequential device has no size Qt can ask for, so the length is given in the header.
    // Unbuffered upload makes Qt read straight from the one-shot device and keep no copy of its
    // own that it could send again.
    request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    auto* torzs = new EgyszeriTorzs(body, nullptr);
    QNetworkReply* reply = m_manager->post(request, torzs);
    // Created without a parent first and then handed to the reply, so it is deleted together with
    // the reply.
    torzs->setParent(reply);
    bool sent = false;
    // Marks the request as sent once the upload count reaches the total. A body of size 0 never
    // reports total > 0, so sent stays false.
    QObject::connect(reply, &QNetworkReply::uploadProgress, reply,
                     [&sent](qint64 done, qint64 total) {
                         if (total > 0 && done >= total)
                             sent = true;
                     });
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    bool timedOut = false;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (timeoutMs > 0) {
        // The flag is set before the abort because abort makes the reply finish, which quits the
        // loop. Without the flag, that ending would be read as an ordinary failure.
        QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
            timedOut = true;
            reply->abort();
        });
        // Each upload, download or TLS step restarts the timer, so timeoutMs limits a silence
        // rather than the whole exchange.
        const auto progress = [&] { timer.start(timeoutMs); };
        QObject::connect(reply, &QNetworkReply::uploadProgress, &timer, progress);
        QObject::connect(reply, &QNetworkReply::downloadProgress, &timer, progress);
        QObject::connect(reply, &QNetworkReply::encrypted, &timer, progress);
        timer.start(timeoutMs);
    }
    // A reply that has already finished has also already emitted finished, so the loop would wait
    // forever; the check skips the loop then.
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    timer.stop();

    PostResult result;
    result.httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    result.body = reply->readAll();
    result.errorText = reply->errorString();
    result.requestSent = sent;
    // A time-out takes priority. A 2xx with no network error counts as Ok. Any status of 300 or
    // more, such as 404, is HttpError. Everything else is Failed, including status 0 when no
    // answer came.
    if (timedOut)
        result.status = PostResult::Status::Timeout;
    else if (result.httpStatus >= 200 && result.httpStatus < 300
             && reply->error() == QNetworkReply::NoError)
        result.status = PostResult::Status::Ok;
    else if (result.httpStatus >= 300)
        result.status = PostResult::Status::HttpError;
    else
        result.status = PostResult::Status::Failed;
    // Deleted later, not at once, because the reply may still be inside its own signal handling.
    reply->deleteLater();
    return result;
}

} // namespace platform::net
