/*
 * Exercises the database and record set classes against real SQLite files through the installed
 * ODBC driver. Most checks write through one side and read through the other, with a separate
 * Python process as the second side, so an error shared by our own reading and writing cannot hide
 * itself. Other tests cover the error texts and count driver handles around opening, failing and
 * closing.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/base/strings/Utf8.h"
#include "platform/odbc/DBException.h"
#include "platform/odbc/Database.h"
#include "platform/odbc/Recordset.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"

namespace {

// Python's own sqlite3 module, the independent side of every check.
std::string Sqlite(const std::filesystem::path& file, const std::string& script) {
    // The file's path is passed as an argument, so it needs no quoting inside the script. The
    // script sees the connection as `db`, and its changes are committed at the end.
    const auto run = kest::testing::RunProgram(
        {"/usr/bin/python3", "-c",
         "import sqlite3, sys\ndb = sqlite3.connect(sys.argv[1])\n" + script + "\ndb.commit()\n",
         file.string()});
    // A failed script marks the test as failed and shows Python's errors, but the test goes on
    // with whatever output there was.
    EXPECT_TRUE(run.ran && run.exitCode == 0) << run.errors;
    return run.output;
}

CString ConnectTo(const std::filesystem::path& file) {
    return CString(L"DRIVER=SQLite3;Database=" + platform::Utf8ToWide(file.string()));
}

// The driver's text of what `action` threw; empty when it threw nothing.
template <typename Action>
std::wstring ErrorOf(Action action) {
    try {
        action();
    } catch (CDBException* error) {
        // Copied before Delete, because the exception is a heap object that its catcher must
        // dispose of.
        const std::wstring text = error->m_strError.str();
        error->Delete();
        // Keeps an exception without text apart from no exception, since an empty result means
        // that nothing was thrown.
        return text.empty() ? L"(no text)" : text;
    }
    return {};
}

// The order of the members matters: `file` is built from `folder`, and `database`, declared last,
// is destroyed first, so its connection closes before the folder object goes.
class DatabaseTest : public ::testing::Test {
protected:
    // The file does not exist yet; SQLite creates it when it is first needed.
    void SetUp() override { database.OpenEx(ConnectTo(file)); }

    kest::testing::TempFolder folder;
    std::filesystem::path file = folder / "catalogue.db";
    CDatabase database;
};

TEST_F(DatabaseTest, ReadsFieldsInTheirColumnsTypes) {
    // The table name holds a doubled quote, a bracket, a space and Cyrillic letters, so the
    // statement must reach the driver unchanged. The second row is null in all but its key.
    Sqlite(file,
           R"(table = '"Тр""у] бы"'
db.execute('CREATE TABLE ' + table + ' (Id int primary key, name varchar(255), dn int, mass float)')
db.execute('INSERT INTO ' + table + ' VALUES (1, ?, 50, 7.25)', ("Кран 'шаровой'",))
db.execute('INSERT INTO ' + table + ' VALUES (2, NULL, NULL, NULL)'))");
    CRecordset records(&database);
    records.Open(CRecordset::forwardOnly, LR"(SELECT * FROM "Тр""у] бы" ORDER BY Id)");
    ASSERT_EQ(records.GetODBCFieldCount(), 4);
    CODBCFieldInfo info;
    records.GetODBCFieldInfo(1, info);
    EXPECT_EQ(info.m_strName, CString(L"name"));

    ASSERT_FALSE(records.IsEOF());
    CDBVariant value;
    records.GetFieldValue(0, value);
    // The declared types decide the kind: int gives a long, varchar a string and float a double.
    EXPECT_EQ(value.m_dwType, DBVT_LONG);
    EXPECT_EQ(value.m_lVal, 1);
    records.GetFieldValue(1, value);
    EXPECT_EQ(value.m_dwType, DBVT_STRING);
    EXPECT_EQ(value.m_string, CString(L"Кран 'шаровой'"));
    records.GetFieldValue(3, value);
    EXPECT_EQ(value.m_dwType, DBVT_DOUBLE);
    EXPECT_DOUBLE_EQ(value.m_dblVal, 7.25);

    records.MoveNext();
    ASSERT_FALSE(records.IsEOF());
    for (short field = 1; field < 4; ++field) {
        records.GetFieldValue(field, value);
        EXPECT_EQ(value.m_dwType, DBVT_NULL) << field;
        // Starts non-empty to prove that a null overwrites the text instead of leaving it alone.
        CString text = L"stale";
        records.GetFieldValue(field, text);
        EXPECT_TRUE(text.IsEmpty()) << field;
    }
    records.MoveNext();
    EXPECT_TRUE(records.IsEOF());
    // Reaching the end is not an error, but moving on from there or asking for a field is.
    EXPECT_FALSE(ErrorOf([&] { records.MoveNext(); }).empty());
    EXPECT_FALSE(ErrorOf([&] { records.GetFieldValue(0, value); }).empty());
}

TEST_F(DatabaseTest, ParametersCarryQuotesAndNullsIntoTheTable) {
    database.ExecuteSQL(L"CREATE TABLE t (Id int primary key, name varchar(255), n int, x float)");
    // Would end the statement and drop the table if it were pasted into the SQL; as a parameter it
    // is only data.
    const CString tricky = L"it's \"x\"); DROP TABLE t; --";
    database.ExecuteSQL(
        L"INSERT INTO t VALUES (?, ?, ?, ?)",
        {CDBVariant(1L), CDBVariant(tricky), CDBVariant(-3000000000L), CDBVariant(0.125)});
    database.ExecuteSQL(L"INSERT INTO t VALUES (?, ?, ?, ?)",
                        {CDBVariant(2L), CDBVariant(), CDBVariant(), CDBVariant()});
    // Python escapes the apostrophe because the text contains both kinds of quote; the stored
    // value has no backslash.
    EXPECT_EQ(Sqlite(file, "print(db.execute('SELECT * FROM t ORDER BY Id').fetchall())"),
              "[(1, 'it\\'s \"x\"); DROP TABLE t; --', -3000000000, 0.125), "
              "(2, None, None, None)]\n");

    CRecordset records(&database);
    // The same text goes in as a search value and must match the stored row exactly.
    records.Open(CRecordset::forwardOnly, L"SELECT name FROM t WHERE name = ?",
                 std::vector<CDBVariant>{CDBVariant(tricky)});
    ASSERT_FALSE(records.IsEOF());
    CString name;
    records.GetFieldValue(0, name);
    EXPECT_EQ(name, tricky);
}

TEST_F(DatabaseTest, RollbackForgetsAndCommitKeeps) {
    database.ExecuteSQL(L"CREATE TABLE t (Id int primary key)");
    // The table was created before this, under autocommit, so the rollback cannot take it away.
    ASSERT_TRUE(database.BeginTrans());
    database.ExecuteSQL(L"INSERT INTO t VALUES (1)");
    EXPECT_TRUE(database.Rollback());
    EXPECT_FALSE(database.InTransaction());
    // A second begin succeeds only because the rollback ended the first transaction.
    ASSERT_TRUE(database.BeginTrans());
    database.ExecuteSQL(L"INSERT INTO t VALUES (2)");
    EXPECT_TRUE(database.CommitTrans());
    // Row 1 was rolled back and row 2 committed, so only 2 is left for another process to see.
    EXPECT_EQ(Sqlite(file, "print(db.execute('SELECT Id FROM t').fetchall())"), "[(2,)]\n");
    // Nothing is open any more, so the call returns FALSE without going to the driver.
    EXPECT_FALSE(database.CommitTrans());
}

TEST_F(DatabaseTest, ClosingRollsBackWhatWasNotCommitted) {
    database.ExecuteSQL(L"CREATE TABLE t (Id int primary key)");
    database.BeginTrans();
    database.ExecuteSQL(L"INSERT INTO t VALUES (1)");
    database.Close();
    EXPECT_FALSE(database.IsOpen());
    // The query itself succeeds because the table was committed on creation; only the row is gone.
    EXPECT_EQ(Sqlite(file, "print(db.execute('SELECT count(*) FROM t').fetchone()[0])"), "0\n");
}

TEST_F(DatabaseTest, FailuresCarryTheDriversText) {
    const std::wstring missing = ErrorOf([&] { database.ExecuteSQL(L"SELECT * FROM [nowhere]"); });
    EXPECT_NE(missing.find(L"no such table"), std::wstring::npos) << platform::WideToUtf8(missing);
    EXPECT_FALSE(ErrorOf([&] { database.ExecuteSQL(L"CREATE TABLE"); }).empty());
    CRecordset records(&database);
    // Refused before any statement runs, which is why the set is still closed afterwards.
    EXPECT_FALSE(ErrorOf([&] { records.Open(CRecordset::dynamic, L"SELECT 1"); }).empty());
    EXPECT_FALSE(records.IsOpen());
}

// Each statement's handle lives as long as its record set, and closing the database frees its
// connection and environment, whether a statement failed or the database opened again.
TEST(DatabaseHandlesTest, EveryHandleTakenIsFreedByTheTimeTheDatabaseCloses) {
    using platform::odbc::OpenHandles;
    const kest::testing::TempFolder folder;
    const std::filesystem::path file = folder / "handles.db";
    // Made by the other process, so creating the table takes no handle that would blur the counts.
    Sqlite(file, "db.execute('CREATE TABLE t (a int)')");
    // The count belongs to the whole process, so everything below is measured against this start.
    const long before = OpenHandles();
    {
        CDatabase database;
        database.OpenEx(ConnectTo(file));
        // One environment and one connection.
        EXPECT_EQ(OpenHandles(), before + 2);
        // Declared after the database and so destroyed before it, which frees a statement ahead of
        // its connection.
        CRecordset records(&database);
        records.Open(CRecordset::forwardOnly, L"SELECT a FROM t");
        // The open record set holds the third handle, its statement.
        EXPECT_EQ(OpenHandles(), before + 3);
        records.Close();
        database.ExecuteSQL(L"INSERT INTO t VALUES (?)", {CDBVariant(1L)});
        // The statement handle is already allocated when the execution fails; unwinding the
        // constructor must free it.
        EXPECT_FALSE(ErrorOf([&] { database.ExecuteSQL(L"SELECT * FROM nowhere"); }).empty());
        EXPECT_EQ(OpenHandles(), before + 2);
        database.Close();
        EXPECT_EQ(OpenHandles(), before);
        database.OpenEx(ConnectTo(file));
        // Opening again closes the earlier connection first, so the count stays at two instead of
        // reaching four.
        database.OpenEx(ConnectTo(file));
        EXPECT_EQ(OpenHandles(), before + 2);
    }
    // The last connection was never closed by hand; the destructor did it.
    EXPECT_EQ(OpenHandles(), before);
    CDatabase refused;
    EXPECT_FALSE(
        ErrorOf([&] { refused.OpenEx(L"DRIVER=NoSuchDriver;Database=/tmp/x.db"); }).empty());
    // Both handles were taken before the driver was refused, and both must be gone although the
    // object never opened.
    EXPECT_EQ(OpenHandles(), before);
}

TEST(DatabaseOpenTest, AnUnknownDriverIsRefusedWithItsText) {
    CDatabase database;
    const std::wstring text =
        ErrorOf([&] { database.OpenEx(L"DRIVER=NoSuchDriver;Database=/tmp/x.db"); });
    EXPECT_FALSE(text.empty());
    EXPECT_FALSE(database.IsOpen());
    // A statement on a database that never opened is reported as an exception as well.
    EXPECT_FALSE(ErrorOf([&] { database.ExecuteSQL(L"SELECT 1"); }).empty());
}

}  // namespace
