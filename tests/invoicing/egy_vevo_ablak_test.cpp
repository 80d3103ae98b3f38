// The domestic invoice list's "Egy vevő számlái": offered when the hook is handed in, and
// started on the current invoice's customer.
#include "SzamlaTesztAlap.h"

#include "invoicing/SzamlaMentes.h"
#include "invoicing/windows/SzamlaListaAblak.h"
#include "platform/ui/LayoutStore.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace invoicing;
using namespace invoicing::windows;

namespace {

class EgyVevoAblakTest : public SzamlaTesztAlap {
protected:
    EgyVevoAblakTest()
    {
        // Points the layout store at a file inside the fixture's temporary directory, so window
        // layouts written while a test runs go there.
        platform::ui::LayoutStore::setFile(m_mappa.filePath(QStringLiteral("ablakok.ini")));
    }
    // The destructor body runs before m_mappa is destroyed, so the store lets go of the file
    // before its directory is removed.
    ~EgyVevoAblakTest() override { platform::ui::LayoutStore::setFile({}); }

    // Saves one "INS" invoice for the given customer code, with a single OLAJ line, so the list
    // has an invoice to stand on.
    void szamla(const char* vevo)
    {
        SzamlaFej f = helyettesito();
        f.avkod = QString::fromLatin1(vevo);
        SzamlaMentes(db(), b, csalad()).mentes(QStringLiteral("INS"), f,
                                               {tetel("OLAJ", 1, 200, true, 95)});
    }

private:
    QTemporaryDir m_mappa;
};

TEST_F(EgyVevoAblakTest, the_button_starts_the_hook_on_the_current_invoices_customer)
{
    szamla("00001");
    szamla("00002");
    QStringList kerdezett;
    SzamlaValasztok v;
    v.egyVevoSzamlai = [&kerdezett](const QString& kod) { kerdezett << kod; };
    SzamlaListaAblak ablak(db(), b, csalad(), v, NavKapcsolat{});
    // Moves to the last invoice, which belongs to 00002; after the first click the list moves to
    // the first one, 00001.
    ablak.lista().fejek().utolso();
    QPushButton* g = ablak.gomb(QStringLiteral("Egy vevő számlái"));
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(g->isEnabled());

    QTest::mouseClick(g, Qt::LeftButton);
    ablak.lista().fejek().elso();
    QTest::mouseClick(g, Qt::LeftButton);

    // The hook gets the customer code of the current invoice on each click, in click order.
    EXPECT_EQ(kerdezett, (QStringList{"00002", "00001"}));
}

TEST_F(EgyVevoAblakTest, without_the_hook_the_list_does_not_offer_it)
{
    // A default SzamlaValasztok has no egyVevoSzamlai hook, so the window builds no button for it.
    SzamlaListaAblak ablak(db(), b, csalad(), SzamlaValasztok{}, NavKapcsolat{});

    EXPECT_EQ(ablak.gomb(QStringLiteral("Egy vevő számlái")), nullptr);
}

} // namespace
