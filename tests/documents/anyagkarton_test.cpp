/*
 * Tests Anyagkarton, which gathers one article's item lines from several header/item table pairs
 * into a card, and AnyagkartonNyomtatvany, which prints that card. Each test inserts raw rows with
 * `dokumentum`, calls `karton.keszit` with an article code, and then reads `sorok`, the totals and
 * the article data. The expectations pin down the line order (full date, receipts first within a
 * day) and an exact, case-sensitive code match. They also require the ajanfej/ajtet pair to stay
 * off the card.
 */
#include "DokumentumTesztAlap.h"

#include "documents/Anyagkarton.h"
#include "documents/AnyagkartonNyomtatvany.h"

using documents::Anyagkarton;
using documents::KartonSor;

namespace {

// One raw document: the header and item table names, the key and long key, an ISO date and the
// value written to EGYEDIVEVO. The last three fields are the single item's article, quantity and
// price.
struct Dokumentum {
    const char* fej;
    const char* tetel;
    const char* kod;
    const char* kodHosszu;
    const char* datum;
    bool keszletbol;
    const char* cikkszam;
    double keszlet;
    double ar;
};

} // namespace

class AnyagkartonTest : public DokumentumTesztAlap {
protected:
    void dokumentum(const Dokumentum& d)
    {
        // AVKOD is always 'P1', STORNO is empty and BIZSZAM is 'B'. AVNEV is "Partner " plus the
        // header table name, which the first test's `avnev` check relies on.
        db().exec(QStringLiteral("INSERT INTO %1 (KOD, KOD_HOSSZU, AVKOD, AVNEV, DATUM, "
                                 "EGYEDIVEVO, STORNO, BIZSZAM) VALUES (?, ?, 'P1', ?, ?, ?, '', 'B')")
                      .arg(QString::fromLatin1(d.fej)),
                  {QString::fromLatin1(d.kod), QString::fromLatin1(d.kodHosszu),
                   QStringLiteral("Partner ") + QString::fromLatin1(d.fej),
                   QDate::fromString(QString::fromLatin1(d.datum), Qt::ISODate),
                   d.keszletbol ? 1 : 0});
        // The item row joins its header through the shared KOD.
        db().exec(QStringLiteral("INSERT INTO %1 (KOD, CIKKSZAM, KESZLET, EGYSEGAR) "
                                 "VALUES (?, ?, ?, ?)")
                      .arg(QString::fromLatin1(d.tetel)),
                  {QString::fromLatin1(d.kod), QString::fromUtf8(d.cikkszam), d.keszlet, d.ar});
    }

    // Built over the fixture connection. Each test calls `keszit` before reading anything from it.
    Anyagkarton karton{db()};
};

TEST_F(AnyagkartonTest, lines_of_every_source_in_full_date_order_receipts_first_on_a_day)
{
    // Five OLAJ lines come from five different sources. The other four rows must all stay off the
    // card: an SZURO line, the prefix OLAJ2, the lower-case olaj, and an OLAJ line in ajanfej.
    const Dokumentum dokumentumok[] = {
        {"mszkifej", "mktet", "2021-00001", "2021-00001/S", "2021-05-10", true, "OLAJ", 3, 200},
        {"mszkifej_fafa", "mktet_fafa", "F1", "F1/FAD", "1999-12-31", true, "OLAJ", 1, 210},
        {"mszkifej_valuta", "mktet_valuta", "D1", "", "2021-05-11", false, "OLAJ", 2.5, 220},
        {"kulbefej", "kbtet", "B1", "B1/BEV", "2021-05-10", false, "OLAJ", 10, 90},
        {"szallkifej", "szktet", "S1", "S1/SZL", "2022-01-02", true, "OLAJ", 1.5, 230},
        // another article, one whose code only begins the same, and one differing in case
        {"mszkifej", "mktet", "2021-00002", "", "2021-05-10", true, "SZURO", 4, 1},
        {"kulbefej", "kbtet", "B2", "", "2021-05-10", true, "OLAJ2", 7, 1},
        {"szallkifej", "szktet", "S2", "", "2021-05-10", true, "olaj", 6, 1},
        {"ajanfej", "ajtet", "A1", "", "2021-05-10", true, "OLAJ", 100, 1},
    };
    for (const auto& d : dokumentumok)
        dokumentum(d);

    karton.keszit(QStringLiteral("OLAJ"));

    struct Vart {
        const char* kod;
        const char* allomany;
        const char* mozgnem;
        double be, ki, eladar, beszar;
        const char* r;
    };
    // The 1999-12-31 line comes first. On 2021-05-10 receipt B1 precedes invoice 2021-00001. The
    // long key is shown when it is set, while D1 falls back to KOD. Receipts carry "+" and a
    // purchase price, the other lines "-" and a sale price. "R" marks a true EGYEDIVEVO and "x" a
    // false one. The quantities 2.5 and 1.5 both show as 2.
    const Vart vart[] = {
        {"F1/FAD", "Ford.adóz. számla", "-", 0, 1, 210, 0, "R"},
        {"B1/BEV", "Bevételezés", "+", 10, 0, 0, 90, "x"},
        {"2021-00001/S", "Belföldi számla", "-", 0, 3, 200, 0, "R"},
        {"D1", "Devizás számla", "-", 0, 2, 220, 0, "x"},
        {"S1/SZL", "Szállítólevél", "-", 0, 2, 230, 0, "R"},
    };
    const auto& sorok = karton.sorok();
    ASSERT_EQ(sorok.size(), std::size(vart));
    for (int i = 0; i < sorok.size(); ++i) {
        const KartonSor& s = sorok[i];
        const Vart& v = vart[i];
        // Line numbers start at 1 and follow the card order.
        EXPECT_EQ(s.ssz, i + 1);
        EXPECT_EQ(s.kod, QString::fromUtf8(v.kod)) << i;
        EXPECT_EQ(s.allomany, QString::fromUtf8(v.allomany)) << i;
        EXPECT_EQ(s.mozgnem, QString::fromLatin1(v.mozgnem)) << i;
        EXPECT_EQ(s.beKeszlet(), v.be) << i;
        EXPECT_EQ(s.kiKeszlet(), v.ki) << i;
        EXPECT_EQ(s.eladar, v.eladar) << i;
        EXPECT_EQ(s.beszar, v.beszar) << i;
        EXPECT_EQ(s.keszletbol(), QString::fromLatin1(v.r)) << i;
    }
    EXPECT_EQ(sorok[0].avnev, QStringLiteral("Partner mszkifej_fafa"));
    // 2.5 and 1.5 count whole in the totals, the columns show them rounded half to even
    EXPECT_DOUBLE_EQ(karton.bevetel(), 10);
    // Outgoing is 1 + 3 + 2.5 + 1.5 = 8, so the balance is 10 - 8 = 2.
    EXPECT_DOUBLE_EQ(karton.kiadas(), 8);
    EXPECT_DOUBLE_EQ(karton.egyenleg(), 2);
    EXPECT_EQ(karton.cikkKod(), QStringLiteral("OLAJ"));
    EXPECT_EQ(karton.cikkNev(), QStringLiteral("Motorolaj 5W30"));
    EXPECT_EQ(karton.megyseg(), QStringLiteral("l"));
}

TEST_F(AnyagkartonTest, article_in_no_document_gives_an_empty_card_with_zero_totals)
{
    // SZURO is in cikktorzs but no document rows were inserted. The name still comes from the
    // article table, while the lines and totals stay empty.
    karton.keszit(QStringLiteral("SZURO"));

    EXPECT_TRUE(karton.sorok().isEmpty());
    EXPECT_EQ(karton.bevetel(), 0);
    EXPECT_EQ(karton.kiadas(), 0);
    EXPECT_EQ(karton.egyenleg(), 0);
    EXPECT_EQ(karton.cikkNev(), QStringLiteral("Olajszűrő"));
}

TEST_F(AnyagkartonTest, print_shows_rounded_quantities_with_the_unit_and_receipts_on_grey)
{
    // The print reads these two settings for its heading and foot.
    b.sajat_nev = QStringLiteral("Fürge Szerviz Bt.");
    b.program_sor = QStringLiteral("Műhely program sora");
    dokumentum({"kulbefej", "kbtet", "B1", "B1/BEV", "2024-03-01", true, "OLAJ", 10, 90});
    dokumentum({"szallkifej", "szktet", "S1", "S1/SZL", "2024-03-02", true, "OLAJ", 2.5, 230});
    karton.keszit(QStringLiteral("OLAJ"));
    const documents::AnyagkartonNyomtatvany nyomtatvany(b, karton);

    // The print time is passed in, so the foot reads "Készült: 2024.03.06.".
    const auto doc = nyomtatvany.keszit(QDateTime(QDate(2024, 3, 6), QTime(9, 0)));

    ASSERT_EQ(doc.pageCount(), 1);
    QStringList s;
    QList<QColor> hatterek;
    // Collects the texts and background of every band placed on the only page.
    for (const auto& p : doc.pages[0].placements) {
        for (const auto& e : doc.bands[size_t(p.band)].elements())
            s << e.text;
        hatterek << doc.bands[size_t(p.band)].background();
    }
    // "2 l" is 2.5 rounded half to even, with the unit taken from MEGYSEG.
    for (const char* t : {"Anyagkarton", "OLAJ Motorolaj 5W30", "Fürge Szerviz Bt.",
                          "P1 Partner kulbefej", "2024.03.01.", "Bevételezés", "10 l", "2 l",
                          "Bevételek és kiadások összesen :", "Készült: 2024.03.06.",
                          "Műhely program sora"})
        EXPECT_TRUE(s.contains(QString::fromUtf8(t))) << t;
    // Exactly one band is grey: the card has only one receipt line, B1.
    EXPECT_EQ(hatterek.count(QColor(0xE8, 0xE8, 0xE8)), 1);
    EXPECT_EQ(doc.name, QStringLiteral("Föraktár készlet nyomtatása")); // the preview caption
    EXPECT_EQ(doc.setup.orientation, platform::report::PageSetup::Orientation::Landscape);
}
