/*
 * Reads the program settings from the database into `m_b`. The sources are the first `system` row,
 * the `system1` style row and the `system_plus` row; demo data or an empty `system1` row is
 * created where a table is empty. `mindetBetolt` runs the three readers in a fixed order.
 * `systemPlusBetoltese` overwrites `nullkulcs_ertelmezes`, which `systemBetoltese` also sets, so
 * the `system_plus` value (or empty) is what remains. The standing invoice text and the count of
 * unfinished submissions are two separate queries, each run on its own call.
 */
#include "kozos/BeallitasBetolto.h"

#include "kozos/Jelszo.h"
#include "kozos/SystemTabla.h"
#include "platform/text/Numbers.h"

#include <QDate>

namespace kozos {

using platform::asFlag;
using platform::asNumber;

namespace {

// Takes the first `szamlaszoveg` row, ordered by code, whose code begins with 000. The byte-wise
// comparison keeps case and collation from widening the match.
constexpr auto kAllandoInformacio =
    "SELECT INFORMACIO FROM szamlaszoveg WHERE kod LIKE BINARY '000%' ORDER BY kod LIMIT 1";
// Counts `nav_online_szamlak` rows whose `result_kod` does not begin with Rendben. A NULL result
// is read as empty, so those rows are counted too.
constexpr auto kBefejezetlenek =
    "SELECT COUNT(*) FROM nav_online_szamlak "
    "WHERE LEFT(COALESCE(result_kod, ''), 7) <> BINARY 'Rendben'";

// A value of zero means unset and gives the default of 80 lines: 0 gives 80, and 45 stays 45.
int tetelszam(const QVariant& v)
{
    const int n = int(asNumber(v));
    return n == 0 ? 80 : n;
}

} // namespace

void BeallitasBetolto::mindetBetolt()
{
    systemBetoltese();
    system1Betoltese();
    systemPlusBetoltese();
}

void BeallitasBetolto::systemBetoltese()
{
    const QString lekerdezes = QStringLiteral("SELECT * FROM `system` ORDER BY id LIMIT 1");
    auto r = m_db.select(lekerdezes);
    // An empty `system` table is filled with demo data and read again, so that `first()` below
    // finds a row.
    if (r.empty()) {
        SystemTabla(m_db).systemTablaDemoadatfeltoltes();
        r = m_db.select(lekerdezes);
    }
    const auto s = r.first();
    m_b.aktiv_ev = s.text(QStringLiteral("AKTEV")).trimmed();
    m_b.aktiv_ev_szam = m_b.aktiv_ev.toInt();
    m_b.sajat_nev = s.text(QStringLiteral("TULAJDONOS"));
    m_b.sajat_nev2 = s.text(QStringLiteral("TULAJDON1"));
    m_b.sajat_adoszam = s.text(QStringLiteral("ADOSZAM"));
    m_b.sajat_euadoszam = s.text(QStringLiteral("EUADOSZAM"));
    m_b.sajat_irszam = s.text(QStringLiteral("IRSZAM"));
    m_b.sajat_irszam_varos = m_b.sajat_irszam + u' ' + s.text(QStringLiteral("VAROS"));
    m_b.sajat_cim = s.text(QStringLiteral("CIM"));
    m_b.sajat_bankszamla = s.text(QStringLiteral("BANK"));
    m_b.sajat_deviza_bank = s.text(QStringLiteral("DEV_BANK"));
    m_b.deviza_bank_szoveg = m_b.sajat_deviza_bank;
    m_b.sajat_iban = s.text(QStringLiteral("IBAN"));
    m_b.sajat_swift = s.text(QStringLiteral("SWIFT"));
    m_b.sajat_email = s.text(QStringLiteral("MAIL"));
    m_b.sajat_web = s.text(QStringLiteral("WEB"));
    m_b.sajat_telefon = s.text(QStringLiteral("BDENEV"));
    m_b.cegjegyzekszam = s.text(QStringLiteral("CEGJ_SZAM"));
    m_b.nyilvantartasi_szam = s.text(QStringLiteral("NYILV_SZAM"));
    m_b.sajat_kisadozo = asFlag(s.value(QStringLiteral("KISADOZO")));
    m_b.sajat_vallalkozo = asFlag(s.value(QStringLiteral("VALLALKOZO")));
    m_b.telephely_kod = s.text(QStringLiteral("TELEPHELY")).trimmed();
    m_b.telephely_szoveg = m_b.telephely_kod;
    // The site code, site text and site identifier all start as the same trimmed TELEPHELY value.
    m_b.telephely_azon = m_b.telephely_kod;

    m_b.alairas_szoveg = s.text(QStringLiteral("ALAIRAS"));
    m_b.kell_logo = asFlag(s.value(QStringLiteral("KELLLOGO")));
    m_b.ikon_x_meret = int(asNumber(s.value(QStringLiteral("ikon_x_h"))));
    m_b.ikon_y_meret = int(asNumber(s.value(QStringLiteral("ikon_y_h"))));
    m_b.szamla_peldanyszam = int(asNumber(s.value(QStringLiteral("peldanysz"))));
    m_b.leporello_jelzo = asFlag(s.value(QStringLiteral("LEPORELLO")));
    m_b.kell_keses_szoveg = asFlag(s.value(QStringLiteral("KELLKESES")));
    m_b.kesesi_szoveg = s.text(QStringLiteral("K_SZOVEG"));
    m_b.kell_szamlaszoveg = asFlag(s.value(QStringLiteral("KELLSZOVEG")));
    m_b.altalanos_szoveg = s.text(QStringLiteral("SZ_SZOVEG"));
    m_b.fad_torvenyi_szoveg = s.text(QStringLiteral("FADSZOVEG"));
    m_b.grafikus_szamla = asFlag(s.value(QStringLiteral("GRAF_SZAML")));
    m_b.ketsoros_szamla = asFlag(s.value(QStringLiteral("KETSOROS")));
    m_b.hosszu_nevu_szamla = asFlag(s.value(QStringLiteral("SZAMLA_HNV")));
    m_b.kell_kedvezmeny = false; // whatever KELLKEDV holds
    m_b.vonalkod_kereses = asFlag(s.value(QStringLiteral("V_OLVASO")));
    m_b.nincs_negativ_keszlet = asFlag(s.value(QStringLiteral("NINCS_MIN")));
    m_b.ar_szorzo = asNumber(s.value(QStringLiteral("SZORZO")));
    m_b.mlap_auto_azonosito = asFlag(s.value(QStringLiteral("MLAP_K_S")));
    m_b.mlap_szoveg1 = s.text(QStringLiteral("mlapszoveg1"));
    m_b.mlap_szoveg2 = s.text(QStringLiteral("mlapszoveg2"));
    // a spare work-sheet text column of the upgrade keeps it
    m_b.mlap_gdpr_adoszam = s.text(QStringLiteral("mlapszoveg3")).trimmed();
    m_b.szl_tetelszam = tetelszam(s.value(QStringLiteral("szl_tsz")));
    m_b.dev_tetelszam = tetelszam(s.value(QStringLiteral("dev_tsz")));
    m_b.fad_tetelszam = tetelszam(s.value(QStringLiteral("fad_tsz")));
    m_b.kell_hang = asFlag(s.value(QStringLiteral("KELLSOUND")));
    m_b.kell_jelszo = asFlag(s.value(QStringLiteral("KELLJELSZO")));
    m_b.tarolt_jelszo = s.text(QStringLiteral("JELSZO"));
    // Only a non-empty password that is not already in hash form is converted, so a later load
    // writes nothing. The hash is saved back to the row with the same id.
    if (!m_b.tarolt_jelszo.isEmpty() && !Jelszo::hashFormaju(m_b.tarolt_jelszo)) {
        // A password kept in clear by an older version is replaced by its hash.
        m_b.tarolt_jelszo = Jelszo::hashKeszit(m_b.tarolt_jelszo);
        m_db.exec(QStringLiteral("UPDATE `system` SET JELSZO = ? WHERE id = ?"),
                  {m_b.tarolt_jelszo, s.value(QStringLiteral("id"))});
    }
    // Keeps only the first three characters of AKK_TAM, trimmed.
    m_b.nullkulcs_ertelmezes = s.text(QStringLiteral("AKK_TAM")).left(3).trimmed();
}

void BeallitasBetolto::system1Betoltese()
{
    auto r = m_db.select(QStringLiteral("SELECT STRING1, SZORZO1 FROM `system1` LIMIT 1"));
    // With no row, one is inserted with a NULL style so that later loads find it, and the defaults
    // are set here.
    if (r.empty()) {
        m_db.exec(QStringLiteral("INSERT INTO `system1` (STRING1) VALUES (NULL)"));
        m_b.stilus_nev.clear();
        m_b.grafika_be = false;
        return;
    }
    const QString stilus = r.first().text(QStringLiteral("STRING1"));
    // A style name that begins with HU counts as no style.
    m_b.stilus_nev = stilus.startsWith(QLatin1String("HU")) ? QString() : stilus;
    // Graphics are on only when SZORZO1 is exactly 1.
    m_b.grafika_be = asNumber(r.first().value(QStringLiteral("SZORZO1"))) == 1;
}

void BeallitasBetolto::systemPlusBetoltese()
{
    const auto r = m_db.select(QStringLiteral("SELECT * FROM `system_plus` LIMIT 1"));
    if (r.empty()) {
        m_b.minden_szamla_bekuldendo = false;
        m_b.nav_helyes_nyomtathato = false;
        m_b.elorehozas_napok = 0;
        m_b.auto_cikkszam = false;
        m_b.vtsz_nem_nyomtatando = false;
        m_b.nyomtatasi_rendszer.clear();
        m_b.nullkulcs_ertelmezes.clear();
    } else {
        const auto p = r.first();
        m_b.minden_szamla_bekuldendo = asFlag(p.value(QStringLiteral("logika10")));
        m_b.nav_helyes_nyomtathato = asFlag(p.value(QStringLiteral("logika11")));
        // Rounds half to even: 2.5 gives 2 and 3.5 gives 4.
        m_b.elorehozas_napok =
            int(platform::roundHalfEven(asNumber(p.value(QStringLiteral("egesz10")))));
        m_b.auto_cikkszam = asFlag(p.value(QStringLiteral("logika12")));
        m_b.vtsz_nem_nyomtatando = asFlag(p.value(QStringLiteral("logika13")));
        // Keeps only the first five characters. An empty value here, or a missing row, falls back
        // to QURPT below.
        m_b.nyomtatasi_rendszer = p.text(QStringLiteral("szoveg9")).left(5).trimmed();
        m_b.nullkulcs_ertelmezes = p.text(QStringLiteral("szoveg10")).trimmed();
    }
    if (m_b.nyomtatasi_rendszer.isEmpty())
        m_b.nyomtatasi_rendszer = QStringLiteral("QURPT");
}

void BeallitasBetolto::szamlaInformacioBetoltese()
{
    m_b.szamla_informacio = m_db.scalar(QString::fromLatin1(kAllandoInformacio)).toString();
}

int BeallitasBetolto::befejezetlenBekuldesek()
{
    return m_db.scalar(QString::fromLatin1(kBefejezetlenek)).toInt();
}

} // namespace kozos
