/*
 * Builds the print reports of one kind's stored document. Each method first reads the document
 * with `NyomtatasiAdatok::beolvasas` and gives nothing when the header is gone. `nyomtatvany`
 * hands the data to the kind's own layout and `penztarbizonylat` to the cash-out voucher layout.
 * `figyelmeztetesek` collects the unknown-customer notices shown before a work sheet's print.
 */
#include "documents/BizonylatNyomtatas.h"

#include "documents/AjanlatNyomtatvany.h"
#include "documents/BevetelNyomtatvany.h"
#include "documents/KiadasiPenztarbizonylat.h"
#include "documents/MunkalapNyomtatvany.h"
#include "documents/SzallitoNyomtatvany.h"

namespace documents {

namespace {
// The customer register is checked by code directly, whatever partner table the kind names.
constexpr auto kUgyfel = "SELECT COUNT(*) FROM ugyfelek WHERE KOD = ?";
}

std::optional<platform::report::Document> BizonylatNyomtatas::nyomtatvany(qlonglong fejId,
                                                                          const QDateTime& most)
{
    auto adatok = NyomtatasiAdatok::beolvasas(m_db, m_fajta, fejId);
    if (!adatok)
        return std::nullopt;
    // Each of the four kinds has its own layout, and every layout takes over the data read above.
    switch (m_fajta.fajta) {
    case BizonylatFajta::Fajta::Bevetelezes:
        return BevetelNyomtatvany(m_b, std::move(*adatok)).keszit(most);
    case BizonylatFajta::Fajta::Szallitolevel:
        return SzallitoNyomtatvany(m_b, std::move(*adatok)).keszit(most);
    case BizonylatFajta::Fajta::Ajanlat:
        return AjanlatNyomtatvany(m_b, std::move(*adatok)).keszit(most);
    case BizonylatFajta::Fajta::Munkalap:
        return MunkalapNyomtatvany(m_b, std::move(*adatok)).keszit(most);
    }
    // Reached only by a kind value outside the four cases.
    return std::nullopt;
}

std::optional<platform::report::Document> BizonylatNyomtatas::penztarbizonylat(
    qlonglong fejId, const QDateTime& most)
{
    auto adatok = NyomtatasiAdatok::beolvasas(m_db, m_fajta, fejId);
    if (!adatok)
        return std::nullopt;
    return KiadasiPenztarbizonylat(m_b, std::move(*adatok)).keszit(most);
}

QStringList BizonylatNyomtatas::figyelmeztetesek(qlonglong fejId)
{
    QStringList uzenetek;
    const auto adatok = NyomtatasiAdatok::beolvasas(m_db, m_fajta, fejId);
    // Only work sheets get notices; for other kinds, or a missing document, the list is empty.
    if (!adatok || !m_fajta.munkalapE())
        return uzenetek;
    auto ugyfel = [this](const QString& kod) {
        return m_db.scalar(QString::fromLatin1(kUgyfel), {kod}).toInt() > 0;
    };
    // The owner is checked only when the vehicle row was found.
    if (!adatok->jarmu.empty()) {
        const QString tulaj = adatok->jarmu.first().text(QStringLiteral("TULAJKOD"));
        if (!ugyfel(tulaj))
            uzenetek << QStringLiteral("Ismeretlen az autó tulajdonosa. [") + tulaj + u']';
    }
    if (!ugyfel(adatok->fej.avkod))
        uzenetek << QStringLiteral("Ismeretlen a megrendelő ügyfél adatok. [")
                        + adatok->fej.avkod + u']';
    return uzenetek;
}

} // namespace documents
