#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/base/files/FolderEntries.h"
#include "platform/base/tests/FileTestSupport.h"

namespace {

namespace fs = std::filesystem;
using platform::EntryKind;

TEST(FolderEntriesTest, EachEntryIsToldByItsOwnKind) {
    filetest::TempFolder folder;
    std::ofstream(folder.Path() / "plan.dwg") << "x";
    fs::create_directory(folder.Path() / "sub");
    fs::create_symlink(folder.Path() / "plan.dwg", folder.Path() / "to-plan");
    fs::create_symlink(folder.Path() / "sub", folder.Path() / "to-sub");
    fs::create_symlink(folder.Path() / "gone", folder.Path() / "dangling");
    std::ofstream(folder.Path() / "sub" / "Схема.dwg") << "x";

    std::vector<platform::FolderEntry> entries;
    ASSERT_TRUE(platform::ListFolderEntries(folder.Wide("", L'\\'), entries));
    std::map<std::wstring, EntryKind> kinds;
    for (const auto& entry : entries) kinds[entry.name] = entry.kind;
    EXPECT_EQ(kinds, (std::map<std::wstring, EntryKind>{{L"plan.dwg", EntryKind::File},
                                                        {L"sub", EntryKind::Folder},
                                                        {L"to-plan", EntryKind::Link},
                                                        {L"to-sub", EntryKind::Link},
                                                        {L"dangling", EntryKind::Link}}));

    entries.clear();
    ASSERT_TRUE(platform::ListFolderEntries(folder.Wide("sub", L'\\'), entries));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, L"Схема.dwg");
    EXPECT_EQ(entries[0].kind, EntryKind::File);
}

TEST(FolderEntriesTest, AFolderThatCannotBeReadListsNothing) {
    filetest::TempFolder folder;
    std::ofstream(folder.Path() / "plan.dwg") << "x";
    std::vector<platform::FolderEntry> entries;
    EXPECT_FALSE(platform::ListFolderEntries(folder.Wide("missing", L'\\'), entries));
    EXPECT_FALSE(platform::ListFolderEntries(folder.Wide("plan.dwg", L'\\'), entries));
    EXPECT_TRUE(entries.empty());
}

}  // namespace
