#include "invoicing/SzamlaMentes.h"

#include "invoicing/SzamlaKeszlet.h"
#include "invoicing/SzamlaTar.h"
#include "kozos/BizonylatSorszamozas.h"

namespace invoicing {

namespace {

constexpr auto kVevo = "SELECT NEV1, CIM, IRSZAM FROM ugyfelek "
                       "WHERE KOD = ? AND KOD = BINARY ? ORDER BY id LIMIT 1";
constexpr auto kPenztar = "KIAD_SSZ";

} // namespace

// The customer's name and address as the header keeps them: a copy for the lists, cut to
// the header's columns (the invoice data is built from the customer's own row).
void SzamlaMentes::vevoMasolas(SzamlaFej& fej)
{
    const auto r = m_db.select(QString::fromLatin1(kVevo), {fej.avkod, fej.avkod});
    if (r.empty())
        return;
    SzamlaTar tar(m_db, m_csalad);
    const auto vag = [&tar, this](const QString& szoveg, const char* oszlop) {
        const int h = tar.hossz(m_csalad.fejTabla, QString::fromLatin1(oszlop));
        return h > 0 ? szoveg.left(h) : szoveg;
    };
    fej.avnev = vag(r.first().text(QStringLiteral("NEV1")), "AVNEV");
    fej.avcim = vag(r.first().text(QStringLiteral("CIM")), "AVCIM");
    fej.avirszam = vag(r.first().text(QStringLiteral("IRSZAM")), "AVIRSZAM");
}

SzamlaFej SzamlaMentes::mentes(const QString& adatmuvelet, SzamlaFej fej,
                               const QList<SzamlaTetel>& tetelek)
{
    SzamlaTar tar(m_db, m_csalad);
    kozos::BizonylatSorszamozas sorszamozas(m_db);
    platform::db::Transaction tx(m_db);
    const auto tarolt = fej.id != 0 ? tar.fej(fej.id) : std::nullopt;

    if (adatmuvelet == u"INS" && m_csalad.penztarBizonylat && fej.penztarssz.isEmpty()
        && fej.fizmod.startsWith(u'K'))
        fej.penztarssz = sorszamozas.kovetkezoSzam(QString::fromLatin1(kPenztar), m_b.aktiv_ev);
    if (adatmuvelet.startsWith(u"INS") || fej.kod.isEmpty()) {
        fej.kod = sorszamozas.kovetkezoSzam(m_csalad.szamlalo, m_b.aktiv_ev);
        if (m_csalad.szamlaszamOszlop)
            fej.szamlaszam = fej.kod;
    } else if (sorszamozas.masikViseli(m_csalad.fejTabla, fej.kod, fej.id)) {
        // Its lines and stock are found by the number: they would mix with the other's.
        throw kozos::SorszamozasHiba(kozos::BizonylatSorszamozas::foglaltSzamUzenet(fej.kod));
    }
    fej.kodHosszu = m_csalad.kodHosszu(fej.kod, m_b.telephely_kod);
    if (fej.keszpenzes())
        fej.teljesitve = fej.teljDat;
    vevoMasolas(fej);

    SzamlaKeszlet keszlet(m_db);
    if (tarolt) {
        // Only a stored invoice has stored lines; the placeholder of a new one has none.
        if (adatmuvelet == u"MOD" && tarolt->egyedivevo)
            keszlet.visszavetel(tar.tetelek(tarolt->kod));
        tar.tetelekTorlese(tarolt->kod);
        tar.fejIras(fej);
    } else {
        fej.id = tar.ujFej(fej);
    }
    tar.tetelekIrasa(fej, tetelek);
    if (fej.egyedivevo)
        keszlet.kiadas(tetelek);
    tx.commit();
    return fej;
}

} // namespace invoicing
