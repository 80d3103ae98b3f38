/*
 * Saves an edited document inside one database transaction, in a fixed order. Numbers come first:
 * the cash-out voucher number, then the document number drawn or checked. Next the partner's name
 * and address are copied in, and the stored items' stock is reversed by the stored number before
 * those items are deleted. The header is then written or inserted, the new items are written and
 * posted, and the transaction is committed. `munkalapAzonosito` stands apart: it reads the highest
 * work sheet number to propose the next one.
 */
#include "documents/BizonylatMentes.h"

#include "platform/db/SqlText.h"
#include "documents/BizonylatKeszlet.h"
#include "documents/BizonylatTar.h"
#include "kozos/BizonylatSorszamozas.h"
#include "kozos/Segedrutinok.h"

#include <QRegularExpression>

namespace documents {

namespace {

// Both comparisons must hold, so only a partner whose key equals the header's byte for byte is
// copied, not one that is merely equal under the column's collation.
constexpr auto kPartner = "SELECT NEV1, CIM, IRSZAM FROM %1 "
                          "WHERE KOD = ? AND KOD = BINARY ? ORDER BY id LIMIT 1";
// Ties on `KOD` go to the latest row by `id`, so exactly one row is read.
constexpr auto kUtolsoMunkalap = "SELECT KOD FROM munkalapfej ORDER BY KOD DESC, id DESC LIMIT 1";
constexpr auto kPenztarSzamlalo = "BEV_SSZ";

} // namespace

// The partner's name and address as the header keeps them: a copy for the lists, cut to the
// header's columns; a partner no longer in its register keeps what is stored.
void BizonylatMentes::partnerMasolas(BizonylatFej& fej)
{
    // With no partner code the header keeps the name and address it already has.
    if (fej.avkod.isEmpty())
        return;
    const auto r = m_db.select(
        QString::fromLatin1(kPartner).arg(platform::db::quoteIdentifier(m_fajta.partnerTabla)),
        {fej.avkod, fej.avkod});
    // A code not found in the register leaves the stored name and address in place.
    if (r.empty())
        return;
    BizonylatTar tar(m_db, m_fajta);
    // Cuts each register value to its header column's length; when `hossz` reports no positive
    // length, the value is copied whole.
    const auto illeszt = [&](const char* forras, const char* cel) {
        const QString s = r.first().text(QString::fromLatin1(forras));
        const int h = tar.hossz(m_fajta.fejTabla, QString::fromLatin1(cel));
        return h > 0 ? s.left(h) : s;
    };
    fej.avnev = illeszt("NEV1", "AVNEV");
    fej.avcim = illeszt("CIM", "AVCIM");
    fej.avirszam = illeszt("IRSZAM", "AVIRSZAM");
}

BizonylatFej BizonylatMentes::mentes(const QString& adatmuvelet, BizonylatFej fej,
                                     const QList<BizonylatTetel>& tetelek)
{
    // Any operation beginning with "INS" counts as a new document; anything else is a change to a
    // stored one.
    const bool uj = adatmuvelet.startsWith(u"INS");
    BizonylatTar tar(m_db, m_fajta);
    kozos::BizonylatSorszamozas sorszamozas(m_db);
    // Every write below runs in this transaction; a throw before `commit` leaves it uncommitted.
    platform::db::Transaction tx(m_db);
    // The stored state is read before anything is changed: the stock reversal and the item
    // deletion below use its number, not the edited one.
    const auto tarolt = fej.id != 0 ? tar.fej(fej.id) : std::nullopt;

    // A cash-out voucher number is drawn only for a new cash-desk document whose payment mode
    // starts with 'K' and which has no number yet; a changed document keeps its number.
    if (m_fajta.penztarBizonylat && uj && fej.penztarssz.isEmpty() && fej.fizmod.startsWith(u'K'))
        fej.penztarssz = sorszamozas.kovetkezoSzam(QString::fromLatin1(kPenztarSzamlalo),
                                                   m_b.aktiv_ev);
    // Kinds with a counter draw a new number on insert, or when a stored document has lost its
    // number. Counter-less kinds (work sheets) must carry a typed number, and the uniqueness check
    // runs only when no new number was drawn.
    if (!m_fajta.szamlalo.isEmpty() && (uj || fej.kod.isEmpty())) {
        fej.kod = sorszamozas.kovetkezoSzam(m_fajta.szamlalo, m_b.aktiv_ev);
        fej.kodHosszu = m_fajta.kodHosszu(fej.kod, m_b.telephely_kod);
    } else if (m_fajta.szamlalo.isEmpty() && fej.kod.trimmed().isEmpty()) {
        throw BizonylatHiba(QString::fromUtf8(kUresMunkalapKod));
    } else if (sorszamozas.masikViseli(m_fajta.fejTabla, fej.kod, fej.id)) {
        // Its items and stock are found by the number: they would mix with the other's.
        throw BizonylatHiba(m_fajta.szamlalo.isEmpty()
                                ? QString::fromUtf8(kFoglaltMunkalapKod) + fej.kod
                                : kozos::BizonylatSorszamozas::foglaltSzamUzenet(fej.kod));
    }
    // The paid date is set only where the header table has a `TELJESITVE` column.
    if (fej.keszpenzes() && m_fajta.fejOszlop(QStringLiteral("TELJESITVE")))
        fej.teljesitve = fej.teljDat;
    partnerMasolas(fej);

    BizonylatKeszlet keszlet(m_db, m_fajta, m_b.ar_szorzo);
    // The stock flag says whether the stored items are out of (or in) stock now.
    if (tarolt && tarolt->egyedivevo && m_fajta.keszletMozgato())
        keszlet.visszavetel(tar.tetelek(tarolt->kod));
    // For kinds that always post, the stock flag is forced on, so the posting below always runs
    // for them when the kind moves stock.
    if (m_fajta.mindigKonyvel)
        fej.egyedivevo = true;
    if (tarolt) {
        // Items are deleted under the stored number, so a work sheet whose number was retyped
        // leaves no rows under its old number.
        tar.tetelekTorlese(tarolt->kod);
        tar.fejIras(fej);
    } else {
        fej.id = tar.ujFej(fej);
    }
    tar.tetelekIrasa(fej, tetelek);
    // Posting uses the edited items, so the stock ends up reflecting exactly what was just
    // written.
    if (fej.egyedivevo && m_fajta.keszletMozgato())
        keszlet.konyveles(tetelek);
    tx.commit();
    return fej;
}

QString BizonylatMentes::munkalapAzonosito(platform::db::Connection& db,
                                           const kozos::Beallitasok& b)
{
    if (!b.mlap_auto_azonosito)
        return {};
    const auto r = db.select(QString::fromLatin1(kUtolsoMunkalap));
    // Characters 5 to 9 of the highest `KOD` are the serial after "year-". For example
    // "YYYY-00041" gives "00041", then 42, then the active year + "-00042". An empty table starts
    // from "00000" and so yields "00001".
    const QString sorozat = r.empty() ? QStringLiteral("00000") : r.first().text(QStringLiteral("KOD")).mid(5, 5);
    static const QRegularExpression szamjegyek(QStringLiteral("^\\d{1,5}$"));
    // A serial with any non-digit, or an empty one from a short `KOD`, gives no proposal.
    if (!szamjegyek.match(sorozat).hasMatch())
        return {};
    const int kovetkezo = sorozat.toInt() + 1;
    if (kovetkezo > kozos::BizonylatSorszamozas::kLegnagyobbSorszam)
        return {};
    return b.aktiv_ev + u'-' + kozos::nullakkalKiegeszit(kovetkezo, 5);
}

} // namespace documents
