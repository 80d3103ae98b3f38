#pragma once

// The header of a document as the editor edits it: a window binds its header fields to
// `BizonylatSzerkeszto::fej()` (a copy; nothing is stored before OK).

#include <QDate>
#include <QString>
#include <QVariant>

namespace platform::db {
class Row;
}

namespace documents {

/// The header of a goods receipt, delivery note, quote or work sheet: the union of the
/// columns the four kinds use; each kind writes only its own (BizonylatFajta::fejOszlopok).
struct BizonylatFej {
    qlonglong id = 0;   ///< 0: not stored yet (a new work sheet)
    QString kod;
    QString kodHosszu;
    QString avkod;
    QString avnev;
    QString avcim;
    QString avirszam;
    QString uikod;      ///< employee of a work sheet
    QString uinev;
    bool egyedivevo = false;
    double szamlft = 0;
    double afaErtek = 0;
    int kedvezmeny = 0;
    double potlFt = 0;  ///< expected cost of a work sheet
    QDate datum;
    QDate teljDat;
    QDate fizHat;
    QDate teljesitve;
    QString fizmod;
    QString rendmod;
    QString lezarva;
    double alap0 = 0, alap5 = 0, alap12 = 0, alap15 = 0, alap25 = 0;
    QString penztarssz;
    QString megjegyzes;
    QString rendszam;
    QString gyartmany;
    QString tipus;
    QString kmoraallas;
    QString kepHelye;
    QString hibaleiras;

    bool lezart() const { return lezarva == u"L"; }
    /// Exactly "Készpénz": the paid date follows the performance date.
    bool keszpenzes() const { return fizmod == u"Készpénz"; }

    /// A column's value as it is stored (an invalid date as NULL, the flag as 0 or 1);
    /// invalid for a column the header does not hold.
    QVariant mezo(const QString& oszlop) const;

    static BizonylatFej sorbol(const platform::db::Row& sor);
};

} // namespace documents
