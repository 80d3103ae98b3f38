#include "documents/MunkalapListaNyomtatvany.h"

#include "platform/text/Dates.h"

namespace documents {

using platform::report::Column;

namespace {

kozos::ListaNyomtatvany::Fej fejlec(const ListaSzuro& szuro)
{
    kozos::ListaNyomtatvany::Fej f;
    f.nev = QStringLiteral("Adott időintervallumban kiállított munkalapok listája");
    f.cim = QStringLiteral("Kiállitott munkaklapok sorszám szerint növekvő sorrendben");
    f.eladoMasodikSor = QString();
    f.sorok = {QStringLiteral("Vizsgált időintervallum : ") + platform::dateText(szuro.tol)
               + QStringLiteral("- ") + platform::dateText(szuro.ig)};
    f.labLabSor = QString::fromUtf8(kozos::ListaNyomtatvany::kKeszito);
    f.labProgramSor = false;
    return f;
}

QVariant kodEsNev(const platform::db::Row& r, const char* kod, const char* nev)
{
    return r.text(QString::fromLatin1(kod)) + u' ' + r.text(QString::fromLatin1(nev));
}

} // namespace

MunkalapListaNyomtatvany::MunkalapListaNyomtatvany(const kozos::Beallitasok& beallitasok,
                                                   const ListaSzuro& szuro)
    : DokumentumListaNyomtatvany(beallitasok, fejlec(szuro))
{
    setColumns({
        Column{.title = QStringLiteral("Sorszám"), .left = 0, .width = 22, .field = "KOD"},
        Column{.title = QStringLiteral("Vevő kódja és neve"), .left = 23.5, .width = 58,
               .value = [](const platform::db::Row& r) { return kodEsNev(r, "AVKOD", "AVNEV"); }},
        Column{.title = QStringLiteral("Dolgozó kódja és neve"), .left = 83, .width = 52,
               .value = [](const platform::db::Row& r) { return kodEsNev(r, "UIKOD", "UINEV"); }},
        Column{.title = QStringLiteral("Rendszám"), .left = 136.5, .width = 26,
               .field = "RENDSZAM"},
        Column{.title = QStringLiteral("Kiáll.dátuma"), .left = 164, .width = 26,
               .field = "DATUM"},
    });
    setUresenSemmit();
}

} // namespace documents
