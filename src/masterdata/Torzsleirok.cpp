#include "masterdata/Torzsleirok.h"

#include "platform/db/Connection.h"
#include "masterdata/KatalogusLeirok.h"
#include "masterdata/TeljesTorzsleirok.h"

namespace masterdata {

namespace {

constexpr auto kBeepitettAfakulcs =
    "A beépített ÁFA kulcs nem törölhető: a számlák NAV adatszolgáltatása erre a kódra "
    "hivatkozik.";

// The common shape of the small code tables: KOD, NEV, INFORMACIO, no filter.
Leiro kodlista(const QString& tabla, const QString& kezdoRendezes, const QString& kodCim,
               const QString& nevCim)
{
    Leiro l = Leiro::alap(tabla, QStringLiteral("KOD"), QStringLiteral("NEV"), kezdoRendezes);
    l.racs = {{l.kodOszlop, kodCim, 90}, {l.nevOszlop, nevCim, 300}};
    l.irhatoOszlopok << QStringLiteral("INFORMACIO");
    return l;
}

Leiro varosok()
{
    Leiro l = kodlista(QStringLiteral("varosok"), QStringLiteral("KOD"),
                       QStringLiteral("Irányitószám"), QStringLiteral("Település"));
    l.szuroMezok = {{QStringLiteral("IR.szám"), QStringLiteral("KOD")},
                    {QStringLiteral("Név"), QStringLiteral("NEV")},
                    {QStringLiteral("Információ"), QStringLiteral("INFORMACIO")}};
    l.szuroSzabaly = SzuroSzabaly::NagybetusTartalmazas;
    return l;
}

Leiro orszagok()
{
    Leiro l = Leiro::alap(QStringLiteral("orszagok"), QStringLiteral("kod"), QStringLiteral("nev"),
                          QStringLiteral("kod"));
    // The table has no information column, so "Információ" is not offered.
    l.szuroMezok = {{QStringLiteral("IR.szám"), l.kodOszlop},
                    {QStringLiteral("Név"), l.nevOszlop}};
    l.szuroSzabaly = SzuroSzabaly::NagybetusTartalmazas;
    l.racs = {{l.kodOszlop, QStringLiteral("Kód"), 60},
              {l.nevOszlop, QStringLiteral("Név"), 260},
              {QStringLiteral("uniotag"), QStringLiteral("U."), 40, Qt::AlignCenter}};
    l.irhatoOszlopok << QStringLiteral("uniotag");
    return l;
}

Leiro itjsztj()
{
    Leiro l = kodlista(QStringLiteral("itjsztj"), QStringLiteral("KOD"),
                       QStringLiteral("ITJ - SZTJ"), QStringLiteral("Megnevezés"));
    l.szuroMezok = {{QStringLiteral("ITJSZJ"), QStringLiteral("KOD")},
                    {QStringLiteral("Név"), QStringLiteral("NEV")},
                    {QStringLiteral("Információ"), QStringLiteral("INFORMACIO")}};
    l.szuroSzabaly = SzuroSzabaly::PontosTartalmazas;
    return l;
}

Leiro dolgozok()
{
    Leiro l = kodlista(QStringLiteral("dolgozok"), QStringLiteral("KOD"),
                       QStringLiteral("Sorszám"), QStringLiteral("Név"));
    l.racs << RacsOszlop{QStringLiteral("JUTALEK"), QStringLiteral("Jutalék"), 80,
                         Qt::AlignRight | Qt::AlignVCenter};
    l.irhatoOszlopok << QStringLiteral("JUTALEK");
    return l;
}

Leiro afakulcsok()
{
    Leiro l = Leiro::alap(QStringLiteral("afakulcsok"), QStringLiteral("kod"),
                          QStringLiteral("nev"), QStringLiteral("kod"));
    // The table keeps its longer explanation in nev_hosszu, shown under the grid.
    l.szuroMezok = {{QStringLiteral("ITJSZJ"), l.kodOszlop},
                    {QStringLiteral("Név"), l.nevOszlop},
                    {QStringLiteral("Információ"), QStringLiteral("nev_hosszu")}};
    l.szuroSzabaly = SzuroSzabaly::NagybetusTartalmazas;
    l.racs = {{l.kodOszlop, QStringLiteral("Rövidítés"), 130},
              {l.nevOszlop, QStringLiteral("Értelmezése"), 420},
              {QStringLiteral("regi_kodok"), QStringLiteral("Korábbi röviditései"), 130}};
    l.irhatoOszlopok << QStringLiteral("regi_kodok") << QStringLiteral("nev_hosszu");
    // A built-in key may go only while another row still carries the same code.
    l.torlesTilalom = [](platform::db::Connection& db, const platform::db::Row& sor) {
        const QString kod = sor.text(QStringLiteral("kod"));
        if (!beepitettAfakulcsok().contains(kod))
            return QString();
        const int tobbi = db.scalar(QStringLiteral("SELECT COUNT(*) FROM afakulcsok "
                                                   "WHERE kod = BINARY ? AND id <> ?"),
                                    {kod, sor.value(QStringLiteral("id"))})
                              .toInt();
        return tobbi > 0 ? QString() : QString::fromUtf8(kBeepitettAfakulcs);
    };
    return l;
}

} // namespace

const QStringList& beepitettAfakulcsok()
{
    static const QStringList kodok = {
        QStringLiteral("AAM"),           QStringLiteral("TAM"),
        QStringLiteral("KBAET"),         QStringLiteral("KBAUK"),
        QStringLiteral("EAM"),           QStringLiteral("NAM"),
        QStringLiteral("ATK"),           QStringLiteral("THK"),
        QStringLiteral("EUFAD37"),       QStringLiteral("EUFADE"),
        QStringLiteral("EUE"),           QStringLiteral("HO"),
        QStringLiteral("UNKNOWN"),       QStringLiteral("NO_VAT_CHARGE"),
        QStringLiteral("REFUNDABLE_VAT"), QStringLiteral("NONREFUNDABLE_VAT")};
    return kodok;
}

Leiro torzsLeiro(Torzs torzs)
{
    switch (torzs) {
    case Torzs::Varosok:
        return varosok();
    case Torzs::Orszagok:
        return orszagok();
    case Torzs::Itjsztj:
        return itjsztj();
    case Torzs::Gyartok:
        return kodlista(QStringLiteral("gyartok"), QStringLiteral("NEV"), QStringLiteral("Kód"),
                        QStringLiteral("Megnevezés"));
    case Torzs::Tipusok:
        return kodlista(QStringLiteral("tipusok"), QStringLiteral("NEV"), QStringLiteral("Kód"),
                        QStringLiteral("Megnevezés"));
    case Torzs::Szinkodok:
        return kodlista(QStringLiteral("szinkodok"), QStringLiteral("KOD"), QStringLiteral("Kód"),
                        QStringLiteral("Megnevezés"));
    case Torzs::Dolgozok:
        return dolgozok();
    case Torzs::Szamlaszovegek:
        return kodlista(QStringLiteral("szamlaszoveg"), QStringLiteral("NEV"),
                        QStringLiteral("Kód"), QStringLiteral("Megnevezés"));
    case Torzs::Afakulcsok:
        return afakulcsok();
    case Torzs::Cikktorzs:
        return cikktorzsLeiro();
    case Torzs::Ugyfelek:
        return ugyfelekLeiro();
    case Torzs::Eladok:
        return eladokLeiro();
    case Torzs::Autok:
        return autokLeiro();
    }
    return {};
}

} // namespace masterdata
