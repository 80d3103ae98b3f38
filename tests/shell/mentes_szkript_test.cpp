/*
 * Checks, with tables of cases, the three steps a dump's text goes through: SqlScriptReader cuts a
 * script into statements, MentesSzkript::besorolas sorts each statement into Futtat, Kihagy or
 * Tilos, and FutoSzoveg::keszit builds the text a given server would run once its conditional
 * comments are opened or dropped. Each row holds an input and its exact expected result. Every
 * failure prints the input, so the failing row can be found in the table.
 */
#include "shell/MentesSzkript.h"
#include "shell/FutoSzoveg.h"
#include "platform/db/SqlScriptReader.h"

#include <QBuffer>

#include <gtest/gtest.h>

using shell::MentesSzkript;
using Besorolas = shell::MentesSzkript::Besorolas;

namespace {

// Feeds the script to SqlScriptReader through a read-only in-memory QBuffer and collects each
// statement next() hands out. Each statement is trimmed, so the newline left after a semicolon
// does not count but blanks inside a statement still do.
QList<QByteArray> utasitasok(const QByteArray& szkript)
{
    QBuffer be;
    be.setData(szkript);
    be.open(QIODevice::ReadOnly);
    platform::db::SqlScriptReader olvaso(be);
    QList<QByteArray> ki;
    QByteArray ut;
    while (olvaso.next(ut))
        ki << ut.trimmed();
    return ki;
}

} // namespace

TEST(SqlScriptReaderTest, splits_at_semicolons_outside_literals_and_drops_comments)
{
    struct Eset {
        QByteArray szkript;
        QList<QByteArray> utasitasok;
    };
    const QList<Eset> esetek = {
        {"SET NAMES utf8mb4;\nSET X=1;", {"SET NAMES utf8mb4", "SET X=1"}},
        {"INSERT INTO t VALUES ('a;b','c\\';d',\"e;\\\"f\");",
         {"INSERT INTO t VALUES ('a;b','c\\';d',\"e;\\\"f\")"}},
        {"INSERT INTO t VALUES ('it''s;');", {"INSERT INTO t VALUES ('it''s;')"}},
        {"CREATE TABLE `a;b` (x int);", {"CREATE TABLE `a;b` (x int)"}},
        {"-- comment; with semicolon\n# another;\nDROP TABLE x;", {"DROP TABLE x"}},
        {"SELECT 1 /* inline; comment */ + 2;", {"SELECT 1   + 2"}},
        {"/*!40101 SET NAMES utf8 */;\n/*M!100101 SET x=1 */;",
         {"/*!40101 SET NAMES utf8 */", "/*M!100101 SET x=1 */"}},
        {"SELECT 3--1;", {"SELECT 3--1"}}, // "--" without a blank is no comment
        {";;\n  ;-- only comments\n", {}},
        {"INSERT INTO t VALUES (1);\nINSERT INTO t VALUES (2", // cut short: still handed out
         {"INSERT INTO t VALUES (1)", "INSERT INTO t VALUES (2"}},
    };
    for (const Eset& e : esetek)
        EXPECT_EQ(utasitasok(e.szkript), e.utasitasok) << e.szkript.toStdString();
}

// Splitting has to hold when a statement does not fit in one read.
TEST(SqlScriptReaderTest, statements_longer_than_a_read_block_stay_whole)
{
    // 9 << 20 is 9,437,184 bytes of 'x'. The short SET between the two long INSERTs shows that
    // nothing is lost or merged where reads join.
    const QByteArray hosszu = "INSERT INTO t VALUES ('" + QByteArray(9 << 20, 'x') + "')";
    const QByteArray szkript = hosszu + ";\nSET A=1;\n" + hosszu + ";";

    EXPECT_EQ(utasitasok(szkript), (QList<QByteArray>{hosszu, "SET A=1", hosszu}));
}

// Runs only what keeps to the current schema: table statements without a schema qualifier and an
// allowed set of session settings give Futtat. USE and CREATE DATABASE give Kihagy. A
// schema-qualified name, another kind of statement, or any global or non-listed setting gives
// Tilos.
TEST(MentesSzkriptTest, accepts_what_a_dump_holds_and_nothing_that_reaches_elsewhere)
{
    struct Eset {
        QByteArray utasitas;
        Besorolas varhato;
    };
    // Dots inside numbers (1.50, 1.5e0), string literals ('a.b') and decimal(5,2) must not be read
    // as schema qualifiers. "kolv . t" with blanks around the dot still counts as one, and a
    // single qualified name anywhere in a list makes the whole statement Tilos.
    const QList<Eset> esetek = {
        {"SET NAMES utf8mb4", Besorolas::Futtat},
        {"/*!40101 SET @OLD_SQL_MODE=@@SQL_MODE */", Besorolas::Futtat},
        {"DROP TABLE IF EXISTS `ugyfelek`", Besorolas::Futtat},
        {"CREATE TABLE `t` (`a` decimal(5,2) DEFAULT 1.50 COMMENT 'a.b', `b` int)",
         Besorolas::Futtat},
        {"/*!40000 ALTER TABLE `t` DISABLE KEYS */", Besorolas::Futtat},
        {"LOCK TABLES `t` WRITE", Besorolas::Futtat},
        {"UNLOCK TABLES", Besorolas::Futtat},
        {"INSERT INTO `t` VALUES ('x.y',1.5e0,NULL)", Besorolas::Futtat},
        {"insert into t (a) values (1)", Besorolas::Futtat},
        {"USE `kolv_netto_alt_41q`", Besorolas::Kihagy},
        {"CREATE DATABASE /*!32312 IF NOT EXISTS*/ `x`", Besorolas::Kihagy},
        {"INSERT INTO `kolv`.`t` VALUES (1)", Besorolas::Tilos},
        {"INSERT INTO kolv . t VALUES (1)", Besorolas::Tilos},
        {"DROP TABLE IF EXISTS `t`, `kolv`.`ugyfelek`", Besorolas::Tilos},
        {"ALTER TABLE `t` RENAME TO `kolv`.`t`", Besorolas::Tilos},
        {"CREATE TABLE t LIKE kolv.ugyfelek", Besorolas::Tilos},
        {"DROP DATABASE `kolv`", Besorolas::Tilos},
        {"RENAME TABLE `t` TO `u`", Besorolas::Tilos},
        {"DELETE FROM `t`", Besorolas::Tilos},
        {"GRANT ALL ON *.* TO x", Besorolas::Tilos},
        // the session settings our dump and mysqldump write, and nothing beyond them
        {"SET TIME_ZONE='+00:00'", Besorolas::Futtat},
        {"SET FOREIGN_KEY_CHECKS=0", Besorolas::Futtat},
        {"SET SQL_MODE='NO_AUTO_VALUE_ON_ZERO'", Besorolas::Futtat},
        {"/*!40101 SET NAMES utf8mb4 COLLATE utf8mb4_hungarian_ci */", Besorolas::Futtat},
        {"/*!40014 SET @OLD_UNIQUE_CHECKS=@@UNIQUE_CHECKS, UNIQUE_CHECKS=0 */", Besorolas::Futtat},
        {"/*!40101 SET SQL_MODE=@OLD_SQL_MODE */", Besorolas::Futtat},
        {"SET @saved_cs_client     = @@character_set_client", Besorolas::Futtat},
        {"/*!50503 SET character_set_client = utf8mb4 */", Besorolas::Futtat},
        {"SET SESSION time_zone = '+01:00'", Besorolas::Futtat},
        {"SET @@SESSION.unique_checks = 1", Besorolas::Futtat},
        {"SET GLOBAL max_connections = 5", Besorolas::Tilos},
        {"SET @@GLOBAL.sql_mode = ''", Besorolas::Tilos},
        {"/*!40101 SET @@global.time_zone='+00:00' */", Besorolas::Tilos},
        {"SET UNIQUE_CHECKS=0, GLOBAL general_log = 1", Besorolas::Tilos},
        {"SET @x = @@GLOBAL.max_connections", Besorolas::Tilos},
        {"SET PASSWORD = PASSWORD('x')", Besorolas::Tilos},
        {"SET sql_log_bin = 0", Besorolas::Tilos},
        {"SET @x = (SELECT NEV1 FROM kolv.ugyfelek)", Besorolas::Tilos},
        {"SET STATEMENT max_statement_time=1 FOR DROP DATABASE kolv", Besorolas::Tilos},
        {"SET TIME_ZONE='+00:00' garbage", Besorolas::Tilos},
        {"SET NAMES", Besorolas::Tilos},
        // judged whole: the text after a version comment, and comments inside, count too
        {"/*!40101 SET @a=1 */, @@GLOBAL.max_connections = 7", Besorolas::Tilos},
        {"/*!40101 SET @a=1 */, UNIQUE_CHECKS=0", Besorolas::Futtat},
        {"SET @a=1 /*!, @@GLOBAL.general_log_file = '/tmp/x.log' */", Besorolas::Tilos},
        {"SET /* a note */ @@GLOBAL.general_log_file = '/tmp/naplo.log'", Besorolas::Tilos},
        {"SET @a = 1, /* x */ @b = 2, -- y\n sql_notes = 0, # z\n FOREIGN_KEY_CHECKS = 1",
         Besorolas::Futtat},
        {"SET @a = 1, @b = @@SESSION.sql_mode, TIME_ZONE = '+00:00', general_log = 1",
         Besorolas::Tilos},
        {"SET @a = '/*', @@GLOBAL.max_connections = 7 -- */", Besorolas::Tilos},
        {"/*!40000 ALTER TABLE `t` DISABLE KEYS */, `kolv`.`t` DISABLE KEYS", Besorolas::Tilos},
        {"/*M!100616 SET @OLD_NOTE_VERBOSITY=@@NOTE_VERBOSITY, NOTE_VERBOSITY=0 */",
         Besorolas::Futtat},
        {"INSERT INTO `t` /*!, `kolv`.`u` */ VALUES (1)", Besorolas::Tilos},
    };
    for (const Eset& e : esetek)
        EXPECT_EQ(MentesSzkript::besorolas(e.utasitas), e.varhato) << e.utasitas.toStdString();
}

// A version comment whose number the server reaches loses only its markers. One it does not reach
// is dropped whole, as are plain comments. Comment markers inside quotes or backquotes stay
// untouched, and "--" without a following blank is no comment.
TEST(FutoSzovegTest, opens_the_comments_the_server_would_run_and_drops_the_rest)
{
    const shell::FutoSzoveg::Szerver mariadb{100611, true};
    const shell::FutoSzoveg::Szerver mysql{80036, false};
    struct Eset {
        QByteArray utasitas;
        shell::FutoSzoveg::Szerver szerver;
        QByteArray futo;
    };
    const QList<Eset> esetek = {
        {"/*!40101 SET @a=1 */, @@GLOBAL.x = 7", mariadb, "  SET @a=1  , @@GLOBAL.x = 7"},
        {"/*!999999 SET @a=1 */SET @b=2", mariadb, " SET @b=2"},
        {"/*M!100616 SET NOTE_VERBOSITY=0 */", mariadb, " "},
        {"/*M!100601 SET NOTE_VERBOSITY=0 */", mariadb, "  SET NOTE_VERBOSITY=0  "},
        {"/*M!100601 SET NOTE_VERBOSITY=0 */", mysql, " "},
        {"/*!SET a=1*/", mysql, " SET a=1 "},
        {"SET a = 'x /* y */ -- z # w', b = `c*/d` /* e */", mariadb,
         "SET a = 'x /* y */ -- z # w', b = `c*/d`  "},
        {"SET a = 'it''s /*', b = \"q\\\" /*\" # x\nc", mariadb,
         "SET a = 'it''s /*', b = \"q\\\" /*\"  \nc"},
        {"SELECT 3--1", mariadb, "SELECT 3--1"},
        {"/*!40101 SET a=1", mariadb, "  SET a=1"}, // cut short: runs to the end
    };
    for (const Eset& e : esetek)
        EXPECT_EQ(shell::FutoSzoveg::keszit(e.utasitas, e.szerver), e.futo)
            << e.utasitas.toStdString();
}
