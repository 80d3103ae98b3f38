// The save of a document: numbering, header, items and stock in one transaction.
#include "DokumentumTesztAlap.h"

#include "platform/db/Error.h"
#include "documents/BizonylatLista.h"
#include "kozos/BizonylatSorszamozas.h"

using namespace documents;

namespace {

// The two operation names passed to mentes: INS saves a new document, MOD a modified one.
class MentesTest : public DokumentumTesztAlap {
protected:
    const QString ins = QStringLiteral("INS");
    const QString mod = QStringLiteral("MOD");
};

TEST_F(MentesTest, each_kind_is_numbered_from_its_counter_with_its_printed_number)
{
    struct Eset {
        const Fajta* fajta;
        const char* szamlalo;
        const char* telephely;
        const char* kod;
        const char* kodHosszu;
    };
    // Each counter in the system table holds the last serial. The long code appends the kind's
    // suffix and, when one is set, the site code. Saving again as MOD with site 99 keeps both
    // codes, so the long code is fixed at the first save.
    const Eset esetek[] = {
        {&Fajta::bevetelezes(), "bevkod", "", "2024-00007", "2024-00007/BEV"},
        {&Fajta::bevetelezes(), "bevkod", "02", "2024-00007", "2024-00007/BEV/02"},
        {&Fajta::szallitolevel(), "szallkod", "", "2024-00010", "2024-00010/SZL"},
        {&Fajta::ajanlat(), "ajakod", "02", "2024-00004", "2024-00004/AJA/02"},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.kodHosszu);
        // Kept so the counter can be put back after the case.
        const QString szamlaloElotte = szamlalo(QString::fromLatin1(e.szamlalo));
        b.telephely_kod = QString::fromLatin1(e.telephely);

        const BizonylatFej uj = mentes(*e.fajta, ins, ujFej(*e.fajta), {});
        b.telephely_kod = QStringLiteral("99");
        const BizonylatFej modositott = mentes(*e.fajta, mod, uj, {});

        EXPECT_EQ(uj.kod, QString::fromLatin1(e.kod));
        // The counter now holds the serial part of the new code, the five digits after "2024-".
        EXPECT_EQ(szamlalo(QString::fromLatin1(e.szamlalo)), QString::fromLatin1(e.kod).mid(5));
        const auto tarolt = tar(*e.fajta).fej(uj.id);
        ASSERT_TRUE(tarolt);
        EXPECT_EQ(tarolt->kod, QString::fromLatin1(e.kod));
        EXPECT_EQ(tarolt->kodHosszu, QString::fromLatin1(e.kodHosszu));
        EXPECT_EQ(modositott.kod, uj.kod);
        EXPECT_EQ(modositott.kodHosszu, QString::fromLatin1(e.kodHosszu));
        // The next case numbers the same document again.
        db().exec(QStringLiteral("UPDATE `system` SET %1 = ?").arg(QString::fromLatin1(e.szamlalo)),
                  {szamlaloElotte});
        db().exec(QStringLiteral("DELETE FROM %1 WHERE id = ?").arg(e.fajta->fejTabla), {uj.id});
    }
}

TEST_F(MentesTest, new_cash_receipt_gets_a_cash_out_voucher_number_and_its_paid_date)
{
    struct Eset {
        const char* fizmod;
        const char* muvelet;
        const char* penztarssz;
        const char* bevSsz;
    };
    // Only a new cash receipt draws the next BEV_SSZ serial (00041 → 00042) and stores it as
    // 2024-00042. A transfer or a modification gets no number and leaves the counter.
    const Eset esetek[] = {
        {"Készpénz", "INS", "2024-00042", "00042"},
        {"Átutalás", "INS", "", "00041"},
        {"Készpénz", "MOD", "", "00041"},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.fizmod);
        db().exec(QStringLiteral("UPDATE `system` SET BEV_SSZ = '00041'"));
        BizonylatFej fej = ujFej(Fajta::bevetelezes());
        fej.fizmod = QString::fromUtf8(e.fizmod);
        fej.teljDat = QDate(2024, 3, 1);

        const BizonylatFej mentett =
            mentes(Fajta::bevetelezes(), QString::fromLatin1(e.muvelet), fej, {});

        EXPECT_EQ(mentett.penztarssz, QString::fromLatin1(e.penztarssz));
        EXPECT_EQ(tar(Fajta::bevetelezes()).fej(fej.id)->penztarssz,
                  QString::fromLatin1(e.penztarssz));
        EXPECT_EQ(szamlalo(QStringLiteral("BEV_SSZ")), QString::fromLatin1(e.bevSsz));
        // The paid date is the completion date for a cash receipt and empty otherwise.
        EXPECT_EQ(tar(Fajta::bevetelezes()).fej(fej.id)->teljesitve,
                  fej.keszpenzes() ? QDate(2024, 3, 1) : QDate());
    }
}

TEST_F(MentesTest, new_work_sheet_number_follows_the_last_work_sheet)
{
    struct Eset {
        const char* utolso; // nullptr: no work sheet yet
        bool automatikus;
        const char* ev;
        const char* szam;
    };
    // The year comes from aktiv_ev and the serial continues the last sheet's, so 2020-00050 gives
    // 2021-00051. An unreadable serial, the setting switched off, or a serial past 99999 each give
    // an empty number.
    const Eset esetek[] = {
        {nullptr, true, "2021", "2021-00001"},    {"2021-00099", true, "2021", "2021-00100"},
        {"2020-00050", true, "2021", "2021-00051"}, {"2020-0005X", true, "2021", ""},
        {"2021-00099", false, "2021", ""},         {"2021-99999", true, "2021", ""},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.utolso ? e.utolso : "üres");
        db().exec(QStringLiteral("DELETE FROM munkalapfej"));
        if (e.utolso)
            db().exec(QStringLiteral("INSERT INTO munkalapfej (KOD) VALUES ('2019-00200'), (?)"),
                      {QString::fromLatin1(e.utolso)});
        b.mlap_auto_azonosito = e.automatikus;
        b.aktiv_ev = QString::fromLatin1(e.ev);

        EXPECT_EQ(BizonylatMentes::munkalapAzonosito(db(), b), QString::fromLatin1(e.szam));
    }
}

TEST_F(MentesTest, receipt_posting_raises_stock_and_sets_the_prices_in_order)
{
    struct Eset {
        double arSzorzo;
        double eladar;
    };
    // A multiplier of 1.35 sets the sale price to 1000 × 1.35 = 1350, while 1 and 0 leave it at
    // 200.
    const Eset esetek[] = {{1.35, 1350}, {1, 200}, {0, 200}};
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.arSzorzo);
        db().exec(QStringLiteral("UPDATE cikktorzs SET KESZLET = 10, ERTEK = 1000, BESZAR = 90, "
                                 "UTBESZAR = 80, ELADAR = 200, EGYSEGAR = 100 WHERE KOD = 'OLAJ'"));
        // BINARY limits this to the lower-case article, giving it its own average cost to check.
        db().exec(QStringLiteral("UPDATE cikktorzs SET EGYSEGAR = 55 WHERE KOD = BINARY 'olaj'"));
        b.ar_szorzo = e.arSzorzo;

        mentes(Fajta::bevetelezes(), ins, ujFej(Fajta::bevetelezes()),
               {tetel("OLAJ", 4, 1000, true), tetel("olaj", 1, 300, true)});

        // Stock and value rise by the received 4 × 1000, to 14 and 5000.
        EXPECT_DOUBLE_EQ(cikk("OLAJ"), 14);
        EXPECT_DOUBLE_EQ(cikk("OLAJ", "ERTEK"), 5000);
        // The row price becomes the purchase price, and the old one, 90, moves to UTBESZAR.
        EXPECT_DOUBLE_EQ(cikk("OLAJ", "BESZAR"), 1000);
        EXPECT_DOUBLE_EQ(cikk("OLAJ", "UTBESZAR"), 90);
        EXPECT_DOUBLE_EQ(cikk("OLAJ", "ELADAR"), e.eladar);
        // The average cost from the opening stock and value (1200 / 10).
        EXPECT_DOUBLE_EQ(cikk("OLAJ", "EGYSEGAR"), 120);
        // A receipt leaves the opening stock alone.
        EXPECT_DOUBLE_EQ(cikk("OLAJ", "OKESZLET"), 10);
        // No opening stock: the average cost stays.
        EXPECT_DOUBLE_EQ(cikk("olaj", "EGYSEGAR"), 55);
    }
}

// Stock of OLAJ after each step (from 10 pieces worth 1000); the labour line of the same
// code as the part SZURO and a part line whose code differs only in case never move.
TEST_F(MentesTest, stock_effect_of_each_kind_through_new_modify_and_the_stock_flag)
{
    enum Lepes { Uj, UjJelolve, Modositas, Valtas };
    struct Eset {
        const Fajta* fajta;
        const char* nev;
        QList<Lepes> lepesek;
        double keszlet;
        double ertek;
        bool jelzo;
    };
    const Fajta* bev = &Fajta::bevetelezes();
    const Fajta* szl = &Fajta::szallitolevel();
    const Fajta* aja = &Fajta::ajanlat();
    const Fajta* mlap = &Fajta::munkalap();
    // Receipts post at the row price 200, issues at the cost price 90.
    const Eset esetek[] = {
        {bev, "bevétel új", {Uj}, 15, 2000, true},
        {bev, "bevétel 5 -> 3", {Uj, Modositas}, 13, 1600, true},
        {bev, "bevétel R/x ki", {Uj, Valtas}, 10, 1000, false},
        {bev, "bevétel R/x ki, módosítás", {Uj, Valtas, Modositas}, 10, 1000, false},
        {bev, "bevétel R/x ki-be", {Uj, Valtas, Valtas}, 15, 2000, true},
        {szl, "szállító új jelzés nélkül", {Uj}, 5, 550, true},
        {szl, "szállító 5 -> 3", {Uj, Modositas}, 7, 730, true},
        {szl, "szállító R/x ki", {Uj, Valtas}, 10, 1000, false},
        {szl, "szállító R/x ki, módosítás", {Uj, Valtas, Modositas}, 7, 730, true},
        {szl, "szállító R/x ki-be, módosítás", {Uj, Valtas, Valtas, Modositas}, 7, 730, true},
        {aja, "ajánlat új", {Uj}, 10, 1000, false},
        {aja, "ajánlat jelölve", {UjJelolve}, 5, 550, true},
        {aja, "ajánlat jelölve 5 -> 3", {UjJelolve, Modositas}, 7, 730, true},
        {aja, "ajánlat R/x be", {Uj, Valtas}, 5, 550, true},
        {aja, "ajánlat R/x ki, módosítás", {UjJelolve, Valtas, Modositas}, 10, 1000, false},
        {mlap, "munkalap", {Uj, Modositas}, 10, 1000, true},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        db().exec(QStringLiteral("UPDATE cikktorzs SET KESZLET = 10, OKESZLET = 10, "
                                 "ERTEK = 1000, OERTEK = 1000 WHERE KOD = 'OLAJ'"));
        // Removes the sheets of earlier cases, since a work-sheet number must be unique.
        db().exec(QStringLiteral("DELETE FROM munkalapfej"));
        // SZURO and olaj are read before the steps and must be unchanged after them.
        const double szuro = cikk("SZURO");
        const double kisbetus = cikk("olaj");
        BizonylatLista lista(db(), b, *e.fajta);
        BizonylatFej fej;
        for (Lepes l : e.lepesek) {
            if (l == Uj || l == UjJelolve) {
                fej = ujFej(*e.fajta);
                // The OR keeps the kind's own default when it is already set.
                fej.egyedivevo = fej.egyedivevo || l == UjJelolve;
                fej = mentes(*e.fajta, ins, fej,
                             {tetel("OLAJ", 5, 200, true, 90), tetel("SZURO", 1, 8000, false, 90),
                              tetel("Olaj", 1, 100, true, 90)});
            } else if (l == Modositas) {
                // Reloads the stored header so the modification starts from what the previous step
                // saved, including a flag changed by the switch.
                fej = *tar(*e.fajta).fej(fej.id);
                fej = mentes(*e.fajta, mod, fej, {tetel("OLAJ", 3, 200, true, 90)});
            } else {
                // Re-reads the list so it sees the header saved by the preceding step.
                lista.fejek().frissit();
                ASSERT_TRUE(lista.fejek().ugrasKulcsra(fej.id));
                ASSERT_TRUE(lista.keszletJellegValtas());
            }
        }

        EXPECT_DOUBLE_EQ(cikk("OLAJ"), e.keszlet);
        EXPECT_DOUBLE_EQ(cikk("OLAJ", "ERTEK"), e.ertek);
        // For Kiadas kinds the opening stock and value follow the current ones; other kinds leave
        // OKESZLET at 10.
        if (e.fajta->keszlethatas == Fajta::Keszlethatas::Kiadas) {
            EXPECT_DOUBLE_EQ(cikk("OLAJ", "OKESZLET"), e.keszlet);
            EXPECT_DOUBLE_EQ(cikk("OLAJ", "OERTEK"), e.ertek);
        } else {
            EXPECT_DOUBLE_EQ(cikk("OLAJ", "OKESZLET"), 10);
        }
        EXPECT_EQ(tar(*e.fajta).fej(fej.id)->egyedivevo, e.jelzo);
        EXPECT_DOUBLE_EQ(cikk("SZURO"), szuro);
        EXPECT_DOUBLE_EQ(cikk("olaj"), kisbetus);
    }
}

TEST_F(MentesTest, failure_while_writing_items_leaves_no_number_no_header_and_no_stock)
{
    // Too long for the item name column, so writing the second item raises a database error.
    const QString tulHosszu(81, u'x');
    BizonylatFej fej = ujFej(Fajta::bevetelezes());
    const QList<BizonylatTetel> jo = {tetel("OLAJ", 4, 1000, true), tetel("SZURO", 1, 50, true)};
    QList<BizonylatTetel> hibas = jo;
    hibas[1].nev = tulHosszu;

    EXPECT_THROW(mentes(Fajta::bevetelezes(), ins, fej, hibas), platform::db::Error);

    // Every effect is rolled back: both counters and the header's placeholder code are unchanged,
    // no item is stored and OLAJ keeps 10.
    EXPECT_EQ(szamlalo(QStringLiteral("bevkod")), QStringLiteral("00006"));
    EXPECT_EQ(szamlalo(QStringLiteral("BEV_SSZ")), QStringLiteral("00041"));
    EXPECT_EQ(tar(Fajta::bevetelezes()).fej(fej.id)->kod, QStringLiteral("9999-00001"));
    EXPECT_EQ(sorok(QStringLiteral("kbtet")), 0);
    EXPECT_DOUBLE_EQ(cikk("OLAJ"), 10);

    // A modification that fails keeps the stored items and their stock.
    fej = mentes(Fajta::bevetelezes(), ins, fej, jo);
    const double keszlet = cikk("OLAJ");
    // Changing the first row's quantity means the failing modification would also move stock.
    hibas[0].keszlet = 1;

    EXPECT_THROW(mentes(Fajta::bevetelezes(), mod, fej, hibas), platform::db::Error);

    // Stock and the two stored items survive the failed modification.
    EXPECT_DOUBLE_EQ(cikk("OLAJ"), keszlet);
    EXPECT_EQ(tar(Fajta::bevetelezes()).tetelek(fej.kod).size(), 2);
}

TEST_F(MentesTest, partner_name_and_address_come_from_the_documents_own_partner_code)
{
    struct Eset {
        const Fajta* fajta;
        const char* avkod;
        const char* nev;
        const char* cim;
    };
    const Eset esetek[] = {
        {&Fajta::bevetelezes(), "E0001", "Alkatrész Nagyker Kft.", "Raktár út 5."},
        {&Fajta::szallitolevel(), "00001", "Kovács Autó Kft.", "Fő utca 1."},
        {&Fajta::munkalap(), "00002", "Szabó Péter", "Kert utca 2."},
        // A partner no longer in its register keeps what the header holds.
        {&Fajta::ajanlat(), "00099", "Régi Vevő", "Régi út 1."},
        // A receipt's code is looked up among the suppliers only.
        {&Fajta::bevetelezes(), "00001", "Régi Vevő", "Régi út 1."},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        db().exec(QStringLiteral("DELETE FROM munkalapfej"));
        BizonylatFej fej = ujFej(*e.fajta);
        // The header starts with a stale name and address, so each case shows whether the register
        // overwrote them.
        fej.avkod = QString::fromLatin1(e.avkod);
        fej.avnev = QStringLiteral("Régi Vevő");
        fej.avcim = QStringLiteral("Régi út 1.");

        const BizonylatFej mentett = mentes(*e.fajta, ins, fej, {});

        const auto tarolt = tar(*e.fajta).fej(mentett.id);
        EXPECT_EQ(tarolt->avnev, QString::fromUtf8(e.nev));
        EXPECT_EQ(tarolt->avcim, QString::fromUtf8(e.cim));
    }
}

TEST_F(MentesTest, delivery_note_items_keep_part_or_labour)
{
    const BizonylatFej fej = mentes(Fajta::szallitolevel(), ins, ujFej(Fajta::szallitolevel()),
                                    {tetel("OLAJ", 1, 200, true, 90), tetel("SZURO", 1, 8000, false)});

    const auto t = tar(Fajta::szallitolevel()).tetelek(fej.kod);

    ASSERT_EQ(t.size(), 2);
    // The part flag is stored per row: OLAJ as a part, SZURO as labour.
    EXPECT_TRUE(t[0].anyag);
    EXPECT_FALSE(t[1].anyag);
}

TEST_F(MentesTest, work_sheet_number_must_be_given_and_unique_and_items_follow_it)
{
    const Fajta& m = Fajta::munkalap();
    // elso gets its number from ujFej; the item checks below show it is 2024-00001.
    BizonylatFej elso = mentes(m, ins, ujFej(m), {tetel("OLAJ", 1, 200, true)});
    BizonylatFej masodik = ujFej(m);
    BizonylatFej ures = ujFej(m);
    ures.kod = QStringLiteral("  ");

    // A second header from ujFej and one with a blank code are both refused before anything is
    // stored.
    EXPECT_THROW(mentes(m, ins, masodik, {}), BizonylatHiba);
    EXPECT_THROW(mentes(m, ins, ures, {}), BizonylatHiba);
    EXPECT_EQ(sorok(QStringLiteral("munkalapfej")), 1);

    masodik.kod = QStringLiteral("2024-00002");
    masodik = mentes(m, ins, masodik, {});
    elso.kod = QStringLiteral("2024-00002");
    // Renaming to a number another sheet holds is refused.
    EXPECT_THROW(mentes(m, mod, elso, {tetel("OLAJ", 2, 200, true)}), BizonylatHiba);
    elso.kod = QStringLiteral("2024-00005");
    // Renaming to a free number succeeds, and the new items are stored under it.
    mentes(m, mod, elso, {tetel("OLAJ", 2, 200, true), tetel("SZURO", 1, 8000, false)});

    // The old number keeps no items, while the new items and the header carry 2024-00005.
    EXPECT_EQ(tar(m).tetelek(QStringLiteral("2024-00001")).size(), 0);
    const auto t = tar(m).tetelek(QStringLiteral("2024-00005"));
    ASSERT_EQ(t.size(), 2);
    EXPECT_EQ(t[0].kod, QStringLiteral("2024-00005"));
    EXPECT_EQ(tar(m).fej(elso.id)->kod, QStringLiteral("2024-00005"));
}

} // namespace
