/*
 * Runs one invoice family's list: a header cursor built from fejLeiro, and a current header and
 * its items that are read again through SzamlaTar on each request rather than taken from the
 * cursor's row. The new, copy and modify paths store or check the header, write the neighbour
 * dates into the shared settings, then hand a SzamlaSzerkeszto a copy. szerkesztesUtan must run
 * after the editor, so the cursor is read again and put back on the saved header. Field changes
 * (stock flag, paid date, warning flag, note, print counter) are written and then the cursor is
 * refreshed, so the grid shows stored values.
 */
#include "invoicing/SzamlaLista.h"

#include "platform/db/SqlText.h"
#include "platform/ui/Messages.h"
#include "invoicing/SzamlaKeszlet.h"
#include "invoicing/SzamlaListaForintok.h"
#include "invoicing/SzamlaListaModell.h"
#include "invoicing/SzamlaNavMuveletek.h"
#include "invoicing/SzamlaTar.h"
#include "kozos/BizonylatSorszamozas.h"
#include "kozos/TablazatExport.h"
#include "masterdata/ListaGepeles.h"

namespace invoicing {

namespace {

constexpr auto kSztornoNemModosithato =
    "A sztornó bizonylat nem módosítható.";
constexpr auto kFeldolgozasAlatt =
    "A számla adóhatósági feldolgozása folyamatban van, ezért nem módosítható.\r"
    "[Számla NAV státuszának lekérdezése] gomb segitségével ki kell olvasni az eredményt.";
constexpr auto kNormalNyomtatas = "Lezárt számla. Normál nyomtatás funcióval nyomtatandó.";
constexpr auto kNincsBekuldve = "Online beküldendő számla. \r\rNincs elindítva a beküldés "
                                "( Nyomja meg a Lezárás gombot )";
constexpr auto kHibasSzamla = "Online beküldendő számla. \r\rA számla beküldésre alkalmatlan "
                              "tartalmilag hibás.\rMódosítani kell a számlát.";
// Placeholder keys of new invoices are not neighbours.
constexpr auto kElozo = "SELECT DATUM FROM %1 WHERE KOD < ? AND KOD NOT LIKE '9999-%' "
                        "ORDER BY KOD DESC, id DESC LIMIT 1";
// Ties on KOD are broken by id in the same direction as the sort, so among equal numbers the
// lowest id is taken.
constexpr auto kKovetkezo = "SELECT DATUM FROM %1 WHERE KOD > ? AND KOD NOT LIKE '9999-%' "
                            "ORDER BY KOD, id LIMIT 1";
// The last real invoice in number order; a new invoice uses its date as the previous neighbour's.
constexpr auto kUtolso = "SELECT DATUM FROM %1 WHERE KOD NOT LIKE '9999-%' "
                         "ORDER BY KOD DESC, id DESC LIMIT 1";
constexpr auto kMegjegyzesIras = "UPDATE %1 SET MEGJEGYZES = ? WHERE id = ?";
// Longest text keresesSzamra looks up; anything longer returns empty without running a query.
constexpr int kKeresesHatar = 10;

// Called from the constructor's initialiser list, so the forint filter table exists before the
// cursor's first read, which refers to it through the computed columns.
masterdata::Leiro fejLeiro(platform::db::Connection& db, const SzamlaCsalad& c)
{
    // the forint columns' filters read a table of the connection, read with every row
    if (c.deviza)
        SzamlaListaForintok::szuroTabla(db, c);
    masterdata::Leiro l;
    l.tabla = c.fejTabla;
    l.kodOszlop = QStringLiteral("KOD");
    l.nevOszlop = QStringLiteral("AVNEV");
    l.rendezesek = {QStringLiteral("KOD")};
    l.kezdoRendezes = QStringLiteral("KOD");
    l.gepelesVisszaallitja = {1};
    // after an attempt on the name the box starts again, found or not
    l.gepeles = masterdata::ListaGepeles::lepesek(
        c.keresesCsakKodra ? QStringList{QStringLiteral("KOD")}
                           : QStringList{QStringLiteral("KOD"), QStringLiteral("RENDSZAM"),
                                         QStringLiteral("AVNEV")},
        QStringLiteral("AVNEV"));
    l.kezdoSzuroOszlop = QStringLiteral("AVNEV");
    // The display-form SQL of every filterable column, as "sql AS name", for the column filters to
    // match against.
    l.szamitottOszlopok = SzamlaListaModell::szuroOszlopok(c);
    l.laptetel = 10;
    return l;
}

} // namespace

// m_fejek is built from m_db, which works because m_db is declared before m_fejek.
SzamlaLista::SzamlaLista(platform::db::Connection& db, kozos::Beallitasok& beallitasok,
                         const SzamlaCsalad& csalad)
    : m_db(db), m_b(beallitasok), m_csalad(csalad), m_fejek(db, fejLeiro(db, csalad))
{
}

// The header is read again by the cursor's id, so the result is what is stored now; nullopt on an
// empty list.
std::optional<SzamlaFej> SzamlaLista::aktualis()
{
    if (m_fejek.ures())
        return std::nullopt;
    return SzamlaTar(m_db, m_csalad).fej(m_fejek.id());
}

// Items are looked up by the header's KOD, not by its id.
platform::db::Result SzamlaLista::aktualisTetelei()
{
    if (m_fejek.ures())
        return {};
    return SzamlaTar(m_db, m_csalad).tetelSorok(m_fejek.kod());
}

// A header under the placeholder key for the settings' warehouse code, with the family's defaults;
// id stays 0 until it is stored, and the long key is built only in a foreign-currency family.
SzamlaFej SzamlaLista::helyettesito(const QDate& ma) const
{
    SzamlaFej f;
    f.kod = kozos::BizonylatSorszamozas::helyettesitoKulcs(m_b.raktar_kod);
    f.egyedivevo = m_csalad.ujKeszletmozgato;
    f.fizmod = m_csalad.ujFizmod;
    f.devizakod = m_csalad.ujDevizakod;
    f.nyelv = m_csalad.ujNyelv;
    f.arfolyam = 1;
    f.datum = f.fizHat = f.teljDat = ma;
    if (m_csalad.deviza)
        f.kodHosszu = m_csalad.kodHosszu(f.kod, m_b.telephely_kod);
    return f;
}

std::unique_ptr<SzamlaSzerkeszto> SzamlaLista::szerkeszto(const QString& muvelet,
                                                          const SzamlaFej& fej,
                                                          QList<SzamlaTetel> tetelek)
{
    return std::make_unique<SzamlaSzerkeszto>(m_db, m_b, m_csalad, muvelet, fej,
                                              std::move(tetelek));
}

// Missing neighbours are replaced by the fixed bounds 2000-01-01 and 2100-01-01, so the date
// checks always have both ends.
void SzamlaLista::szomszedDatumok(const SzamlaFej& fej)
{
    const QString tabla = platform::db::quoteIdentifier(m_csalad.fejTabla);
    const auto datum = [this, &tabla](const char* sql, const platform::db::Params& p,
                                      const QDate& nincs) {
        // The quoted table name goes into the SQL text; the key is bound. No row or a NULL gives
        // an invalid date, which the fallback replaces.
        const QDate d = m_db.scalar(QString::fromLatin1(sql).arg(tabla), p).toDate();
        return d.isValid() ? d : nincs;
    };
    // An unsaved header (id 0) or one still under a placeholder key has no place in number order,
    // so the last real invoice is its previous neighbour and the next end is left open.
    if (fej.id == 0 || fej.kod.startsWith(u"9999-")) {
        m_b.elozo_szamla_datuma = datum(kUtolso, {}, QDate(2000, 1, 1));
        m_b.kovetkezo_szamla_datuma = QDate(2100, 1, 1);
        return;
    }
    m_b.elozo_szamla_datuma = datum(kElozo, {fej.kod}, QDate(2000, 1, 1));
    m_b.kovetkezo_szamla_datuma = datum(kKovetkezo, {fej.kod}, QDate(2100, 1, 1));
}

std::unique_ptr<SzamlaSzerkeszto> SzamlaLista::uj(const QDate& ma)
{
    SzamlaTar tar(m_db, m_csalad);
    SzamlaFej f = helyettesito(ma);
    // An empty header has id 0, so this takes the branch that uses the last real invoice's date.
    szomszedDatumok({});
    {
        // Removing the leftover placeholder and storing the new header take effect together at
        // commit.
        platform::db::Transaction tx(m_db);
        tar.kulcsTorles(f.kod);
        f.id = tar.ujFej(f);
        tx.commit();
    }
    // The cursor is read again before the jump, so the new row is in it.
    m_fejek.frissit();
    m_fejek.ugrasKulcsra(f.id);
    return szerkeszto(QString::fromLatin1(SzamlaSzerkeszto::kUj), f, {});
}

// Empty list: nothing. The issue date stays ma from helyettesito, while the payment deadline,
// completion date and paid date come from the source.
std::unique_ptr<SzamlaSzerkeszto> SzamlaLista::ujMasolva(const QDate& ma)
{
    const auto forras = aktualis();
    if (!forras)
        return nullptr;
    SzamlaTar tar(m_db, m_csalad);
    // Lines are read by the source's number, then given the placeholder key below; only the header
    // is stored here, and the lines go to the editor.
    QList<SzamlaTetel> tetelek = tar.tetelek(forras->kod);
    SzamlaFej f = helyettesito(ma);
    f.avkod = forras->avkod;
    f.szamlft = forras->szamlft;
    f.afaErtek = forras->afaErtek;
    f.teljesitve = forras->teljesitve;
    f.fizHat = forras->fizHat;
    f.teljDat = forras->teljDat;
    f.fizmod = forras->fizmod;
    f.egyedivevo = forras->egyedivevo;
    f.rendszam = forras->rendszam;
    f.kmoraallas = forras->kmoraallas;
    f.tipus = forras->tipus;
    f.gyartmany = forras->gyartmany;
    f.uikod = forras->uikod;
    f.rendmod = forras->rendmod;
    f.megjegyzes = forras->megjegyzes;
    f.lezarva = m_csalad.masolatLezarva;
    // The warning is kept only when the family allows it for copies and the source had it set.
    f.potlNkell = m_csalad.masolatPotlNkell && forras->potlNkell;
    // Other families keep helyettesito's currency, a rate of 1 and their default language.
    if (m_csalad.deviza) {
        f.devizakod = forras->devizakod;
        f.arfolyam = forras->arfolyam;
        f.nyelv = forras->nyelv;
    }
    for (SzamlaTetel& t : tetelek)
        t.kod = f.kod;
    szomszedDatumok({});
    f.id = tar.ujFej(f);
    m_fejek.frissit();
    m_fejek.ugrasKulcsra(f.id);
    return szerkeszto(QString::fromLatin1(SzamlaSzerkeszto::kUj), f, std::move(tetelek));
}

std::unique_ptr<SzamlaSzerkeszto> SzamlaLista::modositas()
{
    const auto fej = aktualis();
    if (!fej)
        return nullptr;
    if (fej->lezart()) {
        platform::ui::warning(m_csalad.lezartUzenet);
        return nullptr;
    }
    if (!fej->storno.isEmpty()) {
        platform::ui::warning(QString::fromUtf8(kSztornoNemModosithato));
        return nullptr;
    }
    // The tax-report log is looked up under the family's key for this number.
    if (SzamlaNavMuveletek::feldolgozasAlatt(m_db, m_csalad.naploKulcs(fej->kod))) {
        platform::ui::warning(QString::fromUtf8(kFeldolgozasAlatt));
        return nullptr;
    }
    szomszedDatumok(*fej);
    return szerkeszto(QString::fromLatin1(SzamlaSzerkeszto::kModositas), *fej,
                      SzamlaTar(m_db, m_csalad).tetelek(fej->kod));
}

void SzamlaLista::szerkesztesUtan(const SzamlaSzerkeszto& szerkeszto)
{
    m_fejek.frissit();
    // A cancelled edit leaves the cursor where the refresh put it; otherwise it jumps to the
    // editor's header id.
    if (szerkeszto.adatmuvelet() != QLatin1String(SzamlaSzerkeszto::kMegszakitva))
        m_fejek.ugrasKulcsra(szerkeszto.fej().id);
}

bool SzamlaLista::keszletJellegValtas()
{
    const auto fej = aktualis();
    if (!fej || !platform::ui::askDestructive(QString::fromUtf8(kKeszletKerdes)))
        return false;
    SzamlaTar tar(m_db, m_csalad);
    SzamlaKeszlet keszlet(m_db);
    platform::db::Transaction tx(m_db);
    // The new flag is the inverse of the stored one: turning it on issues the part lines, turning
    // it off returns them, and both are committed with the flag.
    const bool most = !fej->egyedivevo;
    tar.mezokIras(fej->id, {{QStringLiteral("EGYEDIVEVO"), most ? 1 : 0}});
    // Lines come from the database, so stock moves by what is stored, not by unsaved edits.
    const QList<SzamlaTetel> tetelek = tar.tetelek(fej->kod);
    if (most)
        keszlet.kiadas(tetelek);
    else
        keszlet.visszavetel(tetelek);
    tx.commit();
    m_fejek.frissit();
    return true;
}

void SzamlaLista::fizetve(const QDate& nap)
{
    if (m_fejek.ures() || !nap.isValid() || !m_csalad.fizetesTarolas)
        return;
    // Written to the cursor's current id without reading the header first.
    SzamlaTar(m_db, m_csalad).mezokIras(m_fejek.id(), {{QStringLiteral("TELJESITVE"), nap}});
    m_fejek.frissit();
}

void SzamlaLista::potlNkell(bool kell)
{
    if (m_fejek.ures())
        return;
    SzamlaTar(m_db, m_csalad)
        .mezokIras(m_fejek.id(), {{QStringLiteral("POTL_NKELL"), kell ? 1 : 0}});
    m_fejek.frissit();
}

bool SzamlaLista::megjegyzesIrhato()
{
    // A family whose note setting is Nincs never allows editing; otherwise the stored header
    // decides, so a header closed since the last refresh is refused.
    if (m_csalad.megjegyzesIras == SzamlaCsalad::MegjegyzesIras::Nincs)
        return false;
    const auto fej = aktualis();
    return fej && !fej->lezart();
}

bool SzamlaLista::megjegyzes(const QString& szoveg)
{
    if (!megjegyzesIrhato())
        return false;
    const qlonglong id = m_fejek.id();
    // Compared with the cursor's cached value: an unchanged text writes nothing and returns false.
    if (m_fejek.ertek(QStringLiteral("MEGJEGYZES")).toString() == szoveg)
        return false;
    // The table name is quoted into the text; the note and the id are bound.
    m_db.exec(QString::fromLatin1(kMegjegyzesIras)
                  .arg(platform::db::quoteIdentifier(m_csalad.fejTabla)),
              {szoveg, id});
    m_fejek.frissit();
    return true;
}

QDate SzamlaLista::fizetesNapja(const QDate& ma)
{
    const auto fej = aktualis();
    return fej && fej->teljesitve.isValid() ? fej->teljesitve : ma;
}

void SzamlaLista::oszlopSzuro(const ListaOszlop& oszlop, const QString& szoveg)
{
    // every invoice's forints as they are now, so the filter finds what the grid shows
    if (oszlop.forint != ListaOszlop::Forint::Nincs && !szoveg.isEmpty())
        SzamlaListaForintok::szuroToltes(m_db, m_csalad);
    m_fejek.oszlopSzuro(oszlop.szuroNev(), szoveg);
}

QString SzamlaLista::gepeles(const QString& betuk, QChar karakter)
{
    return masterdata::ListaGepeles::gepeles(m_fejek, betuk, karakter);
}

QString SzamlaLista::keresoEnter(const QString& szoveg)
{
    // The family's flag chooses the grid's type-ahead search; otherwise the text is looked up as a
    // number.
    if (m_csalad.keresoEnterRacsra)
        return masterdata::ListaGepeles::kereses(m_fejek, szoveg);
    return keresesSzamra(szoveg);
}

QString SzamlaLista::keresesSzamra(const QString& szoveg)
{
    // Example: "A-00000012" (10 characters) is looked up; an 11-character text returns empty. A
    // found text is returned as typed.
    if (szoveg.size() > kKeresesHatar || szoveg.isEmpty())
        return {};
    return m_fejek.keres(QStringLiteral("KOD"), szoveg) ? szoveg : QString();
}

int SzamlaLista::nyomtatas(int peldany, const Nyomtato& nyomtato)
{
    const auto fej = aktualis();
    if (!fej)
        return 0;
    // Only exactly "L" passes here, unlike lezart(), which also accepts "V"; a "V" header gets the
    // close-first message.
    if (fej->lezarva != u"L") {
        platform::ui::warning(QString::fromUtf8(kLezarasElott));
        return 0;
    }
    return peldanyok(*fej, peldany, nyomtato);
}

// Copy n writes potlFt + n, so three copies of a header at 2 write 3, 4 and 5; the first failed
// print ends the loop, and the cursor is refreshed either way.
int SzamlaLista::peldanyok(const SzamlaFej& fej, int peldany, const Nyomtato& nyomtato)
{
    SzamlaTar tar(m_db, m_csalad);
    int kesz = 0;
    for (; kesz < peldany; ++kesz) {
        if (!nyomtato(fej))
            break;
        tar.mezokIras(fej.id, {{QStringLiteral("POTL_FT"), fej.potlFt + kesz + 1}});
        // Set in the shared settings after each printed copy.
        m_b.nyomtatasi_kep_belf = true;
    }
    m_fejek.frissit();
    return kesz;
}

bool SzamlaLista::kenyszeritettNyomtatas(const Nyomtato& nyomtato)
{
    const auto fej = aktualis();
    if (!fej)
        return false;
    // Here only a closed header prints, counted through peldanyok; an open one returns false with
    // no message.
    if (m_csalad.kenyszerLezartat)
        return fej->lezart() && peldanyok(*fej, 1, nyomtato) == 1;
    const char* tilalom = nullptr;
    // The first matching case refuses: closed, never submitted (empty validity text), or invalid
    // (text starting with "Hibás"); any other open header prints once, uncounted.
    if (fej->lezart())
        tilalom = kNormalNyomtatas;
    else if (fej->szamlaValid.isEmpty())
        tilalom = kNincsBekuldve;
    else if (fej->szamlaValid.startsWith(u"Hibás"))
        tilalom = kHibasSzamla;
    if (tilalom) {
        platform::ui::warning(QString::fromUtf8(tilalom));
        return false;
    }
    return nyomtato(*fej);
}

bool SzamlaLista::fejsorExport(const QString& utvonal, QString* hiba)
{
    // The whole header table in one query, unlike the paged cursor.
    const auto r = m_db.select(QStringLiteral("SELECT * FROM %1 ORDER BY KOD, id")
                                   .arg(platform::db::quoteIdentifier(m_csalad.fejTabla)));
    return kozos::TablazatExport::eredmeny(r, utvonal, hiba);
}

} // namespace invoicing
