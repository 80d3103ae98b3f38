#pragma once

class QHeaderView;

namespace platform::ui {

/// Widens every visible section narrower than its caption to the caption's width, so that
/// no column title shows cut; wider sections keep their width.
void widenToCaptions(QHeaderView* header);

} // namespace platform::ui
