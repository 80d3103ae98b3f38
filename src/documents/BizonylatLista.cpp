/*
 * Drives a document list window. It wraps the header table in the grid m_fejek, reads the current
 * header and its items through BizonylatTar, and creates a BizonylatSzerkeszto for a new or
 * modified document. It also changes single header fields: closing, the stock flag, the completion
 * date and deletion. Writes of more than one step run in a Transaction committed at the end, with
 * stock changes made by BizonylatKeszlet inside it. Each change refreshes the grid, and after an
 * editor closes, szerkesztesUtan refreshes and repositions it.
 */
#include "documents/BizonylatLista.h"

#include "platform/text/Numbers.h"
#include "platform/ui/Messages.h"
#include "documents/BizonylatKeszlet.h"
#include "documents/BizonylatMentes.h"
#include "documents/BizonylatTar.h"
#include "kozos/BizonylatSorszamozas.h"
#include "masterdata/ListaGepeles.h"

namespace documents {

namespace {

// Longest text a number search accepts.
constexpr int kKeresesHatar = 10;

// The headers in number order; the type-ahead tries the kind's columns in turn.
masterdata::Leiro fejLeiro(const BizonylatFajta& f)
{
    auto l = masterdata::Leiro::alap(f.fejTabla, QStringLiteral("KOD"), QStringLiteral("AVNEV"),
                                     QStringLiteral("KOD"));
    // Drops the last sort order of the default description.
    l.rendezesek.removeLast();
    l.irhatoOszlopok.clear();
    l.gepelesVisszaallitja = {1};
    l.gepeles = masterdata::ListaGepeles::lepesek(f.gepelesOszlopok, f.gepelesUrito);
    // keszletbol gives the same "R"/"x" as keszletbol(), and mindosszesen adds net and VAT with no
    // cash rounding.
    l.szamitottOszlopok
        << QStringLiteral("IF(t.EGYEDIVEVO, 'R', 'x') AS keszletbol")
        << QStringLiteral("COALESCE(t.SZAMLFT, 0) + COALESCE(t.AFA_ERTEK, 0) AS mindosszesen");
    return l;
}

} // namespace

BizonylatLista::BizonylatLista(platform::db::Connection& db, kozos::Beallitasok& beallitasok,
                               const BizonylatFajta& fajta)
    : m_db(db), m_b(beallitasok), m_fajta(fajta), m_fejek(db, fejLeiro(fajta))
{
}

std::optional<BizonylatFej> BizonylatLista::aktualis()
{
    // The header is read again by id from the database, so it shows stored values; an empty grid
    // gives nullopt.
    return m_fejek.ures() ? std::nullopt : BizonylatTar(m_db, m_fajta).fej(m_fejek.id());
}

platform::db::Result BizonylatLista::aktualisTetelei()
{
    return m_fejek.ures() ? platform::db::Result()
                          : BizonylatTar(m_db, m_fajta).tetelSorok(m_fejek.kod());
}

QList<BizonylatTetel> BizonylatLista::aktualisTetelLista()
{
    return m_fejek.ures() ? QList<BizonylatTetel>()
                          : BizonylatTar(m_db, m_fajta).tetelek(m_fejek.kod());
}

std::unique_ptr<BizonylatSzerkeszto> BizonylatLista::uj(const QDate& ma)
{
    BizonylatFej f;
    f.egyedivevo = m_fajta.ujKeszletmozgato;
    f.fizmod = m_fajta.ujFizmod;
    // A new document starts with today as its date, performance date and due date.
    f.datum = f.teljDat = f.fizHat = ma;
    if (m_fajta.helyettesito) {
        // A per-warehouse placeholder key: any document stored under it is deleted and the new
        // header inserted in one transaction, then the grid moves to it.
        f.kod = kozos::BizonylatSorszamozas::helyettesitoKulcs(m_b.raktar_kod);
        BizonylatTar tar(m_db, m_fajta);
        platform::db::Transaction tx(m_db);
        tar.kulcsTorles(f.kod);
        f.id = tar.ujFej(f);
        tx.commit();
        m_fejek.frissit();
        m_fejek.ugrasKulcsra(f.id);
    } else {
        // A work sheet is stored only by its OK.
        f.kod = BizonylatMentes::munkalapAzonosito(m_db, m_b);
    }
    return std::make_unique<BizonylatSzerkeszto>(m_db, m_b, m_fajta,
                                                 QString::fromLatin1(BizonylatSzerkeszto::kUj),
                                                 f, QList<BizonylatTetel>{});
}

std::unique_ptr<BizonylatSzerkeszto> BizonylatLista::modositas()
{
    const auto fej = aktualis();
    if (!fej)
        return nullptr;
    // A closed document is refused with the kind's message, and no editor is created.
    if (fej->lezart()) {
        platform::ui::warning(m_fajta.lezartUzenet);
        return nullptr;
    }
    return std::make_unique<BizonylatSzerkeszto>(
        m_db, m_b, m_fajta, QString::fromLatin1(BizonylatSzerkeszto::kModositas), *fej,
        BizonylatTar(m_db, m_fajta).tetelek(fej->kod));
}

void BizonylatLista::szerkesztesUtan(const BizonylatSzerkeszto& szerkeszto)
{
    m_fejek.frissit();
    // After a cancel the grid keeps its row; otherwise it moves to the editor's header.
    if (szerkeszto.adatmuvelet() != QLatin1String(BizonylatSzerkeszto::kMegszakitva))
        m_fejek.ugrasKulcsra(szerkeszto.fej().id);
}

bool BizonylatLista::lezaras()
{
    const auto fej = aktualis();
    if (!fej)
        return false;
    QString uj;
    // An open document becomes "L"; a closed one reopens only for quotes, and the other kinds
    // return false.
    if (!fej->lezart())
        uj = QStringLiteral("L");
    else if (m_fajta.lezarasValtogat)
        uj = QStringLiteral(" ");
    else
        return false;
    BizonylatTar(m_db, m_fajta).mezokIras(fej->id, {{QStringLiteral("LEZARVA"), uj}});
    m_fejek.frissit();
    return true;
}

bool BizonylatLista::keszletJellegValtas()
{
    const auto fej = aktualis();
    if (!fej)
        return false;
    BizonylatTar tar(m_db, m_fajta);
    BizonylatKeszlet keszlet(m_db, m_fajta, m_b.ar_szorzo);
    // Flips the flag. The header write and the stock change are committed together in one
    // transaction.
    const bool most = !fej->egyedivevo;
    {
        platform::db::Transaction tx(m_db);
        tar.mezokIras(fej->id, {{QStringLiteral("EGYEDIVEVO"), most ? 1 : 0}});
        keszlet.jellegValtas(tar.tetelek(fej->kod), most);
        tx.commit();
    }
    m_fejek.frissit();
    return true;
}

bool BizonylatLista::teljesitve(const QDate& datum)
{
    const auto fej = aktualis();
    // Needs a valid date and a kind that writes TELJESITVE, which work sheets do not.
    if (!fej || !datum.isValid() || !m_fajta.fejOszlop(QStringLiteral("TELJESITVE")))
        return false;
    BizonylatTar(m_db, m_fajta).mezokIras(fej->id, {{QStringLiteral("TELJESITVE"), datum}});
    m_fejek.frissit();
    return true;
}

bool BizonylatLista::torles()
{
    const auto fej = aktualis();
    // Only work sheets can be deleted; the items go before the header, in one transaction.
    if (!fej || !m_fajta.munkalapE())
        return false;
    BizonylatTar tar(m_db, m_fajta);
    {
        platform::db::Transaction tx(m_db);
        tar.tetelekTorlese(fej->kod);
        tar.fejTorles(fej->id);
        tx.commit();
    }
    m_fejek.frissit();
    return true;
}

QString BizonylatLista::gepeles(const QString& betuk, QChar karakter)
{
    return masterdata::ListaGepeles::gepeles(m_fejek, betuk, karakter);
}

QString BizonylatLista::keresesSzamra(const QString& szoveg)
{
    // An empty text or one over 10 characters returns empty without searching; otherwise the text
    // comes back only when a KOD matches.
    const bool talalt = !szoveg.isEmpty() && szoveg.size() <= kKeresesHatar
                        && m_fejek.keres(QStringLiteral("KOD"), szoveg);
    return talalt ? szoveg : QString();
}

void BizonylatLista::dolgozoSzures(const QString& kod)
{
    // The filter's name is recorded for the window, and the grid is bound to the employee code.
    m_szuronev = QString::fromLatin1(kSzuroDolgozo);
    m_fejek.kotes(QStringLiteral("UIKOD"), kod);
}

void BizonylatLista::autoSzures(const QString& rendszam)
{
    m_szuronev = QString::fromLatin1(kSzuroAuto);
    m_fejek.kotes(QStringLiteral("RENDSZAM"), rendszam);
}

void BizonylatLista::szuroKi()
{
    m_szuronev.clear();
    m_fejek.kotesKi();
}

QString BizonylatLista::keszletbol(bool egyedivevo)
{
    return egyedivevo ? QStringLiteral("R") : QStringLiteral("x");
}

double BizonylatLista::mindosszesen(const BizonylatFajta& fajta, double szamlft,
                                    double afaErtek, const QString& fizmod)
{
    return fajta.mindosszesen(szamlft, afaErtek, fizmod);
}

double BizonylatLista::mindosszesen(const BizonylatFajta& fajta, const QVariantMap& sor)
{
    // Looks the key up regardless of case; a missing key gives an invalid QVariant.
    const auto mezo = [&sor](const char* oszlop) {
        for (auto it = sor.begin(); it != sor.end(); ++it) {
            if (it.key().compare(QLatin1String(oszlop), Qt::CaseInsensitive) == 0)
                return it.value();
        }
        return QVariant();
    };
    // Unlike the SQL column, this applies the kind's cash rounding.
    return fajta.mindosszesen(platform::asNumber(mezo("SZAMLFT")),
                              platform::asNumber(mezo("AFA_ERTEK")), mezo("FIZMOD").toString());
}

} // namespace documents
