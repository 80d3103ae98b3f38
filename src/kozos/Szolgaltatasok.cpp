/*
 * Invoice services on the program's database and the settings m_b: whether an invoice must be sent
 * to NAV, its logged NAV status, checks of the invoice date and of the customer address, rounding
 * to 5, the unit code mapping, the PDF log and a pair of scheduler flags in m_b. Lookups by text
 * key compare both plainly and as BINARY, and they take the lowest-id match. Some methods show a
 * warning or an error box as well as returning their result.
 */
#include "kozos/Szolgaltatasok.h"

#include "platform/db/Result.h"
#include "platform/text/Dates.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Messages.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace kozos {

namespace {

// In each lookup the first condition uses the index, the second makes the match exact.
constexpr auto kVevoAdoszama =
    "SELECT ADOSZAM FROM ugyfelek WHERE KOD = ? AND KOD = BINARY ? ORDER BY id LIMIT 1";
constexpr auto kNavNaplo =
    "SELECT result_kod, result_message FROM nav_online_szamlak "
    "WHERE szamlaszam = ? AND szamlaszam = BINARY ? ORDER BY id LIMIT 1";
constexpr auto kPdfNaploTorles = "DELETE FROM pdf_naplo WHERE kod = ? AND kod = BINARY ?";
constexpr auto kPdfNaploUj =
    "INSERT INTO pdf_naplo (kod, kategoria, pdf_nev, pdf_nev_t, most_postazando, mailcim, "
    "avkod, avnev, avcim, fizmod, brutto_ertek, afa_ertek, datum) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
constexpr auto kAfakulcsNeve =
    "SELECT nev FROM afakulcsok WHERE kod = ? AND kod = BINARY ? ORDER BY id LIMIT 1";

// kotelezoBekuldeni returns true for every shifted date from here on, whatever the customer or the
// VAT.
const QDate kMindenSzamlaKotelezo(2021, 1, 1);

// Put before every date warning of szamlaKelteEll.
constexpr auto kKelteElotag = "Számlával keltével kapcsolatos észrevétel: \r";

} // namespace

VevoAdatok VevoAdatok::sorbol(const platform::db::Row& sor)
{
    VevoAdatok v;
    v.kod = sor.text(QStringLiteral("KOD"));
    v.nev = sor.text(QStringLiteral("NEV1"));
    v.cim = sor.text(QStringLiteral("CIM"));
    v.email = sor.text(QStringLiteral("EMAIL"));
    v.irszam = sor.text(QStringLiteral("IRSZAM"));
    v.varos = sor.text(QStringLiteral("VAROS"));
    v.r_cimnev = sor.text(QStringLiteral("R_CIMNEV"));
    return v;
}

bool Szolgaltatasok::kotelezoBekuldeni(const QDate& pmdatum, double mpafa,
                                        const QString& mpavkod, const QString& mpadoszam)
{
    // The date is moved back by elorehozas_napok days before any date rule: 2021-01-03 with 5 days
    // gives 2020-12-29, which falls before kMindenSzamlaKotelezo.
    const QDate d = pmdatum.addDays(-m_b.elorehozas_napok);
    QString adoszam = mpadoszam;
    // An empty code is no customer: it must not stand for whichever row comes first.
    const auto vevo = mpavkod.isEmpty()
                          ? platform::db::Result()
                          : m_db.select(QString::fromLatin1(kVevoAdoszama), {mpavkod, mpavkod});
    // An unknown customer shows an error, but the check goes on with the tax number passed in; a
    // known customer replaces it with the stored ADOSZAM.
    if (vevo.empty())
        platform::ui::error(QString::fromUtf8(kIsmeretlenVevo));
    else
        adoszam = vevo.first().text(QStringLiteral("ADOSZAM"));

    // Rules in order: any valid shifted date from 2021 on, then a customer with a tax number from
    // nav_kotelezettseg_kezdete on, else the VAT amount in absolute value against nav_ertekhatar.
    // An invalid date skips both date rules.
    if (d.isValid() && d >= kMindenSzamlaKotelezo)
        return true;
    if (!adoszam.trimmed().isEmpty() && d.isValid() && d >= m_b.nav_kotelezettseg_kezdete)
        return true;
    return std::fabs(mpafa) >= m_b.nav_ertekhatar;
}

QString Szolgaltatasok::navSzamlaStatusz(const QString& pmkod_hosszu)
{
    const auto r = m_db.select(QString::fromLatin1(kNavNaplo), {pmkod_hosszu, pmkod_hosszu});
    if (r.empty())
        return QStringLiteral("Nincs");
    const QString kod = r.first().text(QStringLiteral("result_kod"));
    // Any code starting with "Rendben" counts as accepted; other codes come back with their
    // message after a carriage return.
    if (kod.left(7) == QLatin1String("Rendben"))
        return QStringLiteral("Rendben");
    return kod + u'\r' + r.first().text(QStringLiteral("result_message"));
}

QString Szolgaltatasok::szamlaKelteEll(const QString& pmuvelet, const QDate& pdatum,
                                         const QDate& ma)
{
    enum class Eszrevetel { Nincs, Tartomanyon_kivul, Nem_mai, Visszadatalt };
    // Only the first three letters matter, so "INSERT" acts as "INS".
    const QString muvelet = pmuvelet.left(3);
    const QDate elozo = m_b.elozo_szamla_datuma;
    const QDate kovetkezo = m_b.kovetkezo_szamla_datuma;
    Eszrevetel e = Eszrevetel::Nincs;
    if (muvelet == QLatin1String("MOD") && (elozo > pdatum || kovetkezo < pdatum))
        e = Eszrevetel::Tartomanyon_kivul;
    // Compared as printed dates, so only the day counts.
    if (muvelet == QLatin1String("INS") && platform::dateText(pdatum) != platform::dateText(ma))
        e = Eszrevetel::Nem_mai;
    // Checked last, so for a new invoice a date earlier than the previous invoice wins over a date
    // that is not today.
    if (muvelet == QLatin1String("INS") && elozo > pdatum)
        e = Eszrevetel::Visszadatalt;

    const QString mai = platform::dateText(ma);
    // The "no neighbour" bounds are shown as today.
    const auto hatar = [&mai](const QDate& d) {
        const QString t = platform::dateText(d);
        return t == QLatin1String("2000.01.01.") || t == QLatin1String("2100.01.01.") ? mai : t;
    };
    QString uzenet;
    switch (e) {
    case Eszrevetel::Nincs:
        // No finding gives an empty text and shows nothing.
        return {};
    case Eszrevetel::Tartomanyon_kivul:
        uzenet = QStringLiteral("Számla kelte adat nem az előző és következő számla dátum "
                                "tartományában van.\r\r")
                 + platform::dateText(pdatum) + QStringLiteral(" -> ( ") + hatar(elozo)
                 + QStringLiteral(" - ") + hatar(kovetkezo) + QStringLiteral(" )");
        break;
    case Eszrevetel::Visszadatalt:
        uzenet = QStringLiteral(" Számla kelte az utolsó számla készítési dátumától korábbi.");
        break;
    case Eszrevetel::Nem_mai:
        uzenet = QStringLiteral(" Számla kelte nem a mai nap gép naptára alapján.\r\r\r")
                 + platform::dateText(pdatum) + QStringLiteral(" -> ( ") + mai
                 + QStringLiteral(" )");
        break;
    }
    uzenet.prepend(QString::fromUtf8(kKelteElotag));
    platform::ui::warning(uzenet);
    return uzenet;
}

double Szolgaltatasok::otrekerekites(double beszam)
{
    if (beszam == 0)
        return 0;
    // Rounds to a whole number, then the last digit decides: 0–2 go down, 3–7 go to 5, and 8–9 go
    // up to the next ten. So 1237.6 → 1238 → 1240, and -12.4 → -10.
    const double egesz = platform::roundHalfEven(std::fabs(beszam));
    const double tizes = std::floor(egesz / 10) * 10;
    const double egyes = egesz - tizes;
    double eredmeny = tizes;
    if (egyes >= 3 && egyes <= 7)
        eredmeny = tizes + 5;
    else if (egyes >= 8)
        eredmeny = tizes + 10;
    // Keeps a zero result positive: -2 gives 0, not -0.
    if (eredmeny == 0)
        return 0;
    return beszam < 0 ? -eredmeny : eredmeny;
}

bool Szolgaltatasok::navCimEll(const VevoAdatok& vevo)
{
    // The first empty field stops the loop, so the warning shows at most once.
    for (const QString* mezo : {&vevo.irszam, &vevo.varos, &vevo.cim, &vevo.r_cimnev}) {
        if (mezo->trimmed().isEmpty()) {
            platform::ui::warning(QStringLiteral(
                "Hiányos az ügyfél címadata.\rKötelezően kitöltendő az irányítószám,a település "
                "neve és a cím.\rHa másképp nem megy, a cimnév mezőnek tartalmaznia kell a teljes "
                "cím tartalmat.\rA NAV elfogadja, de kéri törekedjenek a korrekt bontásra."));
            return false;
        }
    }
    return true;
}

QString Szolgaltatasok::meNavKonv(const QString& bemegyseg)
{
    static const QList<std::pair<QString, QString>> kMegfeleltetes = {
        {QStringLiteral("Darab"), QStringLiteral("PIECE")},
        {QStringLiteral("Kilogramm"), QStringLiteral("KILOGRAM")},
        {QStringLiteral("Tonna"), QStringLiteral("TON")},
        {QStringLiteral("Kilowatt óra"), QStringLiteral("KWH")},
        {QStringLiteral("Nap"), QStringLiteral("DAY")},
        {QStringLiteral("Óra"), QStringLiteral("HOUR")},
        {QStringLiteral("Perc"), QStringLiteral("MINUTE")},
        {QStringLiteral("Hónap"), QStringLiteral("MONTH")},
        {QStringLiteral("Liter"), QStringLiteral("LITER")},
        {QStringLiteral("Kilométer"), QStringLiteral("KILOMETER")},
        {QStringLiteral("Köbméter"), QStringLiteral("CUBIC_METER")},
        {QStringLiteral("Méter"), QStringLiteral("METER")},
        {QStringLiteral("Folyóméter"), QStringLiteral("LINEAR_METER")},
        {QStringLiteral("Karton"), QStringLiteral("CARTON")},
        {QStringLiteral("Csomag"), QStringLiteral("PACK")},
    };
    // Exact, case-sensitive match on the Hungarian name; any other unit maps to OWN.
    for (const auto& [nev, kod] : kMegfeleltetes)
        if (nev == bemegyseg)
            return kod;
    return QStringLiteral("OWN");
}

void Szolgaltatasok::pdfNaploba(const QString& smkategoria, const QString& sPdfNev_Teljes,
                                 const QString& sPdfNev, const QString& spd_fizmod,
                                 double smbr_ertek, double smafa_ertek, const QDate& smdatum,
                                 const VevoAdatok& vevo)
{
    platform::db::Transaction tx{m_db};
    // Deleting the row of the same kod first leaves one log row per PDF name. The name also fills
    // pdf_nev and most_postazando.
    m_db.exec(QString::fromLatin1(kPdfNaploTorles), {sPdfNev, sPdfNev});
    // Values follow the order of the column list of kPdfNaploUj.
    m_db.exec(QString::fromLatin1(kPdfNaploUj),
              {sPdfNev, smkategoria, sPdfNev, sPdfNev_Teljes, sPdfNev, vevo.email, vevo.kod,
               vevo.nev, vevo.cim, spd_fizmod, smbr_ertek, smafa_ertek, smdatum});
    tx.commit();
}

QString Szolgaltatasok::nullkulcsnevKereses(const QString& pnullkulcs)
{
    const auto r = m_db.select(QString::fromLatin1(kAfakulcsNeve), {pnullkulcs, pnullkulcs});
    // An unknown code returns an explanatory text rather than an empty name.
    if (r.empty())
        return QStringLiteral("Hibás vagy ismeretlen 0% ÁFA kulcs értelmezés.");
    return r.first().text(QStringLiteral("nev"));
}

InternetAllapot Szolgaltatasok::internetnetCheck()
{
    return InternetAllapot::ellenorzes(m_b);
}

QString Szolgaltatasok::idezojelVagas(const QString& smnev)
{
    // Drops the first and the last character whenever the text starts with a quote, whatever its
    // last character is.
    if (smnev.startsWith(u'"'))
        return smnev.mid(1, smnev.size() - 2);
    return smnev;
}

void Szolgaltatasok::utemezoStop()
{
    // Stop and start set the two flags opposite to each other.
    m_b.utemezo_szunetel = true;
    m_b.nav_csendes = false;
}

void Szolgaltatasok::utemezoStart()
{
    m_b.utemezo_szunetel = false;
    m_b.nav_csendes = true;
}

bool Szolgaltatasok::navKornyezetEles() const
{
    // Only the existence of online.conf in the working folder is checked, not its content.
    return QFileInfo::exists(QDir(m_b.munkakonyvtar).filePath(QStringLiteral("online.conf")));
}

} // namespace kozos
