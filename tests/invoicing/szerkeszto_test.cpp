// The item editor without its window: rows, picks, prices, totals, OK and cancel.
#include "SzamlaTesztAlap.h"

#include "invoicing/SzamlaLista.h"
#include "invoicing/SzamlaSzerkeszto.h"
#include "shell/SemaFrissites.h"

using namespace invoicing;

namespace {

class SzerkesztoTest : public SzamlaTesztAlap {
protected:
    // Builds a new-invoice editor with the operation "INS", the header helyettesito gives for the
    // date, and no lines. The date defaults to today, so only tests that pass another date see the
    // "nem a mai nap" warning on OK.
    SzamlaSzerkeszto uj(const QDate& nap = QDate::currentDate())
    {
        return SzamlaSzerkeszto(db(), b, csalad(), QStringLiteral("INS"), helyettesito(nap), {});
    }
    QVariantMap sor(const QString& sql, const QString& kod)
    {
        // The code is bound as a parameter. Only row 0 is copied into the map, keyed by column
        // name, which is the shape the editor's customer and item picks take.
        const auto r = db().select(sql, {kod});
        QVariantMap out;
        for (int i = 0; i < r.columnCount(); ++i)
            out.insert(r.columns()[i], r.at(0, i));
        return out;
    }
    QVariantMap vevo(const char* kod)
    {
        return sor(QStringLiteral("SELECT * FROM ugyfelek WHERE KOD = ?"), QString::fromLatin1(kod));
    }
    masterdata::KatalogusValasz cikk(const char* kod)
    {
        masterdata::KatalogusValasz v;
        // A part pick, marked accepted: the default kind is left as it is and only the catalogue
        // row is filled in.
        v.valasz.elfogadva = true;
        // BINARY makes the match compare bytes, so a part code is found only with its exact case.
        v.valasz.sor = sor(QStringLiteral("SELECT * FROM cikktorzs WHERE KOD = BINARY ?"),
                           QString::fromLatin1(kod));
        return v;
    }
    masterdata::KatalogusValasz munka(const char* kod)
    {
        masterdata::KatalogusValasz v;
        // The Munka kind makes the editor treat the row as labour rather than as a part.
        v.fajta = masterdata::KatalogusValasz::Fajta::Munka;
        v.valasz.elfogadva = true;
        v.valasz.sor = sor(QStringLiteral("SELECT * FROM munkatorzs WHERE KOD = ?"),
                           QString::fromLatin1(kod));
        return v;
    }
};

TEST_F(SzerkesztoTest, rows_are_padded_to_the_setting_and_only_filled_ones_are_stored_in_order)
{
    struct Eset {
        int beallitas;
        int sorok;
    };
    // A setting of 0 falls back to 80 rows; any other setting is taken as the row count.
    for (const Eset e : {Eset{0, 80}, Eset{80, 80}, Eset{5, 5}}) {
        b.szl_tetelszam = e.beallitas;
        SzamlaSzerkeszto sz = uj();

        sz.kitoltes();

        EXPECT_EQ(sz.tetelSorok(), e.sorok);
    }
    // Restores 80 rows so that the picks on rows 40 and 79 below land on existing rows.
    b.szl_tetelszam = 80;
    SzamlaSzerkeszto sz = uj();
    sz.kitoltes();
    sz.vevoValasztas(vevo("00002"));
    for (int i : {2, 40, 79})
        sz.tetelValasztas(i, cikk(i == 40 ? "SZURO" : "OLAJ"));
    // Only row 79 gets a quantity of 3, so the third stored line can be told apart from the first
    // two.
    ASSERT_TRUE(sz.tetelMezoBeallitas(79, QStringLiteral("KESZLET"), QStringLiteral("3")));

    ASSERT_TRUE(sz.ok());

    const auto t = tar().tetelek(sz.fej().kod);
    ASSERT_EQ(t.size(), 3);
    EXPECT_EQ(t[0].cikkszam, QStringLiteral("OLAJ"));
    EXPECT_EQ(t[1].cikkszam, QStringLiteral("SZURO"));
    EXPECT_EQ(t[2].keszlet, 3);
    EXPECT_EQ(sz.tetelSorok(), 3);
}

TEST_F(SzerkesztoTest, a_part_is_priced_with_the_customers_discount_and_labour_by_its_norm_time)
{
    SzamlaSzerkeszto sz = uj();
    sz.kitoltes();
    // Customer 00001 carries a 10 % discount, which the header takes and each following pick
    // applies.
    sz.vevoValasztas(vevo("00001"));

    sz.tetelValasztas(0, cikk("OLAJ"));
    sz.tetelValasztas(1, munka("SZURO"));

    const SzamlaTetel& a = sz.tetelek()[0];
    EXPECT_EQ(sz.fej().kedvezmeny, 10);
    EXPECT_TRUE(a.anyag);
    EXPECT_EQ(a.keszlet, 1);
    // The part's 200 less 10 % gives 180.
    EXPECT_DOUBLE_EQ(a.egysegar, 180);
    EXPECT_EQ(a.kedvezmeny, 10);
    EXPECT_EQ(a.beszar, 100); // the part's average cost
    EXPECT_EQ(a.nev, QStringLiteral("Motorolaj 5W30"));
    EXPECT_EQ(a.itj, QStringLiteral("2710"));
    EXPECT_EQ(a.afa, 27);
    EXPECT_EQ(a.megyseg, QStringLiteral("l"));
    const SzamlaTetel& m = sz.tetelek()[1];
    EXPECT_FALSE(m.anyag);
    EXPECT_EQ(m.keszlet, 0.5);
    // Labour's 8000 less 10 % gives 7200. The quantity of 0.5 is the norm time, not the default 1
    // of a part.
    EXPECT_DOUBLE_EQ(m.egysegar, 7200);
    // 180 x 1 + 7200 x 0.5 = 3780.
    EXPECT_DOUBLE_EQ(sz.fej().szamlft, 180 + 3600);
}

TEST_F(SzerkesztoTest, a_changed_line_discount_reprices_parts_only)
{
    SzamlaSzerkeszto sz = uj();
    // No customer is picked, so the part keeps its list price of 200 and labour keeps 8000.
    sz.kitoltes();
    sz.tetelValasztas(0, cikk("OLAJ"));
    sz.tetelValasztas(1, munka("SZURO"));
    // Only a typed code is set here, with no pick, so the editor does not treat row 2 as a part
    // line.
    sz.tetelek()[2].cikkszam = QStringLiteral("SZURO"); // typed by hand: no part line

    for (int i : {0, 1, 2})
        ASSERT_TRUE(sz.tetelMezoBeallitas(i, QStringLiteral("KEDVEZMENY"), QStringLiteral("25")));

    // Repricing returns true only for the picked part: 200 less 25 % = 150. The labour row and the
    // typed row report false and keep their prices.
    EXPECT_TRUE(sz.ujraarazas(0));
    EXPECT_FALSE(sz.ujraarazas(1));
    EXPECT_FALSE(sz.ujraarazas(2));
    EXPECT_DOUBLE_EQ(sz.tetelek()[0].egysegar, 150);
    EXPECT_DOUBLE_EQ(sz.tetelek()[1].egysegar, 8000);
}

TEST_F(SzerkesztoTest, customer_pick_takes_payment_terms_discount_and_checks_the_address)
{
    SzamlaSzerkeszto sz = uj(QDate(2024, 3, 5));

    sz.vevoValasztas(vevo("00001"));

    EXPECT_EQ(sz.fej().avkod, QStringLiteral("00001"));
    EXPECT_EQ(sz.fej().fizmod, QStringLiteral("Átutalás"));
    // The due date is eight days after the invoice date of 5 March.
    EXPECT_EQ(sz.fej().fizHat, QDate(2024, 3, 13));
    EXPECT_TRUE(uzenetek.texts().isEmpty());

    QVariantMap hianyos = vevo("00002");
    // A discount that is not a number is refused with a message quoting it, and the header keeps
    // the earlier 10. The empty name in the address brings the second message.
    hianyos[QStringLiteral("KEDVEZMENY")] = QStringLiteral("x5");
    hianyos[QStringLiteral("R_CIMNEV")] = QString();
    sz.vevoValasztas(hianyos);

    EXPECT_EQ(sz.fej().kedvezmeny, 10);
    EXPECT_EQ(sz.fej().fizmod, QStringLiteral("Készpénz"));
    EXPECT_EQ(sz.fej().fizHat, QDate(2024, 3, 13));
    ASSERT_EQ(uzenetek.texts().size(), 2);
    EXPECT_TRUE(uzenetek.texts()[0].contains(QStringLiteral("\"x5\"")));
    EXPECT_TRUE(uzenetek.texts()[1].startsWith(QStringLiteral("Hiányos az ügyfél címadata.")));
}

TEST_F(SzerkesztoTest, totals_add_every_line_each_rounded_to_the_cent)
{
    SzamlaSzerkeszto sz = uj();
    // A quantity of 0 adds nothing. Each line's VAT is rounded before it is summed: 401 x 27 % =
    // 108.27, 1000 x 5 % = 50, 99.90 x 12 % = 11.988, which becomes 11.99.
    sz.tetelek() = {tetel("A", 2, 200.5, true, 0, 27), tetel("B", 1, 1000, false, 0, 5),
                    tetel("C", 3, 33.3, false, 0, 12), tetel("D", 0, 999, false, 0, 27)};

    const auto o = sz.osszesites();

    EXPECT_DOUBLE_EQ(o.netto, 401 + 1000 + 99.9);
    EXPECT_DOUBLE_EQ(o.afa, 108.27 + 50 + 11.99); // 99,90 x 12 % = 11,988
    // osszesites also writes the totals into the header, which OK later stores.
    EXPECT_DOUBLE_EQ(sz.fej().szamlft, o.netto);
    EXPECT_DOUBLE_EQ(sz.fej().afaErtek, o.afa);
    EXPECT_DOUBLE_EQ(sz.fej().bruttoErt, o.netto + o.afa);
}

TEST_F(SzerkesztoTest, ok_warns_in_order_numbers_copies_the_address_and_marks_for_reporting)
{
    SzamlaSzerkeszto sz = uj(QDate(2024, 3, 5));
    sz.vevoValasztas(vevo("00001"));
    // Clears the payment mode taken from the customer, so that OK gives its second warning.
    sz.fej().fizmod.clear();
    // Drops the messages from the customer pick so that only those of OK are counted.
    uzenetek.clear();
    sz.kitoltes();
    sz.tetelValasztas(0, cikk("OLAJ"));

    ASSERT_TRUE(sz.ok());

    // The date warning comes before the payment-mode warning. Neither stops OK.
    ASSERT_EQ(uzenetek.texts().size(), 2);
    EXPECT_TRUE(uzenetek.texts()[0].contains(QStringLiteral("nem a mai nap")));
    EXPECT_EQ(uzenetek.texts()[1], QStringLiteral("Nincs megadva a fizetési mód. "));
    const auto f = tar().fej(sz.fej().id);
    // The counter stands at 00041, so OK takes the next number and prefixes it with the year.
    EXPECT_EQ(f->kod, QStringLiteral("2024-00042"));
    EXPECT_EQ(f->onlineBekuldendo, QStringLiteral("B"));
    EXPECT_EQ(f->reszletesCim.value(QStringLiteral("R_VAROS")), QStringLiteral("Kecskemét"));
    EXPECT_EQ(f->reszletesCim.value(QStringLiteral("R_HAZSZAM")), QStringLiteral("1"));
    EXPECT_EQ(f->penztarssz, QString());
    EXPECT_DOUBLE_EQ(f->szamlft, 180);
    // Each stored line gets the header's customer code.
    EXPECT_EQ(tar().tetelek(f->kod).value(0).avkod, QStringLiteral("00001"));
}

TEST_F(SzerkesztoTest, reporting_mark_follows_the_rule_of_date_tax_number_and_vat)
{
    struct Eset {
        QDate datum;
        const char* vevoKod;
        double ar; // one line at 27 %
        const char* jel;
    };
    // On 2020-12-31 customer 00002 is marked at 400000 (27 % VAT = 108000) but not at 100000 (VAT
    // 27000), while 00001 is marked at 100000. From 2021-01-01 even a 1000 line is marked.
    const Eset esetek[] = {{QDate(2020, 12, 31), "00001", 100000, "B"},
                           {QDate(2020, 12, 31), "00002", 100000, ""},
                           {QDate(2020, 12, 31), "00002", 400000, "B"},
                           {QDate(2021, 1, 1), "00002", 1000, "B"}};
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.datum.toString().toStdString() + e.vevoKod);
        SzamlaSzerkeszto sz = uj(e.datum);
        sz.vevoValasztas(vevo(e.vevoKod));
        sz.tetelek() = {tetel("", 1, e.ar, false)};

        ASSERT_TRUE(sz.ok());

        EXPECT_EQ(tar().fej(sz.fej().id)->onlineBekuldendo, QString::fromLatin1(e.jel));
    }
}

TEST_F(SzerkesztoTest, cancelled_new_invoice_leaves_no_header_and_no_number_used)
{
    SzamlaSzerkeszto sz = uj();
    sz.vevoValasztas(vevo("00002"));
    sz.kitoltes();
    sz.tetelValasztas(0, cikk("OLAJ"));

    sz.megszakitas();

    // Cancelling a new invoice sets the data operation to "xxx". No header or line is stored, the
    // counter stays at 00041 and the picked part's stock stays at 10.
    EXPECT_EQ(sz.adatmuvelet(), QStringLiteral("xxx"));
    EXPECT_EQ(fejek(), 0);
    EXPECT_EQ(tetelek(), 0);
    EXPECT_EQ(szamlalo(), QStringLiteral("00041"));
    EXPECT_EQ(keszlet("OLAJ"), 10);
}

TEST_F(SzerkesztoTest, cancelled_modification_leaves_the_stored_invoice_as_it_was)
{
    SzamlaSzerkeszto elso = uj();
    elso.vevoValasztas(vevo("00002"));
    // Stores 2 x 200 = 400, which takes OLAJ's stock from 10 to 8.
    elso.tetelek() = {tetel("OLAJ", 2, 200, true, 95)};
    ASSERT_TRUE(elso.ok());
    const SzamlaFej tarolt = *tar().fej(elso.fej().id);
    // Reopens the stored invoice with the "MOD" operation, its header and its lines.
    SzamlaSzerkeszto sz(db(), b, csalad(), QStringLiteral("MOD"), tarolt, tar().tetelek(tarolt.kod));

    sz.tetelek()[0].keszlet = 7;
    // Brings the in-memory totals to 7 x 200 = 1400, so the check below shows that cancelling
    // wrote none of them back.
    sz.osszesites();
    sz.vevoValasztas(vevo("00001"));
    sz.megszakitas();

    const SzamlaFej utana = *tar().fej(tarolt.id);
    EXPECT_EQ(utana.szamlft, 400);
    EXPECT_EQ(utana.avkod, QStringLiteral("00002"));
    EXPECT_EQ(tar().tetelek(tarolt.kod).value(0).keszlet, 2);
    EXPECT_EQ(fejek(), 1);
    EXPECT_EQ(keszlet("OLAJ"), 8);
}

TEST_F(SzerkesztoTest, a_stored_line_comes_back_whole_with_its_discount_and_purchase_price)
{
    SzamlaSzerkeszto sz = uj();
    sz.vevoValasztas(vevo("00002"));
    SzamlaTetel hosszu = tetel("OLAJ", 1, 200, true, 95);
    // 80 accented characters is the name limit (81 is refused below), and each takes more than one
    // byte in UTF-8.
    hosszu.nev = QString(80, u'é');
    hosszu.kedvezmeny = 15;
    sz.tetelek() = {hosszu};
    ASSERT_TRUE(sz.ok());

    const auto t = tar().tetelek(sz.fej().kod);

    ASSERT_EQ(t.size(), 1);
    EXPECT_EQ(t[0].nev, hosszu.nev);
    EXPECT_EQ(t[0].kedvezmeny, 15);
    EXPECT_EQ(t[0].beszar, 95);
}

TEST_F(SzerkesztoTest, ok_refused_keeps_everything_in_the_editor_and_nothing_in_the_database)
{
    struct Eset {
        const char* leiras;
        std::function<void(SzamlaSzerkeszto&)> elokeszites;
        const char* uzenet;
    };
    const QList<Eset> esetek = {
        {"no customer", [](SzamlaSzerkeszto&) {}, "Nincs megadva a vevő"},
        {"counter", [this](SzamlaSzerkeszto& sz) {
             sz.vevoValasztas(vevo("00002"));
             db().exec(QStringLiteral("UPDATE `system` SET elakod = '99999'"));
         }, "elérte a 99999"},
        {"long name", [this](SzamlaSzerkeszto& sz) {
             sz.vevoValasztas(vevo("00002"));
             sz.tetelek()[0].nev = QString(81, u'x');
         }, "A(z) 1. tétel \"Tétel megnevezése\" mezője túl hosszú: legfeljebb 80"},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.leiras);
        // Resets the counter on each pass, because the "counter" case raises it to 99999.
        db().exec(QStringLiteral("UPDATE `system` SET elakod = '00041'"));
        SzamlaSzerkeszto sz = uj();
        sz.tetelek() = {tetel("OLAJ", 2, 200, true, 95)};
        e.elokeszites(sz);
        uzenetek.clear();

        EXPECT_FALSE(sz.ok());

        EXPECT_TRUE(uzenetek.texts().join(u'|').contains(QString::fromUtf8(e.uzenet)))
            << uzenetek.texts().join(u'|').toStdString();
        EXPECT_EQ(sz.tetelek().size(), 1);
        // A refused OK keeps the placeholder number 9999-00001, so no invoice number is taken.
        EXPECT_EQ(sz.fej().kod, QStringLiteral("9999-00001"));
        EXPECT_EQ(tetelek(), 0);
        EXPECT_EQ(keszlet("OLAJ"), 10);
        // Cancels so that the next case starts from an editor-free database.
        sz.megszakitas();
    }
}

TEST_F(SzerkesztoTest, typed_cells_take_numbers_with_either_decimal_sign_and_refuse_the_rest)
{
    SzamlaSzerkeszto sz = uj();
    sz.kitoltes();

    EXPECT_TRUE(sz.tetelMezoBeallitas(0, QStringLiteral("KESZLET"), QStringLiteral("1,5")));
    // A space as thousands separator and either a comma or a point as decimal sign are accepted.
    EXPECT_TRUE(sz.tetelMezoBeallitas(0, QStringLiteral("EGYSEGAR"), QStringLiteral("1 000.5")));
    // Three inputs are refused: a word, a negative VAT rate and the computed "ertek" column, which
    // cannot be typed.
    EXPECT_FALSE(sz.tetelMezoBeallitas(0, QStringLiteral("KESZLET"), QStringLiteral("két")));
    EXPECT_FALSE(sz.tetelMezoBeallitas(0, QStringLiteral("AFA"), QStringLiteral("-5")));
    EXPECT_FALSE(sz.tetelMezoBeallitas(0, QStringLiteral("ertek"), QStringLiteral("5")));

    EXPECT_EQ(sz.tetelek()[0].keszlet, 1.5);
    // ertek is quantity x unit price: 1.5 x 1000.5 = 1500.75.
    EXPECT_DOUBLE_EQ(sz.tetelMezo(0, QStringLiteral("ertek")).toDouble(), 1500.75);
    // The three refusals produce two messages.
    EXPECT_EQ(uzenetek.texts().size(), 2);
}

} // namespace

namespace {

// A unit price the editor computes from a discount or a rate is set to the cent (half to
// even), so that quantity x unit price is the line's value on paper too.
TEST_F(SzerkesztoTest, computed_unit_prices_are_set_to_the_cent_in_every_family)
{
    // Runs the schema update before the inserts below.
    shell::SemaFrissites(db()).frissites();
    // Customer 00001's category discount of 15 % is what the reverse-charge pick applies when the
    // invoice discount is 0.
    db().exec(QStringLiteral("UPDATE ugyfelek SET KAT_C = 15 WHERE KOD = '00001'"));
    db().exec(QStringLiteral(
        "INSERT INTO cikktorzs (KOD, NEV, AFA, KESZLET, ELADAR, EGYSEGAR, MEGYSEG, TIPUS, "
        "VONALKOD) VALUES ('PAROS', 'Páros ár', '27', 5, 1234.56, 100, 'db', 'C', '777'), "
        "('ALK', 'Alkatrész', '27', 5, 4900, 1000, 'db', 'C', '')"));
    enum Mod { Valasztas, Ujraarazas, Vonalkod };
    struct Eset {
        const SzamlaCsalad* cs;
        Mod mod;
        const char* cikk;
        double kedvezmeny; ///< the invoice's (pick, barcode) or the line's (repricing)
        double arfolyam;
        double ar;
    };
    const auto* bsz = &SzamlaCsalad::belfoldi();
    const auto* dev = &SzamlaCsalad::devizas();
    const auto* fad = &SzamlaCsalad::fad();
    // 1234.56 less 10 % = 1111.104, which becomes 1111.10. Less 15 % = 1049.376, which becomes
    // 1049.38. The foreign-currency price 4900 / 392.45 = 12.4857, which becomes 12.49, and less
    // 10 % = 11.2371, which becomes 11.24.
    const Eset esetek[] = {
        {bsz, Valasztas, "PAROS", 10, 1, 1111.10},   // 1111,104
        {bsz, Ujraarazas, "PAROS", 15, 1, 1049.38},  // 1049,376
        {dev, Valasztas, "ALK", 0, 392.45, 12.49},   // 12,4857...
        {dev, Ujraarazas, "ALK", 10, 392.45, 11.24}, // 11,2371...
        {fad, Valasztas, "PAROS", 0, 1, 1049.38},    // the category's 15 %
        {fad, Ujraarazas, "PAROS", 10, 1, 1111.10},
        {fad, Vonalkod, "PAROS", 10, 1, 1111.10},    // the invoice's discount
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.cs->fajta.toStdString() + " " + std::to_string(e.mod));
        auto sz = SzamlaLista(db(), b, *e.cs).uj(QDate(2024, 3, 5));
        sz->vevoValasztas(vevo("00001"));
        sz->kitoltes();
        sz->fej().arfolyam = e.arfolyam;
        // For repricing, the header discount is 0, so the pick gives the undiscounted price and
        // only the line discount below changes it.
        sz->fej().kedvezmeny = e.mod == Ujraarazas ? 0 : e.kedvezmeny;
        // The reverse-charge family keeps the line discount under SZAZALEK1. The others keep it
        // under KEDVEZMENY.
        const QString mezo = e.cs->forditottAfa ? QStringLiteral("SZAZALEK1")
                                                : QStringLiteral("KEDVEZMENY");

        if (e.mod == Vonalkod) {
            // The barcode 777 finds PAROS and prices it with the invoice's 10 %.
            ASSERT_TRUE(sz->vonalkodBevitel(0, QStringLiteral("777")));
        } else {
            ASSERT_TRUE(sz->tetelValasztas(0, cikk(e.cikk)));
        }
        if (e.mod == Ujraarazas) {
            ASSERT_TRUE(sz->tetelMezoBeallitas(0, mezo, QString::number(e.kedvezmeny)));
            // The return value is not checked; the price below shows whether repricing took place.
            sz->ujraarazas(0);
        }

        EXPECT_DOUBLE_EQ(sz->tetelek()[0].egysegar, e.ar);
        // Cancels each editor so that no case leaves a stored invoice behind.
        sz->megszakitas();
    }
}

} // namespace
