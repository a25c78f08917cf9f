// Reading text files in the ANSI code page, UTF-8 and UTF-16, against files
// made with iconv (tests/data/make-text-fixtures.sh).

#include <gtest/gtest.h>

#include "DataFileSupport.h"
#include "common/files/TextFileReader.h"
#include "platform/base/files/File.h"

namespace {

using cmnCommonFuncs::PageCode;
using Lines = std::vector<CString>;

CString Fixture(const std::string& name) { return datatest::Wide(datatest::DataFile(name)); }

struct FileCase {
    const char* file;
    PageCode page;
    Lines lines;
};

TEST(TextFileReaderTest, ReadFileDetectsTheEncodingByItsMark) {
    const FileCase cases[] = {
        {"utf8-bom-crlf.txt", cmnCommonFuncs::PageCodeUtf8, {L"a\r", L"b"}},
        {"ansi-crlf.txt", cmnCommonFuncs::PageCodeAnsi, {L"a", L"b"}},
        {"ansi-cyrillic.txt", cmnCommonFuncs::PageCodeAnsi, {L"Труба отопления", L"Опора"}},
        {"utf8-bom-cyrillic.txt", cmnCommonFuncs::PageCodeUtf8, {L"Труба\r", L"Опора"}},
        {"utf16le-bom.txt", cmnCommonFuncs::PageCodeUtf16, {L"Труба отопления", L"Опора"}},
        {"utf16be-bom.txt", cmnCommonFuncs::PageCodeUtf16, {L"Труба отопления", L"Опора"}},
        {"utf16le-pair.txt", cmnCommonFuncs::PageCodeUtf16, {L"a\r", L"\U0001F600"}},
        // Without a mark UTF-8 is taken for the ANSI code page.
        {"utf8-nobom.txt", cmnCommonFuncs::PageCodeAnsi, {L"РўСЂСѓР±Р°"}},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(cmnCommonFuncs::getCodePage(Fixture(c.file)), c.page);
        Lines lines;
        EXPECT_TRUE(cmnCommonFuncs::readFile(Fixture(c.file), lines));
        EXPECT_EQ(lines, c.lines);
    }
}

TEST(TextFileReaderTest, Utf16WithoutMarkIsReadBigEndian) {
    Lines lines;
    EXPECT_TRUE(cmnCommonFuncs::readUtf16File(Fixture("utf16be-nobom.txt"), lines));
    EXPECT_EQ(lines, (Lines{L"Труба отопления", L"Опора"}));
}

TEST(TextFileReaderTest, InvalidBytesEndTheReadingAndAreReported) {
    for (const char* file : {"utf8-invalid.txt", "utf16le-lone-surrogate.txt"}) {
        SCOPED_TRACE(file);
        Lines lines{L"earlier"};
        EXPECT_FALSE(cmnCommonFuncs::readFile(Fixture(file), lines));
        EXPECT_EQ(lines, (Lines{L"earlier", L"first"})) << "the lines before the bad one stay";
    }
}

TEST(TextFileReaderTest, LineEndsAndAppending) {
    datatest::TempFolder folder;
    struct Case {
        std::string bytes;
        Lines start;
        bool result;
        Lines lines;
    };
    const Case cases[] = {
        {"", {}, false, {}},
        {"\n", {}, true, {L""}},
        {"a\nb", {}, true, {L"a", L"b"}},
        {"a\nb\n", {}, true, {L"a", L"b"}},
        {"a\r", {}, true, {L"a\r"}},
        {"", {L"1", L"2", L"3"}, true, {L"1", L"2", L"3"}},
        {"x\n", {L"1", L"2", L"3"}, true, {L"1", L"2", L"3", L"x"}},
        {"\xef\xbb\xbf", {}, false, {}},
        {"\xff", {}, true, {L"я"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        datatest::WriteBytes(folder / "file.txt", c.bytes);
        Lines lines = c.start;
        EXPECT_EQ(cmnCommonFuncs::readFile(datatest::Wide(folder / "file.txt"), lines), c.result);
        EXPECT_EQ(lines, c.lines);
    }
}

TEST(TextFileReaderTest, MissingAndLockedFiles) {
    datatest::TempFolder folder;
    const CString missing = datatest::Wide(folder / "missing.txt");
    Lines lines{L"kept"};
    EXPECT_EQ(cmnCommonFuncs::getCodePage(missing), cmnCommonFuncs::PageCodeAnsi);
    EXPECT_FALSE(cmnCommonFuncs::readFile(missing, lines));
    EXPECT_FALSE(cmnCommonFuncs::readUtf8File(missing, lines));
    EXPECT_FALSE(cmnCommonFuncs::readUtf16File(missing, lines));
    EXPECT_EQ(lines, Lines{L"kept"});

    const std::filesystem::path locked = folder / "locked.txt";
    datatest::WriteBytes(locked, std::string("\xff\xfe"
                                             "a\0",
                                             4));
    CFile writer(datatest::Wide(locked), CFile::modeWrite | CFile::shareDenyNone);
    EXPECT_EQ(cmnCommonFuncs::getCodePage(datatest::Wide(locked)), cmnCommonFuncs::PageCodeAnsi);
    Lines read;
    EXPECT_TRUE(cmnCommonFuncs::readUtf16File(datatest::Wide(locked), read))
        << "the readers deny nobody";
    EXPECT_EQ(read, Lines{L"a"});
}

}  // namespace
