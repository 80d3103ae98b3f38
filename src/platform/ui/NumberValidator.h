#pragma once

class QObject;
class QValidator;

namespace platform::ui {

/// The validator of every number field: an optional sign, digits with blank grouping and,
/// unless `whole`, one decimal comma or point (what platform::parseNumber reads). A letter
/// is refused as it is typed, so it never reaches the value as 0.
QValidator* numberValidator(QObject* parent, bool whole = false);

} // namespace platform::ui
