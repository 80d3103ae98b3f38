// The storno of a closed invoice: its refusals, the negated copy under its own number with the
// stock back, the change of its date, and a failed save that leaves nothing behind.
#include "SzamlaTesztAlap.h"

#include "invoicing/SzamlaLista.h"
#include "invoicing/SzamlaMentes.h"
#include "invoicing/SzamlaStorno.h"
#include "invoicing/windows/SzamlaListaAblak.h"
#include "invoicing/windows/SztornoAblak.h"
#include "kozos/windows/DatumMezo.h"
#include "platform/text/Dates.h"
#include "platform/ui/LayoutStore.h"
#include "support/ModalValasz.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace invoicing;
using invoicing::windows::SzamlaListaAblak;
using invoicing::windows::SztornoAblak;

namespace {

// The storno date used by every storno below; the stored storno header and its lines are expected
// to carry it.
const QDate kSztornoNap(2024, 3, 20);

class SztornoTest : public SzamlaTesztAlap {
protected:
    // The previous and next invoice dates in the settings are set far before and far after every
    // date used in these tests.
    SztornoTest()
    {
        b.elozo_szamla_datuma = QDate(2000, 1, 1);
        b.kovetkezo_szamla_datuma = QDate(2100, 1, 1);
    }

    /// A closed invoice "2024-00042/S" of customer 00001: two litres of oil, half an hour of
    /// labour sharing a part's code, one filter.
    SzamlaFej lezartSzamla(bool keszletes = true, const SzamlaCsalad* cs = nullptr)
    {
        // A null family means the fixture's default family.
        const SzamlaCsalad& c = cs ? *cs : csalad();
        SzamlaFej fej = helyettesito();
        fej.avkod = QStringLiteral("00001");
        fej.fizmod = QStringLiteral("Átutalás");
        fej.rendmod = QStringLiteral("M-17");
        fej.rendszam = QStringLiteral("ABC-123");
        // `egyedivevo` takes the `keszletes` argument; the family test later checks what the
        // storno does with it.
        fej.egyedivevo = keszletes;
        // Parts carry a purchase price: 95 for oil, 100 for the filter. The labour line shares the
        // code SZURO with the part on the third line. Net total is 2×200 + 0.5×8000 + 1×300 =
        // 4700.
        const QList<SzamlaTetel> sorok = {tetel("OLAJ", 2, 200, true, 95),
                                          tetel("SZURO", 0.5, 8000, false),
                                          tetel("SZURO", 1, 300, true, 100)};
        SzamlaFej mentett = SzamlaMentes(db(), b, c).mentes(QStringLiteral("INS"), fej, sorok);
        // The totals are set by hand and written back: 4700 net plus 1269 VAT (27 % of 4700) gives
        // 5969 gross, the amounts the storno must negate.
        mentett.szamlft = 4700;
        mentett.afaErtek = 1269;
        mentett.bruttoErt = 5969;
        SzamlaTar(db(), c).fejIras(mentett);
        // Setting LEZARVA to "L" marks the invoice closed. The header is then read back, so
        // callers get the row exactly as stored.
        SzamlaTar(db(), c).mezokIras(mentett.id, {{QStringLiteral("LEZARVA"), QStringLiteral("L")}});
        return *SzamlaTar(db(), c).fej(mentett.id);
    }

    // Runs the two steps in order: `sztorno` checks the refusals and builds the proposal, and
    // `mentes` writes it. An empty result means either step refused or failed.
    std::optional<SzamlaFej> sztornozas(const SzamlaFej& eredeti, const SzamlaCsalad* cs = nullptr)
    {
        SzamlaStorno storno(db(), b, cs ? *cs : csalad());
        const auto s = storno.sztorno(eredeti, kSztornoNap);
        if (!s)
            return std::nullopt;
        return storno.mentes(*s, kSztornoNap);
    }

    // Adds a row to the online tax-authority log: the invoice key, its result code and its
    // message.
    void navNaplo(const QString& kulcs, const char* kod, const char* uzenet)
    {
        db().exec(QStringLiteral("INSERT INTO nav_online_szamlak (szamlaszam, result_kod, "
                                 "result_message) VALUES (?, ?, ?)"),
                  {kulcs, QString::fromUtf8(kod), QString::fromUtf8(uzenet)});
    }
};

TEST_F(SztornoTest, refusals_are_shown_together_in_one_message_and_nothing_is_written)
{
    // One refusal case: the LEZARVA value, whether an earlier storno exists, and the log's result.
    // `uzenet` is the full expected text; each reason ends in "\r", and several reasons are joined
    // in one message.
    struct Eset {
        const char* lezarva;
        bool korabbiSztorno;
        const char* navKod; // nullptr: never sent
        const char* navUzenet;
        const char* uzenet; // "": allowed
    };
    // "V" and "L" both count as closed, and "Rendben, befogadva" or no log row at all lets the
    // storno through. The "-" case collects all three reasons in a fixed order: not closed,
    // already stornoed, unsettled status.
    const Eset esetek[] = {
        {"", false, nullptr, "", "Le nem zárt számlát nem lehet sztornózni.\r"},
        {"V", false, nullptr, "", ""},
        {"L", true, nullptr, "", "Ez a számla már sztornózott a 2024-00050 bizonylattal.\r"},
        {"L", false, "Elutasítva", "Hibás adószám",
         "Rendezetlen NAV státuszú a sztornózandó számla. \rElutasítva\rHibás adószám\r"},
        {"L", false, "Feldolgozás alatt", "",
         "Rendezetlen NAV státuszú a sztornózandó számla. \rFeldolgozás alatt\r\r"},
        {"-", true, "Elutasítva", "X",
         "Le nem zárt számlát nem lehet sztornózni.\r"
         "Ez a számla már sztornózott a 2024-00050 bizonylattal.\r"
         "Rendezetlen NAV státuszú a sztornózandó számla. \rElutasítva\rX\r"},
        {"L", false, "Rendben, befogadva", "", ""},
        {"L", false, nullptr, "", ""},
    };
    const SzamlaFej szamla = lezartSzamla();
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.uzenet);
        db().exec(QStringLiteral("DELETE FROM nav_online_szamlak"));
        // Removes every header except the invoice, so a storno row from an earlier case cannot
        // refuse this one.
        db().exec(QStringLiteral("DELETE FROM mszkifej WHERE id <> ?"), {szamla.id});
        // An earlier storno is recognised by its STORNO column holding the invoice's long number.
        if (e.korabbiSztorno)
            db().exec(QStringLiteral("INSERT INTO mszkifej (KOD, STORNO) VALUES ('2024-00050', ?)"),
                      {szamla.kodHosszu});
        // The log key "2024-00042/BSZ" is the one that refuses this invoice. The "/DEV" row added
        // below belongs to another family and must not.
        if (e.navKod)
            navNaplo(QStringLiteral("2024-00042/BSZ"), e.navKod, e.navUzenet);
        // A storno of another number or another family's log row is no obstacle.
        db().exec(QStringLiteral("INSERT INTO mszkifej (KOD, STORNO) VALUES ('2024-00051', "
                                 "'2024-00004/S')"));
        // Added in every case, including the allowed ones, so an allowed case proves that both
        // extra rows are ignored.
        navNaplo(QStringLiteral("2024-00042/DEV"), "Elutasítva", "más");
        SzamlaFej fej = szamla;
        fej.lezarva = QString::fromUtf8(e.lezarva);
        // Counted before the call, because `sztorno` only builds a proposal and must not add a
        // header whether it refuses or not.
        const int fejekElotte = fejek();
        uzenetek.clear();

        const auto s = SzamlaStorno(db(), b, csalad()).sztorno(fej, kSztornoNap);

        // `akadalyok` returns the same text that a refused `sztorno` shows, and an empty string
        // when nothing stands in the way.
        EXPECT_EQ(SzamlaStorno(db(), b, csalad()).akadalyok(fej), QString::fromUtf8(e.uzenet));
        if (*e.uzenet) {
            EXPECT_FALSE(s);
            EXPECT_EQ(uzenetek.texts(), QStringList{QString::fromUtf8(e.uzenet)});
        } else {
            EXPECT_TRUE(s);
            EXPECT_TRUE(uzenetek.texts().isEmpty());
        }
        EXPECT_EQ(fejek(), fejekElotte);
        // The number counter stays at the invoice's own number, since nothing was saved.
        EXPECT_EQ(szamlalo(), QStringLiteral("00042"));
    }
}

TEST_F(SztornoTest, storno_of_a_stock_moving_invoice_is_its_negated_copy_with_the_stock_back)
{
    const SzamlaFej eredeti = lezartSzamla();
    // Issuing took 2 litres from 10, and their value at purchase price 95: 1000 − 190 = 810.
    ASSERT_EQ(keszlet("OLAJ"), 8);
    ASSERT_EQ(keszletErtek("OLAJ"), 1000 - 2 * 95);

    const auto storno = sztornozas(eredeti);

    ASSERT_TRUE(storno) << uzenetek.texts().join(u'|').toStdString();
    const auto f = tar().fej(storno->id);
    ASSERT_TRUE(f);
    // The storno takes the next number, 00043. KOD and SZAMLASZAM hold it bare; the long form adds
    // the family's "/S".
    EXPECT_EQ(f->kod, QStringLiteral("2024-00043"));
    EXPECT_EQ(f->szamlaszam, QStringLiteral("2024-00043"));
    EXPECT_EQ(f->kodHosszu, QStringLiteral("2024-00043/S"));
    EXPECT_EQ(szamlalo(), QStringLiteral("00043"));
    EXPECT_EQ(f->storno, QStringLiteral("2024-00042/S"));
    // The storno is saved with LEZARVA "-", which differs from the "L" of a closed invoice.
    EXPECT_EQ(f->lezarva, QStringLiteral("-"));
    EXPECT_EQ(f->datum, kSztornoNap);
    EXPECT_EQ(f->teljDat, eredeti.teljDat);
    EXPECT_EQ(f->fizHat, eredeti.fizHat);
    EXPECT_EQ(f->avkod, QStringLiteral("00001"));
    EXPECT_EQ(f->avnev, QStringLiteral("Kovács Autó Kft."));
    EXPECT_EQ(f->rendmod, QStringLiteral("M-17"));
    EXPECT_EQ(f->rendszam, QStringLiteral("ABC-123"));
    EXPECT_TRUE(f->egyedivevo);
    EXPECT_TRUE(f->penztarssz.isEmpty());
    EXPECT_EQ(f->potlFt, 0);
    // The totals are recomputed from the negated lines.
    EXPECT_DOUBLE_EQ(f->szamlft, -4700);
    EXPECT_DOUBLE_EQ(f->afaErtek, -1269);
    EXPECT_DOUBLE_EQ(f->bruttoErt, -5969);
    // The domestic storno is stored in HUF at rate 1.
    EXPECT_EQ(ertek(QStringLiteral("SELECT CONCAT(DEVIZAKOD, '/', ARFOLYAM) FROM mszkifej "
                                   "WHERE id = ?"),
                    {f->id})
                  .toString(),
              QStringLiteral("HUF/1"));
    const auto t = tar().tetelek(f->kod);
    const auto et = tar().tetelek(eredeti.kod);
    // Lines keep their order, code, prices and part flag; only the quantity changes sign and the
    // date becomes the storno date.
    ASSERT_EQ(t.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(t[i].cikkszam, et[i].cikkszam);
        EXPECT_EQ(t[i].keszlet, -et[i].keszlet);
        EXPECT_EQ(t[i].egysegar, et[i].egysegar);
        EXPECT_EQ(t[i].beszar, et[i].beszar);
        EXPECT_EQ(t[i].anyag, et[i].anyag);
        EXPECT_EQ(t[i].datum, kSztornoNap);
    }
    // Exactly what the issue took, back at each line's purchase price; labour moves nothing.
    EXPECT_EQ(keszlet("OLAJ"), 10);
    EXPECT_EQ(keszletErtek("OLAJ"), 1000);
    EXPECT_EQ(keszlet("SZURO"), 5);
    EXPECT_EQ(keszletErtek("SZURO"), 500);
    // The lower-case "olaj" article keeps its 7, so stock is matched by the exact code.
    EXPECT_EQ(keszlet("olaj"), 7);
    // The cancelled invoice stays as it was, and a second storno names this one.
    EXPECT_EQ(tar().fej(eredeti.id)->lezarva, QStringLiteral("L"));
    EXPECT_EQ(tar().tetelek(eredeti.kod).size(), 3);
    uzenetek.clear();
    // The original is still closed and unchanged, but now carries a storno, so a second storno is
    // refused and names 2024-00043.
    EXPECT_FALSE(sztornozas(eredeti));
    EXPECT_EQ(uzenetek.texts(),
              QStringList{QStringLiteral("Ez a számla már sztornózott a 2024-00043 bizonylattal.\r")});
}

TEST_F(SztornoTest, each_family_returns_stock_and_keeps_its_currency_as_its_traits_say)
{
    // Counter starts for the foreign-currency and reverse-charge families. The invoice there takes
    // 00011 or 00021, and its storno 00012 or 00022.
    db().exec(QStringLiteral("UPDATE `system` SET devkod = '00010', FAD_KOD = '00020'"));
    struct Eset {
        const SzamlaCsalad* cs;
        bool keszletes;
        const char* kodHosszu;
        const char* deviza;
        double visszaOlaj;
    };
    // Only the reverse-charge case brings stock back: 2 litres of oil and, as half of that, 1
    // filter. The foreign-currency storno returns nothing even from a stock-moving invoice, so the
    // family decides.
    const Eset esetek[] = {{&SzamlaCsalad::belfoldi(), false, "2024-00043/S", "HUF/1", 0},
                           {&SzamlaCsalad::devizas(), true, "2024-00012/DEV", "EUR/400", 0},
                           {&SzamlaCsalad::fad(), true, "2024-00022/FAD", "HUF/1", 2}};
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.kodHosszu);
        const SzamlaCsalad& c = *e.cs;
        const QString fejTabla = QStringLiteral("`%1`").arg(c.fejTabla);
        SzamlaFej eredeti = lezartSzamla(e.keszletes, &c);
        // Every original is set to EUR at 400 with the mediated-service flag on. The domestic
        // storno still comes out as HUF/1 and the reverse-charge one as HUF/1; only the
        // foreign-currency storno keeps EUR/400.
        db().exec(QStringLiteral("UPDATE %1 SET DEVIZAKOD = 'EUR', ARFOLYAM = 400, "
                                 "POTL_NKELL = 1 WHERE id = ?")
                      .arg(fejTabla),
                  {eredeti.id});
        eredeti = *SzamlaTar(db(), c).fej(eredeti.id);
        const double olaj = keszlet("OLAJ"), olajErtek = keszletErtek("OLAJ");
        const double szuro = keszlet("SZURO");

        const auto storno = sztornozas(eredeti, &c);

        ASSERT_TRUE(storno) << uzenetek.texts().join(u'|').toStdString();
        const auto f = SzamlaTar(db(), c).fej(storno->id);
        EXPECT_EQ(f->kodHosszu, QString::fromLatin1(e.kodHosszu));
        EXPECT_EQ(f->storno, eredeti.kodHosszu);
        EXPECT_EQ(f->lezarva, QStringLiteral("-"));
        EXPECT_TRUE(f->potlNkell); // the mediated-service warning goes with the storno
        // The storno's `egyedivevo` is expected true only in the case whose stock comes back,
        // whatever the original held.
        EXPECT_EQ(f->egyedivevo, e.visszaOlaj != 0);
        EXPECT_EQ(keszlet("OLAJ"), olaj + e.visszaOlaj);
        EXPECT_EQ(keszletErtek("OLAJ"), olajErtek + e.visszaOlaj * 95);
        EXPECT_EQ(keszlet("SZURO"), szuro + e.visszaOlaj / 2);
        EXPECT_EQ(ertek(QStringLiteral("SELECT CONCAT(DEVIZAKOD, '/', ARFOLYAM) FROM %1 "
                                       "WHERE id = ?")
                            .arg(fejTabla),
                        {storno->id})
                      .toString(),
                  QString::fromLatin1(e.deviza));
        // Every storno line holds a negative quantity, whether or not it moved stock.
        for (const SzamlaTetel& t : SzamlaTar(db(), c).tetelek(f->kod))
            EXPECT_LT(t.keszlet, 0);
    }
}

TEST_F(SztornoTest, an_invoice_stored_without_its_printed_number_is_stornoed_once_under_it)
{
    // The site code is set, yet the rebuilt numbers expected below carry only the family suffix.
    db().exec(QStringLiteral("UPDATE `system` SET devkod = '00010', FAD_KOD = '00020'"));
    b.telephely_kod = QStringLiteral("2");
    struct Eset {
        const SzamlaCsalad* cs;
        const char* kodHosszu; // NULL or empty, as older versions left it
        const char* hivatkozas;
    };
    // The long number of the original is cleared in each family, to NULL or to an empty string.
    // `sztorno` must rebuild it from KOD and the family suffix.
    const Eset esetek[] = {{&SzamlaCsalad::belfoldi(), nullptr, "2024-00042/S"},
                           {&SzamlaCsalad::devizas(), "", "2024-00011/DEV"},
                           {&SzamlaCsalad::fad(), nullptr, "2024-00021/FAD"}};
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.hivatkozas);
        const SzamlaCsalad& c = *e.cs;
        const QString fejTabla = QStringLiteral("`%1`").arg(c.fejTabla);
        SzamlaFej eredeti = lezartSzamla(false, &c);
        db().exec(QStringLiteral("UPDATE %1 SET KOD_HOSSZU = ?, DEVIZAKOD = 'EUR', "
                                 "ARFOLYAM = 400 WHERE id = ?")
                      .arg(fejTabla),
                  {e.kodHosszu ? QVariant(QString::fromLatin1(e.kodHosszu)) : QVariant(),
                   eredeti.id});
        eredeti = *SzamlaTar(db(), c).fej(eredeti.id);
        // Checks the read-back header really lacks the long number, so the rebuilt value cannot
        // come from the stored row.
        ASSERT_TRUE(eredeti.kodHosszu.isEmpty());
        uzenetek.clear();

        // The invoice is not stock-moving, and a foreign-currency one needs its rate, which is set
        // above.
        const auto s = SzamlaStorno(db(), b, c).sztorno(eredeti, kSztornoNap);
        ASSERT_TRUE(s) << uzenetek.texts().join(u'|').toStdString();
        EXPECT_EQ(s->eredeti.kodHosszu, QString::fromLatin1(e.hivatkozas)); // the dialog's
        const auto storno = SzamlaStorno(db(), b, c).mentes(*s, kSztornoNap);

        ASSERT_TRUE(storno) << uzenetek.texts().join(u'|').toStdString();
        const auto f = SzamlaTar(db(), c).fej(storno->id);
        // The rebuilt long number is what the storno stores as its reference, which is why the
        // second attempt below finds it.
        EXPECT_EQ(f->storno, QString::fromLatin1(e.hivatkozas));
        // opened as a storno document, not as an ordinary invoice
        EXPECT_TRUE(SzamlaStorno::modosithatoSztorno(*f));
        const int fejekElotte =
            ertek(QStringLiteral("SELECT COUNT(*) FROM %1").arg(fejTabla)).toInt();
        uzenetek.clear();
        // Refused with the storno's bare number in the message, and no header added.
        EXPECT_FALSE(SzamlaStorno(db(), b, c).sztorno(eredeti, kSztornoNap));
        EXPECT_EQ(uzenetek.texts(),
                  QStringList{QStringLiteral("Ez a számla már sztornózott a ") + f->kod
                              + QStringLiteral(" bizonylattal.\r")});
        EXPECT_EQ(ertek(QStringLiteral("SELECT COUNT(*) FROM %1").arg(fejTabla)).toInt(),
                  fejekElotte);
    }
}

TEST_F(SztornoTest, a_storno_not_confirmed_leaves_no_header_and_the_counter_unchanged)
{
    const SzamlaFej eredeti = lezartSzamla();

    // Building the proposal alone: it is inspected here and never passed to `mentes`.
    const auto s = SzamlaStorno(db(), b, csalad()).sztorno(eredeti, kSztornoNap);

    ASSERT_TRUE(s);
    EXPECT_EQ(s->fej.storno, QStringLiteral("2024-00042/S"));
    // Net plus VAT of the proposal is already the negated gross: −4700 − 1269 = −5969.
    EXPECT_DOUBLE_EQ(s->fej.szamlft + s->fej.afaErtek, -5969);
    EXPECT_EQ(s->tetelek.size(), 3);
    // The original lines are kept alongside the negated ones with their positive quantities,
    // together with the customer's record.
    EXPECT_EQ(s->eredetiTetelek.first().keszlet, 2);
    EXPECT_EQ(s->vevo.value(QStringLiteral("NEV1")).toString(), QStringLiteral("Kovács Autó Kft."));
    // Nothing is written: one header, three lines, the same counter and oil stock still at 8.
    EXPECT_EQ(fejek(), 1);
    EXPECT_EQ(tetelek(), 3);
    EXPECT_EQ(szamlalo(), QStringLiteral("00042"));
    EXPECT_EQ(keszlet("OLAJ"), 8);
}

TEST_F(SztornoTest, modifying_a_storno_document_changes_only_its_date)
{
    const SzamlaFej eredeti = lezartSzamla();
    // The storno is saved on 20 March, and its date is then changed through `modositas` and
    // `mentes`.
    const SzamlaFej storno = *sztornozas(eredeti);
    const SzamlaFej elotte = *tar().fej(storno.id);
    ASSERT_TRUE(SzamlaStorno::modosithatoSztorno(elotte));
    ASSERT_FALSE(SzamlaStorno::modosithatoSztorno(eredeti));
    const QDate uj(2024, 3, 22);
    SzamlaStorno s(db(), b, csalad());
    // `modositas` builds the same kind of proposal from the stored storno, so `mentes` updates it
    // instead of creating a new one.
    const auto m = s.modositas(elotte);

    const auto mentett = s.mentes(m, uj);

    ASSERT_TRUE(mentett);
    SzamlaFej utana = *tar().fej(storno.id);
    EXPECT_EQ(utana.datum, uj);
    // With the date put back, every header field must equal the stored one, which proves the date
    // is the only change.
    utana.datum = elotte.datum;
    EXPECT_EQ(tar().fejMezok(utana), tar().fejMezok(elotte));
    for (const SzamlaTetel& t : tar().tetelek(storno.kod)) {
        EXPECT_EQ(t.datum, uj);
        EXPECT_LT(t.keszlet, 0);
    }
    // The counter stays at 00043 and oil stays at 10: changing the date neither takes a new number
    // nor returns the stock a second time.
    EXPECT_EQ(szamlalo(), QStringLiteral("00043"));
    EXPECT_EQ(keszlet("OLAJ"), 10);
    EXPECT_EQ(fejek(), 2);
}

// "Javít" on a storno document shows its amounts negated, so as the invoice it cancels had
// them; the forint lines of a foreign-currency one too. Nothing stored changes.
TEST_F(SztornoTest, a_modified_storno_shows_its_amounts_negated)
{
    // The foreign-currency family needs its counter for the invoice to be saved at all.
    db().exec(QStringLiteral("UPDATE `system` SET devkod = '00010'"));
    struct Eset {
        const SzamlaCsalad* cs;
        QStringList osszegek;
    };
    // Amounts use a space as thousands separator and a decimal comma. The forint lines are the EUR
    // amounts times rate 400: 4700×400 = 1 880 000, 1269×400 = 507 600, 5969×400 = 2 387 600.
    const Eset esetek[] = {
        {&SzamlaCsalad::belfoldi(), {"4 700,00", "1 269,00", "5 969,00 [HUF]"}},
        {&SzamlaCsalad::devizas(),
         {"4 700,00", "1 269,00", "5 969,00 [EUR]", "1 880 000,00", "507 600,00",
          "2 387 600,00 [HUF]"}},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.cs->fajta.toStdString());
        SzamlaTar t(db(), *e.cs);
        const SzamlaFej eredeti = lezartSzamla(true, e.cs);
        db().exec(QStringLiteral("UPDATE `%1` SET DEVIZAKOD = ?, ARFOLYAM = ? WHERE id = ?")
                      .arg(e.cs->fejTabla),
                  {e.cs->deviza ? QStringLiteral("EUR") : QStringLiteral("HUF"),
                   e.cs->deviza ? 400 : 1, eredeti.id});
        const auto storno = sztornozas(*t.fej(eredeti.id), e.cs);
        ASSERT_TRUE(storno) << uzenetek.texts().join(u'|').toStdString();
        const SzamlaFej tarolt = *t.fej(storno->id);
        ASSERT_DOUBLE_EQ(tarolt.szamlft, -4700);

        // The dialog is built from the stored storno, whose net total is −4700.
        SztornoAblak ablak(SzamlaStorno(db(), b, *e.cs).modositas(tarolt));

        QStringList mezok;
        for (QLineEdit* m : ablak.findChildren<QLineEdit*>())
            mezok << m->text();
        for (const QString& o : e.osszegek)
            EXPECT_TRUE(mezok.contains(o)) << o.toStdString() << " / "
                                           << mezok.join(u'|').toStdString();
        // No field in the dialog starts with a minus sign, so every amount is shown negated back
        // to positive.
        for (const QString& m : mezok)
            EXPECT_FALSE(m.startsWith(u'-')) << m.toStdString();
        // the lines as stored
        EXPECT_EQ(ablak.tetelRacs()->item(0, 5)->text(), QStringLiteral("-2,00"));
        // Opening the dialog changes nothing stored.
        EXPECT_EQ(t.fejMezok(*t.fej(storno->id)), t.fejMezok(tarolt));
    }
}

TEST_F(SztornoTest, a_storno_date_change_reaches_the_lines_only_where_the_family_says_so)
{
    db().exec(QStringLiteral("UPDATE `system` SET devkod = '00010', FAD_KOD = '00020'"));
    const QDate uj(2024, 3, 22);
    // The reverse-charge family leaves the line dates alone; the other two families set the new
    // date on every line.
    for (const SzamlaCsalad* c :
         {&SzamlaCsalad::belfoldi(), &SzamlaCsalad::devizas(), &SzamlaCsalad::fad()}) {
        SCOPED_TRACE(c->fajta.toStdString());
        SzamlaTar t(db(), *c);
        const SzamlaFej eredeti = lezartSzamla(true, c);
        // a foreign-currency invoice needs its rate for the storno's totals
        db().exec(QStringLiteral("UPDATE `%1` SET DEVIZAKOD = 'EUR', ARFOLYAM = 400 WHERE id = ?")
                      .arg(c->fejTabla),
                  {eredeti.id});
        const auto sztornozott = sztornozas(*t.fej(eredeti.id), c);
        ASSERT_TRUE(sztornozott) << uzenetek.texts().join(u'|').toStdString();
        const SzamlaFej storno = *sztornozott;
        QList<QDate> elotte;
        for (const SzamlaTetel& sor : t.tetelek(storno.kod))
            elotte << sor.datum;
        ASSERT_EQ(elotte.size(), 3);
        SzamlaStorno s(db(), b, *c);

        ASSERT_TRUE(s.mentes(s.modositas(*t.fej(storno.id)), uj));

        EXPECT_EQ(t.fej(storno.id)->datum, uj);
        QList<QDate> utana;
        for (const SzamlaTetel& sor : t.tetelek(storno.kod))
            utana << sor.datum;
        // Where the family says no, the lines must keep their earlier dates exactly.
        EXPECT_EQ(utana, c->sztornoTetelDatum ? QList<QDate>(3, uj) : elotte);
        if (!c->sztornoTetelDatum) {
            // Makes sure the old date differs from the new one, so that an unchanged comparison
            // would catch a change.
            EXPECT_NE(elotte.first(), uj);
        }
    }
    EXPECT_FALSE(SzamlaCsalad::fad().sztornoTetelDatum);
}

TEST_F(SztornoTest, a_failure_in_the_middle_of_the_save_leaves_nothing)
{
    const SzamlaFej eredeti = lezartSzamla();
    // The stock of the filter, the last line, cannot be written.
    db().exec(QStringLiteral(
        "CREATE TRIGGER hiba BEFORE UPDATE ON cikktorzs FOR EACH ROW "
        "IF NEW.KOD = 'SZURO' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'teszt'; END IF"));

    // The trigger fails the filter's stock update, which comes after the header, the lines, the
    // counter and the oil stock in the same save.
    const auto storno = sztornozas(eredeti);

    EXPECT_FALSE(storno);
    ASSERT_FALSE(uzenetek.texts().isEmpty());
    EXPECT_TRUE(uzenetek.texts().last().contains(QStringLiteral("teszt")));
    EXPECT_EQ(fejek(), 1);
    EXPECT_EQ(tetelek(), 3);
    EXPECT_EQ(szamlalo(), QStringLiteral("00042"));
    EXPECT_EQ(keszlet("OLAJ"), 8);
    // Oil is back at its pre-storno 8 and 810, so the earlier stock update was undone along with
    // the rest.
    EXPECT_EQ(keszletErtek("OLAJ"), 810);
    // No transaction is left open after the failure.
    EXPECT_FALSE(db().inTransaction());
    // Without the fault the same storno goes through under the next number.
    db().exec(QStringLiteral("DROP TRIGGER hiba"));
    // The retry gets 00043, so the counter increase of the failed save did not remain.
    const auto ujra = sztornozas(eredeti);
    ASSERT_TRUE(ujra);
    EXPECT_EQ(ujra->kod, QStringLiteral("2024-00043"));
}

// The list window's storno button: the dialog shows the invoice as stored; cancel writes
// nothing, OK the storno; "Javít" on the storno opens the same dialog for its date.
TEST_F(SztornoTest, list_window_storno_button_and_the_storno_modification)
{
    QTemporaryDir mappa;
    // Window layouts are read and written in a temporary file for this test, and the file is reset
    // at the end.
    platform::ui::LayoutStore::setFile(mappa.filePath(QStringLiteral("ablakok.ini")));
    const SzamlaFej eredeti = lezartSzamla();
    SzamlaListaAblak ablak(db(), b, csalad(), {}, {});
    ablak.show();
    const auto sztornoAblak = [] {
        return qobject_cast<SztornoAblak*>(QApplication::activeModalWidget());
    };

    // The handling of the modal dialog is queued before the click that opens it, since the click
    // does not return until the dialog closes.
    modalValasz([&] {
        SztornoAblak* d = sztornoAblak();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->findChild<QLabel*>(QStringLiteral("lbl_storno"))->text(),
                  QStringLiteral("Stornózandó számla sorszáma: 2024-00042/S"));
        ASSERT_EQ(d->tetelRacs()->rowCount(), 3);
        // Column 5 is the quantity and column 8 the line value: 2 × 200 = 400,00.
        EXPECT_EQ(d->tetelRacs()->item(0, 5)->text(), QStringLiteral("2,00"));
        EXPECT_EQ(d->tetelRacs()->item(0, 8)->text(), QStringLiteral("400,00"));
        // The dialog opens with focus on its date field.
        EXPECT_EQ(QApplication::focusWidget(), d->datumMezo());
        // No forint lines at rate 1.
        bool osszesenek = false;
        // At rate 1 there is no label for forint totals.
        for (QLabel* l : d->findChildren<QLabel*>())
            osszesenek |= l->text() == u"Összesenek";
        EXPECT_FALSE(osszesenek);
        QTest::mouseClick(d->megszakitasGomb(), Qt::LeftButton);
    });
    // The button is found by its exact label, trailing spaces included.
    QTest::mouseClick(ablak.gomb(QStringLiteral("Sztornó    ")), Qt::LeftButton);

    EXPECT_EQ(fejek(), 1);
    EXPECT_EQ(szamlalo(), QStringLiteral("00042"));

    modalValasz([&] {
        SztornoAblak* d = sztornoAblak();
        ASSERT_NE(d, nullptr);
        // Enter in the item grid confirms nothing
        d->tetelRacs()->setFocus();
        QTest::keyClick(d->tetelRacs(), Qt::Key_Return);
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(fejek(), 1);
        d->datumMezo()->setFocus();
        d->datumMezo()->setDatum(kSztornoNap);
        QTest::keyClick(d->datumMezo(), Qt::Key_Return);
        // Enter in the date field moves focus to OK instead of confirming. Only Enter on OK saves
        // the storno.
        EXPECT_EQ(QApplication::focusWidget(), d->okGomb());
        QTest::keyClick(d->okGomb(), Qt::Key_Return);
    });
    QTest::mouseClick(ablak.gomb(QStringLiteral("Sztornó    ")), Qt::LeftButton);

    ASSERT_EQ(fejek(), 2);
    // After saving, the list's current row is the new storno.
    const auto storno = ablak.lista().aktualis();
    ASSERT_TRUE(storno);
    EXPECT_EQ(storno->kodHosszu, QStringLiteral("2024-00043/S"));
    EXPECT_EQ(storno->storno, eredeti.kodHosszu);
    EXPECT_EQ(storno->datum, kSztornoNap);
    EXPECT_EQ(keszlet("OLAJ"), 10);

    const QDate uj(2024, 3, 25);
    modalValasz([&] {
        SztornoAblak* d = sztornoAblak();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->findChild<QLabel*>(QStringLiteral("lbl_storno"))->text(),
                  QStringLiteral("Stornózandó számla sorszáma: 2024-00043/S"));
        // On "Javít" the dialog shows the storno's own lines with a negative quantity and its
        // stored date.
        EXPECT_EQ(d->tetelRacs()->item(0, 5)->text(), QStringLiteral("-2,00"));
        EXPECT_EQ(d->datumMezo()->datum(), kSztornoNap);
        d->datumMezo()->setDatum(uj);
        QTest::mouseClick(d->okGomb(), Qt::LeftButton);
    });
    // `javitas` opens the dialog for the current row, which is the storno selected above.
    ablak.javitas();

    EXPECT_EQ(tar().fej(storno->id)->datum, uj);
    EXPECT_EQ(tar().fej(storno->id)->szamlft, storno->szamlft);
    EXPECT_EQ(szamlalo(), QStringLiteral("00043"));
    platform::ui::LayoutStore::setFile({});
}

// A storno saved while `STORNO` was 10 wide holds the cancelled invoice's bare number: the
// invoice is stornoed already, in every family; a storno of another number is no obstacle.
TEST_F(SztornoTest, a_storno_stored_without_the_suffix_of_the_number_is_found)
{
    db().exec(QStringLiteral("UPDATE `system` SET devkod = '00010', FAD_KOD = '00020'"));
    for (const SzamlaCsalad* c :
         {&SzamlaCsalad::belfoldi(), &SzamlaCsalad::devizas(), &SzamlaCsalad::fad()}) {
        SCOPED_TRACE(c->fajta.toStdString());
        const SzamlaFej eredeti = lezartSzamla(false, c);
        const QString fejTabla = QStringLiteral("`%1`").arg(c->fejTabla);
        // A different number with the same first nine characters, such as 2024-00049 for
        // 2024-00042, so the stored bare number must match exactly.
        const QString masik = eredeti.kod.left(9) + QStringLiteral("9");
        db().exec(QStringLiteral("INSERT INTO %1 (KOD, STORNO) VALUES ('2023-00077', ?)")
                      .arg(fejTabla),
                  {masik});
        // A storno of that other number does not stop the invoice.
        ASSERT_EQ(SzamlaStorno(db(), b, *c).akadalyok(eredeti), QString());
        // A storno whose STORNO column holds only the bare KOD of the invoice, without its suffix.
        db().exec(QStringLiteral("INSERT INTO %1 (KOD, STORNO) VALUES ('2023-00078', ?)")
                      .arg(fejTabla),
                  {eredeti.kod});
        const int fejekElotte =
            ertek(QStringLiteral("SELECT COUNT(*) FROM %1").arg(fejTabla)).toInt();
        uzenetek.clear();

        EXPECT_FALSE(SzamlaStorno(db(), b, *c).sztorno(eredeti, kSztornoNap));

        // The refusal names the storno that holds the bare number.
        EXPECT_EQ(uzenetek.texts(),
                  QStringList{QStringLiteral("Ez a számla már sztornózott a 2023-00078 "
                                             "bizonylattal.\r")});
        EXPECT_EQ(ertek(QStringLiteral("SELECT COUNT(*) FROM %1").arg(fejTabla)).toInt(),
                  fejekElotte);
    }
}

// A foreign-currency storno keeps the invoice's currency, and the authority takes only a
// three-letter code: an older invoice in "$" or "&" is refused, with why, before the dialog
// rather than by its OK after it.
TEST_F(SztornoTest, a_currency_code_the_authority_refuses_stops_the_storno_before_the_dialog)
{
    QTemporaryDir mappa;
    platform::ui::LayoutStore::setFile(mappa.filePath(QStringLiteral("ablakok.ini")));
    db().exec(QStringLiteral("UPDATE `system` SET devkod = '00010'"));
    const SzamlaCsalad& c = SzamlaCsalad::devizas();
    struct Eset {
        const char* deviza;
        bool parbeszed;
    };
    // "$" and "&" are refused before the dialog, while "usd" and "Ft" reach it. "Ft" is given rate
    // 1 and the others rate 400.
    for (const Eset e : {Eset{"$", false}, Eset{"&", false}, Eset{"usd", true},
                         Eset{"Ft", true}}) {
        SCOPED_TRACE(e.deviza);
        const SzamlaFej eredeti = lezartSzamla(false, &c);
        // The currency is changed directly in the foreign-currency header table after the invoice
        // is saved.
        db().exec(QStringLiteral("UPDATE mszkifej_valuta SET DEVIZAKOD = ?, ARFOLYAM = ? "
                                 "WHERE id = ?"),
                  {QString::fromLatin1(e.deviza), e.deviza[0] == 'F' ? 1 : 400, eredeti.id});
        const int fejekElotte = ertek(QStringLiteral("SELECT COUNT(*) FROM mszkifej_valuta")).toInt();
        const QString szamlaloElotte = szamlalo("devkod");
        SzamlaListaAblak ablak(db(), b, c, {}, {});
        ablak.show();
        ASSERT_TRUE(ablak.lista().fejek().ugrasKulcsra(eredeti.id));
        uzenetek.clear();
        bool megnyilt = false;
        // Checks every 20 ms for an open storno dialog and cancels it, so a dialog opened by
        // mistake cannot block the click, and records whether one opened.
        QTimer figyelo;
        QObject::connect(&figyelo, &QTimer::timeout, [&megnyilt] {
            if (auto* d = qobject_cast<SztornoAblak*>(QApplication::activeModalWidget())) {
                megnyilt = true;
                d->reject();
            }
        });
        figyelo.start(20);

        QTest::mouseClick(ablak.gomb(QStringLiteral("Sztornó    ")), Qt::LeftButton);

        // Whether refused or cancelled, neither a header nor the counter is added.
        EXPECT_EQ(megnyilt, e.parbeszed);
        EXPECT_EQ(uzenetek.texts(),
                  e.parbeszed ? QStringList()
                              : QStringList{QStringLiteral("A számla devizakódja (\"")
                                            + QString::fromLatin1(e.deviza)
                                            + QStringLiteral("\") nem három betű (például EUR, "
                                                             "USD, CHF). Az adóhatóság csak ilyen "
                                                             "devizakódot fogad el, ezért a "
                                                             "sztornó számla nem menthető.\r")});
        EXPECT_EQ(ertek(QStringLiteral("SELECT COUNT(*) FROM mszkifej_valuta")).toInt(),
                  fejekElotte);
        EXPECT_EQ(szamlalo("devkod"), szamlaloElotte);
    }
    platform::ui::LayoutStore::setFile({});
}

// The reverse-charge editor's OK gives no date warnings; its storno warns as the others do,
// by "MOD" on the storno date against the last invoice's date.
TEST_F(SztornoTest, a_reverse_charge_storno_dated_before_the_last_invoice_warns)
{
    QTemporaryDir mappa;
    platform::ui::LayoutStore::setFile(mappa.filePath(QStringLiteral("ablakok.ini")));
    db().exec(QStringLiteral("UPDATE `system` SET FAD_KOD = '00020'"));
    const SzamlaCsalad& c = SzamlaCsalad::fad();
    // Two closed reverse-charge invoices are stornoed below. A third, saved last and dated 15
    // March, is the last invoice the storno date is checked against.
    const SzamlaFej elso = lezartSzamla(false, &c);
    const SzamlaFej masodik = lezartSzamla(false, &c);
    SzamlaFej utolso = helyettesito();
    utolso.avkod = QStringLiteral("00001");
    utolso.datum = QDate(2024, 3, 15);
    SzamlaMentes(db(), b, c).mentes(QStringLiteral("INS"), utolso, {});
    SzamlaListaAblak ablak(db(), b, c, {}, {});
    ablak.show();
    struct Eset {
        SzamlaFej szamla;
        QDate nap;
        bool figyelmeztet;
    };
    // A storno dated 10 March, before the last invoice's 15 March, warns; one dated 16 March does
    // not.
    for (const Eset& e : {Eset{elso, QDate(2024, 3, 10), true},
                          Eset{masodik, QDate(2024, 3, 16), false}}) {
        SCOPED_TRACE(e.nap.toString().toStdString());
        ASSERT_TRUE(ablak.lista().fejek().ugrasKulcsra(e.szamla.id));
        uzenetek.clear();
        modalValasz([&] {
            auto* d = qobject_cast<SztornoAblak*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            d->datumMezo()->setDatum(e.nap);
            QTest::mouseClick(d->okGomb(), Qt::LeftButton);
        });

        QTest::mouseClick(ablak.gomb(QStringLiteral("Sztornó    ")), Qt::LeftButton);

        const auto storno = ablak.lista().aktualis();
        ASSERT_TRUE(storno);
        EXPECT_EQ(storno->storno, e.szamla.kodHosszu);
        EXPECT_EQ(storno->datum, e.nap);
        // The warning shows the storno date followed by the allowed range, from the last invoice's
        // date to today.
        const QString figyelmeztetes =
            QStringLiteral("Számlával keltével kapcsolatos észrevétel: \rSzámla kelte adat nem "
                           "az előző és következő számla dátum tartományában van.\r\r")
            + platform::dateText(e.nap) + QStringLiteral(" -> ( 2024.03.15. - ")
            + platform::dateText(QDate::currentDate()) + QStringLiteral(" )");
        EXPECT_EQ(uzenetek.texts(),
                  e.figyelmeztet ? QStringList{figyelmeztetes} : QStringList());
    }
    platform::ui::LayoutStore::setFile({});
}

// Invoices stored by an older version carry no part marker (`SZURO` NULL) on their lines: a
// line is then a part exactly when its code is an article's code, in every family, for the
// storno, "Javít" and "R/x" alike; a line stored as labour stays labour.
TEST_F(SztornoTest, stored_lines_without_part_marker_move_stock_by_their_exact_code)
{
    // Both family counters start at 00000 so their invoices can be numbered.
    db().exec(QStringLiteral("UPDATE `system` SET devkod = '00000', FAD_KOD = '00000'"));
    for (const SzamlaCsalad* c :
         {&SzamlaCsalad::belfoldi(), &SzamlaCsalad::devizas(), &SzamlaCsalad::fad()}) {
        SCOPED_TRACE(c->fajta.toStdString());
        // Each family starts from 10 litres of oil worth 1000. BINARY makes the update touch only
        // the upper-case OLAJ, not "olaj".
        db().exec(QStringLiteral(
            "UPDATE cikktorzs SET KESZLET = 10, ERTEK = 1000 WHERE KOD = BINARY 'OLAJ'"));
        // Writes a header and three lines as an older version stored them. "OLAJ" has a NULL
        // marker and matches an article exactly; "Olaj" has a NULL marker and matches none by
        // exact case; SZURO is marked 0 as labour, although an article has that code.
        const auto tarolt = [&](const char* kod, const char* lezarva) {
            db().exec(QStringLiteral("INSERT INTO %1 (KOD, KOD_HOSSZU, AVKOD, DATUM, TELJ_DAT, "
                                     "FIZ_HAT, FIZMOD, LEZARVA, EGYEDIVEVO, DEVIZAKOD, ARFOLYAM) "
                                     "VALUES (?, ?, '00001', '2024-03-01', '2024-03-01', "
                                     "'2024-03-01', 'Átutalás', ?, 1, 'HUF', 1)")
                          .arg(c->fejTabla),
                      {QString::fromLatin1(kod), c->kodHosszu(QString::fromLatin1(kod), {}),
                       QString::fromLatin1(lezarva)});
            db().exec(QStringLiteral("INSERT INTO %1 (KOD, CIKKSZAM, NEV, KESZLET, EGYSEGAR, "
                                     "BESZAR, afa, SZURO) VALUES (?, 'OLAJ', 'Olaj', 3, 200, "
                                     "90, 0, NULL), (?, 'Olaj', 'Más kód', 1, 50, 40, 0, NULL), "
                                     "(?, 'SZURO', 'Munka', 1, 900, 0, 0, 0)")
                          .arg(c->tetelTabla),
                      {QString::fromLatin1(kod), QString::fromLatin1(kod),
                       QString::fromLatin1(kod)});
            return *SzamlaTar(db(), *c).fej(db().scalar(
                QStringLiteral("SELECT MAX(id) FROM %1").arg(c->fejTabla)).toLongLong());
        };
        const SzamlaFej lezart = tarolt("2023-00007", "L");
        const SzamlaFej nyitott = tarolt("2023-00008", "");

        const auto sztorno = sztornozas(lezart, c);

        ASSERT_TRUE(sztorno) << uzenetek.texts().join(u'|').toStdString();
        // Only a family that returns stock on a storno gets the 3 litres back, at the line's
        // purchase price of 90.
        const double vissza = c->sztornoKeszletVisszavetel ? 3 : 0;
        EXPECT_EQ(keszlet("OLAJ"), 10 + vissza);
        EXPECT_EQ(keszletErtek("OLAJ"), 1000 + vissza * 90);
        // The storno's lines store the decision.
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT GROUP_CONCAT(CIKKSZAM, '=', SZURO ORDER BY "
                                             "id) FROM %1 WHERE KOD = ?")
                                  .arg(c->tetelTabla),
                              {sztorno->kod})
                      .toString(),
                  QStringLiteral("OLAJ=1,Olaj=0,SZURO=0"));

        SzamlaLista lista(db(), b, *c);
        ASSERT_TRUE(lista.fejek().ugrasKulcsra(nyitott.id));
        // Edits the open legacy invoice: the first line goes from 3 to 1, so 2 litres come back,
        // 10 + 2 = 12, worth 1000 + 2×90 = 1180.
        auto sz = lista.modositas();
        ASSERT_NE(sz, nullptr);
        ASSERT_TRUE(sz->tetelMezoBeallitas(0, QStringLiteral("KESZLET"), QStringLiteral("1")));
        ASSERT_TRUE(sz->ok()) << uzenetek.texts().join(u'|').toStdString();
        lista.szerkesztesUtan(*sz);

        EXPECT_EQ(keszlet("OLAJ"), 12 + vissza);
        EXPECT_EQ(keszletErtek("OLAJ"), 1180 + vissza * 90);

        // Switching the invoice's stock nature brings back the one litre left on the line at 90,
        // giving 13 and 1270, and leaves the markers as decided.
        EXPECT_TRUE(lista.keszletJellegValtas());

        EXPECT_EQ(keszlet("OLAJ"), 13 + vissza);
        EXPECT_EQ(keszletErtek("OLAJ"), 1270 + vissza * 90);
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT GROUP_CONCAT(CIKKSZAM, '=', SZURO ORDER BY "
                                             "id) FROM %1 WHERE KOD = '2023-00008'")
                                  .arg(c->tetelTabla))
                      .toString(),
                  QStringLiteral("OLAJ=1,Olaj=0,SZURO=0"));
        // Neither the lower-case "olaj" article nor the SZURO article is touched by the "Olaj" or
        // labour lines.
        EXPECT_EQ(keszlet("olaj"), 7);
        EXPECT_EQ(keszlet("SZURO"), 5);
    }
}

} // namespace
