// Every print of the documents read back from its PDF with the words' positions: filled to
// the widths the schema stores, with amounts near a billion, each caption, value and cell of
// each layout stands whole inside its own box.
#include "DokumentumTesztAlap.h"

#define REPORTFILES_NO_PRINTTO
#include "report_layout.h"

#include "documents/Anyagkarton.h"
#include "documents/AnyagkartonNyomtatvany.h"
#include "documents/BizonylatNyomtatas.h"
#include "documents/FejlecLista.h"
#include "documents/FejlecListaNyomtatvany.h"
#include "documents/KeszletLista.h"
#include "documents/KeszletListaNyomtatvany.h"
#include "documents/LejaratLista.h"
#include "documents/LejaratListaNyomtatvany.h"
#include "documents/MunkalapListaNyomtatvany.h"
#include "documents/SzallitoListaNyomtatvany.h"
#include "platform/report/Export.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>

using documents::FejlecLista;
using documents::ListaSzuro;
using platform::report::Document;

namespace {

// A fixed print time, so every report made in these tests carries the same timestamp.
const QDateTime kMost(QDate(2024, 3, 6), QTime(14, 5, 0));
// A fifteen-character article code, used in the article master, in the document lines and for the
// stock card.
const QString kCikk = QStringLiteral("ABCDEFGHIJ12345");

} // namespace

class NyomtatvanyEgeszTest : public DokumentumTesztAlap {
protected:
    NyomtatvanyEgeszTest()
    {
        // These values are deliberately long. The loop below cuts each one to its column's width.
        b.sajat_nev = QStringLiteral("Kovács és Fiai Autójavító, Gumiszerviz és "
                                     "Alkatrész-kereskedelmi Korlátolt Felelősségű Társaság");
        b.sajat_nev2 = QStringLiteral("Kecskeméti Telephely és Műszaki Vizsgáztató Állomás");
        b.sajat_irszam_varos = QStringLiteral("6000 Kecskemét");
        b.sajat_cim = QStringLiteral("Szent-Györgyi Albert utca 123. B épület, II. emelet 15.");
        b.sajat_adoszam = QStringLiteral("12345678-2-03");
        b.sajat_bankszamla = QStringLiteral("11111111-22222222-33333333");
        b.sajat_telefon = QStringLiteral("+36 76 123 4567, +36 30 987 6543");
        b.sajat_email = QStringLiteral("ugyfelszolgalat@kovacs-es-fiai-autojavito.hu");
        b.alairas_szoveg = QStringLiteral("Kovács Ödön ügyvezető");
        b.program_sor = QStringLiteral("Műhely program sora");
        b.program_nev = QStringLiteral("Műhely");
        b.program_valtozat = QStringLiteral("2026.1");
        b.nullkulcs_ertelmezes = QStringLiteral("AAM");
        b.kell_szamlaszoveg = true;
        // Repeated well past any likely width and then cut by SZ_SZOVEG, so the general text fills
        // its column.
        b.altalanos_szoveg = QStringLiteral("Köszönjük, hogy minket választott. ").repeated(6);
        // QString::left leaves a string shorter than the width unchanged.
        const auto hosszan = [this](const char* tabla, const char* oszlop, const QString& s) {
            return s.left(hossz(QString::fromLatin1(tabla), oszlop));
        };
        // the settings as long as their columns hold them
        const std::pair<QString*, const char*> beallitasok[] = {
            {&b.sajat_nev, "TULAJDONOS"}, {&b.sajat_nev2, "TULAJDON1"}, {&b.sajat_cim, "CIM"},
            {&b.sajat_bankszamla, "BANK"}, {&b.sajat_email, "MAIL"},
            {&b.sajat_telefon, "BDENEV"}, {&b.alairas_szoveg, "ALAIRAS"},
            {&b.altalanos_szoveg, "SZ_SZOVEG"}};
        for (const auto& [mezo, oszlop] : beallitasok)
            *mezo = hosszan("system", oszlop, *mezo);
        const QString nev = QStringLiteral(
            "Szabó és Társa Fuvarozó, Szállítmányozó és Logisztikai Betéti Társaság Kft.");
        const QString cim = QStringLiteral(
            "Kiskőrösi út 145. C épület, III. emelet 12. ajtó, bejárat a hátsó udvarról");
        // The UPDATE has no WHERE, so every customer and seller row gets the long values,
        // whichever one a document refers to.
        for (const char* tabla : {"ugyfelek", "eladok"})
            db().exec(QStringLiteral("UPDATE %1 SET NEV1 = ?, NEV2 = ?, CIM = ?, VAROS = ?, "
                                     "IRSZAM = ?")
                          .arg(QString::fromLatin1(tabla)),
                      {hosszan(tabla, "NEV1", nev), hosszan(tabla, "NEV2", nev),
                       hosszan(tabla, "CIM", cim),
                       hosszan(tabla, "VAROS", QStringLiteral("Kiskunfélegyháza-Galambos")),
                       hosszan(tabla, "IRSZAM", QStringLiteral("1234567890"))});
        // Every car row is updated. The expiry dates fall inside the March filter, so both expiry
        // lists have rows to print.
        db().exec(QStringLiteral("UPDATE auto SET NEV = ?, GYARTMANY = ?, ZOLD_LEJAR = "
                                 "'2024-03-10', MUSZAK_LEJ = '2024-03-10', TULAJKOD = '00002'"),
                  {hosszan("auto", "NEV", QStringLiteral("Actros 1845 LS 4x2 Megacab Euro 6")),
                   hosszan("auto", "GYARTMANY", QStringLiteral("Mercedes-Benz Trucks Hungary"))});
        // The article lets the stock lists and the stock card print a row for kCikk.
        db().exec(QStringLiteral("INSERT INTO cikktorzs (KOD, NEV, AFA, KESZLET, BESZAR, ELADAR, "
                                 "MEGYSEG, ITJSZTJ) VALUES (?, ?, '27', 1, "
                                 "9999.99, 9999.99, 'doboz', '87083010')"),
                  {kCikk, hosszan("cikktorzs", "NEV", tetelNev())});
    }

    // The same long name is used for the article and the document line, each cut to its own
    // column's width.
    static QString tetelNev()
    {
        return QStringLiteral("Fékbetétkészlet első tengely kerámia kopásjelzővel, "
                              "rögzítőrugókkal és szerelési zsírral, gyári csomagolásban");
    }

    /// The width of a column of the schema (a very large one when the table has none).
    int hossz(const QString& tabla, const char* oszlop)
    {
        // The information_schema query with DATABASE() is MySQL-style and looks up the column in
        // the current schema.
        const QVariant h = ertek(
            QStringLiteral("SELECT CHARACTER_MAXIMUM_LENGTH FROM information_schema.COLUMNS "
                           "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = ? "
                           "AND COLUMN_NAME = ?"),
            {tabla, QString::fromLatin1(oszlop)});
        // Numeric columns have a NULL CHARACTER_MAXIMUM_LENGTH. The value 1000 then leaves the
        // test strings whole.
        return h.isNull() ? 1000 : h.toInt();
    }

    /// A stored document of the kind whose every printed field is as long as the schema
    /// holds, with a line near a billion, a negative quantity and a zero-rate line.
    qlonglong dokumentum(const Fajta& f)
    {
        // Widths are read from the head table of this kind, since each kind stores its heads in
        // its own table.
        const auto fejbe = [&](const char* oszlop, const QString& s) {
            return s.left(hossz(f.fejTabla, oszlop));
        };
        documents::BizonylatFej fej = ujFej(f, QDate(2024, 3, 5));
        fej.rendmod = fejbe("RENDMOD", QStringLiteral("Telefonos megrendelés 4711/2024"));
        fej.rendszam = QStringLiteral("ABC-123");
        fej.tipus = fejbe("TIPUS", QStringLiteral("Actros 1845 LS 4x2 Megacab"));
        fej.gyartmany = fejbe("GYARTMANY", QStringLiteral("Mercedes-Benz Trucks"));
        fej.kmoraallas = fejbe("kmoraallas", QStringLiteral("1234567 km, cserélt óra!"));
        fej.fizmod = QStringLiteral("Halaszt.Kp.");
        // The fault description and the remark are not cut, so they test how the long texts wrap.
        fej.hibaleiras = QStringLiteral("A jármű fékez, de erősen húz jobbra, és a "
                                        "fékpedál pulzál. ").repeated(4);
        fej.megjegyzes = QStringLiteral("Az árajánlat 30 napig érvényes. ").repeated(5);
        const auto tetelbe = [&](const char* oszlop, const QString& s) {
            return s.left(hossz(f.tetelTabla, oszlop));
        };
        auto nagy = tetel("", 1, 787401574.79, true);
        nagy.cikkszam = tetelbe("CIKKSZAM", kCikk);
        nagy.nev = tetelbe("NEV", tetelNev());
        nagy.itj = tetelbe("ITJ", QStringLiteral("8708 30 10 00"));
        nagy.megyseg = QStringLiteral("garn.");
        // The name is one very long word, which tests how a single word wider than its box is
        // handled.
        auto negativ = tetel("KIPUFOGO-BILINC", -99999.99, 1, true);
        negativ.nev = tetelbe("NEV", QStringLiteral("Kipufogódobtartóbilincskészletgyors"
                                                    "csatlakozóshőálló rozsdamentes"));
        negativ.megyseg = QStringLiteral("doboz");
        auto nulla = tetel("MENTES", 1, -99999999.99, false, 0, 0);
        nulla.megyseg = QStringLiteral("óra");
        const QList<documents::BizonylatTetel> tetelek{nagy, negativ, nulla};
        // The head totals are summed from the lines, so the printed totals agree with the printed
        // lines.
        for (const auto& t : tetelek) {
            fej.szamlft += t.ertek();
            fej.afaErtek += t.afaertek();
        }
        return mentes(f, QStringLiteral("INS"), fej, tetelek).id;
    }

    /// Every page of the report, written to PDF as the preview saves it, holds each of its
    /// texts whole in its own box.
    void egeszE(const Document& d, const char* nev, bool oszlopos = true)
    {
        SCOPED_TRACE(nev);
        // The export below needs at least one page to check.
        ASSERT_GT(d.pageCount(), 0);
        const QString pdf = m_mappa.filePath(QString::fromUtf8(nev) + QStringLiteral(".pdf"));
        ASSERT_TRUE(platform::report::exportReport(d, platform::report::ExportFormat::Pdf, pdf));
        const auto oldalak = reportfiles::pdfWords(pdf);
        // The pages must match one to one, so that index i pairs each page of the report with the
        // words read from the same PDF page.
        ASSERT_EQ(oldalak.size(), d.pageCount());
        for (int i = 0; i < d.pageCount(); ++i) {
            // Failures carry the page number counted from 1.
            EXPECT_EQ(reportfiles::textsNotWhole(d, i, oldalak[i]), QStringList()) << i + 1;
            EXPECT_EQ(toredezettFejlecek(d, i, oldalak[i]), QStringList()) << i + 1;
        }
        // A report has column titles exactly when it is laid out in columns. The cash voucher
        // passes false.
        EXPECT_EQ(d.table.titles.isEmpty(), !oszlopos);
        EXPECT_EQ(reportfiles::headingWordsTooWide(d), QStringList());
    }

    /// The column headings on a page with a word broken: a heading never breaks inside a
    /// word, not even one wider than its column.
    static QStringList toredezettFejlecek(const Document& d, int oldal,
                                          const QList<reportfiles::PdfWord>& szavak)
    {
        static const QRegularExpression kozok(QStringLiteral("\\s+"));
        QStringList hibak;
        // Element rectangles are relative to the content area's left edge and the placement's top.
        // They are moved into page coordinates before being compared with the PDF word boxes.
        const QRectF terulet = d.setup.contentRect();
        for (const auto& p : d.pages[size_t(oldal)].placements) {
            for (const auto& e : d.bands[size_t(p.band)].elements()) {
                // Only text elements whose whole text is one of the table's column titles are
                // checked.
                if (e.kind != platform::report::Element::Kind::Text
                    || !d.table.titles.contains(e.text))
                    continue;
                const QRectF doboz = e.rect.translated(terulet.left(), p.top);
                QStringList olvasott;
                for (const auto& w : szavak) {
                    // A PDF word belongs to the heading when the centre of its box lies inside the
                    // heading's box.
                    if (doboz.contains(w.box.center()))
                        olvasott << w.text;
                }
                // Every word of the heading must be read back unchanged. If "kódja" of "Vevő kódja
                // és neve" came out split as "kód-" and "ja", neither part equals it, so it is
                // reported.
                for (const QString& szo : e.text.split(kozok, Qt::SkipEmptyParts)) {
                    if (!olvasott.contains(szo))
                        hibak << QStringLiteral("\"%1\" is broken in \"%2\"").arg(szo, e.text);
                }
            }
        }
        return hibak;
    }

    // The March filter shared by the lists. It covers the document dates and the car expiry dates
    // set above.
    static ListaSzuro marcius()
    {
        ListaSzuro sz;
        sz.tol = QDate(2024, 3, 1);
        sz.ig = QDate(2024, 3, 31);
        return sz;
    }

    // Each report is written to its own file, named after its case, inside this directory.
    QTemporaryDir m_mappa;
};

TEST_F(NyomtatvanyEgeszTest, every_document_form_shows_each_text_whole_in_its_box)
{
    struct Eset {
        const char* nev;
        const Fajta& fajta;
        bool penztarjegy = false;
    };
    // The receipt kind appears twice: once as its form, and once as a cash voucher, which has no
    // column table.
    const Eset esetek[] = {
        {"bevetelezes", Fajta::bevetelezes()},
        {"kiadasi_penztarbizonylat", Fajta::bevetelezes(), true},
        {"szallitolevel", Fajta::szallitolevel()},
        {"ajanlat", Fajta::ajanlat()},
        {"munkalap", Fajta::munkalap()},
    };
    for (const Eset& e : esetek) {
        // Each case stores a new document and prints that one.
        const qlonglong id = dokumentum(e.fajta);
        documents::BizonylatNyomtatas ny(db(), b, e.fajta);

        const auto d = e.penztarjegy ? ny.penztarbizonylat(id, kMost) : ny.nyomtatvany(id, kMost);

        ASSERT_TRUE(d) << e.nev;
        egeszE(*d, e.nev, !e.penztarjegy);
    }
}

TEST_F(NyomtatvanyEgeszTest, every_document_list_and_the_stock_card_show_each_text_whole)
{
    // One document of each kind is stored, so that every list below has rows.
    for (const Fajta* f : {&Fajta::bevetelezes(), &Fajta::szallitolevel(), &Fajta::ajanlat(),
                           &Fajta::munkalap()})
        dokumentum(*f);
    // Every work sheet head gets an employee and long names cut to their columns, for the work
    // sheet list.
    db().exec(QStringLiteral("UPDATE munkalapfej SET UIKOD = 'D01', UINEV = ?, AVNEV = ?"),
              {QStringLiteral("Kiss-Nagy János Zsigmond Előd").left(hossz("munkalapfej", "UINEV")),
               QStringLiteral("Szabó és Társa Fuvarozó, Szállítmányozó és Logisztikai Bt.")
                   .left(hossz("munkalapfej", "AVNEV"))});
    FejlecLista lista(db());
    const ListaSzuro sz = marcius();
    using documents::FejlecListaNyomtatvany;
    egeszE(FejlecListaNyomtatvany(b, FejlecListaNyomtatvany::Fajta::Bevetelek, sz)
               .keszit(lista.fejlecek(FejlecLista::Tabla::Bevetelek, sz), kMost),
           "bevetelek");
    egeszE(FejlecListaNyomtatvany(b, FejlecListaNyomtatvany::Fajta::Ajanlatok, sz)
               .keszit(lista.fejlecek(FejlecLista::Tabla::Ajanlatok, sz), kMost),
           "ajanlatok");
    egeszE(documents::SzallitoListaNyomtatvany(b, sz).keszit(lista.szallitok(sz), kMost),
           "szallitok");
    egeszE(documents::MunkalapListaNyomtatvany(b, sz)
               .keszit(lista.fejlecek(FejlecLista::Tabla::Munkalapok, sz), kMost),
           "munkalapok");
    for (auto ar : {documents::KeszletLista::Ar::Beszerzesi, documents::KeszletLista::Ar::Eladasi})
        egeszE(documents::KeszletListaNyomtatvany(b, ar)
                   .keszit(documents::KeszletLista(db()).cikkek(ar, true), kMost),
               ar == documents::KeszletLista::Ar::Beszerzesi ? "keszlet_beszerzesi"
                                                             : "keszlet_eladasi");
    for (auto l : {documents::LejaratLista::Lejarat::Zoldkartya,
                   documents::LejaratLista::Lejarat::Muszaki})
        egeszE(documents::LejaratListaNyomtatvany(b, l, sz.tol, sz.ig)
                   .keszit(documents::LejaratLista(db()).autok(l, sz.tol, sz.ig), kMost),
               l == documents::LejaratLista::Lejarat::Zoldkartya ? "zoldkartya" : "muszaki");
    documents::Anyagkarton karton(db());
    // The card must be built for the article before its print is made.
    karton.keszit(kCikk);
    egeszE(documents::AnyagkartonNyomtatvany(b, karton).keszit(kMost), "anyagkarton");
}

TEST_F(NyomtatvanyEgeszTest, a_saved_copy_proposes_the_documents_number_as_its_name)
{
    struct Eset {
        const Fajta& fajta;
        const char* utotag;
    };
    // The name is the stored code plus a suffix for each kind. The work sheet gets no suffix.
    const Eset esetek[] = {{Fajta::bevetelezes(), "BEV"}, {Fajta::szallitolevel(), "SZL"},
                           {Fajta::ajanlat(), "AJA"}, {Fajta::munkalap(), ""}};
    for (const Eset& e : esetek) {
        const qlonglong id = dokumentum(e.fajta);
        // The code is read back from the store, because it is assigned when the document is saved.
        const QString kod = tar(e.fajta).fej(id)->kod;

        const auto d = documents::BizonylatNyomtatas(db(), b, e.fajta).nyomtatvany(id, kMost);

        ASSERT_TRUE(d);
        EXPECT_EQ(d->fileName, kod + QString::fromLatin1(e.utotag));
    }
}
