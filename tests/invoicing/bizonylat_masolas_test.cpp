// Invoice lines copied from a delivery note, quote or work sheet into the item editor.
#include "SzamlaTesztAlap.h"

#include "invoicing/SzamlaBizonylatMasolas.h"
#include "invoicing/SzamlaSzerkeszto.h"

using namespace invoicing;
using Forras = SzamlaBizonylatMasolas::Forras;

namespace {

class MasolasTest : public SzamlaTesztAlap {
protected:
    // Five lines per invoice, so the first test's expected code lists are five long unless a copy
    // has to add lines past them.
    MasolasTest() { b.szl_tetelszam = 5; }

    // Builds the editor on the fixture's database, settings and family and calls kitoltes() before
    // handing it back; the tests index tetelek() up to the fifth line right after, relying on the
    // lines being in place.
    SzamlaSzerkeszto szerkeszto()
    {
        SzamlaSzerkeszto sz(db(), b, csalad(), QStringLiteral("INS"), helyettesito(), {});
        sz.kitoltes();
        return sz;
    }

    // A source document line; kedvezmeny 10 and megjegyz1 are set only so the copy test can show
    // that neither reaches the invoice line, which ends with a zero discount and an empty note.
    static documents::BizonylatTetel dtetel(const char* cikkszam, double keszlet, double ar,
                                            bool anyag, double beszar = 0, double afa = 27)
    {
        documents::BizonylatTetel t;
        t.cikkszam = QString::fromUtf8(cikkszam);
        t.nev = QStringLiteral("Bizonylat ") + t.cikkszam;
        t.itj = QStringLiteral("8421");
        t.megyseg = QStringLiteral("db");
        t.keszlet = keszlet;
        t.egysegar = ar;
        t.anyag = anyag;
        t.beszar = beszar;
        t.afa = afa;
        t.kedvezmeny = 10;
        t.megjegyz1 = QStringLiteral("nem jön át");
        return t;
    }

    // A source document with fixed vehicle and customer header fields and items D1 to Dn, where
    // item i has quantity i, price 100·i, cost 50·i and is a part when i is odd; bizonylat(2)
    // gives D1 (1 × 100, part, cost 50) and D2 (2 × 200, labour, cost 100). egyedivevo goes into
    // the source header.
    static MasolandoBizonylat bizonylat(int tetelek, bool egyedivevo = false)
    {
        MasolandoBizonylat m;
        m.fej.kod = QStringLiteral("2024-00010");
        m.fej.egyedivevo = egyedivevo;
        m.fej.avkod = QStringLiteral("00002");
        m.fej.rendszam = QStringLiteral("RRR-111");
        m.fej.gyartmany = QStringLiteral("Opel");
        m.fej.tipus = QStringLiteral("Astra");
        m.fej.kmoraallas = QStringLiteral("123456");
        for (int i = 1; i <= tetelek; ++i)
            m.tetelek << dtetel(QStringLiteral("D%1").arg(i).toUtf8().constData(), i, 100 * i,
                                i % 2 == 1, 50 * i);
        return m;
    }

    // The code of each editor line in order, an empty string for an empty line, so a whole layout
    // compares at once.
    static QStringList cikkek(const SzamlaSzerkeszto& sz)
    {
        QStringList out;
        for (const SzamlaTetel& t : sz.tetelek())
            out << t.cikkszam;
        return out;
    }
};

TEST_F(MasolasTest, fills_empty_lines_from_the_first_one_on_and_never_overwrites_a_filled_one)
{
    struct Eset {
        const char* nev;
        QList<int> kitoltott; // lines filled before the copy
        int tetelek;
        QStringList vart;
        int ujSorok;
    };
    const QList<Eset> esetek = {
        {"empty editor", {}, 2, {"D1", "D2", "", "", ""}, 0},
        {"first lines filled", {0, 1}, 2, {"K0", "K1", "D1", "D2", ""}, 0},
        {"a filled line after a gap", {0, 2}, 2, {"K0", "D1", "K2", "D2", ""}, 0},
        {"more items than free lines", {0, 1, 2}, 4, {"K0", "K1", "K2", "D1", "D2", "D3", "D4"}, 2},
        {"no free line at all", {0, 1, 2, 3, 4}, 1, {"K0", "K1", "K2", "K3", "K4", "D1"}, 1},
    };
    for (const Eset& e : esetek) {
        SzamlaSzerkeszto sz = szerkeszto();
        for (int i : e.kitoltott)
            sz.tetelek()[i] = tetel(QStringLiteral("K%1").arg(i).toUtf8().constData(), 1, 10, true);

        const auto eredmeny =
            SzamlaBizonylatMasolas(sz).masolas(Forras::Szallitolevel, bizonylat(e.tetelek));

        EXPECT_EQ(cikkek(sz), e.vart) << e.nev;
        // masolt counts every copied item, whether it landed in a free line or in a new one.
        EXPECT_EQ(eredmeny.masolt, e.tetelek) << e.nev;
        EXPECT_EQ(eredmeny.ujSorok, e.ujSorok) << e.nev;
    }
}

TEST_F(MasolasTest, copied_lines_keep_part_marker_cost_price_and_rate_and_are_totalled)
{
    // Every source kind must copy the line fields the same way.
    for (const Forras f : {Forras::Szallitolevel, Forras::Ajanlat, Forras::Munkalap}) {
        SzamlaSzerkeszto sz = szerkeszto();
        MasolandoBizonylat m;
        m.tetelek << dtetel("OLAJ", 2, 1500, true, 900, 27)
                  << dtetel("MUNKA", 1.5, 8000, false, 0, 5)
                  << dtetel("OLAJ", 1, 0, true, 0, 27);

        SzamlaBizonylatMasolas(sz).masolas(f, m);

        const SzamlaTetel& a = sz.tetelek()[0];
        EXPECT_EQ(a.cikkszam, QStringLiteral("OLAJ"));
        EXPECT_EQ(a.nev, QStringLiteral("Bizonylat OLAJ"));
        EXPECT_EQ(a.itj, QStringLiteral("8421"));
        EXPECT_EQ(a.megyseg, QStringLiteral("db"));
        EXPECT_DOUBLE_EQ(a.keszlet, 2);
        EXPECT_DOUBLE_EQ(a.egysegar, 1500);
        EXPECT_DOUBLE_EQ(a.afa, 27);
        EXPECT_TRUE(a.anyag);
        EXPECT_DOUBLE_EQ(a.beszar, 900);
        // The source line's discount and note are dropped, so the copied line starts at zero
        // discount with no note.
        EXPECT_DOUBLE_EQ(a.kedvezmeny, 0);
        EXPECT_TRUE(a.megjegyz1.isEmpty());
        const SzamlaTetel& m2 = sz.tetelek()[1];
        EXPECT_FALSE(m2.anyag);
        EXPECT_DOUBLE_EQ(m2.afa, 5);
        // A part without a cost price takes the article's average cost, as a pick would.
        EXPECT_DOUBLE_EQ(sz.tetelek()[2].beszar, 100);
        // 3000 from the first line (2 × 1500) and 12000 from the second (1.5 × 8000); the
        // zero-priced third adds nothing. The VAT is 27 % of 3000 plus 5 % of 12000.
        EXPECT_DOUBLE_EQ(sz.fej().szamlft, 3000 + 12000);
        EXPECT_DOUBLE_EQ(sz.fej().afaErtek, 810 + 600);
    }
}

TEST_F(MasolasTest, stock_flag_follows_the_source_and_a_stock_moving_quote_says_so)
{
    struct Eset {
        const char* nev;
        Forras forras;
        bool forrasMozgatott;
        bool szamlaElotte;
        bool szamlaUtana;
        bool uzenet;
    };
    // forrasMozgatott is the source header's egyedivevo, szamlaElotte and szamlaUtana are the
    // invoice's flag before and after, uzenet is whether the kAjanlatKeszlet message appears. In
    // these cases no copy switches the flag on: a quote that moved stock turns it off and says so,
    // a quote that did not keeps it, and the delivery note case turns it off.
    const QList<Eset> esetek = {
        {"delivery note", Forras::Szallitolevel, false, true, false, false},
        // A work sheet never moved stock: its parts leave stock with the invoice.
        {"work sheet", Forras::Munkalap, true, true, true, false},
        {"work sheet, invoice without stock", Forras::Munkalap, true, false, false, false},
        {"quote that moved stock", Forras::Ajanlat, true, true, false, true},
        {"quote without stock", Forras::Ajanlat, false, true, true, false},
        {"quote with stock, invoice without", Forras::Ajanlat, true, false, false, false},
    };
    for (const Eset& e : esetek) {
        // Messages gather across cases, so each case starts from an empty list.
        uzenetek.clear();
        SzamlaSzerkeszto sz = szerkeszto();
        sz.fej().egyedivevo = e.szamlaElotte;

        SzamlaBizonylatMasolas(sz).masolas(e.forras, bizonylat(1, e.forrasMozgatott));

        EXPECT_EQ(sz.fej().egyedivevo, e.szamlaUtana) << e.nev;
        EXPECT_EQ(uzenetek.contains(QString::fromUtf8(SzamlaBizonylatMasolas::kAjanlatKeszlet)),
                  e.uzenet)
            << e.nev;
    }
}

TEST_F(MasolasTest, only_a_quote_gives_the_invoice_its_vehicle_customer_and_odometer)
{
    for (const Forras f : {Forras::Ajanlat, Forras::Szallitolevel, Forras::Munkalap}) {
        SzamlaSzerkeszto sz = szerkeszto();
        // The invoice starts with customer 00001 and its own plate number, so the non-quote
        // sources can be seen leaving both unchanged and the vehicle fields empty.
        sz.vevoValasztas(vevoSor("00001"));
        sz.fej().rendszam = QStringLiteral("ELŐ-001");
        const bool ajanlat = f == Forras::Ajanlat;

        SzamlaBizonylatMasolas(sz).masolas(f, bizonylat(1));

        EXPECT_EQ(sz.fej().rendszam,
                  ajanlat ? QStringLiteral("RRR-111") : QStringLiteral("ELŐ-001"));
        EXPECT_EQ(sz.fej().gyartmany, ajanlat ? QStringLiteral("Opel") : QString());
        EXPECT_EQ(sz.fej().tipus, ajanlat ? QStringLiteral("Astra") : QString());
        EXPECT_EQ(sz.fej().kmoraallas, ajanlat ? QStringLiteral("123456") : QString());
        EXPECT_EQ(sz.fej().avkod, ajanlat ? QStringLiteral("00002") : QStringLiteral("00001"));
        // The customer panel shows the quote's customer.
        EXPECT_EQ(sz.vevoMezo(QStringLiteral("NEV1")),
                  ajanlat ? QStringLiteral("Szabó Péter") : QStringLiteral("Kovács Autó Kft."));
    }
}

TEST_F(MasolasTest, a_cancelled_pick_copies_nothing_and_the_copy_writes_nothing_to_the_database)
{
    SzamlaSzerkeszto sz = szerkeszto();
    sz.tetelek()[0] = tetel("OLAJ", 2, 200, true);
    const int fejekElotte = fejek();

    // std::nullopt is a pick the user cancelled: nothing is copied, the stock flag stays on, and
    // the lines and the total keep the 2 × 200 = 400 they had.
    const auto semmi = SzamlaBizonylatMasolas(sz).masolas(Forras::Szallitolevel, std::nullopt);

    EXPECT_EQ(semmi.masolt, 0);
    EXPECT_TRUE(sz.fej().egyedivevo);
    EXPECT_EQ(cikkek(sz), (QStringList{"OLAJ", "", "", "", ""}));
    EXPECT_DOUBLE_EQ(sz.fej().szamlft, 400);

    // Copying the same delivery note twice fills the next lines again.
    SzamlaBizonylatMasolas(sz).masolas(Forras::Szallitolevel, bizonylat(2));
    SzamlaBizonylatMasolas(sz).masolas(Forras::Szallitolevel, bizonylat(2));

    EXPECT_EQ(cikkek(sz), (QStringList{"OLAJ", "D1", "D2", "D1", "D2"}));
    // The copies touch only the editor: the header count, the stored line count, the stored
    // EGYEDIVEVO flag and the part's stock are the same as before them.
    EXPECT_EQ(fejek(), fejekElotte);
    EXPECT_EQ(tetelek(), 0);
    EXPECT_EQ(ertek(QStringLiteral("SELECT EGYEDIVEVO FROM mszkifej WHERE KOD = ?"),
                    {sz.fej().kod}).toInt(), 1);
    EXPECT_DOUBLE_EQ(keszlet("OLAJ"), 10);
}

} // namespace
