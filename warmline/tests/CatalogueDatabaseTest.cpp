// The workbook-to-database command over SQLite's ODBC driver, with a data source of the
// test's own.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/strings/TextEncoding.h"
#include "platform/base/strings/Utf8.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/ScopedEnv.h"
#include "warmline/tests/PluginSession.h"
#include "warmline/tests/SqliteDriverLeaks.h"

namespace {

using warmlinetest::Joined;

// The dashes the log is expected to hold ahead of each workbook's path. The length matters: the
// first test searches for this exact run, so a rule of another width fails it.
const std::string kRule(200, '-');

// Gives each test a data folder with a specification naming two workbooks, a description of one
// table, one good workbook, one broken one and an ODBC data source. The connection options are not
// set here: a test calls Connect for them, or goes without to exercise the refusals. Tests then
// compare three things: the printed messages, the log and the database.
class CatalogueDatabase : public warmlinetest::PluginSession {
protected:
    void SetUp() override {
        PluginSession::SetUp();
        const std::filesystem::path catalogue = data() / "Каталог изделий";
        std::filesystem::create_directories(catalogue);
        // valves.xls is listed before broken.xls, yet the first test expects broken.xls to be
        // handled first, so the expected order is not the order of this list.
        kest::testing::WriteBytes(
            data() / "Спецификация.xml",
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<products>"
            "<product name=\"Арматура\"><gost name=\"ГОСТ 1\"><key>[Марка]</key>"
            "<symbol>З</symbol><file>valves.xls</file><file>broken.xls</file>"
            "</gost></product></products>\n");
        // Query relies on these names: tname is the table it selects from, and mark and dn are the
        // columns filled from the headers Марка and Dn.
        kest::testing::WriteBytes(
            catalogue / "Database.xml",
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<device_columns>"
            "<device name=\"Арматура\" doc=\"Задвижки\" tname=\"valves\" desc=\"valves\">"
            "<column_header name=\"mark\" data_type=\"string\">Марка</column_header>"
            "<column_header name=\"dn\" data_type=\"int\">Dn</column_header>"
            "</device></device_columns>\n");
        // A failure here is fatal in SetUp, so GoogleTest skips the test body instead of
        // converting a workbook that was not made.
        const auto made = kest::testing::RunProgram(
            {"/usr/bin/python3", std::string(KEST_TEST_SCRIPTS) + "/make_catalogue_workbooks.py",
             (catalogue / "valves.xls").string()});
        ASSERT_EQ(made.exitCode, 0) << made.errors;
        kest::testing::WriteBytes(catalogue / "broken.xls", "no workbook");
        // The section name has to equal the db-opt/dsn value the tests set, since the driver
        // manager finds the database through it.
        kest::testing::WriteBytes(folder / "odbc.ini", "[Каталог]\nDriver=SQLite3\nDatabase=" +
                                                           Database().string() + "\n");
        Script("ВЛ_ЕКСЕЛЬ_БД");
    }

    // Only a path: SetUp creates no file there, so tests can take its absence as proof that a run
    // stopped short of the database.
    std::filesystem::path Database() const { return folder / "catalogue.db"; }
    // The folder as messages and the log spell it, ending in a backslash so a file name can follow
    // directly. File operations use data() instead.
    std::string CatalogueText() const { return DataText() + "Каталог изделий\\"; }

    // The options file of a first start, then the connection's options in it.
    void Connect(const std::vector<std::string>& assignments) const {
        // This run executes the command too, still without connection options, so it leaves a log
        // holding the connection error before the run under test.
        ASSERT_EQ(Run().exitCode, 0);
        SetOptions(assignments);
    }

    // A separate sqlite3 process reads the file, so only committed rows are seen. It prints
    // columns joined by "|" and a newline after each row, as in "30с41нж|50".
    std::string Query(const std::string& sql) const {
        const auto run = kest::testing::RunProgram({"sqlite3", Database().string(), sql});
        EXPECT_EQ(run.exitCode, 0) << run.errors;
        return run.output;
    }

    // The log is a text file in the code page of the locale, as the plug-in's own log.
    std::string ConvertLog() const {
        // Decoded to wide text and then to UTF-8, so that the Cyrillic paths in the log compare
        // equal to the literals here.
        const auto text =
            platform::DecodeText(kest::testing::ReadBytes(data() / "convert.log"), "windows-1251");
        EXPECT_TRUE(text.ok());
        return platform::WideToUtf8(text.value);
    }

    // Set while the fixture is constructed, before SetUp writes the file. Only the path is needed
    // by then, and the base class's folder already exists as a member.
    kest::testing::ScopedEnv odbcIni{"ODBCINI", (folder / "odbc.ini").string()};
    warmlinetest::SqliteDriverLeaks driverLeaks;
};

TEST_F(CatalogueDatabase, ABadWorkbookIsReportedAndTheGoodOneFillsTheDatabase) {
    Connect({"db-opt/dsn=Каталог", "db-opt/trusted-connection=Yes", "db-opt/driver=SQLite3",
             "db-opt/database=" + Database().string()});
    const auto result = Run();
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    const std::string logPath = DataText() + "convert.log";
    const std::string broken = CatalogueText() + "broken.xls";
    const std::string valves = CatalogueText() + "valves.xls";
    const size_t created = result.output.find("\nСоздан лог-файл: " + logPath);
    const size_t failed = result.output.find("\nОшибка при конвертации данных в " + broken + "!");
    const size_t converted = result.output.find("\nУспешно конвертирован " + valves);
    // The presence checks back up the order checks below: npos is the largest size_t, so a missing
    // last message would still pass as coming after the others.
    EXPECT_NE(created, std::string::npos) << result.output;
    EXPECT_NE(failed, std::string::npos) << result.output;
    EXPECT_NE(converted, std::string::npos) << result.output;
    EXPECT_LT(created, failed);
    EXPECT_LT(failed, converted);
    // Sorting by dn fixes the row order. The semicolon inside "Кран; шаровой" has to arrive as
    // part of the value.
    EXPECT_EQ(Query("SELECT mark, dn FROM valves ORDER BY dn"), "30с41нж|50\nКран; шаровой|100\n");
    // Each workbook's entries follow a rule and its path, CR LF CR each on disk.
    const std::string log = ConvertLog();
    const size_t first = log.find(kRule + "\r\n\r" + broken + "\r\n\r");
    const size_t second = log.find(kRule + "\r\n\r" + valves + "\r\n\r");
    // Position 0 also shows that the log is started anew, since the error from Connect's run no
    // longer stands ahead of the first rule.
    EXPECT_EQ(first, 0u) << log;
    EXPECT_NE(second, std::string::npos) << log;
    EXPECT_LT(first, second);
}

TEST_F(CatalogueDatabase, WithoutTheConnectionOptionsTheLogHoldsOnlyTheError) {
    const auto result = Run();
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    const std::string expected[] = {
        "\nСоздан лог-файл: " + DataText() + "convert.log",
        "\nНе задано имя источника данных в аплете панели управления ODBC!",
        "\nНеверная строка подключения к БД",
    };
    // Each search starts where the previous message ended, so the three must appear in this order,
    // not merely be present.
    size_t at = 0;
    for (const std::string& message : expected) {
        const size_t found = result.output.find(message, at);
        ASSERT_NE(found, std::string::npos) << message << "\n" << result.output;
        at = found + message.size();
    }
    // Exact equality rules out any rule or workbook path, so no workbook was begun.
    EXPECT_EQ(ConvertLog(), "Error in connection string\r\n\r");
    EXPECT_FALSE(std::filesystem::exists(Database()));
}

TEST_F(CatalogueDatabase, ALogThatCannotBeMadeEndsTheCommandWithAMessageBox) {
    // A directory already holding the log's name keeps a file from being created there. The [OK]
    // line in the script answers the message box that follows.
    std::filesystem::create_directories(data() / "convert.log");
    Script("ВЛ_ЕКСЕЛЬ_БД\n[OK]");
    const auto result = Run();
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_NE(result.output.find("\nНе удалось создать лог-файл: " + DataText() + "convert.log"),
              std::string::npos)
        << result.output;
    EXPECT_NE(result.output.find("Каталог данных не доступен для записи. Команда будет прервана."),
              std::string::npos)
        << result.output;
    EXPECT_EQ(result.output.find("Создан лог-файл"), std::string::npos) << result.output;
}

TEST_F(CatalogueDatabase, AnUnreadableDescriptionStopsBeforeTheFirstWorkbook) {
    Connect({"db-opt/dsn=Каталог", "db-opt/trusted-connection=Yes", "db-opt/driver=SQLite3",
             "db-opt/database=" + Database().string()});
    // Replaces the good description from SetUp with a cut tag. The connection options are
    // complete, so the description is what stops the command.
    kest::testing::WriteBytes(data() / "Каталог изделий" / "Database.xml", "<device_columns");
    const auto result = Run();
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_NE(result.output.find("\nНе удалось определить правила конвертации " + CatalogueText() +
                                 "Database.xml"),
              std::string::npos)
        << result.output;
    // Connect's run without options leaves this same text, so the check shows that no workbook's
    // entry was added, not which run wrote the line.
    EXPECT_EQ(ConvertLog(), "Error in connection string\r\n\r");
    EXPECT_FALSE(std::filesystem::exists(Database()));
}

// The converter logs the connection string it opens, the password masked.
TEST_F(CatalogueDatabase, TheConnectionStringTakesTheOptionsInOrderAndTheUserOnlyWhenNamed) {
    const std::string base =
        "DSN=Каталог;Trusted_Connection=Yes;APP=Калорис 2.0;WSID=;DRIVER=SQLite3;"
        "DATABASE=" +
        Database().string() + ";";
    struct Case {
        std::vector<std::string> more;
        std::string expected;
    };
    // A password without a user adds nothing after the database. With both, the suffix's own
    // semicolon follows the one ending base, so the log reads "DATABASE=...;;UID=user;PWD=*****".
    const Case cases[] = {
        {{"db-opt/pwd=secret"}, base + "\r\n\r"},
        {{"db-opt/uid=user", "db-opt/pwd=secret"}, base + ";UID=user;PWD=*****\r\n\r"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        std::vector<std::string> options = {"db-opt/dsn=Каталог", "db-opt/trusted-connection=Yes",
                                            "db-opt/driver=SQLite3",
                                            "db-opt/database=" + Database().string()};
        options.insert(options.end(), c.more.begin(), c.more.end());
        // Without the old options file, Connect's first run writes a fresh one and no user or
        // password carries over between cases. Removing a file that does not exist is no error.
        std::filesystem::remove(data() / "Настройки.xml");
        std::filesystem::remove(Database());
        Connect(options);
        ASSERT_EQ(Run().exitCode, 0);
        // The leading CR LF CR ties the match to the start of an entry, and the trailing one in
        // the expected text shows that nothing follows the last attribute.
        EXPECT_NE(ConvertLog().find("\r\n\r" + c.expected), std::string::npos) << ConvertLog();
    }
}

TEST_F(CatalogueDatabase, TheFirstMissingConnectionOptionIsNamed) {
    ASSERT_EQ(Run().exitCode, 0);
    // Each message is expected while its option is still unset, and the option is set only
    // afterwards. With the dsn given, for example, the second run must name the default
    // connection.
    const std::pair<const char*, const char*> steps[] = {
        {"db-opt/dsn=Каталог", "\nНе задано имя источника данных в аплете панели управления ODBC!"},
        {"db-opt/trusted-connection=Yes", "\nНе задано подключение по умолчанию!"},
        {"db-opt/driver=SQLite3", "\nНе задано имя драйвера ODBC!"},
        {"db-opt/database=x", "\nНе задано имя базы данных!"},
    };
    for (const auto& [option, message] : steps) {
        SCOPED_TRACE(message);
        const auto result = Run();
        ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
        // Exactly one of the four messages may appear in a run. The right-hand side compares
        // pointers, which works because both come from the same array.
        for (const auto& [other, otherMessage] : steps)
            EXPECT_EQ(result.output.find(otherMessage) != std::string::npos,
                      otherMessage == message)
                << otherMessage;
        EXPECT_EQ(ConvertLog(), "Error in connection string\r\n\r");
        // The last option is set after the final run, so the database "x" is never opened.
        SetOptions({option});
    }
}

// A value holding ";" stays one value: it cannot name a second database.
TEST_F(CatalogueDatabase, ASemicolonInAValueAddsNoAttribute) {
    const std::filesystem::path other = folder / "other.db";
    Connect({"db-opt/dsn=Каталог", "db-opt/trusted-connection=Yes", "db-opt/driver=SQLite3",
             "db-opt/database=" + Database().string() + ";DATABASE=" + other.string()});
    const auto result = Run();
    EXPECT_FALSE(std::filesystem::exists(other)) << result.output;
    // The braces make the whole text one ODBC value, so the second "DATABASE=" is read as part of
    // the name and other.db is not created.
    EXPECT_NE(ConvertLog().find("DATABASE={" + Database().string() + ";DATABASE=" + other.string() +
                                "};"),
              std::string::npos)
        << ConvertLog();
}

}  // namespace
