/*
 * Tests FejlecLista, which selects document headers by date range, payment mode and customer,
 * along with the list printers that render those rows. The fixture sets the own name, address and
 * program line, and `dokumentum` saves a document with "INS" after filling in the employee,
 * vehicle and totals. Non-placeholder kinds get numbers counting up from 2024-00001. The tests
 * check that both range ends are included and that the payment mode must match exactly. They also
 * cover the customer filter, column values, printed sums, and which foot lines each printer emits.
 */
#include "DokumentumTesztAlap.h"

#include "documents/FejlecLista.h"
#include "documents/FejlecListaNyomtatvany.h"
#include "documents/MunkalapListaNyomtatvany.h"
#include "documents/SzallitoListaNyomtatvany.h"
#include "platform/text/Dates.h"
#include "support/NyomtatottSzoveg.h"

#include <algorithm>

using documents::BizonylatFej;
using documents::FejlecLista;
using documents::ListaSzuro;
using platform::report::Document;

using nyomtatott::szovegek;
using nyomtatott::oszlop;

namespace {

// A fixed print time, so the text "Printed at 2024.04.02. 09:30:15" can be matched.
const QDateTime kMost(QDate(2024, 4, 2), QTime(9, 30, 15));

// The tests use the defaults "Nem érdekes" and "xxx" where no payment mode or customer filter is
// wanted.
ListaSzuro szuro(QDate tol, QDate ig, const char* fizmod = "Nem érdekes", const char* vevo = "xxx")
{
    ListaSzuro sz;
    sz.tol = tol;
    sz.ig = ig;
    sz.fizmod = QString::fromUtf8(fizmod);
    sz.vevo = QString::fromUtf8(vevo);
    return sz;
}

/// The foot of a list with "Printed at " (the words some lists print before the print time).
bool printedAt(const QStringList& szovegek)
{
    return std::any_of(szovegek.begin(), szovegek.end(),
                       [](const QString& s) { return s.startsWith(u"Printed at"); });
}

// The fixed program line, kept apart from `b.program_sor` so tests can tell which of the two a
// foot prints.
const QString kKeszito = QString::fromUtf8(kozos::ListaNyomtatvany::kKeszito);

} // namespace

class BizonylatListakTest : public DokumentumTesztAlap {
protected:
    // These settings feed the printers' heading and foot.
    BizonylatListakTest()
    {
        b.sajat_nev = QStringLiteral("Fürge Szerviz Bt.");
        b.sajat_cim = QStringLiteral("Műhely köz 3.");
        b.program_sor = QStringLiteral("Műhely program sora");
    }

    /// A document stored as "Mentés" stores it, its totals from its items; returns its number.
    QString dokumentum(const Fajta& f, const QDate& nap, const char* fizmod,
                       const QList<documents::BizonylatTetel>& tetelek = {},
                       const char* vevo = "00002")
    {
        // For placeholder kinds, `ujFej` has already stored the header. Either way the function
        // returns the number from the header that `mentes` hands back.
        BizonylatFej fej = ujFej(f, nap);
        fej.fizmod = QString::fromUtf8(fizmod);
        // Supplier kinds keep E0001. Customer kinds take the given code.
        if (f.partnerTabla != u"eladok")
            fej.avkod = QString::fromLatin1(vevo);
        if (!f.helyettesito)
            fej.kod = QStringLiteral("2024-%1").arg(++m_munkalapok, 5, 10, QChar(u'0'));
        fej.uikod = QStringLiteral("D01");
        fej.uinev = QStringLiteral("Kiss János");
        fej.rendszam = QStringLiteral("ABC-123");
        // The header totals are the sums of the items' `ertek` and `afaertek`, so a test's printed
        // sums follow from its items.
        for (const auto& t : tetelek) {
            fej.szamlft += t.ertek();
            fej.afaErtek += t.afaertek();
        }
        return mentes(f, QStringLiteral("INS"), fej, tetelek).kod;
    }

private:
    // gtest builds a new fixture for each test, so numbering restarts in every test.
    int m_munkalapok = 0;
};

TEST_F(BizonylatListakTest, every_list_takes_both_ends_of_the_range_and_the_exact_payment_mode)
{
    struct Eset {
        const Fajta* fajta;
        FejlecLista::Tabla tabla;
    };
    // Each kind is paired with the list table that FejlecLista reads for it.
    const Eset fajtak[] = {{&Fajta::bevetelezes(), FejlecLista::Tabla::Bevetelek},
                           {&Fajta::szallitolevel(), FejlecLista::Tabla::Szallitok},
                           {&Fajta::ajanlat(), FejlecLista::Tabla::Ajanlatok},
                           {&Fajta::munkalap(), FejlecLista::Tabla::Munkalapok}};
    struct Szures {
        const char* fizmod;
        QStringList napok; // the dates of the documents listed, in number order
    };
    // With the range 03-01..03-31, the documents of 02-29 and 04-01 fall outside and both ends are
    // kept. Lower-case "készpénz" matches nothing, so the mode match is case-sensitive.
    const Szures szuresek[] = {
        {"Nem érdekes", {"2024.03.01.", "2024.03.31."}},
        {"Átutalás", {"2024.03.31."}},
        {"Készpénz", {"2024.03.01."}},
        {"készpénz", {}},
    };
    for (const Eset& e : fajtak) {
        SCOPED_TRACE(e.fajta->fejTabla.toStdString());
        // Two dates lie just outside the range and two sit on its ends. Their modes alternate so
        // each filter keeps a different subset.
        dokumentum(*e.fajta, QDate(2024, 2, 29), "Átutalás");
        dokumentum(*e.fajta, QDate(2024, 3, 1), "Készpénz");
        dokumentum(*e.fajta, QDate(2024, 3, 31), "Átutalás");
        dokumentum(*e.fajta, QDate(2024, 4, 1), "Készpénz");

        for (const Szures& s : szuresek) {
            SCOPED_TRACE(s.fizmod);
            const auto sorok = FejlecLista(db()).fejlecek(
                e.tabla, szuro(QDate(2024, 3, 1), QDate(2024, 3, 31), s.fizmod));

            QStringList napok;
            // Dates are collected in the order the rows come back, which the expectation takes as
            // number order.
            for (const auto sor : sorok)
                napok << platform::dateText(sor.value(QStringLiteral("DATUM")).toDate());
            EXPECT_EQ(napok, s.napok);
        }
    }
}

TEST_F(BizonylatListakTest, delivery_notes_split_into_material_and_labour_by_the_unit)
{
    // Labour by its unit "óra": 2 × 5000 = 10000 net, 2700 VAT.
    auto ora = tetel("SZURO", 2, 5000, false);
    ora.megyseg = QStringLiteral("óra");
    auto darab = tetel("OLAJ", 1, 1000, true);
    // Upper-case "Óra" on a part leaves it as material: 1000 net, 270 VAT.
    darab.megyseg = QStringLiteral("Óra"); // only a small "ó" makes labour
    // A 5% labour line: 0.5 × 3000 = 1500 net, 75 VAT.
    auto fel = tetel("SZURO", 0.5, 3000, false, 0, 5);
    fel.megyseg = QStringLiteral("óra");
    const QString vegyes = dokumentum(Fajta::szallitolevel(), QDate(2024, 3, 5), "Készpénz",
                                      {ora, darab});
    // Goes to customer 00001 with "Átutalás", so the columns of the two rows differ.
    const QString masik = dokumentum(Fajta::szallitolevel(), QDate(2024, 3, 6), "Átutalás",
                                     {fel}, "00001");

    const auto sorok = FejlecLista(db()).szallitok(szuro(QDate(2024, 3, 1), QDate(2024, 3, 31)));
    const Document doc =
        documents::SzallitoListaNyomtatvany(b, szuro(QDate(2024, 3, 1), QDate(2024, 3, 31)))
            .keszit(sorok, kMost);

    ASSERT_EQ(sorok.size(), 2);
    const auto elso = sorok.row(0);
    EXPECT_EQ(elso.text(QStringLiteral("KOD")), vegyes);
    EXPECT_DOUBLE_EQ(elso.value(QStringLiteral("netto_anyag")).toDouble(), 1000);
    EXPECT_DOUBLE_EQ(elso.value(QStringLiteral("afa_anyag")).toDouble(), 270);
    EXPECT_DOUBLE_EQ(elso.value(QStringLiteral("netto_munka")).toDouble(), 10000);
    EXPECT_DOUBLE_EQ(elso.value(QStringLiteral("afa_munka")).toDouble(), 2700);
    EXPECT_EQ(sorok.row(1).text(QStringLiteral("KOD")), masik);
    EXPECT_DOUBLE_EQ(sorok.row(1).value(QStringLiteral("netto_munka")).toDouble(), 1500);
    EXPECT_DOUBLE_EQ(sorok.row(1).value(QStringLiteral("afa_munka")).toDouble(), 75);
    EXPECT_DOUBLE_EQ(sorok.row(1).value(QStringLiteral("netto_anyag")).toDouble(), 0);

    // The note's first line, then the customer with material and labour.
    ASSERT_EQ(doc.table.rows.size(), 2u);
    // Column 1 is the note's net total: 1000 + 10000 = 11000 for the first note and 1500 for the
    // second.
    EXPECT_EQ(oszlop(doc, 1), (QStringList{"11 000,00", "1 500,00"}));
    EXPECT_EQ(oszlop(doc, 3), (QStringList{"Készpénz", "Átutalás"}));
    EXPECT_EQ(oszlop(doc, 6), (QStringList{"00002 Szabó Péter", "00001 Kovács Autó Kft."}));
    EXPECT_EQ(oszlop(doc, 7), (QStringList{"1 000,00", "0,00"}));
    EXPECT_EQ(oszlop(doc, 8), (QStringList{"270,00", "0,00"}));
    EXPECT_EQ(oszlop(doc, 9), (QStringList{"10 000,00", "1 500,00"}));
    EXPECT_EQ(oszlop(doc, 10), (QStringList{"2 700,00", "75,00"}));
    const QStringList s = szovegek(doc);
    // The sums are 12500 net (11000 + 1500) and 3045 VAT (270 + 2700 + 75). Labour alone is 11500
    // net and 2775 VAT.
    for (const char* t : {"Kiállitott szállitók, sorszámszám szerint növekvő sorrendben",
                          "Vizsgált időintervallum: 2024.03.01.-2024.03.31.", "Sorszám",
                          "Nettó anyag", "anyag ÁFA", "Nettó munka", "Munka ÁFA",
                          "Nettó érték összesen", "12 500,00- Ft", "ÁFA érték összesen",
                          "3 045,00- Ft", "Nettó anyag össz és ÁFA", "1 000,00- Ft   270,00- Ft",
                          "Nettó munka össz és ÁFA", "11 500,00- Ft   2 775,00- Ft",
                          "Műhely program sora"})
        EXPECT_TRUE(s.contains(QString::fromUtf8(t))) << t;
    // its foot is `program_sor` alone
    EXPECT_FALSE(printedAt(s));
    EXPECT_FALSE(s.contains(kKeszito));
}

TEST_F(BizonylatListakTest, delivery_note_list_keeps_to_the_chosen_customer_unless_xxx)
{
    const QString kovacs = dokumentum(Fajta::szallitolevel(), QDate(2024, 3, 5), "Készpénz", {},
                                      "00001");
    const QString szabo = dokumentum(Fajta::szallitolevel(), QDate(2024, 3, 6), "Készpénz", {},
                                     "00002");
    // Dated in April, so it falls outside every range below.
    const QString kesobbi = dokumentum(Fajta::szallitolevel(), QDate(2024, 4, 6), "Készpénz", {},
                                       "00001");
    struct Eset {
        const char* vevo;
        const char* fizmod;
        QStringList kodok;
    };
    // "xxx" lists both March notes. 00003 has no documents, and 00002 has none paid by "Átutalás".
    const Eset esetek[] = {
        {"xxx", "Nem érdekes", {kovacs, szabo}},
        {"00001", "Nem érdekes", {kovacs}},
        {"00002", "Készpénz", {szabo}},
        {"00002", "Átutalás", {}},
        {"00003", "Nem érdekes", {}},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.vevo);
        const auto sorok = FejlecLista(db()).szallitok(
            szuro(QDate(2024, 3, 1), QDate(2024, 3, 31), e.fizmod, e.vevo));

        QStringList kodok;
        for (const auto sor : sorok)
            kodok << sor.text(QStringLiteral("KOD"));
        EXPECT_EQ(kodok, e.kodok);
    }
    // The numbers differ because the counter advances on every save.
    EXPECT_NE(kesobbi, kovacs);
}

TEST_F(BizonylatListakTest, receipt_list_sums_what_it_lists_and_prints_zero_sums_when_empty)
{
    // Net 300 + 2000.25 = 2300.25, printed as "2 300".
    dokumentum(Fajta::bevetelezes(), QDate(2024, 3, 4), "Készpénz",
               {tetel("OLAJ", 3, 100, true), tetel("SZURO", 1, 2000.25, true)});
    dokumentum(Fajta::bevetelezes(), QDate(2024, 3, 9), "Átutalás", {tetel("OLAJ", 10, 90, true)});
    // May lies outside every range used here.
    dokumentum(Fajta::bevetelezes(), QDate(2024, 5, 9), "Átutalás", {tetel("OLAJ", 1, 5, true)});
    const auto lista = [this](const ListaSzuro& sz) {
        const documents::FejlecListaNyomtatvany ny(
            b, documents::FejlecListaNyomtatvany::Fajta::Bevetelek, sz);
        return ny.keszit(FejlecLista(db()).fejlecek(FejlecLista::Tabla::Bevetelek, sz), kMost);
    };

    const Document doc = lista(szuro(QDate(2024, 3, 1), QDate(2024, 3, 31)));
    const Document atutalas = lista(szuro(QDate(2024, 3, 1), QDate(2024, 3, 31), "Átutalás"));
    // A range with no documents still yields one page, showing both sums as "0,- Ft".
    const Document ures = lista(szuro(QDate(2024, 6, 1), QDate(2024, 6, 30)));

    EXPECT_EQ(oszlop(doc, 1), (QStringList{"E0001 Alkatrész Nagyker Kft.",
                                           "E0001 Alkatrész Nagyker Kft."}));
    EXPECT_EQ(oszlop(doc, 2), (QStringList{"2 300", "900"}));
    EXPECT_EQ(oszlop(doc, 5), (QStringList{"2024.03.04.", "2024.03.09."}));
    const QStringList s = szovegek(doc);
    // 2300.25 + 900 net; 621.07 + 243 VAT
    for (const char* t : {"Fürge Szerviz Bt.", "Műhely köz 3.",
                          "Kiállitott bevételezések, bizonylatszám szerint növekvő sorrendben",
                          "Vizsgált teljesítési időintervallum: 2024.03.01.-2024.03.31.",
                          "Számlaszám", "Vevő kódja és neve", "Nettó összesen", "ÁFA Érték",
                          "Fizmód", "Kiáll.dátuma", "Telj.dátuma",
                          "Nyomtatott nettó számlaérték összesen", "3 200,- Ft",
                          "Nyomtatott ÁFA érték összesen", "864,- Ft", "Műhely program sora"})
        EXPECT_TRUE(s.contains(QString::fromUtf8(t))) << t;
    // its foot is `program_sor` alone
    EXPECT_FALSE(printedAt(s));
    EXPECT_FALSE(s.contains(kKeszito));
    // The "Átutalás" filter keeps only the 900 receipt.
    EXPECT_EQ(oszlop(atutalas, 2), QStringList{"900"});
    EXPECT_TRUE(szovegek(atutalas).contains(QStringLiteral("900,- Ft")));
    ASSERT_EQ(ures.pageCount(), 1);
    EXPECT_TRUE(szovegek(ures).contains(QStringLiteral("Nyomtatott ÁFA érték összesen")));
    EXPECT_EQ(szovegek(ures).count(QStringLiteral("0,- Ft")), 2);
}

TEST_F(BizonylatListakTest, quote_list_covers_the_chosen_mode_and_prints_nothing_when_empty)
{
    // 2 × 200 = 400 net and 108 VAT at 27%.
    dokumentum(Fajta::ajanlat(), QDate(2024, 3, 4), "Készpénz", {tetel("OLAJ", 2, 200, true)});
    // Excluded by the "Készpénz" filter below.
    dokumentum(Fajta::ajanlat(), QDate(2024, 3, 5), "Átutalás", {tetel("SZURO", 1, 8000, false)});
    const auto lista = [this](const ListaSzuro& sz) {
        const documents::FejlecListaNyomtatvany ny(
            b, documents::FejlecListaNyomtatvany::Fajta::Ajanlatok, sz);
        return ny.keszit(FejlecLista(db()).fejlecek(FejlecLista::Tabla::Ajanlatok, sz), kMost);
    };

    const Document keszpenz = lista(szuro(QDate(2024, 3, 1), QDate(2024, 3, 31), "Készpénz"));
    const Document ures = lista(szuro(QDate(2024, 1, 1), QDate(2024, 1, 31)));

    EXPECT_EQ(oszlop(keszpenz, 2), QStringList{"400"});
    const QStringList s = szovegek(keszpenz);
    for (const char* t : {"Kiállított ajánlatok, bizonylatszám szerint növekvő sorrendben",
                          "Vizsgált teljesítési időintervallum: 2024.03.01.-2024.03.31.",
                          "400,- Ft", "108,- Ft", "Printed at 2024.04.02. 09:30:15"})
        EXPECT_TRUE(s.contains(QString::fromUtf8(t))) << t;
    // the print time alone
    EXPECT_FALSE(s.contains(QStringLiteral("Műhely program sora")));
    EXPECT_FALSE(s.contains(kKeszito));
    // Unlike the receipt list, an empty quote list produces no pages at all.
    EXPECT_EQ(ures.pageCount(), 0);
}

TEST_F(BizonylatListakTest, work_sheet_list_names_customer_and_employee_without_sums)
{
    // The item gives the sheet a value, yet the list below has no amount column.
    const QString kod = dokumentum(Fajta::munkalap(), QDate(2024, 3, 4), "Készpénz",
                                   {tetel("OLAJ", 2, 200, true)});
    const ListaSzuro sz = szuro(QDate(2024, 3, 1), QDate(2024, 3, 31));

    const Document doc = documents::MunkalapListaNyomtatvany(b, sz).keszit(
        FejlecLista(db()).fejlecek(FejlecLista::Tabla::Munkalapok, sz), kMost);

    ASSERT_EQ(doc.table.rows.size(), 1u);
    // Five columns, none of them an amount.
    EXPECT_EQ(doc.table.titles, (QStringList{"Sorszám", "Vevő kódja és neve",
                                             "Dolgozó kódja és neve", "Rendszám",
                                             "Kiáll.dátuma"}));
    QStringList sor;
    for (const auto& c : doc.table.rows[0])
        sor << c.text;
    // Customer and employee are each printed as code then name.
    EXPECT_EQ(sor, (QStringList{kod, "00002 Szabó Péter", "D01 Kiss János", "ABC-123",
                                "2024.03.04."}));
    const QStringList s = szovegek(doc);
    for (const char* t : {"Kiállitott munkaklapok sorszám szerint növekvő sorrendben",
                          "Vizsgált időintervallum : 2024.03.01.- 2024.03.31.",
                          "Fürge Szerviz Bt.", "Printed at 2024.04.02. 09:30:15"})
        EXPECT_TRUE(s.contains(QString::fromUtf8(t))) << t;
    // the print time and the fixed program line, no `program_sor`
    EXPECT_TRUE(s.contains(kKeszito));
    EXPECT_FALSE(s.contains(QStringLiteral("Műhely program sora")));
    EXPECT_FALSE(s.contains(QStringLiteral("Műhely köz 3.")));
}
