#pragma once

#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>

namespace platform::db {
class Row;
}

namespace invoicing {

/// The header of an invoice as the list window and the item editor work on it: the columns
/// every family shares and writes. The editor changes a copy; only its OK stores it.
struct SzamlaFej {
    qlonglong id = 0;
    QString kod;
    QString szamlaszam;
    QString kodHosszu;
    QString storno;
    QString avkod;
    QString avnev;
    QString avcim;
    QString avirszam;
    QMap<QString, QString> reszletesCim; ///< `R_IRSZAM` ... `R_AJTO`
    QString uikod;
    QDate datum;
    QDate teljDat;
    QDate fizHat;
    QDate teljesitve;
    QString fizmod;
    QString rendmod;
    double kedvezmeny = 0; ///< percent; a float in the foreign-currency family
    bool egyedivevo = false;
    double szamlft = 0;
    double afaErtek = 0;
    double bruttoErt = 0;
    QString penztarssz;
    double potlFt = 0;
    bool potlNkell = false; ///< the mediated-service warning
    QString lezarva;
    QString lezarDat;
    QString onlineBekuldendo;
    QString szamlaValid;
    QString navStatus;
    QString sikerBek;
    QString rendszam;
    QString gyartmany;
    QString tipus;
    QString kmoraallas;
    QString megjegyzes;
    QString devizakod;   ///< currency; "HUF" or "Ft" is forints
    double arfolyam = 1; ///< forints per unit of the currency
    QString nyelv;       ///< second language of the print
    QString bank;

    /// Kept in forints: "HUF" or "Ft" (or no currency at all).
    bool forintos() const;
    /// The currency code is three letters, the only codes the tax authority takes.
    bool isoDevizakod() const;

    /// Closed: no modification ("L", or "V" of older data).
    bool lezart() const { return lezarva == u"L" || lezarva == u"V"; }
    /// Paid in cash for the paid date (exactly "Készpénz").
    bool keszpenzes() const { return fizmod == u"Készpénz"; }

    /// The ten detailed address columns, in their order.
    static const QStringList& reszletesCimOszlopok();
    static SzamlaFej sorbol(const platform::db::Row& sor);
};

} // namespace invoicing
