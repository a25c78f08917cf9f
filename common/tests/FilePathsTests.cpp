#include <gtest/gtest.h>

#include "common/files/FilePaths.h"
#include "platform/testing/TableRow.h"

namespace {

using namespace cmnCommonFuncs;

TEST(FilePaths, PathsSplitAtEitherSeparator) {
    const struct {
        const wchar_t* path;
        const wchar_t* name;
        const wchar_t* bareName;
        const wchar_t* extension;
        const wchar_t* folder;
    } cases[] = {
        {L"C:\\data\\report.final.xml", L"report.final.xml", L"report.final", L".xml", L"C:\\data"},
        {L"/srv/data/report.xml", L"report.xml", L"report", L".xml", L"/srv/data"},
        {L"C:\\data/sub\\README", L"README", L"README", L"", L"C:\\data/sub"},
        {L"C:\\data\\v1.2\\README", L"README", L"README", L".2\\README", L"C:\\data\\v1.2"},
        {L"C:\\mixed\\dir/file.txt", L"file.txt", L"file", L".txt", L"C:\\mixed\\dir"},
        {L"plain.txt", L"plain.txt", L"plain", L".txt", L""},
        {L"folder\\", L"", L"", L"", L"folder"},
        {L"", L"", L"", L"", L""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(getFileName(c.path), c.name) << c.path;
        EXPECT_EQ(getFileNameWhithoutExt(c.path), c.bareName) << c.path;
        EXPECT_EQ(getExtension(c.path), c.extension) << c.path;
        EXPECT_EQ(getPathByFile(c.path), c.folder) << c.path;
    }
}

TEST(FilePaths, ValidFileNames) {
    const struct {
        const wchar_t* name;
        bool valid;
    } cases[] = {
        {L"plan.dwg", true},   {L"my plan.dwg", true}, {L"план.dwg", true}, {L"", false},
        {L" plan.dwg", false}, {L"plan.dwg ", false},  {L"C:plan", false},  {L"a<b", false},
        {L"a>b", false},       {L"a?b", false},        {L"a*b", false},     {L"a|b", false},
        {L"a\\b", false},      {L"a/b", false},        {L"a\"b", false},    {L".", false},
        {L"..", false},        {L"\t", false},         {L"...x", true},     {L".hidden", true},
    };
    for (const auto& c : cases) EXPECT_EQ(isValidFileName(c.name), c.valid) << c.name;
}

TEST(FilePaths, FilterMasks) {
    const struct {
        const wchar_t* path;
        const wchar_t* filter;
        bool matches;
    } cases[] = {
        {L"C:\\txtfiles\\a.txt", L"*.xml;*.txt", true},
        {L"C:\\txtfiles\\a.doc", L"*.xml;*.txt", false},
        {L"C:\\data\\a.xml", L"*.xml;*.txt", true},
        {L"anything", L"*.*", true},
        {L"C:\\data\\a.xml", L"", false},
        {L"C:\\data\\a.xml", L"xml", false},
        {L"C:\\data\\a.xml", L";;*.xml;", true},
        {L"C:\\data\\a.XML", L"*.xml", false},
        {L"C:\\data\\a.xml", L"a.xml.bak", false},
        // A named mask compares the whole file name, extension included.
        {L"C:\\data\\plan.xml", L"plan.xml", false},
        {L"C:\\data\\planxml", L"planxml.xml", true},
        {L"C:\\data\\plan", L"plan.*", false},
        // An extension part "*" takes only a path that ends in an asterisk.
        {L"C:\\data\\notes.*", L"*.*;", true},
        {L"C:\\data\\notes.txt", L"*.*;", false},
        {L"C:\\data\\a.*", L"*.*x", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(kest::testing::RowOf(cases, c));
        EXPECT_EQ(checkFilter(c.path, c.filter), c.matches) << c.path << " " << c.filter;
    }
}

}  // namespace
