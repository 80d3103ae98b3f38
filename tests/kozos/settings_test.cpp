/*
 * Tests how settings are stored and loaded. BeallitasBetolto fills the shared Beallitasok b from
 * the `system`, `system_plus` and `system1` tables. SystemTabla writes the demonstration row or
 * the default values into `system`. Jelszo makes and checks salted password hashes. Allapotsorok
 * turns a Beallitasok into the status line texts of the main window. oszlopokEgyeznek compares
 * column values from the first `system` row by id.
 */
#include "app/Allapotsorok.h"
#include "kozos/BeallitasBetolto.h"
#include "kozos/Jelszo.h"
#include "kozos/SystemTabla.h"
#include "support/TestDatabase.h"

#include <QDate>

#include <gtest/gtest.h>

namespace {

using Ertekek = QList<std::pair<const char*, QVariant>>;

// Compares the listed columns of the first `system` row; numbers and switches as numbers.
void oszlopokEgyeznek(platform::db::Connection& db, const Ertekek& vart)
{
    const auto r = db.select("SELECT * FROM `system` ORDER BY id LIMIT 1");
    ASSERT_EQ(r.size(), 1);
    for (const auto& [oszlop, ertek] : vart) {
        const QVariant v = r.first().value(oszlop);
        // A null expected value demands SQL NULL. A string is compared as text. Anything else is
        // compared as a double, so an int 0 matches a switch column and a decimal one alike.
        if (ertek.isNull())
            EXPECT_TRUE(v.isNull()) << oszlop << " = " << v.toString().toStdString();
        else if (ertek.typeId() == QMetaType::QString)
            EXPECT_EQ(v.toString(), ertek.toString()) << oszlop;
        else
            EXPECT_EQ(v.toDouble(), ertek.toDouble()) << oszlop;
    }
}

} // namespace

class SettingsTest : public ::testing::Test {
protected:
    TestDatabase t;
    platform::db::Connection& db = t.db();
    kozos::Beallitasok b;
    // betolto keeps references to db and b, so both are declared before it.
    kozos::BeallitasBetolto betolto{db, b};
};

TEST_F(SettingsTest, the_demonstration_row_replaces_every_row_and_takes_the_year_of_the_day)
{
    db.exec("INSERT INTO `system` (AKTEV, TULAJDONOS) VALUES ('2019', 'régi'), "
            "('2020', 'másik')");

    // Both earlier rows must go. The single row that remains takes its active year, 2027, from the
    // date passed in, and R_CIMNEV gets the same text as CIM.
    kozos::SystemTabla(db).systemTablaDemoadatfeltoltes(QDate(2027, 3, 4));

    const auto r = db.select("SELECT AKTEV, TULAJDONOS, CIM, R_CIMNEV FROM `system`");
    ASSERT_EQ(r.size(), 1);
    const auto s = r.first();
    EXPECT_EQ(s.text("AKTEV"), "2027");
    EXPECT_EQ(s.text("TULAJDONOS"), "DEMO KFT");
    EXPECT_FALSE(s.text("CIM").isEmpty());
    EXPECT_EQ(s.text("R_CIMNEV"), s.text("CIM"));
}

TEST_F(SettingsTest, the_demonstration_row_starts_every_counter_afresh)
{
    db.exec("INSERT INTO `system` (FAD_KOD, BEV_SSZ, KIAD_SSZ, KPSORSZAM, ATUTSORSZ, bevkod, "
            "ajakod, elakod, szallkod, mlapkod, devkod, fadkod, SZAMLASZAM) VALUES ('00042', "
            "'00007', '00008', '00009', '00010', '00003', '00011', '00017', '00012', '00013', "
            "'00004', '00014', '00015')");

    kozos::SystemTabla(db).systemTablaDemoadatfeltoltes(QDate(2027, 3, 4));

    const auto r = db.select("SELECT * FROM `system`");
    ASSERT_EQ(r.size(), 1);
    const auto s = r.first();
    // Every counter a document is numbered from (the reverse-charge one is not the kind code
    // "FAD"), so the first document of each kind gets its number on a new database.
    for (const char* szamlalo : {"FAD_KOD", "BEV_SSZ", "KIAD_SSZ", "bevkod", "ajakod", "elakod",
                                 "szallkod", "mlapkod", "devkod"})
        EXPECT_EQ(s.text(szamlalo), "00000") << szamlalo;
    // These four counters may be NULL or "00000", while the counters in the loop above must be
    // "00000" exactly.
    for (const char* szamlalo : {"KPSORSZAM", "ATUTSORSZ", "fadkod", "SZAMLASZAM"})
        EXPECT_TRUE(s.isNull(szamlalo) || s.text(szamlalo) == "00000")
            << szamlalo << " = " << s.text(szamlalo).toStdString();
}

TEST_F(SettingsTest, loading_leaves_an_existing_row_and_its_counters_untouched)
{
    db.exec("INSERT INTO `system` (AKTEV, TULAJDONOS, FAD_KOD, BEV_SSZ, elakod) "
            "VALUES ('2019', 'Saját Bt', '00042', '00007', '00017')");

    // Loading an existing row only reads it: b takes the name and year, and none of the stored
    // counters change.
    betolto.systemBetoltese();

    EXPECT_EQ(b.sajat_nev, "Saját Bt");
    EXPECT_EQ(b.aktiv_ev, "2019");
    const auto r = db.select("SELECT TULAJDONOS, FAD_KOD, BEV_SSZ, elakod FROM `system`");
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r.first().text("TULAJDONOS"), "Saját Bt");
    EXPECT_EQ(r.first().text("FAD_KOD"), "00042");
    EXPECT_EQ(r.first().text("BEV_SSZ"), "00007");
    EXPECT_EQ(r.first().text("elakod"), "00017");
}

TEST_F(SettingsTest, loading_an_empty_table_opens_the_demonstration_company_without_a_password)
{
    // With no row, loading creates the demonstration company for the current year and sets no
    // password.
    betolto.systemBetoltese();

    EXPECT_EQ(b.sajat_nev, "DEMO KFT");
    EXPECT_EQ(b.aktiv_ev, QString::number(QDate::currentDate().year()));
    EXPECT_FALSE(b.kell_jelszo);
    EXPECT_TRUE(b.tarolt_jelszo.isEmpty());
}

TEST_F(SettingsTest, the_reset_writes_the_defaults_and_leaves_company_data_and_counters_alone)
{
    db.exec("INSERT INTO `system` (AKTEV, TULAJDONOS, CIM, R_CIMNEV, ADOSZAM, AKK_TAM, ALAIRAS, "
            "KELLLOGO, KELLKESES, KELLSOUND, KELLJELSZO, LEPORELLO, KISADOZO, VALLALKOZO, "
            "KELLKEDV, KELL_KEREK, KETSOROS, SZAMLA_HNV, MLAP_K_S, SZ_SZOVEG, K_SZOVEG, "
            "peldanysz, NYILV_SZAM, TELEPHELY, BELF_KOD, FAD_KOD, ELOLEG_KOD, AJANL_KOD, "
            "DEVIZ_KOD, ALAP_AFA, ikon_x_h, ikon_y_h, KELL_SZIGO, GRAF_SZAML, V_OLVASO, "
            "bsz_tsz, fad_tsz, aja_tsz, elo_tsz, szl_tsz, gysz_tsz, NULLKULCS, BEV_SSZ, "
            "KIAD_SSZ, KPSORSZAM, ATUTSORSZ, IKTATOSZAM, NYITOERTEK, elakod, bevkod, devkod) "
            "VALUES ('2019', 'Saját Bt', 'Fő utca 1', 'x', '11111111-1-11', 'TAM', 'Én', 1, 1, "
            "1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 'a', 'b', 7, '123', 'T01', 'x', '00042', 'x', 'x', "
            "'x', '5', 10, 10, 0, 0, 0, 1, 2, 3, 4, 5, 6, 'x', '00007', '00008', '00009', "
            "'00010', 9, 9, '00017', '00003', '00004')");

    // The reset takes its year, 2026, from the date passed in. R_CIMNEV is rewritten to the CIM
    // text, so 'x' becomes "Fő utca 1".
    kozos::SystemTabla(db).systemTablaAlabaAllitas(QDate(2026, 5, 6));

    oszlopokEgyeznek(db, {
        {"AKK_TAM", "AKK"}, {"AKTEV", "2026"}, {"ALAIRAS", "Kiállító"}, {"KELLLOGO", 0},
        {"KELLKESES", 0}, {"KELLSOUND", 0}, {"KELLJELSZO", 0}, {"LEPORELLO", 0},
        {"KISADOZO", 0}, {"VALLALKOZO", 0}, {"KELLKEDV", 0}, {"KELL_KEREK", 0},
        {"KETSOROS", 0}, {"SZAMLA_HNV", 0}, {"MLAP_K_S", 0},
        {"SZ_SZOVEG", "Köszönjük hogy nálunk vásároltak"},
        {"K_SZOVEG", "A késedelmi pótlék a jegybank alapkamat kétszerese."}, {"peldanysz", 3},
        {"NYILV_SZAM", ""}, {"TELEPHELY", ""}, {"BELF_KOD", "BSZ"}, {"ELOLEG_KOD", "ESZ"},
        {"AJANL_KOD", "AJA"}, {"DEVIZ_KOD", "DEV"}, {"ALAP_AFA", "27"},
        {"R_CIMNEV", "Fő utca 1"}, {"ikon_x_h", 25}, {"ikon_y_h", 25}, {"KELL_SZIGO", 1},
        {"GRAF_SZAML", 1}, {"V_OLVASO", 1}, {"bsz_tsz", 80}, {"fad_tsz", 80}, {"aja_tsz", 80},
        {"elo_tsz", 80}, {"szl_tsz", 80}, {"gysz_tsz", 300}, {"NULLKULCS", "AKK"},
        {"KPSORSZAM", "00000"}, {"ATUTSORSZ", "00000"}, {"IKTATOSZAM", 0}, {"NYITOERTEK", 0},
        // untouched: company data, the document counters (the reverse-charge one included)
        // and the cash voucher counters, whose numbers the vouchers of the year carry
        {"TULAJDONOS", "Saját Bt"}, {"ADOSZAM", "11111111-1-11"}, {"FAD_KOD", "00042"},
        {"elakod", "00017"}, {"bevkod", "00003"}, {"devkod", "00004"}, {"BEV_SSZ", "00007"},
        {"KIAD_SSZ", "00008"}});
}

TEST_F(SettingsTest, an_empty_system_plus_gives_the_print_system_default_and_every_switch_off)
{
    db.exec("INSERT INTO `system` (AKTEV, AKK_TAM) VALUES ('2026', 'AKK')");
    // The switches are set first so the test can show that loading with no system_plus row
    // overwrites them. It does not leave earlier values in place.
    b.minden_szamla_bekuldendo = b.nav_helyes_nyomtathato = b.auto_cikkszam = true;
    b.vtsz_nem_nyomtatando = true;
    b.elorehozas_napok = 9;

    betolto.mindetBetolt();

    EXPECT_EQ(b.nyomtatasi_rendszer, "QURPT");
    EXPECT_EQ(b.elorehozas_napok, 0);
    EXPECT_EQ(b.nullkulcs_ertelmezes, "");
    EXPECT_FALSE(b.minden_szamla_bekuldendo);
    EXPECT_FALSE(b.nav_helyes_nyomtathato);
    EXPECT_FALSE(b.auto_cikkszam);
    EXPECT_FALSE(b.vtsz_nem_nyomtatando);
}

TEST_F(SettingsTest, the_day_offset_rounds_halves_to_even)
{
    db.exec("INSERT INTO `system` (AKTEV) VALUES ('2026')");
    db.exec("INSERT INTO `system_plus` (egesz10) VALUES (0)");
    // The stored day offset is rounded half to even: 2.5 gives 2, 3.5 gives 4 and 0.5 gives 0.
    const std::pair<double, int> esetek[] = {{2.5, 2}, {3.5, 4}, {1.4, 1}, {0.5, 0}, {7.0, 7}};
    for (const auto& [tarolt, napok] : esetek) {
        // The same single row is updated and reloaded in each round, so each case depends only on
        // its own value.
        db.exec("UPDATE `system_plus` SET egesz10 = ?", {tarolt});

        betolto.systemPlusBetoltese();

        EXPECT_EQ(b.elorehozas_napok, napok) << tarolt;
    }
}

TEST_F(SettingsTest, system_plus_switches_and_texts_are_read_and_trimmed)
{
    db.exec("INSERT INTO `system` (AKTEV) VALUES ('2026')");
    db.exec("INSERT INTO `system_plus` (logika10, logika11, logika12, logika13, szoveg9, "
            "szoveg10) VALUES (1, 1, 1, 1, 'FORPT Fortress Report', '  AAM ')");

    // The four logika switches all load as true. From szoveg9 only the part before the first space
    // is kept, and szoveg10 is trimmed.
    betolto.systemPlusBetoltese();

    EXPECT_TRUE(b.minden_szamla_bekuldendo && b.nav_helyes_nyomtathato && b.auto_cikkszam
                && b.vtsz_nem_nyomtatando);
    EXPECT_EQ(b.nyomtatasi_rendszer, "FORPT");
    EXPECT_EQ(b.nullkulcs_ertelmezes, "AAM");
}

TEST_F(SettingsTest, item_row_counts_of_zero_or_none_become_80)
{
    db.exec("INSERT INTO `system` (AKTEV, szl_tsz, dev_tsz, fad_tsz) "
            "VALUES ('2026', 0, NULL, 120)");

    // A zero or NULL item count becomes 80, and any other count is kept as stored, as 120 shows.
    betolto.systemBetoltese();

    EXPECT_EQ(b.szl_tetelszam, 80);
    EXPECT_EQ(b.dev_tetelszam, 80);
    EXPECT_EQ(b.fad_tetelszam, 120);
}

TEST_F(SettingsTest, a_style_name_beginning_with_hu_counts_as_none)
{
    // Only the upper-case "HU " start clears the style name, and the lower-case "hu" one is kept.
    // With SZORZO1 set to 1, grafika_be reads as on.
    for (const auto& [nev, vart] : {std::pair{"HU Emerald", ""}, {"Carbon", "Carbon"},
                                    {"hu kisbetűs", "hu kisbetűs"}}) {
        db.exec("DELETE FROM `system1`");
        db.exec("INSERT INTO `system1` (STRING1, SZORZO1) VALUES (?, 1)",
                {QString::fromUtf8(nev)});

        betolto.system1Betoltese();

        EXPECT_EQ(b.stilus_nev, QString::fromUtf8(vart)) << nev;
        EXPECT_TRUE(b.grafika_be);
    }
    db.exec("DELETE FROM `system1`");
    // An empty `system1` gets exactly one row on loading, and grafika_be is off in that case.
    betolto.system1Betoltese();
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM `system1`").toInt(), 1);
    EXPECT_FALSE(b.grafika_be);
}

TEST_F(SettingsTest, a_password_kept_in_clear_by_an_older_version_is_replaced_by_its_hash)
{
    db.exec("INSERT INTO `system` (AKTEV, KELLJELSZO, JELSZO) VALUES ('2026', 1, 'titok')");

    // A stored value without the hash form is taken as clear text. Loading replaces it with its
    // pbkdf2 hash in both the table and b, and the hash still matches the same password
    // case-sensitively.
    betolto.systemBetoltese();

    const QString tarolt = db.scalar("SELECT JELSZO FROM `system`").toString();
    EXPECT_TRUE(tarolt.startsWith("pbkdf2$")) << tarolt.toStdString();
    EXPECT_FALSE(tarolt.contains("titok"));
    EXPECT_EQ(b.tarolt_jelszo, tarolt);
    EXPECT_TRUE(kozos::Jelszo::egyezik("titok", tarolt));
    EXPECT_FALSE(kozos::Jelszo::egyezik("Titok", tarolt));
}

TEST_F(SettingsTest, an_older_database_gets_a_password_column_wide_enough_for_the_hash)
{
    // The short JELSZO column and the missing jelszo_hash column recreate the older schema. The
    // upgrade must widen JELSZO to 128 characters so the hash written on loading fits. A second
    // upgrade must leave that hash usable.
    db.exec("ALTER TABLE `system` MODIFY JELSZO varchar(8), DROP COLUMN jelszo_hash");
    db.exec("INSERT INTO `system` (AKTEV, KELLJELSZO, JELSZO) VALUES ('2026', 1, 'titok')");

    t.upgrade();
    betolto.systemBetoltese();
    t.upgrade();

    const QString tarolt = db.scalar("SELECT JELSZO FROM `system`").toString();
    EXPECT_TRUE(kozos::Jelszo::egyezik("titok", tarolt));
    EXPECT_EQ(db.scalar("SELECT CHARACTER_MAXIMUM_LENGTH FROM information_schema.COLUMNS WHERE "
                        "TABLE_SCHEMA = DATABASE() AND TABLE_NAME = 'system' AND "
                        "COLUMN_NAME = 'JELSZO'").toInt(),
              128);
}

TEST(JelszoTest, hashes_are_salted_and_only_the_right_password_matches)
{
    const QString a = kozos::Jelszo::hashKeszit("Műhely-2026");
    const QString b = kozos::Jelszo::hashKeszit("Műhely-2026");

    // Two hashes of the same password differ, but each one matches it. The first two $-separated
    // parts are the method and the round count.
    EXPECT_NE(a, b);
    EXPECT_EQ(a.section('$', 0, 1), "pbkdf2$100000");
    EXPECT_TRUE(kozos::Jelszo::egyezik("Műhely-2026", a));
    EXPECT_TRUE(kozos::Jelszo::egyezik("Műhely-2026", b));
    EXPECT_FALSE(kozos::Jelszo::egyezik("Muhely-2026", a));
    EXPECT_FALSE(kozos::Jelszo::egyezik("", a));
    // a stored value that is not a hash (or is damaged) never matches, not even itself
    EXPECT_FALSE(kozos::Jelszo::egyezik("titok", "titok"));
    EXPECT_FALSE(kozos::Jelszo::egyezik("Műhely-2026", a.chopped(4) + "AAAA"));
    EXPECT_TRUE(kozos::Jelszo::egyezik("", ""));
    EXPECT_FALSE(kozos::Jelszo::egyezik("x", ""));
}

TEST(StatusLabelsTest, the_main_window_status_lines_read_as_documented)
{
    kozos::Beallitasok be;
    be.vonalkod_kereses = be.nincs_negativ_keszlet = be.ketsoros_szamla = true;
    be.auto_cikkszam = be.vtsz_nem_nyomtatando = be.minden_szamla_bekuldendo = true;
    be.ar_szorzo = 1.25;
    be.nullkulcs_ertelmezes = "AAM";
    be.telephely_azon = "T01";
    be.nyomtatasi_rendszer = "QURPT";
    be.elorehozas_napok = 3;
    kozos::Beallitasok ki;
    ki.ar_szorzo = 1;
    kozos::Beallitasok hosszu;
    hosszu.hosszu_nevu_szamla = true;

    // be has every switch on, the multiplier 1.25, and the text settings filled. ki has only the
    // multiplier 1. The default Beallitasok must give the same price text as ki.
    const auto b = app::Allapotsorok::keszit(be);
    const auto k = app::Allapotsorok::keszit(ki);

    EXPECT_EQ(b.vonalkod, "Alapértelmezésben, a vonalkód szerinti keresés be van kapcsolva.");
    EXPECT_EQ(k.vonalkod, "Alapértelmezésben, a vonalkód szerinti keresés ki van kapcsolva.");
    EXPECT_EQ(b.negativ_keszlet, "Készlet negatívba fordulása nincs engedélyezve. ");
    EXPECT_EQ(k.negativ_keszlet, "Készlet negatívba fordulása engedélyezve.");
    EXPECT_EQ(b.eladasi_ar, "Az eladási ár képzése beszerzéskor történik szórzó segitségével. ");
    EXPECT_EQ(k.eladasi_ar, "Az eladási ár képzése nem függ a bevételezésektől.");
    EXPECT_EQ(app::Allapotsorok::keszit(kozos::Beallitasok{}).eladasi_ar, k.eladasi_ar);
    EXPECT_EQ(b.elrendezes, "A számla kétsoros elrendezésű. ");
    EXPECT_EQ(app::Allapotsorok::keszit(hosszu).elrendezes,
              "A számla egysoros elrendezésü.(növelt megnevezés szélesség)");
    EXPECT_EQ(k.elrendezes, "A számla egysoros elrendezésü.(normál tételezés) ");
    EXPECT_EQ(b.nullkulcs, "A 0-ás ÁFA kulcs értelmezése AAM");
    EXPECT_EQ(b.telephely, "Telephely azonosító: T01");
    EXPECT_EQ(b.nyomtatasi_rendszer, "Nyomtatási rendszer: QURPT");
    EXPECT_EQ(b.cikkszam, "Cikkszám képzése automatikus.");
    EXPECT_EQ(k.cikkszam, "Cikkszám képzése egyedi saját beirt adat.");
    EXPECT_EQ(b.vtsz, "A VTSZ nem szerepel a számlán.");
    EXPECT_EQ(k.vtsz, "A VTSZ látható a számlán.");
    // The day offset is shown as the bare number followed by "nap". minden_szamla passes on the
    // switch as a bool, not as text.
    EXPECT_EQ(b.elorehozas, "3 nap");
    EXPECT_TRUE(b.minden_szamla);
    EXPECT_FALSE(k.minden_szamla);
}
