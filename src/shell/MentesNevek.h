#pragma once

#include "kozos/Beallitasok.h"

#include <QDate>
#include <QDateTime>
#include <QString>

namespace shell {

/// Names and places of the backup archives: the archives go into "mentes" of the working
/// directory, the dump is made in "mentes_work".
class MentesNevek {
public:
    static constexpr auto kMentesMappa = "mentes";
    static constexpr auto kMunkaMappa = "mentes_work";
    static constexpr auto kDumpNev = "mydump1.sql";

    /// The backup window: "m" + YYMMDD + "_" + HHNN + kiegészítés + "_" + termékkód + "_mdp"
    /// + verzió + ".zip" (m210826_1530_kolvrx_mdp300.zip).
    static QString ablakNev(const kozos::Beallitasok& b, const QDateTime& ido);
    /// The quick backup: "A" + YYMMDD + "_" + HHNN + kiegészítés + "_" + termékkód + verzió
    /// + ".zip" (A210826_1530_kolvrx300.zip).
    static QString gyorsNev(const kozos::Beallitasok& b, const QDateTime& ido);
    /// The day's automatic backup at close: "A" + YYMMDD + "_" + kiegészítés + "_" + termékkód
    /// + verzió + ".zip" (A210826__kolvrx300.zip).
    static QString automatikusNev(const kozos::Beallitasok& b, const QDate& nap);
    /// The mark of the backup window's archives that the restore looks for (_kolvrx_mdp30).
    static QString visszatoltesiJel(const kozos::Beallitasok& b);

    static QString mentesMappa(const QString& munkakonyvtar);
    static QString munkaMappa(const QString& munkakonyvtar);
    static QString dumpFajl(const QString& munkakonyvtar);
    /// The newest archive (by its time) in "mentes"; empty when there is none.
    static QString legujabbMentes(const QString& munkakonyvtar);
    /// Creates "mentes" and "mentes_work" when missing; false when either cannot be made.
    static bool mappakLetrehozasa(const QString& munkakonyvtar);

    /// A name typed into the name box must stay a plain file name inside the target folder.
    static bool ervenyesFajlnev(const QString& nev);
};

} // namespace shell
