/*
 * Checks how a project holder adds, renames, moves, sorts and removes folders and files, what it
 * refuses and with which message. The fixture gives each test a new project, and its Files method
 * loads that project again, so results are mostly read from disk and not from the edited holder.
 * Small event and renamer classes take the host's part. The renamer is set for the whole program,
 * not for one holder, so a test that sets one puts null back before its local object is gone.
 */
#include <gtest/gtest.h>

#include "project/model/ProjectMessages.h"
#include "project/model/tests/ProjectTestSupport.h"

using namespace projecttest;
using kest::project::FormatMessage;

namespace {

// Records the order of the host calls.
class RecordingEvents : public kest::project::IProjectEvent {
public:
    // The calls in the order they came. Only a deletion adds its path; the calls that record
    // nothing just let the holder go on.
    std::vector<std::string> calls;
    bool OnCurrentProjectChanged(const CString&) override { return true; }
    void OnSolutionChanged() override { calls.push_back("solution"); }
    bool OnProjectChanged(const CString&) override {
        calls.push_back("changed");
        return true;
    }
    bool OnProjectCreate(CProjectHolder&) override { return true; }
    void OnProjectDocsClosed(const CString&) override {}
    void OnProjectDeleted(const CString&) override {}
    void OnFileAdded(const CString&, const CString&) override { calls.push_back("added"); }
    void OnFileRenamed(const CString&, const CString&, const CString&) override {
        calls.push_back("renamed");
    }
    void OnFileDeleted(const CString&, const CString& path) override {
        calls.push_back("deleted " + Narrow(path));
    }
    void OnDocSave(const CString&, AcApDocument*) override {}
    bool CanSaveDoc(const CString&, AcApDocument*) override { return true; }
    void OnDocSaved(const CString&, AcApDocument*, bool) override {}
    void OnDocSaveAs(const CString&, AcApDocument*) override {}
    void OnStamp() override {}
    void OnDrawingList() override {}
};

class RefusingRenamer : public kest::project::IFileRename {
public:
    int calls = 0;
    CString Rename(const CString&, const CString&) override {
        // Counted before refusing, so a test can tell a refusal by the host from one made before
        // the host was asked. The empty text returned is the refusal.
        ++calls;
        return CString();
    }
};

// Saves the project while it renames, as the save of an open drawing under its new name
// makes the notebook do: the holder is read again under the model's feet.
class SavingRenamer : public kest::project::IFileRename {
public:
    explicit SavingRenamer(CProjectHolder& holder) : m_holder(holder) {}
    CString Rename(const CString& path, const CString&) override {
        // Saves the very holder whose RenameFile is waiting for this call to return. What
        // RenameFile looked up in the tree earlier may no longer be valid when it goes on.
        m_holder.Save(m_holder.GetProjPath());
        // Any text that is not empty accepts the rename. The project does not store this one: the
        // test finds \T\b.dwg in the project file.
        return path + L".renamed";
    }

private:
    CProjectHolder& m_holder;
};

class FolderFileTest : public ::testing::Test {
protected:
    // The default, an empty path, stands for the root of the project.
    std::vector<CString> Files(const CProjectHolder::FolderPath& path = {}) {
        std::vector<CString> names;
        folder.Loaded().GetFiles(path, names);
        return names;
    }
    ProjectFolder folder;
    // Comes after folder because members are initialised in this order and the holder is made from
    // the folder.
    CProjectHolder holder = folder.Created();
};

TEST_F(FolderFileTest, AddFileRefusesWhatCannotBeAdded) {
    // A name that ends in a backslash has no file part left, and is refused although the path
    // leads to a drawing.
    EXPECT_FALSE(holder.AddFile({}, FileItem(L"dir\\", folder.Drawing("a.dwg"))));
    EXPECT_EQ(holder.GetErrMsg(), kest::project::MsgEmptyFileName);
    std::filesystem::create_directories(folder / "dir");
    // A directory at the path does not count as a file, even though something by that name exists.
    EXPECT_FALSE(holder.AddFile({}, FileItem(L"dir", Wide(folder / "dir"))));
    EXPECT_EQ(holder.GetErrMsg(), FormatMessage(kest::project::MsgFileNotFound, L"dir"));
    ASSERT_TRUE(holder.AddFile({}, FileItem(L"a.dwg", folder.Drawing("a.dwg"))));
    EXPECT_FALSE(holder.AddFile({}, FileItem(L"a.dwg", folder.Drawing("a.dwg"))));
    EXPECT_EQ(holder.GetErrMsg(), FormatMessage(kest::project::MsgFileExists, L"a.dwg"));
    EXPECT_FALSE(holder.AddFile({L"none"}, FileItem(L"b.dwg", folder.Drawing("b.dwg"))));
}

TEST_F(FolderFileTest, EventsComeBeforeTheSaveIsReported) {
    RecordingEvents events;
    holder.SetProjEvent(&events);
    ASSERT_TRUE(holder.AddFile({}, FileItem(L"a.dwg", folder.Drawing("a.dwg"))));
    ASSERT_TRUE(holder.DelFile({}, L"a.dwg"));
    // For each edit the host first hears what happened to the file, then that the project changed.
    // The deletion reports the full path of the drawing, not just its name in the project.
    EXPECT_EQ(events.calls,
              (std::vector<std::string>{"added", "changed",
                                        "deleted " + Narrow(folder.Drawing("a.dwg")), "changed"}));
}

TEST_F(FolderFileTest, FiltersAreAddedRenamedAndRemoved) {
    ASSERT_TRUE(holder.AddFilter({}, ProjFilter(L"plans", L"", L"")));
    ASSERT_TRUE(holder.AddFilter({}, ProjFilter(L"drawings", L"", L"")));
    ASSERT_TRUE(holder.AddFilter({L"plans"}, ProjFilter(L"sub", L"", L"")));
    ASSERT_TRUE(holder.AddFile({L"plans", L"sub"}, FileItem(L"a.dwg", folder.Drawing("a.dwg"))));
    EXPECT_FALSE(holder.AddFilter({}, ProjFilter(L"plans", L"", L"")));
    EXPECT_EQ(holder.GetErrMsg(), FormatMessage(kest::project::MsgFilterExists, L"plans"));
    // ProjFilter takes the present name first and the new one second. The new name must not belong
    // to another folder beside it, and the next call shows that it must not be empty.
    EXPECT_FALSE(holder.SetFilter({}, ProjFilter(L"plans", L"drawings", L"")));
    EXPECT_EQ(holder.GetErrMsg(), FormatMessage(kest::project::MsgFilterExists, L"drawings"));
    EXPECT_FALSE(holder.SetFilter({}, ProjFilter(L"plans", L"", L"")));
    EXPECT_EQ(holder.GetErrMsg(), kest::project::MsgEmptyFilterName);
    // A change of letter case alone is accepted as a rename: the folder does not count as its own
    // duplicate.
    ASSERT_TRUE(holder.SetFilter({}, ProjFilter(L"plans", L"Plans", L"планы")));
    ProjFilter read(L"Plans", L"", L"");
    ASSERT_TRUE(folder.Loaded().GetFilter({}, read));
    EXPECT_EQ(read.description, L"планы");
    // The subfolder and its file are now reached through the new name, so the rename kept the
    // contents.
    EXPECT_EQ(Files({L"Plans", L"sub"}), std::vector<CString>{L"a.dwg"});
    ASSERT_TRUE(holder.DelFilter({}, L"Plans"));
    std::vector<CString> names;
    folder.Loaded().GetFilters({}, names);
    EXPECT_EQ(names, std::vector<CString>{L"drawings"});
    // Removing a folder takes its files out of the project but leaves the drawings on disk.
    EXPECT_TRUE(std::filesystem::exists(folder / "a.dwg"));
}

TEST_F(FolderFileTest, RenameFileChangesTheStoredName) {
    ASSERT_TRUE(holder.AddFile({}, FileItem(L"a.dwg", folder.Drawing("Sub/a.dwg"))));
    ProjFile file(L"a.dwg", folder.Drawing("Sub/a.dwg"), L"");
    ASSERT_TRUE(holder.RenameFile({}, file, L"b.dwg"));
    // The stored path is relative to the project folder and starts with a backslash. Only its last
    // part follows the rename, from \Sub\a.dwg to \Sub\b.dwg.
    EXPECT_NE(ReadBytes(folder.ProjectFile()).find("path=\"\\Sub\\b.dwg\""), std::string::npos);
    ProjFile same(L"b.dwg", L"", L"");
    // Renaming a file to the name it already has succeeds and is not reported as a duplicate.
    EXPECT_TRUE(holder.RenameFile({}, same, L"b.dwg"));
    // The new name must be a bare name; one that leads to another folder is refused.
    EXPECT_FALSE(holder.RenameFile({}, same, L"..\\c.dwg"));
    EXPECT_EQ(holder.GetErrMsg(), kest::project::MsgFileRenameError);
}

TEST_F(FolderFileTest, RenameAsksTheModelBeforeTheDisk) {
    RefusingRenamer renamer;
    kest::project::SetFileRenamer(&renamer);
    ProjFile missing(L"none.dwg", L"none.dwg", L"");
    EXPECT_FALSE(holder.RenameFile({}, missing, L"x.dwg"));
    EXPECT_EQ(holder.GetErrMsg(), FormatMessage(kest::project::MsgFileNotFound, L"none.dwg"));
    // The file is not in the project, so the renamer must not have been asked; otherwise a file on
    // disk could be renamed for a failed edit.
    EXPECT_EQ(renamer.calls, 0);
    ASSERT_TRUE(holder.AddFile({}, FileItem(L"a.dwg", folder.Drawing("a.dwg"))));
    ProjFile file(L"a.dwg", folder.Drawing("a.dwg"), L"");
    EXPECT_FALSE(holder.RenameFile({}, file, L"b.dwg"));
    EXPECT_EQ(holder.GetErrMsg(), kest::project::MsgFileRenameError);
    // After the host's refusal the project still lists the old name.
    EXPECT_EQ(Files(), std::vector<CString>{L"a.dwg"});
    // The renamer lives only as long as this test, and a later rename would otherwise call an
    // object that is gone.
    kest::project::SetFileRenamer(nullptr);
}

TEST_F(FolderFileTest, ARenameSurvivesTheProjectSavedWhileTheFileIsRenamed) {
    SavingRenamer renamer(holder);
    kest::project::SetFileRenamer(&renamer);
    ASSERT_TRUE(holder.AddFilter({}, ProjFilter(L"T", L"", L"")));
    ASSERT_TRUE(holder.AddFile({L"T"}, FileItem(L"a.dwg", folder.Drawing("T/a.dwg"))));
    ProjFile file(L"a.dwg", folder.Drawing("T/a.dwg"), L"");
    // The holder is saved in the middle of this call, and the new name must still land on the
    // right file in T.
    EXPECT_TRUE(holder.RenameFile({L"T"}, file, L"b.dwg"));
    kest::project::SetFileRenamer(nullptr);
    EXPECT_EQ(Files({L"T"}), std::vector<CString>{L"b.dwg"});
    EXPECT_NE(ReadBytes(folder.ProjectFile()).find("path=\"\\T\\b.dwg\""), std::string::npos);
}

TEST_F(FolderFileTest, MoveInsertsAfterThePositionGiven) {
    for (const char* name : {"a", "b", "c"})
        ASSERT_TRUE(holder.AddFile({}, FileItem(Wide(name), folder.Drawing(name))));
    // The position counts in the list as it was before the move. In a, b, c index 1 is b, so a
    // goes behind b and the result is b, a, c.
    ASSERT_TRUE(holder.MoveFileW({}, {}, L"a", 1));
    EXPECT_EQ(Files(), (std::vector<CString>{L"b", L"a", L"c"}));
    ASSERT_TRUE(holder.AddFilter({}, ProjFilter(L"T", L"", L"")));
    // Position 5 is past the end of the empty folder T, so the file simply goes last. Then 0 puts
    // b behind a, and -1 puts c at the end.
    ASSERT_TRUE(holder.MoveFileW({}, {L"T"}, L"a", 5));
    ASSERT_TRUE(holder.MoveFileW({}, {L"T"}, L"b", 0));
    ASSERT_TRUE(holder.MoveFileW({}, {L"T"}, L"c", -1));
    EXPECT_EQ(Files({L"T"}), (std::vector<CString>{L"a", L"b", L"c"}));
}

TEST_F(FolderFileTest, MoveRefusesATargetHoldingTheName) {
    ASSERT_TRUE(holder.AddFilter({}, ProjFilter(L"T", L"", L"")));
    ASSERT_TRUE(holder.AddFile({}, FileItem(L"a.dwg", folder.Drawing("a.dwg"))));
    ASSERT_TRUE(holder.AddFile({L"T"}, FileItem(L"a.dwg", folder.Drawing("T/a.dwg"))));
    EXPECT_FALSE(holder.MoveFileW({}, {L"T"}, L"a.dwg", -1));
    EXPECT_EQ(holder.GetErrMsg(), FormatMessage(kest::project::MsgFileExists, L"a.dwg"));
    // A refused move leaves the file in its old folder.
    EXPECT_EQ(Files(), std::vector<CString>{L"a.dwg"});
}

TEST_F(FolderFileTest, MoveAndSortKeepWhatOthersSaved) {
    for (const char* name : {"plan10", "plan2", "x"})
        ASSERT_TRUE(holder.AddFile({}, FileItem(Wide(name), folder.Drawing(name))));
    CProjectHolder other = folder.Loaded();
    ASSERT_TRUE(other.AddFile({}, FileItem(L"theirs", folder.Drawing("theirs"))));
    ASSERT_TRUE(holder.MoveFileW({}, {}, L"x", -1));
    // The holder put x at the end of the list it knew: plan10, plan2, x. The file saved by the
    // other holder comes after those.
    EXPECT_EQ(Files(), (std::vector<CString>{L"plan10", L"plan2", L"x", L"theirs"}));
    ASSERT_TRUE(other.SetFileDescr({}, FileItem(L"x", L"", L"described")));
    holder.SortFiles(L"");
    // Digits are compared as numbers, so plan2 stands before plan10, which a plain comparison of
    // characters would turn round. The other holder's file is sorted in with the rest.
    EXPECT_EQ(Files(), (std::vector<CString>{L"plan2", L"plan10", L"theirs", L"x"}));
    ProjFile x(L"x", L"", L"");
    ASSERT_TRUE(folder.Loaded().GetFile({}, x));
    EXPECT_EQ(x.description, L"described");
}

TEST_F(FolderFileTest, FileStampsKeepOnlyWhatDiffersFromTheProject) {
    holder.GetProjStamp().gip = L"ГИП";
    ASSERT_TRUE(holder.AddFile({}, FileItem(L"a.dwg", folder.Drawing("a.dwg"))));
    ProjFile file(L"a.dwg", L"", L"");
    // The file's stamp is now equal to the project's, so nothing of it needs to be stored; the
    // file element is expected to close without any content.
    file.stamp = holder.GetProjStampConst();
    ASSERT_TRUE(holder.SetFileStamp({}, file));
    EXPECT_NE(
        ReadBytes(folder.ProjectFile()).find("<file name=\"a.dwg\" path=\"\\a.dwg\" desc=\"\"/>"),
        std::string::npos);
    file.stamp.list = L"5";
    ASSERT_TRUE(holder.SetFileStamp({}, file));
    ProjFile read(L"a.dwg", L"", L"");
    ASSERT_TRUE(folder.Loaded().GetFile({}, read));
    // The field that was not stored with the file is filled from the project's stamp on reading,
    // while list is the file's own.
    EXPECT_EQ(read.stamp.gip, L"ГИП");
    EXPECT_EQ(read.stamp.list, L"5");
    EXPECT_FALSE(holder.SetFileStamp({}, FileItem(L"none", L"")));
    EXPECT_EQ(holder.GetErrMsg(), FormatMessage(kest::project::MsgStampFileNotFound, L"none"));
}

TEST_F(FolderFileTest, FileVecListsEveryFileOnce) {
    ASSERT_TRUE(holder.AddFilter({}, ProjFilter(L"F", L"", L"")));
    ASSERT_TRUE(holder.AddFilter({}, ProjFilter(L"G", L"", L"")));
    ASSERT_TRUE(holder.AddFile({}, FileItem(L"z.dwg", folder.Drawing("z.dwg"))));
    ASSERT_TRUE(holder.AddFile({L"F"}, FileItem(L"a.dwg", folder.Drawing("F/a.dwg"))));
    ASSERT_TRUE(holder.AddFile({L"G"}, FileItem(L"a.dwg", folder.Drawing("G/a.dwg"))));
    // The same drawing is now listed both in the root and in G. The two a.dwg files share a name
    // only, as their paths differ.
    ASSERT_TRUE(holder.AddFile({L"G"}, FileItem(L"z.dwg", folder.Drawing("z.dwg"))));
    CProjectHolder::ItemVector files;
    holder.GetFileVec(files);
    std::vector<CString> paths;
    for (const auto& file : files) paths.push_back(file->path);
    // Files are told apart by path, so z.dwg appears once and both a.dwg files appear. The order
    // is not that of adding: z.dwg was added first and comes last.
    EXPECT_EQ(paths, (std::vector<CString>{folder.Drawing("F/a.dwg"), folder.Drawing("G/a.dwg"),
                                           folder.Drawing("z.dwg")}));
    EXPECT_TRUE(holder.HaveDWG(folder.Drawing("G/a.dwg")));
}

TEST_F(FolderFileTest, CopyIntoTheProjectFolderKeepsAnExistingFile) {
    TempFolder outside;
    WriteBytes(outside / "a.dwg", "new");
    WriteBytes(folder / "a.dwg", "old");
    CString destination;
    // The result 0 means that nothing was copied because the name was taken. The destination is
    // set all the same, and names the file that was already there.
    EXPECT_EQ(holder.CopyFile2ProjFolder(Wide(outside / "a.dwg"), destination), 0);
    EXPECT_EQ(destination, Wide(folder / "a.dwg"));
    EXPECT_EQ(ReadBytes(folder / "a.dwg"), "old");
    WriteBytes(outside / "b.dwg", "b");
    EXPECT_NE(holder.CopyFile2ProjFolder(Wide(outside / "b.dwg"), destination), 0);
    EXPECT_EQ(ReadBytes(folder / "b.dwg"), "b");
}

TEST(FolderPaths, ConvertToAndFromTexts) {
    CString text = L"x";
    // Appends to the text instead of replacing it, and ends each folder, the last one too, with a
    // backslash.
    CProjectHolder::PathVec2Str(text, {L"A", L"B"});
    EXPECT_EQ(text, L"xA\\B\\");
    CProjectHolder::FolderPath path{L"old"};
    // Replaces what the path held before, and skips empty parts: the leading and the doubled
    // backslash add no folder.
    CProjectHolder::Str2PathVec(L"\\A\\\\B", path);
    EXPECT_EQ(path, (CProjectHolder::FolderPath{L"A", L"B"}));
}

}  // namespace
