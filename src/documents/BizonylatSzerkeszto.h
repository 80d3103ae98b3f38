#pragma once

// How a window uses it: BizonylatLista::uj()/modositas() hand the editor window one of
// these. The window binds its header fields to `fej()`, shows `partner()` in the party
// block, gives the item grid (kozos/windows/TetelRacs) this object as its kozos::TetelForras
// (fields "KOD", "SSZ", "CIKKSZAM", "NEV", "NEVUGRATO", "ITJ", "AFA", "KESZLET", "MEGYSEG",
// "EGYSEGAR", "KEDVEZMENY", "ERTEK", "DOLGOZO1", "MUNKADAT", "ORA", "PERC", "BESZAR"), calls
// `kitoltes()` when it opens, the pick functions with the pickers' answers (a cancelled
// pick is not passed on), `osszesites()` on Enter in the grid and "Összértéke", and `ok()`
// or `megszakitas()` at the end; then BizonylatLista::szerkesztesUtan().

#include "platform/db/Connection.h"
#include "documents/BizonylatFajta.h"
#include "documents/BizonylatFej.h"
#include "documents/BizonylatTetel.h"
#include "kozos/Beallitasok.h"
#include "kozos/TetelForras.h"
#include "masterdata/KatalogusValasz.h"

#include <QList>
#include <QVariantMap>

namespace documents {

/// The item editor of a document, without its window: a copy of the header and the rows,
/// the partner shown beside them, the picks that fill the rows, the totals, and the OK
/// that numbers and saves the document in one transaction. Nothing reaches the database
/// before OK; a cancel leaves a stored document as it was and removes a new one.
class BizonylatSzerkeszto : public kozos::TetelForras {
public:
    static constexpr auto kUj = "INS";
    static constexpr auto kModositas = "MOD";
    static constexpr auto kMegszakitva = "xxx";
    /// The longest line name the editor holds.
    static constexpr int kNevHossz = 50;
    static constexpr auto kLetezoEredet = "Létező eredet bizonylatszám: ";
    static constexpr auto kMegszakitasKerdes =
        " Valóban megszakitja a bizonylat felvitelt,módositást ?";

    /// `fej` the stored header the editor starts from (a new document's placeholder, or a
    /// new work sheet with `id` 0), `tetelek` its stored rows.
    BizonylatSzerkeszto(platform::db::Connection& db, kozos::Beallitasok& beallitasok,
                        const BizonylatFajta& fajta, QString adatmuvelet, BizonylatFej fej,
                        QList<BizonylatTetel> tetelek);

    const BizonylatFajta& fajta() const { return m_fajta; }
    const kozos::Beallitasok& beallitasok() const { return m_b; }
    /// "INS", "MOD", or "xxx" after a cancel.
    const QString& adatmuvelet() const { return m_muvelet; }
    bool uj() const { return m_muvelet.startsWith(QLatin1String(kUj)); }
    BizonylatFej& fej() { return m_fej; }
    const BizonylatFej& fej() const { return m_fej; }
    QList<BizonylatTetel>& tetelek() { return m_tetelek; }
    const QList<BizonylatTetel>& tetelek() const { return m_tetelek; }

    /// The partner of the header's `AVKOD` as its register holds it (empty: none).
    const QVariantMap& partner() const { return m_partner; }
    QString partnerMezo(const QString& oszlop) const;
    /// A partner picked from its register: the code; where the kind takes it, the partner's
    /// payment mode when the kind offers that mode (an empty or unknown one keeps the
    /// document's), with the due date from `ATUT_HAT` for "Átutalás"; for quotes the
    /// customer's discount.
    void partnerValasztas(const QVariantMap& sor);
    /// A mode chosen in the editor's box. The box always shows the header's `FIZMOD`: the
    /// mode stored, printed, and deciding the paid date and the cash-out voucher.
    void fizmodValasztas(const QString& fizmod);

    /// The employee of the document: the stored one until the user picks another. The
    /// window positions the employee register on it.
    const QString& dolgozo() const { return m_fajta.fejDolgozo ? m_fej.uikod : m_dolgozo; }
    QString dolgozoNev() const;
    void dolgozoValasztas(const QString& kod, const QString& nev = {});
    /// The employee register's current row: the employee of a delivery note or quote that
    /// has none yet (a new one, or one stored without).
    void aktualisDolgozo(const QString& kod);

    /// A vehicle picked: `RENDSZAM`, `GYARTMANY`, `TIPUS` (the vehicle's `NEV`).
    void jarmuValasztas(const QVariantMap& sor);
    /// "Autó adatok a megj.be": the vehicle's chassis and engine number and production
    /// year appended to the remark; false when there is no plate or no such vehicle.
    bool jarmuAdatokMegjegyzesbe();

    /// Entering the issue or the due date of a cash document takes the performance date.
    void kelteBelepes();
    void hataridoBelepes();
    /// Enter in "Eredet bizonylat" of a new receipt: warns of another receipt with exactly
    /// this supplier document number; true when it warned.
    bool eredetEllenorzes();

    /// Pads the rows to the kind's count with empty rows carrying the header's `KOD`.
    void kitoltes();
    /// Drops the rows without a quantity.
    void uresekElhagyasa();

    struct Osszesen {
        double netto = 0;
        double afa = 0;
        double brutto = 0;
    };
    /// Net and VAT of all rows into the header (receipts also the VAT-base buckets); every
    /// row takes the header's `KOD` and the document's employee.
    Osszesen osszesites();
    /// The total payable as the list shows it (work sheets paid in cash: cash-rounded).
    double mindosszesen() const;

    /// A part or labour item picked for row `sor`, priced as the kind prices it.
    void tetelValasztas(int sor, const masterdata::KatalogusValasz& valasz);
    void vtszValasztas(int sor, const QString& kod);
    /// Enter in the price column of a receipt: a negative price is a gross price and
    /// becomes net (-1270 at 27 % -> 1000). True when it changed.
    bool bruttoArAtvaltas(int sor);
    /// Enter in the discount column: a part with a sale price is priced again with the
    /// row's discount; labour keeps its price. True when the price changed.
    bool ujraarazas(int sor);

    /// "Bevételből" / "Ajánlatból": the items of document `kod` of kind `forras` (a
    /// receipt or a quote) into the rows from the first row without a quantity, as far as
    /// the rows reach; the price only from a quote; part rows carry the source's cost price
    /// (else the article's average cost). The number of rows filled.
    int masolas(const BizonylatFajta& forras, const QString& kod);

    /// OK: totals, the partner (`aktualisPartner` when the header has none), the rows'
    /// employee and date, the checks, then the save. False (the reason shown, the editor
    /// keeping everything) when it could not be saved.
    bool ok(const QString& aktualisPartner = {});
    /// Whether a cancel may go on: at once when it loses no typed row, else only after Yes
    /// to the question (No is its default).
    bool megszakithato() const;
    /// Cancel: a new document's placeholder header goes; the operation becomes "xxx".
    void megszakitas();

    int tetelSorok() const override { return int(m_tetelek.size()); }
    QVariant tetelMezo(int sor, const QString& mezo) const override;
    bool tetelMezoBeallitas(int sor, const QString& mezo, const QString& szoveg) override;

private:
    BizonylatTetel ujTetel() const;
    void partnerBeolvasas();

    platform::db::Connection& m_db;
    kozos::Beallitasok& m_b;
    const BizonylatFajta& m_fajta;
    QString m_muvelet;
    BizonylatFej m_fej;
    QList<BizonylatTetel> m_tetelek;
    QVariantMap m_partner;
    QString m_dolgozo; ///< the rows' employee where the header has none
    QList<QVariantList> m_kezdoSorok; ///< the kept rows' contents when the editor opened
};

} // namespace documents
