/*
 * Tests the database layer in two parts. The SqlText tests run without a server: bindParameters
 * puts values in place of ? marks using an escape function the caller passes, and splitScript cuts
 * a script into statements. ConnectionTest uses a TestDatabase that starts empty, and SetUp
 * creates the proba table. Its tests cover exec, select, scalar, transactions, server error codes,
 * collation, LIKE escaping, the server's file access and TableModel display. Each test gets its
 * own fixture object and so its own TestDatabase.
 */
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/SqlText.h"
#include "platform/db/TableModel.h"
#include "support/TestDatabase.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using platform::db::Params;

namespace {
// Backslashes are doubled before quotes are escaped, so the backslash added in front of a quote
// isn't doubled again; O'Brien becomes O\'Brien.
QByteArray plainEscape(const QByteArray& raw)
{
    QByteArray out = raw;
    out.replace("\\", "\\\\").replace("'", "\\'");
    return out;
}
} // namespace

TEST(SqlText, binds_each_value_in_place_of_a_placeholder)
{
    struct Eset {
        QString sql;
        Params params;
        QByteArray ki;
    };
    // Question marks inside single-quoted strings, backtick names and -- comments are not
    // placeholders, and a doubled quote doesn't end a string. A null value becomes NULL, a bool
    // becomes 1, a date becomes a quoted ISO string, and the output is UTF-8.
    const Eset esetek[] = {
        {"SELECT ?", {QString("O'Brien")}, "SELECT 'O\\'Brien'"},
        {"SELECT ?", {QString("a\\b")}, "SELECT 'a\\\\b'"},
        {"SELECT ?", {QVariant()}, "SELECT NULL"},
        {"SELECT ?, ?", {qlonglong(-5), 2.5}, "SELECT -5, 2.5"},
        {"SELECT ?", {true}, "SELECT 1"},
        {"SELECT ?", {QDate(2021, 1, 2)}, "SELECT '2021-01-02'"},
        {"SELECT '?', `a?`, ?", {1}, "SELECT '?', `a?`, 1"},
        {"SELECT 'it''s ?', ?", {2}, "SELECT 'it''s ?', 2"},
        {"SELECT 1 -- ?\n, ?", {3}, "SELECT 1 -- ?\n, 3"},
        {"SELECT ?", {QString("árvíztűrő")}, QString("SELECT 'árvíztűrő'").toUtf8()},
    };
    for (const Eset& e : esetek)
        EXPECT_EQ(platform::db::bindParameters(e.sql, e.params, plainEscape), e.ki) << e.sql.toStdString();
}

TEST(SqlText, refuses_a_wrong_number_of_values)
{
    // Both too few values and a value with no placeholder for it throw Error.
    EXPECT_THROW(platform::db::bindParameters("SELECT ?", {}, plainEscape), platform::db::Error);
    EXPECT_THROW(platform::db::bindParameters("SELECT 1", {1}, plainEscape), platform::db::Error);
}

TEST(SqlText, splits_a_script_at_line_ends)
{
    // The comment line is dropped though it holds a semicolon. A statement spread over lines keeps
    // its inner newlines, loses its final semicolon, and blank lines give no empty statement.
    const QStringList s = platform::db::splitScript(
        "-- egy megjegyzés; itt\nCREATE TABLE a (x int);\n\nCREATE TABLE b (\n  y int\n);\n");
    ASSERT_EQ(s.size(), 2);
    EXPECT_EQ(s[0], "CREATE TABLE a (x int)");
    EXPECT_EQ(s[1], "CREATE TABLE b (\n  y int\n)");
}

class ConnectionTest : public ::testing::Test {
protected:
    TestDatabase t{TestDatabase::Schema::Empty};
    // The reference is declared after t and members start up in declaration order, so the database
    // exists when it is bound.
    platform::db::Connection& db = t.db();

    void SetUp() override
    {
        // The table uses MySQL-family syntax and one column of each type the round-trip test
        // writes: text, exact decimal, double, date, datetime and a long nullable text.
        db.exec("CREATE TABLE proba (id int AUTO_INCREMENT PRIMARY KEY, nev varchar(80), "
                "osszeg decimal(12,2), ar double, datum date, ido datetime, megj longtext)");
    }
};

TEST_F(ConnectionTest, values_survive_the_round_trip)
{
    // The name mixes quotes, a backslash, a semicolon, a comment marker and LIKE wildcards, all of
    // which must survive binding unchanged.
    const QString nev = "Őrült Ügyfél \"idéző\" 'aposztróf' \\ ; -- % _";
    db.exec("INSERT INTO proba (nev, osszeg, ar, datum, ido, megj) VALUES (?, ?, ?, ?, ?, ?)",
            {nev, QString("1234567.89"), 0.1, QDate(2024, 2, 29),
             QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58)), QVariant()});

    const auto r = db.select("SELECT * FROM proba WHERE nev = ?", {nev});

    ASSERT_EQ(r.size(), 1);
    const auto row = r.first();
    // Reading the column as NEV shows that column names in a row ignore case.
    EXPECT_EQ(row.text("NEV"), nev);
    EXPECT_EQ(row.text("osszeg"), "1234567.89");
    EXPECT_DOUBLE_EQ(row.value("ar").toDouble(), 0.1);
    EXPECT_EQ(row.value("datum").toDate(), QDate(2024, 2, 29));
    EXPECT_EQ(row.value("ido").toDateTime().time(), QTime(23, 59, 58));
    EXPECT_TRUE(row.isNull("megj"));
    // The first row of the table this fixture has just created gets id 1.
    EXPECT_EQ(db.lastInsertId(), 1u);
}

TEST_F(ConnectionTest, table_names_ignore_case)
{
    db.exec("INSERT INTO PROBA (nev) VALUES ('a')");
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM Proba").toInt(), 1);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM proba").toInt(), 1);
    EXPECT_TRUE(db.hasTable("PROBA"));
    EXPECT_TRUE(db.hasColumn("Proba", "NEV"));
    EXPECT_FALSE(db.hasColumn("proba", "nincs"));
}

TEST_F(ConnectionTest, names_compare_in_hungarian_order_without_case)
{
    for (const char* n : {"Ödön", "Oszkár", "Csaba", "Cecil", "Zoltán"})
        db.exec("INSERT INTO proba (nev) VALUES (?)", {QString::fromUtf8(n)});

    const auto r = db.select("SELECT nev FROM proba ORDER BY nev");
    QStringList sorrend;
    for (const auto row : r)
        sorrend << row.text("nev");

    // Hungarian order treats Cs as a letter after C and Ö as one after O, so Cecil comes before
    // Csaba and Oszkár before Ödön. LIKE 'c%' ignores case and matches both C names. A BINARY
    // comparison is case-sensitive, so csaba finds no row.
    EXPECT_EQ(sorrend, QStringList({"Cecil", "Csaba", "Oszkár", "Ödön", "Zoltán"}));
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM proba WHERE nev LIKE ?", {QString("c%")}).toInt(), 2);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM proba WHERE nev = BINARY ?", {QString("csaba")}).toInt(), 0);
}

TEST_F(ConnectionTest, like_patterns_treat_the_users_wildcards_as_text)
{
    db.exec("INSERT INTO proba (nev) VALUES ('50% kedvezmény'), ('500 forint'), ('a_b'), ('axb')");

    // likeEscape makes the user's % and _ literal; without it "50%" would also match "500 forint"
    // and "a_b" would also match "axb".
    auto count = [&](const QString& fragment) {
        return db.scalar("SELECT COUNT(*) FROM proba WHERE nev LIKE ?",
                         {"%" + platform::db::likeEscape(fragment) + "%"}).toInt();
    };

    EXPECT_EQ(count("50%"), 1);
    EXPECT_EQ(count("a_b"), 1);
}

TEST_F(ConnectionTest, a_transaction_left_without_commit_writes_nothing)
{
    {
        // The Transaction leaves scope without commit, so its insert must be rolled back while the
        // committed one stays.
        platform::db::Transaction tx{db};
        db.exec("INSERT INTO proba (nev) VALUES ('félbehagyott')");
    }
    {
        platform::db::Transaction tx{db};
        db.exec("INSERT INTO proba (nev) VALUES ('kész')");
        tx.commit();
    }

    const auto r = db.select("SELECT nev FROM proba");
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r.first().text("nev"), "kész");
}

TEST_F(ConnectionTest, a_failed_statement_reports_the_server_error_and_the_connection_goes_on)
{
    try {
        db.exec("INSERT INTO nincs_ilyen (a) VALUES (1)");
        FAIL() << "no error";
    } catch (const platform::db::Error& e) {
        // 1146 is the server's code for a table that doesn't exist, passed through unchanged in
        // Error.
        EXPECT_EQ(e.code(), 1146u);
    }
    // After the failure the same connection must still run statements.
    EXPECT_EQ(db.scalar("SELECT 1 + 1").toInt(), 2);
}

TEST_F(ConnectionTest, the_server_reads_and_writes_no_file_outside_its_own_folders)
{
    QTemporaryDir kulso;
    const QString titok = kulso.filePath("titok.txt");
    {
        QFile f(titok);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("TITOK");
    }
    const QString ki = kulso.filePath("ki.txt");
    const QString hely = kulso.filePath("tabla");
    ASSERT_TRUE(QDir().mkpath(hely));

    // LOAD_FILE gives NULL when the server may not read the file.
    EXPECT_TRUE(db.scalar("SELECT LOAD_FILE(?)", {titok}).isNull());
    // Each statement that writes a file or reads one in must throw, whether the server or the
    // client would read the file.
    for (const QString& sql :
         {"SELECT 1 INTO OUTFILE '" + ki + "'", "SELECT 1 INTO DUMPFILE '" + ki + "'",
          "LOAD DATA INFILE '" + titok + "' INTO TABLE proba (nev)",
          "LOAD DATA LOCAL INFILE '" + titok + "' INTO TABLE proba (nev)"})
        EXPECT_THROW(db.exec(sql), platform::db::Error) << sql.toStdString();
    // InnoDB has no INDEX DIRECTORY.
    for (const char* motor : {"MyISAM", "Aria", "InnoDB"}) {
        SCOPED_TRACE(motor);
        // The table is dropped first so each engine can reuse the same name.
        db.exec(QStringLiteral("DROP TABLE IF EXISTS kint"));
        // Creating a table with DATA and INDEX DIRECTORY must succeed and the table must work, yet
        // the folder must still be empty at the end.
        db.exec(QStringLiteral("CREATE TABLE kint (a int) ENGINE=%1 DATA DIRECTORY='%2'%3")
                    .arg(motor, hely,
                         QString(motor) == "InnoDB" ? QString()
                                                    : QStringLiteral(" INDEX DIRECTORY='%1'")
                                                          .arg(hely)));
        db.exec("INSERT INTO kint VALUES (1)");
        EXPECT_EQ(db.scalar("SELECT a FROM kint").toInt(), 1);
    }

    EXPECT_FALSE(QFile::exists(ki));
    EXPECT_EQ(QDir(hely).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{});
    // None of the refused LOAD DATA statements may have added a row.
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM proba").toInt(), 0);
}

TEST_F(ConnectionTest, the_table_model_shows_chosen_columns)
{
    db.exec("INSERT INTO proba (nev, ar) VALUES ('egy', 1.5), ('kettő', 2)");
    platform::db::TableModel m;
    // Each column names a field, a title, an alignment and an optional formatter, and one field
    // may appear twice with different formatting.
    m.setColumns({{"nev", "Név", Qt::AlignLeft, {}},
                  {"ar", "Ár", Qt::AlignRight, [](const QVariant& v) {
                       return QString::number(v.toDouble(), 'f', 2);
                   }},
                  {"ar", "Ár", Qt::AlignRight, {}}});

    m.setResult(db.select("SELECT * FROM proba ORDER BY id"));

    EXPECT_EQ(m.rowCount(), 2);
    EXPECT_EQ(m.headerData(1, Qt::Horizontal).toString(), "Ár");
    EXPECT_EQ(m.data(m.index(1, 0)).toString(), "kettő");
    EXPECT_EQ(m.data(m.index(0, 1)).toString(), "1.50");
    // Without a formatter of its own a fraction still shows the decimal comma.
    EXPECT_EQ(m.data(m.index(0, 2)).toString(), "1,5");
    EXPECT_EQ(m.data(m.index(1, 2)).toString(), "2");
    // EditRole gives the raw number while the display role gives formatted text.
    EXPECT_EQ(m.data(m.index(0, 2), Qt::EditRole).toDouble(), 1.5);
    // value reads any field of the result by name, including id, which no column shows.
    EXPECT_EQ(m.value(0, "id").toInt(), 1);
}
