/*
 * Table-driven checks of how a path string is cut into folder, name, title and extension. The wide
 * rows go through SplitPath first and hand the resulting name to SplitExtension, so one row checks
 * both cuts. SplitDiskPath and WithoutClosingSeparators have tables of their own. The tests work
 * on strings alone and create no files.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "platform/base/files/PathParts.h"
#include "platform/base/strings/Utf8.h"

namespace {

// The folder keeps its closing separator, so folder plus name gives the path back in each row. An
// empty extension doesn't tell `file` from `ends.`.
struct SplitCase {
    const wchar_t* path;
    const wchar_t* folder;
    const wchar_t* folderWithoutSeparator;
    const wchar_t* name;
    const wchar_t* title;
    const wchar_t* extension;
};

// path | folder | folder without separator | name | title | extension
constexpr SplitCase kSplits[] = {
    {L"C:\\Data\\net.prj", L"C:\\Data\\", L"C:\\Data", L"net.prj", L"net", L"prj"},
    {L"/srv/data/net.prj", L"/srv/data/", L"/srv/data", L"net.prj", L"net", L"prj"},
    {L"C:\\Data/mixed\\a.b.c", L"C:\\Data/mixed\\", L"C:\\Data/mixed", L"a.b.c", L"a.b", L"c"},
    {L"name.txt", L"", L"", L"name.txt", L"name", L"txt"},
    {L"folder.v2\\file", L"folder.v2\\", L"folder.v2", L"file", L"file", L""},
    {L"C:\\Data\\", L"C:\\Data\\", L"C:\\Data", L"", L"", L""},
    {L"\\", L"\\", L"", L"", L"", L""},
    {L"", L"", L"", L"", L"", L""},
    {L"dir\\.hidden", L"dir\\", L"dir", L".hidden", L"", L"hidden"},
    {L"dir\\ends.", L"dir\\", L"dir", L"ends.", L"ends", L""},
};

TEST(PathParts, SplitsAtTheLastSeparatorOfEitherKindAndTheNameAtItsLastPoint) {
    for (const SplitCase& c : kSplits) {
        SCOPED_TRACE(platform::WideToUtf8(c.path));
        const platform::PathSplit split = platform::SplitPath(c.path);
        EXPECT_EQ(split.folder, c.folder);
        EXPECT_EQ(split.FolderWithoutSeparator(), c.folderWithoutSeparator);
        EXPECT_EQ(split.name, c.name);
        // Only the name goes in: in `folder.v2\file` the point belongs to the folder, and the
        // extension must stay empty.
        const platform::NameSplit name = platform::SplitExtension(split.name);
        EXPECT_EQ(name.title, c.title);
        EXPECT_EQ(name.extension, c.extension);
    }
}

// Here a backslash is an ordinary character: `/srv/odd\name` gives the name `odd\name`, where
// SplitPath would cut before `name`.
TEST(PathParts, ADiskPathSplitsAtItsLastSlashAlone) {
    // path | folder | name
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"/srv/data/net.prj", "/srv/data/", "net.prj"},
        {"/srv/odd\\name", "/srv/", "odd\\name"},
        {"/top", "/", "top"},
        {"plain", "", "plain"},
        {"", "", ""},
    };
    for (const auto& [path, folder, name] : cases) {
        SCOPED_TRACE(path);
        const auto split = platform::SplitDiskPath(path);
        EXPECT_EQ(split.folder, folder);
        EXPECT_EQ(split.name, name);
    }
}

// A path of nothing but separators shrinks to one, so a root never turns into an empty path.
TEST(PathParts, ClosingSeparatorsGoButALoneOneStays) {
    // path | without closing separators
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"C:\\Data\\\\", L"C:\\Data"}, {L"/srv/", L"/srv"}, {L"/", L"/"}, {L"\\\\", L"\\"},
        {L"plain", L"plain"},           {L"", L""},
    };
    for (const auto& [path, expected] : cases) {
        SCOPED_TRACE(platform::WideToUtf8(path));
        EXPECT_EQ(platform::WithoutClosingSeparators(path), expected);
    }
}

}  // namespace
