#pragma once

#include "shell/Beallitasok.h"

#include <QDialog>

namespace shell {

/// The about box "Impressum", shown on exit: the program's name and edition, the makers'
/// lines and the picture "nevjegy.jpg" of the working directory when there is one.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(const Beallitasok& b, QWidget* parent = nullptr);
};

} // namespace shell
