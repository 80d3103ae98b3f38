// Foreign-currency invoices: numbering, prices by the rate, forint amounts, the currency
// checks of the OK, stock, and the invoice data the tax authority gets.
#include "SzamlaTesztAlap.h"

#include "invoicing/SzamlaLista.h"
#include "invoicing/SzamlaListaModell.h"
#include "invoicing/SzamlaNyomtatvany.h"
#include "invoicing/SzamlaStorno.h"
#include "invoicing/SzamlaSzerkeszto.h"
#include "nav/SemaValidalo.h"
#include "nav/SzamlaAdatXml.h"
#include "shell/SemaFrissites.h"

#include <QRegularExpression>
#include <QTemporaryDir>

// report_files.h repeats the fixture's PrintTo, so only its reader is declared here
namespace reportfiles {
// Each returned string is one page's text; nyomtatas joins them with form feeds, so a phrase
// searched without a form feed in it is found only within a single page.
QStringList pdfPages(const QString& path);
}

using namespace invoicing;

namespace {

/// The texts of every element `nev` of an invoice data XML, in order, trimmed.
QStringList elemek(const QByteArray& xml, const char* nev)
{
    QStringList out;
    // Only an element with no attributes and no child elements is matched, since the capture stops
    // at the first '<'; for example "<lineNetAmount>47.14</lineNetAmount>" yields "47.14". The
    // name goes into the pattern unescaped, so callers pass plain tag names.
    const QRegularExpression minta(QStringLiteral("<%1>([^<]*)</%1>").arg(QLatin1String(nev)));
    for (auto it = minta.globalMatch(QString::fromUtf8(xml)); it.hasNext();)
        out << it.next().captured(1).trimmed();
    return out;
}

// Builds on the base fixture's database, then sets the currency invoice counter and adds three
// catalogue items whose numbers the tests trace. FEK sells at 20000, costs 12000 and holds 10
// pieces worth 120000. KONYV is at 0 % VAT. INGYEN has no sale price.
class DevizasTest : public SzamlaTesztAlap {
protected:
    DevizasTest()
    {
        b.nullkulcs_ertelmezes = QStringLiteral("AAMX");
        // With devkod at 00007, the first currency invoice saved in a test is numbered 00008.
        db().exec(QStringLiteral("UPDATE `system` SET devkod = '00007'"));
        db().exec(QStringLiteral(
            "INSERT INTO cikktorzs (KOD, NEV, AFA, KESZLET, ERTEK, ELADAR, EGYSEGAR, MEGYSEG, "
            "ITJSZTJ) VALUES ('FEK', 'Fékbetét', '27', 10, 120000, 20000, 12000, 'db', '8708'),"
            "('KONYV', 'Szervizkönyv', '0', 4, 400, 1000, 100, 'db', '4901'),"
            "('INGYEN', 'Minta', '27', 3, 30, 0, 10, 'db', '')"));
    }

    const SzamlaCsalad& dev() const { return SzamlaCsalad::devizas(); }
    // A new store is built on every call, over the same database the editors write.
    SzamlaTar devTar() { return SzamlaTar(db(), dev()); }

    /// "Új" of the list: the placeholder with the family's defaults, in an editor.
    std::unique_ptr<SzamlaSzerkeszto> uj(const QDate& nap = QDate(2024, 3, 5))
    {
        SzamlaLista lista(db(), b, dev());
        // The new invoice's header is stored at once under a placeholder code starting with 9999-.
        // Tests read it by id before ok() and, after a refused ok(), find it still under
        // 9999-00001.
        auto sz = lista.uj(nap);
        // The customer is chosen before kitoltes fills in the family's defaults. The reporting
        // tests pick customer 00001 afterwards.
        sz->vevoValasztas(vevoSor("00002"));
        sz->kitoltes();
        return sz;
    }
    int devFejek()
    {
        // Counts only numbered headers, leaving out placeholders, so a refused ok() must leave
        // this count unchanged.
        return ertek(QStringLiteral("SELECT COUNT(*) FROM mszkifej_valuta WHERE KOD NOT LIKE "
                                    "'9999-%'"))
            .toInt();
    }
    int devTetelek() { return ertek(QStringLiteral("SELECT COUNT(*) FROM mktet_valuta")).toInt(); }
    /// The seller, the first customer's country and the VAT keys an invoice's data needs.
    void jelenthetoBeallitasok()
    {
        jelenthetoElado();
        // Overrides the value the constructor set, for the tests that build invoice data.
        b.nullkulcs_ertelmezes = QStringLiteral("AAM");
    }
};

TEST_F(DevizasTest, new_invoice_starts_in_euro_by_transfer_without_stock_and_numbers_from_devkod)
{
    struct Eset {
        const char* telephely;
        const char* kodHosszu;
    };
    // The second case gets 00009 because the first case's ok() already advanced devkod to 00008.
    // The site code T1 is appended after "/DEV".
    for (const Eset e : {Eset{"", "2024-00008/DEV"}, Eset{"T1", "2024-00009/DEV/T1"}}) {
        b.telephely_kod = QString::fromLatin1(e.telephely);
        auto sz = uj();
        const SzamlaFej uj = *devTar().fej(sz->fej().id);
        EXPECT_EQ(uj.fizmod, QStringLiteral("Átutalás"));
        EXPECT_EQ(uj.devizakod, QStringLiteral("EUR"));
        EXPECT_EQ(uj.nyelv, QStringLiteral("Angol"));
        // The default rate is 1, so every test sets a real rate before picking an item.
        EXPECT_EQ(uj.arfolyam, 1);
        EXPECT_FALSE(uj.egyedivevo);
        sz->fej().arfolyam = 400;
        sz->tetelValasztas(0, katalogus("FEK"));

        ASSERT_TRUE(sz->ok());

        const SzamlaFej f = *devTar().fej(sz->fej().id);
        EXPECT_EQ(f.kodHosszu, QString::fromLatin1(e.kodHosszu));
        // The short code is the first ten characters of the long one, e.g. "2024-00009" of
        // "2024-00009/DEV/T1". The counter then holds the part after "2024-".
        EXPECT_EQ(f.kod, f.kodHosszu.left(10));
        EXPECT_EQ(szamlalo("devkod"), f.kod.mid(5));
        EXPECT_EQ(szamlalo(), QStringLiteral("00041")); // the domestic counter is not touched
    }
}

TEST_F(DevizasTest, counter_is_read_as_a_number_and_a_bad_one_stops_the_ok_with_nothing_used)
{
    struct Eset {
        const char* szamlalo;
        const char* kod; // nullptr: refused
    };
    // Each counter is read as a number, incremented and padded to five digits: "12" gives 00013,
    // and an empty counter gives 00001. The cases "99999" and "9x" are refused.
    const Eset esetek[] = {{"00007", "2024-00008"}, {"91234", "2024-91235"},
                           {"12", "2024-00013"},    {"99999", nullptr},
                           {"9x", nullptr},         {"", "2024-00001"}};
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.szamlalo);
        // Every case resets the counter, so the cases do not depend on each other.
        db().exec(QStringLiteral("UPDATE `system` SET devkod = ?"),
                  {QString::fromLatin1(e.szamlalo)});
        const int elotte = devFejek();
        auto sz = uj();
        sz->fej().arfolyam = 400;
        sz->tetelValasztas(0, katalogus("FEK"));

        const bool ok = sz->ok();

        EXPECT_EQ(ok, e.kod != nullptr);
        if (e.kod) {
            EXPECT_EQ(devTar().fej(sz->fej().id)->kod, QString::fromLatin1(e.kod));
            EXPECT_EQ(szamlalo("devkod"), QString::fromLatin1(e.kod).mid(5));
        } else {
            EXPECT_EQ(szamlalo("devkod"), QString::fromLatin1(e.szamlalo));
            EXPECT_EQ(devFejek(), elotte);
            // A refused save must also leave no item rows under any placeholder code.
            EXPECT_EQ(ertek(QStringLiteral("SELECT COUNT(*) FROM mktet_valuta WHERE KOD LIKE "
                                           "'9999-%'")).toInt(), 0);
            sz->megszakitas();
        }
    }
}

TEST_F(DevizasTest, picked_prices_are_converted_once_by_the_rate_and_zero_rates_get_their_meaning)
{
    struct Eset {
        const char* kod;
        bool anyag;
        double arfolyam;
        int kedvezmeny;
        double ar;
        double mennyiseg;
        const char* rakkod;
    };
    const Eset esetek[] = {
        {"FEK", true, 400, 10, 45, 1, ""},       // 20000 / 100 x 90 / 400
        {"FEK", true, 1, 10, 18000, 1, ""},
        {"KONYV", true, 250, 0, 4, 1, "AAMX"},   // the meaning whole, as the line keeps it
        {"INGYEN", true, 400, 0, 7.5, 1, ""},    // no sale price: the line keeps its price
        {"SZURO", false, 400, 0, 20, 1, ""},     // labour at quantity 1, not its norm time
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.kod);
        auto sz = uj();
        sz->fej().arfolyam = e.arfolyam;
        sz->fej().kedvezmeny = e.kedvezmeny;
        // The line's price is preset to 7.5 so the INGYEN case can show that a zero sale price
        // leaves the existing price in place.
        sz->tetelek()[0].egysegar = 7.5;

        sz->tetelValasztas(0, katalogus(e.kod, e.anyag));

        const SzamlaTetel& t = sz->tetelek()[0];
        EXPECT_DOUBLE_EQ(t.egysegar, e.ar);
        EXPECT_DOUBLE_EQ(t.keszlet, e.mennyiseg);
        EXPECT_EQ(t.rakkod, QString::fromLatin1(e.rakkod));
        sz->fej().arfolyam = 2; // a later rate does not touch the price on the invoice
        // Recalculating after the rate change must not reprice lines already picked.
        sz->osszesites();
        EXPECT_DOUBLE_EQ(sz->tetelek()[0].egysegar, e.ar);
        sz->megszakitas();
    }
}

TEST_F(DevizasTest, a_changed_line_discount_reprices_in_the_currency)
{
    auto sz = uj();
    sz->fej().arfolyam = 400;
    sz->tetelValasztas(0, katalogus("FEK"));

    ASSERT_TRUE(sz->tetelMezoBeallitas(0, QStringLiteral("KEDVEZMENY"), QStringLiteral("20")));
    // ujraarazas applies the changed discount. FEK's price goes from 45 at 10 % to 40 at 20 %.
    EXPECT_TRUE(sz->ujraarazas(0));

    EXPECT_DOUBLE_EQ(sz->tetelek()[0].egysegar, 40); // 20000 / 100 x 80 / 400
}

TEST_F(DevizasTest, a_line_set_to_zero_rate_takes_the_meaning_and_keeps_it_stored)
{
    auto sz = uj();
    sz->fej().arfolyam = 400;
    sz->tetelValasztas(0, katalogus("FEK"));

    // Setting the VAT to 0 fills rakkod with the fixture's value. The code typed afterwards
    // overrides it and is stored upper-cased, as the read-back of the saved rows shows.
    ASSERT_TRUE(sz->tetelMezoBeallitas(0, QStringLiteral("AFA"), QStringLiteral("0")));
    EXPECT_EQ(sz->tetelek()[0].rakkod, QStringLiteral("AAMX"));
    ASSERT_TRUE(sz->tetelMezoBeallitas(0, QStringLiteral("RAKKOD"), QStringLiteral("tam")));
    ASSERT_TRUE(sz->ok());

    EXPECT_EQ(devTar().tetelek(sz->fej().kod).value(0).rakkod, QStringLiteral("TAM"));
}

TEST_F(DevizasTest, forint_amounts_follow_the_rate_and_the_reporting_rule_reads_them)
{
    struct Eset {
        double ar; // one line at 27 % in euro, rate 400
        const char* jel;
    };
    // 81 EUR of VAT is 32 400 Ft; 270 EUR is 108 000 Ft, over the limit of the date
    for (const Eset e : {Eset{300, ""}, Eset{1000, "B"}}) {
        // The first case is 300 EUR net, 120000 Ft, and the second is 1000 EUR, 400000 Ft. Only
        // the second is flagged "B".
        auto sz = uj(QDate(2020, 12, 31));
        sz->fej().arfolyam = 400;
        sz->tetelek() = {tetel("", 1, e.ar, false)};

        ASSERT_TRUE(sz->ok());

        const SzamlaFej f = *devTar().fej(sz->fej().id);
        // szamlft keeps the net in the currency. forintok multiplies it by the stored rate.
        EXPECT_DOUBLE_EQ(f.szamlft, e.ar);
        EXPECT_DOUBLE_EQ(devTar().forintok(f).netto, e.ar * 400);
        EXPECT_NEAR(devTar().forintok(f).afa, e.ar * 0.27 * 400, 1e-6);
        EXPECT_EQ(f.onlineBekuldendo, QString::fromLatin1(e.jel));
    }
}

TEST_F(DevizasTest, the_lists_show_the_currency_amounts_and_their_forints)
{
    auto sz = uj();
    sz->fej().arfolyam = 400;
    // Two pieces at 50 give 100 EUR net. At rate 400 that is 40000 Ft, and 27 EUR of VAT is 10800
    // Ft.
    sz->tetelek()[0] = tetel("", 2, 50, false);
    ASSERT_TRUE(sz->ok());
    SzamlaLista lista(db(), b, dev());
    // Looks up a column by its field name and returns row 0's value. A missing column yields an
    // invalid QVariant, which fails the comparison instead of crashing.
    const auto ertek = [&lista](const QList<ListaOszlop>& oszlopok, const char* mezo) {
        SzamlaListaModell m(lista.fejek(), oszlopok);
        for (int i = 0; i < m.oszlopok().size(); ++i) {
            if (m.oszlopok()[i].mezo == QLatin1String(mezo))
                return m.ertek(0, i);
        }
        return QVariant();
    };

    EXPECT_EQ(ertek(SzamlaListaModell::szamlazasOszlopok(dev()), "DEVIZAKOD"),
              QStringLiteral("EUR"));
    const auto penzugy = SzamlaListaModell::penzugyiOszlopok(dev());
    EXPECT_DOUBLE_EQ(ertek(penzugy, "SZAMLFT").toDouble(), 100);
    EXPECT_DOUBLE_EQ(ertek(penzugy, "szamlft_ft").toDouble(), 40000);
    EXPECT_DOUBLE_EQ(ertek(penzugy, "afa_ertek_ft").toDouble(), 10800);
    EXPECT_DOUBLE_EQ(ertek(SzamlaListaModell::navOszlopok(dev()), "afa_ertek_ft").toDouble(),
                     10800);
}

TEST_F(DevizasTest, ok_checks_currency_and_rate_with_their_texts)
{
    struct Eset {
        const char* deviza;
        double arfolyam;
        const char* uzenet; // nullptr: none
        bool mentve;
        double mentettArfolyam;
    };
    // HUF at rate 330 is saved at rate 1 with a message. EUR at rate 1 is saved with a warning. A
    // zero or negative rate, or a blank currency, is refused.
    const Eset esetek[] = {
        {"HUF", 330, SzamlaSzerkeszto::kForintArfolyam, true, 1},
        {"Ft", 1, nullptr, true, 1},
        {"EUR", 1, SzamlaSzerkeszto::kDevizaArfolyamEgy, true, 1},
        {"EUR", 392.5, nullptr, true, 392.5},
        {"EUR", 0, SzamlaSzerkeszto::kDevizaArfolyamNulla, false, 0},
        {"CHF", -3, SzamlaSzerkeszto::kDevizaArfolyamNulla, false, 0},
        {" ", 400, SzamlaSzerkeszto::kNincsDeviza, false, 0},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(std::string(e.deviza) + " " + std::to_string(e.arfolyam));
        auto sz = uj();
        sz->fej().devizakod = QString::fromLatin1(e.deviza);
        sz->fej().arfolyam = e.arfolyam;
        sz->tetelek()[0] = tetel("", 1, 10, false);
        const QString kod = szamlalo("devkod");
        uzenetek.clear();

        EXPECT_EQ(sz->ok(), e.mentve);

        // Each of the four texts is checked both ways, so a message shown where none was expected
        // fails too.
        for (const char* szoveg : {SzamlaSzerkeszto::kForintArfolyam,
                                   SzamlaSzerkeszto::kDevizaArfolyamEgy,
                                   SzamlaSzerkeszto::kDevizaArfolyamNulla,
                                   SzamlaSzerkeszto::kNincsDeviza}) {
            const bool vart = e.uzenet && std::string(szoveg) == e.uzenet;
            EXPECT_EQ(uzenetek.contains(QString::fromUtf8(szoveg)), vart) << szoveg;
        }
        if (e.mentve) {
            EXPECT_EQ(devTar().fej(sz->fej().id)->arfolyam, e.mentettArfolyam);
        } else {
            // On refusal the counter is unchanged and the header keeps its placeholder code.
            EXPECT_EQ(szamlalo("devkod"), kod);
            EXPECT_EQ(devTar().fej(sz->fej().id)->kod, QStringLiteral("9999-00001"));
            sz->megszakitas();
        }
    }
}

TEST_F(DevizasTest, stock_moves_at_the_purchase_price_both_ways_and_a_refused_save_moves_none)
{
    auto sz = uj();
    sz->fej().arfolyam = 400;
    sz->fej().egyedivevo = true;
    sz->tetelValasztas(0, katalogus("FEK"));
    sz->tetelek()[0].keszlet = 2;
    ASSERT_TRUE(sz->ok());
    // Stock leaves at the 12000 purchase price, not the 20000 sale price. Two pieces take 24000
    // off the 120000 value.
    EXPECT_EQ(keszlet("FEK"), 8);
    EXPECT_DOUBLE_EQ(keszletErtek("FEK"), 120000 - 2 * 12000);

    // modified to one piece: the two come back at the purchase price, one goes out again
    SzamlaSzerkeszto mod(db(), b, dev(), QStringLiteral("MOD"), *devTar().fej(sz->fej().id),
                         devTar().tetelek(sz->fej().kod));
    // The modification returns both pieces at 12000 and issues one again. That leaves 9 pieces
    // worth 108000.
    mod.tetelek()[0].keszlet = 1;
    ASSERT_TRUE(mod.ok());
    EXPECT_EQ(keszlet("FEK"), 9);
    EXPECT_DOUBLE_EQ(keszletErtek("FEK"), 120000 - 12000);

    // the item rows fail after the header and the stock return were written: all rolls back
    db().exec(
        QStringLiteral("ALTER TABLE mktet_valuta ADD CONSTRAINT kevés CHECK (KESZLET < 100)"));
    // The new CHECK lets the 500-piece item row fail after the header and the stock return were
    // written. Stock, item rows and the note must all stay as the previous save left them.
    SzamlaSzerkeszto rossz(db(), b, dev(), QStringLiteral("MOD"), *devTar().fej(sz->fej().id),
                           devTar().tetelek(sz->fej().kod));
    rossz.tetelek()[0].keszlet = 500;
    rossz.fej().megjegyzes = QStringLiteral("nem marad meg");
    EXPECT_FALSE(rossz.ok());
    EXPECT_EQ(keszlet("FEK"), 9);
    EXPECT_DOUBLE_EQ(keszletErtek("FEK"), 120000 - 12000);
    EXPECT_EQ(devTar().tetelek(sz->fej().kod).value(0).keszlet, 1);
    EXPECT_EQ(devTar().fej(sz->fej().id)->megjegyzes, QString());
}

TEST_F(DevizasTest, zero_quantity_rows_stay_in_the_editor_until_ok)
{
    auto sz = uj();
    sz->fej().arfolyam = 400;
    // Picking into row 3 leaves rows 0 to 2 empty with zero quantity. Recalculating does not
    // remove them, but ok() drops them before saving, so one row is stored and the editor then
    // shows one.
    sz->tetelValasztas(3, katalogus("FEK"));
    const int sorok = sz->tetelSorok();
    sz->osszesites();
    EXPECT_EQ(sz->tetelSorok(), sorok);

    ASSERT_TRUE(sz->ok());

    EXPECT_EQ(sz->tetelSorok(), 1);
    EXPECT_EQ(devTetelek(), 1);
}

TEST_F(DevizasTest, the_invoice_data_of_a_euro_invoice_is_valid_and_carries_currency_and_forints)
{
    jelenthetoBeallitasok();
    auto sz = uj();
    // Customer 00001 replaces the one uj() chose, because the reporting settings give its country.
    sz->vevoValasztas(vevoSor("00001"));
    sz->fej().arfolyam = 400;
    sz->tetelValasztas(0, katalogus("FEK"));
    // The second line is KONYV at 0 %, so only FEK's 50 EUR at 27 % contributes VAT.
    sz->tetelValasztas(1, katalogus("KONYV"));
    ASSERT_TRUE(sz->ok());

    const auto e = nav::SzamlaAdatXml(db(), b).epit(sz->fej().kod, QStringLiteral("DEV"));

    ASSERT_TRUE(e.ok) << e.hiba.toStdString();
    // The built XML is checked against the schemas under MUHELY_NAV_SCHEMAS. On failure the whole
    // XML is printed.
    const auto v = nav::SemaValidalo().validal(e.xml, QStringLiteral(MUHELY_NAV_SCHEMAS));
    EXPECT_TRUE(v.ervenyes) << e.xml.toStdString();
    EXPECT_TRUE(e.xml.contains("<currencyCode>EUR</currencyCode>"));
    EXPECT_TRUE(e.xml.contains("<exchangeRate>"));
    EXPECT_TRUE(e.xml.contains("<invoiceVatAmountHUF>"));
    EXPECT_DOUBLE_EQ(e.afa_ertek_ft, 50 * 0.27 * 400); // 20000 Ft at 400 Ft/EUR
}

TEST_F(DevizasTest, ok_upper_cases_the_currency_and_refuses_a_code_that_is_not_three_letters)
{
    const struct {
        const char* deviza;
        const char* tarolt; // nullptr: refused
    } esetek[] = {{"eur", "EUR"}, {" chf ", "CHF"}, {"Ft", "Ft"},  {"huf", "huf"},
                  {"EURO", nullptr}, {"E1R", nullptr}, {"€", nullptr}, {"US", nullptr}};
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.deviza);
        auto sz = uj();
        sz->fej().devizakod = QString::fromUtf8(e.deviza);
        // Forint codes get rate 1 and the others 400, so no rate message interferes with the
        // currency check.
        sz->fej().arfolyam = sz->fej().forintos() ? 1 : 400;
        sz->tetelek()[0] = tetel("", 1, 10, false);
        const QString kod = szamlalo("devkod");
        uzenetek.clear();

        EXPECT_EQ(sz->ok(), e.tarolt != nullptr);

        EXPECT_EQ(uzenetek.contains(QString::fromUtf8(SzamlaSzerkeszto::kHibasDeviza)),
                  e.tarolt == nullptr);
        if (e.tarolt) {
            EXPECT_EQ(devTar().fej(sz->fej().id)->devizakod, QString::fromLatin1(e.tarolt));
        } else {
            EXPECT_EQ(szamlalo("devkod"), kod);
            sz->megszakitas();
        }
    }
}

} // namespace

namespace {

TEST_F(DevizasTest, a_copy_keeps_the_mediated_service_warning_and_is_open_as_its_family_says)
{
    struct Eset {
        const SzamlaCsalad* cs;
        const char* lezarva;
        bool potlNkell;
    };
    // In the currency family the copy gets LEZARVA "-" and keeps POTL_NKELL. In the domestic
    // family the copy gets an empty LEZARVA and POTL_NKELL false.
    for (const Eset& e : {Eset{&SzamlaCsalad::devizas(), "-", true},
                          Eset{&SzamlaCsalad::belfoldi(), "", false}}) {
        SCOPED_TRACE(e.cs->fajta.toStdString());
        SzamlaLista lista(db(), b, *e.cs);
        auto minta = lista.uj(QDate(2024, 3, 5));
        minta->vevoValasztas(vevoSor("00002"));
        minta->fej().arfolyam = 400;
        minta->tetelek() = {tetel("", 1, 10, false)};
        ASSERT_TRUE(minta->ok());
        // The stored original is marked directly in the family's header table. The list is then
        // refreshed and positioned on it, so ujMasolva copies that row.
        db().exec(QStringLiteral("UPDATE %1 SET POTL_NKELL = 1, LEZARVA = 'L' WHERE id = ?")
                      .arg(e.cs->fejTabla),
                  {minta->fej().id});
        lista.fejek().frissit();
        lista.fejek().ugrasKulcsra(minta->fej().id);

        auto masolat = lista.ujMasolva(QDate(2024, 3, 6));
        ASSERT_TRUE(masolat->ok());

        const SzamlaFej f = *SzamlaTar(db(), *e.cs).fej(masolat->fej().id);
        EXPECT_EQ(f.lezarva, QString::fromLatin1(e.lezarva));
        EXPECT_EQ(f.potlNkell, e.potlNkell);
        EXPECT_NE(f.kod, minta->fej().kod);
    }
}

TEST_F(DevizasTest, the_chassis_and_engine_boxes_add_to_the_note_only_where_the_family_says)
{
    const QVariantMap jarmu = {{QStringLiteral("KOD"), QStringLiteral("ABC-123")},
                               {QStringLiteral("GYARTMANY"), QStringLiteral("Opel")},
                               {QStringLiteral("NEV"), QStringLiteral("Astra")},
                               {QStringLiteral("ALVAZSZAM"), QStringLiteral("W0L1")},
                               {QStringLiteral("MOTORSZAM"), QStringLiteral("Z16")}};
    struct Eset {
        const SzamlaCsalad* cs;
        const char* megjegyzes;
    };
    for (const Eset& e : {Eset{&SzamlaCsalad::devizas(), "régi"},
                          Eset{&SzamlaCsalad::belfoldi(),
                               "régi Alvázszám: W0L1 Motorszám: Z16"}}) {
        SCOPED_TRACE(e.cs->fajta.toStdString());
        auto sz = SzamlaLista(db(), b, *e.cs).uj(QDate(2024, 3, 5));
        sz->fej().megjegyzes = QStringLiteral("régi");

        // In both families the plate and model name fill the header. Only the domestic family
        // appends the chassis and engine numbers to the existing note, after a space.
        sz->jarmuValasztas(jarmu, true, true);

        EXPECT_EQ(sz->fej().rendszam, QStringLiteral("ABC-123"));
        EXPECT_EQ(sz->fej().tipus, QStringLiteral("Astra"));
        EXPECT_EQ(sz->fej().megjegyzes, QString::fromUtf8(e.megjegyzes));
        sz->megszakitas();
    }
}

/// A closed euro invoice at 392,45 Ft/EUR of two parts at 27 %, one sold by a fraction: the
/// amounts that used to contradict each other on paper and in the invoice data.
class DevizasKerekitesTest : public DevizasTest {
protected:
    // Sets the work directory to the temporary folder, so printed PDFs land in its szamlak
    // subfolder for nyomtatas to read.
    DevizasKerekitesTest()
    {
        jelenthetoBeallitasok();
        b.munkakonyvtar = m_mappa.path();
    }

    /// The closed invoice or storno `id` printed for the first time: its PDF's text.
    QString nyomtatas(qlonglong id)
    {
        // The invoice is closed before printing, because the method prints only closed invoices or
        // stornos.
        devTar().mezokIras(id, {{QStringLiteral("LEZARVA"), QStringLiteral("L")}});
        // a print that reached the printer writes the invoice's PDF
        EXPECT_TRUE(SzamlaNyomtatas(db(), b).nyomtatas(
            dev(), id, SzamlaNyomtatvany::Mod::Nyomtatas,
            [](const platform::report::Document&) { return true; }));
        const SzamlaFej f = *devTar().fej(id);
        // The PDF is named by the invoice's short code followed by "DEV.pdf".
        return reportfiles::pdfPages(m_mappa.filePath(QStringLiteral("szamlak/") + f.kod
                                                      + QStringLiteral("DEV.pdf")))
            .join(u'\f');
    }

    QTemporaryDir m_mappa;
};

TEST_F(DevizasKerekitesTest, editor_header_print_and_invoice_data_add_up_by_one_rule_also_in_storno)
{
    auto sz = uj();
    sz->vevoValasztas(vevoSor("00001"));
    sz->fej().arfolyam = 392.45;
    // Second line: 1.2 × 30.58 = 36.696 rounds to 36.70, and its VAT of 9.909 rounds to 9.91.
    // First line: 47.14 net with 12.7278 VAT rounding to 12.73. Totals are the sums of the rounded
    // lines: 83.84, 22.64 and 106.48.
    sz->tetelek() = {tetel("FBT-0451", 1, 47.14, true), tetel("M-FEK", 1.2, 30.58, true)};
    for (SzamlaTetel& t : sz->tetelek())
        t.megyseg = QStringLiteral("db");

    // the editor: lines to the cent, totals their sums, forints per rate
    const auto o = sz->osszesites();
    EXPECT_DOUBLE_EQ(sz->tetelek()[1].ertek(), 36.70);
    EXPECT_DOUBLE_EQ(sz->tetelek()[1].afaertek(), 9.91);
    EXPECT_DOUBLE_EQ(o.netto, 83.84);
    EXPECT_DOUBLE_EQ(o.afa, 22.64);
    EXPECT_DOUBLE_EQ(o.brutto, 106.48);
    // Net forints are each line at the rate, rounded, then summed: 47.14 × 392.45 gives 18500.09
    // and 36.70 × 392.45 gives 14402.92, together 32903.01. VAT gives 4995.89 + 3889.18 = 8885.07.
    EXPECT_DOUBLE_EQ(o.nettoFt, 32903.01);
    EXPECT_DOUBLE_EQ(o.afaFt, 8885.07);
    ASSERT_TRUE(sz->ok());
    const SzamlaFej eredeti = *devTar().fej(sz->fej().id);

    struct Eset {
        const char* mi;
        double elojel;
    };
    for (const Eset& e : {Eset{"invoice", 1}, Eset{"storno", -1}}) {
        SCOPED_TRACE(e.mi);
        SzamlaFej f = eredeti;
        // The storno is built and saved as a new invoice. From here f is that storno's header, and
        // every amount is expected with its sign flipped.
        if (e.elojel < 0) {
            SzamlaStorno storno(db(), b, dev());
            const auto s = storno.sztorno(*devTar().fej(eredeti.id), QDate(2024, 3, 6));
            ASSERT_TRUE(s) << uzenetek.texts().join(u'|').toStdString();
            const auto mentett = storno.mentes(*s, QDate(2024, 3, 6));
            ASSERT_TRUE(mentett) << uzenetek.texts().join(u'|').toStdString();
            f = *devTar().fej(mentett->id);
        }
        // Prefixes the minus to the whole expected text for the storno. For the print this gives
        // e.g. "-32 903,01 ( HUF )".
        const auto ft = [&e](const char* szam) {
            return (e.elojel < 0 ? QStringLiteral("-") : QString()) + QString::fromLatin1(szam);
        };

        // the stored header
        EXPECT_DOUBLE_EQ(f.szamlft, 83.84 * e.elojel);
        EXPECT_DOUBLE_EQ(f.afaErtek, 22.64 * e.elojel);

        // the invoice data: the lines, the rate and the invoice agree, in euro and in forints
        const auto x = nav::SzamlaAdatXml(db(), b).epit(f.kod, QStringLiteral("DEV"));
        ASSERT_TRUE(x.ok) << x.hiba.toStdString();
        EXPECT_TRUE(nav::SemaValidalo().validal(x.xml, QStringLiteral(MUHELY_NAV_SCHEMAS)).ervenyes)
            << x.xml.toStdString();
        // Line amounts are compared in document order, the first line before the second.
        EXPECT_EQ(elemek(x.xml, "lineNetAmount"), QStringList({ft("47.14"), ft("36.70")}));
        EXPECT_EQ(elemek(x.xml, "lineVatAmount"), QStringList({ft("12.73"), ft("9.91")}));
        EXPECT_EQ(elemek(x.xml, "lineNetAmountHUF"),
                  QStringList({ft("18500.09"), ft("14402.92")}));
        EXPECT_EQ(elemek(x.xml, "lineVatAmountHUF"), QStringList({ft("4995.89"), ft("3889.18")}));
        EXPECT_EQ(elemek(x.xml, "vatRateNetAmount"), QStringList{ft("83.84")});
        EXPECT_EQ(elemek(x.xml, "vatRateVatAmount"), QStringList{ft("22.64")});
        EXPECT_EQ(elemek(x.xml, "vatRateNetAmountHUF"), QStringList{ft("32903.01")});
        EXPECT_EQ(elemek(x.xml, "vatRateVatAmountHUF"), QStringList{ft("8885.07")});
        EXPECT_EQ(elemek(x.xml, "invoiceNetAmount"), QStringList{ft("83.84")});
        EXPECT_EQ(elemek(x.xml, "invoiceVatAmount"), QStringList{ft("22.64")});
        EXPECT_EQ(elemek(x.xml, "invoiceNetAmountHUF"), QStringList{ft("32903.01")});
        EXPECT_EQ(elemek(x.xml, "invoiceVatAmountHUF"), QStringList{ft("8885.07")});
        EXPECT_DOUBLE_EQ(x.afa_ertek_ft, 8885.07 * e.elojel);

        // the paper says the same
        const QString pdf = nyomtatas(f.id);
        // 46,61 is the second line's gross, 36.70 + 9.91. 41 788,08 is the forint gross, 32903.01
        // + 8885.07.
        for (const char* resz : {"36,70", "9,91", "46,61", "83,84 ( EUR )", "22,64 ( EUR )",
                                 "106,48 ( EUR )", "32 903,01 ( HUF )", "8 885,07 ( HUF )",
                                 "41 788,08 ( HUF )"})
            EXPECT_TRUE(pdf.contains(ft(resz))) << resz << "\n" << pdf.toStdString();
        // None of these figures may appear anywhere on the paper.
        for (const char* nincs : {"36,69", "106,47", "22,63", "8 881,14", "32 899,08"})
            EXPECT_FALSE(pdf.contains(QString::fromLatin1(nincs))) << nincs;
        // The gross amount in words. For the storno the minus is written before both the whole
        // part and the hundredths.
        const QString szavak =
            e.elojel > 0
                ? QStringLiteral("azaz EGYSZÁZHAT egész NEGYVENNYOLC század ( EUR )")
                : QStringLiteral("azaz MINUSZEGYSZÁZHAT egész MINUSZNEGYVENNYOLC század ( EUR )");
        EXPECT_TRUE(pdf.contains(szavak)) << pdf.toStdString();
    }
}

TEST_F(DevizasKerekitesTest, a_converted_unit_price_is_to_the_cent_in_the_editor_print_and_data)
{
    db().exec(QStringLiteral(
        "INSERT INTO cikktorzs (KOD, NEV, AFA, KESZLET, ERTEK, ELADAR, EGYSEGAR, MEGYSEG, "
        "ITJSZTJ) VALUES ('ALK', 'Alkatrész', '27', 10, 10000, 4900, 1000, 'db', '8708')"));
    auto sz = uj();
    sz->vevoValasztas(vevoSor("00001"));
    sz->fej().arfolyam = 392.45;

    ASSERT_TRUE(sz->tetelValasztas(0, katalogus("ALK")));
    // The quantity is set after the price was picked, so the line value is 2 × 12.49 = 24.98. The
    // unrounded 12.4857 would give 24.97, which the print must not show.
    ASSERT_TRUE(sz->tetelMezoBeallitas(0, QStringLiteral("KESZLET"), QStringLiteral("2")));

    // the editor: 4 900 Ft / 392,45 = 12,4857 EUR is priced 12,49
    EXPECT_DOUBLE_EQ(sz->tetelek()[0].egysegar, 12.49);
    EXPECT_DOUBLE_EQ(sz->tetelek()[0].ertek(), 24.98);
    ASSERT_TRUE(sz->ok());
    const SzamlaFej f = *devTar().fej(sz->fej().id);
    // the invoice data
    const auto x = nav::SzamlaAdatXml(db(), b).epit(f.kod, QStringLiteral("DEV"));
    ASSERT_TRUE(x.ok) << x.hiba.toStdString();
    EXPECT_EQ(elemek(x.xml, "unitPrice"), QStringList{QStringLiteral("12.49")});
    EXPECT_EQ(elemek(x.xml, "lineNetAmount"), QStringList{QStringLiteral("24.98")});
    // the paper
    const QString pdf = nyomtatas(f.id);
    for (const char* resz : {"12,49", "24,98"})
        EXPECT_TRUE(pdf.contains(QString::fromLatin1(resz))) << resz << "\n" << pdf.toStdString();
    EXPECT_FALSE(pdf.contains(QStringLiteral("24,97")));
}

} // namespace
