#pragma once

// How a window uses it: one BizonylatLista per list window, on the kind's traits. The
// header grid shows `fejek()` (a masterdata::Kurzor in `KOD` order, with the computed
// columns `keszletbol` and `mindosszesen`; the latter is net + VAT, a work sheet's list shows
// `mindosszesen(fajta, sor)`, cash-rounded), the item grid `aktualisTetelei()` (with `ertek`). "Új"/"Javít" take the editor from `uj()`/`modositas()` (nullptr: refused, the
// reason already shown), run the editor window, then call `szerkesztesUtan()`. Questions
// ("Biztos hogy megváltoztatja ...", " Valóban akarja törölni a munkalapot ?") are asked
// by the window with askDestructive before `keszletJellegValtas()` / `torles()`.

#include "platform/db/Connection.h"
#include "documents/BizonylatFajta.h"
#include "documents/BizonylatFej.h"
#include "documents/BizonylatSzerkeszto.h"
#include "kozos/Beallitasok.h"
#include "masterdata/Kurzor.h"

#include <QDate>

#include <memory>
#include <optional>

namespace documents {

/// The list of one kind's documents, without its window: the header cursor in `KOD`
/// order, the current document's items, and the operations on the current document.
class BizonylatLista {
public:
    static constexpr auto kKeszletKerdes =
        "Biztos hogy megváltoztatja a bizonylat készletkezelő jellegét ?";
    static constexpr auto kTorlesKerdes = " Valóban akarja törölni a munkalapot ?";
    static constexpr auto kSzuroDolgozo = "dolgozo";
    static constexpr auto kSzuroAuto = "auto";

    BizonylatLista(platform::db::Connection& db, kozos::Beallitasok& beallitasok,
                   const BizonylatFajta& fajta);

    const BizonylatFajta& fajta() const { return m_fajta; }
    masterdata::Kurzor& fejek() { return m_fejek; }
    /// The current document as stored now.
    std::optional<BizonylatFej> aktualis();
    /// The current document's items in entry order, with their value `ertek`.
    platform::db::Result aktualisTetelei();
    QList<BizonylatTetel> aktualisTetelLista();

    /// "Új": a leftover placeholder goes, the new document's header (placeholder key,
    /// "Készpénz", today's dates, the kind's stock flag; a work sheet its number) and the
    /// editor on it.
    std::unique_ptr<BizonylatSzerkeszto> uj(const QDate& ma = QDate::currentDate());
    /// "Javít": the editor on a copy of the current document; nullptr (the kind's message
    /// shown) for a closed one.
    std::unique_ptr<BizonylatSzerkeszto> modositas();
    /// After the editor: the list read again, on the saved document.
    void szerkesztesUtan(const BizonylatSzerkeszto& szerkeszto);

    /// "Lezárás": closes the current document (a closed quote opens again).
    bool lezaras();
    /// "R/x" after its question: switches the stock flag and moves the stored part rows'
    /// quantity and value, in one transaction. False when there is nothing to switch.
    bool keszletJellegValtas();
    /// "Teljesítve" of a receipt: the paid date (an invalid date changes nothing).
    bool teljesitve(const QDate& datum);
    /// "Törlés" of a work sheet after its question: items and header in one transaction.
    bool torles();

    /// A key typed in the header grid: appended upper-cased and looked up; the text to
    /// leave in the search box.
    QString gepeles(const QString& betuk, QChar karakter);
    /// Enter in the search box: the text looked up on `KOD`; the text to leave there.
    QString keresesSzamra(const QString& szoveg);

    /// "Egy dolgozó munkalapjai" / "Egy autó munkalapjai": only the work sheets of this
    /// employee (`UIKOD`) or vehicle (`RENDSZAM`); `szuroKi` shows all again.
    void dolgozoSzures(const QString& kod);
    void autoSzures(const QString& rendszam);
    void szuroKi();
    const QString& szuronev() const { return m_szuronev; }

    /// "R" for a document that moves stock, "x" otherwise.
    static QString keszletbol(bool egyedivevo);
    /// Net + VAT; work sheets paid in cash ("Ké...") cash-rounded.
    static double mindosszesen(const BizonylatFajta& fajta, double szamlft, double afaErtek,
                               const QString& fizmod);
    /// The same for a header row of the list (`SZAMLFT`, `AFA_ERTEK`, `FIZMOD`).
    static double mindosszesen(const BizonylatFajta& fajta, const QVariantMap& sor);

private:
    platform::db::Connection& m_db;
    kozos::Beallitasok& m_b;
    const BizonylatFajta& m_fajta;
    masterdata::Kurzor m_fejek;
    QString m_szuronev;
};

} // namespace documents
