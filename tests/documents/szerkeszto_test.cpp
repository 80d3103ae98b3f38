// The item editor of the documents without its window: rows, picks, prices, totals, OK and
// cancel.
#include "DokumentumTesztAlap.h"

#include "documents/BizonylatLista.h"
#include "documents/BizonylatSzerkeszto.h"

using namespace documents;

namespace {

// Fixture that builds editors over the test database with the settings in `b`, and turns catalogue
// or table rows into the maps the editor's pick methods take.
class SzerkesztoTest : public DokumentumTesztAlap {
protected:
    // `muvelet` is the data operation handed to the editor, "INS" for a new document and "MOD" for
    // a stored one; the rows are moved in.
    std::unique_ptr<BizonylatSzerkeszto> szerkeszto(const Fajta& f, const QString& muvelet,
                                                    const BizonylatFej& fej,
                                                    QList<BizonylatTetel> t = {})
    {
        return std::make_unique<BizonylatSzerkeszto>(db(), b, f, muvelet, fej, std::move(t));
    }
    // A new document's editor already after `kitoltes`, so its empty rows exist before a test
    // writes into them.
    std::unique_ptr<BizonylatSzerkeszto> uj(const Fajta& f)
    {
        auto sz = szerkeszto(f, QStringLiteral("INS"), ujFej(f));
        sz->kitoltes();
        return sz;
    }
    // Builds an accepted catalogue answer from the database row whose code matches
    // case-sensitively (`BINARY`), typed as a part for `cikktorzs` or labour for `munkatorzs`.
    masterdata::KatalogusValasz katalogus(bool anyag, const char* kod)
    {
        masterdata::KatalogusValasz v;
        v.fajta = anyag ? masterdata::KatalogusValasz::Fajta::Anyag
                        : masterdata::KatalogusValasz::Fajta::Munka;
        const auto r = db().select(
            QStringLiteral("SELECT * FROM %1 WHERE KOD = BINARY ?")
                .arg(anyag ? QStringLiteral("cikktorzs") : QStringLiteral("munkatorzs")),
            {QString::fromLatin1(kod)});
        // Every column of the first result row is copied under its column name; a code with no row
        // is not handled here.
        for (int i = 0; i < r.columnCount(); ++i)
            v.valasz.sor.insert(r.columns()[i], r.at(0, i));
        v.valasz.elfogadva = true;
        v.valasz.kod = QString::fromLatin1(kod);
        return v;
    }
    // Same column-to-value map for any table, used for customer and vehicle picks.
    QVariantMap sor(const char* tabla, const char* kod)
    {
        const auto r = db().select(QStringLiteral("SELECT * FROM %1 WHERE KOD = BINARY ?")
                                       .arg(QString::fromLatin1(tabla)),
                                   {QString::fromLatin1(kod)});
        QVariantMap m;
        for (int i = 0; i < r.columnCount(); ++i)
            m.insert(r.columns()[i], r.at(0, i));
        return m;
    }
};

// Number of editor rows per kind and per `szl_tetelszam` setting, after `kitoltes` pads the two
// stored rows.
TEST_F(SzerkesztoTest, editor_offers_the_kinds_number_of_rows_under_the_documents_number)
{
    struct Eset {
        const Fajta* fajta;
        int beallitas;
        int sorok;
    };
    // Receipts and work sheets take a non-zero setting as their row count and use 80 when it is 0;
    // delivery notes (30) and quotes (60) keep their own count at a setting of 25.
    const Eset esetek[] = {
        {&Fajta::bevetelezes(), 0, 80},  {&Fajta::bevetelezes(), 25, 25},
        {&Fajta::szallitolevel(), 25, 30}, {&Fajta::ajanlat(), 25, 60},
        {&Fajta::munkalap(), 0, 80},     {&Fajta::munkalap(), 40, 40},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.fajta->fejTabla.toStdString() + " " + std::to_string(e.beallitas));
        b.szl_tetelszam = e.beallitas;
        BizonylatFej fej = ujFej(*e.fajta);
        auto sz = szerkeszto(*e.fajta, QStringLiteral("MOD"), fej,
                             {tetel("OLAJ", 1, 10, true), tetel("SZURO", 2, 10, true)});

        sz->kitoltes();

        EXPECT_EQ(sz->tetelSorok(), e.sorok);
        // The last padded row carries the document's number too, and the stored rows keep their
        // place at the top.
        EXPECT_EQ(sz->tetelMezo(e.sorok - 1, QStringLiteral("KOD")).toString(), fej.kod);
        EXPECT_EQ(sz->tetelMezo(1, QStringLiteral("CIKKSZAM")).toString(), QStringLiteral("SZURO"));
    }
}

// A catalogue pick into row 2 after 777 was typed there: each case lists the unit price, cost and
// discount the row must get.
TEST_F(SzerkesztoTest, catalogue_pick_prices_the_row_as_its_kind_does)
{
    struct Eset {
        const Fajta* fajta;
        bool anyag;
        const char* kod;
        double egysegar; // the price typed before the pick is 777
        double beszar;
        double kedvezmeny;
    };
    // Receipts take the purchase price and leave the cost at 0. Delivery notes and quotes take the
    // sale price less the header discount of 10 % (2000 → 1800), with the article's average cost
    // as cost. Work sheets take the undiscounted sale price.
    const Eset esetek[] = {
        // purchase price, the row's cost empty
        {&Fajta::bevetelezes(), true, "SZURO", 100, 0, 0},
        {&Fajta::bevetelezes(), false, "SZURO", 2500, 0, 0},
        // sale price less the document's discount of 10, cost = average cost
        {&Fajta::szallitolevel(), true, "SZURO", 1800, 100, 10},
        {&Fajta::ajanlat(), true, "SZURO", 1800, 100, 10},
        {&Fajta::ajanlat(), false, "SZURO", 7200, 3000, 10},
        {&Fajta::szallitolevel(), false, "NULLAR", 777, 3000, 10},
        // sale price undiscounted
        {&Fajta::munkalap(), true, "SZURO", 2000, 100, 0},
    };
    // Labour with a sale price of 0: the pick keeps the typed 777 and still takes the cost of
    // 3000.
    db().exec(QStringLiteral("INSERT INTO munkatorzs (KOD, NEV, AFA, MEGYSEG, ELADAR, EGYSEGAR) "
                             "VALUES ('NULLAR', 'Átvizsgálás', '27', 'óra', 0, 3000)"));
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.fajta->fejTabla.toStdString() + " " + e.kod);
        auto sz = uj(*e.fajta);
        sz->fej().kedvezmeny = 10;
        sz->fej().datum = QDate(2024, 2, 1);
        sz->tetelek()[2].egysegar = 777;

        sz->tetelValasztas(2, katalogus(e.anyag, e.kod));

        const BizonylatTetel& t = sz->tetelek()[2];
        EXPECT_DOUBLE_EQ(t.egysegar, e.egysegar);
        EXPECT_DOUBLE_EQ(t.beszar, e.beszar);
        EXPECT_DOUBLE_EQ(t.kedvezmeny, e.kedvezmeny);
        // A pick sets the quantity to 1, so the header net total equals the unit price.
        EXPECT_DOUBLE_EQ(t.keszlet, 1);
        EXPECT_EQ(t.anyag, e.anyag);
        EXPECT_EQ(t.cikkszam, QString::fromLatin1(e.kod));
        // Only kinds whose `munkaadatok` is set copy the header date into the work date.
        EXPECT_EQ(t.munkadat, e.fajta->munkaadatok ? QDate(2024, 2, 1) : QDate());
        EXPECT_DOUBLE_EQ(sz->fej().szamlft, e.egysegar);
    }
}

TEST_F(SzerkesztoTest, discount_column_prices_a_part_again_and_leaves_labour)
{
    struct Eset {
        const char* kedvezmeny;
        double alkatresz;
    };
    // The part's price is recomputed from its sale price of 2000 with the typed discount: 25 %
    // gives 1500, 0 gives 2000, and 10 gives 1800.
    const Eset esetek[] = {{"25", 1500}, {"0", 2000}, {"10", 1800}};
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.kedvezmeny);
        auto sz = uj(Fajta::ajanlat());
        sz->fej().kedvezmeny = 10;
        sz->tetelValasztas(0, katalogus(true, "SZURO"));
        sz->tetelValasztas(1, katalogus(false, "SZURO"));

        ASSERT_TRUE(sz->tetelMezoBeallitas(0, QStringLiteral("KEDVEZMENY"),
                                           QString::fromLatin1(e.kedvezmeny)));
        sz->ujraarazas(0);
        ASSERT_TRUE(sz->tetelMezoBeallitas(1, QStringLiteral("KEDVEZMENY"),
                                           QString::fromLatin1(e.kedvezmeny)));
        // Repricing a labour row returns false and leaves its 7200, whatever discount is typed.
        EXPECT_FALSE(sz->ujraarazas(1));

        EXPECT_DOUBLE_EQ(sz->tetelek()[0].egysegar, e.alkatresz);
        EXPECT_DOUBLE_EQ(sz->tetelek()[1].egysegar, 7200);
        EXPECT_DOUBLE_EQ(sz->fej().szamlft, e.alkatresz + 7200);
    }
}

TEST_F(SzerkesztoTest, totals_fill_the_receipts_vat_buckets_the_same_each_time)
{
    auto sz = uj(Fajta::bevetelezes());
    // Seven rows with quantity 2 and prices 100 to 700, one rate each; the 18 % row falls outside
    // the 0/5/12/15/25 buckets checked below.
    const double kulcsok[] = {0, 5, 12, 15, 25, 27, 18};
    for (int i = 0; i < 7; ++i) {
        sz->tetelek()[i].keszlet = 2;
        sz->tetelek()[i].egysegar = 100 * (i + 1);
        sz->tetelek()[i].afa = kulcsok[i];
    }

    // Called twice so that a second run is shown not to add to the buckets again.
    sz->osszesites();
    const auto o = sz->osszesites();

    // Net total = 2 × 100 × (1 + … + 7) = 5600; each bucket holds its row's 2 × price, for example
    // 5 % → 400.
    EXPECT_DOUBLE_EQ(o.netto, 2 * 100 * 28);
    EXPECT_DOUBLE_EQ(o.afa, 200 * 0.05 * 2 + 600 * 0.12 + 800 * 0.15 + 1000 * 0.25 +
                                1200 * 0.27 + 1400 * 0.18);
    EXPECT_DOUBLE_EQ(sz->fej().alap0, 200);
    EXPECT_DOUBLE_EQ(sz->fej().alap5, 400);
    EXPECT_DOUBLE_EQ(sz->fej().alap12, 600);
    EXPECT_DOUBLE_EQ(sz->fej().alap15, 800);
    EXPECT_DOUBLE_EQ(sz->fej().alap25, 1000);
    EXPECT_DOUBLE_EQ(sz->fej().szamlft, o.netto);
}

// A negative unit price is read as gross only on receipts: −1270 at 27 % becomes 1270 / 1.27 =
// 1000.
TEST_F(SzerkesztoTest, negative_receipt_price_is_taken_as_gross)
{
    auto bev = uj(Fajta::bevetelezes());
    auto szl = uj(Fajta::szallitolevel());
    for (auto* sz : {bev.get(), szl.get()}) {
        ASSERT_TRUE(sz->tetelMezoBeallitas(0, QStringLiteral("EGYSEGAR"), QStringLiteral("-1270")));
        sz->tetelek()[0].afa = 27;
    }

    EXPECT_TRUE(bev->bruttoArAtvaltas(0));
    EXPECT_FALSE(szl->bruttoArAtvaltas(0));
    // A second conversion returns false because the price is no longer negative.
    EXPECT_FALSE(bev->bruttoArAtvaltas(0));

    EXPECT_DOUBLE_EQ(bev->tetelek()[0].egysegar, 1000);
    EXPECT_DOUBLE_EQ(szl->tetelek()[0].egysegar, -1270);
}

// Picking a customer copies its code and payment method, and sets the due date eight days after
// the document date, on both kinds.
TEST_F(SzerkesztoTest, customer_pick_takes_code_transfer_due_date_and_the_quotes_discount)
{
    auto aja = uj(Fajta::ajanlat());
    auto szl = uj(Fajta::szallitolevel());
    for (auto* sz : {aja.get(), szl.get()}) {
        sz->fej().datum = QDate(2024, 3, 5);
        sz->fej().kedvezmeny = 3;

        sz->partnerValasztas(sor("ugyfelek", "00001"));

        EXPECT_EQ(sz->fej().avkod, QStringLiteral("00001"));
        EXPECT_EQ(sz->fej().fizmod, QStringLiteral("Átutalás"));
        EXPECT_EQ(sz->fej().fizHat, QDate(2024, 3, 13));
        EXPECT_EQ(sz->partnerMezo(QStringLiteral("NEV1")), QStringLiteral("Kovács Autó Kft."));
    }
    // Only the quote takes the customer's discount (10); the delivery note keeps the typed 3.
    EXPECT_EQ(aja->fej().kedvezmeny, 10);
    EXPECT_EQ(szl->fej().kedvezmeny, 3);

    QVariantMap rossz = sor("ugyfelek", "00002");
    // A discount of "1O" with a letter O is not a number. The whole pick is refused with one
    // message, so the code and discount stay as they were.
    rossz.insert(QStringLiteral("KEDVEZMENY"), QStringLiteral("1O"));
    aja->partnerValasztas(rossz);

    EXPECT_EQ(aja->fej().avkod, QStringLiteral("00001"));
    EXPECT_EQ(aja->fej().kedvezmeny, 10);
    EXPECT_EQ(uzenetek.shown().size(), 1);
}

TEST_F(SzerkesztoTest, vehicle_pick_and_its_data_into_the_remark)
{
    auto sz = uj(Fajta::szallitolevel());
    sz->fej().megjegyzes = QStringLiteral("Fék");

    // There is nothing to append before a vehicle is chosen; afterwards the chassis number, engine
    // number and year are appended to the remark after a space.
    EXPECT_FALSE(sz->jarmuAdatokMegjegyzesbe());
    sz->jarmuValasztas(sor("auto", "ABC-123"));
    EXPECT_TRUE(sz->jarmuAdatokMegjegyzesbe());

    EXPECT_EQ(sz->fej().rendszam, QStringLiteral("ABC-123"));
    EXPECT_EQ(sz->fej().gyartmany, QStringLiteral("Skoda"));
    EXPECT_EQ(sz->fej().tipus, QStringLiteral("Octavia"));
    EXPECT_EQ(sz->fej().megjegyzes, QStringLiteral("Fék Alvázszám: TMB1234 Motorszám: M998 "
                                                   "Gyártási év: 2015.06.01."));
    // A plate with no vehicle row again gives false.
    sz->fej().rendszam = QStringLiteral("NINCS-1");
    EXPECT_FALSE(sz->jarmuAdatokMegjegyzesbe());
}

// A stored delivery note whose rows name "D02" shows that employee until one is picked. `ok` then
// writes the picked "D01" into every row, together with the header date.
TEST_F(SzerkesztoTest, employee_stays_the_stored_one_until_the_user_picks)
{
    const Fajta& f = Fajta::szallitolevel();
    BizonylatFej fej = mentes(f, QStringLiteral("INS"), ujFej(f), {});
    QList<BizonylatTetel> sorok = {tetel("OLAJ", 1, 10, true), tetel("SZURO", 1, 10, true)};
    sorok[0].dolgozo1 = sorok[1].dolgozo1 = QStringLiteral("D02");
    auto sz = szerkeszto(f, QStringLiteral("MOD"), fej, sorok);
    sz->kitoltes();

    sz->osszesites();
    EXPECT_EQ(sz->dolgozo(), QStringLiteral("D02"));
    EXPECT_EQ(sz->dolgozoNev(), QStringLiteral("Nagy Éva"));
    EXPECT_EQ(sz->tetelek()[1].dolgozo1, QStringLiteral("D02"));

    sz->dolgozoValasztas(QStringLiteral("D01"));
    ASSERT_TRUE(sz->ok());

    for (const BizonylatTetel& t : tar(f).tetelek(fej.kod)) {
        EXPECT_EQ(t.dolgozo1, QStringLiteral("D01"));
        EXPECT_EQ(t.datum, fej.datum);
    }
}

// On a work sheet the rows take the header's `uikod` as it stands at `ok`, overriding the row's
// own "D02".
TEST_F(SzerkesztoTest, work_sheet_rows_take_the_employee_the_header_holds_at_ok)
{
    BizonylatFej fej = ujFej(Fajta::munkalap());
    fej.uikod = QStringLiteral("D02");
    auto sz = szerkeszto(Fajta::munkalap(), QStringLiteral("INS"), fej);
    sz->kitoltes();
    EXPECT_EQ(sz->dolgozoNev(), QStringLiteral("Nagy Éva"));
    sz->tetelek()[0] = tetel("OLAJ", 1, 10, true);
    sz->tetelek()[0].dolgozo1 = QStringLiteral("D02");

    sz->fej().uikod = QStringLiteral("D01");
    ASSERT_TRUE(sz->ok());

    EXPECT_EQ(tar(Fajta::munkalap()).tetelek(fej.kod).value(0).dolgozo1, QStringLiteral("D01"));
    EXPECT_EQ(tar(Fajta::munkalap()).fej(sz->fej().id)->uikod, QStringLiteral("D01"));
}

// Copy fills only rows whose quantity is 0. Here rows 0–27 are taken except row 5, so the
// receipt's four items land in rows 5, 28 and 29 and the fourth finds no room; the return value is
// the number copied.
TEST_F(SzerkesztoTest, copy_fills_the_empty_rows_with_a_receipts_items_without_price)
{
    const BizonylatFej bev = mentes(Fajta::bevetelezes(), QStringLiteral("INS"),
                                    ujFej(Fajta::bevetelezes()),
                                    {tetel("OLAJ", 4, 1000, true), tetel("SZURO", 2, 80, true),
                                     tetel("X1", 1, 5, false), tetel("X2", 1, 5, false)});
    const BizonylatFej aja = mentes(Fajta::ajanlat(), QStringLiteral("INS"),
                                    ujFej(Fajta::ajanlat()), {tetel("OLAJ", 3, 250, true)});
    auto sz = uj(Fajta::szallitolevel());
    for (int i = 0; i < 28; ++i)
        sz->tetelek()[i].keszlet = 1;
    sz->tetelek()[5].keszlet = 0;

    EXPECT_EQ(sz->masolas(Fajta::bevetelezes(), bev.kod), 3);
    // With no empty row left, copying the quote adds nothing and returns 0.
    EXPECT_EQ(sz->masolas(Fajta::ajanlat(), aja.kod), 0);

    const auto& t = sz->tetelek();
    EXPECT_EQ(t[5].cikkszam, QStringLiteral("OLAJ"));
    EXPECT_DOUBLE_EQ(t[5].keszlet, 4);
    // Items from a receipt are copied without a price, while a quote's items keep theirs: 3 × 250
    // = 750.
    EXPECT_DOUBLE_EQ(t[5].egysegar, 0);
    EXPECT_DOUBLE_EQ(t[6].keszlet, 1);
    EXPECT_EQ(t[6].cikkszam, QString());
    EXPECT_EQ(t[28].cikkszam, QStringLiteral("SZURO"));
    EXPECT_EQ(t[29].cikkszam, QStringLiteral("X1"));
    EXPECT_FALSE(t[29].anyag);

    auto masik = uj(Fajta::szallitolevel());
    EXPECT_EQ(masik->masolas(Fajta::ajanlat(), aja.kod), 1);
    EXPECT_DOUBLE_EQ(masik->tetelek()[0].egysegar, 250);
    EXPECT_DOUBLE_EQ(masik->fej().szamlft, 750);
}

// The supplier document number (`rendmod`) is compared case-sensitively, and only with other
// stored receipts: editing the stored one does not flag its own number.
TEST_F(SzerkesztoTest, receipt_warns_of_the_same_supplier_document_number_only)
{
    BizonylatFej tarolt = ujFej(Fajta::bevetelezes());
    tarolt.rendmod = QStringLiteral("ABC-1");
    tarolt = mentes(Fajta::bevetelezes(), QStringLiteral("INS"), tarolt, {});
    auto sz = uj(Fajta::bevetelezes());

    sz->fej().rendmod = QStringLiteral("abc-1");
    EXPECT_FALSE(sz->eredetEllenorzes());
    sz->fej().rendmod = QStringLiteral("ABC-1");
    EXPECT_TRUE(sz->eredetEllenorzes());
    auto modositas = szerkeszto(Fajta::bevetelezes(), QStringLiteral("MOD"), tarolt);
    EXPECT_FALSE(modositas->eredetEllenorzes());

    // Only the exact match produced a message, naming the stored receipt's number.
    EXPECT_EQ(uzenetek.texts(), QStringList{QStringLiteral("Létező eredet bizonylatszám: ") +
                                            tarolt.kod});
}

// A work sheet paid in cash rounds its total: 1001 + 270.27 becomes 1270, while by transfer it
// stays 1271.27. A quote never rounds.
TEST_F(SzerkesztoTest, work_sheet_total_is_cash_rounded)
{
    struct Eset {
        double netto;
        double afa;
        const char* fizmod;
        double osszes;
    };
    const Eset esetek[] = {{1000, 270, "Készpénz", 1270},
                           {1001, 270.27, "Készpénz", 1270},
                           {1001, 270.27, "Átutalás", 1271.27}};
    for (const Eset& e : esetek) {
        EXPECT_DOUBLE_EQ(Fajta::munkalap().mindosszesen(e.netto, e.afa, QString::fromUtf8(e.fizmod)),
                         e.osszes);
        EXPECT_DOUBLE_EQ(Fajta::ajanlat().mindosszesen(e.netto, e.afa, QString::fromUtf8(e.fizmod)),
                         e.netto + e.afa);
    }
}

// `ok` with a customer code fills the header's customer and employee names from their tables. It
// keeps only the two filled rows, both in the database and in the editor's own list.
TEST_F(SzerkesztoTest, ok_stores_the_rows_with_the_work_sheets_employee_date_and_partner)
{
    auto sz = uj(Fajta::munkalap());
    sz->fej().avkod.clear();
    sz->fej().datum = QDate(2024, 4, 2);
    sz->dolgozoValasztas(QStringLiteral("D01"));
    sz->tetelValasztas(0, katalogus(true, "SZURO"));
    sz->tetelValasztas(2, katalogus(false, "SZURO"));
    sz->tetelek()[2].dolgozo1 = QStringLiteral("D02");
    ASSERT_TRUE(sz->tetelMezoBeallitas(2, QStringLiteral("ORA"), QStringLiteral("2")));
    ASSERT_TRUE(sz->tetelMezoBeallitas(2, QStringLiteral("MUNKADAT"), QStringLiteral("2024.04.03.")));

    ASSERT_TRUE(sz->ok(QStringLiteral("00001")));

    const auto fej = tar(Fajta::munkalap()).fej(sz->fej().id);
    EXPECT_EQ(fej->avkod, QStringLiteral("00001"));
    EXPECT_EQ(fej->avnev, QStringLiteral("Kovács Autó Kft."));
    EXPECT_EQ(fej->uikod, QStringLiteral("D01"));
    EXPECT_EQ(fej->uinev, QStringLiteral("Kiss János"));
    const auto t = tar(Fajta::munkalap()).tetelek(fej->kod);
    ASSERT_EQ(t.size(), 2);
    EXPECT_EQ(sz->tetelek().size(), 2);
    EXPECT_TRUE(t[0].anyag);
    EXPECT_FALSE(t[1].anyag);
    // The labour row typed with "D02" is stored with the header's "D01" and the header date, but
    // keeps its own typed work date and hours.
    EXPECT_EQ(t[1].dolgozo1, QStringLiteral("D01"));
    EXPECT_EQ(t[1].datum, QDate(2024, 4, 2));
    EXPECT_EQ(t[1].munkadat, QDate(2024, 4, 3));
    EXPECT_EQ(t[1].ora, 2);
}

// Column limits: an item code over 15 characters is refused when typed, and a source number over
// 10 characters makes `ok` fail. The header then keeps its placeholder number "9999-00001", and
// the 70-character item name is stored whole.
TEST_F(SzerkesztoTest, text_longer_than_its_column_is_refused_and_a_long_name_kept_whole)
{
    const QString hosszuNev = QString(70, u'n');
    auto sz = uj(Fajta::ajanlat());
    sz->tetelek()[0] = tetel("OLAJ", 1, 10, true);
    sz->tetelek()[0].nev = hosszuNev;

    EXPECT_FALSE(sz->tetelMezoBeallitas(1, QStringLiteral("CIKKSZAM"), QString(16, u'c')));
    sz->fej().rendmod = QStringLiteral("12345678901");
    EXPECT_FALSE(sz->ok());
    EXPECT_EQ(tar(Fajta::ajanlat()).fej(sz->fej().id)->kod, QStringLiteral("9999-00001"));
    sz->fej().rendmod = QStringLiteral("1234567890");
    ASSERT_TRUE(sz->ok());

    EXPECT_EQ(uzenetek.texts(),
              (QStringList{QStringLiteral("A(z) 2. tétel \"Cikkszám\" mezője túl hosszú: "
                                          "legfeljebb 15 karakter fér el."),
                           QStringLiteral("A bizonylat \"Eredet bizonylat\" mezője túl hosszú: "
                                          "legfeljebb 10 karakter fér el.")}));
    EXPECT_EQ(tar(Fajta::ajanlat()).tetelek(sz->fej().kod).value(0).nev, hosszuNev);
    // Only the successful `ok` drew a number, so the counter moved on once.
    EXPECT_EQ(szamlalo(QStringLiteral("ajakod")), QStringLiteral("00004"));
}

TEST_F(SzerkesztoTest, counter_that_cannot_number_stops_the_ok_before_anything_is_used)
{
    struct Eset {
        const char* bevkod;
        const char* bevSsz;
    };
    // Three counter states that cannot give a next number, each ending with a failed `ok` and one
    // message.
    const Eset esetek[] = {{"99999", "00041"}, {"00006", "4l"}, {"0000x", "00041"}};
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.bevkod);
        uzenetek.clear();
        db().exec(QStringLiteral("DELETE FROM kulbefej"));
        db().exec(QStringLiteral("UPDATE `system` SET bevkod = ?, BEV_SSZ = ?"),
                  {QString::fromLatin1(e.bevkod), QString::fromLatin1(e.bevSsz)});
        auto sz = uj(Fajta::bevetelezes());
        sz->tetelek()[0] = tetel("OLAJ", 4, 1000, true);

        EXPECT_FALSE(sz->ok());

        EXPECT_EQ(uzenetek.shown().size(), 1);
        // Neither counter moved, no item rows were written, the stock of OLAJ is still 10 and the
        // row keeps its quantity, so nothing was used up before the failure.
        EXPECT_EQ(szamlalo(QStringLiteral("bevkod")), QString::fromLatin1(e.bevkod));
        EXPECT_EQ(szamlalo(QStringLiteral("BEV_SSZ")), QString::fromLatin1(e.bevSsz));
        EXPECT_EQ(tar(Fajta::bevetelezes()).fej(sz->fej().id)->kod, QStringLiteral("9999-00001"));
        EXPECT_EQ(sz->fej().penztarssz, QString());
        EXPECT_EQ(sorok(QStringLiteral("kbtet")), 0);
        EXPECT_DOUBLE_EQ(cikk("OLAJ"), 10);
        EXPECT_DOUBLE_EQ(sz->tetelek()[0].keszlet, 4);
    }
}

// Cancelling a new quote marks the editor "xxx" and leaves no header, no rows and an unchanged
// counter.
TEST_F(SzerkesztoTest, cancel_leaves_nothing_of_a_new_document_and_a_stored_one_as_it_was)
{
    BizonylatLista lista(db(), b, Fajta::ajanlat());
    auto ujSz = lista.uj(QDate(2024, 3, 5));
    ujSz->kitoltes();
    ujSz->tetelValasztas(0, katalogus(true, "OLAJ"));
    ujSz->megszakitas();
    lista.szerkesztesUtan(*ujSz);

    EXPECT_EQ(ujSz->adatmuvelet(), QStringLiteral("xxx"));
    EXPECT_EQ(sorok(QStringLiteral("ajanfej")), 0);
    EXPECT_EQ(sorok(QStringLiteral("ajtet")), 0);
    EXPECT_EQ(szamlalo(QStringLiteral("ajakod")), QStringLiteral("00003"));

    // A stored quote with one OLAJ row of 2 at cost 90 is then opened through the list for
    // modification.
    BizonylatFej fej = ujFej(Fajta::ajanlat());
    fej.egyedivevo = true;
    fej = mentes(Fajta::ajanlat(), QStringLiteral("INS"), fej, {tetel("OLAJ", 2, 200, true, 90)});
    lista.fejek().frissit();
    lista.fejek().ugrasKulcsra(fej.id);
    const double keszlet = cikk("OLAJ");
    auto mod = lista.modositas();
    ASSERT_TRUE(mod);
    mod->fej().rendszam = QStringLiteral("XYZ-999");
    mod->tetelek()[0].keszlet = 7;
    // Cancelling the modification leaves the stored plate, the row quantity and the article stock
    // exactly as they were before the editor opened.
    mod->megszakitas();

    EXPECT_EQ(tar(Fajta::ajanlat()).fej(fej.id)->rendszam, QString());
    EXPECT_DOUBLE_EQ(tar(Fajta::ajanlat()).tetelek(fej.kod).value(0).keszlet, 2);
    EXPECT_DOUBLE_EQ(cikk("OLAJ"), keszlet);
    EXPECT_EQ(sorok(QStringLiteral("ajanfej")), 1);
}

// A code typed by hand (no catalogue pick) makes the row a part exactly when an article has
// that code, case included; a pick decides by what was picked.
TEST_F(SzerkesztoTest, a_code_typed_by_hand_is_a_part_exactly_when_an_article_has_it)
{
    auto sz = uj(Fajta::ajanlat());
    sz->fej().egyedivevo = true;
    // Picked into row 2, labour SZURO counts as labour although a part has the same code; the
    // typed "Olaj" differs in case from the article code, so it is labour too.
    sz->dolgozoValasztas(QStringLiteral("D01")); // the labour rows need their employee
    sz->tetelValasztas(2, katalogus(false, "SZURO"));
    const struct {
        int sor;
        const char* kod;
    } gepelt[] = {{0, "OLAJ"}, {1, "Olaj"}, {3, "MUNKA9"}};
    for (const auto& g : gepelt) {
        ASSERT_TRUE(sz->tetelMezoBeallitas(g.sor, QStringLiteral("CIKKSZAM"),
                                           QString::fromLatin1(g.kod)));
        ASSERT_TRUE(sz->tetelMezoBeallitas(g.sor, QStringLiteral("KESZLET"), QStringLiteral("2")));
    }

    ASSERT_TRUE(sz->ok()) << uzenetek.texts().join(u'|').toStdString();

    // `SZURO` is the part flag stored per row: only the typed "OLAJ" is 1, in row order.
    EXPECT_EQ(ertek(QStringLiteral("SELECT GROUP_CONCAT(CIKKSZAM, '=', SZURO ORDER BY id) "
                                   "FROM ajtet"))
                  .toString(),
              QStringLiteral("OLAJ=1,Olaj=0,SZURO=0,MUNKA9=0"));
    // Only part rows change stock, so the OLAJ row of 2 issues and the labour rows leave the SZURO
    // article alone.
    EXPECT_DOUBLE_EQ(cikk("OLAJ"), 8);
    EXPECT_DOUBLE_EQ(cikk("SZURO"), 5);
}

// A copied part row issues at the source row's cost price, or at the article's average cost
// (`EGYSEGAR` 100) where the source has none, as a catalogue pick would.
TEST_F(SzerkesztoTest, rows_copied_into_a_delivery_note_carry_a_cost_price)
{
    BizonylatFej bev = ujFej(Fajta::bevetelezes());
    bev.egyedivevo = false;
    const QString bevetel =
        mentes(Fajta::bevetelezes(), QStringLiteral("INS"), bev, {tetel("OLAJ", 4, 1000, true)})
            .kod;
    const QString ajanlat = mentes(Fajta::ajanlat(), QStringLiteral("INS"),
                                   ujFej(Fajta::ajanlat()), {tetel("OLAJ", 4, 250, true, 90)})
                                .kod;
    const QString onkoltsegNelkul =
        mentes(Fajta::ajanlat(), QStringLiteral("INS"), ujFej(Fajta::ajanlat()),
               {tetel("OLAJ", 4, 250, true, 0), tetel("SZURO", 1, 8000, false, 0)})
            .kod;
    const struct {
        const char* nev;
        const Fajta* forras;
        QString kod;
        double beszar;
    } esetek[] = {
        {"ajánlatból", &Fajta::ajanlat(), ajanlat, 90},
        {"bevételből", &Fajta::bevetelezes(), bevetel, 100},
        {"önköltség nélküli ajánlatból", &Fajta::ajanlat(), onkoltsegNelkul, 100},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.nev);
        // Each case starts from a stock of 10 and a value of 1000, so issuing 4 leaves 6. The
        // value falls by 4 × cost: by 360 from the quote row's cost of 90, and by 400 at the
        // average cost of 100.
        db().exec(QStringLiteral("UPDATE cikktorzs SET KESZLET = 10, OKESZLET = 10, "
                                 "ERTEK = 1000, OERTEK = 1000 WHERE KOD = BINARY 'OLAJ'"));
        auto sz = uj(Fajta::szallitolevel());
        sz->dolgozoValasztas(QStringLiteral("D01")); // the copied labour needs its employee
        // At least the OLAJ row must have been copied; the cost-less quote also brings a labour
        // row.
        ASSERT_GE(sz->masolas(*e.forras, e.kod), 1);

        ASSERT_TRUE(sz->ok()) << uzenetek.texts().join(u'|').toStdString();

        EXPECT_DOUBLE_EQ(cikk("OLAJ"), 6);
        EXPECT_DOUBLE_EQ(cikk("OLAJ", "ERTEK"), 1000 - 4 * e.beszar);
        EXPECT_DOUBLE_EQ(cikk("OLAJ", "OERTEK"), 1000 - 4 * e.beszar);
        // The delivery note row stores the cost it was issued at.
        EXPECT_DOUBLE_EQ(ertek(QStringLiteral("SELECT BESZAR FROM szktet WHERE KOD = ? "
                                              "AND CIKKSZAM = 'OLAJ'"),
                               {sz->fej().kod})
                             .toDouble(),
                         e.beszar);
    }
}

} // namespace
