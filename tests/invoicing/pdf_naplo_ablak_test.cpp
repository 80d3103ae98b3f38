/*
 * Tests the PDF log window against a test database: each test fills the pdf_naplo table, builds
 * the window with a settings object and clicks its buttons, which it finds by their captions. The
 * launch and default-open hooks are replaced with lambdas that record what would have been
 * started, so no outside program runs in most cases. ScriptedMessages collects the messages the
 * window shows. The tests cover the search cursor, saving the viewer path, captions and column
 * widths under two font sizes, and which log entries are allowed to reach the viewer.
 */
#include "invoicing/windows/PdfNaploAblak.h"
#include "kozos/Beallitasok.h"
#include "support/CsonkaFelirat.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using invoicing::windows::PdfNaploAblak;

// GoogleTest picks up this overload to show QString values in failure output as quoted UTF-8 text
// instead of raw bytes.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// Matches the caption exactly. If two buttons share a caption, the first one in findChildren order
// wins. Callers click the result directly, so every caption they pass must exist in the window.
QPushButton* gomb(QWidget& w, const QString& felirat)
{
    for (auto* g : w.findChildren<QPushButton*>())
        if (g->text() == felirat)
            return g;
    return nullptr;
}

/// A PDF file as the print writes it (its folders made).
QString pdfFajl(const QString& ut, const QByteArray& tartalom = "%PDF-1.4\n%%EOF\n")
{
    // QFileInfo::path drops the file name, so only the parent folders are created, including
    // nested ones.
    QDir().mkpath(QFileInfo(ut).path());
    QFile f(ut);
    f.open(QIODevice::WriteOnly);
    f.write(tartalom);
    // Returns the path unchanged, so a call can sit inside an expression such as the INSERT
    // arguments or an Eset initializer.
    return ut;
}

} // namespace

// Covers searching, a search that finds nothing, viewing with the configured program, and viewing
// again after a new program path is saved.
TEST(PdfNaploAblak, KeresettBejegyzestANevezettMegjelenitoNyitjaMegAMentettUtonIs)
{
    TestDatabase t;
    // "Elmentés" writes user.conf into the current directory
    QTemporaryDir mappa;
    // The folder name has a space and accented letters to test path handling. The trailing slash
    // lets a file name be appended directly.
    const QString szamlak = mappa.filePath(QStringLiteral("munka/szám lák/"));
    // Each kod becomes both the short name and a real file under szamlak, stored in pdf_nev_t by
    // its full path. Every row gets 12345.5 as its gross amount.
    for (const char* kod : {"2024-00001BSZ.pdf", "2024-00002DEV.pdf", "2024-00002BSZ.pdf"})
        t.db().exec(QStringLiteral("INSERT INTO pdf_naplo (kod, kategoria, pdf_nev, pdf_nev_t, "
                                   "brutto_ertek) VALUES (?, 'szamla', ?, ?, 12345.5)"),
                    {QString::fromLatin1(kod), QString::fromLatin1(kod),
                     pdfFajl(szamlak + QString::fromLatin1(kod))});
    // The old working directory is saved so the last step can restore it.
    const QString regi = QDir::currentPath();
    QDir::setCurrent(mappa.path());
    ScriptedMessages uzenetek;
    kozos::Beallitasok b;
    b.pdf_megjelenito = QStringLiteral("/opt/olvaso");

    PdfNaploAblak ablak(t.db(), b);
    QStringList inditott;
    // Records each launch as "program|arg1#arg2", so one string comparison checks the program and
    // all its arguments.
    ablak.setIndito([&](const QString& p, const QStringList& a) {
        inditott << p + u'|' + a.join(u'#');
        return true;
    });
    auto* racs = ablak.findChild<QTableView*>(QStringLiteral("DBGrid1"));
    ASSERT_TRUE(racs);
    EXPECT_EQ(racs->model()->rowCount(), 3);
    // 12345.5 shows in column 4 with a space as the thousands separator, a decimal comma and two
    // decimals.
    EXPECT_EQ(racs->model()->index(0, 4).data().toString(), QStringLiteral("12 345,50"));

    ablak.findChild<QLineEdit*>(QStringLiteral("betuk"))->setText(QStringLiteral("2024-00002"));
    gomb(ablak, QStringLiteral("Keresd"))->click();
    // The prefix matches two entries. The cursor lands on row 1, whose file (2024-00002DEV.pdf) is
    // the one the later views open.
    EXPECT_EQ(ablak.aktualisSor(), 1);
    // nothing found: the cursor stays
    ablak.findChild<QLineEdit*>(QStringLiteral("betuk"))->setText(QStringLiteral("2030"));
    gomb(ablak, QStringLiteral("Keresd"))->click();
    EXPECT_EQ(ablak.aktualisSor(), 1);

    gomb(ablak, QStringLiteral("Megtekintés (külső)"))->click();
    // The Filepdf field holds the viewer program path that Elmentés saves.
    ablak.findChild<QLineEdit*>(QStringLiteral("Filepdf"))->setText(QStringLiteral("/usr/bin/uj olvaso"));
    gomb(ablak, QStringLiteral("Elmentés"))->click();
    gomb(ablak, QStringLiteral("Megtekintés (külső)"))->click();
    const QString pdf = szamlak + QStringLiteral("2024-00002DEV.pdf");
    // Both launches pass the PDF's full path as the only argument; there is no '#' in either
    // entry. The second launch already uses the saved program.
    EXPECT_EQ(inditott, (QStringList{QStringLiteral("/opt/olvaso|") + pdf,
                                     QStringLiteral("/usr/bin/uj olvaso|") + pdf}));
    // Saving also updates the shared settings object, not only the file.
    EXPECT_EQ(b.pdf_megjelenito, QStringLiteral("/usr/bin/uj olvaso"));
    QFile conf(QStringLiteral("user.conf"));
    EXPECT_TRUE(conf.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(conf.readAll()).trimmed(), QStringLiteral("/usr/bin/uj olvaso"));
    EXPECT_TRUE(uzenetek.texts().isEmpty());
    QDir::setCurrent(regi);
}

// Column captions must not be cut off, both at the default font and at 11 points.
TEST(PdfNaploAblak, AzOszlopfeliratokEgeszbenLatszanak)
{
    TestDatabase t;
    kozos::Beallitasok b;
    const QFont eredeti = QApplication::font();
    // The scope guard restores the application font even when ASSERT_NE returns early.
    const auto visszaallitas = qScopeGuard([&eredeti] { QApplication::setFont(eredeti); });
    QFont nagyobb = eredeti;
    nagyobb.setPointSizeF(11);
    for (const QFont& betu : {eredeti, nagyobb}) {
        QApplication::setFont(betu);
        PdfNaploAblak ablak(t.db(), b);
        // A fresh window is built and shown for each font, so its layout is worked out with that
        // font.
        ablak.show();
        auto* racs = ablak.findChild<QTableView*>(QStringLiteral("DBGrid1"));
        ASSERT_NE(racs, nullptr);
        // The font size is streamed into the failure message to show which pass failed.
        EXPECT_EQ(csonkaFeliratok(*racs), QStringList()) << betu.pointSizeF();
    }
}

TEST(PdfNaploAblak, ElindithatatlanMegjelenitoHelyettAzAsztalAlapertelmezettjeNyitMegSzolva)
{
    TestDatabase t;
    QTemporaryDir mappa;
    const QString pdf = pdfFajl(mappa.filePath(QStringLiteral("munka/szamlak/2024-00001BSZ.pdf")));
    t.db().exec(QStringLiteral("INSERT INTO pdf_naplo (kod, kategoria, pdf_nev, pdf_nev_t) "
                               "VALUES ('2024-00001BSZ.pdf', 'szamla', '2024-00001BSZ.pdf', ?)"),
                {pdf});
    ScriptedMessages uzenetek;
    kozos::Beallitasok b;
    // The program sits in a folder that does not exist, and no launch hook is set, so the window's
    // own launcher fails to start it.
    b.pdf_megjelenito = mappa.filePath(QStringLiteral("nincs ilyen/olvaso"));
    // Both expected messages begin with kNemIndul, then the program path, then '\r'. The second
    // part depends on whether the default opener succeeded.
    const QString nemIndul = QString::fromUtf8(invoicing::PdfNaplo::kNemIndul)
                             + b.pdf_megjelenito + u'\r';
    struct Eset {
        bool alapMegnyit;
        QString uzenet;
    };
    const Eset esetek[] = {
        {true, nemIndul + QString::fromUtf8(invoicing::PdfNaplo::kAlapMegjelenito)},
        {false, nemIndul + QString::fromUtf8(invoicing::PdfNaplo::kAlapSem) + pdf}};
    for (const Eset& e : esetek) {
        PdfNaploAblak ablak(t.db(), b);
        QStringList megnyitott;
        ablak.setAlapMegnyito([&](const QString& ut) {
            megnyitott << ut;
            return e.alapMegnyit;
        });
        // Messages from the previous case are cleared so each case checks only its own.
        uzenetek.clear();

        gomb(ablak, QStringLiteral("Megtekintés (külső)"))->click();

        // After the failed start, the default opener is asked for the same PDF path whether or not
        // it succeeds.
        EXPECT_EQ(megnyitott, QStringList{pdf});
        EXPECT_EQ(uzenetek.texts(), QStringList{e.uzenet});
    }
}

// The grid names the columns the log has no caption for by their fields, and every column is
// as wide as its entries: two PDFs of one number read apart by their endings.
TEST(PdfNaploAblak, AzOszlopokAMezonevetViselikEsTartalmukEgeszbenLatszik)
{
    TestDatabase t;
    // Long partner names and addresses, a nine-digit amount and a negative amount test the column
    // widths.
    t.db().exec(QStringLiteral(
        "INSERT INTO pdf_naplo (kod, kategoria, pdf_nev, pdf_nev_t, avkod, avnev, avcim, fizmod, "
        "brutto_ertek, datum) VALUES "
        "('2024-00002BSZ.pdf', 'szamla', '2024-00002BSZ.pdf', '/m/2024-00002BSZ.pdf', '00001', "
        "'Kovács és Társa Autójavító Kft.', 'Kecskemét, Szent-Györgyi Albert utca 123.', "
        "'Halaszt.Kp.', 123456789.5, '2024-03-05'), "
        "('2024-00002DEV.pdf', 'dev_szamla', '2024-00002DEV.pdf', '/m/2024-00002DEV.pdf', "
        "'00002', 'Szabó Bt.', 'Budapest', 'Átutalás', -1234.5, '2024-03-06')"));
    kozos::Beallitasok b;
    const QFont eredeti = QApplication::font();
    const auto visszaallitas = qScopeGuard([&eredeti] { QApplication::setFont(eredeti); });
    QFont nagyobb = eredeti;
    nagyobb.setPointSizeF(11);
    for (const QFont& betu : {eredeti, nagyobb}) {
        QApplication::setFont(betu);
        PdfNaploAblak ablak(t.db(), b);
        ablak.show();
        auto* racs = ablak.findChild<QTableView*>(QStringLiteral("DBGrid1"));
        ASSERT_NE(racs, nullptr);
        QStringList feliratok;
        for (int o = 0; o < racs->model()->columnCount(); ++o)
            feliratok << racs->model()->headerData(o, Qt::Horizontal).toString();
        // Only the first two columns have captions; the rest show their field names.
        EXPECT_EQ(feliratok, (QStringList{QStringLiteral("Azonosító"), QStringLiteral("Kategória"),
                                          QStringLiteral("datum"), QStringLiteral("fizmod"),
                                          QStringLiteral("brutto_ertek"), QStringLiteral("avkod"),
                                          QStringLiteral("avnev"), QStringLiteral("avcim")}));

        QStringList csonka;
        for (int s = 0; s < racs->model()->rowCount(); ++s) {
            for (int o = 0; o < racs->model()->columnCount(); ++o) {
                const QModelIndex i = racs->model()->index(s, o);
                // A cell counts as cut off when its column is narrower than the width the view's
                // size hint asks for that cell.
                if (racs->columnWidth(o) < racs->sizeHintForIndex(i).width())
                    csonka << i.data().toString();
            }
        }
        EXPECT_EQ(csonka, QStringList()) << betu.pointSizeF();
        EXPECT_EQ(csonkaFeliratok(*racs), QStringList()) << betu.pointSizeF();
    }
}

// What the view button opens is decided by a log row that a restored backup may have written:
// only an existing PDF file of this computer is handed to the viewer, by its full path, never
// as an address or an option; anything else is said, and nothing is started.
TEST(PdfNaploAblak, MegtekintesCsakLetezoHelyiPdfFajltAdATovabbTeljesUtvonallal)
{
    TestDatabase t;
    QTemporaryDir mappa;
    const QString regi = QDir::currentPath();
    // The guard puts the working directory back even if an expectation in the loop fails.
    const auto vissza = qScopeGuard([&regi] { QDir::setCurrent(regi); });
    QDir::setCurrent(mappa.path());
    // a real PDF whose name reads as an option, relative to the working directory
    pdfFajl(mappa.filePath(QStringLiteral("--version")));
    const QString jo = pdfFajl(mappa.filePath(QStringLiteral("szamlak/2024-00001BSZ.pdf")));
    // The name ends in .pdf but the content is not a PDF, so it must get kNemPdf.
    const QString nemPdf = pdfFajl(mappa.filePath(QStringLiteral("szamlak/jelszo.pdf")),
                                   "root:x:0:0:root:/root:/bin/bash\n");
    // A folder with a .pdf name must be reported as not found.
    QDir(mappa.path()).mkpath(QStringLiteral("szamlak/mappa.pdf"));
    using invoicing::PdfNaplo;
    const QString nemTalalhato = QString::fromUtf8(PdfNaplo::kNemTalalhato);
    const QString nemPdfUzenet = QString::fromUtf8(PdfNaplo::kNemPdf);
    struct Eset {
        QString pdfNevT;
        QString inditott; ///< the path the viewer gets; empty: not started
        QString uzenet;
    };
    const QString url = QStringLiteral("https://example.com/2024-00001BSZ.pdf");
    const QString fajlUrl = QStringLiteral("file://") + jo;
    // Only the first two entries start the viewer. Addresses, a nonexistent option-like name and
    // the folder get kNemTalalhato. Existing non-PDF files get kNemPdf. An empty entry gets
    // kNincsKivalasztva.
    const Eset esetek[] = {
        {jo, jo, {}},
        {QStringLiteral("--version"), mappa.filePath(QStringLiteral("--version")), {}},
        {url, {}, nemTalalhato + url},
        {fajlUrl, {}, nemTalalhato + fajlUrl},
        {QStringLiteral("--help"), {}, nemTalalhato + QStringLiteral("--help")},
        {QStringLiteral("/etc/passwd"), {}, nemPdfUzenet + QStringLiteral("/etc/passwd")},
        {nemPdf, {}, nemPdfUzenet + nemPdf},
        {mappa.filePath(QStringLiteral("szamlak/mappa.pdf")), {},
         nemTalalhato + mappa.filePath(QStringLiteral("szamlak/mappa.pdf"))},
        {QString(), {}, QString::fromUtf8(PdfNaplo::kNincsKivalasztva)},
    };
    ScriptedMessages uzenetek;
    kozos::Beallitasok b;
    b.pdf_megjelenito = QStringLiteral("/opt/olvaso");
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.pdfNevT.toStdString());
        // Each case replaces the single log row, so the new window's cursor starts on that entry.
        t.db().exec(QStringLiteral("DELETE FROM pdf_naplo"));
        t.db().exec(QStringLiteral("INSERT INTO pdf_naplo (kod, kategoria, pdf_nev, pdf_nev_t) "
                                   "VALUES ('2024-00001BSZ.pdf', 'szamla', '2024-00001BSZ.pdf', ?)"),
                    {e.pdfNevT});
        PdfNaploAblak ablak(t.db(), b);
        QStringList inditott;
        ablak.setIndito([&](const QString& p, const QStringList& a) {
            inditott << p + u'|' + a.join(u'#');
            return true;
        });
        QStringList megnyitott;
        ablak.setAlapMegnyito([&](const QString& ut) {
            megnyitott << ut;
            return true;
        });
        uzenetek.clear();

        gomb(ablak, QStringLiteral("Megtekintés (külső)"))->click();

        // A started viewer always gets the configured program with the full path as its only
        // argument.
        EXPECT_EQ(inditott, e.inditott.isEmpty()
                                ? QStringList()
                                : QStringList{QStringLiteral("/opt/olvaso|") + e.inditott});
        // The default opener is never used here: with the recording launcher, starting the viewer
        // cannot fail.
        EXPECT_EQ(megnyitott, QStringList());
        EXPECT_EQ(uzenetek.texts(), e.uzenet.isEmpty() ? QStringList() : QStringList{e.uzenet});
    }
}
