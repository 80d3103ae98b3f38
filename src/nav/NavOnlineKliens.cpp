/*
 * Talks to the Online Invoice service on behalf of one chosen log row (m_sorId): each operation
 * builds a request from a template, writes it into the invoice's work folder, posts it over HTTPS,
 * saves the reply beside it and records the outcome in the log table. State shared between calls:
 * m_kodoltToken, the encoded exchange token that tokenCsere stores and the next submission uses
 * and clears; m_valasz, the last reply body; and m_mwork and m_mbase_data from the last invoice
 * build. Operations run inside vegrehajt, which turns NavHiba, database and other standard
 * exceptions into a message and false. A submission needs a tokenCsere before it, and
 * statuszLekerdezes needs the transaction id an accepted submission leaves on the row.
 */
#include "nav/NavOnlineKliens.h"

#include "platform/db/Error.h"
#include "platform/db/SqlText.h"
#include "nav/NaploKulcs.h"
#include "nav/NavKornyezet.h"
#include "nav/NavValasz.h"
#include "nav/SemaValidalo.h"
#include "nav/SzamlaAdatXml.h"
#include "nav/SzamlaXmlMunka.h"
#include "nav/TranzakcioStatusz.h"
#include "platform/net/HttpsClient.h"
#include "kozos/Beallitasok.h"
#include "platform/text/Dates.h"
#include "platform/ui/Messages.h"

#include <QDir>
#include <QFileInfo>

#include <zlib.h>

namespace nav {

namespace {

constexpr auto kValaszNelkulUzenet = "Újraküldés előtt a NAV-nál ellenőrizendő.";
constexpr auto kEllenorizendo =
    "\rA beküldés eredménye még nem ismert: lehet, hogy a NAV befogadta a számlát. "
    "Újabb beküldés előtt a program megkérdezi a NAV-ot, és csak akkor küldi be újra a "
    "számlát, ha az nem érkezett meg.";

} // namespace

NavOnlineKliens::NavOnlineKliens(platform::db::Connection& db,
                                 const kozos::Beallitasok& beallitasok, KliensBeallitasok kb)
    : m_db(db), m_b(beallitasok), m_kb(std::move(kb)), m_naplo(db),
      m_http(std::make_unique<platform::net::HttpsClient>())
{
    // Empty settings get defaults, and the address and CA file are resolved by the test flag,
    // before anything uses them. An unreadable CA file or a missing system item only produces a
    // message: construction goes on.
    if (m_kb.xsdMappa.isEmpty())
        m_kb.xsdMappa = SemaValidalo::alapMappa();
    if (m_kb.kulcsFajl.isEmpty())
        m_kb.kulcsFajl = TechnikaiFelhasznalo::alapKulcsFajl();
    m_kb.alapCim = NavKornyezet::alapCim(m_kb.alapCim, m_b.nav_teszt);
    m_kb.caFajl = NavKornyezet::caFajl(m_kb.caFajl, m_b.nav_teszt);
    if (!m_kb.caFajl.isEmpty() && !m_http->addCaFile(m_kb.caFajl))
        uzen(QStringLiteral("A megadott tanúsítványfájl nem olvasható: %1").arg(m_kb.caFajl));
    rendszerEllenorzes();
    // The technical user is loaded last; when its secrets are unreadable m_h still takes what
    // betolt returned, and the user is told to enter them again.
    const TechnikaiFelhasznalo::Betoltes t = TechnikaiFelhasznalo(m_db, m_kb.kulcsFajl).betolt();
    m_h = t.adatok;
    if (t.olvashatatlan)
        uzen(QStringLiteral("A technikai felhasználó jelszava vagy kulcsai nem olvashatók "
                            "(hiányzik vagy más a kulcsfájl).\rAdja meg újra őket a technikai "
                            "felhasználó beállításánál."));
}

NavOnlineKliens::~NavOnlineKliens() = default;

void NavOnlineKliens::rendszerEllenorzes()
{
    const QStringList semak{QStringLiteral("invoiceApi.xsd"), QStringLiteral("invoiceBase.xsd"),
                            QStringLiteral("invoiceData.xsd"),
                            QStringLiteral("invoiceAnnulment.xsd")};
    // Schemas are checked before templates, and only the first missing item is reported because
    // each loop returns there.
    for (const QString& s : semak) {
        const QString utvonal = QDir(m_kb.xsdMappa).filePath(s);
        if (!QFileInfo::exists(utvonal)) {
            uzen(QStringLiteral("Elveszett egy fontos rendszer elem. ") + utvonal);
            return;
        }
    }
    for (const QString& s : NavKeres::sablonNevek()) {
        if (!NavKeres::vanSablon(s)) {
            uzen(QStringLiteral("Elveszett egy fontos rendszer elem. ") + s);
            return;
        }
    }
}

QString NavOnlineKliens::cim(const QString& muvelet) const
{
    QString alap = m_kb.alapCim;
    while (alap.endsWith(u'/'))
        alap.chop(1);
    return alap + QStringLiteral("/invoiceService/v3/") + muvelet;
}

bool NavOnlineKliens::valaszraVar(const QString& resultKod)
{
    // Spaces around the stored code are ignored when it is compared with the awaiting-answer
    // marker that szamlaBekuldes writes.
    return resultKod.trimmed() == QString::fromUtf8(kValaszNelkul);
}

NavCsere NavOnlineKliens::csere(const QString& muvelet, const QString& betuk,
                                const QString& sablon,
                                const std::function<void(QDomDocument&)>& kitolt,
                                const QString& keresFajl, int idokorlatMs)
{
    // A single exchange that returns its result instead of throwing. The reply body is kept for Ok
    // and HttpError, any other status gets an error text, and ok is set only when the reply
    // parses; nemXml marks a reply that came but could not be read. The custom fill runs after the
    // envelope, so it may overwrite any element.
    const Boritek b = NavKeres::boritek(betuk, m_h);
    QDomDocument doc = NavKeres::sablon(sablon);
    NavKeres::kitolt(doc, b, m_h, m_b);
    if (kitolt)
        kitolt(doc);
    const QByteArray keres = NavKeres::bajtok(doc);
    // The request file is written before sending, so it exists even when the post fails.
    irFajl(keresFajl, keres);

    NavCsere cs;
    const auto r = kuld(muvelet, keres, idokorlatMs);
    using S = platform::net::PostResult::Status;
    if (r.status == S::Ok || r.status == S::HttpError)
        cs.valasz = m_valasz;
    if (r.status != S::Ok) {
        cs.hiba = hibaSzoveg(muvelet, r, idokorlatMs);
        return cs;
    }
    cs.olvasott = NavValasz::olvas(m_valasz);
    if (!cs.olvasott) {
        cs.nemXml = true;
        cs.hiba = nemXml(muvelet);
        return cs;
    }
    cs.ok = true;
    return cs;
}

QString NavOnlineKliens::datumIdo(const QDateTime& ido)
{
    // Local time with the hour unpadded: 9:05:03 is written as "9:05:03" after the date.
    const QDateTime helyi = ido.toLocalTime();
    return platform::dateText(helyi.date()) + u' '
           + helyi.time().toString(QStringLiteral("H:mm:ss"));
}

void NavOnlineKliens::uzen(const QString& szoveg) const
{
    // In quiet mode uzen and tajekoztat show nothing.
    if (!m_b.nav_csendes)
        platform::ui::error(szoveg);
}

void NavOnlineKliens::tajekoztat(const QString& szoveg) const
{
    if (!m_b.nav_csendes)
        platform::ui::info(szoveg);
}

bool NavOnlineKliens::vegrehajt(const std::function<bool()>& f)
{
    // NavHiba is caught first because it is itself a std::runtime_error; exceptions not derived
    // from std::exception still leave this method.
    try {
        return f();
    } catch (const NavHiba& e) {
        uzen(e.uzenet());
    } catch (const platform::db::Error& e) {
        uzen(QStringLiteral("Adatbázis hiba a NAV kapcsolat közben: %1").arg(e.message()));
    } catch (const std::exception& e) {
        uzen(QString::fromUtf8(e.what()));
    }
    return false;
}

NavOnlineKliens::Munka NavOnlineKliens::munka()
{
    // 0 means no row is chosen.
    if (m_sorId == 0)
        throw NavHiba(QStringLiteral("Nincs kiválasztott számla a NAV naplóban."));
    const NaploKulcs kulcs =
        NaploKulcs::bont(m_naplo.szoveg(m_sorId, QStringLiteral("szamlaszam")));
    const auto tablak = SzamlaAdatXml::tablak(kulcs.fajta);
    // The kind must have known tables and the key must carry a code; otherwise nothing is built or
    // sent.
    if (!tablak || kulcs.kod.isEmpty())
        throw NavHiba(QStringLiteral("Ismeretlen számlafajta a NAV naplóban: %1\r"
                                     "A számla nem küldhető be.")
                          .arg(kulcs.szamlaszam));
    // The folder is created on each call, and its path is joined to file names directly, as in
    // m.mappa + "handshake.xml".
    const QString mappa =
        SzamlaXmlMunka::munkaMappaLetrehozasa(m_b.munkakonyvtar, kulcs.kod, kulcs.fajta);
    if (mappa.isEmpty())
        throw NavHiba(QStringLiteral("A munkamappa nem hozható létre: %1")
                          .arg(SzamlaXmlMunka::munkaMappa(m_b.munkakonyvtar, kulcs.kod,
                                                          kulcs.fajta)));
    // The header table goes with the key to stornoSzoveg and to the status update.
    return {kulcs, tablak->fej, mappa};
}

void NavOnlineKliens::irFajl(const QString& utvonal, const QByteArray& adat)
{
    // Requests carry the password hash, the signature and the token: the user's eyes only.
    if (!SzamlaXmlMunka::munkafajlIras(utvonal, adat))
        throw NavHiba(QStringLiteral("A fájl nem írható: %1").arg(utvonal));
}

platform::net::PostResult NavOnlineKliens::kuld(const QString& muvelet, const QByteArray& keres,
                                                int idokorlatMs)
{
    platform::net::PostResult r =
        m_http->post(QUrl(cim(muvelet)), keres, "application/xml; charset=UTF-8",
                     "application/xml", idokorlatMs);
    // On Timeout or Failed m_valasz keeps the previous reply, so callers read it only after Ok or
    // HttpError; the formatted body is stored when formatting succeeds, otherwise the raw one.
    if (r.status == platform::net::PostResult::Status::Ok
        || r.status == platform::net::PostResult::Status::HttpError)
        m_valasz = NavValasz::formaz(r.body).value_or(r.body);
    return r;
}

QString NavOnlineKliens::hibaSzoveg(const QString& muvelet, const platform::net::PostResult& r,
                                    int idokorlatMs) const
{
    using S = platform::net::PostResult::Status;
    switch (r.status) {
    case S::Timeout:
        return QStringLiteral("A NAV szervere nem válaszolt %1 ms alatt (%2).\r"
                              "A művelet megszakadt, később újra kell próbálni.")
            .arg(idokorlatMs)
            .arg(muvelet);
    case S::Failed:
        return QStringLiteral("Nem sikerült kapcsolódni a NAV szerveréhez (%1):\r%2")
            .arg(muvelet, r.errorText);
    case S::HttpError:
        // the error's own message, a blank and the body as it came
        return QStringLiteral("A NAV szervere hibát jelzett (%1, HTTP %2):\r")
                   .arg(muvelet)
                   .arg(r.httpStatus)
            + r.errorText + u' ' + QString::fromUtf8(r.body);
    case S::Ok:
        break;
    }
    // Ok reaches here only when the caller found the reply unreadable.
    return nemXml(muvelet);
}

QString NavOnlineKliens::nemXml(const QString& muvelet)
{
    return QStringLiteral("A NAV szerver válasza nem értelmezhető XML (%1).\r"
                          "A művelet megszakadt, később újra kell próbálni.")
        .arg(muvelet);
}

QString NavOnlineKliens::elutasitas(const QString& muvelet, const QByteArray& valasz)
{
    const auto v = NavValasz::olvas(valasz);
    // An unreadable reply leaves code and message empty in the text.
    return QStringLiteral("A NAV elutasította a kérést (%1):\r%2 %3")
        .arg(muvelet, v ? v->errorCode : QString(), v ? v->eredmenyUzenet : QString());
}

bool NavOnlineKliens::tokenCsere()
{
    return vegrehajt([&] {
        const Munka m = munka();
        // The time stamp and request id are written before anything is sent, so the row shows the
        // attempt even when it fails.
        const Boritek b = NavKeres::boritek(QStringLiteral("RA"), m_h);
        m_naplo.ir(m_sorId, {{QStringLiteral("timestamp"), b.hosszu},
                             {QStringLiteral("requestid"), b.requestId}});
        // The name differs in case from the required list and is still found because the template
        // lookup ignores case.
        QDomDocument doc = NavKeres::sablon(QStringLiteral("TokenExchange.xml"));
        NavKeres::kitolt(doc, b, m_h, m_b);
        const QByteArray keres = NavKeres::bajtok(doc);
        irFajl(m.mappa + QStringLiteral("TokenExchange.xml"), keres);

        const auto r = kuld(QStringLiteral("tokenExchange"), keres, m_kb.tokenIdokorlatMs);
        using S = platform::net::PostResult::Status;
        // With no reply, nothing is saved and the row's token columns are left as they were.
        if (r.status == S::Timeout || r.status == S::Failed)
            throw NavHiba(hibaSzoveg(QStringLiteral("tokenExchange"), r, m_kb.tokenIdokorlatMs));
        // Saved before the status is checked, so an HTTP error body is kept as well.
        irFajl(m.mappa + QStringLiteral("handshake.xml"), m_valasz);
        if (r.status == S::HttpError) {
            // An error answer is read like a reply: it takes the token columns away.
            if (NavValasz::olvas(m_valasz))
                handshakeOlvas(m_valasz, b.requestId);
            throw NavHiba(hibaSzoveg(QStringLiteral("tokenExchange"), r, m_kb.tokenIdokorlatMs));
        }
        // A readable refusal has already cleared the token columns in handshakeOlvas.
        if (!handshakeOlvas(m_valasz, b.requestId))
            throw NavHiba(elutasitas(QStringLiteral("tokenExchange"), m_valasz));
        return true;
    });
}

bool NavOnlineKliens::handshakeOlvas(const QByteArray& valasz,
                                     const QString& requestId)
{
    const auto v = NavValasz::olvas(valasz);
    if (!v)
        throw NavHiba(nemXml(QStringLiteral("tokenExchange")));
    // A refused exchange takes the row's token columns; the token held stays for the next
    // submission of this client.
    if (v->funcCode != u"OK" || v->encodedExchangeToken.isEmpty()) {
        m_naplo.ir(m_sorId, {{QStringLiteral("live_connect_start"), QString()},
                             {QStringLiteral("live_connect_end"), QString()},
                             {QStringLiteral("tokenexchange"), QString()}});
        return false;
    }
    // Only a successful exchange replaces the held token; the validity times are cut to 19
    // characters, the length of yyyy-MM-ddTHH:mm:ss.
    m_kodoltToken = v->encodedExchangeToken;
    m_naplo.ir(m_sorId, {{QStringLiteral("live_connect_start"), v->tokenValidityFrom.left(19)},
                         {QStringLiteral("live_connect_end"), v->tokenValidityTo.left(19)},
                         {QStringLiteral("tokenexchange"), m_kodoltToken},
                         {QStringLiteral("requestid"), requestId}});
    return true;
}

QByteArray NavOnlineKliens::tokenVisszafejtes()
{
    // Empty when this client has had no successful exchange or a submission has already used the
    // token.
    if (m_kodoltToken.isEmpty())
        throw NavHiba(QStringLiteral("Nincs érvényes NAV csere-kulcs (token): a kapcsolatfelvétel "
                                     "nem sikerült, a számla nem lett beküldve."));
    const NavKornyezet::Token t = NavKornyezet::tokenVisszafejtes(m_kodoltToken, m_h.csereKulcs);
    // Each decoding failure has its own message; only Nincs returns the token.
    switch (t.hiba) {
    case NavKornyezet::TokenHiba::Nincs:
        break;
    case NavKornyezet::TokenHiba::KulcsHossz:
        throw NavHiba(QStringLiteral("A technikai felhasználó XML cserekulcsa nem 16 karakteres; "
                                     "a NAV csere-kulcs (token) nem fejthető vissza."));
    case NavKornyezet::TokenHiba::Formatum:
        throw NavHiba(QStringLiteral("A NAV csere-kulcsa (token) hibás vagy túl rövid, "
                                     "nem fejthető vissza."));
    case NavKornyezet::TokenHiba::Olvashatatlan:
        throw NavHiba(QStringLiteral("A NAV csere-kulcsa (token) nem fejthető vissza: "
                                     "hibás a technikai felhasználó XML cserekulcsa?"));
    }
    return t.nyilt;
}

bool NavOnlineKliens::szamlaOsszerakasaXmlbeElesTxt()
{
    return vegrehajt([&] {
        // Called for its checks and for the work folder; its result is not needed here.
        munka();
        // Cleared first, so a failed build leaves m_mbase_data empty, which szamlaBekuldes reads
        // as "not built".
        m_mwork.clear();
        m_mbase_data.clear();
        SzamlaXmlMunka epito(m_db, m_b, m_kb.xsdMappa);
        const SzamlaXmlMunkaEredmeny e = epito.szamlaOsszerakasaXmlbeElesTxt(m_sorId);
        if (!e.ok) {
            // A build failure marks the row before the error is thrown.
            m_naplo.ir(m_sorId, {{QStringLiteral("szamla_valid"), QStringLiteral("Hibás!")}});
            throw NavHiba(e.hiba);
        }
        m_mwork = e.mwork;
        m_mbase_data = e.mbase_data;
        // Only "OK" counts as valid data; anything else shows the list of schema errors and
        // returns false.
        if (m_mwork == u"OK")
            return true;
        // Without a callback the error box is shown through platform::ui directly, not through
        // uzen, so it appears in quiet mode too.
        if (m_validalasiAblak)
            m_validalasiAblak(e.hibak);
        else
            platform::ui::error(QStringLiteral("A számla formailag hibás, nem küldhető be.\r")
                                + e.hibak.join(u'\r'));
        return false;
    });
}

QString NavOnlineKliens::stornoSzoveg(const Munka& m)
{
    // The header table's name is quoted, and the invoice is looked up by its code; an empty storno
    // value means a CREATE operation.
    const auto r = m_db.select(QStringLiteral("SELECT storno FROM %1 WHERE kod = ? LIMIT 1")
                                   .arg(platform::db::quoteIdentifier(m.fejTabla)),
                               {m.kulcs.kod});
    if (r.empty())
        throw NavHiba(QStringLiteral("A számla nem található: %1").arg(m.kulcs.szamlaszam));
    return r.first().text(QStringLiteral("storno")).trimmed();
}

QByteArray NavOnlineKliens::manageInvoice_rakdossze_eles(const Munka& m, QChar pmuvelet,
                                                         bool kuldendo)
{
    // Trimmed once, so the CRC, the operation hash and the request element all use the same bytes.
    const QByteArray base = m_mbase_data.trimmed();
    // zlib crc32 from seed 0, stored as an unsigned decimal number.
    const QString crc = QString::number(quint32(
        crc32(0L, reinterpret_cast<const Bytef*>(base.constData()), uInt(base.size()))));
    m_naplo.ir(m_sorId, {{QStringLiteral("crcszam"), crc}});
    const QString szo = pmuvelet == u'S' ? QStringLiteral("STORNO") : QStringLiteral("CREATE");
    // SHA3-512 of "CREATE" or "STORNO" followed by the data; it is passed to boritek so that the
    // signature covers it.
    const QString muveletHash = NavKeres::nav_HashSHA3_512_b(szo + QString::fromLatin1(base));
    // A request that will not leave (invalid data) is still written with the token held, if
    // any: it is the record of what the data would have been sent as.
    QByteArray token;
    // For a request that will be sent, a missing or undecodable token throws here, before the log
    // row is changed.
    if (kuldendo)
        token = tokenVisszafejtes();
    else if (!m_kodoltToken.isEmpty()) {
        try {
            // When only writing the file, a decoding failure leaves the token element empty.
            token = tokenVisszafejtes();
        } catch (const NavHiba&) {
        }
    }

    const Boritek b = NavKeres::boritek(QStringLiteral("ID"), m_h, {muveletHash});
    QDomDocument doc = NavKeres::sablon(QStringLiteral("manageInvoice.xml"));
    NavKeres::kitolt(doc, b, m_h, m_b);
    // Root child 3 holds the token and child 4 the operation block.
    NavKeres::szoveg(doc, {3}, QString::fromLatin1(token));
    NavKeres::szoveg(doc, {4, 0}, QStringLiteral("false"));
    NavKeres::szoveg(doc, {4, 1, 0}, QStringLiteral("1"));
    NavKeres::szoveg(doc, {4, 1, 1}, szo);
    NavKeres::szoveg(doc, {4, 1, 2}, QString::fromLatin1(base));
    const QByteArray keres = NavKeres::bajtok(doc);
    irFajl(m.mappa + QStringLiteral("manageInvoice.xml"), keres);
    return keres;
}

QString NavOnlineKliens::ismeretlenKimenet(const platform::net::PostResult& r, int idokorlatMs)
{
    // Used when the request left but its outcome is unknown; the warning that a later submission
    // will ask the service first is appended.
    const QString mi =
        r.status == platform::net::PostResult::Status::Timeout
            ? QStringLiteral("A NAV szervere nem válaszolt %1 ms alatt (manageInvoice).")
                  .arg(idokorlatMs)
            : QStringLiteral("A NAV szerverével megszakadt a kapcsolat a számla elküldése után "
                             "(manageInvoice):\r%1")
                  .arg(r.errorText);
    return mi + QString::fromUtf8(kEllenorizendo);
}

bool NavOnlineKliens::szamlaBekuldes()
{
    // The build runs first; its result decides between writing the file only and sending.
    const bool ervenyes = szamlaOsszerakasaXmlbeElesTxt();
    if (!ervenyes) {
        if (m_mbase_data.isEmpty()) // not built at all
            return false;
        // Invalid data: the request file and `crcszam` are written, nothing is sent and the
        // token held stays.
        vegrehajt([&] {
            const Munka m = munka();
            // vegrehajt's result is ignored here: any error is shown as a message and the
            // submission still returns false.
            manageInvoice_rakdossze_eles(m, stornoSzoveg(m).isEmpty() ? u'C' : u'S', false);
            return false;
        });
        return false;
    }
    return vegrehajt([&] {
        const Munka m = munka();
        const platform::db::Result naploSor = m_naplo.sor(m_sorId);
        const platform::db::Row sor = naploSor.first();
        // Refused while an earlier submission still awaits its answer; a status query must clear
        // the mark first.
        if (valaszraVar(sor.text(QStringLiteral("result_kod"))))
            throw NavHiba(QStringLiteral("A számla korábbi beküldésére nem jött válasz, ezért "
                                         "újraküldés előtt meg kell kérdezni a NAV-ot, hogy "
                                         "megérkezett-e.\rA számla most nem lett beküldve."));
        const QChar betu = stornoSzoveg(m).isEmpty() ? u'C' : u'S';
        // This can throw on a token problem; the row has not been changed yet.
        const QByteArray keres = manageInvoice_rakdossze_eles(m, betu);
        // Cleared only after a successful build, so a build failure keeps the token for another
        // try.
        m_kodoltToken.clear(); // used up by this request whatever its fate

        // Accepted requests whose answer is lost must not be sent twice: the row says that an
        // answer is due before the request leaves, and gets its old values back only when the
        // service surely did not take it.
        NavNaplo::Ertekek elozo;
        // The four columns as read before any change, to be written back when the request surely
        // did not arrive.
        for (const char* o : {"tranzakction_id", "result_kod", "result_message",
                              "bekuldes_kezdete"})
            elozo.append({QString::fromLatin1(o), sor.text(QString::fromLatin1(o))});
        // The row is marked as awaiting an answer before sending; if the program stops mid-send,
        // the mark stays and blocks a second submission.
        m_naplo.ir(m_sorId, {{QStringLiteral("tranzakction_id"), QString()},
                             {QStringLiteral("result_kod"), QString::fromUtf8(kValaszNelkul)},
                             {QStringLiteral("result_message"),
                              QString::fromUtf8(kValaszNelkulUzenet)},
                             {QStringLiteral("bekuldes_kezdete"), datumIdo()}});

        const QString nev = QStringLiteral("manageInvoice");
        const auto r = kuld(nev, keres, m_kb.bekuldesIdokorlatMs);
        using S = platform::net::PostResult::Status;
        if (r.status == S::Timeout || r.status == S::Failed) {
            // The request left, so the service may hold the invoice: the awaiting mark stays and
            // the old values are not written back.
            if (r.requestSent)
                throw NavHiba(ismeretlenKimenet(r, m_kb.bekuldesIdokorlatMs));
            // Nothing left the client, so the old values are restored.
            m_naplo.ir(m_sorId, elozo);
            throw NavHiba(hibaSzoveg(nev, r, m_kb.bekuldesIdokorlatMs));
        }
        irFajl(m.mappa + QStringLiteral("manageinvoice_reply.xml"), m_valasz);
        if (r.status == S::HttpError) {
            // An HTTP error answer restores the old values; its body is already saved in the reply
            // file.
            m_naplo.ir(m_sorId, elozo);
            throw NavHiba(hibaSzoveg(nev, r, m_kb.bekuldesIdokorlatMs));
        }
        const auto v = NavValasz::olvas(m_valasz);
        // The awaiting mark stays, as the outcome is unknown.
        if (!v) // something answered, but whether the service saw the request is not known
            throw NavHiba(QStringLiteral("A NAV szerver válasza nem értelmezhető XML "
                                         "(manageInvoice).")
                          + QString::fromUtf8(kEllenorizendo));
        if (v->funcCode != u"OK" || v->transactionId.isEmpty()) {
            // A refusal or a reply without a transaction id restores the old values.
            m_naplo.ir(m_sorId, elozo);
            throw NavHiba(elutasitas(nev, m_valasz));
        }
        // The new transaction has no result yet: an older one's word must not stand for it.
        m_naplo.ir(m_sorId, {{QStringLiteral("tranzakction_id"), v->transactionId},
                             {QStringLiteral("bekuldes_kezdete"), datumIdo()},
                             {QStringLiteral("result_kod"), QString()},
                             {QStringLiteral("result_message"), QString()}});
        return true;
    });
}

QByteArray NavOnlineKliens::queryInvoiceStatus_rakdossze(const QString& ptransaction_id)
{
    const Boritek b = NavKeres::boritek(QStringLiteral("SQ"), m_h);
    QDomDocument doc = NavKeres::sablon(QStringLiteral("queryTransactionStatus.xml"));
    NavKeres::kitolt(doc, b, m_h, m_b);
    // Root child 3 carries the transaction id being asked about.
    NavKeres::szoveg(doc, {3}, ptransaction_id);
    return NavKeres::bajtok(doc);
}

bool NavOnlineKliens::statuszLekerdezes()
{
    return vegrehajt([&] {
        const Munka m = munka();
        // Trimmed, so a value of spaces only counts as missing.
        const QString trid =
            m_naplo.szoveg(m_sorId, QStringLiteral("tranzakction_id")).trimmed();
        if (trid.isEmpty())
            throw NavHiba(QStringLiteral("Nincs érvényes feldolgozási azonosító."));
        const QByteArray keres = queryInvoiceStatus_rakdossze(trid);
        irFajl(m.mappa + QStringLiteral("queryTransactionStatus.xml"), keres);

        const QString nev = QStringLiteral("queryTransactionStatus");
        const auto r = kuld(nev, keres, m_kb.statuszIdokorlatMs);
        // Any status other than Ok, an HTTP error too, throws without saving a reply file or
        // touching the row.
        if (r.status != platform::net::PostResult::Status::Ok)
            throw NavHiba(hibaSzoveg(nev, r, m_kb.statuszIdokorlatMs));
        irFajl(m.mappa + QStringLiteral("queryTransactionStatus_reply.xml"), m_valasz);
        const auto v = NavValasz::olvas(m_valasz);
        if (!v) {
            // an answer came: its file and time are kept, though it says nothing readable
            m_naplo.ir(m_sorId, {{QStringLiteral("last_result_time"), datumIdo()}});
            throw NavHiba(nemXml(nev));
        }
        // TranzakcioStatusz writes the result into the log row and the invoice's header table,
        // using one time stamp for both.
        TranzakcioStatusz(m_db).alkalmaz(m_sorId, m.fejTabla, m.kulcs.kod, *v, datumIdo());
        return true;
    });
}

} // namespace nav
