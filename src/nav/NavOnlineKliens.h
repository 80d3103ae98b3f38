#pragma once

#include "platform/db/Connection.h"
#include "nav/NavKeres.h"
#include "nav/NaploKulcs.h"
#include "nav/NavNaplo.h"
#include "nav/NavValasz.h"
#include "nav/TechnikaiFelhasznalo.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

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
    /// manageInvoice: longer than the service's own processing limit of 60 s, so a slow but
    /// successful answer still arrives.
    int bekuldesIdokorlatMs = 75000;
    int statuszIdokorlatMs = 5000;   ///< queryTransactionStatus
    int lekerdezesIdokorlatMs = 5000; ///< queryTransactionList, queryInvoiceCheck
    int adozoIdokorlatMs = 30000;    ///< queryTaxpayer, which sets no time-out of its own
    QString xsdMappa;  ///< the schemas; empty: "xml_minta" beside the program file
    QString kulcsFajl; ///< key file of the protected credentials; empty: the user's own
    QString alapCim;   ///< base address; empty: by the environment (NavKornyezet::alapCim)
    QString caFajl;    ///< extra trusted root (PEM); empty: NavKornyezet::caFajl
};

/// What one exchange with the service brought.
struct NavCsere {
    bool ok = false;      ///< a well-formed reply with an HTTP 2xx status
    QByteArray valasz;    ///< the reply (or error body), reformatted
    std::optional<NavValasz> olvasott;
    bool nemXml = false;  ///< a 2xx answer that is not XML: its reply file is still written
    QString hiba;         ///< why it is not ok, as a message for the user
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

    /// `result_kod` of a row whose submission left without an answer: the service may hold
    /// the invoice, so it must be asked before the invoice is sent again.
    static constexpr auto kValaszNelkul = "Válasz nélkül";
    static bool valaszraVar(const QString& resultKod);

    /// The invoice of the current row: log key, header table and work folder (created).
    struct Munka {
        NaploKulcs kulcs;
        QString fejTabla;
        QString mappa; // with a trailing "/"
    };
    /// Throws NavHiba when there is no usable current row.
    Munka munka();

    /// One request: the template `sablon` with the envelope (requestId letters `betuk`), the
    /// operation's elements set by `kitolt`, saved to `keresFajl`, posted to `muvelet`.
    /// Throws NavHiba when the template or the file cannot be used.
    NavCsere csere(const QString& muvelet, const QString& betuk, const QString& sablon,
                   const std::function<void(QDomDocument&)>& kitolt, const QString& keresFajl,
                   int idokorlatMs);
    /// Runs `f`; a NavHiba or a database error ends it with its message (unless quiet).
    bool vegrehajt(const std::function<bool()>& f);
    /// An error message box unless quiet mode is on.
    void uzen(const QString& szoveg) const;
    /// An information message box unless quiet mode is on.
    void tajekoztat(const QString& szoveg) const;
    /// "A NAV elutasította a kérést (...)" with the reply's error code and message.
    static QString elutasitas(const QString& muvelet, const QByteArray& valasz);
    /// Writes a work file readable by the user only. Throws NavHiba.
    static void irFajl(const QString& utvonal, const QByteArray& adat);

    platform::db::Connection& db() { return m_db; }
    const kozos::Beallitasok& beallitasok() const { return m_b; }
    const KliensBeallitasok& kliensBeallitasok() const { return m_kb; }

    /// Base address + "/invoiceService/v3/" + the operation.
    QString cim(const QString& muvelet) const;
    /// The date and time text of the log: "2021.08.26. 9:05:07".
    static QString datumIdo(const QDateTime& ido = QDateTime::currentDateTime());

    /// The last reply, reformatted (`rest_param_jott`).
    const QByteArray& restParamJott() const { return m_valasz; }
    /// The last validation word: "OK" or "Hibás" (`mwork`).
    const QString& mwork() const { return m_mwork; }

private:
    void rendszerEllenorzes();

    QByteArray tokenVisszafejtes();
    bool handshakeOlvas(const QByteArray& valasz, const QString& requestId);
    /// `kuldendo` false: the request of invalid data, written with whatever token is held.
    QByteArray manageInvoice_rakdossze_eles(const Munka& m, QChar pmuvelet, bool kuldendo = true);
    QByteArray queryInvoiceStatus_rakdossze(const QString& ptransaction_id);
    QString stornoSzoveg(const Munka& m);

    platform::net::PostResult kuld(const QString& muvelet, const QByteArray& keres,
                                   int idokorlatMs);
    QString hibaSzoveg(const QString& muvelet, const platform::net::PostResult& r,
                       int idokorlatMs) const;
    static QString nemXml(const QString& muvelet);
    static QString ismeretlenKimenet(const platform::net::PostResult& r, int idokorlatMs);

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
