/*
 * Builds the customer entry dialog out of three group boxes and a button row, and checks its data
 * both when fields are left and before saving. Field buttons read the fields into the row with
 * kiolvas, let the partner rules work on that row, and show the result again with mutat. The town
 * and country pickers come in through Valasztok. Only an empty name stops a save; a bad check
 * digit or a partner rule message only produces a warning. The taxpayer query buttons follow
 * setAdozoLekerdezo, and they save the row before asking.
 */
#include "masterdata/windows/UgyfelBevitel.h"

#include "masterdata/Adoszam.h"
#include "masterdata/Adoszamosztalyozas.h"
#include "masterdata/PartnerSzabalyok.h"
#include "masterdata/UnioTagsag.h"
#include "masterdata/windows/AdatbazisMuvelet.h"
#include "masterdata/windows/AdozoLekerdezesGomb.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Messages.h"
#include "platform/ui/NumberValidator.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace masterdata::windows {

namespace {

using platform::u8;

// The texts the classification stores: the lists, the invoice data and the column's width
// all take them as they are.
const QStringList& kategoriak()
{
    using O = Adoszamosztalyozas;
    // Built once, on the first call.
    static const QStringList lista = {u8(O::kBJ), u8(O::kBM), u8(O::kKM), u8(O::kKJ), u8(O::kUJ)};
    return lista;
}

// A Hungarian number (eleven digits, dashes allowed) whose eighth digit does not check.
QString ellenorzoJegyHiba(const QString& adoszam)
{
    // Example: "12345676-2-13" loses its dashes and becomes 11 digits, which adoszam::ervenyes
    // then checks. Any text that is not 11 digits once the dashes are gone yields an empty error,
    // as does a number that passes.
    QString jegyek = adoszam.trimmed();
    jegyek.remove(QLatin1Char('-'));
    const bool magyar = jegyek.size() == 11
                        && std::all_of(jegyek.cbegin(), jegyek.cend(), [](QChar c) {
                               return c >= QLatin1Char('0') && c <= QLatin1Char('9');
                           });
    if (!magyar || adoszam::ervenyes(jegyek))
        return {};
    return u8("Az adószám ellenőrző jegye (8. jegy) hibás, az adószám érvénytelen: %1\r")
        .arg(u8(Adoszamosztalyozas::kIsmeretlen));
}

} // namespace

UgyfelBevitel::UgyfelBevitel(const Leiro& leiro, Valasztok valasztok, QWidget* parent)
    : BeviteliAblak(leiro, QStringLiteral("UgyfelBevitel"),
                    u8("Vásárló - beszállító ügyfél adatainak karbantartása"), parent),
      m_valasztok(std::move(valasztok))
{
    // The basic data goes on the left, the address parts above the tax panel on the right, and the
    // button row spans the bottom.
    auto* fo = new QVBoxLayout(this);
    auto* oszlopok = new QHBoxLayout;
    fo->addLayout(oszlopok);
    oszlopok->addWidget(alapadatok());
    auto* jobb = new QVBoxLayout;
    oszlopok->addLayout(jobb);
    jobb->addWidget(cimelemek());
    jobb->addWidget(adoPanel());
    fo->addWidget(gombsor());
}

QWidget* UgyfelBevitel::alapadatok()
{
    auto* doboz = new QGroupBox(this);
    auto* u = new QFormLayout(doboz);
    // The town button is passed as mezo's third argument so that it sits beside the postcode.
    auto* varos = gomb(QStringLiteral(">"), u8("Település választása"));
    connect(varos, &QPushButton::clicked, this, &UgyfelBevitel::varosValasztas);
    mezo(u, {QStringLiteral("KOD"), Fajta::Szoveg, {}, true});
    for (const char* o : {"NEV1", "NEV2"})
        mezo(u, {QString::fromLatin1(o)});
    mezo(u, {QStringLiteral("IRSZAM")}, varos);
    for (const char* o : {"VAROS", "CIM", "TELEFON", "TELEFON1", "EMAIL", "WEB", "PENZ_INTEZ",
                          "SZAMLASZAM"})
        mezo(u, {QString::fromLatin1(o)});
    // The discount percent is stored as text (an empty one becomes "0"), but only digits go in.
    auto* kedvezmeny = static_cast<QLineEdit*>(mezo(u, {QStringLiteral("KEDVEZMENY")}));
    kedvezmeny->setValidator(platform::ui::numberValidator(kedvezmeny, true));
    mezo(u, {QStringLiteral("FIZMOD"), Fajta::Lista, partner::fizetesiModok()});
    mezo(u, {QStringLiteral("ATUT_HAT"), Fajta::Egesz});
    mezo(u, {QStringLiteral("INFORMACIO"), Fajta::Memo});
    return doboz;
}

QWidget* UgyfelBevitel::cimelemek()
{
    auto* doboz = new QGroupBox(this);
    // Two columns of parts and the buttons side by side: one column made the dialog taller
    // than a 720-line screen.
    auto* u = new QVBoxLayout(doboz);
    auto* reszek = new QHBoxLayout;
    u->addLayout(reszek);
    // Two arrays of four field names, each of which becomes one form column placed side by side in
    // reszek.
    for (const auto& oszlop : {std::array{"R_KERULET", "R_CIMNEV", "R_JELLEG", "R_HAZSZAM"},
                               std::array{"R_EPULET", "R_LEPCSOHA", "R_SZINT", "R_AJTO"}}) {
        auto* f = new QFormLayout;
        reszek->addLayout(f);
        for (const char* o : oszlop)
            mezo(f, {QString::fromLatin1(o)});
    }
    auto* egyesit = gomb(u8("Címelemek egyesitése -> egysoros címbe"));
    auto* masol = gomb(u8("Cím másolása a NAV cimnév mezőbe"));
    egyesit->setObjectName(QStringLiteral("cimEgyesites"));
    masol->setObjectName(QStringLiteral("cimMasolas"));
    connect(egyesit, &QPushButton::clicked, this, &UgyfelBevitel::cimEgyesites);
    connect(masol, &QPushButton::clicked, this, &UgyfelBevitel::cimMasolas);
    auto* gombok = new QHBoxLayout;
    u->addLayout(gombok);
    gombok->addWidget(egyesit);
    gombok->addWidget(masol);
    return doboz;
}

QWidget* UgyfelBevitel::adoPanel()
{
    auto* doboz = new QGroupBox(this);
    auto* u = new QFormLayout(doboz);
    auto* eu = gomb(QStringLiteral(">"), u8("HU + az adószám első nyolc jegye"));
    auto* orszag = gomb(QStringLiteral(">"), u8("Ország választása"));
    connect(eu, &QPushButton::clicked, this, &UgyfelBevitel::euAdoszam);
    connect(orszag, &QPushButton::clicked, this, &UgyfelBevitel::orszagValasztas);
    // Both query buttons come from adozoGomb with distinct object names and captions that differ
    // only in spacing. The flag passed to adozoEllenorzes is what tells them apart.
    m_adozoGomb = windows::adozoGomb(u8("Adószám ell. ( NAV  )"),
                                     QStringLiteral("BitBtn_adoszam_navell"), this);
    m_csoportGomb = windows::adozoGomb(u8("Adószám ell. ( NAV )"),
                                       QStringLiteral("BitBtn_csop_adoszam_navell"), this);
    connect(m_adozoGomb, &QPushButton::clicked, this, [this] { adozoEllenorzes(false); });
    connect(m_csoportGomb, &QPushButton::clicked, this, [this] { adozoEllenorzes(true); });
    // The cast assumes mezo builds a QLineEdit for a plain field. The pointer is kept so that
    // editingFinished can be connected below.
    auto* adoszam = static_cast<QLineEdit*>(mezo(u, {QStringLiteral("ADOSZAM")}, m_adozoGomb));
    mezo(u, {QStringLiteral("euadoszam")}, eu);
    mezo(u, {QStringLiteral("kulfoldi_adoszam")});
    auto* csoportos = static_cast<QLineEdit*>(
        mezo(u, {QStringLiteral("csoportos_adoszam")}, m_csoportGomb));
    // The country's code and name share one caption.
    u->addRow(u8("Ország kódja és megevezése"),
              egySorban({szerkesztoKeszites({QStringLiteral("ORSZAGKOD")}), orszag,
                         szerkesztoKeszites({QStringLiteral("ORSZAGNEV")})}));
    mezo(u, {QStringLiteral("nav_kategoria"), Fajta::Lista, kategoriak()});
    mezo(u, {QStringLiteral("unios_tagallam"), Fajta::Jelolo});
    mezo(u, {QStringLiteral("maganszemely"), Fajta::Jelolo});
    mezo(u, {QStringLiteral("informacio_nav"), Fajta::Memo});
    // These checks run when the field loses focus or Enter is pressed, not on every keystroke.
    connect(adoszam, &QLineEdit::editingFinished, this, &UgyfelBevitel::adoszamElhagyasa);
    connect(csoportos, &QLineEdit::editingFinished, this, &UgyfelBevitel::csoportosElhagyasa);
    return doboz;
}

void UgyfelBevitel::megnyitaskor()
{
    // The cursor starts at the name rather than at the code.
    szerkeszto(QStringLiteral("NEV1"))->setFocus();
}

// The tax authority refuses an invoice to a customer without a name, so no such customer
// is stored, whichever button saves it.
bool UgyfelBevitel::vanNev()
{
    // A name made only of spaces counts as empty.
    if (!szoveg(QStringLiteral("NEV1")).trimmed().isEmpty())
        return true;
    platform::ui::warning(u8("Az ügyfél neve nem lehet üres: név nélküli vevőnek "
                             "kiállított számlát a NAV visszautasítja."));
    szerkeszto(QStringLiteral("NEV1"))->setFocus();
    return false;
}

bool UgyfelBevitel::mentesElott(SorSzerkesztes& sor)
{
    if (!vanNev())
        return false;
    // A bad check digit only produces a warning, and the save still goes ahead.
    if (const QString hiba = ellenorzoJegyHiba(sor.szoveg(QStringLiteral("ADOSZAM")));
        !hiba.isEmpty())
        platform::ui::warning(hiba);
    // Partner rule messages are shown but do not stop the save; only an empty name returns false.
    if (const QString figyelmeztetes = partner::vevoOkSzabalyok(sor); !figyelmeztetes.isEmpty())
        platform::ui::warning(figyelmeztetes);
    return true;
}

void UgyfelBevitel::varosValasztas()
{
    windows::varosValasztas(*this, m_valasztok.varosok);
}

void UgyfelBevitel::orszagValasztas()
{
    // Opens the country register on the exact code typed, or without positioning when the code is
    // empty.
    const QString kod = szoveg(QStringLiteral("ORSZAGKOD"));
    if (const auto v = m_valasztok.orszagok(kod, Nyitas::PontosKod)) {
        mutat(QStringLiteral("ORSZAGKOD"), v->kod);
        mutat(QStringLiteral("ORSZAGNEV"), v->mezo(QStringLiteral("nev")));
        // A uniotag value of "X" marks an EU member, and the check box is set to 1 or 0.
        mutat(QStringLiteral("unios_tagallam"),
              int(v->mezo(QStringLiteral("uniotag")).toString() == QLatin1String("X")));
    }
}

void UgyfelBevitel::euAdoszam()
{
    // If kiolvas fails or partner::euAdoszam declines, nothing is shown.
    if (kiolvas() && partner::euAdoszam(sor()))
        mutat(QStringLiteral("euadoszam"), sor().ertek(QStringLiteral("euadoszam")));
}

void UgyfelBevitel::cimEgyesites()
{
    // The row is read first, so the parts just typed go into the one-line address.
    if (kiolvas())
        mutat(QStringLiteral("CIM"), partner::egysorosCim(sor()));
}

void UgyfelBevitel::cimMasolas()
{
    if (!kiolvas())
        return;
    // cimMasolas changes R_CIMNEV in the row, and only that field is shown again.
    partner::cimMasolas(sor());
    mutat(QStringLiteral("R_CIMNEV"), sor().ertek(QStringLiteral("R_CIMNEV")));
}

void UgyfelBevitel::adoszamElhagyasa()
{
    const QString adoszam = szoveg(QStringLiteral("ADOSZAM"));
    // An empty tax number is neither checked nor allowed to touch the EU mark.
    if (adoszam.isEmpty())
        return;
    unioJeloles();
    // The layout check also receives the group number, and the check digit message is appended, so
    // both appear in one warning.
    const QString hibak =
        adoszam::adoszamell(adoszam, szoveg(QStringLiteral("csoportos_adoszam")))
        + ellenorzoJegyHiba(adoszam);
    if (!hibak.isEmpty())
        platform::ui::warning(hibak);
}

// A tax number makes no member state of a country outside the union: the country decides.
void UgyfelBevitel::unioJeloles()
{
    adatbazisMuvelet([&] {
        // The membership lookup runs inside adatbazisMuvelet, and the mark follows ORSZAGKOD
        // rather than the number.
        mutat(QStringLiteral("unios_tagallam"),
              int(unioTagallam(sor().kurzor().db(), szoveg(QStringLiteral("ORSZAGKOD")))));
    });
}

void UgyfelBevitel::csoportosElhagyasa()
{
    const QString csoportos = szoveg(QStringLiteral("csoportos_adoszam"));
    if (csoportos.isEmpty())
        return;
    // Leaving either tax number refreshes the EU mark from the country.
    unioJeloles();
    const QString hibak = adoszam::adoszamellCsoportos(szoveg(QStringLiteral("ADOSZAM")),
                                                        csoportos);
    if (!hibak.isEmpty())
        platform::ui::warning(hibak);
}

void UgyfelBevitel::setAdozoLekerdezo(kozos::AdozoLekerdezo lekerdezo)
{
    // An empty std::function disables both query buttons.
    m_adozoGomb->setEnabled(bool(lekerdezo));
    m_csoportGomb->setEnabled(bool(lekerdezo));
    m_adozo = std::move(lekerdezo);
}

// The answer is written on the stored row, so the row is saved first, as typed: OK's
// defaults and address warning belong to OK. A new customer saved here is removed again if
// the dialog is then cancelled.
void UgyfelBevitel::adozoEllenorzes(bool csoportos)
{
    // mentesSzabalyokNelkul saves without mentesElott's checks, so the name is checked here first.
    if (!vanNev() || !mentesSzabalyokNelkul())
        return;
    adozoLekerdezes(this, sor().kurzor(), Partner::Vevo, m_adozo, sor().kulcs(), csoportos);
    // The query wrote to the stored row, so the row is read again and betolt refills the dialog.
    sor().ujraolvas();
    betolt();
}

} // namespace masterdata::windows
