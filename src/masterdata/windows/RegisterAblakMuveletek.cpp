/*
 * Carries out the register window's new, modify and delete commands, choosing by the descriptor's
 * family. Full registers go through the row flows with an entry dialog; other registers use an
 * insert dialog or the edit panel. Each flow may open a `Muveletsor::Belepes` named by the
 * descriptor, kept in a `std::optional` so that it lives until the flow returns. The dialog or
 * question runs over the window through `folotte`, and database changes go through
 * `adatbazisMuvelet`. The commands return the focus to the grid afterwards.
 */
#include "masterdata/windows/RegisterAblak.h"

#include "masterdata/windows/AdatbazisMuvelet.h"
#include "masterdata/windows/KurzorRacs.h"
#include "masterdata/windows/SzerkesztoPanel.h"
#include "masterdata/windows/KodlistaBevitel.h"
#include "platform/ui/Messages.h"

#include <optional>

// The data commands of the register window: new, modify and delete in each family.
namespace masterdata::windows {

// Full registers use the new-row flow. Otherwise an insert dialog is used when the descriptor
// names one, or else the empty edit panel; with none of these nothing happens.
void RegisterAblak::uj()
{
    if (m_leiro.csalad == Csalad::Teljes)
        ujSor();
    else if (m_leiro.beszuroDialogus)
        ujBeszuroval();
    else if (m_panel)
        m_panel->uj();
}

void RegisterAblak::javitas()
{
    // An empty cursor has no row to modify, so the command does nothing.
    if (m_kurzor.ures())
        return;
    if (m_leiro.csalad == Csalad::Teljes)
        sorJavitasa();
    else if (m_panel)
        m_panel->javitas(m_kurzor.id(), m_kurzor.sor(), m_leiro.javitasFokusz);
}

void RegisterAblak::torles()
{
    torlesKerdessel(m_leiro.torlesKerdes);
}

void RegisterAblak::torlesMenubol()
{
    // The menu may ask its own question; an empty menu text falls back to the button's question.
    torlesKerdessel(m_leiro.torlesKerdesMenu.isEmpty() ? m_leiro.torlesKerdes
                                                       : m_leiro.torlesKerdesMenu);
}

void RegisterAblak::torlesKerdessel(const QString& kerdes)
{
    sorTorlese(m_kurzor, kerdes);
    m_racs->setFocus();
}

bool RegisterAblak::sorTorlese(Kurzor& kurzor, const QString& kerdes)
{
    if (kurzor.ures())
        return false;
    // A refusal from the cursor is shown and stops the delete before any question is asked.
    if (const QString tilalom = kurzor.torlesTilalom(); !tilalom.isEmpty()) {
        platform::ui::warning(tilalom);
        return false;
    }
    if (m_leiro.csalad == Csalad::Teljes)
        adatmuvelet = QStringLiteral("DEL");
    // The row asked about is the one deleted, even if an activation moves the cursor.
    const qlonglong kulcs = kurzor.id();
    // Constructed only when the descriptor names a log for deletion, and alive until the return,
    // so it covers both the question and the delete.
    std::optional<kozos::Muveletsor::Belepes> sor;
    if (!m_leiro.torlesMuveletsor.isEmpty())
        sor.emplace(m_muveletsor, m_leiro.torlesMuveletsor);
    // The `&&` skips the delete when the user declines, so the answer is false then, and also when
    // the database operation fails.
    return folotte([&kerdes] { return platform::ui::askDestructive(kerdes); })
           && adatbazisMuvelet([&] { kurzor.torol(kulcs); });
}

void RegisterAblak::ujBeszuroval()
{
    std::optional<kozos::Muveletsor::Belepes> sor;
    if (!m_leiro.ujMuveletsor.isEmpty())
        sor.emplace(m_muveletsor, m_leiro.ujMuveletsor);
    folotte([this] { return KodlistaBevitel::beszuras(this, m_kurzor); });
    m_racs->setFocus();
}

UjSor RegisterAblak::ujSorErtekei()
{
    const Leiro& l = m_kurzor.leiro();
    // Without a descriptor callback the row gets a value-initialized `UjSor`.
    return l.ujSor ? l.ujSor(m_kurzor) : UjSor{};
}

void RegisterAblak::ujSor()
{
    ujSorFelvitele(m_kurzor, ujSorErtekei(), [this](SorSzerkesztes& sor) {
        return bevitel(QStringLiteral("INS"), sor);
    });
    m_racs->setFocus();
}

void RegisterAblak::sorJavitasa()
{
    sorModositasa(m_kurzor, [this](SorSzerkesztes& sor) {
        return bevitel(QStringLiteral("MOD"), sor);
    });
    m_racs->setFocus();
}

// The new row gets its code and defaults here, but is stored only when the entry dialog
// saves it.
bool RegisterAblak::ujSorFelvitele(Kurzor& kurzor, const UjSor& u, const Bevitel& dialogus)
{
    adatmuvelet = QStringLiteral("INS");
    // The message is shown before the refusal check, so it appears whether or not the row may be
    // added.
    if (!u.uzenet.isEmpty())
        platform::ui::warning(u.uzenet);
    if (!u.mehet)
        return false;
    std::optional<kozos::Muveletsor::Belepes> sor;
    if (!m_leiro.ujMuveletsor.isEmpty())
        sor.emplace(m_muveletsor, m_leiro.ujMuveletsor);
    SorSzerkesztes uj(kurzor, u.ertekek);
    const bool mentve = folotte([&] { return dialogus(uj); });
    // When the row was saved and stored, the cursor moves to its key. When it was cancelled,
    // `elvet` discards anything the dialog stored meanwhile.
    if (mentve && uj.tarolt())
        kurzor.ugrasKulcsra(uj.kulcs());
    else if (!mentve)
        adatbazisMuvelet([&] { uj.elvet(); });
    // Re-sorting on the main index happens in every outcome past the refusal check, including a
    // cancel.
    kurzor.rendez(kurzor.foindex());
    return mentve;
}

bool RegisterAblak::sorModositasa(Kurzor& kurzor, const Bevitel& dialogus)
{
    if (kurzor.ures())
        return false;
    adatmuvelet = QStringLiteral("MOD");
    std::optional<kozos::Muveletsor::Belepes> sor;
    if (!m_leiro.javitasMuveletsor.isEmpty())
        sor.emplace(m_muveletsor, m_leiro.javitasMuveletsor);
    // Read once the window has saved its memo on deactivation, so the dialog shows it.
    const qlonglong kulcs = kurzor.id();
    return folotte([&] {
        SorSzerkesztes aktualis(kurzor, kulcs);
        return dialogus(aktualis);
    });
}

bool RegisterAblak::bevitel(const QString&, SorSzerkesztes&)
{
    // Base registers have no entry dialog; answering false makes `ujSorFelvitele` discard the new
    // row.
    return false;
}

} // namespace masterdata::windows
