/*
 * Puts a cursor-bound grid under a bar of per-column filter fields, and keeps the grid's column
 * layout in a layout store under a key. The header state as built is kept as the default for
 * alapba. The stored state is loaded the first time the widget is shown and saved on each hide
 * after that. Filter text reaches the cursor through szures.
 */
#include "masterdata/windows/XlsRacs.h"

#include "masterdata/Kurzor.h"
#include "masterdata/RegisterModell.h"
#include "masterdata/windows/KurzorRacs.h"
#include "platform/ui/ColumnFilterBar.h"
#include "platform/ui/FunnelIcon.h"
#include "platform/ui/LayoutStore.h"

#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QVBoxLayout>

namespace masterdata::windows {

XlsRacs::XlsRacs(Kurzor& kurzor, QList<RacsOszlop> oszlopok, QString tarolasiKulcs,
                 QWidget* parent)
    : QWidget(parent), m_kurzor(kurzor), m_kulcs(std::move(tarolasiKulcs))
{
    m_racs = new KurzorRacs(m_kurzor, std::move(oszlopok), this);
    m_racs->setObjectName(QStringLiteral("rDBGrid1"));
    QHeaderView* fejlec = m_racs->horizontalHeader();
    fejlec->setSectionsMovable(true);
    // Taken after the sections are made movable and before any stored state is applied, so alapba
    // returns to the built widths and order.
    m_alap = fejlec->saveState();

    const QList<RacsOszlop>& oszlopLista = m_racs->modell()->oszlopok();
    QStringList feliratok;
    QStringList mezok;
    for (const RacsOszlop& o : oszlopLista) {
        feliratok << o.cim;
        mezok << o.mezo;
    }
    // Captions and field names go in column order, so edit i of the bar belongs to column i of the
    // model.
    m_sav = new platform::ui::ColumnFilterBar(m_racs, feliratok, mezok, this);
    connect(m_sav, &platform::ui::ColumnFilterBar::filterEdited, this, &XlsRacs::szures);

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(1);
    l->addWidget(m_sav);
    l->addWidget(m_racs, 1);
}

QLineEdit* XlsRacs::szuro(int i) const
{
    return m_sav->edit(i);
}

void XlsRacs::szuroGombok()
{
    const QList<RacsOszlop>& oszlopok = m_racs->modell()->oszlopok();
    for (int i = 0; i < oszlopok.size(); ++i) {
        QLineEdit* e = m_sav->edit(i);
        // The funnel is sized to the edit's height and applies that edit's current text to its own
        // column, just as filterEdited does.
        QAction* gomb = e->addAction(platform::ui::funnelIcon(e->sizeHint().height()),
                                     QLineEdit::TrailingPosition);
        gomb->setObjectName(QStringLiteral("tolcser_") + oszlopok[i].mezo);
        gomb->setToolTip(e->toolTip());
        connect(gomb, &QAction::triggered, this, [this, i, e] { szures(i, e->text()); });
    }
}

void XlsRacs::ketSorosCimek()
{
    // The wrap is asked per title by the model: a header keeps its default alignment in its
    // saved state and refuses to restore a state whose alignment carries the wrap flag, so
    // a wrapping default would lose every saved width.
    m_racs->modell()->cimIgazitas(int(Qt::AlignCenter) | int(Qt::TextWordWrap));
    QHeaderView* fejlec = m_racs->horizontalHeader();
    fejlec->setTextElideMode(Qt::ElideNone);
    fejlec->setMinimumHeight(fejlec->sizeHint().height() + fejlec->fontMetrics().lineSpacing());
}

void XlsRacs::szures(int i, const QString& szoveg)
{
    const QString mezo = m_racs->modell()->oszlopok()[i].mezo;
    // Filters are looked up by the lower-case field name, and a text that has not changed is not
    // sent again.
    if (m_kurzor.oszlopSzurok().value(mezo.toLower()) != szoveg)
        m_kurzor.oszlopSzuro(mezo, szoveg);
}

void XlsRacs::szurokTorlese()
{
    m_sav->clearAll();
    m_kurzor.oszlopSzurokKi();
}

void XlsRacs::alapba()
{
    m_racs->horizontalHeader()->restoreState(m_alap);
    m_racs->alapSzelessegek();
    // Storing an empty state means the next load finds nothing, and the built layout stays.
    platform::ui::LayoutStore::save(m_kulcs, {});
    // Re-aligns the filter bar to the restored column widths.
    m_sav->align();
}

void XlsRacs::mentes()
{
    platform::ui::LayoutStore::save(m_kulcs, m_racs->horizontalHeader()->saveState());
}

void XlsRacs::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The store is known only once the program has set it up, so it is read at first sight.
    if (!m_betoltve) {
        m_betoltve = true;
        const QByteArray allapot = platform::ui::LayoutStore::load(m_kulcs);
        if (!allapot.isEmpty())
            m_racs->horizontalHeader()->restoreState(allapot);
    }
    m_sav->align();
}

void XlsRacs::hideEvent(QHideEvent* event)
{
    // Nothing is saved before the first show, so an early hide cannot overwrite the stored layout
    // with one that was never loaded.
    if (m_betoltve)
        mentes();
    QWidget::hideEvent(event);
}

} // namespace masterdata::windows
