// Numbering and the save of an invoice: number, header, items and stock in one transaction.
#include "SzamlaTesztAlap.h"

#include "platform/db/Error.h"
#include "invoicing/SzamlaMentes.h"
#include "kozos/BizonylatSorszamozas.h"
#include "shell/SemaFrissites.h"

using namespace invoicing;

namespace {

// Fixture for numbering and saving. The expected numbers below show the fixture's active year is
// 2024. The invoice counter starts at 00041, the cash voucher counter KIAD_SSZ at 00007, OLAJ
// stock at 10 (value 1000), SZURO at 5 and the lower-case olaj part at 7.
class MentesTest : public SzamlaTesztAlap {
protected:
    // A new SzamlaMentes is built on every call from the fixture's database, b and family. The
    // tests pass "INS" for a new invoice, "MOD" for a modification, and "INSST" once. The returned
    // header is what they compare against the stored row.
    SzamlaFej mentes(const QString& muvelet, const SzamlaFej& fej, const QList<SzamlaTetel>& t)
    {
        return SzamlaMentes(db(), b, csalad()).mentes(muvelet, fej, t);
    }
    // There is no WHERE clause, so every `system` row gets the value. A null QVariant writes NULL,
    // which the cases use as an unset counter.
    void szamlaloBeallitas(const QVariant& ertek)
    {
        db().exec(QStringLiteral("UPDATE `system` SET elakod = ?"), {ertek});
    }
};

TEST_F(MentesTest, counter_gives_the_next_number_of_the_active_year_or_refuses_untouched)
{
    struct Eset {
        QVariant szamlalo;
        const char* szam; // nullptr: refused
    };
    // The next number is the counter plus one, padded to five digits after the year: "41" gives
    // 2024-00042. "99998" is the last that fits. "99999" is refused because the next would need
    // six digits. An empty string and NULL both start at 00001. "4l" and "-0004" are refused
    // because they are not plain digits.
    const Eset esetek[] = {
        {QStringLiteral("00041"), "2024-00042"}, {QStringLiteral("00000"), "2024-00001"},
        {QStringLiteral("41"), "2024-00042"},    {QStringLiteral("99998"), "2024-99999"},
        {QStringLiteral("99999"), nullptr},      {QStringLiteral(""), "2024-00001"},
        {QVariant(), "2024-00001"},              {QStringLiteral("4l"), nullptr},
        {QStringLiteral("-0004"), nullptr},
    };
    for (const Eset& e : esetek) {
        // Labels each failing expectation with the counter value of its case.
        SCOPED_TRACE(e.szamlalo.toString().toStdString());
        szamlaloBeallitas(e.szamlalo);
        // Built after the counter is written, so each case reads its own starting value.
        kozos::BizonylatSorszamozas s(db());

        if (e.szam) {
            EXPECT_EQ(s.kovetkezoSzam(QStringLiteral("elakod"), b.aktiv_ev), e.szam);
            // mid(5) drops the "2024-" prefix. The stored counter must be the padded serial even
            // when the input was the unpadded "41": 2024-00042 leaves "00042".
            EXPECT_EQ(szamlalo(), QString::fromLatin1(e.szam).mid(5));
        } else {
            EXPECT_THROW(s.kovetkezoSzam(QStringLiteral("elakod"), b.aktiv_ev),
                         kozos::SorszamozasHiba);
            // A refused case leaves the column exactly as written, including the invalid or
            // unpadded text.
            EXPECT_EQ(szamlalo(), e.szamlalo.toString());
        }
    }
}

// The first call passes a two-digit year. The second names a column that is not a counter. Both
// throw, and the counter keeps its fixture value of 00041.
TEST_F(MentesTest, active_year_that_is_not_four_digits_numbers_nothing)
{
    kozos::BizonylatSorszamozas s(db());

    EXPECT_THROW(s.kovetkezoSzam(QStringLiteral("elakod"), QStringLiteral("24")),
                 kozos::SorszamozasHiba);
    EXPECT_THROW(s.kovetkezoSzam(QStringLiteral("nem_szamlalo"), b.aktiv_ev),
                 kozos::SorszamozasHiba);
    EXPECT_EQ(szamlalo(), QStringLiteral("00041"));
}

TEST_F(MentesTest, new_invoice_is_numbered_and_written_with_its_part_lines_out_of_stock)
{
    SzamlaFej fej = helyettesito();
    fej.avkod = QStringLiteral("00002");
    // The empty line with zero quantity is dropped, so three of the four lines are stored. The
    // last argument is stored as beszar, the fourth as anyag. Only the anyag lines move stock:
    // OLAJ goes from 10 to 8, and its value from 1000 to 1000 − 2·95 = 810. SZURO goes from 5 to
    // 4, because the 0.5 line is not anyag.
    QList<SzamlaTetel> sorok = {tetel("OLAJ", 2, 200, true, 95),
                                tetel("", 0, 0, false),
                                tetel("SZURO", 0.5, 8000, false),
                                tetel("SZURO", 1, 300, true, 100)};
    sorok[0].kedvezmeny = 10;

    const SzamlaFej mentett = mentes(QStringLiteral("INS"), fej, sorok);

    // Counter 00041 becomes 2024-00042, written into kod and szamlaszam. kodHosszu carries "/S"
    // after the number. The voucher counter 00007 gives 2024-00008 because the payment mode is
    // cash. The customer's name and address come from customer 00002.
    EXPECT_EQ(mentett.kod, QStringLiteral("2024-00042"));
    EXPECT_EQ(szamlalo(), QStringLiteral("00042"));
    const auto f = tar().fej(fej.id);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->kod, QStringLiteral("2024-00042"));
    EXPECT_EQ(f->szamlaszam, QStringLiteral("2024-00042"));
    EXPECT_EQ(f->kodHosszu, QStringLiteral("2024-00042/S"));
    EXPECT_EQ(f->penztarssz, QStringLiteral("2024-00008"));
    EXPECT_EQ(f->teljesitve, fej.teljDat);
    EXPECT_EQ(f->avnev, QStringLiteral("Szabó Péter"));
    EXPECT_EQ(f->avcim, QStringLiteral("Kert utca 2."));
    // The save renumbers the placeholder header that helyettesito made, rather than adding a
    // second header row.
    EXPECT_EQ(fejek(), 1);
    const auto t = tar().tetelek(f->kod);
    ASSERT_EQ(t.size(), 3);
    EXPECT_EQ(t[0].cikkszam, QStringLiteral("OLAJ"));
    EXPECT_EQ(t[0].beszar, 95);
    EXPECT_EQ(t[0].kedvezmeny, 10);
    EXPECT_FALSE(t[1].anyag);
    // The SZURO line with quantity 1 is the third stored line; the 0.5 labour line sits between
    // the two anyag lines.
    EXPECT_EQ(t[2].keszlet, 1);
    // The labour line shares the part's code but moves nothing; the lower-case code is another part.
    EXPECT_EQ(keszlet("OLAJ"), 8);
    EXPECT_EQ(keszletErtek("OLAJ"), 1000 - 2 * 95);
    EXPECT_EQ(keszlet("SZURO"), 4);
    EXPECT_EQ(keszlet("olaj"), 7);
}

// A voucher is drawn only for a new invoice paid in cash or by card. Transfer, an empty payment
// mode and the "INSST" operation all leave penztarssz empty.
TEST_F(MentesTest, cash_voucher_only_for_a_new_cash_invoice)
{
    struct Eset {
        const char* muvelet;
        const char* fizmod;
        const char* utalvany;
    };
    const Eset esetek[] = {{"INS", "Készpénz", "2024-00008"},
                           {"INS", "Kártya", "2024-00008"},
                           {"INS", "Átutalás", ""},
                           {"INS", "", ""},
                           {"INSST", "Készpénz", ""}};
    for (const Eset& e : esetek) {
        SCOPED_TRACE(std::string(e.muvelet) + " " + e.fizmod);
        // Reset on every pass so each voucher case expects 2024-00008 from the same starting
        // counter.
        db().exec(QStringLiteral("UPDATE `system` SET KIAD_SSZ = '00007'"));
        SzamlaFej fej = helyettesito();
        fej.avkod = QStringLiteral("00002");
        fej.fizmod = QString::fromUtf8(e.fizmod);

        const SzamlaFej mentett = mentes(QString::fromLatin1(e.muvelet), fej, {});

        // Checked both on the returned header and on the row read back from storage.
        EXPECT_EQ(mentett.penztarssz, QString::fromUtf8(e.utalvany));
        EXPECT_EQ(tar().fej(fej.id)->penztarssz, QString::fromUtf8(e.utalvany));
    }
}

TEST_F(MentesTest, empty_cash_voucher_counter_starts_from_zero)
{
    // A NULL voucher counter counts as 0, so the first voucher is 2024-00001 and the column then
    // holds the padded "00001".
    db().exec(QStringLiteral("UPDATE `system` SET KIAD_SSZ = NULL"));
    SzamlaFej fej = helyettesito();

    EXPECT_EQ(mentes(QStringLiteral("INS"), fej, {}).penztarssz, QStringLiteral("2024-00001"));
    EXPECT_EQ(szamlalo("KIAD_SSZ"), QStringLiteral("00001"));
}

TEST_F(MentesTest, modification_keeps_its_number_returns_old_lines_and_issues_new_ones)
{
    // After this save OLAJ stands at 8 and SZURO at 4.
    SzamlaFej fej = mentes(QStringLiteral("INS"), helyettesito(),
                           {tetel("OLAJ", 2, 200, true, 95), tetel("SZURO", 1, 300, true, 100)});
    ASSERT_EQ(keszlet("OLAJ"), 8);

    // The modification puts back every old line (OLAJ to 10, SZURO to 5 with value 500), then
    // issues the new one. OLAJ ends at 7 with value 1000 − 3·95 = 715. The number and the counter
    // stay at 42, and only the one new line row remains.
    mentes(QStringLiteral("MOD"), fej, {tetel("OLAJ", 3, 200, true, 95)});

    EXPECT_EQ(tar().fej(fej.id)->kod, QStringLiteral("2024-00042"));
    EXPECT_EQ(szamlalo(), QStringLiteral("00042"));
    EXPECT_EQ(keszlet("OLAJ"), 7);
    EXPECT_EQ(keszletErtek("OLAJ"), 1000 - 3 * 95);
    EXPECT_EQ(keszlet("SZURO"), 5);
    EXPECT_EQ(keszletErtek("SZURO"), 500);
    EXPECT_EQ(tetelek(), 1);
}

TEST_F(MentesTest, stock_flag_decides_on_both_sides_of_a_modification)
{
    struct Eset {
        bool elotte;
        bool utana;
        double olaj;
    };
    // 10 in stock; 2 on the stored invoice, 3 after the modification.
    const Eset esetek[] = {{true, true, 7}, {true, false, 10}, {false, true, 7}, {false, false, 10}};
    for (const Eset& e : esetek) {
        SCOPED_TRACE(std::to_string(e.elotte) + std::to_string(e.utana));
        // Stock and value are reset on every pass, because each case saves a new invoice against
        // the same part.
        db().exec(QStringLiteral("UPDATE cikktorzs SET KESZLET = 10, ERTEK = 1000"));
        SzamlaFej fej = helyettesito();
        fej.egyedivevo = e.elotte;
        fej = mentes(QStringLiteral("INS"), fej, {tetel("OLAJ", 2, 200, true, 95)});
        fej.egyedivevo = e.utana;

        mentes(QStringLiteral("MOD"), fej, {tetel("OLAJ", 3, 200, true, 95)});

        EXPECT_EQ(keszlet("OLAJ"), e.olaj);
    }
}

// Each trigger makes the server fail at a different point of one save. The first fires when the
// SZURO line is inserted, the second when SZURO stock is updated, the third when the header's
// number is written. Afterwards both counters, the placeholder number 9999-00001, the line count
// and the stock must all be as before.
TEST_F(MentesTest, failure_anywhere_in_the_save_leaves_no_number_no_invoice_and_no_stock)
{
    // The failure is injected by the server itself at one step of the save.
    const char* const hibak[] = {
        "CREATE TRIGGER hiba BEFORE INSERT ON mktet FOR EACH ROW "
        "IF NEW.CIKKSZAM = 'SZURO' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'teszt'; END IF",
        "CREATE TRIGGER hiba BEFORE UPDATE ON cikktorzs FOR EACH ROW "
        "IF NEW.KOD = 'SZURO' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'teszt'; END IF",
        "CREATE TRIGGER hiba BEFORE UPDATE ON mszkifej FOR EACH ROW "
        "IF NEW.KOD <> OLD.KOD THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'teszt'; END IF"};
    for (const char* hiba : hibak) {
        SCOPED_TRACE(hiba);
        // All three triggers share one name, so each must be dropped at the end of its pass before
        // the next can be created.
        db().exec(QString::fromLatin1(hiba));
        const SzamlaFej fej = helyettesito();

        EXPECT_THROW(mentes(QStringLiteral("INS"), fej,
                            {tetel("OLAJ", 2, 200, true, 95), tetel("SZURO", 1, 300, true, 100)}),
                     platform::db::Error);

        EXPECT_EQ(szamlalo(), QStringLiteral("00041"));
        EXPECT_EQ(szamlalo("KIAD_SSZ"), QStringLiteral("00007"));
        EXPECT_EQ(tar().fej(fej.id)->kod, QStringLiteral("9999-00001"));
        EXPECT_EQ(tetelek(), 0);
        EXPECT_EQ(keszlet("OLAJ"), 10);
        EXPECT_EQ(keszlet("SZURO"), 5);
        db().exec(QStringLiteral("DROP TRIGGER hiba"));
        // The placeholder header is removed so the next pass starts from its own helyettesito
        // header.
        tar().fejTorles(fej.id);
    }
}

TEST_F(MentesTest, failed_modification_keeps_the_stored_lines_and_their_stock)
{
    SzamlaFej fej = mentes(QStringLiteral("INS"), helyettesito(), {tetel("OLAJ", 2, 200, true, 95)});
    // The trigger fires only for a new line with quantity 5. The first save's line of 2 is
    // unaffected, while the modification's insert fails.
    db().exec(QStringLiteral(
        "CREATE TRIGGER hiba BEFORE INSERT ON mktet FOR EACH ROW "
        "IF NEW.KESZLET = 5 THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'teszt'; END IF"));

    EXPECT_THROW(mentes(QStringLiteral("MOD"), fej, {tetel("OLAJ", 5, 200, true, 95)}),
                 platform::db::Error);

    // The old line and its issue of 2 (stock 8) survive, so the return of old lines is undone
    // together with the failed insert.
    const auto t = tar().tetelek(fej.kod);
    ASSERT_EQ(t.size(), 1);
    EXPECT_EQ(t[0].keszlet, 2);
    EXPECT_EQ(keszlet("OLAJ"), 8);
}

TEST_F(MentesTest, counter_at_its_limit_is_refused_before_any_number_is_used)
{
    // At 99999 the next number does not fit. The save throws the numbering error, not a database
    // error.
    szamlaloBeallitas(QStringLiteral("99999"));
    const SzamlaFej fej = helyettesito();

    EXPECT_THROW(mentes(QStringLiteral("INS"), fej, {tetel("OLAJ", 1, 200, true, 95)}),
                 kozos::SorszamozasHiba);

    // The cash voucher drawn before the invoice number is given back too.
    EXPECT_EQ(szamlalo("KIAD_SSZ"), QStringLiteral("00007"));
    // Neither counter moved, the placeholder keeps 9999-00001, and OLAJ keeps its 10.
    EXPECT_EQ(szamlalo(), QStringLiteral("99999"));
    EXPECT_EQ(tar().fej(fej.id)->kod, QStringLiteral("9999-00001"));
    EXPECT_EQ(keszlet("OLAJ"), 10);
}

TEST_F(MentesTest, upgrade_gives_an_older_database_the_number_indexes_once)
{
    const auto indexek = [this] {
        return ertek(QStringLiteral("SELECT COUNT(*) FROM information_schema.STATISTICS "
                                    "WHERE TABLE_SCHEMA = DATABASE() AND INDEX_NAME IN "
                                    "('mszkifej_kod', 'mktet_kod')"))
            .toInt();
    };
    // The first upgrade brings the schema up to date. The two indexes and the szamla_indexek
    // column are then removed to mimic an older database.
    shell::SemaFrissites(db()).frissites();
    db().exec(QStringLiteral("ALTER TABLE mszkifej DROP INDEX mszkifej_kod"));
    db().exec(QStringLiteral("ALTER TABLE mktet DROP INDEX mktet_kod"));
    db().exec(QStringLiteral("ALTER TABLE `system` DROP COLUMN szamla_indexek"));
    ASSERT_EQ(indexek(), 0);

    // The first upgrade reports work done and recreates both indexes. The second finds nothing to
    // do and returns false. The invoice counter is untouched by either.
    EXPECT_TRUE(shell::SemaFrissites(db()).frissites());

    EXPECT_EQ(indexek(), 2);
    EXPECT_FALSE(shell::SemaFrissites(db()).frissites());
    EXPECT_EQ(szamlalo(), QStringLiteral("00041"));
}

} // namespace
