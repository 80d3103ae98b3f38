/*
 * Lists the pdf_naplo rows, finds one by the first letters of its code, and opens the logged PDF
 * in an external viewer. megtekintes first checks the logged path with helyiPdf, then builds the
 * command with megtekintoParancs from the pdf_megjelenito setting and starts it, falling back to
 * the desktop opener. Every failure shows its message. megjelenitoMentes changes that setting both
 * in memory and in the settings file.
 */
#include "invoicing/PdfNaplo.h"

#include "platform/ui/Messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>

namespace invoicing {

PdfNaplo::PdfNaplo(platform::db::Connection& db, kozos::Beallitasok& b, QString beallitasFajl)
    : m_db(db), m_b(b), m_beallitasFajl(std::move(beallitasFajl))
{
}

platform::db::Result PdfNaplo::sorok()
{
    return m_db.select(QStringLiteral("SELECT * FROM pdf_naplo ORDER BY id"));
}

int PdfNaplo::kereses(const platform::db::Result& sorok, const QString& betuk, int aktualis)
{
    // A linear scan in row order: with codes "AB1" and "ab2" and the letters "ab", row 0 is found.
    for (int i = 0; i < sorok.size(); ++i) {
        if (sorok.row(i).text(QStringLiteral("kod")).startsWith(betuk, Qt::CaseInsensitive))
            return i;
    }
    return aktualis;
}

QPair<QString, QStringList> PdfNaplo::megtekintoParancs(const QString& megjelenito,
                                                        const QString& pdfUtvonal)
{
    QString program = megjelenito.trimmed();
#ifndef Q_OS_WIN
    // the start-up default names a Windows program; elsewhere the desktop opens PDFs
    if (program.isEmpty() || program.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive))
        program = QStringLiteral("xdg-open");
#endif
    return {program, {pdfUtvonal}};
}

QString PdfNaplo::helyiPdf(const QString& pdfUtvonal)
{
    // A restored log row decides what is opened: only a PDF of this computer, and by its
    // full path, so that the viewer never takes it for an option or an address.
    if (pdfUtvonal.trimmed().isEmpty()) {
        platform::ui::warning(QString::fromUtf8(kNincsKivalasztva));
        return {};
    }
    const QFileInfo fajl(pdfUtvonal);
    if (!fajl.isFile()) {
        platform::ui::warning(QString::fromUtf8(kNemTalalhato) + pdfUtvonal);
        return {};
    }
    QFile f(fajl.absoluteFilePath());
    // The first five bytes must be the standard PDF signature, whatever the file's extension.
    if (!f.open(QIODevice::ReadOnly) || f.read(5) != "%PDF-") {
        platform::ui::warning(QString::fromUtf8(kNemPdf) + pdfUtvonal);
        return {};
    }
    return QDir::toNativeSeparators(fajl.absoluteFilePath());
}

bool PdfNaplo::megtekintes(const QString& naploUtvonal, const Indito& indito,
                           const Megnyito& alapMegnyito) const
{
    const QString pdfUtvonal = helyiPdf(naploUtvonal);
    if (pdfUtvonal.isEmpty())
        return false;
    const auto [program, argumentumok] = megtekintoParancs(m_b.pdf_megjelenito, pdfUtvonal);
    // A test can hand in its own starter; otherwise the viewer runs detached from this process, in
    // the current directory.
    const bool indult = indito ? indito(program, argumentumok)
                               : QProcess::startDetached(program, argumentumok,
                                                         QDir::currentPath());
    if (indult)
        return true;
    // The message ends with \r so the text added after it starts on a new line.
    const QString ok = QString::fromUtf8(kNemIndul) + program + u'\r';
    if (alapMegnyito && alapMegnyito(pdfUtvonal)) {
        platform::ui::warning(ok + QString::fromUtf8(kAlapMegjelenito));
        return true;
    }
    platform::ui::error(ok + QString::fromUtf8(kAlapSem) + pdfUtvonal);
    return false;
}

bool PdfNaplo::megjelenitoMentes(const QString& ut)
{
    m_b.pdf_megjelenito = ut;
    // QSaveFile writes to a temporary file and replaces the settings file only on commit, so a
    // failed write keeps the old file, while m_b already holds the new path.
    QSaveFile f(m_beallitasFajl);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text) || f.write((ut + u'\n').toUtf8()) < 0
        || !f.commit()) {
        platform::ui::warning(QString::fromUtf8(kIrasiHiba));
        return false;
    }
    return true;
}

} // namespace invoicing
