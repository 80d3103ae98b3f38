/*
 * Dialog for browsing one database table by name through the TablaBongeszo model. The name field
 * opens a table, the editable combo box sets its ordering, and the navigator buttons move the
 * current row, add, delete or reload. The model loads rows in batches (canFetchMore/fetchMore), so
 * moving past the loaded rows fetches more. An added row stays pending in the model until a cell
 * is written, and moving the current row elsewhere drops it.
 */
#include "shell/windows/TablaBongeszoAblak.h"

#include "shell/TablaBongeszo.h"
#include "platform/ui/Messages.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace shell {

TablaBongeszoAblak::TablaBongeszoAblak(platform::db::Connection& db, QWidget* parent)
    : QDialog(parent), m_modell(new TablaBongeszo(db, this))
{
    setWindowTitle(QStringLiteral("Database desktop"));
    resize(1000, 640);
    auto* fo = new QVBoxLayout(this);

    auto* felso = new QHBoxLayout;
    felso->addWidget(new QLabel(QStringLiteral("Adattábla neve"), this));
    m_nev = new QLineEdit(this);
    felso->addWidget(m_nev, 1);
    m_megnyitas = new QPushButton(QStringLiteral("Megnyitás"), this);
    felso->addWidget(m_megnyitas);
    felso->addSpacing(24);
    felso->addWidget(new QLabel(QStringLiteral("Rendezettség beállítása"), this));
    m_rendezes = new QComboBox(this);
    // Editable, so any typed ordering text reaches rendezes, not just "kod".
    m_rendezes->setEditable(true);
    m_rendezes->addItem(QStringLiteral("kod"));
    felso->addWidget(m_rendezes);
    m_beallitas = new QPushButton(QStringLiteral("Beállítás"), this);
    felso->addWidget(m_beallitas);
    felso->addStretch();
    m_kilepes = new QPushButton(QStringLiteral("Kilépés"), this);
    felso->addWidget(m_kilepes);
    fo->addLayout(felso);

    auto* kozep = new QHBoxLayout;
    auto* navigator = new QVBoxLayout;
    navigator->addWidget(navigatorGomb(QStringLiteral("|<"), QStringLiteral("Első sor"),
                                       &TablaBongeszoAblak::elso));
    navigator->addWidget(navigatorGomb(QStringLiteral("<"), QStringLiteral("Előző sor"),
                                       &TablaBongeszoAblak::elozo));
    navigator->addWidget(navigatorGomb(QStringLiteral(">"), QStringLiteral("Következő sor"),
                                       &TablaBongeszoAblak::kovetkezo));
    navigator->addWidget(navigatorGomb(QStringLiteral(">|"), QStringLiteral("Utolsó sor"),
                                       &TablaBongeszoAblak::utolso));
    // Kept as members because gombokFrissitese enables them from the model's state.
    m_uj = navigatorGomb(QStringLiteral("+"), QStringLiteral("Új sor"), &TablaBongeszoAblak::uj);
    navigator->addWidget(m_uj);
    m_torles = navigatorGomb(QStringLiteral("-"), QStringLiteral("Sor törlése"),
                             &TablaBongeszoAblak::torles);
    navigator->addWidget(m_torles);
    navigator->addWidget(navigatorGomb(QStringLiteral("↻"), QStringLiteral("Frissítés"),
                                       &TablaBongeszoAblak::frissites));
    navigator->addStretch();
    kozep->addLayout(navigator);
    m_racs = new QTableView(this);
    m_racs->setModel(m_modell);
    m_racs->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_racs->setSelectionMode(QAbstractItemView::SingleSelection);
    m_racs->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    m_racs->verticalHeader()->setDefaultSectionSize(22);
    kozep->addWidget(m_racs, 1);
    fo->addLayout(kozep, 1);

    connect(m_megnyitas, &QPushButton::clicked, this, &TablaBongeszoAblak::megnyitas);
    connect(m_nev, &QLineEdit::returnPressed, this, &TablaBongeszoAblak::megnyitas);
    connect(m_beallitas, &QPushButton::clicked, this, &TablaBongeszoAblak::beallitas);
    connect(m_kilepes, &QPushButton::clicked, this, &QDialog::accept);
    // Leaving an added row that no cell was written into drops it; the row's first written
    // cell has stored it already (the grid writes an open cell before the row changes).
    connect(m_racs->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& uj) {
                // fuggoSor is negative when no added row is pending; only moving to a different
                // row drops the pending one.
                if (m_modell->fuggoSor() >= 0 && uj.row() != m_modell->fuggoSor())
                    m_modell->fuggoElvetese();
            });
    // No button is auto-default, so Enter in the name field runs megnyitas only through
    // returnPressed and presses no dialog button as well.
    m_megnyitas->setAutoDefault(false);
    m_beallitas->setAutoDefault(false);
    m_kilepes->setAutoDefault(false);
    // Sets the buttons for the model as it is before any table has been opened.
    gombokFrissitese();
}

void TablaBongeszoAblak::mutat(QWidget* parent, platform::db::Connection& db)
{
    TablaBongeszoAblak ablak(db, parent);
    ablak.exec();
}

QToolButton* TablaBongeszoAblak::navigatorGomb(const QString& jel, const QString& tipp,
                                               Muvelet muvelet)
{
    auto* gomb = new QToolButton(this);
    gomb->setText(jel);
    gomb->setToolTip(tipp);
    gomb->setMinimumWidth(32);
    connect(gomb, &QToolButton::clicked, this, muvelet);
    return gomb;
}

void TablaBongeszoAblak::gombokFrissitese()
{
    m_uj->setEnabled(m_modell->bovitheto());
    m_torles->setEnabled(m_modell->szerkesztheto());
}

void TablaBongeszoAblak::megnyitas()
{
    const bool sikeres = m_modell->megnyitas(m_nev->text());
    // Refreshed even on failure, so the buttons match whatever state the model was left in.
    gombokFrissitese();
    if (!sikeres) {
        platform::ui::error(QStringLiteral("Adatábla megnyitási hiba."));
        return;
    }
    m_racs->resizeColumnsToContents();
    sorra(0);
}

void TablaBongeszoAblak::beallitas()
{
    if (!m_modell->rendezes(m_rendezes->currentText())) {
        platform::ui::error(QStringLiteral("Adatábla rendezési hiba."));
        return;
    }
    sorra(0);
}

int TablaBongeszoAblak::aktualis() const
{
    const QModelIndex i = m_racs->currentIndex();
    // -1 when the grid has no current cell.
    return i.isValid() ? i.row() : -1;
}

void TablaBongeszoAblak::sorra(int sor)
{
    // An empty table moves nothing. Otherwise the row is clamped: with 10 rows, -1 becomes 0 and
    // 12 becomes 9. The current column is kept, or column 0 when there is none.
    if (m_modell->rowCount() == 0)
        return;
    sor = std::clamp(sor, 0, m_modell->rowCount() - 1);
    const int oszlop = std::max(0, m_racs->currentIndex().column());
    m_racs->setCurrentIndex(m_modell->index(sor, oszlop));
    m_racs->scrollTo(m_modell->index(sor, oszlop));
}

void TablaBongeszoAblak::elso()
{
    sorra(0);
}

void TablaBongeszoAblak::elozo()
{
    // With no current row this asks for -2, which the clamp turns into row 0.
    sorra(aktualis() - 1);
}

void TablaBongeszoAblak::kovetkezo()
{
    const int sor = aktualis() + 1;
    // Fetches one more batch only when stepping past the loaded rows. If nothing more exists, the
    // clamp keeps the cursor on the last row.
    if (sor >= m_modell->rowCount() && m_modell->canFetchMore({}))
        m_modell->fetchMore({});
    sorra(sor);
}

void TablaBongeszoAblak::utolso()
{
    // Loads every remaining batch before jumping, so on a large table this reads the whole table.
    while (m_modell->canFetchMore({}))
        m_modell->fetchMore({});
    sorra(m_modell->rowCount() - 1);
}

void TablaBongeszoAblak::uj()
{
    const int sor = m_modell->ujSor();
    // A negative result means no row was added, and the cursor stays where it was.
    if (sor >= 0)
        sorra(sor);
}

void TablaBongeszoAblak::torles()
{
    const int sor = aktualis();
    if (sor < 0 || !platform::ui::askDestructive(QStringLiteral("Törli a kijelölt sort?")))
        return;
    // The same index now points at the following row, or is clamped to the new last row when the
    // last one was deleted.
    if (m_modell->sorTorlese(sor))
        sorra(sor);
}

void TablaBongeszoAblak::frissites()
{
    const int sor = aktualis();
    // The position is kept by row number and clamped to the reloaded row count, not by the row's
    // content.
    m_modell->frissites();
    sorra(sor);
}

} // namespace shell
