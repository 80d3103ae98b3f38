#include "platform/db/Error.h"
#include "masterdata/Kurzor.h"
#include "masterdata/RegisterModell.h"
#include "masterdata/Sorszamozas.h"
#include "masterdata/Torzsek.h"
#include "masterdata/Torzsleirok.h"
#include "support/TestDatabase.h"
#include "TorzsAdatok.h"

#include <gtest/gtest.h>

using masterdata::Kurzor;
using masterdata::Leiro;
using masterdata::Torzs;

namespace {

// The codes of the view, read page by page as the grid reads them.
QStringList nezet(Kurzor& k)
{
    QStringList out;
    const auto r = k.blokk(0, k.darab() + 5);
    for (const auto sor : r)
        out << sor.text(k.leiro().kodOszlop);
    return out;
}

} // namespace

class KurzorTest : public ::testing::Test {
protected:
    void SetUp() override { t.upgrade(); }

    Kurzor gyartok()
    {
        tolt(db, "gyartok", {{"003", "Opel"}, {"001", "Audi"}, {"002", "BMW"},
                             {"010", "Citroen"}, {"004", "Fiat"}, {"005", "Ford"}});
        return Kurzor(db, masterdata::torzsLeiro(Torzs::Gyartok));
    }

    TestDatabase t;
    platform::db::Connection& db = t.db();
};

TEST_F(KurzorTest, type_ahead_tries_the_code_then_the_name_and_restores_the_order)
{
    // Makes open ordered by name with foindex 1.
    Kurzor k = gyartok();
    ASSERT_EQ(nezet(k), (QStringList{"001", "002", "010", "004", "005", "003"}));
    k.elso(); // Audi, code 001

    struct Eset {
        const char* szoveg;
        bool talalt;
        const char* kod;
    } esetek[] = {
        {"00", true, "001"},  // code prefix
        {"004", true, "004"}, // exact code
        {"f", true, "004"},   // no code begins with f: first name in name order (Fiat)
        {"fo", true, "005"},  // case-insensitive name prefix
        {"x", false, "005"},  // nothing: the cursor stays
    };
    for (const Eset& e : esetek) {
        const Kurzor::Gepeles g = k.gepeles(QString::fromUtf8(e.szoveg));
        EXPECT_EQ(g.talalt, e.talalt) << e.szoveg;
        EXPECT_EQ(g.betuk, e.talalt ? QString::fromUtf8(e.szoveg) : QString()) << e.szoveg;
        EXPECT_EQ(k.kod(), e.kod) << e.szoveg;
    }
    // foindex 1 brings the code order back after the first search.
    EXPECT_EQ(k.rendezes(), "KOD");
    EXPECT_EQ(nezet(k), (QStringList{"001", "002", "003", "004", "005", "010"}));
    EXPECT_EQ(k.index(), 4);

    k.rendez(2);
    k.gepeles("00");
    EXPECT_EQ(k.rendezes(), "NEV");
    EXPECT_EQ(k.kod(), "001");
    EXPECT_EQ(k.index(), 0);
}

TEST_F(KurzorTest, type_ahead_compares_the_length_with_the_current_row)
{
    Kurzor k = gyartok();
    k.keres("KOD", "002"); // BMW: a three-letter name

    // Four characters are longer than both the code and the name of BMW: nothing is tried.
    EXPECT_FALSE(k.gepeles("Audi").talalt);
    EXPECT_EQ(k.kod(), "002");
    // Longer than the code, not than the name: only names are searched.
    EXPECT_TRUE(k.gepeles("Aud").talalt);
    EXPECT_EQ(k.kod(), "001");
    // Enter and Esc append a control character, which matches nothing.
    EXPECT_FALSE(k.gepeles(QStringLiteral("A\r")).talalt);

    Kurzor ures(db, masterdata::torzsLeiro(Torzs::Tipusok));
    const Kurzor::Gepeles g = ures.gepeles("a");
    EXPECT_FALSE(g.talalt);
    EXPECT_TRUE(g.betuk.isEmpty());
    EXPECT_TRUE(ures.ures());
}

TEST_F(KurzorTest, type_ahead_of_other_orders_keeps_the_order_of_the_last_step)
{
    // As the vehicles: four orders, only the first two restored.
    db.exec("INSERT INTO auto (KOD, NEV, GYARTMANY, TULAJKOD) VALUES "
            "('ABC123', 'Astra', '003 Opel', '00002'), ('XYZ999', 'Corsa', '003 Opel', '00001'),"
            "('KLM456', 'A4', '001 Audi', '00003')");
    Leiro l = masterdata::torzsLeiro(Torzs::Gyartok);
    l.tabla = "auto";
    l.kezdoRendezes = "KOD";
    l.rendezesek = {"KOD", "NEV", "GYARTMANY", "TULAJKOD"};
    Kurzor k(db, l);
    k.rendez(3);
    ASSERT_EQ(nezet(k), (QStringList{"KLM456", "ABC123", "XYZ999"}));

    EXPECT_TRUE(k.gepeles("xy").talalt);
    EXPECT_EQ(k.rendezes(), "KOD");
    EXPECT_EQ(k.foindex(), 3);

    k.rendez(3);
    EXPECT_TRUE(k.gepeles("cor").talalt);
    EXPECT_EQ(k.rendezes(), "NEV");

    k.rendez(4);
    EXPECT_FALSE(k.gepeles("q").talalt);
    EXPECT_EQ(k.rendezes(), "NEV");
}

TEST_F(KurzorTest, type_ahead_steps_with_fixed_limits_serve_the_catalogue)
{
    db.exec("INSERT INTO cikktorzs (KOD, NEV, VONALKOD, GYARIKOD) VALUES "
            "('00001', 'Olajszűrő hosszú nevű termék', '599000000000000', 'GY-1'),"
            "('00002', 'Olajszűrő hosszú nevű termék B', '599123456789012', 'GY-2')");
    Leiro l = Leiro::alap("cikktorzs", "KOD", "NEV", "KOD");
    l.gepeles = {{"KOD", 11}, {"NEV", 20}, {"VONALKOD", 0}, {"GYARIKOD", 0}};
    Kurzor k(db, l);

    // 16 characters: too long for codes, searched among names.
    EXPECT_TRUE(k.gepeles("olajszűrő hosszú").talalt);
    EXPECT_EQ(k.kod(), "00001");
    // 15 characters: too long for codes, no name begins so, found among the barcodes.
    ASSERT_TRUE(k.gepeles("599123456789012").talalt);
    EXPECT_EQ(k.kod(), "00002");
    // 21 characters: past the names' limit and longer than any barcode.
    EXPECT_FALSE(k.gepeles("olajszűrő hosszú nevű").talalt);
}

TEST_F(KurzorTest, locating_by_prefix_ignores_case_and_exact_locating_does_not)
{
    Kurzor orszagok(db, masterdata::torzsLeiro(Torzs::Orszagok));

    EXPECT_TRUE(orszagok.keres("nev", "ném"));
    EXPECT_EQ(orszagok.kod(), "DE");
    EXPECT_FALSE(orszagok.keresPontosan("kod", "hu"));
    EXPECT_EQ(orszagok.kod(), "DE");
    EXPECT_TRUE(orszagok.keresPontosan("kod", "HU"));
    EXPECT_EQ(orszagok.nev(), "Magyarország");
    // The prefix is taken literally: % and _ are no wildcards.
    EXPECT_FALSE(orszagok.keres("nev", "%"));
    EXPECT_FALSE(orszagok.keres("kod", "_U"));
}

TEST_F(KurzorTest, the_fragment_filter_follows_each_registers_rule)
{
    tolt(db, "varosok", {{"6720", "Szeged"}, {"6400", "Kiskunhalas"},
                         {"6728", "SZEGED-Kiskundorozsma"}, {"1011", "Budapest", "100% a főváros"}});
    tolt(db, "itjsztj", {{"8708", "Alkatrész"}, {"8421", "szűrő"}, {"8421.23", "Olajszűrő"},
                         {"9999", "O'Neil_szűrő"}});

    struct Eset {
        Torzs torzs;
        const char* felirat;
        const char* toredek;
        QStringList kodok;
    } esetek[] = {
        // towns: upper-cased, trimmed containment
        {Torzs::Varosok, "Név", "  szeged ", {"6720", "6728"}},
        {Torzs::Varosok, "IR.szám", "64", {"6400"}},
        {Torzs::Varosok, "Információ", "100%", {"1011"}},
        {Torzs::Varosok, "Név", "%", {}},
        // VTSZ: case and blanks as typed
        {Torzs::Itjsztj, "Név", "szűrő", {"8421", "8421.23", "9999"}},
        {Torzs::Itjsztj, "Név", "Szűrő", {}},
        {Torzs::Itjsztj, "ITJSZJ", "8421.", {"8421.23"}},
        {Torzs::Itjsztj, "Név", "'Neil_", {"9999"}},
        {Torzs::Itjsztj, "Név", " szűrő", {}},
        // VAT keys: "Információ" is the longer explanation
        {Torzs::Afakulcsok, "Információ", "alanyi", {"AAM"}},
        {Torzs::Afakulcsok, "ITJSZJ", " eu", {"EUE", "EUFAD37", "EUFADE"}},
    };
    for (const Eset& e : esetek) {
        Kurzor k(db, masterdata::torzsLeiro(e.torzs));
        ASSERT_TRUE(k.szuroFeliratbol(QString::fromUtf8(e.felirat))) << e.felirat;

        k.szur(QString::fromUtf8(e.toredek));

        EXPECT_EQ(nezet(k), e.kodok) << e.felirat << " / " << e.toredek;
        EXPECT_EQ(k.darab(), e.kodok.size());
        EXPECT_EQ(k.index(), e.kodok.isEmpty() ? -1 : 0);
    }
}

// VTSZ codes and vehicles keep their filter in the tables' SZURO column: every row is
// marked, the view shows the marked rows, and an empty fragment clears every mark.
TEST_F(KurzorTest, the_stored_flag_filter_marks_every_row_and_an_empty_fragment_clears_them)
{
    tolt(db, "itjsztj", {{"8708", "Alkatrész"}, {"8421", "szűrő"}, {"8421.23", "Olajszűrő"},
                         {"9999", "Szűrő"}});
    db.exec("INSERT INTO itjsztj (KOD, SZURO) VALUES ('0000', 1)");
    db.exec("INSERT INTO auto (KOD, NEV, INFORMACIO) VALUES ('ABC123', 'Astra', 'olajcsere'), "
            "('XYZ999', 'Corsa', NULL), ('KLM456', 'A4', 'Olajcsere')");
    const auto jelek = [this](const char* tabla) {
        QStringList out;
        for (const auto sor : db.select(QStringLiteral("SELECT KOD, SZURO FROM %1 ORDER BY KOD")
                                            .arg(QLatin1String(tabla))))
            out << sor.text("KOD") + '=' + sor.text("SZURO");
        return out;
    };
    struct Eset {
        Torzs torzs;
        const char* tabla;
        const char* felirat;
        const char* toredek;
        QStringList kodok;
        QStringList jelek;
    } esetek[] = {
        {Torzs::Itjsztj, "itjsztj", "Név", "szűrő", {"8421", "8421.23"},
         {"0000=0", "8421=1", "8421.23=1", "8708=0", "9999=0"}},
        // 8708 is out of the view the filter before left: it is marked all the same.
        {Torzs::Itjsztj, "itjsztj", "ITJSZJ", "8", {"8421", "8421.23", "8708"},
         {"0000=0", "8421=1", "8421.23=1", "8708=1", "9999=0"}},
        {Torzs::Itjsztj, "itjsztj", "Név", "", {"0000", "8421", "8421.23", "8708", "9999"},
         {"0000=0", "8421=0", "8421.23=0", "8708=0", "9999=0"}},
        {Torzs::Autok, "auto", "Információ", "olaj", {"ABC123"},
         {"ABC123=1", "KLM456=0", "XYZ999=0"}},
        {Torzs::Autok, "auto", "Sorszám", "Z", {"XYZ999"}, {"ABC123=0", "KLM456=0", "XYZ999=1"}},
    };
    // One cursor per table, so that each filter is set over the view the one before left.
    Kurzor vtsz(db, masterdata::torzsLeiro(Torzs::Itjsztj));
    Kurzor autok(db, masterdata::torzsLeiro(Torzs::Autok));
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.toredek);
        Kurzor& k = e.torzs == Torzs::Autok ? autok : vtsz;
        ASSERT_TRUE(k.szuroFeliratbol(QString::fromUtf8(e.felirat)));

        k.szur(QString::fromUtf8(e.toredek));

        EXPECT_EQ(nezet(k), e.kodok);
        EXPECT_EQ(k.szurt(), *e.toredek != 0);
        EXPECT_EQ(jelek(e.tabla), e.jelek);
    }
}

TEST_F(KurzorTest, filter_captions_map_to_columns_and_an_empty_fragment_switches_it_off)
{
    tolt(db, "varosok", {{"6720", "Szeged"}, {"6400", "Kiskunhalas"}});
    Kurzor k(db, masterdata::torzsLeiro(Torzs::Varosok));
    EXPECT_EQ(k.szuroOszlop(), "NEV");
    EXPECT_FALSE(k.szuroFeliratbol("Település"));
    EXPECT_EQ(k.szuroOszlop(), "NEV");
    EXPECT_TRUE(k.szuroFeliratbol("IR.szám"));
    EXPECT_EQ(k.szuroOszlop(), "KOD");

    k.szur("67");
    ASSERT_EQ(k.darab(), 1);
    k.szur("   ");
    EXPECT_FALSE(k.szurt());
    EXPECT_EQ(k.darab(), 2);

    Kurzor orszagok(db, masterdata::torzsLeiro(Torzs::Orszagok));
    EXPECT_FALSE(orszagok.szuroFeliratbol("Információ"));
}

TEST_F(KurzorTest, type_ahead_searches_only_the_filtered_rows)
{
    tolt(db, "itjsztj", {{"1000", "Alma"}, {"1001", "Körte"}, {"2000", "Alma fa"}});
    Kurzor k(db, masterdata::torzsLeiro(Torzs::Itjsztj));
    k.szuroFeliratbol("Név");
    k.szur("fa");

    EXPECT_FALSE(k.gepeles("10").talalt);
    EXPECT_TRUE(k.gepeles("20").talalt);
    EXPECT_EQ(k.kod(), "2000");
}

// The fragment or a column filter would hide a row the user has just saved: it stays in
// view, current, until a filter is set again.
TEST_F(KurzorTest, a_saved_row_stays_in_the_filtered_view_until_a_filter_is_set_again)
{
    tolt(db, "varosok", {{"6720", "Szeged"}, {"6400", "Kiskunhalas"}, {"1011", "Budapest"}});
    Kurzor k(db, masterdata::torzsLeiro(Torzs::Varosok));
    k.szuroFeliratbol("Név");
    k.szur("szeg");
    QStringList lepesek;
    const auto allapot = [&] { lepesek << nezet(k).join(',') + '@' + k.kod(); };

    k.beszur({{"KOD", "9999"}, {"NEV", QString::fromUtf8("Újtelep")}});
    allapot();
    k.frissit();
    allapot();
    k.ugras(0);
    k.modosit(k.id(), {{"NEV", QString::fromUtf8("Szolnok")}});
    allapot();
    k.szur("szeg");
    allapot();
    k.szuroKi();
    k.oszlopSzuro("KOD", "64");
    k.beszur({{"KOD", "1111"}, {"NEV", QString::fromUtf8("Egyháza")}});
    allapot();
    k.oszlopSzuro("KOD", "6");
    allapot();

    EXPECT_EQ(lepesek, (QStringList{"6720,9999@9999", "6720,9999@9999", "6720,9999@6720",
                                    "@", "1111,6400@1111", "6400,6720@6400"}));
}

TEST_F(KurzorTest, paging_and_reordering_keep_the_position_consistent)
{
    // Ties and empty codes in the order column, with more rows than one page of the grid.
    for (int i = 0; i < 250; ++i) {
        db.exec("INSERT INTO szinkodok (KOD, NEV) VALUES (?, ?)",
                {i % 7 == 0 ? QVariant() : QVariant(QString::number(i % 40)),
                 QStringLiteral("szín %1").arg(249 - i, 3, 10, QChar('0'))});
    }
    Kurzor k(db, masterdata::torzsLeiro(Torzs::Szinkodok));
    masterdata::RegisterModell modell(k, k.leiro().racs);
    ASSERT_EQ(modell.rowCount(), 250);

    for (int foindex : {1, 2}) {
        k.rendez(foindex);
        const auto mind = k.blokk(0, 250);
        for (int i : {0, 1, 37, 99, 100, 101, 199, 249}) {
            k.ugras(i);
            EXPECT_EQ(k.id(), mind.row(i).value("id").toLongLong()) << foindex << " " << i;
            EXPECT_EQ(modell.data(modell.index(i, 1)).toString(), mind.row(i).text("NEV"));
            // Locating the same row by its key finds the same position.
            ASSERT_TRUE(k.ugrasKulcsra(k.id()));
            EXPECT_EQ(k.index(), i);
        }
    }
    k.rendez(1);
    k.utolso();
    k.lapElore();
    EXPECT_EQ(k.index(), 249);
    k.lapVissza();
    EXPECT_EQ(k.index(), 239);
    k.elso();
    k.lapVissza();
    EXPECT_EQ(k.index(), 0);
    k.lapElore();
    k.kovetkezo();
    EXPECT_EQ(k.index(), 11);

    const qlonglong id = k.id();
    k.rendez(2);
    EXPECT_EQ(k.id(), id);
    EXPECT_EQ(k.blokk(k.index(), 1).first().value("id").toLongLong(), id);
}

TEST_F(KurzorTest, rows_without_a_code_are_never_saved)
{
    Kurzor k(db, masterdata::torzsLeiro(Torzs::Itjsztj));

    EXPECT_EQ(k.mentesiHiba({{"KOD", "  "}, {"NEV", "x"}}),
              "Üres kóddal az adatsor nem menthető.");
    EXPECT_THROW(k.beszur({{"NEV", "név kód nélkül"}}), platform::db::Error);
    EXPECT_THROW(k.beszur({{"KOD", ""}, {"NEV", "x"}}), platform::db::Error);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM itjsztj").toInt(), 0);

    const qlonglong kulcs = k.beszur({{"KOD", "8708"}, {"NEV", "Alkatrész"}});
    EXPECT_EQ(k.kod(), "8708");
    EXPECT_THROW(k.modosit(kulcs, {{"KOD", ""}}), platform::db::Error);
    EXPECT_NE(k.mentesiHiba({{"KOD", QString(17, 'x')}}), QString());
    EXPECT_THROW(k.modosit(kulcs, {{"SZURO", 1}}), platform::db::Error);
    EXPECT_EQ(db.scalar("SELECT KOD FROM itjsztj").toString(), "8708");
}

TEST_F(KurzorTest, delete_removes_the_named_row_and_moves_to_the_next)
{
    Kurzor k = gyartok();
    k.rendez(1);
    k.keres("KOD", "003");
    const qlonglong opel = k.id();
    k.keres("KOD", "001");

    k.torol(opel);
    EXPECT_EQ(k.kod(), "001");
    EXPECT_EQ(nezet(k), (QStringList{"001", "002", "004", "005", "010"}));

    k.keres("KOD", "010");
    k.torol();
    EXPECT_EQ(k.kod(), "005");
    EXPECT_EQ(k.darab(), 4);
}

TEST_F(KurzorTest, built_in_vat_keys_cannot_be_deleted)
{
    Kurzor k(db, masterdata::torzsLeiro(Torzs::Afakulcsok));
    ASSERT_TRUE(k.keresPontosan("kod", "AAM"));

    EXPECT_NE(k.torlesTilalom(), QString());
    EXPECT_THROW(k.torol(), platform::db::Error);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM afakulcsok").toInt(), 16);

    // A row of the user's own, or a second row with a built-in code, may go.
    const qlonglong sajat = k.beszur({{"kod", "SAJAT"}, {"nev", "saját"}});
    const qlonglong masodik = k.beszur({{"kod", "AAM"}, {"nev", "másolat"}});
    EXPECT_EQ(k.torlesTilalom(sajat), QString());
    EXPECT_EQ(k.torlesTilalom(masodik), QString());
    k.torol(masodik);
    k.torol(sajat);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM afakulcsok").toInt(), 16);
}

TEST_F(KurzorTest, a_link_shows_the_rows_of_one_master)
{
    db.exec("INSERT INTO munkatorzs (KOD, AGCIKKSZAM, NEV) VALUES "
            "('M1', 'A', 'csere'), ('M2', 'B', 'javítás'), ('M3', 'A', 'beállítás')");
    Kurzor k(db, Leiro::alap("munkatorzs", "KOD", "NEV", "KOD"));

    k.kotes("AGCIKKSZAM", "A");
    EXPECT_EQ(nezet(k), (QStringList{"M1", "M3"}));
    EXPECT_EQ(k.utolsoKod(true), "M3");
    k.kotesKi();
    EXPECT_EQ(k.darab(), 3);
    EXPECT_EQ(k.utolsoKod(), "M3");
}

TEST_F(KurzorTest, the_cursors_live_in_one_set_and_see_rows_added_elsewhere)
{
    masterdata::Torzsek torzsek(db);
    Kurzor& varosok = torzsek[Torzs::Varosok];
    EXPECT_TRUE(varosok.ures());

    tolt(db, "varosok", {{"6400", "Kiskunhalas"}});
    varosok.frissit();

    EXPECT_EQ(varosok.nev(), "Kiskunhalas");
    EXPECT_EQ(&torzsek.kurzor(Torzs::Varosok), &varosok);
    EXPECT_EQ(torzsek[Torzs::Afakulcsok].darab(), 16);

    // A row deleted behind the cursor's back: moving onto it reads the view again.
    tolt(db, "varosok", {{"6720", "Szeged"}});
    varosok.frissit();
    db.exec("DELETE FROM varosok WHERE KOD = '6720'");
    varosok.utolso();
    EXPECT_EQ(varosok.kod(), "6400");
    EXPECT_EQ(varosok.darab(), 1);
}

TEST(Sorszamozas, the_next_code_after_the_last)
{
    struct Eset {
        const char* utolso;
        int elso;
        int szelesseg;
        std::optional<QString> vart;
    } esetek[] = {
        {"00041", 5, 5, "00042"},
        {"00123/A", 5, 5, "00124"},
        {"99999", 5, 5, "100000"},
        {"AB123", 5, 5, std::nullopt},
        {"", 5, 5, std::nullopt},
    };
    for (const Eset& e : esetek)
        EXPECT_EQ(masterdata::kovetkezoSorszam(e.utolso, e.elso, e.szelesseg), e.vart) << e.utolso;
}
