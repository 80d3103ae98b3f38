#pragma once

class QLineEdit;
class QObject;
class QWidget;

namespace platform::ui {
class FocusFrame;
}

namespace kozos {

/// The list windows' search box `betuk` in its frame `Shape3` (`claktiv` while the box has
/// the focus, `clinaktiv` otherwise), captioned "Számlakereső".
struct KeresoKeret {
    platform::ui::FocusFrame* keret = nullptr;
    QLineEdit* betuk = nullptr;
};

/// Builds the frame with its caption and box; `figyelo` receives the box's events.
KeresoKeret keresoKeret(QWidget* szulo, QObject* figyelo);

} // namespace kozos
