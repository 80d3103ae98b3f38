// A foreign postcode from the customer dialog to the invoice header, the invoice data and the
// audit export.
#include "../masterdata/TorzsAblakTeszt.h"
#include "AuditSema.h"

#include "invoicing/SzamlaCsalad.h"
#include "invoicing/SzamlaLista.h"
#include "invoicing/SzamlaSzerkeszto.h"
#include "masterdata/KatalogusValasz.h"
#include "masterdata/windows/BeviteliAblak.h"
#include "nav/EllenorzesiExport.h"
#include "nav/SemaValidalo.h"
#include "nav/SzamlaAdatXml.h"
#include "shell/SemaFrissites.h"
#include "support/ModalValasz.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

using namespace masterdata;
using namespace masterdata::windows;

namespace {

class KulfoldiIrszamTest : public TorzsAblakTeszt {
protected:
    void adatok() override
    {
        b.aktiv_ev = QStringLiteral("2024");
        b.sajat_nev = QStringLiteral("Minta Autójavító Kft.");
        b.sajat_adoszam = QStringLiteral("12345676-2-13");
        b.sajat_irszam_varos = QStringLiteral("1111 Budapest");
        b.sajat_cim = QStringLiteral("Fő utca 1.");
        b.sajat_orszagkod = QStringLiteral("HU");
        db.exec("INSERT INTO `system` (AKTEV, TULAJDONOS, ADOSZAM, IRSZAM, VAROS, R_CIMNEV, "
                "devkod) VALUES ('2024', 'Minta Kft', '12345676-2-13', '1111', 'Budapest', "
                "'Fő', '00000')");
        db.exec("INSERT INTO cikktorzs (KOD, NEV, AFA, KESZLET, ERTEK, ELADAR, EGYSEGAR, "
                "MEGYSEG) VALUES ('FEK', 'Fékbetét', '27', 10, 1000, 40000, 100, 'db')");
    }

    // "Új ügyfél" in the register: the dialog filled, the address copied into its NAV parts
    // by its button, then OK.
    QString ujVevo(const QString& irszam)
    {
        QString kod;
        modalValasz([&] {
            auto* d = qobject_cast<BeviteliAblak*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            kod = d->szoveg("KOD");
            const std::pair<const char*, QString> mezok[] = {
                {"NEV1", QStringLiteral("Autohaus Müller GmbH")},
                {"IRSZAM", irszam},
                {"VAROS", QStringLiteral("München")},
                {"CIM", QStringLiteral("Marienplatz 8")},
                {"ORSZAGKOD", QStringLiteral("DE")}};
            for (const auto& [oszlop, ertek] : mezok)
                qobject_cast<QLineEdit*>(d->szerkeszto(oszlop))->setText(ertek);
            // cimMasolas has to be clicked before OK. The R_IRSZAM, R_VAROS and R_CIMNEV values
            // that folyamat checks are the copies this button makes of the fields set above.
            d->findChild<QPushButton*>("cimMasolas")->click();
            d->okGomb()->click();
        });
        // The handler is handed over before uj() opens the dialog, because it works on the active
        // modal widget and reads the code the dialog proposed in KOD.
        ablak(Torzs::Ugyfelek).uj();
        return kod;
    }

    /// The first row of a query as a picker hands it over.
    QVariantMap sor(const QString& sql, const QString& kod = {})
    {
        const auto r = db.select(sql, {kod});
        QVariantMap out;
        // The !r.empty() test leaves the map empty when the query finds no row, instead of reading
        // row 0.
        for (int i = 0; i < r.columnCount() && !r.empty(); ++i)
            out.insert(r.columns()[i], r.at(0, i));
        return out;
    }

    QString ertek(const QString& sql, const QString& kod)
    {
        return db.scalar(sql, {kod}).toString();
    }


    void folyamat();
};

// The postcode columns as earlier versions made them, with a stored postcode; then the
// upgrade, before the registers first read their tables.
class RegiAdatbazisTest : public KulfoldiIrszamTest {
protected:
    // Narrows each listed column back to its old length and stores a customer with postcode 6720.
    // It then runs the upgrade twice and keeps both results for the test.
    void adatok() override
    {
        KulfoldiIrszamTest::adatok();
        for (const auto& [tabla, oszlop, hossz] : kOszlopok)
            db.exec(QStringLiteral("ALTER TABLE %1 MODIFY %2 varchar(%3) DEFAULT NULL")
                        .arg(QLatin1String(tabla), QLatin1String(oszlop))
                        .arg(hossz));
        db.exec("INSERT INTO ugyfelek (KOD, NEV1, IRSZAM, R_IRSZAM) VALUES "
                "('00001', 'Régi Kft', '6720', '6720')");
        m_elso = shell::SemaFrissites(db).frissites();
        m_masodik = shell::SemaFrissites(db).frissites();
    }

    struct Oszlop {
        const char* tabla;
        const char* oszlop;
        int hossz;
    };
    // These are the old lengths. The five-character 80331 does not fit the 4-wide columns, and the
    // seven-character "1234 AB" does not fit the 6-wide ones. After the upgrade every one of them
    // must be 10.
    static constexpr Oszlop kOszlopok[] = {
        {"ugyfelek", "IRSZAM", 6},      {"ugyfelek", "R_IRSZAM", 4},
        {"eladok", "IRSZAM", 6},        {"eladok", "r_irszam", 4},
        {"mszkifej", "AVIRSZAM", 4},    {"mszkifej", "R_IRSZAM", 4},
        {"mszkifej_valuta", "AVIRSZAM", 4}, {"mszkifej_valuta", "R_IRSZAM", 4},
        {"mszkifej_fafa", "avirszam", 4}, {"mszkifej_fafa", "r_irszam", 4},
        {"elolegfej", "AVIRSZAM", 4},   {"elolegfej", "R_IRSZAM", 4},
        {"kulbefej", "AVIRSZAM", 4},    {"szallkifej", "AVIRSZAM", 4},
        {"ajanfej", "AVIRSZAM", 4},     {"munkalapfej", "AVIRSZAM", 4}};
    // Both start at the opposite of what the test expects, so an adatok that never stores the
    // upgrade results fails.
    bool m_elso = false;
    bool m_masodik = true;
};

void KulfoldiIrszamTest::folyamat()
{
    // Holds one audit file per postcode, audit1.xml and audit2.xml numbered through n, and is
    // removed when it goes out of scope.
    QTemporaryDir mappa;
    int n = 0;
    // A five-digit postcode and one with a space and letters, each taken through customer,
    // invoice, invoice data and audit.
    for (const QString& irszam : {QStringLiteral("80331"), QStringLiteral("1234 AB")}) {
        SCOPED_TRACE(irszam.toStdString());
        // Cleared each round so that messages from the first customer cannot fail the second
        // customer's empty check.
        uzenetek.clear();

        const QString vevo = ujVevo(irszam);

        EXPECT_TRUE(uzenetek.texts().isEmpty()) << uzenetek.texts().join('\n').toStdString();
        const auto v = db.select("SELECT IRSZAM, R_IRSZAM, R_VAROS, R_CIMNEV FROM ugyfelek "
                                 "WHERE KOD = ?",
                                 {vevo});
        ASSERT_EQ(v.size(), 1);
        EXPECT_EQ(v.first().text("IRSZAM"), irszam);
        EXPECT_EQ(v.first().text("R_IRSZAM"), irszam);
        EXPECT_EQ(v.first().text("R_VAROS"), "München");
        EXPECT_EQ(v.first().text("R_CIMNEV"), "Marienplatz 8");

        // a foreign-currency invoice to the customer, as its editor saves it
        invoicing::SzamlaLista lista(db, b, invoicing::SzamlaCsalad::devizas());
        auto sz = lista.uj(QDate(2024, 3, 5));
        // The customer reaches the editor as a picker row holding every column of ugyfelek.
        sz->vevoValasztas(sor("SELECT * FROM ugyfelek WHERE KOD = ?", vevo));
        sz->kitoltes();
        sz->fej().arfolyam = 400;
        masterdata::KatalogusValasz alkatresz;
        alkatresz.fajta = masterdata::KatalogusValasz::Fajta::Anyag;
        alkatresz.valasz.elfogadva = true;
        alkatresz.valasz.sor = sor("SELECT * FROM cikktorzs WHERE KOD = ?", "FEK");
        sz->tetelValasztas(0, alkatresz);
        ASSERT_TRUE(sz->ok()) << uzenetek.texts().join('\n').toStdString();
        const QString kod = sz->fej().kod;

        // The saved foreign-currency header must carry the postcode unchanged in both AVIRSZAM and
        // R_IRSZAM.
        EXPECT_EQ(ertek("SELECT AVIRSZAM FROM mszkifej_valuta WHERE KOD = ?", kod), irszam);
        EXPECT_EQ(ertek("SELECT R_IRSZAM FROM mszkifej_valuta WHERE KOD = ?", kod), irszam);

        const auto adat = nav::SzamlaAdatXml(db, b).epit(kod, "DEV");
        ASSERT_TRUE(adat.ok) << adat.hiba.toStdString();
        // Only the text between the first pair of customerAddress tags is searched, so the
        // seller's own postcode 1111 cannot satisfy the check.
        const QString vevoCim = QString::fromUtf8(adat.xml)
                                    .section("<customerAddress>", 1)
                                    .section("</customerAddress>", 0, 0);
        EXPECT_TRUE(vevoCim.contains("<dmbase:postalCode>" + irszam + "</dmbase:postalCode>"))
            << qPrintable(vevoCim);
        EXPECT_TRUE(nav::SemaValidalo().validal(adat.xml, MUHELY_NAV_SCHEMAS).ervenyes);

        const QString ut = mappa.filePath(QStringLiteral("audit%1.xml").arg(++n));
        const auto audit = nav::EllenorzesiExport(db, b, QDate(2024, 4, 1))
                               .exportSorszamSzerint(1, kod, kod, ut);
        ASSERT_TRUE(audit.kesz) << audit.uzenet.toStdString();
        QFile f(ut);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString xml = QString::fromUtf8(f.readAll());
        // As with the invoice data, the search is narrowed to the first vevo element. The finished
        // file must also pass ellenoriz against the audit schema.
        const QString auditVevo = xml.section("<vevo>", 1).section("</vevo>", 0, 0);
        EXPECT_TRUE(auditVevo.contains("<iranyitoszam>" + irszam + "</iranyitoszam>"))
            << qPrintable(auditVevo);
        EXPECT_TRUE(auditVevo.contains("<kozterulet_neve>Marienplatz 8</kozterulet_neve>"));
        EXPECT_EQ(nav::EllenorzesiExport::ellenoriz(ut, auditSema()), "OK");
    }
}

TEST_F(KulfoldiIrszamTest, a_foreign_postcode_reaches_the_header_the_invoice_data_and_the_audit)
{
    AUDIT_SEMA_KELL();
    folyamat();
}

TEST_F(RegiAdatbazisTest, the_upgrade_widens_every_postcode_column_once_and_keeps_the_values)
{
    AUDIT_SEMA_KELL();

    // The first upgrade must report that it changed something and the second that nothing was left
    // to do, so the widening runs only once.
    EXPECT_TRUE(m_elso);
    EXPECT_FALSE(m_masodik);
    for (const auto& [tabla, oszlop, hossz] : kOszlopok) {
        // Each listed column must be 10 characters wide after the upgrade, as information_schema
        // reports it for the current database.
        EXPECT_EQ(db.scalar("SELECT CHARACTER_MAXIMUM_LENGTH FROM information_schema.COLUMNS "
                            "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = ? "
                            "AND COLUMN_NAME = ?",
                            {QString::fromLatin1(tabla), QString::fromLatin1(oszlop)})
                      .toInt(),
                  10)
            << tabla << "." << oszlop;
    }
    // The stored 6720 must survive the widening in both columns. The full flow must then also work
    // on the upgraded tables.
    EXPECT_EQ(ertek("SELECT CONCAT(IRSZAM, '/', R_IRSZAM) FROM ugyfelek WHERE KOD = ?", "00001"),
              "6720/6720");
    folyamat();
}

} // namespace
