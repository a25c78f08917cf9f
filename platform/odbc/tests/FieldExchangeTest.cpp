/*
 * Each test builds its own SQLite file with a Python script, then reads it through the SQLite3
 * ODBC driver with a record set that binds one text and one number column. Opening and moving fill
 * the bound members, which the tests compare with the inserted rows. The second row holds nulls,
 * so moving onto it shows what a null does to each member.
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

void Sqlite(const std::filesystem::path& file, const std::string& script) {
    const auto run = kest::testing::RunProgram(
        {"/usr/bin/python3", "-c",
         "import sqlite3, sys\ndb = sqlite3.connect(sys.argv[1])\n" + script + "\ndb.commit()\n",
         file.string()});
    // The assertion returns from this helper only, but googletest skips the test body once SetUp
    // has recorded a fatal failure.
    ASSERT_TRUE(run.ran && run.exitCode == 0) << run.errors;
}

// Two bound columns of a table named by the caller, as a record set of the product has them.
class PipeRecords : public CRecordset {
public:
    explicit PipeRecords(CDatabase* database, CString connect = L"")
        : CRecordset(database), m_connect(std::move(connect)) {
        m_nDefaultType = dynaset;
    }
    CString GetDefaultConnect() override { return m_connect; }
    CString GetDefaultSQL() override { return m_pDatabase->QuoteName(m_table); }
    void DoFieldExchange(CFieldExchange* exchange) override {
        exchange->SetFieldType(CFieldExchange::outputColumn);
        // The last argument caps the text at five characters, so "Ду 100 длинная" arrives as "Ду
        // 10".
        RFX_Text(exchange, L"[Имя трубы]", m_name, 5);
        RFX_Double(exchange, L"[Mass]", m_mass);
    }

    CString m_table = L"Трубы";
    CString m_name;
    // No row holds -1, so a value left unread cannot pass for a stored one.
    double m_mass = -1.0;

private:
    CString m_connect;
};

class FieldExchangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        Sqlite(file,
               R"py(db.execute('CREATE TABLE "Трубы" ("Имя трубы" text, Mass real, Extra int)')
db.execute('INSERT INTO "Трубы" VALUES (?, 12.5, 1)', ('Ду 100 длинная',))
db.execute('INSERT INTO "Трубы" VALUES (NULL, NULL, 2)'))py");
    }
    CString Connect() const {
        return CString(L"ODBC;DRIVER=SQLite3;Database=" + platform::Utf8ToWide(file.string()));
    }

    kest::testing::TempFolder folder;
    // Built from folder, so it must stay declared after it: members are initialised in declaration
    // order.
    std::filesystem::path file = folder / "pipes.db";
};

TEST_F(FieldExchangeTest, TheDefaultOpenReadsTheBoundColumnsForward) {
    CDatabase database;
    ASSERT_TRUE(database.OpenEx(Connect(), CDatabase::noOdbcDialog));
    PipeRecords records(&database);
    ASSERT_TRUE(records.Open());
    EXPECT_EQ(records.GetODBCFieldCount(), 2);
    EXPECT_EQ(records.m_name, CString(L"Ду 10"));
    EXPECT_EQ(records.m_mass, 12.5);
    records.MoveNext();
    EXPECT_TRUE(records.m_name.IsEmpty());
    // A null empties the text but leaves the number as the previous row set it.
    EXPECT_EQ(records.m_mass, 12.5);
    records.MoveNext();
    EXPECT_TRUE(records.IsEOF());
}

TEST_F(FieldExchangeTest, WithoutADatabaseTheDefaultConnectIsOpened) {
    PipeRecords records(nullptr, Connect());
    ASSERT_TRUE(records.Open(AFX_DB_USE_DEFAULT_TYPE, nullptr, CRecordset::none));
    EXPECT_EQ(records.m_mass, 12.5);
}

TEST_F(FieldExchangeTest, TableNamesAreQuotedAsTheDriverQuotes) {
    CDatabase database;
    ASSERT_TRUE(database.OpenEx(Connect()));
    EXPECT_EQ(database.QuoteName(L"a\"b]; c"), CString(L"\"a\"\"b]; c\""));
    PipeRecords records(&database);
    // Doubling the inner quotes keeps all of this one identifier, so the driver looks for a table
    // of that odd name instead of running the DROP.
    records.m_table = L"Трубы\"; DROP TABLE \"Трубы";
    CDBException* caught = nullptr;
    try {
        records.Open();
    } catch (CDBException* error) {
        caught = error;
    }
    ASSERT_NE(caught, nullptr);
    EXPECT_NE(caught->m_strError.Find(L"no such table"), -1);
    caught->Delete();
    PipeRecords again(&database);
    ASSERT_TRUE(again.Open());
    EXPECT_EQ(again.m_mass, 12.5);
}

TEST_F(FieldExchangeTest, AStatementGivenIsRunAsItStands) {
    CDatabase database;
    ASSERT_TRUE(database.OpenEx(Connect()));
    PipeRecords records(&database);
    ASSERT_TRUE(
        records.Open(CRecordset::snapshot, LR"(SELECT Extra, 'x' FROM "Трубы" WHERE Extra = 2)"));
    // Columns are matched by position, not by the bound name: Extra comes first, so its 2 lands in
    // m_name.
    EXPECT_EQ(records.m_name, CString(L"2"));
}

}  // namespace
