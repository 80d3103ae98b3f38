#pragma once

#include "masterdata/Kurzor.h"
#include "platform/db/Result.h"

#include <QHash>
#include <QList>

namespace masterdata {

/// The pages a lazily loading model has read from its cursor: a few recent pages are kept,
/// the oldest dropped first.
class KurzorLapok {
public:
    static constexpr int kLap = 100;

    /// The page holding row `sor`, read from `kurzor` when it is not kept.
    const platform::db::Result& lap(Kurzor& kurzor, int sor);
    void torles();

private:
    QHash<int, platform::db::Result> m_lapok;
    QList<int> m_sorrend;
};

} // namespace masterdata
