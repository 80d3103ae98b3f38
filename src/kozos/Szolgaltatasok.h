#pragma once

#include "platform/db/Connection.h"
#include "kozos/Beallitasok.h"
#include "kozos/InternetAllapot.h"

#include <QDate>
#include <QString>

namespace kozos {

/// The customer's data the services read: the row of `ugyfelek` the caller stands on.
struct VevoAdatok {
    QString kod;
    QString nev;
    QString cim;
    QString email;
    QString irszam;
    QString varos;
    QString r_cimnev;

    /// From a row of `ugyfelek` (KOD, NEV1, CIM, EMAIL, IRSZAM, VAROS, R_CIMNEV).
    static VevoAdatok sorbol(const platform::db::Row& sor);
};

/// The small services of the main window that the windows of every subsystem call.
/// Keys (customer code, log key, VAT key, PDF name) are matched exactly.
class Szolgaltatasok {
public:
    static constexpr auto kIsmeretlenVevo =
        "Rendszerhiba. Nem található a vevő ügyfél törzsadata.";

    Szolgaltatasok(platform::db::Connection& db, Beallitasok& b) : m_db(db), m_b(b) {}

    /// Must the invoice be reported? The customer's stored tax number replaces `mpadoszam`;
    /// an unknown (or empty) customer code shows a message and keeps `mpadoszam`.
    bool kotelezoBekuldeni(const QDate& pmdatum, double mpafa, const QString& mpavkod,
                            const QString& mpadoszam = {});

    /// "Nincs", "Rendben", or the stored result word, "\r" and the result message.
    QString navSzamlaStatusz(const QString& pmkod_hosszu);

    /// Warns about an implausible invoice date ("INS" new, "MOD" modified; only the
    /// first three characters count), against `elozo_szamla_datuma` and
    /// `kovetkezo_szamla_datuma`. Shows at most one message; returns it ("" when none).
    QString szamlaKelteEll(const QString& pmuvelet, const QDate& pdatum,
                             const QDate& ma = QDate::currentDate());

    /// Cash rounding to 0 or 5 forints; a negative amount keeps its sign.
    static double otrekerekites(double beszam);

    /// Postal code, town, address line and public place name must all be filled;
    /// otherwise shows the message and answers false.
    static bool navCimEll(const VevoAdatok& vevo);

    /// Unit of measure name to the NAV code (exact match; anything else is "OWN").
    static QString meNavKonv(const QString& bemegyseg);

    /// Records a written PDF file in `pdf_naplo`, replacing an entry of the same file name.
    void pdfNaploba(const QString& smkategoria, const QString& sPdfNev_Teljes,
                     const QString& sPdfNev, const QString& spd_fizmod, double smbr_ertek,
                     double smafa_ertek, const QDate& smdatum, const VevoAdatok& vevo);

    /// The meaning (`nev`) of a VAT key of `afakulcsok`, or the "unknown" text.
    QString nullkulcsnevKereses(const QString& pnullkulcs);

    /// Asks the system about the network; sets `internet_elerheto` (false while the user
    /// blocks the internet) and tells `internet_figyelo`. The result's text is the main
    /// window's status line.
    InternetAllapot internetnetCheck();

    static QString idezojelVagas(const QString& smnev);

    void utemezoStop();
    void utemezoStart();

    /// "online.conf" in the working directory selects the production environment.
    bool navKornyezetEles() const;

private:
    platform::db::Connection& m_db;
    Beallitasok& m_b;
};

} // namespace kozos
