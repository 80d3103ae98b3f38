#include "invoicing/SzamlaCsalad.h"

#include "kozos/Beallitasok.h"

namespace invoicing {

QString SzamlaCsalad::kodHosszu(const QString& kod, const QString& telephely_kod) const
{
    const QString telephely = telephely_kod.trimmed();
    if (telephelyUtotag && !telephely.isEmpty())
        return kod + utotag + u'/' + telephely;
    return kod + utotag;
}

int SzamlaCsalad::tetelSorok(const kozos::Beallitasok& b) const
{
    const int n = tetelszam ? tetelszam(b) : 0;
    return n > 0 ? n : 80;
}

const SzamlaCsalad& SzamlaCsalad::belfoldi()
{
    static const SzamlaCsalad c = [] {
        SzamlaCsalad s;
        s.fajta = QStringLiteral("BSZ");
        s.fejTabla = QStringLiteral("mszkifej");
        s.tetelTabla = QStringLiteral("mktet");
        s.szamlalo = QStringLiteral("elakod");
        s.utotag = QStringLiteral("/S");
        s.penztarBizonylat = true;
        s.szamlaszamOszlop = true;
        s.bruttoOszlop = true;
        s.nullazottAlapok = {QStringLiteral("ALAP0"), QStringLiteral("ALAP5"),
                             QStringLiteral("ALAP12"), QStringLiteral("ALAP15"),
                             QStringLiteral("ALAP25")};
        s.tetelNevHossz = 80;
        s.tetelRendszam = true;
        s.tetelszam = [](const kozos::Beallitasok& b) { return b.szl_tetelszam; };
        s.ujKeszletmozgato = true;
        s.ujFizmod = QStringLiteral("Készpénz");
        s.listaCim = QStringLiteral("Kiállitott számlák számlaszám szerint nővekvő sorrendben");
        s.szerkesztoCim = QStringLiteral("Számla karbantartása");
        s.ablakKulcs = QStringLiteral("SzamlaListaAblak");
        return s;
    }();
    return c;
}

} // namespace invoicing
