#pragma once

#include <QDate>
#include <QString>

#include <functional>

namespace kozos {

struct InternetAllapot;

/// The shared globals of the main window's unit: the settings loaded at start-up from
/// `system`, `system1` and `system_plus`, the values fixed at start-up and the run-time flags.
/// One object lives for the run; windows hand it to the logic units they create.
struct Beallitasok {
    // fixed at start-up
    QString munkakonyvtar;
    bool nav_teszt = true;
    QString raktar_kod = QStringLiteral("00001");
    QString elonezet_nagyitas = QStringLiteral("fit");
    QString pdf_megjelenito;
    QString sajat_orszagkod = QStringLiteral("HU");
    QString sajat_orszagnev = QStringLiteral("Hungary");
    int nav_ertekhatar = 100000;
    QDate nav_kotelezettseg_kezdete = QDate(2020, 7, 1);
    QString nav_szoftver_azonosito;
    QString nav_szoftver_nev;
    QString nav_szoftver_verzio = QStringLiteral("3.0.0");
    QString lekerdezett_adoszam;
    QString program_nev;
    QString program_valtozat;
    QString program_sor;
    bool kell_kedvezmeny = false;
    bool ketsoros_rejtes = true;
    bool nyomtatasi_kep_belf = false;
    bool nyomtatasi_kep = false;

    // company data (`system`)
    QString aktiv_ev;
    int aktiv_ev_szam = 0;
    QString sajat_nev;
    QString sajat_nev2;
    QString sajat_adoszam;
    QString sajat_euadoszam;
    QString sajat_irszam;
    QString sajat_irszam_varos;
    QString sajat_cim;
    QString sajat_bankszamla;
    QString sajat_deviza_bank;
    QString sajat_iban;
    QString sajat_swift;
    QString sajat_email;
    QString sajat_web;
    QString sajat_telefon;
    QString cegjegyzekszam;
    QString nyilvantartasi_szam;
    bool sajat_kisadozo = false;
    bool sajat_vallalkozo = false;
    QString telephely_kod;
    QString telephely_szoveg;
    QString telephely_azon;

    // print settings and texts (`system`)
    QString alairas_szoveg;
    bool kell_logo = false;
    int ikon_x_meret = 0;
    int ikon_y_meret = 0;
    int szamla_peldanyszam = 0;
    bool leporello_jelzo = false;
    bool kell_keses_szoveg = false;
    QString kesesi_szoveg;
    bool kell_szamlaszoveg = false;
    QString altalanos_szoveg;
    QString fad_torvenyi_szoveg;
    bool grafikus_szamla = false;
    bool ketsoros_szamla = false;
    bool hosszu_nevu_szamla = false;
    bool vonalkod_kereses = false;
    bool nincs_negativ_keszlet = false;
    double ar_szorzo = 0;
    bool mlap_auto_azonosito = false;
    QString mlap_szoveg1;
    QString mlap_szoveg2;
    /// The seller whose tax number this is keeps the work sheet's built-in data-protection
    /// text; everyone else's names the seller (`system.mlapszoveg3`; empty: nobody).
    QString mlap_gdpr_adoszam;
    int szl_tetelszam = 80;
    int dev_tetelszam = 80;
    int fad_tetelszam = 80;
    bool kell_hang = false;

    // access password
    bool kell_jelszo = false;
    QString tarolt_jelszo;
    QString megadott_jelszo;

    // `system1`
    QString stilus_nev;
    bool grafika_be = false;

    // `system_plus`
    bool minden_szamla_bekuldendo = false;
    bool nav_helyes_nyomtathato = false;
    int elorehozas_napok = 0;
    bool auto_cikkszam = false;
    bool vtsz_nem_nyomtatando = false;
    QString nyomtatasi_rendszer;
    QString nullkulcs_ertelmezes;

    // set by other operations
    QString kisadozo_szoveg;
    QString deviza_bank_szoveg;
    QString utolso_pdf_nev;
    QString utolso_pdf_utvonal;
    QString szamla_informacio;
    // dates of the neighbouring invoices, set by the invoice windows before `szamla_kelte_ell`
    QDate elozo_szamla_datuma = QDate(2000, 1, 1);
    QDate kovetkezo_szamla_datuma = QDate(2100, 1, 1);

    // run-time flags of the main window
    bool sikeres_indulas = false;
    bool elso_aktivalas = true;
    bool automatikus_mentes = true;
    bool mentes_nelkuli_kilepes = false; ///< the run ends after a restore: no backup at close
    int hatterkep_sorszam = 0;
    bool utemezo_szunetel = false;
    bool nav_csendes = false;
    bool internet_elerheto = false;
    bool internet_tiltva = false;
    /// Told the outcome of every internet check (the main window's status line and icon).
    std::function<void(const InternetAllapot&)> internet_figyelo;

    // hand-over slot between a list window and the dialog it opens, and the breadcrumb
    // piece of the operation just opened
    QString mkodverem;
    QString aktmuvelet;

    // parts of backup names
    QString mentes_verzio = QStringLiteral("300");
    QString mentes_termekkod = QStringLiteral("kolvrx");
    QString mentes_kiegeszites;
    QString mentes_utvonal;
};

} // namespace kozos
