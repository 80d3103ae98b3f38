#pragma once

#include "platform/db/Connection.h"
#include "platform/report/Document.h"
#include "platform/report/Layout.h"
#include "invoicing/SzamlaFej.h"
#include "invoicing/SzamlaTetel.h"
#include "kozos/Beallitasok.h"

#include <QDateTime>
#include <QList>
#include <QMap>

#include <optional>

namespace invoicing {

/// The printed domestic invoice: one layout whose variants (standard, two-line, wider names)
/// differ only where the settings say; the header, seller, buyer, VAT summary and footer
/// blocks are shared.
class SzamlaNyomtatvany : public platform::report::Layout {
public:
    /// The domestic variants, and the reverse-charge family's part (no VAT, the legal text).
    enum class Valtozat { Normal, Ketsoros, HosszuNevu, Fad };
    static constexpr auto kFadTorvenyiSzoveg = "2007-évi ÁFA  törvény 142 paragrafusának b. pontja";
    /// Normal print (copy label from the counter), forced print of an open invoice
    /// ("Nyomtatási kép" instead of a label) and preview (title "Nyomtatási kép").
    enum class Mod { Nyomtatas, Kenyszeritett, Elonezet };

    static Valtozat valtozat(const kozos::Beallitasok& b);
    /// The copy label of the print after `potlFt` earlier ones.
    static QString peldanyFelirat(int potlFt, int peldanyszam);

    /// `vevo` is the customer's row of `ugyfelek`.
    SzamlaNyomtatvany(const kozos::Beallitasok& b, const SzamlaFej& fej,
                      const QList<SzamlaTetel>& tetelek, const QVariantMap& vevo, Mod mod,
                      const QString& nullkulcsJelentes = {}, bool fad = false);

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
    /// Net, VAT and gross per VAT rate present, in rate order.
    struct AfaSor {
        double alap = 0, afa = 0, ossz = 0;
    };
    QMap<double, AfaSor> afaOsszesito() const;
    double mindosszesen() const;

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
    QString osszegSzoveg(double osszeg) const;
    QString kulcsSzoveg(double afa) const;

    const kozos::Beallitasok& m_b;
    SzamlaFej m_fej;
    QList<SzamlaTetel> m_tetelek;
    QVariantMap m_vevo;
    Mod m_mod;
    Valtozat m_valtozat;
    QString m_nullkulcsJelentes;
};

/// The print of a domestic invoice: the customer looked up by the invoice's `AVKOD`, the
/// PDF "szamlak/" + `KOD` + "BSZ.pdf" written on the first print or when missing, and
/// every normal print logged in `pdf_naplo`. The caller sends the document to the printer
/// and raises the counter.
class SzamlaNyomtatas {
public:
    static constexpr auto kPdfHiba = "A számla PDF fájlja nem írható: ";

    SzamlaNyomtatas(platform::db::Connection& db, kozos::Beallitasok& b) : m_db(db), m_b(b) {}

    /// The prepared document, or nothing after a message (missing customer, PDF error).
    std::optional<platform::report::Document>
    keszit(qlonglong fejId, SzamlaNyomtatvany::Mod mod,
           const QDateTime& most = QDateTime::currentDateTime());
    /// A reverse-charge invoice: printed only, no PDF and no log entry.
    std::optional<platform::report::Document>
    fadKeszit(qlonglong fejId, SzamlaNyomtatvany::Mod mod,
              const QDateTime& most = QDateTime::currentDateTime());

    /// The PDF's full path of an invoice number.
    QString pdfUtvonal(const QString& kod) const;

private:
    std::optional<platform::report::Document> elokeszit(qlonglong fejId, SzamlaNyomtatvany::Mod mod,
                                                        const QDateTime& most, bool fad);

    platform::db::Connection& m_db;
    kozos::Beallitasok& m_b;
};

} // namespace invoicing
