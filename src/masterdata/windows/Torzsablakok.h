#pragma once

#include "kozos/AdozoValasz.h"
#include "masterdata/Torzsek.h"
#include "masterdata/windows/RegisterAblak.h"
#include "masterdata/windows/Valasztok.h"

#include <QPointer>

#include <functional>
#include <map>
#include <optional>

namespace masterdata::windows {

class KatalogusAblak;

/// A register opened from the main menu: the menu entry's key and the breadcrumb text
/// shown while it is open (none: nullptr).
struct MenuRegister {
    const char* kulcs;
    Torzs torzs;
    const char* darab;
};

/// Every register as the main menu opens it, from the register table.
QList<MenuRegister> menuRegiszterek();

/// The register windows, created once at start-up over the long-lived cursors and reused
/// for maintenance (opened from the main menu with its breadcrumb text) and as pickers.
class Torzsablakok {
public:
    Torzsablakok(Torzsek& torzsek, kozos::Beallitasok& beallitasok, kozos::Muveletsor& muveletsor,
                 RegisterAblak::Hangjelzo hang, QWidget* szulo = nullptr);
    ~Torzsablakok();
    Torzsablakok(const Torzsablakok&) = delete;
    Torzsablakok& operator=(const Torzsablakok&) = delete;

    RegisterAblak& ablak(Torzs torzs) { return *m_ablakok.at(torzs); }
    /// The parts and labour catalogue, with its typed picker answer.
    KatalogusAblak& katalogus();

    /// The tax authority's taxpayer query for the customer and supplier windows and dialogs.
    void adozoLekerdezo(const kozos::AdozoLekerdezo& lekerdezo);

    /// A register as the picker of an entry dialog.
    Valaszto valaszto(Torzs torzs);

    /// The VAT key register as the settings dialog's picker: the picked key's `kod`, or
    /// nothing when the user cancelled.
    std::function<std::optional<QString>(QWidget*)> afakulcsValaszto();

private:
    std::map<Torzs, QPointer<RegisterAblak>> m_ablakok;
};

} // namespace masterdata::windows
