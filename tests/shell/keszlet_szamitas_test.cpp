// The stock rebuilt from the documents must be exactly the stock that posting them as they were
// saved left: every document here is written, changed, toggled and cancelled by the program's
// own logic, then the stock is zeroed and recomputed.
#include "BizonylatosTeszt.h"

#include "shell/KeszletSzamitas.h"

#include <functional>

using documents::BizonylatFajta;
using invoicing::SzamlaCsalad;

namespace {

using KeszletSzamitasTest = BizonylatosTeszt;

TEST_F(KeszletSzamitasTest, recomputation_gives_back_what_posting_left)
{
    const auto& bev = BizonylatFajta::bevetelezes();
    const auto& szl = BizonylatFajta::szallitolevel();
    const auto& aja = BizonylatFajta::ajanlat();
    const auto& belfoldi = SzamlaCsalad::belfoldi();
    const auto& devizas = SzamlaCsalad::devizas();
    const auto& fad = SzamlaCsalad::fad();
    qlonglong bevetel = 0, szallito = 0, ajanlat = 0, szamlaBsz = 0, szamlaDev = 0, szamlaFad = 0;
    struct Eset {
        const char* nev;
        bool mozdul; // live posting changes the stock
        std::function<void()> iras;
    };
    const Eset esetek[] = {
        {"bevételezés", true,
         [&] {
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
    };
    QStringList elozo = keszletek();
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        e.iras();
        const QStringList eleven = keszletek();
        EXPECT_EQ(eleven != elozo, e.mozdul);
        const auto tarolt = db.select("SELECT id, KESZLET, ERTEK, OKESZLET, OERTEK FROM cikktorzs");
        db.exec("UPDATE cikktorzs SET KESZLET = 0, ERTEK = 0");

        shell::KeszletSzamitas(db, b).ujraszamolas();

        EXPECT_EQ(keszletek(), eleven);
        // The next case goes on from the stock posting left.
        for (const platform::db::Row r : tarolt)
            db.exec("UPDATE cikktorzs SET KESZLET = ?, ERTEK = ?, OKESZLET = ?, OERTEK = ? "
                    "WHERE id = ?",
                    {r.value(1), r.value(2), r.value(3), r.value(4), r.value(0)});
        elozo = eleven;
    }
    for (const auto& u : uzenetek.shown())
        EXPECT_NE(u.kind, platform::ui::MessageKind::Error) << u.text.toStdString();
}

} // namespace
