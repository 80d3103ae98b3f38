// Document numbers, one rule for every invoice family and document kind: a number a header of
// the kind already carries is never given again, an empty counter starts at "00000", and a
// refused save leaves the number, the voucher, the header, the items and the stock as they were.
#include "BizonylatosTeszt.h"

#include "documents/BizonylatSzerkeszto.h"
#include "invoicing/SzamlaSzerkeszto.h"
#include "kozos/BizonylatSorszamozas.h"
#include "kozos/Muveletsor.h"
#include "shell/Karbantartas.h"
#include "shell/Naptar.h"

#include <QTemporaryDir>

#include <functional>

using documents::BizonylatFajta;
using invoicing::SzamlaCsalad;
using platform::ui::Answer;
using platform::ui::MessageKind;

namespace {

// One numbered kind, its documents saved through its list window's "Új" and "Módosítás" and
// its editor's OK, as the program saves them.
struct Fajta {
    // Table of the headers; a refused new document stays in it under a KOD matching '9999-%'.
    QString fejTabla;
    QString tetelTabla;
    // Column of `system` that holds the kind's counter; tests splice it into SQL and look for it
    // in error messages.
    QString szamlalo;
    std::function<bool()> uj;                 ///< one part line; whether the OK saved it
    std::function<bool(qlonglong)> modositas; ///< the header `id` with two part lines
};

class SorszamozasTest : public BizonylatosTeszt {
protected:
    // Six kinds: three invoice families and three document kinds. Each lambda captures this and
    // the address of its kind, so the entries stay usable only while the fixture lives.
    QList<Fajta> fajtak()
    {
        QList<Fajta> out;
        for (const SzamlaCsalad* c :
             {&SzamlaCsalad::belfoldi(), &SzamlaCsalad::devizas(), &SzamlaCsalad::fad()})
            out.push_back({c->fejTabla, c->tetelTabla, c->szamlalo,
                           [this, c] { return szamlaUj(*c); },
                           [this, c](qlonglong id) { return szamlaMod(*c, id); }});
        for (const BizonylatFajta* f : {&BizonylatFajta::bevetelezes(),
                                        &BizonylatFajta::szallitolevel(),
                                        &BizonylatFajta::ajanlat()})
            out.push_back({f->fejTabla, f->tetelTabla, f->szamlalo,
                           [this, f] { return bizonylatUj(*f); },
                           [this, f](qlonglong id) { return bizonylatMod(*f, id); }});
        return out;
    }

    bool szamlaUj(const SzamlaCsalad& c)
    {
        // A new invoice dated kNap with partner 00001, paid in cash, with one OLAJ line; a
        // currency family also needs a rate of 400. The result is whether ok() saved it.
        auto sz = invoicing::SzamlaLista(db, b, c).uj(kNap);
        sz->fej().avkod = QStringLiteral("00001");
        sz->fej().fizmod = QStringLiteral("Készpénz"); // a cash voucher is numbered too
        sz->fej().egyedivevo = true;
        if (c.deviza)
            sz->fej().arfolyam = 400;
        sz->tetelek() = {st("OLAJ", 1, 95)};
        return sz->ok();
    }
    bool szamlaMod(const SzamlaCsalad& c, qlonglong id)
    {
        invoicing::SzamlaLista lista(db, b, c);
        // An id that cannot be reached counts as a refused save.
        if (!lista.fejek().ugrasKulcsra(id))
            return false;
        auto sz = lista.modositas();
        // The two lines replace the saved one (OLAJ 2 instead of 1, plus SZURO 1).
        sz->tetelek() = {st("OLAJ", 2, 95), st("SZURO", 1, 100)};
        return sz->ok();
    }
    bool bizonylatUj(const BizonylatFajta& f)
    {
        auto sz = documents::BizonylatLista(db, b, f).uj(kNap);
        // Kinds whose partners come from the eladok table need a code of that table (E0001); the
        // others use 00001.
        sz->fej().avkod =
            f.partnerTabla == u"eladok" ? QStringLiteral("E0001") : QStringLiteral("00001");
        sz->fej().fizmod = QStringLiteral("Készpénz");
        sz->fej().egyedivevo = true;
        sz->tetelek() = {bt("OLAJ", 1, 100, true, 95)};
        return sz->ok();
    }
    bool bizonylatMod(const BizonylatFajta& f, qlonglong id)
    {
        documents::BizonylatLista lista(db, b, f);
        if (!lista.fejek().ugrasKulcsra(id))
            return false;
        auto sz = lista.modositas();
        sz->tetelek() = {bt("OLAJ", 2, 100, true, 95), bt("SZURO", 1, 250, true, 99)};
        return sz->ok();
    }

    QString ertek(const QString& sql, const platform::db::Params& p = {})
    {
        // A NULL result comes back as an empty string.
        return db.scalar(sql, p).toString();
    }
    qlonglong fejId(const Fajta& f, const QString& kod)
    {
        // Smallest id carrying that KOD, or 0 when none does, since MIN of no rows is NULL; the
        // tests read > 0 as "present".
        return db.scalar("SELECT MIN(id) FROM " + f.fejTabla + " WHERE KOD = ?", {kod})
            .toLongLong();
    }
    // What a refused save must leave alone: counters, numbered headers, items and stock.
    QStringList allapot(const Fajta& f)
    {
        // The headers under the '9999-' placeholder are left out, because a refused new document
        // stays there and would change the snapshot.
        return {ertek("SELECT CONCAT_WS('|', elakod, devkod, FAD_KOD, bevkod, szallkod, ajakod, "
                      "KIAD_SSZ, BEV_SSZ) FROM `system`"),
                ertek("SELECT GROUP_CONCAT(CONCAT_WS(':', id, KOD, AVNEV, SZAMLFT) ORDER BY id) "
                      "FROM " + f.fejTabla + " WHERE KOD NOT LIKE '9999-%'"),
                ertek("SELECT GROUP_CONCAT(CONCAT_WS(':', KOD, CIKKSZAM, KESZLET) ORDER BY id) "
                      "FROM " + f.tetelTabla),
                keszletek().join(u',')};
    }
    QString hibak() const
    {
        // Error and warning texts joined with '|', so one contains call can search all of them.
        QStringList out;
        for (const auto& m : uzenetek.shown())
            if (m.kind == MessageKind::Error || m.kind == MessageKind::Warning)
                out << m.text;
        return out.join(u'|');
    }
};

TEST_F(SorszamozasTest, a_number_a_header_of_the_kind_carries_is_never_given_again)
{
    for (const Fajta& f : fajtak()) {
        SCOPED_TRACE(f.fejTabla.toStdString());
        // The first save of each kind takes 2024-00001.
        ASSERT_TRUE(f.uj()) << hibak().toStdString();
        ASSERT_GT(fejId(f, "2024-00001"), 0);
        // The counter edited back by hand.
        db.exec("UPDATE `system` SET " + f.szamlalo + " = '00000'");
        const QStringList elotte = allapot(f);
        uzenetek.clear();

        // That number is already carried, so the save is refused. The error names both the number
        // and the counter, and the snapshot is unchanged.
        EXPECT_FALSE(f.uj());

        const QString hiba = hibak();
        EXPECT_TRUE(hiba.contains("2024-00001") && hiba.contains(f.szamlalo))
            << hiba.toStdString();
        EXPECT_EQ(allapot(f), elotte);
        // The new document stays in its editor under its placeholder key.
        EXPECT_EQ(ertek("SELECT COUNT(*) FROM " + f.fejTabla + " WHERE KOD = '9999-00001'"),
                  "1");
    }
}

TEST_F(SorszamozasTest, a_document_kept_under_a_number_another_carries_is_not_saved)
{
    for (const Fajta& f : fajtak()) {
        SCOPED_TRACE(f.fejTabla.toStdString());
        ASSERT_TRUE(f.uj()) << hibak().toStdString();
        // An older database holding the number twice, the other with an item of its own.
        db.exec("INSERT INTO " + f.fejTabla + " (KOD, AVNEV) VALUES ('2024-00001', 'Régi')");
        db.exec("INSERT INTO " + f.tetelTabla + " (KOD, CIKKSZAM, KESZLET) VALUES "
                "('2024-00001', 'FEK', 3)");
        const QStringList elotte = allapot(f);
        uzenetek.clear();

        // Changing that header is refused with exactly the message foglaltSzamUzenet gives for the
        // number, and neither header's items nor the stock move.
        EXPECT_FALSE(f.modositas(fejId(f, "2024-00001")));

        EXPECT_EQ(hibak(), kozos::BizonylatSorszamozas::foglaltSzamUzenet("2024-00001"));
        EXPECT_EQ(allapot(f), elotte);
    }
}

TEST_F(SorszamozasTest, an_empty_counter_starts_at_zero_and_anything_else_not_a_number_is_refused)
{
    struct Eset {
        QVariant szamlalo;
        const char* szam; // the number given; nullptr: refused
    };
    // An empty string, NULL, blanks and "00000" all give 2024-00001 and leave the counter at
    // "00001"; "x1" and "-1" are refused with "nem egész szám" and leave the counter as it was.
    const Eset esetek[] = {{QStringLiteral(""), "2024-00001"},
                           {QVariant(), "2024-00001"},
                           {QStringLiteral("   "), "2024-00001"},
                           {QStringLiteral("00000"), "2024-00001"},
                           {QStringLiteral("x1"), nullptr},
                           {QStringLiteral("-1"), nullptr}};
    for (const Fajta& f : fajtak()) {
        for (const Eset& e : esetek) {
            SCOPED_TRACE(f.fejTabla.toStdString() + " \"" + e.szamlalo.toString().toStdString() +
                         "\"");
            // Removing earlier 2024 headers keeps a number used by the previous case from causing
            // a refusal.
            db.exec("DELETE FROM " + f.fejTabla + " WHERE KOD LIKE '2024-%'");
            db.exec("UPDATE `system` SET " + f.szamlalo + " = ?", {e.szamlalo});
            uzenetek.clear();

            const bool mentve = f.uj();

            if (e.szam) {
                EXPECT_TRUE(mentve) << hibak().toStdString();
                EXPECT_GT(fejId(f, QString::fromLatin1(e.szam)), 0);
                EXPECT_EQ(ertek("SELECT " + f.szamlalo + " FROM `system`"), "00001");
            } else {
                EXPECT_FALSE(mentve);
                EXPECT_TRUE(hibak().contains("nem egész szám")) << hibak().toStdString();
                EXPECT_EQ(ertek("SELECT " + f.szamlalo + " FROM `system`"),
                          e.szamlalo.toString());
            }
        }
    }
}

TEST_F(SorszamozasTest, after_the_year_close_the_calendar_back_a_used_number_is_refused)
{
    QTemporaryDir mappa;
    b.munkakonyvtar = mappa.path();
    kozos::Muveletsor sor;
    // The counter at '00001' makes the first save take 2024-00002.
    db.exec("UPDATE `system` SET elakod = '00001'");
    const Fajta belfoldi = fajtak().first();
    ASSERT_TRUE(belfoldi.uj()) << hibak().toStdString();
    const qlonglong a = fejId(belfoldi, "2024-00002");
    ASSERT_GT(a, 0);
    ASSERT_TRUE(shell::Karbantartas(db, b, sor).evzaras());
    uzenetek.clear();
    // After the year close the calendar returns to 2024, where 2024-00002 is already used.
    ASSERT_TRUE(shell::Naptar(db, b).aktivEvBeallitasa("2024"));
    ASSERT_EQ(b.aktiv_ev, "2024");
    const QStringList elotte = allapot(belfoldi);
    uzenetek.clear();

    // Refused: the error names 2024-00002 and elakod, and the snapshot is unchanged.
    EXPECT_FALSE(belfoldi.uj());

    EXPECT_TRUE(hibak().contains("2024-00002") && hibak().contains("elakod"))
        << hibak().toStdString();
    EXPECT_EQ(allapot(belfoldi), elotte);
    // A is the only 2024-00002: modifying it touches its own lines and stock only.
    EXPECT_TRUE(belfoldi.modositas(a)) << hibak().toStdString();
    // Modifying A replaces its lines: OLAJ goes from 1 to 2 and SZURO 1 is added. Stock ends at
    // OLAJ -2 and SZURO -1, not -3, because the line it had before is taken back; the 'olaj' row
    // stays at 0.
    EXPECT_EQ(ertek("SELECT GROUP_CONCAT(CONCAT(CIKKSZAM, '=', KESZLET) ORDER BY id) FROM mktet "
                    "WHERE KOD = '2024-00002'"),
              "OLAJ=2,SZURO=1");
    EXPECT_EQ(ertek("SELECT GROUP_CONCAT(CONCAT(KOD, '=', KESZLET) ORDER BY id) FROM cikktorzs "
                    "WHERE KOD IN ('OLAJ', 'SZURO')"),
              "OLAJ=-2,SZURO=-1,olaj=0");
}

} // namespace
