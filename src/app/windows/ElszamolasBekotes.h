#pragma once

namespace app {

class Fooldal;

/// Binds the employee settlements and the work-sheet reports (one employee's work sheets,
/// materials and hours, one material's lines) to the main menu. A cancelled employee or
/// article pick stops the report.
void elszamolasokBekotese(Fooldal& fooldal);

} // namespace app
