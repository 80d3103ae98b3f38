/*
 * A fixed-height strip: a progress bar sits under a raised frame that covers it. A
 * `QVariantAnimation` resizes the frame between full height (covered) and a thin strip (raised).
 * `m_emelve` holds the target state; it is set at once, even while the animation still runs, and
 * `resizeEvent` lays out both children from it.
 */
#include "shell/windows/MentesFedoSav.h"

#include <QEvent>
#include <QFrame>
#include <QProgressBar>
#include <QVariantAnimation>

namespace shell {

namespace {
// The total height is 34 px, so the gauge gets 34 − 6 = 28 px below the strip.
constexpr int kMagassag = 34;
constexpr int kCsik = 6; // what stays of the raised cover
constexpr int kIdotartam = 250;
} // namespace

MentesFedoSav::MentesFedoSav(QWidget* parent) : QWidget(parent)
{
    setFixedHeight(kMagassag);
    m_mero = new QProgressBar(this);
    m_mero->setRange(0, 100);
    m_mero->setValue(0);
    m_fedo = new QFrame(this);
    m_fedo->setObjectName(QStringLiteral("fedo"));
    m_fedo->setFrameShape(QFrame::Panel);
    m_fedo->setFrameShadow(QFrame::Raised);
    m_fedo->setAutoFillBackground(true);
    m_fedo->installEventFilter(this);
    m_fedo->raise();
    m_animacio = new QVariantAnimation(this);
    m_animacio->setDuration(kIdotartam);
    connect(m_animacio, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& v) { m_fedo->resize(width(), v.toInt()); });
}

void MentesFedoSav::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_mero->setGeometry(0, kCsik, width(), height() - kCsik);
    // Uses the state, not the animation's current value, so a resize during the animation snaps
    // the cover to its final height.
    m_fedo->setGeometry(0, 0, width(), m_emelve ? kCsik : height());
}

bool MentesFedoSav::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_fedo && event->type() == QEvent::MouseButtonPress) {
        if (m_emelve)
            leengedes();
        else
            emeles();
        // The press is consumed, so it never reaches the frame itself.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void MentesFedoSav::emeles()
{
    if (!m_emelve)
        mozgatas(kCsik);
    m_emelve = true;
}

void MentesFedoSav::leengedes()
{
    if (m_emelve)
        mozgatas(height());
    m_emelve = false;
}

void MentesFedoSav::allas(int szazalek)
{
    if (!m_emelve) {
        // The animation is stopped and the cover set directly, because the event loop may not run
        // while the work goes on.
        m_animacio->stop();
        m_fedo->resize(width(), kCsik);
        m_emelve = true;
    }
    m_mero->setValue(szazalek);
}

void MentesFedoSav::mozgatas(int cel)
{
    m_animacio->stop();
    m_animacio->setStartValue(m_fedo->height());
    m_animacio->setEndValue(cel);
    m_animacio->start();
}

} // namespace shell
