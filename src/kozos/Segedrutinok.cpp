/*
 * Shared text and number helpers: zero padding, five-character slices, amounts in Hungarian words
 * with or without fillér, file names built from stored data, and a block copy that raises FajlHiba
 * on each failure. The word writer walks the digits from left to right and picks each word by the
 * digit's place in its group of three.
 */
#include "kozos/Segedrutinok.h"

#include "platform/text/Numbers.h"

#include <QFile>

#include <array>
#include <cmath>
#include <cstdlib>

namespace kozos {

QString nullakkalKiegeszit(qint64 ertek, int szelesseg)
{
    return QString::number(ertek).rightJustified(szelesseg, u'0');
}

// A start of 0 or below counts as 1, so "123" from 1 gives "123  ".
QString szovegreszlet(const QString& szoveg, int kezdet, int /*hossz*/)
{
    return (szoveg + QString(7, u' ')).mid(std::max(kezdet, 1) - 1, 5);
}

namespace {

constexpr std::array<const char*, 10> kEgyesek = {
    "", "EGY", "KETTŐ", "HÁROM", "NÉGY", "ÖT", "HAT", "HÉT", "NYOLC", "KILENC"};
constexpr std::array<const char*, 10> kTizesek = {
    "", "TIZ", "HUSZ", "HARMINC", "NEGYVEN", "ÖTVEN", "HATVAN", "HETVEN", "NYOLCVAN", "KILENCVEN"};
// Groups past the millions are our own extension; amounts stay below 10^18.
constexpr std::array<const char*, 6> kCsoportok = {
    "", "EZER", "MILLIO", "MILLIÁRD", "BILLIÓ", "BILLIÁRD"};

// Place word for the digit at power p: SZÁZ on hundreds, nothing on tens, and the group name on
// each group's units digit (EZER at p = 3).
QString helyiertek(int p)
{
    if (p % 3 == 2)
        return QStringLiteral("SZÁZ");
    if (p % 3 == 1)
        return {};
    return QString::fromUtf8(kCsoportok[size_t(p / 3)]);
}

} // namespace

QString osszegBetuvel(double osszeg)
{
    QString eredmeny;
    if (osszeg < 0) {
        eredmeny = QStringLiteral("MINUSZ");
        osszeg = -osszeg;
    }
    const double kerekitett = platform::roundHalfEven(osszeg);
    if (kerekitett >= 1e18)
        return eredmeny + QString::number(kerekitett, 'f', 0);
    const QString jegyek = QString::number(qint64(std::llround(kerekitett)));
    // -0.4 rounds to 0 and gives "MINUSZ" alone.
    if (jegyek == QLatin1String("0"))
        return eredmeny;

    const int L = int(jegyek.size());
    // Reset on every hundreds digit, so an all-zero group adds no place words: 1000000 gives EGY
    // with the millions name and no EZER.
    bool csoportban = false;
    for (int i = 0; i < L; ++i) {
        const int d = jegyek[i].digitValue();
        const int p = L - 1 - i;
        const int g = p % 3;
        const int kovetkezo = i + 1 < L ? jegyek[i + 1].digitValue() : 0;
        if (g == 2)
            csoportban = false;
        if (d != 0)
            csoportban = true;
        eredmeny += QString::fromUtf8(g == 1 ? kTizesek[size_t(d)] : kEgyesek[size_t(d)]);
        // A tens digit before a non-zero unit takes its joined form: 15 gives TIZENÖT and 25 gives
        // HUSZONÖT.
        if (g == 1 && kovetkezo != 0) {
            if (d == 1)
                eredmeny += QStringLiteral("EN");
            else if (d == 2)
                eredmeny += QStringLiteral("ON");
        }
        // 1200 gives EGY+EZER, then KETTŐ+SZÁZ, then nothing: EGYEZERKETTŐSZÁZ.
        if (csoportban)
            eredmeny += helyiertek(p);
    }
    return eredmeny;
}

QString osszegBetuvelFillerrel(double osszeg)
{
    // in fillér, so that 102806.50 is never 102806.4999...
    const qint64 fillerek = std::llround(osszeg * 100);
    // Division cuts toward zero and the fillér loses its sign: -1.50 gives forint -1 and fillér
    // 50.
    const qint64 forint = fillerek / 100;
    const qint64 filler = std::abs(fillerek % 100);
    QString szavak = osszegBetuvel(double(forint));
    // The words of 0 are empty, so the sign is written here: -0.50 gives "MINUSZ  50/100".
    if (forint == 0 && fillerek < 0)
        szavak = QStringLiteral("MINUSZ");
    return szavak + QStringLiteral("  ") + QStringLiteral("%1").arg(filler, 2, 10, QChar(u'0'))
           + QStringLiteral("/100");
}

QString fajlnevAdatbol(const QString& nev)
{
    QString tiszta = nev;
    for (QChar& c : tiszta) {
        if (c == u'/' || c == u'\\' || c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = u'_';
    }
    // Also catches "." and "..". An empty name has as many dots as characters, so it becomes "_".
    if (tiszta.count(u'.') == tiszta.size())
        tiszta.prepend(u'_');
    return tiszta;
}

void fajlMasolas(const QString& forras, const QString& cel)
{
    QFile be(forras);
    if (!be.open(QIODevice::ReadOnly))
        throw FajlHiba(QStringLiteral("A fájl nem nyitható meg olvasásra: ") + forras);
    QFile ki(cel);
    if (!ki.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw FajlHiba(QStringLiteral("A fájl nem hozható létre: ") + cel);
    char blokk[4096];
    for (;;) {
        const qint64 olvasott = be.read(blokk, sizeof blokk);
        if (olvasott < 0)
            throw FajlHiba(QStringLiteral("A fájl olvasása nem sikerült: ") + forras);
        if (olvasott == 0)
            break;
        // A short write is a failure too: the copy would silently end incomplete.
        if (ki.write(blokk, olvasott) != olvasott)
            throw FajlHiba(QStringLiteral("A fájl írása nem sikerült: ") + cel);
    }
    if (!ki.flush())
        throw FajlHiba(QStringLiteral("A fájl írása nem sikerült: ") + cel);
}

} // namespace kozos
