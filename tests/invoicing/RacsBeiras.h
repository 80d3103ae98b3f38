#pragma once

#include "kozos/windows/TetelRacs.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

/// Types `szoveg` into cell (`sor`, `oszlop`) of a shown editor's line grid as the
/// user does: F2 opens the cell editor (its text selected), the text is typed into it and
/// Enter is pressed once; then the events the Enter queued are run.
inline void cellaBeiras(kozos::windows::TetelRacs* racs, int sor, int oszlop,
                        const QString& szoveg)
{
    racs->setFocus();
    racs->kijeloles(sor, oszlop);
    QTest::keyClick(racs, Qt::Key_F2);
    // the window's focus widget: the editor took it (the window need not be the active one)
    QWidget* cella = racs->window()->focusWidget();
    ASSERT_TRUE(cella && cella != racs && racs->isAncestorOf(cella)) << "no cell editor opened";
    QTest::keyClicks(cella, szoveg);
    QTest::keyClick(cella, Qt::Key_Return);
    QApplication::processEvents();
}

/// Enter pressed once on the grid's current cell, no cell editor open.
inline void racsEnter(kozos::windows::TetelRacs* racs)
{
    QTest::keyClick(racs, Qt::Key_Return);
    QApplication::processEvents();
}
