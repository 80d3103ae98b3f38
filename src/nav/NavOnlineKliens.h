#pragma once

#include "platform/db/Connection.h"
#include "nav/NavKeres.h"
#include "nav/NavNaplo.h"
#include "nav/TechnikaiFelhasznalo.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace kozos {
struct Beallitasok;
}
namespace platform::net {
class HttpsClient;
struct PostResult;
}

namespace nav {


/// Settings of one client object. The defaults are the program's; tests shorten the time-outs.
struct KliensBeallitasok {
    int tokenIdokorlatMs = 5000;     ///< tokenExchange
    int bekuldesIdokorlatMs = 15000; ///< manageInvoice
    int statuszIdokorlatMs = 5000;   ///< queryTransactionStatus
    QString xsdMappa;  ///< the schemas; empty: "xml_minta" beside the program file
    QString kulcsFajl; ///< key file of the protected credentials; empty: the user's own
    QString alapCim;   ///< base address; empty: MUHELY_NAV_URL, else by the environment
    QString caFajl;    ///< extra trusted root (PEM); empty: MUHELY_NAV_CAFILE
};

/// The client of the tax authority's Online Invoice service (interface 3.0). One instance serves
/// one use: position it on a row of `nav_online_szamlak`, run operations in order, free it.
/// The exchange token of a token exchange is held only by this instance.
class NavOnlineKliens {
public:
    /// Shows the schema errors of an invalid invoice (the validation window).
    using ValidalasiAblak = std::function<void(const QStringList& hibak)>;

    /// Loads the technical user and checks that the schemas and templates are present.
    NavOnlineKliens(platform::db::Connection& db, const kozos::Beallitasok& beallitasok,
                    KliensBeallitasok kb = {});
    ~NavOnlineKliens();
    NavOnlineKliens(const NavOnlineKliens&) = delete;
    NavOnlineKliens& operator=(const NavOnlineKliens&) = delete;

    void setValidalasiAblak(ValidalasiAblak ablak) { m_validalasiAblak = std::move(ablak); }

    /// The current log row (its `id`).
    void aktualisSor(quint32 naploId) { m_sorId = naploId; }
    quint32 aktualisSor() const { return m_sorId; }

    /// Token exchange; true when a token is held afterwards.
    bool tokenCsere();
    /// Builds, validates and writes the invoice data; true when it is valid.
    bool szamlaOsszerakasaXmlbeElesTxt();
    /// Submission of the current invoice; true when the service accepted it (transaction id
    /// stored on the row).
    bool szamlaBekuldes();
    /// Transaction status; true when a reply was read and applied.
    bool statuszLekerdezes();

    /// Base address + "/invoiceService/v3/" + the operation.
    QString cim(const QString& muvelet) const;
    /// The date and time text of the log: "2021.08.26. 9:05:07".
    static QString datumIdo(const QDateTime& ido = QDateTime::currentDateTime());

    /// The last reply, reformatted (`rest_param_jott`).
    const QByteArray& restParamJott() const { return m_valasz; }
    /// The last validation word: "OK" or "Hibás" (`mwork`).
    const QString& mwork() const { return m_mwork; }

private:
    struct Munka;

    Munka munka();
    bool muvelet(const std::function<bool()>& f);
    void uzen(const QString& szoveg) const;
    void rendszerEllenorzes();

    QByteArray tokenVisszafejtes();
    bool handshakeOlvas(const QByteArray& valasz, const QString& requestId);
    QByteArray manageInvoice_rakdossze_eles(const Munka& m, QChar pmuvelet);
    QByteArray queryInvoiceStatus_rakdossze(const QString& ptransaction_id);
    QString stornoSzoveg(const Munka& m);

    platform::net::PostResult kuld(const QString& muvelet, const QByteArray& keres,
                                   int idokorlatMs);
    QString hibaSzoveg(const QString& muvelet, const platform::net::PostResult& r,
                       int idokorlatMs) const;
    static QString nemXml(const QString& muvelet);
    static QString elutasitas(const QString& muvelet, const QByteArray& valasz);
    static void irFajl(const QString& utvonal, const QByteArray& adat);

    platform::db::Connection& m_db;
    const kozos::Beallitasok& m_b;
    KliensBeallitasok m_kb;
    NavNaplo m_naplo;
    Hitelesito m_h;
    std::unique_ptr<platform::net::HttpsClient> m_http;
    ValidalasiAblak m_validalasiAblak;
    quint32 m_sorId = 0;
    QString m_kodoltToken;     // `ed_nav_cserekulcs`
    QByteArray m_mbase_data;   // base64 invoice text with CR LF
    QString m_mwork;
    QByteArray m_valasz;
};

} // namespace nav
