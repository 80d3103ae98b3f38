#pragma once
// The print layouts of the stock and workshop documents share the seller block, the partner
// lines, the item rows and the totals through this class; each kind adds only its own bands.

#include "platform/db/Connection.h"
#include "platform/db/Result.h"
#include "platform/report/ColumnFit.h"
#include "platform/report/Document.h"
#include "platform/report/Layout.h"
#include "documents/BizonylatFajta.h"
#include "documents/BizonylatFej.h"
#include "kozos/Beallitasok.h"

#include <QDateTime>
#include <optional>

namespace documents {

/// What a document print reads: the header, its partner's and vehicle's register rows (empty
/// when not found) and the stored items with their value `ertek`.
struct NyomtatasiAdatok {
    BizonylatFej fej;
    platform::db::Result partner;
    platform::db::Result jarmu;
    platform::db::Result tetelek;

    /// The stored document `fejId` of the kind with its partner, vehicle and items.
    static std::optional<NyomtatasiAdatok> beolvasas(platform::db::Connection& db,
                                                      const BizonylatFajta& fajta,
                                                      qlonglong fejId);
};

class BizonylatNyomtatvany : public platform::report::Layout {
public:
    BizonylatNyomtatvany(const kozos::Beallitasok& beallitasok, const BizonylatFajta& fajta,
                         NyomtatasiAdatok adatok);

    /// The bands laid out on pages, ready for the preview, the printer and the PDF.
    virtual platform::report::Document keszit(
        const QDateTime& most = QDateTime::currentDateTime()) const;

    /// The printed number: `KOD` + the kind's suffix, the bare `KOD` for a document stored
    /// before long numbers (empty `KOD_HOSSZU`).
    QString sorszam() const;
    double mindosszesen() const;

    /// Printing (not previewing) closes receipts and delivery notes.
    static bool nyomtatasZar(const BizonylatFajta& fajta);

    void pageFooter(platform::report::Band& band,
                    const platform::report::Context& context) const override;
    /// The item captions, wrapped at their blanks, over a line.
    void columnHeader(platform::report::Band& band,
                      const platform::report::Context& context) const override;
    /// An item line; a long name or code wraps and the line grows with it.
    void detail(platform::report::Band& band, const platform::db::Row& row,
                const QStringList& cells) const override;

protected:
    /// What the page foot carries under the print date and time.
    struct Lab {
        bool printedAt = false;    ///< "Printed at " before the print time
        bool programVonal = false; ///< the fixed program line
        bool programSor = true;    ///< `program_sor`
    };

    static platform::report::TextStyle stilus(double meret, bool felkover = false,
                                              Qt::Alignment igazitas = Qt::AlignLeft);
    /// A text wrapped inside the width w at (x, y); the height it takes, one line at least.
    static double szoveg(platform::report::Band& band, double x, double y, double w,
                         const QString& szoveg, platform::report::TextStyle stilus);
    /// Name, address, tax number and bank account of the own company; the next free y.
    double eladoBlokk(platform::report::Band& band, double x, double y, double w) const;
    /// A caption and its value beside it, the value wrapped; the next free y.
    double sor(platform::report::Band& band, double x, double y, double w,
               const QString& felirat, const QString& ertek, double feliratSzeles = 30) const;
    /// The vehicle's row across the page: plate, odometer, type and make, each with its
    /// caption (the makes' captions differ between layouts); the next free y.
    double jarmuSor(platform::report::Band& band, double y, const QStringList& ertekek,
                    const QString& gyartmanyFelirat) const;
    /// Captions with their values under them in equal boxes across the page, framed; the
    /// next free y.
    double adatsor(platform::report::Band& band, double y, const QStringList& feliratok,
                   const QStringList& ertekek) const;
    /// The three total lines (net, VAT, payable) at the right, as wide as a total near a
    /// billion needs; the next free y.
    double osszegek(platform::report::Band& band, double y, const QString& nettoFelirat,
                    const QString& maszk, const QString& vegMaszk) const;
    /// Where the total lines begin: what stands left of them must end there.
    double osszegekBal(const QString& nettoFelirat, const QString& maszk,
                       const QString& vegMaszk) const;
    /// "azaz" and the total payable in words + "  00/100 Ft" across the band at y; the next
    /// free y.
    double azazSor(platform::report::Band& band, double y) const;
    /// An item column: its caption, the item's column, a NumberMask for numbers and the
    /// longest content it is made for; without one the column shares the rest of the width.
    static platform::report::ColumnPlan oszlop(const QString& cim, const char* mezo,
                                               const QString& maszk = {},
                                               const QString& minta = {});
    /// The item columns side by side, each as wide as its longest content in the print's font.
    void tetelOszlopok(std::vector<platform::report::ColumnPlan> oszlopok);
    /// The longest quantity: to a hundred thousand, negative, in the quantity mask.
    static QString mennyisegMinta();
    // a longer code wraps
    static constexpr auto kCikkszamMinta = "0000000000";
    static constexpr auto kVtszMinta = "00000000";
    static constexpr auto kMegysegMinta = "doboz";
    static constexpr auto kMennyisegMaszk = "0.##";
    static const platform::report::TableStyle& tablaStilus();
    QString partner(const char* oszlop) const;
    QString jarmu(const char* oszlop) const;
    static QString datum(const QDate& d);

    const kozos::Beallitasok& m_b;
    const BizonylatFajta& m_fajta;
    NyomtatasiAdatok m_adatok;
    Lab m_lab;
};

} // namespace documents
