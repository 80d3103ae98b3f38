#pragma once

#include "platform/ui/Messages.h"

class QWidget;

namespace kozos {

/// Installs the message handler that shows QMessageBox windows (texts with "\r" line breaks).
void uzenetablakokTelepitese(QWidget* szulo = nullptr);

} // namespace kozos
