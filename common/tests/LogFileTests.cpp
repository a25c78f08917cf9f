/*
 * Runs CLog against a file in a temporary folder and compares the bytes it leaves there. Text
 * streamed into the log is encoded as Windows-1251 with CR LF line ends, StartLog adds a block
 * about the program, and the end of the log's life adds the closing block. That is why the tests
 * keep the log in an inner scope and read the finished file after it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iterator>
#include <regex>

#include "ProgramRunner.h"
#include "common/files/LogFile.h"
#include "platform/base/files/File.h"
#include "platform/base/modules/ModuleFile.h"
#include "platform/base/modules/Resources.h"
#include "platform/base/strings/Utf8.h"
#include "platform/testing/ScopedEnv.h"
#include "platform/testing/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using cmnCommonFuncs::CLog;

// Day, month and four-digit year, then the time. Only the shape is checked, as the moment of the
// run isn't known.
const std::string kTime = R"(\d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d)";
// The closing block starts with a blank line of its own, so it follows the last logged line
// without further separators.
const std::string kEnd =
    "\r\nВремя окончания: " + kTime +
    "\r\n----- Окончание работы ---------------------------------------------------\r\n";

// `text` as a pattern that matches only itself.
std::string Literal(const std::string& text) {
    static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
    // `$&` stands for the matched character, so a dot becomes a backslash and a dot. Paths need
    // this before they go into a pattern.
    return std::regex_replace(text, special, R"(\$&)");
}

std::string Bytes(const fs::path& path) {
    // Binary mode keeps the CR LF pairs as they are in the file.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The file's bytes read as Windows-1251 by iconv, as UTF-8; the test fails
// when iconv cannot read them or does not give the same bytes back.
std::string AsUtf8(const fs::path& path) {
    const auto decoded =
        systest::RunProgram({"iconv", "-f", "WINDOWS-1251", "-t", "UTF-8", path.string()});
    EXPECT_TRUE(decoded.ran && decoded.exitCode == 0) << "iconv could not read " << path;
    // Encoding the text again must give the same bytes, which shows that nothing was lost or
    // replaced on the way to UTF-8.
    const auto encoded = systest::RunProgram({"iconv", "-f", "UTF-8", "-t", "WINDOWS-1251"},
                                             std::chrono::seconds(30), decoded.output);
    EXPECT_EQ(encoded.output, Bytes(path));
    return decoded.output;
}

class LogFile : public ::testing::Test {
protected:
    fs::path File() const { return folder.Path() / "run.log"; }
    CString Path() const { return folder.Wide("run.log", L'\\').c_str(); }

    kest::testing::TempFolder folder;
};

TEST_F(LogFile, TextIsWrittenInWindows1251WithCrLf) {
    {
        CLog log(Path());
        log << L"Расчёт сети: " << 42L << L" участков, " << 2.5 << std::endl;
        // Windows-1251 has no ü or ï, and each becomes a single '?', although it takes two bytes
        // in UTF-8. std::hex acts on the number after it: 255 is written as ff.
        log << "narrow ünï" << L" " << std::hex << 255L << std::endl;
    }
    const std::string text = AsUtf8(File());
    EXPECT_TRUE(std::regex_match(text, std::regex("Расчёт сети: 42 участков, 2.5\r\n"
                                                  "narrow \\?n\\? ff\r\n" +
                                                  kEnd)))
        << text;
    const std::string bytes = Bytes(File());
    EXPECT_EQ(bytes.substr(0, 6), "\xD0\xE0\xF1\xF7\xB8\xF2");  // "Расчёт"
    EXPECT_EQ(bytes.find("\n"), bytes.find("\r\n") + 1);
}

TEST_F(LogFile, OpeningBlockNamesTheModulesAndTheirVersions) {
    const HMODULE module = platform::DefineModule("LogFileTests.library");
    // Any address inside the library ties the module handle to the library's file; here it is that
    // of CFile::Remove.
    ASSERT_TRUE(platform::BindModuleFile(module, reinterpret_cast<const void*>(&CFile::Remove)));
    wchar_t library[4096] = {};
    GetModuleFileNameW(module, library, 4096);
    const std::string program = fs::read_symlink("/proc/self/exe").string();
    {
        CLog log(Path());
        log.StartLog(module);
        log << L"шаг 1" << std::endl;
    }
    // The library has no version text, so its version line ends right after the colon and space.
    // The host lines name the running test program and the version from its resources.
    const std::string expected =
        "---- Запуск программы ----------------------------------------------------\r\n"
        "Время запуска: " +
        kTime +
        "\r\n"
        "Программа: " +
        Literal(platform::WideToUtf8(library)) +
        "\r\n"
        "Версия программы: \r\n"
        "AutoCAD: " +
        Literal(program) +
        "\r\n"
        "Версия AutoCAD: 3\\.14\\.15\\.926\r\n"
        "\r\n"
        "шаг 1\r\n" +
        kEnd;
    const std::string text = AsUtf8(File());
    EXPECT_TRUE(std::regex_match(text, std::regex(expected))) << text;
}

TEST_F(LogFile, ExistingFileIsEmptiedAndReadableMeanwhile) {
    std::ofstream(File()) << "an earlier run\n";
    {
        CLog log(Path());
        log << L"живой" << std::endl;
        CFile reader;
        // The log is still open here, so sharing must be allowed on both sides. The 7 bytes are
        // five Cyrillic letters of one byte each plus CR LF: std::endl has brought the line to the
        // file, and the closing block isn't there yet.
        ASSERT_TRUE(reader.Open(Path(), CFile::modeRead | CFile::shareDenyNone));
        char bytes[16] = {};
        EXPECT_EQ(reader.Read(bytes, sizeof bytes), 7u);
        EXPECT_EQ(std::string(bytes, 7), "\xE6\xE8\xE2\xEE\xE9\r\n");
    }
    EXPECT_TRUE(std::regex_match(AsUtf8(File()), std::regex("живой\r\n" + kEnd)));
}

TEST_F(LogFile, LogWithoutStartStillCloses) {
    { CLog log(Path()); }
    EXPECT_TRUE(std::regex_match(AsUtf8(File()), std::regex(kEnd)));
}

TEST_F(LogFile, FileThatCannotBeOpenedWritesNothing) {
    // The folder "none" doesn't exist, so the open fails. Streaming, StartLog and the end of the
    // log must then pass quietly, without creating the folder.
    const CString nowhere = folder.Wide("none/run.log", L'\\').c_str();
    {
        CLog log(nowhere);
        log << L"lost" << 1L << std::endl;
        log.StartLog(nullptr);
    }
    EXPECT_FALSE(fs::exists(folder.Path() / "none"));
}

}  // namespace
