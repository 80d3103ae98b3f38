#include "AuditSema.h"
#include "kozos/Beallitasok.h"
#include "nav/windows/EllenorzesiExportAblak.h"
#include "nav/windows/PtgszlahCimAblak.h"
#include "nav/windows/PtgszlahExportAblak.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QAbstractItemView>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

QPushButton* gomb(QWidget* ablak, const QString& felirat, int hanyadik = 0)
{
    int n = 0;
    for (auto* g : ablak->findChildren<QPushButton*>()) {
        if (g->text() == felirat && n++ == hanyadik)
            return g;
    }
    return nullptr;
}

QLineEdit* szoveg(QWidget* ablak, const QString& tartalom)
{
    for (auto* e : ablak->findChildren<QLineEdit*>()) {
        if (e->text() == tartalom)
            return e;
    }
    return nullptr;
}

class ExportAblakTest : public ::testing::Test {
protected:
    ExportAblakTest()
    {
        b.aktiv_ev = QStringLiteral("2024");
        b.munkakonyvtar = m_dir.path();
        db().exec(QStringLiteral(
            "INSERT INTO `system` (AKTEV, TULAJDONOS, ADOSZAM, IRSZAM, VAROS, R_CIMNEV, R_JELLEG) "
            "VALUES ('2024', 'Gumi Kft', '12345678-2-13', '1111', 'Budapest', 'Fő', 'utca')"));
        db().exec(QStringLiteral("INSERT INTO ugyfelek (KOD, NEV1, IRSZAM, VAROS, R_CIMNEV, "
                                 "R_JELLEG, CIM) VALUES ('00001', 'Kiss', '6720', 'Szeged', "
                                 "'Kárász', 'utca', 'Kárász u. 1')"));
        db().exec(QStringLiteral("INSERT INTO mszkifej (KOD, KOD_HOSSZU, AVKOD, DATUM, TELJ_DAT, "
                                 "FIZMOD, SZAMLFT, AFA_ERTEK) VALUES ('2024-00001', "
                                 "'2024-00001/S', '00001', '2024-03-31', '2024-03-31', "
                                 "'Készpénz', 100, 27)"));
        db().exec(QStringLiteral("INSERT INTO mktet (KOD, NEV, KESZLET, EGYSEGAR, MEGYSEG, afa) "
                                 "VALUES ('2024-00001', 'Szűrő', 1, 100, 'db', 27)"));
    }

    platform::db::Connection& db() { return m_tdb.db(); }
    QString exportMappa() const { return QDir(m_dir.path()).filePath("nav_export"); }

    QTemporaryDir m_dir;
    TestDatabase m_tdb;
    kozos::Beallitasok b;
    ScriptedMessages m_uzenetek;
};

TEST_F(ExportAblakTest, audit_window_exports_a_month_names_the_copy_and_checks_the_file)
{
    AUDIT_SEMA_KELL();
    nav::EllenorzesiExportAblak ablak(db(), b);
    auto* honap = ablak.findChildren<QComboBox*>().at(2);
    ASSERT_EQ(honap->itemText(2), "03 Március");
    honap->setCurrentIndex(2);
    emit honap->activated(2);
    const auto datumok = ablak.findChildren<QDateEdit*>();
    EXPECT_EQ(datumok.at(0)->date(), QDate(2024, 3, 1));
    EXPECT_EQ(datumok.at(1)->date(), QDate(2024, 3, 31));

    // The statutory schema is looked for in the export folder.
    QDir().mkpath(exportMappa());
    QFile::copy(auditSema(),
                QDir(exportMappa()).filePath("23_2014_szamlasema.xsd"));
    QTest::mouseClick(gomb(&ablak, "Egyedi név generálása"), Qt::LeftButton);
    QTest::mouseClick(gomb(&ablak, "Adatfeladás elkészitése", 0), Qt::LeftButton);
    QTest::mouseClick(gomb(&ablak, "XML ellenőrzése"), Qt::LeftButton);

    EXPECT_TRUE(ablak.findChild<QCheckBox*>()->isChecked());
    EXPECT_NE(szoveg(&ablak, "nav_export_BSZ_20240301-20240331.xml"), nullptr);
    EXPECT_TRUE(QFile::exists(QDir(exportMappa()).filePath("nav_export_BSZ.xml")));
    EXPECT_TRUE(QFile::exists(QDir(exportMappa()).filePath("nav_export_BSZ_20240301-20240331.xml")));
    EXPECT_EQ(m_uzenetek.texts(),
              (QStringList{"Az export file elkészült.", "OK"}))
        << m_uzenetek.texts().join('|').toStdString();
}

TEST_F(ExportAblakTest, audit_window_number_range_without_invoices_says_so)
{
    nav::EllenorzesiExportAblak ablak(db(), b);
    auto* fajta = ablak.findChildren<QComboBox*>().at(0);
    fajta->setCurrentIndex(1);

    QTest::mouseClick(gomb(&ablak, "Adatfeladás elkészitése", 1), Qt::LeftButton);

    EXPECT_NE(szoveg(&ablak, "nav_export_DEV.xml"), nullptr);
    EXPECT_EQ(m_uzenetek.texts(),
              QStringList{"Nincs egyetlen számla sem ami megfelene a paramétereknek"});
    EXPECT_FALSE(QDir(exportMappa()).exists("nav_export_DEV.xml"));
}

TEST_F(ExportAblakTest, audit_window_reports_a_missing_table_of_the_kind)
{
    db().exec("DROP TABLE mszkifej_fafa");
    nav::EllenorzesiExportAblak ablak(db(), b);
    ablak.findChildren<QComboBox*>().at(0)->setCurrentIndex(3);

    QTest::mouseClick(gomb(&ablak, "Adatfeladás elkészitése", 0), Qt::LeftButton);

    ASSERT_EQ(m_uzenetek.shown().size(), 1);
    EXPECT_EQ(m_uzenetek.shown().at(0).kind, platform::ui::MessageKind::Error);
    EXPECT_TRUE(m_uzenetek.texts().at(0).contains("mszkifej_fafa"))
        << m_uzenetek.texts().at(0).toStdString();
    EXPECT_FALSE(QDir(exportMappa()).exists("nav_export_FAD.xml"));
}

TEST_F(ExportAblakTest, ptgszlah_window_shows_the_taxpayer_waits_while_gathering_and_writes)
{
    QStringList varakozas;
    nav::PtgszlahExportAblak ablak(db(), b, [&](const QString& s) { varakozas << s; });
    auto* adozo = ablak.findChild<QGroupBox*>("adozo");
    ASSERT_TRUE(adozo);
    EXPECT_EQ(adozo->title(), "Adózó neve és székhely ( telpehely ) szerinti címe");
    for (const auto& [oszlop, ertek] : {std::pair{"TULAJDONOS", "Gumi Kft"},
                                        {"ADOSZAM", "12345678-2-13"}, {"R_JELLEG", "utca"}}) {
        auto* e = adozo->findChild<QLineEdit*>(oszlop);
        ASSERT_TRUE(e) << oszlop;
        EXPECT_EQ(e->text(), ertek);
        EXPECT_TRUE(e->isReadOnly()) << oszlop;
    }
    EXPECT_TRUE(adozo->findChild<QLineEdit*>("R_KERULET"));
    auto* honap = ablak.findChildren<QComboBox*>().at(0);
    honap->setCurrentIndex(2);
    emit honap->activated(2);

    QTest::mouseClick(gomb(&ablak, "Adatfeladás elkészitése"), Qt::LeftButton);

    EXPECT_NE(szoveg(&ablak, "ptgszlah202403.xml"), nullptr);
    EXPECT_EQ(m_uzenetek.texts(), QStringList{"Az PTGSZAH export file elkészült."});
    EXPECT_TRUE(QFile::exists(QDir(exportMappa()).filePath("ptgszlah202403.xml")));
    EXPECT_EQ(varakozas, QStringList({"mszkifej 2024-00001", ""}));
}

TEST_F(ExportAblakTest, ptgszlah_month_list_opened_and_closed_changes_nothing_a_choice_sets_all)
{
    nav::PtgszlahExportAblak ablak(db(), b);
    ablak.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ablak));
    const auto datumok = ablak.findChildren<QDateEdit*>();
    auto* honap = ablak.findChildren<QComboBox*>().at(0);
    auto* fajl = szoveg(&ablak, "ptgszlah.xml");
    ASSERT_TRUE(fajl);
    const auto allapot = [&] {
        return QStringList{datumok.at(0)->text(), datumok.at(1)->text(), fajl->text()};
    };
    const QStringList kezdet{"2024.01.01.", "2024.12.31.", "ptgszlah.xml"};
    ASSERT_EQ(allapot().join('|'), kezdet.join('|'));
    datumok.at(0)->setFocus();
    ASSERT_TRUE(datumok.at(0)->hasFocus());

    // a click takes the focus from the start date and opens the list; Esc closes it
    QTest::mouseClick(honap, Qt::LeftButton);
    ASSERT_TRUE(honap->view()->isVisible());
    QTest::keyClick(honap->view(), Qt::Key_Escape);

    EXPECT_FALSE(honap->view()->isVisible());
    EXPECT_EQ(allapot().join('|'), kezdet.join('|'));

    QTest::mouseClick(honap, Qt::LeftButton);
    ASSERT_TRUE(honap->view()->isVisible());
    for (const auto billentyu : {Qt::Key_Home, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return})
        QTest::keyClick(honap->view(), billentyu);

    EXPECT_EQ(allapot().join('|'), "2024.03.01.|2024.03.31.|ptgszlah202403.xml");

    // a date typed and left (a click elsewhere) still names the file
    QTest::mouseClick(datumok.at(1), Qt::LeftButton);
    ASSERT_TRUE(datumok.at(1)->hasFocus());
    datumok.at(1)->selectAll();
    QTest::keyClicks(datumok.at(1), "2024.06.30.");
    QTest::mouseClick(fajl, Qt::LeftButton);

    EXPECT_EQ(allapot().join('|'), "2024.03.01.|2024.06.30.|ptgszlah202406.xml");
    EXPECT_TRUE(m_uzenetek.texts().isEmpty());
}

TEST_F(ExportAblakTest, address_window_saves_a_changed_and_a_new_cash_receiving_place)
{
    db().exec("INSERT INTO system_penzatv (TULAJDONOS, VAROS) VALUES ('Pénztár', 'Pécs')");
    nav::PtgszlahCimAblak ablak(db(), nav::PtgszlahCimek::Penzatvevo);
    auto* nev = ablak.findChild<QLineEdit*>("TULAJDONOS");
    auto* varos = ablak.findChild<QLineEdit*>("VAROS");
    ASSERT_EQ(varos->text(), "Pécs");

    varos->setText("Eger");
    QTest::mouseClick(gomb(&ablak, "Mentés"), Qt::LeftButton);
    QTest::mouseClick(gomb(&ablak, "Új"), Qt::LeftButton);
    nev->setText("Második");
    QTest::mouseClick(gomb(&ablak, "Mentés"), Qt::LeftButton);

    const auto sorok = db().select("SELECT TULAJDONOS, VAROS FROM system_penzatv ORDER BY id");
    ASSERT_EQ(sorok.size(), 2);
    EXPECT_EQ(sorok.row(0).text("VAROS"), "Eger");
    EXPECT_EQ(sorok.row(1).text("TULAJDONOS"), "Második");
    EXPECT_EQ(ablak.findChild<QComboBox*>()->currentText(), "Második");
    EXPECT_TRUE(m_uzenetek.texts().isEmpty());
}

} // namespace
