// CreateFileW's creation dispositions against existing and missing files, a
// missing folder, a folder and a file held without sharing.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/base/files/FileApi.h"
#include "platform/base/tests/FileTestSupport.h"

namespace {

namespace fs = std::filesystem;

// Reads in binary mode to the end. A file that cannot be opened gives an empty string, the same as
// an empty file.
std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(FileDispositionTest, DispositionsGiveWin32Codes) {
    // ERROR_ALREADY_EXISTS is no failure here: CREATE_ALWAYS and OPEN_ALWAYS report it with a
    // valid handle when the file was there before. CREATE_NEW on old.txt fails with
    // ERROR_FILE_EXISTS instead.
    const struct {
        const char* target;
        DWORD disposition;
        DWORD error;
        const char* contentsAfter;  // of the target, or null when it is not a file
    } cases[] = {
        {"old.txt", CREATE_NEW, ERROR_FILE_EXISTS, "old"},
        {"old.txt", CREATE_ALWAYS, ERROR_ALREADY_EXISTS, ""},
        {"old.txt", OPEN_EXISTING, ERROR_SUCCESS, "old"},
        {"old.txt", OPEN_ALWAYS, ERROR_ALREADY_EXISTS, "old"},
        {"old.txt", TRUNCATE_EXISTING, ERROR_SUCCESS, ""},
        {"new.txt", CREATE_NEW, ERROR_SUCCESS, ""},
        {"new.txt", CREATE_ALWAYS, ERROR_SUCCESS, ""},
        {"new.txt", OPEN_EXISTING, ERROR_FILE_NOT_FOUND, nullptr},
        {"new.txt", OPEN_ALWAYS, ERROR_SUCCESS, ""},
        {"new.txt", TRUNCATE_EXISTING, ERROR_FILE_NOT_FOUND, nullptr},
        {"none/new.txt", CREATE_ALWAYS, ERROR_PATH_NOT_FOUND, nullptr},
        {"none/new.txt", OPEN_EXISTING, ERROR_PATH_NOT_FOUND, nullptr},
        {"folder", OPEN_EXISTING, ERROR_ACCESS_DENIED, nullptr},
        {"folder", OPEN_ALWAYS, ERROR_ACCESS_DENIED, nullptr},
        {"held.txt", OPEN_EXISTING, ERROR_SHARING_VIOLATION, "held"},
        {"held.txt", CREATE_ALWAYS, ERROR_SHARING_VIOLATION, "held"},
    };
    for (const auto& c : cases) {
        // Fresh for each row, because some dispositions empty old.txt or create new.txt and would
        // spoil the rows that follow.
        filetest::TempFolder folder;
        std::ofstream(folder.Path() / "old.txt") << "old";
        std::ofstream(folder.Path() / "held.txt") << "held";
        fs::create_directory(folder.Path() / "folder");
        const std::wstring heldPath = folder.Wide("held.txt", L'\\');
        // Share mode 0 shuts out any second open of held.txt. The handle is there in each row,
        // though it matters only to the two that target this file.
        const HANDLE holder = CreateFileW(heldPath.c_str(), GENERIC_READ | GENERIC_WRITE, 0,
                                          nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(holder, INVALID_HANDLE_VALUE);

        const std::wstring path = folder.Wide(c.target, L'\\');
        const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, c.disposition,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
        // Saved at once, before the checks and the CloseHandle calls below can change it.
        const DWORD error = GetLastError();
        const bool opened = file != INVALID_HANDLE_VALUE;
        EXPECT_EQ(error, c.error) << c.target << " disposition " << c.disposition;
        // The handle must be valid for just the two codes that go with success, and invalid for
        // the others.
        EXPECT_EQ(opened, c.error == ERROR_SUCCESS || c.error == ERROR_ALREADY_EXISTS)
            << c.target << " disposition " << c.disposition;
        if (opened) CloseHandle(file);
        // Both handles are closed before the contents are read. For held.txt, finding "held"
        // afterwards shows that the refused CREATE_ALWAYS did not empty the file first.
        CloseHandle(holder);
        if (c.contentsAfter != nullptr) {
            EXPECT_EQ(Contents(folder.Path() / c.target), c.contentsAfter)
                << c.target << " disposition " << c.disposition;
        } else {
            // A failed open must not leave a new file behind. The rows for "folder" pass as well,
            // since a folder is not a regular file.
            EXPECT_FALSE(fs::is_regular_file(folder.Path() / c.target)) << c.target;
        }
    }
}

}  // namespace
