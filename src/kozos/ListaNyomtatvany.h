#pragma once

#include "kozos/Beallitasok.h"
#include "platform/db/Result.h"
#include "platform/report/Document.h"
#include "platform/report/Layout.h"

#include <QDateTime>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace kozos {

/// The frame the list reports share: the seller, the program and the title above, the
/// period or other lines under the title, the page number; the print time, a fixed line and
/// `program_sor` below, each as the list has it; a summary of labelled sums. A list is this frame
/// plus its columns and rows.
class ListaNyomtatvany : public platform::report::Layout {
public:
    /// The fixed line that names the program's maker, as the about box says it.
    static constexpr auto kKeszito = "Készítette: a Műhely Ügyviteli Rendszer fejlesztői csapata";

    /// One summary line: a label and the report's sum of that name, formatted by `maszk`
    /// (a NumberMask) or by `szoveg` when given.
    struct Osszesito {
        QString felirat;
        QString osszeg;
        QString maszk = QStringLiteral("### ### ### ##0.- Ft");
        std::function<QString(const platform::report::Totals&)> szoveg = {};
    };

    /// How the print time stands at the foot.
    enum class LabIdo {
        PrintedAt,       ///< "Printed at " + date and time
        PrintedAtDatum,  ///< "Printed at " + the date alone
        DatumIdo,        ///< date and time without words
        Nincs,           ///< no print time
    };

    struct Fej {
        QString nev = {};           ///< preview title and suggested file name
        QString cim = {};           ///< title printed on every page
        /// Under `sajat_nev`; not given: `sajat_cim`; empty: the name stands alone.
        std::optional<QString> eladoMasodikSor = {};
        QStringList sorok = {};     ///< under the title ("Vizsgált ... időintervallum: ...")
        LabIdo labIdo = LabIdo::PrintedAt;
        QString labLabSor = {};     ///< an extra footer line above `program_sor`
        bool labProgramSor = true;  ///< `program_sor` at the foot
        bool fekvo = false;
    };

    ListaNyomtatvany(const Beallitasok& beallitasok, Fej fej);

    /// Lays the rows out, ready for the preview, the printer and the exports.
    platform::report::Document keszit(const platform::db::Result& sorok,
                                      const QDateTime& most = QDateTime::currentDateTime()) const;

    /// "yyyy.MM.dd. - yyyy.MM.dd." of a period, as the list headers print it.
    static QString idoszak(const QDate& tol, const QDate& ig);
    static platform::report::TextStyle stilus(double meret, bool felkover = false,
                                              Qt::Alignment igazitas = Qt::AlignLeft);

    QString name() const override;
    platform::report::PageSetup pageSetup() const override;
    void pageHeader(platform::report::Band& band,
                    const platform::report::Context& context) const override;
    void summary(platform::report::Band& band, const platform::report::Totals& totals,
                 const platform::report::Context& context) const override;
    void pageFooter(platform::report::Band& band,
                    const platform::report::Context& context) const override;

protected:
    void setOsszesitok(std::vector<Osszesito> osszesitok);
    const Beallitasok& beallitasok() const { return m_b; }
    const Fej& fej() const { return m_fej; }

private:
    const Beallitasok& m_b;
    Fej m_fej;
    std::vector<Osszesito> m_osszesitok;
};

} // namespace kozos
