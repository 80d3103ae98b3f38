/*
 * Dialog for the audit data export to the tax authority. The user picks an invoice kind, a date
 * range (typed, by year or by month) or an invoice-number range, and a target folder and file
 * name, then starts the export through EllenorzesiExport. Progress comes back through the haladas
 * callback into the progress bar, while vedett catches database errors and shows them. After each
 * run, the read-only box is refreshed with hianyosCimek. The XML check validates the named file in
 * the target folder against the schema path given by semaUt for that folder.
 */
#include "nav/windows/EllenorzesiExportAblak.h"

#include "kozos/windows/DatumMezo.h"
#include "nav/ExportIdoszak.h"
#include "nav/windows/GombAlapertelmezes.h"
#include "platform/db/Error.h"
#include "platform/ui/Messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace nav {

// The invoice-number fields only get initial texts; nothing here checks them.
EllenorzesiExportAblak::EllenorzesiExportAblak(platform::db::Connection& db,
                                               const kozos::Beallitasok& beallitasok,
                                               QWidget* parent)
    : QDialog(parent)
    , m_beallitasok(beallitasok)
    , m_export(db, beallitasok)
    , m_fajta(new QComboBox(this))
    , m_tol(new kozos::windows::DatumMezo(this))
    , m_ig(new kozos::windows::DatumMezo(this))
    , m_ev(new QComboBox(this))
    , m_honap(new QComboBox(this))
    , m_kezdoSzam(new QLineEdit(QStringLiteral("2016-00001"), this))
    , m_zaroSzam(new QLineEdit(QStringLiteral("2016-00100"), this))
    , m_fajlNev(new QLineEdit(this))
    , m_mappa(new QLineEdit(this))
    , m_sajatNev(new QLineEdit(this))
    , m_sajatCelu(new QCheckBox(
          QStringLiteral("Az adafeladás saját célra készül, lekérdezés  dátumintervalluma beépül a "
                         " a feladás nevébe."),
          this))
    , m_haladas(new QProgressBar(this))
    , m_hianyos(new QPlainTextEdit(this))
{
    setWindowTitle(QStringLiteral("Adóhatósági ellenőrzési adatszolgátatás  (200812) "));
    // Entries are added in fajtak() order, so the combo index is the kind index passed on to
    // fajlNev and both export calls.
    for (const auto& f : EllenorzesiExport::fajtak())
        m_fajta->addItem(f.bejegyzes);
    m_ev->addItems(ExportIdoszak::evek());
    m_honap->addItems(ExportIdoszak::honapBejegyzesek());
    m_honap->setCurrentIndex(m_honap->count() - 1);
    m_haladas->setRange(0, 100);
    m_haladas->setValue(0);
    m_haladas->setToolTip(QStringLiteral("Feldolgozás folyamatának készültsége %-ban kifejezve."));
    m_hianyos->setReadOnly(true);

    // The group boxes have no parent yet; they become children of the dialog when their layouts
    // are added to the dialog's layout.
    auto* datumok = new QGroupBox(QStringLiteral("Exportálás megadott időintervallum alapján"));
    auto* df = new QFormLayout(datumok);
    df->addRow(QStringLiteral("Kezdő dátum"), m_tol);
    df->addRow(QStringLiteral("Záró dátum"), m_ig);
    df->addRow(QStringLiteral("Év"), m_ev);
    df->addRow(QStringLiteral("Hónapok"), m_honap);
    auto* datumGomb = new QPushButton(QStringLiteral("Adatfeladás elkészitése"));
    df->addRow(datumGomb);

    auto* szamok = new QGroupBox(QStringLiteral("Exportálás megadott számlaszám tartomány alapján"));
    auto* sf = new QFormLayout(szamok);
    sf->addRow(QStringLiteral("Kezdő számlaszám"), m_kezdoSzam);
    sf->addRow(QStringLiteral("Záró számlaszám"), m_zaroSzam);
    auto* szamGomb = new QPushButton(QStringLiteral("Adatfeladás elkészitése"));
    sf->addRow(szamGomb);

    auto* mappaGomb = new QPushButton(QStringLiteral("..."));
    mappaGomb->setToolTip(QStringLiteral("Az elkészített export fájl tárolási helyének keresése "
                                         "elkészítése (célkönyvtár)"));
    auto* mappaSor = new QHBoxLayout;
    mappaSor->addWidget(m_mappa);
    mappaSor->addWidget(mappaGomb);
    auto* nevGomb = new QPushButton(QStringLiteral("Egyedi név generálása"));
    auto* ellenorzoGomb = new QPushButton(QStringLiteral("XML ellenőrzése"));
    auto* kilepes = new QPushButton(QStringLiteral("Kilépés"));

    auto* f = new QFormLayout;
    f->addRow(QStringLiteral("Számla tipusa  (belfőldi,devizás,FAD,előleg stb. )"), m_fajta);
    f->addRow(QStringLiteral("Az elkészített export fájl neve "), m_fajlNev);
    f->addRow(QStringLiteral("Az elkészített export fájl tárolási helye"), mappaSor);
    f->addRow(QStringLiteral("Az elkészített export saját egydi neve "), m_sajatNev);
    f->addRow(m_sajatCelu);
    auto* gombok = new QHBoxLayout;
    gombok->addWidget(nevGomb);
    gombok->addWidget(ellenorzoGomb);
    gombok->addStretch();
    gombok->addWidget(kilepes);
    auto* csoportok = new QHBoxLayout;
    csoportok->addWidget(datumok);
    csoportok->addWidget(szamok);
    auto* l = new QVBoxLayout(this);
    l->addLayout(f);
    l->addLayout(csoportok);
    l->addWidget(m_haladas);
    l->addWidget(m_hianyos);
    l->addLayout(gombok);

    // These connections are made after the combos are filled, so the initial selections trigger no
    // slots. Year and month use the activated signals, which fire only on the user's choice, not
    // on setCurrentText or setCurrentIndex.
    connect(m_fajta, &QComboBox::currentIndexChanged, this, &EllenorzesiExportAblak::fajtaValtas);
    connect(m_ev, &QComboBox::textActivated, this, &EllenorzesiExportAblak::evValtas);
    connect(m_honap, &QComboBox::activated, this, &EllenorzesiExportAblak::honapValtas);
    connect(mappaGomb, &QPushButton::clicked, this, &EllenorzesiExportAblak::mappaKereses);
    connect(datumGomb, &QPushButton::clicked, this, &EllenorzesiExportAblak::exportDatumSzerint);
    connect(szamGomb, &QPushButton::clicked, this, &EllenorzesiExportAblak::exportSorszamSzerint);
    connect(nevGomb, &QPushButton::clicked, this, &EllenorzesiExportAblak::egyediNevGeneralas);
    connect(ellenorzoGomb, &QPushButton::clicked, this, &EllenorzesiExportAblak::ellenorzes);
    connect(kilepes, &QPushButton::clicked, this, &QDialog::reject);

    // A missing or non-numeric active year gives 0 and falls back to the current year.
    const int ev = m_beallitasok.aktiv_ev.toInt();
    const auto idoszak = ExportIdoszak::ev(ev > 0 ? ev : QDate::currentDate().year());
    m_tol->setDatum(idoszak.tol);
    m_ig->setDatum(idoszak.ig);
    m_ev->setCurrentText(QString::number(idoszak.tol.year()));
    // The default target folder is "nav_export" inside the work folder.
    m_mappa->setText(QDir(m_beallitasok.munkakonyvtar).filePath(QStringLiteral("nav_export")));
    // Called directly because the combo reached index 0 before the connection existed; this fills
    // the file name and creates the folder.
    fajtaValtas(0);
    m_hianyos->setPlainText(m_export.hianyosCimek());
    // Enter in a field keeps what was typed there (the folder, a date, a number)
    enterNemNyomGombot(this);
}

void EllenorzesiExportAblak::mutat(platform::db::Connection& db,
                                   const kozos::Beallitasok& beallitasok, QWidget* parent)
{
    // Modal and on the stack: the dialog is destroyed as soon as exec returns.
    EllenorzesiExportAblak ablak(db, beallitasok, parent);
    ablak.exec();
}

void EllenorzesiExportAblak::fajtaValtas(int index)
{
    // -1 arrives when the combo has no current item.
    if (index < 0)
        return;
    m_fajlNev->setText(EllenorzesiExport::fajlNev(index));
    // the schema for the check is looked for in this folder
    if (!mappa().isEmpty())
        QDir().mkpath(mappa());
}

void EllenorzesiExportAblak::evValtas(const QString& ev)
{
    // The year text is read as a number and replaced by that year's whole date range.
    const auto i = ExportIdoszak::ev(ev.toInt());
    m_tol->setDatum(i.tol);
    m_ig->setDatum(i.ig);
}

void EllenorzesiExportAblak::honapValtas(int index)
{
    // Month entries count from 0, so index + 1 is the month; the year comes from the settings'
    // aktiv_ev. An invalid result leaves the dates unchanged.
    const auto i = ExportIdoszak::honap(m_beallitasok.aktiv_ev.toInt(), index + 1);
    if (!i.tol.isValid())
        return;
    m_tol->setDatum(i.tol);
    m_ig->setDatum(i.ig);
}

void EllenorzesiExportAblak::mappaKereses()
{
    // Cancelling returns an empty string and leaves the folder as it was.
    const QString m = QFileDialog::getExistingDirectory(this, QString(), m_mappa->text());
    if (!m.isEmpty()) {
        QDir().mkpath(m);
        m_mappa->setText(m);
    }
}

QString EllenorzesiExportAblak::mappa() const
{
    // The typed folder, trimmed and with forward slashes.
    return QDir::fromNativeSeparators(m_mappa->text().trimmed());
}

EllenorzesiExport::Haladas EllenorzesiExportAblak::haladas()
{
    // Runs on the export's own thread; processEvents lets the bar repaint during a long export.
    return [this](int szazalek) {
        m_haladas->setValue(szazalek);
        QCoreApplication::processEvents();
    };
}

// A kind whose tables are missing stops the export with the server's message.
void EllenorzesiExportAblak::vedett(const std::function<void()>& muvelet)
{
    // Only database errors are caught; the bar is reset before the message is shown.
    try {
        muvelet();
    } catch (const platform::db::Error& e) {
        m_haladas->setValue(0);
        platform::ui::error(e.message());
    }
}

void EllenorzesiExportAblak::eredmenyKiirasa(const EllenorzesiEredmeny& e)
{
    // kesz chooses between an information and a warning message; the incomplete-address list is
    // read again after the run.
    m_haladas->setValue(0);
    m_hianyos->setPlainText(m_export.hianyosCimek());
    if (e.kesz)
        platform::ui::info(e.uzenet);
    else
        platform::ui::warning(e.uzenet);
}

void EllenorzesiExportAblak::exportDatumSzerint()
{
    const QDate tol = m_tol->datum();
    const QDate ig = m_ig->datum();
    // Invalid or reversed dates stop here, before any export work.
    if (!tol.isValid() || !ig.isValid() || tol > ig) {
        platform::ui::warning(QStringLiteral("Hibás a dátumtartomány."));
        return;
    }
    const QDir d(mappa());
    // The own-purpose name is used only when the box is ticked and a name is typed; otherwise an
    // empty path is passed.
    const QString sajat = m_sajatCelu->isChecked() && !m_sajatNev->text().trimmed().isEmpty()
                              ? d.filePath(m_sajatNev->text().trimmed())
                              : QString();
    // The lambda runs synchronously inside vedett, so capturing locals by reference is fine.
    vedett([&]() {
        eredmenyKiirasa(m_export.exportDatumSzerint(m_fajta->currentIndex(), tol, ig,
                                                    d.filePath(m_fajlNev->text().trimmed()),
                                                    sajat, haladas()));
    });
}

void EllenorzesiExportAblak::exportSorszamSzerint()
{
    vedett([&]() {
        eredmenyKiirasa(m_export.exportSorszamSzerint(
            m_fajta->currentIndex(), m_kezdoSzam->text().trimmed(), m_zaroSzam->text().trimmed(),
            QDir(mappa()).filePath(m_fajlNev->text().trimmed()), haladas()));
    });
}

void EllenorzesiExportAblak::egyediNevGeneralas()
{
    // Ticks the box as well, so the next date export uses the generated name.
    m_sajatCelu->setChecked(true);
    m_sajatNev->setText(EllenorzesiExport::sajatCeluNev(m_fajlNev->text().trimmed(),
                                                        m_tol->datum(), m_ig->datum()));
}

void EllenorzesiExportAblak::ellenorzes()
{
    // Checks the file currently named in the target folder, normally the one a previous export
    // wrote.
    const QString fajl = QDir(mappa()).filePath(m_fajlNev->text().trimmed());
    const QString eredmeny =
        EllenorzesiExport::ellenoriz(fajl, EllenorzesiExport::semaUt(mappa()));
    // Only the exact text "OK" counts as success; any other returned text is shown as a warning.
    if (eredmeny == QLatin1String("OK"))
        platform::ui::info(eredmeny);
    else
        platform::ui::warning(eredmeny);
}

} // namespace nav
