/*
 * A stay-on-top status window with two fixed labels, a status line set by allapot, and a clock
 * that a one-second timer refreshes only while the window is shown. Before each showing,
 * setVisible makes it transient for the starting window. allapot pumps non-input events so the
 * text repaints while the work keeps the event loop busy.
 */
#include "kozos/windows/VarakozasAblak.h"

#include "kozos/windows/Kozepre.h"

#include <QApplication>
#include <QWindow>
#include <QLabel>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

namespace kozos {

VarakozasAblak::VarakozasAblak(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
{
    setWindowTitle(QStringLiteral("Várakozás"));
    auto* fo = new QVBoxLayout(this);
    fo->addWidget(new QLabel(QStringLiteral("Az adatok feldolgozása"), this), 0, Qt::AlignCenter);
    fo->addWidget(new QLabel(QStringLiteral("folyamatban. "), this), 0, Qt::AlignCenter);
    m_mitcsinalok = new QLabel(this);
    m_mitcsinalok->setObjectName(QStringLiteral("mitcsinalok"));
    m_mitcsinalok->setAlignment(Qt::AlignCenter);
    fo->addWidget(m_mitcsinalok);
    m_ora = new QLabel(this);
    m_ora->setObjectName(QStringLiteral("ora"));
    m_ora->setAlignment(Qt::AlignCenter);
    fo->addWidget(m_ora);
    setMinimumWidth(360);

    m_idozito = new QTimer(this);
    m_idozito->setInterval(1000);
    connect(m_idozito, &QTimer::timeout, this, &VarakozasAblak::oraFrissitese);
    // Filled at once so the clock is not blank until the first tick.
    oraFrissitese();
}

void VarakozasAblak::allapot(const QString& szoveg)
{
    m_mitcsinalok->setText(szoveg);
    oraFrissitese();
    // User input is excluded, so clicks and keys cannot start other actions in the middle of the
    // work.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void VarakozasAblak::setVisible(bool visible)
{
    if (visible) {
        QWidget* kezdo = QApplication::activeModalWidget();
        if (!kezdo || kezdo == this)
            kezdo = QApplication::activeWindow();
        if (kezdo && kezdo != this) {
            // Window managers keep a transient window above the window it belongs to; a
            // modal dialog would otherwise cover it for the whole work.
            winId();
            windowHandle()->setTransientParent(kezdo->window()->windowHandle());
        }
    }
    QWidget::setVisible(visible);
    if (visible)
        raise();
}

void VarakozasAblak::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Centred on every showing, not only the first.
    kepernyoKozepere(this);
    oraFrissitese();
    m_idozito->start();
}

void VarakozasAblak::hideEvent(QHideEvent* event)
{
    m_idozito->stop();
    QWidget::hideEvent(event);
}

void VarakozasAblak::oraFrissitese()
{
    m_ora->setText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
}

} // namespace kozos
