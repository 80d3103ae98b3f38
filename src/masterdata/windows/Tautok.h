#pragma once

#include "masterdata/windows/RegisterAblak.h"

namespace masterdata::windows {

class Tautoimp;
class Torzsablakok;

/// The vehicle window `Tautok`: a full register ordered by plate, type, make or owner,
/// whose rows are edited in `Tautoimp`.
class Tautok : public RegisterAblak {
    Q_OBJECT
public:
    Tautok(Kurzor& kurzor, Torzsablakok& ablakok, shell::Beallitasok& beallitasok,
           shell::Muveletsor& muveletsor, Hangjelzo hang, QWidget* parent = nullptr);

    Tautoimp* dialogus() const { return m_dialogus; }

protected:
    bool bevitel(const QString& muvelet, SorSzerkesztes& sor) override;

private:
    Tautoimp* m_dialogus = nullptr;
};

} // namespace masterdata::windows
