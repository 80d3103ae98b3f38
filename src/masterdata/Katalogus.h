#pragma once

#include "platform/db/Connection.h"
#include "masterdata/Leiro.h"
#include "kozos/Beallitasok.h"

namespace masterdata {

class Kurzor;

/// The rules of the parts and labour catalogue: codes and defaults of new rows and the
/// duplicate-code warning of the entry dialogs.
class Katalogus {
public:
    static constexpr auto kCikkSorszamHiba =
        "Nem tud a program sorszámot generálni.\r\rKézzel kell kitölteni.";
    static constexpr auto kMunkaSorszamHiba =
        "Nem tud a program sorszámot generálni az utolsó kód alapján.\r\r"
        "Kézzel kell kitölteni.";
    static constexpr auto kLetezoCikkszam = "Ez a cikkszám már létezik.";

    Katalogus(platform::db::Connection& db, const kozos::Beallitasok& beallitasok);

    /// A new part: the next automatic code (when `auto_cikkszam` is on), VAT "27", unit
    /// "db", type "A".
    UjSor ujCikk(Kurzor& cikkek) const;
    /// A new labour item of the part `cikkKod`: the next automatic code from the whole
    /// labour table (not only the part's items shown), VAT "27", unit "óra", type "M".
    UjSor ujMunka(Kurzor& munkak, const QString& cikkKod) const;

    /// The warning for a code typed by hand that another row of the cursor's table already
    /// has (case and surrounding blanks ignored); the row `sajatKulcs` itself does not count.
    /// Empty when there is nothing to warn about or codes are automatic.
    QString kodFigyelmeztetes(const Kurzor& k, const QString& kod, qlonglong sajatKulcs) const;

    /// The VAT rates offered by the part and the labour dialogs.
    static QStringList cikkAfaKulcsok();
    static QStringList munkaAfaKulcsok();
    /// Article types "A" to "H".
    static QStringList tipusok();

private:
    UjSor ujSor(Kurzor& k, const char* hiba) const;

    platform::db::Connection& m_db;
    const kozos::Beallitasok& m_b;
};

} // namespace masterdata
