#pragma once

#include <QDialog>

#include <functional>
#include <optional>

class QLineEdit;
class QPushButton;

namespace masterdata {
class Kurzor;
}

namespace masterdata::windows {

/// The small insert dialog of the code lists: a code and a name, "X" or Esc to cancel.
class KodlistaBevitel : public QDialog {
    Q_OBJECT
public:
    struct KodNev {
        QString kod;
        QString nev;
    };
    /// The reason the typed values cannot be saved; empty when they can.
    using Ellenorzes = std::function<QString(const KodNev&)>;

    /// Shown near the bottom left of `lista`; empty when cancelled ("xxx" in the code).
    static std::optional<KodNev> bekeres(QWidget* lista, const Ellenorzes& ellenorzes,
                                         int kodHossz = 0, int nevHossz = 0);
    /// Asks for a new row of the code list on `kurzor` and adds it; false when cancelled.
    static bool beszuras(QWidget* lista, Kurzor& kurzor);

    QLineEdit* Edkod = nullptr;
    QLineEdit* Ednev = nullptr;
    QPushButton* X = nullptr;
    QPushButton* OK = nullptr;

protected:
    bool eventFilter(QObject* obj, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    KodlistaBevitel(QWidget* lista, Ellenorzes ellenorzes);
    void megszakitas();
    void okKattintas();

    Ellenorzes m_ellenorzes;
};

} // namespace masterdata::windows
