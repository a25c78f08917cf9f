#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/base/files/FileAttributes.h"
#include "platform/base/files/FileFind.h"
#include "platform/base/files/FindFile.h"
#include "platform/base/files/Wildcards.h"
#include "platform/base/tests/FileTestSupport.h"
#include "platform/testing/TableRow.h"

namespace {

namespace fs = std::filesystem;

TEST(WildcardsTest, MasksMatchAsWin32ReadsThem) {
    const struct {
        const wchar_t* name;
        const wchar_t* mask;
        bool matches;
    } cases[] = {
        {L"plan.dwg", L"*", true},
        {L"plan.dwg", L"*.*", true},
        {L"README", L"*.*", true},
        {L"plan.dwg", L"*.dwg", true},
        {L"plan.dwg", L"*.DWG", false},
        {L"plan.dwg.bak", L"*.dwg", false},
        {L"0001_a.txt", L"0001_*", true},
        {L"0002_a.txt", L"0001_*", false},
        {L"a.txt", L"?.txt", true},
        {L"ab.txt", L"?.txt", false},
        {L"plan", L"plan.*", true},
        {L"planb", L"plan.*", false},
        {L"README", L"*.", true},
        {L"a.b", L"*.", false},
        {L"abcabc", L"*bc*c", true},
        {L"abcab", L"*bc*c", false},
        {L".", L"*", true},
        {L"", L"*", true},
        {L"a", L"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(kest::testing::RowOf(cases, c));
        EXPECT_EQ(platform::MatchesWildcard(c.name, c.mask), c.matches) << c.name << " " << c.mask;
    }
}

class FindFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"b.txt", "a.txt", "c.xml", "0001_x.dwg"})
            std::ofstream(folder.Path() / name) << name;
        fs::create_directory(folder.Path() / "sub");
        fs::create_directory(folder.Path() / "empty");
    }

    std::vector<std::wstring> Names(const std::string& pattern, DWORD& error) const {
        std::vector<std::wstring> names;
        WIN32_FIND_DATAW data{};
        const HANDLE search = FindFirstFileW(folder.Wide(pattern, L'\\').c_str(), &data);
        error = GetLastError();
        if (search == INVALID_HANDLE_VALUE) return names;
        do {
            names.emplace_back(data.cFileName);
        } while (FindNextFileW(search, &data));
        error = GetLastError();
        EXPECT_TRUE(FindClose(search));
        return names;
    }

    filetest::TempFolder folder;
};

TEST_F(FindFileTest, SearchListsDotsFirstThenNamesInOrder) {
    DWORD error = 0;
    EXPECT_EQ(Names("*", error), (std::vector<std::wstring>{L".", L"..", L"0001_x.dwg", L"a.txt",
                                                            L"b.txt", L"c.xml", L"empty", L"sub"}));
    EXPECT_EQ(error, ERROR_NO_MORE_FILES);
    EXPECT_EQ(Names("*.txt", error), (std::vector<std::wstring>{L"a.txt", L"b.txt"}));
    EXPECT_EQ(Names("0001_*", error), (std::vector<std::wstring>{L"0001_x.dwg"}));
    EXPECT_EQ(Names("c.xml", error), (std::vector<std::wstring>{L"c.xml"}));
    EXPECT_EQ(Names("empty/*", error), (std::vector<std::wstring>{L".", L".."}));
}

TEST_F(FindFileTest, FailedSearchesTellWhy) {
    const struct {
        const char* pattern;
        DWORD error;
    } cases[] = {
        {"*.dxf", ERROR_FILE_NOT_FOUND},     {"0002_*", ERROR_FILE_NOT_FOUND},
        {"missing/*", ERROR_PATH_NOT_FOUND}, {"a.txt/*", ERROR_PATH_NOT_FOUND},
        {"sub/", ERROR_FILE_NOT_FOUND},
    };
    for (const auto& c : cases) {
        DWORD error = 0;
        EXPECT_TRUE(Names(c.pattern, error).empty()) << c.pattern;
        EXPECT_EQ(error, c.error) << c.pattern;
    }
    WIN32_FIND_DATAW data{};
    EXPECT_FALSE(FindNextFileW(reinterpret_cast<HANDLE>(std::intptr_t{6}), &data));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

TEST_F(FindFileTest, EntriesCarryAttributesSizeAndTime) {
    WIN32_FIND_DATAW data{};
    const HANDLE search = FindFirstFileW(folder.Wide("a.txt").c_str(), &data);
    ASSERT_NE(search, INVALID_HANDLE_VALUE);
    EXPECT_EQ(data.dwFileAttributes, FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(data.nFileSizeLow, 5u);
    EXPECT_NE(data.ftLastWriteTime.dwHighDateTime, 0u);
    FindClose(search);
}

// A listing reads the kept attributes by name within the folder; they must be those a
// look-up of the whole path finds, links described by their targets.
TEST_F(FindFileTest, ListedAttributesAreThoseOfEachEntry) {
    ASSERT_TRUE(SetFileAttributesW(folder.Wide("a.txt").c_str(), FILE_ATTRIBUTE_HIDDEN));
    ASSERT_TRUE(SetFileAttributesW(folder.Wide("b.txt").c_str(),
                                   FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_READONLY));
    ASSERT_TRUE(SetFileAttributesW(folder.Wide("sub").c_str(), FILE_ATTRIBUTE_HIDDEN));
    fs::create_symlink(folder.Path() / "a.txt", folder.Path() / "to-a");
    fs::create_symlink(folder.Path() / "gone", folder.Path() / "dangling");
    const struct {
        const char* name;
        DWORD attributes;
    } cases[] = {
        {"a.txt", FILE_ATTRIBUTE_HIDDEN},
        {"b.txt", FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_READONLY},
        {"c.xml", FILE_ATTRIBUTE_NORMAL},
        {"sub", FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN},
        {"empty", FILE_ATTRIBUTE_DIRECTORY},
        {"to-a", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_REPARSE_POINT},
        {"dangling", FILE_ATTRIBUTE_REPARSE_POINT},
    };
    WIN32_FIND_DATAW data{};
    const HANDLE search = FindFirstFileW(folder.Wide("*", L'\\').c_str(), &data);
    ASSERT_NE(search, INVALID_HANDLE_VALUE);
    std::map<std::wstring, DWORD> listed;
    do {
        listed[data.cFileName] = data.dwFileAttributes;
    } while (FindNextFileW(search, &data));
    FindClose(search);
    for (const auto& c : cases) {
        const std::wstring name = fs::path(c.name).wstring();
        ASSERT_EQ(listed.count(name), 1u) << c.name;
        EXPECT_EQ(listed[name], c.attributes) << c.name;
    }
}

TEST_F(FindFileTest, FileFindMakesEachEntryCurrentInTurn) {
    CFileFind finder;
    ASSERT_TRUE(finder.FindFile(folder.Wide("*", L'\\').c_str()));
    EXPECT_EQ(finder.GetFileName(), L"");
    std::vector<std::wstring> seen;
    BOOL more = TRUE;
    while (more) {
        more = finder.FindNextFile();
        seen.push_back(finder.GetFileName().str());
        if (finder.GetFileName() == L"a.txt") {
            EXPECT_EQ(finder.GetFilePath(), folder.Wide("a.txt", L'\\').c_str());
            EXPECT_EQ(finder.GetFileTitle(), L"a");
            EXPECT_EQ(finder.GetLength(), 5u);
            EXPECT_TRUE(finder.IsNormal());
            EXPECT_FALSE(finder.IsDirectory());
            EXPECT_FALSE(finder.IsDots());
        }
        if (finder.GetFileName() == L"..") {
            EXPECT_TRUE(finder.IsDots());
        }
        if (finder.GetFileName() == L"sub") {
            EXPECT_TRUE(finder.IsDirectory());
        }
    }
    EXPECT_EQ(seen.size(), 8u);
    EXPECT_EQ(seen.back(), L"sub");
    EXPECT_EQ(finder.GetRoot(), (folder.Wide("", L'\\')).c_str());
    EXPECT_FALSE(finder.FindNextFile());

    EXPECT_FALSE(finder.FindFile(folder.Wide("*.none").c_str()));
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
}

}  // namespace
