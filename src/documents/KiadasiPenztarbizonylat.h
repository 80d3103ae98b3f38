#pragma once

#include "documents/BizonylatNyomtatvany.h"

#include <optional>

namespace documents {

/// What tells the cash-out voucher of a receipt from the cash-in voucher of an invoice: the
/// form is the same.
struct PenztarbizonylatFeliratok {
    QString cim;
    QString kelet;
    QString kell;          ///< before the partner's name ("KI kell fizetni")
    QString fizetett;      ///< after it
    QString netto;         ///< the net line's text
    QString fokonyviSzam;  ///< the VAT line's ledger account
    QString fokonyvOszlop;
    QString alairas;

    static const PenztarbizonylatFeliratok& kiadasi();
    static const PenztarbizonylatFeliratok& bevetel();
};

/// The cash-out voucher of a cash receipt: the same voucher three times on one page.
/// Only previewed; it never closes the receipt. With the cash-in texts and the invoice's
/// payable total it is the cash voucher of an invoice.
class KiadasiPenztarbizonylat : public BizonylatNyomtatvany {
public:
    KiadasiPenztarbizonylat(const kozos::Beallitasok& beallitasok, NyomtatasiAdatok adatok,
                            const PenztarbizonylatFeliratok& feliratok =
                                PenztarbizonylatFeliratok::kiadasi(),
                            std::optional<double> osszesen = std::nullopt);

    platform::report::Document keszit(
        const QDateTime& most = QDateTime::currentDateTime()) const override;

    QString name() const override;
    void columnHeader(platform::report::Band&, const platform::report::Context&) const override {}
    void detail(platform::report::Band& band, const platform::db::Row&,
                const QStringList&) const override;
    void pageFooter(platform::report::Band&, const platform::report::Context&) const override {}

private:
    void peldany(platform::report::Band& band, double y) const;
    double osszesen() const { return m_osszesen.value_or(mindosszesen()); }

    const PenztarbizonylatFeliratok& m_f;
    std::optional<double> m_osszesen;
};

} // namespace documents
