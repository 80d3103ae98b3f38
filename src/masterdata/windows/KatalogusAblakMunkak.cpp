/*
 * Builds the labour half of the catalogue as a widget on the labour cursor it is given. It holds a
 * tab widget with a plain grid and a spreadsheet-style grid, with a command column beside it built
 * from a `Csalad::Teljes` panel description. It hides the panel's accept and cancel buttons,
 * renames the controls to the object names the window uses, and adds the link button. The window
 * connects the commands; only the panel's grid-focus request is wired here.
 */
#include "masterdata/windows/KatalogusAblakMunkak.h"

#include "masterdata/Kurzor.h"
#include "masterdata/windows/KezeloOszlop.h"
#include "masterdata/windows/KurzorRacs.h"
#include "masterdata/windows/XlsRacs.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace masterdata::windows {

namespace {

// The panel description sets the full command family, the labour search caption and hint, and
// buttons in two columns.
AblakLeiro munkaPanel()
{
    AblakLeiro a;
    a.csalad = Csalad::Teljes;
    a.keresoFelirat = QStringLiteral("Ker. tevékenység");
    a.keresoSugo = QString::fromUtf8("Keresés a munkatevékenység kódjára, nevére, vonalkódjára");
    a.kezeloKetOszlopban = true;
    return a;
}

} // namespace

KatalogusAblakMunkak::KatalogusAblakMunkak(Kurzor& munkak, const QString& tarolasiKulcs,
                                   QWidget* parent)
    : QWidget(parent), m_munkak(munkak)
{
    m_lapok = new QTabWidget(this);
    m_racs = new KurzorRacs(m_munkak, m_lapok);
    m_racs->setObjectName(QStringLiteral("DBGrid2"));
    m_lapok->addTab(m_racs, QString::fromUtf8("Munkatevékenységek"));
    m_xls = new XlsRacs(m_munkak, m_munkak.leiro().racs, tarolasiKulcs, m_lapok);
    m_xls->racs()->setObjectName(QStringLiteral("rDBGrid2"));
    m_lapok->addTab(m_xls, QString::fromUtf8("Táblázat rendszerben"));

    // The labour panel has no closing buttons of its own: the window's close both halves.
    m_kezelo = new KezeloOszlop(munkaPanel(), m_munkak, this);
    m_kezelo->megse->hide();
    m_kezelo->ok->hide();
    m_kezelo->betuk->setObjectName(QStringLiteral("mbetuk"));
    m_kezelo->mszuro->setObjectName(QStringLiteral("mmszuro"));
    m_kezelo->msturomezonev->setObjectName(QStringLiteral("ComboBox1"));
    m_kotes = new QPushButton(this);
    m_kotes->setAutoDefault(false);
    m_kotes->setObjectName(QStringLiteral("kotesGomb"));
    m_kezelo->tobbiGomb->addWidget(m_kotes);
    // The panel starts unlinked, so the caption offers the link.
    kotesMutatasa(false);

    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(m_lapok, 1);
    l->addWidget(m_kezelo);
    // The panel's request for grid focus goes to the plain grid, not the spreadsheet page.
    connect(m_kezelo, &KezeloOszlop::racsraFokusz, m_racs, qOverload<>(&QWidget::setFocus));
}

QLineEdit* KatalogusAblakMunkak::mbetuk() const
{
    return m_kezelo->betuk;
}

QLineEdit* KatalogusAblakMunkak::mmszuro() const
{
    return m_kezelo->mszuro;
}

QComboBox* KatalogusAblakMunkak::ComboBox1() const
{
    return m_kezelo->msturomezonev;
}

void KatalogusAblakMunkak::kotesMutatasa(bool kotve)
{
    // When linked, the caption offers all labour items, since a press would unlink.
    m_kotes->setText(QString::fromUtf8(kotve ? kOsszes : kAdottAnyag));
}

void KatalogusAblakMunkak::szurokKi()
{
    m_kezelo->mszuro->clear();
    m_xls->szurokTorlese();
    // The filter box is cleared before the cursor's filter is switched off.
    m_munkak.szuroKi();
}

} // namespace masterdata::windows
