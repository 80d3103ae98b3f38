#pragma once

#include <functional>

/// Answers the modal dialog that the code under test opens next (over the one open now, if
/// any): `lepes` runs from a timer once that dialog runs its modal loop and is the active
/// window. Instead of the test hanging until the CTest time-out, the dialog is closed and the
/// test fails when `lepes` stops on a failed ASSERT with the dialog open, when the dialog is
/// still open ten seconds after `lepes` returned, or when no dialog opens within ten seconds.
void modalValasz(std::function<void()> lepes);
