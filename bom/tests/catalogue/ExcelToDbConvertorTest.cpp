/*
 * Runs CExcelToDbConvertor on prepared workbooks and compares what it leaves behind: the rows in a
 * SQLite file, the lines of its log and the questions put to the user. The fixture owns a
 * temporary folder holding the database and the log, and a rule map that a test may change before
 * it calls Convert. Query then reads the database through Python's sqlite3, so results do not
 * depend on the ODBC layer that wrote them. Two tests at the end call the text helpers directly
 * and need no folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "bom/catalogue/ExcelToDbConvertor.h"
#include "platform/base/files/StdioFile.h"
#include "platform/base/interaction/Interaction.h"
#include "platform/base/strings/AnsiCodePage.h"
#include "platform/base/strings/Utf8.h"
#include "platform/odbc/DBException.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using database::ColumnFormat;

class ExcelToDbConvertorTest : public ::testing::Test {
protected:
    // Interaction is one instance shared by the process, so it is reset before and after each
    // test; a queued answer or shown message would otherwise carry over into the next. The single
    // rule holds four columns, and both the table name and the third column name contain double
    // quotes, which forces the SQL to escape them.
    void SetUp() override {
        platform::Interaction::instance().Reset();
        format[L"Опоры"] = {L"Опоры",
                            L"Опоры",
                            {{L"mark", L"Марка", ColumnFormat::String, 0},
                             {L"dn", L"Dn", ColumnFormat::Int, 0},
                             {L"масса \"кг\"", L"Масса", ColumnFormat::Double, 2},
                             {L"step", L"Шаг", ColumnFormat::Double, 1}},
                            L"опоры \"new\""};
    }
    void TearDown() override { platform::Interaction::instance().Reset(); }

    CString Workbook(const char* name) const {
        return CString(platform::Utf8ToWide(std::string(KEST_TEST_DATA) + "/workbooks/" + name));
    }
    CString Connect() const {
        return L"DRIVER=SQLite3;Database=" + CString(folder.Wide("catalogue.db"));
    }

    // modeCreate empties the log on each call, so LogLines shows only the latest conversion, while
    // the database file stays and a second call meets the table of the first. If the converter
    // throws, Close is skipped and the log object is destroyed during unwinding, before a test
    // reads the file.
    bool Convert(const CString& path) {
        CStdioFile log(folder.Wide("convert.log").c_str(), CFile::modeCreate | CFile::modeWrite);
        CExcelToDbConvertor convertor(path, format);
        const bool converted = convertor.Convert(Connect(), log);
        log.Close();
        return converted;
    }

    // The log's lines as written ("\n\r" each, in the text file's code page and line ends).
    std::vector<std::wstring> LogLines() const {
        std::ifstream in(folder / "convert.log", std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        std::wstring text = platform::AnsiToWide(bytes.str());
        std::vector<std::wstring> lines;
        // The text file turns the "\n" of "\n\r" into "\r\n", which gives three characters at the
        // end of a line. "Open Excel" takes 10 characters, so the next line starts 13 further on.
        const std::wstring end = L"\r\n\r";
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t next = text.find(end, at);
            EXPECT_NE(next, std::wstring::npos) << "a line without its end";
            // Text without the end mark fails the expectation above and is left out; without the
            // break, the next position would be computed from npos.
            if (next == std::wstring::npos) break;
            lines.push_back(text.substr(at, next - at));
            at = next + end.size();
        }
        return lines;
    }

    // Returns the rows as Python prints a list of tuples, so expected strings follow Python's
    // quoting: a text with an apostrophe appears in double quotes, other texts in single ones.
    // Path and statement travel as separate arguments, so no shell quoting is needed.
    std::string Query(const std::string& sql) const {
        const auto run =
            kest::testing::RunProgram({"/usr/bin/python3", "-c",
                                       "import sqlite3, sys\ndb = sqlite3.connect(sys.argv[1])\n"
                                       "print(db.execute(sys.argv[2]).fetchall(), end='')\n",
                                       (folder / "catalogue.db").string(), sql});
        EXPECT_TRUE(run.ran && run.exitCode == 0) << run.errors;
        return run.output;
    }

    kest::testing::TempFolder folder;
    database::TFormat format;
};

TEST_F(ExcelToDbConvertorTest, ASheetBecomesATableKeyedByRowNumbers) {
    ASSERT_TRUE(Convert(Workbook("Опоры.xls")));
    EXPECT_EQ(Query("SELECT * FROM \"опоры \"\"new\"\"\""),
              "[(1, \"О'1\", 50, 12.5, 1.5), (2, 'О-2', 0, 0.0, 0.0)]");
    EXPECT_EQ(Query("SELECT name, lower(type), pk FROM pragma_table_info('опоры \"new\"')"),
              "[('Id', 'int', 1), ('mark', 'varchar(255)', 0), ('dn', 'int', 0), "
              "('масса \"кг\"', 'float', 0), ('step', 'float', 0)]");
    const std::wstring table = L"\"опоры \"\"new\"\"\"";
    const std::wstring columns = L"(\"Id\", \"mark\", \"dn\", \"масса \"\"кг\"\"\", \"step\")";
    // Pins the order of work: Excel is closed before the database is opened, and "ОК" follows each
    // statement that succeeded. Values are bound to the question marks and logged in brackets,
    // with the apostrophe of О'1 doubled. The second row logs plain 0 where the database returns
    // 0.0, because SQLite stores numbers in a float column as reals.
    EXPECT_EQ(LogLines(), (std::vector<std::wstring>{
                              Connect().str(), L"Open Excel", L"Close Excel", L"DatabaseOpen",
                              L"CREATE TABLE " + table +
                                  L" (\"Id\" int PRIMARY KEY, \"mark\" varchar(255), \"dn\" int, "
                                  L"\"масса \"\"кг\"\"\" float, \"step\" float)",
                              L"ОК",
                              L"INSERT INTO " + table + L" " + columns +
                                  L" VALUES (?, ?, ?, ?, ?) [1, 'О''1', 50, 12.5, 1.5]",
                              L"ОК",
                              L"INSERT INTO " + table + L" " + columns +
                                  L" VALUES (?, ?, ?, ?, ?) [2, 'О-2', 0, 0, 0]",
                              L"ОК", L"Convert complete " + Workbook("Опоры.xls").str()}));
}

TEST_F(ExcelToDbConvertorTest, AnExistingTableIsReplacedOnlyWhenTheUserSaysSo) {
    ASSERT_TRUE(Convert(Workbook("Опоры.xls")));
    const std::string first = Query("SELECT count(*) FROM \"опоры \"\"new\"\"\"");
    // Answers are queued before the call that asks. IDNO makes Convert return false and keeps the
    // rows.
    platform::Interaction::instance().QueueMessageBoxAnswer(IDNO);
    EXPECT_FALSE(Convert(Workbook("Опоры.xls")));
    const auto shown = platform::Interaction::instance().ShownMessages();
    ASSERT_EQ(shown.size(), 1u);
    // The message shows the table name as the rule has it, without the doubling used in SQL.
    EXPECT_EQ(shown[0].text, L"Таблица \"опоры \"new\"\" уже существует. Заменить?");
    EXPECT_EQ(Query("SELECT count(*) FROM \"опоры \"\"new\"\"\""), first);
    platform::Interaction::instance().QueueMessageBoxAnswer(IDYES);
    EXPECT_TRUE(Convert(Workbook("Опоры.xls")));
    // Two rows, not four: the table was replaced rather than appended to.
    EXPECT_EQ(Query("SELECT count(*) FROM \"опоры \"\"new\"\"\""), "[(2,)]");
}

TEST_F(ExcelToDbConvertorTest, ARowThatDoesNotFitTheRuleRollsTheTableBack) {
    // Three columns remain in the rule for a sheet that converts with four. The mismatch is
    // reported in a message box, and the table exists afterwards with no rows.
    format[L"Опоры"].columns.pop_back();
    EXPECT_FALSE(Convert(Workbook("Опоры.xls")));
    const auto shown = platform::Interaction::instance().ShownMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, L"Найдено расхождение между данными xml-файла и файлом Excel!");
    EXPECT_EQ(Query("SELECT count(*) FROM \"опоры \"\"new\"\"\""), "[(0,)]");
}

TEST_F(ExcelToDbConvertorTest, ASheetWithoutARuleEndsTheConversion) {
    format.clear();
    // The rule's key equals the workbook's file name without ".xls", as it does for Опоры. The
    // log's last line names Отводы, for which the map has no rule.
    format[L"valves"] = {L"Арматура",
                         L"Задвижки",
                         {{L"a", L"Марка", ColumnFormat::String, 0},
                          {L"b", L"Dn", ColumnFormat::Int, 0},
                          {L"c", L"Длина", ColumnFormat::Double, 0},
                          {L"d", L"Масса", ColumnFormat::Double, 0}},
                         L"valves"};
    EXPECT_FALSE(Convert(Workbook("valves.xls")));
    EXPECT_EQ(LogLines().back(), L"Error in XML-rule Отводы");
    // The sheet converted before stays.
    EXPECT_EQ(Query("SELECT Id, a FROM valves"), "[(1, '30с41нж'), (2, 'Кран  ')]");
}

TEST_F(ExcelToDbConvertorTest, APathWithoutAnExtensionNamesNoRule) {
    // The copy has the same content as the workbook that converts elsewhere, and the map does hold
    // a rule for Опоры, so the missing extension alone makes the difference.
    fs::copy_file(std::string(KEST_TEST_DATA) + "/workbooks/Опоры.xls", folder / "Опоры");
    EXPECT_FALSE(Convert(CString(folder.Wide("Опоры"))));
    EXPECT_EQ(LogLines().back(), L"Error in XML-rule Опоры");
}

TEST_F(ExcelToDbConvertorTest, AnUnreadableWorkbookLogsOnlyItsOpening) {
    EXPECT_FALSE(Convert(Workbook("missing.xls")));
    // Neither "Close Excel" nor "DatabaseOpen" follows, so the conversion ends before it reaches
    // the database.
    EXPECT_EQ(LogLines(), (std::vector<std::wstring>{Connect().str(), L"Open Excel"}));
}

TEST_F(ExcelToDbConvertorTest, AFailingStatementReachesTheCaller) {
    // Two columns now share the name "mark", which SQLite refuses in CREATE TABLE.
    format[L"Опоры"].columns[1].name = L"mark";
    bool thrown = false;
    try {
        Convert(Workbook("Опоры.xls"));
    } catch (CDBException* error) {
        thrown = true;
        // MFC exceptions are thrown as pointers, and the catcher has to release them with Delete.
        error->Delete();
    }
    EXPECT_TRUE(thrown);
    // A result of 0 from rfind with start 0 means "begins with". The statement is logged before it
    // runs, and no "ОК" follows a failure.
    EXPECT_EQ(LogLines().back().rfind(L"CREATE TABLE", 0), 0u);
}

// The keyword is found in either case and with blanks around it, at the start or the end of the
// string. An empty password is masked too, and the rest of the string keeps its blanks and
// semicolons.
TEST(ConvertorTextsTest, PasswordsNeverReachTheLog) {
    const struct {
        const wchar_t* connect;
        const wchar_t* logged;
    } cases[] = {
        {L"DSN=x;UID=u;PWD=secret", L"DSN=x;UID=u;PWD=*****"},
        {L"pwd=a;DSN=x", L"pwd=*****;DSN=x"},
        {L" PWD =;DSN=x;", L" PWD =*****;DSN=x;"},
        {L"DRIVER=SQLite3;Database=a.db", L"DRIVER=SQLite3;Database=a.db"},
    };
    for (const auto& sample : cases)
        EXPECT_EQ(MaskedConnectString(sample.connect), CString(sample.logged)) << sample.connect;
}

TEST(ConvertorTextsTest, EmptyNumbersAreZeroAndTypesHaveTheirSqlNames) {
    EXPECT_EQ(CreateZeroSymbol(L"", ColumnFormat::Int), CString(L"0"));
    EXPECT_EQ(CreateZeroSymbol(L"", ColumnFormat::Double), CString(L"0.0"));
    EXPECT_EQ(CreateZeroSymbol(L"", ColumnFormat::String), CString(L""));
    EXPECT_EQ(CreateZeroSymbol(L"7", ColumnFormat::Int), CString(L"7"));
    CString type;
    EXPECT_TRUE(FormDataTypeStr(ColumnFormat::String, type));
    EXPECT_EQ(type, CString(L"varchar(255)"));
    // The value 3 lies outside the three known formats: no SQL type is given, and CreateZeroSymbol
    // returns "0" even for a text that is not empty.
    EXPECT_FALSE(FormDataTypeStr(static_cast<ColumnFormat::DataType>(3), type));
    EXPECT_EQ(CreateZeroSymbol(L"x", static_cast<ColumnFormat::DataType>(3)), CString(L"0"));
}

}  // namespace
