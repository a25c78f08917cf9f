/*
 * Checks how CStdioFile turns text into bytes and back in text and binary mode. Store and Stored
 * handle the raw bytes of log.txt with plain streams, so each direction is checked apart from the
 * other. A writing CStdioFile is closed, by Close or by the end of its scope, before the bytes are
 * read back.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/base/files/StdioFile.h"
#include "platform/base/tests/FileTestSupport.h"

namespace {

class StdioFileTest : public ::testing::Test {
protected:
    std::wstring Path() const { return folder.Wide("log.txt", L'\\'); }

    std::string Stored() const {
        std::ifstream in(folder.Path() / "log.txt", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    void Store(const std::string& bytes) const {
        std::ofstream(folder.Path() / "log.txt", std::ios::binary) << bytes;
    }

    std::vector<std::wstring> Lines(UINT flags) const {
        CStdioFile file(Path().c_str(), CFile::modeRead | flags);
        std::vector<std::wstring> lines;
        CString line;
        while (file.ReadString(line)) lines.push_back(line.str());
        return lines;
    }

    filetest::TempFolder folder;
};

// Text goes out as Windows-1251 bytes, with `\n` turned into CR LF and a lone `\r` kept, so
// `!\n\r` ends as `!\r\n\r`. U+4E00 has no such byte and becomes `?`.
TEST_F(StdioFileTest, TextModeWritesAnsiWithCrLf) {
    CStdioFile file(Path().c_str(), CFile::modeCreate | CFile::modeWrite);
    file.WriteString(L"Калорис запущена!\n\r");
    file.WriteString(L"x\u4E00y");
    file.Close();
    EXPECT_EQ(Stored(), "\xCA\xE0\xEB\xEE\xF0\xE8\xF1 \xE7\xE0\xEF\xF3\xF9\xE5\xED\xE0!\r\n\rx?y");
}

// A `\r` is dropped only before `\n`; alone it stays in the line. Text without a closing `\n`
// still counts as a line, and flags of 0 mean text mode.
TEST_F(StdioFileTest, TextModeReadsLinesWithoutTheirEnds) {
    Store("first\r\n\xCF\xF0\xE8\xE2\xE5\xF2\nlone\rcr\r\n\r\nlast");
    const std::vector<std::wstring> expected = {L"first", L"Привет", L"lone\rcr", L"", L"last"};
    EXPECT_EQ(Lines(CFile::typeText), expected);
    EXPECT_EQ(Lines(0), expected);
}

TEST_F(StdioFileTest, BinaryModeKeepsUtf16UnitsAndCarriageReturns) {
    {
        CStdioFile file(Path().c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
        file.WriteString(L"Да\r\nok");
    }
    // Six UTF-16 units make 12 bytes, low byte first: U+0414 is 14 04. The length is given because
    // the bytes contain zeros.
    EXPECT_EQ(Stored(), std::string("\x14\x04\x30\x04\r\0\n\0o\0k\0", 12));
    EXPECT_EQ(Lines(CFile::typeBinary), (std::vector<std::wstring>{L"Да\r", L"ok"}));
}

// Four places hold three characters and the terminator, so `abcdef\n` comes as `abc`, `def` and
// `\n`. At the end the call gives null and empties the buffer.
TEST_F(StdioFileTest, BoundedReadKeepsTheLineEnd) {
    Store("abcdef\nz");
    CStdioFile file(Path().c_str(), CFile::modeRead);
    wchar_t buffer[4];
    const std::vector<std::wstring> expected = {L"abc", L"def", L"\n", L"z"};
    for (const auto& piece : expected) {
        ASSERT_EQ(file.ReadString(buffer, 4), buffer);
        EXPECT_EQ(std::wstring(buffer), piece);
    }
    EXPECT_EQ(file.ReadString(buffer, 4), nullptr);
    EXPECT_EQ(std::wstring(buffer), L"");
}

// The position counts the bytes handed out, not those read ahead: `one\r\n` gives 5. TWO then
// covers bytes 5 to 7, leaving only the line end to read. The file has 17 bytes, so 7 back from
// the end is 10, where `three` begins.
TEST_F(StdioFileTest, PositionFollowsWhatWasRead) {
    Store("one\r\ntwo\r\nthree\r\n");
    CStdioFile file(Path().c_str(), CFile::modeReadWrite);
    CString line;
    ASSERT_TRUE(file.ReadString(line));
    EXPECT_EQ(file.GetPosition(), 5u);
    file.WriteString(L"TWO");
    ASSERT_TRUE(file.ReadString(line));
    EXPECT_EQ(line, L"");
    EXPECT_EQ(file.Seek(-7, CFile::end), 10u);
    ASSERT_TRUE(file.ReadString(line));
    EXPECT_EQ(line, L"three");
    EXPECT_FALSE(file.ReadString(line));
    file.Close();
    EXPECT_EQ(Stored(), "one\r\nTWO\r\nthree\r\n");
}

TEST_F(StdioFileTest, EmptyFileHasNoLines) {
    Store("");
    EXPECT_TRUE(Lines(0).empty());
}

}  // namespace
