/*
 * Checks how Windows-style paths become POSIX paths on disk. A drive letter stands for a folder,
 * taken from a KEST_DRIVE_ variable or else from the user's data folder, and the tests set these
 * variables for their own scope. Further tests follow such paths through CFile to real files,
 * including names that differ from the disk only in case.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/base/files/DiskPath.h"
#include "platform/base/files/File.h"
#include "platform/base/tests/FileTestSupport.h"

namespace {

using filetest::ScopedEnv;

TEST(DiskPathTest, SeparatorsAndDrivesMapToPosixPaths) {
    ScopedEnv drive("KEST_DRIVE_D", "/mnt/kest-d");
    // Both separators may be mixed and the drive letter may have either case. "D:relative" is
    // taken from the top of the drive's folder, as there is no current folder for each drive.
    const struct {
        const wchar_t* path;
        const char* expected;
    } cases[] = {
        {L"data\\net/pipes.xml", "data/net/pipes.xml"},
        {L"\\tmp\\x", "/tmp/x"},
        {L"/already/posix", "/already/posix"},
        {L"D:\\Проекты\\сеть.xml", "/mnt/kest-d/Проекты/сеть.xml"},
        {L"d:/lower/case", "/mnt/kest-d/lower/case"},
        {L"D:", "/mnt/kest-d"},
        {L"D:relative", "/mnt/kest-d/relative"},
        {L"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::DiskPath(c.path), c.expected) << platform::WideToUtf8(c.path);
    }
}

TEST(DiskPathTest, DriveFolderFallsBackToTheDataHome) {
    // With no folder set for drive E the fallback applies: XDG_DATA_HOME first, then .local/share
    // under HOME.
    ScopedEnv drive("KEST_DRIVE_E", std::nullopt);
    ScopedEnv home("HOME", "/home/tester");
    {
        ScopedEnv data("XDG_DATA_HOME", "/xdg/data");
        EXPECT_EQ(platform::DiskPath(L"E:\\x.txt"), "/xdg/data/kest/drives/E/x.txt");
    }
    {
        ScopedEnv data("XDG_DATA_HOME", std::nullopt);
        // The small letter e still gives the folder E, so both spellings reach the same drive.
        EXPECT_EQ(platform::DriveFolder(L'e'), "/home/tester/.local/share/kest/drives/E");
    }
    {
        // A relative XDG_DATA_HOME is passed over as if it were not set.
        ScopedEnv data("XDG_DATA_HOME", "relative/data");
        EXPECT_EQ(platform::DriveFolder(L'E'), "/home/tester/.local/share/kest/drives/E");
    }
}

TEST(DiskPathTest, AbsolutePathsAreRecognised) {
    EXPECT_TRUE(platform::IsAbsolutePath(L"C:\\x"));
    // A drive alone is enough, with no separator after it.
    EXPECT_TRUE(platform::IsAbsolutePath(L"c:"));
    EXPECT_TRUE(platform::IsAbsolutePath(L"/x"));
    EXPECT_TRUE(platform::IsAbsolutePath(L"\\x"));
    EXPECT_FALSE(platform::IsAbsolutePath(L"x\\y"));
    EXPECT_FALSE(platform::IsAbsolutePath(L""));
}

TEST(DiskPathTest, FilesOnADriveLandInItsFolder) {
    filetest::TempFolder folder;
    ScopedEnv drive("KEST_DRIVE_D", folder.Path().string());
    std::filesystem::create_directory(folder.Path() / "Проект");

    CFile file(L"D:\\Проект\\сеть.txt", CFile::modeCreate | CFile::modeWrite);
    file.Write("net", 3);
    // The file object keeps the path as the caller wrote it; the mapped disk path does not show
    // through.
    EXPECT_EQ(file.GetFilePath(), L"D:\\Проект\\сеть.txt");
    EXPECT_EQ(file.GetFileName(), L"сеть.txt");
    // Closed before the check below reads the file through a separate stream.
    file.Close();

    std::ifstream onDisk(folder.Path() / "Проект" / "сеть.txt");
    std::string content;
    onDisk >> content;
    EXPECT_EQ(content, "net");
}

TEST(DiskPathTest, AComponentMissingAsWrittenTakesTheOneDifferingInCase) {
    filetest::TempFolder folder;
    ScopedEnv drive("KEST_DRIVE_D", folder.Path().string());
    const std::string root = folder.Path().string();
    std::filesystem::create_directories(folder.Path() / "Проект" / "Plans");
    std::ofstream(folder.Path() / "Проект" / "Plans" / "Net.DWG") << "dwg";
    // Matching goes component by component and covers Cyrillic letters. In the second row the
    // folders take their names from the disk, but net.dwg.txt has no counterpart and stays as
    // written; Net.DWG is no match for it. In the last row the first folder is missing, so the
    // rest stays as written too.
    const struct {
        const wchar_t* path;
        std::string expected;
    } cases[] = {
        {L"D:\\проект\\plans\\net.dwg", root + "/Проект/Plans/Net.DWG"},
        {L"D:\\ПРОЕКТ\\PLANS\\net.dwg.txt", root + "/Проект/Plans/net.dwg.txt"},
        {L"D:\\Проект\\Plans\\Net.DWG", root + "/Проект/Plans/Net.DWG"},
        {L"D:\\missing\\plans\\net.dwg", root + "/missing/plans/net.dwg"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::DiskPath(c.path), c.expected) << platform::WideToUtf8(c.path);
    }

    // Creating a file through the differently cased path must put it into the existing folders and
    // not make a second set beside them.
    CFile file(L"D:\\проект\\plans\\net.dwg.txt", CFile::modeCreate | CFile::modeWrite);
    file.Write("dump", 4);
    file.Close();
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "Проект" / "Plans" / "net.dwg.txt"));
}

}  // namespace
