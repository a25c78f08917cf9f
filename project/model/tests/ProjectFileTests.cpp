/*
 * Drives project holders against real files in a temporary folder and checks both the bytes on
 * disk and the state in memory. AddFilter and AddFile write the file themselves, while the
 * description, stamp and add-data setters change memory only, until one of those calls or Save
 * runs. A second holder shows what a reader of the file gets. Where two holders share one file, a
 * save first takes in what the other wrote and then adds its own change.
 */
#include <gtest/gtest.h>

#include "common/files/FileLocker.h"
#include "common/system/Guids.h"
#include "project/model/ProjectMessages.h"
#include "project/model/tests/ProjectTestSupport.h"

using namespace projecttest;

namespace {

class ProjectFileTest : public ::testing::Test {
protected:
    ProjectFolder folder;
};

TEST_F(ProjectFileTest, WritesTheLayoutElementByElement) {
    CProjectHolder holder = folder.Created();
    holder.SetProjDescr(L"Теплосеть & <квартал>");
    holder.GetProjStamp().gip = L"Иванов";
    holder.SetAddData(L"<net id=\"1\"/>");
    holder.SetOnServer(true);
    ProjFile file = FileItem(L"a.dwg", folder.Drawing("a.dwg"), L"план");
    // An empty field of a file's stamp is left out, so a.dwg gets list alone, and b.dwg, with
    // nothing set, gets no stamp element. The project's stamp writes its empty fields too, as
    // self-closed elements.
    file.stamp.list = L"3";
    ASSERT_TRUE(holder.AddFilter({}, ProjFilter(L"F", L"", L"папка")));
    ASSERT_TRUE(holder.AddFile({L"F"}, FileItem(L"b.dwg", folder.Drawing("b.dwg"))));
    // a.dwg is added after the filter F, yet the expected text has it first: the files of a level
    // come before its filters.
    ASSERT_TRUE(holder.AddFile({}, file));

    const std::string guid = Narrow(cmnCommonFuncs::GuidToStr(holder.GetOwnershipGUID()));
    // The comparison is byte for byte: a bare line feed after the XML declaration, carriage return
    // and line feed after the later lines, and add-data put in unescaped. The description is
    // escaped, so its ampersand and angle brackets come out as entities.
    const std::string expected =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<project>\r\n<ownershipGUID>" + guid +
        "</ownershipGUID>\r\n<info>\r\n<description>Теплосеть &amp; "
        "&lt;квартал&gt;</description>\r\n"
        "<timeshtamp/>\r\n</info>\r\n<stamp>\r\n<develop/>\r\n<zav-group/>\r\n<glav-spec/>\r\n"
        "<nach-otdela/>\r\n<n-control/>\r\n<gip>Иванов</gip>\r\n<code/>\r\n<project1/>\r\n"
        "<project2/>\r\n<desc1/>\r\n<desc2/>\r\n<name1/>\r\n<name2/>\r\n<stadia/>\r\n<list/>\r\n"
        "<listov/>\r\n<company1/>\r\n<company2/>\r\n</stamp>\r\n<files>\r\n"
        "<file name=\"a.dwg\" path=\"\\a.dwg\" "
        "desc=\"план\">\r\n<stamp>\r\n<list>3</list>\r\n</stamp>\r\n"
        "</file>\r\n<filter name=\"F\" desc=\"папка\">\r\n<file name=\"b.dwg\" path=\"\\b.dwg\" "
        "desc=\"\"/>\r\n"
        "</filter>\r\n</files>\r\n<add-data><net "
        "id=\"1\"/></add-data>\r\n<on-server/>\r\n</project>\r\n";
    EXPECT_EQ(ReadBytes(folder.ProjectFile()), expected);
    EXPECT_EQ(XmllintComplaint(folder.ProjectFile()), "");
}

TEST_F(ProjectFileTest, ReadsBackWhatItWrote) {
    CProjectHolder holder = folder.Created();
    holder.SetProjDescr(L"описание");
    holder.GetProjStamp().company2 = L"ООО";
    holder.SetAddData(L"<a>1</a>text");
    ASSERT_TRUE(holder.AddFilter({}, ProjFilter(L"F", L"", L"")));
    ProjFile file = FileItem(L"a.dwg", folder.Drawing("sub/a.dwg"), L"d");
    file.stamp.name1 = L"План";
    ASSERT_TRUE(holder.AddFile({L"F"}, file));

    CProjectHolder loaded = folder.Loaded();
    EXPECT_EQ(loaded.GetProjDescr(), L"описание");
    EXPECT_EQ(loaded.GetProjStampConst().company2, L"ООО");
    EXPECT_EQ(loaded.GetAddData(), L"<a>1</a>text");
    EXPECT_FALSE(loaded.GetOnServer());
    EXPECT_EQ(loaded.GetOwnershipGUID(), holder.GetOwnershipGUID());
    ProjFile read(L"a.dwg", L"", L"");
    ASSERT_TRUE(loaded.GetFile({L"F"}, read));
    // The file stores \sub\a.dwg; loading puts the project folder back in front.
    EXPECT_EQ(read.path, folder.Drawing("sub/a.dwg"));
    EXPECT_EQ(read.description, L"d");
    EXPECT_EQ(read.stamp.name1, L"План");
    // company2 was set on the project's stamp, never on the file's: GetFile fills an empty file
    // field from the project's stamp, while name1, which the file has, keeps its own value.
    EXPECT_EQ(read.stamp.company2, L"ООО");
}

// A GUID made during a load lives only in that holder. Two loads of the same bytes therefore
// differ, and the value becomes lasting once first is saved.
TEST_F(ProjectFileTest, AFileWithoutOwnershipGetsANewGuidAtEveryLoadUntilSaved) {
    WriteBytes(folder.ProjectFile(), ReadBytes(kest::testing::DataFile("no-guid.prj")));
    CProjectHolder first = folder.Loaded();
    CProjectHolder second = folder.Loaded();
    EXPECT_NE(first.GetOwnershipGUID(), second.GetOwnershipGUID());
    ASSERT_TRUE(first.Save(first.GetProjPath()));
    EXPECT_EQ(folder.Loaded().GetOwnershipGUID(), first.GetOwnershipGUID());
}

// The project's stamp needs its elements present and in order; a misplaced one is reported with
// the same message as a missing one.
TEST_F(ProjectFileTest, AProjectStampWithAnElementMissingIsRefused) {
    for (const char* name : {"stamp-missing.prj", "stamp-out-of-order.prj"}) {
        WriteBytes(folder.ProjectFile(), ReadBytes(kest::testing::DataFile(name)));
        CProjectHolder holder;
        EXPECT_FALSE(holder.Load(folder.Project())) << name;
        EXPECT_EQ(holder.GetErrMsg(), kest::project::FormatMessage(
                                          kest::project::MsgProjectTagMissing, folder.Project()) +
                                          L"<stamp>.");
    }
}

TEST_F(ProjectFileTest, AFileStampWithElementsMissingLoads) {
    WriteBytes(folder.ProjectFile(), ReadBytes(kest::testing::DataFile("no-guid.prj")));
    CProjectHolder holder = folder.Loaded();
    ProjFile file(L"a.dwg", L"", L"");
    ASSERT_TRUE(holder.GetFile({}, file));
    EXPECT_EQ(file.stamp.gip, L"ГИП");
    EXPECT_EQ(file.stamp.list, L"2");
    EXPECT_EQ(file.stamp.code, L"");
}

TEST_F(ProjectFileTest, TruncatedFilesAreRefusedAndLeftAsTheyAre) {
    CProjectHolder holder = folder.Created();
    ASSERT_TRUE(holder.AddFile({}, FileItem(L"a.dwg", folder.Drawing("a.dwg"))));
    const std::string whole = ReadBytes(folder.ProjectFile());
    // The last length drops just the closing project tag: the tag takes 10 bytes and its line
    // break 2, so cutting 12 leaves complete content in an unclosed root. Even that is refused.
    for (std::size_t length : {whole.size() / 3, whole.size() / 2, whole.size() - 12}) {
        const std::string cut = whole.substr(0, length);
        WriteBytes(folder.ProjectFile(), cut);
        CProjectHolder reader;
        EXPECT_FALSE(reader.Load(folder.Project()));
        EXPECT_EQ(reader.GetErrMsg(), kest::project::FormatMessage(
                                          kest::project::MsgProjectReadFailed, folder.Project()));
        // A holder that had read the whole file refuses to write over the damaged one.
        holder.SetAddData(CString(L"change ") + Wide(std::to_string(length)));
        EXPECT_FALSE(holder.Save(holder.GetProjPath()));
        EXPECT_EQ(ReadBytes(folder.ProjectFile()), cut);
    }
}

TEST_F(ProjectFileTest, AFailedReadLeavesTheHolderAsItWas) {
    CProjectHolder holder = folder.Created();
    ASSERT_TRUE(holder.AddFile({}, FileItem(L"a.dwg", folder.Drawing("a.dwg"))));
    const std::string good = ReadBytes(folder.ProjectFile());
    WriteBytes(folder.ProjectFile(), ReadBytes(kest::testing::DataFile("stamp-missing.prj")));
    // The holder already has a.dwg in memory when this load fails. The load must not clear or
    // partly replace that content, which the names read below confirm.
    EXPECT_FALSE(holder.Load(folder.Project()));
    std::vector<CString> names;
    ASSERT_TRUE(holder.GetFiles({}, names));
    EXPECT_EQ(names, std::vector<CString>{L"a.dwg"});
}

TEST_F(ProjectFileTest, ALockFileHeldByAnotherKeepsLoadAndSaveOut) {
    CProjectHolder holder = folder.Created();
    // The lock file must exist before the locker opens it, as OPEN_EXISTING does not create files.
    folder.MakeLockFile();
    // Share mode 0 asks for exclusive access, so while other holds the file the two holders cannot
    // lock it.
    cmnCommonFuncs::CFileLocker other(Wide(folder.LockFile()), 10, 1, GENERIC_READ | GENERIC_WRITE,
                                      0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_TRUE(other.IfLockWaitForUnlock(false));
    const CString locked = L"\nProject file locked: " + folder.Project();
    CProjectHolder reader;
    EXPECT_FALSE(reader.Load(folder.Project()));
    EXPECT_EQ(reader.GetErrMsg(), locked);
    // The path is set even though the load failed; the tests on project names depend on this too.
    EXPECT_EQ(reader.GetProjPath(), folder.Project());
    EXPECT_FALSE(holder.Save(holder.GetProjPath()));
    EXPECT_EQ(holder.GetErrMsg(), locked);
}

// Create, Save and Load go through without a lock file and leave none behind, so locking takes
// effect only where the file has been put there beforehand.
TEST_F(ProjectFileTest, WithoutALockFileNoneIsMade) {
    CProjectHolder holder = folder.Created();
    ASSERT_TRUE(holder.Save(holder.GetProjPath()));
    ASSERT_TRUE(folder.Loaded().GetErrMsg().IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(folder.LockFile()));
}

TEST_F(ProjectFileTest, AnUnwrittenChangeIsWrittenByTheNextSave) {
    CProjectHolder holder = folder.Created();
    CProjectHolder other = folder.Loaded();
    ASSERT_TRUE(other.AddFile({}, FileItem(L"theirs.dwg", folder.Drawing("theirs.dwg"))));
    folder.MakeLockFile();
    {
        cmnCommonFuncs::CFileLocker held(Wide(folder.LockFile()), 10, 1,
                                         GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                         FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_TRUE(held.IfLockWaitForUnlock(false));
        // The item enters memory even though the write fails and AddFile returns false; it stays
        // there, waiting for the next save.
        EXPECT_FALSE(holder.AddFile({}, FileItem(L"mine.dwg", folder.Drawing("mine.dwg"))));
    }
    // This save merges: the file already lists theirs.dwg and the holder adds its pending
    // mine.dwg, so the file's items come first.
    ASSERT_TRUE(holder.Save(holder.GetProjPath()));
    std::vector<CString> names;
    folder.Loaded().GetFiles({}, names);
    EXPECT_EQ(names, (std::vector<CString>{L"theirs.dwg", L"mine.dwg"}));
}

TEST_F(ProjectFileTest, MalformedAddDataIsNotWritten) {
    CProjectHolder holder = folder.Created();
    const std::string before = ReadBytes(folder.ProjectFile());
    // SetAddData takes the text as it is; the unclosed tag is found only by Save, which then
    // leaves the old bytes in place.
    holder.SetAddData(L"<open>");
    EXPECT_FALSE(holder.Save(holder.GetProjPath()));
    EXPECT_EQ(holder.GetErrMsg(),
              kest::project::FormatMessage(kest::project::MsgProjectSaveFailed, folder.Project()));
    EXPECT_EQ(ReadBytes(folder.ProjectFile()), before);
    // Plain text without an element is allowed if its special characters are escaped. The holder
    // can also save again after a refusal.
    holder.SetAddData(L"a &lt; b");
    EXPECT_TRUE(holder.Save(holder.GetProjPath()));
    EXPECT_EQ(XmllintComplaint(folder.ProjectFile()), "");
}

TEST_F(ProjectFileTest, CreateDoesNotReplaceAnExistingProject) {
    CProjectHolder first = folder.Created();
    ASSERT_TRUE(first.AddFile({}, FileItem(L"a.dwg", folder.Drawing("a.dwg"))));
    const std::string before = ReadBytes(folder.ProjectFile());
    CProjectHolder second;
    EXPECT_FALSE(second.Create(folder.Project()));
    EXPECT_EQ(second.GetErrMsg(),
              kest::project::FormatMessage(kest::project::MsgProjectExists, folder.Project()));
    EXPECT_EQ(ReadBytes(folder.ProjectFile()), before);
}

TEST_F(ProjectFileTest, RenamingTheProjectTakesItsLockFileAlong) {
    CProjectHolder holder = folder.Created();
    folder.MakeLockFile();
    // SetProjName takes the name without extension and keeps the folder. The lock file is found by
    // the project's path, so it has to move too, or it would no longer belong to the renamed
    // project.
    ASSERT_TRUE(holder.SetProjName(L"Квартал"));
    EXPECT_EQ(holder.GetProjPath(), Wide(folder / "Квартал.prj"));
    EXPECT_TRUE(std::filesystem::exists(folder / "Квартал.prj.sync"));
    EXPECT_FALSE(std::filesystem::exists(folder.LockFile()));
    EXPECT_FALSE(std::filesystem::exists(folder.ProjectFile()));
}

TEST_F(ProjectFileTest, RenamingOntoAnExistingProjectFails) {
    CProjectHolder holder = folder.Created();
    WriteBytes(folder / "Другой.prj", "x");
    EXPECT_FALSE(holder.SetProjName(L"Другой"));
    // A name with a path separator fails too; no folder named sub exists here.
    EXPECT_FALSE(holder.SetProjName(L"sub/Другой"));
    EXPECT_EQ(holder.GetProjPath(), folder.Project());
    EXPECT_EQ(ReadBytes(folder / "Другой.prj"), "x");
}

TEST(ProjectNames, FollowThePathRules) {
    CString name = L"old";
    CProjectHolder::GetProjectName(name, L"a.pr");
    EXPECT_EQ(name, L"old");
    // The extension is cut as four characters, not at the dot: b.xyz1 gives "b.", while a.pr is
    // only four long, so nothing would remain and name keeps its old value.
    CProjectHolder::GetProjectName(name, L"C:\\a\\b.xyz1");
    EXPECT_EQ(name, L"b.");
    CProjectHolder holder;
    CString text;
    EXPECT_FALSE(holder.Load(L"C:\\P\\Сеть.prj"));
    holder.GetTreeProjName(text);
    EXPECT_EQ(text, L"Сеть [C:\\P\\Сеть.prj]");
    EXPECT_TRUE(CProjectHolder::IsAcadFile(L"plan.dwg"));
    EXPECT_TRUE(CProjectHolder::IsAcadFile(L"PLAN.Dxf"));
    EXPECT_FALSE(CProjectHolder::IsAcadFile(L"plan.dwgx"));
    EXPECT_TRUE(holder.SetProjDescr(L"x"));
    // SetProjDescr returns whether the text changed, so setting the same text twice gives false.
    EXPECT_FALSE(holder.SetProjDescr(L"x"));
}

TEST(ProjectNames, AFileIsInTheProjectFolderWhateverTheCase) {
    CProjectHolder holder;
    EXPECT_FALSE(holder.IsFileInProjFolder(L"C:\\Проекты\\a.dwg"));
    EXPECT_FALSE(holder.Load(L"C:\\Проекты\\Сеть.prj"));
    // The path must begin with the project folder, compared without case, Cyrillic letters
    // included. C:\Проект is shorter than the folder, and the x entry has the folder inside its
    // text but not at the start.
    const struct {
        const wchar_t* path;
        bool inside;
    } cases[] = {
        {L"C:\\Проекты\\a.dwg", true},    {L"c:\\пРОЕКТЫ\\Чертежи\\a.dwg", true},
        {L"C:\\Проект", false},           {L"D:\\Проекты\\a.dwg", false},
        {L"x C:\\Проекты\\a.dwg", false}, {L"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(holder.IsFileInProjFolder(c.path), c.inside) << CString(c.path).str();
}

TEST_F(ProjectFileTest, StoredPathsAreRelativeInsideTheProjectFolder) {
    CProjectHolder holder = folder.Created();
    TempFolder outside;
    const std::filesystem::path far = outside / "far.dwg";
    WriteBytes(far, "x");
    // Adding ects to the folder's path names a sibling folder whose path starts with the same
    // characters. It lies outside the temporary folder and so is removed by hand at the end.
    const std::filesystem::path longer = folder.ProjectFile().parent_path().string() + "ects";
    std::filesystem::create_directories(longer);
    WriteBytes(longer / "a.dwg", "x");
    ASSERT_TRUE(holder.AddFile({}, FileItem(L"План.dwg", folder.Drawing("Чертежи/План.dwg"))));
    ASSERT_TRUE(holder.AddFile({}, FileItem(L"far.dwg", Wide(far))));
    ASSERT_TRUE(holder.AddFile({}, FileItem(L"a.dwg", Wide(longer / "a.dwg"))));
    const std::string text = ReadBytes(folder.ProjectFile());
    EXPECT_NE(text.find("path=\"\\Чертежи\\План.dwg\""), std::string::npos);
    EXPECT_NE(text.find("path=\"" + far.string() + "\""), std::string::npos);
    // Cutting the project folder's text from the sibling's path leaves ects\a.dwg, without a
    // leading separator. Loading joins it straight to the folder path, so the full path comes
    // back.
    EXPECT_NE(text.find("path=\"ects\\a.dwg\""), std::string::npos);
    CProjectHolder loaded = folder.Loaded();
    std::vector<CProjectHolder::FileLocation> locations;
    ASSERT_TRUE(loaded.GetFileLocations({}, locations));
    const std::vector<std::pair<const wchar_t*, CString>> expected = {
        {L"План.dwg", folder.Drawing("Чертежи/План.dwg")},
        {L"far.dwg", Wide(far)},
        {L"a.dwg", Wide(longer / "a.dwg")}};
    // A fatal check, because the loop below indexes locations by the size of expected.
    ASSERT_EQ(locations.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& [name, path] = expected[i];
        ProjFile file(name, L"", L"");
        ASSERT_TRUE(loaded.GetFile({}, file));
        EXPECT_EQ(file.path, path);
        EXPECT_EQ(locations[i].name, name);
        EXPECT_EQ(locations[i].path, path);
        EXPECT_EQ(locations[i].inProjectFolder, loaded.IsFileInProjFolder(path));
    }
    EXPECT_TRUE(locations[0].inProjectFolder);
    EXPECT_FALSE(locations[1].inProjectFolder);
    EXPECT_FALSE(loaded.GetFileLocations({L"absent"}, locations));
    std::filesystem::remove_all(longer);
}

}  // namespace

namespace {

// creator has only created the file, never loaded it. Its later save must still take in what other
// wrote, or theirs.dwg would be lost.
TEST_F(ProjectFileTest, TheCreatorsLaterSavesMergeWithOthers) {
    CProjectHolder creator = folder.Created();
    CProjectHolder other = folder.Loaded();
    ASSERT_TRUE(other.AddFile({}, FileItem(L"theirs.dwg", folder.Drawing("theirs.dwg"))));
    ASSERT_TRUE(creator.AddFile({}, FileItem(L"mine.dwg", folder.Drawing("mine.dwg"))));
    std::vector<CString> names;
    folder.Loaded().GetFiles({}, names);
    EXPECT_EQ(names, (std::vector<CString>{L"theirs.dwg", L"mine.dwg"}));
}

TEST_F(ProjectFileTest, ASaveOverADeletedFileWritesMemory) {
    CProjectHolder holder = folder.Created();
    // With the file gone there is nothing to merge with, so the save writes a new file from memory
    // instead of failing.
    std::filesystem::remove(folder.ProjectFile());
    ASSERT_TRUE(holder.AddFile({}, FileItem(L"a.dwg", folder.Drawing("a.dwg"))));
    std::vector<CString> names;
    folder.Loaded().GetFiles({}, names);
    EXPECT_EQ(names, std::vector<CString>{L"a.dwg"});
}

}  // namespace
