#include <gtest/gtest.h>
#include <time.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/base/files/FileAttributes.h"
#include "platform/base/strings/Utf8.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/ScopedEnv.h"
#include "platform/testing/TempFolder.h"
#include "project/model/ProjectTexts.h"
#include "project/ui/properties/DiskTexts.h"

namespace {

using kest::project::FolderContent;

constexpr const char* kZone = "CET-1CEST,M3.5.0,M10.5.0/3";

CString Wide(const std::filesystem::path& path) {
    return platform::Utf8ToWide(path.string()).c_str();
}

std::string Narrow(const CString& text) {
    return platform::WideToUtf8(static_cast<const wchar_t*>(text));
}

TEST(SizeText, EachUnitFromItsWholeLimit) {
    struct Case {
        std::uint64_t bytes;
        const char* russian;
    };
    const Case cases[] = {
        {0, "0.00 байт (0 байт)"},
        {1023, "1023.00 байт (1023 байт)"},
        {1024, "1.00 кб (1024 байт)"},
        {1536, "1.50 кб (1536 байт)"},
        {1ull << 20, "1.00 Мб (1048576 байт)"},
        {(1ull << 30) - 1, "1024.00 Мб (1073741823 байт)"},
        {1ull << 30, "1.00 Гб (1073741824 байт)"},
        {3ull << 30, "3.00 Гб (3221225472 байт)"},
        {5ull << 40, "5120.00 Гб (5497558138880 байт)"},
    };
    for (const Case& c : cases) EXPECT_EQ(Narrow(kest::project::SizeText(c.bytes)), c.russian);
    kest::project::InitLanguageUI(languagePack::Localization::English);
    EXPECT_EQ(Narrow(kest::project::SizeText(1536)), "1.50 Kb (1536 byte)");
    kest::project::InitLanguageUI(languagePack::Localization::Russian);
}

TEST(AttributeText, WordsInTheirOrderJoinedByComma) {
    EXPECT_EQ(Narrow(kest::project::AttributeText(0)), "");
    EXPECT_EQ(Narrow(kest::project::AttributeText(FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY)),
              "только-чтение, скрытый");
    EXPECT_EQ(Narrow(kest::project::AttributeText(kest::project::kFileAttributeCompressed |
                                                  FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_SYSTEM |
                                                  FILE_ATTRIBUTE_DIRECTORY)),
              "системный, архивный, сжатый");
    EXPECT_EQ(Narrow(kest::project::AttributeText(INVALID_FILE_ATTRIBUTES)), "");
}

TEST(FileTimeText, AgreesWithPythonsLocalTimeUnderAFixedZone) {
    // A rule of its own, with summer time, so that no zone files are needed.
    const kest::testing::ScopedEnv zone("TZ", kZone);
    ::tzset();
    const std::int64_t times[] = {0, 86399, 1700000000, 1719792000, 4102444800};
    std::string expected;
    for (const std::int64_t t : times)
        expected += Narrow(kest::project::FileTimeText(platform::FileTimeFromUnix(t, 0))) + "\n";
    const auto result = kest::testing::RunProgram(
        {"/usr/bin/env", std::string("TZ=") + kZone, "LC_ALL=C", "/usr/bin/python3", "-c",
         "import sys, time\n"
         "for t in sys.argv[1:]: print(time.strftime('%x %X', time.localtime(int(t))))",
         "0", "86399", "1700000000", "1719792000", "4102444800"});
    ::tzset();
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_EQ(expected, result.output);
}

TEST(FileTimeText, ATimeBefore1900ShowsTheTimeZero) {
    const kest::testing::ScopedEnv zone("TZ", "UTC");
    ::tzset();
    EXPECT_EQ(Narrow(kest::project::FileTimeText(FILETIME{0, 0})), "01/01/70 00:00:00");
    ::tzset();
}

class FolderCount : public testing::Test {
protected:
    // What Python's os.walk counts below the folder, links to folders not followed.
    std::string walk(const std::filesystem::path& root) {
        const auto result =
            kest::testing::RunProgram({"/usr/bin/python3", "-c",
                                       "import os, sys\n"
                                       "files = folders = 0\n"
                                       "for _, dirs, names in os.walk(sys.argv[1]):\n"
                                       "    folders += len(dirs); files += len(names)\n"
                                       "print(files, folders)",
                                       root.string()});
        EXPECT_EQ(result.exitCode, 0) << result.errors;
        return result.output;
    }

    std::string count(const std::filesystem::path& root) {
        FolderContent content;
        EXPECT_TRUE(kest::project::CountFolderContent(Wide(root), content));
        return std::to_string(content.files) + " " + std::to_string(content.folders) + "\n";
    }

    kest::testing::TempFolder folder;
};

TEST_F(FolderCount, AnEmptyFolderHoldsNothing) {
    FolderContent content;
    ASSERT_TRUE(kest::project::CountFolderContent(Wide(folder.Path()), content));
    EXPECT_EQ(content.files, 0);
    EXPECT_EQ(content.folders, 0);
    EXPECT_EQ(content.size, 0u);
    EXPECT_FALSE(content.created.IsEmpty());
}

TEST_F(FolderCount, HiddenEntriesAndALinkLoopCountAsOsWalkCountsThem) {
    const auto root = folder.Path();
    kest::testing::WriteBytes(root / "a.dwg", "12345");
    kest::testing::WriteBytes(root / ".hidden", "1");
    std::filesystem::create_directories(root / "sub" / "deeper");
    kest::testing::WriteBytes(root / "sub" / "b.txt", "123");
    kest::testing::WriteBytes(root / "sub" / "deeper" / "c.txt", "1");
    std::filesystem::create_directory(root / ".secret");
    kest::testing::WriteBytes(root / ".secret" / "d", "");
    ASSERT_TRUE(SetFileAttributesW(Wide(root / "a.dwg"), FILE_ATTRIBUTE_HIDDEN));
    // A link back to the top would be counted without end if it were followed.
    std::filesystem::create_directory_symlink(root, root / "sub" / "loop");

    EXPECT_EQ(count(root), walk(root));
    FolderContent content;
    ASSERT_TRUE(kest::project::CountFolderContent(Wide(root), content));
    EXPECT_EQ(content.size, 10u);
}

TEST_F(FolderCount, TwoFilesAndASubfolderOfThree) {
    const auto root = folder.Path();
    kest::testing::WriteBytes(root / "1", "");
    kest::testing::WriteBytes(root / "2", "");
    std::filesystem::create_directory(root / "s");
    for (const char* name : {"3", "4", "5"}) kest::testing::WriteBytes(root / "s" / name, "");
    EXPECT_EQ(count(root), "5 1\n");
}

TEST_F(FolderCount, AMissingFolderCannotBeCounted) {
    FolderContent content;
    EXPECT_FALSE(kest::project::CountFolderContent(Wide(folder.Path() / "missing"), content));
}

}  // namespace
