#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <optional>

class QThread;
class FakeNavSema;
class FakeNavSzerver;

/// The technical user the fake tax authority knows.
struct FakeNavFelhasznalo {
    QString login = QStringLiteral("tesztfelh01");
    QString jelszo = QStringLiteral("Titkos-kozos::Jelszo-1");
    QString alairoKulcs = QStringLiteral("ac-ac3a-7f661bff7d342N43CYX4U9FG");
    QString csereKulcs = QStringLiteral("3F7A1C9E5B2D8F40");
    QString adoszam = QStringLiteral("12345678");
};

/// A scripted answer to the next request of one operation.
struct FakeNavValasz {
    enum class Mod {
        Rendes,      ///< answer as the service would
        HttpHiba,    ///< `httpStatusz` with `torzs` (empty: a GeneralExceptionResponse)
        NemXml,      ///< HTTP 200 with a body that is not XML
        NemValaszol, ///< accept the request and never answer
        Bont,        ///< drop the connection
    };
    Mod mod = Mod::Rendes;
    int httpStatusz = 500;
    QByteArray torzs;
    QByteArray kodoltToken; ///< tokenExchange: send this encodedExchangeToken as it stands
    /// NemValaszol, Bont: the request is carried out as usual first, only its answer is lost.
    bool elfogad = false;
    int tokenHossz = 48; ///< tokenExchange: characters of the token issued
};

/// A taxpayer the fake's register knows (queryTaxpayer).
struct FakeNavAdozo {
    QString nev = QStringLiteral("MINTA KORLATOLT FELELOSSEGU TARSASAG");
    QString afakod = QStringLiteral("2");
    QString megye = QStringLiteral("42");
    QString forma = QStringLiteral("ORGANIZATION"); ///< incorporation
    QString irszam = QStringLiteral("1111");
    QString varos = QStringLiteral("BUDAPEST");
    QString utca = QStringLiteral("MINTA");
    QString jelleg = QStringLiteral("UTCA");
    QString hazszam = QStringLiteral("1");
    bool ervenyes = true;
};

/// The processing result of the next transactions (default: DONE when the invoice data
/// validates, ABORTED with a technical message when it does not).
struct FakeNavStatusz {
    QStringList allapotok{QStringLiteral("DONE")}; ///< one processingResult per word
    QString eredmenyKod; ///< validationResultCode of a message: "WARN", "ERROR"; empty: none
    QString uzenet;
    bool technikai = false; ///< a technical message (common namespace, no prefix)
};

/// What the fake server saw of one request and how it answered.
struct FakeNavKeres {
    QString muvelet;
    QByteArray torzs;
    QStringList semaHibak;       ///< against invoiceApi.xsd
    QStringList valaszSemaHibak; ///< of its own answer (a check of the fake itself)
    QString requestId;
    int httpStatusz = 0;         ///< 0: no answer
    QString hibaKod;
};

/// The texts of a request: the first text of each element by local name, and the invoice
/// operations (operation word, base64 invoice data) in order.
struct FakeNavKivonat {
    QHash<QString, QString> ertekek;
    QHash<QString, QString> utolsok; ///< the last text of each element by local name
    QList<QPair<QString, QString>> muveletek;

    QString ertek(const char* nev) const { return ertekek.value(QString::fromLatin1(nev)); }
    QString utolso(const char* nev) const { return utolsok.value(QString::fromLatin1(nev)); }
    static FakeNavKivonat olvas(const QByteArray& xml);
};

/// The tax authority's Online Invoice service for tests: HTTPS on 127.0.0.1 with a certificate
/// made at start, in a thread of the test process. Checks each request against invoiceApi.xsd,
/// the password hash, the signature, the requestId's uniqueness and the exchange token (valid
/// for five minutes, usable once); invoice problems show only in the transaction status.
class FakeNav {
public:
    FakeNav(const QString& xsdMappa, FakeNavFelhasznalo felhasznalo = {});
    ~FakeNav();
    FakeNav(const FakeNav&) = delete;
    FakeNav& operator=(const FakeNav&) = delete;

    QString alapCim() const;
    QString caFajl() const;
    const FakeNavFelhasznalo& felhasznalo() const { return m_felh; }

    /// Queues a scripted answer for the next request of `muvelet` ("tokenExchange", ...).
    void kovetkezo(const QString& muvelet, FakeNavValasz valasz);
    /// The processing result of transactions created from now on.
    void statusz(const FakeNavStatusz& statusz);
    /// Registers a transaction as if an invoice had been submitted; returns its id.
    QString tranzakcio(const FakeNavStatusz& statusz);
    /// Stops listening: further connections are refused.
    void leallit();
    /// Registers a taxpayer for queryTaxpayer (unknown numbers are answered as not valid).
    void adozo(const QString& torzsszam, const FakeNavAdozo& adozo = {});
    /// Moves the arrival time of every transaction so far by `masodperc`.
    void tranzakciokEltolasa(qint64 masodperc);
    /// Transactions per page of a transaction list (default 100).
    void oldalMeret(int meret);
    /// The printed numbers of the invoices the service holds (every accepted submission not
    /// refused), once per submission.
    QStringList tartottSzamlak() const;

    QList<FakeNavKeres> keresek() const;
    /// The decoded invoice data of every accepted submission, with its operation word.
    QList<QPair<QString, QByteArray>> szamlaAdatok() const;

    /// Answers one request (called in the server thread). nullopt: no answer.
    struct Http {
        int statusz = 200;
        QByteArray torzs;
        bool bont = false;
    };
    std::optional<Http> kezel(const QString& muvelet, const QByteArray& torzs);

private:
    struct Tranzakcio {
        QString id;
        FakeNavStatusz statusz;
        QDateTime beerkezett; ///< insDate (UTC)
        QList<QByteArray> szamlak;
        QString allapot(int i) const
        {
            return statusz.allapotok.value(i, statusz.allapotok.value(0));
        }
    };
    struct Token {
        QDateTime lejar;
        bool hasznalt = false;
    };
    using Keres = FakeNavKivonat;

    Http rendes(const QString& muvelet, const Keres& k, const FakeNavValasz& v, FakeNavKeres& rec);
    Http tokenExchange(const Keres& k, const FakeNavValasz& v);
    Http manageInvoice(const Keres& k, FakeNavKeres& rec);
    Http queryTransactionStatus(const Keres& k);
    Http queryTransactionList(const Keres& k);
    Http queryInvoiceCheck(const Keres& k);
    Http queryTaxpayer(const Keres& k);
    QString ujTranzakcio(const FakeNavStatusz& statusz, const QList<QByteArray>& szamlak = {});
    bool tartja(const QString& szamlaszam, bool csakKesz) const;

    FakeNavFelhasznalo m_felh;
    QTemporaryDir m_mappa;
    std::shared_ptr<const FakeNavSema> m_sema;
    QThread* m_szal = nullptr;
    FakeNavSzerver* m_szerver = nullptr;
    quint16 m_port = 0;

    mutable QMutex m_zar;
    QHash<QString, QList<FakeNavValasz>> m_script;
    std::optional<FakeNavStatusz> m_statusz;
    QHash<QString, Token> m_tokenek;
    QSet<QString> m_requestIdk;
    QHash<QString, Tranzakcio> m_tranzakciok;
    QList<QString> m_sorrend; ///< transaction ids in the order they arrived
    QHash<QString, FakeNavAdozo> m_adozok;
    int m_oldalMeret = 100;
    QList<FakeNavKeres> m_keresek;
    QList<QPair<QString, QByteArray>> m_szamlak;
};
