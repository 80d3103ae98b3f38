#pragma once

#include "platform/db/Connection.h"
#include "masterdata/Leiro.h"
#include "masterdata/Nezet.h"

#include <QHash>
#include <QObject>
#include <QVariantMap>

#include <vector>

namespace masterdata {

/// The register engine: a cursor over one register's table, described by its Leiro. It
/// lives as long as the program, so other windows can position it and read its current
/// row whether or not the register window is open. It never loads the whole table: it keeps
/// only the keys of the view (order, filter, link) in their order, read again when the view
/// changes; rows are read a page at a time by key and located with indexed prefix searches,
/// so a key typed into the search box costs a few indexed look-ups.
class Kurzor : public QObject {
    Q_OBJECT
public:
    Kurzor(platform::db::Connection& db, Leiro leiro, QObject* parent = nullptr);

    const Leiro& leiro() const { return m_leiro; }
    platform::db::Connection& db() const { return m_db; }

    // the view and its current row
    int darab() const { return int(m_kulcsok.size()); }
    int index() const { return m_index; }
    bool ures() const { return m_index < 0; }
    qlonglong id() const;
    QVariant ertek(const QString& oszlop) const;
    QString kod() const { return ertek(m_leiro.kodOszlop).toString(); }
    QString nev() const { return ertek(m_leiro.nevOszlop).toString(); }
    /// The current row by column name, as the table spells its columns (empty: no row).
    QVariantMap sor() const;
    /// Rows [elso, elso + db) of the view in its order.
    platform::db::Result blokk(int elso, int db) const;
    /// The keys of the view's rows in its order.
    const std::vector<qlonglong>& kulcsok() const { return m_kulcsok; }
    /// The row with this key as the view reads it (computed columns included), by column
    /// name as the table spells its columns; empty when there is no such row.
    QVariantMap sorKulccsal(qlonglong kulcs) const;

    // moving; each stops at the ends
    void elso();
    void utolso();
    void elozo();
    void kovetkezo();
    void lapElore();
    void lapVissza();
    void ugras(int index);
    /// Moves to the row with this key; false (and no move) when it is not in the view.
    bool ugrasKulcsra(qlonglong kulcs);

    // order
    int foindex() const { return m_foindex; }
    const QString& rendezes() const { return m_nezet.rend; }
    /// Orders by the column of `foindex` and keeps the current row.
    void rendez(int foindex);
    /// Orders by a column of the descriptor (empty: table order) without changing `foindex`.
    void rendezOszlopSzerint(const QString& oszlop);

    // locating
    /// Moves to the first row, in the order of `oszlop`, whose value begins with `eleje`
    /// ignoring case (the lookup options of the search boxes). False: no move.
    bool keres(const QString& oszlop, const QString& eleje);
    /// Moves to the first row whose value equals `ertek` exactly, case included.
    bool keresPontosan(const QString& oszlop, const QString& ertek);

    /// The type-ahead search on `szoveg`: the descriptor's steps in turn, each tried when
    /// the text is short enough, then the order restored by `foindex`. `betuk` is the text
    /// to leave in the search box: unchanged when a row was found, empty otherwise or when
    /// the step that found it empties the box.
    struct Gepeles {
        bool talalt = false;
        QString betuk;
    };
    Gepeles gepeles(const QString& szoveg);

    // fragment filter
    const QString& szuroOszlop() const { return m_nezet.szuroOszlop; }
    /// Maps a caption of the column list to its column; false (column unchanged) when the
    /// caption names none.
    bool szuroFeliratbol(const QString& felirat);
    QString szuroFelirat() const;
    /// Keeps the rows whose filter column contains the fragment by the descriptor's rule;
    /// an empty fragment switches the filter off (the stored-flag rule marks every row of
    /// the table first, an empty fragment clearing the marks). Moves to the first row. A row saved
    /// through this cursor stays in view, whatever the filters say, until a filter (the
    /// fragment or a column filter) is set again, so a picker answers with the row the user
    /// saved even when the filter would hide it.
    void szur(const QString& toredek);
    void szuroKi();
    bool szurt() const { return !m_nezet.toredek.isEmpty(); }

    /// Shows only the rows whose `oszlop` equals `ertek` (a detail table following its
    /// master row); the column must be one of the descriptor's columns.
    void kotes(const QString& oszlop, const QVariant& ertek);
    void kotesKi();

    /// The column filters of a spreadsheet-style grid: a row stays when the lower-cased
    /// text occurs in the column's lower-cased value; an empty text drops the column's filter.
    void oszlopSzuro(const QString& oszlop, const QString& szoveg);
    void oszlopSzurokKi();
    const QMap<QString, QString>& oszlopSzurok() const { return m_nezet.oszlopSzurok; }

    // data
    /// The reason a row with these values may not be saved (an empty code, a text too long
    /// or a whole number out of range for its column, named by its caption); empty when it
    /// may.
    QString mentesiHiba(const QVariantMap& ertekek) const;
    /// Adds a row and makes it current (in view even when the filters would hide it);
    /// returns its key.
    qlonglong beszur(const QVariantMap& ertekek);
    /// The reason these values may not be written over the stored row with this key.
    QString modositasTilalom(qlonglong kulcs, const QVariantMap& ertekek) const;
    /// Writes the values into the row with this key; it stays in view like a new row.
    void modosit(qlonglong kulcs, const QVariantMap& ertekek);
    /// The reason the row with this key (default: the current one) may not be deleted.
    QString torlesTilalom(qlonglong kulcs = 0) const;
    /// Deletes the current row; the next row (or the new last one) becomes current.
    void torol();
    /// Deletes the row with this key (the one the user was asked about), wherever it is.
    void torol(qlonglong kulcs);
    /// The code of the last row in code order, in the whole table or only in the view.
    QString utolsoKod(bool csakNezet = false);
    /// Width of a text column in characters (0 when unknown or not text).
    int oszlopHossz(const QString& oszlop) const;
    /// Re-reads the number of rows and the current row (other windows may have changed them).
    void frissit();

signals:
    /// The rows of the view changed (order, filter, rows added or removed).
    void nezetValtozott();
    /// Values of rows changed; the rows themselves stay where they were.
    void adatValtozott();
    void aktualisValtozott(int index);

private:
    /// Reads the keys of the view; `rendezettUjra` false keeps the ordered keys read last
    /// and applies only the fragment filter to them.
    void listaOlvasas(bool rendezettUjra = true);
    /// The stored row with this key (empty when there is none).
    platform::db::Result taroltSor(qlonglong kulcs) const;
    int pozicio(qlonglong kulcs) const;
    /// Keeps a saved row in a filtered view.
    void megtart(qlonglong kulcs);
    platform::db::Result sorokKulcsokkal(const QList<qlonglong>& kulcsok) const;
    bool betoltKulcs(qlonglong kulcs);
    void betoltIndex(int index);
    void aktualisBeallit(platform::db::Result sor, int index);
    qlonglong elsoKulcs(const QString& oszlopNev, const QString& muvelet, const QVariant& ertek);
    void rendezBelso(const QString& oszlop);
    void oszlopokOlvasasa() const;
    void ellenorzottOszlopok(const QVariantMap& ertekek, bool* helyValtozhat) const;

    platform::db::Connection& m_db;
    Leiro m_leiro;
    Nezet m_nezet;
    mutable QHash<QString, int> m_hosszok;
    mutable QHash<QString, std::pair<qlonglong, qlonglong>> m_egeszHatarok;
    int m_foindex = 1;

    std::vector<qlonglong> m_rendezett; ///< all keys in the view's order, filter left out
    std::vector<qlonglong> m_kulcsok;   ///< the keys the view shows
    int m_index = -1;
    platform::db::Result m_aktualis;
};

} // namespace masterdata
