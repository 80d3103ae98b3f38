/*
 * Builds the calendar dialog around a `Naptar` data object and a `NaptarModell` table model. The
 * header holds the type-ahead key box, the year combo, the filter text and the column chooser.
 * Below are the grid with a note editor and a hidden name-edit panel, then step, OK and cancel
 * buttons. When the current row changes, the note and any open name edit are saved to the day they
 * belong to, and the new day's note is shown. `m_jegyzet_id` and `m_nev_id` hold those days' ids,
 * with 0 meaning none. The data is loaded once, in the constructor; `megjelenitesElott` resets the
 * year list, filter and panel on each show.
 */
#include "shell/windows/NaptarAblak.h"

#include "platform/db/Error.h"
#include "shell/NaptarModell.h"
#include "platform/text/Dates.h"
#include "platform/ui/Messages.h"

#include <QAction>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace shell {

namespace {

QPushButton* gomb(const QString& felirat, QWidget* szulo, const QString& sugo = {})
{
    auto* g = new QPushButton(felirat, szulo);
    // Enter belongs to the grid and the edits, never to a default button.
    g->setAutoDefault(false);
    g->setDefault(false);
    g->setToolTip(sugo);
    return g;
}

} // namespace

NaptarAblak::NaptarAblak(platform::db::Connection& db, kozos::Beallitasok& b, QWidget* parent)
    : QDialog(parent), m_b(b), m_naptar(db, b)
{
    setWindowTitle(QStringLiteral("Naptár  "));
    // The model must exist before `feluletetEpit`, which hands it to the grid.
    m_modell = new NaptarModell(m_naptar, this);
    feluletetEpit();
    esemenyekBekotese();
    // This order is required: `esemenyekBekotese` needs the grid's selection model. `betoltes`
    // then selects row 0, which fires the row-change handler and shows the first note.
    betoltes();
}

NaptarAblak::~NaptarAblak() = default;

void NaptarAblak::feluletetEpit()
{
    auto* fo = new QVBoxLayout(this);

    auto* fejlec = new QGridLayout;
    fejlec->addWidget(new QLabel(QStringLiteral("Dátum - név"), this), 0, 0);
    m_betuk = new QLineEdit(this);
    fejlec->addWidget(m_betuk, 1, 0);
    fejlec->addWidget(new QLabel(QStringLiteral("Aktuális év"), this), 0, 1);
    m_cmbaktev = new QComboBox(this);
    fejlec->addWidget(m_cmbaktev, 1, 1);
    fejlec->addWidget(new QLabel(QStringLiteral("Szűkítés"), this), 0, 2);
    m_mszuro = new QLineEdit(this);
    fejlec->addWidget(m_mszuro, 1, 2);
    m_msturomezonev = new QComboBox(this);
    m_msturomezonev->addItems(Naptar::oszlopFeliratok());
    // The chooser shows "Névnap" from the start, but `m_mszuromezonev` changes only when the box
    // loses focus (see `eventFilter`).
    m_msturomezonev->setCurrentText(QStringLiteral("Névnap"));
    fejlec->addWidget(m_msturomezonev, 1, 3);
    fo->addLayout(fejlec);

    auto* kozep = new QHBoxLayout;
    m_grid = new QTableView(this);
    m_grid->setModel(m_modell);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->hide();
    // Each row is the font height plus 6 px.
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 6);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->setColumnWidth(NaptarModell::Kod, 70);
    m_grid->setColumnWidth(NaptarModell::Nev, 200);
    // The grid's own actions, such as the modification action added later, make up its right-click
    // menu.
    m_grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    kozep->addWidget(m_grid, 3);

    auto* jobb = new QVBoxLayout;
    jobb->addWidget(new QLabel(QStringLiteral("Adott naphoz rendelt szabad tartalmú informácó."),
                               this));
    m_informacio = new QPlainTextEdit(this);
    jobb->addWidget(m_informacio, 1);
    m_nevpanel = new QFrame(this);
    m_nevpanel->setFrameShape(QFrame::StyledPanel);
    auto* panel = new QGridLayout(m_nevpanel);
    panel->addWidget(new QLabel(QStringLiteral("Dátum"), m_nevpanel), 0, 0);
    m_nevkod = new QLineEdit(m_nevpanel);
    m_nevkod->setReadOnly(true);
    panel->addWidget(m_nevkod, 0, 1);
    panel->addWidget(new QLabel(QStringLiteral("Névnap"), m_nevpanel), 1, 0);
    m_nev = new QLineEdit(m_nevpanel);
    m_nev->setMaxLength(Naptar::kNevHossz);
    panel->addWidget(m_nev, 1, 1);
    m_nevpanel->hide();
    jobb->addWidget(m_nevpanel);
    kozep->addLayout(jobb, 2);
    fo->addLayout(kozep, 1);

    auto* lent = new QHBoxLayout;
    // ±100000 reaches the first or last day, because `lepes` clamps to the valid rows. ±`laptetel`
    // (7) moves a week.
    const struct {
        const char* felirat;
        const char* sugo;
        int sorok;
    } lepesek[] = {
        {"|<", "Első nap", -100000},      {"<", "Előző nap", -1},
        {"<<", "Egy héttel vissza", -laptetel}, {">>", "Egy héttel előre", laptetel},
        {">", "Következő nap", 1},        {">|", "Utolsó nap", 100000},
    };
    for (const auto& l : lepesek) {
        auto* g = gomb(QString::fromUtf8(l.felirat), this, QString::fromUtf8(l.sugo));
        const int sorok = l.sorok;
        connect(g, &QPushButton::clicked, this, [this, sorok] { lepes(sorok); });
        lent->addWidget(g);
    }
    lent->addStretch(1);
    auto* javitas = gomb(QStringLiteral("Név Javítása"), this);
    connect(javitas, &QPushButton::clicked, this, &NaptarAblak::nevJavitasa);
    lent->addWidget(javitas);
    auto* ok = gomb(QStringLiteral("OK"), this);
    connect(ok, &QPushButton::clicked, this, &NaptarAblak::aktivEvValasztasa);
    lent->addWidget(ok);
    auto* megse = gomb(QStringLiteral("Mégse"), this);
    connect(megse, &QPushButton::clicked, this, &NaptarAblak::reject);
    lent->addWidget(megse);
    fo->addLayout(lent);

    resize(760, 560);
}

void NaptarAblak::esemenyekBekotese()
{
    m_grid->installEventFilter(this);
    m_msturomezonev->installEventFilter(this);
    connect(m_grid, &QTableView::doubleClicked, this, &NaptarAblak::nevJavitasa);
    auto* modositas = new QAction(QStringLiteral("Névnapok,események módósitása"), m_grid);
    connect(modositas, &QAction::triggered, this, &NaptarAblak::nevJavitasa);
    m_grid->addAction(modositas);
    // `m_jegyzet_id` still names the day being left when this runs, so its note is saved there
    // before the new day's note replaces it.
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        jegyzetMentese();
        jegyzetMutatasa();
        // A name being corrected belongs to its own day: moving away saves it there.
        if (m_nev_id != 0 && nevMentese())
            nevpanelZarasa();
    });
    // Enter in the key box hands focus to the grid and jumps to the typed key.
    connect(m_betuk, &QLineEdit::returnPressed, this, [this] {
        m_grid->setFocus();
        tipusKereses(m_betuk->text());
    });
    // Every change of year text goes straight to the model.
    connect(m_cmbaktev, &QComboBox::currentTextChanged, m_modell, &NaptarModell::evBeallitasa);
    connect(m_mszuro, &QLineEdit::returnPressed, this, &NaptarAblak::mszuroEnter);
    connect(m_nev, &QLineEdit::returnPressed, this, &NaptarAblak::nevEnter);
}

void NaptarAblak::betoltes()
{
    m_betuk->clear();
    try {
        // A database error shows only the first line of the server's message.
        m_naptar.betoltes();
    } catch (const platform::db::Error& e) {
        // The calendar stays empty; the rest of the program goes on.
        platform::ui::error(QStringLiteral("A naptár napjai nem tölthetők be.\r(A kiszolgáló "
                                           "válasza: %1)")
                                .arg(e.message().section(u'\n', 0, 0)));
    }
    nezetFrissitese();
    sorraAll(0);
}

QString NaptarAblak::megnyitas(const QDate& ma)
{
    // The key is the five characters from position 5 of the date's text. The row moves only if a
    // day has that key.
    napraAll(platform::dateText(ma).mid(5, 5));
    exec();
    // `betuk` holds the answer: the chosen key after OK, "xxx" after cancel.
    return m_betuk->text();
}

void NaptarAblak::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    megjelenitesElott();
}

void NaptarAblak::megjelenitesElott()
{
    // Each show rebuilds the year list, clears and lifts any filter, and closes the name panel
    // without saving it.
    evekFeltoltese();
    m_mszuro->clear();
    if (m_naptar.szurt()) {
        m_naptar.szuresKi();
        nezetFrissitese();
    }
    nevpanelZarasa();
    m_grid->setFocus();
    // `betuk` still holds the text from the last close, so reopening returns to the last chosen
    // day if a row has that key.
    if (!m_betuk->text().isEmpty())
        napraAll(m_betuk->text());
}

void NaptarAblak::evekFeltoltese()
{
    // Always the current year among the choices, so OK can never set a blank year.
    const QStringList evek = Naptar::evek(QDate::currentDate().year(), m_b.aktiv_ev);
    // If `aktiv_ev` is not among the choices, the current year is chosen instead. For example, an
    // `aktiv_ev` of "2019" that is missing from the list falls back to this year.
    const QString ev = evek.contains(m_b.aktiv_ev) ? m_b.aktiv_ev
                                                   : QString::number(QDate::currentDate().year());
    // Signals are blocked so the model never sees the empty text that `clear` emits. After
    // refilling, `setCurrentText` emits only when the text changes, so the model is also told
    // directly, below.
    m_cmbaktev->blockSignals(true);
    m_cmbaktev->clear();
    m_cmbaktev->addItems(evek);
    m_cmbaktev->blockSignals(false);
    m_cmbaktev->setCurrentText(ev);
    m_modell->evBeallitasa(m_cmbaktev->currentText());
}

bool NaptarAblak::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_msturomezonev && event->type() == QEvent::FocusOut) {
        // The column is taken when the box is left; its own list and a switch between
        // windows are not leaving it.
        const auto ok = static_cast<QFocusEvent*>(event)->reason();
        if (ok != Qt::PopupFocusReason && ok != Qt::ActiveWindowFocusReason)
            Naptar::oszlopFelirathoz(m_msturomezonev->currentText(), &m_mszuromezonev);
    }
    // Only the column box's focus loss and the grid's key presses are handled here; everything
    // else goes to the base class.
    if (watched != m_grid || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
    // In the grid, Enter acts as OK and Escape as cancel. Both are consumed, so the dialog's own
    // key handling does not run.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        aktivEvValasztasa();
        return true;
    case Qt::Key_Escape:
        reject();
        return true;
    default:
        break;
    }
    const QString text = key->text();
    // Arrows, other non-printing keys and Ctrl combinations reach the grid unchanged. A printable
    // key is added to the type-ahead text, so typing "0" then "3" searches "0" and then "03".
    if (text.isEmpty() || !text.at(0).isPrint() || (key->modifiers() & Qt::ControlModifier))
        return QDialog::eventFilter(watched, event);
    m_betuk->setText(m_betuk->text() + text);
    tipusKereses(m_betuk->text());
    return true;
}

void NaptarAblak::tipusKereses(const QString& szoveg)
{
    // `kereses` gives the matching row, or a negative value when there is none.
    const int sor = m_naptar.kereses(szoveg);
    if (sor >= 0) {
        sorraAll(sor);
        return;
    }
    // A miss clears the accumulated text so the next key starts a new search. The "nincs" cue
    // plays only when sounds are on and a player is set.
    m_betuk->clear();
    if (m_b.kell_hang && m_hang)
        m_hang(QStringLiteral("nincs"));
}

void NaptarAblak::mszuroEnter()
{
    // The note and any open name are saved before filtering, because the refresh resets the rows.
    // The current key is remembered so the same day can be found again afterwards.
    jegyzetMentese();
    if (m_nev_id != 0 && nevMentese())
        nevpanelZarasa();
    const QString kod = aktualisKod();
    try {
        m_naptar.szures(m_mszuro->text(), m_mszuromezonev);
    } catch (const platform::db::Error& e) {
        // After a filter error the view is still refreshed.
        platform::ui::error(e.message());
    }
    nezetFrissitese();
    const int sor = m_naptar.kodHelye(kod);
    // If the remembered day was filtered out, the first row is taken instead.
    sorraAll(sor >= 0 ? sor : 0);
    m_grid->setFocus();
}

void NaptarAblak::aktivEvValasztasa()
{
    // If setting the year fails, the window stays open. A name that cannot be saved also keeps it
    // open, with the panel still shown.
    if (!m_naptar.aktivEvBeallitasa(m_cmbaktev->currentText()))
        return;
    jegyzetMentese();
    if (!nevMentese())
        return;
    nevpanelZarasa();
    // The chosen key is left in `betuk` for `megnyitas` to return.
    m_betuk->setText(aktualisKod());
    accept();
}

void NaptarAblak::reject()
{
    jegyzetMentese();
    // The save results are ignored, so cancel always closes.
    nevMentese();
    nevpanelZarasa();
    m_betuk->setText(QStringLiteral("xxx"));
    QDialog::reject();
}

void NaptarAblak::nevJavitasa()
{
    const int sor = aktualisSor();
    if (sor < 0)
        return;
    // An open edit on another day is saved first. If that fails, the old panel stays.
    if (!nevMentese())
        return;
    // The day's id, key and name are copied into the panel, and the name is selected so typing
    // replaces it.
    m_nev_id = m_naptar.nap(sor).id;
    m_nevkod->setText(m_naptar.nap(sor).kod);
    m_nev->setText(m_naptar.nap(sor).nev);
    m_nevpanel->show();
    m_nev->setFocus();
    m_nev->selectAll();
}

void NaptarAblak::nevEnter()
{
    // If saving fails, the panel stays open with the name still in it.
    if (!nevMentese())
        return;
    nevpanelZarasa();
    m_grid->setFocus();
}

void NaptarAblak::nevpanelZarasa()
{
    m_nev_id = 0;
    m_nevpanel->hide();
}

bool NaptarAblak::nevMentese()
{
    if (m_nev_id == 0)
        return true;
    try {
        // A non-empty message means the name was refused and is shown as a warning. A database
        // error is shown as an error. Both return false.
        const QString hiba = m_naptar.nevJavitasa(m_nev_id, m_nev->text());
        if (!hiba.isEmpty()) {
            platform::ui::warning(hiba);
            return false;
        }
    } catch (const platform::db::Error& e) {
        platform::ui::error(e.message());
        return false;
    }
    // Every row carrying the saved id is told to repaint.
    for (int sor = 0; sor < m_naptar.sorokSzama(); ++sor) {
        if (m_naptar.nap(sor).id == m_nev_id)
            m_modell->sorValtozott(sor);
    }
    return true;
}

void NaptarAblak::lepes(int sorok)
{
    const int utolso = m_naptar.sorokSzama() - 1;
    // `utolso` is −1 on an empty table, and `std::max` keeps the clamp bounds valid. For example,
    // with 10 rows, row 8 and a step of +7, the target 15 is clamped to 9. With no current row,
    // ">" gives −1 + 1 = 0.
    sorraAll(std::clamp(aktualisSor() + sorok, 0, std::max(utolso, 0)));
    m_grid->setFocus();
}

void NaptarAblak::napraAll(const QString& kod)
{
    const int sor = m_naptar.kodHelye(kod);
    if (sor >= 0)
        sorraAll(sor);
}

void NaptarAblak::sorraAll(int sor)
{
    // Rows out of range are ignored, so an empty table never selects anything.
    if (sor < 0 || sor >= m_naptar.sorokSzama())
        return;
    const QModelIndex index = m_modell->index(sor, NaptarModell::Kod);
    // Setting the current index on a different row fires the row-change handler, which swaps the
    // note.
    m_grid->setCurrentIndex(index);
    m_grid->scrollTo(index);
}

int NaptarAblak::aktualisSor() const
{
    const QModelIndex index = m_grid->currentIndex();
    return index.isValid() ? index.row() : -1;
}

QString NaptarAblak::aktualisKod() const
{
    const int sor = aktualisSor();
    return sor >= 0 ? m_naptar.nap(sor).kod : QString();
}

void NaptarAblak::jegyzetMentese()
{
    // Only a note tied to a day and actually edited is written. After a successful write the
    // modified flag is cleared, so repeated calls do not rewrite it. After an error the flag stays
    // set, so a later call tries again.
    if (m_jegyzet_id == 0 || !m_informacio->document()->isModified())
        return;
    try {
        m_naptar.informacioMentese(m_jegyzet_id, m_informacio->toPlainText());
        m_informacio->document()->setModified(false);
    } catch (const platform::db::Error& e) {
        platform::ui::error(e.message());
    }
}

void NaptarAblak::jegyzetMutatasa()
{
    const int sor = aktualisSor();
    // With no current row the id becomes 0 and the editor turns read-only and empty, so nothing
    // typed there can be saved.
    m_jegyzet_id = sor >= 0 ? m_naptar.nap(sor).id : 0;
    m_informacio->setPlainText(sor >= 0 ? m_naptar.nap(sor).informacio : QString());
    m_informacio->setReadOnly(sor < 0);
}

void NaptarAblak::nezetFrissitese()
{
    // A reset leaves no current row; the note shown must follow.
    jegyzetMentese();
    // The pending note is saved first because the refresh invalidates the current row.
    m_modell->frissites();
    jegyzetMutatasa();
}

} // namespace shell
