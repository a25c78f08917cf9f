/*
 * Checks the way from the bytes of a mark file to points: the file is read into decoded lines, a
 * separator index is turned into a character, and the two together become points or a preview
 * text. Tables of literal cases pin down single rules, and a run of random files compares the
 * points with a Python script's reading of the same files. Numbers too large for a double must
 * also be reported on the command line.
 */
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/ed/CommandLine.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/TempFolder.h"
#include "plinth/tests/OracleSupport.h"
#include "terrain/import/MarkFile.h"

namespace {

// Goes through a real file so that reading and decoding take part. EXPECT_TRUE is used because the
// ASSERT forms need a function returning void.
std::vector<CString> Lines(const std::string& bytes) {
    kest::testing::TempFolder folder;
    kest::testing::WriteBytes(folder / "marks.txt", bytes);
    std::vector<CString> lines;
    EXPECT_TRUE(dtm::ReadMarkFileLines((folder / "marks.txt").wstring(), lines));
    return lines;
}

struct PointsCase {
    const char* name;
    std::string bytes;
    // An index for MarkFileSeparator: 0 tab, 1 blank, 2 semicolon, 3 comma; the cases expect a tab
    // for 9.
    int separator;
    bool header;
    std::vector<AcGePoint3d> points;
};

TEST(MarkFile, PointsOfEveryLineOfThreeFields) {
    const std::string longLine = std::string(300, ' ') + "7 8 9";
    // Splitting 10,5;20,25;3 at commas gives 10, 5;20 and 25;3, of which the leading numbers 10, 5
    // and 25 count. With the header box on, the first line that is not blank is passed over,
    // unless it is the sole line; a one-field header thus costs no point. A number that overflows,
    // such as 1e400, drops its whole line but not the lines around it.
    const std::vector<PointsCase> cases = {
        {"tabs, CR LF", "1\t2\t3\r\n4\t5\t6\r\n", 0, false, {{1, 2, 3}, {4, 5, 6}}},
        {"empty fields dropped", "1;;3;4\n", 2, false, {{1, 3, 4}}},
        {"blanks in a run", "1   2  3\n", 1, false, {{1, 2, 3}}},
        {"decimal commas", "10,5;20,25;3\n", 2, false, {{10.5, 20.25, 3}}},
        {"comma as separator", "10,5;20,25;3\n", 3, false, {{10, 5, 25}}},
        {"trailing text", "12.5m 7 1.2x\n", 1, false, {{12.5, 7, 1.2}}},
        {"header of three fields", "X;Y;Z\n1;2;3\n4;5;6\n", 2, true, {{1, 2, 3}, {4, 5, 6}}},
        {"header of one field keeps the first point",
         "Съёмка\n1;2;3\n4;5;6\n",
         2,
         true,
         {{1, 2, 3}, {4, 5, 6}}},
        {"one line stays with the header box", "1;2;3\n", 2, true, {{1, 2, 3}}},
        {"a long line is read whole and the rest too",
         longLine + "\n1 2 3\n",
         1,
         false,
         {{7, 8, 9}, {1, 2, 3}}},
        {"unknown separator is tab", "1\t2\t3\n", 9, false, {{1, 2, 3}}},
        {"short lines give no point", "1;2\n\n", 2, false, {}},
        {"the header after blank lines",
         "\n \t\nX;Y;Z\n1;2;3\n4;5;6\n",
         2,
         true,
         {{1, 2, 3}, {4, 5, 6}}},
        {"numbers beyond the reals", "1;2;1e400\n4;5;6\n-1e309;8;9\n", 2, false, {{4, 5, 6}}},
    };
    for (const PointsCase& c : cases) {
        SCOPED_TRACE(c.name);
        const AcArray<AcGePoint3d> points =
            dtm::MarkFilePoints(Lines(c.bytes), dtm::MarkFileSeparator(c.separator), c.header);
        ASSERT_EQ(points.length(), static_cast<int>(c.points.size()));
        for (int i = 0; i < points.length(); ++i) EXPECT_EQ(points[i], c.points[i]) << i;
    }
}

TEST(MarkFile, PreviewColumnsAsGoldenText) {
    const std::vector<CString> lines = Lines("1;2;3\nabcdefghijklmnopq;2\nодно поле\n");
    EXPECT_EQ(dtm::MarkFilePreview(lines, L';'),
              CString(L"           1 |            2 |            3\r\n"
                      L"abcdefghijkl |            2\r\n"
                      L"одно поле\r\n"
                      L"\r\n"));
}

TEST(MarkFile, CyrillicBytesAsUtf8OrWindows1251) {
    EXPECT_EQ(Lines("\xd0\x9d;1;2;3")[0], CString(L"Н;1;2;3"));
    // CD followed by a semicolon is not valid UTF-8, so this line must be read as Windows-1251,
    // where CD is the same letter Н.
    EXPECT_EQ(Lines("\xcd;1;2;3")[0], CString(L"Н;1;2;3"));
}

// Files of random fields, separators, line ends, header lines and code pages.
TEST(MarkFile, PointsAgreeWithPythonsReadingOfTheRules) {
    kest::testing::TempFolder folder;
    // The seed is fixed and the standard defines the sequence of mt19937, so each run writes the
    // same files.
    std::mt19937 random(112);
    const std::vector<std::string> pieces = {"1",    "-2,5", "3.75", "+4e1", "12,5 м", "",     "Х",
                                             "\xcd", "abc",  "0.5x", "-",    "7",      "1e400"};
    std::ostringstream json;
    json << "[";
    for (int f = 0; f < 60; ++f) {
        // Separators repeat after four files and the header box after three, so over 60 files each
        // separator gets 5 with the box on and 10 without.
        const int index = f % 4;
        const char separator = "\t ;,"[index];
        std::string bytes;
        const int lines = 1 + static_cast<int>(random() % 6);
        for (int l = 0; l < lines; ++l) {
            const int fields = static_cast<int>(random() % 6);
            for (int k = 0; k < fields; ++k) {
                bytes += pieces[random() % pieces.size()];
                // One or two separators follow each field, the last included, so empty fields and
                // trailing separators occur.
                bytes += std::string(1 + random() % 2, separator);
            }
            bytes += random() % 2 ? "\r\n" : "\n";
        }
        const auto file = folder / ("marks" + std::to_string(f) + ".txt");
        kest::testing::WriteBytes(file, bytes);
        std::vector<CString> read;
        ASSERT_TRUE(dtm::ReadMarkFileLines(file.wstring(), read));
        const bool header = f % 3 == 0;
        const AcArray<AcGePoint3d> points =
            dtm::MarkFilePoints(read, dtm::MarkFileSeparator(index), header);
        // 17 significant digits carry a double through text unchanged.
        json.precision(17);
        json << (f ? "," : "") << "{\"file\":\"" << file.string() << "\",\"separator\":\""
             << (separator == '\t' ? std::string("\\t") : std::string(1, separator))
             << "\",\"header\":" << (header ? "true" : "false") << ",\"points\":[";
        for (int i = 0; i < points.length(); ++i)
            json << (i ? "," : "") << "[" << points[i].x << "," << points[i].y << "," << points[i].z
                 << "]";
        json << "]}";
    }
    json << "]";
    // The JSON holds the files' paths, not their contents, so the script has to run while the
    // folder is still in scope.
    plinthtest::ExpectScriptAgrees("markfile_oracle.py", json.str());
}

TEST(MarkFile, ANumberBeyondTheRealsIsNamedOnTheCommandLine) {
    platform::ed::clearCommandLine();
    EXPECT_EQ(dtm::MarkFilePoints(Lines("1;2;3\n4;5;1e400\n"), L';', false).length(), 1);
    EXPECT_NE(platform::ed::commandLineText().find(L"1e400"), std::wstring::npos);
}

TEST(MarkFile, AMissingFileCannotBeRead) {
    std::vector<CString> lines;
    EXPECT_FALSE(dtm::ReadMarkFileLines(L"/nonexistent/marks.txt", lines));
}

}  // namespace
