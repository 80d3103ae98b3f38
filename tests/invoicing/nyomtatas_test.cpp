/*
 * Tests of printing invoices. Closed invoices are stored through SzamlaTar in the domestic,
 * foreign-currency and reverse-charge families, then printed with SzamlaNyomtatas; a callback
 * captures the Document that would go to the printer. That document is exported to PDF and its
 * text is read back with reportfiles::pdfPages, so labels, amounts in words, storno lines and
 * pictures can be checked. The fixtures share the database and the settings object b, and they
 * stand in for the invoice list's print counter by writing POTL_FT after each Nyomtatas-mode
 * print. Because of that counter, the copy label each test expects depends on the order of its
 * prints. The tests also check which prints write a PDF file and a pdf_naplo row, and which leave
 * both alone.
 */
#include "SzamlaTesztAlap.h"

#include "invoicing/SzamlaCsalad.h"
#include "invoicing/SzamlaNyomtatvany.h"
#include "invoicing/SzamlaTar.h"
#include "platform/report/Export.h"
#include "platform/report/TextMetrics.h"
#include "kozos/Segedrutinok.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>

// report_files.h repeats the fixture's PrintTo, so only its reader is declared here
namespace reportfiles {
// Takes the path of a PDF. The tests join the returned list with form feeds, and the multi-page
// test expects one entry per page of the document.
QStringList pdfPages(const QString& path);
}

using invoicing::SzamlaCsalad;
using invoicing::SzamlaNyomtatas;
using invoicing::SzamlaNyomtatvany;
using Mod = invoicing::SzamlaNyomtatvany::Mod;

// The cases trace the rule: while potlFt + 1 is within the copy count, the label is that ordinal
// (0 → the original, 1 of 2 → "2. példány."). Beyond it, the label is the certified-copy number
// potlFt + 1 - peldanyszam (2 of 2 → 1, 5 of 3 → 3, 1 of 1 → 1). The original's label starts with
// a blank.
TEST(PeldanyFelirat, SorszamAPeldanyszamigUtanaHitelesMasolat)
{
    // potlFt is the number of prints already counted for the invoice, peldanyszam the copies set
    // in the settings, felirat the exact expected text.
    struct Eset {
        int potlFt, peldanyszam;
        const char* felirat;
    };
    for (const Eset& e : {Eset{0, 2, " Eredeti példány."}, Eset{1, 2, "2. példány."},
                          Eset{2, 2, "1. hiteles másolat."}, Eset{2, 3, "3. példány."},
                          Eset{5, 3, "3. hiteles másolat."}, Eset{1, 1, "1. hiteles másolat."}})
        EXPECT_EQ(SzamlaNyomtatvany::peldanyFelirat(e.potlFt, e.peldanyszam),
                  QString::fromUtf8(e.felirat))
            << e.potlFt << " / " << e.peldanyszam;
}

/// A closed domestic invoice of the first customer with a part at 27 %, a zero-rate line
/// in the middle and a line at a rate outside the usual ones.
class NyomtatasTeszt : public SzamlaTesztAlap {
protected:
    // The stored totals are set by hand to match the lines. Net is 2×1000 + 500 + 200 = 2700, VAT
    // is 540 (27 % of 2000) + 0 + 20 (10 % of 200) = 560, and gross is 3260.
    NyomtatasTeszt()
    {
        b.munkakonyvtar = m_mappa.path();
        b.szamla_peldanyszam = 2;
        // The program line holds ő, ű and an en dash; the first print test looks for it verbatim
        // in the PDF's text.
        b.program_sor = QStringLiteral("Műhelyprogram 3.0 – őrző űrlap");
        b.nullkulcs_ertelmezes = QStringLiteral("AAM");
        // AAM is also set as the meaning of the zero rate, so the VAT summary is expected to
        // explain the zero row as "AAM = Alanyi adómentes".
        afakulcsok("('AAM', 'Alanyi adómentes'), ('TAM', 'Tárgyi adómentes')");
        fej.kod = QStringLiteral("2024-00007");
        fej.szamlaszam = fej.kod;
        fej.kodHosszu = fej.kod + QStringLiteral("/S");
        fej.avkod = QStringLiteral("00001");
        fej.avnev = QStringLiteral("Kovács Autó Kft.");
        fej.fizmod = QStringLiteral("Átutalás");
        fej.datum = fej.teljDat = fej.fizHat = QDate(2024, 3, 5);
        fej.lezarva = QStringLiteral("L");
        fej.rendszam = QStringLiteral("ABC-123");
        auto szuro = tetel("SZURO", 2, 1000, true);
        szuro.nev = QStringLiteral("Olajszűrő");
        tetelek = {szuro, tetel("MENTES", 1, 500, false, 0, 0), tetel("EGYEB", 1, 200, false, 0, 10)};
        fej.szamlft = 2700;
        fej.afaErtek = 560;
        fej.bruttoErt = 3260;
        // The header is stored first and its returned id kept in fej; every later print and UPDATE
        // in these tests addresses the invoice by that id.
        fej.id = tar().ujFej(fej);
        tar().tetelekIrasa(fej, tetelek);
    }

    // Only a Nyomtatas-mode print that actually sent a document bumps the counter. Since the
    // counter is pre-incremented, POTL_FT holds 1 after the first print and 2 after the second.
    // With two copies the next labels are therefore "2. példány." and then "1. hiteles másolat.".
    std::optional<platform::report::Document> nyomtat(Mod mod = Mod::Nyomtatas)
    {
        auto d = kuldott(SzamlaCsalad::belfoldi(), fej.id, mod);
        if (d && mod == Mod::Nyomtatas) // the list counts the print
            tar().mezokIras(fej.id, {{QStringLiteral("POTL_FT"), ++nyomtatasok}});
        return d;
    }
    /// The document that a print sent to the printer (nothing when it sent none).
    std::optional<platform::report::Document> kuldott(const SzamlaCsalad& cs, qlonglong id,
                                                      Mod mod)
    {
        // The callback keeps a copy of the document and returns true; if the print sends nothing,
        // d stays empty. The fixed print time is the one the footer check looks for as
        // "2024.03.06. 10:00:00".
        std::optional<platform::report::Document> d;
        SzamlaNyomtatas(db(), b).nyomtatas(cs, id, mod,
                                           [&d](const platform::report::Document& k) {
                                               d = k;
                                               return true;
                                           },
                                           QDateTime(QDate(2024, 3, 6), QTime(10, 0)));
        return d;
    }
    // Form feeds between pages keep page boundaries in the string while contains() still searches
    // it as a whole.
    QString pdfSzoveg() { return reportfiles::pdfPages(pdfUtvonal()).join(u'\f'); }
    // A domestic print writes its PDF under szamlak in the working folder, named after the invoice
    // number with "BSZ" appended.
    QString pdfUtvonal() { return m_mappa.filePath(QStringLiteral("szamlak/2024-00007BSZ.pdf")); }
    /// A document's text as its PDF holds it.
    QString szoveg(const platform::report::Document& d)
    {
        // Each call overwrites the same kep.pdf, so only the latest document's text is returned.
        const QString ut = m_mappa.filePath(QStringLiteral("kep.pdf"));
        EXPECT_TRUE(platform::report::exportReport(d, platform::report::ExportFormat::Pdf, ut));
        return reportfiles::pdfPages(ut).join(u'\f');
    }
    int naplo() { return ertek(QStringLiteral("SELECT COUNT(*) FROM pdf_naplo")).toInt(); }

    QTemporaryDir m_mappa;
    invoicing::SzamlaFej fej;
    QList<invoicing::SzamlaTetel> tetelek;
    int nyomtatasok = 0;
};

// The first print writes the PDF and one log row. A later print leaves the file's original label
// alone, and a deleted file is written again with the label current at that print.
TEST_F(NyomtatasTeszt, ElsoNyomtatasIrjaAPdfetKesobbiCsakNaploz)
{
    ASSERT_TRUE(nyomtat());
    ASSERT_TRUE(QFileInfo::exists(pdfUtvonal()));
    const QString elso = pdfSzoveg();
    for (const char* resz : {" Számla", "Eredeti példány.", "Készült 2 példányban.", "Eladó adatai:",
                             "Vevő adatai:", "Kovács Autó Kft.", "Kecskemét",
                             "Adószám: 12345676-2-13", "Olajszűrő", "2024-00007/S",
                             "Műhelyprogram 3.0 – őrző űrlap", "00/100 Ft", "VTSZ"})
        EXPECT_TRUE(elso.contains(QString::fromUtf8(resz))) << resz << "\n" << elso.toStdString();
    // The words are the spelled gross, 3260 = 2700 net + 560 VAT.
    EXPECT_TRUE(elso.contains(QStringLiteral("azaz ") + kozos::osszegBetuvel(3260)));
    EXPECT_EQ(naplo(), 1);
    const auto sor = db().select(QStringLiteral("SELECT * FROM pdf_naplo"));
    EXPECT_EQ(sor.row(0).text(QStringLiteral("pdf_nev")), QStringLiteral("2024-00007BSZ.pdf"));
    // the preview's "Mentés PDF-be" proposes the name of the log
    const auto kep = SzamlaNyomtatas(db(), b).keszit(SzamlaCsalad::belfoldi(), fej.id,
                                                     Mod::Elonezet);
    ASSERT_TRUE(kep);
    // The preview's file name carries no extension; with ".pdf" added it equals the name logged at
    // the first print.
    EXPECT_EQ(kep->fileName + QStringLiteral(".pdf"), QStringLiteral("2024-00007BSZ.pdf"));
    EXPECT_EQ(sor.row(0).text(QStringLiteral("pdf_nev_t")), pdfUtvonal());
    EXPECT_DOUBLE_EQ(sor.row(0).value(QStringLiteral("brutto_ertek")).toDouble(), 3260);

    // the second print leaves the original's file, the log keeps one row
    ASSERT_TRUE(nyomtat());
    // POTL_FT is now 1, so this print is "2. példány.", yet the file still holds the first print's
    // label.
    EXPECT_TRUE(pdfSzoveg().contains(QStringLiteral("Eredeti példány.")));
    EXPECT_EQ(naplo(), 1);

    // a lost file is written again with the label of that print
    QFile::remove(pdfUtvonal());
    // After the removal POTL_FT is 2 and the copy count 2, so the rewritten file carries
    // peldanyFelirat(2, 2) = "1. hiteles másolat." and no "Eredeti".
    ASSERT_TRUE(nyomtat());
    const QString harmadik = pdfSzoveg();
    EXPECT_TRUE(harmadik.contains(QStringLiteral("1. hiteles másolat."))) << harmadik.toStdString();
    EXPECT_FALSE(harmadik.contains(QStringLiteral("Eredeti")));
    EXPECT_EQ(naplo(), 1);
    // None of these prints raised a message for the user.
    EXPECT_TRUE(uzenetek.texts().isEmpty());
}

// Each slash in the stored number ends up as an underscore, so "../../../x" gives
// ".._.._.._xBSZ.pdf" as a plain name inside szamlak. The name begins with a dot, hence
// QDir::Hidden in the listing.
TEST_F(NyomtatasTeszt, VisszatoltottAdatSzamlaszamanakPdfjeASzamlakMappabanMarad)
{
    // a number with slashes can only come from a restored dump
    db().exec(QStringLiteral("UPDATE mszkifej SET KOD = '../../../x' WHERE id = ?"), {fej.id});
    // The line table's KOD is changed too, so the lines carry the same number as the header.
    db().exec(QStringLiteral("UPDATE mktet SET KOD = '../../../x'"));

    ASSERT_TRUE(nyomtat());

    const QDir szamlak(m_mappa.filePath(QStringLiteral("szamlak")));
    EXPECT_EQ(szamlak.entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral(".._.._.._xBSZ.pdf")});
    EXPECT_EQ(ertek(QStringLiteral("SELECT pdf_nev FROM pdf_naplo")),
              QStringLiteral(".._.._.._xBSZ.pdf"));
}

TEST_F(NyomtatasTeszt, AfaOsszesitoMindenKulcsnakSortAdANullkulcsMagyarazattal)
{
    // A preview is marked "Nyomtatási kép". The zero row is listed by its meaning and the other
    // rows as 10% and 27%, with the gross 3260 in Hungarian number format.
    const QString t = szoveg(*nyomtat(Mod::Elonezet));
    EXPECT_TRUE(t.contains(QStringLiteral("Nyomtatási kép")));
    // rows 0 (as its meaning), 10 and 27 %; the legend although the zero line is not the last
    EXPECT_TRUE(t.contains(QStringLiteral("AAM = Alanyi adómentes"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("10%")));
    EXPECT_TRUE(t.contains(QStringLiteral("27%")));
    EXPECT_TRUE(t.contains(QStringLiteral("3 260,00 Ft")));
    // a preview writes and logs nothing
    EXPECT_FALSE(QFileInfo::exists(pdfUtvonal()));
    EXPECT_EQ(naplo(), 0);
}

// A forced print is marked like a preview, has no copy label and writes neither a file nor a log
// row.
TEST_F(NyomtatasTeszt, KenyszeritettNyomtatasNyomtatasiKepetIrPdfNelkul)
{
    const QString t = szoveg(*nyomtat(Mod::Kenyszeritett));
    EXPECT_TRUE(t.contains(QStringLiteral("Nyomtatási kép")));
    EXPECT_FALSE(t.contains(QStringLiteral("Eredeti példány.")));
    EXPECT_FALSE(QFileInfo::exists(pdfUtvonal()));
    EXPECT_EQ(naplo(), 0);
}

// Customer 00009 is not in ugyfelek, so the print falls back to the name stored on the header. It
// shows exactly one warning and still writes and logs the PDF.
TEST_F(NyomtatasTeszt, IsmeretlenVevoAFejenTaroltAdatokkalNyomtatodikFigyelmeztetessel)
{
    db().exec(QStringLiteral("UPDATE mszkifej SET AVKOD = '00009', AVNEV = 'Régi Vevő Bt.' "
                             "WHERE id = ?"),
              {fej.id});
    const auto d = nyomtat();
    ASSERT_TRUE(d);
    EXPECT_EQ(uzenetek.texts(), QStringList{QString::fromUtf8(SzamlaNyomtatas::kVevoAFejbol)});
    EXPECT_TRUE(szoveg(*d).contains(QStringLiteral("Régi Vevő Bt.")));
    EXPECT_TRUE(QFileInfo::exists(pdfUtvonal()));
    EXPECT_EQ(naplo(), 1);
}

// With vtsz_nem_nyomtatando set, the VTSZ caption appears only on the two-line layout without long
// names, as the third field of each case states.
TEST_F(NyomtatasTeszt, ValtozatokSzamlaszamaSztornoSoraEsVtszOszlopa)
{
    db().exec(QStringLiteral("UPDATE mszkifej SET STORNO = '2024-00003/S' WHERE id = ?"),
              {fej.id});
    b.vtsz_nem_nyomtatando = true;
    struct Eset {
        bool ketsoros, hosszu, vtsz;
        const char* szam;
    };
    for (const Eset& e : {Eset{false, false, false, "2024-00007/S"},
                          Eset{true, false, true, "2024-00007/S"},
                          Eset{true, true, false, "2024-00007/S"}}) {
        b.ketsoros_szamla = e.ketsoros;
        b.hosszu_nevu_szamla = e.hosszu;
        const QString t = szoveg(*nyomtat(Mod::Elonezet));
        EXPECT_TRUE(t.contains(QStringLiteral("Ez a számla a 2024-00003/S számla sztornója.")))
            << t.toStdString();
        // A storno number that already ends in "/S" gets no second suffix.
        EXPECT_FALSE(t.contains(QStringLiteral("/S/S")));
        // the caption may wrap onto two lines
        EXPECT_EQ(t.contains(QStringLiteral("VTSZ")), e.vtsz) << e.ketsoros << e.hosszu;
        EXPECT_TRUE(t.contains(QString::fromUtf8(e.szam)));
        EXPECT_TRUE(t.contains(QStringLiteral("Megrendelés módja")));
    }
}

// On the standard layout a stored storno number lacking "/S" is printed with it added. The
// two-line layout prints the number exactly as stored.
TEST_F(NyomtatasTeszt, RegiSztornoAStandardNyomtatasonIsPerSJellelAKetsorosonAhogyTarolt)
{
    struct Eset {
        const char* tarolt;
        bool ketsoros;
        const char* sor;
    };
    // a storno saved while the column was ten wide holds the number without "/S"
    for (const Eset& e : {Eset{"2024-00003", false, "a 2024-00003/S számla sztornója."},
                          Eset{"2024-00003/S", false, "a 2024-00003/S számla sztornója."},
                          Eset{"2024-00003", true, "a 2024-00003 számla sztornója."},
                          Eset{"2024-00003/S", true, "a 2024-00003/S számla sztornója."}}) {
        SCOPED_TRACE(e.tarolt);
        db().exec(QStringLiteral("UPDATE mszkifej SET STORNO = ? WHERE id = ?"),
                  {QString::fromUtf8(e.tarolt), fej.id});
        b.ketsoros_szamla = e.ketsoros;

        const QString t = szoveg(*nyomtat(Mod::Elonezet));

        EXPECT_TRUE(t.contains(QStringLiteral("Ez a számla ") + QString::fromUtf8(e.sor)))
            << e.ketsoros << "\n" << t.toStdString();
        EXPECT_FALSE(t.contains(QStringLiteral("/S/S")));
    }
    // stored as it was: the paper only
    EXPECT_EQ(ertek(QStringLiteral("SELECT STORNO FROM mszkifej WHERE id = ?"), {fej.id}),
              QStringLiteral("2024-00003/S"));
}

// With a foreign country code, the buyer line shows the EU tax number and the foreign one, and the
// domestic number 12345676-2-13 no longer appears.
TEST_F(NyomtatasTeszt, KulfoldiVevoEuAdoszamaSorban)
{
    db().exec(QStringLiteral("UPDATE ugyfelek SET ORSZAGKOD = 'DE', euadoszam = 'DE123456789', "
                             "kulfoldi_adoszam = '99/123' WHERE KOD = '00001'"));
    const QString t = szoveg(*nyomtat(Mod::Elonezet));
    EXPECT_TRUE(t.contains(QStringLiteral("EU adószám: DE123456789 Adószám: 99/123")))
        << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("12345676-2-13")));
}

// The reverse-charge invoice is stored through its own family's SzamlaTar. Its net is 12000 +
// 345.5 = 12345.5 and its VAT 0, although both lines carry rate 27.
TEST_F(NyomtatasTeszt, FordítottAdozasuSzamlaFadKulccsalTorvenyiSzoveggelPdfNelkul)
{
    invoicing::SzamlaTar fadTar(db(), invoicing::SzamlaCsalad::fad());
    invoicing::SzamlaFej f = fej;
    f.kod = QStringLiteral("2024-00003");
    f.kodHosszu = QStringLiteral("2024-00003/FAD");
    f.szamlft = 12345.5;
    f.afaErtek = 0;
    f.id = fadTar.ujFej(f);
    auto t1 = tetel("VAS", 1, 12000, true, 0, 27);
    t1.nev = QStringLiteral("Betonacél őrölt");
    fadTar.tetelekIrasa(f, {t1, tetel("MUNKA", 1, 345.5, false, 0, 27)});

    SzamlaNyomtatas ny(db(), b);
    const QString kep = szoveg(*ny.keszit(SzamlaCsalad::fad(), f.id, Mod::Elonezet));
    EXPECT_TRUE(kep.contains(QStringLiteral("Nyomtatási kép")));
    const QString t = szoveg(*ny.keszit(SzamlaCsalad::fad(), f.id, Mod::Nyomtatas,
                                        QDateTime(QDate(2024, 3, 6), QTime(10, 0))));
    EXPECT_TRUE(t.contains(QStringLiteral("SZÁMLA"))) << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("Nyomtatási kép")));
    // one rate cell per line (the printed number also ends in "/FAD")
    EXPECT_EQ(t.count(QRegularExpression(QStringLiteral("\\sFAD\\s"))), 2) << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("27%")));
    // With zero VAT, gross equals net, so 12 000,00 appears as unit price, net and gross of the
    // first line.
    EXPECT_EQ(t.count(QStringLiteral("12 000,00")), 3); // unit price, net and gross of the line
    EXPECT_TRUE(t.contains(QStringLiteral("12 345,50 Ft")));
    // 12 345,50 is spelled as 12346, so on this layout the words carry whole forints only.
    EXPECT_TRUE(t.contains(QStringLiteral("azaz ") + kozos::osszegBetuvel(12346)));
    // Either one or two blanks are accepted between "ÁFA" and "törvény" in the extracted text.
    EXPECT_TRUE(t.contains(QStringLiteral("2007-évi ÁFA törvény 142 paragrafusának b. pontja"))
                || t.contains(QStringLiteral("2007-évi ÁFA  törvény 142 paragrafusának b. pontja")));
    // pdftotext gives the "fi" ligature
    EXPECT_TRUE(t.contains(QStringLiteral("a vevő kötelezett.")));
    EXPECT_FALSE(t.contains(QStringLiteral("Összesen\n")));
    EXPECT_TRUE(t.contains(QStringLiteral("2024-00003/FAD")));
    EXPECT_TRUE(t.contains(QStringLiteral("Betonacél őrölt")));
    // no vehicle and no page number; the footer: time of print, program line, maker
    for (const char* nincs : {"Rendszám", "ABC-123", "Tipus", "KM.óraállás", "oldal"})
        EXPECT_FALSE(t.contains(QString::fromUtf8(nincs))) << nincs;
    for (const char* van : {"2024.03.06. 10:00:00", "Műhelyprogram 3.0 – őrző űrlap",
                            "Műhely- és számlázóprogram"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(van))) << van << "\n" << t.toStdString();
    // The same settings on a domestic invoice do print the vehicle line, so its absence above
    // comes from the reverse-charge layout itself.
    EXPECT_TRUE(szoveg(*ny.keszit(SzamlaCsalad::belfoldi(), fej.id, Mod::Nyomtatas))
                    .contains(QStringLiteral("Rendszám: ABC-123")));
    // printed only
    EXPECT_FALSE(QFileInfo::exists(m_mappa.filePath(QStringLiteral("szamlak"))));
    EXPECT_EQ(naplo(), 0);

    // A statutory text set in the settings replaces the default wording on the reverse-charge
    // print.
    b.fad_torvenyi_szoveg = QStringLiteral("Áfa tv. 142. § (1) b)");
    EXPECT_TRUE(szoveg(*ny.keszit(SzamlaCsalad::fad(), f.id, Mod::Nyomtatas))
                    .contains(QStringLiteral("Áfa tv. 142. § (1) b)")));
}

// Only net and VAT are updated, and the words follow their sum. For example 80950 + 21856.5 =
// 102806.5 reads "…NYOLCSZÁZHAT 50/100". For cash it is rounded to 102805 with "00/100", and a
// negative total starts with MINUSZ.
TEST_F(NyomtatasTeszt, ForintVegosszegSzavakbanFillerevel)
{
    struct Eset {
        const char* fizmod;
        double netto, afa;
        bool ketsoros;
        const char* szavak; // the blanks before the fillér as pdftotext gives them
    };
    const Eset esetek[] = {
        {"Átutalás", 80950, 21856.5, false, "EGYSZÁZKETTŐEZERNYOLCSZÁZHAT 50/100 Ft"},
        {"Átutalás", 80950, 21856.5, true, "EGYSZÁZKETTŐEZERNYOLCSZÁZHAT 50/100 Ft"},
        {"Átutalás", 2700, 560, false, "HÁROMEZERKETTŐSZÁZHATVAN 00/100 Ft"},
        {"Átutalás", -80950, -21856.5, true, "MINUSZEGYSZÁZKETTŐEZERNYOLCSZÁZHAT 50/100 Ft"},
        // a cash total is rounded to 0 or 5 whole forints
        {"Készpénz", 80950, 21856.5, false, "EGYSZÁZKETTŐEZERNYOLCSZÁZÖT 00/100 Ft"},
    };
    SzamlaNyomtatas ny(db(), b);
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.szavak);
        b.ketsoros_szamla = e.ketsoros;
        db().exec(QStringLiteral("UPDATE mszkifej SET FIZMOD = ?, SZAMLFT = ?, AFA_ERTEK = ? "
                                 "WHERE id = ?"),
                  {QString::fromUtf8(e.fizmod), e.netto, e.afa, fej.id});

        const QString t = szoveg(*ny.keszit(SzamlaCsalad::belfoldi(), fej.id, Mod::Elonezet))
                              .simplified();

        EXPECT_TRUE(t.contains(QStringLiteral("azaz ") + QString::fromUtf8(e.szavak)))
            << t.toStdString();
    }
}

// The whole part and the hundredths are spelled separately, each with MINUSZ when negative. A
// total with no hundredths (200) drops the "egész … század" part and puts no blank before "( EUR
// )". A zero whole part (0.05) leaves an empty word, so the text begins with a blank.
TEST(DevizaBetuvel, EgeszEsSzazadResz)
{
    struct Eset {
        double osszeg;
        const char* deviza;
        const char* szoveg;
    };
    for (const Eset& e :
         {Eset{127.64, "EUR", "EGYSZÁZHUSZONHÉT egész HATVANNÉGY század ( EUR )"},
          Eset{200, "EUR", "KETTŐSZÁZ( EUR )"},
          Eset{-127.64, "EUR", "MINUSZEGYSZÁZHUSZONHÉT egész MINUSZHATVANNÉGY század ( EUR )"},
          Eset{0.05, "USD", " egész ÖT század ( USD )"},
          Eset{-200, "CHF", "MINUSZKETTŐSZÁZ( CHF )"}})
        EXPECT_EQ(SzamlaNyomtatvany::devizaBetuvel(e.osszeg, QString::fromLatin1(e.deviza)),
                  QString::fromUtf8(e.szoveg))
            << e.osszeg;
}

/// A closed "EUR" invoice in English at rate 390: net 110.50 (100.50 at 27 % and 10 at 0 %
/// meaning "TAM"), VAT 27.14.
class DevizasNyomtatasTeszt : public NyomtatasTeszt {
protected:
    // The net is 100.5 + 10 = 110.5 and the VAT 27 % of 100.5 = 27.135, stored as 27.14, for a
    // gross of 137.64. At rate 390 that gives 43 095,00, 10 584,60 and 53 679,60 HUF.
    DevizasNyomtatasTeszt()
    {
        // With this flag on, every print shows its copy label, including the original's. The
        // leporello test turns it off.
        b.leporello_jelzo = true;
        dev = fej;
        dev.kod = QStringLiteral("2024-00012");
        dev.kodHosszu = dev.kod + QStringLiteral("/DEV");
        dev.devizakod = QStringLiteral("EUR");
        dev.nyelv = QStringLiteral("Angol");
        dev.arfolyam = 390;
        dev.szamlft = 110.5;
        dev.afaErtek = 27.14;
        dev.id = devTar().ujFej(dev);
        auto t = tetel("FEK", 1, 100.5, true);
        t.nev = QStringLiteral("Fékbetét őrölt");
        auto tam = tetel("KONYV", 1, 10, false, 0, 0);
        tam.rakkod = QStringLiteral("TAM");
        devTar().tetelekIrasa(dev, {t, tam});
    }
    // A fresh SzamlaTar for the foreign-currency family is built on each call; it is only used for
    // single writes.
    invoicing::SzamlaTar devTar()
    {
        return invoicing::SzamlaTar(db(), invoicing::SzamlaCsalad::devizas());
    }
    // Same counting as nyomtat, but on a separate counter written to this invoice. An empty string
    // means nothing was sent.
    QString devSzoveg(Mod mod = Mod::Elonezet)
    {
        auto d = kuldott(SzamlaCsalad::devizas(), dev.id, mod);
        if (!d)
            return {};
        if (mod == Mod::Nyomtatas)
            devTar().mezokIras(dev.id, {{QStringLiteral("POTL_FT"), ++devNyomtatasok}});
        return szoveg(*d);
    }
    // The column name is put into the statement text and the value is bound; callers pass literal
    // column names of mszkifej_valuta.
    void mezo(const char* oszlop, const QVariant& ertek)
    {
        db().exec(QStringLiteral("UPDATE mszkifej_valuta SET %1 = ? WHERE id = ?")
                      .arg(QString::fromLatin1(oszlop)),
                  {ertek, dev.id});
    }
    // Foreign-currency prints write their PDF named after the number with "DEV" appended, beside
    // the domestic ones in szamlak.
    QString devPdf() { return m_mappa.filePath(QStringLiteral("szamlak/2024-00012DEV.pdf")); }

    invoicing::SzamlaFej dev;
    int devNyomtatasok = 0;
};

// The first print writes the DEV file and logs it under category dev_szamla with the EUR gross
// 137.64, and it records the file name in b.utolso_pdf_nev.
TEST_F(DevizasNyomtatasTeszt, ElsoNyomtatasDevPdfetIrDevSzamlakentNaplozvaPeldanyonkentiCimkevel)
{
    const QString elso = devSzoveg(Mod::Nyomtatas);

    ASSERT_TRUE(QFileInfo::exists(devPdf())) << elso.toStdString();
    const QString pdf = reportfiles::pdfPages(devPdf()).join(u'\f');
    for (const char* resz :
         {"Számla / Invoice", "Eredeti példány./Original copy", "Készült 2 példányban.",
          "2024-00012/DEV", "No. of Invoice:", "Remittance", "Fékbetét őrölt", "( EUR )",
          "Vat.num./Adószám: 12345676-2-13", "Net sum:", "137,64 ( EUR )",
          "Aktuális árfolyam: 390,00 Ft", "43 095,00 ( HUF )", "10 584,60 ( HUF )",
          "53 679,60 ( HUF )", "Transmitter"})
        EXPECT_TRUE(pdf.contains(QString::fromUtf8(resz))) << resz << "\n" << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(QStringLiteral(
        "azaz EGYSZÁZHARMINCHÉT egész HATVANNÉGY század ( EUR )")));
    // the zero-rate line shows its own code as its rate and is in the summary row of that
    // code; this layout tells no meaning of a code (and none in Hungarian on an English one)
    EXPECT_EQ(pdf.count(QStringLiteral("TAM")), 2) << pdf.toStdString();
    // Neither the Hungarian meaning of TAM nor the domestic zero-rate code AAM appears on this
    // English layout.
    EXPECT_FALSE(pdf.contains(QStringLiteral("Tárgyi adómentes")));
    EXPECT_FALSE(pdf.contains(QStringLiteral(" = ")));
    EXPECT_FALSE(pdf.contains(QStringLiteral("AAM")));
    const auto sor = db().select(QStringLiteral("SELECT * FROM pdf_naplo"));
    ASSERT_EQ(sor.size(), 1);
    EXPECT_EQ(sor.row(0).text(QStringLiteral("pdf_nev")), QStringLiteral("2024-00012DEV.pdf"));
    EXPECT_EQ(sor.row(0).text(QStringLiteral("kategoria")), QStringLiteral("dev_szamla"));
    EXPECT_DOUBLE_EQ(sor.row(0).value(QStringLiteral("brutto_ertek")).toDouble(), 137.64);
    EXPECT_EQ(b.utolso_pdf_nev, QStringLiteral("2024-00012DEV.pdf"));

    // later prints count on, the file keeps the original
    EXPECT_TRUE(devSzoveg(Mod::Nyomtatas).contains(QStringLiteral("2. példány./Carbon copy")));
    // The third print, with POTL_FT at 2 of 2 copies, is the first certified copy, while the file
    // keeps the first print's "Original copy".
    EXPECT_TRUE(devSzoveg(Mod::Nyomtatas).contains(QStringLiteral("1. hiteles másolat.")));
    EXPECT_TRUE(reportfiles::pdfPages(devPdf()).join(u'\f').contains(
        QStringLiteral("Original copy")));
    EXPECT_EQ(naplo(), 1);
    // A foreign-currency print writes no domestic BSZ file.
    EXPECT_FALSE(QFileInfo::exists(pdfUtvonal()));
    EXPECT_TRUE(uzenetek.texts().isEmpty());
}

// NYELV picks the second half of the copy label and the payment mode's text. The preview title is
// bilingual in both languages.
TEST_F(DevizasNyomtatasTeszt, NyelvValasztjaACimkeketEsAFizetesModjat)
{
    struct Eset {
        const char* nyelv;
        const char* cimke;
        const char* fizmod;
        const char* hianyzik;
    };
    for (const Eset& e : {Eset{"Angol", "Eredeti példány./Original copy", "Remittance", "Átutalás"},
                          Eset{"Magyar", " Eredeti példány.", "Átutalás", "Original copy"}}) {
        mezo("NYELV", QString::fromUtf8(e.nyelv));

        const QString t = devSzoveg();

        EXPECT_TRUE(t.contains(QStringLiteral("Nyomtatási kép / Invoice preview"))) << e.nyelv;
        EXPECT_TRUE(t.contains(QString::fromUtf8(e.cimke))) << e.nyelv << t.toStdString();
        EXPECT_TRUE(t.contains(QString::fromUtf8(e.fizmod))) << e.nyelv;
        EXPECT_FALSE(t.contains(QString::fromUtf8(e.hianyzik))) << e.nyelv;
    }
    // a preview writes and logs nothing
    EXPECT_FALSE(QFileInfo::exists(devPdf()));
    EXPECT_EQ(naplo(), 0);
}

// On this layout these captions print their Hungarian half and the slash, and none of the English
// words listed in the second loop.
TEST_F(DevizasNyomtatasTeszt, EladoVevoAdoszamBankEsOsszesitoFeliratai)
{
    b.sajat_adoszam = QStringLiteral("11111111-2-41");
    b.sajat_bankszamla = QStringLiteral("11700000-12345678");

    const QString t = devSzoveg();

    for (const char* resz : {"Eladó adatai: /", "Vevő adatai: /", "Adószám: / Adószám: 11111111-2-41",
                             "Bank:/ Bank: 11700000-12345678", "alap /", "ÁFA /", "összesen /"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(resz))) << resz << "\n" << t.toStdString();
    for (const char* angol : {"Seller", "Buyer", "/ net", "ÁFA / VAT", "/ total"})
        EXPECT_FALSE(t.contains(QString::fromUtf8(angol))) << angol;
}

// At rate 1 the forint rows are still printed, with the EUR amounts unchanged: 110,50, 27,14 and
// 137,64.
TEST_F(DevizasNyomtatasTeszt, EgyesArfolyamnalIsForintSorokEsArfolyam)
{
    mezo("ARFOLYAM", 1);

    const QString t = devSzoveg();

    for (const char* resz : {"Aktuális árfolyam: 1,00 Ft", "alap 110,50 ( HUF )",
                             "ÁFA 27,14 ( HUF )", "összesen 137,64 ( HUF )", "137,64 ( EUR )"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(resz))) << resz << "\n" << t.toStdString();
}

// Net -100.5 and VAT -27.14 give -127.64, spelled with MINUSZ before both the whole part and the
// hundredths.
TEST_F(DevizasNyomtatasTeszt, SztornoMinuszSzavakkalEsSztornoSorral)
{
    mezo("STORNO", QStringLiteral("2024-00003/DEV"));
    mezo("SZAMLFT", -100.5);
    mezo("AFA_ERTEK", -27.14);

    const QString t = devSzoveg();

    EXPECT_TRUE(t.contains(QStringLiteral("Ez a számla a 2024-00003/DEV számla sztornója.")))
        << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral(
        "azaz MINUSZEGYSZÁZHUSZONHÉT egész MINUSZHATVANNÉGY század ( EUR )")));
}

// 90 lines give at least three pages; the storno line must appear exactly once in each page's
// header, on both layouts.
TEST_F(DevizasNyomtatasTeszt, SztornoSorMindenOldalFejlecebenDevizasEsForditottAfasLapon)
{
    // enough lines for three pages
    QList<invoicing::SzamlaTetel> sok;
    for (int i = 0; i < 90; ++i)
        sok << tetel("FEK", -1, 1, true);
    invoicing::SzamlaTar fadTar(db(), SzamlaCsalad::fad());
    invoicing::SzamlaFej f = fej;
    f.kod = QStringLiteral("2024-00004");
    f.kodHosszu = QStringLiteral("2024-00004/FAD");
    f.storno = QStringLiteral("2024-00002/FAD");
    f.id = fadTar.ujFej(f);
    fadTar.tetelekIrasa(f, sok);
    mezo("STORNO", QStringLiteral("2024-00003/DEV"));
    devTar().tetelekIrasa(dev, sok);
    struct Eset {
        const SzamlaCsalad& csalad;
        qlonglong id;
        const char* sor;
    };
    for (const Eset& e : {Eset{SzamlaCsalad::devizas(), dev.id,
                               "Ez a számla a 2024-00003/DEV számla sztornója."},
                          Eset{SzamlaCsalad::fad(), f.id,
                               "Ez a számla a 2024-00002/FAD számla sztornója."}}) {
        SCOPED_TRACE(e.sor);

        const auto d = SzamlaNyomtatas(db(), b).keszit(e.csalad, e.id, Mod::Elonezet);

        ASSERT_TRUE(d);
        ASSERT_GE(d->pageCount(), 3);
        const QStringList lapok = szoveg(*d).split(u'\f', Qt::SkipEmptyParts);
        // Splitting on form feeds must give one text per page, or the per-page count below would
        // check the wrong pages.
        ASSERT_EQ(lapok.size(), d->pageCount());
        for (const QString& lap : lapok)
            EXPECT_EQ(lap.count(QString::fromUtf8(e.sor)), 1) << lap.toStdString();
    }
}

// The logo's size comes from the settings in screen points, each 25.4 / 96 mm, times three: 25
// gives 25 × 0.79375 = 19.84 mm. Only the foreign-currency 70 × 30 case shrinks: it must be
// narrower than 70 × 0.79375 - 1 ≈ 54.56 mm and keep the 70 : 30 ratio.
TEST_F(DevizasNyomtatasTeszt, LogoABeallitottMeretbenCsakACimekKozeNemFeroKisebb)
{
    QImage kep(40, 20, QImage::Format_RGB32);
    kep.fill(Qt::gray);
    ASSERT_TRUE(kep.save(m_mappa.filePath(QStringLiteral("logo.jpg"))));
    b.kell_logo = true;
    invoicing::SzamlaTar fadTar(db(), SzamlaCsalad::fad());
    invoicing::SzamlaFej f = fej;
    f.kodHosszu = QStringLiteral("2024-00007/FAD");
    f.id = fadTar.ujFej(f);
    fadTar.tetelekIrasa(f, tetelek);
    // the settings' size times three screen points: 25 gives 19.84 mm
    const double px = 25.4 / 96 * 3;
    struct Eset {
        const SzamlaCsalad& csalad;
        qlonglong id;
        int x, y;
        Mod mod;
        bool teljes; // false: the title and the labels leave less room
    };
    for (const Eset& e :
         {Eset{SzamlaCsalad::fad(), f.id, 25, 25, Mod::Nyomtatas, true},
          Eset{SzamlaCsalad::fad(), f.id, 70, 30, Mod::Elonezet, true},
          Eset{SzamlaCsalad::belfoldi(), fej.id, 25, 25, Mod::Elonezet, true},
          Eset{SzamlaCsalad::belfoldi(), fej.id, 60, 10, Mod::Nyomtatas, true},
          Eset{SzamlaCsalad::devizas(), dev.id, 25, 25, Mod::Nyomtatas, true},
          Eset{SzamlaCsalad::devizas(), dev.id, 70, 30, Mod::Elonezet, false}}) {
        SCOPED_TRACE(testing::Message() << e.x << " x " << e.y);
        b.ikon_x_meret = e.x;
        b.ikon_y_meret = e.y;

        const auto d = SzamlaNyomtatas(db(), b).keszit(e.csalad, e.id, e.mod);

        ASSERT_TRUE(d);
        const platform::report::Element* logo = nullptr;
        const platform::report::Band* fejlec = nullptr;
        // The first picture element in any band is taken as the logo, and the band holding it as
        // the header whose texts are checked.
        for (const auto& band : d->bands)
            for (const auto& el : band.elements())
                if (!logo && el.kind == platform::report::Element::Kind::Picture) {
                    logo = &el;
                    fejlec = &band;
                }
        ASSERT_TRUE(logo);
        if (e.teljes) {
            EXPECT_NEAR(logo->rect.width(), e.x * px, 0.01);
            EXPECT_NEAR(logo->rect.height(), e.y * px, 0.01);
        } else {
            EXPECT_LT(logo->rect.width(), e.x * px - 1);
            EXPECT_NEAR(logo->rect.width() / logo->rect.height(), double(e.x) / e.y, 0.01);
        }
        // no text of the header is drawn where the logo stands
        for (const auto& el : fejlec->elements()) {
            if (el.kind != platform::report::Element::Kind::Text || el.text.isEmpty())
                continue;
            // Each text's painted extent is used, not its box. A right-aligned text occupies width
            // szeles ending at its right edge; any other occupies from its left edge up to the
            // smaller of its box width and szeles.
            const double szeles = platform::report::textWidth(el.text, el.style);
            QRectF irt = el.rect;
            if (el.style.alignment & Qt::AlignRight)
                irt.setLeft(irt.right() - szeles);
            else
                irt.setWidth(std::min(irt.width(), szeles));
            EXPECT_FALSE(irt.intersects(logo->rect)) << el.text.toStdString();
        }
    }
}

// Without the flag the first print shows no copy label but still states the copy count. The second
// already reads "1. hiteles másolat." and drops the count line.
TEST_F(DevizasNyomtatasTeszt, LeporelloNelkulCsakAHitelesMasolatSzamaLatszik)
{
    b.leporello_jelzo = false;
    const QString elso = devSzoveg(Mod::Nyomtatas);
    EXPECT_FALSE(elso.contains(QStringLiteral("Eredeti"))) << elso.toStdString();
    EXPECT_TRUE(elso.contains(QStringLiteral("Készült 2 példányban.")));

    const QString masodik = devSzoveg(Mod::Nyomtatas);

    EXPECT_TRUE(masodik.contains(QStringLiteral("1. hiteles másolat./Carbon copy")))
        << masodik.toStdString();
    EXPECT_FALSE(masodik.contains(QStringLiteral("példányban.")));
}

// The cash receipt repeats its content three times on one page, so every expected text must occur
// exactly three times. 2700 + 560 = 3260 already ends in 0, so no cash rounding applies.
TEST_F(NyomtatasTeszt, PenztarbizonylatHaromPeldanyEgyOldalonSzavakkal)
{
    db().exec(QStringLiteral("UPDATE mszkifej SET FIZMOD = 'Készpénz', PENZTARSSZ = 'P-00042' "
                             "WHERE id = ?"),
              {fej.id});
    SzamlaNyomtatas ny(db(), b);

    const auto d = ny.penztarbizonylat(invoicing::SzamlaCsalad::belfoldi(), fej.id);

    ASSERT_TRUE(d);
    ASSERT_EQ(d->pageCount(), 1);
    const QString t = szoveg(*d);
    // 2700 + 560 = 3260, a cash total already on a 0 or 5
    for (const char* resz : {"Bevételi pénztárbizonylat", "P-00042", "Be kell vételezni",
                             "Kovács Autó Kft.", "Készpénz bevétel nettó", "466", "3 260",
                             "Az összeg be"}) // pdftotext gives the "fi" ligature
        EXPECT_EQ(t.count(QString::fromUtf8(resz)), 3) << resz << "\n" << t.toStdString();
    // pdftotext gives the two blanks before "00/100" as one
    const QRegularExpression szavak(kozos::osszegBetuvel(3260) + QStringLiteral("\\s+00/100"));
    // The pattern allows any run of whitespace before "00/100" because of how the blanks come out
    // of the PDF.
    EXPECT_EQ(t.count(szavak), 3);
    EXPECT_FALSE(t.contains(QStringLiteral("Kiadási")));
}

// The receipt's words follow the invoice's fillér rule, ending in "forintot". For example, cash
// 102806.5 becomes 102805 with "00/100".
TEST_F(NyomtatasTeszt, PenztarbizonylatSzavaiASzamlaFillerSzabalyaSzerint)
{
    struct Eset {
        const char* fizmod;
        double netto, afa;
        const char* szavak; // the blanks before the fillér as pdftotext gives them
    };
    const Eset esetek[] = {
        {"Átutalás", 80950, 21856.5, "EGYSZÁZKETTŐEZERNYOLCSZÁZHAT 50/100 forintot"},
        {"Átutalás", 2700, 560, "HÁROMEZERKETTŐSZÁZHATVAN 00/100 forintot"},
        // a cash total is rounded to 0 or 5 whole forints
        {"Készpénz", 80950, 21856.5, "EGYSZÁZKETTŐEZERNYOLCSZÁZÖT 00/100 forintot"},
    };
    SzamlaNyomtatas ny(db(), b);
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.szavak);
        db().exec(QStringLiteral("UPDATE mszkifej SET FIZMOD = ?, SZAMLFT = ?, AFA_ERTEK = ? "
                                 "WHERE id = ?"),
                  {QString::fromUtf8(e.fizmod), e.netto, e.afa, fej.id});

        const QString t =
            szoveg(*ny.penztarbizonylat(invoicing::SzamlaCsalad::belfoldi(), fej.id))
                .simplified();

        EXPECT_EQ(t.count(QString::fromUtf8(e.szavak)), 3) << t.toStdString();
    }
}

// A missing logo or background file yields no picture, and the print still completes and writes
// its PDF.
TEST_F(NyomtatasTeszt, LogoEsHatterkepCsakHaVanFajlHianyukNemAllitjaMegANyomtatast)
{
    b.kell_logo = true;
    b.grafikus_szamla = true;
    b.ketsoros_szamla = true;
    const auto kepek = [](const platform::report::Document& d) {
        int db = 0;
        for (const auto& band : d.bands)
            for (const auto& e : band.elements())
                db += e.kind == platform::report::Element::Kind::Picture;
        return db;
    };
    const auto hianyzo = nyomtat();
    ASSERT_TRUE(hianyzo);
    EXPECT_EQ(kepek(*hianyzo), 0);
    EXPECT_TRUE(QFileInfo::exists(pdfUtvonal()));

    QImage kep(40, 20, QImage::Format_RGB32);
    kep.fill(Qt::gray);
    // "szamla forma.jpg" and "szamla forma1.jpg" are the page-header and summary background
    // pictures of the two-line layout.
    for (const char* nev : {"logo.jpg", "szamla forma.jpg", "szamla forma1.jpg"})
        ASSERT_TRUE(kep.save(m_mappa.filePath(QString::fromUtf8(nev))));

    const auto meglevo = nyomtat(Mod::Elonezet);

    ASSERT_TRUE(meglevo);
    // the logo and the paper picture in the page header, the paper picture of the summary
    EXPECT_EQ(kepek(*meglevo), 3);
    // Turning the logo off and switching to the standard layout removes all three pictures.
    b.kell_logo = false;
    b.ketsoros_szamla = false; // the standard layout has no paper pictures
    EXPECT_EQ(kepek(*nyomtat(Mod::Elonezet)), 0);
}

TEST_F(DevizasNyomtatasTeszt, KenyszeritettNyomtatasNyomtatasiKepetIrPdfNelkul)
{
    // An invoice that is not closed is forced through; it is marked as a preview, has no copy
    // label, and writes neither a DEV file nor a log row.
    mezo("LEZARVA", QString());

    const QString t = devSzoveg(Mod::Kenyszeritett);

    EXPECT_TRUE(t.contains(QStringLiteral("Nyomtatási kép / Invoice preview"))) << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("Original copy")));
    EXPECT_FALSE(QFileInfo::exists(devPdf()));
    EXPECT_EQ(ertek(QStringLiteral("SELECT COUNT(*) FROM pdf_naplo")).toInt(), 0);
}
