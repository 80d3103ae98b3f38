// The operations of the invoice list window: each reads the current invoice, calls the
// logic and shows the list again.
#include "invoicing/windows/SzamlaListaAblak.h"

#include "platform/ui/Messages.h"
#include "platform/ui/ReportPreview.h"
#include "invoicing/SzamlaNyomtatvany.h"
#include "invoicing/SzamlaStorno.h"
#include "invoicing/windows/SzamlaSzerkesztoAblak.h"
#include "invoicing/windows/SztornoAblak.h"
#include "kozos/TablazatExport.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>

namespace invoicing::windows {

// The editor window lives only inside the block, so it is destroyed before the list reads the
// editor's outcome.
void SzamlaListaAblak::szerkesztes(std::unique_ptr<SzamlaSzerkeszto> szerkeszto)
{
    // A null editor means the list offered none, for example when there is no invoice to open;
    // nothing is shown or refreshed.
    if (!szerkeszto)
        return;
    {
        SzamlaSzerkesztoAblak ablak(*szerkeszto, m_valasztok, this);
        ablak.exec();
    }
    // After the dialog closes, the list takes over the editor's result. Then the grids, the item
    // lines and the note move to the current invoice.
    m_lista.szerkesztesUtan(*szerkeszto);
    aktualisValtozott();
    // as the window's activation does, whether or not the window system reports one
    aktivalas();
}

void SzamlaListaAblak::uj()
{
    szurokKi();
    szerkesztes(m_lista.uj());
}

void SzamlaListaAblak::ujMasolva()
{
    szurokKi();
    szerkesztes(m_lista.ujMasolva());
}

void SzamlaListaAblak::javitas()
{
    szurokKi();
    // A storno invoice that can still be modified goes to the storno dialog and never to the item
    // editor. Every other invoice goes to the editor, which may be null, and then nothing opens.
    if (const auto fej = m_lista.aktualis(); fej && SzamlaStorno::modosithatoSztorno(*fej)) {
        sztornoModositas(*fej);
        return;
    }
    szerkesztes(m_lista.modositas());
}

void SzamlaListaAblak::sztorno()
{
    szurokKi();
    const auto fej = m_lista.aktualis();
    if (!fej)
        return;
    SzamlaStorno storno(m_db, m_b, m_csalad);
    // An empty result means the invoice cannot be stornoed, and nothing is asked or saved.
    const auto s = storno.sztorno(*fej);
    if (!s)
        return;
    // A new storno passes no neighbouring header, while a modified one passes its own header.
    m_lista.szomszedDatumok({});
    const auto datum = SztornoAblak::ask(*s, this);
    // Cancelling the date dialog saves nothing, but the rows are still re-read below.
    const auto mentett = datum ? storno.mentes(*s, *datum) : std::nullopt;
    m_lista.fejek().frissit();
    // Only a saved storno moves the cursor, to the new document by its id.
    if (mentett)
        m_lista.fejek().ugrasKulcsra(mentett->id);
    aktualisValtozott();
}

void SzamlaListaAblak::sztornoModositas(const SzamlaFej& fej)
{
    SzamlaStorno storno(m_db, m_b, m_csalad);
    const auto s = storno.modositas(fej);
    m_lista.szomszedDatumok(fej);
    // The modification is saved only when the dialog returns a date.
    if (const auto datum = SztornoAblak::ask(s, this))
        storno.mentes(s, *datum);
    m_lista.fejek().frissit();
    aktualisValtozott();
}

void SzamlaListaAblak::lezaras()
{
    // On an empty list there is no current id, so nothing is sent.
    if (m_lista.fejek().ures())
        return;
    // The NAV operations act on the current header's id. The rows are then re-read so the status
    // columns show the outcome.
    m_nav.lezaras(m_lista.fejek().id());
    m_lista.fejek().frissit();
    aktualisValtozott();
}

void SzamlaListaAblak::sajatDontesuBekuldes()
{
    if (m_lista.fejek().ures())
        return;
    m_nav.sajatDontesuBekuldes(m_lista.fejek().id());
    m_lista.fejek().frissit();
    aktualisValtozott();
}

void SzamlaListaAblak::statuszLekerdezes()
{
    if (m_lista.fejek().ures())
        return;
    m_nav.statuszLekerdezes(m_lista.fejek().id());
    m_lista.fejek().frissit();
    aktualisValtozott();
}

void SzamlaListaAblak::duplaBekuldesJavitas()
{
    if (m_lista.fejek().ures())
        return;
    m_nav.duplaBekuldesJavitas(m_lista.fejek().id());
    m_lista.fejek().frissit();
    aktualisValtozott();
}

void SzamlaListaAblak::keszletJellegValtas()
{
    // The window is redrawn only when the list reports that the stock mode changed.
    if (m_lista.keszletJellegValtas())
        aktualisValtozott();
}

void SzamlaListaAblak::megjegyzesMentes()
{
    if (m_lista.megjegyzes(m_megjegyzes->toPlainText()))
        aktualisValtozott();
}

void SzamlaListaAblak::fizetve()
{
    // A family without a paid-date edit is marked paid at once. With the edit open, the button
    // confirms the date; otherwise it opens the edit preset to the list's paid day.
    if (!m_fizetve) {
        m_lista.fizetve();
        aktualisValtozott();
        return;
    }
    if (m_fizetve->isVisible()) {
        fizetesDatumBeiras();
        return;
    }
    m_fizetve->setDatum(m_lista.fizetesNapja());
    m_fizetve->show();
    m_fizetve->setFocus();
}

void SzamlaListaAblak::fizetesDatumBeiras()
{
    // hiding the edit leaves it once more: that second call finds it closed
    if (!m_fizetve || !m_fizetve->isVisible())
        return;
    m_fizetve->hide();
    m_lista.fizetve(m_fizetve->datum());
    aktualisValtozott();
}

void SzamlaListaAblak::nyomtatas(int peldany)
{
    // Without a print layout nothing is printed; peldany is handed to the list as the copy count.
    if (!m_nyomtato)
        return;
    m_lista.nyomtatas(peldany, m_nyomtato);
    aktualisValtozott();
}

void SzamlaListaAblak::kenyszeritettNyomtatas()
{
    if (m_nyomtato && m_lista.kenyszeritettNyomtatas(m_nyomtato))
        aktualisValtozott();
}

void SzamlaListaAblak::elonezet()
{
    const auto fej = m_lista.aktualis();
    // The preview needs a print layout and a current invoice, while the cash voucher below needs
    // only the invoice.
    if (!m_nyomtato || !fej)
        return;
    SzamlaNyomtatas nyomtatas(m_db, m_b);
    if (const auto d = nyomtatas.keszit(m_csalad, fej->id, SzamlaNyomtatvany::Mod::Elonezet))
        mutatas(*d);
}

void SzamlaListaAblak::penztarbizonylat()
{
    const auto fej = m_lista.aktualis();
    if (!fej)
        return;
    SzamlaNyomtatas nyomtatas(m_db, m_b);
    if (const auto d = nyomtatas.penztarbizonylat(m_csalad, fej->id))
        mutatas(*d);
}

void SzamlaListaAblak::mutatas(const platform::report::Document& dokumentum)
{
    // A set viewer, such as a test's, replaces the preview window, which opens at the zoom stored
    // in the settings.
    if (m_elonezo)
        m_elonezo(dokumentum);
    else
        platform::ui::ReportPreview::preview(dokumentum, m_b.elonezet_nagyitas, this);
}

void SzamlaListaAblak::aktivTablazatExport()
{
    QTableView* r = aktivRacs();
    if (!r)
        return;
    // An empty path means the file dialog was cancelled.
    const QString utvonal = m_fajlValaszto(QStringLiteral("szamlak.xlsx"));
    if (utvonal.isEmpty())
        return;
    QString hiba;
    if (!kozos::TablazatExport::modell(*r->model(), utvonal, &hiba))
        platform::ui::error(hiba);
}

void SzamlaListaAblak::fejsorExport()
{
    const QString utvonal = m_fajlValaszto(m_csalad.fejTabla + QStringLiteral(".xlsx"));
    if (utvonal.isEmpty())
        return;
    QString hiba;
    if (!m_lista.fejsorExport(utvonal, &hiba))
        platform::ui::error(hiba);
}

void SzamlaListaAblak::kilepes()
{
    // On accept, the search box is left holding the current invoice's code; cancelling at 430
    // writes a fixed marker there instead.
    m_betuk->setText(m_lista.fejek().kod());
    accept();
}

void SzamlaListaAblak::megse()
{
    m_betuk->setText(QStringLiteral("xxx"));
    reject();
}

} // namespace invoicing::windows
