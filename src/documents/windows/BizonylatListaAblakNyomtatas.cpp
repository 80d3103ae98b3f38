/*
 * Prints the document selected in the list window, shows it in a preview, or previews its cash
 * receipt. Both nyomtatas and elonezet go through nyomtatvany, which reads the current header from
 * m_lista. It then shows each BizonylatNyomtatas warning as an info message, builds the report,
 * and stops on a missing or page-less one.
 */
#include "documents/windows/BizonylatListaAblak.h"

#include "documents/BizonylatNyomtatas.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ReportPreview.h"

namespace documents::windows {

void BizonylatListaAblak::nyomtatas()
{
    nyomtatvany(false);
}

void BizonylatListaAblak::elonezet()
{
    nyomtatvany(true);
}

void BizonylatListaAblak::nyomtatvany(bool elonezettel)
{
    const auto fej = m_lista.aktualis();
    if (!fej)
        return;
    BizonylatNyomtatas nyomtatas(m_db, m_b, m_fajta);
    for (const QString& uzenet : nyomtatas.figyelmeztetesek(fej->id))
        platform::ui::info(uzenet);
    auto doc = nyomtatas.nyomtatvany(fej->id);
    // a quote without items prints nothing
    if (!doc || doc->pageCount() == 0)
        return;
    if (elonezettel) {
        platform::ui::ReportPreview::preview(std::move(*doc), m_b.elonezet_nagyitas, this);
        return;
    }
    // a document that "Nyomtat" closes stays open when nothing reached the printer
    if (!platform::ui::ReportPreview::print(*doc))
        return;
    // Only after ReportPreview::print reports success, and only for a kind whose nyomtatasZar is
    // set, is a document that is still open closed through the list. aktualisValtozott then lets
    // the window follow the changed row.
    if (BizonylatNyomtatvany::nyomtatasZar(m_fajta) && !fej->lezart()) {
        m_lista.lezaras();
        aktualisValtozott();
    }
}

void BizonylatListaAblak::penztarjegy()
{
    const auto fej = m_lista.aktualis();
    if (!fej)
        return;
    // A fresh BizonylatNyomtatas is built for this one call, and a null result shows nothing.
    auto doc = BizonylatNyomtatas(m_db, m_b, m_fajta).penztarbizonylat(fej->id);
    if (doc)
        platform::ui::ReportPreview::preview(std::move(*doc), m_b.elonezet_nagyitas, this);
}

} // namespace documents::windows
