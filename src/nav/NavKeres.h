#pragma once

#include "nav/TechnikaiFelhasznalo.h"

#include <QByteArray>
#include <QDateTime>
#include <QDomDocument>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <stdexcept>

namespace kozos {
struct Beallitasok;
}

namespace nav {

/// A failure of the client that ends one operation with a message (template, file, token).
class NavHiba : public std::runtime_error {
public:
    explicit NavHiba(const QString& uzenet) : std::runtime_error(uzenet.toStdString()) {}
    QString uzenet() const { return QString::fromUtf8(what()); }
};

/// The fixed values of this product in the software block of every request.
struct NavSzoftver {
    static constexpr auto nav_fejleszto_nev = "Muhely fejlesztoi csapat";
    static constexpr auto nav_fejleszto_kapcsolat = "fejleszto@muhely.hu";
    static constexpr auto nav_fejleszto_adoszam = "00000000";
};

/// The envelope of one request: identifier, time stamps and digests.
struct Boritek {
    QString requestId;
    QString hosszu;          ///< yyyy-MM-ddTHH:mm:ss.000Z (UTC)
    QString rovid;           ///< yyyyMMddHHmmss (UTC)
    QString passwordHash;
    QString requestSignature;
};

/// Builds requests from the templates: fills the envelope and the operation's elements,
/// addressed by their element index under the root.
class NavKeres {
public:
    /// Reads the clock once and computes the envelope. `muveletHashek`: the operation hashes of
    /// a manageInvoice request, appended to the signed text.
    static Boritek boritek(const QString& betuk, const Hitelesito& h,
                           const QStringList& muveletHashek = {},
                           const QDateTime& most = QDateTime::currentDateTimeUtc());

    /// Two letters, the time stamp to the millisecond, a counter and a random tail:
    /// unique per taxpayer, 26 characters of [A-Z0-9].
    static QString requestId(const QString& betuk, const QDateTime& utc);
    static QString datetostrHosszu(const QDateTime& utc);
    static QString datetostrRovid(const QDateTime& utc);
    static QString nav_HashSHA512(const QString& szoveg);
    static QString nav_HashSHA3_512_b(const QString& szoveg);
    /// SHA3-512 of requestId + short time stamp + signing key (+ operation hashes).
    static QString alairas(const QString& requestId, const QString& rovid,
                           const QString& alairoKulcs, const QStringList& muveletHashek = {});

    /// Loads a template by file name (matched without regard to case). Throws NavHiba.
    static QDomDocument sablon(const QString& nev);
    /// The template names that must exist.
    static QStringList sablonNevek();
    static bool vanSablon(const QString& nev);

    /// Fills root children 0 to 2 (header, user, software).
    static void kitolt(QDomDocument& doc, const Boritek& b, const Hitelesito& h,
                       const kozos::Beallitasok& beallitasok);
    /// Sets the text of the element at the index path under the root. Throws NavHiba.
    static void szoveg(QDomDocument& doc, std::initializer_list<int> ut, const QString& ertek);
    /// UTF-8 with the XML declaration.
    static QByteArray bajtok(const QDomDocument& doc);
};

} // namespace nav
