/*
 * Writes the single settings row of the `system` table: either a full demonstration row, or a
 * reset of selected option columns to fixed defaults. The reset statement is built once from
 * kAlapertekek, which also supplies the list of reset columns, so the statement and that list name
 * the same columns in the same order. Both writes bind the year of the given date as the value of
 * AKTEV.
 */
#include "kozos/SystemTabla.h"

#include "platform/db/Error.h"
#include "platform/db/Result.h"

#include <QStringList>

namespace kozos {

namespace {

// Every document counter starts at "00000", so the first document of each kind is numbered;
// `FAD_KOD` is the reverse-charge counter: it gets "00000", never the kind code "FAD".
constexpr auto kDemoSor =
    "INSERT INTO `system` (AKTEV, TULAJDONOS, TULAJDON1, ADOSZAM, EUADOSZAM, IRSZAM, VAROS, "
    "CIM, R_CIMNEV, BANK, IBAN, SWIFT, MAIL, WEB, CEGJ_SZAM, NYILV_SZAM, KISADOZO, VALLALKOZO, "
    "TELEPHELY, ALAIRAS, KELLLOGO, ikon_x_h, ikon_y_h, peldanysz, LEPORELLO, KELLKESES, "
    "K_SZOVEG, SZ_SZOVEG, FADSZOVEG, GRAF_SZAML, KETSOROS, SZAMLA_HNV, KELLKEDV, V_OLVASO, "
    "MLAP_K_S, AKK_TAM, bevkod, ajakod, elakod, szallkod, mlapkod, devkod, FAD_KOD, BEV_SSZ, "
    "KIAD_SSZ, szl_tsz, fad_tsz, bsz_tsz, gysz_tsz, aja_tsz, elo_tsz, IKTATOSZAM, NYITOERTEK, "
    "KPSORSZAM, ATUTSORSZ, BELF_KOD, ELOLEG_KOD, AJANL_KOD, DEVIZ_KOD, ALAP_AFA, NULLKULCS, "
    "KELL_SZIGO, KELL_KEREK) VALUES "
    "(?, 'DEMO KFT', 'próbauzemi telephelye', '12345678-1-11', 'HU12345678', '9999', "
    "'9999 Üveghegyen túl', 'Seholsincs utca 42', 'Seholsincs utca 42', "
    "'XXX 12345678-12345678-00000000', ' HU42 0000 0000 0000 0000 0000 0000', 'XXXVHUHB ', "
    "'info@pelda.hu', 'www.pelda.hu', '22-12345678', '', 0, 0, '', 'Kiállító', 0, 25, 25, 3, "
    "0, 0, 'A késedelmi pótlék a jegybank alapkamat kétszerese.', "
    "'Köszönjük hogy nálunk vásároltak', '2007-évi ÁFA  törvény 142 paragrafusának b. pontja', "
    "1, 0, 0, 0, 1, 0, 'AKK', '00000', '00000', '00000', '00000', '00000', '00000', '00000', "
    "'00000', '00000', 80, 80, 80, 300, 80, 80, 0, 0, "
    "'00000', '00000', 'BSZ', 'ESZ', 'AJA', 'DEV', '27', 'AKK', 1, 0)";

// Column and SQL value of the reset; `?` is the year. The live counters stay as `FAD_KOD`
// does: the cash voucher counters `BEV_SSZ` and `KIAD_SSZ` put back to "00000" would give the
// vouchers of the year their used numbers again.
struct Alapertek {
    // Column name, put into the statement as it stands.
    const char* oszlop;
    // SQL text put in verbatim: quoted text, a number, "?" for the year, or a bare column name.
    const char* ertek;
};
// R_CIMNEV = CIM copies the row's own CIM column into R_CIMNEV instead of writing a constant.
// AKTEV holds the only "?", so the year is the first bound value and the id the second; another
// "?" here would shift them.
constexpr Alapertek kAlapertekek[] = {
    {"AKK_TAM", "'AKK'"}, {"AKTEV", "?"}, {"ALAIRAS", "'Kiállító'"}, {"KELLLOGO", "0"},
    {"KELLKESES", "0"}, {"KELLSOUND", "0"}, {"KELLJELSZO", "0"}, {"LEPORELLO", "0"},
    {"KISADOZO", "0"}, {"VALLALKOZO", "0"}, {"KELLKEDV", "0"}, {"KELL_KEREK", "0"},
    {"KETSOROS", "0"}, {"SZAMLA_HNV", "0"}, {"MLAP_K_S", "0"},
    {"SZ_SZOVEG", "'Köszönjük hogy nálunk vásároltak'"},
    {"K_SZOVEG", "'A késedelmi pótlék a jegybank alapkamat kétszerese.'"}, {"peldanysz", "3"},
    {"NYILV_SZAM", "''"}, {"TELEPHELY", "''"}, {"BELF_KOD", "'BSZ'"}, {"ELOLEG_KOD", "'ESZ'"},
    {"AJANL_KOD", "'AJA'"}, {"DEVIZ_KOD", "'DEV'"}, {"ALAP_AFA", "'27'"}, {"R_CIMNEV", "CIM"},
    {"ikon_x_h", "25"}, {"ikon_y_h", "25"}, {"KELL_SZIGO", "1"}, {"GRAF_SZAML", "1"},
    {"V_OLVASO", "1"}, {"bsz_tsz", "80"}, {"fad_tsz", "80"}, {"aja_tsz", "80"},
    {"elo_tsz", "80"}, {"szl_tsz", "80"}, {"gysz_tsz", "300"}, {"NULLKULCS", "'AKK'"},
    {"KPSORSZAM", "'00000'"}, {"ATUTSORSZ", "'00000'"}, {"IKTATOSZAM", "0"},
    {"NYITOERTEK", "0"},
};

// Gives "UPDATE `system` SET AKK_TAM = 'AKK', AKTEV = ?, ... WHERE id = ?". The values are read as
// UTF-8 because some defaults carry accented letters.
QString alapbaAllitasUtasitas()
{
    QStringList beallitas;
    for (const Alapertek& a : kAlapertekek)
        beallitas << QString::fromLatin1(a.oszlop) + QStringLiteral(" = ")
                         + QString::fromUtf8(a.ertek);
    return QStringLiteral("UPDATE `system` SET ") + beallitas.join(QStringLiteral(", "))
           + QStringLiteral(" WHERE id = ?");
}

} // namespace

void SystemTabla::systemTablaDemoadatfeltoltes(const QDate& ma)
{
    // The delete and the insert are committed together by one transaction.
    platform::db::Transaction tx{m_db};
    m_db.exec(QStringLiteral("DELETE FROM `system`"));
    m_db.exec(QString::fromUtf8(kDemoSor), {QString::number(ma.year())});
    tx.commit();
}

void SystemTabla::systemTablaAlabaAllitas(const QDate& ma)
{
    // The reset works on the lowest id only; an empty table throws instead of updating nothing.
    const QVariant id = m_db.scalar(QStringLiteral("SELECT id FROM `system` ORDER BY id LIMIT 1"));
    if (id.isNull())
        throw platform::db::Error(QStringLiteral("A beállítások táblája üres."));
    // Built once per process from the constant table.
    static const QString utasitas = alapbaAllitasUtasitas();
    m_db.exec(utasitas, {QString::number(ma.year()), id});
}

const QStringList& SystemTabla::alapbaAllitottOszlopok()
{
    // Built once, in the order of kAlapertekek.
    static const QStringList oszlopok = [] {
        QStringList o;
        for (const Alapertek& a : kAlapertekek)
            o << QString::fromLatin1(a.oszlop);
        return o;
    }();
    return oszlopok;
}

} // namespace kozos
