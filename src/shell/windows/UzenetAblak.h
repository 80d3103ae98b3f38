#pragma once

#include "ui/Messages.h"

class QWidget;

namespace shell {

/// Installs the message handler that shows QMessageBox windows (texts with "\r" line breaks).
void uzenetablakok_telepitese(QWidget* szulo = nullptr);

} // namespace shell
