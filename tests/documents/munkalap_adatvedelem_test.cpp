/*
 * Tests which data-protection paragraph the printed work sheet carries. Two settings drive it: the
 * tax-number setting (mlapszoveg3) and the custom text (mlapszoveg2). The fixture stores one owner
 * row, one work sheet head and one item. munkalapSzovege writes both settings, reloads them into
 * b, prints the sheet and returns the text of its PDF. Each case names a phrase that must appear
 * and one that must not, and checks that the loaded setting has been trimmed.
 */
#include "documents/BizonylatFajta.h"
#include "documents/BizonylatNyomtatas.h"
#include "kozos/BeallitasBetolto.h"
#include "kozos/Beallitasok.h"
#include "platform/report/Export.h"
#include "report_files.h"
#include "support/TestDatabase.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Expected when the paragraph names the owner stored in TULAJDONOS, which the cases show happens
// when the setting is empty or holds a different tax number.
const QString kSajat = QStringLiteral("Fürge Szerviz Bt. mint adatkezlő Adatvédelmi");
// Expected only when the trimmed setting equals the stored ADOSZAM and no custom text is set.
const QString kBeepitett = QStringLiteral("A szervíz mint adatkezlő Adatvédelmi");

} // namespace

class MunkalapAdatvedelemTest : public ::testing::Test {
protected:
    MunkalapAdatvedelemTest()
    {
        // The cases compare the setting against the ADOSZAM stored here.
        db().exec(QStringLiteral("INSERT INTO `system` (AKTEV, TULAJDONOS, ADOSZAM) "
                                 "VALUES ('2024', 'Fürge Szerviz Bt.', '12345678-2-03')"));
        db().exec(QStringLiteral("INSERT INTO munkalapfej (KOD, DATUM, AVKOD, AVNEV, FIZMOD) "
                                 "VALUES ('2024-00001', '2024-03-05', '00002', 'Szabó Péter', "
                                 "'Készpénz')"));
        m_fejId = qlonglong(db().lastInsertId());
        db().exec(QStringLiteral("INSERT INTO munkalaptet (KOD, CIKKSZAM, NEV, KESZLET, MEGYSEG, "
                                 "EGYSEGAR, afa) VALUES ('2024-00001', 'OLAJ', 'Motorolaj', 1, "
                                 "'l', 1000, 27)"));
    }

    /// The PDF text of the work sheet printed with the settings as loaded at start-up.
    QString munkalapSzovege(const char* gdprAdoszam, const char* szoveg2)
    {
        // Both settings must be written before BeallitasBetolto runs, because printing reads b and
        // not the table. Every case overwrites the same m.pdf.
        db().exec(QStringLiteral("UPDATE `system` SET mlapszoveg3 = ?, mlapszoveg2 = ?"),
                  {QString::fromUtf8(gdprAdoszam), QString::fromUtf8(szoveg2)});
        kozos::BeallitasBetolto(db(), b).systemBetoltese();
        documents::BizonylatNyomtatas nyomtatas(db(), b, documents::BizonylatFajta::munkalap());
        const auto doc = nyomtatas.nyomtatvany(m_fejId, QDateTime(QDate(2024, 3, 6), QTime(9, 0)));
        // Returning an empty string on failure lets the ASSERT_FALSE in the test stop that case.
        if (!doc)
            return {};
        const QString pdf = m_dir.filePath(QStringLiteral("m.pdf"));
        if (!platform::report::exportReport(*doc, platform::report::ExportFormat::Pdf, pdf))
            return {};
        // a wrapped paragraph comes out on several lines
        return reportfiles::pdfPages(pdf).join(u' ').simplified();
    }

    platform::db::Connection& db() { return m_adatbazis.db(); }

    TestDatabase m_adatbazis;
    kozos::Beallitasok b;
    qlonglong m_fejId = 0;
    QTemporaryDir m_dir;
};

TEST_F(MunkalapAdatvedelemTest, built_in_text_only_for_the_seller_named_by_the_setting)
{
    struct Eset {
        const char* gdprAdoszam;
        const char* szoveg2;
        QString van;
        QString nincs;
    };
    // The third case pads the matching tax number with spaces and still expects the built-in text.
    // The fourth shows that a custom text replaces the built-in one even when the number matches.
    const Eset esetek[] = {
        {"", "", kSajat, kBeepitett},
        {"99999999-2-03", "", kSajat, kBeepitett},
        {" 12345678-2-03 ", "", kBeepitett, kSajat},
        {"12345678-2-03", "Adataikat a szerviz szabályzata szerint kezeljük.",
         QStringLiteral("Adataikat a szerviz szabályzata szerint kezeljük."), kBeepitett},
    };
    for (const Eset& e : esetek) {
        const QString szoveg = munkalapSzovege(e.gdprAdoszam, e.szoveg2);

        ASSERT_FALSE(szoveg.isEmpty()) << e.gdprAdoszam;
        EXPECT_TRUE(szoveg.contains(e.van)) << e.gdprAdoszam << ' ' << e.szoveg2;
        EXPECT_FALSE(szoveg.contains(e.nincs)) << e.gdprAdoszam << ' ' << e.szoveg2;
        EXPECT_EQ(b.mlap_gdpr_adoszam, QString::fromUtf8(e.gdprAdoszam).trimmed());
    }
}
