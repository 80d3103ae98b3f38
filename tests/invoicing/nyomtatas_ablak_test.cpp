// Printing from the invoice list window of every family: print and preview, and the
// domestic list's cash voucher.
#include "SzamlaTesztAlap.h"

#include "invoicing/SzamlaNyomtatvany.h"
#include "invoicing/windows/SzamlaListaAblak.h"
#include "platform/report/Export.h"
#include "platform/ui/ProgramPrinter.h"
#include "platform/ui/ReportPreview.h"
#include "shell/SemaFrissites.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

// report_files.h repeats the fixture's PrintTo, so only its reader is declared here
namespace reportfiles {
// Used to get the text of a written PDF, one entry per page. The tests join the pages with a form
// feed to search them as one string.
QStringList pdfPages(const QString& path);
}

using namespace invoicing;
using invoicing::windows::SzamlaListaAblak;
using invoicing::windows::SzamlaValasztok;

namespace {

class NyomtatasAblakTeszt : public SzamlaTesztAlap {
protected:
    NyomtatasAblakTeszt()
    {
        // PDFs are written under the szamlak folder of this temporary directory, where the tests
        // look for them.
        b.munkakonyvtar = m_mappa.path();
        b.szamla_peldanyszam = 2;
        b.leporello_jelzo = true;
    }

    /// A closed invoice of the family: one line at 27 %, in euros for the foreign one.
    SzamlaFej szamla(const SzamlaCsalad& cs, const char* kod)
    {
        // The header is stored directly through SzamlaTar with its number already set, so no
        // counter is used. It is closed, paid in cash with voucher P-00099, and has one line. A
        // reverse-VAT family gets 0 VAT; the foreign family gets EUR, English and a rate of 400.
        SzamlaFej f;
        f.kod = f.szamlaszam = QString::fromLatin1(kod);
        f.kodHosszu = f.kod + cs.utotag;
        f.avkod = QStringLiteral("00001");
        f.avnev = QStringLiteral("Kovács Autó Kft.");
        f.fizmod = QStringLiteral("Készpénz");
        f.penztarssz = QStringLiteral("P-00099");
        f.datum = f.teljDat = f.fizHat = QDate(2024, 3, 5);
        f.lezarva = QStringLiteral("L");
        f.szamlft = 1000;
        f.afaErtek = cs.forditottAfa ? 0 : 270;
        if (cs.deviza) {
            f.devizakod = QStringLiteral("EUR");
            f.nyelv = QStringLiteral("Angol");
            f.arfolyam = 400;
        }
        SzamlaTar tar(db(), cs);
        f.id = tar.ujFej(f);
        tar.tetelekIrasa(f, {tetel("SZURO", 1, 1000, true)});
        return f;
    }
    std::unique_ptr<SzamlaListaAblak> ablak(const SzamlaCsalad& cs)
    {
        // Empty selectors and no connection. The preview is replaced by a lambda that keeps the
        // shown document's text.
        auto a = std::make_unique<SzamlaListaAblak>(db(), b, cs, SzamlaValasztok{},
                                                    NavKapcsolat{});
        a->setElonezo([this](const platform::report::Document& d) { mutatott << szoveg(d); });
        a->show();
        // The first row is made current so the buttons act on the stored invoice.
        a->lista().fejek().elso();
        return a;
    }
    QString szoveg(const platform::report::Document& d)
    {
        // Every export overwrites the same kep.pdf; its text is read back before the next one.
        const QString ut = m_mappa.filePath(QStringLiteral("kep.pdf"));
        EXPECT_TRUE(platform::report::exportReport(d, platform::report::ExportFormat::Pdf, ut));
        return reportfiles::pdfPages(ut).join(u'\f');
    }

    QTemporaryDir m_mappa;
    QStringList mutatott;
};

TEST_F(NyomtatasAblakTeszt, MindenCsaladListajaNyomtatEsElonezABelfoldiPenztarbizonylatotIsAd)
{
    struct Eset {
        const SzamlaCsalad* csalad;
        const char* kod;
        const char* cim;
        const char* pdf; ///< empty: printed only
        const char* kategoria;
    };
    for (const Eset& e :
         {Eset{&SzamlaCsalad::belfoldi(), "2024-00001", " Számla", "2024-00001BSZ.pdf", "szamla"},
          Eset{&SzamlaCsalad::devizas(), "2024-00002", "Számla / Invoice", "2024-00002DEV.pdf",
               "dev_szamla"},
          Eset{&SzamlaCsalad::fad(), "2024-00003", "SZÁMLA", "", ""}}) {
        SCOPED_TRACE(e.kod);
        szamla(*e.csalad, e.kod);
        mutatott.clear();
        auto a = ablak(*e.csalad);
        QStringList nyomtatott;
        // The printer lambda keeps the text and reports success, so nothing reaches a real
        // printer.
        a->setNyomtato(SzamlaListaAblak::nyomtato(
            db(), b, *e.csalad,
            [this, &nyomtatott](const platform::report::Document& d) {
                nyomtatott << szoveg(d);
                return true;
            }));

        QTest::mouseClick(a->gomb(QStringLiteral("Előnézet")), Qt::LeftButton);
        QTest::mouseClick(a->gomb(e.csalad->nyomtatasGomb), Qt::LeftButton);
        QPushButton* penztar = a->gomb(QStringLiteral("K.pénz.jegy"));
        // a cash voucher in forints only
        ASSERT_EQ(penztar != nullptr, e.csalad == &SzamlaCsalad::belfoldi());
        if (penztar)
            QTest::mouseClick(penztar, Qt::LeftButton);

        ASSERT_EQ(mutatott.size(), penztar ? 2 : 1);
        // The preview carries the "Nyomtatási kép" mark. The printed copy has the family's title
        // and not the mark.
        EXPECT_TRUE(mutatott[0].contains(QStringLiteral("Nyomtatási kép")));
        ASSERT_EQ(nyomtatott.size(), 1);
        EXPECT_TRUE(nyomtatott[0].contains(QString::fromUtf8(e.cim)))
            << nyomtatott[0].toStdString();
        EXPECT_FALSE(nyomtatott[0].contains(QStringLiteral("Nyomtatási kép")));
        if (penztar) {
            // The voucher appears three times on its sheet, each time with the header's voucher
            // number.
            EXPECT_EQ(mutatott[1].count(QStringLiteral("Bevételi pénztárbizonylat")), 3);
            EXPECT_EQ(mutatott[1].count(QStringLiteral("P-00099")), 3);
        }
        // potlFt is 1 after a preview, a print and, for domestic, a voucher, so only the invoice
        // print is counted.
        EXPECT_EQ(SzamlaTar(db(), *e.csalad).fej(a->lista().fejek().id())->potlFt, 1);
        const QString pdf = QString::fromUtf8(e.pdf);
        if (!pdf.isEmpty()) {
            EXPECT_TRUE(QFileInfo::exists(m_mappa.filePath(QStringLiteral("szamlak/") + pdf)));
            EXPECT_EQ(ertek(QStringLiteral("SELECT kategoria FROM pdf_naplo WHERE pdf_nev = ?"),
                            {pdf})
                          .toString(),
                      QString::fromUtf8(e.kategoria));
        }
    }
    // Two rows, because the fad family writes no PDF and no log row.
    EXPECT_EQ(ertek(QStringLiteral("SELECT COUNT(*) FROM pdf_naplo")).toInt(), 2);
    EXPECT_TRUE(uzenetek.texts().isEmpty()) << uzenetek.texts().join(u'|').toStdString();
}

TEST_F(NyomtatasAblakTeszt, ForditottAfaKenyszeritettNyomtatasaLezartatNyomtatEsSzamol)
{
    // With this setting off, only the reverse-VAT family's forced print is enabled.
    b.nav_helyes_nyomtathato = false;
    struct Eset {
        const char* kod;
        const char* lezarva;
        bool nyomtat;
    };
    // Closed states "L" and "V" print. "-" and empty print nothing, leave potlFt at 0 and show no
    // message. No case changes LEZARVA.
    const Eset esetek[] = {{"2024-00011", "L", true},
                           {"2024-00012", "V", true},
                           {"2024-00013", "-", false},
                           {"2024-00014", "", false}};
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.kod);
        const SzamlaFej f = szamla(SzamlaCsalad::fad(), e.kod);
        SzamlaTar tar(db(), SzamlaCsalad::fad());
        tar.mezokIras(f.id, {{QStringLiteral("LEZARVA"), QString::fromLatin1(e.lezarva)}});
        auto a = ablak(SzamlaCsalad::fad());
        QStringList nyomtatott;
        a->setNyomtato(SzamlaListaAblak::nyomtato(
            db(), b, SzamlaCsalad::fad(),
            [this, &nyomtatott](const platform::report::Document& d) {
                nyomtatott << szoveg(d);
                return true;
            }));
        a->lista().fejek().ugrasKulcsra(f.id);
        QPushButton* kenyszer = a->gomb(QStringLiteral("Kényszerített számlanyomtatás"));
        ASSERT_TRUE(kenyszer);
        ASSERT_TRUE(kenyszer->isEnabled());

        QTest::mouseClick(kenyszer, Qt::LeftButton);

        ASSERT_EQ(nyomtatott.size(), e.nyomtat ? 1 : 0);
        if (e.nyomtat) {
            EXPECT_TRUE(nyomtatott[0].contains(QStringLiteral("SZÁMLA")));
            EXPECT_FALSE(nyomtatott[0].contains(QStringLiteral("Nyomtatási kép")));
        }
        EXPECT_EQ(tar.fej(f.id)->potlFt, e.nyomtat ? 1 : 0);
        EXPECT_EQ(tar.fej(f.id)->lezarva, QString::fromLatin1(e.lezarva));
    }
    EXPECT_TRUE(uzenetek.texts().isEmpty()) << uzenetek.texts().join(u'|').toStdString();
    // the domestic rule still needs the setting
    auto belfoldi = ablak(SzamlaCsalad::belfoldi());
    // A printer is set, so the button's state comes from the setting alone.
    belfoldi->setNyomtato([](const SzamlaFej&) { return true; });
    EXPECT_FALSE(belfoldi->gomb(QStringLiteral("Kényszerített számlanyomtatás"))->isEnabled());
}

TEST_F(NyomtatasAblakTeszt, ANyomtatoraNemJutottLapSemmitSemValtoztatEgyikCsaladbanSem)
{
    // the program's printer prints into a file: first one in a folder that does not exist
    QPrinter& nyomtato = platform::ui::programPrinter();
    // Restores an empty output file name when the test ends, whatever the outcome, since the
    // program printer is reached through one shared reference.
    const auto vissza = qScopeGuard([&nyomtato] { nyomtato.setOutputFileName({}); });
    const QString lap = m_mappa.filePath(QStringLiteral("lap.pdf"));
    struct Eset {
        const SzamlaCsalad* csalad;
        const char* kod;
        const char* pdf; ///< empty: printed only
    };
    for (const Eset& e : {Eset{&SzamlaCsalad::belfoldi(), "2024-00001", "2024-00001BSZ.pdf"},
                          Eset{&SzamlaCsalad::devizas(), "2024-00002", "2024-00002DEV.pdf"},
                          Eset{&SzamlaCsalad::fad(), "2024-00003", ""}}) {
        SCOPED_TRACE(e.kod);
        const qlonglong id = szamla(*e.csalad, e.kod).id;
        auto a = ablak(*e.csalad);
        a->setNyomtato(SzamlaListaAblak::nyomtato(db(), b, *e.csalad));
        const auto szamlalo = [&] { return SzamlaTar(db(), *e.csalad).fej(id)->potlFt; };
        const QString pdf = m_mappa.filePath(QStringLiteral("szamlak/") + QLatin1String(e.pdf));
        // A file in a folder that does not exist, so the print fails after the document is made.
        nyomtato.setOutputFileName(m_mappa.filePath(QStringLiteral("nincs/lap.pdf")));
        uzenetek.clear();

        QTest::mouseClick(a->gomb(e.csalad->nyomtatasGomb), Qt::LeftButton);

        EXPECT_EQ(uzenetek.texts(),
                  QStringList{QString::fromUtf8(platform::ui::ReportPreview::kPrintFailed)});
        // A failed print counts nothing, logs nothing and leaves no file for the number in
        // szamlak.
        EXPECT_EQ(szamlalo(), 0);
        EXPECT_EQ(ertek(QStringLiteral("SELECT COUNT(*) FROM pdf_naplo")).toInt(), 0);
        // neither the PDF nor a file written aside for it
        EXPECT_EQ(QDir(m_mappa.filePath(QStringLiteral("szamlak")))
                      .entryList({QLatin1String(e.kod) + u'*'}, QDir::Files),
                  QStringList());

        // the same button on a printer that takes the pages: the sheet is the original
        nyomtato.setOutputFileName(lap);
        uzenetek.clear();

        QTest::mouseClick(a->gomb(e.csalad->nyomtatasGomb), Qt::LeftButton);

        EXPECT_TRUE(uzenetek.texts().isEmpty()) << uzenetek.texts().join(u'|').toStdString();
        // The paper print is counted once, and its sheet is marked "Eredeti".
        EXPECT_EQ(szamlalo(), 1);
        const QString papir = reportfiles::pdfPages(lap).join(u'\f');
        EXPECT_TRUE(papir.contains(QStringLiteral("Eredeti"))) << papir.toStdString();
        // For fad the name is empty, so both sides are false. For the other families the file must
        // exist.
        EXPECT_EQ(*e.pdf != 0 && QFileInfo::exists(pdf), *e.pdf != 0);
        EXPECT_EQ(ertek(QStringLiteral("SELECT COUNT(*) FROM pdf_naplo")).toInt(),
                  *e.pdf ? 1 : 0);
        // Cleared so the next family's log count starts from 0.
        db().exec(QStringLiteral("DELETE FROM pdf_naplo"));
    }
}

TEST_F(NyomtatasAblakTeszt, ALezartSzamlaToroltVevoveAFejenTaroltNevvelNyomtatodik)
{
    // older data: the customer row of closed invoices is gone
    db().exec(QStringLiteral("DELETE FROM ugyfelek WHERE KOD = '00001'"));
    for (const SzamlaCsalad* cs :
         {&SzamlaCsalad::belfoldi(), &SzamlaCsalad::devizas(), &SzamlaCsalad::fad()}) {
        SCOPED_TRACE(cs->fejTabla.toStdString());
        const qlonglong id = szamla(*cs, "2024-00005").id;
        // The stored name and address are set in the family's own header table, and printing must
        // use them.
        db().exec(QStringLiteral("UPDATE %1 SET AVNEV = 'Régi Vevő Bt.', AVCIM = 'Régi utca 9.', "
                                 "AVIRSZAM = '6000', R_VAROS = 'Kecskemét' WHERE id = ?")
                      .arg(cs->fejTabla),
                  {id});
        auto a = ablak(*cs);
        QStringList nyomtatott;
        a->setNyomtato(SzamlaListaAblak::nyomtato(
            db(), b, *cs, [this, &nyomtatott](const platform::report::Document& d) {
                nyomtatott << szoveg(d);
                return true;
            }));
        uzenetek.clear();

        QTest::mouseClick(a->gomb(cs->nyomtatasGomb), Qt::LeftButton);

        // The missing customer row shows this message once and still prints.
        EXPECT_EQ(uzenetek.texts(), QStringList{QString::fromUtf8(SzamlaNyomtatas::kVevoAFejbol)});
        ASSERT_EQ(nyomtatott.size(), 1);
        // The postcode and town are printed together as "6000 Kecskemét".
        for (const char* resz : {"Régi Vevő Bt.", "Régi utca 9.", "6000 Kecskemét"})
            EXPECT_TRUE(nyomtatott[0].contains(QString::fromUtf8(resz)))
                << resz << "\n" << nyomtatott[0].toStdString();
        EXPECT_EQ(SzamlaTar(db(), *cs).fej(id)->potlFt, 1);
    }
    // the log names the customer as the header did
    EXPECT_EQ(ertek(QStringLiteral("SELECT COUNT(*) FROM pdf_naplo WHERE avnev = ?"),
                    {QStringLiteral("Régi Vevő Bt.")})
                  .toInt(),
              2);
}

// A working folder with a long path: the print's log row keeps the PDF's whole path, also in
// a database made while the column held 160 characters (the upgrade widens it), so the print
// that reached the paper ends without an error and is counted.
TEST_F(NyomtatasAblakTeszt, HosszuUtvonaluMunkakonyvtarbolANyomtatasNaplozvaSikerul)
{
    QPrinter& nyomtato = platform::ui::programPrinter();
    const auto vissza = qScopeGuard([&nyomtato] { nyomtato.setOutputFileName({}); });
    nyomtato.setOutputFileName(m_mappa.filePath(QStringLiteral("lap.pdf")));
    QString munka = m_mappa.path() + QStringLiteral("/munkakönyvtár ");
    // The working folder's path is padded with x to exactly 200 characters, so the full PDF path
    // exceeds 160.
    munka += QString(200 - munka.size(), u'x');
    ASSERT_EQ(munka.size(), 200);
    ASSERT_TRUE(QDir().mkpath(munka));
    b.munkakonyvtar = munka;
    db().exec(QStringLiteral("ALTER TABLE pdf_naplo MODIFY pdf_nev_t varchar(160) DEFAULT NULL"));
    // The upgrade runs after the column was narrowed to its older width.
    shell::SemaFrissites(db()).frissites();
    struct Eset {
        const SzamlaCsalad* csalad;
        const char* kod;
        const char* pdf;
    };
    for (const Eset& e : {Eset{&SzamlaCsalad::belfoldi(), "2024-00001", "2024-00001BSZ.pdf"},
                          Eset{&SzamlaCsalad::devizas(), "2024-00002", "2024-00002DEV.pdf"}}) {
        SCOPED_TRACE(e.kod);
        const qlonglong id = szamla(*e.csalad, e.kod).id;
        auto a = ablak(*e.csalad);
        a->setNyomtato(SzamlaListaAblak::nyomtato(db(), b, *e.csalad));
        uzenetek.clear();

        QTest::mouseClick(a->gomb(e.csalad->nyomtatasGomb), Qt::LeftButton);

        EXPECT_TRUE(uzenetek.texts().isEmpty()) << uzenetek.texts().join(u'|').toStdString();
        EXPECT_EQ(SzamlaTar(db(), *e.csalad).fej(id)->potlFt, 1);
        const QString pdf = munka + QStringLiteral("/szamlak/") + QLatin1String(e.pdf);
        EXPECT_TRUE(QFileInfo::exists(pdf));
        // The log keeps the whole path: the working folder, "/szamlak/" and the file name.
        EXPECT_EQ(ertek(QStringLiteral("SELECT pdf_nev_t FROM pdf_naplo WHERE pdf_nev = ?"),
                        {QString::fromLatin1(e.pdf)})
                      .toString(),
                  pdf);
    }
}

} // namespace
