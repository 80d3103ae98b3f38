#pragma once

#include <QWidget>

namespace app {

/// The greeting window shown while the program starts, centred on the screen; a click
/// closes it.
class Cimlap : public QWidget {
    Q_OBJECT
public:
    explicit Cimlap(const QString& munkakonyvtar, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace app
