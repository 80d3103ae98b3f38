/*
 * Tests the printed forms of the documents: receipts, delivery notes, quotes, work sheets and the
 * cash-out voucher. Each test stores a document through the fixture's editor path and reads it
 * back as `NyomtatasiAdatok`. It then builds a form from that data and the settings held in `b`,
 * and flattens the pages with `szovegek` into a list of strings. The checks look for whole strings
 * in that list, so expected texts must match a printed item exactly, spaces included. Every form
 * is built with the same print time, which keeps the timestamp texts comparable.
 */
#include "DokumentumTesztAlap.h"

#include "documents/AjanlatNyomtatvany.h"
#include "documents/BevetelNyomtatvany.h"
#include "documents/BizonylatNyomtatas.h"
#include "documents/KiadasiPenztarbizonylat.h"
#include "documents/MunkalapNyomtatvany.h"
#include "documents/SzallitoNyomtatvany.h"
#include "kozos/ListaNyomtatvany.h"
#include "kozos/Segedrutinok.h"
#include "support/NyomtatottSzoveg.h"

#include <functional>

using documents::BizonylatFej;
using documents::NyomtatasiAdatok;
using platform::report::Document;

using nyomtatott::oldalSzovegei;
using nyomtatott::szovegek;

namespace {

// Fixed print time handed to every `keszit`, so the printed timestamp compares as one exact
// string.
const QDateTime kMost(QDate(2024, 3, 6), QTime(14, 5, 0));

} // namespace

// Fixture that fills the own-company settings used in the headers and feet of every form.
class NyomtatvanyTest : public DokumentumTesztAlap {
protected:
    // These settings are written into `b` before any test body runs, so a test only needs to set
    // the values it varies.
    NyomtatvanyTest()
    {
        b.sajat_nev = QStringLiteral("Fürge Szerviz Bt.");
        b.sajat_irszam_varos = QStringLiteral("6000 Kecskemét");
        b.sajat_cim = QStringLiteral("Műhely köz 3.");
        b.sajat_adoszam = QStringLiteral("12345678-2-03");
        b.sajat_bankszamla = QStringLiteral("11111111-22222222");
        b.alairas_szoveg = QStringLiteral("Kovács Ödön");
        b.program_sor = QStringLiteral("Műhely program sora");
    }

    /// A stored document of the kind with these items, its totals as the editor leaves them.
    NyomtatasiAdatok dokumentum(const Fajta& f, const QList<documents::BizonylatTetel>& t,
                                double afa = -1, const QString& munkalapSzam = {})
    {
        // The header totals are summed here from the rows, so the stored document carries the same
        // net and VAT totals the editor would have left.
        BizonylatFej fej = ujFej(f);
        if (!munkalapSzam.isEmpty())
            fej.kod = munkalapSzam;
        fej.rendszam = QStringLiteral("ABC-123");
        for (const auto& sor : t) {
            fej.szamlft += sor.ertek();
            fej.afaErtek += sor.afaertek();
        }
        // A non-negative `afa` replaces the summed VAT; the default -1 keeps the sum.
        if (afa >= 0)
            fej.afaErtek = afa;
        // Stored as a new document ("INS") and then read back by id, so the form sees what the
        // database holds rather than this local header.
        const BizonylatFej mentett = mentes(f, QStringLiteral("INS"), fej, t);
        auto adatok = NyomtatasiAdatok::beolvasas(db(), f, mentett.id);
        // A failed read is recorded as a test failure, and an empty data set is returned so the
        // caller still runs.
        EXPECT_TRUE(adatok);
        return adatok.value_or(NyomtatasiAdatok{});
    }
};

// Also checks the printed number: with `kodHosszu` present the number gets the "/SZL" suffix, and
// with it cleared only the bare code prints.
TEST_F(NyomtatvanyTest, delivery_note_prints_its_number_masks_words_and_the_invoice_text)
{
    // The general text prints only while `kell_szamlaszoveg` is set; the third build clears it to
    // show the text disappears.
    b.kell_szamlaszoveg = true;
    b.altalanos_szoveg = QStringLiteral("Köszönjük a bizalmat.");
    auto adatok = dokumentum(Fajta::szallitolevel(), {tetel("SZURO", 2, 1234.5, true)});
    // Copy with the long number removed, standing for a document stored without it.
    auto regi = adatok;
    regi.fej.kodHosszu.clear();

    const QStringList s = szovegek(documents::SzallitoNyomtatvany(b, adatok).keszit(kMost));
    const QStringList r = szovegek(documents::SzallitoNyomtatvany(b, regi).keszit(kMost));
    b.kell_szamlaszoveg = false;
    const QStringList nincs = szovegek(documents::SzallitoNyomtatvany(b, adatok).keszit(kMost));

    // 2469 + 666.63 VAT = 3135.63
    EXPECT_TRUE(s.contains(adatok.fej.kod + QStringLiteral("/SZL")));
    EXPECT_TRUE(r.contains(adatok.fej.kod));
    EXPECT_FALSE(r.contains(adatok.fej.kod + QStringLiteral("/SZL")));
    // One row of 2 × 1234.50 gives a net total of 2469; at 27 % the VAT is 666.63, which prints as
    // "667 Ft", and the total of 3135.63 prints as "3 136 Ft".
    for (const char* t : {"SZÁLLITÓLEVÉL", "Szabó Péter", "Baja", "ABC-123", "1 234,50",
                          "2 469,00", "2 469 Ft", "667 Ft", "3 136 Ft", "Kovács Ödön",
                          "Szállitó összértéke ÁFA nélkül: ", "Köszönjük a bizalmat.",
                          "Műhely program sora", "2024.03.06. 14:05:00"})
        EXPECT_TRUE(s.contains(QString::fromUtf8(t))) << t;
    // The total in words uses the unrounded 3135.63, and the fractional part is printed as a fixed
    // "  00/100 Ft" tail.
    EXPECT_TRUE(s.contains(kozos::osszegBetuvel(3135.63) + QStringLiteral("  00/100 Ft")));
    EXPECT_FALSE(nincs.contains(QStringLiteral("Köszönjük a bizalmat.")));
}

// Table of form kinds with the footer texts each one must show and must not show.
TEST_F(NyomtatvanyTest, each_form_foot_carries_the_lines_of_its_kind)
{
    const QString ido = QStringLiteral("2024.03.06. 14:05:00");
    const QString printedAt = QStringLiteral("Printed at ") + ido;
    const QString vonal = QString::fromUtf8(kozos::ListaNyomtatvany::kKeszito);
    const QString sor = b.program_sor;
    using Keszito = std::function<Document(const NyomtatasiAdatok&)>;
    struct Eset {
        const Fajta* fajta;
        Keszito keszit;
        QStringList van;
        QStringList nincs;
    };
    // Quotes show the "Printed at" line, the `kKeszito` line and `program_sor`; work sheets show
    // the first two but not `program_sor`.
    const Eset esetek[] = {
        // receipts and delivery notes: `program_sor` and the print time, no English words
        {&Fajta::bevetelezes(),
         [this](const auto& a) { return documents::BevetelNyomtatvany(b, a).keszit(kMost); },
         {ido, sor}, {printedAt, vonal}},
        {&Fajta::szallitolevel(),
         [this](const auto& a) { return documents::SzallitoNyomtatvany(b, a).keszit(kMost); },
         {ido, sor}, {printedAt, vonal}},
        {&Fajta::ajanlat(),
         [this](const auto& a) { return documents::AjanlatNyomtatvany(b, a).keszit(kMost); },
         {printedAt, vonal, sor}, {}},
        {&Fajta::munkalap(),
         [this](const auto& a) { return documents::MunkalapNyomtatvany(b, a).keszit(kMost); },
         {printedAt, vonal}, {sor}},
    };
    // The same one-row document is stored for each kind, so only the form's own foot differs
    // between cases.
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.fajta->fejTabla.toStdString());
        const auto adatok = dokumentum(*e.fajta, {tetel("OLAJ", 1, 100, true)});
        const QStringList s = szovegek(e.keszit(adatok));
        for (const QString& t : e.van)
            EXPECT_TRUE(s.contains(t)) << t.toStdString();
        for (const QString& t : e.nincs)
            EXPECT_FALSE(s.contains(t)) << t.toStdString();
    }
}

// On a receipt the own company appears under the buyer's heading and the supplier under the
// seller's heading.
TEST_F(NyomtatvanyTest, receipt_form_shows_the_supplier_as_seller_on_letter_paper)
{
    // Rows of 3 × 100 = 300 and 1 × 2000.25 give a net total of 2300.25, which the checks expect
    // in the printed amounts.
    auto adatok = dokumentum(Fajta::bevetelezes(), {tetel("OLAJ", 3, 100, true),
                                                    tetel("SZURO", 1, 2000.25, true)});

    const documents::BevetelNyomtatvany nyomtatvany(b, adatok);
    const Document doc = nyomtatvany.keszit(kMost);
    const QStringList s = szovegek(doc);

    // A receipt prints on Letter paper and fits on one page with two rows.
    EXPECT_EQ(doc.setup.paper, platform::report::PageSetup::Paper::Letter);
    EXPECT_EQ(doc.pageCount(), 1);
    for (const char* t : {" Bevételezési bizonylat", "Vevő adatai:", "Fürge Szerviz Bt.",
                          "6000 Kecskemét Műhely köz 3.", "Adószám: 12345678-2-03",
                          "Eladó adatai:", "Alkatrész Nagyker Kft.", "Raktár út 5.",
                          "Tétel OLAJ", "300,00", "2 000,25", "2 300,25",
                          "A bevételezés végösszege ÁFA nélkül: ", "Átvevő", "Kovács Ödön"})
        EXPECT_TRUE(s.contains(QString::fromUtf8(t))) << t;
    EXPECT_TRUE(s.contains(adatok.fej.kod));
}

// The voucher prints its block three times on one page, so every amount, the supplier name and the
// cash serial number each occur exactly three times.
TEST_F(NyomtatvanyTest, cash_out_voucher_stands_three_times_on_one_page_in_words)
{
    // The VAT is forced to 3333.4, so the total is 12345.6 + 3333.4 = 15679; amounts print rounded
    // to whole units, for example "12 346".
    auto adatok = dokumentum(Fajta::bevetelezes(), {tetel("OLAJ", 1, 12345.6, true)}, 3333.4);

    const Document doc = documents::KiadasiPenztarbizonylat(b, adatok).keszit(kMost);
    const QStringList s = szovegek(doc);

    // 12345.6 + 3333.4 = 15679
    ASSERT_EQ(doc.pageCount(), 1);
    const QString szavak = kozos::osszegBetuvel(15679) + QStringLiteral("  00/100 ");
    EXPECT_EQ(s.count(szavak), 3);
    EXPECT_EQ(s.count(QStringLiteral("Alkatrész Nagyker Kft.")), 3);
    EXPECT_EQ(s.count(QStringLiteral("12 346")), 3);
    EXPECT_EQ(s.count(QStringLiteral("3 333")), 3);
    EXPECT_EQ(s.count(QStringLiteral("15 679")), 3);
    EXPECT_EQ(s.count(QStringLiteral("467")), 3);
    EXPECT_EQ(s.count(adatok.fej.penztarssz), 3);
    // The serial-number check above would count the empty string, so this line makes sure the
    // stored serial was actually filled.
    EXPECT_FALSE(adatok.fej.penztarssz.isEmpty());
}

TEST_F(NyomtatvanyTest, quote_prints_nothing_without_items_and_its_number_without_the_site)
{
    // Site code "02" shows up in the stored long number but not in the printed one.
    b.telephely_kod = QStringLiteral("02");
    // A quote with no rows yields a document of zero pages rather than an empty form.
    auto ures = dokumentum(Fajta::ajanlat(), {});
    // Quantity 1.5 at 2000 gives a row value of "3000,00".
    auto adatok = dokumentum(Fajta::ajanlat(), {tetel("SZURO", 1.5, 2000, true)});
    // The remark is set on the loaded data only and is expected in the print unchanged.
    adatok.fej.megjegyzes = QStringLiteral("Alvázszám: TMB1234");

    const Document uresDoc = documents::AjanlatNyomtatvany(b, ures).keszit(kMost);
    const QStringList s = szovegek(documents::AjanlatNyomtatvany(b, adatok).keszit(kMost));

    EXPECT_EQ(uresDoc.pageCount(), 0);
    EXPECT_TRUE(adatok.fej.kodHosszu.endsWith(QStringLiteral("/AJA/02")));
    EXPECT_TRUE(s.contains(adatok.fej.kod + QStringLiteral("/AJA")));
    for (const char* t : {"Árajánlat", "Ügyfél adatai:", "Szabó Péter", "6500 Baja",
                          "Skoda", "2000,00", "3000,00", "Ajánlat összértéke ÁFA nélkül: ",
                          "Alvázszám: TMB1234", "Kovács Ödön"})
        EXPECT_TRUE(s.contains(QString::fromUtf8(t))) << t;
}

TEST_F(NyomtatvanyTest, work_sheet_vat_table_leaves_out_other_rates_and_prints_when_empty)
{
    // The 0 % key prints as the text of `nullkulcs_ertelmezes` instead of a number.
    b.nullkulcs_ertelmezes = QStringLiteral("AAM");
    // Rows: 2 × 500 at the default 27 %, 300 at the 0 % key, and 200 at 5 %. The VAT table lists
    // 1000 + 270 = 1270 at 27 % and 300 at the 0 % key, but omits the 5 % base, so "200,00 Ft"
    // must not appear.
    auto adatok = dokumentum(Fajta::munkalap(), {tetel("OLAJ", 2, 500, true),
                                                 tetel("SZURO", 1, 300, true, 0, 0),
                                                 tetel("X", 1, 200, true, 0, 5)});
    // An empty work sheet needs its own number so it does not clash with the first one.
    auto ures = dokumentum(Fajta::munkalap(), {}, -1, QStringLiteral("2024-00002"));

    const QStringList s = szovegek(documents::MunkalapNyomtatvany(b, adatok).keszit(kMost));
    const Document uresDoc = documents::MunkalapNyomtatvany(b, ures).keszit(kMost);

    // "635,00" and "1 270,00" are the gross unit price and gross row value of the 27 % row: 500 ×
    // 1.27 and 1000 × 1.27.
    for (const char* t : {"MUNKALAP", "Felhasznált anyagok,javítások", "Megrendelő:",
                          "Szabó Péter", "635,00", "1 270,00", "AAM", "27%",
                          "1 000,00 Ft", "270,00 Ft", "1 270,00 Ft", "300,00 Ft"})
        EXPECT_TRUE(s.contains(QString::fromUtf8(t))) << t;
    EXPECT_FALSE(s.contains(QStringLiteral("200,00 Ft")));
    QStringList afa; // `cafa`: the rate, or what the 0 % key means
    // The rate column holds the key text per row, in row order.
    for (const auto& sor : documents::MunkalapNyomtatvany(b, adatok).keszit(kMost).table.rows)
        afa << sor[2].text;
    EXPECT_EQ(afa, (QStringList{"27", "AAM", "5"}));
    // Unlike a quote, an empty work sheet still prints one page.
    EXPECT_EQ(uresDoc.pageCount(), 1);
    EXPECT_TRUE(szovegek(uresDoc).contains(QStringLiteral("MUNKALAP")));
}

TEST_F(NyomtatvanyTest, work_sheet_contact_lines_only_where_set)
{
    // Only the phone number is set, so only the "Tel" line appears, with a trailing space; "Mail"
    // and "Web" lines are left out.
    b.sajat_telefon = QStringLiteral("06-30-1234567");
    auto adatok = dokumentum(Fajta::munkalap(), {});

    const QStringList s = szovegek(documents::MunkalapNyomtatvany(b, adatok).keszit(kMost));

    EXPECT_TRUE(s.contains(QStringLiteral("Tel: 06-30-1234567 ")));
    EXPECT_TRUE(s.filter(QStringLiteral("Mail: ")).isEmpty());
    EXPECT_TRUE(s.filter(QStringLiteral("Web: ")).isEmpty());
}

TEST_F(NyomtatvanyTest, work_sheet_warranty_and_data_protection_texts_follow_the_settings)
{
    // Start of the data-protection text built around the own company name when the stored GDPR tax
    // number is not this company's.
    const QString sajat = b.sajat_nev + QStringLiteral(" mint adatkezlő Adatvédelmi és Adatkezelő"
                                                       " Szabályzattal rendelkezik, így tevékenysége"
                                                       " megfelel a GDPRvalamint");
    struct Eset {
        const char* gdprAdoszam;
        const char* szoveg1;
        const char* szoveg2;
        QString adatvedelemKezdete;
        QString jotallasKezdete;
    };
    const QString jotallas = QStringLiteral("Jelen megrendelő a számlával egyben JÓTÁLLÁSI");
    // Cases: with an empty or a different tax number the own-name text is used, and with this
    // company's tax number a fixed service text is used. Either custom text, when set, replaces
    // the built-in one, on its own as well.
    const Eset esetek[] = {
        {"", "", "", sajat, jotallas},
        {"99999999-2-03", "", "", sajat, jotallas},
        {"12345678-2-03", "", "", QStringLiteral("A szervíz mint adatkezlő"), jotallas},
        {"12345678-2-03", "Saját jótállás", "Saját adatvédelem",
         QStringLiteral("Saját adatvédelem"), QStringLiteral("Saját jótállás")},
        {"", "", "Saját adatvédelem", QStringLiteral("Saját adatvédelem"), jotallas},
    };
    auto adatok = dokumentum(Fajta::munkalap(), {});
    // The same work sheet is printed per case, and both texts must also appear among the printed
    // strings, not just be returned.
    for (const Eset& e : esetek) {
        b.mlap_szoveg1 = QString::fromUtf8(e.szoveg1);
        b.mlap_szoveg2 = QString::fromUtf8(e.szoveg2);

        b.mlap_gdpr_adoszam = QString::fromUtf8(e.gdprAdoszam);
        const documents::MunkalapNyomtatvany m(b, adatok);
        const QStringList s = szovegek(m.keszit(kMost));

        EXPECT_TRUE(m.adatvedelmiSzoveg().startsWith(e.adatvedelemKezdete)) << e.gdprAdoszam;
        EXPECT_TRUE(m.jotallasSzoveg().startsWith(e.jotallasKezdete)) << e.szoveg1;
        EXPECT_TRUE(s.contains(m.adatvedelmiSzoveg()));
        EXPECT_TRUE(s.contains(m.jotallasSzoveg()));
    }
    // With no custom warranty text, the text equals the built-in `kJotallas` parts joined with
    // nothing between them.
    b.mlap_szoveg1.clear();
    EXPECT_EQ(documents::MunkalapNyomtatvany(b, adatok).jotallasSzoveg(),
              documents::MunkalapNyomtatvany::kJotallas.join(QString()));
    EXPECT_TRUE(documents::MunkalapNyomtatvany(b, adatok).jotallasSzoveg().endsWith(
        QStringLiteral("rendeltetés szerű használatra alkalmas. ")));
}

TEST_F(NyomtatvanyTest, work_sheet_print_names_an_unknown_owner_and_customer_and_goes_on)
{
    // Every car gets the owner code X9, which no customer has, so each work sheet about a car
    // warns about an unknown owner.
    db().exec(QStringLiteral("UPDATE auto SET TULAJKOD = 'X9'"));
    auto ismert = dokumentum(Fajta::munkalap(), {tetel("OLAJ", 1, 100, true)});
    BizonylatFej fej = ujFej(Fajta::munkalap());
    // Second work sheet with its own number and the customer code "77777", which is expected to be
    // unknown, so it collects both warnings in order.
    fej.kod = QStringLiteral("2024-00002");
    fej.avkod = QStringLiteral("77777");
    fej.rendszam = QStringLiteral("ABC-123");
    const BizonylatFej idegen = mentes(Fajta::munkalap(), QStringLiteral("INS"), fej, {});
    documents::BizonylatNyomtatas nyomtatas(db(), b, Fajta::munkalap());

    const QStringList egyik = nyomtatas.figyelmeztetesek(ismert.fej.id);
    const QStringList masik = nyomtatas.figyelmeztetesek(idegen.id);
    // Warnings do not block the print: the document with both unknown parties still builds one
    // page.
    const auto doc = nyomtatas.nyomtatvany(idegen.id, kMost);

    EXPECT_EQ(egyik, QStringList{QStringLiteral("Ismeretlen az autó tulajdonosa. [X9]")});
    EXPECT_EQ(masik, (QStringList{QStringLiteral("Ismeretlen az autó tulajdonosa. [X9]"),
                                  QStringLiteral("Ismeretlen a megrendelő ügyfél adatok. [77777]")}));
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->pageCount(), 1);
    // An id with no document gives no warnings and no form.
    EXPECT_TRUE(nyomtatas.figyelmeztetesek(999999).isEmpty());
    EXPECT_FALSE(nyomtatas.nyomtatvany(999999));
}
