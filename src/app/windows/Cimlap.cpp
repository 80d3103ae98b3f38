/*
 * Builds a frameless splash widget from the working directory's picture, with a text heading as
 * fallback and two fixed caption lines below it. It recentres itself on every show and closes on
 * any mouse press.
 */
#include "app/windows/Cimlap.h"

#include "kozos/windows/Kozepre.h"

#include <QDir>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace app {

Cimlap::Cimlap(const QString& munkakonyvtar, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setWindowTitle(QStringLiteral("Üdvözlet "));
    auto* layout = new QVBoxLayout(this);
    auto* kep = new QLabel(this);
    // A missing or unreadable cimlap.jpg gives a null pixmap, so the heading text fills the label
    // instead of leaving it empty.
    const QPixmap pixmap(QDir(munkakonyvtar).filePath(QStringLiteral("cimlap.jpg")));
    if (!pixmap.isNull())
        kep->setPixmap(pixmap.scaled(480, 270, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    else
        kep->setText(QStringLiteral("<h2>Műhely Ügyviteli Rendszer</h2>"));
    kep->setAlignment(Qt::AlignCenter);
    layout->addWidget(kep);
    layout->addWidget(
        new QLabel(QStringLiteral("1280x720 (HD) felbontásra tervezett verzió"), this));
    layout->addWidget(new QLabel(QStringLiteral("2016- tól érvényes verzió"), this));
    setStyleSheet(QStringLiteral("background: #f4f6f8;"));
    resize(520, 360);
}

void Cimlap::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Runs after the base handler on each show, not only the first.
    kozos::kepernyoKozepere(this);
}

void Cimlap::mousePressEvent(QMouseEvent*)
{
    close();
}

} // namespace app
