// Closing, sending by own decision, the status query and the duplicate repair, with the
// submission service and the status query standing in for the tax authority.
#include "SzamlaTesztAlap.h"

#include "invoicing/SzamlaLista.h"
#include "invoicing/SzamlaMentes.h"
#include "invoicing/SzamlaNavMuveletek.h"

using namespace invoicing;
using platform::ui::Answer;

namespace {

class NavTest : public SzamlaTesztAlap {
protected:
    // The submission service as the main window offers it: it keeps its log row and answers
    // with the word set for the run.
    NavKapcsolat kapcsolat()
    {
        // Each submission records "code/kind" so tests can check what was sent and how often. It
        // writes the log row with transaction T1, then returns the word in szo.
        NavKapcsolat k;
        k.bekuldes = [this](const QString& kod, const QString& fajta) {
            bekuldesek << kod + u'/' + fajta;
            naplo(kod + u'/' + fajta, szo, QStringLiteral("T1"), QStringLiteral("ok üzenet"));
            return szo;
        };
        // Writes the current word into the log row with that id and reports success, so the
        // operation then reads back whatever szo holds.
        k.statuszLekerdezes = [this](quint32 id) {
            db().exec(QStringLiteral("UPDATE nav_online_szamlak SET result_kod = ? WHERE id = ?"),
                      {szo, id});
            return true;
        };
        k.varakozas = [this](const QString& s) { varakozas << s; };
        return k;
    }
    // Built fresh on every call, with a connection whose callbacks write into this fixture's
    // fields.
    SzamlaNavMuveletek muveletek() { return SzamlaNavMuveletek(db(), b, csalad(), kapcsolat()); }

    void naplo(const QString& kulcs, const QString& eredmeny, const QString& tranzakcio,
               const QString& uzenet)
    {
        // The row for the key is deleted first, so each key keeps at most one log row even when a
        // test writes it twice.
        db().exec(QStringLiteral("DELETE FROM nav_online_szamlak WHERE szamlaszam = ?"), {kulcs});
        db().exec(QStringLiteral("INSERT INTO nav_online_szamlak (szamlaszam, result_kod, "
                                 "tranzakction_id, result_message) VALUES (?, ?, ?, ?)"),
                  {kulcs, eredmeny, tranzakcio, uzenet});
    }

    /// A saved invoice: `vevoKod` 00001 has a tax number, 00002 has none.
    SzamlaFej szamla(const QDate& datum, const char* vevoKod = "00002", double afa = 2700)
    {
        // Saved as "INS", so the invoice has a real number and is still open.
        SzamlaFej f = helyettesito(datum);
        f.avkod = QString::fromLatin1(vevoKod);
        f.afaErtek = afa;
        return SzamlaMentes(db(), b, csalad()).mentes(QStringLiteral("INS"), f, {});
    }
    // Re-reads the stored header. It dereferences without a check, so the invoice must exist.
    SzamlaFej most(const SzamlaFej& f) { return *tar().fej(f.id); }

    // The result word both fake services answer with. It is set before the operation runs.
    QString szo;
    QStringList bekuldesek;
    QStringList varakozas;
};

TEST_F(NavTest, invoice_that_need_not_be_reported_is_closed_at_once_without_traffic)
{
    // Dated before the online obligation start of 2020.07.01 shown below, so closing asks only its
    // question, marks "L" with a date and sends nothing.
    const SzamlaFej f = szamla(QDate(2020, 6, 30));

    muveletek().lezaras(f.id);

    EXPECT_EQ(most(f).lezarva, QStringLiteral("L"));
    EXPECT_FALSE(most(f).lezarDat.isEmpty());
    EXPECT_TRUE(bekuldesek.isEmpty());
    EXPECT_EQ(uzenetek.texts(), QStringList{QStringLiteral("Biztos hogy a számla lezárható ?")});
}

TEST_F(NavTest, closed_invoice_or_answer_no_leaves_the_invoice_as_it_was)
{
    const SzamlaFej lezart = szamla(QDate(2024, 3, 5));
    // LEZARVA is written directly, so this invoice counts as already closed.
    tar().mezokIras(lezart.id, {{QStringLiteral("LEZARVA"), QStringLiteral("L")}});
    const SzamlaFej nyitott = szamla(QDate(2024, 3, 5));

    muveletek().lezaras(lezart.id);
    // A closed invoice gets no question at all. For the open one, the answer No keeps it open and
    // sends nothing.
    EXPECT_TRUE(uzenetek.texts().isEmpty());
    uzenetek.answerNext(Answer::No);
    muveletek().lezaras(nyitott.id);

    EXPECT_EQ(most(nyitott).lezarva, QString());
    EXPECT_TRUE(bekuldesek.isEmpty());
}

TEST_F(NavTest, closing_a_reported_invoice_acts_on_each_result_word)
{
    struct Eset {
        const char* szo;
        const char* lezarva;
        const char* navStatus;
        const char* uzenet; // after the question; nullptr: none
    };
    // Only "Rendben" closes, sets "Beküldve,OK" and fills sikerBek. Hiba, Befogadva and Elutasítva
    // are recorded and shown as the word, two "\r" and the log message. "Feldolgozás alatt" and
    // the empty word record nothing and show nothing after the question.
    const Eset esetek[] = {
        {"Rendben", "L", "Beküldve,OK", "Az elektronikus beküldés befejeződött."},
        {"Hiba", "", "Hiba", "Hiba\r\rok üzenet"},
        {"Befogadva", "", "Befogadva", "Befogadva\r\rok üzenet"},
        {"Elutasítva", "", "Elutasítva", "Elutasítva\r\rok üzenet"},
        {"Feldolgozás alatt", "", "", nullptr},
        {"", "", "", nullptr},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.szo);
        szo = QString::fromUtf8(e.szo);
        const SzamlaFej f = szamla(QDate(2024, 3, 5));
        uzenetek.clear();
        bekuldesek.clear();

        muveletek().lezaras(f.id);

        // Sent exactly once, under the invoice number with the domestic kind "BSZ".
        EXPECT_EQ(bekuldesek, QStringList{f.kod + QStringLiteral("/BSZ")});
        EXPECT_EQ(most(f).lezarva, QString::fromLatin1(e.lezarva));
        EXPECT_EQ(most(f).navStatus, QString::fromUtf8(e.navStatus));
        // The time of successful sending is filled exactly when the invoice was closed.
        EXPECT_EQ(most(f).sikerBek.isEmpty(), *e.lezarva == 0);
        QStringList varas = {QStringLiteral("Biztos hogy a számla lezárható ?")};
        if (e.uzenet)
            varas << QString::fromUtf8(e.uzenet);
        EXPECT_EQ(uzenetek.texts(), varas);
        // the box after a reported closing is "Program üzenet" with its one button "Rendben"
        const platform::ui::Message& utolso = uzenetek.shown().last();
        // For unclosed cases the last box is the question or the word box, and both carry no title
        // or button text.
        const bool rendben = *e.lezarva != 0;
        EXPECT_EQ(utolso.title, rendben ? QStringLiteral("Program üzenet") : QString());
        EXPECT_EQ(utolso.button, rendben ? QStringLiteral("Rendben") : QString());
    }
}

TEST_F(NavTest, own_decision_closes_only_on_rendben_and_records_any_other_word)
{
    struct Eset {
        const char* szo;
        const char* lezarva;
        const char* navStatus;
        bool uzenet;
    };
    // Own decision differs from closing: the status keeps at most 15 characters, so "Feldolgozás
    // alatt" becomes "Feldolgozás ala". Any non-empty word is shown. The closing date is written
    // in every case, sent or not.
    const Eset esetek[] = {
        {"Rendben", "L", "Beküldve,OK", true},  {"Hiba", "", "Hiba", true},
        {"Hiba!", "", "Hiba!", true},           {"Feldolgozás alatt", "", "Feldolgozás ala", true},
        {"Elutasítva", "", "Elutasítva", true}, {"", "", "", false},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.szo);
        szo = QString::fromUtf8(e.szo);
        const SzamlaFej f = szamla(QDate(2024, 3, 5));
        uzenetek.clear();

        muveletek().sajatDontesuBekuldes(f.id);

        EXPECT_EQ(most(f).lezarva, QString::fromLatin1(e.lezarva));
        EXPECT_EQ(most(f).navStatus, QString::fromUtf8(e.navStatus));
        EXPECT_FALSE(most(f).lezarDat.isEmpty());
        ASSERT_EQ(uzenetek.texts().size(), e.uzenet ? 2 : 1);
        EXPECT_EQ(uzenetek.texts()[0], QStringLiteral("\rValóban akarja továbbítani az adóhatóság felé ?"));
        // The Rendben message is checked in the closing test; here only the other words, followed
        // by the log message, are compared.
        if (e.uzenet && *e.lezarva == 0) {
            EXPECT_EQ(uzenetek.texts()[1], szo + QStringLiteral("\r\rok üzenet"));
        }
    }
}

TEST_F(NavTest, own_decision_asks_the_familys_question_and_no_sends_nothing)
{
    db().exec(QStringLiteral("UPDATE `system` SET FAD_KOD = '00041'"));
    struct Eset {
        const SzamlaCsalad* cs;
        const char* kerdes;
    };
    // Each family asks its own question. For the fad family it states that the VAT value is under
    // the limit.
    const Eset esetek[] = {
        {&SzamlaCsalad::belfoldi(), "\rValóban akarja továbbítani az adóhatóság felé ?"},
        {&SzamlaCsalad::fad(),
         "A száma ÁFA értéke limit alatt van.\rvalóban akarja továbbítani az adóhatóság felé ?"}};
    szo = QStringLiteral("Rendben");
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.cs->fajta.toStdString());
        // Made through the list editor with customer 00001 and one line of 1000, and checked valid
        // before sending.
        auto sz = SzamlaLista(db(), b, *e.cs).uj(QDate(2024, 3, 5));
        sz->vevoValasztas(vevoSor("00001"));
        sz->tetelek() = {tetel("", 1, 1000, false)};
        ASSERT_TRUE(sz->ok());
        SzamlaNavMuveletek m(db(), b, *e.cs, kapcsolat());
        SzamlaTar t(db(), *e.cs);
        // No runs first on the same invoice, so the Yes run shows that a refusal left it still
        // sendable.
        for (const Answer valasz : {Answer::No, Answer::Yes}) {
            uzenetek.clear();
            bekuldesek.clear();
            uzenetek.answerNext(valasz);

            m.sajatDontesuBekuldes(sz->fej().id);

            ASSERT_FALSE(uzenetek.shown().isEmpty());
            EXPECT_EQ(uzenetek.shown()[0].text, QString::fromUtf8(e.kerdes));
            // The question defaults to No, so merely confirming the box sends nothing.
            EXPECT_EQ(uzenetek.shown()[0].defaultAnswer, Answer::No);
            const SzamlaFej most = *t.fej(sz->fej().id);
            if (valasz == Answer::No) {
                EXPECT_TRUE(bekuldesek.isEmpty());
                EXPECT_EQ(most.lezarDat, QString());
                EXPECT_EQ(most.lezarva, QString());
            } else {
                // The family decides the log key the submission is made under.
                EXPECT_EQ(bekuldesek, QStringList{e.cs->naploKulcs(sz->fej().kod)});
                EXPECT_EQ(most.lezarva, QStringLiteral("L"));
            }
        }
    }
}

TEST_F(NavTest, own_decision_is_refused_for_an_early_or_already_sent_invoice)
{
    // The early invoice is refused with the start-date message. The one with a recorded successful
    // sending is refused with that time appended directly to the text.
    const SzamlaFej korai = szamla(QDate(2020, 6, 30));
    SzamlaFej kuldott = szamla(QDate(2024, 3, 5));
    tar().mezokIras(kuldott.id, {{QStringLiteral("NAV_STATUS"), QStringLiteral("Beküldve,OK")},
                                 {QStringLiteral("SIKER_BEK"), QStringLiteral("2024.03.05. 9:00:00")}});

    muveletek().sajatDontesuBekuldes(korai.id);
    muveletek().sajatDontesuBekuldes(kuldott.id);

    EXPECT_TRUE(bekuldesek.isEmpty());
    EXPECT_EQ(uzenetek.texts(),
              (QStringList{QStringLiteral("A számla kelte kisebb mint az online kötelezettség "
                                          "kezdő dátuma (2020.07.01)"),
                           QStringLiteral("\rEz az számla már korábban beküldésre került."
                                          "2024.03.05. 9:00:00")}));
    // Neither refusal writes a closing date.
    EXPECT_EQ(most(kuldott).lezarDat, QString());
}

TEST_F(NavTest, status_query_closes_on_rendben_records_a_refusal_and_names_a_missing_report)
{
    const SzamlaFej nincs = szamla(QDate(2024, 3, 5));
    const SzamlaFej rendben = szamla(QDate(2024, 3, 5));
    const SzamlaFej elutasitott = szamla(QDate(2024, 3, 5));
    // Log rows with an empty result. The status query fills in the word set just before each call.
    naplo(rendben.kod + QStringLiteral("/BSZ"), {}, QStringLiteral("T1"), {});
    naplo(elutasitott.kod + QStringLiteral("/BSZ"), {}, QStringLiteral("T2"), QStringLiteral("hiba oka"));

    // No log row exists for this invoice, so the query only names the missing report.
    muveletek().statuszLekerdezes(nincs.id);
    szo = QStringLiteral("Rendben");
    muveletek().statuszLekerdezes(rendben.id);
    szo = QStringLiteral("Elutasítva");
    muveletek().statuszLekerdezes(elutasitott.id);

    EXPECT_EQ(most(rendben).lezarva, QStringLiteral("L"));
    EXPECT_EQ(most(rendben).navStatus, QStringLiteral("Beküldve,OK"));
    // A refusal is recorded but leaves the invoice open. Its message joins the word and the stored
    // "hiba oka" with two "\r".
    EXPECT_EQ(most(elutasitott).lezarva, QString());
    EXPECT_EQ(most(elutasitott).navStatus, QStringLiteral("Elutasítva"));
    EXPECT_EQ(uzenetek.texts(),
              (QStringList{QStringLiteral("A számla nem szerepel az online beküldöttek között."),
                           QStringLiteral("Az elektronikus beküldés rendben befejeződött."),
                           QStringLiteral("Elutasítva\r\rhiba oka")}));
    // The wait text is shown once for each of the three queries and cleared with an empty string
    // at the end.
    EXPECT_EQ(varakozas.count(QStringLiteral("Beküldött számla státuszának lekérdezése...")), 3);
    EXPECT_EQ(varakozas.last(), QString());
}

// A repaired duplicate keeps "Rendben sk" in its log row: a later query whose answer changed
// nothing must not report it sent again, with a new time of sending.
TEST_F(NavTest, status_query_counts_only_the_word_rendben_itself)
{
    struct Eset {
        const char* szo;
        bool bekuldve; // reported as sent now
    };
    // Only the exact word "Rendben" counts as a new sending. "Rendben sk" and "Rendben,OK" keep
    // the stored status, leave sikerBek empty and show nothing.
    for (const Eset e : {Eset{"Rendben", true}, Eset{"Rendben sk", false},
                         Eset{"Rendben,OK", false}}) {
        SCOPED_TRACE(e.szo);
        const SzamlaFej f = szamla(QDate(2024, 3, 5));
        tar().mezokIras(f.id, {{QStringLiteral("NAV_STATUS"), QStringLiteral("Rendben,OK")},
                               {QStringLiteral("LEZARVA"), QStringLiteral("L")}});
        // The invoice is already closed with "Rendben,OK", and its log row already holds the word
        // a duplicate repair leaves.
        naplo(f.kod + QStringLiteral("/BSZ"), QStringLiteral("Rendben sk"), QStringLiteral("T1"),
              {});
        szo = QString::fromUtf8(e.szo);
        uzenetek.clear();

        muveletek().statuszLekerdezes(f.id);

        EXPECT_EQ(most(f).lezarva, QStringLiteral("L"));
        EXPECT_EQ(most(f).navStatus,
                  e.bekuldve ? QStringLiteral("Beküldve,OK") : QStringLiteral("Rendben,OK"));
        EXPECT_EQ(most(f).sikerBek.isEmpty(), !e.bekuldve);
        EXPECT_EQ(uzenetek.texts(),
                  e.bekuldve ? QStringList{QStringLiteral("Az elektronikus beküldés rendben "
                                                        "befejeződött.")}
                           : QStringList());
    }
}

TEST_F(NavTest, duplicate_repair_closes_only_an_invoice_refused_as_already_sent)
{
    const SzamlaFej dupla = szamla(QDate(2024, 3, 5));
    const SzamlaFej mas = szamla(QDate(2024, 3, 5));
    // The repair recognises the refusal by this message text. "Hibás adószám" is a different
    // refusal, so that invoice stays open and gets no message.
    naplo(dupla.kod + QStringLiteral("/BSZ"), QStringLiteral("Elutasítva"), QStringLiteral("T1"),
          QStringLiteral("A megadott számla sorszámmal már történt adat"));
    naplo(mas.kod + QStringLiteral("/BSZ"), QStringLiteral("Elutasítva"), QStringLiteral("T2"),
          QStringLiteral("Hibás adószám"));

    muveletek().duplaBekuldesJavitas(dupla.id);
    muveletek().duplaBekuldesJavitas(mas.id);

    EXPECT_EQ(most(dupla).lezarva, QStringLiteral("L"));
    EXPECT_EQ(most(dupla).navStatus, QStringLiteral("Rendben,OK"));
    // The repaired log row gets "Rendben sk", the word the status-query test depends on.
    EXPECT_EQ(ertek(QStringLiteral("SELECT result_kod FROM nav_online_szamlak WHERE szamlaszam = ?"),
                    {dupla.kod + QStringLiteral("/BSZ")}).toString(),
              QStringLiteral("Rendben sk"));
    EXPECT_EQ(most(mas).lezarva, QString());
    EXPECT_EQ(uzenetek.texts(),
              QStringList{QStringLiteral("A számla többszörösen beküldött.\rLezárása és "
                                         "érvényesítése megtörtént, nyomtatható.")});
}

TEST_F(NavTest, invoice_whose_report_is_being_processed_cannot_be_modified)
{
    struct Eset {
        const char* eredmeny;
        const char* tranzakcio;
        bool modosithato;
    };
    // A row with a transaction id and an empty or in-progress result (Befogadva, Feldolgozás
    // alatt, Eltárolva) locks the invoice, and one message is shown. A refusal, "Hiba!", or no
    // transaction at all leaves it modifiable.
    const Eset esetek[] = {{"", "T1", false},           {"Befogadva", "T1", false},
                           {"Feldolgozás alatt", "T1", false}, {"Eltárolva", "T1", false},
                           {"Elutasítva", "T1", true},  {"Hiba!", "T1", true},
                           {"", "", true}};
    SzamlaLista lista(db(), b, csalad());
    for (const Eset& e : esetek) {
        SCOPED_TRACE(std::string(e.eredmeny) + "/" + e.tranzakcio);
        const SzamlaFej f = szamla(QDate(2024, 3, 5));
        naplo(f.kod + QStringLiteral("/BSZ"), QString::fromUtf8(e.eredmeny),
              QString::fromLatin1(e.tranzakcio), {});
        // Refreshed so the invoice just saved is in the list, then made current, because modositas
        // acts on the current row.
        lista.fejek().frissit();
        ASSERT_TRUE(lista.fejek().ugrasKulcsra(f.id));
        uzenetek.clear();

        const auto szerkeszto = lista.modositas();

        EXPECT_EQ(szerkeszto != nullptr, e.modosithato);
        EXPECT_EQ(uzenetek.texts().size(), e.modosithato ? 0 : 1);
    }
}

} // namespace
