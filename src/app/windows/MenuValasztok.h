#pragma once

#include "documents/windows/BizonylatValasztok.h"
#include "masterdata/Torzs.h"
#include "masterdata/windows/Valasztok.h"
#include "platform/report/Document.h"

#include <functional>
#include <optional>

namespace kozos {
class DatumtartomanyAblak;
}

namespace app {

class Fooldal;

using RegiszterValaszto = std::function<std::optional<masterdata::Valasz>(const QString& kod)>;

/// A register as a picker that leaves the register where it stood when the pick is cancelled.
RegiszterValaszto visszaalloValaszto(Fooldal& f, masterdata::Torzs torzs,
                                     masterdata::windows::Nyitas nyitas
                                     = masterdata::windows::Nyitas::PontosKod);

/// The catalogue as a picker standing on `kod` in its parts (or labour) table: its answer,
/// a cancelled one included, with the page it came from.
masterdata::KatalogusValasz katalogusValasz(Fooldal& f, const QString& kod, bool munka);

/// The catalogue as a picker of parts (or labour) standing on `kod`; nothing when cancelled.
std::optional<masterdata::KatalogusValasz> katalogusValasztas(Fooldal& f, const QString& kod = {},
                                                              bool munka = false);

/// The registers the document windows pick from.
documents::windows::BizonylatValasztok bizonylatValasztok(Fooldal& f);

/// Shows the date-range dialog; however it closes, the caller goes on with the dates it shows.
kozos::DatumtartomanyAblak& datumtartomany(Fooldal& f);

/// The preview of a list over the modal window in front, or "Nincs a listára kerülő tétel."
/// when the list printed nothing.
void listaElonezet(Fooldal& f, platform::report::Document doc, const QString& nagyitas);

} // namespace app
