/*
 * Connects the vehicle register window to its entry dialog. The dialog is built once in the
 * constructor with the window as its parent, and each row the register hands to `bevitel` is
 * edited in that one dialog.
 */
#include "masterdata/windows/JarmuAblak.h"

namespace masterdata::windows {

JarmuAblak::JarmuAblak(Kurzor& kurzor, AblakLeiro leiro, JarmuBevitel::Valasztok valasztok,
                       kozos::Beallitasok& beallitasok, kozos::Muveletsor& muveletsor,
                       Hangjelzo hang, QWidget* parent)
    : RegisterAblak(kurzor, std::move(leiro), beallitasok, muveletsor, std::move(hang), parent),
      m_dialogus(new JarmuBevitel(kurzor.leiro(), std::move(valasztok), this))
{
}

bool JarmuAblak::bevitel(const QString& muvelet, SorSzerkesztes& sor)
{
    return m_dialogus->szerkeszt(muvelet, sor);
}

} // namespace masterdata::windows
