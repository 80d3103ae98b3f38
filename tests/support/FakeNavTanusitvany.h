#pragma once

#include <QSslCertificate>
#include <QSslKey>

/// A self-signed certificate for 127.0.0.1 made at test time, with its private key.
struct FakeNavTanusitvany {
    QSslCertificate tanusitvany;
    QSslKey kulcs;
    QByteArray pem; ///< the certificate in PEM, for the client's trusted roots

    /// Throws std::runtime_error when OpenSSL fails.
    static FakeNavTanusitvany keszit();
};
