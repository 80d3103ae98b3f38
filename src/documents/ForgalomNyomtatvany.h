#pragma once

#include "kozos/Datumtartomany.h"
#include "kozos/ListaNyomtatvany.h"

#include <QStringList>

namespace documents {

/// What the employee and work-sheet reports share: the period and the employee or material
/// under the title, and the columns that several of them print.
class ForgalomNyomtatvany : public kozos::ListaNyomtatvany {
public:
    /// "Vizsgált időintervallum : " + from + "- " + to.
    static QString idoszakSor(const kozos::Datumtartomany& idoszak);

    bool printsWhenEmpty() const override { return m_uresenIs; }

protected:
    /// `alany`: the employee's or the material's line; `uresenIs`: whether the report is
    /// printed without lines; `programSorral`: `program_sor` under the maker line.
    ForgalomNyomtatvany(const kozos::Beallitasok& beallitasok, const QString& cim,
                        const kozos::Datumtartomany& idoszak, const QString& alany,
                        bool uresenIs, bool programSorral = false);

    using Column = platform::report::Column;

    static Column oszlop(const QString& felirat, double bal, double szeles, const char* mezo,
                         const QString& maszk = {});
    /// Several fields in one cell, the empty ones left out ("00001 Kovács Autó Kft.").
    static Column osszevont(const QString& felirat, double bal, double szeles,
                            const QStringList& mezok);
    /// `KESZLET` and its unit `MEGYSEG`.
    static Column mennyiseg(const QString& felirat, double bal, double szeles);
    static Column munkalapKod(double bal, double szeles = 26);
    static Column rendszam(double bal, double szeles = 22);
    /// `CIKKSZAM` and `NEV` of an item.
    static Column anyag(const QString& felirat, double bal, double szeles);

private:
    bool m_uresenIs;
};

} // namespace documents
