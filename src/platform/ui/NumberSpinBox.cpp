/*
 * Makes a QDoubleSpinBox show, read and check typed text through formatNumber and parseNumber, so
 * validate only accepts text that parseNumber can read.
 */
#include "platform/ui/NumberSpinBox.h"

#include "platform/text/Numbers.h"

#include <QRegularExpression>

namespace platform::ui {

NumberSpinBox::NumberSpinBox(QWidget* parent) : QDoubleSpinBox(parent) {}

QString NumberSpinBox::textFromValue(double value) const
{
    return formatNumber(value, decimals());
}

double NumberSpinBox::valueFromText(const QString& text) const
{
    // Text that does not parse becomes 0.
    return parseNumber(text).value_or(0);
}

QValidator::State NumberSpinBox::validate(QString& text, int& pos) const
{
    Q_UNUSED(pos);
    static const QRegularExpression kSzam(QStringLiteral("^[+-]?[0-9 ]*([.,][0-9]*)?$"));
    const QString t = text.trimmed();
    if (!kSzam.match(t).hasMatch())
        return QValidator::Invalid;
    // The pattern admits at most one separator, so at most one index is non-negative; with 2
    // decimals, "12,345" has 3 digits after it and is refused.
    const qsizetype jel = qMax(t.indexOf(u','), t.indexOf(u'.'));
    if (jel >= 0 && t.size() - jel - 1 > decimals())
        return QValidator::Invalid;
    const auto d = parseNumber(t);
    // Unreadable or out-of-range text is Intermediate rather than Invalid, so typing can go on.
    if (!d || *d < minimum() || *d > maximum())
        return QValidator::Intermediate;
    return QValidator::Acceptable;
}

} // namespace platform::ui
