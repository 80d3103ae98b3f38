/*
 * Tests PdfNaplo's keyboard search over its rows, its launch of a PDF viewer and its saving of the
 * viewer's path. The fixture seeds three `pdf_naplo` rows into a test database and gives each test
 * a settings object, a message recorder and a temporary folder. `pdfFajl` writes minimal PDF files
 * into that folder. The viewer test runs a shell script as the viewer, so the test can see exactly
 * how the path reaches the program.
 */
#include "invoicing/PdfNaplo.h"
#include "kozos/Beallitasok.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabase.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

using invoicing::PdfNaplo;

// Lets gtest print QString values as quoted text in failure messages instead of raw bytes.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

class PdfNaploTeszt : public ::testing::Test {
protected:
    PdfNaploTeszt()
    {
        // The insertion order fixes the row indexes the search cases rely on: 0 is 2024-00001BSZ,
        // 1 is 2024-00002DEV and 2 is 2024-00002BSZ.
        for (const char* kod : {"2024-00001BSZ.pdf", "2024-00002DEV.pdf", "2024-00002BSZ.pdf"})
            db().exec(QStringLiteral("INSERT INTO pdf_naplo (kod, kategoria, pdf_nev, pdf_nev_t) "
                                     "VALUES (?, 'szamla', ?, ?)"),
                      {QString::fromLatin1(kod), QString::fromLatin1(kod),
                       QStringLiteral("/szamlak/") + QString::fromLatin1(kod)});
    }
    platform::db::Connection& db() { return m_adatbazis.db(); }
    /// A PDF file in the test's folder, as the print writes it (only such a file is opened).
    QString pdfFajl(const QString& nev)
    {
        // Names may hold subfolders, such as "a b/..." or "szamlak/...", so the parent path is
        // created before the file is opened.
        const QString ut = mappa.filePath(nev);
        QDir().mkpath(QFileInfo(ut).path());
        QFile f(ut);
        f.open(QIODevice::WriteOnly);
        // Only a PDF header line and an end marker are written, which is enough content for a file
        // the tests hand to a viewer.
        f.write("%PDF-1.4\n%%EOF\n");
        return ut;
    }

    kozos::Beallitasok b;
    ScriptedMessages uzenetek;
    QTemporaryDir mappa;

private:
    TestDatabase m_adatbazis;
};

TEST_F(PdfNaploTeszt, KeresesAzElsoEgyezoBejegyzesreAllKisNagybetuNelkul)
{
    PdfNaplo naplo(db(), b);
    const auto sorok = naplo.sorok();
    ASSERT_EQ(sorok.size(), 3);
    struct Eset {
        const char* betuk;
        int aktualis, vart;
    };
    // Each case is typed text, the current row and the expected row. "2024-00001bsz" from row 2
    // lands on row 0, so matching ignores case and starts from the top. "2025" from row 2 and
    // "BSZ" from row 1 keep the current row, so text that starts no entry moves nothing, even
    // where it appears inside one.
    for (const Eset& e : {Eset{"2024-00002", 0, 1}, Eset{"2024-00001bsz", 2, 0},
                          Eset{"2024-00002B", 0, 2}, Eset{"2025", 2, 2}, Eset{"BSZ", 1, 1}})
        EXPECT_EQ(PdfNaplo::kereses(sorok, QString::fromLatin1(e.betuk), e.aktualis), e.vart)
            << e.betuk;
}

TEST_F(PdfNaploTeszt, MegjelenitoAPdfUtvonalatEgyArgumentumkentKapjaHejNelkul)
{
    // a viewer that writes down what it got: a path with blanks must arrive as one argument
    const QString kimenet = mappa.filePath(QStringLiteral("kapott.txt"));
    QDir(mappa.path()).mkpath(QStringLiteral("pdf olvasó"));
    const QString program = mappa.filePath(QStringLiteral("pdf olvasó/nézet"));
    QFile szkript(program);
    ASSERT_TRUE(szkript.open(QIODevice::WriteOnly));
    // The script writes the argument count and the first argument as "count|path" to a temporary
    // file, then moves it into place. The poll below therefore never reads a half-written result.
    szkript.write(QStringLiteral("#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '%1.tmp' && mv '%1.tmp' '%1'\n")
                      .arg(kimenet)
                      .toUtf8());
    szkript.close();
    szkript.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // The third argument is the file that `megjelenitoMentes` writes the viewer path to.
    PdfNaplo naplo(db(), b, mappa.filePath(QStringLiteral("user.conf")));
    ASSERT_TRUE(naplo.megjelenitoMentes(program));
    // The path holds a blank, a semicolon and `$(id)`. Through a shell these would split the
    // argument or run commands, so the expected "1|" plus the path shows that no shell is
    // involved.
    const QString pdf = pdfFajl(QStringLiteral("a b/2024-00001 BSZ.pdf; rm -rf x $(id)"));
    ASSERT_TRUE(naplo.megtekintes(pdf));
    // The viewer runs after `megtekintes` has returned, so the test polls for up to ten seconds
    // until the output file appears.
    QDeadlineTimer hatarido(10000);
    while (!QFile::exists(kimenet) && !hatarido.hasExpired())
        QThread::msleep(20);
    QFile f(kimenet);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()), QStringLiteral("1|") + pdf);
}

TEST_F(PdfNaploTeszt, BeallitasNelkulAzAsztalMegnyitojaIndul)
{
    const QString pdf = pdfFajl(QStringLiteral("szamlak/2024-00001BSZ.pdf"));
    // Neither an empty setting nor a path to SumatraPDF.exe is used as the viewer. Both fall back
    // to xdg-open with the PDF as its only argument.
    for (const QString& megjelenito :
         {QString(), mappa.filePath(QStringLiteral("SumatraPDF.exe"))}) {
        const auto [program, argumentumok] = PdfNaplo::megtekintoParancs(megjelenito, pdf);
        EXPECT_EQ(program, QStringLiteral("xdg-open")) << megjelenito.toStdString();
        EXPECT_EQ(argumentumok, QStringList{pdf});
    }
    EXPECT_EQ(PdfNaplo::megtekintoParancs(QStringLiteral("/usr/bin/evince"), pdf).first,
              QStringLiteral("/usr/bin/evince"));

    // the window's button goes through the same command
    b.pdf_megjelenito.clear();
    QString kapott;
    QStringList kapottArg;
    // A launcher callback stands in for starting a process. It receives the same program and
    // arguments that `megtekintoParancs` produces and reports success by returning true.
    PdfNaplo(db(), b).megtekintes(pdf, [&](const QString& p, const QStringList& a) {
        kapott = p;
        kapottArg = a;
        return true;
    });
    EXPECT_EQ(kapott, QStringLiteral("xdg-open"));
    EXPECT_EQ(kapottArg, QStringList{pdf});
}

TEST_F(PdfNaploTeszt, MegjelenitoMenteseAFajlbaIrasiHibanalUzenet)
{
    const QString conf = mappa.filePath(QStringLiteral("user.conf"));
    PdfNaplo naplo(db(), b, conf);
    // The path contains non-ASCII letters and a blank, and it must read back unchanged from the
    // file as UTF-8 text.
    EXPECT_TRUE(naplo.megjelenitoMentes(QStringLiteral("/usr/bin/ő olvasó")));
    QFile f(conf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()).trimmed(), QStringLiteral("/usr/bin/ő olvasó"));
    EXPECT_TRUE(uzenetek.texts().isEmpty());

    // The folder does not exist, so the write fails. `megjelenitoMentes` then returns false and
    // shows exactly one message, but the setting in `b` is still updated.
    PdfNaplo rossz(db(), b, mappa.filePath(QStringLiteral("nincs/ilyen/user.conf")));
    EXPECT_FALSE(rossz.megjelenitoMentes(QStringLiteral("/usr/bin/okular")));
    EXPECT_EQ(uzenetek.texts(),
              QStringList{QStringLiteral("Irási hiba. A PDF olvasó elérhetősége nincs elmentve.")});
    // still used for this run
    EXPECT_EQ(b.pdf_megjelenito, QStringLiteral("/usr/bin/okular"));
}
