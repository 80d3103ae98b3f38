#pragma once

#include "platform/db/Connection.h"
#include "platform/report/ColumnFit.h"
#include "platform/report/Document.h"
#include "platform/report/Layout.h"
#include "invoicing/SzamlaCsalad.h"
#include "invoicing/SzamlaFej.h"
#include "invoicing/SzamlaTetel.h"
#include "kozos/Beallitasok.h"

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QMap>

#include <functional>
#include <optional>

namespace invoicing {

/// The printed invoice of every family: one layout whose variants (domestic standard,
/// two-line, wider names; foreign-currency; reverse-charge) differ only in their captions
/// (`Feliratok`) and where the family or the settings say; the header, seller, buyer, VAT
/// summary and footer blocks are shared.
class SzamlaNyomtatvany : public platform::report::Layout {
public:
    /// The domestic variants, the foreign-currency family's bilingual part (currency,
    /// forint equivalents) and the reverse-charge family's part (no VAT, the legal text).
    enum class Valtozat { Normal, Ketsoros, HosszuNevu, Fad, Deviza };
    static constexpr auto kFadTorvenyiSzoveg = "2007-évi ÁFA  törvény 142 paragrafusának b. pontja";
    /// Normal print (copy label from the counter), forced print of an open invoice
    /// ("Nyomtatási kép" instead of a label) and preview (title "Nyomtatási kép").
    enum class Mod { Nyomtatas, Kenyszeritett, Elonezet };

    /// The captions that differ between the variants; a foreign-currency invoice prints
    /// each with its English counterpart.
    struct Feliratok {
        QString cim, elonezetCim;
        QString elado, vevo;
        /// the seller's tax number and bank account
        QString adoszam, bank;
        /// invoice number, payment mode, delivery, issue, due date, order
        QStringList adatok;
        QString sorszam, cikkszam, nev, vtsz, mennyiseg, egysegar, ertek, afa, afaErtek, brutto;
        QString netto, afaOsszeg, osszesen;
        QString kulcs, alap, kulcsAfa, kulcsOssz;
        QString atado, atvevo;
        /// Before the amount in words.
        QString azaz;
        static Feliratok valtozat(Valtozat v, const QString& devizakod);
    };

    /// The domestic variant by the settings; the other families have one each.
    static Valtozat valtozat(const kozos::Beallitasok& b,
                             const SzamlaCsalad& csalad = SzamlaCsalad::belfoldi());
    /// The copy label of the print after `potlFt` earlier ones.
    static QString peldanyFelirat(int potlFt, int peldanyszam);
    /// A foreign-currency amount in words: the whole part, " egész " and the hundredths
    /// with " század " when there are any, then the currency ("( EUR )"); each part
    /// carries the sign.
    static QString devizaBetuvel(double osszeg, const QString& devizakod);

    /// `vevo` is the customer's row of `ugyfelek`; `nullkulcsJelentesek` the meaning of each
    /// zero-rate code on the lines.
    SzamlaNyomtatvany(const kozos::Beallitasok& b, const SzamlaFej& fej,
                      const QList<SzamlaTetel>& tetelek, const QVariantMap& vevo, Mod mod,
                      const QMap<QString, QString>& nullkulcsJelentesek = {},
                      const SzamlaCsalad& csalad = SzamlaCsalad::belfoldi());
    /// The zero-rate code of a 0 % line: its own where the family keeps one, else the
    /// settings' meaning.
    static QString nullkod(const SzamlaTetel& t, const kozos::Beallitasok& b,
                           const SzamlaCsalad& csalad);

    platform::report::Document keszit(const platform::db::Result& tetelSorok,
                                      const QDateTime& most = QDateTime::currentDateTime()) const;

    /// The printed invoice number and the storno line of the variant.
    QString szamlaszam() const;
    /// The copy label and the count label of the header.
    QString peldanyCimke() const;
    QString peldanySzamCimke() const;
    QString stornoSor() const;
    /// "Adószám: ..." lines of the buyer by the foreign/Hungarian rule.
    QString vevoAdoszamSor() const;
    /// "Aktuális árfolyam: " and the forint lines (the sums of the per-rate forint amounts,
    /// as the tax authority gets them), on every foreign-currency invoice.
    QStringList forintSorok() const;
    /// Net, VAT and gross per VAT rate present, in rate order; the 0 % lines one row per
    /// zero-rate code, labelled with the code.
    struct AfaSor {
        double szazalek = 0;
        QString felirat;
        double alap = 0, afa = 0, ossz = 0;
    };
    QList<AfaSor> afaOsszesito() const;
    /// The net and VAT of the header to the cent, and their total as printed.
    double netto() const;
    double afa() const;
    double mindosszesen() const;
    /// The payable total of an invoice of the family: a domestic cash invoice rounded to 0
    /// or 5, a reverse-charge one its net.
    static double vegosszeg(const SzamlaFej& fej, const SzamlaCsalad& csalad);

    QString name() const override;
    void pageHeader(platform::report::Band& band,
                    const platform::report::Context& context) const override;
    void columnHeader(platform::report::Band& band,
                      const platform::report::Context& context) const override;
    void detail(platform::report::Band& band, const platform::db::Row& row,
                const QStringList& cells) const override;
    void summary(platform::report::Band& band, const platform::report::Totals& totals,
                 const platform::report::Context& context) const override;
    void pageFooter(platform::report::Band& band,
                    const platform::report::Context& context) const override;

private:
    /// The item columns of the variant, each wide enough for what it may hold.
    void oszlopok();
    /// The captions carry their English counterparts.
    bool ketnyelvu() const;
    /// The item table's fonts: captions a little smaller than the cells.
    platform::report::TableStyle tablaStilus() const;
    QString osszegSzoveg(double osszeg) const;
    QString kulcsSzoveg(const SzamlaTetel& t) const;
    bool angol() const;
    void fejlec(platform::report::Band& band) const;
    /// Where the logo stands: its size from the settings, between the end of the title and
    /// the start of the copy labels.
    QRectF logoHelye(double cimVege, double cimkekEleje) const;
    void osszesito(platform::report::Band& band) const;
    /// The texts below the VAT summary, in their order.
    QStringList zaroSzovegek() const;

    const kozos::Beallitasok& m_b;
    const SzamlaCsalad& m_csalad;
    SzamlaFej m_fej;
    QList<SzamlaTetel> m_tetelek;
    QVariantMap m_vevo;
    Mod m_mod;
    Valtozat m_valtozat;
    Feliratok m_f;
    QMap<QString, QString> m_nullkulcsJelentesek;
    // pictures of the working folder; a missing one is left out
    QImage m_logo, m_fejHatter, m_osszesitoHatter;
};

/// The print of an invoice: the customer looked up by the invoice's `AVKOD`; for a domestic
/// or foreign-currency invoice the PDF "szamlak/" + `KOD` + "BSZ.pdf" ("DEV.pdf") written on
/// the first print or when missing, and every print logged in `pdf_naplo`, both only once
/// the pages reached the printer. The caller raises the counter.
class SzamlaNyomtatas {
public:
    static constexpr auto kPdfHiba = "A számla PDF fájlja nem írható: ";
    static constexpr auto kVevoAFejbol =
        "A számla vevője nem található a vevők között. A számla a rajta tárolt névvel és "
        "címmel nyomtatódik.";

    /// Sends a prepared invoice to the printer; false when it did not reach it (already said).
    using Kuldes = std::function<bool(const platform::report::Document&)>;

    SzamlaNyomtatas(platform::db::Connection& db, kozos::Beallitasok& b) : m_db(db), m_b(b) {}

    /// The prepared document of an invoice of any family (nothing when the invoice is
    /// missing); nothing is written. A customer missing from the register is printed, after
    /// a warning, as the invoice's header stored it.
    std::optional<platform::report::Document>
    keszit(const SzamlaCsalad& csalad, qlonglong fejId, SzamlaNyomtatvany::Mod mod,
           const QDateTime& most = QDateTime::currentDateTime());

    /// Prints an invoice through `kuldes`. A normal print of a family with PDFs writes the
    /// PDF aside first (one that cannot be written stops the print), puts it in place and
    /// logs the print only when `kuldes` reports the pages sent. True when they were.
    bool nyomtatas(const SzamlaCsalad& csalad, qlonglong fejId, SzamlaNyomtatvany::Mod mod,
                   const Kuldes& kuldes, const QDateTime& most = QDateTime::currentDateTime());

    /// The PDF's file name (without ".pdf") and full path of an invoice number.
    static QString pdfNev(const QString& kod, const SzamlaCsalad& csalad);
    QString pdfUtvonal(const QString& kod,
                       const SzamlaCsalad& csalad = SzamlaCsalad::belfoldi()) const;

    /// "K.pénz.jegy": the cash-in voucher of an invoice, three to a page, for any payment
    /// mode; only previewed, nothing is written or counted.
    std::optional<platform::report::Document>
    penztarbizonylat(const SzamlaCsalad& csalad, qlonglong fejId,
                     const QDateTime& most = QDateTime::currentDateTime());

private:
    struct Elokeszites;
    std::optional<Elokeszites> elokeszit(const SzamlaCsalad& csalad, qlonglong fejId,
                                         SzamlaNyomtatvany::Mod mod, const QDateTime& most);

    platform::db::Connection& m_db;
    kozos::Beallitasok& m_b;
};

} // namespace invoicing
