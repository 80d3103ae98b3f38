// The maintenance operations on a database holding a document of every kind, each written by
// the program's own logic: what the operation leaves is what the next document of each kind,
// the stock recomputation and the table browser then see.
#include "BizonylatosTeszt.h"

#include "kozos/Muveletsor.h"
#include "platform/ui/LayoutStore.h"
#include "shell/Karbantartas.h"
#include "shell/TablaBongeszo.h"

#include <QMap>
#include <QTemporaryDir>

#include <functional>

using documents::BizonylatFajta;
using invoicing::SzamlaCsalad;

namespace {

// Every document table with its items, and the logs that refer to documents.
const QStringList kBizonylatTablak = {
    "mszkifej_valuta", "mktet_valuta", "mszkifej",    "mktet",       "mszkifej_fafa",
    "mktet_fafa",      "ajanfej",      "ajtet",       "szallkifej",  "szktet",
    "kulbefej",        "kbtet",        "munkalapfej", "munkalaptet", "nav_online_szamlak",
    "pdf_naplo"};
// Each of these holds rows once SetUp has run: deleting documents must leave them non-empty, and
// torzsadatokTorlese must empty them.
const QStringList kTorzsTablak = {"ugyfelek", "eladok", "cikktorzs", "munkatorzs", "auto"};

// One numbered kind: its header table, its printed number, and a new document of it.
struct Fajta {
    // Header table of the kind, named in every query of the year-close test and in its trace.
    QString fejTabla;
    // Computes the KOD_HOSSZU the program gives a KOD; b.telephely_kod is read at each call, not
    // when the entry is built.
    std::function<QString(const QString& kod)> kodHosszu;
    std::function<QString()> uj; ///< writes the next document; its number
};

// Adds to BizonylatosTeszt a SetUp that writes documents of every kind and then clears the
// messages they raised, plus a Karbantartas bound to the base's db and b.
class KarbantartasBizonylatokTest : public BizonylatosTeszt {
protected:
    void SetUp() override
    {
        BizonylatosTeszt::SetUp();
        // Karbantartas is handed b, so the working folder and site code must be set before any
        // operation runs; the site code T1 is also passed to every kodHosszu call below.
        b.munkakonyvtar = mappa.path();
        b.telephely_kod = QStringLiteral("T1");
        // munkatorzs and auto get one row each, so torzsadatokTorlese has rows to remove there and
        // the table browser has rows to count.
        db.exec("INSERT INTO munkatorzs (KOD, NEV) VALUES ('M1', 'Szerelés')");
        db.exec("INSERT INTO auto (KOD, NEV) VALUES ('ABC-123', 'Octavia')");
        bizonylat(BizonylatFajta::bevetelezes(), true,
                  {bt("OLAJ", 10, 100), bt("SZURO", 4, 250), bt("FEK", 3, 1000)});
        bizonylat(BizonylatFajta::szallitolevel(), true, {bt("OLAJ", 1, 200, true, 95)});
        const auto ajanlat =
            bizonylat(BizonylatFajta::ajanlat(), false, {bt("SZURO", 1, 300, true, 99)});
        // The ajanlat is written with false and then passed by id to bizonylatJelleg; the
        // opening-stock test asserts that ajanfej afterwards holds a non-zero EGYEDIVEVO sum.
        bizonylatJelleg(BizonylatFajta::ajanlat(), ajanlat.id);
        bizonylat(BizonylatFajta::munkalap(), true, {bt("OLAJ", 1, 200, true, 95)});
        szamla(SzamlaCsalad::belfoldi(), true, {st("OLAJ", 2, 95), st("M1", 1, 0, false)});
        szamla(SzamlaCsalad::devizas(), true, {st("SZURO", 1, 101)});
        szamla(SzamlaCsalad::fad(), true, {st("FEK", 1, 880)});
        // Drops the messages raised while writing the documents, so a test sees only those of the
        // operation it runs.
        uzenetek.clear();
    }

    // First column of the first row as text, so counts compare as strings such as "1".
    QString ertek(const QString& sql) { return db.scalar(sql).toString(); }
    int sorok(const QString& tabla) { return ertek("SELECT COUNT(*) FROM " + tabla).toInt(); }
    // Each article as KOD=KESZLET in id order; two equal lists mean every stock quantity came out
    // the same.
    QStringList keszletek()
    {
        QStringList out;
        for (const platform::db::Row r :
             db.select("SELECT CONCAT(KOD, '=', KESZLET) FROM cikktorzs ORDER BY id"))
            out << r.value(0).toString();
        return out;
    }

    // Every numbered kind, its next document written as the program writes it.
    QList<Fajta> fajtak()
    {
        // Holds three SzamlaCsalad families and three BizonylatFajta kinds, six entries in all,
        // with munkalap left out. Each uj writes one OLAJ item with its flag true and returns the
        // new KOD.
        QList<Fajta> out;
        for (const SzamlaCsalad* c :
             {&SzamlaCsalad::belfoldi(), &SzamlaCsalad::devizas(), &SzamlaCsalad::fad()})
            out.push_back(
                {c->fejTabla,
                 [this, c](const QString& kod) { return c->kodHosszu(kod, b.telephely_kod); },
                 [this, c] { return szamla(*c, true, {st("OLAJ", 1, 95)}).kod; }});
        for (const BizonylatFajta* f : {&BizonylatFajta::bevetelezes(),
                                        &BizonylatFajta::szallitolevel(),
                                        &BizonylatFajta::ajanlat()})
            out.push_back(
                {f->fejTabla,
                 [this, f](const QString& kod) { return f->kodHosszu(kod, b.telephely_kod); },
                 [this, f] { return bizonylat(*f, true, {bt("OLAJ", 1, 100, true, 95)}).kod; }});
        return out;
    }

    // Declaration order is construction order: sor is built before k takes it, while db and b come
    // from the base and exist earlier still.
    QTemporaryDir mappa;
    kozos::Muveletsor sor;
    shell::Karbantartas k{db, b, sor};
};

// The fixture data is of 2024, so evzaras opens 2025. Each kind must then hold exactly one
// placeholder numbered 2025-00001, and the program's own numbering must give its next document
// 2025-00002.
TEST_F(KarbantartasBizonylatokTest, after_the_year_close_each_kind_numbers_on_from_its_placeholder)
{
    EXPECT_TRUE(k.evzaras());

    EXPECT_EQ(b.aktiv_ev, "2025");
    for (const Fajta& f : fajtak()) {
        SCOPED_TRACE(f.fejTabla.toStdString());
        const auto helyettesito = db.select(
            "SELECT id, AVNEV, KOD_HOSSZU FROM " + f.fejTabla + " WHERE KOD = '2025-00001'");
        // ASSERT stops this kind's checks if the placeholder is missing or doubled, since the row
        // reads below need exactly one.
        ASSERT_EQ(helyettesito.size(), 1);
        EXPECT_EQ(helyettesito.first().text("AVNEV"), "Módositani kell!!");
        EXPECT_EQ(helyettesito.first().text("KOD_HOSSZU"), f.kodHosszu("2025-00001"));

        // Written after the placeholder exists. Getting 2025-00002 shows the counter was left past
        // the placeholder, and the count of 2025-00001 staying 1 shows that number was not reused.
        const QString kod = f.uj();

        EXPECT_EQ(kod, "2025-00002");
        EXPECT_EQ(ertek("SELECT KOD_HOSSZU FROM " + f.fejTabla + " WHERE KOD = '2025-00002'"),
                  f.kodHosszu("2025-00002"));
        EXPECT_EQ(ertek("SELECT COUNT(*) FROM " + f.fejTabla + " WHERE KOD = '2025-00001'"),
                  "1");
        // Last year's documents stay.
        EXPECT_EQ(ertek("SELECT COUNT(*) FROM " + f.fejTabla + " WHERE KOD = '2024-00001'"),
                  "1");
    }
}

TEST_F(KarbantartasBizonylatokTest, deleting_documents_starts_every_kind_again_at_its_first)
{
    // Taken before the deletion: removing documents must not touch the stock quantities of the
    // articles.
    const QStringList keszlet = keszletek();

    EXPECT_TRUE(k.bizonylatokTorlese());

    for (const QString& tabla : kBizonylatTablak)
        EXPECT_EQ(sorok(tabla), 0) << tabla.toStdString();
    for (const QString& tabla : kTorzsTablak)
        EXPECT_GT(sorok(tabla), 0) << tabla.toStdString();
    EXPECT_EQ(keszletek(), keszlet);
    // Every counter restarts while the active year stays 2024, so each kind's first new document
    // is 2024-00001 again.
    for (const Fajta& f : fajtak())
        EXPECT_EQ(f.uj(), "2024-00001") << f.fejTabla.toStdString();
}

TEST_F(KarbantartasBizonylatokTest, deleting_documents_says_when_this_years_invoices_were_reported)
{
    // Sent, found at the authority, sent in an earlier year, never sent (invalid).
    db.exec("INSERT INTO nav_online_szamlak (szamlaszam, tranzakction_id, result_kod) VALUES "
            "('2024-00001/BSZ', 'T1', 'Rendben'), ('2024-00001/DEV', '', 'Rendben'), "
            "('2023-00009/BSZ', 'T2', 'Rendben'), ('2024-00001/FAD', NULL, 'Hiba')");
    const int szamlak = sorok("mszkifej");
    // Answering No makes bizonylatokTorlese return false, so the invoices and all four log rows
    // stay.
    uzenetek.answerNext(platform::ui::Answer::No);

    EXPECT_FALSE(k.bizonylatokTorlese());

    // Exactly one message: the question carries the warning and defaults to No, and nothing more
    // is shown after the refusal.
    ASSERT_EQ(uzenetek.shown().size(), 1);
    const auto& kerdes = uzenetek.shown().first();
    EXPECT_EQ(kerdes.kind, platform::ui::MessageKind::Question);
    EXPECT_EQ(kerdes.defaultAnswer, platform::ui::Answer::No);
    // The count of 2 matches the two 2024 rows with result Rendben, one of them with an empty
    // transaction id; the 2023 row and the 2024 row with result Hiba are left out.
    EXPECT_TRUE(kerdes.text.startsWith("Figyelem! A(z) 2024. év számlái közül 2 darab már be van "
                                       "küldve a NAV-hoz."))
        << kerdes.text.toStdString();
    EXPECT_TRUE(kerdes.text.endsWith("\r Valóban törli a bizonylatokat ?"));
    EXPECT_EQ(sorok("mszkifej"), szamlak);
    EXPECT_EQ(sorok("nav_online_szamlak"), 4);
}

TEST_F(KarbantartasBizonylatokTest, master_data_and_stock_deletions_leave_the_documents)
{
    const QStringList keszlet = keszletek();
    QMap<QString, int> bizonylatok;
    for (const QString& tabla : kBizonylatTablak)
        bizonylatok[tabla] = sorok(tabla);

    // Zeroes KESZLET, OKESZLET, ERTEK and OERTEK of every article, as the following query checks.
    EXPECT_TRUE(k.keszletNullazas());

    EXPECT_EQ(ertek("SELECT COUNT(*) FROM cikktorzs WHERE KESZLET <> 0 OR OKESZLET <> 0 "
                    "OR ERTEK <> 0 OR OERTEK <> 0"),
              "0");

    // The documents still hold the stock.
    EXPECT_TRUE(k.keszletEllenorzes());

    // keszletEllenorzes rebuilt each quantity from the documents, giving back the list taken
    // before the zeroing.
    EXPECT_EQ(keszletek(), keszlet);

    // Then the master data goes, and every document table must keep the row count it had before.
    EXPECT_TRUE(k.torzsadatokTorlese());

    for (const QString& tabla : kTorzsTablak)
        EXPECT_EQ(sorok(tabla), 0) << tabla.toStdString();
    for (const QString& tabla : kBizonylatTablak)
        EXPECT_EQ(sorok(tabla), bizonylatok[tabla]) << tabla.toStdString();
}

TEST_F(KarbantartasBizonylatokTest, the_opening_stock_replaces_every_stock_moving_document)
{
    const QStringList keszlet = keszletek();
    // Precondition: at least one ajanfej header moves stock, so the check below shows that
    // nyitoKeszlet cleared it.
    ASSERT_NE(ertek("SELECT SUM(EGYEDIVEVO) FROM ajanfej"), "0");

    EXPECT_TRUE(k.nyitoKeszlet(QDate(2024, 12, 31)));

    EXPECT_EQ(keszletek(), keszlet);
    // None of these sale, delivery and offer headers moves stock any more; the stock they moved is
    // now carried by the new receipt.
    for (const char* fej :
         {"mszkifej", "mszkifej_valuta", "mszkifej_fafa", "szallkifej", "ajanfej"})
        EXPECT_EQ(ertek(QString("SELECT SUM(EGYEDIVEVO) FROM ") + fej), "0") << fej;
    // The old receipt 2024-00001 stops moving stock, and one new receipt 2024-00002 with
    // EGYEDIVEVO 1 is added; it alone now carries the stock.
    EXPECT_EQ(ertek("SELECT GROUP_CONCAT(KOD, ':', EGYEDIVEVO ORDER BY id) FROM kulbefej"),
              "2024-00001:0,2024-00002:1");

    // Recomputing from that single receipt must give back the quantities read before nyitoKeszlet.
    EXPECT_TRUE(k.keszletEllenorzes());

    EXPECT_EQ(keszletek(), keszlet);
    // The opening receipt took 2024-00002, so the next bevetelezes gets 2024-00003.
    EXPECT_EQ(bizonylat(BizonylatFajta::bevetelezes(), true, {}).kod, "2024-00003");
}

TEST_F(KarbantartasBizonylatokTest, the_table_browser_shows_every_document_table)
{
    shell::TablaBongeszo bongeszo(db);
    const QStringList tablak = bongeszo.tablak();

    for (const QString& tabla : kBizonylatTablak + kTorzsTablak) {
        SCOPED_TRACE(tabla.toStdString());
        // Names are compared without regard to case, and each table must open with as many rows as
        // COUNT(*) gives.
        ASSERT_TRUE(tablak.contains(tabla, Qt::CaseInsensitive));
        ASSERT_TRUE(bongeszo.megnyitas(tabla));
        EXPECT_EQ(bongeszo.rowCount(), sorok(tabla));
    }
}

TEST_F(KarbantartasBizonylatokTest, resetting_the_layouts_leaves_the_data_alone)
{
    // LayoutStore is configured through static calls, pointing it at a file in this test's
    // temporary folder.
    platform::ui::LayoutStore::setFile(mappa.filePath("ablakok.ini"));
    platform::ui::LayoutStore::save("SzamlaAblak/racs", "allapot");
    QMap<QString, int> elotte;
    for (const QString& tabla : kBizonylatTablak + kTorzsTablak)
        elotte[tabla] = sorok(tabla);

    // designAlapba is static and takes no database; the map taken before it shows that every row
    // count stays unchanged.
    shell::Karbantartas::designAlapba();

    EXPECT_TRUE(platform::ui::LayoutStore::load("SzamlaAblak/racs").isEmpty());
    for (const QString& tabla : kBizonylatTablak + kTorzsTablak)
        EXPECT_EQ(sorok(tabla), elotte[tabla]) << tabla.toStdString();
    // The static file setting outlives this fixture, so it is cleared before the temporary folder
    // goes.
    platform::ui::LayoutStore::setFile(QString());
}

TEST_F(KarbantartasBizonylatokTest, migrations_and_repair_change_only_the_columns_they_fill)
{
    // Gives the migrations values to copy into the items: RENDSZAM of each mszkifej into
    // mktet.rendszam, and UIKOD of each munkalapfej into munkalaptet.DOLGOZO1.
    db.exec("UPDATE mszkifej SET RENDSZAM = 'XYZ-999'");
    db.exec("UPDATE munkalapfej SET UIKOD = 'D9'");
    // Every row of a table as text, leaving out the column a migration fills.
    const auto tartalom = [this](const QString& tabla, const QString& kiveve) {
        QStringList out;
        const auto sorok = db.select("SELECT * FROM " + tabla + " ORDER BY id");
        for (int s = 0; s < sorok.size(); ++s) {
            QStringList mezok;
            for (int i = 0; i < sorok.columnCount(); ++i)
                if (sorok.columns()[i].compare(kiveve, Qt::CaseInsensitive) != 0)
                    mezok << sorok.at(s, i).toString();
            out << mezok.join(u'|');
        }
        return out;
    };
    // Names one column per table that a migration may fill. For tables not listed, value() gives
    // an empty QString, which matches no column name, so every column is compared.
    const QMap<QString, QString> kitoltott = {{"mktet", "rendszam"}, {"munkalaptet", "DOLGOZO1"},
                                              {"ugyfelek", "R_CIMNEV"}};
    QMap<QString, QStringList> elotte;
    for (const QString& tabla : kBizonylatTablak + kTorzsTablak)
        elotte[tabla] = tartalom(tabla, kitoltott.value(tabla));

    EXPECT_TRUE(k.rendszamokBevezetese());
    EXPECT_TRUE(k.dolgozokodokBevezetese());
    EXPECT_TRUE(k.cimFeltoltes());
    EXPECT_TRUE(k.szerkezetModositasok());
    // The five operations run in turn on the same data; apart from the three listed columns, every
    // table must read exactly as before.
    EXPECT_TRUE(k.indexeles());

    for (const QString& tabla : kBizonylatTablak + kTorzsTablak)
        EXPECT_EQ(tartalom(tabla, kitoltott.value(tabla)), elotte[tabla]) << tabla.toStdString();
    EXPECT_EQ(ertek("SELECT GROUP_CONCAT(DISTINCT rendszam) FROM mktet"), "XYZ-999");
    EXPECT_EQ(ertek("SELECT GROUP_CONCAT(DISTINCT DOLGOZO1) FROM munkalaptet"), "D9");
    EXPECT_EQ(ertek("SELECT R_CIMNEV FROM ugyfelek"), "Fő utca 1.");
    // The documents still give the stock they posted.
    const QStringList keszlet = keszletek();
    EXPECT_TRUE(k.keszletEllenorzes());
    EXPECT_EQ(keszletek(), keszlet);
}

} // namespace
