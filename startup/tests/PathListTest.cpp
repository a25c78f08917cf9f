#include <gtest/gtest.h>

#include "startup/registry/PathList.h"

namespace {

struct PathListCase {
    const wchar_t* list;
    bool changed;
    const wchar_t* result;
};

TEST(PathListTest, PutsTheFolderWithItsSubfoldersIntoTheList) {
    const wchar_t folder[] = L"C:\\Kest\\Тесс2020";
    const PathListCase cases[] = {
        {L"", true, L"c:\\kest\\тесс2020\\...;"},
        {L";", true, L"c:\\kest\\тесс2020\\...;"},
        {L"D:\\a;E:\\b", true, L"c:\\kest\\тесс2020\\...;D:\\a;E:\\b;"},
        {L"D:\\a;C:\\KEST\\ТЕСС2020;E:\\b", true, L"D:\\a;c:\\kest\\тесс2020\\...;E:\\b;"},
        {L"D:\\a;C:\\Kest\\ТЕСС2020\\...", false, L"untouched"},
        {L"D:\\a;;E:\\b;", true, L"c:\\kest\\тесс2020\\...;D:\\a;E:\\b;"},
    };
    for (const PathListCase& c : cases) {
        CString result = L"untouched";
        EXPECT_EQ(UpdatePathList(folder, c.list, result), c.changed) << CString(c.list);
        EXPECT_EQ(result, c.result) << CString(c.list);
    }
}

TEST(PathListTest, ARewrittenListDoesNotGrow) {
    CString first, second;
    ASSERT_TRUE(UpdatePathList(L"C:\\x", L"D:\\a;", first));
    EXPECT_FALSE(UpdatePathList(L"C:\\x", first, second));
    ASSERT_TRUE(UpdatePathList(L"C:\\y", first, second));
    EXPECT_EQ(second, L"c:\\y\\...;c:\\x\\...;D:\\a;");
}

}  // namespace
