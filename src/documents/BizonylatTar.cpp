#include "documents/BizonylatTar.h"

#include "platform/db/Error.h"
#include "platform/db/SqlText.h"
#include "platform/text/Numbers.h"

#include <QHash>

namespace documents {

using platform::db::quoteIdentifier;

namespace {

constexpr auto kFej = "SELECT * FROM %1 WHERE id = ?";
// The computed value comes first: the table's own (unused) `ERTEK` has the same name.
constexpr auto kTetelek = "SELECT t.KESZLET * t.EGYSEGAR AS ertek, t.* FROM %1 t "
                          "WHERE t.KOD = ? AND t.KOD = BINARY ? ORDER BY t.KOD, t.id";
constexpr auto kTetelTorles = "DELETE FROM %1 WHERE KOD = ? AND KOD = BINARY ?";
constexpr auto kKulcsTorles = "DELETE FROM %1 WHERE KOD = ? AND KOD = BINARY ?";
constexpr auto kFejTorles = "DELETE FROM %1 WHERE id = ?";
constexpr auto kMasik = "SELECT id FROM %1 WHERE KOD = ? AND KOD = BINARY ? AND id <> ? "
                        "ORDER BY id LIMIT 1";
constexpr auto kSzelessegek =
    "SELECT LOWER(COLUMN_NAME), CHARACTER_MAXIMUM_LENGTH FROM information_schema.COLUMNS "
    "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = ? "
    "AND CHARACTER_MAXIMUM_LENGTH IS NOT NULL";

QVariant nap(const QDate& d)
{
    return d.isValid() ? QVariant(d) : QVariant();
}

// The columns the list writes on its own.
bool allapotOszlop(const QString& oszlop)
{
    static const QStringList lista = {QStringLiteral("LEZARVA"), QStringLiteral("TELJESITVE"),
                                      QStringLiteral("EGYEDIVEVO")};
    return lista.contains(oszlop, Qt::CaseInsensitive);
}

// Captions of the fields as the editors show them, for the length message.
QString felirat(const QString& oszlop)
{
    static const QHash<QString, QString> f = {
        {QStringLiteral("kod"), QStringLiteral("Sorszám")},
        {QStringLiteral("avkod"), QStringLiteral("Partner kódja")},
        {QStringLiteral("avnev"), QStringLiteral("Partner neve")},
        {QStringLiteral("avcim"), QStringLiteral("Partner címe")},
        {QStringLiteral("avirszam"), QStringLiteral("Irányítószám")},
        {QStringLiteral("rendmod"), QStringLiteral("Eredet bizonylat")},
        {QStringLiteral("fizmod"), QStringLiteral("Fizetés módja")},
        {QStringLiteral("rendszam"), QStringLiteral("Rendszám")},
        {QStringLiteral("kmoraallas"), QStringLiteral("Km.óraállás")},
        {QStringLiteral("gyartmany"), QStringLiteral("Gyártmány")},
        {QStringLiteral("tipus"), QStringLiteral("Tipus")},
        {QStringLiteral("uikod"), QStringLiteral("Dolgozó kódja")},
        {QStringLiteral("uinev"), QStringLiteral("Dolgozó neve")},
        {QStringLiteral("kep_helye"), QStringLiteral("Kép helye")},
        {QStringLiteral("nev"), QStringLiteral("Tétel megnevezése")},
        {QStringLiteral("cikkszam"), QStringLiteral("Cikkszám")},
        {QStringLiteral("itj"), QStringLiteral("ITJ SZJ BTO")},
        {QStringLiteral("megyseg"), QStringLiteral("m.e.")},
        {QStringLiteral("dolgozo1"), QStringLiteral("Dolg.")},
        {QStringLiteral("munka_nop"), QStringLiteral("Munka")}};
    return f.value(oszlop.toLower(), oszlop);
}

// `sor` 0: a header field.
QString tulHosszuUzenet(const QString& oszlop, int hossz, int sor)
{
    const QString hol = sor > 0 ? QStringLiteral("A(z) %1. tétel ").arg(sor)
                                : QStringLiteral("A bizonylat ");
    return QStringLiteral("%1\"%2\" mezője túl hosszú: legfeljebb %3 karakter fér el.")
        .arg(hol, felirat(oszlop))
        .arg(hossz);
}

} // namespace

std::optional<BizonylatFej> BizonylatTar::fej(qlonglong id)
{
    const auto r =
        m_db.select(QString::fromLatin1(kFej).arg(quoteIdentifier(m_fajta.fejTabla)), {id});
    if (r.empty())
        return std::nullopt;
    return BizonylatFej::sorbol(r.first());
}

platform::db::Result BizonylatTar::tetelSorok(const QString& kod)
{
    return m_db.select(QString::fromLatin1(kTetelek).arg(quoteIdentifier(m_fajta.tetelTabla)),
                       {kod, kod});
}

QList<BizonylatTetel> BizonylatTar::tetelek(const QString& kod)
{
    QList<BizonylatTetel> lista;
    for (const auto sor : tetelSorok(kod))
        lista << BizonylatTetel::sorbol(sor);
    return lista;
}

BizonylatTar::Mezok BizonylatTar::fejMezok(const BizonylatFej& f) const
{
    const Mezok minden = {
        {QStringLiteral("KOD"), f.kod},
        {QStringLiteral("KOD_HOSSZU"), f.kodHosszu},
        {QStringLiteral("AVKOD"), f.avkod},
        {QStringLiteral("AVNEV"), f.avnev},
        {QStringLiteral("AVCIM"), f.avcim},
        {QStringLiteral("AVIRSZAM"), f.avirszam},
        {QStringLiteral("UIKOD"), f.uikod},
        {QStringLiteral("UINEV"), f.uinev},
        {QStringLiteral("EGYEDIVEVO"), f.egyedivevo ? 1 : 0},
        {QStringLiteral("SZAMLFT"), f.szamlft},
        {QStringLiteral("AFA_ERTEK"), f.afaErtek},
        {QStringLiteral("KEDVEZMENY"), f.kedvezmeny},
        {QStringLiteral("POTL_FT"), f.potlFt},
        {QStringLiteral("DATUM"), nap(f.datum)},
        {QStringLiteral("TELJ_DAT"), nap(f.teljDat)},
        {QStringLiteral("FIZ_HAT"), nap(f.fizHat)},
        {QStringLiteral("TELJESITVE"), nap(f.teljesitve)},
        {QStringLiteral("FIZMOD"), f.fizmod},
        {QStringLiteral("RENDMOD"), f.rendmod},
        {QStringLiteral("LEZARVA"), f.lezarva},
        {QStringLiteral("ALAP0"), f.alap0},
        {QStringLiteral("ALAP5"), f.alap5},
        {QStringLiteral("ALAP12"), f.alap12},
        {QStringLiteral("ALAP15"), f.alap15},
        {QStringLiteral("ALAP25"), f.alap25},
        {QStringLiteral("PENZTARSSZ"), f.penztarssz},
        {QStringLiteral("MEGJEGYZES"), f.megjegyzes},
        {QStringLiteral("RENDSZAM"), f.rendszam},
        {QStringLiteral("GYARTMANY"), f.gyartmany},
        {QStringLiteral("TIPUS"), f.tipus},
        {QStringLiteral("KMORAALLAS"), f.kmoraallas},
        {QStringLiteral("KEP_HELYE"), f.kepHelye},
        {QStringLiteral("HIBALEIRAS"), f.hibaleiras},
    };
    Mezok m;
    for (const QString& oszlop : m_fajta.fejOszlopok) {
        for (const auto& mezo : minden) {
            if (mezo.first.compare(oszlop, Qt::CaseInsensitive) == 0)
                m << qMakePair(oszlop, mezo.second);
        }
    }
    return m;
}

qlonglong BizonylatTar::ujFej(const BizonylatFej& f)
{
    QStringList nevek;
    platform::db::Params p;
    for (const auto& [oszlop, ertek] : fejMezok(f)) {
        nevek << quoteIdentifier(oszlop);
        p.push_back(ertek);
    }
    const QString helyek = QStringList(nevek.size(), QStringLiteral("?")).join(u',');
    m_db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(quoteIdentifier(m_fajta.fejTabla), nevek.join(u','), helyek),
              p);
    return qlonglong(m_db.lastInsertId());
}

void BizonylatTar::fejIras(const BizonylatFej& f)
{
    QStringList beallitas;
    platform::db::Params p;
    for (const auto& [oszlop, ertek] : fejMezok(f)) {
        beallitas << quoteIdentifier(oszlop) + QStringLiteral(" = ?");
        p.push_back(ertek);
    }
    p.push_back(f.id);
    m_db.exec(QStringLiteral("UPDATE %1 SET %2 WHERE id = ?")
                  .arg(quoteIdentifier(m_fajta.fejTabla), beallitas.join(u',')),
              p);
}

void BizonylatTar::mezokIras(qlonglong id, const Mezok& mezok)
{
    QStringList beallitas;
    platform::db::Params p;
    for (const auto& [oszlop, ertek] : mezok) {
        if (!allapotOszlop(oszlop) || !m_fajta.fejOszlop(oszlop))
            throw platform::db::Error(QStringLiteral("Nem írható oszlop: %1").arg(oszlop));
        beallitas << quoteIdentifier(oszlop) + QStringLiteral(" = ?");
        p.push_back(ertek.typeId() == QMetaType::QDate ? nap(ertek.toDate()) : ertek);
    }
    if (beallitas.isEmpty())
        return;
    p.push_back(id);
    m_db.exec(QStringLiteral("UPDATE %1 SET %2 WHERE id = ?")
                  .arg(quoteIdentifier(m_fajta.fejTabla), beallitas.join(u',')),
              p);
}

void BizonylatTar::fejTorles(qlonglong id)
{
    m_db.exec(QString::fromLatin1(kFejTorles).arg(quoteIdentifier(m_fajta.fejTabla)), {id});
}

void BizonylatTar::kulcsTorles(const QString& kod)
{
    m_db.exec(QString::fromLatin1(kKulcsTorles).arg(quoteIdentifier(m_fajta.fejTabla)),
              {kod, kod});
    tetelekTorlese(kod);
}

qlonglong BizonylatTar::masikFej(const QString& kod, qlonglong sajatId)
{
    return m_db
        .scalar(QString::fromLatin1(kMasik).arg(quoteIdentifier(m_fajta.fejTabla)),
                {kod, kod, sajatId})
        .toLongLong();
}

void BizonylatTar::tetelekTorlese(const QString& kod)
{
    m_db.exec(QString::fromLatin1(kTetelTorles).arg(quoteIdentifier(m_fajta.tetelTabla)),
              {kod, kod});
}

void BizonylatTar::tetelekIrasa(const BizonylatFej& f, const QList<BizonylatTetel>& tetelek)
{
    QStringList nevek;
    for (const QString& o : m_fajta.tetelOszlopok)
        nevek << quoteIdentifier(o);
    const QString hely =
        u'(' + QStringList(nevek.size(), QStringLiteral("?")).join(u',') + u')';
    QStringList sorok;
    platform::db::Params p;
    for (const BizonylatTetel& t : tetelek) {
        if (!t.kitoltott())
            continue;
        sorok << hely;
        for (const QString& o : m_fajta.tetelOszlopok) {
            const QString n = o.toUpper();
            p.push_back(n == u"KOD"         ? QVariant(f.kod)
                        : n == u"CIKKSZAM"  ? QVariant(t.cikkszam)
                        : n == u"NEV"       ? QVariant(t.nev)
                        : n == u"ITJ"       ? QVariant(t.itj)
                        : n == u"AFA"       ? QVariant(qlonglong(platform::roundHalfEven(t.afa)))
                        : n == u"KESZLET"   ? QVariant(t.keszlet)
                        : n == u"MEGYSEG"   ? QVariant(t.megyseg)
                        : n == u"EGYSEGAR"  ? QVariant(t.egysegar)
                        : n == u"BESZAR"    ? QVariant(t.beszar)
                        : n == u"DATUM"     ? nap(t.datum)
                        : n == u"SZURO"     ? QVariant(t.anyag ? 1 : 0)
                        : n == u"SORSZAM"   ? QVariant(t.sorszam)
                        : n == u"AVKOD"     ? QVariant(t.avkod)
                        : n == u"VEVOKOD"   ? QVariant(t.vevokod)
                        : n == u"DOLGOZO1"  ? QVariant(t.dolgozo1)
                        : n == u"SZAZALEK1" ? QVariant(t.szazalek1)
                        : n == u"MUNKADAT"  ? nap(t.munkadat)
                        : n == u"ORA"       ? QVariant(t.ora)
                        : n == u"PERC"      ? QVariant(t.perc)
                        : n == u"MUNKA_NOP" ? QVariant(t.munkaNop)
                                            : QVariant());
        }
    }
    if (sorok.isEmpty())
        return;
    m_db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES %3")
                  .arg(quoteIdentifier(m_fajta.tetelTabla), nevek.join(u','), sorok.join(u',')),
              p);
}

int BizonylatTar::hossz(const QString& tabla, const QString& oszlop)
{
    // The widths belong to the schema: read once per table and run.
    static QHash<QString, QHash<QString, int>> szelessegek;
    const QString t = tabla.toLower();
    auto it = szelessegek.find(t);
    if (it == szelessegek.end()) {
        QHash<QString, int> h;
        const auto r = m_db.select(QString::fromLatin1(kSzelessegek), {t});
        for (int i = 0; i < r.size(); ++i)
            h.insert(r.at(i, 0).toString(), r.at(i, 1).toInt());
        it = szelessegek.insert(t, h);
    }
    return it->value(oszlop.toLower(), 0);
}

QString BizonylatTar::tetelSzovegHiba(const QString& oszlop, const QString& szoveg, int sor)
{
    if (!m_fajta.tetelOszlop(oszlop))
        return {};
    const int h = hossz(m_fajta.tetelTabla, oszlop);
    return h > 0 && szoveg.size() > h ? tulHosszuUzenet(oszlop, h, sor) : QString();
}

QString BizonylatTar::tulHosszu(const BizonylatFej& f, const QList<BizonylatTetel>& tetelek)
{
    for (const auto& [oszlop, ertek] : fejMezok(f)) {
        const int h = hossz(m_fajta.fejTabla, oszlop);
        if (h > 0 && ertek.typeId() == QMetaType::QString && ertek.toString().size() > h)
            return tulHosszuUzenet(oszlop, h, 0);
    }
    int sor = 0;
    for (const BizonylatTetel& t : tetelek) {
        if (!t.kitoltott())
            continue;
        ++sor;
        const QList<QPair<QString, QString>> szovegek = {
            {QStringLiteral("CIKKSZAM"), t.cikkszam}, {QStringLiteral("NEV"), t.nev},
            {QStringLiteral("ITJ"), t.itj},           {QStringLiteral("MEGYSEG"), t.megyseg},
            {QStringLiteral("DOLGOZO1"), t.dolgozo1}, {QStringLiteral("MUNKA_NOP"), t.munkaNop}};
        for (const auto& [oszlop, szoveg] : szovegek) {
            if (const QString hiba = tetelSzovegHiba(oszlop, szoveg, sor); !hiba.isEmpty())
                return hiba;
        }
    }
    return {};
}

} // namespace documents
