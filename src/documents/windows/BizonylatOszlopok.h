#pragma once

#include "documents/BizonylatFajta.h"
#include "kozos/windows/TetelModell.h"
#include "masterdata/Leiro.h"
#include "platform/db/TableModel.h"

#include <QHash>
#include <QList>
#include <QString>

namespace documents::windows {

/// What the windows of one document kind show: the columns of the list's two grids and of
/// the editor's item grid, where Enter walks in that grid, and the captions that differ.
/// The windows are written once; a kind differs only in this table.
struct BizonylatOszlopok {
    /// Enter in a column of the item grid moves to this column (`kovetkezoSor`: of the next row).
    struct Lepes {
        QString cel;
        bool kovetkezoSor = false;
    };

    QList<masterdata::RacsOszlop> fej;
    QList<platform::db::TableModel::Column> tetelek;
    QList<kozos::windows::TetelOszlop> szerkeszto;
    QHash<QString, Lepes> enterUtan;
    /// Where a key in the first (untypeable) columns of a row moves to.
    Lepes kezdoOszlopbol;
    /// The article code is typed into its cell (quotes); otherwise only the pick fills it.
    bool cikkszamGepelheto = false;
    /// Any key that leaves the cursor in those first columns moves it on as well, not only
    /// one that found it there (quotes, work sheets).
    bool zartbolBillentyuUtan = false;
    /// The column a catalogue pick leaves selected.
    QString valasztasUtan;
    /// The column of the first row the editor opens on.
    QString nyitoOszlop = QStringLiteral("CIKKSZAM");
    QString listaLap;            ///< caption of the header page ("Bevételezések" ...)
    QString partnerGomb;         ///< "Eladó ->" or "&Vevők ->"
    /// Caption of the partner's own discount in the editor; empty: not shown.
    QString partnerKedvezmenyFelirat;
    QString nettoFelirat;
    QString afaFelirat;
    QString bruttoFelirat;
    QString keltFelirat;         ///< the issue date's caption ("Számla kelte:", "Ajánlat kelte:")
    QString fejSzovegMezo;       ///< header text shown under the list (`MEGJEGYZES` ...)
    QString fejSzovegFelirat;

    static const BizonylatOszlopok& fajtaja(const BizonylatFajta& fajta);
};

} // namespace documents::windows
