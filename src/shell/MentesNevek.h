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
    static constexpr auto kBiztonsagiElotag = "visszatoltes_elott_";

    /// The backup window: "m" + YYMMDD + "_" + HHNN + kiegészítés + "_" + termékkód + "_mdp"
    /// + verzió + ".zip" (m210826_1530_kolvrx_mdp300.zip).
    static QString ablakNev(const kozos::Beallitasok& b, const QDateTime& ido);
    /// The quick backup: "A" + YYMMDD + "_" + HHNN + kiegészítés + "_" + termékkód + verzió
    /// + ".zip" (A210826_1530_kolvrx300.zip).
    static QString gyorsNev(const kozos::Beallitasok& b, const QDateTime& ido);
    /// The day's automatic backup at close: "A" + YYMMDD + "_" + kiegészítés + "_" + termékkód
    /// + verzió + ".zip" (A210826__kolvrx300.zip).
    static QString automatikusNev(const kozos::Beallitasok& b, const QDate& nap);
    /// The safety backup written before a restore: kBiztonsagiElotag + YYMMDD + "_" + HHNNSS
    /// + kiegészítés + "_" + termékkód + "_mdp" + verzió + ".zip"
    /// (visszatoltes_elott_210826_153012_kolvrx_mdp300.zip). The prefix keeps it apart from the
    /// user's archives; the mark lets it be restored like them.
    /// Another operation's safety backup takes its own `elotag` in place of kBiztonsagiElotag.
    static QString biztonsagiNev(const kozos::Beallitasok& b, const QDateTime& ido,
                                 const char* elotag = kBiztonsagiElotag);
    /// `nev` when no file of that name is in `mappa`, else the first free "név_2.zip",
    /// "név_3.zip"...: an archive is never written over another.
    static QString szabadNev(const QString& mappa, const QString& nev);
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
