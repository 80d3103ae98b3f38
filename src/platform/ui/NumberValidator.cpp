#include "platform/ui/NumberValidator.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace platform::ui {

QValidator* numberValidator(QObject* parent, bool whole)
{
    // nine digits at most for a whole number, so that it fits the integer columns
    static const QRegularExpression kEgesz(QStringLiteral("[+-]?[0-9]{0,9}"));
    static const QRegularExpression kTort(QStringLiteral("[+-]?[0-9 ]*([.,][0-9]*)?"));
    return new QRegularExpressionValidator(whole ? kEgesz : kTort, parent);
}

} // namespace platform::ui
