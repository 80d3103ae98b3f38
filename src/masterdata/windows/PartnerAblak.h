#pragma once

#include "kozos/AdozoValasz.h"
#include "masterdata/Partner.h"
#include "masterdata/windows/RegisterAblak.h"
#include "masterdata/windows/UgyfelBevitel.h"

class QPushButton;

namespace masterdata::windows {

class EladoBevitel;
class MemoKotes;

/// The customer (`Tfugyfelek`) and supplier (`Teladok`) windows: a full register with the
/// entry dialog of its kind, the taxpayer classification of one row and of every row in
/// view, and for customers the help page and the printed list.
class PartnerAblak : public RegisterAblak {
    Q_OBJECT
public:
    /// `valasztok`: the pickers of the entry dialog (suppliers pick only towns).
    PartnerAblak(Partner fajta, Kurzor& kurzor, AblakLeiro leiro,
                 UgyfelBevitel::Valasztok valasztok, kozos::Beallitasok& beallitasok,
                 kozos::Muveletsor& muveletsor, Hangjelzo hang, QWidget* parent = nullptr);

    BeviteliAblak* dialogus() const { return m_dialogus; }
    QPushButton* osztalyozasGomb() const { return m_osztalyozas; }
    QPushButton* mindGomb() const { return m_mind; }
    /// "Listázás": prints the customer list; the suppliers' has no action.
    QPushButton* listazasGomb() const { return m_listazas; }
    QPushButton* adozoGomb() const { return m_adozoGomb; }

    /// The tax authority's taxpayer query, for this window and its entry dialog; its buttons
    /// work once it is given.
    void setAdozoLekerdezo(kozos::AdozoLekerdezo lekerdezo);
    /// "Belföldi helyes adószám érvényességének ellenörzés a NAV adatbázisában ": the
    /// taxpayer query of the current row.
    void adozoEllenorzes();

    /// "Belföldi adószám formai ellenörzése": classifies the current row.
    void osztalyozas();
    /// "Mind ->": classifies every row in view, showing each in the please-wait window.
    void mindOsztalyozasa();
    /// Previews the customer list in the order of the register (`foindex` 1: by code,
    /// otherwise by name), showing this text in the breadcrumb.
    void listazas(const QString& muveletsorDarab);

protected:
    bool bevitel(const QString& muvelet, SorSzerkesztes& sor) override;
    void deaktivalas() override;
    void nyomtatas() override;

private:
    void alsoGombok();
    void sugoLap();

    Partner m_fajta;
    BeviteliAblak* m_dialogus = nullptr;
    UgyfelBevitel* m_ugyfelDialogus = nullptr;
    EladoBevitel* m_eladoDialogus = nullptr;
    kozos::AdozoLekerdezo m_adozo;
    QPushButton* m_adozoGomb = nullptr;
    MemoKotes* m_navInfo = nullptr;
    QPushButton* m_osztalyozas = nullptr;
    QPushButton* m_mind = nullptr;
    QPushButton* m_listazas = nullptr;
};

} // namespace masterdata::windows
