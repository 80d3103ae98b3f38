#include "kozos/BizonylatSorszamozas.h"

#include "platform/db/SqlText.h"
#include "kozos/Segedrutinok.h"

#include <QRegularExpression>

namespace kozos {

namespace {

// The counters of `system` that documents are numbered from.
const QStringList& szamlalok()
{
    static const QStringList lista = {
        QStringLiteral("elakod"),  QStringLiteral("devkod"),  QStringLiteral("FAD_KOD"),
        QStringLiteral("KIAD_SSZ"), QStringLiteral("bevkod"), QStringLiteral("szallkod"),
        QStringLiteral("ajakod"),  QStringLiteral("mlapkod"), QStringLiteral("BEV_SSZ")};
    return lista;
}

// The row is locked until the document's transaction ends: no second number in between.
constexpr auto kOlvas = "SELECT id, %1 FROM `system` ORDER BY id LIMIT 1 FOR UPDATE";
constexpr auto kIr = "UPDATE `system` SET %1 = ? WHERE id = ?";

} // namespace

QString BizonylatSorszamozas::helyettesitoKulcs(const QString& raktar_kod)
{
    return QStringLiteral("9999-") + raktar_kod;
}

QString BizonylatSorszamozas::kovetkezoSzam(const QString& szamlalo, const QString& aktiv_ev,
                                            bool uresNulla)
{
    const int hol = szamlalok().indexOf(szamlalo, 0);
    if (hol < 0)
        throw SorszamozasHiba(QStringLiteral("Ismeretlen bizonylatszámláló: %1").arg(szamlalo));
    static const QRegularExpression negyJegy(QStringLiteral("^\\d{4}$"));
    if (!negyJegy.match(aktiv_ev).hasMatch())
        throw SorszamozasHiba(QStringLiteral("Az aktív év (\"%1\") nem négyjegyű évszám, a "
                                             "bizonylat nem számozható.\rA beállításokban "
                                             "javítani kell.")
                                  .arg(aktiv_ev));
    const QString oszlop = platform::db::quoteIdentifier(szamlalok()[hol]);
    const auto sor = m_db.select(QString::fromLatin1(kOlvas).arg(oszlop));
    if (sor.empty())
        throw SorszamozasHiba(QStringLiteral("Hiányzik a program beállítási sora (system), a "
                                             "bizonylat nem számozható."));
    QString ertek = sor.first().text(szamlalok()[hol]).trimmed();
    if (ertek.isEmpty() && uresNulla)
        ertek = QStringLiteral("00000");
    static const QRegularExpression szamjegyek(QStringLiteral("^\\d{1,9}$"));
    if (!szamjegyek.match(ertek).hasMatch())
        throw SorszamozasHiba(QStringLiteral("A(z) %1 bizonylatszámláló értéke (\"%2\") nem "
                                             "egész szám, a bizonylat nem számozható.\rA "
                                             "beállításokban javítani kell.")
                                  .arg(szamlalok()[hol], ertek));
    const qint64 utolso = ertek.toLongLong();
    if (utolso >= kLegnagyobbSorszam)
        throw SorszamozasHiba(QStringLiteral("A(z) %1 bizonylatszámláló elérte a %2 értéket: "
                                             "ebben az évben több bizonylat nem számozható.")
                                  .arg(szamlalok()[hol])
                                  .arg(kLegnagyobbSorszam));
    const QString uj = nullakkalKiegeszit(utolso + 1, 5);
    m_db.exec(QString::fromLatin1(kIr).arg(oszlop), {uj, sor.first().value(QStringLiteral("id"))});
    return aktiv_ev + u'-' + uj;
}

} // namespace kozos
