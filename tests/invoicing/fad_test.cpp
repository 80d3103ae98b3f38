// Reverse-charge invoices: numbering, the customer's category discount on a list price kept
// per line, barcode entry, no VAT, payment dates, stock, and the invoice data.
#include "SzamlaTesztAlap.h"

#include "invoicing/SzamlaLista.h"
#include "invoicing/SzamlaNyomtatvany.h"
#include "invoicing/SzamlaSzerkeszto.h"
#include "nav/SemaValidalo.h"
#include "nav/SzamlaAdatXml.h"
#include "shell/SemaFrissites.h"
#include "support/NyomtatottSzoveg.h"

using namespace invoicing;

namespace {

// Sets the reverse-charge counter to 00041 and gives customer 00001 a category C discount of 15
// and an A discount of 5. It adds three parts: FEK of type C with notes, ABLAK of lower-case type
// z with a barcode, and FE of type A.
class FadTest : public SzamlaTesztAlap {
protected:
    FadTest()
    {
        db().exec(QStringLiteral("UPDATE `system` SET FAD_KOD = '00041'"));
        db().exec(QStringLiteral("UPDATE ugyfelek SET KAT_C = 15, KAT_A = 5 WHERE KOD = '00001'"));
        db().exec(QStringLiteral(
            "INSERT INTO cikktorzs (KOD, NEV, AFA, KESZLET, ERTEK, ELADAR, EGYSEGAR, MEGYSEG, "
            "ITJSZTJ, TIPUS, VONALKOD, MEGJEGYZ1, MEGJEGYZ2) VALUES "
            "('FEK', 'Fékbetét', '27', 10, 12000, 2000, 1200, 'db', '8708', 'C', '5901234', "
            "'első', 'hátsó'), "
            "('ABLAK', 'Ablaktörlő', '27', 6, 600, 500, 100, 'db', '', 'z', 'AB-12', '', ''), "
            "('FE', 'Rövid kódú', '27', 3, 300, 100, 100, 'db', '', 'A', '', '', '')"));
    }

    const SzamlaCsalad& fad() const { return SzamlaCsalad::fad(); }
    SzamlaTar fadTar() { return SzamlaTar(db(), fad()); }

    // Opens a new reverse-charge invoice on the given day, picks customer 00001 and then fills the
    // invoice, in that order.
    std::unique_ptr<SzamlaSzerkeszto> uj(const QDate& nap = QDate(2024, 3, 5))
    {
        SzamlaLista lista(db(), b, fad());
        auto sz = lista.uj(nap);
        sz->vevoValasztas(vevoSor("00001"));
        sz->kitoltes();
        return sz;
    }
    bool beir(SzamlaSzerkeszto& sz, const char* mezo, const char* szoveg)
    {
        return sz.tetelMezoBeallitas(0, QString::fromLatin1(mezo), QString::fromUtf8(szoveg));
    }
};

TEST_F(FadTest, new_invoice_is_cash_moving_stock_and_numbers_from_fad_kod_empty_as_zero)
{
    struct Eset {
        const char* szamlalo;
        const char* telephely;
        const char* kodHosszu; // nullptr: refused
    };
    // The counter is the last number used, so 00041 gives 00042, and an empty counter counts as
    // zero, giving 00001 with the site code appended. Both 99999, which has no next number of that
    // width, and the non-numeric x1 are refused.
    const Eset esetek[] = {{"00041", "", "2024-00042/FAD"},
                           {"", "T1", "2024-00001/FAD/T1"},
                           {"91234", "", "2024-91235/FAD"},
                           {"99999", "", nullptr},
                           {"x1", "", nullptr}};
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.szamlalo);
        db().exec(QStringLiteral("UPDATE `system` SET FAD_KOD = ?"),
                  {QString::fromLatin1(e.szamlalo)});
        b.telephely_kod = QString::fromLatin1(e.telephely);
        auto sz = uj();
        // A freshly opened invoice is already stored, so its header can be read back by id before
        // OK.
        const SzamlaFej helyettesito = *fadTar().fej(sz->fej().id);
        EXPECT_EQ(helyettesito.fizmod, QStringLiteral("Készpénz"));
        EXPECT_TRUE(helyettesito.egyedivevo);
        sz->tetelValasztas(0, katalogus("ABLAK"));

        const bool ok = sz->ok();

        EXPECT_EQ(ok, e.kodHosszu != nullptr);
        const SzamlaFej f = *fadTar().fej(sz->fej().id);
        if (e.kodHosszu) {
            EXPECT_EQ(f.kodHosszu, QString::fromLatin1(e.kodHosszu));
            // The stored counter is the number part of the code, after the year and hyphen:
            // "2024-00042".mid(5) is "00042".
            EXPECT_EQ(ertek(QStringLiteral("SELECT FAD_KOD FROM `system`")).toString(),
                      f.kod.mid(5));
        } else {
            // A refused invoice keeps the placeholder code and leaves the counter as it was.
            EXPECT_EQ(f.kod, QStringLiteral("9999-00001"));
            EXPECT_EQ(ertek(QStringLiteral("SELECT FAD_KOD FROM `system`")).toString(),
                      QString::fromLatin1(e.szamlalo));
            EXPECT_EQ(keszlet("ABLAK"), 6 - 3); // only the three saved invoices took one each
            // Cancels the refused invoice so the next case starts without it.
            sz->megszakitas();
        }
    }
}

TEST_F(FadTest, category_discount_prices_the_line_from_its_list_price_and_enter_again_keeps_it)
{
    auto sz = uj();
    sz->tetelValasztas(0, katalogus("FEK"));
    const SzamlaTetel& t = sz->tetelek()[0];
    EXPECT_DOUBLE_EQ(t.szazalek1, 15);
    // The list price of 2000 less the category C discount of 15% gives 1700.
    EXPECT_DOUBLE_EQ(t.egysegar, 1700);
    EXPECT_DOUBLE_EQ(t.beszar, 1200); // the purchase price, not the list price
    // A reverse-charge line carries no VAT.
    EXPECT_DOUBLE_EQ(t.afa, 0);
    EXPECT_EQ(t.megjegyzes, QStringLiteral("első"));
    EXPECT_EQ(t.megjegyz1, QStringLiteral("hátsó"));

    struct Lepes {
        const char* mezo;
        const char* szoveg;
        double ar;
    };
    // Each step reprices from the list price: a 10% discount on 2000 gives 1800, and typing it
    // again keeps 1800. A list price of 1000 at 10% gives 900, and a 0% discount gives 1000.
    const Lepes lepesek[] = {{"SZAZALEK1", "10", 1800}, {"SZAZALEK1", "10", 1800},
                             {"LISTAAR", "1000", 900},   {"LISTAAR", "1000", 900},
                             {"SZAZALEK1", "0", 1000}};
    for (const Lepes& l : lepesek) {
        ASSERT_TRUE(beir(*sz, l.mezo, l.szoveg));
        EXPECT_DOUBLE_EQ(sz->tetelek()[0].egysegar, l.ar) << l.mezo << " " << l.szoveg;
    }
    // A discount above 100 is refused, and so is typing a VAT rate onto a line of this family.
    EXPECT_FALSE(beir(*sz, "SZAZALEK1", "120"));
    EXPECT_FALSE(beir(*sz, "AFA", "27"));

    // other categories: a lower-case letter or none of A to H
    sz->tetelValasztas(1, katalogus("FE"));
    sz->tetelValasztas(2, katalogus("ABLAK"));
    // FE is of type A, so it takes KAT_A, 5. ABLAK's lower-case type gets no discount, so it stays
    // at its sale price of 500.
    EXPECT_DOUBLE_EQ(sz->tetelek()[1].szazalek1, 5);
    EXPECT_DOUBLE_EQ(sz->tetelek()[2].szazalek1, 0);
    EXPECT_DOUBLE_EQ(sz->tetelek()[2].egysegar, 500);
}

TEST_F(FadTest, a_labour_pick_is_refused_and_leaves_the_line_alone)
{
    auto sz = uj();
    sz->tetelValasztas(0, katalogus("ABLAK"));
    uzenetek.clear();

    sz->tetelValasztas(0, katalogus("SZURO", false));

    EXPECT_TRUE(uzenetek.contains(QString::fromUtf8(SzamlaSzerkeszto::kCsakAnyag)));
    EXPECT_EQ(sz->tetelek()[0].cikkszam, QStringLiteral("ABLAK"));
    EXPECT_DOUBLE_EQ(sz->tetelek()[0].egysegar, 500);
}

// Only this family prices a line from the part picked onto it also when its sale price is 0;
// the others keep the line's price then. A typed list price of 0 is a price of 0 too.
TEST_F(FadTest, a_part_sold_at_zero_picked_onto_a_filled_line_makes_it_free_only_here)
{
    db().exec(QStringLiteral(
        "INSERT INTO cikktorzs (KOD, NEV, AFA, KESZLET, ELADAR, EGYSEGAR, MEGYSEG, TIPUS) "
        "VALUES ('INGYEN', 'Ajándék', '27', 5, 0, 50, 'db', 'C')"));
    struct Eset {
        const SzamlaCsalad* cs;
        double ar; ///< the line's unit price after the second pick
    };
    // In each case FEK is picked first and then INGYEN, whose sale price is 0. Only the
    // reverse-charge family drops the line to 0, while the other two keep the price their first
    // pick gave.
    const Eset esetek[] = {{&fad(), 0}, {&SzamlaCsalad::belfoldi(), 1800},
                           {&SzamlaCsalad::devizas(), 2000}};
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.cs->fajta.toStdString());
        auto sz = SzamlaLista(db(), b, *e.cs).uj(QDate(2024, 3, 5));
        sz->vevoValasztas(vevoSor("00001"));
        // A rate of 1 keeps the foreign-currency prices in the same units as the others.
        sz->fej().arfolyam = 1;
        sz->kitoltes();
        ASSERT_TRUE(sz->tetelValasztas(0, katalogus("FEK")));
        ASSERT_NE(sz->tetelek()[0].egysegar, 0);

        ASSERT_TRUE(sz->tetelValasztas(0, katalogus("INGYEN")));

        EXPECT_EQ(sz->tetelek()[0].cikkszam, QStringLiteral("INGYEN"));
        EXPECT_DOUBLE_EQ(sz->tetelek()[0].egysegar, e.ar);
        sz->megszakitas();
    }

    auto sz = uj();
    sz->tetelValasztas(0, katalogus("FEK"));
    ASSERT_TRUE(beir(*sz, "LISTAAR", "0"));
    EXPECT_DOUBLE_EQ(sz->tetelek()[0].egysegar, 0);
    sz->tetelValasztas(1, katalogus("FEK"));
    sz->tetelValasztas(1, katalogus("INGYEN"));

    ASSERT_TRUE(sz->ok());

    for (const SzamlaTetel& t : fadTar().tetelek(sz->fej().kod))
        EXPECT_DOUBLE_EQ(t.egysegar, 0) << t.cikkszam.toStdString();
    EXPECT_DOUBLE_EQ(fadTar().fej(sz->fej().id)->szamlft, 0);
}

// A scan fills the fields the barcode entry names; the notes are not among them.
TEST_F(FadTest, a_scanned_part_brings_no_notes_and_a_picked_one_fills_the_empty_ones)
{
    auto sz = uj();
    sz->tetelek()[2].megjegyzes = QStringLiteral("saját");

    ASSERT_TRUE(sz->vonalkodBevitel(0, QStringLiteral("5901234")));
    ASSERT_TRUE(sz->tetelValasztas(1, katalogus("FEK")));
    ASSERT_TRUE(sz->tetelValasztas(2, katalogus("FEK")));

    const auto megjegyzesek = [&sz](int sor) {
        return QStringList{sz->tetelek()[sor].megjegyzes, sz->tetelek()[sor].megjegyz1};
    };
    EXPECT_EQ(megjegyzesek(0), (QStringList{QString(), QString()}));
    EXPECT_EQ(megjegyzesek(1), (QStringList{QStringLiteral("első"), QStringLiteral("hátsó")}));
    EXPECT_EQ(megjegyzesek(2), (QStringList{QStringLiteral("saját"), QStringLiteral("hátsó")}));
    EXPECT_EQ(sz->tetelek()[0].cikkszam, QStringLiteral("FEK"));
}

// A customer without a payment mode: the reverse-charge invoice takes the customer's mode as
// it is (empty), the foreign-currency one "Készpénz", the domestic one keeps it empty and its
// OK says so. An empty mode is printed blank and reported as "OTHER".
TEST_F(FadTest, a_customer_without_a_payment_mode_gives_the_mode_the_family_says)
{
    jelenthetoElado();
    db().exec(QStringLiteral(
        "INSERT INTO ugyfelek (KOD, NEV1, CIM, IRSZAM, VAROS, R_CIMNEV, FIZMOD, ADOSZAM, "
        "R_IRSZAM, R_VAROS, R_HAZSZAM, ORSZAGKOD) VALUES ('00003', 'Mód Nélküli Kft.', "
        "'Fő utca 3.', '6000', 'Kecskemét', 'Fő', NULL, '12345676-2-13', '6000', 'Kecskemét', "
        "'3', 'HU')"));
    db().exec(QStringLiteral("UPDATE `system` SET devkod = '00007'"));
    struct Eset {
        const SzamlaCsalad* cs;
        const char* fizmod;
        bool figyelmeztet; ///< the OK names the missing mode
    };
    // Customer 00003 has a NULL payment mode, and only the domestic OK warns that it is missing.
    const Eset esetek[] = {{&fad(), "", false},
                           {&SzamlaCsalad::devizas(), "Készpénz", false},
                           {&SzamlaCsalad::belfoldi(), "", true}};
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.cs->fajta.toStdString());
        auto sz = SzamlaLista(db(), b, *e.cs).uj(QDate(2024, 3, 5));
        // The foreign-currency family needs an exchange rate, so it gets 400, and the others get
        // 1.
        sz->fej().arfolyam = e.cs->deviza ? 400 : 1;

        sz->vevoValasztas(vevoSor("00003"));

        EXPECT_EQ(sz->fej().fizmod, QString::fromUtf8(e.fizmod));
        sz->kitoltes();
        ASSERT_TRUE(sz->tetelValasztas(0, katalogus("FEK")));
        // Clears the messages so that only those raised by OK are counted.
        uzenetek.clear();
        ASSERT_TRUE(sz->ok()) << uzenetek.texts().join(u'|').toStdString();
        EXPECT_EQ(uzenetek.contains(QString::fromUtf8(SzamlaSzerkeszto::kNincsFizmod)),
                  e.figyelmeztet);
        EXPECT_EQ(SzamlaTar(db(), *e.cs).fej(sz->fej().id)->fizmod, QString::fromUtf8(e.fizmod));
    }

    // The highest id in mszkifej_fafa is the reverse-charge invoice the loop has just saved.
    const SzamlaFej f = *fadTar().fej(
        ertek(QStringLiteral("SELECT MAX(id) FROM mszkifej_fafa")).toLongLong());
    const auto adat = nav::SzamlaAdatXml(db(), b).epit(f.kod, QStringLiteral("FAD"));
    ASSERT_TRUE(adat.ok) << adat.hiba.toStdString();
    EXPECT_TRUE(nav::SemaValidalo().validal(adat.xml, QStringLiteral(MUHELY_NAV_SCHEMAS)).ervenyes);
    // The empty payment mode is reported as OTHER, and the printout below shows no mode text at
    // all.
    EXPECT_TRUE(adat.xml.contains("<paymentMethod>OTHER</paymentMethod>")) << adat.xml.toStdString();
    const auto nyomat = SzamlaNyomtatas(db(), b).keszit(fad(), f.id, SzamlaNyomtatvany::Mod::Elonezet);
    ASSERT_TRUE(nyomat);
    const QStringList szovegek = nyomtatott::szovegek(*nyomat);
    EXPECT_TRUE(szovegek.contains(f.kodHosszu)) << szovegek.join(u'|').toStdString();
    EXPECT_FALSE(szovegek.contains(QStringLiteral("Készpénz")));
}

TEST_F(FadTest, barcode_takes_the_whole_code_first_then_the_first_code_beginning_with_it)
{
    // a longer code stored before the one it begins with, and a code first in barcode order
    // stored last
    db().exec(QStringLiteral(
        "INSERT INTO cikktorzs (KOD, NEV, AFA, ELADAR, EGYSEGAR, MEGYSEG, TIPUS, VONALKOD) "
        "VALUES ('HOSSZU', 'Hosszabb kódú', '27', 700, 100, 'db', 'C', '59012345')"));
    // Moves FEK to id 1000, so it is stored after HOSSZU and UJ while its barcode still sorts
    // before HOSSZU's.
    db().exec(QStringLiteral("UPDATE cikktorzs SET id = 1000 WHERE KOD = 'FEK'"));
    db().exec(QStringLiteral(
        "INSERT INTO cikktorzs (KOD, NEV, AFA, ELADAR, EGYSEGAR, MEGYSEG, TIPUS, VONALKOD) "
        "VALUES ('UJ', 'Új alkatrész', '27', 800, 100, 'db', 'C', '5900')"));
    struct Eset {
        const char* kod;
        const char* cikkszam; // nullptr: unknown
        bool uzenet = true;   ///< an unknown code is named
    };
    const Eset esetek[] = {{"5901234", "FEK"},       // whole, though a longer code begins so
                           {"59012345", "HOSSZU"},   // whole
                           {"590123", "FEK"},        // beginning: first in barcode order
                           {"590", "UJ"},            // "5900" before "5901234"
                           {"ab-12", "ABLAK"},       // whole, lower case
                           {"ab", "ABLAK"},          // beginning, lower case
                           {"591", nullptr},         // unknown
                           {"59%", nullptr},         // the user's % is a character
                           {"5_0", nullptr},         // and so is _
                           {"", nullptr, false}};    // an empty box does nothing
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.kod);
        auto sz = uj();
        sz->tetelek()[0].nev = QStringLiteral("régi");
        uzenetek.clear();

        const bool talalt = sz->vonalkodBevitel(0, QString::fromLatin1(e.kod));

        EXPECT_EQ(talalt, e.cikkszam != nullptr);
        const SzamlaTetel& t = sz->tetelek()[0];
        if (e.cikkszam) {
            EXPECT_EQ(t.cikkszam, QString::fromLatin1(e.cikkszam));
            // A found part sets the line's quantity to 1 and, in this family, its VAT to 0.
            EXPECT_DOUBLE_EQ(t.keszlet, 1);
            EXPECT_DOUBLE_EQ(t.afa, 0);
            EXPECT_TRUE(uzenetek.texts().isEmpty());
        } else if (e.uzenet) {
            EXPECT_EQ(uzenetek.texts(), QStringList{QStringLiteral("Ismeretlen vonalkód")});
            // An unknown code names itself once and clears the line's name, "régi".
            EXPECT_EQ(t.nev, QString());
        } else {
            EXPECT_TRUE(uzenetek.texts().isEmpty());
            // An empty code leaves the line's name untouched and raises no message.
            EXPECT_EQ(t.nev, QStringLiteral("régi"));
        }
        sz->megszakitas();
    }
}

TEST_F(FadTest, ok_checks_the_customers_address_again_where_the_family_says_so)
{
    // the customer's public place name went missing after the pick
    const QString hianyos = QStringLiteral("Hiányos az ügyfél címadata.");
    struct Eset {
        const SzamlaCsalad* cs;
        int figyelmeztetes; ///< address warnings at OK
    };
    // Only the reverse-charge family checks the address again at OK, and it warns once.
    const Eset esetek[] = {{&SzamlaCsalad::belfoldi(), 0}, {&fad(), 1}};
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.cs->fajta.toStdString());
        auto sz = SzamlaLista(db(), b, *e.cs).uj(QDate(2024, 3, 5));
        sz->vevoValasztas(vevoSor("00001"));
        // A single typed line with no part code, so OK has something to save without moving stock.
        sz->tetelek() = {tetel("", 1, 1000, false, 0, 0)};
        db().exec(QStringLiteral("UPDATE ugyfelek SET R_CIMNEV = '' WHERE KOD = '00001'"));
        // Rereads the customer after its street name was emptied in the database.
        sz->vevoBeolvasas();
        uzenetek.clear();

        ASSERT_TRUE(sz->ok()); // a warning only: the invoice is saved

        // This local db hides the fixture method, hence the this->db() below.
        int db = 0;
        for (const QString& u : uzenetek.texts())
            db += u.startsWith(hianyos) ? 1 : 0;
        EXPECT_EQ(db, e.figyelmeztetes);
        // Restores the street name for the next case.
        this->db().exec(QStringLiteral("UPDATE ugyfelek SET R_CIMNEV = 'Fő' WHERE KOD = '00001'"));
    }
}

TEST_F(FadTest, cleared_row_and_zero_vat_give_net_as_gross_and_lines_dated_by_delivery)
{
    auto sz = uj();
    sz->fej().teljDat = QDate(2024, 3, 1);
    sz->tetelValasztas(0, katalogus("FEK"));
    sz->tetelValasztas(1, katalogus("ABLAK"));
    sz->tetelek()[2] = tetel("", 2, 50, false); // a typed line with a rate of its own
    // Clearing row 1 drops ABLAK. The net is FEK's 1700 plus the typed line's 2 × 50, and the
    // typed line's own rate adds no VAT.
    sz->sorTorles(1);
    EXPECT_EQ(sz->tetelek()[1].nev, QString());
    const auto o = sz->osszesites();
    EXPECT_DOUBLE_EQ(o.netto, 1700 + 100);
    EXPECT_DOUBLE_EQ(o.afa, 0);
    EXPECT_DOUBLE_EQ(o.brutto, o.netto);

    ASSERT_TRUE(sz->ok());

    const SzamlaFej f = *fadTar().fej(sz->fej().id);
    EXPECT_DOUBLE_EQ(f.szamlft, 1800);
    EXPECT_DOUBLE_EQ(f.afaErtek, 0);
    const auto sorok = fadTar().tetelek(f.kod);
    // The cleared row is not saved, leaving FEK and the typed line.
    ASSERT_EQ(sorok.size(), 2);
    for (const SzamlaTetel& t : sorok) {
        EXPECT_DOUBLE_EQ(t.afa, 0);
        // Each saved line is dated by the delivery date, 1 March, not the issue date of 5 March.
        EXPECT_EQ(t.datum, QDate(2024, 3, 1));
    }
    // The saved FEK line keeps its list price of 2000 and its 15% discount, so the price can be
    // worked out again.
    EXPECT_DOUBLE_EQ(sorok[0].listaar, 2000);
    EXPECT_DOUBLE_EQ(sorok[0].szazalek1, 15);
}

TEST_F(FadTest, changing_the_payment_mode_dates_the_invoice_today_again)
{
    const QDate ma(2024, 4, 10);
    struct Eset {
        const char* fizmod;
        QDate hatarido;
    };
    // A transfer is due 8 days after the new date, and cash or card is due the same day.
    for (const Eset& e : {Eset{"Átutalás", ma.addDays(8)}, Eset{"Készpénz", ma},
                          Eset{"Bankkártya", ma}}) {
        auto sz = uj();

        sz->fizmodValtas(QString::fromUtf8(e.fizmod), ma);

        EXPECT_EQ(sz->fej().datum, ma);
        EXPECT_EQ(sz->fej().teljDat, ma);
        EXPECT_EQ(sz->fej().fizHat, e.hatarido);
        sz->megszakitas();
    }
}

// Older data stored an empty issue date as a day before 2000: picking the customer dates the
// invoice today, and a transfer is due after the customer's transfer days from then.
TEST_F(FadTest, a_customer_picked_onto_an_invoice_without_a_real_issue_date_dates_it_today)
{
    const QDate ma = QDate::currentDate();
    struct Eset {
        const char* datum; ///< stored `DATUM`
        const char* vevo;
        QDate kelte;
        QDate hatarido;
    };
    // Stored dates of 1899-12-30 and 1999-12-31 are both before 2000, so the invoice is dated
    // today. Customer 00001's transfer makes it due 8 days later, while 00002's is due the same
    // day. A real date of 5 March is kept and is due on 13 March.
    const Eset esetek[] = {
        {"1899-12-30", "00001", ma, ma.addDays(8)},
        {"1999-12-31", "00002", ma, ma},
        {"2024-03-05", "00001", QDate(2024, 3, 5), QDate(2024, 3, 13)},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.datum);
        auto sz = uj();
        // Writes the old date straight into the stored issue, delivery and due dates of the
        // invoice just opened.
        db().exec(QStringLiteral("UPDATE mszkifej_fafa SET DATUM = ?, TELJ_DAT = ?, FIZ_HAT = ? "
                                 "WHERE id = ?"),
                  {QString::fromLatin1(e.datum), QString::fromLatin1(e.datum),
                   QString::fromLatin1(e.datum), sz->fej().id});
        // A second editor opened in "MOD" mode on the stored header, which is where the customer
        // pick redates it.
        SzamlaSzerkeszto tarolt(db(), b, fad(), QStringLiteral("MOD"),
                                *fadTar().fej(sz->fej().id), {});

        tarolt.vevoValasztas(vevoSor(e.vevo));

        EXPECT_EQ(tarolt.fej().datum, e.kelte);
        EXPECT_EQ(tarolt.fej().fizHat, e.hatarido);
        // Cancels the new invoice that the first editor still holds.
        sz->megszakitas();
    }
}

TEST_F(FadTest, stock_is_found_by_the_exact_code_and_moves_at_the_purchase_price)
{
    auto sz = uj();
    sz->tetelValasztas(0, katalogus("FEK"));
    // The line quantity of FEK is 2, so stock drops from 10 to 8 and the stock value from 12000 by
    // 2 × 1200.
    sz->tetelek()[0].keszlet = 2;
    // Lower-case "fek" matches no part, because the stock lookup uses the exact code.
    sz->tetelek()[1] = tetel("fek", 1, 10, true, 5);   // no such part: case counts
    sz->tetelek()[2] = tetel("", 1, 10, true, 5);      // no code: no part at all

    ASSERT_TRUE(sz->ok());

    EXPECT_EQ(keszlet("FEK"), 8);
    EXPECT_DOUBLE_EQ(keszletErtek("FEK"), 12000 - 2 * 1200);
    // FE and OLAJ keep their stock, since no saved line names them exactly.
    EXPECT_EQ(keszlet("FE"), 3);
    EXPECT_EQ(keszlet("OLAJ"), 10);
}

TEST_F(FadTest, typing_in_the_list_finds_numbers_only_in_both_families)
{
    db().exec(QStringLiteral("UPDATE `system` SET devkod = '00007'"));
    for (const SzamlaCsalad* c : {&SzamlaCsalad::fad(), &SzamlaCsalad::devizas()}) {
        SCOPED_TRACE(c->fajta.toStdString());
        auto sz = SzamlaLista(db(), b, *c).uj();
        sz->vevoValasztas(vevoSor("00001"));
        sz->tetelek() = {tetel("", 1, 10, false)};
        // Foreign currency needs a rate, so both families get 400.
        sz->fej().arfolyam = 400;
        ASSERT_TRUE(sz->ok());
        SzamlaLista lista(db(), b, *c);

        // Typing a digit into the list searches invoice numbers and returns the typed text.
        EXPECT_EQ(lista.gepeles(QString(), u'2'), QStringLiteral("2"));
        // the customer's name is not looked up
        EXPECT_EQ(lista.gepeles(QString(), u'k'), QString());
    }
}

TEST_F(FadTest, the_invoice_data_marks_every_line_as_domestic_reverse_charge_and_is_valid)
{
    jelenthetoElado();
    auto sz = uj();
    sz->tetelValasztas(0, katalogus("FEK"));
    sz->tetelValasztas(1, katalogus("ABLAK"));
    ASSERT_TRUE(sz->ok());

    const auto e = nav::SzamlaAdatXml(db(), b).epit(sz->fej().kod, QStringLiteral("FAD"));

    ASSERT_TRUE(e.ok) << e.hiba.toStdString();
    const auto v = nav::SemaValidalo().validal(e.xml, QStringLiteral(MUHELY_NAV_SCHEMAS));
    EXPECT_TRUE(v.ervenyes) << e.xml.toStdString();
    // Each of the two saved lines and the summary carries the domestic reverse-charge flag.
    EXPECT_EQ(e.xml.count("<vatDomesticReverseCharge>true</vatDomesticReverseCharge>"), 3)
        << e.xml.toStdString(); // two lines and the summary
    // The invoice's VAT in forints is 0.
    EXPECT_DOUBLE_EQ(e.afa_ertek_ft, 0);
}

} // namespace
