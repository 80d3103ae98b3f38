/*
 * Builds the supplier entry dialog: the basic data form on the left, and the tax and bank groups
 * stacked on the right, with two tax-number checks. Each check first saves the row through mentes,
 * then works on the stored key, rereads the row and shows it back in the editors. The NAV query
 * button stays disabled until setAdozoLekerdezo hands over a query.
 */
#include "masterdata/windows/EladoBevitel.h"

#include "masterdata/Adoszamosztalyozas.h"
#include "masterdata/PartnerSzabalyok.h"
#include "masterdata/windows/AdatbazisMuvelet.h"
#include "masterdata/windows/AdozoLekerdezesGomb.h"
#include "platform/text/Utf8.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace masterdata::windows {

namespace {

using platform::u8;

} // namespace

EladoBevitel::EladoBevitel(const Leiro& leiro, Valaszto varosok, QWidget* parent)
    : BeviteliAblak(leiro, QStringLiteral("EladoBevitel"),
                    u8("Szállitó ügyfél adatainak karbantartása"), parent),
      m_varosok(std::move(varosok))
{
    auto* fo = new QVBoxLayout(this);
    auto* oszlopok = new QHBoxLayout;
    fo->addLayout(oszlopok);

    auto* alap = new QGroupBox(this);
    auto* u = new QFormLayout(alap);
    // The ">" button next to IRSZAM opens the settlement picker through varosValasztas.
    auto* varos = gomb(QStringLiteral(">"), u8("Település választása"));
    connect(varos, &QPushButton::clicked, this, &EladoBevitel::varosValasztas);
    // The code is read-only and is never read back into the row.
    mezo(u, {QStringLiteral("KOD"), Fajta::Szoveg, {}, true});
    for (const char* o : {"NEV1", "NEV2"})
        mezo(u, {QString::fromLatin1(o)});
    mezo(u, {QStringLiteral("IRSZAM")}, varos);
    for (const char* o : {"VAROS", "CIM", "TELEFON", "TELEFAX", "TELEFON2", "MAIL", "WEBSITE"})
        mezo(u, {QString::fromLatin1(o)});
    // The bank and contact rows stand in the right column: in one column the dialog was taller
    // than a 720-line screen. Made here, they keep their place in the Enter order.
    auto* bank = new QGroupBox(this);
    auto* b = new QFormLayout(bank);
    for (const char* o : {"PENZ_INTEZ", "SZAMLASZAM", "PENZINTEZ1", "SZAMLASZ1"})
        mezo(b, {QString::fromLatin1(o)});
    mezo(u, {QStringLiteral("FIZMOD"), Fajta::Lista, partner::fizetesiModok()});
    mezo(u, {QStringLiteral("ATUT_HAT"), Fajta::Egesz});
    mezo(u, {QStringLiteral("INFORMACIO"), Fajta::Memo});
    oszlopok->addWidget(alap);

    auto* ado = new QGroupBox(this);
    auto* a = new QFormLayout(ado);
    // Its long captions go above their fields rather than widen the dialog past the screen.
    a->setRowWrapPolicy(QFormLayout::WrapLongRows);
    auto* ellenorzes = gomb(u8("Adószám ellenőrzés"));
    ellenorzes->setObjectName(QStringLiteral("adoszamEllenorzes"));
    connect(ellenorzes, &QPushButton::clicked, this, &EladoBevitel::adoszamEllenorzes);
    m_adozoGomb = windows::adozoGomb(u8("Adószám ellenörzése ( NAV adatbázisban )"),
                                     QStringLiteral("BitBtn_adoszam_navell"), this);
    connect(m_adozoGomb, &QPushButton::clicked, this, &EladoBevitel::adozoEllenorzes);
    mezo(a, {QStringLiteral("ADOSZAM")});
    a->addRow(ellenorzes);
    a->addRow(m_adozoGomb);
    // The valid mark is editable, while the date of the last check is read-only and is only shown.
    mezo(a, {QStringLiteral("adoszama_ervenyes"), Fajta::Jelolo});
    mezo(a, {QStringLiteral("ut_adoszam_ell_datuma"), Fajta::Datum, {}, true});
    // An editable list of category captions, so a category that is not listed can still be typed.
    mezo(a, {QStringLiteral("nav_kategoria"), Fajta::Lista,
             {u8("BK Belföldi cég,válalkozás"), u8("BM Belföldi magánszemély"),
              u8("UB Uniós cégh, vállalkozás"), u8("UK Unión kivüli vásárló")}});
    mezo(a, {QStringLiteral("informacio_nav"), Fajta::Memo});
    auto* jobb = new QVBoxLayout;
    jobb->addWidget(ado);
    jobb->addWidget(bank);
    jobb->addStretch(1);
    oszlopok->addLayout(jobb);
    fo->addWidget(gombsor());
}

void EladoBevitel::megnyitaskor()
{
    // The focus always goes to NEV1, for new and existing suppliers alike, since KOD cannot be
    // edited.
    szerkeszto(QStringLiteral("NEV1"))->setFocus();
}

void EladoBevitel::varosValasztas()
{
    windows::varosValasztas(*this, m_varosok);
}

// The classification works on the stored row, so the row is saved first; a new supplier
// saved here is removed again if the dialog is then cancelled.
void EladoBevitel::adoszamEllenorzes()
{
    // A failed save has already shown its reason, so the check is not run.
    if (!mentes())
        return;
    Adoszamosztalyozas osztalyozas(sor().kurzor(), Partner::Szallito);
    // A database error here is shown by adatbazisMuvelet, and the row is still reread and shown.
    adatbazisMuvelet([&] { osztalyozas.osztalyoz(sor().kulcs()); });
    sor().ujraolvas();
    betolt();
}

void EladoBevitel::setAdozoLekerdezo(kozos::AdozoLekerdezo lekerdezo)
{
    // The button is enabled exactly when the query callable is non-empty; an empty query disables
    // it again.
    m_adozoGomb->setEnabled(bool(lekerdezo));
    m_adozo = std::move(lekerdezo);
}

void EladoBevitel::adozoEllenorzes()
{
    // The save goes through the dialog's OK rules, as mentes does, before the stored row is
    // queried.
    if (!mentes())
        return;
    adozoLekerdezes(this, sor().kurzor(), Partner::Szallito, m_adozo, sor().kulcs());
    // Rereading and then calling betolt shows the stored check results in the editors. The editors
    // had just been saved, so nothing typed is lost.
    sor().ujraolvas();
    betolt();
}

} // namespace masterdata::windows
