#include "masterdata/windows/XlsRacs.h"

#include "masterdata/Kurzor.h"
#include "masterdata/RegisterModell.h"
#include "masterdata/windows/KurzorRacs.h"
#include "platform/ui/LayoutStore.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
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
    m_alap = fejlec->saveState();

    m_sav = new QWidget(this);
    const QList<RacsOszlop>& oszlopLista = m_racs->modell()->oszlopok();
    for (int i = 0; i < oszlopLista.size(); ++i) {
        auto* e = new QLineEdit(m_sav);
        e->setObjectName(QStringLiteral("szuro_") + oszlopLista[i].mezo);
        e->setPlaceholderText(QStringLiteral("szűrő"));
        e->setToolTip(QStringLiteral("Szűrés: ") + oszlopLista[i].cim);
        connect(e, &QLineEdit::editingFinished, this, [this, i] { szures(i); });
        m_szurok << e;
    }
    m_sav->setFixedHeight(m_szurok.isEmpty() ? 0 : m_szurok[0]->sizeHint().height());

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(1);
    l->addWidget(m_sav);
    l->addWidget(m_racs, 1);

    connect(fejlec, &QHeaderView::sectionResized, this, &XlsRacs::igazitas);
    connect(fejlec, &QHeaderView::sectionMoved, this, &XlsRacs::igazitas);
    connect(fejlec, &QHeaderView::geometriesChanged, this, &XlsRacs::igazitas);
    connect(m_racs->horizontalScrollBar(), &QScrollBar::valueChanged, this, &XlsRacs::igazitas);
}

void XlsRacs::szures(int i)
{
    const QString mezo = m_racs->modell()->oszlopok()[i].mezo;
    const QString szoveg = m_szurok[i]->text();
    if (m_kurzor.oszlopSzurok().value(mezo.toLower()) != szoveg)
        m_kurzor.oszlopSzuro(mezo, szoveg);
}

void XlsRacs::szurokTorlese()
{
    for (QLineEdit* e : m_szurok)
        e->clear();
    m_kurzor.oszlopSzurokKi();
}

// Each filter edit stands over its column, wherever the user moved or sized it.
void XlsRacs::igazitas()
{
    QHeaderView* fejlec = m_racs->horizontalHeader();
    const int eltolas = m_racs->viewport()->mapTo(this, QPoint(0, 0)).x();
    for (int i = 0; i < m_szurok.size(); ++i) {
        QLineEdit* e = m_szurok[i];
        e->setVisible(!fejlec->isSectionHidden(i));
        e->setGeometry(eltolas + fejlec->sectionViewportPosition(i), 0, fejlec->sectionSize(i),
                       m_sav->height());
    }
}

void XlsRacs::alapba()
{
    m_racs->horizontalHeader()->restoreState(m_alap);
    m_racs->alapSzelessegek();
    platform::ui::LayoutStore::save(m_kulcs, {});
    igazitas();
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
    igazitas();
}

void XlsRacs::hideEvent(QHideEvent* event)
{
    if (m_betoltve)
        mentes();
    QWidget::hideEvent(event);
}

void XlsRacs::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    igazitas();
}

} // namespace masterdata::windows
