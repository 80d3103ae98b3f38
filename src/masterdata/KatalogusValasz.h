#pragma once

#include "masterdata/Valasz.h"

namespace masterdata {

/// The catalogue's answer as a picker: which of its two tables the user chose from, and
/// that table's row (or "xxx" in `betuk` when the user cancelled).
struct KatalogusValasz {
    static constexpr auto kAnyag = "anyag";
    static constexpr auto kMunka = "munka";

    enum class Fajta { Anyag, Munka };

    Fajta fajta = Fajta::Anyag;
    Valasz valasz;

    bool anyag() const { return fajta == Fajta::Anyag; }
    bool munka() const { return fajta == Fajta::Munka; }
    /// "anyag" for a part (`cikktorzs`), "munka" for a labour item (`munkatorzs`).
    QString szo() const { return QString::fromLatin1(anyag() ? kAnyag : kMunka); }
};

} // namespace masterdata
