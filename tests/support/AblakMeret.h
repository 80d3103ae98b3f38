#pragma once

#include <QSize>
#include <QStringList>

class QWidget;

/// The smallest screen the program is used on: 1280 x 720 less a 40 px task bar.
inline constexpr QSize kKisKepernyo(1280, 680);

/// Shows the top-level window `ablak` offscreen as the program opens it and returns what of
/// it does not fit `kKisKepernyo`, one line per fault; empty when everything fits.
///
/// The size it opens at: the current one when it is already shown (a modal dialog the test
/// caught open), else the one its constructor gave with resize(), else its size hint (never
/// below its minimum size); a maximised window takes the whole screen. Checked:
/// - that size and the smallest size the window allows fit the screen ("meret ...",
///   "minimum ...");
/// - every visible, enabled button, input field and grid lies whole inside the window and
///   inside each widget around it, and is not of zero size. A control in a scroll area counts
///   as reachable when it lies inside the scrolled content in each direction that can scroll.
///   Every page of every tab widget is visited in turn.
/// A fault names the control by its text, objectName or form label and its class.
/// The window is hidden again afterwards (unless it was shown before), its tabs as they were.
QStringList ablakMeretHibak(QWidget& ablak);
