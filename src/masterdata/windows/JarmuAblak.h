#pragma once

#include "masterdata/windows/JarmuBevitel.h"
#include "masterdata/windows/RegisterAblak.h"

namespace masterdata::windows {

/// The vehicle window `JarmuAblak`: a full register ordered by plate, type, make or owner,
/// whose rows are edited in `JarmuBevitel`.
class JarmuAblak : public RegisterAblak {
    Q_OBJECT
public:
    JarmuAblak(Kurzor& kurzor, AblakLeiro leiro, JarmuBevitel::Valasztok valasztok,
               kozos::Beallitasok& beallitasok, kozos::Muveletsor& muveletsor, Hangjelzo hang,
               QWidget* parent = nullptr);

    JarmuBevitel* dialogus() const { return m_dialogus; }

protected:
    bool bevitel(const QString& muvelet, SorSzerkesztes& sor) override;

private:
    JarmuBevitel* m_dialogus = nullptr;
};

} // namespace masterdata::windows
