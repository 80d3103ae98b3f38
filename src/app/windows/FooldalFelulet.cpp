/*
 * Builds the main window's widgets. A menu object holds one QAction per key. A toolbar and panel
 * buttons mirror selected actions. The rest are the breadcrumb line, the company header with logo,
 * the picture between the document buttons and the status column, a settings bar and the status
 * bar. Buttons never call operations themselves: they trigger the matching action and copy its
 * enabled state, so a later bekot is enough to make them work. The labels start empty;
 * feliratokBeallitasa and kepekBetoltese fill them.
 */
#include "app/windows/Fooldal.h"

#include "app/FooldalMuveletek.h"
#include "app/windows/FooldalMenu.h"
#include "app/windows/Stilusok.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace app {

void Fooldal::feluletetEpit()
{
    // Created first, because every later button and tool looks up its action here.
    m_menu = new FooldalMenu(menuBar());

    auto* eszkoztar = addToolBar(QStringLiteral("Eszközök"));
    eszkoztar->setMovable(false);
    const QList<QPair<QString, QString>> eszkozok = {
        {QStringLiteral("Tfugyfelek"), QStringLiteral("Vevők")},
        {QStringLiteral("Teladok"), QStringLiteral("Beszállitók")},
        {QStringLiteral("KatalogusAblak"), QStringLiteral("Anyagtörzs")},
        {QStringLiteral("JarmuAblak"), QStringLiteral("Autók")},
        {QStringLiteral("TForakkarton"), QStringLiteral("Anyagkarton")}};
    for (const auto& [kulcs, felirat] : eszkozok) {
        QAction* a = eszkoztar->addAction(felirat);
        // Starts disabled whatever the action's state, and follows it only from the action's first
        // change signal on.
        a->setEnabled(false);
        connect(m_menu->action(kulcs), &QAction::changed, a,
                [a, m = m_menu->action(kulcs)]() { a->setEnabled(m->isEnabled()); });
        // The tool triggers the menu action, so the bound operation and its activation check run
        // just as they do from the menu.
        connect(a, &QAction::triggered, m_menu->action(kulcs), &QAction::trigger);
    }
    eszkoztar->addSeparator();
    // These put the menu's own actions on the toolbar, not mirrored copies.
    eszkoztar->addAction(m_menu->action(QStringLiteral("design_alapba_gomb"),
                                        QStringLiteral("Design alapba")));
    eszkoztar->addAction(m_menu->action(QStringLiteral("indexeles"),
                                        QStringLiteral("Indexelés, gyorsítás")));
    eszkoztar->addSeparator();
    eszkoztar->addAction(m_menu->action(QStringLiteral("Tpdf_naplo"), QStringLiteral("PDF napló")));

    auto* kozep = new QWidget(this);
    auto* fo = new QVBoxLayout(kozep);
    m_muveletsor = new QLabel(m_muveletsor_szoveg.szoveg(), kozep);
    m_muveletsor->setFrameShape(QFrame::StyledPanel);
    m_muveletsor->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The label starts from the text at construction and then follows every breadcrumb change
    // through the signal.
    connect(&m_muveletsor_szoveg, &kozos::Muveletsor::valtozott, m_muveletsor, &QLabel::setText);
    fo->addWidget(m_muveletsor);

    auto* fejlec = new QHBoxLayout;
    m_tulajdonos = new QLabel(kozep);
    QFont f = m_tulajdonos->font();
    // Four points above the default size.
    f.setPointSize(f.pointSize() + 4);
    f.setBold(true);
    m_tulajdonos->setFont(f);
    fejlec->addWidget(m_tulajdonos, 1);
    m_logo = new QLabel(kozep);
    fejlec->addWidget(m_logo);
    fo->addLayout(fejlec);

    auto* torzs = new QHBoxLayout;
    torzs->addWidget(panelgombok());
    m_hatterkep = new QLabel(kozep);
    m_hatterkep->setAlignment(Qt::AlignCenter);
    // Ignored size policies keep a large pixmap from growing the window; the picture is scaled to
    // the label instead.
    m_hatterkep->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // Routes clicks on the picture to eventFilter, which switches to the next picture.
    m_hatterkep->installEventFilter(this);
    torzs->addWidget(m_hatterkep, 1);
    torzs->addWidget(allapotoszlop());
    fo->addLayout(torzs, 1);
    fo->addWidget(beallitassav());

    setCentralWidget(kozep);
    m_kornyezet = new QLabel(this);
    m_internet = new QLabel(this);
    m_internet->setObjectName(QStringLiteral("internet_allapot"));
    m_internet_ikon = new QLabel(this);
    m_internet_ikon->setObjectName(QStringLiteral("internet_ikon"));
    // Added before the environment and internet labels, so the icon sits leftmost.
    statusBar()->addWidget(m_internet_ikon);
    m_nyomtato = new QLabel(this);
    m_stilus = new QLabel(this);
    statusBar()->addWidget(m_kornyezet);
    statusBar()->addWidget(m_internet);
    // Permanent widgets stay at the right end and are not covered by temporary status messages.
    statusBar()->addPermanentWidget(m_stilus);
    statusBar()->addPermanentWidget(m_nyomtato);
    // Room for a task bar on a 1280 x 720 screen.
    resize(1280, 680);
}

QWidget* Fooldal::panelgombok()
{
    auto* doboz = new QGroupBox(QStringLiteral("Bizonylatok"));
    // A double click anywhere in this group box also advances the picture.
    doboz->installEventFilter(this);
    auto* racs = new QGridLayout(doboz);
    const QList<QPair<QString, QString>> gombok = {
        {QStringLiteral("TBevetelek"), QStringLiteral("Bevételezés")},
        {QStringLiteral("TEladasok"), QStringLiteral("Számlázás")},
        {QStringLiteral("Tszallitok"), QStringLiteral("Szállítólevél")},
        {QStringLiteral("Tajanlatok"), QStringLiteral("Ajánlatok")},
        {QStringLiteral("Tmunkalapok"), QStringLiteral("Munkalapok")},
        {QStringLiteral("TEladasok_deviza"), QStringLiteral("Devizás számlázás")},
        {QStringLiteral("Teladasok_fafa"), QStringLiteral("FAD számlázás")}};
    int i = 0;
    for (const auto& [kulcs, felirat] : gombok) {
        auto* g = new QPushButton(felirat, doboz);
        g->setMinimumSize(150, 56);
        QAction* a = m_menu->action(kulcs, felirat);
        // Unlike the toolbar tools, these copy the action's state at creation and then follow its
        // changes.
        g->setEnabled(a->isEnabled());
        connect(a, &QAction::changed, g, [g, a]() { g->setEnabled(a->isEnabled()); });
        connect(g, &QPushButton::clicked, a, &QAction::trigger);
        // Two columns: i = 0..6 fills rows 0 to 3, and the seventh button (i = 6) lands at row 3,
        // column 0.
        racs->addWidget(g, i / 2, i % 2);
        ++i;
    }
    // A stretch below the last row keeps the buttons at the top of the box.
    racs->setRowStretch(racs->rowCount(), 1);
    return doboz;
}

QWidget* Fooldal::allapotoszlop()
{
    auto* oszlop = new QWidget;
    auto* l = new QVBoxLayout(oszlop);
    l->setContentsMargins(0, 0, 0, 0);
    auto* beallitas = new QGroupBox(QStringLiteral("Beállítások"), oszlop);
    auto* keret = new QVBoxLayout(beallitas);
    keret->setContentsMargins(2, 2, 2, 2);
    // The eleven lines scroll rather than push the buttons and the status bar off a small screen.
    auto* gorgeto = new QScrollArea(beallitas);
    gorgeto->setFrameShape(QFrame::NoFrame);
    gorgeto->setWidgetResizable(true);
    gorgeto->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* lista = new QWidget(gorgeto);
    auto* sorok = new QVBoxLayout(lista);
    sorok->setSpacing(2);
    // Eleven labels, matching the eleven texts that feliratokBeallitasa builds.
    for (int i = 0; i < 11; ++i) {
        auto* c = new QLabel(lista);
        c->setWordWrap(true);
        sorok->addWidget(c);
        m_allapotsorok << c;
    }
    sorok->addStretch(1);
    gorgeto->setWidget(lista);
    keret->addWidget(gorgeto);
    l->addWidget(beallitas, 1);

    auto* mentes = new QGroupBox(QStringLiteral("Adatmentés"), oszlop);
    auto* ml = new QVBoxLayout(mentes);
    auto* gyors = new QPushButton(QStringLiteral("Gyors adatmentés"), mentes);
    QAction* gyorsAction = m_menu->action(QStringLiteral("gyors_mentes"), gyors->text());
    // Disabled until the action's first change signal, like the toolbar tools.
    gyors->setEnabled(false);
    connect(gyorsAction, &QAction::changed, gyors, [gyors, gyorsAction]() {
        gyors->setEnabled(gyorsAction->isEnabled());
    });
    connect(gyors, &QPushButton::clicked, gyorsAction, &QAction::trigger);
    ml->addWidget(gyors);
    // The caption starts as switched on; the click handler in sajatMuveletekBekotese flips the
    // setting and rewrites it.
    m_autmentes = new QPushButton(QStringLiteral("Automatikus mentés &bekapcsolva"), mentes);
    ml->addWidget(m_autmentes);
    l->addWidget(mentes);

    auto* nav = new QGroupBox(QStringLiteral("NAV online számla"), oszlop);
    auto* nl = new QVBoxLayout(nav);
    for (const auto& [kulcs, felirat] : QList<QPair<QString, QString>>{
             {QStringLiteral("TechnikaiFelhasznaloAblak"), QStringLiteral("Online teszt")},
             {QStringLiteral("UtemezoAblak"), QStringLiteral("Online beküldés ütemező")},
             {QStringLiteral("TFnavonline_indy"), QStringLiteral("Online diagnosztika")}}) {
        auto* g = new QPushButton(felirat, nav);
        QAction* a = m_menu->action(kulcs, felirat);
        g->setEnabled(a->isEnabled());
        connect(a, &QAction::changed, g, [g, a]() { g->setEnabled(a->isEnabled()); });
        connect(g, &QPushButton::clicked, a, &QAction::trigger);
        nl->addWidget(g);
    }
    l->addWidget(nav);
    auto* kilepes = new QPushButton(QStringLiteral("Kilépés"), oszlop);
    // Kilépés only closes, so closeEvent's backup runs, but not the sound, about box and quick
    // backup that vege adds.
    connect(kilepes, &QPushButton::clicked, this, &QWidget::close);
    l->addWidget(kilepes);
    // A fixed 400-pixel width leaves the rest of the row to the stretching picture.
    oszlop->setFixedWidth(400);
    return oszlop;
}

QWidget* Fooldal::beallitassav()
{
    auto* sav = new QFrame;
    sav->setFrameShape(QFrame::StyledPanel);
    auto* l = new QHBoxLayout(sav);
    m_stilusdoboz = new QComboBox(sav);
    m_stilusdoboz->addItems(Stilusok::nevek());
    l->addWidget(m_stilusdoboz);
    // Choosing a style applies it at once without storing it; only the apply button saves the
    // choice.
    connect(m_stilusdoboz, &QComboBox::textActivated, this, [this](const QString& nev) {
        if (Stilusok::alkalmaz(nev))
            m_stilus->setText(QStringLiteral("Stilus: ") + nev);
    });
    auto* alkalmaz = new QPushButton(QStringLiteral("Stilus alkalmazása"), sav);
    connect(alkalmaz, &QPushButton::clicked, this, [this]() {
        // Saves the name currently in the box, as chosen by the user.
        FooldalMuveletek(m_db, m_b).stilusMentes(m_stilusdoboz->currentText());
    });
    l->addWidget(alkalmaz);
    auto* alaphelyzet = new QPushButton(QStringLiteral("Alaphelyzet"), sav);
    connect(alaphelyzet, &QPushButton::clicked, this, [this]() {
        // Reset stores, selects, applies and shows the default name, in that order.
        const QString nev = QString::fromLatin1(FooldalMuveletek::kAlapStilus);
        FooldalMuveletek(m_db, m_b).stilusMentes(nev);
        m_stilusdoboz->setCurrentText(nev);
        Stilusok::alkalmaz(nev);
        m_stilus->setText(QStringLiteral("Stilus: ") + nev);
    });
    l->addWidget(alaphelyzet);
    m_grafika = new QPushButton(QStringLiteral("Grafika (be)"), sav);
    connect(m_grafika, &QPushButton::clicked, this, &Fooldal::grafikaValtas);
    l->addWidget(m_grafika);
    auto* nyomtato = new QPushButton(QStringLiteral("Nyomtató kiválasztása ->"), sav);
    connect(nyomtato, &QPushButton::clicked, this, &Fooldal::nyomtatoValasztas);
    l->addWidget(nyomtato);
    m_internet_gomb = new QPushButton(QStringLiteral("Internet letíltása"), sav);
    connect(m_internet_gomb, &QPushButton::clicked, this, [this]() {
        // FooldalMuveletek switches internet use and returns the button's new caption.
        m_internet_gomb->setText(FooldalMuveletek(m_db, m_b).internetValtas());
    });
    l->addWidget(m_internet_gomb);
    l->addStretch(1);
    return sav;
}

} // namespace app
