#include "shell/SemaFrissites.h"

#include "platform/db/Error.h"
#include "kozos/BizonylatSorszamozas.h"

#include <QStringList>

namespace shell {

namespace {

struct Potlas {
    const char* tabla;
    const char* probaoszlop;
    QStringList utasitasok; // a failed statement skips the ones after it
};

const QList<Potlas>& potlasok()
{
    static const QList<Potlas> lista = {
        {"ugyfelek", "adoszama_ervenyes",
         {"ALTER TABLE `ugyfelek` ADD COLUMN `adoszama_ervenyes` tinyint(1), "
          "ADD COLUMN `online_koteles` tinyint(1), ADD COLUMN `maganszemely` tinyint(1), "
          "ADD COLUMN `ut_adoszam_ell_datuma` datetime, ADD COLUMN `forgalom` DECIMAL(12,0)"}},
        {"eladok", "adoszama_ervenyes",
         {"ALTER TABLE `eladok` ADD COLUMN `adoszama_ervenyes` tinyint(1), "
          "ADD COLUMN `online_koteles` tinyint(1), ADD COLUMN `maganszemely` tinyint(1), "
          "ADD COLUMN `ut_adoszam_ell_datuma` datetime, ADD COLUMN `forgalom` DECIMAL(12,0)"}},
        {"mktet", "rendszam", {"ALTER TABLE `mktet` ADD COLUMN `rendszam` varchar(10)"}},
        {"system", "fadkod",
         {"ALTER TABLE `system` ADD COLUMN `fadkod` varchar(5)",
          "ALTER TABLE `system` MODIFY `fad_kod` varchar(5)"}},
        {"ugyfelek", "csoportos_adoszam",
         {"ALTER TABLE `ugyfelek` ADD COLUMN `csoportos_adoszam` varchar(25)"}},
        {"ugyfelek", "unios_tagallam",
         {"ALTER TABLE `ugyfelek` ADD COLUMN `unios_tagallam` tinyint(1)"}},
        {"ugyfelek", "kulfoldi_adoszam",
         {"ALTER TABLE `ugyfelek` ADD COLUMN `kulfoldi_adoszam` varchar(25)"}},
        {"system", "mlapszoveg1",
         {"ALTER TABLE `system` ADD COLUMN `mlapszoveg1` longtext, ADD COLUMN `mlapszoveg2` "
          "longtext, ADD COLUMN `mlapszoveg3` longtext, ADD COLUMN `mlapszoveg4` longtext, "
          "ADD COLUMN `mlapszoveg5` longtext"}},
        {"nav_online_szamlak", "szelesitve",
         {"ALTER TABLE `nav_online_szamlak` MODIFY `requestid` varchar(30) DEFAULT NULL, "
          "MODIFY `bekuldes_kezdete` varchar(25) DEFAULT NULL, "
          "MODIFY `last_result_time` varchar(25) DEFAULT NULL, "
          "MODIFY `tranzakction_id` varchar(30) DEFAULT NULL, "
          "ADD COLUMN `szelesitve` tinyint(1) DEFAULT 1"}},
        {"nav_tech_user", "szelesitve",
         {"ALTER TABLE `nav_tech_user` MODIFY `techn_user_password` varchar(255) DEFAULT NULL, "
          "MODIFY `techn_user_signkey` varchar(255) DEFAULT NULL, "
          "MODIFY `techn_user_changekey` varchar(255) DEFAULT NULL, "
          "ADD COLUMN `szelesitve` tinyint(1) DEFAULT 1"}},
        {"system", "jelszo_hash",
         {"ALTER TABLE `system` MODIFY `JELSZO` varchar(128) DEFAULT NULL, "
          "ADD COLUMN `jelszo_hash` tinyint(1) DEFAULT 1"}},
        // The invoice lists and the save look headers and items up by their number.
        {"system", "szamla_indexek",
         {"ALTER TABLE `mszkifej` ADD INDEX IF NOT EXISTS `mszkifej_kod` (`KOD`)",
          "ALTER TABLE `mktet` ADD INDEX IF NOT EXISTS `mktet_kod` (`KOD`)",
          "ALTER TABLE `system` ADD COLUMN `szamla_indexek` tinyint(1) DEFAULT 1"}},
        // A foreign-currency line's zero-rate code holds any key the tax authority knows.
        {"system", "rakkod_szeles",
         {"ALTER TABLE `mktet_valuta` MODIFY `RAKKOD` varchar(25) DEFAULT NULL",
          "ALTER TABLE `system` ADD COLUMN `rakkod_szeles` tinyint(1) DEFAULT 1"}},
        // A reverse-charge line keeps its list price beside the purchase price.
        {"mktet_fafa", "LISTAAR", {"ALTER TABLE `mktet_fafa` ADD COLUMN `LISTAAR` double"}},
        // The PTGSZLAH work table takes the buyer's whole name, address and foreign postcode.
        {"bizfej_work", "szelesitve",
         {"ALTER TABLE `bizfej_work` MODIFY `AVNEV` varchar(80) DEFAULT NULL, "
          "MODIFY `AVCIM` varchar(80) DEFAULT NULL, MODIFY `AVIRSZAM` varchar(10) DEFAULT NULL, "
          "ADD COLUMN `szelesitve` tinyint(1) DEFAULT 1"}},
    };
    return lista;
}

// Columns older databases hold narrower than the texts written into them now: the supplier
// category "BK Belföldi cég,válalkozás" has 26 characters; a foreign postcode up to the 10
// characters the tax authority takes ("80331", "1234 AB"), in the registers and in the copies
// every invoice and document header keeps; the payment mode "Halaszt.Kp." 11 of a header's 15;
// the PDF log's full path of a PDF in a working folder of any depth the system allows.
struct Szelesites {
    const char* tabla;
    const char* oszlop;
    int hossz;
};
constexpr Szelesites kSzelesitesek[] = {
    {"eladok", "nav_kategoria", 30},
    {"ugyfelek", "IRSZAM", 10},        {"ugyfelek", "R_IRSZAM", 10},
    {"eladok", "IRSZAM", 10},          {"eladok", "r_irszam", 10},
    {"mszkifej", "AVIRSZAM", 10},      {"mszkifej", "R_IRSZAM", 10},
    {"mszkifej_valuta", "AVIRSZAM", 10}, {"mszkifej_valuta", "R_IRSZAM", 10},
    {"mszkifej_fafa", "avirszam", 10}, {"mszkifej_fafa", "r_irszam", 10},
    {"elolegfej", "AVIRSZAM", 10},     {"elolegfej", "R_IRSZAM", 10},
    {"kulbefej", "AVIRSZAM", 10},      {"szallkifej", "AVIRSZAM", 10},
    {"ajanfej", "AVIRSZAM", 10},       {"munkalapfej", "AVIRSZAM", 10},
    {"mszkifej", "FIZMOD", 15},        {"mszkifej_valuta", "FIZMOD", 15},
    {"mszkifej_fafa", "fizmod", 15},   {"elolegfej", "FIZMOD", 15},
    {"kulbefej", "FIZMOD", 15},        {"szallkifej", "FIZMOD", 15},
    {"ajanfej", "FIZMOD", 15},         {"munkalapfej", "FIZMOD", 15},
    {"pdf_naplo", "pdf_nev_t", 4096}};

constexpr auto kOszlopHossz =
    "SELECT CHARACTER_MAXIMUM_LENGTH FROM information_schema.COLUMNS "
    "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = ? AND COLUMN_NAME = ?";

constexpr auto kAfakulcsokTabla =
    "CREATE TABLE `afakulcsok` (`id` int(10) unsigned NOT NULL AUTO_INCREMENT,"
    "`kod` varchar(25) DEFAULT NULL,`nev` varchar(255) DEFAULT NULL,"
    "`nev_hosszu` varchar(225) DEFAULT NULL,`regi_kodok` varchar(45) DEFAULT NULL,"
    "PRIMARY KEY (`id`) ) ENGINE=MyISAM AUTO_INCREMENT=16 DEFAULT CHARSET=utf8;";

constexpr auto kAfakulcsokSorok =
    "INSERT INTO `afakulcsok` (`id`,`kod`,`nev`,`nev_hosszu`,`regi_kodok`) VALUES "
    "(1,'AAM','Alanyi adómentes','Alanyi adómentes','AM'),"
    "(2,'TAM','Tárgyi adómentes ill. a tevékenység közérdekű vagy speciális jellegére "
    "tekintettel adómentes','',NULL),"
    "(3,'KBAET','Adómentes Közösségen belüli termékértékesítés, új közlekedési eszköz "
    "nélkül','',NULL),"
    "(4,'KBAUK','Adómentes Közösségen belüli új közlekedési eszköz értékesítés','',NULL),"
    "(5,'EAM','Adómentes termékértékesítés a Közösség területén kívülre (termékexport "
    "harmadik országba)','',NULL),"
    "(6,'NAM','Egyéb nemzetközi ügyletekhez kapcsolódó jogcímen megállapított "
    "adómentesség','',NULL),"
    "(7,'ATK','Áfa tárgyi hatályán kívül','',NULL),"
    "(8,'THK','Területi hatályon kívül','',NULL),"
    "(9,'EUFAD37','Áfa tv. 37. §-a alapján másik tagállamban teljesített, fordítottan "
    "adózó ügylet','',NULL),"
    "(10,'EUFADE','Másik tagállamban teljesített, nem az Áfa tv. 37. §-a alá tartozó, "
    "fordítottan adózó ügylet','',NULL),"
    "(11,'EUE','Másik tagállamban teljesített, nem fordítottan adózó ügylet','',NULL),"
    "(12,'HO','Harmadik országban teljesített ügylet','',NULL),"
    "(13,'UNKNOWN','3.0 előtti számlára hivatkozó, illetve előzmény nélküli módosító és "
    "sztornó számla, nem megállapítható az érték.','',NULL),"
    "(14,'NO_VAT_CHARGE','Nincs felszámított áfa a 17. § alapján','',NULL),"
    "(15,'REFUNDABLE_VAT','Az áfa felszámítása a 11. vagy 14. § alapján ','',NULL),"
    "(16,'NONREFUNDABLE_VAT','Az áfa felszámítása a 11. vagy 14. § alapján ','',NULL)";

constexpr auto kOrszagokTabla =
    "CREATE TABLE `orszagok` (`id` int(10) unsigned NOT NULL AUTO_INCREMENT,"
    "`kod` varchar(3) DEFAULT NULL,`nev` varchar(80) DEFAULT NULL,"
    "`uniotag` varchar(1) DEFAULT NULL,PRIMARY KEY (`id`) ) ENGINE=MyISAM AUTO_INCREMENT=20 "
    "DEFAULT CHARSET=utf8;";

constexpr auto kOrszagokSorok =
    "INSERT INTO `orszagok` (`id`,`kod`,`nev`,`uniotag`) VALUES "
    "(1,'HU','Magyarország','X'),(2,'RO','Románia','X'),(3,'PL','Lengyelország','X'),"
    "(5,'EE','Észtország','X'),(6,'CH','Svájc','-'),(7,'DK','Dánia','X'),"
    "(8,'RU','Oroszország','-'),(10,'DE','Németország','X'),(11,'SE','Svédország','X'),"
    "(12,'UK','Egyesült Királyság','-'),(13,'NL','Hollandia','X'),(14,'BE','Belgium','X'),"
    "(15,'NR','Norvégia','-'),(16,'SK','Szlovákia','X'),(17,'CZ','Csehország','X'),"
    "(18,'HR','Horvátország','X'),(19,'BH','Bosnia Hercegovina','-')";

// Croatia joined the European Union in 2013; older databases have it outside. Its customers
// were marked from that row when picked, so they follow the row, once, when it changes.
constexpr auto kHorvatUgyfelek =
    "UPDATE `ugyfelek` SET `unios_tagallam` = 1 WHERE TRIM(`ORSZAGKOD`) = 'HR' "
    "AND COALESCE(`unios_tagallam`, 0) = 0 AND EXISTS (SELECT 1 FROM `orszagok` "
    "WHERE `kod` = 'HR' AND COALESCE(`uniotag`, '') <> 'X')";
constexpr auto kHorvatorszag =
    "UPDATE `orszagok` SET `uniotag` = 'X' WHERE `kod` = 'HR' AND COALESCE(`uniotag`, '') <> 'X'";

// Reverse-charge lines stored before `LISTAAR` existed kept their list price in `BESZAR`;
// they are priced from it again as soon as their discount changes.
constexpr auto kFadListaarak =
    "UPDATE `mktet_fafa` SET `LISTAAR` = `BESZAR` WHERE `LISTAAR` IS NULL AND `BESZAR` IS NOT NULL";

// A document number is unique among the headers of its kind; placeholders carry none (NULL).
constexpr auto kEgyediOszlop = "kod_egyedi";
constexpr auto kEgyediKod =
    "ALTER TABLE %1 ADD COLUMN `kod_egyedi` varchar(25) CHARACTER SET utf8mb4 "
    "COLLATE utf8mb4_bin AS (IF(%2, NULL, KOD)) PERSISTENT, ADD UNIQUE INDEX %3 (`kod_egyedi`)";
constexpr auto kKetszeresKod =
    "SELECT KOD FROM %1 WHERE NOT %2 GROUP BY KOD HAVING COUNT(*) > 1 LIMIT 1";

// The cues the program plays, with a short description for the settings' "Hang" page; no
// sound file ships with the program.
constexpr const char* kHangok[][2] = {{"üdv", "Indulás"},
                                      {"vége", "Kilépés"},
                                      {"nincs", "Nincs találat"},
                                      {"bezar", "Választás"},
                                      {"enter", "Beállítások mentése"}};
constexpr auto kHangPotlas =
    "INSERT INTO `hang` (`KOD`, `NEV`, `HANGFILE`) SELECT ?, ?, '' FROM DUAL "
    "WHERE NOT EXISTS (SELECT 1 FROM `hang` WHERE `KOD` = ? AND `KOD` = BINARY ?)";

} // namespace

bool SemaFrissites::frissites()
{
    bool valtozott = oszlopokPotlasa();
    valtozott |= oszlopokSzelesitese();
    valtozott |= egyediKodok();
    valtozott |= hangokPotlasa();
    if (!vanTabla(QStringLiteral("afakulcsok"))) {
        afakulcsokLetrehozasa();
        valtozott = true;
    }
    if (!vanTabla(QStringLiteral("orszagok"))) {
        orszagokLetrehozasa();
        valtozott = true;
    }
    // Customers first: their statement looks at the country row before it is corrected.
    const quint64 ugyfelek =
        m_db.hasColumn(QStringLiteral("ugyfelek"), QStringLiteral("unios_tagallam"))
            ? m_db.exec(QString::fromLatin1(kHorvatUgyfelek))
            : 0;
    if (m_db.exec(QString::fromLatin1(kHorvatorszag)) > 0 || ugyfelek > 0)
        valtozott = true;
    if (m_db.hasColumn(QStringLiteral("mktet_fafa"), QStringLiteral("LISTAAR"))
        && m_db.exec(QString::fromLatin1(kFadListaarak)) > 0)
        valtozott = true;
    return valtozott;
}

bool SemaFrissites::oszlopokPotlasa()
{
    bool valtozott = false;
    for (const Potlas& p : potlasok()) {
        const QString tabla = QString::fromLatin1(p.tabla);
        // The probe must work: a missing table is not the upgrade's to repair.
        const auto proba = m_db.select(QStringLiteral("SELECT * FROM %1 LIMIT 1")
                                           .arg(platform::db::quoteIdentifier(tabla)));
        if (proba.hasColumn(QString::fromLatin1(p.probaoszlop)))
            continue;
        for (const QString& utasitas : p.utasitasok) {
            try {
                m_db.exec(utasitas);
                valtozott = true;
            } catch (const platform::db::Error&) {
                break;
            }
        }
    }
    return valtozott;
}

bool SemaFrissites::oszlopokSzelesitese()
{
    bool valtozott = false;
    for (const Szelesites& sz : kSzelesitesek) {
        const QString tabla = QString::fromLatin1(sz.tabla);
        const QString oszlop = QString::fromLatin1(sz.oszlop);
        const QVariant hossz = m_db.scalar(QString::fromLatin1(kOszlopHossz), {tabla, oszlop});
        if (hossz.isNull() || hossz.toInt() >= sz.hossz)
            continue;
        try {
            m_db.exec(QStringLiteral("ALTER TABLE %1 MODIFY %2 varchar(%3) DEFAULT NULL")
                          .arg(platform::db::quoteIdentifier(tabla),
                               platform::db::quoteIdentifier(oszlop))
                          .arg(sz.hossz));
            valtozott = true;
        } catch (const platform::db::Error&) {
            // as a failed column statement: the rest of the upgrade goes on
        }
    }
    return valtozott;
}

bool SemaFrissites::egyediKodok()
{
    using platform::db::quoteIdentifier;
    const QString helyettesito = kozos::BizonylatSorszamozas::helyettesitoFeltetel();
    bool valtozott = false;
    for (const QString& tabla : kozos::BizonylatSorszamozas::fejTablak()) {
        if (!vanTabla(tabla) || m_db.hasColumn(tabla, QString::fromLatin1(kEgyediOszlop)))
            continue;
        // Older data may already hold a number twice: then the table stays without the index
        // (the program still starts) and only the numbering's own check guards it.
        const QString t = quoteIdentifier(tabla);
        if (!m_db.select(QString::fromLatin1(kKetszeresKod).arg(t, helyettesito)).empty())
            continue;
        const QString index = quoteIdentifier(tabla + QStringLiteral("_kod_egyedi"));
        try {
            m_db.exec(QString::fromUtf8(kEgyediKod).arg(t, helyettesito, index));
            valtozott = true;
        } catch (const platform::db::Error&) {
            // Skipped like a failing column statement; the next start tries again.
        }
    }
    return valtozott;
}

bool SemaFrissites::hangokPotlasa()
{
    if (!vanTabla(QStringLiteral("hang")))
        return false;
    bool valtozott = false;
    for (const auto& [kod, nev] : kHangok) {
        const QString k = QString::fromUtf8(kod);
        valtozott |= m_db.exec(QString::fromLatin1(kHangPotlas),
                               {k, QString::fromUtf8(nev), k, k}) > 0;
    }
    return valtozott;
}

bool SemaFrissites::vanTabla(const QString& nev)
{
    return m_db.tables().contains(nev, Qt::CaseInsensitive);
}

void SemaFrissites::afakulcsokLetrehozasa()
{
    m_db.exec(QStringLiteral("DROP TABLE IF EXISTS `afakulcsok`;"));
    m_db.exec(QString::fromUtf8(kAfakulcsokTabla));
    m_db.exec(QString::fromUtf8(kAfakulcsokSorok));
}

void SemaFrissites::orszagokLetrehozasa()
{
    m_db.exec(QStringLiteral("DROP TABLE IF EXISTS `orszagok`;"));
    m_db.exec(QString::fromUtf8(kOrszagokTabla));
    m_db.exec(QString::fromUtf8(kOrszagokSorok));
}

} // namespace shell
