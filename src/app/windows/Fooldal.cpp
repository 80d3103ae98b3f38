/*
 * Implements the main window's start-up, its status and picture area, and its close. The
 * constructor builds the widgets, binds the window's own buttons and routes internet status
 * reports to the status bar. It then runs indulas, which stops early if the start object cannot
 * create its data. The activation check, deferred to the first show and rerun after every
 * operation bound through bekot, closes the program when start-up failed. Closing runs the closing
 * backup before Qt accepts the close.
 */
#include "app/windows/Fooldal.h"

#include "platform/ui/ProgramPrinter.h"
#include "app/Allapotsorok.h"
#include "app/FooldalMuveletek.h"
#include "kozos/InternetAllapot.h"
#include "app/NapiMentes.h"
#include "app/windows/FooldalMenu.h"
#include "app/windows/Stilusok.h"
#include "platform/ui/LayoutStore.h"
#include "platform/ui/Messages.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

namespace app {

Fooldal::Fooldal(const QString& munkakonyvtar, QWidget* parent)
    : Fooldal(munkakonyvtar, std::make_unique<platform::sound::Player>(), parent)
{
}

Fooldal::Fooldal(const QString& munkakonyvtar, std::unique_ptr<platform::sound::Player> lejatszo,
                 QWidget* parent)
    : QMainWindow(parent), m_lejatszo(std::move(lejatszo))
{
    // Qt adds the program's name (the application display name) to every title.
    setWindowTitle(QStringLiteral("Netto 3.0 [2026.12]"));
    // The widgets must exist before indulas, which writes the labels, pictures and style into
    // them.
    feluletetEpit();
    sajatMuveletekBekotese();
    // Every check of the internet, the submission's and the scheduler's too, is shown.
    m_b.internet_figyelo = [this](const kozos::InternetAllapot& a) { internetMutatasa(a); };
    indulas(munkakonyvtar);
}

Fooldal::~Fooldal() = default;

void Fooldal::indulas(const QString& munkakonyvtar)
{
    m_b.mkodverem.clear();
    // On failure the labels, pictures, style and long-lived windows are all skipped. torzsek() and
    // torzsablakok() then point at nothing and must not be used.
    if (!m_inditas.letrehozas(munkakonyvtar))
        return;
    if (m_b.kell_hang)
        m_hangok.hang(QStringLiteral("üdv"));
    // Window layouts are stored in ablakok.ini inside the working directory taken from the
    // settings.
    platform::ui::LayoutStore::setFile(QDir(m_b.munkakonyvtar).filePath(QStringLiteral("ablakok.ini")));
    feliratokBeallitasa();
    kepekBetoltese();
    stilusInditaskor();
    try {
        // A database error while creating the long-lived windows is handed to the start object
        // instead of escaping the constructor.
        hosszuEletuAblakok();
    } catch (const platform::db::Error& e) {
        // A damaged database (a register's table dropped): the run ends with the reason.
        m_inditas.ablakokHibaja(e);
    }
}

void Fooldal::bekot(const QString& kulcs, std::function<void()> muvelet)
{
    // The wrapper runs the operation first and the activation check second, as after any window
    // opened from the main window.
    m_menu->bekot(kulcs, [this, muvelet = std::move(muvelet)]() {
        muvelet();
        aktivalasiEllenorzes();
    });
}

void Fooldal::breadcrumbbal(const QString& darab, const std::function<void()>& megnyitas)
{
    m_b.aktmuvelet = darab;
    // The entry is a local scoped to this call, so it lives exactly as long as megnyitas runs;
    // aktmuvelet keeps the piece afterwards.
    const kozos::Muveletsor::Belepes belepes(m_muveletsor_szoveg, darab);
    megnyitas();
}

void Fooldal::utemezoSzunettel(const std::function<void()>& megnyitas)
{
    // The pause object is a local, so the scheduler stays paused only while megnyitas runs.
    const UtemezoSzunet szunet(m_szolgaltatasok);
    megnyitas();
}

void Fooldal::feliratokBeallitasa()
{
    // Company name, postcode with city, and address, joined with single spaces.
    m_tulajdonos->setText(m_b.sajat_nev + u' ' + m_b.sajat_irszam_varos + u' ' + m_b.sajat_cim);
    const Allapotsorok s = Allapotsorok::keszit(m_b);
    const QStringList sorok = {s.vonalkod,  s.negativ_keszlet, s.eladasi_ar, s.elrendezes,
                               s.nullkulcs, s.telephely,       s.nyomtatasi_rendszer,
                               s.cikkszam,  s.vtsz,
                               s.minden_szamla
                                   ? QStringLiteral("Minden számla beküldésre kerül ")
                                   : QStringLiteral("Csak a törvény szerinti minimum kerül beküldésre"),
                               QStringLiteral("Előrehozás:  ") + s.elorehozas};
    // Bounded by both lists: eleven labels and eleven texts exist here, and any mismatch would
    // simply leave the extra ones untouched.
    for (int i = 0; i < m_allapotsorok.size() && i < sorok.size(); ++i)
        m_allapotsorok[i]->setText(sorok[i]);
    m_kornyezet->setText(s.kornyezet);
    m_nyomtato->setText(Allapotsorok::nyomtatoSor(platform::ui::programPrinter().printerName(),
                                                  QPrinterInfo::availablePrinterNames()));
}

QString Fooldal::hatterkepFajl() const
{
    // For example, hatterkep_sorszam 3 gives hatterkep3.jpg in the working directory.
    return QDir(m_b.munkakonyvtar).filePath(QStringLiteral("hatterkep%1.jpg").arg(m_b.hatterkep_sorszam));
}

void Fooldal::kepekBetoltese()
{
    // Pictures are optional: a missing file leaves the place empty.
    const QPixmap hatter(hatterkepFajl());
    if (!hatter.isNull())
        m_hatterkep->setPixmap(hatter.scaled(800, 500, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    m_hatterkep->setVisible(m_b.grafika_be);
    // The button names the action a click would take, so it reads "ki" while the graphics are on.
    m_grafika->setText(m_b.grafika_be ? QStringLiteral("Grafika (ki)") : QStringLiteral("Grafika (be)"));
    if (m_b.kell_logo) {
        const QPixmap logo(QDir(m_b.munkakonyvtar).filePath(QStringLiteral("logo.jpg")));
        if (!logo.isNull())
            m_logo->setPixmap(logo.scaledToHeight(64, Qt::SmoothTransformation));
    }
}

void Fooldal::stilusInditaskor()
{
    if (m_b.stilus_nev.isEmpty()) {
        // Nothing chosen yet: the box and the status line name the style really shown, not
        // the first of the list.
        const int i = m_stilusdoboz->findText(QApplication::style()->name(), Qt::MatchFixedString);
        m_stilusdoboz->setCurrentIndex(i);
        if (i >= 0)
            m_stilus->setText(QStringLiteral("Stilus: ") + m_stilusdoboz->itemText(i));
        return;
    }
    // A stored name that cannot be applied is replaced by the default and applied again, so the
    // box and status line show the style in use. The fallback only changes the settings in memory
    // here.
    if (!Stilusok::alkalmaz(m_b.stilus_nev)) {
        m_b.stilus_nev = QString::fromLatin1(FooldalMuveletek::kAlapStilus);
        Stilusok::alkalmaz(m_b.stilus_nev);
    }
    m_stilusdoboz->setCurrentText(m_b.stilus_nev);
    m_stilus->setText(QStringLiteral("Stilus: ") + m_b.stilus_nev);
}

void Fooldal::kovetkezoHatterkep()
{
    // The number stays advanced even when its file fails to load, so the next switch tries the one
    // after it.
    m_b.hatterkep_sorszam = FooldalMuveletek::kovetkezoHatterkep(m_b.hatterkep_sorszam);
    const QPixmap kep(hatterkepFajl());
    // A missing or unreadable file is said; the picture shown stays.
    if (kep.isNull()) {
        platform::ui::error(QStringLiteral("A háttérkép nem tölthető be: ")
                            + QDir::toNativeSeparators(hatterkepFajl()));
        return;
    }
    m_hatterkep->setPixmap(kep.scaled(m_hatterkep->size(), Qt::KeepAspectRatio,
                                      Qt::SmoothTransformation));
}

void Fooldal::grafikaValtas()
{
    // The switch itself lives in FooldalMuveletek; the state it returns drives both the caption
    // and the visibility.
    const bool be = FooldalMuveletek(m_db, m_b).grafikaValtas();
    m_grafika->setText(be ? QStringLiteral("Grafika (ki)") : QStringLiteral("Grafika (be)"));
    m_hatterkep->setVisible(be);
}

void Fooldal::nyomtatoValasztas()
{
    QPrinter& nyomtato = platform::ui::programPrinter();
    QPrintDialog dialog(&nyomtato, this);
    // A cancelled dialog leaves the status line as it was.
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_nyomtato->setText(
        Allapotsorok::nyomtatoSor(nyomtato.printerName(), QPrinterInfo::availablePrinterNames()));
}

bool Fooldal::eventFilter(QObject* watched, QEvent* event)
{
    // A double click on the picture is its first click and the double click: the release that
    // ends it is no click of its own.
    bool kep = false;
    if (watched == m_hatterkep && event->type() == QEvent::MouseButtonDblClick) {
        kep = m_dupla_kattintas = true;
    } else if (watched == m_hatterkep && event->type() == QEvent::MouseButtonRelease) {
        // Trace: press, release (change one), press, double click (change two, flag set), release
        // (flag cleared, no change). A double click therefore advances the picture twice.
        kep = !m_dupla_kattintas;
        m_dupla_kattintas = false;
    }
    // On the document group box, which also installs this filter, only a double click changes the
    // picture.
    const bool panel = watched != m_hatterkep && event->type() == QEvent::MouseButtonDblClick;
    if (kep || panel)
        kovetkezoHatterkep();
    // The event is never consumed, so the watched widgets still handle it themselves.
    return QMainWindow::eventFilter(watched, event);
}

void Fooldal::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Only the first show schedules the check. The zero timer runs it after the window has
    // appeared, inside the running event loop.
    if (m_elso_megjelenes) {
        m_elso_megjelenes = false;
        QTimer::singleShot(0, this, &Fooldal::aktivalasiEllenorzes);
    }
}

void Fooldal::aktivalasiEllenorzes()
{
    if (!m_inditas.aktivalas()) {
        close();
        // quit is queued so it runs after the close has finished.
        QTimer::singleShot(0, qApp, &QApplication::quit);
    }
}

void Fooldal::internetMutatasa(const kozos::InternetAllapot& a)
{
    m_internet->setText(a.szoveg);
    const auto ikon = a.kapcsolodva ? QStyle::SP_DialogApplyButton : QStyle::SP_DialogCancelButton;
    m_internet_ikon->setPixmap(style()->standardIcon(ikon).pixmap(16, 16));
    // repaint draws immediately rather than at the next event-loop pass, so the icon updates even
    // while work holds the loop.
    m_internet_ikon->repaint();
}

void Fooldal::closeEvent(QCloseEvent* event)
{
    // The closing backup reports progress through the wait window and receives the installation's
    // developer flag.
    NapiMentes(m_db, m_b, [this](const QString& s) { varakozas(s); })
        .zarasiMentes(m_inditas.telepites().fejlesztoi_jelzo);
    QMainWindow::closeEvent(event);
}

} // namespace app
