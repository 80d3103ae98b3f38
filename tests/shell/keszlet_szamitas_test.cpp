// The stock rebuilt from the documents must be exactly the stock that posting them as they were
// saved left: every document here is written, changed, toggled and cancelled by the program's
// own logic, then the stock is zeroed and recomputed.
#include "BizonylatosTeszt.h"

#include "documents/BizonylatSzerkeszto.h"
#include "invoicing/SzamlaBizonylatMasolas.h"
#include "invoicing/SzamlaSzerkeszto.h"
#include "shell/KeszletSzamitas.h"

#include <functional>
#include <string>

using documents::BizonylatFajta;
using invoicing::SzamlaCsalad;

namespace {

// One step of the stepwise check: `nev` labels failures through SCOPED_TRACE, `mozdul` says
// whether the live stock must differ after the step, and `iras` performs the writes.
struct Eset {
    std::string nev;
    bool mozdul; // live posting changes the stock
    std::function<void()> iras;
};

// Adds the stepwise posting-versus-recomputation check, plus helpers that insert documents as bare
// stored rows, correct them through the list editors, or copy them into new delivery notes and
// invoices.
class KeszletSzamitasTest : public BizonylatosTeszt {
protected:
    // After each case the stock posting left must be what the recomputation gives; the next
    // case goes on from the stock posting left.
    void lepesenkent(const QList<Eset>& esetek)
    {
        // The baseline is taken before any step runs, so the first step's `mozdul` is judged
        // against the starting stock.
        QStringList elozo = keszletek();
        for (const Eset& e : esetek) {
            // Every failed expectation inside this iteration carries the step's name, so a failure
            // points at one case.
            SCOPED_TRACE(e.nev);
            e.iras();
            const QStringList eleven = keszletek();
            // Only whether the stock changed is compared with `mozdul`. For example, a document
            // saved without stock must leave `keszletek()` equal to `elozo`, while a step with
            // `mozdul` true must change at least one article.
            EXPECT_EQ(eleven != elozo, e.mozdul);
            // Saves what posting left, including OKESZLET and OERTEK, which the zeroing below does
            // not touch, so every column can be restored exactly after the recomputation.
            const auto tarolt =
                db.select("SELECT id, KESZLET, ERTEK, OKESZLET, OERTEK FROM cikktorzs");
            // Only KESZLET and ERTEK are cleared, so the recomputation has to rebuild them from
            // the documents alone.
            db.exec("UPDATE cikktorzs SET KESZLET = 0, ERTEK = 0");

            shell::KeszletSzamitas(db, b).ujraszamolas();

            // The recomputed stock must be identical to the live stock taken right after the step.
            EXPECT_EQ(keszletek(), eleven);
            // Rows are written back by id whatever the recomputation produced. This way the next
            // step starts from what posting left, not from the recomputed values.
            for (const platform::db::Row r : tarolt)
                db.exec("UPDATE cikktorzs SET KESZLET = ?, ERTEK = ?, OKESZLET = ?, OERTEK = ? "
                        "WHERE id = ?",
                        {r.value(1), r.value(2), r.value(3), r.value(4), r.value(0)});
            // The live stock becomes the baseline for the next step's `mozdul` check.
            elozo = eleven;
        }
        // None of the messages collected over all steps may be an error; each offending text is
        // printed with the failure.
        for (const auto& u : uzenetek.shown())
            EXPECT_NE(u.kind, platform::ui::MessageKind::Error) << u.text.toStdString();
    }

    // A document as an older version stored it, moving no stock yet: lines without a part
    // marker (a part by its code, a code no article has), labour sharing a part's code, and a
    // marked part.
    qlonglong tarolt(const QString& fejTabla, const QString& tetelTabla, const char* kod,
                     const char* partner = "00001")
    {
        // Header: the three dates are fixed, EGYEDIVEVO is 0 and LEZARVA is empty. Placeholders
        // bind in order: the document code into KOD and the partner into AVKOD.
        db.exec(QStringLiteral("INSERT INTO %1 (KOD, AVKOD, DATUM, TELJ_DAT, FIZ_HAT, FIZMOD, "
                               "EGYEDIVEVO, LEZARVA) VALUES (?, ?, '2023-11-02', '2023-11-02', "
                               "'2023-11-02', 'Átutalás', 0, '')")
                    .arg(fejTabla),
                {QString::fromLatin1(kod), QString::fromLatin1(partner)});
        // The row order is relied on by the corrections: row 0 is OLAJ with quantity 5 and row 3
        // is FEK with quantity 2. SZURO is NULL, NULL, 0 and 1 for the four rows. All four rows
        // share the header's KOD.
        db.exec(QStringLiteral("INSERT INTO %1 (KOD, CIKKSZAM, NEV, KESZLET, EGYSEGAR, BESZAR, "
                               "afa, SZURO) VALUES (?, 'OLAJ', 'Olaj', 5, 200, 90, 27, NULL), "
                               "(?, 'Olaj', 'Más kód', 1, 50, 40, 27, NULL), "
                               "(?, 'SZURO', 'Munka', 1, 900, 0, 27, 0), "
                               "(?, 'FEK', 'Fékbetét', 2, 1500, 900, 27, 1)")
                    .arg(tetelTabla),
                {QString::fromLatin1(kod), QString::fromLatin1(kod), QString::fromLatin1(kod),
                 QString::fromLatin1(kod)});
        // The new header is found as the largest id in its table, right after its insert.
        return db.scalar(QStringLiteral("SELECT MAX(id) FROM %1").arg(fejTabla)).toLongLong();
    }
    qlonglong taroltBizonylat(const BizonylatFajta& f, const char* kod)
    {
        // Kinds whose partner table is `eladok` get partner "E0001"; every other kind gets
        // "00001".
        return tarolt(f.fejTabla, f.tetelTabla, kod,
                      f.partnerTabla == u"eladok" ? "E0001" : "00001");
    }

    // "Javít" in the list (of documents or invoices): row `sor` of the stored one gets
    // quantity `mennyiseg`.
    template <class Lista, class Fajta, class Elokeszites>
    void javitas(const Fajta& f, qlonglong id, int sor, const char* mennyiseg,
                 Elokeszites elokeszites)
    {
        // This is the list's correction path: construct the list, move its header cursor to the
        // stored id, then edit through `modositas()`. Each ASSERT returns from this function on
        // failure, so later steps in the same helper are skipped.
        Lista lista(db, b, f);
        ASSERT_TRUE(lista.fejek().ugrasKulcsra(id));
        auto sz = lista.modositas();
        ASSERT_NE(sz, nullptr);
        // The preparation runs before the quantity change, so whatever the changed line depends on
        // is already set.
        elokeszites(*sz);
        // The quantity goes into the KESZLET line field as text; `sor` indexes the rows in the
        // order the stored document holds them.
        ASSERT_TRUE(sz->tetelMezoBeallitas(sor, QStringLiteral("KESZLET"),
                                           QString::fromLatin1(mennyiseg)));
        // The editor's `ok()` must succeed; otherwise the collected messages are printed joined by
        // '|'.
        ASSERT_TRUE(sz->ok()) << uzenetek.texts().join(u'|').toStdString();
    }
    void bizonylatJavitas(const BizonylatFajta& f, qlonglong id, int sor, const char* mennyiseg)
    {
        // A stored document without an employee takes the register's current one, as the
        // window's editor does; its labour lines need one.
        javitas<documents::BizonylatLista>(f, id, sor, mennyiseg, [](auto& sz) {
            sz.aktualisDolgozo(QStringLiteral("D01"));
        });
    }
    void szamlaJavitas(const SzamlaCsalad& c, qlonglong id, int sor, const char* mennyiseg)
    {
        // Invoice corrections need no preparation, so the hook is empty.
        javitas<invoicing::SzamlaLista>(c, id, sor, mennyiseg, [](auto&) {});
    }

    // "Bevételből" / "Ajánlatból" into a new delivery note.
    void szallitoMasolva(const BizonylatFajta& forras, qlonglong id)
    {
        // A new delivery note dated `kNap` gets its defaults from `kitoltes()` before anything is
        // copied into it.
        documents::BizonylatLista lista(db, b, BizonylatFajta::szallitolevel());
        auto sz = lista.uj(kNap);
        sz->kitoltes();
        // The source is addressed by its code, read through BizonylatTar. Exactly 4 copied rows
        // are expected, matching the four rows `tarolt` inserts.
        ASSERT_EQ(sz->masolas(forras, documents::BizonylatTar(db, forras).fej(id)->kod), 4);
        sz->fej().avkod = QStringLiteral("00001"); // the customer picked in the editor
        sz->dolgozoValasztas(QStringLiteral("D01")); // the copied labour needs its employee
        ASSERT_TRUE(sz->ok()) << uzenetek.texts().join(u'|').toStdString();
    }
    // "Szállitóból" / "Ajánlatból" / "Munkalapból" into a new domestic invoice, the source
    // picked in its list.
    void szamlaMasolva(invoicing::SzamlaBizonylatMasolas::Forras forras,
                       const BizonylatFajta& f, qlonglong id)
    {
        // The copy reads the source list's current header and lines, so the cursor must be on `id`
        // before the invoice editor is opened.
        documents::BizonylatLista forrasLista(db, b, f);
        ASSERT_TRUE(forrasLista.fejek().ugrasKulcsra(id));
        invoicing::SzamlaLista lista(db, b, SzamlaCsalad::belfoldi());
        auto sz = lista.uj(kNap);
        sz->kitoltes();
        // `forras` tells the copy which kind of document the header and lines come from.
        invoicing::SzamlaBizonylatMasolas(*sz).masolas(
            forras, invoicing::MasolandoBizonylat{*forrasLista.aktualis(),
                                                  forrasLista.aktualisTetelLista()});
        sz->fej().avkod = QStringLiteral("00001"); // the customer picked in the editor
        ASSERT_TRUE(sz->ok()) << uzenetek.texts().join(u'|').toStdString();
    }
};

// Every document kind is saved with and without stock, modified, toggled with the `...Jelleg`
// helpers and, for invoices, stornoed; each step states whether the live stock must move.
TEST_F(KeszletSzamitasTest, recomputation_gives_back_what_posting_left)
{
    const auto& bev = BizonylatFajta::bevetelezes();
    const auto& szl = BizonylatFajta::szallitolevel();
    const auto& aja = BizonylatFajta::ajanlat();
    const auto& belfoldi = SzamlaCsalad::belfoldi();
    const auto& devizas = SzamlaCsalad::devizas();
    const auto& fad = SzamlaCsalad::fad();
    // These ids are captured by reference. The step that creates each document fills its id, and
    // later steps read it; this works because `lepesenkent` runs the steps in list order.
    qlonglong bevetel = 0, szallito = 0, ajanlat = 0, szamlaBsz = 0, szamlaDev = 0, szamlaFad = 0;
    lepesenkent({
        {"bevételezés", true,
         [&] {
             // Mixes lines for the same article under "OLAJ" and "olaj", a line with false as its
             // fourth argument, and a code that appears nowhere else in this test.
             bevetel = bizonylat(bev, true,
                                 {bt("OLAJ", 10, 100), bt("SZURO", 4, 250),
                                  bt("SZURO", 1, 5000, false), bt("olaj", 3, 50),
                                  bt("NINCS", 2, 10)})
                           .id;
         }},
        {"bevételezés készlet nélkül", false,
         [&] { bizonylat(bev, false, {bt("OLAJ", 5, 90)}); }},
        {"bevételezés módosítva", true,
         [&] {
             // The modification drops one line, changes the OLAJ quantity and price, and adds FEK,
             // so the stock difference has to be recomputed from the new set of lines.
             bizonylatModositas(bev, bevetel,
                                {bt("OLAJ", 12, 110), bt("SZURO", 4, 250), bt("FEK", 6, 1000)});
         }},
        {"bevételezés R/x: ki", true, [&] { bizonylatJelleg(bev, bevetel); }},
        {"bevételezés R/x: vissza", true, [&] { bizonylatJelleg(bev, bevetel); }},
        {"belföldi számla", true,
         [&] {
             szamlaBsz = szamla(belfoldi, true,
                                {st("OLAJ", 2, 95), st("SZURO", 0.5, 8000, false),
                                 st("SZURO", 1, 100), st("olaj", 1, 40)})
                             .id;
         }},
        {"belföldi számla készlet nélkül", false,
         [&] { szamla(belfoldi, false, {st("OLAJ", 3, 95)}); }},
        {"belföldi számla módosítva", true,
         [&] { szamlaModositas(belfoldi, szamlaBsz, {st("OLAJ", 4, 96), st("FEK", 1, 900)}); }},
        {"belföldi számla R/x: ki", true, [&] { szamlaJelleg(belfoldi, szamlaBsz); }},
        {"belföldi számla R/x: vissza", true, [&] { szamlaJelleg(belfoldi, szamlaBsz); }},
        {"devizás számla", true,
         [&] { szamlaDev = szamla(devizas, true, {st("OLAJ", 1.5, 97), st("SZURO", 1, 101)}).id; }},
        {"devizás számla készlet nélkül", false,
         [&] { szamla(devizas, false, {st("SZURO", 1, 101)}); }},
        {"fordított adózású számla", true,
         [&] { szamlaFad = szamla(fad, true, {st("FEK", 2, 880), st("olaj", 1, 41)}).id; }},
        {"fordított adózású számla készlet nélkül", false,
         [&] { szamla(fad, false, {st("FEK", 1, 880)}); }},
        {"belföldi sztornó", true, [&] { sztorno(belfoldi, szamlaBsz); }},
        {"devizás sztornó", false, [&] { sztorno(devizas, szamlaDev); }},
        {"fordított adózású sztornó", true, [&] { sztorno(fad, szamlaFad); }},
        {"szállítólevél", true,
         [&] {
             // Lines here take a fifth argument besides the price; the third line has false as its
             // fourth argument, like the non-stock lines above.
             szallito = bizonylat(szl, false,
                                  {bt("OLAJ", 1, 200, true, 95), bt("SZURO", 2, 300, true, 100),
                                   bt("OLAJ", 1, 7000, false, 6000)})
                            .id;
         }},
        {"szállítólevél R/x: ki", true, [&] { bizonylatJelleg(szl, szallito); }},
        {"szállítólevél módosítva", true,
         [&] { bizonylatModositas(szl, szallito, {bt("FEK", 1, 1500, true, 910)}); }},
        {"ajánlat készlet nélkül", false,
         [&] { ajanlat = bizonylat(aja, false, {bt("OLAJ", 3, 200, true, 95)}).id; }},
        {"ajánlat R/x: be", true, [&] { bizonylatJelleg(aja, ajanlat); }},
        {"készletes ajánlat módosítva", true,
         [&] { bizonylatModositas(aja, ajanlat, {bt("SZURO", 1, 300, true, 99)}); }},
        {"munkalap", false,
         [&] { bizonylat(BizonylatFajta::munkalap(), true, {bt("OLAJ", 1, 200, true, 95)}); }},
    });
}

// Documents as an older version stored them (part markers missing), then switched, corrected,
// stornoed and copied into other documents by this program, and lines typed by hand: posting
// and the recomputation decide every row alike.
TEST_F(KeszletSzamitasTest, stored_rows_copies_and_corrections_agree_with_the_recomputation)
{
    const auto& bev = BizonylatFajta::bevetelezes();
    const auto& szl = BizonylatFajta::szallitolevel();
    const auto& aja = BizonylatFajta::ajanlat();
    const auto& mlap = BizonylatFajta::munkalap();
    using Forras = invoicing::SzamlaBizonylatMasolas::Forras;
    qlonglong bevetel = 0, szallito = 0, ajanlat = 0, munkalap = 0;
    // Each stored document is inserted without stock effect, then toggled, then corrected. The
    // copy steps that follow read the ids these steps filled, including the offer whose row 3 was
    // corrected to quantity 1.
    QList<Eset> esetek = {
        {"tárolt bevételezés jelzés nélkül", false,
         [&] { bevetel = taroltBizonylat(bev, "2023-00001"); }},
        {"tárolt bevételezés R/x: be", true, [&] { bizonylatJelleg(bev, bevetel); }},
        {"tárolt bevételezés javítva", true, [&] { bizonylatJavitas(bev, bevetel, 0, "7"); }},
        {"tárolt szállítólevél jelzés nélkül", false,
         [&] { szallito = taroltBizonylat(szl, "2023-00001"); }},
        {"tárolt szállítólevél R/x: be", true, [&] { bizonylatJelleg(szl, szallito); }},
        {"tárolt szállítólevél javítva", true, [&] { bizonylatJavitas(szl, szallito, 0, "3"); }},
        {"tárolt ajánlat jelzés nélkül", false,
         [&] { ajanlat = taroltBizonylat(aja, "2023-00001"); }},
        {"tárolt ajánlat R/x: be", true, [&] { bizonylatJelleg(aja, ajanlat); }},
        {"tárolt ajánlat javítva", true, [&] { bizonylatJavitas(aja, ajanlat, 3, "1"); }},
        {"tárolt munkalap", false, [&] { munkalap = taroltBizonylat(mlap, "2023-00001"); }},
        {"szállítólevél ajánlatból", true, [&] { szallitoMasolva(aja, ajanlat); }},
        {"szállítólevél bevételből", true, [&] { szallitoMasolva(bev, bevetel); }},
        {"számla szállítólevélből", false,
         [&] { szamlaMasolva(Forras::Szallitolevel, szl, szallito); }},
        {"számla készletes ajánlatból", false,
         [&] { szamlaMasolva(Forras::Ajanlat, aja, ajanlat); }},
        {"számla munkalapból", true, [&] { szamlaMasolva(Forras::Munkalap, mlap, munkalap); }},
        {"ajánlat kézzel gépelt tételekkel", true,
         [&] {
             // A new offer whose lines are typed by hand rather than copied.
             documents::BizonylatLista lista(db, b, aja);
             auto sz = lista.uj(kNap);
             sz->kitoltes();
             sz->fej().egyedivevo = true;
             sz->dolgozoValasztas(QStringLiteral("D01")); // "Olaj" is no article: labour
             const QStringList kodok = {"OLAJ", "Olaj", "FEK"};
             // Each of the three rows gets its code first and then quantity 1: row 0 OLAJ, row 1
             // Olaj, row 2 FEK.
             for (int sor = 0; sor < kodok.size(); ++sor) {
                 ASSERT_TRUE(sz->tetelMezoBeallitas(sor, QStringLiteral("CIKKSZAM"), kodok[sor]));
                 ASSERT_TRUE(sz->tetelMezoBeallitas(sor, QStringLiteral("KESZLET"),
                                                    QStringLiteral("1")));
             }
             // Saved with partner "00001".
             ASSERT_TRUE(sz->ok(QStringLiteral("00001")));
         }},
    };
    // Each family: a stored invoice switched to move stock, corrected, then stornoed.
    qlonglong szamlak[3] = {};
    int i = 0;
    // The families are visited in order belfoldi, devizas, fad, and `i` picks each one's slot.
    for (const SzamlaCsalad* c :
         {&SzamlaCsalad::belfoldi(), &SzamlaCsalad::devizas(), &SzamlaCsalad::fad()}) {
        qlonglong& id = szamlak[i++];
        // Step names are prefixed with `c->fajta` so failures in the three families stay
        // distinguishable.
        const std::string csalad = c->fajta.toStdString() + " ";
        esetek << Eset{csalad + "tárolt számla jelzés nélkül", false,
                       [this, c, &id] {
                           id = tarolt(c->fejTabla, c->tetelTabla, "2023-00001");
                           // `tarolt` writes no currency, so it is added afterwards: families with
                           // `deviza` get EUR at rate 400, the others HUF at rate 1.
                           db.exec(QStringLiteral("UPDATE %1 SET DEVIZAKOD = ?, ARFOLYAM = ? "
                                                  "WHERE id = ?")
                                       .arg(c->fejTabla),
                                   {c->deviza ? QStringLiteral("EUR") : QStringLiteral("HUF"),
                                    c->deviza ? 400 : 1, id});
                       }}
               << Eset{csalad + "tárolt számla R/x: be", true,
                       [this, c, &id] { szamlaJelleg(*c, id); }}
               << Eset{csalad + "tárolt számla javítva", true,
                       [this, c, &id] { szamlaJavitas(*c, id, 0, "2"); }}
               << Eset{csalad + "tárolt számla sztornója", c->sztornoKeszletVisszavetel,
                       [this, c, &id] { sztorno(*c, id); }};
    }

    // The steps run in order: the stored documents, the copies and the hand-typed offer first,
    // then four steps for each family.
    lepesenkent(esetek);
}

} // namespace
