// The grids of the invoice list window: following the current invoice, the column filters,
// the keys of the lists and the search box, activation, and the saved window and column
// layouts.
#include "invoicing/windows/SzamlaListaAblak.h"

#include "platform/text/Dates.h"
#include "kozos/windows/DatumMezo.h"
#include "kozos/windows/Kozepre.h"
#include "platform/ui/ColumnFilterBar.h"
#include "platform/ui/ColumnFilterModel.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

namespace invoicing::windows {

void SzamlaListaAblak::kapcsolas()
{
    m_fajlValaszto = [this](const QString& javaslat) {
        return QFileDialog::getSaveFileName(this, QStringLiteral("Exportálás XLS-be"), javaslat,
                                            QStringLiteral("Excel munkafüzet (*.xlsx)"));
    };
    connect(&m_lista.fejek(), &masterdata::Kurzor::aktualisValtozott, this,
            &SzamlaListaAblak::aktualisValtozott);
    for (QTableView* r : m_racsok) {
        connect(r->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this, r] { racsKovetes(r); });
        // Re-reading the rows resets the grid: it is put back on the current invoice.
        connect(r->model(), &QAbstractItemModel::modelReset, this,
                &SzamlaListaAblak::aktualisValtozott);
    }
    for (QTableView* r : {m_racsok[Szamlazas], m_racsok[Penzugyi]})
        connect(r, &QTableView::doubleClicked, this, &SzamlaListaAblak::javitas);
}

// A row chosen in a grid becomes the current invoice.
void SzamlaListaAblak::racsKovetes(QTableView* racs)
{
    if (m_kovetes)
        return;
    const QModelIndex i = racs->currentIndex();
    if (i.isValid() && i.row() != m_lista.fejek().index())
        m_lista.fejek().ugras(i.row());
}

void SzamlaListaAblak::aktualisValtozott()
{
    m_kovetes = true;
    const int sor = m_lista.fejek().index();
    for (QTableView* r : m_racsok) {
        if (sor < 0 || sor >= r->model()->rowCount())
            continue;
        const int oszlop = std::max(r->currentIndex().column(), 0);
        r->setCurrentIndex(r->model()->index(sor, oszlop));
        r->scrollTo(r->currentIndex());
    }
    m_kovetes = false;
    m_tetelek->setResult(m_lista.aktualisTetelei());
    m_megjegyzes->setPlainText(m_lista.fejek().ertek(QStringLiteral("MEGJEGYZES")).toString());
    const bool irhato = m_lista.megjegyzesIrhato();
    m_megjegyzes->setReadOnly(!irhato);
    if (m_megjegyzesGomb)
        m_megjegyzesGomb->setEnabled(irhato);
    if (m_teljesitve)
        m_teljesitve->setDatum(m_lista.fejek().ertek(QStringLiteral("TELJESITVE")).toDate());
}

// The three grids show one list: a filter set in one holds in all, and each bar shows it.
void SzamlaListaAblak::oszlopSzures(Lap lap, int oszlop, const QString& szoveg)
{
    const ListaOszlop& o = m_modellek[lap]->oszlopok()[oszlop];
    const QString nev = o.szuroNev();
    if (m_lista.fejek().oszlopSzurok().value(nev.toLower()) != szoveg)
        m_lista.oszlopSzuro(o, szoveg);
    for (int l = 0; l < 3; ++l) {
        const QList<ListaOszlop>& oszlopok = m_modellek[l]->oszlopok();
        for (int i = 0; i < oszlopok.size(); ++i) {
            if (oszlopok[i].szuroNev() == nev && m_szurok[l]->edit(i)->text() != szoveg)
                m_szurok[l]->edit(i)->setText(szoveg);
        }
    }
}

// Before the item editor: the invoice it saves must not vanish behind a filter.
void SzamlaListaAblak::szurokKi()
{
    for (platform::ui::ColumnFilterBar* sav : m_szurok)
        sav->clearAll();
    m_lista.fejek().oszlopSzurokKi();
    m_tetelSzurok->clearAll();
    m_tetelSzuro->clearColumnFilters();
}

void SzamlaListaAblak::teljesitveBeiras()
{
    const QDate nap = m_teljesitve->datum();
    if (!nap.isValid() || nap == m_lista.fejek().ertek(QStringLiteral("TELJESITVE")).toDate())
        return;
    m_lista.fizetve(nap);
    aktualisValtozott();
}

QTableView* SzamlaListaAblak::aktivRacs() const
{
    const int lap = m_lapok->currentIndex();
    return lap >= 0 && lap < Segitseg ? m_racsok[lap] : nullptr;
}

bool SzamlaListaAblak::eventFilter(QObject* obj, QEvent* event)
{
    // the note goes with the header row as the user leaves it, where the family says so
    if (obj == m_megjegyzes && event->type() == QEvent::FocusOut
        && m_csalad.megjegyzesIras == SzamlaCsalad::MegjegyzesIras::Elhagyaskor)
        megjegyzesMentes();
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(obj, event);
    const auto* k = static_cast<QKeyEvent*>(event);
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    if (obj == m_betuk) {
        if (!enter)
            return false;
        // where the family says so, the first page's main list takes the focus first
        if (m_csalad.keresoEnterRacsra)
            aktivalas();
        m_betuk->setText(m_lista.keresoEnter(m_betuk->text()));
        return true;
    }
    if (obj != m_racsok[Szamlazas] && obj != m_racsok[Penzugyi])
        return QDialog::eventFilter(obj, event);
    if (enter || k->key() == Qt::Key_Escape) {
        kilepes();
        return true;
    }
    const QString szoveg = k->text();
    if (szoveg.isEmpty() || !szoveg[0].isPrint() || (k->modifiers() & Qt::AltModifier))
        return false;
    m_betuk->setText(m_lista.gepeles(m_betuk->text(), szoveg[0]));
    return true;
}

kozos::windows::AblakElrendezes SzamlaListaAblak::elrendezes()
{
    return {m_csalad.ablakKulcs, this,
            {{QStringLiteral("szamlazas"), m_racsok[Szamlazas]->horizontalHeader()},
             {QStringLiteral("penzugyi"), m_racsok[Penzugyi]->horizontalHeader()},
             {QStringLiteral("nav"), m_racsok[Nav]->horizontalHeader()},
             {QStringLiteral("tetelek"), m_tetelRacs->horizontalHeader()}}};
}

void SzamlaListaAblak::alapElrendezes()
{
    for (int i = 0; i < 3; ++i)
        m_racsok[i]->horizontalHeader()->restoreState(m_alapAllapot[i]);
    m_tetelRacs->horizontalHeader()->restoreState(m_alapAllapot[3]);
    elrendezes().feliratokhoz();
    resize(1200, m_csalad.alapMagassag);
    kozos::kepernyoKozepere(this);
}

void SzamlaListaAblak::showEvent(QShowEvent* event)
{
    if (m_csalad.elrendezesMegmarad)
        elrendezes().betoltes();
    else
        elrendezes().feliratokhoz();
    QDialog::showEvent(event);
    aktivalas();
    aktualisValtozott();
}

// Back from the editor, a message or another window: the first page, the main list.
void SzamlaListaAblak::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        aktivalas();
}

void SzamlaListaAblak::aktivalas()
{
    m_lapok->setCurrentIndex(Szamlazas);
    m_racsok[Szamlazas]->setFocus();
}

void SzamlaListaAblak::hideEvent(QHideEvent* event)
{
    if (m_megjegyzes->hasFocus()
        && m_csalad.megjegyzesIras == SzamlaCsalad::MegjegyzesIras::Elhagyaskor)
        megjegyzesMentes();
    if (m_csalad.elrendezesMegmarad)
        elrendezes().mentes();
    QDialog::hideEvent(event);
}

} // namespace invoicing::windows
