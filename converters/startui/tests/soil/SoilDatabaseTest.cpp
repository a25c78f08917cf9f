/*
 * Checks how soils are read from a database over ODBC and how the connect text for it is written.
 * A Python script creates a SQLite file in a temporary folder and returns the list it expects;
 * LoadGrounds then reads the same file, and both lists are compared as text. The message boxes
 * recorded by the interaction service show how far a reading got. File bytes and the count of open
 * ODBC handles, taken before and after, show that a reading leaves nothing behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converters/startui/soil/SoilDatabase.h"
#include "platform/base/interaction/Interaction.h"
#include "platform/base/strings/Utf8.h"
#include "platform/odbc/OdbcCalls.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"

namespace {

// A failing script marks the test as failed with its error output, but the function still returns
// what was printed and the test goes on.
std::string Python(const std::vector<std::string>& arguments) {
    std::vector<std::string> command = {"/usr/bin/python3"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    const kest::testing::ProgramResult result = kest::testing::RunProgram(command);
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    return result.output;
}

std::string Script(const char* name) { return std::string(KEST_TEST_DATA) + "/" + name; }

// Writes one line per soil, description, tab, code, such as "Peat\t402", in the same form as the
// script's output, so the two can be compared directly.
std::string Listed(const start::SoilList& soils) {
    std::string text;
    for (const auto& [description, code] : soils)
        text += platform::WideToUtf8(description.str()) + "\t" + platform::WideToUtf8(code.str()) +
                "\n";
    return text;
}

class SoilDatabaseTest : public ::testing::Test {
protected:
    // The shown messages are kept in one shared service; emptying it here lets the tests address
    // boxes by their index.
    void SetUp() override { platform::Interaction::instance().Reset(); }
    void TearDown() override { platform::Interaction::instance().Reset(); }

    // A soils file holding `table`; the list Python reads from it.
    static std::string MakeSoils(const kest::testing::TempFolder& folder,
                                 const std::string& table) {
        return Python({Script("make_soils.py"), (folder / "soils.db").string(), table});
    }
    std::string MakeSoils(const std::string& table) const { return MakeSoils(m_folder, table); }
    static CString Connection(const kest::testing::TempFolder& folder) {
        return L"DRIVER=SQLite3;Database=" + CString(folder.Wide("soils.db"));
    }
    CString Connection() const { return Connection(m_folder); }
    std::vector<std::wstring> BoxTexts() const {
        std::vector<std::wstring> texts;
        for (const auto& shown : platform::Interaction::instance().ShownMessages())
            texts.push_back(shown.text);
        return texts;
    }

    kest::testing::TempFolder m_folder;
};

// The script is the reference for both content and order. A description that occurs again adds no
// second entry, which leaves six soils.
TEST_F(SoilDatabaseTest, TheListIsPythonsOrderWithTheFirstCodeOfARepeatedDescription) {
    const std::string expected = MakeSoils("Грунты");
    start::SoilList soils;
    ASSERT_TRUE(start::LoadGrounds(Connection(), L"Грунты", soils));
    EXPECT_EQ(Listed(soils), expected);
    EXPECT_EQ(soils.size(), 6u);
    EXPECT_EQ(BoxTexts(),
              (std::vector<std::wstring>{L"Сейчас будет подключение к БД грунтов СТАРТ.",
                                         L"Удалось подключится к БД грунтов СТАРТ."}));
}

// The names hold the characters that close a quoted SQL name, such as ] and ", and text that would
// be a statement if it got out of the quotes. An equal list shows that the name was taken whole,
// and equal bytes that nothing was written.
TEST_F(SoilDatabaseTest, HostileTableNamesAreReadAsNamesAndChangeNothing) {
    const char* names[] = {"a]b", "a\"b", "x; DROP TABLE t", "]\"; --"};
    for (const char* name : names) {
        // A new folder for each name, so that no file from the previous round is read.
        const kest::testing::TempFolder folder;
        const std::string expected = MakeSoils(folder, name);
        const std::string before = kest::testing::ReadBytes(folder / "soils.db");
        start::SoilList soils;
        EXPECT_TRUE(
            start::LoadGrounds(Connection(folder), CString(platform::Utf8ToWide(name)), soils))
            << name;
        EXPECT_EQ(Listed(soils), expected) << name;
        EXPECT_EQ(kest::testing::ReadBytes(folder / "soils.db"), before) << name;
    }
}

// The whole text is looked up as one table name, which does not exist, although a table "soils"
// does. The call returns false with an empty list and an unchanged file.
TEST_F(SoilDatabaseTest, AMissingTableIsReportedAndRefused) {
    MakeSoils("soils");
    const std::string before = kest::testing::ReadBytes(m_folder / "soils.db");
    start::SoilList soils;
    EXPECT_FALSE(start::LoadGrounds(Connection(), L"soils]; DROP TABLE [soils", soils));
    EXPECT_TRUE(soils.empty());
    const auto texts = BoxTexts();
    ASSERT_GE(texts.size(), 4u);
    // Boxes 0 and 1 are the two connection messages, since connecting still works here; the
    // exception's class name and the driver's text come after them.
    EXPECT_EQ(texts[2], L"CDBException");
    EXPECT_NE(texts[3].find(L"no such table"), std::wstring::npos);
    EXPECT_EQ(kest::testing::ReadBytes(m_folder / "soils.db"), before);
}

// Without a connection the success message is missing, so the exception already stands at index 1,
// not at 2 as with a missing table.
TEST_F(SoilDatabaseTest, AFailedConnectionShowsOnlyTheFirstMessage) {
    start::SoilList soils;
    EXPECT_FALSE(start::LoadGrounds(L"DRIVER=NoSuchDriver;Database=/nowhere", L"soils", soils));
    const auto texts = BoxTexts();
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[0], L"Сейчас будет подключение к БД грунтов СТАРТ.");
    EXPECT_EQ(texts[1], L"CDBException");
}

// The soil dialog reads the database each time it opens: read, refused or not connected,
// nothing of ODBC stays open after.
TEST_F(SoilDatabaseTest, ReadingTheSoilsLeavesNoHandleOpen) {
    MakeSoils("Грунты");
    const struct {
        CString connection;
        const wchar_t* table;
        bool read;
    } cases[] = {{Connection(), L"Грунты", true},
                 {Connection(), L"nowhere", false},
                 {L"DRIVER=NoSuchDriver;Database=/nowhere", L"Грунты", false}};
    for (const auto& reading : cases) {
        // Compared with the count just before the call rather than with zero, so handles that were
        // already open do not matter.
        const long before = platform::odbc::OpenHandles();
        start::SoilList soils;
        EXPECT_EQ(start::LoadGrounds(reading.connection, reading.table, soils), reading.read)
            << platform::WideToUtf8(reading.table);
        EXPECT_EQ(platform::odbc::OpenHandles(), before) << platform::WideToUtf8(reading.table);
    }
}

// In an ODBC connect string a braced value may contain ; and =, and a } inside it is written
// twice: D:\a}b\c;d.mdb becomes {D:\a}}b\c;d.mdb}. The script splits the text again and has to get
// the path back unchanged.
TEST(SoilConnectText, ValuesInBracesParseBackWhole) {
    const char* paths[] = {"C:\\START\\Base\\Grunt.mdb", "D:\\a}b\\c;d.mdb", "x}}y{z",
                           "Грунт;=.mdb"};
    for (const char* path : paths) {
        const CString quoted = start::BraceQuoted(CString(platform::Utf8ToWide(path)));
        const std::string connect =
            "DRIVER=MICROSOFT ACCESS DRIVER (*.mdb);DBQ=" + platform::WideToUtf8(quoted.str()) +
            ";";
        const std::string parsed = Python({Script("odbc_connect.py"), connect});
        EXPECT_EQ(parsed,
                  "DRIVER\tMICROSOFT ACCESS DRIVER (*.mdb)\nDBQ\t" + std::string(path) + "\n")
            << path;
    }
    // The length 3 is needed to get the null character into the string; from the bare literal only
    // "a" would arrive. Such a text cannot be quoted and gives an empty result.
    EXPECT_TRUE(start::BraceQuoted(CString(std::wstring(L"a\0b", 3))).IsEmpty());
}

// Only the start and the end are compared, because the folder between them depends on the
// installation. The path stands in braces, as the test above requires of values.
TEST(SoilConnectText, TheDefaultConnectionNamesTheInstallationsSoilsFile) {
    start::CGrounds grounds(nullptr);
    const std::string connect = platform::WideToUtf8(grounds.GetDefaultConnect().str());
    EXPECT_TRUE(connect.starts_with(
        "ODBC;DRIVER=MICROSOFT ACCESS DRIVER (*.mdb);DSN=MS Access Database;DBQ={"));
    EXPECT_TRUE(connect.ends_with("Base\\Grunt.mdb};"));
}

}  // namespace
