#pragma once

#include <QFontMetrics>
#include <QHeaderView>
#include <QTableView>

#include <algorithm>

namespace kozos::windows {

/// "B+" / "B-" beside a list grid: its font one point larger or smaller (never below 6),
/// its rows as high as the font needs.
inline void racsBetumeret(QTableView* racs, int valtozas)
{
    QFont f = racs->font();
    f.setPointSize(std::max(6, f.pointSize() + valtozas));
    racs->setFont(f);
    racs->verticalHeader()->setDefaultSectionSize(QFontMetrics(f).height() + 6);
}

} // namespace kozos::windows
