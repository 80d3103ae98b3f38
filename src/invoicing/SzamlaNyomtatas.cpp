// The print of an invoice of any family: the data read, the PDF written and logged, and the
// cash voucher.
#include "invoicing/SzamlaNyomtatvany.h"

#include "platform/report/Export.h"
#include "platform/ui/Messages.h"
#include "documents/KiadasiPenztarbizonylat.h"
#include "invoicing/SzamlaTar.h"
#include "kozos/Szolgaltatasok.h"

#include <QDir>
#include <QFileInfo>

namespace invoicing {

namespace {

constexpr auto kVevo = "SELECT * FROM ugyfelek WHERE KOD = ? AND KOD = BINARY ? ORDER BY id LIMIT 1";

} // namespace

QString SzamlaNyomtatas::pdfUtvonal(const QString& kod, const SzamlaCsalad& csalad) const
{
    return QDir(m_b.munkakonyvtar).filePath(QStringLiteral("szamlak/") + kod + csalad.fajta
                                            + QStringLiteral(".pdf"));
}

std::optional<platform::report::Document>
SzamlaNyomtatas::keszit(const SzamlaCsalad& csalad, qlonglong fejId, SzamlaNyomtatvany::Mod mod,
                        const QDateTime& most)
{
    SzamlaTar tar(m_db, csalad);
    const auto fej = tar.fej(fejId);
    if (!fej)
        return std::nullopt;
    const auto vevoSorok = m_db.select(QString::fromLatin1(kVevo), {fej->avkod, fej->avkod});
    if (vevoSorok.empty()) {
        platform::ui::warning(QString::fromUtf8(kozos::Szolgaltatasok::kIsmeretlenVevo));
        return std::nullopt;
    }
    QVariantMap vevo;
    for (int i = 0; i < vevoSorok.columnCount(); ++i)
        vevo.insert(vevoSorok.columns()[i], vevoSorok.at(0, i));

    kozos::Szolgaltatasok szolg(m_db, m_b);
    const bool belfoldi = &csalad == &SzamlaCsalad::belfoldi();
    const auto sorok = tar.tetelSorok(fej->kod);
    const QList<SzamlaTetel> tetelek = tar.tetelek(fej->kod);
    QMap<QString, QString> jelentesek;
    for (const SzamlaTetel& t : tetelek) {
        const QString kod = SzamlaNyomtatvany::nullkod(t, m_b, csalad);
        if (!csalad.forditottAfa && t.afa == 0 && t.ertek() != 0 && !jelentesek.contains(kod))
            jelentesek.insert(kod, szolg.nullkulcsnevKereses(kod));
    }
    const SzamlaNyomtatvany nyomtatvany(m_b, *fej, tetelek, vevo, mod, jelentesek, csalad);
    auto dokumentum = nyomtatvany.keszit(sorok, most);
    if (belfoldi)
        m_b.leporello_jelzo = true;
    const QString& kategoria = csalad.pdfKategoria;
    // a forced print is of an invoice not yet closed: no PDF of it stands for the invoice
    if (kategoria.isEmpty() || mod != SzamlaNyomtatvany::Mod::Nyomtatas)
        return dokumentum;

    const QString nev = fej->kod + csalad.fajta + QStringLiteral(".pdf");
    const QString utvonal = pdfUtvonal(fej->kod, csalad);
    QDir(m_b.munkakonyvtar).mkpath(QStringLiteral("szamlak"));
    if (fej->potlFt == 0 || !QFileInfo::exists(utvonal)) {
        QString hiba;
        if (!platform::report::exportReport(dokumentum, platform::report::ExportFormat::Pdf,
                                            utvonal, &hiba)) {
            platform::ui::warning(QString::fromUtf8(kPdfHiba) + hiba);
            return std::nullopt;
        }
    }
    m_b.utolso_pdf_nev = nev;
    m_b.utolso_pdf_utvonal = utvonal;
    szolg.pdfNaploba(kategoria, utvonal, nev, fej->fizmod, nyomtatvany.mindosszesen(),
                     fej->afaErtek, fej->datum, kozos::VevoAdatok::sorbol(vevoSorok.row(0)));
    return dokumentum;
}

std::optional<platform::report::Document>
SzamlaNyomtatas::penztarbizonylat(const SzamlaCsalad& csalad, qlonglong fejId,
                                  const QDateTime& most)
{
    SzamlaTar tar(m_db, csalad);
    const auto fej = tar.fej(fejId);
    if (!fej)
        return std::nullopt;
    // the voucher reads the document fields it prints; the payer is the invoice's customer
    documents::NyomtatasiAdatok adatok;
    adatok.fej.kod = fej->kod;
    adatok.fej.kodHosszu = fej->kodHosszu;
    adatok.fej.avkod = fej->avkod;
    adatok.fej.avnev = fej->avnev;
    adatok.fej.datum = fej->datum;
    adatok.fej.fizmod = fej->fizmod;
    adatok.fej.szamlft = fej->szamlft;
    adatok.fej.afaErtek = fej->afaErtek;
    adatok.fej.penztarssz = fej->penztarssz;
    adatok.partner = platform::db::Result({QStringLiteral("NEV1")}, {{fej->avnev}});
    return documents::KiadasiPenztarbizonylat(m_b, std::move(adatok),
                                              documents::PenztarbizonylatFeliratok::bevetel(),
                                              SzamlaNyomtatvany::vegosszeg(*fej, csalad))
        .keszit(most);
}

} // namespace invoicing
