#pragma once

#include <QByteArray>
#include <QList>
#include <QSslCertificate>
#include <QString>
#include <QUrl>

#include <memory>

class QNetworkAccessManager;

namespace platform::net {

/// What became of one POST.
struct PostResult {
    enum class Status {
        Ok,         ///< a 2xx answer; body holds it
        HttpError,  ///< the server answered with an error status; body holds its answer
        Timeout,    ///< no progress within the time-out
        Failed,     ///< no answer: refused connection, unknown host, TLS failure, ...
    };
    Status status = Status::Failed;
    int httpStatus = 0;
    QByteArray body;
    QString errorText; ///< the network layer's own description of a failure
    /// The whole body was handed to the connection: a time-out or a dropped connection after
    /// it leaves the server's fate of the request unknown.
    bool requestSent = false;
};

/// HTTPS POST with a local event loop that keeps repainting but takes no user input.
/// TLS 1.2 or newer; the server's certificate and host name are verified against the
/// system's roots plus any extra CA certificates.
class HttpsClient {
public:
    HttpsClient();
    ~HttpsClient();
    HttpsClient(const HttpsClient&) = delete;
    HttpsClient& operator=(const HttpsClient&) = delete;

    /// Adds the certificates of a PEM file to the trusted roots; false when none could be read.
    bool addCaFile(const QString& path);

    /// Posts `body` once: a connection lost while waiting for the answer is a failure, never a
    /// second sending. `timeoutMs` bounds each wait for progress (connecting, sending,
    /// reading); 0 means no time-out of its own.
    PostResult post(const QUrl& url, const QByteArray& body, const QByteArray& contentType,
                    const QByteArray& accept, int timeoutMs);

private:
    std::unique_ptr<QNetworkAccessManager> m_manager;
    QList<QSslCertificate> m_extraCa;
};

} // namespace platform::net
