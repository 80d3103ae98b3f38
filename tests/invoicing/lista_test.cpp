// The invoice list without its window: new, copy and modify, the stock switch, the paid
// date, printing, the type-ahead and the computed columns.
#include "SzamlaTesztAlap.h"

#include "invoicing/SzamlaLista.h"
#include "invoicing/SzamlaListaModell.h"
#include "invoicing/SzamlaMentes.h"
#include "invoicing/SzamlaSzamitas.h"

#include <QFile>
#include <QTemporaryDir>

using namespace invoicing;
using platform::ui::Answer;

namespace {

class ListaTest : public SzamlaTesztAlap {
protected:
    // Starts from the header `helyettesito` gives for the date, sets the customer code, and saves
    // it as a new invoice. The saved header, with its id and number, is returned.
    SzamlaFej szamla(const QDate& datum, QList<SzamlaTetel> tetelek = {},
                     const char* vevoKod = "00002")
    {
        SzamlaFej f = helyettesito(datum);
        f.avkod = QString::fromLatin1(vevoKod);
        return SzamlaMentes(db(), b, csalad()).mentes(QStringLiteral("INS"), f, tetelek);
    }
    // Marks the invoice closed by writing LEZARVA directly, without going through the closing
    // flow.
    void lezaras(const SzamlaFej& f)
    {
        tar().mezokIras(f.id, {{QStringLiteral("LEZARVA"), QStringLiteral("L")}});
    }
    // Built after the base fixture, so `db()` and `csalad()` are ready here.
    SzamlaLista lista{db(), b, csalad()};
};

TEST_F(ListaTest, new_invoice_replaces_a_leftover_placeholder_and_starts_with_the_defaults)
{
    // Leaves a placeholder header behind before the list opens a new one.
    helyettesito(QDate(2023, 1, 1));
    szamla(QDate(2024, 3, 1));

    auto sz = lista.uj(QDate(2024, 3, 5));

    // A single 9999-00001 row remains, so `uj` reuses the leftover rather than adding a second
    // one.
    EXPECT_EQ(ertek(QStringLiteral("SELECT COUNT(*) FROM mszkifej WHERE KOD = '9999-00001'")).toInt(), 1);
    EXPECT_EQ(sz->adatmuvelet(), QStringLiteral("INS"));
    EXPECT_EQ(sz->fej().kod, QStringLiteral("9999-00001"));
    EXPECT_TRUE(sz->fej().egyedivevo);
    EXPECT_EQ(sz->fej().fizmod, QStringLiteral("Készpénz"));
    // The issue, performance and due dates all start as the date passed in.
    EXPECT_EQ(sz->fej().datum, QDate(2024, 3, 5));
    EXPECT_EQ(sz->fej().teljDat, QDate(2024, 3, 5));
    EXPECT_EQ(sz->fej().fizHat, QDate(2024, 3, 5));
    // The list cursor moves onto the new header.
    EXPECT_EQ(lista.fejek().id(), sz->fej().id);
    // The date warnings compare with the last numbered invoice.
    EXPECT_EQ(b.elozo_szamla_datuma, QDate(2024, 3, 1));
}

TEST_F(ListaTest, copy_takes_customer_terms_vehicle_texts_and_lines_and_is_issued_today)
{
    SzamlaFej f = helyettesito(QDate(2024, 3, 1));
    f.avkod = QStringLiteral("00001");
    f.fizmod = QStringLiteral("Átutalás");
    f.fizHat = QDate(2024, 3, 9);
    f.rendszam = QStringLiteral("ABC-123");
    f.uikod = QStringLiteral("K1");
    f.megjegyzes = QStringLiteral("megjegyzés");
    f.egyedivevo = false;
    // Saved with one stock line whose purchase price is 95.
    f = SzamlaMentes(db(), b, csalad()).mentes(QStringLiteral("INS"), f,
                                              {tetel("OLAJ", 2, 200, true, 95)});
    lezaras(f);
    lista.fejek().frissit();
    // `ujMasolva` copies the header under the list cursor, so the cursor is placed on the source
    // first.
    lista.fejek().ugrasKulcsra(f.id);

    auto sz = lista.ujMasolva(QDate(2024, 3, 5));
    ASSERT_TRUE(sz->ok());

    const SzamlaFej uj = *tar().fej(sz->fej().id);
    EXPECT_NE(uj.id, f.id);
    // The copy gets a fresh number rather than the source's placeholder code.
    EXPECT_EQ(uj.kod, QStringLiteral("2024-00043"));
    EXPECT_EQ(uj.avkod, QStringLiteral("00001"));
    EXPECT_EQ(uj.fizmod, QStringLiteral("Átutalás"));
    EXPECT_EQ(uj.fizHat, QDate(2024, 3, 9));
    EXPECT_EQ(uj.datum, QDate(2024, 3, 5));
    EXPECT_EQ(uj.rendszam, QStringLiteral("ABC-123"));
    EXPECT_EQ(uj.megjegyzes, QStringLiteral("megjegyzés"));
    // The source is closed, but the copy starts open.
    EXPECT_EQ(uj.lezarva, QString());
    EXPECT_FALSE(uj.egyedivevo);
    // The line's purchase price is carried over.
    EXPECT_EQ(tar().tetelek(uj.kod).value(0).beszar, 95);
    // The source keeps its own line, so the lines are copied, not moved.
    EXPECT_EQ(tar().tetelek(f.kod).size(), 1);
}

TEST_F(ListaTest, closed_and_storno_invoices_are_not_modified)
{
    const SzamlaFej lezart = szamla(QDate(2024, 3, 1));
    lezaras(lezart);
    const SzamlaFej sztorno = szamla(QDate(2024, 3, 2));
    // A non-empty STORNO field marks this header as a storno.
    db().exec(QStringLiteral("UPDATE mszkifej SET STORNO = '2024-00001/S' WHERE id = ?"), {sztorno.id});
    const SzamlaFej nyitott = szamla(QDate(2024, 3, 3));
    lista.fejek().frissit();

    // Each refused modify returns null and posts one message, in this loop's order.
    for (const SzamlaFej& f : {lezart, sztorno}) {
        lista.fejek().ugrasKulcsra(f.id);
        EXPECT_EQ(lista.modositas(), nullptr);
    }
    lista.fejek().ugrasKulcsra(nyitott.id);
    auto sz = lista.modositas();

    ASSERT_NE(sz, nullptr);
    EXPECT_EQ(sz->adatmuvelet(), QStringLiteral("MOD"));
    EXPECT_EQ(uzenetek.texts(), (QStringList{QStringLiteral("A számla lezárt,nem módosítható. "),
                                             QStringLiteral("A sztornó bizonylat nem módosítható.")}));
    // Opening the open invoice sets the neighbouring dates: the previous invoice is the storno on
    // Mar 2. With no later invoice, the next date is 2100-01-01.
    EXPECT_EQ(b.elozo_szamla_datuma, QDate(2024, 3, 2));
    EXPECT_EQ(b.kovetkezo_szamla_datuma, QDate(2100, 1, 1));
}

TEST_F(ListaTest, stock_switch_asks_and_moves_quantity_and_value_both_ways)
{
    const SzamlaFej f = szamla(QDate(2024, 3, 1), {tetel("OLAJ", 2, 200, true, 95),
                                                   tetel("SZURO", 1, 8000, false)});
    lista.fejek().frissit();
    lista.fejek().ugrasKulcsra(f.id);
    ASSERT_EQ(keszlet("OLAJ"), 8);

    // Refusing the question leaves the flag and the stock untouched.
    uzenetek.answerNext(Answer::No);
    EXPECT_FALSE(lista.keszletJellegValtas());
    EXPECT_TRUE(tar().fej(f.id)->egyedivevo);
    EXPECT_EQ(keszlet("OLAJ"), 8);

    // With no scripted answer, the switch goes ahead. OLAJ's 2 return to stock, bringing it to 10
    // and its value to 1000.
    EXPECT_TRUE(lista.keszletJellegValtas());
    EXPECT_FALSE(tar().fej(f.id)->egyedivevo);
    EXPECT_EQ(keszlet("OLAJ"), 10);
    EXPECT_EQ(keszletErtek("OLAJ"), 1000);
    EXPECT_EQ(keszlet("SZURO"), 5);

    // Switching back takes the 2 out again and lowers the value by 2 × 95 = 190.
    EXPECT_TRUE(lista.keszletJellegValtas());
    EXPECT_EQ(keszlet("OLAJ"), 8);
    EXPECT_EQ(keszletErtek("OLAJ"), 1000 - 2 * 95);
    // The question is asked once per call, the refused one included.
    EXPECT_EQ(uzenetek.texts().count(
                  QStringLiteral("Biztos hogy megváltoztatja a bizonylat készletkezelő jellegét ?")),
              3);
}

TEST_F(ListaTest, paid_date_is_today)
{
    const SzamlaFej f = szamla(QDate(2024, 3, 1));
    lista.fejek().frissit();
    lista.fejek().ugrasKulcsra(f.id);

    lista.fizetve(QDate(2024, 4, 2));

    EXPECT_EQ(tar().fej(f.id)->teljesitve, QDate(2024, 4, 2));
}

TEST_F(ListaTest, printing_is_refused_until_closed_and_counts_each_printed_copy)
{
    const SzamlaFej f = szamla(QDate(2024, 3, 1));
    lista.fejek().frissit();
    lista.fejek().ugrasKulcsra(f.id);
    int nyomtatott = 0;
    int hatar = 100;
    // Counts each copy, and reports failure once the count passes `hatar`.
    const auto nyomtato = [&](const SzamlaFej&) { return ++nyomtatott <= hatar; };

    // An open invoice prints nothing and says why.
    EXPECT_EQ(lista.nyomtatas(1, nyomtato), 0);
    EXPECT_EQ(uzenetek.texts(), QStringList{QStringLiteral("Előbb le kell zárni a számlát.")});
    lezaras(f);
    EXPECT_EQ(lista.nyomtatas(3, nyomtato), 3);
    // The printed-copy count is kept in `potlFt`.
    EXPECT_EQ(tar().fej(f.id)->potlFt, 3);
    hatar = 4;
    // With the limit at 4 the first copy succeeds (4 ≤ 4) and the second fails (5 > 4). Printing
    // stops there, so 1 is returned and the count stays 4.
    EXPECT_EQ(lista.nyomtatas(3, nyomtato), 1);
    EXPECT_EQ(tar().fej(f.id)->potlFt, 4);
}

TEST_F(ListaTest, forced_print_follows_the_reporting_state)
{
    struct Eset {
        const char* lezarva;
        const char* valid;
        bool nyomtat;
        const char* uzenet;
    };
    const Eset esetek[] = {
        {"L", "Helyes", false, "Lezárt számla. Normál nyomtatás funcióval nyomtatandó."},
        {"", "", false, "Online beküldendő számla. \r\rNincs elindítva a beküldés ( Nyomja meg a "
                        "Lezárás gombot )"},
        {"", "Hibás", false, "Online beküldendő számla. \r\rA számla beküldésre alkalmatlan "
                             "tartalmilag hibás.\rMódosítani kell a számlát."},
        {"", "Helyes", true, nullptr}};
    for (const Eset& e : esetek) {
        // Each case gets a fresh invoice, so the states don't mix.
        const SzamlaFej f = szamla(QDate(2024, 3, 1));
        tar().mezokIras(f.id, {{QStringLiteral("LEZARVA"), QString::fromLatin1(e.lezarva)},
                               {QStringLiteral("szamla_valid"), QString::fromUtf8(e.valid)}});
        lista.fejek().frissit();
        lista.fejek().ugrasKulcsra(f.id);
        // Drops messages from earlier cases, so only this case's message is compared.
        uzenetek.clear();
        bool nyomtatva = false;

        EXPECT_EQ(lista.kenyszeritettNyomtatas([&](const SzamlaFej&) { return nyomtatva = true; }),
                  e.nyomtat);

        EXPECT_EQ(nyomtatva, e.nyomtat);
        EXPECT_EQ(uzenetek.texts(), e.uzenet ? QStringList{QString::fromUtf8(e.uzenet)} : QStringList{});
        // A forced print never adds to the copy count and never changes the closed flag.
        EXPECT_EQ(tar().fej(f.id)->potlFt, 0);
        EXPECT_EQ(tar().fej(f.id)->lezarva, QString::fromLatin1(e.lezarva));
    }
}

TEST_F(ListaTest, typed_text_finds_a_number_then_a_plate_then_a_name)
{
    const SzamlaFej a = szamla(QDate(2024, 3, 1), {}, "00001");
    const SzamlaFej c = szamla(QDate(2024, 3, 2), {}, "00002");
    // Gives `a` a plate so the typed 'k' can find it.
    db().exec(QStringLiteral("UPDATE mszkifej SET RENDSZAM = 'KXA-111' WHERE id = ?"), {a.id});
    lista.fejek().frissit();
    lista.fejek().utolso();

    EXPECT_EQ(lista.gepeles(QStringLiteral("2024-0004"), u'2'), QString()); // too long
    // The typed letter is upper-cased and matches `a`'s plate KXA-111. The box then keeps the
    // text.
    EXPECT_EQ(lista.gepeles({}, u'k'), QStringLiteral("K"));
    EXPECT_EQ(lista.fejek().id(), a.id);
    // found by the name: the box starts again
    EXPECT_EQ(lista.gepeles({}, u's'), QString());
    EXPECT_EQ(lista.fejek().id(), c.id);
    // "2024-0" is a number prefix, and the first match in number order is `a`.
    EXPECT_EQ(lista.gepeles(QStringLiteral("2024-"), u'0'), QStringLiteral("2024-0"));
    EXPECT_EQ(lista.fejek().id(), a.id);
    // No number, plate or name matches 'q', so the box is cleared.
    EXPECT_EQ(lista.gepeles({}, u'q'), QString());
    // An exact number search moves the cursor and returns the number.
    EXPECT_EQ(lista.keresesSzamra(QStringLiteral("2024-00043")), QStringLiteral("2024-00043"));
    EXPECT_EQ(lista.fejek().id(), c.id);
    EXPECT_EQ(lista.keresesSzamra(QStringLiteral("2024-000430")), QString());
    EXPECT_EQ(lista.keresesSzamra(QStringLiteral("2023")), QString());
    // Searching leaves the list sorted by KOD.
    EXPECT_EQ(lista.fejek().rendezes(), QStringLiteral("KOD"));
}

TEST_F(ListaTest, computed_columns_round_cash_totals_and_show_the_stock_flag)
{
    // The lines are 1000 at 27% and 2.4 at 0%, giving 1272.4 gross.
    SzamlaFej kp = szamla(QDate(2024, 3, 1), {tetel("", 1, 1000, false, 0, 27),
                                              tetel("", 1, 2.4, false, 0, 0)});
    SzamlaFej at = helyettesito(QDate(2024, 3, 2));
    at.fizmod = QStringLiteral("Átutalás");
    at.egyedivevo = false;
    at.szamlft = 1002.4;
    at.afaErtek = 270;
    SzamlaMentes(db(), b, csalad()).mentes(QStringLiteral("INS"), at, {});
    // No WHERE clause: both headers get the same totals, so only the payment mode and stock flag
    // differ.
    db().exec(QStringLiteral("UPDATE mszkifej SET SZAMLFT = 1002.4, AFA_ERTEK = 270, "
                             "BRUTTO_ERT = 1272.4"));
    lista.fejek().frissit();
    SzamlaListaModell m(lista.fejek(), SzamlaListaModell::szamlazasOszlopok());
    // Finds a column by its field name, or −1 if it is absent.
    const auto oszlop = [&m](const char* mezo) {
        for (int i = 0; i < m.oszlopok().size(); ++i)
            if (m.oszlopok()[i].mezo == QLatin1String(mezo))
                return i;
        return -1;
    };

    EXPECT_EQ(m.rowCount(), 2);
    // The cash invoice's total is rounded: 1272.4 becomes 1270.
    EXPECT_DOUBLE_EQ(m.ertek(0, oszlop("mindosszesen")).toDouble(), 1270);
    // The transfer invoice keeps its unrounded total.
    EXPECT_DOUBLE_EQ(m.ertek(1, oszlop("mindosszesen")).toDouble(), 1272.4);
    EXPECT_EQ(m.ertek(0, oszlop("keszletbol")).toString(), QStringLiteral("R"));
    // "x" marks the transfer invoice, whose `egyedivevo` is false.
    EXPECT_EQ(m.ertek(1, oszlop("keszletbol")).toString(), QStringLiteral("x"));
    // The rounding is the rounded minus the unrounded total: −2.4.
    EXPECT_DOUBLE_EQ(SzamlaSzamitas::kerekites(1270, 1272.4), 1270 - 1272.4);
    EXPECT_EQ(m.data(m.index(0, oszlop("DATUM"))).toString(), QStringLiteral("2024.03.01."));
}

TEST_F(ListaTest, line_fields_fill_only_their_own_rate_bucket)
{
    struct Eset {
        double afa;
        double alap0, alap5, alap18, alap27;
        const char* cafa;
    };
    const Eset esetek[] = {{0, 100, 0, 0, 0, "AAM jelentés"}, {5, 0, 100, 0, 0, "5"},
                           {18, 0, 0, 100, 0, "18"},           {27, 0, 0, 0, 100, "27"},
                           {12, 0, 0, 0, 0, "12"}};
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.afa);
        // 2 × 50 gives a value of 100, so each rate's VAT equals the rate number.
        SzamlaTetel t = tetel("A", 2, 50, true, 0, e.afa);

        const auto m = SzamlaSzamitas::tetel(t, QStringLiteral("AAM jelentés"));

        EXPECT_DOUBLE_EQ(m.ertek, 100);
        EXPECT_DOUBLE_EQ(m.afaertek, e.afa);
        EXPECT_DOUBLE_EQ(m.bruttoAnyagertek, 100 + e.afa);
        EXPECT_DOUBLE_EQ(m.bruttoMunkadijertek, 0);
        EXPECT_EQ(std::make_tuple(m.alap0, m.alap5, m.alap18, m.alap27),
                  std::make_tuple(e.alap0, e.alap5, e.alap18, e.alap27));
        // Rate 12 fits no bucket: its VAT still shows in `afaertek`, but no bucket receives it.
        EXPECT_DOUBLE_EQ(m.afa5 + m.afa18 + m.afa27, e.afa == 12 ? 0 : e.afa);
        EXPECT_DOUBLE_EQ(m.ossz0 + m.ossz5 + m.ossz18 + m.ossz27, e.afa == 12 ? 0 : 100 + e.afa);
        // `cafa` is the rate as text, except that 0 takes the label passed in.
        EXPECT_EQ(m.cafa, QString::fromUtf8(e.cafa));
    }
}

TEST_F(ListaTest, whole_header_table_goes_into_a_spreadsheet)
{
    szamla(QDate(2024, 3, 1));
    QTemporaryDir mappa;
    const QString fajl = mappa.filePath(QStringLiteral("fej.xlsx"));
    QString hiba;

    ASSERT_TRUE(lista.fejsorExport(fajl, &hiba)) << hiba.toStdString();

    QFile f(fajl);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // An .xlsx file is a ZIP archive, so it starts with "PK".
    EXPECT_TRUE(f.read(2) == "PK");
}

// A database made while a header's `FIZMOD` was 10 wide refuses "Halaszt.Kp." (11): the
// upgrade widens it to 15 in every header table that holds it, and the invoice saves.
TEST_F(ListaTest, the_upgrade_widens_the_payment_mode_of_an_older_database)
{
    const QStringList tablak = {QStringLiteral("mszkifej"),  QStringLiteral("mszkifej_valuta"),
                                QStringLiteral("mszkifej_fafa"), QStringLiteral("elolegfej"),
                                QStringLiteral("kulbefej"),  QStringLiteral("szallkifej"),
                                QStringLiteral("ajanfej"),   QStringLiteral("munkalapfej")};
    // Reads the FIZMOD width from the server's information_schema for the current database.
    const auto szelesseg = [this](const QString& tabla) {
        return ertek(QStringLiteral("SELECT CHARACTER_MAXIMUM_LENGTH FROM "
                                    "information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() "
                                    "AND TABLE_NAME = ? AND COLUMN_NAME = 'FIZMOD'"),
                     {tabla})
            .toInt();
    };
    // Narrows FIZMOD to 10 in every header table.
    for (const QString& t : tablak)
        db().exec(QStringLiteral("ALTER TABLE `%1` MODIFY FIZMOD varchar(10) DEFAULT NULL").arg(t));
    // Opens a new invoice with the 11-character mode and returns the header only if `ok()` saves
    // it.
    const auto mentes = [this] {
        auto sz = lista.uj(QDate(2024, 3, 5));
        sz->fej().avkod = QStringLiteral("00002");
        sz->fej().fizmod = QStringLiteral("Halaszt.Kp.");
        return sz->ok() ? std::optional<SzamlaFej>(sz->fej()) : std::nullopt;
    };
    // The save fails while the column is 10 wide.
    ASSERT_FALSE(mentes());

    EXPECT_TRUE(shell::SemaFrissites(db()).frissites());

    for (const QString& t : tablak)
        EXPECT_EQ(szelesseg(t), 15) << t.toStdString();
    // Clears the failed save's messages, so a failure below shows only new ones.
    uzenetek.clear();
    const auto f = mentes();
    ASSERT_TRUE(f) << uzenetek.texts().join(u'|').toStdString();
    EXPECT_EQ(tar().fej(f->id)->fizmod, QStringLiteral("Halaszt.Kp."));
}

} // namespace
