#include "masterdata/windows/RegisterAblak.h"

#include "masterdata/windows/KezeloOszlop.h"
#include "masterdata/windows/KurzorRacs.h"
#include "masterdata/windows/MemoKotes.h"
#include "masterdata/windows/SzerkesztoPanel.h"
#include "masterdata/windows/XlsRacs.h"
#include "platform/ui/GridMenu.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

namespace masterdata::windows {

namespace {
const QChar kEnter = QChar(13);
const QChar kEsc = QChar(27);

bool enter(const QKeyEvent* k)
{
    return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
}
} // namespace

RegisterAblak::RegisterAblak(Kurzor& kurzor, AblakLeiro leiro, kozos::Beallitasok& beallitasok,
                             kozos::Muveletsor& muveletsor, Hangjelzo hang, QWidget* parent)
    : QDialog(parent), m_b(beallitasok), m_muveletsor(muveletsor), m_kurzor(kurzor),
      m_leiro(std::move(leiro)), m_hang(std::move(hang))
{
    setObjectName(m_leiro.osztaly);
    setWindowTitle(m_leiro.cim);
    epites();
    kapcsolas();
    parancsok();
}

RegisterAblak::~RegisterAblak() = default;

void RegisterAblak::epites()
{
    auto* fo = new QHBoxLayout(this);
    auto* bal = m_bal = new QVBoxLayout;
    fo->addLayout(bal, 1);
    if (!m_leiro.panel.isEmpty()) {
        m_panel = new SzerkesztoPanel(m_kurzor, m_leiro.panel, m_leiro.panelCim,
                                      m_leiro.panelOkGomb, this);
        bal->addWidget(m_panel);
    }
    m_racs = new KurzorRacs(m_kurzor, this);
    m_racs->setObjectName(QStringLiteral("racs"));
    if (m_leiro.csalad == Csalad::Teljes) {
        m_lapok = new QTabWidget(this);
        auto* lap = new QWidget(m_lapok);
        auto* ll = new QVBoxLayout(lap);
        ll->addWidget(m_racs);
        m_lapok->addTab(lap, m_leiro.racsLapFelirat);
        if (!m_leiro.xlsOszlopok.isEmpty())
            xlsLap();
        bal->addWidget(m_lapok, 1);
    } else {
        bal->addWidget(m_racs, 1);
    }
    m_alsoSav = new QVBoxLayout;
    bal->addLayout(m_alsoSav);
    if (!m_leiro.memoOszlop.isEmpty()) {
        if (!m_leiro.memoFelirat.isEmpty())
            m_alsoSav->addWidget(new QLabel(m_leiro.memoFelirat, this));
        m_memo = new QPlainTextEdit(this);
        m_memo->setObjectName(QStringLiteral("DBMemo1"));
        m_memo->setToolTip(m_leiro.memoSugo);
        m_memo->setMaximumHeight(90);
        m_alsoSav->addWidget(m_memo);
        m_memoKotes = new MemoKotes(m_memo, m_kurzor, m_leiro.memoOszlop);
    }
    m_kezelo = new KezeloOszlop(m_leiro, m_kurzor, this);
    fo->addWidget(m_kezelo);
    resize(820, 520);
}

void RegisterAblak::alsoSavNyujthato(int racs, int sav)
{
    m_bal->setStretchFactor(m_lapok ? static_cast<QWidget*>(m_lapok) : m_racs, racs);
    m_bal->setStretchFactor(m_alsoSav, sav);
}

void RegisterAblak::xlsLap()
{
    auto* lap = new QWidget(m_lapok);
    auto* ll = new QVBoxLayout(lap);
    m_xls = new XlsRacs(m_kurzor, m_leiro.xlsOszlopok,
                        m_leiro.osztaly + QStringLiteral(".rDBGrid1"), lap);
    if (m_leiro.xlsKetSorosCimek)
        m_xls->ketSorosCimek();
    ll->addWidget(m_xls, 1);
    if (m_leiro.xlsAlapba) {
        auto* alapba = new QPushButton(QStringLiteral("Alapba"), lap);
        alapba->setObjectName(QStringLiteral("alapba"));
        alapba->setAutoDefault(false);
        alapba->setToolTip(
            QStringLiteral("Egyedi átméretezések törlése, alaphelyzetbe állítása"));
        connect(alapba, &QPushButton::clicked, m_xls, &XlsRacs::alapba);
        ll->addWidget(alapba, 0, Qt::AlignLeft);
    }
    m_lapok->addTab(lap, m_leiro.xlsLapFelirat);
    if (m_leiro.xlsGepeles)
        racsBillentyuk(m_xls->racs());
    connect(m_xls->racs(), &QAbstractItemView::doubleClicked, this, &RegisterAblak::javitas);
}

void RegisterAblak::kapcsolas()
{
    KezeloOszlop* k = m_kezelo;
    racsBillentyuk(m_racs);
    if (m_leiro.csalad == Csalad::Kodlista)
        k->ok->installEventFilter(this);
    if (m_leiro.duplaKattintasJavit || m_leiro.csalad == Csalad::Teljes)
        connect(m_racs, &QAbstractItemView::doubleClicked, this, &RegisterAblak::javitas);

    connect(k->betuk, &QLineEdit::returnPressed, this, [this] {
        m_racs->setFocus();
        gepeles(betuk());
    });
    connect(k, &KezeloOszlop::racsraFokusz, m_racs, qOverload<>(&QWidget::setFocus));
    connect(k->uj, &QPushButton::clicked, this, &RegisterAblak::uj);
    connect(k->javitas, &QPushButton::clicked, this, &RegisterAblak::javitas);
    connect(k->torles, &QPushButton::clicked, this, &RegisterAblak::torles);
    connect(k->ok, &QPushButton::clicked, this, &RegisterAblak::ok);
    connect(k->megse, &QPushButton::clicked, this, &RegisterAblak::reject);
    if (m_panel)
        connect(m_panel, &SzerkesztoPanel::bezarva, m_racs, qOverload<>(&QWidget::setFocus));
    if (m_leiro.ablakGepeles)
        connect(qApp, &QApplication::focusChanged, this,
                [this](QWidget*, QWidget* most) { fokuszKovetes(most); });
}

std::function<void()> RegisterAblak::menuParancs(RacsParancs parancs)
{
    const auto fokusz = [](QWidget* cel) -> std::function<void()> {
        if (!cel)
            return {};
        return [cel] { cel->setFocus(); };
    };
    switch (parancs) {
    case RacsParancs::Nincs:
        return {};
    case RacsParancs::Uj:
        return [this] { uj(); };
    case RacsParancs::Javitas:
        return [this] { javitas(); };
    case RacsParancs::Torles:
        return [this] { torlesMenubol(); };
    case RacsParancs::Kereses:
        return fokusz(m_kezelo->mszuro);
    case RacsParancs::RendKod:
        return fokusz(m_kezelo->sorszam);
    case RacsParancs::RendNev:
        return fokusz(m_kezelo->vevonev);
    case RacsParancs::Nyomtatas:
        return [this] { nyomtatas(); };
    case RacsParancs::KilepesKoddal:
        return [this] { kilepesKoddal(); };
    case RacsParancs::KilepesErvenytelen:
        return [this] { reject(); };
    case RacsParancs::KilepesErvenyes:
        return [this] { done(QDialog::Accepted); };
    }
    return {};
}

// The grid's menu from the register's table. The inline and full registers attach it to the
// whole window, so that its shortcuts work wherever the focus is; the code lists only to
// the grid and the OK button.
void RegisterAblak::parancsok()
{
    QList<platform::ui::GridMenuEntry> pontok;
    for (const RacsMenuPont& p : m_leiro.racsMenu) {
        auto e = platform::ui::GridMenuEntry::fromText(p.felirat, p.billentyu,
                                                        menuParancs(p.parancs));
        // The code lists' plain Enter and Esc stay with their grid's key handling, which also
        // closes; a menu attached to the whole window takes them wherever the focus is.
        e.keysShownOnly = m_leiro.csalad == Csalad::Kodlista
                          && (p.parancs == RacsParancs::KilepesKoddal
                              || p.parancs == RacsParancs::KilepesErvenytelen);
        pontok << e;
    }
    const QList<QWidget*> hatokor = m_leiro.csalad == Csalad::Kodlista
                                        ? QList<QWidget*>{m_racs, m_kezelo->ok}
                                        : QList<QWidget*>{this};
    QList<QAbstractItemView*> racsok{m_racs};
    if (m_xls)
        racsok << m_xls->racs();
    m_menu = platform::ui::buildGridMenu(this, pontok, racsok, hatokor);
}

void RegisterAblak::racsMenuCsatolas(QAbstractItemView* racs)
{
    platform::ui::attachGridMenu(m_menu, racs);
}

void RegisterAblak::nyomtatas() {}

// Buttons and the tab bar take no typed text, so they leave the search with the grid.
void RegisterAblak::fokuszKovetes(QWidget* most)
{
    if (!most || most->window() != this)
        return;
    if (auto* racs = qobject_cast<QAbstractItemView*>(most); racs && m_racsok.contains(racs))
        aktiv_dbgrid = QStringLiteral("dbgrid1");
    else if (!qobject_cast<QAbstractButton*>(most) && !qobject_cast<QTabBar*>(most))
        aktiv_dbgrid.clear();
}

void RegisterAblak::racsBillentyuk(QAbstractItemView* racs)
{
    m_racsok << racs;
    racs->installEventFilter(this);
}

int RegisterAblak::megnyitas()
{
    return exec();
}

Valasz RegisterAblak::valaszt(bool betukUrites)
{
    exec();
    const Valasz v = valasz();
    if (v.elfogadva && betukUrites)
        m_kezelo->betuk->clear();
    return v;
}

Valasz RegisterAblak::valasz()
{
    Valasz v;
    v.betuk = betuk();
    // An empty register has no row to hand over, whatever the button.
    v.elfogadva = v.betuk != QLatin1String(Valasz::kMegszakitva) && !m_kurzor.ures();
    if (v.elfogadva) {
        v.kod = m_kurzor.kod();
        v.sor = m_kurzor.sor();
    }
    return v;
}

QString RegisterAblak::betuk() const
{
    return m_kezelo->betuk->text();
}

void RegisterAblak::setBetuk(const QString& szoveg)
{
    m_kezelo->betuk->setText(szoveg);
}

void RegisterAblak::hang(const QString& nev)
{
    if (m_b.kell_hang && m_hang)
        m_hang(nev);
}

void RegisterAblak::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    // The cancel mark answered the caller that opened the window last; left in the box it
    // would greet the next opening and take the first key typed.
    if (betuk() == QLatin1String(Valasz::kMegszakitva))
        m_kezelo->betuk->clear();
    aktivalas(true);
}

void RegisterAblak::aktivalas(bool megnyitaskor)
{
    const bool szuroTorlese = m_leiro.csalad != Csalad::Teljes && m_kezelo->mszuro;
    if (m_leiro.csalad == Csalad::Teljes && m_leiro.aktivalasiFoindex > 0)
        m_kurzor.rendez(m_leiro.aktivalasiFoindex);
    if (szuroTorlese) {
        szuroKikapcsolas();
    } else {
        m_kurzor.frissit();
    }
    // Inline registers go to the code left in the search box each time; the code lists
    // only when they are opened.
    const bool betukre = m_leiro.csalad == Csalad::Soros
                         || (m_leiro.csalad == Csalad::Kodlista && megnyitaskor);
    if (betukre && !betuk().isEmpty())
        m_kurzor.keres(m_kurzor.leiro().kodOszlop, betuk());
    m_kezelo->rendGombokFrissitese();
    // The page left showing stays; its grid takes the focus (a help page has none).
    if (!m_lapok || m_lapok->currentIndex() == 0) {
        m_racs->setFocus();
        if (m_leiro.ablakGepeles)
            aktiv_dbgrid = QStringLiteral("dbgrid1");
    } else if (auto* racs = m_lapok->currentWidget()->findChild<QAbstractItemView*>()) {
        racs->setFocus();
    }
}

void RegisterAblak::deaktivalas()
{
    if (m_memoKotes)
        m_memoKotes->mentes();
    if (m_leiro.csalad == Csalad::Teljes) {
        m_kurzor.rendez(1);
        m_b.mkodverem = m_kurzor.kod();
    }
}

bool RegisterAblak::folotte(const std::function<bool()>& parbeszed)
{
    deaktivalas();
    const bool eredmeny = parbeszed();
    aktivalas(false);
    return eredmeny;
}

// A row still being typed in the panel is saved first, as Enter in its last field saves it,
// and becomes the current row: the picker answers with it. Refused, the window stays open.
bool RegisterAblak::nyitottPanelMentese()
{
    if (!m_panel || m_panel->isHidden())
        return true;
    const qlonglong kulcs = m_panel->kulcs();
    if (!m_panel->mentes())
        return false;
    if (kulcs != 0)
        m_kurzor.ugrasKulcsra(kulcs);
    return true;
}

void RegisterAblak::done(int eredmeny)
{
    if (eredmeny == QDialog::Accepted && !nyitottPanelMentese())
        return;
    // Cancelled, a panel left open is dropped.
    if (m_panel)
        m_panel->elrejt();
    // The spreadsheet page's column filters do not outlive the window: a caller opening
    // it as a picker later would see rows missing for no visible reason.
    if (m_xls)
        m_xls->szurokTorlese();
    deaktivalas();
    QDialog::done(eredmeny);
}

void RegisterAblak::reject()
{
    setBetuk(QString::fromLatin1(Valasz::kMegszakitva));
    if (m_leiro.zarasSzuroKi)
        szuroKikapcsolas();
    QDialog::reject();
}

void RegisterAblak::szuroKikapcsolas()
{
    if (m_kezelo->mszuro)
        m_kezelo->mszuro->clear();
    m_kurzor.szuroKi();
}

void RegisterAblak::ok()
{
    if (!nyitottPanelMentese())
        return;
    setBetuk(m_kurzor.kod());
    if (m_leiro.okHang)
        hang(QStringLiteral("bezar"));
    if (m_leiro.zarasSzuroKi)
        szuroKikapcsolas();
    done(QDialog::Accepted);
}

void RegisterAblak::kilepesKoddal()
{
    if (!nyitottPanelMentese())
        return;
    setBetuk(m_kurzor.kod());
    done(QDialog::Accepted);
}

void RegisterAblak::gepeles(const QString& szoveg)
{
    const Kurzor::Gepeles g = m_kurzor.gepeles(szoveg);
    setBetuk(g.betuk);
    if (!g.talalt)
        hang(QStringLiteral("nincs"));
}

bool RegisterAblak::eventFilter(QObject* obj, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(obj, event);
    const auto* k = static_cast<QKeyEvent*>(event);
    if (k->modifiers() & (Qt::AltModifier | Qt::ControlModifier))
        return false;
    // The code lists' exit commands work from the OK button too; nothing else does.
    if (m_leiro.csalad == Csalad::Kodlista && obj == m_kezelo->ok)
        return (enter(k) || k->key() == Qt::Key_Escape) && racsBillentyu(m_racs, k);
    if (auto* racs = qobject_cast<QAbstractItemView*>(obj); racs && m_racsok.contains(racs))
        return racsBillentyu(racs, k);
    return false;
}

bool RegisterAblak::racsBillentyu(QAbstractItemView*, const QKeyEvent* k)
{
    const bool kilep = enter(k) || k->key() == Qt::Key_Escape;
    if (m_leiro.csalad == Csalad::Kodlista && kilep) {
        // The grid menu's "Kilépés visszatérő értékkel" and "Kilépés érvénytelen adattal".
        if (enter(k))
            kilepesKoddal();
        else
            reject();
        return true;
    }
    if (kilep) {
        if (!nyitottPanelMentese())
            return true;
        // Enter and Esc close as accepted; their character still goes to the search,
        // which can match nothing, so the search box ends empty.
        gepeles(betuk() + (enter(k) ? kEnter : kEsc));
        done(QDialog::Accepted);
        return true;
    }
    const QString szoveg = k->text();
    if (szoveg.isEmpty() || !(szoveg[0].isPrint() || szoveg[0] == QChar(8)))
        return false;
    gepeles(betuk() + szoveg[0]);
    return true;
}

void RegisterAblak::keyPressEvent(QKeyEvent* event)
{
    // Enter presses the focused button. Esc no control took closes as in the grid while
    // the grid had the focus last (a button or the tab bar since); otherwise nothing.
    if (enter(event)) {
        if (auto* b = qobject_cast<QPushButton*>(focusWidget()))
            b->click();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        if (aktiv_dbgrid == u"dbgrid1")
            racsBillentyu(m_racs, event);
        return;
    }
    // A key no control of the window took: the search goes on as in the grid.
    const QString szoveg = event->text();
    if (aktiv_dbgrid == u"dbgrid1" && !szoveg.isEmpty() && szoveg[0].isPrint()
        && !(event->modifiers() & (Qt::AltModifier | Qt::ControlModifier))) {
        gepeles(betuk() + szoveg[0]);
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace masterdata::windows
