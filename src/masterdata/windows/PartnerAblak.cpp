/*
 * Specialises RegisterAblak for customers and suppliers, chosen by the Partner kind. The
 * constructor picks the entry dialog and adds a bottom strip with the NAV info memo and three
 * taxpayer buttons. For customers it also adds a help tab and the print action of Listázás. The
 * row actions return early on an empty cursor, run their database step through adatbazisMuvelet,
 * and give the focus back to the grid. Printing goes through folotte, which deactivates the
 * register around the preview.
 */
#include "masterdata/windows/PartnerAblak.h"

#include "masterdata/Adoszamosztalyozas.h"
#include "masterdata/UgyfelLista.h"
#include "masterdata/windows/AdatbazisMuvelet.h"
#include "masterdata/windows/AdozoLekerdezesGomb.h"
#include "masterdata/windows/KezeloOszlop.h"
#include "masterdata/windows/KurzorRacs.h"
#include "masterdata/windows/MemoKotes.h"
#include "masterdata/windows/EladoBevitel.h"
#include "masterdata/windows/UgyfelSugo.h"
#include "platform/ui/ReportPreview.h"
#include "kozos/windows/VarakozasAblak.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Messages.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace masterdata::windows {

namespace {
using platform::u8;
} // namespace

PartnerAblak::PartnerAblak(Partner fajta, Kurzor& kurzor, AblakLeiro leiro,
                           UgyfelBevitel::Valasztok valasztok, kozos::Beallitasok& beallitasok,
                           kozos::Muveletsor& muveletsor, Hangjelzo hang, QWidget* parent)
    : RegisterAblak(kurzor, std::move(leiro), beallitasok, muveletsor, std::move(hang), parent),
      m_fajta(fajta)
{
    // Only one of the two typed dialog pointers is set, and the other stays null, which
    // setAdozoLekerdezo tests. Suppliers get only the towns picker.
    if (fajta == Partner::Vevo)
        m_dialogus = m_ugyfelDialogus =
            new UgyfelBevitel(kurzor.leiro(), std::move(valasztok), this);
    else
        m_dialogus = m_eladoDialogus =
            new EladoBevitel(kurzor.leiro(), std::move(valasztok.varosok), this);
    alsoGombok();
    m_listazas = new QPushButton(u8("Listázás"), this);
    m_listazas->setObjectName(QStringLiteral("listazas"));
    m_listazas->setAutoDefault(false);
    // The button is added for both kinds but connected below only for customers.
    kezelo()->tobbiGomb->addWidget(m_listazas);
    // The suppliers' button prints nothing.
    if (fajta != Partner::Vevo)
        return;
    sugoLap();
    connect(m_listazas, &QPushButton::clicked, this, [this] { listazas(u8("Nyomtatás")); });
}

// The grid menu's "Nyomtatás" (customers only: the suppliers' entry has no action).
void PartnerAblak::nyomtatas()
{
    listazas(u8("Ügyféllista "));
}

void PartnerAblak::alsoGombok()
{
    alsoSav()->addWidget(new QLabel(u8("Sávval jelölt ügyfél NAV -adószám  informácó:"), this));
    auto* navInfo = new QPlainTextEdit(this);
    navInfo->setObjectName(QStringLiteral("DBM_nav_info"));
    navInfo->setMaximumHeight(60);
    alsoSav()->addWidget(navInfo);
    // The memo writes its text into the current row's informacio_nav column on a row change and
    // whenever mentes is called.
    m_navInfo = new MemoKotes(navInfo, kurzor(), QStringLiteral("informacio_nav"));

    auto* sor = new QHBoxLayout;
    m_osztalyozas = new QPushButton(u8("Belföldi adószám formai ellenörzése"), this);
    m_osztalyozas->setObjectName(QStringLiteral("BitBadoszamell"));
    m_mind = new QPushButton(u8("Mind ->"), this);
    m_mind->setObjectName(QStringLiteral("BitBtn_mind"));
    m_mind->setToolTip(u8("Teljes ügyféltörzs adószámának formai elleörzése"));
    m_adozoGomb = windows::adozoGomb(
        u8("Belföldi helyes adószám érvényességének ellenörzés a NAV adatbázisában "),
        QStringLiteral("BitBtn_adoszam_navell"), this);
    for (QPushButton* b : {m_osztalyozas, m_mind, m_adozoGomb}) {
        // Not auto-default, so Enter in the window does not press them.
        b->setAutoDefault(false);
        sor->addWidget(b);
    }
    sor->addStretch();
    alsoSav()->addLayout(sor);
    connect(m_osztalyozas, &QPushButton::clicked, this, &PartnerAblak::osztalyozas);
    connect(m_mind, &QPushButton::clicked, this, &PartnerAblak::mindOsztalyozasa);
    connect(m_adozoGomb, &QPushButton::clicked, this, &PartnerAblak::adozoEllenorzes);
}

void PartnerAblak::setAdozoLekerdezo(kozos::AdozoLekerdezo lekerdezo)
{
    // Enabled only for a non-empty query function. The dialogs get their copies before the member
    // takes it by move.
    m_adozoGomb->setEnabled(bool(lekerdezo));
    if (m_ugyfelDialogus)
        m_ugyfelDialogus->setAdozoLekerdezo(lekerdezo);
    if (m_eladoDialogus)
        m_eladoDialogus->setAdozoLekerdezo(lekerdezo);
    m_adozo = std::move(lekerdezo);
}

void PartnerAblak::adozoEllenorzes()
{
    if (kurzor().ures())
        return;
    // Pending memo text is written before the query works on the same row.
    m_navInfo->mentes();
    adozoLekerdezes(this, kurzor(), m_fajta, m_adozo, kurzor().id());
    racs()->setFocus();
}

void PartnerAblak::sugoLap()
{
    auto* sugo = new QTextBrowser(lapok());
    sugo->setObjectName(QStringLiteral("sugo"));
    sugo->setHtml(ugyfelSugo());
    lapok()->addTab(sugo, u8("Segítség"));
}

void PartnerAblak::deaktivalas()
{
    // Saved before the base step reorders a full register's cursor.
    m_navInfo->mentes();
    RegisterAblak::deaktivalas();
}

bool PartnerAblak::bevitel(const QString& muvelet, SorSzerkesztes& sor)
{
    return m_dialogus->szerkeszt(muvelet, sor);
}

void PartnerAblak::osztalyozas()
{
    if (kurzor().ures())
        return;
    Adoszamosztalyozas o(kurzor(), m_fajta);
    // Classifies only the current row, by its id.
    adatbazisMuvelet([&] { o.osztalyoz(kurzor().id()); });
    racs()->setFocus();
}

void PartnerAblak::mindOsztalyozasa()
{
    kozos::VarakozasAblak varakozas(this);
    Adoszamosztalyozas o(kurzor(), m_fajta);
    const bool kesz = adatbazisMuvelet([&] {
        // An empty progress text hides the wait window; any other text shows it with that text.
        o.mind([&varakozas](const QString& szoveg) {
            if (szoveg.isEmpty()) {
                varakozas.hide();
                return;
            }
            varakozas.show();
            varakozas.allapot(szoveg);
        });
    });
    // Hidden again whatever the outcome. The completion message follows only success.
    varakozas.hide();
    if (kesz)
        platform::ui::info(u8(Adoszamosztalyozas::kBefejezodott));
}

void PartnerAblak::listazas(const QString& muveletsorDarab)
{
    // The layout follows the order in force now, before the preview takes the activation.
    const auto rendezes = UgyfelLista::rendezes(kurzor().foindex());
    // The breadcrumb keeps this text after the preview; the main menu restores its own.
    m_muveletsor.beallit(muveletsorDarab);
    // folotte first deactivates, which switches a full register's cursor to foindex 1. Because
    // rendezes was taken earlier, a name order chosen with foindex 2 still holds. The window is
    // activated again after the preview.
    folotte([&] {
        // Built from the cursor's database and the settings and previewed at the settings' zoom.
        // The lambda always reports true.
        const UgyfelLista lista(kurzor().db(), m_b, rendezes);
        platform::ui::ReportPreview::preview(lista.keszit(), m_b.elonezet_nagyitas, this);
        return true;
    });
}

} // namespace masterdata::windows
