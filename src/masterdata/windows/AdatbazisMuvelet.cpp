/*
 * Wraps a database write so that a platform::db::Error becomes an error message and a false
 * result; any other exception still reaches the caller.
 */
#include "masterdata/windows/AdatbazisMuvelet.h"

#include "platform/db/Error.h"
#include "platform/ui/Messages.h"

namespace masterdata::windows {

bool adatbazisMuvelet(const std::function<void()>& muvelet)
{
    try {
        muvelet();
        return true;
    } catch (const platform::db::Error& e) {
        platform::ui::error(QStringLiteral("Az adatbázis nem fogadta el a műveletet:\r%1")
                                .arg(e.message()));
        return false;
    }
}

} // namespace masterdata::windows
