#pragma once

#include "platform/db/Connection.h"
#include "kozos/Beallitasok.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace shell {

/// The calendar's days (`naptar1`): every day key with its name days and note, the weekday of
/// a day in a chosen year, the type-ahead search, the fragment filter (marked in `SZURO`), the
/// writing of names and notes, and the active year chosen for the run.
class Naptar {
public:
    static constexpr int kKodKeresesHossz = 5;
    static constexpr int kNevKeresesHossz = 20;
    static constexpr int kNevHossz = 25;
    static constexpr auto kTulHosszuNev = "A névnap legfeljebb 25 karakter lehet.";
    static constexpr auto kHibasEv = "Érvénytelen év.";
    /// The question before another year becomes the active one; %1 is that year.
    static constexpr auto kEvValtasKerdes =
        " Valóban %1 legyen az aktív év ?\rAz új bizonylatok (számlák, bevételezések, "
        "szállítólevelek, ajánlatok, munkalapok) ettől kezdve a program újraindításáig "
        "a(z) %1. évben kapnak sorszámot.";

    struct Nap {
        qlonglong id = 0;
        QString kod;
        QString nev;
        QString informacio;
    };

    /// The columns the fragment filter can look in ("Dátum", "Névnap", "Információ").
    enum class Oszlop { Kod, Nev, Informacio };

    Naptar(platform::db::Connection& db, kozos::Beallitasok& b) : m_db(db), m_b(b) {}

    /// Writes the days with their name days into an empty `naptar1` (the initial database).
    static void kezdoSorok(platform::db::Connection& db);

    /// Reads every day in key order; the filter is switched off.
    void betoltes();

    /// The days in view (all of them, or those the filter keeps), in key order.
    int sorokSzama() const { return int(m_lathato.size()); }
    const Nap& nap(int sor) const { return m_napok[m_lathato[sor]]; }

    /// The row in view whose key equals `kod`, or -1.
    int kodHelye(const QString& kod) const;

    /// Type-ahead: the first day in key order whose key begins with `szoveg` (at most 5
    /// characters), else the first in name order whose name begins with it (at most 20),
    /// ignoring case. The row in view, or -1 when nothing matches.
    int kereses(const QString& szoveg) const;

    /// Marks in `SZURO` of every day whether its column contains `toredek` (exact case; an
    /// empty fragment marks none) and keeps the marked days in view; an empty fragment
    /// switches the filter off.
    void szures(const QString& toredek, Oszlop oszlop);
    void szuresKi();
    bool szurt() const { return m_szurt; }

    /// The column of a caption of the column box; false for a caption that names none.
    static bool oszlopFelirathoz(const QString& felirat, Oszlop* oszlop);
    static QStringList oszlopFeliratok();

    /// Writes a corrected name of a day; the error text, or empty when it was written.
    QString nevJavitasa(qlonglong id, const QString& nev);
    /// Writes the note of a day (when it differs from the stored one).
    void informacioMentese(qlonglong id, const QString& informacio);

    /// The weekday of the day `kod` ("MM.dd") in year `ev`: "Hétfő" ... "Vasárnap";
    /// empty when they form no valid date ("02.29" in a year that is not a leap year).
    static QString milyennap(const QString& ev, const QString& kod);

    /// The years the year box offers: from ten years before the current year to the year
    /// after it, and the active year too when it is a valid year outside that range.
    static QStringList evek(int aktualis_ev, const QString& aktiv_ev);

    /// OK of the window: the chosen year becomes `aktiv_ev` for the run (neither
    /// `aktiv_ev_szam` nor the stored year change). A year other than the active one is
    /// first asked about (No by default), since new documents are numbered in it. False,
    /// with nothing changed, for an invalid year (shown) or a No.
    bool aktivEvBeallitasa(const QString& ev);

private:
    Nap* keresId(qlonglong id);
    void nevsorrendOlvasasa();
    int lathatoSor(int index) const;

    platform::db::Connection& m_db;
    kozos::Beallitasok& m_b;
    QVector<Nap> m_napok;        // key order
    QVector<int> m_nevsorrend;   // indexes of m_napok in name order
    QVector<int> m_lathato;      // indexes of m_napok in view, key order
    bool m_szurt = false;
};

} // namespace shell
