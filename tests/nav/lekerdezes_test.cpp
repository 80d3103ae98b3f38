/*
 * Tests the taxpayer, transaction-list and invoice-check queries against the fake authority in
 * fake. The fake records each request in keresek together with any schema errors, and kovetkezo
 * sets its next reply for an operation. The transaction list and the invoice check run through a
 * NavOnlineKliens. Its current log row, set with aktualisSor, chooses the invoice folder under
 * xml_most where request files are written. Results are read from the returned values, from
 * hiba(), from the files under munka and from the messages collected in uzenetek.
 */
#include "NavTesztAlap.h"

#include "nav/AdozoLekerdezes.h"
#include "nav/NavBekuldes.h"
#include "nav/SzamlaEllenorzesLekerdezes.h"
#include "nav/TranzakcioListaLekerdezes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

namespace {

using A = kozos::AdozoValasz::Allapot;

// Returns an empty array when the file cannot be opened, so a missing reply file compares as empty
// content.
QByteArray fajl(const QString& utvonal)
{
    QFile f(utvonal);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class NavLekerdezesTest : public NavTesztAlap {
protected:
    kozos::AdozoValasz adozo(const QString& adoszam)
    {
        // Builds a fresh query with the current client settings on every call.
        return nav::AdozoLekerdezes(db, b, kliensBeallitas()).lekerdez(adoszam);
    }

    QString valaszFajl(const QString& n) const
    {
        return nav::AdozoLekerdezes::valaszFajl(munka.path(), n);
    }

    /// The invoice reported and finished at the fake authority, with its log row.
    quint32 bekuldott(const QString& kod)
    {
        // Makes a valid invoice and sends it with a 10 ms wait and an internet check that always
        // succeeds. It returns the id of the log row found under the code plus /BSZ.
        ervenyesSzamla(kod);
        nav::BekuldesBeallitas be;
        be.kliens = kliensBeallitas();
        be.varakozasMs = 10;
        be.internet = [] { return true; };
        nav::NavBekuldes(db, b, {}, be).navOnlineBekuldes(kod, QStringLiteral("BSZ"));
        return *nav::NavNaplo(db).keres(kod + QStringLiteral("/BSZ"));
    }

    FakeNavKivonat utolsoKeres(const QString& muvelet) const
    {
        FakeNavKivonat k;
        // Overwrites k at each match, so the last matching request wins. With no match, k stays
        // default-constructed.
        for (const FakeNavKeres& r : fake.keresek())
            if (r.muvelet == muvelet)
                k = FakeNavKivonat::olvas(r.torzs);
        return k;
    }
};

TEST_F(NavLekerdezesTest, a_valid_taxpayer_leaves_its_reply_with_a_bom_and_gives_the_info_line)
{
    FakeNavAdozo a;
    a.nev = QStringLiteral("KOVÁCS & FIA SZERVIZ BT");
    fake.adozo("12345676", a);

    // The spaces and the HU prefix around the number must be stripped away, leaving the
    // eight-digit core.
    const kozos::AdozoValasz v = adozo(" HU12345676 ");

    EXPECT_EQ(v.allapot, A::Ervenyes);
    EXPECT_EQ(v.uzenet, "Az adószám érvényes.");
    EXPECT_EQ(v.torzsszam, "12345676");
    EXPECT_EQ(v.infoSor, " 2019-12-31T23:00:00.000Z KOVÁCS & FIA SZERVIZ BT 12345676 2 42 "
                         " Gazdasági társaság   Székhely  1111 BUDAPEST MINTA UTCA 1");
    const QByteArray valasz = fajl(valaszFajl("12345676"));
    // The saved reply starts with the UTF-8 BOM bytes before the XML declaration, and its elements
    // sit on their own indented lines.
    EXPECT_TRUE(valasz.startsWith("\xEF\xBB\xBF<?xml")) << valasz.left(20).toStdString();
    EXPECT_TRUE(valasz.contains("\n    <ns2:taxpayerName>KOV"));
    EXPECT_TRUE(
        QFileInfo::exists(munka.filePath("xml_most/adoszamok/queryTaxpayer_12345676.xml")));
    // A successful query stores the core number in b and sends exactly one request, which must be
    // schema-clean. It raises no message.
    EXPECT_EQ(b.lekerdezett_adoszam, "12345676");
    ASSERT_EQ(fake.keresek().size(), 1);
    EXPECT_TRUE(fake.keresek()[0].semaHibak.isEmpty())
        << fake.keresek()[0].semaHibak.join('\n').toStdString();
    EXPECT_EQ(utolsoKeres("queryTaxpayer").utolso("taxNumber"), "12345676");
    EXPECT_FALSE(b.nav_csendes);
    EXPECT_TRUE(uzenetek.texts().isEmpty()) << uzenetek.texts().join('|').toStdString();
}

TEST_F(NavLekerdezesTest, the_info_line_reads_the_listed_elements_and_translates_code_words)
{
    const QByteArray valasz = "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n"
                              "<x:R xmlns:x=\"u\">\n"
                              "  <x:incorporation>SELF_EMPLOYED</x:incorporation>\n"
                              "  <x:taxpayerAddressType>SITE</x:taxpayerAddressType>\n"
                              "  <x:taxpayerAddressType>BRANCH</x:taxpayerAddressType>\n"
                              "  <x:incorporation>TAXABLE_PERSON</x:incorporation>\n"
                              "  <x:city></x:city>\n"
                              "  <x:taxpayerShortName>NEM KELL</x:taxpayerShortName>\n"
                              "  <x:city>\n"
                              "  <x:streetName>Fő</x:streetName>\n"
                              "</x:R>\n";

    // Listed elements are read in document order, and each repeat is kept. Code words are replaced
    // by Hungarian labels. The unlisted short name is left out, and neither the empty city nor the
    // unclosed one adds any text.
    EXPECT_EQ(nav::AdozoLekerdezes::infoSor(valasz),
              "  Egyéni vállalkozó   Telephely   Fióktelep   Adószámos magánszemély  Fő");
}

TEST_F(NavLekerdezesTest, an_unknown_taxpayer_is_not_valid_but_its_reply_is_kept)
{
    // This number passes the format check, so it reaches the fake, which does not know it.
    const kozos::AdozoValasz v = adozo("11111111-2-41");

    EXPECT_EQ(v.allapot, A::NemIsmert);
    EXPECT_EQ(v.uzenet, "Az adószám nem ismert.");
    EXPECT_TRUE(v.infoSor.isEmpty());
    const QByteArray valasz = fajl(valaszFajl("11111111"));
    // Even an unknown number's reply is kept, with its BOM and the validity flag set to false.
    EXPECT_TRUE(valasz.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(valasz.contains("taxpayerValidity>false<"));
}

TEST_F(NavLekerdezesTest, a_number_is_checked_before_it_is_sent_or_named_in_a_file)
{
    // Preset so that the end of the test can show that no rejected number overwrote it.
    b.lekerdezett_adoszam = QStringLiteral("15789934");
    // The rejected inputs are: empty, seven digits, a wrong last digit, a trailing letter, nine
    // bare digits, letters, a bare prefix, a relative path and full-width digits.
    for (const char* rossz : {"", "1234567-2-13", "12345677", "12345676x", "123456762",
                              "ABCDEFGH", "HU", "../../12345676", "１２３４５６７６"}) {
        const kozos::AdozoValasz v = adozo(QString::fromUtf8(rossz));

        EXPECT_EQ(v.allapot, A::HibasAdoszam) << rossz;
        EXPECT_TRUE(v.uzenet.contains("nem érvényes magyar adószám")) << rossz;
    }
    // None of them reaches the fake or creates the adoszamok folder, so a rejected number never
    // names a file.
    EXPECT_TRUE(fake.keresek().isEmpty());
    EXPECT_FALSE(QDir(munka.filePath("xml_most/adoszamok")).exists());
    EXPECT_EQ(b.lekerdezett_adoszam, "15789934");

    // Every accepted form yields the same core, and each one sends a request, four in all.
    for (const char* jo : {"12345676", "12345676-2-13", "HU12345676", "hu 12345676-2-13"})
        EXPECT_EQ(adozo(QString::fromLatin1(jo)).torzsszam, "12345676") << jo;
    EXPECT_EQ(fake.keresek().size(), 4);
}

TEST_F(NavLekerdezesTest, a_failed_taxpayer_query_says_so_and_is_not_taken_for_unknown)
{
    struct Eset {
        const char* nev;
        FakeNavValasz::Mod mod;
        const char* szoveg;
        bool valaszFajl = false; // an answer that is not XML is still kept
    };
    using M = FakeNavValasz::Mod;
    // A server error, a timeout, a dropped connection and a non-XML answer must each end as
    // Sikertelen, never as an unknown taxpayer.
    for (const Eset& e : {Eset{"HTTP 500", M::HttpHiba, "HTTP 500"},
                          Eset{"időtúllépés", M::NemValaszol, "nem válaszolt"},
                          Eset{"bontott kapcsolat", M::Bont, "Nem sikerült kapcsolódni"},
                          Eset{"nem XML", M::NemXml, "nem értelmezhető XML", true}}) {
        // The fake's next queryTaxpayer reply uses this case's failure mode.
        fake.kovetkezo("queryTaxpayer", {e.mod, 500, {}, {}});

        const kozos::AdozoValasz v = adozo("12345676");

        EXPECT_EQ(v.allapot, A::Sikertelen) << e.nev;
        EXPECT_FALSE(v.valaszolt()) << e.nev;
        EXPECT_TRUE(v.uzenet.startsWith("Az adószám ellenőrzése a NAV-nál nem sikerült"))
            << v.uzenet.toStdString();
        EXPECT_TRUE(v.uzenet.contains(e.szoveg)) << v.uzenet.toStdString();
        // Only the non-XML case leaves a reply file, as the valaszFajl flag of its Eset says.
        EXPECT_EQ(QFileInfo::exists(valaszFajl("12345676")), e.valaszFajl) << e.nev;
        EXPECT_FALSE(b.nav_csendes) << e.nev;
    }
    // All four failures are reported through the returned value only, and none of them shows a
    // message.
    EXPECT_TRUE(uzenetek.texts().isEmpty()) << uzenetek.texts().join('|').toStdString();
}

TEST_F(NavLekerdezesTest, the_transaction_list_of_today_holds_what_was_sent_today)
{
    const quint32 id = bekuldott("2026-00001");
    // The transaction id that the submission stored in its log row; it is later expected in
    // today's list.
    const QString tranzakcio = naplo(id, "tranzakction_id");
    ASSERT_FALSE(tranzakcio.isEmpty());
    nav::NavOnlineKliens kliens(db, b, kliensBeallitas());
    // With the row set, the request file goes into that invoice's folder, 2026-00001BSZ.
    kliens.aktualisSor(id);
    nav::TranzakcioListaLekerdezes lista(kliens);
    const QDate ma = QDate::currentDate();

    const auto [tol, ig] = nav::TranzakcioListaLekerdezes::napok(ma, ma);
    const auto mai = lista.lekerdez(tol, ig);
    const auto [tegnapTol, tegnapIg] =
        nav::TranzakcioListaLekerdezes::napok(ma.addDays(-3), ma.addDays(-1));
    // An earlier range in which nothing was sent gives an empty list, not a failure.
    const auto korabbi = lista.lekerdez(tegnapTol, tegnapIg);

    ASSERT_TRUE(mai) << lista.hiba().toStdString();
    ASSERT_EQ(mai->size(), 1);
    EXPECT_EQ(mai->first().transactionId, tranzakcio);
    EXPECT_EQ(mai->first().requestStatus, "FINISHED");
    ASSERT_TRUE(korabbi);
    EXPECT_TRUE(korabbi->isEmpty());
    // the days are the user's local days, to their last millisecond
    EXPECT_EQ(tol.toLocalTime(), QDateTime(ma, QTime(0, 0)));
    EXPECT_EQ(ig.toLocalTime(), QDateTime(ma, QTime(23, 59, 59, 999)));
    // The last list request was for the earlier range, so its dateTimeTo must be that range's end
    // in UTC, with milliseconds and a Z.
    const FakeNavKivonat k = utolsoKeres("queryTransactionList");
    EXPECT_EQ(k.ertek("dateTimeTo"),
              tegnapIg.toUTC().toString("yyyy-MM-ddTHH:mm:ss.zzzZ"));
    EXPECT_TRUE(
        QFileInfo::exists(munka.filePath("xml_most/2026-00001BSZ/queryTransactionList.xml")));
    // The reply is written directly under xml_most, not into the invoice folder.
    EXPECT_TRUE(fajl(munka.filePath("xml_most/queryTransactionList_reply.xml"))
                    .contains("transactionListResult"));
    for (const FakeNavKeres& r : fake.keresek())
        EXPECT_TRUE(r.semaHibak.isEmpty()) << r.semaHibak.join('\n').toStdString();
}

TEST_F(NavLekerdezesTest, the_transaction_list_reads_every_page_and_refuses_too_long_a_range)
{
    // With two transactions per page, five transactions take three requests: 2, 2 and 1.
    fake.oldalMeret(2);
    QStringList idk;
    for (int i = 0; i < 5; ++i)
        idk << fake.tranzakcio({});
    nav::NavOnlineKliens kliens(db, b, kliensBeallitas());
    nav::TranzakcioListaLekerdezes lista(kliens);
    const QDate ma = QDate::currentDate();

    const auto [tol, ig] = nav::TranzakcioListaLekerdezes::napok(ma.addDays(-33), ma);
    const auto mind = lista.lekerdez(tol, ig);

    ASSERT_TRUE(mind) << lista.hiba().toStdString();
    QStringList kapott;
    for (const nav::NavTranzakcio& t : *mind)
        kapott << t.transactionId;
    // The pages must be joined in the order in which the fake created the transactions.
    EXPECT_EQ(kapott, idk);
    EXPECT_EQ(muveletek().count("queryTransactionList"), 3);
    // without a current row the request goes into "xml_most"
    EXPECT_TRUE(QFileInfo::exists(munka.filePath("xml_most/queryTransactionList.xml")));

    // Starting 35 days back goes past the limit, and a reversed range is refused as well. Neither
    // sends a request, so the count stays at three.
    const auto [hosszuTol, hosszuIg] = nav::TranzakcioListaLekerdezes::napok(ma.addDays(-35), ma);
    EXPECT_FALSE(lista.lekerdez(hosszuTol, hosszuIg));
    EXPECT_TRUE(lista.hiba().contains("legfeljebb 35 napos")) << lista.hiba().toStdString();
    EXPECT_FALSE(lista.lekerdez(ig, tol));
    EXPECT_EQ(muveletek().count("queryTransactionList"), 3);
}

TEST_F(NavLekerdezesTest, the_invoice_check_asks_for_the_printed_number)
{
    // One invoice is sent. The other only gets a log row, so the fake has never seen it.
    const quint32 bent = bekuldott("2026-00001");
    ervenyesSzamla("2026-00002");
    const quint32 kint = naploSor("2026-00002/BSZ");
    nav::NavOnlineKliens kliens(db, b, kliensBeallitas());
    nav::SzamlaEllenorzesLekerdezes ellenorzes(kliens);

    kliens.aktualisSor(bent);
    EXPECT_TRUE(ellenorzes.queryInvoiceCheckSeged());
    // The number asked about is the invoice code with /S appended, not the code alone.
    EXPECT_EQ(utolsoKeres("queryInvoiceCheck").ertek("invoiceNumber"), "2026-00001/S");
    kliens.aktualisSor(kint);
    EXPECT_FALSE(ellenorzes.queryInvoiceCheckSeged());
    EXPECT_EQ(utolsoKeres("queryInvoiceCheck").ertek("invoiceNumber"), "2026-00002/S");

    // Each check shows its outcome as a message, in the order of the calls.
    EXPECT_EQ(uzenetek.texts(), QStringList({"Beérkezett", "Ismeretlen"}));
    // The negative reply is kept in the unsent invoice's own folder.
    EXPECT_TRUE(fajl(munka.filePath("xml_most/2026-00002BSZ/queryInvoiceCheck_reply.xml"))
                    .contains("invoiceCheckResult>false<"));
    for (const FakeNavKeres& r : fake.keresek())
        EXPECT_TRUE(r.semaHibak.isEmpty()) << r.semaHibak.join('\n').toStdString();
}

TEST_F(NavLekerdezesTest, a_failed_invoice_check_is_no_answer)
{
    ervenyesSzamla("2026-00001");
    nav::NavOnlineKliens kliens(db, b, kliensBeallitas());
    kliens.aktualisSor(naploSor("2026-00001/BSZ"));
    nav::SzamlaEllenorzesLekerdezes ellenorzes(kliens);
    fake.kovetkezo("queryInvoiceCheck", {FakeNavValasz::Mod::HttpHiba, 500, {}, {}});

    // lekerdez returns no value and puts the reason in hiba(). It shows no message, since only one
    // message exists after both calls.
    EXPECT_FALSE(ellenorzes.lekerdez().has_value());
    EXPECT_TRUE(ellenorzes.hiba().contains("HTTP 500"));

    fake.kovetkezo("queryInvoiceCheck", {FakeNavValasz::Mod::NemValaszol, 500, {}, {}});
    // queryInvoiceCheckSeged turns a timeout into false and exactly one message.
    EXPECT_FALSE(ellenorzes.queryInvoiceCheckSeged());
    ASSERT_EQ(uzenetek.texts().size(), 1);
    EXPECT_TRUE(uzenetek.texts()[0].contains("nem válaszolt"));
}

// A 200 answer that is not XML fails the query, but its reply file is written as the answer
// came, as every reply is.
TEST_F(NavLekerdezesTest, a_query_reply_that_is_not_xml_is_kept_in_its_reply_file)
{
    ervenyesSzamla("2026-00001");
    nav::NavOnlineKliens kliens(db, b, kliensBeallitas());
    kliens.aktualisSor(naploSor("2026-00001/BSZ"));
    struct Eset {
        const char* muvelet;
        const char* fajl;
        std::function<bool()> futtat;
    };
    const QDate ma = QDate::currentDate();
    // Each case runs one query on a fresh object and reports whether the query produced a value.
    const Eset esetek[] = {
        {"queryInvoiceCheck", "xml_most/2026-00001BSZ/queryInvoiceCheck_reply.xml",
         [&] { return nav::SzamlaEllenorzesLekerdezes(kliens).lekerdez().has_value(); }},
        {"queryTransactionList", "xml_most/queryTransactionList_reply.xml",
         [&] {
             const auto [tol, ig] = nav::TranzakcioListaLekerdezes::napok(ma, ma);
             return nav::TranzakcioListaLekerdezes(kliens).lekerdez(tol, ig).has_value();
         }},
    };
    for (const Eset& e : esetek) {
        // The reply has a 200 status but an HTML body that is not XML.
        fake.kovetkezo(e.muvelet, {FakeNavValasz::Mod::NemXml, 200, "<html>Proxy", {}});

        EXPECT_FALSE(e.futtat()) << e.muvelet;

        // The reply file holds the body byte for byte. The transaction-list reply is placed under
        // xml_most even though a current row is set.
        EXPECT_EQ(fajl(munka.filePath(e.fajl)), "<html>Proxy") << e.muvelet;
    }
}
