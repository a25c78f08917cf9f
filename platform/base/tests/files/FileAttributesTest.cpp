/*
 * Checks the Win32 file attribute calls against real files and folders. Attributes are set and
 * read back through the API, while the tests also look at the same entries through stat and
 * std::filesystem, to see that read-only is a matter of permissions and that the other attributes
 * follow a renamed file. Size and times are checked through the extended call. Each test gets its
 * own folder with one file and one subfolder.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "platform/base/files/FileAttributes.h"
#include "platform/base/files/FileTimes.h"
#include "platform/base/system/SystemTime.h"
#include "platform/base/tests/FileTestSupport.h"

namespace {

namespace fs = std::filesystem;

class FileAttributesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Five bytes, the size that the extended data must report.
        std::ofstream(folder.Path() / "plain.txt") << "12345";
        fs::create_directory(folder.Path() / "sub");
    }
    std::wstring Path(const std::string& name) const { return folder.Wide(name, L'\\'); }

    filetest::TempFolder folder;
};

TEST_F(FileAttributesTest, FilesAndFoldersReadAsWin32Reports) {
    // FILE_ATTRIBUTE_NORMAL stands for having no other attribute, so it appears alone.
    EXPECT_EQ(GetFileAttributesW(Path("plain.txt").c_str()), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(GetFileAttributesW(Path("sub").c_str()), FILE_ATTRIBUTE_DIRECTORY);
    EXPECT_EQ(GetFileAttributesW(Path("sub\\").c_str()), FILE_ATTRIBUTE_DIRECTORY);

    // A missing last name gives ERROR_FILE_NOT_FOUND. A missing folder before it gives
    // ERROR_PATH_NOT_FOUND, and so does a plain file standing where a folder is needed.
    const struct {
        const char* name;
        DWORD error;
    } missing[] = {{"absent.txt", ERROR_FILE_NOT_FOUND},
                   {"nowhere/absent.txt", ERROR_PATH_NOT_FOUND},
                   {"plain.txt/inside", ERROR_PATH_NOT_FOUND}};
    for (const auto& c : missing) {
        EXPECT_EQ(GetFileAttributesW(Path(c.name).c_str()), INVALID_FILE_ATTRIBUTES) << c.name;
        EXPECT_EQ(GetLastError(), c.error) << c.name;
    }
}

TEST_F(FileAttributesTest, KeptAttributesStayWithTheEntry) {
    const std::wstring file = Path("plain.txt");
    // FILE_ATTRIBUTE_NORMAL beside other attributes and the bit 0x100 are accepted but not kept:
    // reading back gives hidden and system alone.
    ASSERT_TRUE(SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                                     FILE_ATTRIBUTE_NORMAL | 0x100));
    EXPECT_EQ(GetFileAttributesW(file.c_str()), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);

    // Renamed without the Win32 calls, so the attributes must be stored with the entry and not
    // under its path.
    fs::rename(folder.Path() / "plain.txt", folder.Path() / "moved.txt");
    EXPECT_EQ(GetFileAttributesW(Path("moved.txt").c_str()),
              FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);

    ASSERT_TRUE(SetFileAttributesW(Path("sub").c_str(), FILE_ATTRIBUTE_HIDDEN));
    EXPECT_EQ(GetFileAttributesW(Path("sub").c_str()),
              FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN);
    // FILE_ATTRIBUTE_NORMAL clears what was set. The directory bit remains, because it comes from
    // the kind of entry and not from the stored attributes.
    ASSERT_TRUE(SetFileAttributesW(Path("sub").c_str(), FILE_ATTRIBUTE_NORMAL));
    EXPECT_EQ(GetFileAttributesW(Path("sub").c_str()), FILE_ATTRIBUTE_DIRECTORY);
}

TEST_F(FileAttributesTest, ReadOnlyIsTheWritePermissionOfAFile) {
    const std::wstring file = Path("plain.txt");
    ASSERT_TRUE(SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN));
    struct stat info {};
    ASSERT_EQ(::stat((folder.Path() / "plain.txt").c_str(), &info), 0);
    // The mask 0222 covers the write bits of owner, group and others; read-only must clear all
    // three.
    EXPECT_EQ(info.st_mode & 0222, 0u);
    EXPECT_EQ(GetFileAttributesW(file.c_str()), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN);

    // Setting replaces the whole set: without FILE_ATTRIBUTE_READONLY the owner may write again,
    // and the hidden attribute from before is gone.
    ASSERT_TRUE(SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_ARCHIVE));
    ASSERT_EQ(::stat((folder.Path() / "plain.txt").c_str(), &info), 0);
    EXPECT_NE(info.st_mode & S_IWUSR, 0u);
    EXPECT_EQ(GetFileAttributesW(file.c_str()), FILE_ATTRIBUTE_ARCHIVE);

    EXPECT_FALSE(SetFileAttributesW(Path("absent").c_str(), FILE_ATTRIBUTE_HIDDEN));
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
}

TEST_F(FileAttributesTest, ExtendedDataGivesSizeAndTimes) {
    const auto written = fs::file_time_type::clock::now() - std::chrono::hours(50);
    fs::last_write_time(folder.Path() / "plain.txt", written);
    WIN32_FILE_ATTRIBUTE_DATA data{};
    ASSERT_TRUE(GetFileAttributesExW(Path("plain.txt").c_str(), GetFileExInfoStandard, &data));
    EXPECT_EQ(data.dwFileAttributes, FILE_ATTRIBUTE_NORMAL);
    // The size comes in two 32-bit halves; five bytes fit in the low one and leave the high one 0.
    EXPECT_EQ(data.nFileSizeLow, 5u);
    EXPECT_EQ(data.nFileSizeHigh, 0u);

    // Taken after the file's time was set, so the unsigned subtraction below does not wrap around.
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    // Fifty hours of 100-nanosecond ticks, give or take the test's own run.
    const std::uint64_t age = platform::Ticks(now) - platform::Ticks(data.ftLastWriteTime);
    // An hour is 3600 seconds of 10,000,000 ticks, 36,000,000,000 in all. The tolerance of 0.1 is
    // six minutes.
    EXPECT_NEAR(static_cast<double>(age) / 36'000'000'000.0, 50.0, 0.1);
    // Only an upper bound is checked: the creation time must not lie in the future.
    EXPECT_LE(platform::Ticks(data.ftCreationTime), platform::Ticks(now));

    EXPECT_FALSE(GetFileAttributesExW(Path("absent").c_str(), GetFileExInfoStandard, &data));
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
}

}  // namespace
