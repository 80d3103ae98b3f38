/*
 * Builds the date-range dialog, where a year, month or quarter combo box fills the start and end
 * date fields through Datumtartomany. A payment-method box is read next to the dates. Choosing a
 * month or quarter uses the year currently shown in the year box. Entering the year box resets it
 * to the current year, and leaving it applies the whole range of the year it shows. maiEv runs at
 * construction and again on every show, so each opening starts from the current year's full range.
 */
#include "kozos/windows/DatumtartomanyAblak.h"

#include "kozos/windows/Alapgomb.h"
#include "kozos/windows/DatumMezo.h"
#include "platform/text/Dates.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace kozos {

namespace {

QComboBox* lenyilo(const QString& nev, const QStringList& tetelek, QWidget* szulo)
{
    auto* c = new QComboBox(szulo);
    c->setObjectName(nev);
    c->addItems(tetelek);
    return c;
}

// Returns the DatumMezo as a plain QDateEdit. Datumtol and Datumig read it with date(), so a blank
// field yields the field's empty-marker date rather than an invalid QDate.
QDateEdit* datummezo(const QString& nev, QWidget* szulo)
{
    auto* d = new windows::DatumMezo(szulo);
    d->setObjectName(nev);
    return d;
}

} // namespace

DatumtartomanyAblak::DatumtartomanyAblak(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Állitsa be a kezdő és záró dátumot"));
    m_ev = lenyilo(QStringLiteral("ev"), Datumtartomany::evek(), this);
    m_honapok = lenyilo(
        QStringLiteral("honapok"),
        {QStringLiteral("01 Január"), QStringLiteral("02 Február"), QStringLiteral("03 Március"),
         QStringLiteral("04 Április "), QStringLiteral("05 Május"), QStringLiteral("06 Junius"),
         QStringLiteral("07 Julius"), QStringLiteral("08 Augusztus"),
         QStringLiteral("09 Szeptember"), QStringLiteral("10 Október"),
         QStringLiteral("11 November"), QStringLiteral("12 December")},
        this);
    m_negyedev = lenyilo(QStringLiteral("negyedev"),
                         {QStringLiteral("I.   Január    - Március"),
                          QStringLiteral("II.  Április      - Junius"),
                          QStringLiteral("III. Julius      - Szeptember"),
                          QStringLiteral("IV. Oktober  - December")},
                         this);
    // Neither list starts with a selection, so only a user's choice gives a real index; the
    // handlers ignore -1.
    m_honapok->setCurrentIndex(-1);
    m_negyedev->setCurrentIndex(-1);
    m_datumtol = datummezo(QStringLiteral("Datumtol"), this);
    m_datumig = datummezo(QStringLiteral("Datumig"), this);
    // The first entry is the "any payment method" text; fizmod returns whichever entry is shown,
    // exactly as written.
    m_fizmod = lenyilo(QStringLiteral("fizmod"),
                       {QString::fromUtf8(Datumtartomany::kBarmelyFizmod),
                        QStringLiteral("Készpénz"), QStringLiteral("Átutalás"),
                        QStringLiteral("Utánvét"), QStringLiteral("Csekk"),
                        QStringLiteral("Halaszt.Kp."), QStringLiteral("Bankkártya"),
                        QStringLiteral("Utalvány"), QStringLiteral("Szépkártya")},
                       this);
    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("OK"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Év"), m_ev);
    form->addRow(QStringLiteral("Hónapok"), m_honapok);
    form->addRow(QStringLiteral("Negyedév "), m_negyedev);
    form->addRow(QStringLiteral("Kezdő dátum: "), m_datumtol);
    form->addRow(QStringLiteral("Záró dátum : "), m_datumig);
    form->addRow(QStringLiteral("Fizetés módja : "), m_fizmod);
    auto* fo = new QVBoxLayout(this);
    fo->addLayout(form);
    fo->addWidget(ok, 0, Qt::AlignRight);

    m_ev->installEventFilter(this);
    // activated fires only on a user's choice, not on the setCurrentIndex in maiEv, so filling the
    // dates never triggers these handlers again.
    connect(m_ev, &QComboBox::activated, this, &DatumtartomanyAblak::evValasztas);
    connect(m_honapok, &QComboBox::activated, this, &DatumtartomanyAblak::honapValasztas);
    connect(m_negyedev, &QComboBox::activated, this, &DatumtartomanyAblak::negyedevValasztas);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // Enter in a date must not start the report before the other date is set.
    alapgombBeallitasa(this);
    maiEv();
}

QDate DatumtartomanyAblak::Datumtol() const
{
    return m_datumtol->date();
}

QDate DatumtartomanyAblak::Datumig() const
{
    return m_datumig->date();
}

QString DatumtartomanyAblak::fizmod() const
{
    return m_fizmod->currentText();
}

// The range is reset before the base show, so a dialog reused after an earlier choice opens on the
// current year again.
void DatumtartomanyAblak::showEvent(QShowEvent* event)
{
    maiEv();
    QDialog::showEvent(event);
}

bool DatumtartomanyAblak::eventFilter(QObject* obj, QEvent* event)
{
    // The year's own drop-down list and a switch between windows are not the user
    // entering or leaving the box.
    const auto felhasznalotol = [event] {
        // The cast is reached only after the event's type has been checked as FocusIn or FocusOut,
        // because && stops at the first false test.
        const auto ok = static_cast<QFocusEvent*>(event)->reason();
        return ok != Qt::PopupFocusReason && ok != Qt::ActiveWindowFocusReason;
    };
    if (obj == m_ev && event->type() == QEvent::FocusIn && felhasznalotol())
        maiEv();
    else if (obj == m_ev && event->type() == QEvent::FocusOut && felhasznalotol())
        evValasztas();
    return QDialog::eventFilter(obj, event);
}

// The year list from Datumtartomany::evek may lack the current year, so that year is appended
// first; findText then always finds it, and setCurrentIndex never receives -1.
void DatumtartomanyAblak::maiEv()
{
    const QString ev = QString::number(QDate::currentDate().year());
    if (m_ev->findText(ev) < 0)
        m_ev->addItem(ev);
    m_ev->setCurrentIndex(m_ev->findText(ev));
    tartomany(Datumtartomany::evEgesze(evSzam()));
}

void DatumtartomanyAblak::evValasztas()
{
    tartomany(Datumtartomany::evEgesze(evSzam()));
}

void DatumtartomanyAblak::honapValasztas(int index)
{
    // The index is zero-based, so "01 Január" at index 0 becomes month 1 and "12 December" at
    // index 11 becomes month 12.
    if (index >= 0)
        tartomany(Datumtartomany::honap(evSzam(), index + 1));
}

void DatumtartomanyAblak::negyedevValasztas(int index)
{
    // Quarters count the same way: "IV." at index 3 becomes quarter 4.
    if (index >= 0)
        tartomany(Datumtartomany::negyedev(evSzam(), index + 1));
}

void DatumtartomanyAblak::tartomany(const Datumtartomany& t)
{
    m_datumtol->setDate(t.tol);
    m_datumig->setDate(t.ig);
}

int DatumtartomanyAblak::evSzam() const
{
    // The year box holds only the listed years and the added current year; a text that is not a
    // number would give 0.
    return m_ev->currentText().toInt();
}

} // namespace kozos
