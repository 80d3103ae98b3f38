#pragma once

#include <QDoubleSpinBox>

namespace platform::ui {

/// A number field that shows its value as every window does (platform::formatNumber, "0,00")
/// and reads what is typed with platform::parseNumber, so "1.5" and "1,5" both mean 1,5
/// whatever the locale.
class NumberSpinBox : public QDoubleSpinBox {
public:
    explicit NumberSpinBox(QWidget* parent = nullptr);

    QString textFromValue(double value) const override;
    double valueFromText(const QString& text) const override;
    QValidator::State validate(QString& text, int& pos) const override;
};

} // namespace platform::ui
