/*
 * Writes logs through the wl functions into a temporary folder and compares what lies on disk, cut
 * into entries by LogEntries. The other tests take the log away, as a file that would not open, a
 * null pointer or a disk with no room, and expect the writes to return quietly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing/FileBytes.h"
#include "platform/testing/FileSizeLimit.h"
#include "platform/testing/TempFolder.h"
#include "warmline/shell/LogFile.h"
#include "warmline/tests/ComesBack.h"
#include "warmline/tests/LogEntries.h"

namespace {

class LogFile : public ::testing::Test {
protected:
    std::wstring Path() const { return folder.Wide("Warmline.log"); }
    std::string Bytes() const { return kest::testing::ReadBytes(folder / "Warmline.log"); }

    kest::testing::TempFolder folder;
};

TEST_F(LogFile, OpensWithTimeAndStartAndClosesWithTimeAndStop) {
    kest::testing::WriteBytes(folder / "Warmline.log", "an older session\n");
    CStdioFile file;
    ASSERT_TRUE(wl::OpenLog(&file, Path().c_str()));
    wl::WriteLog(&file, L"Thread count: ", 8);
    wl::WriteLog(&file, L"Ratio ", 0.5);
    // A part gets no entry end, so the pieces run together until the empty WriteLog below closes
    // the entry: "Pieces ", 3 and 1.250000 read as "Pieces 31.250000".
    wl::WriteLogPart(&file, L"Pieces ");
    wl::WriteLogPart(&file, 3);
    wl::WriteLogPart(&file, 1.25);
    wl::WriteLog(&file, L"");
    wl::CloseLog(&file);
    const std::vector<std::string> entries = warmlinetest::LogEntries(Bytes());
    // Two entries from opening, three written here and two from closing; the check is fatal
    // because the indexes below go up to 6.
    ASSERT_EQ(entries.size(), 7u);
    EXPECT_FALSE(entries[0].empty());
    EXPECT_EQ(entries[1], "Калорис запущена!");
    EXPECT_EQ(entries[2], "Thread count: 8");
    EXPECT_EQ(entries[3], "Ratio 0.500000");
    EXPECT_EQ(entries[4], "Pieces 31.250000");
    EXPECT_FALSE(entries[5].empty());
    EXPECT_EQ(entries[6], "Калорис закрыта!");
}

TEST_F(LogFile, WritesToAFileNotOpenDoNothing) {
    CStdioFile file;
    // The folder "missing" was not created, so the open fails and the same unopened file goes
    // through the calls below.
    EXPECT_FALSE(wl::OpenLog(&file, folder.Wide("missing/Warmline.log").c_str()));
    wl::WriteLog(&file, L"lost");
    wl::WriteLogTime(&file);
    wl::CloseLog(&file);
    wl::WriteLog(nullptr, L"lost");
}

TEST_F(LogFile, BeforeStartUpThereIsNoLogAndEveryWriteIsLost) {
    // The lambda reports a failure by returning its text; the empty string means that the calls
    // came back.
    warmlinetest::ExpectComesBack([]() -> std::string {
        wl::SetLogFile(nullptr);
        CStdioFile* log = wl::GetLogFile();
        if (log != nullptr) return "a log is given";
        wl::WriteLog(log, L"lost", 1);
        wl::WriteLogPart(log, 0.5);
        wl::WriteLogTime(log);
        wl::CloseLog(log);
        return "";
    });
}

TEST_F(LogFile, AFullDiskLosesTheEntriesWithoutAnError) {
    CStdioFile file;
    ASSERT_TRUE(wl::OpenLog(&file, Path().c_str()));
    {
        // The limit lasts only for this block, so the result is read after it is lifted. One entry
        // takes 64 CP1251 bytes and 3 for its end, so 1000 of them need 67000 bytes and overrun
        // 4096 early.
        kest::testing::FileSizeLimit limit(4096);
        for (int i = 0; i < 1000; ++i)
            EXPECT_NO_THROW(wl::WriteLog(&file, std::wstring(64, L'ж').c_str()));
        EXPECT_NO_THROW(wl::CloseLog(&file));
    }
    EXPECT_LE(Bytes().size(), 4096u);
}

}  // namespace
