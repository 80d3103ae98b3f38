/*
 * Shows an invoice to be cancelled, with its customer, header dates, totals and lines, all
 * read-only, and asks for one input: the storno date. `ask` builds the dialog, runs it modally and
 * returns the date only when it was accepted. `elfogadas` refuses to accept an invalid date. One
 * event filter covers the date field and both buttons: Enter steps from the date to OK, Enter on a
 * focused button presses it, and Escape on the date only moves focus to Megszakitás.
 */
#include "invoicing/windows/SztornoAblak.h"

#include "platform/text/Numbers.h"
#include "platform/ui/Messages.h"
#include "kozos/windows/DatumMezo.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace invoicing::windows {

namespace {

// Read-only line edit for a shown value, created with the dialog as its parent.
QLineEdit* csakOlvas(const QString& szoveg, QWidget* szulo)
{
    auto* e = new QLineEdit(szoveg, szulo);
    e->setReadOnly(true);
    return e;
}

// A date field with no spin buttons that cannot be edited, used for the original invoice's dates.
kozos::windows::DatumMezo* datumMutato(const QDate& datum, QWidget* szulo)
{
    auto* d = new kozos::windows::DatumMezo(szulo);
    d->setDatum(datum);
    d->setReadOnly(true);
    d->setButtonSymbols(QAbstractSpinBox::NoButtons);
    return d;
}

// Money amounts, the totals and the line prices alike, are shown with two decimals.
QString osszeg(double ertek)
{
    return platform::formatNumber(ertek, 2, true);
}

} // namespace

SztornoAblak::SztornoAblak(const SzamlaStorno::Sztornozas& s, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Számla sztornózása"));
    const SzamlaFej& f = s.fej;
    // Reads one customer column of the storno data by its Latin-1 name, as text.
    const auto vevo = [&s](const char* oszlop) {
        return s.vevo.value(QString::fromLatin1(oszlop)).toString();
    };

    auto* fo = new QVBoxLayout(this);
    auto* szam = new QLabel(QStringLiteral("Stornózandó számla sorszáma: ") + s.eredeti.kodHosszu,
                            this);
    szam->setObjectName(QStringLiteral("lbl_storno"));
    QFont vastag = szam->font();
    vastag.setBold(true);
    szam->setFont(vastag);
    fo->addWidget(szam);

    auto* racs = new QGridLayout;
    auto* vevoUrlap = new QFormLayout;
    vevoUrlap->addRow(QStringLiteral("Vevő:"), csakOlvas(vevo("NEV1"), this));
    vevoUrlap->addRow(QStringLiteral("Irsz.:"), csakOlvas(vevo("IRSZAM"), this));
    vevoUrlap->addRow(QStringLiteral("Város:"), csakOlvas(vevo("VAROS"), this));
    vevoUrlap->addRow(QStringLiteral("Cím:"), csakOlvas(vevo("CIM"), this));
    vevoUrlap->addRow(QStringLiteral("Eredet bizonylat"), csakOlvas(f.rendmod, this));
    vevoUrlap->addRow(QStringLiteral("Fizetés módja:"), csakOlvas(f.fizmod, this));
    racs->addLayout(vevoUrlap, 0, 0);

    auto* datumok = new QFormLayout;
    datumok->addRow(QStringLiteral("Számla kelte:"), datumMutato(s.eredeti.datum, this));
    datumok->addRow(QStringLiteral("Fizetési határidő:"), datumMutato(s.eredeti.fizHat, this));
    datumok->addRow(QStringLiteral("Teljesités dátuma:"), datumMutato(s.eredeti.teljDat, this));
    // The storno date is the only editable field, and its event filter gives Enter and Escape
    // their meaning.
    m_datum = new kozos::windows::DatumMezo(this);
    m_datum->setDatum(s.datum);
    m_datum->installEventFilter(this);
    datumok->addRow(QStringLiteral("Stornó számla kelte:"), m_datum);
    datumok->addRow(QStringLiteral("Devizakód"), csakOlvas(f.devizakod, this));
    // A whole rate is shown with no decimals and any other rate with four, so 1 shows without a
    // fraction and 392.15 with four digits after the point.
    datumok->addRow(QStringLiteral("Árfolyam"),
                    csakOlvas(platform::formatNumber(f.arfolyam,
                                                     f.arfolyam == int(f.arfolyam) ? 0 : 4),
                              this));
    racs->addLayout(datumok, 0, 1);

    auto* osszegek = new QFormLayout;
    const QString deviza = QStringLiteral(" [") + f.devizakod + u']';
    osszegek->addRow(QStringLiteral("ÁFA alap:"), csakOlvas(osszeg(f.szamlft), this));
    osszegek->addRow(QStringLiteral("ÁFA:"), csakOlvas(osszeg(f.afaErtek), this));
    // Gross is the header's net plus its VAT, for example 1000 + 270 = 1270, followed by the
    // currency code in brackets.
    const double brutto = f.szamlft + f.afaErtek;
    osszegek->addRow(QStringLiteral("Stornó bruttó értéke összesen: "),
                     csakOlvas(osszeg(brutto) + deviza, this));
    // Forint equivalents only where the rate makes them differ.
    if (f.arfolyam != 1) {
        // as the storno will be printed and reported
        const auto ft = SzamlaTetel::osszegzes(s.tetelek, f.arfolyam).forintban();
        osszegek->addRow(new QLabel(QStringLiteral("Összesenek"), this));
        osszegek->addRow(QStringLiteral("ÁFA alap:"), csakOlvas(osszeg(ft.netto), this));
        osszegek->addRow(QStringLiteral("ÁFA:"), csakOlvas(osszeg(ft.afa), this));
        osszegek->addRow(QStringLiteral("Stornó bruttó értéke összesen: "),
                         csakOlvas(osszeg(ft.brutto()) + QStringLiteral(" [HUF]"), this));
    }
    racs->addLayout(osszegek, 0, 2);
    fo->addLayout(racs);

    m_tetelek = new QTableWidget(this);
    m_tetelek->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tetelek->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tetelek->verticalHeader()->hide();
    fo->addWidget(m_tetelek, 1);
    // The grid lists the original invoice's lines.
    tetelekMutatasa(s.eredetiTetelek);

    auto* gombok = new QHBoxLayout;
    m_ok = new QPushButton(QStringLiteral("&OK"), this);
    m_megszakitas = new QPushButton(QStringLiteral("Megszakitás"), this);
    // Enter acts on the focused button only: elsewhere it would confirm the storno
    for (QPushButton* g : {m_ok, m_megszakitas}) {
        g->setAutoDefault(false);
        g->installEventFilter(this);
    }
    gombok->addStretch(1);
    gombok->addWidget(m_ok);
    gombok->addWidget(m_megszakitas);
    fo->addLayout(gombok);
    resize(1000, 560);

    connect(m_ok, &QPushButton::clicked, this, &SztornoAblak::elfogadas);
    connect(m_megszakitas, &QPushButton::clicked, this, &QDialog::reject);
}

void SztornoAblak::tetelekMutatasa(const QList<SzamlaTetel>& tetelek)
{
    const QStringList fejlec = {QStringLiteral("Ssz"),        QStringLiteral("Cikkszám"),
                                QStringLiteral("Tétel megnevezése"), QStringLiteral("VTSZ"),
                                QStringLiteral("ÁFA"),        QStringLiteral("Ela.menny."),
                                QStringLiteral("m.e."),       QStringLiteral("Elad.eár"),
                                QStringLiteral("Érték")};
    m_tetelek->setColumnCount(int(fejlec.size()));
    m_tetelek->setHorizontalHeaderLabels(fejlec);
    m_tetelek->setRowCount(int(tetelek.size()));
    for (int i = 0; i < tetelek.size(); ++i) {
        const SzamlaTetel& t = tetelek[i];
        const QStringList cellak = {QString::number(i + 1),
                                    t.cikkszam,
                                    t.nev,
                                    t.itj,
                                    platform::formatNumber(t.afa, 0),
                                    platform::formatNumber(t.keszlet, 2),
                                    t.megyseg,
                                    osszeg(t.egysegar),
                                    osszeg(t.ertek())};
        for (int o = 0; o < cellak.size(); ++o) {
            auto* c = new QTableWidgetItem(cellak[o]);
            // Right-aligns the numeric columns, Ssz, ÁFA, quantity, unit price and value (indexes
            // 0, 4, 5, 7 and 8).
            if (o == 0 || o == 4 || o == 5 || o >= 7)
                c->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_tetelek->setItem(i, o, c);
        }
    }
    m_tetelek->setColumnWidth(2, 280);
}

void SztornoAblak::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Every time the dialog is shown, the cursor goes to the storno date, the one field to fill
    // in.
    m_datum->setFocus();
}

bool SztornoAblak::eventFilter(QObject* obj, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(event)->key();
        // Enter on the date moves to OK instead of confirming. Returning true stops both the field
        // and the dialog from acting on the key.
        if (obj == m_datum && (k == Qt::Key_Return || k == Qt::Key_Enter)) {
            m_ok->setFocus();
            return true;
        }
        // Escape on the date only moves focus to Megszakitás, so a single Escape there does not
        // reject the dialog.
        if (obj == m_datum && k == Qt::Key_Escape) {
            m_megszakitas->setFocus();
            return true;
        }
        // Because autoDefault is off on both buttons, Enter on a focused button is turned into its
        // click here.
        if ((obj == m_ok || obj == m_megszakitas) && (k == Qt::Key_Return || k == Qt::Key_Enter)) {
            static_cast<QPushButton*>(obj)->click();
            return true;
        }
    }
    return QDialog::eventFilter(obj, event);
}

void SztornoAblak::elfogadas()
{
    // An invalid date warns the user, keeps the dialog open and puts focus back on the date.
    if (!m_datum->datum().isValid()) {
        platform::ui::warning(QString::fromUtf8(kNincsDatum));
        m_datum->setFocus();
        return;
    }
    accept();
}

std::optional<QDate> SztornoAblak::ask(const SzamlaStorno::Sztornozas& sztornozas,
                                       QWidget* parent)
{
    // The dialog lives on the stack for the modal run, and the date is read from it before it is
    // destroyed.
    SztornoAblak ablak(sztornozas, parent);
    if (ablak.exec() != QDialog::Accepted)
        return std::nullopt;
    return ablak.m_datum->datum();
}

} // namespace invoicing::windows
