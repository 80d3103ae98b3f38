// The editor's header: the fields shown from and taken into the logic's header, the
// partner picker on entering its field, the other pickers on a click, the Enter walk.
#include "documents/windows/BizonylatSzerkesztoAblak.h"

#include "documents/windows/BizonylatOszlopok.h"
#include "kozos/windows/DatumMezo.h"
#include "kozos/windows/TetelRacs.h"
#include "platform/text/Numbers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTimer>

namespace documents::windows {

namespace {

// Each show helper skips a null field, so a field the dialog did not build for this kind is left
// out rather than dereferenced.
void datumMutatas(kozos::windows::DatumMezo* mezo, const QDate& datum)
{
    if (mezo)
        mezo->setDatum(datum);
}

// A null field hands back `eddigi`, the header's own value, so fejAtvetel leaves that member as it
// was.
QDate datumErtek(const kozos::windows::DatumMezo* mezo, const QDate& eddigi)
{
    return mezo ? mezo->datum() : eddigi;
}

// The text is set only when it differs, because QLineEdit::setText also clears the undo history
// and moves the cursor to the end, which would disturb a field being typed in.
void szovegMutatas(QLineEdit* mezo, const QString& szoveg)
{
    if (mezo && mezo->text() != szoveg)
        mezo->setText(szoveg);
}

QString szovegErtek(const QLineEdit* mezo, const QString& eddigi)
{
    return mezo ? mezo->text() : eddigi;
}

} // namespace

// Fills every widget from the logic's header, partner and employee, then shows the totals.
// m_mutatas stays raised until the widgets are filled, so fejAtvetel returns at once if anything
// calls it in between, instead of writing half-shown values back.
void BizonylatSzerkesztoAblak::fejMutatas()
{
    m_mutatas = true;
    const BizonylatFej& f = m_sz.fej();
    // The name field takes NEV1; every other partner field takes its own column from
    // m_partnerMezok.
    m_partnerNev->setText(m_sz.partnerMezo(QStringLiteral("NEV1")));
    for (const auto& [oszlop, cimke] : m_partnerMezok)
        cimke->setText(m_sz.partnerMezo(oszlop));
    if (m_adoszamErvenyes)
        m_adoszamErvenyes->setChecked(
            platform::asFlag(m_sz.partnerMezo(QStringLiteral("adoszama_ervenyes"))));
    szovegMutatas(m_kod, f.kod);
    szovegMutatas(m_rendmod, f.rendmod);
    // A stored mode the kind no longer offers is kept, not replaced by the first one.
    const QString& fizmod = f.fizmod;
    if (m_fizmod->findText(fizmod) < 0)
        m_fizmod->addItem(fizmod);
    m_fizmod->setCurrentText(fizmod);
    datumMutatas(m_telj, f.teljDat);
    datumMutatas(m_datum, f.datum);
    datumMutatas(m_fizhat, f.fizHat);
    szovegMutatas(m_rendszam, f.rendszam);
    szovegMutatas(m_km, f.kmoraallas);
    szovegMutatas(m_gyartmany, f.gyartmany);
    szovegMutatas(m_tipus, f.tipus);
    szovegMutatas(m_dolgozoKod, m_sz.dolgozo());
    szovegMutatas(m_dolgozoNev, m_sz.dolgozoNev());
    // The field and the header are compared as numbers, with empty or unreadable text counting as
    // 0. With potlFt 0, an empty field is left alone; a nonzero cost is written through
    // formatNumber, while zero shows as an empty field.
    if (m_potlFt && platform::parseNumber(m_potlFt->text()).value_or(0) != f.potlFt)
        m_potlFt->setText(f.potlFt == 0 ? QString() : platform::formatNumber(f.potlFt, -1));
    szovegMutatas(m_kepHelye, f.kepHelye);
    if (m_kedvezmeny)
        m_kedvezmeny->setValue(f.kedvezmeny);
    if (m_egyedivevo)
        m_egyedivevo->setChecked(f.egyedivevo);
    // A work sheet edits hibaleiras in the text box and every other kind edits megjegyzes;
    // fejAtvetel writes back into the same member.
    const QString& szoveg = m_fajta.munkalapE() ? f.hibaleiras : f.megjegyzes;
    if (m_szoveg && m_szoveg->toPlainText() != szoveg)
        m_szoveg->setPlainText(szoveg);
    m_mutatas = false;
    osszesenMutatas();
}

// Copies the widgets back into the logic's header, and a null widget keeps its member. The
// partner, payment mode, rendszam and employee are not read back here; fejMutatas only shows them
// from the logic.
void BizonylatSzerkesztoAblak::fejAtvetel()
{
    if (m_mutatas)
        return;
    BizonylatFej& f = m_sz.fej();
    f.kod = szovegErtek(m_kod, f.kod);
    f.rendmod = szovegErtek(m_rendmod, f.rendmod);
    f.teljDat = datumErtek(m_telj, f.teljDat);
    f.datum = datumErtek(m_datum, f.datum);
    f.fizHat = datumErtek(m_fizhat, f.fizHat);
    f.kmoraallas = szovegErtek(m_km, f.kmoraallas);
    f.gyartmany = szovegErtek(m_gyartmany, f.gyartmany);
    f.tipus = szovegErtek(m_tipus, f.tipus);
    f.kepHelye = szovegErtek(m_kepHelye, f.kepHelye);
    // A text that is not a number keeps the expected cost as it was.
    if (m_potlFt) {
        // A blank text clears the cost to 0.
        if (m_potlFt->text().trimmed().isEmpty())
            f.potlFt = 0;
        else if (const auto v = platform::parseNumber(m_potlFt->text()))
            f.potlFt = *v;
    }
    if (m_kedvezmeny)
        f.kedvezmeny = m_kedvezmeny->value();
    if (m_egyedivevo)
        f.egyedivevo = m_egyedivevo->isChecked();
    if (m_szoveg)
        (m_fajta.munkalapE() ? f.hibaleiras : f.megjegyzes) = m_szoveg->toPlainText();
}

void BizonylatSzerkesztoAblak::osszesenMutatas()
{
    const BizonylatSzerkeszto::Osszesen o = m_sz.osszesites();
    m_netto->setText(platform::formatNumber(o.netto, 2, true));
    m_afa->setText(platform::formatNumber(o.afa, 2, true));
    m_brutto->setText(platform::formatNumber(o.brutto, 2, true));
}

// The header is taken first so the logic saves what is on screen. The fallback partner comes from
// the supplier register for a Bevetelezes and from the customer register otherwise; it is empty
// without the callback. When m_sz.ok refuses, the header is shown again from the logic and the
// dialog stays open.
void BizonylatSzerkesztoAblak::ok()
{
    fejAtvetel();
    const QString aktualis = m_valasztok.aktualisPartner
                                 ? m_valasztok.aktualisPartner((m_fajta.fajta == BizonylatFajta::Fajta::Bevetelezes))
                                 : QString();
    if (!m_sz.ok(aktualis)) {
        fejMutatas();
        return;
    }
    accept();
}

// While the logic says megszakithato is false, the dialog stays open; otherwise megszakitas runs
// before the dialog closes.
void BizonylatSzerkesztoAblak::reject()
{
    if (!m_sz.megszakithato())
        return;
    m_sz.megszakitas();
    QDialog::reject();
}

// Runs on the first show only: focus goes to the grid at row 0, on the kind's nyitoOszlop. The
// partner picker is queued with a zero timer, so it opens after showEvent has returned rather than
// inside it.
void BizonylatSzerkesztoAblak::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_elsoMegjelenes)
        return;
    m_elsoMegjelenes = false;
    m_racs->setFocus();
    kijeloles(0, m_oszlopok.nyitoOszlop);
    // A new document starts with its partner, once (a work sheet with its items).
    if (m_sz.uj() && !m_fajta.munkalapE() && m_sz.fej().avkod.isEmpty())
        QTimer::singleShot(0, this, &BizonylatSzerkesztoAblak::partnerValasztas);
}

void BizonylatSzerkesztoAblak::partnerValasztas()
{
    // A Bevetelezes picks from the supplier register and every other kind from the customer one; a
    // kind without that callback opens nothing.
    const auto& valaszto = (m_fajta.fajta == BizonylatFajta::Fajta::Bevetelezes) ? m_valasztok.szallito : m_valasztok.vevo;
    if (m_partnerValasztasban || !valaszto)
        return;
    // The flag stops a nested call while the picker is open.
    m_partnerValasztasban = true;
    fejAtvetel();
    // The picker opens on the typed avkod. A cancel keeps the partner, but the header is still
    // shown again and focus still moves.
    if (const auto v = valaszto(m_sz.fej().avkod))
        m_sz.partnerValasztas(v->sor);
    fejMutatas();
    (m_fajta.munkalapE() ? static_cast<QWidget*>(m_dolgozoKod) : m_rendmod)->setFocus();
    m_partnerValasztasban = false;
}

void BizonylatSzerkesztoAblak::jarmuValasztas()
{
    if (!m_valasztok.jarmu)
        return;
    fejAtvetel();
    if (const auto v = m_valasztok.jarmu(m_sz.fej().rendszam)) {
        m_sz.jarmuValasztas(v->sor);
        fejMutatas();
    }
}

void BizonylatSzerkesztoAblak::dolgozoValasztas()
{
    if (!m_valasztok.dolgozo)
        return;
    fejAtvetel();
    if (const auto v = m_valasztok.dolgozo(m_sz.dolgozo())) {
        m_sz.dolgozoValasztas(v->kod, v->mezo(QStringLiteral("NEV")).toString());
        fejMutatas();
    }
}

void BizonylatSzerkesztoAblak::kepCsatolas()
{
    if (!m_valasztok.kepFajl)
        return;
    fejAtvetel();
    // A cancelled dialog keeps the stored path.
    const QString fajl = m_valasztok.kepFajl(m_sz.fej().kepHelye);
    if (fajl.isEmpty())
        return;
    m_sz.fej().kepHelye = fajl;
    fejMutatas();
}

void BizonylatSzerkesztoAblak::masolas(const BizonylatFajta& fajta)
{
    if (!m_forras)
        return;
    fejAtvetel();
    // m_forras answers a document number of `fajta`. After the logic copies that document, the
    // grid is refreshed and the cursor goes to row 0's CIKKSZAM. A cancel changes nothing beyond
    // the header just taken.
    if (const auto kod = m_forras(fajta)) {
        m_sz.masolas(fajta, *kod);
        tetelekFrissitese();
        kijeloles(0, QStringLiteral("CIKKSZAM"));
    }
}

void BizonylatSzerkesztoAblak::fejEnter(QObject* mezo)
{
    // On a new document of a kind with eredetEllenorzes, Enter on rendmod has the logic run its
    // check with the header just taken.
    if (mezo == m_rendmod && m_sz.uj() && m_fajta.eredetEllenorzes) {
        fejAtvetel();
        m_sz.eredetEllenorzes();
    }
    // The dates end the header: Enter on the last one goes to the items.
    const QList<QWidget*> sorrend = {m_rendmod, m_fizmod, m_telj, m_datum, m_fizhat};
    const int i = int(sorrend.indexOf(qobject_cast<QWidget*>(mezo)));
    // Example: Enter on m_telj (index 2) focuses m_datum, and Enter on m_fizhat (index 4) focuses
    // the grid. A null next field, one the kind lacks, also sends focus to the grid. Work sheets
    // and fields outside the list use focusNextChild.
    if (!m_fajta.munkalapE() && i >= 0) {
        if (i + 1 < sorrend.size() && sorrend[i + 1])
            sorrend[i + 1]->setFocus();
        else
            m_racs->setFocus();
        return;
    }
    focusNextChild();
}

bool BizonylatSzerkesztoAblak::eventFilter(QObject* figyelt, QEvent* event)
{
    // m_figyeltek maps a watched object to the field it counts as, and an object not in the map
    // counts as itself. The checks below run one after another, and only the Enter case consumes
    // the event.
    QObject* obj = m_figyeltek.value(figyelt, figyelt);
    const bool partnerMezo =
        obj == m_partnerNev
        || std::any_of(m_partnerMezok.cbegin(), m_partnerMezok.cend(),
                       [obj](const auto& m) { return m.second == obj; });
    if (partnerMezo && event->type() == QEvent::FocusIn) {
        const auto ok = static_cast<QFocusEvent*>(event)->reason();
        // Coming back to the dialog (a picker closed) does not open the picker again.
        if (ok != Qt::ActiveWindowFocusReason && ok != Qt::PopupFocusReason)
            QTimer::singleShot(0, this, &BizonylatSzerkesztoAblak::partnerValasztas);
    }
    if (event->type() == QEvent::MouseButtonPress) {
        // A mouse press on the vehicle or employee fields opens their pickers; the employee name
        // does so only when the kind sets dolgozoNevreValaszt.
        if (obj == m_rendszam)
            jarmuValasztas();
        else if (obj == m_dolgozoKod || (obj == m_dolgozoNev && m_fajta.dolgozoNevreValaszt))
            dolgozoValasztas();
        else if (obj == m_dolgozoNev && m_valasztok.dolgozo)
            m_valasztok.dolgozo(m_sz.dolgozo()); // shown only: its answer is not taken
    }
    // Leaving the due date, as Enter there does, goes to the items.
    if (obj && obj == m_fizhat && event->type() == QEvent::FocusOut) {
        const auto ok = static_cast<QFocusEvent*>(event)->reason();
        // The jump is queued so it runs after the focus change has ended, and only while the
        // dialog is still the active window.
        if (ok == Qt::TabFocusReason || ok == Qt::BacktabFocusReason
            || ok == Qt::MouseFocusReason)
            QTimer::singleShot(0, this, [this] {
                if (isActiveWindow())
                    m_racs->setFocus(Qt::OtherFocusReason);
            });
    }
    // On entering m_datum or m_fizhat, except on a work sheet, the logic's kelteBelepes or
    // hataridoBelepes runs between taking and showing the header.
    if (obj && (obj == m_datum || obj == m_fizhat) && !m_fajta.munkalapE()
        && event->type() == QEvent::FocusIn) {
        fejAtvetel();
        obj == m_datum ? m_sz.kelteBelepes() : m_sz.hataridoBelepes();
        fejMutatas();
    }
    // Enter on the partner name is left to Qt except on a work sheet, and only keys of m_figyeltek
    // walk on through fejEnter.
    if (event->type() == QEvent::KeyPress && (obj != m_partnerNev || m_fajta.munkalapE())) {
        const int k = static_cast<QKeyEvent*>(event)->key();
        if ((k == Qt::Key_Return || k == Qt::Key_Enter) && m_figyeltek.contains(figyelt)) {
            fejEnter(obj);
            return true;
        }
    }
    return QDialog::eventFilter(figyelt, event);
}

} // namespace documents::windows
