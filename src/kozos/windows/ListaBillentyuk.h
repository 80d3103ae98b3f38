#pragma once

#include <QKeyEvent>

#include <optional>

namespace kozos::windows {

/// Enter or the keypad's Enter.
inline bool enterBillentyu(const QKeyEvent& k)
{
    return k.key() == Qt::Key_Return || k.key() == Qt::Key_Enter;
}

/// The character a key typed into a list grid adds to the list's search box: a printable
/// one without Alt (Alt keys are the window's shortcuts); nothing otherwise.
inline std::optional<QChar> keresoKarakter(const QKeyEvent& k)
{
    const QString szoveg = k.text();
    if (szoveg.isEmpty() || !szoveg[0].isPrint() || (k.modifiers() & Qt::AltModifier))
        return std::nullopt;
    return szoveg[0];
}

} // namespace kozos::windows
