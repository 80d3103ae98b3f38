/*
 * Binds a plain text edit to one column of the cursor's current row and remembers that row's key
 * when it loads, so a save goes to the row the text came from.
 */
#include "masterdata/windows/MemoKotes.h"

#include "masterdata/Kurzor.h"
#include "masterdata/windows/AdatbazisMuvelet.h"
#include "platform/ui/Messages.h"

#include <QPlainTextEdit>

namespace masterdata::windows {

MemoKotes::MemoKotes(QPlainTextEdit* memo, Kurzor& kurzor, QString oszlop)
    : QObject(memo), m_memo(memo), m_kurzor(kurzor), m_oszlop(std::move(oszlop))
{
    // Save before load, because loading replaces the key and text that the save needs.
    connect(&m_kurzor, &Kurzor::aktualisValtozott, this, [this] {
        mentes();
        betoltes();
    });
    betoltes();
}

void MemoKotes::mentes()
{
    if (m_kulcs == 0 || !m_memo->document()->isModified())
        return;
    // Cleared before the check, so a refused text is not offered again on a later row change.
    m_memo->document()->setModified(false);
    const QVariantMap ertek{{m_oszlop, m_memo->toPlainText()}};
    if (const QString hiba = m_kurzor.mentesiHiba(ertek); !hiba.isEmpty()) {
        platform::ui::warning(hiba);
        return;
    }
    const qlonglong kulcs = m_kulcs;
    adatbazisMuvelet([&] { m_kurzor.modosit(kulcs, ertek); });
}

void MemoKotes::betoltes()
{
    m_kulcs = m_kurzor.id();
    m_memo->setPlainText(m_kurzor.ertek(m_oszlop).toString());
    m_memo->document()->setModified(false);
    // A key of 0 means there is no row, so the memo is disabled.
    m_memo->setEnabled(m_kulcs != 0);
}

} // namespace masterdata::windows
