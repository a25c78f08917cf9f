/*
 * Checks CopyFileW: what a copy carries over, which Win32 code each refusal gives, and that no
 * stray files remain. Each test starts with the same three entries, source.bin, target.bin and a
 * subfolder. Counting the entries afterwards shows whether a temporary copy or a half-made target
 * was left behind. Open handles with limited sharing play the part of other users of a file.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/base/files/CopyFile.h"
#include "platform/base/files/FileAttributes.h"
#include "platform/base/tests/FileTestSupport.h"

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, so an empty result alone does not prove
// that the file exists.
std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class CopyFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The length 5 is given because the text holds a null, at which a plain literal would end.
        // The CR LF pair would show any translation of line ends.
        std::ofstream(folder.Path() / "source.bin", std::ios::binary) << std::string("a\0b\r\n", 5);
        std::ofstream(folder.Path() / "target.bin") << "older";
        fs::create_directory(folder.Path() / "folder");
    }
    std::wstring Path(const std::string& name) const { return folder.Wide(name, L'\\'); }
    // Nothing but the files the test made: no temporary copy is left behind.
    std::size_t EntryCount() const {
        // Hidden dot names are counted too, such as the temporary copies beside a target.
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder.Path()), {}));
    }

    filetest::TempFolder folder;
};

TEST_F(CopyFileTest, CopyTakesBytesTimeAndAttributes) {
    const fs::path source = folder.Path() / "source.bin";
    // A day in the past, so the copy can match this time only if it was carried over, not because
    // the copy was just made.
    const auto written = fs::last_write_time(source) - std::chrono::hours(24);
    fs::last_write_time(source, written);
    ::chmod(source.c_str(), 0640);
    ASSERT_TRUE(SetFileAttributesW(Path("source.bin").c_str(), FILE_ATTRIBUTE_HIDDEN));

    ASSERT_TRUE(CopyFileW(Path("source.bin").c_str(), Path("copy.bin").c_str(), TRUE));
    EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
    const fs::path copy = folder.Path() / "copy.bin";
    EXPECT_EQ(Contents(copy), std::string("a\0b\r\n", 5));
    EXPECT_EQ(fs::last_write_time(copy), written);
    EXPECT_EQ(fs::status(copy).permissions(), fs::status(source).permissions());
    EXPECT_EQ(GetFileAttributesW(Path("copy.bin").c_str()), FILE_ATTRIBUTE_HIDDEN);

    // The last argument FALSE allows an existing target to be replaced; the TRUE above would
    // refuse it.
    ASSERT_TRUE(CopyFileW(Path("source.bin").c_str(), Path("target.bin").c_str(), FALSE));
    EXPECT_EQ(Contents(folder.Path() / "target.bin"), std::string("a\0b\r\n", 5));
    // The three entries from SetUp and copy.bin; replacing target.bin adds none.
    EXPECT_EQ(EntryCount(), 4u);
}

// The temporary copy is named for the process, as every temporary file beside a target is,
// so one that a killed copier left behind goes with the next copy to that target.
TEST_F(CopyFileTest, ACopyRemovesWhatAGoneCopierLeftBehind) {
    // For a process id of 4242 the name is .target.bin.4242-0.tmp. The id must belong to a process
    // that has ended, as the file would otherwise look like the work of a copier still running.
    const fs::path leftOver =
        folder.Path() / (".target.bin." + std::to_string(filetest::GoneProcess()) + "-0.tmp");
    std::ofstream(leftOver) << "half";
    ASSERT_TRUE(CopyFileW(Path("source.bin").c_str(), Path("target.bin").c_str(), FALSE));
    EXPECT_FALSE(fs::exists(leftOver));
    EXPECT_EQ(EntryCount(), 3u);
}

TEST_F(CopyFileTest, RefusalsKeepTheTargetAndGiveWin32Codes) {
    // The handle has write access and shares reading only, so a copy onto held.bin has to be
    // refused. It also creates the file, empty.
    const HANDLE held =
        CreateFileW(Path("held.bin").c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ,
                    nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    std::ofstream(folder.Path() / "readonly.bin") << "kept";
    ASSERT_TRUE(SetFileAttributesW(Path("readonly.bin").c_str(), FILE_ATTRIBUTE_READONLY));

    // The rows can share one folder because each must fail and change nothing. A name missing from
    // an existing folder gives ERROR_FILE_NOT_FOUND, a missing folder ERROR_PATH_NOT_FOUND, on
    // either side of the copy. Copying a file onto itself counts as a sharing violation.
    const struct {
        const char* source;
        const char* target;
        BOOL failIfExists;
        DWORD error;
    } cases[] = {
        {"source.bin", "target.bin", TRUE, ERROR_FILE_EXISTS},
        {"source.bin", "held.bin", FALSE, ERROR_SHARING_VIOLATION},
        {"source.bin", "readonly.bin", FALSE, ERROR_ACCESS_DENIED},
        {"source.bin", "folder", FALSE, ERROR_ACCESS_DENIED},
        {"source.bin", "source.bin", FALSE, ERROR_SHARING_VIOLATION},
        {"source.bin", "missing/copy.bin", FALSE, ERROR_PATH_NOT_FOUND},
        {"absent.bin", "copy.bin", FALSE, ERROR_FILE_NOT_FOUND},
        {"missing/absent.bin", "copy.bin", FALSE, ERROR_PATH_NOT_FOUND},
        {"folder", "copy.bin", FALSE, ERROR_ACCESS_DENIED},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(CopyFileW(Path(c.source).c_str(), Path(c.target).c_str(), c.failIfExists))
            << c.source << " to " << c.target;
        EXPECT_EQ(GetLastError(), c.error) << c.source << " to " << c.target;
    }
    EXPECT_EQ(Contents(folder.Path() / "target.bin"), "older");
    EXPECT_EQ(Contents(folder.Path() / "readonly.bin"), "kept");
    EXPECT_EQ(Contents(folder.Path() / "held.bin"), "");
    // Three entries from SetUp plus held.bin and readonly.bin: no row made copy.bin or left a
    // temporary file.
    EXPECT_EQ(EntryCount(), 5u);
    // Closed last, so the hold lasts through all the rows.
    CloseHandle(held);
}

TEST_F(CopyFileTest, SourceHeldWithoutSharingIsRefused) {
    // Share mode 0 denies others even reading, which is what a copy needs from its source.
    const HANDLE held = CreateFileW(Path("source.bin").c_str(), GENERIC_READ, 0, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_FALSE(CopyFileW(Path("source.bin").c_str(), Path("copy.bin").c_str(), FALSE));
    EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION);
    CloseHandle(held);
    // The same call succeeds once the handle is closed, so the hold was the only obstacle.
    EXPECT_TRUE(CopyFileW(Path("source.bin").c_str(), Path("copy.bin").c_str(), FALSE));
}

}  // namespace
