#include "invoicing/SzamlaStorno.h"

#include "platform/db/Error.h"
#include "platform/db/SqlText.h"
#include "platform/ui/Messages.h"
#include "invoicing/SzamlaSzerkeszto.h"
#include "invoicing/SzamlaTar.h"
#include "kozos/Szolgaltatasok.h"

namespace invoicing {

namespace {

// Exact match: a prefix would take the storno of "…/DEV/2" for that of "…/DEV". A storno
// saved while `STORNO` was 10 wide holds the bare number.
constexpr auto kKorabbiSztorno =
    "SELECT KOD FROM %1 WHERE STORNO = ? OR STORNO = ? ORDER BY id LIMIT 1";
constexpr auto kDevizaIras = "UPDATE %1 SET DEVIZAKOD = ?, ARFOLYAM = ? WHERE id = ?";
constexpr auto kFejDatum = "UPDATE %1 SET DATUM = ? WHERE id = ?";
constexpr auto kTetelDatum = "UPDATE %1 SET DATUM = ? WHERE KOD = ? AND KOD = BINARY ?";
constexpr auto kMentesiHiba = "A sztornó számla mentése nem sikerült, semmi nem változott:\r";
constexpr auto kHuf = "HUF";

QString tabla(const QString& nev)
{
    return platform::db::quoteIdentifier(nev);
}

} // namespace

QString SzamlaStorno::nyomtatottSzam(const SzamlaFej& eredeti, const SzamlaCsalad& csalad)
{
    const QString hosszu = eredeti.kodHosszu.trimmed();
    return hosszu.isEmpty() ? eredeti.kod.trimmed() + csalad.utotag : hosszu;
}

QString SzamlaStorno::akadalyok(const SzamlaFej& eredeti)
{
    QString out;
    // "V" is closed just like "L" (older data); both can be corrected by a storno.
    if (eredeti.lezarva != u"L" && eredeti.lezarva != u"V")
        out += QString::fromUtf8(kNemLezart) + u'\r';
    const QVariant korabbi =
        m_db.scalar(QString::fromLatin1(kKorabbiSztorno).arg(tabla(m_csalad.fejTabla)),
                    {nyomtatottSzam(eredeti, m_csalad), eredeti.kod.trimmed()});
    if (korabbi.isValid() && !korabbi.isNull())
        out += QString::fromUtf8(kMarSztornozott) + korabbi.toString()
               + QString::fromUtf8(kMarSztornozottVege) + u'\r';
    const QString statusz =
        kozos::Szolgaltatasok(m_db, m_b).navSzamlaStatusz(m_csalad.naploKulcs(eredeti.kod));
    if (statusz != u"Rendben" && statusz != u"Nincs")
        out += QString::fromUtf8(kRendezetlen) + u'\r' + statusz + u'\r';
    // the storno keeps this code, and its OK would refuse it after the dialog
    if (m_csalad.sztornoDevizaMarad && !eredeti.forintos() && !eredeti.isoDevizakod())
        out += QString::fromUtf8(kNemIsoDeviza).arg(eredeti.devizakod.trimmed()) + u'\r';
    return out;
}

std::optional<SzamlaStorno::Sztornozas> SzamlaStorno::sztorno(const SzamlaFej& eredeti,
                                                              const QDate& ma)
{
    if (const QString akadaly = akadalyok(eredeti); !akadaly.isEmpty()) {
        platform::ui::warning(akadaly);
        return std::nullopt;
    }
    Sztornozas s;
    s.eredeti = eredeti;
    s.eredeti.kodHosszu = nyomtatottSzam(eredeti, m_csalad);
    s.eredetiTetelek = SzamlaTar(m_db, m_csalad).tetelek(eredeti.kod);
    s.datum = ma;

    SzamlaFej& f = s.fej;
    f = eredeti;
    f.id = 0;
    f.kod.clear();
    f.szamlaszam.clear();
    f.kodHosszu.clear();
    f.storno = s.eredeti.kodHosszu;
    f.szamlft = -eredeti.szamlft;
    f.afaErtek = -eredeti.afaErtek;
    f.bruttoErt = -eredeti.bruttoErt;
    f.penztarssz.clear();
    f.potlFt = 0;
    f.lezarva = QStringLiteral("-");
    f.lezarDat.clear();
    f.onlineBekuldendo.clear();
    f.szamlaValid.clear();
    f.navStatus.clear();
    f.sikerBek.clear();
    // The flag says what this document did to the stock.
    f.egyedivevo = eredeti.egyedivevo && m_csalad.sztornoKeszletVisszavetel;
    f.datum = ma;
    if (!m_csalad.sztornoDevizaMarad) {
        f.devizakod = QString::fromLatin1(kHuf);
        f.arfolyam = 1;
    }
    for (SzamlaTetel t : s.eredetiTetelek) {
        t.kod.clear();
        t.keszlet = -t.keszlet;
        s.tetelek << t;
    }
    s.vevo = SzamlaSzerkeszto(m_db, m_b, m_csalad, QString::fromLatin1(SzamlaSzerkeszto::kStorno),
                              f, {})
                 .vevo();
    return s;
}

SzamlaStorno::Sztornozas SzamlaStorno::modositas(const SzamlaFej& sztornoBizonylat)
{
    Sztornozas s;
    s.modositas = true;
    s.eredeti = sztornoBizonylat;
    s.fej = sztornoBizonylat;
    // shown negated, as the amounts of the invoice it cancels; only the date is written back
    s.fej.szamlft = -sztornoBizonylat.szamlft;
    s.fej.afaErtek = -sztornoBizonylat.afaErtek;
    s.fej.bruttoErt = -sztornoBizonylat.bruttoErt;
    s.eredetiTetelek = SzamlaTar(m_db, m_csalad).tetelek(sztornoBizonylat.kod);
    for (SzamlaTetel t : s.eredetiTetelek) {
        t.keszlet = -t.keszlet;
        s.tetelek << t;
    }
    s.datum = sztornoBizonylat.datum;
    s.vevo = SzamlaSzerkeszto(m_db, m_b, m_csalad,
                              QString::fromLatin1(SzamlaSzerkeszto::kModositas), s.fej, {})
                 .vevo();
    return s;
}

std::optional<SzamlaFej> SzamlaStorno::mentes(const Sztornozas& s, const QDate& datum)
{
    if (s.modositas)
        return datumModositas(s.fej, datum);
    SzamlaFej fej = s.fej;
    fej.datum = datum;
    // where the editor's OK gives no date warnings, the storno gives its own
    if (!m_csalad.keltEllenorzes)
        kozos::Szolgaltatasok(m_db, m_b).szamlaKelteEll(
            QString::fromLatin1(SzamlaSzerkeszto::kModositas), datum);
    SzamlaSzerkeszto szerkeszto(m_db, m_b, m_csalad,
                                QString::fromLatin1(SzamlaSzerkeszto::kStorno), fej, s.tetelek);
    try {
        // The editor's OK saves in its own transaction, which joins this one.
        platform::db::Transaction tx(m_db);
        if (!szerkeszto.ok())
            return std::nullopt;
        // A family without its own currency columns still names the forint on a storno.
        if (!m_csalad.devizaOszlopok)
            m_db.exec(QString::fromLatin1(kDevizaIras).arg(tabla(m_csalad.fejTabla)),
                      {fej.devizakod, fej.arfolyam, szerkeszto.fej().id});
        tx.commit();
    } catch (const platform::db::Error& e) {
        platform::ui::error(QString::fromUtf8(kMentesiHiba) + e.message());
        return std::nullopt;
    }
    return szerkeszto.fej();
}

std::optional<SzamlaFej> SzamlaStorno::datumModositas(const SzamlaFej& fej, const QDate& datum)
{
    kozos::Szolgaltatasok(m_db, m_b).szamlaKelteEll(
        QString::fromLatin1(SzamlaSzerkeszto::kModositas), datum);
    try {
        platform::db::Transaction tx(m_db);
        m_db.exec(QString::fromLatin1(kFejDatum).arg(tabla(m_csalad.fejTabla)), {datum, fej.id});
        if (m_csalad.sztornoTetelDatum)
            m_db.exec(QString::fromLatin1(kTetelDatum).arg(tabla(m_csalad.tetelTabla)),
                      {datum, fej.kod, fej.kod});
        tx.commit();
    } catch (const platform::db::Error& e) {
        platform::ui::error(QString::fromUtf8(kMentesiHiba) + e.message());
        return std::nullopt;
    }
    SzamlaFej out = fej;
    out.datum = datum;
    return out;
}

} // namespace invoicing
