/*
 * Lists the headers of four document tables by date, payment mode and, for delivery notes,
 * customer. szallitok also gives each delivery note its net and VAT split into material and
 * labour. The WHERE text and parameters built by feltetel drive both its header query and its item
 * subquery, so both see the same documents. Items are summed per KOD into an AnyagMunka and joined
 * to the headers by that key.
 */
#include "documents/FejlecLista.h"

#include "platform/text/Numbers.h"

#include <QHash>

namespace documents {

namespace {

// Munkalapok, and any value outside the enum, map to munkalapfej.
QString tablaNev(FejlecLista::Tabla tabla)
{
    switch (tabla) {
    case FejlecLista::Tabla::Bevetelek:
        return QStringLiteral("kulbefej");
    case FejlecLista::Tabla::Szallitok:
        return QStringLiteral("szallkifej");
    case FejlecLista::Tabla::Ajanlatok:
        return QStringLiteral("ajanfej");
    case FejlecLista::Tabla::Munkalapok:
        break;
    }
    return QStringLiteral("munkalapfej");
}

/// The WHERE clause of the accepted headers with its parameters; the payment mode and the
/// customer are compared exactly, as they were stored.
QString feltetel(FejlecLista::Tabla tabla, const ListaSzuro& szuro, platform::db::Params& p)
{
    // The date range includes both ends. p is overwritten, not appended to, so it always starts
    // with these two values.
    QString w = QStringLiteral("DATUM BETWEEN ? AND ?");
    p = {szuro.tol, szuro.ig};
    if (szuro.fizmodSzerint()) {
        w += QStringLiteral(" AND FIZMOD = BINARY ?");
        p.push_back(szuro.fizmod);
    }
    // Only the delivery-note table is filtered by customer; for the others szuro.vevo is ignored.
    if (tabla == FejlecLista::Tabla::Szallitok && szuro.vevoSzerint()) {
        w += QStringLiteral(" AND AVKOD = BINARY ?");
        p.push_back(szuro.vevo);
    }
    return w;
}

} // namespace

bool AnyagMunka::munka(const QString& megyseg)
{
    // Only a lower-case ó at the start counts as labour: "óra" is labour, while "Óra" or an empty
    // unit is material.
    return megyseg.startsWith(u'ó'); // exactly: "Óra" is material
}

void AnyagMunka::hozzaad(const QString& megyseg, double mennyiseg, double egysegar, double afa)
{
    // Each line is rounded half-even to 4 decimals before it is added; e.g. 3 × 1.33333 = 3.99999
    // net, and 27% VAT on it, 1.0799973, becomes 1.0800.
    const double netto = platform::roundHalfEven(mennyiseg * egysegar, 4);
    const double afaErtek = platform::roundHalfEven(afa * mennyiseg * egysegar / 100, 4);
    if (munka(megyseg)) {
        nettoMunka += netto;
        afaMunka += afaErtek;
    } else {
        nettoAnyag += netto;
        afaAnyag += afaErtek;
    }
}

FejlecLista::FejlecLista(platform::db::Connection& db) : m_db(db)
{
}

platform::db::Result FejlecLista::fejlecek(Tabla tabla, const ListaSzuro& szuro)
{
    static constexpr auto kFejlecek = "SELECT * FROM %1 WHERE %2 ORDER BY KOD, id";
    platform::db::Params p;
    const QString w = feltetel(tabla, szuro, p);
    // Only the table name and the clause built here go into the text; every value is bound.
    return m_db.select(QString::fromLatin1(kFejlecek).arg(tablaNev(tabla), w), p);
}

platform::db::Result FejlecLista::szallitok(const ListaSzuro& szuro)
{
    static constexpr auto kTetelek =
        "SELECT KOD, MEGYSEG, KESZLET, EGYSEGAR, afa FROM szktet "
        "WHERE KOD IN (SELECT KOD FROM szallkifej WHERE %1) ORDER BY id";
    const platform::db::Result fejek = fejlecek(Tabla::Szallitok, szuro);
    platform::db::Params p;
    // The subquery repeats the header filter with its own fresh parameters, so the items belong to
    // exactly the listed headers.
    const QString w = feltetel(Tabla::Szallitok, szuro, p);
    const platform::db::Result tetelek = m_db.select(QString::fromLatin1(kTetelek).arg(w), p);

    QHash<QString, AnyagMunka> bontas;
    // operator[] starts a fresh AnyagMunka the first time a KOD appears.
    for (const platform::db::Row t : tetelek) {
        const auto szam = [&t](const char* oszlop) {
            return platform::asNumber(t.value(QString::fromLatin1(oszlop)));
        };
        bontas[t.text(QStringLiteral("KOD"))].hozzaad(t.text(QStringLiteral("MEGYSEG")),
                                                     szam("KESZLET"), szam("EGYSEGAR"),
                                                     szam("afa"));
    }

    QStringList oszlopok = fejek.columns();
    oszlopok << QStringLiteral("netto_anyag") << QStringLiteral("afa_anyag")
             << QStringLiteral("netto_munka") << QStringLiteral("afa_munka");
    std::vector<QVector<QVariant>> sorok;
    sorok.reserve(size_t(fejek.size()));
    for (int i = 0; i < fejek.size(); ++i) {
        // value() gives a header without items a default AnyagMunka; headers sharing a KOD all get
        // the same sums.
        const AnyagMunka am = bontas.value(fejek.row(i).text(QStringLiteral("KOD")));
        QVector<QVariant> s = fejek.values(i);
        // The four sums are appended in the order their names were added to oszlopok.
        s << am.nettoAnyag << am.afaAnyag << am.nettoMunka << am.afaMunka;
        sorok.push_back(std::move(s));
    }
    return platform::db::Result(std::move(oszlopok), std::move(sorok));
}

} // namespace documents
