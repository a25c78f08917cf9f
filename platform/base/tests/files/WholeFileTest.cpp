// Whole-file replacing: the old file survives a failed write, and devices are never renamed
// over.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "platform/base/files/WholeFile.h"
#include "platform/testing/TempFolder.h"

namespace platform {
namespace {

bool isCharacterDevice(const char* path) {
    struct stat status {};
    return stat(path, &status) == 0 && S_ISCHR(status.st_mode);
}

TEST(WholeFile, ReplacedFileReadsBackAndKeepsItsModeWithNoTemporaryLeft) {
    const kest::testing::TempFolder folder;
    const std::string path = (folder / "data.bin").string();
    std::wstring error;
    ASSERT_TRUE(ReplaceFile(path, std::string("old\0bytes", 9), error));
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    ASSERT_TRUE(ReplaceFile(path, "new", error));
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(path, bytes, error));
    EXPECT_EQ(bytes, "new");
    struct stat status {};
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST(WholeFile, DevicesAreWrittenInPlace) {
    std::wstring error;
    EXPECT_TRUE(ReplaceFile("/dev/null", "anything", error));
    EXPECT_TRUE(isCharacterDevice("/dev/null"));
    EXPECT_FALSE(ReplaceFile("/dev/full", "anything", error));
    EXPECT_NE(error.find(L"/dev/full"), std::wstring::npos);
    EXPECT_TRUE(isCharacterDevice("/dev/full"));
}

TEST(WholeFile, PathsThatNameNoFileAreRefused) {
    const kest::testing::TempFolder folder;
    std::wstring error;
    EXPECT_FALSE(ReplaceFile("", "x", error));
    EXPECT_FALSE(ReplaceFile(folder.Path().string() + "/", "x", error));
    EXPECT_FALSE(ReplaceFile((folder / "missing/data.bin").string(), "x", error));
    std::string bytes;
    EXPECT_FALSE(ReadWholeFile((folder / "absent").string(), bytes, error));
    EXPECT_NE(error.find(L"absent"), std::wstring::npos);
}

}  // namespace
}  // namespace platform
