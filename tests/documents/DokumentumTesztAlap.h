/*
 * Provides a fixture for the document tests: a fresh test database seeded with one settings row, a
 * supplier, two customers, a vehicle, two employees, three parts and one labour item, plus
 * settings in `b` that saving reads. Helpers build a new header (`ujFej`) and an item (`tetel`),
 * and store both through BizonylatMentes (`mentes`). Other helpers read single values back:
 * counters from `system`, article columns matched byte for byte, and table row counts. Every
 * helper goes through the one connection owned by `m_adatbazis`.
 */
#pragma once

#include "platform/db/Connection.h"
#include "documents/BizonylatFajta.h"
#include "documents/BizonylatFej.h"
#include "documents/BizonylatMentes.h"
#include "documents/BizonylatTar.h"
#include "documents/BizonylatTetel.h"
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

/// A database with the settings row (counters of 2024), a supplier, two customers, a
/// vehicle, two employees, three parts (one differing from another only in letter case)
/// and a labour item whose code is also a part's code.
class DokumentumTesztAlap : public ::testing::Test {
protected:
    using Fajta = documents::BizonylatFajta;

    // The body can use db() because all members, `m_adatbazis` included, are constructed before it
    // runs.
    DokumentumTesztAlap()
    {
        // `mentes` passes these settings to BizonylatMentes, so every save in a test runs with
        // year 2024 and store code 00001.
        b.aktiv_ev = QStringLiteral("2024");
        b.raktar_kod = QStringLiteral("00001");
        b.szl_tetelszam = 80;
        b.ar_szorzo = 0;
        // The single `system` row holds the counters that `szamlalo` reads back. Its AKTEV matches
        // `b.aktiv_ev`.
        db().exec(QStringLiteral(
            "INSERT INTO `system` (AKTEV, bevkod, szallkod, ajakod, BEV_SSZ) "
            "VALUES ('2024', '00006', '00009', '00003', '00041')"));
        db().exec(QStringLiteral(
            "INSERT INTO eladok (KOD, NEV1, CIM, IRSZAM, FIZMOD, ATUT_HAT) VALUES "
            "('E0001', 'Alkatrész Nagyker Kft.', 'Raktár út 5.', '1111', 'Átutalás', 15)"));
        db().exec(QStringLiteral(
            "INSERT INTO ugyfelek (KOD, NEV1, CIM, IRSZAM, VAROS, FIZMOD, ATUT_HAT, KEDVEZMENY) "
            "VALUES ('00001', 'Kovács Autó Kft.', 'Fő utca 1.', '6000', 'Kecskemét', "
            "'Átutalás', 8, '10'), "
            "('00002', 'Szabó Péter', 'Kert utca 2.', '6500', 'Baja', 'Készpénz', 0, '')"));
        db().exec(QStringLiteral(
            "INSERT INTO auto (KOD, NEV, GYARTMANY, ALVAZSZAM, MOTORSZAM, GYARTASIEV) VALUES "
            "('ABC-123', 'Octavia', 'Skoda', 'TMB1234', 'M998', '2015-06-01')"));
        db().exec(QStringLiteral(
            "INSERT INTO dolgozok (KOD, NEV) VALUES ('D01', 'Kiss János'), ('D02', 'Nagy Éva')"));
        // 'OLAJ' and 'olaj' are separate rows, so any query that must tell them apart needs a
        // case-sensitive match, as `cikk` does with BINARY.
        db().exec(QStringLiteral(
            "INSERT INTO cikktorzs (KOD, NEV, AFA, KESZLET, OKESZLET, ERTEK, OERTEK, BESZAR, "
            "UTBESZAR, ELADAR, EGYSEGAR, MEGYSEG, ITJSZTJ, MEGJEGYZ1) VALUES "
            "('OLAJ', 'Motorolaj 5W30', '27', 10, 10, 1000, 1200, 90, 80, 200, 100, 'l', "
            "'2710', 'Szintetikus'), "
            "('SZURO', 'Olajszűrő', '27', 5, 5, 500, 500, 100, 95, 2000, 100, 'db', '8421', ''), "
            "('olaj', 'Kisbetűs kód', '27', 7, 0, 700, 0, 100, 100, 150, 100, 'db', '', '')"));
        // The labour code 'SZURO' equals a part's code, so tests can check that a lookup keeps
        // cikktorzs and munkatorzs apart.
        db().exec(QStringLiteral(
            "INSERT INTO munkatorzs (KOD, NEV, AFA, KESZLET, MEGYSEG, ELADAR, EGYSEGAR, BESZAR) "
            "VALUES ('SZURO', 'Szűrőcsere', '27', 0.5, 'óra', 8000, 3000, 2500)"));
    }

    platform::db::Connection& db() { return m_adatbazis.db(); }
    // Built anew on each call from the shared connection.
    documents::BizonylatTar tar(const Fajta& f) { return documents::BizonylatTar(db(), f); }

    /// A new document's header as "Új" leaves it (stored under the placeholder key, except
    /// a work sheet).
    documents::BizonylatFej ujFej(const Fajta& f, const QDate& nap = QDate(2024, 3, 5))
    {
        documents::BizonylatFej fej;
        // The new header's flag comes straight from the kind's `ujKeszletmozgato`.
        fej.egyedivevo = f.ujKeszletmozgato;
        fej.fizmod = QStringLiteral("Készpénz");
        fej.datum = fej.teljDat = fej.fizHat = nap;
        // Kinds whose partner table is `eladok` get the supplier E0001. Every other kind gets
        // customer 00002.
        fej.avkod = f.partnerTabla == u"eladok" ? QStringLiteral("E0001") : QStringLiteral("00002");
        // Placeholder kinds have their header written at once under the key 9999-00001, keeping
        // the returned id. Other kinds only get the number 2024-00001 and store nothing, so `id`
        // keeps its default.
        if (f.helyettesito) {
            fej.kod = QStringLiteral("9999-00001");
            fej.id = tar(f).ujFej(fej);
        } else {
            fej.kod = QStringLiteral("2024-00001");
        }
        return fej;
    }

    // VAT defaults to 27 and the purchase price to 0. The name is derived from the code, so "OLAJ"
    // gives "Tétel OLAJ".
    static documents::BizonylatTetel tetel(const char* cikkszam, double keszlet,
                                           double egysegar, bool anyag, double beszar = 0,
                                           double afa = 27)
    {
        documents::BizonylatTetel t;
        t.anyag = anyag;
        t.cikkszam = QString::fromUtf8(cikkszam);
        t.nev = QStringLiteral("Tétel ") + t.cikkszam;
        t.afa = afa;
        t.keszlet = keszlet;
        t.egysegar = egysegar;
        t.beszar = beszar;
        return t;
    }

    documents::BizonylatFej mentes(const Fajta& f, const QString& muvelet,
                                   const documents::BizonylatFej& fej,
                                   const QList<documents::BizonylatTetel>& t)
    {
        // A new BizonylatMentes is built on each call with the fixture settings `b`. It returns
        // the header as the save leaves it.
        return documents::BizonylatMentes(db(), b, f).mentes(muvelet, fej, t);
    }

    QVariant ertek(const QString& sql, const platform::db::Params& p = {})
    {
        return db().scalar(sql, p);
    }
    QString szamlalo(const QString& oszlop)
    {
        // The column name is spliced into the SQL text, so only test-written names belong here.
        return ertek(QStringLiteral("SELECT %1 FROM `system`").arg(oszlop)).toString();
    }
    double cikk(const char* kod, const char* oszlop = "KESZLET")
    {
        // BINARY makes the match case-sensitive, so "OLAJ" never reads the 'olaj' row.
        return ertek(QStringLiteral("SELECT %1 FROM cikktorzs WHERE KOD = BINARY ?")
                         .arg(QString::fromLatin1(oszlop)),
                     {QString::fromLatin1(kod)})
            .toDouble();
    }
    int sorok(const QString& tabla)
    {
        return ertek(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabla)).toInt();
    }

    kozos::Beallitasok b;
    ScriptedMessages uzenetek;

private:
    // Private, so tests reach the database only through db().
    TestDatabase m_adatbazis;
};
