/*
 * Adapts the main window's registers, catalogue and dialogs into the callables that document
 * windows and lists use. A register picker records the cursor's record id before opening and jumps
 * back to it when the pick is cancelled. Catalogue pickers first position the catalogue on a code
 * and then ask for a choice. Date ranges come from one shared dialog owned by the main window, and
 * previews are parented to whatever modal window is in front.
 */
#include "app/windows/MenuValasztok.h"

#include "app/windows/Fooldal.h"
#include "kozos/windows/DatumtartomanyAblak.h"
#include "masterdata/windows/KatalogusAblak.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ReportPreview.h"

#include <QApplication>
#include <QFileDialog>

namespace app {

using masterdata::Torzs;
using masterdata::windows::Nyitas;

RegiszterValaszto visszaalloValaszto(Fooldal& f, Torzs torzs, Nyitas nyitas)
{
    // The main window is captured by reference and must outlive the picker; the register and
    // opening mode are captured by value.
    return [&f, torzs, nyitas](const QString& kod) {
        masterdata::Kurzor& k = f.torzsek().kurzor(torzs);
        const qlonglong jel = k.id();
        auto v = f.torzsablakok().valaszto(torzs)(kod, nyitas);
        // An id of 0 means no record to return to. Example: cursor on id 42, pick cancelled, so
        // ugrasKulcsra(42); an accepted pick leaves the cursor where the picker put it.
        if (!v && jel != 0)
            k.ugrasKulcsra(jel);
        return v;
    };
}

masterdata::KatalogusValasz katalogusValasz(Fooldal& f, const QString& kod, bool munka)
{
    masterdata::windows::KatalogusAblak& k = f.torzsablakok().katalogus();
    // An empty code leaves the catalogue where it stands; munka selects whether the labour table
    // or the parts cursor is searched on KOD.
    if (!kod.isEmpty())
        (munka ? k.munkak() : k.kurzor()).keres(QStringLiteral("KOD"), kod);
    return k.valasztas();
}

std::optional<masterdata::KatalogusValasz> katalogusValasztas(Fooldal& f, const QString& kod,
                                                              bool munka)
{
    masterdata::KatalogusValasz v = katalogusValasz(f, kod, munka);
    // Either sign counts as cancelled: the answer was not accepted, or its letters equal the
    // kMegszakitva marker.
    if (!v.valasz.elfogadva || v.valasz.betuk == QLatin1String(masterdata::Valasz::kMegszakitva))
        return std::nullopt;
    return v;
}

documents::windows::BizonylatValasztok bizonylatValasztok(Fooldal& f)
{
    documents::windows::BizonylatValasztok s;
    s.szallito = visszaalloValaszto(f, Torzs::Eladok);
    s.vevo = visszaalloValaszto(f, Torzs::Ugyfelek);
    s.jarmu = visszaalloValaszto(f, Torzs::Autok);
    s.dolgozo = visszaalloValaszto(f, Torzs::Dolgozok);
    // Unlike the others, this picker opens with KodEleje and does not restore the register on
    // cancel; the picker object is captured by value when bizonylatValasztok runs.
    s.vtsz = [v = f.torzsablakok().valaszto(Torzs::Itjsztj)](const QString& kod) {
        return v(kod, Nyitas::KodEleje);
    };
    s.katalogus = [&f](const QString& kod, bool munka) {
        return katalogusValasztas(f, kod, munka);
    };
    s.aktualisPartner = [&f](bool szallito) {
        return f.torzsek().kurzor(szallito ? Torzs::Eladok : Torzs::Ugyfelek).kod();
    };
    s.aktualisDolgozo = [&f] { return f.torzsek().kurzor(Torzs::Dolgozok).kod(); };
    // Only runs the dialog; callers read the dates from it afterwards.
    s.idoszak = [&f] { datumtartomany(f); };
    s.kepFajl = [&f](const QString& eddigi) {
        return QFileDialog::getOpenFileName(
            &f, QStringLiteral("Kép csatolása"), eddigi,
            QStringLiteral("All (*.gif *.bmp *.ico *.emf *.wmf);;GIF (*.gif);;BMP (*.bmp);;"
                           "ICO (*.ico);;EMF (*.emf);;WMF (*.wmf)"));
    };
    return s;
}

kozos::DatumtartomanyAblak& datumtartomany(Fooldal& f)
{
    kozos::DatumtartomanyAblak* d = f.datumtolig();
    // The dialog's result is ignored: accepted or cancelled, callers read whatever dates it shows.
    d->exec();
    return *d;
}

void listaElonezet(Fooldal& f, platform::report::Document doc, const QString& nagyitas)
{
    if (doc.pageCount() == 0) {
        platform::ui::info(QStringLiteral("Nincs a listára kerülő tétel."));
        return;
    }
    // Parenting to the active modal widget keeps the preview above an open dialog; with none open,
    // the main window is the parent.
    QWidget* szulo = QApplication::activeModalWidget();
    platform::ui::ReportPreview::preview(std::move(doc), nagyitas, szulo ? szulo : &f);
}

} // namespace app
