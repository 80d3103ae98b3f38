#pragma once

#include <QWidget>

namespace shell {

/// The greeting window shown while the program starts, centred on the screen; a click
/// closes it.
class Tcimlap : public QWidget {
    Q_OBJECT
public:
    explicit Tcimlap(const QString& munkakonyvtar, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace shell
