#pragma once

// One row of a document's editor; the grid reads and writes it through
// BizonylatSzerkeszto's kozos::TetelForras fields.

#include <QDate>
#include <QString>
#include <QVariant>

namespace platform::db {
class Row;
}

namespace documents {

/// One item of a document as the editor holds it. Texts keep their stored width; a text
/// too long for its column is refused at OK, never cut.
struct BizonylatTetel {
    QString kod;         ///< the document's `KOD`
    QString cikkszam;
    QString nev;
    QString itj;
    double afa = 0;
    double keszlet = 0;  ///< quantity
    QString megyseg;
    double egysegar = 0; ///< net unit price
    double beszar = 0;   ///< cost price (delivery notes, quotes, work sheets)
    bool anyag = false;  ///< `SZURO`: a part (moves stock), not labour
    QDate datum;
    QString dolgozo1;
    double szazalek1 = 0;
    double kedvezmeny = 0; ///< the row's discount percent (not stored)
    QString megjegyz1;     ///< the article's remark (not stored)
    QString sorszam;       ///< carried through
    QString vevokod;       ///< carried through
    QString avkod;         ///< carried through
    // work sheets
    QDate munkadat;
    int ora = 0;
    int perc = 0;
    QString munkaNop;

    double ertek() const { return keszlet * egysegar; }
    double afaertek() const { return ertek() * afa / 100; }
    /// Only rows with a quantity are kept.
    bool kitoltott() const { return keszlet != 0; }

    /// A field by its column name ("KESZLET", "NEV" ...; `ERTEK` computed); invalid when
    /// there is no such field.
    QVariant mezo(const QString& nev) const;
    /// The text, number or whole-number field of that name (nullptr: not one of them).
    QString* szovegMezo(const QString& nev);
    double* szamMezo(const QString& nev);
    int* egeszMezo(const QString& nev);

    static BizonylatTetel sorbol(const platform::db::Row& sor);
};

} // namespace documents
