// The operations and keys of the document list window: each reads the current document,
// calls the logic and shows the list again.
#include "documents/windows/BizonylatListaAblak.h"

#include "documents/BruttoTetelek.h"
#include "documents/windows/BizonylatOszlopok.h"
#include "documents/windows/BizonylatSzerkesztoAblak.h"
#include "kozos/windows/Kozepre.h"
#include "kozos/windows/ListaBillentyuk.h"
#include "kozos/windows/RacsBetumeret.h"
#include "masterdata/RegisterModell.h"
#include "platform/db/TableModel.h"
#include "platform/text/Dates.h"
#include "platform/ui/ColumnFilterBar.h"
#include "platform/ui/ColumnFilterModel.h"
#include "platform/ui/Messages.h"

#include <QApplication>
#include <QDateEdit>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>

#include <utility>

namespace documents::windows {

void BizonylatListaAblak::kapcsolas()
{
    connect(&m_lista.fejek(), &masterdata::Kurzor::aktualisValtozott, this,
            &BizonylatListaAblak::aktualisValtozott);
    // A row chosen in the grid becomes the current document.
    connect(m_fejRacs->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& i) {
                // aktualisValtozott moves the grid's current index itself; m_kovetes stops that
                // move from jumping the cursor back, and a row equal to the cursor's index is
                // skipped.
                if (!m_kovetes && i.isValid() && i.row() != m_lista.fejek().index())
                    m_lista.fejek().ugras(i.row());
            });
    // Re-reading the rows resets the grid: it is put back on the current document.
    connect(m_fejModell, &QAbstractItemModel::modelReset, this,
            &BizonylatListaAblak::aktualisValtozott);
    connect(m_fejRacs, &QTableView::doubleClicked, this, &BizonylatListaAblak::javitas);
    // Header filters go through oszlopSzures to the cursor; item filters go straight to the proxy
    // model.
    connect(m_szurok, &platform::ui::ColumnFilterBar::filterEdited, this,
            &BizonylatListaAblak::oszlopSzures);
    connect(m_tetelSzurok, &platform::ui::ColumnFilterBar::filterEdited, m_tetelSzuro,
            &platform::ui::ColumnFilterModel::setColumnFilter);
    // The signal is application-wide, so fokuszKovetes drops focus changes of other windows.
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* most) { fokuszKovetes(most); });
}

// Buttons and the tab bar take no typed text, so they leave the search with the grid.
void BizonylatListaAblak::fokuszKovetes(QWidget* most)
{
    if (!most || most->window() != this)
        return;
    // Buttons and the tab bar leave the flag as it was, e.g. grid then "Új": it stays true and a
    // typed letter still searches.
    if (most == m_fejRacs)
        m_racsAktiv = true;
    else if (!qobject_cast<QAbstractButton*>(most) && !qobject_cast<QTabBar*>(most))
        m_racsAktiv = false;
}

void BizonylatListaAblak::oszlopSzures(int oszlop, const QString& szoveg)
{
    // The column number is an index into m_oszlopok.fej, in the order given to the filter bar.
    const QString mezo = m_oszlopok.fej[oszlop].mezo;
    masterdata::Kurzor& fejek = m_lista.fejek();
    // The cursor keeps its filters under lower-case field names; an unchanged text does not filter
    // again.
    if (fejek.oszlopSzurok().value(mezo.toLower()) != szoveg)
        fejek.oszlopSzuro(mezo, szoveg);
}

// A new document must not vanish behind a filter of the list.
void BizonylatListaAblak::szurokKi()
{
    // Clears the bars' texts and the filters behind them, for headers and items alike.
    m_szurok->clearAll();
    m_lista.fejek().oszlopSzurokKi();
    m_tetelSzurok->clearAll();
    m_tetelSzuro->clearColumnFilters();
}

void BizonylatListaAblak::aktualisValtozott()
{
    m_kovetes = true;
    const int sor = m_lista.fejek().index();
    // An index of -1 or past the last row leaves the selection alone.
    if (sor >= 0 && sor < m_fejModell->rowCount()) {
        // Keeps the current cell's column, column 0 when there is none.
        const int oszlop = std::max(m_fejRacs->currentIndex().column(), 0);
        m_fejRacs->setCurrentIndex(m_fejModell->index(sor, oszlop));
        m_fejRacs->scrollTo(m_fejRacs->currentIndex());
    }
    m_kovetes = false;
    // The items are loaded anew, with gross values, on every change of the current document.
    m_tetelek->setResult(bruttoErtekekkel(m_lista.aktualisTetelei()));
    if (m_fejSzoveg)
        m_fejSzoveg->setPlainText(m_lista.fejek().ertek(m_oszlopok.fejSzovegMezo).toString());
}

void BizonylatListaAblak::szerkesztes(std::unique_ptr<BizonylatSzerkeszto> szerkeszto)
{
    // A null editor means there is nothing to edit, so no window opens.
    if (!szerkeszto)
        return;
    {
        // "Bevételből" and "Ajánlatból" pick from the other kinds' lists.
        const auto forras = [this](const BizonylatFajta& fajta) -> std::optional<QString> {
            const auto v = valasztas(m_db, m_b, fajta, m_valasztok, this);
            if (!v)
                return std::nullopt;
            return v->fej.kod;
        };
        // The block ends the editing window before szerkesztesUtan reads the editor.
        BizonylatSzerkesztoAblak ablak(*szerkeszto, m_valasztok, forras, this);
        ablak.exec();
    }
    // Called after the window closes, however it was closed.
    m_lista.szerkesztesUtan(*szerkeszto);
    aktualisValtozott();
    m_fejRacs->setFocus();
}

void BizonylatListaAblak::uj()
{
    szurokKi();
    szerkesztes(m_lista.uj());
}

void BizonylatListaAblak::javitas()
{
    if (m_lista.fejek().ures())
        return;
    // Whether editing drops the filters is a trait of the kind.
    if (m_fajta.javitasSzurokKi)
        szurokKi();
    szerkesztes(m_lista.modositas());
}

void BizonylatListaAblak::lezaras()
{
    if (m_lista.fejek().ures())
        return;
    m_lista.lezaras();
    aktualisValtozott();
}

void BizonylatListaAblak::keszletJellegValtas()
{
    if (m_lista.fejek().ures()
        || !platform::ui::askDestructive(QString::fromUtf8(BizonylatLista::kKeszletKerdes)))
        return;
    m_lista.keszletJellegValtas();
    aktualisValtozott();
}

void BizonylatListaAblak::teljesitveValtas()
{
    // std::exchange reads and clears the flag at once: when leaving the field for this button
    // already hid it and stored the date, the press ends here instead of showing the field again.
    if (std::exchange(m_teljesitveGombra, false))
        return;
    // Hiding here stores nothing, because teljesitveMentes then sees a hidden field.
    if (m_teljesitve->isVisible()) {
        m_teljesitve->hide();
        return;
    }
    if (m_lista.fejek().ures())
        return;
    const QDate d = m_lista.fejek().ertek(QStringLiteral("TELJESITVE")).toDate();
    // An empty TELJESITVE value starts the field at today's date.
    m_teljesitve->setDate(d.isValid() ? d : QDate::currentDate());
    m_teljesitve->show();
    m_teljesitve->setFocus();
}

void BizonylatListaAblak::teljesitveMentes()
{
    // The visibility check keeps a date from being stored twice: after Enter stores and hides it,
    // the following focus-out does nothing.
    if (!m_teljesitve->isVisible())
        return;
    m_teljesitve->hide();
    m_lista.teljesitve(m_teljesitve->date());
    aktualisValtozott();
}

void BizonylatListaAblak::torles()
{
    if (m_lista.fejek().ures()
        || !platform::ui::askDestructive(QString::fromUtf8(BizonylatLista::kTorlesKerdes)))
        return;
    m_lista.torles();
    aktualisValtozott();
    m_fejRacs->setFocus();
}

void BizonylatListaAblak::dolgozoSzures()
{
    if (!m_valasztok.dolgozo)
        return;
    // The period step runs first and its result is not used here.
    if (m_valasztok.idoszak)
        m_valasztok.idoszak();
    // A cancelled pick leaves the list filter as it was, but the view is still refreshed.
    if (const auto v = m_valasztok.dolgozo({}))
        m_lista.dolgozoSzures(v->kod);
    aktualisValtozott();
}

void BizonylatListaAblak::autoSzures()
{
    if (!m_valasztok.jarmu)
        return;
    if (m_valasztok.idoszak)
        m_valasztok.idoszak();
    if (const auto v = m_valasztok.jarmu({}))
        m_lista.autoSzures(v->kod);
    aktualisValtozott();
}

void BizonylatListaAblak::kilepes()
{
    // The current code goes into the search box; valasz only checks it for the cancel marker.
    m_betuk->setText(m_lista.fejek().kod());
    accept();
}

void BizonylatListaAblak::megse()
{
    m_betuk->setText(QString::fromLatin1(BizonylatSzerkeszto::kMegszakitva));
    reject();
}

std::optional<BizonylatListaAblak::Valasztas> BizonylatListaAblak::valasz()
{
    if (m_betuk->text() == QLatin1String(BizonylatSzerkeszto::kMegszakitva))
        return std::nullopt;
    // No current document gives no answer, even after "Kilépés".
    auto fej = m_lista.aktualis();
    if (!fej)
        return std::nullopt;
    return Valasztas{*fej, m_lista.aktualisTetelLista()};
}

bool BizonylatListaAblak::eventFilter(QObject* obj, QEvent* event)
{
    if (obj == m_teljesitve && event->type() == QEvent::FocusOut) {
        // The press of "Teljesítve" that took the focus hides the field; leaving stores it.
        m_teljesitveGombra = m_teljesitve->isVisible()
                             && QApplication::focusWidget() == gomb(QStringLiteral("Teljesítve"));
        teljesitveMentes();
        // false lets the field still handle its own focus-out.
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(obj, event);
    const auto& k = *static_cast<QKeyEvent*>(event);
    const bool enter = kozos::windows::enterBillentyu(k);
    // In the date field and the search box only Enter is taken; other keys reach the editor.
    if (obj == m_teljesitve || obj == m_betuk) {
        if (!enter)
            return false;
        if (obj == m_teljesitve) {
            teljesitveMentes();
        } else {
            // The typed text is turned into a search by number and replaced by what keresesSzamra
            // returns.
            m_betuk->setText(m_lista.keresesSzamra(m_betuk->text()));
            m_fejRacs->setFocus();
        }
        return true;
    }
    if (obj != m_fejRacs)
        return QDialog::eventFilter(obj, event);
    // Enter and Esc in the list close it as a chosen document; a character searches.
    if (enter || k.key() == Qt::Key_Escape)
        kilepes();
    else if (const auto c = kozos::windows::keresoKarakter(k))
        m_betuk->setText(m_lista.gepeles(m_betuk->text(), *c));
    else
        return false;
    return true;
}

void BizonylatListaAblak::keyPressEvent(QKeyEvent* event)
{
    // A key no control of the window took (a button has the focus): while the header grid
    // had the focus last it searches, and Esc closes, as in the grid; Enter presses the
    // focused button.
    const bool enter = kozos::windows::enterBillentyu(*event);
    if (enter) {
        // Enter clicks only a focused push button and is taken either way, so no default-button
        // handling runs.
        if (auto* g = qobject_cast<QPushButton*>(focusWidget()))
            g->click();
        return;
    }
    if (m_racsAktiv) {
        if (event->key() == Qt::Key_Escape) {
            kilepes();
            return;
        }
        if (const auto c = kozos::windows::keresoKarakter(*event)) {
            m_betuk->setText(m_lista.gepeles(m_betuk->text(), *c));
            return;
        }
    }
    // Other keys go to QDialog, where Esc, unless the grid had the focus last, rejects the window.
    QDialog::keyPressEvent(event);
}

kozos::windows::AblakElrendezes BizonylatListaAblak::elrendezes()
{
    return {m_fajta.ablakKulcs, this,
            {{QStringLiteral("fejek"), m_fejRacs->horizontalHeader()},
             {QStringLiteral("tetelek"), m_tetelRacs->horizontalHeader()}}};
}

void BizonylatListaAblak::alapElrendezes()
{
    m_fejRacs->horizontalHeader()->restoreState(m_alapAllapot[0]);
    m_tetelRacs->horizontalHeader()->restoreState(m_alapAllapot[1]);
    // After the built-in column states, the stored layout is refreshed through feliratokhoz, and
    // the window gets its default size and is centred.
    elrendezes().feliratokhoz();
    resize(1200, 660);
    kozos::kepernyoKozepere(this);
}

void BizonylatListaAblak::showEvent(QShowEvent* event)
{
    // The stored layout is loaded before the window appears, then the grid gets the focus and the
    // current row is selected again.
    elrendezes().betoltes();
    QDialog::showEvent(event);
    m_fejRacs->setFocus();
    aktualisValtozott();
}

void BizonylatListaAblak::hideEvent(QHideEvent* event)
{
    // The layout is saved on every hide, under the kind's ablakKulcs.
    elrendezes().mentes();
    QDialog::hideEvent(event);
}

} // namespace documents::windows
