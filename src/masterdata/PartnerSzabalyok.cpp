/*
 * Holds the entry rules shared by the customer and supplier registers. These are the next code
 * from the cursor's last code, the customer OK defaults and address check, and the address helpers
 * that work on a SorSzerkesztes row. There is also the delete check, which counts referring rows
 * in each given table. The helpers read and write the row only through szoveg, ertek and beallit,
 * so column names are matched ignoring case.
 */
#include "masterdata/PartnerSzabalyok.h"

#include "masterdata/Sorszamozas.h"
#include "platform/db/SqlText.h"

namespace masterdata::partner {

namespace {

constexpr int kKodHossz = 5;
constexpr auto kNemSzam = "Az utolsó sorszám (%1) nem szám, ezért új sorszám nem adható.";
constexpr auto kBetelt =
    "Elfogyott az ötjegyű sorszám: a 99999 után nem adható új sorszám.";
constexpr auto kHianyosCim =
    "Hiányos az ügyfél címadata.\rKötelezően kitöltendő az irányítószám,a telepulés neve és a "
    "cím.\rHa másképp nem megy, a cimnév mezőnek tartalmaznia kell a teljes cím tartalmat.\r"
    "A NAV elfogadja, de kéri törekedjenek a korrekt bontásra.\r\rÚj számlák esetén a nav "
    "export címadat tartalma hiányos lehet.";

constexpr auto kHivatkoznak =
    "Az ügyfél nem törölhető: %1 számla, illetve bizonylat hivatkozik rá.";
// a new document carries "9999-" and the workstation code until its editor's OK
constexpr auto kHivatkozok = "SELECT COUNT(*) FROM %1 WHERE AVKOD = BINARY ? "
                             "AND (KOD IS NULL OR KOD NOT LIKE '9999-%')";

bool ures(const SorSzerkesztes& sor, const char* oszlop)
{
    return sor.szoveg(QString::fromLatin1(oszlop)).trimmed().isEmpty();
}

} // namespace

QStringList fizetesiModok()
{
    return {QStringLiteral("Készpénz"),   QStringLiteral("Átutalás"),
            QStringLiteral("Utánvét"),    QStringLiteral("Csekk"),
            QStringLiteral("Halaszt.Kp."), QStringLiteral("Bankkártya"),
            QStringLiteral("Utalvány"),   QStringLiteral("Szépkártya")};
}

UjSor ujKod(Kurzor& kurzor)
{
    UjSor u;
    const QString kodOszlop = kurzor.leiro().kodOszlop;
    const QString utolso = kurzor.utolsoKod();
    // An empty last code, as in an empty table, starts the numbering at "00001".
    if (utolso.isEmpty()) {
        u.ertekek = {{kodOszlop, QStringLiteral("00001")}};
        return u;
    }
    const std::optional<QString> kod = kovetkezoSorszam(utolso, kKodHossz, kKodHossz);
    // A missing result means the last code is not a number; a result longer than five characters
    // means the numbers ran out past 99999.
    if (!kod || kod->size() > kKodHossz) {
        u.mehet = false;
        u.uzenet = kod ? QString::fromUtf8(kBetelt) : QString::fromUtf8(kNemSzam).arg(utolso);
        return u;
    }
    u.ertekek = {{kodOszlop, *kod}};
    return u;
}

QString vevoOkSzabalyok(SorSzerkesztes& sor)
{
    const QString orszag = sor.szoveg(QStringLiteral("ORSZAGKOD")).trimmed();
    // The defaults are written before the address fields are checked, so the first empty field
    // returns the warning with the defaults already in place.
    if (orszag.isEmpty() || orszag == QLatin1String("HUN")) {
        sor.beallit(QStringLiteral("ORSZAGKOD"), QStringLiteral("HU"));
        sor.beallit(QStringLiteral("ORSZAGNEV"), QStringLiteral("Hungary"));
    }
    if (ures(sor, "FIZMOD"))
        sor.beallit(QStringLiteral("FIZMOD"), QStringLiteral("Átutalás"));
    if (ures(sor, "KEDVEZMENY"))
        sor.beallit(QStringLiteral("KEDVEZMENY"), QStringLiteral("0"));
    for (const char* oszlop : {"IRSZAM", "VAROS", "CIM", "R_CIMNEV"}) {
        if (ures(sor, oszlop))
            return QString::fromUtf8(kHianyosCim);
    }
    return {};
}

QString egysorosCim(const SorSzerkesztes& sor)
{
    static const std::pair<const char*, const char*> reszek[] = {
        {"R_KERULET", " ker."}, {"R_CIMNEV", ""},       {"R_JELLEG", ""},
        {"R_HAZSZAM", ""},      {"R_EPULET", " ép."},   {"R_LEPCSOHA", " lph."},
        {"R_SZINT", " em."},    {"R_AJTO", " aj."}};
    QString cim;
    // Example: R_KERULET "XI", R_CIMNEV "Fő", R_JELLEG "utca" and R_HAZSZAM "5" build " XI ker. Fő
    // utca 5", which is trimmed to "XI ker. Fő utca 5".
    for (const auto& [oszlop, utotag] : reszek) {
        const QString resz = sor.szoveg(QString::fromLatin1(oszlop));
        if (!resz.isEmpty())
            cim += u' ' + resz + QString::fromUtf8(utotag);
    }
    return cim.trimmed();
}

void cimMasolas(SorSzerkesztes& sor)
{
    sor.beallit(QStringLiteral("R_CIMNEV"), sor.ertek(QStringLiteral("CIM")));
    sor.beallit(QStringLiteral("R_IRSZAM"), sor.ertek(QStringLiteral("IRSZAM")));
    sor.beallit(QStringLiteral("R_VAROS"), sor.ertek(QStringLiteral("VAROS")));
}

bool euAdoszam(SorSzerkesztes& sor)
{
    // The check is exact: "hu" or a padded "HU" leaves the EU tax number as it was.
    if (sor.szoveg(QStringLiteral("ORSZAGKOD")) != QLatin1String("HU"))
        return false;
    // Example: the tax number "12345678-2-41" gives "HU12345678".
    sor.beallit(QStringLiteral("euadoszam"),
                QStringLiteral("HU") + sor.szoveg(QStringLiteral("ADOSZAM")).left(8));
    return true;
}

QString torlesTilalom(platform::db::Connection& db, const platform::db::Row& sor,
                      const QStringList& hivatkozoTablak)
{
    const QString kod = sor.text(QStringLiteral("KOD"));
    // A row without a code is never refused.
    if (kod.isEmpty())
        return {};
    qlonglong hivatkozik = 0;
    // Counts are summed over all tables, with the code bound and compared byte for byte. "9999-"
    // placeholder documents are left out, and one total goes into the message.
    for (const QString& tabla : hivatkozoTablak) {
        hivatkozik += db.scalar(QString::fromLatin1(kHivatkozok)
                                    .arg(platform::db::quoteIdentifier(tabla)),
                                {kod})
                          .toLongLong();
    }
    return hivatkozik == 0 ? QString() : QString::fromUtf8(kHivatkoznak).arg(hivatkozik);
}

} // namespace masterdata::partner
