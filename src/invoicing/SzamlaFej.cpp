/*
 * Reads an invoice header out of a database row into a SzamlaFej and answers two questions about
 * its currency. sorbol copies each column by name through small text, number and date readers,
 * fills the detailed address map from the shared column list, and falls back to a rate of 1 when
 * the row gives none above zero. forintos and isoDevizakod then judge the stored currency code.
 */
#include "invoicing/SzamlaFej.h"

#include "platform/db/Result.h"
#include "platform/text/Numbers.h"

#include <QRegularExpression>

namespace invoicing {

// The ten detailed address columns in one fixed order; sorbol reads the address map by exactly
// these names, so a column added here is read with no other change.
const QStringList& SzamlaFej::reszletesCimOszlopok()
{
    static const QStringList lista = {
        QStringLiteral("R_IRSZAM"),  QStringLiteral("R_VAROS"),   QStringLiteral("R_KERULET"),
        QStringLiteral("R_CIMNEV"),  QStringLiteral("R_JELLEG"),  QStringLiteral("R_HAZSZAM"),
        QStringLiteral("R_EPULET"),  QStringLiteral("R_LEPCSOHA"), QStringLiteral("R_SZINT"),
        QStringLiteral("R_AJTO")};
    return lista;
}

SzamlaFej SzamlaFej::sorbol(const platform::db::Row& s)
{
    const auto szoveg = [&s](const char* o) { return s.text(QString::fromLatin1(o)); };
    const auto szam = [&s](const char* o) { return platform::asNumber(s.value(QString::fromLatin1(o))); };
    const auto datum = [&s](const char* o) { return s.value(QString::fromLatin1(o)).toDate(); };
    SzamlaFej f;
    f.id = s.value(QStringLiteral("id")).toLongLong();
    f.kod = szoveg("KOD");
    f.szamlaszam = szoveg("SZAMLASZAM");
    f.kodHosszu = szoveg("KOD_HOSSZU");
    f.storno = szoveg("STORNO");
    f.avkod = szoveg("AVKOD");
    f.avnev = szoveg("AVNEV");
    f.avcim = szoveg("AVCIM");
    f.avirszam = szoveg("AVIRSZAM");
    for (const QString& o : reszletesCimOszlopok())
        f.reszletesCim.insert(o, s.text(o));
    f.uikod = szoveg("UIKOD");
    f.datum = datum("DATUM");
    f.teljDat = datum("TELJ_DAT");
    f.fizHat = datum("FIZ_HAT");
    f.teljesitve = datum("TELJESITVE");
    f.fizmod = szoveg("FIZMOD");
    f.rendmod = szoveg("RENDMOD");
    f.kedvezmeny = szam("KEDVEZMENY");
    f.egyedivevo = platform::asFlag(s.value(QStringLiteral("EGYEDIVEVO")));
    f.szamlft = szam("SZAMLFT");
    f.afaErtek = szam("AFA_ERTEK");
    f.bruttoErt = szam("BRUTTO_ERT");
    f.penztarssz = szoveg("PENZTARSSZ");
    f.potlFt = szam("POTL_FT");
    f.potlNkell = platform::asFlag(s.value(QStringLiteral("POTL_NKELL")));
    f.lezarva = szoveg("LEZARVA");
    f.lezarDat = szoveg("LEZAR_DAT");
    f.onlineBekuldendo = szoveg("online_bekuldendo");
    f.szamlaValid = szoveg("szamla_valid");
    f.navStatus = szoveg("NAV_STATUS");
    f.sikerBek = szoveg("SIKER_BEK");
    f.rendszam = szoveg("RENDSZAM");
    f.gyartmany = szoveg("GYARTMANY");
    f.tipus = szoveg("TIPUS");
    f.kmoraallas = szoveg("kmoraallas");
    f.megjegyzes = szoveg("MEGJEGYZES");
    f.devizakod = szoveg("DEVIZAKOD");
    // headers of forint families keep no rate
    const double arfolyam = szam("ARFOLYAM");
    // Any rate not above 0, such as the 0 of a forint header, becomes 1, so the header never holds
    // a zero or negative rate.
    f.arfolyam = arfolyam > 0 ? arfolyam : 1;
    f.nyelv = szoveg("NYELV");
    f.bank = szoveg("BANK");
    return f;
}

bool SzamlaFej::forintos() const
{
    // An empty code, or "HUF" or "Ft" in any letter case, counts as forints; spaces around the
    // code are ignored, so " huf " matches.
    const QString d = devizakod.trimmed();
    return d.isEmpty() || d.compare(u"HUF", Qt::CaseInsensitive) == 0
           || d.compare(u"Ft", Qt::CaseInsensitive) == 0;
}

bool SzamlaFej::isoDevizakod() const
{
    // Exactly three letters after trimming and upper-casing: " eur" passes, while "Ft" and "EURO"
    // do not.
    static const QRegularExpression harom(QStringLiteral("^[A-Z]{3}$"));
    return harom.match(devizakod.trimmed().toUpper()).hasMatch();
}

} // namespace invoicing
