/*
 * Builds a search frame holding a caption label and the line edit named "betuk". The box's events
 * go to figyelo, so the owning window handles what is typed there. Both widgets are children of
 * the frame, and the frame is a child of szulo.
 */
#include "kozos/windows/KeresoKeret.h"

#include "platform/ui/FocusFrame.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace kozos {

KeresoKeret keresoKeret(QWidget* szulo, QObject* figyelo)
{
    KeresoKeret k;
    k.keret = new platform::ui::FocusFrame(szulo);
    auto* kl = new QHBoxLayout(k.keret);
    kl->setContentsMargins(4, 2, 4, 2);
    kl->addWidget(new QLabel(QStringLiteral("Számlakereső"), k.keret));
    k.betuk = new QLineEdit(k.keret);
    k.betuk->setObjectName(QStringLiteral("betuk"));
    k.betuk->setMaximumWidth(110);
    k.betuk->installEventFilter(figyelo);
    kl->addWidget(k.betuk);
    return k;
}

} // namespace kozos
