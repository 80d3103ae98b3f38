#include "invoicing/SzamlaSzerkeszto.h"

#include "platform/db/Error.h"
#include "platform/text/Dates.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Messages.h"
#include "invoicing/SzamlaMentes.h"
#include "invoicing/SzamlaTar.h"
#include "kozos/BizonylatSorszamozas.h"
#include "kozos/Szolgaltatasok.h"

namespace invoicing {

namespace {

constexpr auto kVevo = "SELECT * FROM ugyfelek WHERE KOD = ? AND KOD = BINARY ? "
                       "ORDER BY id LIMIT 1";
constexpr auto kMentesiHiba = "A számla mentése nem sikerült, semmi nem változott:\r";

QVariant mezo(const QVariantMap& sor, const QString& oszlop)
{
    for (auto it = sor.begin(); it != sor.end(); ++it) {
        if (it.key().compare(oszlop, Qt::CaseInsensitive) == 0)
            return it.value();
    }
    return {};
}

QString szoveg(const QVariantMap& sor, const char* oszlop)
{
    return mezo(sor, QString::fromLatin1(oszlop)).toString();
}

double szamErtek(const QVariantMap& sor, const char* oszlop)
{
    return platform::asNumber(mezo(sor, QString::fromLatin1(oszlop)));
}

} // namespace

SzamlaSzerkeszto::SzamlaSzerkeszto(platform::db::Connection& db, kozos::Beallitasok& beallitasok,
                                   const SzamlaCsalad& csalad, QString adatmuvelet, SzamlaFej fej,
                                   QList<SzamlaTetel> tetelek)
    : m_db(db), m_b(beallitasok), m_csalad(csalad), m_muvelet(std::move(adatmuvelet)),
      m_fej(std::move(fej)), m_tetelek(std::move(tetelek))
{
    vevoBeolvasas();
}

QString SzamlaSzerkeszto::vevoMezo(const QString& oszlop) const
{
    return mezo(m_vevo, oszlop).toString();
}

SzamlaTetel SzamlaSzerkeszto::ujTetel() const
{
    SzamlaTetel t;
    t.kod = m_fej.kod;
    return t;
}

void SzamlaSzerkeszto::kitoltes()
{
    const int n = m_csalad.tetelSorok(m_b);
    while (m_tetelek.size() < n)
        m_tetelek << ujTetel();
}

void SzamlaSzerkeszto::uresekElhagyasa()
{
    m_tetelek.removeIf([](const SzamlaTetel& t) { return !t.kitoltott(); });
}

SzamlaSzerkeszto::Osszesen SzamlaSzerkeszto::osszesites()
{
    Osszesen o;
    for (SzamlaTetel& t : m_tetelek) {
        t.kod = m_fej.kod;
        o.netto += t.ertek();
        o.afa += t.afaertek();
    }
    o.brutto = o.netto + o.afa;
    m_fej.szamlft = o.netto;
    m_fej.afaErtek = o.afa;
    m_fej.bruttoErt = o.brutto;
    return o;
}

void SzamlaSzerkeszto::vevoBeolvasas()
{
    m_vevo.clear();
    if (m_fej.avkod.isEmpty())
        return;
    const auto r = m_db.select(QString::fromLatin1(kVevo), {m_fej.avkod, m_fej.avkod});
    if (r.empty())
        return;
    for (int i = 0; i < r.columnCount(); ++i)
        m_vevo.insert(r.columns()[i], r.at(0, i));
}

void SzamlaSzerkeszto::vevoValasztas(const QVariantMap& sor)
{
    m_vevo = sor;
    m_fej.avkod = szoveg(sor, "KOD");
    m_fej.fizmod = szoveg(sor, "FIZMOD");
    const QString kedvezmeny = szoveg(sor, "KEDVEZMENY").trimmed();
    if (!kedvezmeny.isEmpty()) {
        bool jo = false;
        const int k = kedvezmeny.toInt(&jo);
        if (jo)
            m_fej.kedvezmeny = k;
        else
            platform::ui::warning(QStringLiteral("A vevőhöz rendelt kedvezmény (\"%1\") nem "
                                                 "egész szám, a számla kedvezménye nem változik.")
                                      .arg(kedvezmeny));
    }
    if (m_fej.fizmod == u"Átutalás" && m_fej.datum.isValid())
        m_fej.fizHat = m_fej.datum.addDays(qint64(szamErtek(sor, "ATUT_HAT")));
    kozos::VevoAdatok v;
    v.kod = m_fej.avkod;
    v.irszam = szoveg(sor, "IRSZAM");
    v.varos = szoveg(sor, "VAROS");
    v.cim = szoveg(sor, "CIM");
    v.r_cimnev = szoveg(sor, "R_CIMNEV");
    kozos::Szolgaltatasok::navCimEll(v);
}

void SzamlaSzerkeszto::jarmuValasztas(const QVariantMap& sor, bool alvazszam, bool motorszam)
{
    SzamlaTar tar(m_db, m_csalad);
    const auto vag = [&](const QString& s, const char* oszlop) {
        const int h = tar.hossz(m_csalad.fejTabla, QString::fromLatin1(oszlop));
        return h > 0 ? s.left(h) : s;
    };
    m_fej.rendszam = vag(szoveg(sor, "KOD"), "RENDSZAM");
    m_fej.gyartmany = vag(szoveg(sor, "GYARTMANY"), "GYARTMANY");
    m_fej.tipus = vag(szoveg(sor, "NEV"), "TIPUS");
    if (alvazszam)
        megjegyzesHozzafuzes(QStringLiteral(" Alvázszám: ") + szoveg(sor, "ALVAZSZAM"));
    if (motorszam)
        megjegyzesHozzafuzes(QStringLiteral(" Motorszám: ") + szoveg(sor, "MOTORSZAM"));
}

bool SzamlaSzerkeszto::jarmuAdatokMegjegyzesbe()
{
    if (m_fej.rendszam.isEmpty())
        return false;
    const auto r = m_db.select(QStringLiteral("SELECT ALVAZSZAM, MOTORSZAM, GYARTASIEV FROM auto "
                                              "WHERE KOD = ? AND KOD = BINARY ? ORDER BY id LIMIT 1"),
                               {m_fej.rendszam, m_fej.rendszam});
    if (r.empty())
        return false;
    const auto s = r.first();
    megjegyzesHozzafuzes(QStringLiteral(" Alvázszám: ") + s.text(QStringLiteral("ALVAZSZAM"))
                         + QStringLiteral(" Motorszám: ") + s.text(QStringLiteral("MOTORSZAM"))
                         + QStringLiteral(" Gyártási év: ")
                         + platform::dateText(s.value(QStringLiteral("GYARTASIEV")).toDate()));
    return true;
}

void SzamlaSzerkeszto::megjegyzesHozzafuzes(const QString& szoveg)
{
    m_fej.megjegyzes += szoveg;
}

void SzamlaSzerkeszto::szamlaszovegHozzafuzes(const QString& informacio)
{
    megjegyzesHozzafuzes(u' ' + informacio);
}

void SzamlaSzerkeszto::dolgozoValasztas(const QString& kod)
{
    m_fej.uikod = kod;
}

QString SzamlaSzerkeszto::dolgozoNev() const
{
    if (m_fej.uikod.isEmpty())
        return {};
    return m_db
        .scalar(QStringLiteral("SELECT NEV FROM dolgozok WHERE KOD = ? AND KOD = BINARY ? "
                               "ORDER BY id LIMIT 1"),
                {m_fej.uikod, m_fej.uikod})
        .toString();
}

void SzamlaSzerkeszto::kelteBelepes()
{
    if (m_fej.fizmod == u"Készpénz")
        m_fej.datum = m_fej.teljDat;
}

void SzamlaSzerkeszto::hataridoBelepes()
{
    if (m_fej.fizmod == u"Készpénz")
        m_fej.fizHat = m_fej.teljDat;
}

void SzamlaSzerkeszto::tetelValasztas(int sor, const masterdata::KatalogusValasz& valasz)
{
    if (sor < 0 || sor >= m_tetelek.size() || !valasz.valasz.elfogadva)
        return;
    const QVariantMap& v = valasz.valasz.sor;
    SzamlaTetel& t = m_tetelek[sor];
    t.nev = szoveg(v, "NEV").left(m_csalad.tetelNevHossz);
    t.itj = szoveg(v, "ITJSZTJ");
    t.afa = szamErtek(v, "AFA");
    // A labour item is sold by its norm time.
    t.keszlet = valasz.anyag() ? 1 : szamErtek(v, "KESZLET");
    t.megyseg = szoveg(v, "MEGYSEG");
    t.megjegyz1 = szoveg(v, "MEGJEGYZ1");
    t.kedvezmeny = m_fej.kedvezmeny;
    if (const double eladar = szamErtek(v, "ELADAR"); eladar != 0)
        t.egysegar = eladar / 100 * (100 - t.kedvezmeny);
    t.cikkszam = szoveg(v, "KOD");
    t.kod = m_fej.kod;
    t.beszar = szamErtek(v, "EGYSEGAR");
    t.anyag = valasz.anyag();
    osszesites();
}

void SzamlaSzerkeszto::vtszValasztas(int sor, const QString& kod)
{
    if (sor >= 0 && sor < m_tetelek.size())
        m_tetelek[sor].itj = kod;
}

bool SzamlaSzerkeszto::ujraarazas(int sor)
{
    if (sor < 0 || sor >= m_tetelek.size())
        return false;
    SzamlaTetel& t = m_tetelek[sor];
    if (!t.anyag || t.cikkszam.isEmpty())
        return false;
    const QVariant eladar = m_db.scalar(
        QStringLiteral("SELECT ELADAR FROM cikktorzs WHERE KOD = ? AND KOD = BINARY ? "
                       "ORDER BY id LIMIT 1"),
        {t.cikkszam, t.cikkszam});
    if (platform::asNumber(eladar) == 0)
        return false;
    t.egysegar = platform::asNumber(eladar) / 100 * (100 - t.kedvezmeny);
    osszesites();
    return true;
}

bool SzamlaSzerkeszto::ok(const QString& aktualisVevo)
{
    kozos::Szolgaltatasok szolgaltatasok(m_db, m_b);
    szolgaltatasok.szamlaKelteEll(m_muvelet, m_fej.datum);
    osszesites();
    if (m_fej.fizmod.isEmpty())
        platform::ui::warning(QString::fromUtf8(kNincsFizmod));
    if (m_fej.avkod.isEmpty()) {
        m_fej.avkod = aktualisVevo;
        vevoBeolvasas();
    }
    if (m_fej.avkod.isEmpty()) {
        platform::ui::warning(QString::fromUtf8(kNincsVevo));
        return false;
    }
    if (vevoMezo(QStringLiteral("KOD")) != m_fej.avkod)
        vevoBeolvasas();
    for (const QString& o : SzamlaFej::reszletesCimOszlopok())
        m_fej.reszletesCim[o] = vevoMezo(o);
    m_fej.onlineBekuldendo =
        szolgaltatasok.kotelezoBekuldeni(m_fej.datum, m_fej.afaErtek, m_fej.avkod)
            ? QStringLiteral("B")
            : QString();
    for (SzamlaTetel& t : m_tetelek) {
        t.avkod = m_fej.avkod;
        t.datum = m_fej.datum;
        t.dolgozo1 = m_fej.uikod;
    }
    if (const QString hiba = SzamlaTar(m_db, m_csalad).tulHosszu(m_fej, m_tetelek);
        !hiba.isEmpty()) {
        platform::ui::warning(hiba);
        return false;
    }
    try {
        m_fej = SzamlaMentes(m_db, m_b, m_csalad).mentes(m_muvelet, m_fej, m_tetelek);
    } catch (const kozos::SorszamozasHiba& e) {
        platform::ui::error(e.uzenet());
        return false;
    } catch (const platform::db::Error& e) {
        platform::ui::error(QString::fromUtf8(kMentesiHiba) + e.message());
        return false;
    }
    for (SzamlaTetel& t : m_tetelek)
        t.kod = m_fej.kod;
    uresekElhagyasa();
    m_b.mkodverem.clear();
    return true;
}

void SzamlaSzerkeszto::megszakitas()
{
    if (m_muvelet.startsWith(QLatin1String(kUj)) && m_fej.id != 0)
        SzamlaTar(m_db, m_csalad).fejTorles(m_fej.id);
    m_muvelet = QString::fromLatin1(kMegszakitva);
}

std::optional<double> SzamlaSzerkeszto::szam(const QString& szoveg)
{
    if (szoveg.trimmed().isEmpty())
        return 0.0;
    return platform::parseNumber(szoveg);
}

QVariant SzamlaSzerkeszto::tetelMezo(int sor, const QString& mezoNev) const
{
    if (sor < 0 || sor >= m_tetelek.size())
        return {};
    const SzamlaTetel& t = m_tetelek[sor];
    const QString m = mezoNev.toUpper();
    if (m == u"KOD")
        return t.kod;
    if (m == u"SSZ")
        return sor + 1;
    if (m == u"CIKKSZAM")
        return t.cikkszam;
    if (m == u"NEV")
        return t.nev;
    if (m == u"NEVUGRATO" || m == u"IJTUGRATO")
        return QStringLiteral(">");
    if (m == u"ITJ")
        return t.itj;
    if (m == u"AFA")
        return t.afa;
    if (m == u"KESZLET")
        return t.keszlet;
    if (m == u"MEGYSEG")
        return t.megyseg;
    if (m == u"EGYSEGAR")
        return t.egysegar;
    if (m == u"KEDVEZMENY")
        return t.kedvezmeny;
    if (m == u"ERTEK")
        return t.ertek();
    if (m == u"AFAERTEK")
        return t.afaertek();
    if (m == u"MEGJEGYZ1")
        return t.megjegyz1;
    return {};
}

bool SzamlaSzerkeszto::tetelMezoBeallitas(int sor, const QString& mezoNev, const QString& szoveg)
{
    if (sor < 0 || sor >= m_tetelek.size())
        return false;
    SzamlaTetel& t = m_tetelek[sor];
    const QString m = mezoNev.toUpper();
    if (m == u"NEV" || m == u"ITJ" || m == u"MEGYSEG" || m == u"MEGJEGYZ1") {
        (m == u"NEV" ? t.nev : m == u"ITJ" ? t.itj : m == u"MEGYSEG" ? t.megyseg : t.megjegyz1) =
            szoveg;
        return true;
    }
    double* cel = m == u"AFA"          ? &t.afa
                  : m == u"KESZLET"    ? &t.keszlet
                  : m == u"EGYSEGAR"   ? &t.egysegar
                  : m == u"KEDVEZMENY" ? &t.kedvezmeny
                                       : nullptr;
    if (!cel)
        return false;
    const auto d = szam(szoveg);
    if (!d) {
        platform::ui::warning(QStringLiteral("\"%1\" nem szám.").arg(szoveg.trimmed()));
        return false;
    }
    if (cel == &t.afa && (*d < 0 || *d > 100)) {
        platform::ui::warning(QStringLiteral("Az ÁFA kulcs 0 és 100 közötti szám lehet."));
        return false;
    }
    *cel = *d;
    osszesites();
    return true;
}

} // namespace invoicing
