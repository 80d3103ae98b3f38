/*
 * Builds the about dialog on a two-column grid. The icon sits at the left spanning three rows,
 * beside the program name, edition and maker lines. Below them come an optional picture, the
 * thanks line and the OK button, each spanning both columns. The running row index moves down one
 * extra row only when the picture file loads.
 */
#include "app/windows/Nevjegy.h"

#include "kozos/ListaNyomtatvany.h"
#include "kozos/windows/Alapgomb.h"

#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>

namespace app {

Nevjegy::Nevjegy(const kozos::Beallitasok& b, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Impressum"));
    // Removes the title bar's context-help button, so only the close button is left.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto* ikon = new QLabel(this);
    // Falls back to the style's standard computer icon when the application has no window icon
    // set.
    const QIcon programikon = QApplication::windowIcon().isNull()
                                  ? style()->standardIcon(QStyle::SP_ComputerIcon)
                                  : QApplication::windowIcon();
    ikon->setPixmap(programikon.pixmap(48, 48));

    auto* nev = new QLabel(b.program_nev, this);
    QFont f = nev->font();
    f.setBold(true);
    // Enlarges the inherited font by three points, so the name stands out from the other lines.
    f.setPointSize(f.pointSize() + 3);
    nev->setFont(f);
    auto* valtozat = new QLabel(QStringLiteral("Változat: ") + b.program_valtozat, this);
    auto* keszito = new QLabel(QString::fromUtf8(kozos::ListaNyomtatvany::kKeszito), this);
    auto* koszonet =
        new QLabel(QStringLiteral("Köszönöm hogy megtisztelte figyelmével programomat."), this);

    auto* racs = new QGridLayout(this);
    // The icon spans rows 0 to 2, aligned to the top, beside the three text lines.
    racs->addWidget(ikon, 0, 0, 3, 1, Qt::AlignTop);
    racs->addWidget(nev, 0, 1);
    racs->addWidget(valtozat, 1, 1);
    racs->addWidget(keszito, 2, 1);
    // The first free row below the three text lines; it grows to 4 only if the picture is added.
    int sor = 3;
    // The picture is optional: a missing file leaves it out.
    const QPixmap kep(QDir(b.munkakonyvtar).filePath(QStringLiteral("nevjegy.jpg")));
    if (!kep.isNull()) {
        auto* kepcimke = new QLabel(this);
        kepcimke->setObjectName(QStringLiteral("kep"));
        // Scaled to fit inside 320x200 keeping its proportions; for example a 640x480 picture
        // becomes 266x200.
        kepcimke->setPixmap(kep.scaled(320, 200, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        racs->addWidget(kepcimke, sor++, 0, 1, 2, Qt::AlignCenter);
    }
    racs->addWidget(koszonet, sor++, 0, 1, 2);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OK"));
    racs->addWidget(ok, sor, 0, 1, 2, Qt::AlignCenter);
    // OK accepts the dialog.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    kozos::alapgombBeallitasa(this);
}

} // namespace app
