/*
 * Tests the three-way merge of a project: mine and disk both come from base, and MergeProjects
 * writes the result into disk. Trees are written as short texts, which Parse reads one by one and
 * Build joins into a project with its list of moves; Listed writes the merged tree back in the
 * same notation, and the two lists are compared. The tests at the end set the fields that the
 * notation cannot express, such as stamps.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "project/model/ProjectData.h"
#include "project/model/ProjectMerge.h"

using kest::project::ItemMove;
using kest::project::MergeProjects;
using kest::project::ProjectData;
using kest::project::ProjFile;
using kest::project::TreeItem;

namespace {

// A tree written as items in order: "A/" a folder, "A/b.dwg" a file in it, "=text" a
// description, "@path" a stored path other than the default "\name", "<A/a.dwg" the place
// the item was renamed or moved from, most recent first.
using Items = std::vector<std::wstring>;

struct ItemText {
    // The folders around the item from the root down; empty for an item in the root.
    std::vector<CString> folder;
    CString name;
    bool isFolder = false;
    CString path;
    CString description;
    // Oldest first, the reverse of the order in the text.
    std::vector<ItemMove> moves;
};

// Declared ahead because Parse and Moves call each other. That ends after one level: Moves hands
// over single places without a "<", for which Parse finds no earlier ones.
ItemText Parse(const std::wstring& text);

// The moves that brought the item from each earlier place to the next, oldest first.
std::vector<ItemMove> Moves(const ItemText& item, std::wstring earlier) {
    std::vector<ItemMove> moves;
    std::vector<CString> toFolder = item.folder;
    CString toName = item.name;
    // For "c<b<a" the function gets "b<a". The first pass makes the move from b to c, the second
    // puts the one from a to b in front of it. lt is set in the body and read in the step of the
    // loop, where npos means that the last place is done.
    for (std::size_t lt; !earlier.empty();
         earlier = lt == std::wstring::npos ? L"" : earlier.substr(lt + 1)) {
        lt = earlier.find(L'<');
        const ItemText from = Parse(earlier.substr(0, lt));
        moves.insert(moves.begin(), {from.folder, from.name, toFolder, toName, item.isFolder});
        toFolder = from.folder;
        toName = from.name;
    }
    return moves;
}

ItemText Parse(const std::wstring& text) {
    ItemText item;
    std::wstring body = text;
    // The description is cut off first, so it may hold any of the other marks. The earlier places
    // go next and the path last, so in a text the order has to be name, "@", "<", "=".
    if (const auto eq = body.find(L'='); eq != std::wstring::npos) {
        item.description = body.substr(eq + 1);
        body.resize(eq);
    }
    std::wstring earlier;
    if (const auto lt = body.find(L'<'); lt != std::wstring::npos) {
        earlier = body.substr(lt + 1);
        body.resize(lt);
    }
    if (const auto at = body.find(L'@'); at != std::wstring::npos) {
        item.path = body.substr(at + 1);
        body.resize(at);
    }
    // The slash at the end is dropped before splitting, so "A/" is the folder A in the root and
    // not an item without a name in A. The text "/" alone gives a folder with an empty name.
    item.isFolder = !body.empty() && body.back() == L'/';
    if (item.isFolder) body.pop_back();
    std::vector<CString> pieces;
    std::size_t start = 0;
    for (std::size_t slash; (slash = body.find(L'/', start)) != std::wstring::npos;
         start = slash + 1)
        pieces.emplace_back(body.substr(start, slash - start));
    item.name = body.substr(start);
    item.folder = pieces;
    // The default leaves out the folder: "A/x" gets the path \x. Folders keep an empty path.
    if (!item.isFolder && item.path.IsEmpty()) item.path = L"\\" + item.name;
    // Comes last because Moves takes the item's folder, name and kind as the end of the newest
    // move.
    item.moves = Moves(item, earlier);
    return item;
}

ProjectData Build(const Items& items) {
    ProjectData data;
    for (const std::wstring& text : items) {
        const ItemText item = Parse(text);
        // Looked up again for each item, because adding a folder can make earlier pointers into
        // the tree invalid. A null means that the parent folder was not listed before its item.
        TreeItem* folder = data.root.Folder(item.folder);
        if (folder == nullptr) throw std::runtime_error("folder before its items");
        if (item.isFolder)
            folder->folders.emplace_back(item.name, CString(), item.description);
        else
            folder->files.emplace_back(item.name, item.path, item.description);
        data.moves.insert(data.moves.end(), item.moves.begin(), item.moves.end());
    }
    return data;
}

void Write(const TreeItem& folder, const std::wstring& prefix, Items& out) {
    // Files come before subfolders on each level, so the expected lists must be written in that
    // order as well.
    for (const ProjFile& file : folder.files) {
        std::wstring text = prefix + file.name.str();
        // Leaves out the default path, as Parse fills it in. A file that got a new name in the
        // merge but kept its path shows both, as in "b (2)@\b".
        if (file.path != L"\\" + file.name) text += L"@" + file.path.str();
        if (!file.description.IsEmpty()) text += L"=" + file.description.str();
        out.push_back(text);
    }
    for (const TreeItem& sub : folder.folders) {
        std::wstring text = prefix + sub.name.str() + L"/";
        out.push_back(sub.description.IsEmpty() ? text : text + L"=" + sub.description.str());
        Write(sub, prefix + sub.name.str() + L"/", out);
    }
}

Items Listed(const ProjectData& data) {
    Items out;
    Write(data.root, L"", out);
    return out;
}

struct MergeCase {
    const char* what;
    // base is the state both sides started from. Moves are not listed by Listed, so merged has no
    // "<".
    Items base, mine, disk, merged;
};

// GoogleTest finds this function through the type's namespace and shows the description of a case
// instead of its bytes.
void PrintTo(const MergeCase& c, std::ostream* os) { *os << c.what; }

class TreeMerge : public ::testing::TestWithParam<MergeCase> {};

TEST_P(TreeMerge, KeepsEveryEditNotRemovedByTheOtherSide) {
    const MergeCase& c = GetParam();
    // Goes in as the other side's version and comes out as the merged one.
    ProjectData disk = Build(c.disk);
    MergeProjects(Build(c.mine), Build(c.base), disk);
    EXPECT_EQ(Listed(disk), c.merged) << c.what;
}

// Each case gives base, mine, disk and the merged result. An edit on one side outweighs a removal
// on the other, and brings back the folder it needs. Without a "<" a new name is just a removal
// and an addition: A/ turned into B/ then leaves A/ with the other side's y. With "B/<A/" the
// merge knows the folder, and x's new description and y both end up in B/. Two different files
// that claim one name are both kept, mine with " (2)" added.
const MergeCase kCases[] = {
    {"unchanged by me: the disk's version", {L"a=s"}, {L"a=s"}, {L"a=d"}, {L"a=d"}},
    {"unchanged by me and removed on disk", {L"a", L"b"}, {L"a", L"b"}, {L"a"}, {L"a"}},
    {"my additions go to the end in key order", {}, {L"b", L"a"}, {L"c"}, {L"c", L"a", L"b"}},
    {"my removal", {L"a", L"b"}, {L"a"}, {L"a", L"b", L"c"}, {L"a", L"c"}},
    {"a removed folder goes with what it held", {L"A/", L"A/x"}, {}, {L"A/", L"A/x"}, {}},
    {"a removed folder keeps what the other side added to it",
     {L"A/", L"A/x"},
     {},
     {L"A/", L"A/x", L"A/y"},
     {L"A/", L"A/y"}},
    {"both changed a description: mine wins", {L"a=s"}, {L"a=m"}, {L"a=d"}, {L"a=m"}},
    {"changed by me, removed on disk: back",
     {L"A/", L"A/a=s"},
     {L"A/", L"A/a=m"},
     {L"A/"},
     {L"A/", L"A/a=m"}},
    {"changed by me, its folder removed on disk: back with the folder",
     {L"A/=f", L"A/a=s"},
     {L"A/=f", L"A/a=m"},
     {},
     {L"A/=f", L"A/a=m"}},
    {"added into a folder removed on disk: the folder comes back",
     {L"A/"},
     {L"A/", L"A/n"},
     {},
     {L"A/", L"A/n"}},
    {"a new folder with its files",
     {L"X/"},
     {L"X/", L"N/=new", L"N/p", L"N/q"},
     {L"X/", L"Y/"},
     {L"X/", L"Y/", L"N/=new", L"N/p", L"N/q"}},
    {"a file and a folder of one name", {}, {L"A", L"A/", L"A/b"}, {}, {L"A", L"A/", L"A/b"}},
    {"a folder with an empty name is not the root",
     {L"f"},
     {L"f", L"/", L"/g"},
     {L"f"},
     {L"f", L"/", L"/g"}},
    {"the same file added on both sides: one item, both texts",
     {},
     {L"a@\\x\\a=m"},
     {L"a@\\X\\A"},
     {L"a@\\x\\a=m"}},
    {"two files of one name added on both sides: both kept",
     {},
     {L"a.dwg@\\m\\a.dwg"},
     {L"a.dwg@\\d\\a.dwg"},
     {L"a.dwg@\\d\\a.dwg", L"a (2).dwg@\\m\\a.dwg"}},
    {"a renamed folder keeps its description and the other side's additions",
     {L"A/=d", L"A/x"},
     {L"B/=d", L"B/x"},
     {L"A/=d", L"A/x", L"A/y"},
     {L"A/=d", L"A/y", L"B/=d", L"B/x"}},
    {"a changed folder description",
     {L"A/=old"},
     {L"A/=new"},
     {L"A/=old", L"A/z"},
     {L"A/=new", L"A/z"}},
    {"my new order is kept, the other side's additions follow",
     {L"a", L"b", L"c"},
     {L"c", L"a", L"b"},
     {L"a", L"b", L"c", L"d"},
     {L"c", L"a", L"b", L"d"}},
    {"without a new order of mine the disk's order stays",
     {L"a", L"b", L"c"},
     {L"a", L"b", L"c"},
     {L"c", L"b", L"a"},
     {L"c", L"b", L"a"}},
    {"a file moved to another folder at a position",
     {L"A/", L"A/x", L"B/", L"B/y"},
     {L"A/", L"B/", L"B/x", L"B/y"},
     {L"A/", L"A/x", L"B/", L"B/y", L"B/z"},
     {L"A/", L"B/", L"B/x", L"B/y", L"B/z"}},
    {"a file I renamed keeps the other side's description",
     {L"a=s", L"c"},
     {L"b<a=s", L"c"},
     {L"a=d", L"c"},
     {L"b=d", L"c"}},
    {"a file I renamed twice keeps the other side's description",
     {L"a=s"},
     {L"c<b<a=s"},
     {L"a=d"},
     {L"c=d"}},
    {"renamed by me, removed on disk: back under its new name",
     {L"a", L"c"},
     {L"b<a", L"c"},
     {L"c"},
     {L"b", L"c"}},
    {"renamed by me to a name the other side took: both kept",
     {L"a=s"},
     {L"b<a=s"},
     {L"a=d", L"b@\\o\\b"},
     {L"a=d", L"b@\\o\\b", L"b (2)@\\b=s"}},
    {"renamed by me, moved by the other side: both places kept",
     {L"A/", L"A/a", L"B/"},
     {L"A/", L"A/b<A/a", L"B/"},
     {L"A/", L"B/", L"B/a=d"},
     {L"A/", L"A/b", L"B/", L"B/a=d"}},
    {"a file I moved keeps the other side's description",
     {L"A/", L"A/x", L"B/", L"B/y"},
     {L"A/", L"B/", L"B/x<A/x", L"B/y"},
     {L"A/", L"A/x=d", L"B/", L"B/y"},
     {L"A/", L"B/", L"B/x=d", L"B/y"}},
    {"a file I moved into a folder removed on disk: the folder comes back",
     {L"A/", L"A/x", L"B/"},
     {L"A/", L"B/", L"B/x<A/x"},
     {L"A/", L"A/x=d"},
     {L"A/", L"B/", L"B/x=d"}},
    {"a folder I renamed takes the other side's additions and edits",
     {L"A/=d", L"A/x"},
     {L"B/<A/=d", L"B/x"},
     {L"A/=d", L"A/x=e", L"A/y"},
     {L"B/=d", L"B/x=e", L"B/y"}},
    {"a folder I renamed, removed on disk: stays removed",
     {L"A/", L"A/x", L"C/"},
     {L"B/<A/", L"B/x", L"C/"},
     {L"C/"},
     {L"C/"}},
    {"a folder I renamed, removed on disk: my edited file comes back with it",
     {L"A/", L"A/x=s", L"A/z"},
     {L"B/<A/", L"B/x=m", L"B/z"},
     {},
     {L"B/", L"B/x=m"}},
    {"a folder I renamed to a name the other side took: both kept",
     {L"A/", L"A/x"},
     {L"B/<A/", L"B/x"},
     {L"A/", L"A/x=e", L"B/", L"B/n"},
     {L"A/", L"A/x=e", L"B/", L"B/n", L"B/x"}},
    {"a file moved out of a folder I renamed",
     {L"A/", L"A/x", L"C/"},
     {L"B/<A/", L"C/", L"C/x<B/x"},
     {L"A/", L"A/x=d", L"C/"},
     {L"B/", L"C/", L"C/x=d"}},
};

// Turns each entry into a test of its own, so one failing case does not hide the others.
INSTANTIATE_TEST_SUITE_P(Cases, TreeMerge, ::testing::ValuesIn(kCases));

TEST(ProjectMerge, TakesMyChangedFieldsOverTheDisks) {
    ProjectData base = Build({L"a"});
    ProjectData mine = base;
    ProjectData disk = base;
    mine.stamp.gip = L"mine";
    disk.stamp.code = L"disk";
    // Both sides change the stamp of the same file, but different fields of it, so both values
    // must be there after the merge.
    mine.root.files[0].stamp.list = L"1";
    disk.root.files[0].stamp.listov = L"9";
    mine.description = L"описание";
    mine.addData = L"<x/>";
    mine.onServer = true;
    // Here both sides changed the same field; mine replaces the disk's text as a whole, and the
    // two are not joined.
    disk.addData = L"<theirs/>";
    MergeProjects(mine, base, disk);
    EXPECT_EQ(disk.stamp.gip, L"mine");
    EXPECT_EQ(disk.stamp.code, L"disk");
    EXPECT_EQ(disk.root.files[0].stamp.list, L"1");
    EXPECT_EQ(disk.root.files[0].stamp.listov, L"9");
    EXPECT_EQ(disk.description, L"описание");
    EXPECT_EQ(disk.addData, L"<x/>");
    EXPECT_TRUE(disk.onServer);
}

TEST(ProjectMerge, AFileIRenamedKeepsTheOtherSidesStamp) {
    const ProjectData base = Build({L"a"});
    // The recorded move from a to b lets the merge match my b with the disk's a. Without it the
    // other side's stamp would have nowhere to go.
    ProjectData mine = Build({L"b<a"});
    ProjectData disk = base;
    mine.root.files[0].stamp.list = L"1";
    disk.root.files[0].stamp.listov = L"9";
    MergeProjects(mine, base, disk);
    // An ASSERT, because the next lines index the first file and need it to be there.
    ASSERT_EQ(Listed(disk), Items{L"b"});
    EXPECT_EQ(disk.root.files[0].stamp.list, L"1");
    EXPECT_EQ(disk.root.files[0].stamp.listov, L"9");
}

TEST(ProjectMerge, LeavesTheDisksFieldsWhereIChangedNothing) {
    ProjectData base = Build({});
    ProjectData disk = base;
    disk.description = L"theirs";
    disk.addData = L"<theirs/>";
    disk.onServer = true;
    disk.ownershipGuid.Data1 = 7;
    MergeProjects(base, base, disk);
    EXPECT_EQ(disk.description, L"theirs");
    EXPECT_EQ(disk.addData, L"<theirs/>");
    EXPECT_TRUE(disk.onServer);
    EXPECT_EQ(disk.ownershipGuid.Data1, 7u);
}

}  // namespace
