#pragma once

#include "platform/db/Connection.h"
#include "invoicing/SzamlaCsalad.h"
#include "invoicing/SzamlaFej.h"
#include "invoicing/SzamlaSzerkeszto.h"
#include "kozos/Beallitasok.h"
#include "masterdata/Kurzor.h"

#include <QDate>

#include <functional>
#include <memory>
#include <optional>

namespace invoicing {

struct ListaOszlop;

/// The list of one family's invoices, without its window: the header cursor in `KOD` order
/// (its rows read page by page, never the whole table), the items of the current invoice,
/// and the operations that start the item editor or change the current invoice.
class SzamlaLista {
public:
    static constexpr auto kKeszletKerdes =
        "Biztos hogy megváltoztatja a bizonylat készletkezelő jellegét ?";
    static constexpr auto kLezarasElott = "Előbb le kell zárni a számlát.";

    SzamlaLista(platform::db::Connection& db, kozos::Beallitasok& beallitasok,
                const SzamlaCsalad& csalad);

    const SzamlaCsalad& csalad() const { return m_csalad; }
    masterdata::Kurzor& fejek() { return m_fejek; }
    /// The current invoice as stored now.
    std::optional<SzamlaFej> aktualis();
    /// The current invoice's items in their order, with their value `sor_ertek`.
    platform::db::Result aktualisTetelei();

    /// "Új": the leftover placeholder goes, a new header is stored under the placeholder
    /// key with the family's defaults and today's dates, and the editor opens on it.
    std::unique_ptr<SzamlaSzerkeszto> uj(const QDate& ma = QDate::currentDate());
    /// "Új másolva": a new header under the placeholder key with the current invoice's
    /// customer, dates, payment, vehicle, texts and lines; issued today.
    std::unique_ptr<SzamlaSzerkeszto> ujMasolva(const QDate& ma = QDate::currentDate());
    /// "Javít": the editor on a copy of the current invoice; nothing (the reason shown) for
    /// a closed invoice, a storno document, or one whose report the tax authority is
    /// still processing.
    std::unique_ptr<SzamlaSzerkeszto> modositas();
    /// After the editor: the list read again, on the saved invoice.
    void szerkesztesUtan(const SzamlaSzerkeszto& szerkeszto);

    /// "R/x": asks, then switches the stock flag and moves the stored part lines' stock
    /// (quantity and value) accordingly, in one transaction. False when answered No.
    bool keszletJellegValtas();
    /// "Az átutalás beérkezésének napja": the current invoice paid on `nap` (today by
    /// default); no date, or a family that only shows the paid date, leaves it as it was.
    void fizetve(const QDate& nap = QDate::currentDate());
    /// The check box "Kell közvetitett szolgáltatás figyelmeztetés a számlán.": the current
    /// invoice's mediated-service warning (`POTL_NKELL`) set or cleared.
    void potlNkell(bool kell);
    /// The list's note box: the current invoice's note `MEGJEGYZES` written, while the
    /// invoice is open (a closed invoice's note is what its copies print). False when
    /// nothing was written.
    bool megjegyzes(const QString& szoveg);
    /// The note box may be edited: the family writes it and the current invoice is open.
    bool megjegyzesIrhato();
    /// The date the paid-date edit opens with: the current invoice's, or `ma` without one.
    QDate fizetesNapja(const QDate& ma = QDate::currentDate());

    /// A column filter of the list's grids: the invoices whose `oszlop` shows `szoveg` stay
    /// in view (empty: the column's filter off).
    void oszlopSzuro(const ListaOszlop& oszlop, const QString& szoveg);

    /// A character typed in the list: appended (upper-cased) to the search text, which is
    /// looked up as a number, a plate, a customer name (as the family searches); the text to
    /// leave in the search box (empty when nothing was found or the text grew longer than 8
    /// characters, which is looked up even so).
    QString gepeles(const QString& betuk, QChar karakter);
    /// Enter in the search box: the text looked up as the family says, by the type-ahead's
    /// rule or as a number; the text to leave there.
    QString keresoEnter(const QString& szoveg);
    /// The text looked up as a number (empty when nothing was found or it is longer than
    /// 10 characters); the text to leave in the search box.
    QString keresesSzamra(const QString& szoveg);

    /// Prints one copy of an invoice; false when it was not printed.
    using Nyomtato = std::function<bool(const SzamlaFej&)>;
    /// "Nyomtatás" (`peldany` 1) and "(x) pld.": refused for an open invoice; each printed
    /// copy raises the print counter. The number of copies printed.
    int nyomtatas(int peldany, const Nyomtato& nyomtato);
    /// "Kényszerített számlanyomtatás": an open invoice printed without closing or counting
    /// it, refused as the reporting state says; or, where the family says so, a closed one
    /// printed and counted as by "Nyomtatás", an open one silently not.
    bool kenyszeritettNyomtatas(const Nyomtato& nyomtato);

    /// "Teljes bizonylat fejsor exportálása XLS-be": every header of the family, in `KOD`
    /// order, into an XLSX file; false with a message in `hiba` on failure.
    bool fejsorExport(const QString& utvonal, QString* hiba);

    /// The neighbours' issue dates for the date warnings: those of the headers before and
    /// after `fej` in number order; for a new invoice (no `fej`) the last header's date.
    void szomszedDatumok(const SzamlaFej& fej);

private:
    std::unique_ptr<SzamlaSzerkeszto> szerkeszto(const QString& muvelet, const SzamlaFej& fej,
                                                 QList<SzamlaTetel> tetelek);
    SzamlaFej helyettesito(const QDate& ma) const;
    /// Prints `peldany` copies, each raising the print counter; the number printed.
    int peldanyok(const SzamlaFej& fej, int peldany, const Nyomtato& nyomtato);

    platform::db::Connection& m_db;
    kozos::Beallitasok& m_b;
    const SzamlaCsalad& m_csalad;
    masterdata::Kurzor m_fejek;
};

} // namespace invoicing
