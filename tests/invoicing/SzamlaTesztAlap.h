/*
 * Gives each invoicing test a fresh database from TestDatabase, filled with a settings row,
 * customers 00001 and 00002, parts OLAJ, SZURO and lowercase olaj, and one labour item. The item's
 * code SZURO is also a part's code. The constructor fills the public settings b, which the windows
 * under test read, and inserts these rows in that order. Test helpers build headers and lines
 * through SzamlaTar and read single values back through db().scalar. Lookups by part code use
 * BINARY so that OLAJ and olaj stay two different parts. jelenthetoElado and afakulcsok are extra
 * setup steps that a test calls itself before opening a window.
 */
#pragma once

#include "platform/db/Connection.h"
#include "invoicing/SzamlaCsalad.h"
#include "invoicing/SzamlaFej.h"
#include "invoicing/SzamlaTar.h"
#include "invoicing/SzamlaTetel.h"
#include "kozos/Beallitasok.h"
#include "masterdata/KatalogusValasz.h"
#include "shell/SemaFrissites.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabase.h"

#include <QDate>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <ostream>

// Readable QStrings in the test failures.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

/// A database with the settings row, two customers, three parts and a labour item whose
/// code is also a part's code; the settings of a workshop numbering in 2024.
class SzamlaTesztAlap : public ::testing::Test {
protected:
    // m_adatbazis is a member and already exists when this body runs, so db() can be used here to
    // insert the rows.
    SzamlaTesztAlap()
    {
        b.aktiv_ev = QStringLiteral("2024");
        b.raktar_kod = QStringLiteral("00001");
        // The editor's line grid gets this many empty rows, which is why a new invoice's grid has
        // 80 rows.
        b.szl_tetelszam = 80;
        b.elorehozas_napok = 0;
        // The elakod counter starts at 00041, so the next domestic invoice saved in 2024 is
        // numbered 2024-00042.
        db().exec(QStringLiteral("INSERT INTO `system` (AKTEV, elakod, KIAD_SSZ) "
                                 "VALUES ('2024', '00041', '00007')"));
        // Customer 00001 pays by transfer with a tax number. Customer 00002 pays in cash with no
        // tax number, no discount and a zero transfer term.
        db().exec(QStringLiteral(
            "INSERT INTO ugyfelek (KOD, NEV1, CIM, IRSZAM, VAROS, R_CIMNEV, FIZMOD, ATUT_HAT, "
            "KEDVEZMENY, ADOSZAM, R_IRSZAM, R_VAROS, R_HAZSZAM) VALUES "
            "('00001', 'Kovács Autó Kft.', 'Fő utca 1.', '6000', 'Kecskemét', 'Fő', "
            "'Átutalás', 8, '10', '12345676-2-13', '6000', 'Kecskemét', '1'), "
            "('00002', 'Szabó Péter', 'Kert utca 2.', '6500', 'Baja', 'Kert', 'Készpénz', 0, "
            "'', '', '6500', 'Baja', '2')"));
        // OLAJ has 10 in stock with a purchase price of 90 and a sale price of 200. olaj differs
        // from it only in case, so only a BINARY comparison tells them apart.
        db().exec(QStringLiteral(
            "INSERT INTO cikktorzs (KOD, NEV, AFA, KESZLET, ERTEK, BESZAR, ELADAR, EGYSEGAR, "
            "MEGYSEG, ITJSZTJ) VALUES "
            "('OLAJ', 'Motorolaj 5W30', '27', 10, 1000, 90, 200, 100, 'l', '2710'), "
            "('SZURO', 'Olajszűrő', '27', 5, 500, 100, 300, 100, 'db', '8421'), "
            "('olaj', 'Kisbetűs kód', '27', 7, 700, 100, 150, 100, 'db', '')"));
        // The labour item's code and its AGCIKKSZAM are both SZURO, the same as the part's code.
        db().exec(QStringLiteral(
            "INSERT INTO munkatorzs (KOD, AGCIKKSZAM, NEV, AFA, KESZLET, MEGYSEG, ELADAR, "
            "EGYSEGAR) VALUES ('SZURO', 'SZURO', 'Szűrőcsere', '27', 0.5, 'óra', 8000, 0)"));
    }

    platform::db::Connection& db() { return m_adatbazis.db(); }

    // Every helper of this class works on the domestic family. Tests of other families pass their
    // own SzamlaCsalad to SzamlaTar, SzamlaLista or SzamlaMentes.
    const invoicing::SzamlaCsalad& csalad() const { return invoicing::SzamlaCsalad::belfoldi(); }
    // A new SzamlaTar on each call, so nothing is cached between reads.
    invoicing::SzamlaTar tar() { return invoicing::SzamlaTar(db(), csalad()); }

    /// A new invoice's placeholder header as "Új" leaves it.
    invoicing::SzamlaFej helyettesito(const QDate& nap = QDate(2024, 3, 5))
    {
        // A cash invoice for an individual customer, with the code 9999-00001. Its issue,
        // performance and due dates are all set to nap.
        invoicing::SzamlaFej f;
        f.kod = QStringLiteral("9999-00001");
        f.egyedivevo = true;
        f.fizmod = QStringLiteral("Készpénz");
        f.datum = f.teljDat = f.fizHat = nap;
        // ujFej stores the header and gives its id, which the returned copy then carries.
        f.id = tar().ujFej(f);
        return f;
    }

    // A line whose name is Tétel followed by the part code. beszar and afa default to 0 and 27,
    // and anyag tells a part from labour.
    static invoicing::SzamlaTetel tetel(const char* cikkszam, double keszlet, double egysegar,
                                        bool anyag, double beszar = 0, double afa = 27)
    {
        invoicing::SzamlaTetel t;
        t.cikkszam = QString::fromUtf8(cikkszam);
        t.nev = QStringLiteral("Tétel ") + t.cikkszam;
        t.keszlet = keszlet;
        t.egysegar = egysegar;
        t.anyag = anyag;
        t.beszar = beszar;
        t.afa = afa;
        return t;
    }

    /// The first row of a query as a picker hands it over.
    QVariantMap sorTerkep(const QString& sql, const QString& kod)
    {
        const auto r = db().select(sql, {kod});
        QVariantMap out;
        // The !r.empty() test stops the loop when nothing matched, so an unknown code gives an
        // empty map instead of reading row 0.
        for (int i = 0; i < r.columnCount() && !r.empty(); ++i)
            out.insert(r.columns()[i], r.at(0, i));
        return out;
    }
    QVariantMap vevoSor(const char* kod)
    {
        return sorTerkep(QStringLiteral("SELECT * FROM ugyfelek WHERE KOD = ?"),
                         QString::fromLatin1(kod));
    }
    /// The catalogue's answer: a part (by its exact code) or a labour item.
    masterdata::KatalogusValasz katalogus(const char* kod, bool anyag = true)
    {
        masterdata::KatalogusValasz v;
        // The answer's kind follows anyag. A part is looked up case-sensitively in cikktorzs and a
        // labour item by plain equality in munkatorzs.
        v.fajta = anyag ? masterdata::KatalogusValasz::Fajta::Anyag
                        : masterdata::KatalogusValasz::Fajta::Munka;
        // Marked accepted even when the lookup found no row, in which case the sor map is empty.
        v.valasz.elfogadva = true;
        v.valasz.sor =
            sorTerkep(anyag ? QStringLiteral("SELECT * FROM cikktorzs WHERE KOD = BINARY ?")
                            : QStringLiteral("SELECT * FROM munkatorzs WHERE KOD = ?"),
                      QString::fromLatin1(kod));
        return v;
    }

    QVariant ertek(const QString& sql, const platform::db::Params& p = {})
    {
        return db().scalar(sql, p);
    }
    // Reads any column of the single row of the system table as text, elakod unless another column
    // is named.
    QString szamlalo(const char* oszlop = "elakod")
    {
        return ertek(QStringLiteral("SELECT %1 FROM `system`").arg(QString::fromLatin1(oszlop)))
            .toString();
    }
    // The stock of the part with exactly this code. With BINARY, OLAJ and olaj are read apart.
    double keszlet(const char* kod)
    {
        return ertek(QStringLiteral("SELECT KESZLET FROM cikktorzs WHERE KOD = BINARY ?"),
                     {QString::fromLatin1(kod)})
            .toDouble();
    }
    double keszletErtek(const char* kod)
    {
        return ertek(QStringLiteral("SELECT ERTEK FROM cikktorzs WHERE KOD = BINARY ?"),
                     {QString::fromLatin1(kod)})
            .toDouble();
    }
    // Both counts cover only the domestic header and line tables.
    int fejek() { return ertek(QStringLiteral("SELECT COUNT(*) FROM mszkifej")).toInt(); }
    int tetelek() { return ertek(QStringLiteral("SELECT COUNT(*) FROM mktet")).toInt(); }

    /// The zero-rate keys with their meanings, `sorok` as an INSERT's VALUES; the schema
    /// upgrade brings this table, the fixture's schema has none.
    void afakulcsok(const char* sorok)
    {
        // The table is created before the insert because the fixture's schema does not have it.
        db().exec(QStringLiteral("CREATE TABLE afakulcsok (id int unsigned NOT NULL "
                                 "AUTO_INCREMENT PRIMARY KEY, kod varchar(10), nev varchar(250))"));
        // sorok is added to the statement as UTF-8 text, not bound as a parameter.
        db().exec(QStringLiteral("INSERT INTO afakulcsok (kod, nev) VALUES ") +
                  QString::fromUtf8(sorok));
    }

    /// The seller and the first customer's country that an invoice's data needs.
    void jelenthetoElado()
    {
        // The schema upgrade must run first: the UPDATE that follows sets ORSZAGKOD, a column the
        // later tests need.
        shell::SemaFrissites(db()).frissites();
        db().exec(QStringLiteral("UPDATE ugyfelek SET ORSZAGKOD = 'HU' WHERE KOD = '00001'"));
        b.sajat_nev = QStringLiteral("Minta Autójavító Kft.");
        b.sajat_adoszam = QStringLiteral("12345676-2-13");
        b.sajat_irszam_varos = QStringLiteral("1111 Budapest");
        b.sajat_cim = QStringLiteral("Fő utca 1.");
        b.sajat_orszagkod = QStringLiteral("HU");
    }

    // The settings every window and helper of a test is built with. A test may change a field
    // before it opens a window.
    kozos::Beallitasok b;
    // Scripted message answers, which the tests clear, read and preset with answerNext.
    ScriptedMessages uzenetek;

private:
    TestDatabase m_adatbazis;
};
