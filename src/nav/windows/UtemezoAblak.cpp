/*
 * Runs the sending scheduler while the dialog is open: a timer calls Timer1Timer, which stops the
 * timer, lets Utemezo do one step, reloads the grid from Utemezo::sorok and restarts the timer.
 * The grid's current row and Utemezo's kovetkezo id are kept in step in both directions: betoltes
 * selects the first row whose id is at least kovetkezo, and any change of current row writes that
 * row's id back through sorValtas. The slider sets the wait between ticks, a second timer
 * refreshes the clock label every second, and progress text from Utemezo reaches m_processing
 * through the callback given in the constructor.
 */
#include "nav/windows/UtemezoAblak.h"

#include "platform/db/Error.h"
#include "platform/db/TableModel.h"
#include "nav/windows/GombAlapertelmezes.h"
#include "nav/windows/SemaHibaAblak.h"
#include "kozos/Beallitasok.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Messages.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTableView>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

namespace nav {

namespace {

// Interval used until the slider is first moved; the slider's starting position is not converted
// at start.
constexpr int kKezdoIntervallumMs = 5000;
constexpr int kKezdoPozicio = 6;

using platform::u8;

QLabel* cimke(const QString& nev, QWidget* szulo)
{
    auto* l = new QLabel(szulo);
    l->setObjectName(nev);
    return l;
}

// Lets pending paint and timer events run in the middle of a tick while clicks and keys wait, so
// status text appears during long work.
void ujrarajzol()
{
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

// The progress callback reaches m_processing, which stays null until feluletetEpit runs in the
// body below.
UtemezoAblak::UtemezoAblak(platform::db::Connection& db,
                                       kozos::Beallitasok& beallitasok,
                                       UtemezoBeallitas beallitas, QWidget* parent)
    : QDialog(parent),
      m_utemezo(db, beallitasok, std::move(beallitas),
                [this](const QString& s) {
                    m_processing->setText(s);
                    ujrarajzol();
                }),
      m_timer(new QTimer(this)), m_ora_idozito(new QTimer(this)),
      m_model(new platform::db::TableModel(this))
{
    feluletetEpit();
    m_timer->setObjectName(QStringLiteral("Timer1"));
    connect(m_timer, &QTimer::timeout, this, &UtemezoAblak::Timer1Timer);
    connect(m_trackbar, &QSlider::valueChanged, this, &UtemezoAblak::TrackBar1Change);
    const auto ora = [this] {
        m_ora->setText(QTime::currentTime().toString(QStringLiteral("H:mm:ss")));
    };
    connect(m_ora_idozito, &QTimer::timeout, this, ora);
    ora();
    // Connected after feluletetEpit, since the selection model exists only once the model has been
    // set on the grid.
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &UtemezoAblak::sorValtas);

    // The bar starts at 6 while the interval is 5 seconds until the bar is moved.
    m_timer->setInterval(kKezdoIntervallumMs);
    m_ciklus->setText(Utemezo::ciklusFelirat(kKezdoIntervallumMs));
    // Loading before either timer starts makes the grid and kovetkezo agree before the first tick.
    betoltes();
    m_ora_idozito->start(1000);
    m_timer->start();
    enterNemNyomGombot(this);
}

void UtemezoAblak::mutat(platform::db::Connection& db, kozos::Beallitasok& beallitasok,
                               QWidget* parent)
{
    UtemezoBeallitas beallitas;
    // Schema errors met while sending are shown in a modal SemaHibaAblak over parent.
    beallitas.validalasiAblak = [parent](const QStringList& hibak) {
        SemaHibaAblak::mutat(hibak, parent);
    };
    UtemezoAblak ablak(db, beallitasok, std::move(beallitas), parent);
    ablak.exec();
}

void UtemezoAblak::feluletetEpit()
{
    setWindowTitle(u8("Nem lezárult feladások az adóhatóság felé API 2.0 (20202.03.16)"));
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("Table1"));
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->hide();
    const auto jobbra = Qt::AlignRight | Qt::AlignVCenter;
    // Column helper taking field name, header text and alignment, with left alignment by default.
    const auto c = [](const char* mezo, const char* cim,
                      Qt::Alignment igazitas = Qt::AlignLeft | Qt::AlignVCenter) {
        return platform::db::TableModel::Column{QString::fromLatin1(mezo), u8(cim), igazitas, {}};
    };
    m_model->setColumns({
        c("szamlaszam", "szamlaszam"),
        c("szamla_valid", "szamla_valid"),
        c("avkod", "avkod"),
        c("avnev", "avnev"),
        c("afa_ertek_ft", "ÁFA értéke (Ft)", jobbra),
        c("lezaras_idopontja", "lezaras_idopontja"),
        c("tranzakction_id", "tranzakction_id"),
        c("bekuldes_kezdete", "Beküldés időpontja"),
        c("last_result_time", "Eredmény kiolv. ideje"),
        c("result_kod", "Eredmény"),
        c("szamlalo", "Sz.", jobbra),
    });
    m_grid->setModel(m_model);

    auto* eredmeny = new QGroupBox(u8("Feldolgozás eredmény kódja és szöveges értelmezése"), this);
    m_result_kod = new QLineEdit(eredmeny);
    m_result_message = new QLineEdit(eredmeny);
    for (QLineEdit* e : {m_result_kod, m_result_message})
        e->setReadOnly(true);
    auto* eredmenySor = new QHBoxLayout(eredmeny);
    eredmenySor->addWidget(m_result_kod, 1);
    eredmenySor->addWidget(m_result_message, 3);

    m_szemafor = cimke(QStringLiteral("Lnav_szemafor"), this);
    m_processing = cimke(QStringLiteral("L_processing"), this);
    m_ciklus = cimke(QStringLiteral("Lbekuldesi_ciklus"), this);
    m_ora = cimke(QStringLiteral("ora"), this);

    auto* idokoz = new QGroupBox(
        u8("Online kommunikációs kisérletek közötti várakozási  időintervallum"), this);
    m_trackbar = new QSlider(Qt::Horizontal, idokoz);
    m_trackbar->setObjectName(QStringLiteral("TrackBar1"));
    // Positions 1 to 60 are turned into milliseconds by Utemezo::intervallumMs.
    m_trackbar->setRange(1, 60);
    m_trackbar->setValue(kKezdoPozicio);
    auto* savSor = new QHBoxLayout(idokoz);
    savSor->addWidget(new QLabel(u8("1 másodperc. "), idokoz));
    savSor->addWidget(m_trackbar, 1);
    savSor->addWidget(new QLabel(u8("60 másodperc. "), idokoz));

    auto* bezaras = new QPushButton(u8("Bezárás"), this);
    bezaras->setObjectName(QStringLiteral("PngBitBtn_hide"));
    connect(bezaras, &QPushButton::clicked, this, &QDialog::accept);

    auto* allapot = new QGridLayout;
    allapot->addWidget(m_szemafor, 0, 0);
    allapot->addWidget(m_ora, 0, 1, Qt::AlignRight);
    allapot->addWidget(m_processing, 1, 0);
    allapot->addWidget(m_ciklus, 2, 0);
    allapot->addWidget(bezaras, 2, 1, Qt::AlignRight);

    auto* fo = new QVBoxLayout(this);
    fo->addWidget(m_grid, 1);
    fo->addWidget(eredmeny);
    fo->addLayout(allapot);
    fo->addWidget(idokoz);
    resize(1000, 600);
}

// Closing stops the sending: only "Bezárás" (or the window's own close box) closes it,
// never a key pressed on the grid.
void UtemezoAblak::keyPressEvent(QKeyEvent* event)
{
    // Escape is swallowed so QDialog does not reject and close; every other key gets the default
    // handling.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void UtemezoAblak::TrackBar1Change(int pozicio)
{
    // The label text is derived from the interval actually set, not from the raw position.
    m_timer->setInterval(Utemezo::intervallumMs(pozicio));
    m_ciklus->setText(Utemezo::ciklusFelirat(m_timer->interval()));
}

void UtemezoAblak::betoltes()
{
    m_model->setResult(m_utemezo.sorok());
    // The grid's current row is the row the next tick visits.
    int sor = m_model->rowCount() > 0 ? 0 : -1;
    for (int i = 0; i < m_model->rowCount(); ++i) {
        // Example: with row ids 3, 7, 9 and kovetkezo 8, row 2 (id 9) is chosen; with kovetkezo 10
        // no id matches and row 0 stays chosen.
        if (m_model->value(i, QStringLiteral("id")).toULongLong() >= m_utemezo.kovetkezo()) {
            sor = i;
            break;
        }
    }
    // When the current row changes, currentRowChanged runs sorValtas, which writes that row's id
    // into kovetkezo; in the wrap-around case above kovetkezo becomes 3.
    m_grid->setCurrentIndex(sor < 0 ? QModelIndex() : m_model->index(sor, 0));
    frissit();
}

void UtemezoAblak::sorValtas()
{
    // With no current row (-1), kovetkezo keeps its value, but the result boxes are still cleared.
    const int sor = m_grid->currentIndex().row();
    if (sor >= 0)
        m_utemezo.setKovetkezo(quint32(m_model->value(sor, QStringLiteral("id")).toULongLong()));
    frissit();
}

void UtemezoAblak::frissit()
{
    const int sor = m_grid->currentIndex().row();
    // result_kod and result_message are read by field name from the current row, and both are
    // empty when there is none.
    m_result_kod->setText(sor < 0 ? QString()
                                  : m_model->value(sor, QStringLiteral("result_kod")).toString());
    m_result_message->setText(
        sor < 0 ? QString() : m_model->value(sor, QStringLiteral("result_message")).toString());
}

void UtemezoAblak::Timer1Timer()
{
    // Stopping first keeps a slow step from overlapping the next timeout, so the interval counts
    // from the end of one step to the start of the next.
    m_timer->stop();
    m_szemafor->setText(u8("A funkció bekapcsolva."));
    m_processing->setText(u8("Jelenleg nincs beküldési tevékenység."));
    ujrarajzol();
    try {
        m_utemezo.lepes();
        betoltes();
    } catch (const platform::db::Error& e) {
        // The scheduler stays stopped until the window is opened again.
        m_szemafor->setText(u8("A funkció jelenleg blokkolva."));
        // Returning before m_timer->start() leaves the timer stopped, so no further steps run in
        // this window.
        platform::ui::error(u8("Az ütemező adatbázis hiba miatt leállt:\r") + e.message());
        return;
    }
    ujrarajzol();
    // Restarted only after both the step and the reload succeeded.
    m_timer->start();
}

} // namespace nav
