// The print of an invoice of any family: the data read, the PDF written and logged, and the
// cash voucher.
#include "invoicing/SzamlaNyomtatvany.h"

#include "platform/report/Export.h"
#include "platform/ui/Messages.h"
#include "documents/KiadasiPenztarbizonylat.h"
#include "invoicing/SzamlaTar.h"
#include "kozos/Segedrutinok.h"
#include "kozos/Szolgaltatasok.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace invoicing {

namespace {

constexpr auto kVevo = "SELECT * FROM ugyfelek WHERE KOD = ? AND KOD = BINARY ? ORDER BY id LIMIT 1";

/// The customer as the invoice's header stored it (name, address, postcode, town).
kozos::VevoAdatok fejbolVevo(const SzamlaFej& fej)
{
    kozos::VevoAdatok v;
    v.kod = fej.avkod;
    v.nev = fej.avnev;
    v.cim = fej.avcim;
    v.irszam = fej.avirszam.isEmpty() ? fej.reszletesCim.value(QStringLiteral("R_IRSZAM"))
                                      : fej.avirszam;
    v.varos = fej.reszletesCim.value(QStringLiteral("R_VAROS"));
    v.r_cimnev = fej.reszletesCim.value(QStringLiteral("R_CIMNEV"));
    return v;
}

} // namespace

QString SzamlaNyomtatas::pdfNev(const QString& kod, const SzamlaCsalad& csalad)
{
    // a number from a restored dump never names a file outside "szamlak"
    return kozos::fajlnevAdatbol(kod + csalad.fajta);
}

QString SzamlaNyomtatas::pdfUtvonal(const QString& kod, const SzamlaCsalad& csalad) const
{
    return QDir(m_b.munkakonyvtar).filePath(QStringLiteral("szamlak/") + pdfNev(kod, csalad)
                                            + QStringLiteral(".pdf"));
}

struct SzamlaNyomtatas::Elokeszites {
    SzamlaFej fej;
    kozos::VevoAdatok vevo;
    double mindosszesen = 0;
    platform::report::Document dokumentum;
};

std::optional<SzamlaNyomtatas::Elokeszites>
SzamlaNyomtatas::elokeszit(const SzamlaCsalad& csalad, qlonglong fejId,
                           SzamlaNyomtatvany::Mod mod, const QDateTime& most)
{
    SzamlaTar tar(m_db, csalad);
    const auto fej = tar.fej(fejId);
    if (!fej)
        return std::nullopt;
    const auto vevoSorok = m_db.select(QString::fromLatin1(kVevo), {fej->avkod, fej->avkod});
    QVariantMap vevo;
    kozos::VevoAdatok vevoAdatok;
    if (vevoSorok.empty()) {
        // older data may have lost the customer row: the header keeps name and address
        platform::ui::warning(QString::fromUtf8(kVevoAFejbol));
        vevoAdatok = fejbolVevo(*fej);
        vevo = {{QStringLiteral("KOD"), vevoAdatok.kod},
                {QStringLiteral("NEV1"), vevoAdatok.nev},
                {QStringLiteral("IRSZAM"), vevoAdatok.irszam},
                {QStringLiteral("VAROS"), vevoAdatok.varos},
                {QStringLiteral("CIM"), vevoAdatok.cim}};
    } else {
        for (int i = 0; i < vevoSorok.columnCount(); ++i)
            vevo.insert(vevoSorok.columns()[i], vevoSorok.at(0, i));
        vevoAdatok = kozos::VevoAdatok::sorbol(vevoSorok.row(0));
    }

    kozos::Szolgaltatasok szolg(m_db, m_b);
    const bool belfoldi = &csalad == &SzamlaCsalad::belfoldi();
    const auto sorok = tar.tetelSorok(fej->kod);
    const QList<SzamlaTetel> tetelek = tar.tetelek(fej->kod);
    QMap<QString, QString> jelentesek;
    for (const SzamlaTetel& t : tetelek) {
        const QString kod = SzamlaNyomtatvany::nullkod(t, m_b, csalad);
        // only the domestic layouts explain the zero-rate codes
        if (!csalad.forditottAfa && !csalad.deviza && t.afa == 0 && t.ertek() != 0 && !jelentesek.contains(kod))
            jelentesek.insert(kod, szolg.nullkulcsnevKereses(kod));
    }
    const SzamlaNyomtatvany nyomtatvany(m_b, *fej, tetelek, vevo, mod, jelentesek, csalad);
    Elokeszites e{*fej, vevoAdatok, nyomtatvany.mindosszesen(), nyomtatvany.keszit(sorok, most)};
    // saved from the preview under the name of its PDF in the log
    e.dokumentum.fileName = pdfNev(fej->kod, csalad);
    if (belfoldi)
        m_b.leporello_jelzo = true;
    return e;
}

std::optional<platform::report::Document>
SzamlaNyomtatas::keszit(const SzamlaCsalad& csalad, qlonglong fejId, SzamlaNyomtatvany::Mod mod,
                        const QDateTime& most)
{
    auto e = elokeszit(csalad, fejId, mod, most);
    if (!e)
        return std::nullopt;
    return std::move(e->dokumentum);
}

bool SzamlaNyomtatas::nyomtatas(const SzamlaCsalad& csalad, qlonglong fejId,
                                SzamlaNyomtatvany::Mod mod, const Kuldes& kuldes,
                                const QDateTime& most)
{
    const auto e = elokeszit(csalad, fejId, mod, most);
    if (!e)
        return false;
    const QString& kategoria = csalad.pdfKategoria;
    // a forced print is of an invoice not yet closed: no PDF of it stands for the invoice
    if (kategoria.isEmpty() || mod != SzamlaNyomtatvany::Mod::Nyomtatas)
        return kuldes(e->dokumentum);

    const QString nev = e->dokumentum.fileName + QStringLiteral(".pdf");
    const QString utvonal = pdfUtvonal(e->fej.kod, csalad);
    QDir(m_b.munkakonyvtar).mkpath(QStringLiteral("szamlak"));
    // written aside first: the original PDF stands only for an original that was printed
    const bool ujPdf = e->fej.potlFt == 0 || !QFileInfo::exists(utvonal);
    const QString felretett = utvonal + QStringLiteral(".uj");
    if (ujPdf) {
        QString hiba;
        if (!platform::report::exportReport(e->dokumentum, platform::report::ExportFormat::Pdf,
                                            felretett, &hiba)) {
            platform::ui::warning(QString::fromUtf8(kPdfHiba) + hiba);
            return false;
        }
    }
    if (!kuldes(e->dokumentum)) {
        QFile::remove(felretett);
        return false;
    }
    if (ujPdf) {
        QFile::remove(utvonal);
        if (!QFile::rename(felretett, utvonal)) {
            QFile::remove(felretett);
            platform::ui::warning(QString::fromUtf8(kPdfHiba) + utvonal);
            return false;
        }
    }
    m_b.utolso_pdf_nev = nev;
    m_b.utolso_pdf_utvonal = utvonal;
    kozos::Szolgaltatasok(m_db, m_b)
        .pdfNaploba(kategoria, utvonal, nev, e->fej.fizmod, e->mindosszesen, e->fej.afaErtek,
                    e->fej.datum, e->vevo);
    return true;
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
