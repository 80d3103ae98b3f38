/*
 * Turns the loaded settings into the main window's fixed status texts, one field each, and builds
 * the printer line. `keszit` reads only `kozos::Beallitasok` and touches no database.
 * `nyomtatoSor` needs the system's printer list from the caller.
 */
#include "app/Allapotsorok.h"

namespace app {

Allapotsorok Allapotsorok::keszit(const kozos::Beallitasok& b)
{
    Allapotsorok s;
    s.vonalkod = b.vonalkod_kereses
                     ? QStringLiteral("Alapértelmezésben, a vonalkód szerinti keresés be van kapcsolva.")
                     : QStringLiteral("Alapértelmezésben, a vonalkód szerinti keresés ki van kapcsolva.");
    s.negativ_keszlet = b.nincs_negativ_keszlet
                            ? QStringLiteral("Készlet negatívba fordulása nincs engedélyezve. ")
                            : QStringLiteral("Készlet negatívba fordulása engedélyezve.");
    // A multiplier of 0 or 1 counts as no multiplier. Only other values give the text saying
    // selling prices are formed at purchase.
    s.eladasi_ar = (b.ar_szorzo != 0 && b.ar_szorzo != 1)
                       ? QStringLiteral("Az eladási ár képzése beszerzéskor történik szórzó segitségével. ")
                       : QStringLiteral("Az eladási ár képzése nem függ a bevételezésektől.");
    // `ketsoros_szamla` wins when both layout flags are set; the long-name layout applies only
    // when the two-row one is off.
    if (b.ketsoros_szamla)
        s.elrendezes = QStringLiteral("A számla kétsoros elrendezésű. ");
    else if (b.hosszu_nevu_szamla)
        s.elrendezes = QStringLiteral("A számla egysoros elrendezésü.(növelt megnevezés szélesség)");
    else
        s.elrendezes = QStringLiteral("A számla egysoros elrendezésü.(normál tételezés) ");
    // The setting is appended as it stands, so an empty one leaves only the prefix.
    s.nullkulcs = QStringLiteral("A 0-ás ÁFA kulcs értelmezése ") + b.nullkulcs_ertelmezes;
    s.telephely = QStringLiteral("Telephely azonosító: ") + b.telephely_azon;
    s.nyomtatasi_rendszer = QStringLiteral("Nyomtatási rendszer: ") + b.nyomtatasi_rendszer;
    s.cikkszam = b.auto_cikkszam ? QStringLiteral("Cikkszám képzése automatikus.")
                                 : QStringLiteral("Cikkszám képzése egyedi saját beirt adat.");
    s.vtsz = b.vtsz_nem_nyomtatando ? QStringLiteral("A VTSZ nem szerepel a számlán.")
                                    : QStringLiteral("A VTSZ látható a számlán.");
    // For example, 3 days gives "3 nap".
    s.elorehozas = QString::number(b.elorehozas_napok) + QStringLiteral(" nap");
    s.kornyezet = b.nav_teszt ? QStringLiteral("Online számla üzemmód:  TESZT")
                              : QStringLiteral("Online számla üzemmód:  ÉLES");
    // Copied as a flag rather than a text, since it picks a radio button.
    s.minden_szamla = b.minden_szamla_bekuldendo;
    return s;
}

QString Allapotsorok::nyomtatoSor(const QString& nev, const QStringList& elerhetok)
{
    if (nev.isEmpty())
        return QStringLiteral("nincs nyomtató");
    // The place is the zero-based index. "B" among ["A", "B"] gives "1 B"; a name not in the list
    // gives the bare name.
    const qsizetype hely = elerhetok.indexOf(nev);
    // A printer outside the system's list (gone since, or a file) has no place to show.
    return hely < 0 ? nev : QString::number(hely) + u' ' + nev;
}

} // namespace app
