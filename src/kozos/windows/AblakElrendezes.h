#pragma once

#include "platform/ui/HeaderFit.h"
#include "platform/ui/LayoutStore.h"

#include <QHeaderView>
#include <QList>
#include <QPair>
#include <QWidget>

namespace kozos::windows {

/// The saved layout of a list window: its geometry and the column widths and order of its
/// grids, each under `kulcs` + "/" + its name.
struct AblakElrendezes {
    QString kulcs;
    QWidget* ablak = nullptr;
    QList<QPair<QString, QHeaderView*>> fejlecek;

    void mentes() const
    {
        platform::ui::LayoutStore::save(kulcs + QStringLiteral("/ablak"), ablak->saveGeometry());
        for (const auto& [nev, fejlec] : fejlecek)
            platform::ui::LayoutStore::save(kulcs + u'/' + nev, fejlec->saveState());
    }
    /// What was saved; a window or grid never saved keeps its design layout. Either way no
    /// column is narrower than its caption.
    void betoltes() const
    {
        const QByteArray g = platform::ui::LayoutStore::load(kulcs + QStringLiteral("/ablak"));
        if (!g.isEmpty())
            ablak->restoreGeometry(g);
        for (const auto& [nev, fejlec] : fejlecek) {
            const QByteArray a = platform::ui::LayoutStore::load(kulcs + u'/' + nev);
            if (!a.isEmpty())
                fejlec->restoreState(a);
        }
        feliratokhoz();
    }
    /// Widens the columns narrower than their captions.
    void feliratokhoz() const
    {
        for (const auto& [nev, fejlec] : fejlecek)
            platform::ui::widenToCaptions(fejlec);
    }
};

} // namespace kozos::windows
