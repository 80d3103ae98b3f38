#pragma once

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

// Runs `lepes` once the window opened next is running its modal loop and is the active
// window, so that its keyboard shortcuts and focus events work. (Offscreen, a dialog opened
// over a register can be the modal widget while the register is still the active window.)
inline void kozben(std::function<void()> lepes)
{
    QTimer::singleShot(0, qApp, [lepes = std::move(lepes)] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(w));
            if (QApplication::activeWindow() != w)
                w->activateWindow();
            EXPECT_TRUE(QTest::qWaitFor([w] { return QApplication::activeWindow() == w; }));
        }
        lepes();
    });
}
