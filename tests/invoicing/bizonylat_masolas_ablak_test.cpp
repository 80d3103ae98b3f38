// The editor's "Bizonylat másolás" buttons: the picker they ask and what the editor shows.
#include "SzamlaTesztAlap.h"

#include "invoicing/windows/SzamlaSzerkesztoAblak.h"
#include "kozos/windows/TetelRacs.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>

using namespace invoicing;
using namespace invoicing::windows;
using Forras = SzamlaBizonylatMasolas::Forras;

namespace {

class MasolasAblakTest : public SzamlaTesztAlap {
protected:
    // Three item lines, so copying four items must grow the grid past that count.
    MasolasAblakTest() { b.szl_tetelszam = 3; }

    // Each call builds a fresh editor over the fixture's database, so every loop case starts from
    // an empty invoice.
    SzamlaSzerkeszto szerkeszto()
    {
        return SzamlaSzerkeszto(db(), b, csalad(), QStringLiteral("INS"), helyettesito(), {});
    }

    // Matches the exact caption and returns nullptr when no copy button has it.
    static QPushButton* gomb(const SzamlaSzerkesztoAblak& ablak, const QString& felirat)
    {
        for (QPushButton* g : ablak.masolasGombok())
            if (g->text() == felirat)
                return g;
        return nullptr;
    }
    // Finds the stock checkbox by its caption prefix and returns nullptr when absent.
    static QCheckBox* keszletJelzo(const SzamlaSzerkesztoAblak& ablak)
    {
        for (QCheckBox* c : ablak.findChildren<QCheckBox*>())
            if (c->text().startsWith(QStringLiteral("Az eladott anyagok")))
                return c;
        return nullptr;
    }
};

TEST_F(MasolasAblakTest, each_button_asks_its_document_kind_and_shows_the_copied_lines)
{
    struct Eset {
        const char* felirat;
        Forras forras;
        bool keszletMarad;
    };
    // Each case gives a caption, the document kind its picker must be asked for, and whether the
    // stock checkbox ends up checked: only the delivery-note copy leaves it unchecked.
    for (const Eset& e : {Eset{"Szállitóból", Forras::Szallitolevel, false},
                          Eset{"Ajánlatból", Forras::Ajanlat, true},
                          Eset{"Munkalapból", Forras::Munkalap, true}}) {
        SzamlaSzerkeszto sz = szerkeszto();
        QList<Forras> kerdezett;
        SzamlaValasztok v;
        // Records the kind it was asked for and returns four items, each one unit at 1000, so the
        // header total must become 4 × 1000 = 4000.
        v.bizonylat = [&kerdezett](Forras f) -> std::optional<MasolandoBizonylat> {
            kerdezett << f;
            MasolandoBizonylat m;
            for (int i = 0; i < 4; ++i) {
                documents::BizonylatTetel t;
                t.cikkszam = QStringLiteral("C%1").arg(i);
                t.keszlet = 1;
                t.egysegar = 1000;
                m.tetelek << t;
            }
            return m;
        };
        SzamlaSzerkesztoAblak ablak(sz, v);
        // Snapshot taken before the click, so the check below shows that copying writes no new
        // header rows.
        const int fejekElotte = fejek();
        QPushButton* g = gomb(ablak, QString::fromUtf8(e.felirat));
        ASSERT_NE(g, nullptr) << e.felirat;
        ASSERT_TRUE(g->isEnabled());

        QTest::mouseClick(g, Qt::LeftButton);

        EXPECT_EQ(kerdezett, QList<Forras>{e.forras});
        // Four items into three lines: the grid grows by one.
        const auto* modell = ablak.racs()->modell();
        ASSERT_EQ(modell->rowCount(), 4) << e.felirat;
        // Column 2 of row 3 holds the item number of the fourth copied item.
        EXPECT_EQ(modell->data(modell->index(3, 2)).toString(), QStringLiteral("C3"));
        EXPECT_EQ(keszletJelzo(ablak)->isChecked(), e.keszletMarad) << e.felirat;
        EXPECT_EQ(sz.fej().szamlft, 4000);
        EXPECT_EQ(fejek(), fejekElotte);
        EXPECT_EQ(tetelek(), 0);
    }
}

TEST_F(MasolasAblakTest, without_a_document_picker_the_buttons_are_disabled)
{
    SzamlaSzerkeszto sz = szerkeszto();
    // An empty SzamlaValasztok has no document picker.
    SzamlaSzerkesztoAblak ablak(sz, SzamlaValasztok{});

    ASSERT_EQ(ablak.masolasGombok().size(), 3);
    for (QPushButton* g : ablak.masolasGombok())
        EXPECT_FALSE(g->isEnabled()) << g->text().toStdString();
}

} // namespace
