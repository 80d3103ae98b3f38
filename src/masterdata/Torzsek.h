#pragma once

#include "platform/db/Connection.h"
#include "masterdata/Kurzor.h"
#include "masterdata/Torzs.h"

#include <map>
#include <memory>

namespace masterdata {

/// The long-lived cursors of every register, created once after the schema upgrade. Other
/// windows position them and read their current rows, whether or not a register is open.
class Torzsek {
public:
    explicit Torzsek(platform::db::Connection& db);

    Kurzor& kurzor(Torzs torzs) { return *m_kurzorok.at(torzs); }
    Kurzor& operator[](Torzs torzs) { return kurzor(torzs); }

private:
    std::map<Torzs, std::unique_ptr<Kurzor>> m_kurzorok;
};

} // namespace masterdata
