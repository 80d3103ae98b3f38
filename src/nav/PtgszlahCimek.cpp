/*
 * Reads and saves the address rows of the PTGSZLAH form for three tables chosen by `Tabla`.
 * `tablaNev` and `oszlopok` turn the enum into a table name and a column list. Every query builds
 * its SQL from these two, so the SELECT, INSERT and UPDATE texts always name the same columns in
 * the same order as the bound values.
 */
#include "nav/PtgszlahCimek.h"

namespace nav {

namespace {

// `Szekhely` reaches the fallthrough return; any other enum value does too.
QString tablaNev(PtgszlahCimek::Tabla t)
{
    switch (t) {
    case PtgszlahCimek::Levelezesi:
        return QStringLiteral("system_ptgszla");
    case PtgszlahCimek::Penzatvevo:
        return QStringLiteral("system_penzatv");
    case PtgszlahCimek::Szekhely:
        break;
    }
    return QStringLiteral("system");
}

} // namespace

// Column counts: mailing 11 (the 9 address columns plus contact person and phone), cash-receiving
// places 10 (owner plus 9), seat 13 (3 identity columns plus the 9 address columns plus the
// district).
QStringList PtgszlahCimek::oszlopok(Tabla tabla)
{
    QStringList cim{QStringLiteral("IRSZAM"),    QStringLiteral("VAROS"),
                    QStringLiteral("R_CIMNEV"),  QStringLiteral("R_JELLEG"),
                    QStringLiteral("R_HAZSZAM"), QStringLiteral("R_EPULET"),
                    QStringLiteral("R_LEPCSOHA"), QStringLiteral("R_SZINT"),
                    QStringLiteral("R_AJTO")};
    if (tabla == Levelezesi)
        return cim << QStringLiteral("UGYINTEZO") << QStringLiteral("TELEFON");
    // Index 2 puts the district right after the city, before the street name.
    if (tabla == Szekhely) {
        // the district is shown, not exported
        cim.insert(2, QStringLiteral("R_KERULET"));
        return QStringList{QStringLiteral("TULAJDONOS"), QStringLiteral("TULAJDON1"),
                           QStringLiteral("ADOSZAM")}
            + cim;
    }
    return QStringList{QStringLiteral("TULAJDONOS")} + cim;
}

std::vector<QVariantMap> PtgszlahCimek::sorok(Tabla tabla)
{
    // The identifiers are pasted in, not bound, because placeholders cannot name columns or
    // tables. They come only from the two fixed lists above.
    const auto eredmeny = m_db.select(QStringLiteral("SELECT id, %1 FROM `%2` ORDER BY id")
                                          .arg(oszlopok(tabla).join(QStringLiteral(", ")),
                                               tablaNev(tabla)));
    std::vector<QVariantMap> lista;
    for (const auto r : eredmeny) {
        // `id` keeps its database type, so `ment` can send it back unchanged. The columns are read
        // as text.
        QVariantMap sor{{QStringLiteral("id"), r.value(QStringLiteral("id"))}};
        for (const QString& o : oszlopok(tabla))
            sor.insert(o, r.text(o));
        lista.push_back(sor);
    }
    return lista;
}

QMap<QString, int> PtgszlahCimek::szelessegek(Tabla tabla)
{
    static constexpr auto kSzelessegek =
        "SELECT COLUMN_NAME, CHARACTER_MAXIMUM_LENGTH FROM information_schema.COLUMNS "
        "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = ?";
    QMap<QString, int> m;
    // The table name is bound as a parameter here because it is compared as a value in
    // information_schema.
    for (const auto r : m_db.select(QString::fromLatin1(kSzelessegek), {tablaNev(tabla)})) {
        // Non-text columns have no character length. Their NULL converts to 0 and they are left
        // out of the map.
        const int w = r.value(QStringLiteral("CHARACTER_MAXIMUM_LENGTH")).toInt();
        // Upper-cased so the keys match the column names from `oszlopok`, whatever case the schema
        // reports.
        if (w > 0)
            m.insert(r.text(QStringLiteral("COLUMN_NAME")).toUpper(), w);
    }
    return m;
}

QVariant PtgszlahCimek::ment(Tabla tabla, const QVariantMap& sor)
{
    const QStringList o = oszlopok(tabla);
    platform::db::Params p;
    // One parameter per column, in column order. A column missing from `sor` is saved as an empty
    // string, not NULL.
    for (const QString& nev : o)
        p.push_back(sor.value(nev).toString());
    const QVariant id = sor.value(QStringLiteral("id"));
    // A map without an "id" key yields an invalid QVariant, so a new row is inserted.
    if (id.isNull() || !id.isValid()) {
        QStringList jelek;
        for (int i = 0; i < o.size(); ++i)
            jelek << QStringLiteral("?");
        m_db.exec(QStringLiteral("INSERT INTO `%1` (%2) VALUES (%3)")
                      .arg(tablaNev(tabla), o.join(QStringLiteral(", ")),
                           jelek.join(QStringLiteral(", "))),
                  p);
        return QVariant(qulonglong(m_db.lastInsertId()));
    }
    p.push_back(id);
    // Joining with " = ?, " leaves the last column without its placeholder, which the template
    // adds: IRSZAM and VAROS give "IRSZAM = ?, VAROS = ?". The id was appended last to fill the
    // WHERE placeholder.
    m_db.exec(QStringLiteral("UPDATE `%1` SET %2 = ? WHERE id = ?")
                  .arg(tablaNev(tabla), o.join(QStringLiteral(" = ?, "))),
              p);
    return id;
}

} // namespace nav
