/*
 * Builds text fault lists for a tax number's layout and checks its check digit. Both layout checks
 * share ellenorzes, which tests positions 1 to 8, the dashes at 9 and 11, the type digit at 10 and
 * the county code at 12 and 13. A callback adds the rules about the type digit between these
 * steps.
 */
#include "masterdata/Adoszam.h"

#include <QStringList>

#include <functional>

namespace masterdata::adoszam {

namespace {

constexpr auto kNemSzamjegy = "Az első nyolc jegynél a %1 pozíció nem számjegyet tartalmaz.";
constexpr auto kKotojelek = "A tagoló kötjelek nincsenek, vagy rossz pozicióban vannak. ";
constexpr auto kTipus = "Adószám tipus (10.-ik jegy) pozíció nem számjegyet tartalmaz.";
constexpr auto kNem4 =
    "Adószám 10.-ik jegye nem 4-es ami kötelező ha van csoportos adószámmal is rendelkezik.";
constexpr auto kNem5 = "Adószám 10.-ik jegye nem 5-es ami kötelező csoportos adószámnál.";
constexpr auto kAdoszamKell =
    " Csoportos adószám esetén szükséges az adószám is ami jelenleg üres.";
constexpr auto kMegyekod = "Utolsó két jegy ( megyekód) nem számjegyet tartalmaz.";

// Position n (1-based); a position past the end is neither a digit nor a dash.
QChar hely(const QString& s, int n)
{
    // For example, hely("123", 5) is a null QChar, so a short text reports each missing position
    // as a fault.
    return n <= s.size() ? s[n - 1] : QChar();
}

bool szamjegy(const QString& s, int n)
{
    const QChar c = hely(s, n);
    return c >= u'0' && c <= u'9';
}

// The steps common to both checks; `tipusSzabaly` adds the lines about the type digit.
QString ellenorzes(const QString& szam, const std::function<void(QStringList&)>& tipusSzabaly)
{
    QStringList sorok;
    for (int n = 1; n <= 8; ++n) {
        // Each bad position gets its own line, so "1234567A" reports position 8.
        if (!szamjegy(szam, n))
            sorok << QString::fromUtf8(kNemSzamjegy).arg(n);
    }
    // Either dash missing or misplaced yields the single dash line.
    if (hely(szam, 9) != u'-' || hely(szam, 11) != u'-')
        sorok << QString::fromUtf8(kKotojelek);
    if (!szamjegy(szam, 10))
        sorok << QString::fromUtf8(kTipus);
    tipusSzabaly(sorok);
    for (int n : {12, 13}) {
        if (!szamjegy(szam, n))
            sorok << QString::fromUtf8(kMegyekod);
    }
    QString out;
    for (const QString& s : sorok)
        out += s + u'\r';
    return out;
}

} // namespace

QString adoszamell(const QString& adoszam, const QString& csoportos)
{
    return ellenorzes(adoszam, [&](QStringList& sorok) {
        // Type digit 4 is required only when a group number is filled in.
        if (hely(adoszam, 10) != u'4' && !csoportos.trimmed().isEmpty())
            sorok << QString::fromUtf8(kNem4);
    });
}

QString adoszamellCsoportos(const QString& adoszam, const QString& csoportos)
{
    return ellenorzes(csoportos, [&](QStringList& sorok) {
        if (hely(csoportos, 10) != u'5')
            sorok << QString::fromUtf8(kNem5);
        if (adoszam.trimmed().isEmpty())
            sorok << QString::fromUtf8(kAdoszamKell);
    });
}

bool nyolcJegy(const QString& szoveg)
{
    for (int n = 1; n <= 8; ++n) {
        if (!szamjegy(szoveg, n))
            return false;
    }
    return true;
}

bool ervenyes(const QString& szoveg)
{
    if (!nyolcJegy(szoveg))
        return false;
    static constexpr int kSulyok[7] = {9, 7, 3, 1, 9, 7, 3};
    int osszeg = 0;
    for (int i = 0; i < 7; ++i)
        osszeg += kSulyok[i] * (szoveg[i].unicode() - u'0');
    // Example "12345676": 9·1+7·2+3·3+1·4+9·5+7·6+3·7 = 144, and 10 − 4 = 6, which equals the
    // eighth digit. The outer % 10 turns a sum ending in 0 into check digit 0.
    return szoveg[7].unicode() - u'0' == (10 - osszeg % 10) % 10;
}

} // namespace masterdata::adoszam
