#pragma once
// The print layouts of the stock and workshop documents share the seller block, the partner
// lines, the item rows and the totals through this class; each kind adds only its own bands.

#include "platform/db/Connection.h"
#include "platform/db/Result.h"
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

protected:
    /// What the page foot carries under the print date and time.
    struct Lab {
        bool printedAt = false;    ///< "Printed at " before the print time
        bool programVonal = false; ///< the fixed program line
        bool programSor = true;    ///< `program_sor`
    };

    static platform::report::TextStyle stilus(double meret, bool felkover = false,
                                              Qt::Alignment igazitas = Qt::AlignLeft);
    /// Name, address, tax number and bank account of the own company; the next free y.
    double eladoBlokk(platform::report::Band& band, double x, double y, double w) const;
    /// A caption and its value on one line; the next free y.
    double sor(platform::report::Band& band, double x, double y, double w,
               const QString& felirat, const QString& ertek, double feliratSzeles = 30) const;
    /// The three total lines (net, VAT, payable) at the right; the next free y.
    double osszegek(platform::report::Band& band, double y, const QString& nettoFelirat,
                    const QString& maszk, const QString& vegMaszk) const;
    /// "azaz" and the total payable in words + "  00/100 Ft" across the band at y.
    void azazSor(platform::report::Band& band, double y) const;
    static platform::report::Column oszlop(const QString& cim, double bal, double szeles,
                                           const char* mezo, const QString& maszk = {});
    QString partner(const char* oszlop) const;
    QString jarmu(const char* oszlop) const;
    static QString datum(const QDate& d);

    const kozos::Beallitasok& m_b;
    const BizonylatFajta& m_fajta;
    NyomtatasiAdatok m_adatok;
    Lab m_lab;
};

} // namespace documents
