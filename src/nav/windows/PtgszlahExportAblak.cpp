/*
 * Builds the PTGSZLAH export dialog. It holds a read-only taxpayer panel from the seat table, a
 * date range that a month choice or date editing sets, a payment-mode filter, a cash-collector
 * list, and the output file name and folder. The file name follows the dates: choosing a month or
 * changing a date field rewrites it from that date. The two address buttons open PtgszlahCimAblak
 * and keep the row it closed on, the mailing one in m_levelezesId and the collector one as the
 * combo's selection after a reload. The make button checks the range, joins folder and file name,
 * and passes everything to exportal.
 */
#include "nav/windows/PtgszlahExportAblak.h"

#include "kozos/Beallitasok.h"
#include "kozos/windows/DatumMezo.h"
#include "nav/ExportIdoszak.h"
#include "nav/windows/GombAlapertelmezes.h"
#include "nav/windows/PtgszlahCimAblak.h"
#include "platform/db/Error.h"
#include "platform/ui/Messages.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace nav {

PtgszlahExportAblak::PtgszlahExportAblak(platform::db::Connection& db,
                                         const kozos::Beallitasok& beallitasok,
                                         kozos::Varakozas varakozas, QWidget* parent)
    : QDialog(parent)
    , m_beallitasok(beallitasok)
    , m_export(db, std::move(varakozas))
    , m_tol(new kozos::windows::DatumMezo(this))
    , m_ig(new kozos::windows::DatumMezo(this))
    , m_honap(new QComboBox(this))
    , m_szukites(new QComboBox(this))
    , m_penzatvevo(new QComboBox(this))
    , m_fajlNev(new QLineEdit(QStringLiteral("ptgszlah.xml"), this))
    , m_mappa(new QLineEdit(this))
{
    setWindowTitle(QStringLiteral(
        "Havi adatszolgáltatás PTGSZLAH adatlap segítségével  ( ANYK NAV modul számára )"));
    m_honap->addItems(ExportIdoszak::honapBejegyzesek());
    // The last entry of the month list is preselected.
    m_honap->setCurrentIndex(m_honap->count() - 1);
    m_szukites->addItems(PtgszlahExport::szukitesek());
    penzatvevokBetoltese();

    auto* mappaGomb = new QPushButton(QStringLiteral("..."));
    auto* mappaSor = new QHBoxLayout;
    mappaSor->addWidget(m_mappa);
    mappaSor->addWidget(mappaGomb);
    auto* f = new QFormLayout;
    f->addRow(QStringLiteral("Kezdő dátum"), m_tol);
    f->addRow(QStringLiteral("Záró dátum"), m_ig);
    f->addRow(QStringLiteral("Hónapok"), m_honap);
    f->addRow(QStringLiteral("Szűkítés fizetési módra"), m_szukites);
    f->addRow(QStringLiteral("Pénzátvevő neve"), m_penzatvevo);
    f->addRow(QStringLiteral("Az elkészített export fájl neve"), m_fajlNev);
    f->addRow(QStringLiteral("Az elkészített export fájl tárolási helye"), mappaSor);
    auto* levelezes = new QPushButton(QStringLiteral("Adózó levelezési címe"));
    auto* penzatv = new QPushButton(QStringLiteral("Pénzátvételi hely neve és címe"));
    auto* cimGombok = new QHBoxLayout;
    cimGombok->addWidget(levelezes);
    cimGombok->addWidget(penzatv);
    f->addRow(cimGombok);
    auto* keszit = new QPushButton(QStringLiteral("Adatfeladás elkészitése"));
    auto* kilepes = new QPushButton(QStringLiteral("Kilépés"));
    auto* gombok = new QHBoxLayout;
    gombok->addWidget(keszit);
    gombok->addStretch();
    gombok->addWidget(kilepes);
    auto* l = new QVBoxLayout(this);
    l->addWidget(adozoPanel(db));
    l->addLayout(f);
    l->addLayout(gombok);

    // activated fires only on a user's choice, so the setCurrentIndex above does not trigger it.
    connect(m_honap, &QComboBox::activated, this, &PtgszlahExportAblak::honapValtas);
    connect(m_tol, &QDateEdit::editingFinished, this,
            [this]() { datumElhagyasa(m_tol, m_tolLatott); });
    connect(m_ig, &QDateEdit::editingFinished, this,
            [this]() { datumElhagyasa(m_ig, m_igLatott); });
    connect(mappaGomb, &QPushButton::clicked, this, [this]() {
        const QString m = QFileDialog::getExistingDirectory(this, QString(), m_mappa->text());
        if (!m.isEmpty())
            m_mappa->setText(m);
    });
    // The file takes the rows the address dialogs were left on.
    connect(levelezes, &QPushButton::clicked, this, [this, &db]() {
        m_levelezesId = PtgszlahCimAblak::mutat(db, PtgszlahCimek::Levelezesi, m_levelezesId, this);
    });
    connect(penzatv, &QPushButton::clicked, this, [this, &db]() {
        // The list is reloaded because the address dialog may have added or changed rows. The id
        // it returns is then reselected.
        penzatvevokBetoltese(PtgszlahCimAblak::mutat(db, PtgszlahCimek::Penzatvevo,
                                                     m_penzatvevo->currentData(), this));
    });
    connect(keszit, &QPushButton::clicked, this, &PtgszlahExportAblak::adatfeladas);
    connect(kilepes, &QPushButton::clicked, this, &QDialog::reject);

    // A non-numeric or non-positive active year falls back to the current year. The whole year's
    // dates are set, and idoszak leaves the default file name untouched.
    const int ev = m_beallitasok.aktiv_ev.toInt();
    const auto evDatumai = ExportIdoszak::ev(ev > 0 ? ev : QDate::currentDate().year());
    idoszak(evDatumai.tol, evDatumai.ig);
    m_mappa->setText(QDir(m_beallitasok.munkakonyvtar).filePath(QStringLiteral("nav_export")));
    enterNemNyomGombot(this);
}

void PtgszlahExportAblak::mutat(platform::db::Connection& db,
                                const kozos::Beallitasok& beallitasok,
                                kozos::Varakozas varakozas, QWidget* parent)
{
    PtgszlahExportAblak ablak(db, beallitasok, std::move(varakozas), parent);
    ablak.exec();
}

// The taxpayer's name and seat as the file will carry them; they are kept in the settings.
QWidget* PtgszlahExportAblak::adozoPanel(platform::db::Connection& db)
{
    auto* panel = new QGroupBox(
        QStringLiteral("Adózó neve és székhely ( telpehely ) szerinti címe"), this);
    panel->setObjectName(QStringLiteral("adozo"));
    const auto sorok = PtgszlahCimek(db).sorok(PtgszlahCimek::Szekhely);
    // Only the first row of the seat table is shown. An empty table leaves every field blank.
    const QVariantMap sor = sorok.empty() ? QVariantMap() : sorok.front();
    auto* racs = new QGridLayout(panel);
    const QStringList oszlopok = PtgszlahCimek::oszlopok(PtgszlahCimek::Szekhely);
    // Half the columns, rounded up, go in the left pair of grid columns. For example, with 9
    // columns felso is 5: columns 0–4 fill rows 0–4 on the left and columns 5–8 fill rows 0–3 on
    // the right. With no columns the loop never runs, so the modulo never divides by zero.
    const int felso = int(oszlopok.size() + 1) / 2;
    for (int i = 0; i < oszlopok.size(); ++i) {
        auto* e = new QLineEdit(sor.value(oszlopok[i]).toString(), panel);
        e->setObjectName(oszlopok[i]);
        e->setReadOnly(true);
        const int hely = i < felso ? 0 : 2;
        racs->addWidget(
            new QLabel(PtgszlahCimAblak::felirat(PtgszlahCimek::Szekhely, oszlopok[i]), panel),
            i % felso, hely);
        racs->addWidget(e, i % felso, hely + 1);
    }
    return panel;
}

void PtgszlahExportAblak::penzatvevokBetoltese(const QVariant& kivalasztott)
{
    m_penzatvevo->clear();
    for (const auto& p : m_export.penzatvevok())
        m_penzatvevo->addItem(p.nev, p.id);
    // If the id is not found, or is null, the selection stays on the first entry, which a combo
    // selects once items are added.
    const int i = m_penzatvevo->findData(kivalasztott);
    if (i >= 0)
        m_penzatvevo->setCurrentIndex(i);
}

void PtgszlahExportAblak::honapValtas(int index)
{
    // The entry's position plus one is passed as its number. An invalid result leaves the dates
    // and the file name as they were.
    const auto i = ExportIdoszak::honap(m_beallitasok.aktiv_ev.toInt(), index + 1);
    if (!i.tol.isValid())
        return;
    idoszak(i.tol, i.ig);
    fajlNevDatumbol(i.ig);
}

void PtgszlahExportAblak::idoszak(const QDate& tol, const QDate& ig)
{
    m_tol->setDatum(tol);
    m_ig->setDatum(ig);
    // The dates are read back from the fields, so a later editingFinished that brings no real
    // change does not rename the file.
    m_tolLatott = m_tol->datum();
    m_igLatott = m_ig->datum();
}

// The focus passing through a date field (a click on the month list takes it) leaves the
// file name alone; a changed date names the file.
void PtgszlahExportAblak::datumElhagyasa(const kozos::windows::DatumMezo* mezo, QDate& latott)
{
    // For example, after a month is chosen, the focus leaving m_tol emits editingFinished with the
    // same date, so nothing is renamed.
    if (mezo->datum() == latott)
        return;
    latott = mezo->datum();
    fajlNevDatumbol(latott);
}

void PtgszlahExportAblak::fajlNevDatumbol(const QDate& datum)
{
    // An invalid date keeps the current name.
    if (datum.isValid())
        m_fajlNev->setText(PtgszlahExport::fajlNev(datum));
}

void PtgszlahExportAblak::adatfeladas()
{
    const QDate tol = m_tol->datum();
    const QDate ig = m_ig->datum();
    if (!tol.isValid() || !ig.isValid() || tol > ig) {
        platform::ui::warning(QStringLiteral("Hibás a dátumtartomány."));
        return;
    }
    // fromNativeSeparators lets the folder be typed with backslashes; both parts are trimmed
    // before joining.
    const QString ut = QDir(QDir::fromNativeSeparators(m_mappa->text().trimmed()))
                           .filePath(m_fajlNev->text().trimmed());
    PtgszlahEredmeny e;
    try {
        // The combo lists szukitesek() in order, so its index is cast straight to Szukites. A
        // database error stops the export after a message.
        e = m_export.exportal(tol, ig, PtgszlahExport::Szukites(m_szukites->currentIndex()), ut,
                              m_penzatvevo->currentData(), m_levelezesId);
    } catch (const platform::db::Error& hiba) {
        platform::ui::error(hiba.message());
        return;
    }
    if (e.kesz)
        platform::ui::info(e.uzenet);
    else
        platform::ui::warning(e.uzenet);
}

} // namespace nav
