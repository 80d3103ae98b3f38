#pragma once

#include "kozos/Beallitasok.h"

#include <QDialog>

namespace app {

/// The about box "Impressum", shown on exit: the program's name and edition, the makers'
/// lines and the picture "nevjegy.jpg" of the working directory when there is one.
class Nevjegy : public QDialog {
    Q_OBJECT
public:
    explicit Nevjegy(const kozos::Beallitasok& b, QWidget* parent = nullptr);
};

} // namespace app
