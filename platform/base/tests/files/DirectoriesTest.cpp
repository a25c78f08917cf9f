/*
 * Runs CreateDirectoryW and RemoveDirectoryW through a table of names and checks the result and
 * the last error of each call. The rows share one temporary folder and build on each other, so
 * their order matters. At the end the disk itself is checked.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/base/files/Directories.h"
#include "platform/base/tests/FileTestSupport.h"

namespace {

namespace fs = std::filesystem;

TEST(DirectoriesTest, CreateAndRemoveAnswerWithWin32Codes) {
    filetest::TempFolder folder;
    std::ofstream(folder.Path() / "file.txt") << "x";
    fs::create_directories(folder.Path() / "full/inner");
    const auto path = [&](const char* name) { return folder.Wide(name, L'\\'); };

    // The first row makes "new", the second runs into it, "new\" with its trailing separator
    // removes it, and the next removal finds nothing. Moving a row changes the expected codes.
    const struct {
        const char* name;
        bool create;  // else remove
        DWORD error;
    } cases[] = {
        {"new", true, ERROR_SUCCESS},
        {"new", true, ERROR_ALREADY_EXISTS},
        {"file.txt", true, ERROR_ALREADY_EXISTS},
        {"missing/new", true, ERROR_PATH_NOT_FOUND},
        {"file.txt/new", true, ERROR_PATH_NOT_FOUND},
        {"new\\", false, ERROR_SUCCESS},
        {"new", false, ERROR_FILE_NOT_FOUND},
        {"missing/new", false, ERROR_PATH_NOT_FOUND},
        {"full", false, ERROR_DIR_NOT_EMPTY},
        {"file.txt", false, ERROR_DIRECTORY},
    };
    for (const auto& c : cases) {
        const std::wstring target = path(c.name);
        const BOOL done =
            c.create ? CreateDirectoryW(target.c_str(), nullptr) : RemoveDirectoryW(target.c_str());
        EXPECT_EQ(done != FALSE, c.error == ERROR_SUCCESS) << c.name << " " << c.create;
        // Rows that succeed expect ERROR_SUCCESS, so a call must clear the error of the row
        // before: removing "new\" follows an ERROR_PATH_NOT_FOUND.
        EXPECT_EQ(GetLastError(), c.error) << c.name << " " << c.create;
    }
    EXPECT_FALSE(fs::exists(folder.Path() / "new"));
    EXPECT_TRUE(fs::is_regular_file(folder.Path() / "file.txt"));
}

}  // namespace
