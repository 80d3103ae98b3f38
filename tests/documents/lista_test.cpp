// The document lists without their windows: new, modify guard, close, paid date, delete,
// search and filters.
#include "DokumentumTesztAlap.h"

#include "documents/BizonylatLista.h"
#include "documents/BizonylatSzerkeszto.h"

using namespace documents;

namespace {

// Adds to the base fixture a helper that stores a finished document of any kind.
class ListaTest : public DokumentumTesztAlap {
protected:
    // Saves a new document of kind f with one OLAJ part line (1 × 200, cost price 90) and returns
    // the stored header. Kinds without a placeholder header take a work-sheet number from
    // munkalapAzonosito, which gives one only while b.mlap_auto_azonosito is set, so callers set
    // it first.
    BizonylatFej tarolt(const Fajta& f, const char* rendszam = "", const char* avnev = "")
    {
        BizonylatFej fej = ujFej(f);
        if (!f.helyettesito)
            fej.kod = BizonylatMentes::munkalapAzonosito(db(), b);
        fej.rendszam = QString::fromLatin1(rendszam);
        fej.avkod = QStringLiteral("ZZZ");
        fej.avnev = QString::fromUtf8(avnev);
        return mentes(f, QStringLiteral("INS"), fej, {tetel("OLAJ", 1, 200, true, 90)});
    }
};

TEST_F(ListaTest, new_document_starts_with_its_kinds_defaults_and_replaces_a_leftover)
{
    struct Eset {
        const Fajta* fajta;
        bool jelzo;
    };
    const Eset esetek[] = {{&Fajta::bevetelezes(), true},
                           {&Fajta::szallitolevel(), false},
                           {&Fajta::ajanlat(), false},
                           {&Fajta::munkalap(), true}};
    b.mlap_auto_azonosito = true;
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.fajta->fejTabla.toStdString());
        BizonylatLista lista(db(), b, *e.fajta);
        // The first new document is abandoned; the second must replace it rather than leave it
        // behind.
        const auto elso = lista.uj(QDate(2024, 3, 5));
        const auto masodik = lista.uj(QDate(2024, 3, 6));

        const BizonylatFej& f = masodik->fej();
        // A new header is an insert whose document, completion and due dates are all the given
        // day, with cash as the payment.
        EXPECT_EQ(masodik->adatmuvelet(), QStringLiteral("INS"));
        EXPECT_EQ(f.egyedivevo, e.jelzo);
        EXPECT_EQ(f.fizmod, QStringLiteral("Készpénz"));
        EXPECT_EQ(f.datum, QDate(2024, 3, 6));
        EXPECT_EQ(f.teljDat, QDate(2024, 3, 6));
        EXPECT_EQ(f.fizHat, QDate(2024, 3, 6));
        // Kinds with a placeholder header store it at once under 9999-00001. After two calls
        // exactly one such row exists, the first is gone and the list cursor sits on the new one.
        // Other kinds store nothing until saved and get 2024-00001 up front.
        if (e.fajta->helyettesito) {
            EXPECT_EQ(f.kod, QStringLiteral("9999-00001"));
            EXPECT_EQ(sorok(e.fajta->fejTabla), 1);
            EXPECT_FALSE(tar(*e.fajta).fej(elso->fej().id));
            EXPECT_EQ(lista.fejek().id(), f.id);
        } else {
            EXPECT_EQ(f.kod, QStringLiteral("2024-00001"));
            EXPECT_EQ(sorok(e.fajta->fejTabla), 0);
        }
    }
}

TEST_F(ListaTest, closed_document_is_not_modified_and_only_a_quote_opens_again)
{
    struct Eset {
        const Fajta* fajta;
        const char* uzenet;
        const char* ketszerZarva;
    };
    // ketszerZarva is the closed mark after lezaras has run twice: a quote reopens to a blank,
    // every other kind stays L.
    const Eset esetek[] = {
        {&Fajta::bevetelezes(), "A bevételi bizonylat lezárt,nem módositható. ", "L"},
        {&Fajta::szallitolevel(), "A szállítólevél lezárt,nem módositható. ", "L"},
        {&Fajta::ajanlat(), "Az ajánlat lezárt,nem módosítható. ", " "},
        {&Fajta::munkalap(), "A munkalap lezárt,nem módosítható. ", "L"},
    };
    b.mlap_auto_azonosito = true;
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.uzenet);
        uzenetek.clear();
        const BizonylatFej fej = tarolt(*e.fajta);
        BizonylatLista lista(db(), b, *e.fajta);
        ASSERT_TRUE(lista.fejek().ugrasKulcsra(fej.id));
        // An open document gives an editor. Once it is closed, the same call gives none.
        ASSERT_TRUE(lista.modositas());

        ASSERT_TRUE(lista.lezaras());
        EXPECT_FALSE(lista.modositas());
        // Across the refused modification and this second call exactly one message is recorded,
        // and only a quote is opened again.
        lista.lezaras();

        EXPECT_EQ(uzenetek.texts(), QStringList{QString::fromUtf8(e.uzenet)});
        EXPECT_EQ(lista.aktualis()->lezarva, QString::fromLatin1(e.ketszerZarva));
    }
}

TEST_F(ListaTest, paid_date_of_a_receipt_and_a_date_that_is_none)
{
    const BizonylatFej fej = tarolt(Fajta::bevetelezes());
    BizonylatLista lista(db(), b, Fajta::bevetelezes());
    lista.fejek().ugrasKulcsra(fej.id);

    // A valid date is stored as the receipt's paid date. A null QDate is refused and leaves the
    // stored date as it was.
    EXPECT_TRUE(lista.teljesitve(QDate(2024, 5, 1)));
    EXPECT_FALSE(lista.teljesitve(QDate()));

    EXPECT_EQ(lista.aktualis()->teljesitve, QDate(2024, 5, 1));
}

TEST_F(ListaTest, deleting_a_work_sheet_takes_its_items_and_leaves_the_others)
{
    b.mlap_auto_azonosito = true;
    const BizonylatFej elso = tarolt(Fajta::munkalap());
    const BizonylatFej masodik = tarolt(Fajta::munkalap());
    BizonylatLista lista(db(), b, Fajta::munkalap());
    lista.fejek().ugrasKulcsra(elso.id);
    // The sheet is closed before deletion. The receipt below is not closed, and its deletion is
    // refused.
    lista.lezaras();

    EXPECT_TRUE(lista.torles());

    // The header and every item under its number are gone, while the other sheet keeps its one
    // item.
    EXPECT_FALSE(tar(Fajta::munkalap()).fej(elso.id));
    EXPECT_EQ(tar(Fajta::munkalap()).tetelek(elso.kod).size(), 0);
    EXPECT_EQ(tar(Fajta::munkalap()).tetelek(masodik.kod).size(), 1);
    BizonylatLista bevetelek(db(), b, Fajta::bevetelezes());
    bevetelek.fejek().ugrasKulcsra(tarolt(Fajta::bevetelezes()).id);
    EXPECT_FALSE(bevetelek.torles());
}

TEST_F(ListaTest, type_ahead_looks_up_number_then_plate_then_name_where_the_kind_does)
{
    struct Eset {
        const Fajta* fajta;
        const char* gepelt;
        const char* talalt; // the plate of the document found; nullptr: none
        const char* betuk;  // left in the search box
    };
    // A hit by document number or plate keeps the typed letters; a name hit or a miss clears the
    // box. A quote finds by number, plate and name, a work sheet by plate and name. A delivery
    // note finds by number but not by plate, so "BB" finds nothing there.
    const Eset esetek[] = {
        {&Fajta::ajanlat(), "2024-000", "AAA-1", "2024-000"},
        {&Fajta::ajanlat(), "BB", "BBB-2", "BB"},
        // after the name attempt the box starts again
        {&Fajta::ajanlat(), "KOV", "AAA-1", ""},
        {&Fajta::ajanlat(), "Q", nullptr, ""},
        {&Fajta::munkalap(), "BBB", "BBB-2", "BBB"},
        {&Fajta::munkalap(), "S", "BBB-2", ""},
        {&Fajta::szallitolevel(), "2024-000", "AAA-1", "2024-000"},
        {&Fajta::szallitolevel(), "BB", nullptr, ""},
    };
    b.mlap_auto_azonosito = true;
    // Each kind gets two documents: AAA-1 for Kovács and BBB-2 for Szabó.
    for (const Fajta* f : {&Fajta::ajanlat(), &Fajta::munkalap(), &Fajta::szallitolevel()}) {
        tarolt(*f, "AAA-1", "Kovács");
        tarolt(*f, "BBB-2", "Szabó");
    }
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.gepelt);
        BizonylatLista lista(db(), b, *e.fajta);
        // Each lookup starts from the first document.
        lista.fejek().elso();
        QString betuk;

        for (const QChar c : QString::fromLatin1(e.gepelt))
            betuk = lista.gepeles(betuk, c.toLower());

        EXPECT_EQ(betuk, QString::fromLatin1(e.betuk));
        if (e.talalt) {
            EXPECT_EQ(lista.aktualis()->rendszam, QString::fromLatin1(e.talalt));
        }
    }
    BizonylatLista lista(db(), b, Fajta::ajanlat());
    // A full-length number comes back as typed, one character more gives an empty result, and
    // typing '5' after "2024-000" clears the box.
    EXPECT_EQ(lista.keresesSzamra(QStringLiteral("2024-00005")), QStringLiteral("2024-00005"));
    EXPECT_EQ(lista.keresesSzamra(QStringLiteral("2024-000050")), QString());
    EXPECT_EQ(lista.gepeles(QStringLiteral("2024-000"), u'5'), QString());
}

TEST_F(ListaTest, work_sheets_of_one_employee_or_one_vehicle)
{
    b.mlap_auto_azonosito = true;
    for (const char* rendszam : {"AAA-1", "BBB-2", "AAA-1"})
        tarolt(Fajta::munkalap(), rendszam);
    // AAA-1 sheets go to D01 and BBB-2 to D02. IF is MySQL syntax.
    db().exec(QStringLiteral("UPDATE munkalapfej SET UIKOD = IF(RENDSZAM = 'AAA-1', 'D01', 'D02')"));
    // The sheet with the highest KOD moves to D02, leaving D02 with the BBB-2 sheet and one AAA-1
    // sheet. UPDATE with ORDER BY and LIMIT is MySQL syntax.
    db().exec(QStringLiteral("UPDATE munkalapfej SET UIKOD = 'D02' ORDER BY KOD DESC LIMIT 1"));
    BizonylatLista lista(db(), b, Fajta::munkalap());

    lista.dolgozoSzures(QStringLiteral("D02"));
    EXPECT_EQ(lista.fejek().darab(), 2);
    EXPECT_EQ(lista.szuronev(), QStringLiteral("dolgozo"));
    // The vehicle filter replaces the employee filter instead of narrowing it: it shows both AAA-1
    // sheets, where both filters together would leave one.
    lista.autoSzures(QStringLiteral("AAA-1"));
    EXPECT_EQ(lista.fejek().darab(), 2);
    EXPECT_EQ(lista.szuronev(), QStringLiteral("auto"));
    // Dropping the filter shows all three sheets again.
    lista.szuroKi();
    EXPECT_EQ(lista.fejek().darab(), 3);
}

TEST_F(ListaTest, list_rows_carry_their_stock_mark_total_and_item_values)
{
    BizonylatFej fej = tarolt(Fajta::ajanlat());
    // Gives the quote a net total and a VAT amount so the grand total can be checked: 1000 + 270.5
    // = 1270.5.
    db().exec(QStringLiteral("UPDATE ajanfej SET SZAMLFT = 1000, AFA_ERTEK = 270.5"));
    BizonylatLista lista(db(), b, Fajta::ajanlat());
    lista.fejek().ugrasKulcsra(fej.id);

    // keszletbol is x while the quote moves no stock, and R after keszletJellegValtas switches it
    // on.
    EXPECT_EQ(lista.fejek().sor().value(QStringLiteral("keszletbol")).toString(), QStringLiteral("x"));
    lista.keszletJellegValtas();
    EXPECT_EQ(lista.fejek().sor().value(QStringLiteral("keszletbol")).toString(), QStringLiteral("R"));
    EXPECT_DOUBLE_EQ(lista.fejek().sor().value(QStringLiteral("mindosszesen")).toDouble(), 1270.5);
    EXPECT_DOUBLE_EQ(BizonylatLista::mindosszesen(Fajta::ajanlat(), lista.fejek().sor()), 1270.5);
    // The work-sheet kind computes 1270 from the same row, so the kind decides how the total is
    // formed.
    EXPECT_DOUBLE_EQ(BizonylatLista::mindosszesen(Fajta::munkalap(), lista.fejek().sor()), 1270);
    const auto tetelek = lista.aktualisTetelei();
    ASSERT_EQ(tetelek.size(), 1);
    // The item value is quantity × price, 1 × 200.
    EXPECT_DOUBLE_EQ(tetelek.first().value(QStringLiteral("ertek")).toDouble(), 200);
}

// Documents stored by an older version carry no part marker (`SZURO` NULL; delivery notes
// never stored one): a row is then a part exactly when its code is an article's code, for
// "Javít" (reversal and posting) and "R/x" alike, and the rewritten rows store the decision.
// A row stored as labour stays labour, whatever its code.
TEST_F(ListaTest, stored_rows_without_part_marker_move_stock_by_their_exact_code)
{
    struct Eset {
        const Fajta* fajta;
        double javitva;     // OLAJ after 5 -> 3 (from 10 worth 1000)
        double javitvaErtek;
        double valtva;      // and after "R/x" to "x"
        double valtvaErtek;
    };
    // Issues move at the cost price 90, receipts at the row price 200.
    const Eset esetek[] = {
        {&Fajta::szallitolevel(), 12, 1180, 15, 1450},
        {&Fajta::ajanlat(), 12, 1180, 15, 1450},
        {&Fajta::bevetelezes(), 8, 600, 5, 0},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.fajta->fejTabla.toStdString());
        // BINARY makes the match case-sensitive, so only OLAJ is reset and the article olaj keeps
        // its 7.
        db().exec(QStringLiteral("UPDATE cikktorzs SET KESZLET = 10, OKESZLET = 10, "
                                 "ERTEK = 1000, OERTEK = 1000 WHERE KOD = BINARY 'OLAJ'"));
        // A header in the old form, with the partner code taken from the kind's own partner
        // register. EGYEDIVEVO 1 makes its rows count as stock-moving.
        db().exec(QStringLiteral("INSERT INTO %1 (KOD, AVKOD, DATUM, TELJ_DAT, FIZ_HAT, FIZMOD, "
                                 "EGYEDIVEVO) VALUES ('2023-00007', ?, '2023-05-02', "
                                 "'2023-05-02', '2023-05-02', 'Átutalás', 1)")
                      .arg(e.fajta->fejTabla),
                  {e.fajta->partnerTabla == u"eladok" ? QStringLiteral("E0001")
                                                      : QStringLiteral("00002")});
        // Three rows. OLAJ has no marker and an article's exact code. Olaj has no marker and a
        // code that matches an article only when case is ignored. SZURO is marked 0 as labour
        // although its code is an article's.
        db().exec(QStringLiteral("INSERT INTO %1 (KOD, CIKKSZAM, NEV, KESZLET, EGYSEGAR, BESZAR, "
                                 "afa, SZURO) VALUES "
                                 "('2023-00007', 'OLAJ', 'Olaj', 5, 200, 90, 27, NULL), "
                                 "('2023-00007', 'Olaj', 'Más kód', 1, 50, 40, 27, NULL), "
                                 "('2023-00007', 'SZURO', 'Munka', 1, 900, 0, 27, 0)")
                      .arg(e.fajta->tetelTabla));
        const qlonglong id =
            ertek(QStringLiteral("SELECT id FROM %1 WHERE KOD = '2023-00007'")
                      .arg(e.fajta->fejTabla))
                .toLongLong();
        BizonylatLista lista(db(), b, *e.fajta);
        ASSERT_TRUE(lista.fejek().ugrasKulcsra(id));
        auto sz = lista.modositas();
        ASSERT_NE(sz, nullptr);
        sz->aktualisDolgozo(QStringLiteral("D01")); // the register's row, as the window gives it

        // Only row 0 changes, from 5 to 3; the other two rows keep their values.
        ASSERT_TRUE(sz->tetelMezoBeallitas(0, QStringLiteral("KESZLET"), QStringLiteral("3")));
        ASSERT_TRUE(sz->ok()) << uzenetek.texts().join(u'|').toStdString();
        lista.szerkesztesUtan(*sz);

        EXPECT_DOUBLE_EQ(cikk("OLAJ"), e.javitva);
        EXPECT_DOUBLE_EQ(cikk("OLAJ", "ERTEK"), e.javitvaErtek);
        // The rewritten rows store the decision: 1 only for the exact code OLAJ, 0 for Olaj, and
        // SZURO stays 0.
        EXPECT_EQ(ertek(QStringLiteral("SELECT GROUP_CONCAT(CIKKSZAM, '=', SZURO ORDER BY id) "
                                       "FROM %1 WHERE KOD = '2023-00007'")
                            .arg(e.fajta->tetelTabla))
                      .toString(),
                  QStringLiteral("OLAJ=1,Olaj=0,SZURO=0"));

        // Switching the flag off reverses the 3 now on the rows, while SZURO and olaj never move.
        ASSERT_TRUE(lista.keszletJellegValtas());

        EXPECT_DOUBLE_EQ(cikk("OLAJ"), e.valtva);
        EXPECT_DOUBLE_EQ(cikk("OLAJ", "ERTEK"), e.valtvaErtek);
        EXPECT_DOUBLE_EQ(cikk("SZURO"), 5);
        EXPECT_DOUBLE_EQ(cikk("olaj"), 7);
    }
}

} // namespace
