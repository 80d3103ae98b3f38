#pragma once

#include "platform/db/Connection.h"
#include "invoicing/SzamlaCsalad.h"
#include "invoicing/SzamlaFej.h"
#include "invoicing/SzamlaTetel.h"
#include "kozos/Beallitasok.h"
#include "kozos/TetelForras.h"
#include "masterdata/KatalogusValasz.h"

#include <QList>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace invoicing {

/// The item editor of an invoice, without its window: a copy of the header and the lines,
/// the customer shown beside them, the picks that fill them, the totals and the OK that
/// numbers and saves the invoice. Nothing reaches the database before OK; a cancel leaves
/// the stored invoice as it was (a new one is removed with its placeholder header).
class SzamlaSzerkeszto : public kozos::TetelForras {
public:
    static constexpr auto kUj = "INS";
    static constexpr auto kModositas = "MOD";
    static constexpr auto kStorno = "INSST";
    static constexpr auto kMegszakitva = "xxx";
    static constexpr auto kNincsFizmod = "Nincs megadva a fizetési mód. ";
    static constexpr auto kNincsVevo = "Nincs megadva a vevő, a számla nem menthető.";
    static constexpr auto kForintArfolyam =
        "Forint alapon készül a számla. \rEbben az esetben az árfolyam csak 1 (Ft,HUF) lehet.";
    static constexpr auto kDevizaArfolyamEgy =
        "Devizában történik a fizetés. \rEbben az esetben az árfolyam nem lehet 1 (Ft,HUF).Meg "
        "kell adni helyes árfolyamot. Pl: 200 Ft/EUR";
    static constexpr auto kDevizaArfolyamNulla =
        "Devizában történik a fizetés. \rAz árfolyam nem lehet 0 vagy negatív, a számla nem "
        "menthető.Meg kell adni helyes árfolyamot. Pl: 200 Ft/EUR";
    static constexpr auto kNincsDeviza = "Nincs megadva a számla devizája, a számla nem menthető.";
    static constexpr auto kHibasDeviza =
        "A deviza kódja három betű (például EUR, USD, CHF), forintos számlánál HUF vagy Ft. "
        "A számla nem menthető.";
    static constexpr auto kIsmeretlenVonalkod = "Ismeretlen vonalkód";
    static constexpr auto kMegszakitasKerdes =
        " Valóban megszakitja a számla felvitelt,módositást ?";
    static constexpr auto kCsakAnyag =
        "Fordított ÁFA-s számlára csak anyag (alkatrész) vehető fel, munkadíj nem.";

    /// `fej` is the stored header the editor starts from (a new invoice's placeholder),
    /// `tetelek` its stored lines.
    SzamlaSzerkeszto(platform::db::Connection& db, kozos::Beallitasok& beallitasok,
                     const SzamlaCsalad& csalad, QString adatmuvelet, SzamlaFej fej,
                     QList<SzamlaTetel> tetelek);

    const QString& adatmuvelet() const { return m_muvelet; }
    const SzamlaCsalad& csalad() const { return m_csalad; }
    platform::db::Connection& db() const { return m_db; }
    /// A barcode reader is in use: the header's Enter walk ends in the barcode box.
    bool vonalkodOlvaso() const { return m_csalad.forditottAfa && m_b.vonalkod_kereses; }
    SzamlaFej& fej() { return m_fej; }
    const SzamlaFej& fej() const { return m_fej; }
    QList<SzamlaTetel>& tetelek() { return m_tetelek; }
    const QList<SzamlaTetel>& tetelek() const { return m_tetelek; }

    /// The customer of the invoice as the customer register holds it (empty: none).
    const QVariantMap& vevo() const { return m_vevo; }
    QString vevoMezo(const QString& oszlop) const;

    /// Adds empty lines until there are as many as the settings offer (80 when 0).
    void kitoltes();
    /// Drops the lines without a quantity (when the editor loses activation or closes).
    void uresekElhagyasa();

    struct Osszesen {
        double netto = 0;
        double afa = 0;
        double brutto = 0;
        double nettoFt = 0; ///< in forints by the header's rate
        double afaFt = 0;
    };
    /// Net and VAT of all lines (each line rounded to the cent) into the header copy.
    Osszesen osszesites();

    /// The seller as the editor's panel "Számla kiállító:" shows it, line by line.
    QStringList kiallito() const;

    /// Reads the customer of the header's `AVKOD` for the panel.
    void vevoBeolvasas();
    /// What the customer register's search box holds when the customer picker opens: the
    /// invoice's customer code for a modification or a storno, nothing otherwise.
    QString vevoKereso() const;
    /// A customer picked: code, payment mode, the customer's discount and, for a transfer,
    /// the due date; then the address check. Non-numeric discounts are reported and skipped.
    void vevoValasztas(const QVariantMap& sor);
    /// The customer picker was cancelled: the invoice keeps its customer, whose address is
    /// checked all the same (nothing to check before a customer is chosen).
    void vevoMegtartva();
    /// A vehicle picked: plate, make, type; optionally its chassis and engine numbers
    /// appended to the note.
    void jarmuValasztas(const QVariantMap& sor, bool alvazszam, bool motorszam);
    /// Appends the vehicle's chassis and engine numbers and year to the note; false when
    /// the plate names no vehicle.
    bool jarmuAdatokMegjegyzesbe();
    void szamlaszovegHozzafuzes(const QString& informacio);
    void dolgozoValasztas(const QString& kod);
    /// The name of the employee in charge (`UIKOD`), empty when there is none.
    QString dolgozoNev() const;
    /// Entering the issue or the due date of a cash invoice takes the performance date.
    void kelteBelepes();
    void hataridoBelepes();
    /// Leaving the delivery date of a cash invoice: the issue and due dates follow it, where
    /// the family says so.
    void teljesitesElhagyasa();

    /// A part or labour item picked for line `sor`; false when the line took nothing.
    bool tetelValasztas(int sor, const masterdata::KatalogusValasz& valasz);
    void vtszValasztas(int sor, const QString& kod);
    /// Reverse charge: the part whose barcode is `kod`, else the first whose barcode begins
    /// with it (both ignoring case), into line `sor`, priced with the invoice's discount; an
    /// unknown code is reported and empties the line's name, an empty one does nothing.
    /// True when found.
    bool vonalkodBevitel(int sor, const QString& kod);
    /// "Tételsor törlése": name, code and amounts of the line cleared (dropped at OK).
    void sorTorles(int sor);
    /// The payment mode changed in the box; reverse charge dates the invoice today again
    /// (a transfer due after the customer's transfer days).
    void fizmodValtas(const QString& fizmod, const QDate& ma = QDate::currentDate());
    /// Prices a part line again from its sale price with the line's discount; labour and
    /// codes that name no part keep their price. True when the price changed.
    bool ujraarazas(int sor);
    /// Enter on the VAT of a zero-rate line: its meaning becomes the settings' one.
    void nullkulcsPotlas(int sor);

    /// The OK sequence: date warnings, totals, payment-mode warning, customer, address
    /// parts, reporting mark, then the save with numbering in one transaction. False (the
    /// reason shown, the editor keeping everything) when it could not be saved; an invoice
    /// without a customer is refused.
    bool ok();
    /// Cancel: a new invoice's placeholder header goes; the operation becomes "xxx".
    void megszakitas();
    /// True when the invoice may be dropped: asked first (No being the default) as `kerdes`
    /// says, the family's rule for Esc or for "Megszakitás".
    bool megszakithato(SzamlaCsalad::Kerdes kerdes) const;
    /// The close box: as Esc, and asked also in a family that drops without a question once
    /// a line holds anything typed.
    bool bezarhato() const;
    /// The zero-rate codes a line's "0.ért" offers: the VAT key register's codes the
    /// invoice data can report.
    QStringList nullkulcsok() const;

    int tetelSorok() const override { return int(m_tetelek.size()); }
    QVariant tetelMezo(int sor, const QString& mezo) const override;
    bool tetelMezoBeallitas(int sor, const QString& mezo, const QString& szoveg) override;

    /// A number typed by the user ("," or "." as the decimal sign); empty when it is none.
    static std::optional<double> szam(const QString& szoveg);

private:
    SzamlaTetel ujTetel() const;
    void anyagBeallitas(SzamlaTetel& t, const QVariantMap& anyag);
    void forditottArazas(SzamlaTetel& t) const;
    double szamitottAr(double ar) const;
    /// A sale price less a discount, in the invoice's currency, to the cent.
    double kedvezmenyesAr(double eladar, double kedvezmeny) const;
    /// The customer's address checked for the report (a warning only).
    void cimEllenorzes() const;
    /// The currency and rate checks of the OK; false when the invoice cannot be saved.
    bool devizaEllenorzes();
    void megjegyzesHozzafuzes(const QString& szoveg);

    platform::db::Connection& m_db;
    kozos::Beallitasok& m_b;
    const SzamlaCsalad& m_csalad;
    QString m_muvelet;
    SzamlaFej m_fej;
    QList<SzamlaTetel> m_tetelek;
    QVariantMap m_vevo;
};

} // namespace invoicing
