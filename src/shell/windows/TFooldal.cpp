/*
 * Builds and wires the main window: the constructor lays out the widgets, binds the window's own
 * actions, then runs the start-up that loads the labels, pictures and style and creates the
 * long-lived child windows. Menu actions live in FooldalMenu under string keys, and the toolbar
 * items and panel buttons copy each action's enabled state and trigger it. Most handlers are bound
 * through bekot, which runs FormActivate after the handler returns, so the activation checks
 * repeat each time a window opened from here is left. Each close() passes through closeEvent and
 * its closing backup.
 */
#include "shell/windows/TFooldal.h"

#include "nav/NavBekuldes.h"
#include "nav/windows/Tshowmessage_naverror.h"
#include "shell/Allapotsorok.h"
#include "shell/FooldalMuveletek.h"
#include "shell/InternetAllapot.h"
#include "shell/MentesNevek.h"
#include "shell/NapiMentes.h"
#include "shell/windows/FooldalMenu.h"
#include "report/ProgramPrinter.h"
#include "shell/windows/Stilusok.h"
#include "shell/windows/TFbetoltes_zip_sql.h"
#include "shell/windows/Tfmentes_zip_sql.h"
#include "shell/windows/TAboutBox.h"
#include "shell/windows/TFregistracio.h"
#include "shell/windows/Tdatumtolig.h"
#include "shell/windows/Tdolgozom.h"
#include "shell/windows/Tfnaptar.h"
#include "ui/LayoutStore.h"
#include "ui/Messages.h"

#include <QAction>
#include <QCloseEvent>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScopeGuard>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace shell {

// The order is required: feluletet_epit creates m_menu and m_autmentes, which
// sajat_muveletek_bekotese binds, and FormCreate fills labels that feluletet_epit creates.
TFooldal::TFooldal(const QString& munkakonyvtar, QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Műhely Ügyviteli Rendszer - Netto 3.0 [2026.12]"));
    feluletet_epit();
    sajat_muveletek_bekotese();
    FormCreate(munkakonyvtar);
}

TFooldal::~TFooldal() = default;

void TFooldal::FormCreate(const QString& munkakonyvtar)
{
    m_b.mkodverem.clear();
    // On failure the labels, pictures, style and child windows are all skipped, but the window is
    // still shown; FormActivate, queued by the first showEvent, then consults m_inditas.aktivalas.
    if (!m_inditas.letrehozas(munkakonyvtar))
        return;
    if (m_b.kell_hang)
        m_hangok.hang(QStringLiteral("üdv"));
    // Set here, before hosszu_eletu_ablakok creates the child windows, so window layouts are read
    // from and written to ablakok.ini in the working directory.
    platform::ui::LayoutStore::setFile(QDir(m_b.munkakonyvtar).filePath(QStringLiteral("ablakok.ini")));
    feliratok_beallitasa();
    kepek_betoltese();
    stilus_inditaskor();
    hosszu_eletu_ablakok();
}

void TFooldal::hosszu_eletu_ablakok()
{
    // Parented to the main window, so Qt deletes them with it; they are created once and reused
    // for each opening.
    m_naptar = new Tfnaptar(m_db, m_b, this);
    m_datumtolig = new Tdatumtolig(this);
    m_dolgozom = new Tdolgozom(this);
    // Must run before the settings dialog can open, because beallitasok_ablak reads the VAT-rate
    // selector from m_torzsablakok.
    torzsablakok_letrehozasa();
    mentes_bekotese();
    // The settings dialog ends the program: no activation checks after it.
    m_menu->bekot(QStringLiteral("TFregistracio"), [this]() { beallitasok_ablak(); });
    bekot(QStringLiteral("Tfnaptar"), [this]() {
        // The calendar keeps the last piece in the breadcrumb after it closes.
        m_muveletsor_szoveg.hozzafuz(m_b.aktmuvelet);
        m_naptar->megnyitas();
    });
}

void TFooldal::torzsablakok_letrehozasa()
{
    m_torzsek = std::make_unique<masterdata::Torzsek>(m_db);
    m_torzsablakok = std::make_unique<masterdata::windows::Torzsablakok>(
        *m_torzsek, m_b, m_muveletsor_szoveg, [this](const QString& h) { m_hangok.hang(h); },
        this);
    // One binding per register entry. The captured pointer refers into m_torzsablakok and stays
    // valid only while that object lives.
    for (const masterdata::windows::MenuRegister& r : masterdata::windows::menuRegiszterek()) {
        masterdata::windows::RegisterAblak* ablak = &m_torzsablakok->ablak(r.torzs);
        // A null darab gives an empty string, which opens the window directly without setting
        // aktmuvelet or a breadcrumb entry.
        const QString darab = r.darab ? QString::fromUtf8(r.darab) : QString();
        bekot(QString::fromLatin1(r.kulcs), [this, ablak, darab]() {
            if (darab.isEmpty())
                ablak->megnyitas();
            else
                breadcrumbbal(darab, [ablak]() { ablak->megnyitas(); });
        });
    }
}

void TFooldal::feluletet_epit()
{
    // Built first, because the toolbar and every panel below look their actions up in m_menu.
    m_menu = new FooldalMenu(menuBar());

    auto* eszkoztar = addToolBar(QStringLiteral("Eszközök"));
    eszkoztar->setMovable(false);
    const QList<QPair<QString, QString>> eszkozok = {
        {QStringLiteral("Tfugyfelek"), QStringLiteral("Vevők")},
        {QStringLiteral("Teladok"), QStringLiteral("Beszállitók")},
        {QStringLiteral("Tfforaktar"), QStringLiteral("Anyagtörzs")},
        {QStringLiteral("Tautok"), QStringLiteral("Autók")},
        {QStringLiteral("TForakkarton"), QStringLiteral("Anyagkarton")}};
    for (const auto& [kulcs, felirat] : eszkozok) {
        QAction* a = eszkoztar->addAction(felirat);
        // Each copy starts disabled and only follows later changed signals of its menu action. It
        // does not read the action's current state, unlike the panel buttons.
        a->setEnabled(false);
        connect(m_menu->action(kulcs), &QAction::changed, a,
                [a, m = m_menu->action(kulcs)]() { a->setEnabled(m->isEnabled()); });
        connect(a, &QAction::triggered, m_menu->action(kulcs), &QAction::trigger);
    }
    eszkoztar->addSeparator();
    // These actions are added as they are, so the toolbar item and the menu entry share state and
    // triggering.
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
    // The label follows the breadcrumb text through the valtozott signal, so it needs no manual
    // refresh.
    connect(&m_muveletsor_szoveg, &Muveletsor::valtozott, m_muveletsor, &QLabel::setText);
    fo->addWidget(m_muveletsor);

    auto* fejlec = new QHBoxLayout;
    m_tulajdonos = new QLabel(kozep);
    QFont f = m_tulajdonos->font();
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
    // Ignored size policy keeps the pixmap from dictating the window's size; the label just takes
    // whatever space the layout gives it.
    m_hatterkep->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // Clicks on the picture reach eventFilter, which advances to the next background picture.
    m_hatterkep->installEventFilter(this);
    torzs->addWidget(m_hatterkep, 1);
    torzs->addWidget(allapotoszlop());
    fo->addLayout(torzs, 1);
    fo->addWidget(beallitassav());

    setCentralWidget(kozep);
    m_kornyezet = new QLabel(this);
    m_internet = new QLabel(this);
    m_internet_ikon = new QLabel(this);
    statusBar()->addWidget(m_internet_ikon);
    m_nyomtato = new QLabel(this);
    m_stilus = new QLabel(this);
    statusBar()->addWidget(m_kornyezet);
    statusBar()->addWidget(m_internet);
    // Permanent widgets sit at the right edge of the status bar; the icon, environment and
    // internet labels sit at the left in the order they were added.
    statusBar()->addPermanentWidget(m_stilus);
    statusBar()->addPermanentWidget(m_nyomtato);
    resize(1280, 720);
}

QWidget* TFooldal::panelgombok()
{
    auto* doboz = new QGroupBox(QStringLiteral("Bizonylatok"));
    // Filtered so that a double click on the group box also advances the background picture (the
    // panel case in eventFilter).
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
        g->setEnabled(a->isEnabled());
        connect(a, &QAction::changed, g, [g, a]() { g->setEnabled(a->isEnabled()); });
        connect(g, &QPushButton::clicked, a, &QAction::trigger);
        // Two columns filled row by row: i=0 goes to (0,0), i=1 to (0,1), i=2 to (1,0). The seven
        // buttons take four rows, and the last row holds one button.
        racs->addWidget(g, i / 2, i % 2);
        ++i;
    }
    // After seven buttons rowCount() is 4, so the empty row 4 takes the spare height and keeps the
    // buttons at the top.
    racs->setRowStretch(racs->rowCount(), 1);
    return doboz;
}

QWidget* TFooldal::allapotoszlop()
{
    auto* oszlop = new QWidget;
    auto* l = new QVBoxLayout(oszlop);
    auto* beallitas = new QGroupBox(QStringLiteral("Beállítások"), oszlop);
    auto* sorok = new QVBoxLayout(beallitas);
    // Exactly 11 labels, matching the 11 lines that feliratok_beallitasa fills in order; a change
    // to one count needs the other changed too.
    for (int i = 0; i < 11; ++i) {
        auto* c = new QLabel(beallitas);
        c->setWordWrap(true);
        sorok->addWidget(c);
        m_allapotsorok << c;
    }
    l->addWidget(beallitas);

    auto* mentes = new QGroupBox(QStringLiteral("Adatmentés"), oszlop);
    auto* ml = new QVBoxLayout(mentes);
    auto* gyors = new QPushButton(QStringLiteral("Gyors adatmentés"), mentes);
    QAction* gyorsAction = m_menu->action(QStringLiteral("gyors_mentes"), gyors->text());
    // Starts disabled and is enabled only when the action's state next changes, unlike the NAV
    // buttons below, which copy the current state.
    gyors->setEnabled(false);
    connect(gyorsAction, &QAction::changed, gyors, [gyors, gyorsAction]() {
        gyors->setEnabled(gyorsAction->isEnabled());
    });
    connect(gyors, &QPushButton::clicked, gyorsAction, &QAction::trigger);
    ml->addWidget(gyors);
    m_autmentes = new QPushButton(QStringLiteral("Automatikus mentés &bekapcsolva"), mentes);
    ml->addWidget(m_autmentes);
    l->addWidget(mentes);

    auto* nav = new QGroupBox(QStringLiteral("NAV online számla"), oszlop);
    auto* nl = new QVBoxLayout(nav);
    for (const auto& [kulcs, felirat] : QList<QPair<QString, QString>>{
             {QStringLiteral("Tfnavonline_indy_user_test"), QStringLiteral("Online teszt")},
             {QStringLiteral("Tnavonline_utemezo"), QStringLiteral("Online beküldés ütemező")},
             {QStringLiteral("TFnavonline_indy"), QStringLiteral("Online diagnosztika")}}) {
        auto* g = new QPushButton(felirat, nav);
        QAction* a = m_menu->action(kulcs, felirat);
        g->setEnabled(a->isEnabled());
        connect(a, &QAction::changed, g, [g, a]() { g->setEnabled(a->isEnabled()); });
        connect(g, &QPushButton::clicked, a, &QAction::trigger);
        nl->addWidget(g);
    }
    l->addWidget(nav);
    l->addStretch(1);
    auto* kilepes = new QPushButton(QStringLiteral("Kilépés"), oszlop);
    // Closes directly, without vege's sound, about box and quick backup; closeEvent's closing
    // backup still runs.
    connect(kilepes, &QPushButton::clicked, this, &QWidget::close);
    l->addWidget(kilepes);
    oszlop->setFixedWidth(360);
    return oszlop;
}

QWidget* TFooldal::beallitassav()
{
    auto* sav = new QFrame;
    sav->setFrameShape(QFrame::StyledPanel);
    auto* l = new QHBoxLayout(sav);
    m_stilusdoboz = new QComboBox(sav);
    m_stilusdoboz->addItems(Stilusok::nevek());
    l->addWidget(m_stilusdoboz);
    // Choosing an entry applies the style at once as a preview; it is stored only by the "Stilus
    // alkalmazása" button. The status label changes only when alkalmaz succeeds.
    connect(m_stilusdoboz, &QComboBox::textActivated, this, [this](const QString& nev) {
        if (Stilusok::alkalmaz(nev))
            m_stilus->setText(QStringLiteral("Stilus: ") + nev);
    });
    auto* alkalmaz = new QPushButton(QStringLiteral("Stilus alkalmazása"), sav);
    connect(alkalmaz, &QPushButton::clicked, this, [this]() {
        FooldalMuveletek(m_db, m_b).stilus_mentes(m_stilusdoboz->currentText());
    });
    l->addWidget(alkalmaz);
    auto* alaphelyzet = new QPushButton(QStringLiteral("Alaphelyzet"), sav);
    // Stores, selects and applies kAlapStilus in one step. The alkalmaz result is not checked
    // here, and the label is set regardless.
    connect(alaphelyzet, &QPushButton::clicked, this, [this]() {
        const QString nev = QString::fromLatin1(FooldalMuveletek::kAlapStilus);
        FooldalMuveletek(m_db, m_b).stilus_mentes(nev);
        m_stilusdoboz->setCurrentText(nev);
        Stilusok::alkalmaz(nev);
        m_stilus->setText(QStringLiteral("Stilus: ") + nev);
    });
    l->addWidget(alaphelyzet);
    m_grafika = new QPushButton(QStringLiteral("Grafika (be)"), sav);
    connect(m_grafika, &QPushButton::clicked, this, &TFooldal::grafika_valtas);
    l->addWidget(m_grafika);
    auto* nyomtato = new QPushButton(QStringLiteral("Nyomtató kiválasztása ->"), sav);
    connect(nyomtato, &QPushButton::clicked, this, &TFooldal::nyomtato_valasztas);
    l->addWidget(nyomtato);
    m_internet_gomb = new QPushButton(QStringLiteral("Internet letíltása"), sav);
    connect(m_internet_gomb, &QPushButton::clicked, this, [this]() {
        // internet_valtas returns the button's new caption; the status bar is then refreshed from
        // a new check.
        m_internet_gomb->setText(FooldalMuveletek(m_db, m_b).internet_valtas());
        internet_allapot();
    });
    l->addWidget(m_internet_gomb);
    l->addStretch(1);
    return sav;
}

// Called from the constructor after feluletet_epit, because it binds m_menu and m_autmentes. These
// bindings use m_menu->bekot directly, so no activation check follows them.
void TFooldal::sajat_muveletek_bekotese()
{
    m_menu->bekot(QStringLiteral("vege"), [this]() { vege(); });
    m_menu->bekot(QStringLiteral("design_alapba_gomb"), []() {
        platform::ui::LayoutStore::clear();
        platform::ui::info(QStringLiteral("Vizuális beállítás alapértelmezések visszaállítva."));
    });
    connect(m_autmentes, &QPushButton::clicked, this, [this]() {
        // Only the in-memory setting flips; vege reads it to decide whether to run a quick backup
        // before closing.
        m_b.automatikus_mentes = !m_b.automatikus_mentes;
        m_autmentes->setText(m_b.automatikus_mentes
                                 ? QStringLiteral("Automatikus mentés &bekapcsolva")
                                 : QStringLiteral("Automatikus mentés &kikapcsolva"));
    });
}

void TFooldal::bekot(const QString& kulcs, std::function<void()> muvelet)
{
    // The wrapper runs FormActivate after the handler returns. For a modal window this is after
    // the window closes, so a failed activation then ends the program.
    m_menu->bekot(kulcs, [this, muvelet = std::move(muvelet)]() {
        muvelet();
        FormActivate();
    });
}

void TFooldal::breadcrumbbal(const QString& darab, const std::function<void()>& megnyitas)
{
    m_b.aktmuvelet = darab;
    // Belepes is held for the whole call of megnyitas and destroyed when it returns.
    const Muveletsor::Belepes belepes(m_muveletsor_szoveg, darab);
    megnyitas();
}

void TFooldal::utemezo_szunettel(const std::function<void()>& megnyitas)
{
    // Same scoped pattern: the UtemezoSzunet object lives exactly while megnyitas runs.
    const UtemezoSzunet szunet(m_szolgaltatasok);
    megnyitas();
}

void TFooldal::feliratok_beallitasa()
{
    m_tulajdonos->setText(m_b.sajat_nev + u' ' + m_b.sajat_irszam_varos + u' ' + m_b.sajat_cim);
    const Allapotsorok s = Allapotsorok::keszit(m_b);
    const QStringList sorok = {s.vonalkod,  s.negativ_keszlet, s.eladasi_ar, s.elrendezes,
                               s.nullkulcs, s.telephely,       s.nyomtatasi_rendszer,
                               s.cikkszam,  s.vtsz,
                               s.minden_szamla
                                   ? QStringLiteral("Minden számla beküldésre kerül ")
                                   : QStringLiteral("Csak a törvény szerinti minimum kerül beküldésre"),
                               QStringLiteral("Előrehozás:  ") + s.elorehozas};
    // Bounded by both sizes, so on a count mismatch the surplus labels keep their text and the
    // surplus lines are dropped.
    for (int i = 0; i < m_allapotsorok.size() && i < sorok.size(); ++i)
        m_allapotsorok[i]->setText(sorok[i]);
    m_kornyezet->setText(s.kornyezet);
    internet_allapot();
    const QString nyomtato = platform::report::programPrinter().printerName();
    // indexOf gives -1 when the program's printer is not among the available ones, so the label
    // reads like "-1 name".
    const int index = QPrinterInfo::availablePrinterNames().indexOf(nyomtato);
    m_nyomtato->setText(QString::number(index) + u' ' + nyomtato);
}

QString TFooldal::hatterkep_fajl() const
{
    // For example, hatterkep_sorszam 3 gives hatterkep3.jpg in the working directory.
    return QDir(m_b.munkakonyvtar).filePath(QStringLiteral("hatterkep%1.jpg").arg(m_b.hatterkep_sorszam));
}

void TFooldal::kepek_betoltese()
{
    // Pictures are optional: a missing file leaves the place empty.
    const QPixmap hatter(hatterkep_fajl());
    if (!hatter.isNull())
        m_hatterkep->setPixmap(hatter.scaled(800, 500, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    m_hatterkep->setVisible(m_b.grafika_be);
    // The caption names what a click will do: "(ki)" while the picture is shown.
    m_grafika->setText(m_b.grafika_be ? QStringLiteral("Grafika (ki)") : QStringLiteral("Grafika (be)"));
    if (m_b.kell_logo) {
        const QPixmap logo(QDir(m_b.munkakonyvtar).filePath(QStringLiteral("logo.jpg")));
        if (!logo.isNull())
            m_logo->setPixmap(logo.scaledToHeight(64, Qt::SmoothTransformation));
    }
}

void TFooldal::stilus_inditaskor()
{
    // With no stored name the platform style stays, and the combo box keeps its first entry.
    if (m_b.stilus_nev.isEmpty())
        return;
    // An unknown stored name falls back to kAlapStilus. Only m_b changes; nothing is saved here.
    if (!Stilusok::alkalmaz(m_b.stilus_nev)) {
        m_b.stilus_nev = QString::fromLatin1(FooldalMuveletek::kAlapStilus);
        Stilusok::alkalmaz(m_b.stilus_nev);
    }
    m_stilusdoboz->setCurrentText(m_b.stilus_nev);
    m_stilus->setText(QStringLiteral("Stilus: ") + m_b.stilus_nev);
}

void TFooldal::kovetkezo_hatterkep()
{
    // The number advances even when the next file is missing; in that case the old picture stays
    // on screen.
    m_b.hatterkep_sorszam = FooldalMuveletek::kovetkezo_hatterkep(m_b.hatterkep_sorszam);
    const QPixmap kep(hatterkep_fajl());
    if (!kep.isNull())
        m_hatterkep->setPixmap(kep.scaled(m_hatterkep->size(), Qt::KeepAspectRatio,
                                          Qt::SmoothTransformation));
}

void TFooldal::grafika_valtas()
{
    const bool be = FooldalMuveletek(m_db, m_b).grafika_valtas();
    m_grafika->setText(be ? QStringLiteral("Grafika (ki)") : QStringLiteral("Grafika (be)"));
    m_hatterkep->setVisible(be);
}

void TFooldal::nyomtato_valasztas()
{
    QPrinter& nyomtato = platform::report::programPrinter();
    QPrintDialog dialog(&nyomtato, this);
    // On cancel the printer label is left as it was.
    if (dialog.exec() != QDialog::Accepted)
        return;
    const int index = QPrinterInfo::availablePrinterNames().indexOf(nyomtato.printerName());
    m_nyomtato->setText(QString::number(index) + u' ' + nyomtato.printerName());
}

bool TFooldal::eventFilter(QObject* watched, QEvent* event)
{
    const bool kep = watched == m_hatterkep
                     && (event->type() == QEvent::MouseButtonRelease
                         || event->type() == QEvent::MouseButtonDblClick);
    // Covers every other object this window filters (the document group box), and only for double
    // clicks.
    const bool panel = watched != m_hatterkep && event->type() == QEvent::MouseButtonDblClick;
    if (kep || panel)
        kovetkezo_hatterkep();
    // The event is never consumed, so the watched widgets still receive it.
    return QMainWindow::eventFilter(watched, event);
}

void TFooldal::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Only the first showing queues the check. The zero-delay timer runs it once control returns
    // to the event loop, after the window is on screen.
    if (m_elso_megjelenes) {
        m_elso_megjelenes = false;
        QTimer::singleShot(0, this, &TFooldal::FormActivate);
    }
}

void TFooldal::FormActivate()
{
    if (!m_inditas.aktivalas()) {
        // close() runs closeEvent and its closing backup. The quit is queued so it happens after
        // the current handler has returned.
        close();
        QTimer::singleShot(0, qApp, &QApplication::quit);
    }
}

void TFooldal::internet_allapot()
{
    const InternetAllapot a = m_szolgaltatasok.internetnet_check();
    m_internet->setText(a.szoveg);
    // The text comes from the returned object, but the icon reads m_b.internet_elerheto.
    const auto ikon = m_b.internet_elerheto ? QStyle::SP_DialogApplyButton
                                            : QStyle::SP_DialogCancelButton;
    m_internet_ikon->setPixmap(style()->standardIcon(ikon).pixmap(16, 16));
}

QString TFooldal::nav_online_bekuldes(const QString& kod, const QString& fajta)
{
    nav::BekuldesBeallitas beallitas;
    beallitas.validalasiAblak = [this](const QStringList& hibak) {
        nav::Tshowmessage_naverror::mutat(hibak, this);
    };
    m_dolgozom->show();
    // The scope guard hides the working window on every way out of this function, including an
    // exception from the send.
    const auto elrejtes = qScopeGuard([this]() { m_dolgozom->hide(); });
    return nav::NavBekuldes(m_db, m_b, [this](const QString& s) {
               m_dolgozom->allapot(s);
               // User input is excluded, so the progress text repaints while the send blocks
               // clicks and key presses from starting anything else.
               QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
           }, beallitas).nav_online_bekuldes(kod, fajta);
}

void TFooldal::varakozas(const QString& szoveg)
{
    // An empty text is the signal to hide the working window. Backups receive this function as
    // their Varakozas callback.
    if (szoveg.isEmpty()) {
        m_dolgozom->hide();
        return;
    }
    m_dolgozom->show();
    m_dolgozom->allapot(szoveg);
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TFooldal::mentes_bekotese()
{
    // Runs once at start-up, before any backup action is bound, so the folders exist and earlier
    // backup failures are reported first.
    MentesNevek::mappak_letrehozasa(m_b.munkakonyvtar);
    NapiMentes::elozo_hibak_jelzese(m_b.munkakonyvtar);
    const Varakozas v = [this](const QString& s) { varakozas(s); };
    bekot(QStringLiteral("Tfmentes_zip_sql"),
          [this, v]() { Tfmentes_zip_sql::megnyitas(this, m_db, m_b, v); });
    bekot(QStringLiteral("gyors_mentes"), [this, v]() { NapiMentes(m_db, m_b, v).gyors_mentes(); });
    // After a restore the program ends at once, without the daily backup.
    m_menu->bekot(QStringLiteral("TFbetoltes_zip_sql"), [this, v]() {
        TFbetoltes_zip_sql::megnyitas(this, m_db, m_b, v);
        close();
        QTimer::singleShot(0, qApp, &QApplication::quit);
    });
}

void TFooldal::closeEvent(QCloseEvent* event)
{
    // Every close, whichever path leads to it, runs the closing backup with the installation's
    // developer flag. It runs before the base class accepts the close.
    NapiMentes(m_db, m_b, [this](const QString& s) { varakozas(s); })
        .zarasi_mentes(m_inditas.telepites().fejlesztoi_jelzo);
    QMainWindow::closeEvent(event);
}

void TFooldal::beallitasok_ablak()
{
    {
        // The inner block destroys the dialog before the restart notice appears.
        TFregistracio ablak(m_db, m_b, m_hangok, m_inditas.telepites().kezdeti_jelszo, this);
        ablak.set_afakulcs_valaszto(m_torzsablakok->afakulcsValaszto());
        ablak.exec();
    }
    platform::ui::info(
        QStringLiteral("Programot a változtatások érvényesitéséhez ujra kell inditani."));
    close();
}

void TFooldal::vege()
{
    if (m_b.kell_hang)
        m_hangok.hang(QStringLiteral("vége"));
    // Order: sound, modal about box, optional quick backup, then close, which also runs the
    // closing backup in closeEvent.
    TAboutBox(m_b, this).exec();
    if (m_b.automatikus_mentes)
        NapiMentes(m_db, m_b, [this](const QString& s) { varakozas(s); }).gyors_mentes();
    close();
}

} // namespace shell
