/*
 * Grows each visible header section to at least its size hint; hidden sections, and sections
 * already wide enough, keep their size.
 */
#include "platform/ui/HeaderFit.h"

#include <QHeaderView>

namespace platform::ui {

void widenToCaptions(QHeaderView* header)
{
    for (int i = 0; i < header->count(); ++i) {
        if (header->isSectionHidden(i))
            continue;
        const int felirat = header->sectionSizeHint(i);
        if (header->sectionSize(i) < felirat)
            header->resizeSection(i, felirat);
    }
}

} // namespace platform::ui
