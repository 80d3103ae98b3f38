/*
 * A gtest fixture that seeds an empty test database and gives document and invoice tests short
 * helpers over the program's own saving code. bt and st build line items with fixed VAT and
 * derived names. bizonylat and szamla create a header and save it with the INS action, and the
 * Modositas helpers re-read a saved header and save it again with MOD. The Jelleg helpers toggle a
 * saved entry from its list, and sztorno closes an invoice and saves its storno. keszletek reads
 * every article's stock back as text for comparison.
 */
#pragma once

// A database of a workshop numbering in 2024 (a supplier, a customer, five articles) and the
// documents written into it by the program's own logic, for the maintenance tests.

#include "documents/BizonylatFajta.h"
#include "documents/BizonylatLista.h"
#include "documents/BizonylatMentes.h"
#include "documents/BizonylatTar.h"
#include "invoicing/SzamlaCsalad.h"
#include "invoicing/SzamlaLista.h"
#include "invoicing/SzamlaMentes.h"
#include "invoicing/SzamlaStorno.h"
#include "invoicing/SzamlaTar.h"
#include "kozos/Beallitasok.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabase.h"

#include <QDate>

#include <gtest/gtest.h>

#include <ostream>

// Readable QStrings in the test failures.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

// Used as the issue, completion and due date of every document these helpers write; stornos are
// dated seven days later.
inline const QDate kNap(2024, 3, 5);

// A document row: a part (moves stock) or labour, at price `ar` and cost price `beszar`.
inline documents::BizonylatTetel bt(const char* cikkszam, double keszlet, double ar,
                                    bool anyag = true, double beszar = 0)
{
    // VAT is always 27 and the name is "Tétel " followed by the article code. A line with anyag
    // false is labour, and beszar defaults to 0.
    documents::BizonylatTetel t;
    t.anyag = anyag;
    t.cikkszam = QString::fromUtf8(cikkszam);
    t.nev = QStringLiteral("Tétel ") + t.cikkszam;
    t.afa = 27;
    t.keszlet = keszlet;
    t.egysegar = ar;
    t.beszar = beszar;
    return t;
}

// An invoice line issued at the purchase price `beszar`.
inline invoicing::SzamlaTetel st(const char* cikkszam, double keszlet, double beszar,
                                 bool anyag = true)
{
    invoicing::SzamlaTetel t;
    t.cikkszam = QString::fromUtf8(cikkszam);
    t.nev = QStringLiteral("Tétel ") + t.cikkszam;
    t.keszlet = keszlet;
    // The sale price is derived from the purchase price, so a beszar of 100 gives a unit price of
    // 210.
    t.egysegar = 2 * beszar + 10;
    t.beszar = beszar;
    t.anyag = anyag;
    t.afa = 27;
    return t;
}

class BizonylatosTeszt : public ::testing::Test {
protected:
    // The settings are filled before any row is written. The invoice-date bounds lie far on either
    // side of kNap, and the system row starts every counter as a zero-padded string.
    void SetUp() override
    {
        b.aktiv_ev = QStringLiteral("2024");
        b.raktar_kod = QStringLiteral("00001");
        b.szl_tetelszam = 80;
        b.ar_szorzo = 1.5;
        b.elozo_szamla_datuma = QDate(2000, 1, 1);
        b.kovetkezo_szamla_datuma = QDate(2100, 1, 1);
        db.exec("INSERT INTO `system` (AKTEV, KPSORSZAM, ATUTSORSZ, KIAD_SSZ, BEV_SSZ, "
                "SZAMLASZAM, ajakod, bevkod, elakod, szallkod, mlapkod, devkod, FAD_KOD) VALUES "
                "('2024', '00000', '10000', '00000', '00000', '00000', '00000', '00000', "
                "'00000', '00000', '00000', '00000', '00000')");
        db.exec("INSERT INTO eladok (KOD, NEV1, CIM, IRSZAM) VALUES "
                "('E0001', 'Alkatrész Nagyker Kft.', 'Raktár út 5.', '1111')");
        db.exec("INSERT INTO ugyfelek (KOD, NEV1, CIM, IRSZAM, VAROS, R_CIMNEV, FIZMOD, "
                "ADOSZAM, R_IRSZAM, R_VAROS, R_HAZSZAM) VALUES ('00001', 'Kovács Autó Kft.', "
                "'Fő utca 1.', '6000', 'Kecskemét', 'Fő', 'Átutalás', '12345676-2-13', '6000', "
                "'Kecskemét', '1')");
        // "olaj" differs from "OLAJ" only in case; the second "FEK" is never posted to.
        db.exec("INSERT INTO cikktorzs (KOD, NEV, AFA, KESZLET, OKESZLET, ERTEK, OERTEK, BESZAR, "
                "EGYSEGAR, ELADAR, MEGYSEG) VALUES "
                "('OLAJ', 'Motorolaj', '27', 0, 0, 0, 0, 90, 100, 200, 'l'), "
                "('SZURO', 'Olajszűrő', '27', 0, 0, 0, 0, 100, 100, 300, 'db'), "
                "('olaj', 'Kisbetűs', '27', 0, 0, 0, 0, 40, 40, 80, 'db'), "
                "('FEK', 'Fékbetét', '27', 0, 0, 0, 0, 900, 900, 1500, 'db'), "
                "('FEK', 'Fékbetét másodszor', '27', 0, 0, 0, 0, 900, 900, 1500, 'db')");
    }

    // Quantity and value of every article, rounded past the float noise of the sums.
    QStringList keszletek()
    {
        QStringList out;
        // Ordered by id, so the list follows the order of the cikktorzs insert, with the two FEK
        // rows kept as separate entries.
        for (const platform::db::Row r :
             db.select("SELECT CONCAT(KOD, ' ', ROUND(KESZLET, 6), ' ', ROUND(ERTEK, 6)) "
                       "FROM cikktorzs ORDER BY id"))
            out << r.value(0).toString();
        return out;
    }

    using BizonylatFajta = documents::BizonylatFajta;
    using SzamlaCsalad = invoicing::SzamlaCsalad;

    // mozgat goes into egyedivevo. The partner code is the supplier's when the kind's partner
    // table is eladok, and the customer's otherwise.
    documents::BizonylatFej bizonylat(const BizonylatFajta& f, bool mozgat,
                                      const QList<documents::BizonylatTetel>& tetelek)
    {
        documents::BizonylatFej fej;
        fej.egyedivevo = mozgat;
        fej.fizmod = QStringLiteral("Átutalás");
        fej.datum = fej.teljDat = fej.fizHat = kNap;
        fej.avkod = f.partnerTabla == u"eladok" ? QStringLiteral("E0001") : QStringLiteral("00001");
        // A helyettesito header is stored first through ujFej under a placeholder code, so it has
        // an id before saving. Other kinds get a sequential code from munkalapok, five digits
        // zero-padded from 00001.
        if (f.helyettesito) {
            fej.kod = QStringLiteral("9999-00001");
            fej.id = documents::BizonylatTar(db, f).ujFej(fej);
        } else {
            fej.kod = QStringLiteral("2024-%1").arg(++munkalapok, 5, 10, QLatin1Char('0'));
        }
        return documents::BizonylatMentes(db, b, f).mentes(QStringLiteral("INS"), fej, tetelek);
    }
    void bizonylatModositas(const BizonylatFajta& f, qlonglong id,
                            const QList<documents::BizonylatTetel>& tetelek)
    {
        const auto fej = documents::BizonylatTar(db, f).fej(id);
        // An ASSERT in a void helper ends only this helper, not the calling test; the caller keeps
        // running after the failure.
        ASSERT_TRUE(fej);
        documents::BizonylatMentes(db, b, f).mentes(QStringLiteral("MOD"), *fej, tetelek);
    }
    // "R/x" in the document's list.
    void bizonylatJelleg(const BizonylatFajta& f, qlonglong id)
    {
        documents::BizonylatLista lista(db, b, f);
        // Moves the list's header cursor to id first; if the id is not in the list, the toggle is
        // never attempted.
        ASSERT_TRUE(lista.fejek().ugrasKulcsra(id));
        EXPECT_TRUE(lista.keszletJellegValtas());
    }

    invoicing::SzamlaFej szamla(const SzamlaCsalad& c, bool mozgat,
                                const QList<invoicing::SzamlaTetel>& tetelek)
    {
        invoicing::SzamlaFej f;
        f.kod = QStringLiteral("9999-00001");
        f.egyedivevo = mozgat;
        f.fizmod = QStringLiteral("Átutalás");
        f.avkod = QStringLiteral("00001");
        f.datum = f.teljDat = f.fizHat = kNap;
        // A foreign-currency family gets EUR at a rate of 400; other families leave the currency
        // fields unset.
        if (c.deviza) {
            f.devizakod = QStringLiteral("EUR");
            f.arfolyam = 400;
        }
        // Invoices always take the placeholder code and an id from ujFej before the INS save,
        // whatever the family.
        f.id = invoicing::SzamlaTar(db, c).ujFej(f);
        return invoicing::SzamlaMentes(db, b, c).mentes(QStringLiteral("INS"), f, tetelek);
    }
    void szamlaModositas(const SzamlaCsalad& c, qlonglong id,
                         const QList<invoicing::SzamlaTetel>& tetelek)
    {
        const auto fej = invoicing::SzamlaTar(db, c).fej(id);
        ASSERT_TRUE(fej);
        invoicing::SzamlaMentes(db, b, c).mentes(QStringLiteral("MOD"), *fej, tetelek);
    }
    void szamlaJelleg(const SzamlaCsalad& c, qlonglong id)
    {
        invoicing::SzamlaLista lista(db, b, c);
        ASSERT_TRUE(lista.fejek().ugrasKulcsra(id));
        // A Yes is queued before the toggle so that any question it asks is answered without a
        // dialog.
        uzenetek.answerNext(platform::ui::Answer::Yes);
        EXPECT_TRUE(lista.keszletJellegValtas());
    }
    // The closed invoice cancelled by its storno, dated a week later.
    void sztorno(const SzamlaCsalad& c, qlonglong id)
    {
        invoicing::SzamlaTar tar(db, c);
        // LEZARVA is set to L directly in the stored row, without going through the closing logic.
        tar.mezokIras(id, {{QStringLiteral("LEZARVA"), QStringLiteral("L")}});
        invoicing::SzamlaStorno storno(db, b, c);
        const auto s = storno.sztorno(*tar.fej(id), kNap.addDays(7));
        // On failure, every message text shown so far is joined with '|' into the assertion
        // output.
        ASSERT_TRUE(s) << uzenetek.texts().join(u'|').toStdString();
        ASSERT_TRUE(storno.mentes(*s, kNap.addDays(7)))
            << uzenetek.texts().join(u'|').toStdString();
    }

    // t must stay declared before db, since db is bound to the connection t owns during member
    // initialisation.
    TestDatabase t;
    platform::db::Connection& db = t.db();
    kozos::Beallitasok b;
    ScriptedMessages uzenetek;
    // Counts the non-helyettesito documents made, so each gets the next code.
    int munkalapok = 0;
};
