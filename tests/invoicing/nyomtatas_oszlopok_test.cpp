// The item table of the printed invoice, read back from the PDF with the words' positions:
// on every layout of every family each caption and each cell stays whole inside its column.
#include "SzamlaTesztAlap.h"

#define REPORTFILES_NO_PRINTTO
#include "report_layout.h"

#include "invoicing/SzamlaNyomtatvany.h"
#include "platform/report/Export.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>

using invoicing::SzamlaCsalad;
using invoicing::SzamlaNyomtatas;
using reportfiles::PdfWord;
using Mod = invoicing::SzamlaNyomtatvany::Mod;

namespace {

QStringList sorrendben(const QList<PdfWord>& szavak)
{
    QStringList out;
    for (const PdfWord& w : reportfiles::inReadingOrder(szavak))
        out << w.text;
    return out;
}

QStringList szavai(const QString& szoveg)
{
    return szoveg.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

QString blankNelkul(QString s)
{
    return s.remove(QRegularExpression(QStringLiteral("\\s+")));
}

struct Oszlop {
    QString cim;
    double bal = 0, jobb = 0; ///< mm from the sheet's left edge
    bool szam = false;        ///< right-aligned: an amount, printed on one line
};

} // namespace

/// Invoices of every family whose lines hold the longest contents allowed: a 15-character
/// part number, a name as long as the family stores, 8-digit and longer customs numbers,
/// quantities to a hundred thousand and amounts near a billion, negative ones as on a storno.
class NyomtatasOszlopTeszt : public SzamlaTesztAlap {
protected:
    NyomtatasOszlopTeszt()
    {
        b.munkakonyvtar = m_mappa.path();
        b.szamla_peldanyszam = 2;
        b.nullkulcs_ertelmezes = QStringLiteral("AAM");
        b.leporello_jelzo = true;
        // a buyer whose name and address fill their columns
        db().exec(QStringLiteral(
            "UPDATE ugyfelek SET NEV1 = 'Kovács és Társa Autójavító, Gumiszerviz és "
            "Alkatrész-kereskedelmi Kft.', NEV2 = 'Kecskeméti Telephely, Műszaki Vizsgáztató "
            "Állomás és Bemutatóterem', CIM = 'Szent-Györgyi Albert utca 123. B épület, "
            "II. emelet 15. ajtó, bejárat az udvarr' WHERE KOD = '00001'"));
        afakulcsok("('AAM', 'Alanyi adómentes'), "
                   "('KBAET', 'Közösségen belüli termékértékesítés')");
    }

    /// The width of a column of the schema (a very large one when the table has none).
    int hossz(const QString& tabla, const char* oszlop)
    {
        const QVariant h =
            ertek(QStringLiteral("SELECT CHARACTER_MAXIMUM_LENGTH FROM information_schema.COLUMNS "
                                 "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = ? "
                                 "AND COLUMN_NAME = ?"),
                  {tabla, QString::fromLatin1(oszlop)});
        return h.isNull() ? 1000 : h.toInt();
    }

    qlonglong szamla(const SzamlaCsalad& cs, const QString& kod)
    {
        invoicing::SzamlaTar tar(db(), cs);
        invoicing::SzamlaFej f;
        f.kod = kod;
        f.szamlaszam = kod;
        const auto fejbe = [&](const char* oszlop, const QString& szoveg) {
            return szoveg.left(hossz(cs.fejTabla, oszlop));
        };
        f.kodHosszu = fejbe("KOD_HOSSZU", kod + u'/' + cs.fajta + QStringLiteral("/KECSKEMET1"));
        f.rendmod = fejbe("RENDMOD", QStringLiteral("Telefonos megrendelés, munkalapszám 4711"));
        f.rendszam = fejbe("RENDSZAM", QStringLiteral("AA-BC-1234"));
        f.gyartmany = fejbe("GYARTMANY", QStringLiteral("Mercedes-Benz Trucks"));
        f.tipus = fejbe("TIPUS", QStringLiteral("Actros 1845 LS 4x2 M"));
        f.kmoraallas = fejbe("kmoraallas", QStringLiteral("1234567 km, cserélt!"));
        f.avkod = QStringLiteral("00001");
        f.avnev = QStringLiteral("Kovács Autó Kft.");
        f.fizmod = QStringLiteral("Átutalás");
        f.datum = f.teljDat = f.fizHat = QDate(2024, 3, 5);
        f.lezarva = QStringLiteral("L");
        if (cs.deviza) {
            f.devizakod = QStringLiteral("EUR");
            f.nyelv = QStringLiteral("Angol");
            f.arfolyam = 390;
        }
        const double afa = cs.forditottAfa ? 0 : 27;
        auto hosszu = tetel("ABCDEFGHIJ12345", 1, 787401574.79, true, 0, afa);
        hosszu.nev = QStringLiteral("Fékbetétkészlet első tengely kerámia kopásjelzővel, "
                                    "rögzítőrugókkal és szerelési zsírral, gyári csomagolásban")
                         .left(hossz(cs.tetelTabla, "NEV"));
        hosszu.itj = QStringLiteral("87083010");
        hosszu.megyseg = QStringLiteral("garn.");
        hosszu.kedvezmeny = 100;
        auto negativ = tetel("KIPUFOGO-BILINC", -99999.99, 7874.01, false, 0, afa);
        negativ.nev = QStringLiteral("Kipufogódobtartóbilincskészletgyorscsatlakozóshőálló "
                                     "rozsdamentes")
                          .left(hossz(cs.tetelTabla, "NEV"));
        negativ.itj = QStringLiteral("8421 23 00 00");
        negativ.megyseg = QStringLiteral("doboz");
        auto mentes = tetel("MENTES", 1, -99999999.99, false, 0, 0);
        mentes.rakkod = QStringLiteral("KBAET");
        mentes.itj = QStringLiteral("99999999");
        auto szuro = tetel("SZURO", 2, 1000, true, 0, afa);
        szuro.nev = QStringLiteral("Olajszűrő");
        szuro.itj = QStringLiteral("84212300");
        QList<invoicing::SzamlaTetel> tetelek{hosszu, negativ, szuro};
        if (!cs.forditottAfa)
            tetelek.insert(2, mentes);
        for (const auto& t : tetelek) {
            f.szamlft += t.ertek();
            f.afaErtek += t.afaertek();
        }
        f.bruttoErt = f.szamlft + f.afaErtek;
        f.id = tar.ujFej(f);
        tar.tetelekIrasa(f, tetelek);
        return f.id;
    }

    /// Prints an invoice as "Nyomtatás" does; the PDF it wrote (the reverse-charge family
    /// writes none: the document sent to the printer, written to PDF by the same writer).
    QString nyomtat(const SzamlaCsalad& cs, const QString& kod,
                    std::optional<platform::report::Document>& d)
    {
        const qlonglong id = szamla(cs, kod);
        SzamlaNyomtatas ny(db(), b);
        EXPECT_TRUE(ny.nyomtatas(cs, id, Mod::Nyomtatas,
                                 [&d](const platform::report::Document& k) {
                                     d = k;
                                     return true;
                                 },
                                 QDateTime(QDate(2024, 3, 6), QTime(10, 0))));
        if (!cs.pdfKategoria.isEmpty())
            return ny.pdfUtvonal(kod, cs);
        const QString ut = m_mappa.filePath(kod + QStringLiteral(".pdf"));
        if (d) {
            EXPECT_TRUE(
                platform::report::exportReport(*d, platform::report::ExportFormat::Pdf, ut));
        }
        return ut;
    }

    /// The item table: the columns where the column header stands (in order, apart, inside
    /// the paper, with the captions expected); every word of the header and of the lines
    /// inside one column, each cell whole.
    void tetelTablat(const platform::report::Document& d, const QList<PdfWord>& szavak,
                     const std::vector<const char*>& vartCimek)
    {
        // the columns where the column header stands: in order, apart, inside the paper
        const QRectF terulet = d.setup.contentRect();
        const auto& helyek = d.pages[0].placements;
        const int fejlecSav = helyek[1].band;
        std::vector<Oszlop> oszlopok;
        for (const auto& el : d.bands[size_t(fejlecSav)].elements()) {
            if (el.kind != platform::report::Element::Kind::Text)
                continue;
            oszlopok.push_back({el.text.simplified(),
                                terulet.left() + el.rect.left(), terulet.left() + el.rect.right(),
                                bool(el.style.alignment & Qt::AlignRight)});
        }
        QStringList cimek;
        for (size_t i = 0; i < oszlopok.size(); ++i) {
            cimek << oszlopok[i].cim;
            EXPECT_LE(oszlopok[i].jobb, terulet.right() + 0.01) << oszlopok[i].cim.toStdString();
            if (i > 0) {
                EXPECT_LE(oszlopok[i - 1].jobb, oszlopok[i].bal) << oszlopok[i].cim.toStdString();
            }
        }
        QStringList vart;
        for (const char* c : vartCimek)
            vart << QString::fromUtf8(c);
        EXPECT_EQ(cimek, vart);
        ASSERT_EQ(oszlopok.size(), d.table.titles.size());

        // every word of the header and of the lines within one column, each cell whole
        const int osszesito = int(d.bands.size()) - 1;
        int sor = -1;
        for (const auto& hely : helyek) {
            if (hely.band != fejlecSav && (hely.band <= fejlecSav + 1 || hely.band >= osszesito))
                continue; // page header and footer, summary
            const bool fejlec = hely.band == fejlecSav;
            if (!fejlec)
                ++sor;
            const double felul = hely.top, alul = hely.top + d.bands[size_t(hely.band)].height();
            std::vector<QList<PdfWord>> cellak(oszlopok.size());
            for (const PdfWord& w : szavak) {
                const double kozep = w.box.center().y();
                if (kozep < felul || kozep > alul)
                    continue;
                const auto o =
                    std::find_if(oszlopok.begin(), oszlopok.end(), [&](const Oszlop& c) {
                        return w.box.left() >= c.bal - 0.2 && w.box.right() <= c.jobb + 0.2;
                    });
                if (o == oszlopok.end()) {
                    ADD_FAILURE() << "\"" << w.text.toStdString() << "\" at " << w.box.left()
                                  << "-" << w.box.right() << " mm crosses a column edge"
                                  << (fejlec ? " in the header" : " on a line");
                    continue;
                }
                cellak[size_t(o - oszlopok.begin())] << w;
            }
            for (size_t i = 0; i < oszlopok.size(); ++i) {
                const QStringList kapott = sorrendben(cellak[i]);
                if (fejlec) {
                    // a caption may wrap at its blanks, never inside a word
                    EXPECT_EQ(kapott, szavai(oszlopok[i].cim));
                    continue;
                }
                const QString cella = d.table.rows[size_t(sor)][i].text;
                EXPECT_EQ(blankNelkul(kapott.join(QString())), blankNelkul(cella))
                    << oszlopok[i].cim.toStdString() << ", line " << sor + 1;
                if (oszlopok[i].szam) { // amounts on one line, every word of the number whole
                    EXPECT_EQ(kapott, szavai(cella))
                        << oszlopok[i].cim.toStdString() << ", line " << sor + 1;
                    for (const PdfWord& w : cellak[i])
                        EXPECT_NEAR(w.box.top(), cellak[i].first().box.top(), 0.5)
                            << w.text.toStdString();
                }
                if (oszlopok[i].cim.startsWith(u"VTSZ") && sor == 0) {
                    EXPECT_EQ(kapott, QStringList{QStringLiteral("87083010")});
                }
            }
        }
        EXPECT_EQ(sor + 1, int(d.table.rows.size()));
    }

    QTemporaryDir m_mappa;
};

TEST_F(NyomtatasOszlopTeszt, MindenValtozatFejleceFelirataEsCellajaEgeszenASajatHelyenAll)
{
    struct Eset {
        const char* nev;
        const SzamlaCsalad& cs;
        bool ketsoros, hosszu, vtszNelkul;
        std::vector<const char*> cimek;
    };
    const QList<Eset> esetek{
        {"normál", SzamlaCsalad::belfoldi(), false, false, false,
         {"Cikkszám", "Megnevezése", "VTSZ szám", "Mennyisége", "Me.", "Nettó egységár", "Kdv.",
          "Nettó érték", "ÁFA", "ÁFA érték", "Bruttó érték"}},
        {"normál VTSZ nélkül", SzamlaCsalad::belfoldi(), false, false, true,
         {"Cikkszám", "Megnevezése", "Mennyisége", "Me.", "Nettó egységár", "Kdv.",
          "Nettó érték", "ÁFA", "ÁFA érték", "Bruttó érték"}},
        {"kétsoros", SzamlaCsalad::belfoldi(), true, false, true,
         {"Ssz", "Cikkszám", "Megnevezése", "VTSZ szám", "Mennyisége", "Me.", "Nettó egységár",
          "Nettó érték", "ÁFA", "ÁFA érték", "Bruttó érték"}},
        {"hosszú nevű", SzamlaCsalad::belfoldi(), true, true, false,
         {"Cikkszám", "Megnevezése", "VTSZ szám", "Mennyisége", "Me.", "Nettó egységár",
          "Nettó érték", "ÁFA", "ÁFA érték"}},
        {"hosszú nevű VTSZ nélkül", SzamlaCsalad::belfoldi(), true, true, true,
         {"Cikkszám", "Megnevezése", "Mennyisége", "Me.", "Nettó egységár", "Nettó érték",
          "ÁFA", "ÁFA érték"}},
        {"devizás", SzamlaCsalad::devizas(), false, false, false,
         {"Ssz. No.", "VTSZ", "Áru,szolgáltatás megnevezése Name of product, article number",
          "Mennyisége Quantity", "Me.", "Nettó eár Net unit price ( EUR )",
          "Nettó érték Net worth ( EUR )", "ÁFA % VAT %", "ÁFA érték VAT value ( EUR )",
          "Bruttó érték Gross value ( EUR )"}},
        {"fordított adózású", SzamlaCsalad::fad(), false, false, false,
         {"Ssz.", "Cikkszám", "VTSZ", "Áru,szolgáltatás megnevezése", "Mennyisége", "Me.",
          "Nettó eár (Ft)", "Nettó érték (Ft)", "ÁFA %", "ÁFA érték (Ft)",
          "Bruttó érték (Ft)"}},
    };
    int sorszam = 50;
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        b.ketsoros_szamla = e.ketsoros;
        b.hosszu_nevu_szamla = e.hosszu;
        b.vtsz_nem_nyomtatando = e.vtszNelkul;
        std::optional<platform::report::Document> d;
        const QString pdf = nyomtat(e.cs, QStringLiteral("2024-000%1").arg(++sorszam), d);
        ASSERT_TRUE(d);
        ASSERT_EQ(d->pageCount(), 1);
        const QList<QList<PdfWord>> oldalak = reportfiles::pdfWords(pdf);
        ASSERT_EQ(oldalak.size(), 1) << pdf.toStdString();

        // the page header (seller, buyer, invoice data, vehicle), the lines and the summary
        // (totals, amount in words, VAT table): each text whole in its own box
        EXPECT_EQ(reportfiles::textsNotWhole(*d, 0, oldalak.first()), QStringList());
        tetelTablat(*d, oldalak.first(), e.cimek);
        // the preview on the screen and a printer of any resolution break no heading either
        EXPECT_EQ(reportfiles::headingWordsTooWide(*d), QStringList());
    }
}
