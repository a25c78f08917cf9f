/*
 * Checks the ODBC connection text built from a driver, a source and a path. Plain values are
 * compared letter for letter; values holding semicolons or braces are split by a Python program
 * instead, so those tests fix what a reader gets back and not how it is quoted.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/base/strings/Utf8.h"
#include "platform/testing/RunProgram.h"
#include "warmline/exports/grounds/GroundsConnection.h"

namespace {

// The attributes as the driver manager splits them, one "key TAB value" a line.
std::string Attributes(const CString& connection) {
    const std::string text = platform::WideToUtf8(connection.str());
    // Five bytes go, the length of "ODBC;", so the program sees only the pairs. A text shorter
    // than that makes substr throw.
    const kest::testing::ProgramResult result =
        kest::testing::RunProgram({"/usr/bin/python3", KEST_ODBC_CONNECT, text.substr(5)});
    EXPECT_EQ(result.exitCode, 0) << text << result.errors;
    return result.output;
}

TEST(GroundsConnection, PlainValuesStandAsTheyAre) {
    EXPECT_EQ(wl::GroundsConnection(L"MICROSOFT ACCESS DRIVER (*.mdb)", L"MS Access Database",
                                    L"C:\\START\\Base\\Grunt.mdb"),
              CString(L"ODBC;DRIVER=MICROSOFT ACCESS DRIVER (*.mdb);DSN=MS Access Database;"
                      L"DBQ=C:\\START\\Base\\Grunt.mdb;"));
    // An empty value keeps its key and its semicolon.
    EXPECT_EQ(wl::GroundsConnection(L"", L"", L""), CString(L"ODBC;DRIVER=;DSN=;DBQ=;"));
}

TEST(GroundsConnection, ValuesThatWouldEndTheirPairAreBraced) {
    struct Case {
        const wchar_t* driver;
        const wchar_t* source;
        const wchar_t* path;
        const char* attributes;
    };
    // In the first row the path holds ";DRIVER=evil.dll;". It must come back whole under DBQ, with
    // DRIVER still SQLite3, and not as a second DRIVER pair.
    const Case cases[] = {
        {L"SQLite3", L"", L"C:\\a;DRIVER=evil.dll;x.mdb",
         "DRIVER\tSQLite3\nDSN\t\nDBQ\tC:\\a;DRIVER=evil.dll;x.mdb\n"},
        {L"SQLite3", L"Грунты {}", L"C:\\Грунты\\b}.mdb",
         "DRIVER\tSQLite3\nDSN\tГрунты {}\nDBQ\tC:\\Грунты\\b}.mdb\n"},
        {L"{SQLite3}", L"a}};DSN=b", L"C:\\c.mdb",
         "DRIVER\t{SQLite3}\nDSN\ta}};DSN=b\nDBQ\tC:\\c.mdb\n"},
        {L"SQLite3", L"MS Access Database", L"C:\\c d\\e.mdb",
         "DRIVER\tSQLite3\nDSN\tMS Access Database\nDBQ\tC:\\c d\\e.mdb\n"},
    };
    for (const Case& c : cases) {
        const CString connection = wl::GroundsConnection(c.driver, c.source, c.path);
        EXPECT_EQ(connection.Left(5), CString(L"ODBC;"));
        EXPECT_EQ(Attributes(connection), c.attributes) << platform::WideToUtf8(connection.str());
    }
}

}  // namespace
