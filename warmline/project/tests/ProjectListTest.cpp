/*
 * Runs the project list, the lookup of a drawing's project and the folder functions against real
 * project and solution files in a temporary folder. The list tests first write projects, then a
 * solution naming them, and only then load the list, because what they check is what the load
 * reads back from disk. Where a test changes or removes a file between those steps, the order is
 * the point of the test. One test joins the list to a real notebook palette, with an event sink
 * that passes the notebook's current project on to the list. The folder tests need no list.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/files/FilePaths.h"
#include "errors/Mishap.h"
#include "platform/base/files/DiskPath.h"
#include "platform/db/database/Database.h"
#include "platform/ed/CommandLine.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/WideText.h"
#include "project/model/ProjectHolder.h"
#include "project/model/SolutionHolder.h"
#include "project/ui/explorer/ExplorerPalette.h"
#include "project/ui/palettes/ProjPaletteSet.h"
#include "warmline/project/ProjectFolders.h"
#include "warmline/project/ProjectList.h"

namespace {

using kest::testing::Narrow;

CString Wide(const std::filesystem::path& path) { return CString(kest::testing::WidePath(path)); }

// Projects in folders of their own, listed in one solution file.
class ProjectList : public testing::Test {
protected:
    // A project file listing the files (made on disk), in that order.
    CString MakeProject(const std::string& name, const std::vector<std::string>& files) {
        const std::filesystem::path folder = root.Path() / name;
        std::filesystem::create_directories(folder);
        const CString path = Wide(folder / (name + ".prj"));
        kest::project::CProjectHolder holder;
        EXPECT_TRUE(holder.Create(path)) << Narrow(holder.GetErrMsg());
        for (const std::string& file : files) EXPECT_TRUE(AddFile(holder, folder / file));
        return path;
    }

    // Writes a few placeholder bytes only where no file exists, so a drawing listed by a second
    // project keeps its content. No save is called after the holder's AddFile: the tests count on
    // the entry being in the project file by the time the list loads it.
    bool AddFile(kest::project::CProjectHolder& holder, const std::filesystem::path& file) {
        if (!std::filesystem::exists(file)) kest::testing::WriteBytes(file, "drawing");
        return holder.AddFile({}, kest::project::ProjFile(Wide(file.filename()), Wide(file), L""));
    }

    // Each project under the name the notebook shows it by, as the notebook adds it.
    CString Solution(const std::vector<CString>& projects) {
        // The file name is fixed, so a second call within one test meets the solution of the
        // first, and CreateNew is expected to succeed there too.
        const CString path = Wide(root.Path() / "Проекты.xml");
        kest::project::CSolutionHolder solution(path);
        EXPECT_TRUE(solution.CreateNew());
        for (const CString& project : projects) {
            kest::project::CProjectHolder holder;
            CString name = cmnCommonFuncs::getFileName(project);
            // A project that can't be loaded is still added, under its plain file name. One that
            // loads goes in under the name and path form, such as "Первый [path]".
            if (holder.Load(project)) holder.GetTreeProjName(name);
            EXPECT_TRUE(solution.AddProject(project, name));
        }
        return path;
    }

    CString File(const std::string& project, const std::string& name) const {
        return Wide(root.Path() / project / name);
    }

    // Declared before the list, so the folder is destroyed after it.
    kest::testing::TempFolder root;
    wl::CProjectList list;
};

TEST_F(ProjectList, AProjectWhoseFileIsMissingIsLeftOutAndTheLoadSucceeds) {
    const CString first = MakeProject("Первый", {"a.dwg", "notes.txt", "b.DXF"});
    const CString gone = MakeProject("Пропавший", {"c.dwg"});
    const CString third = MakeProject("Третий", {"d.dws", "e.dwt"});
    const CString solution = Solution({first, gone, third});
    // Removed only now: the solution already names the project, so the load meets a path with no
    // file behind it.
    std::filesystem::remove(platform::DiskPath(gone.str()));

    ASSERT_TRUE(list.Load(solution));
    ASSERT_EQ(list.GetEntries().size(), 2u);
    EXPECT_EQ(list.GetEntries()[0].projectPath, first);
    EXPECT_EQ(list.GetEntries()[0].treeName, L"Первый [" + first + L"]");
    // The drawings keep the order of the project file. "notes.txt" drops out by its extension,
    // while "b.DXF" stays in spite of its capitals, so two of the three files remain.
    EXPECT_EQ(list.GetEntries()[0].GetDrawings(),
              (std::vector<CString>{File("Первый", "a.dwg"), File("Первый", "b.DXF")}));
    EXPECT_EQ(list.GetEntries()[1].projectPath, third);
    // Standards and template files count as drawings too, not just dwg and dxf.
    EXPECT_EQ(list.GetEntries()[1].GetDrawings(),
              (std::vector<CString>{File("Третий", "d.dws"), File("Третий", "e.dwt")}));
    // Loading alone chooses no project; this list has had neither a SetCurrent nor a palette.
    EXPECT_EQ(list.GetCurrent(), nullptr);
}

// A project left out is named on the command line, whether its file is gone or cut short:
// its drawings would otherwise only be said to be in no current project.
TEST_F(ProjectList, AProjectLeftOutIsNamed) {
    const CString kept = MakeProject("Первый", {"a.dwg"});
    const CString cut = MakeProject("Обрезанный", {"b.dwg"});
    const CString gone = MakeProject("Пропавший", {"c.dwg"});
    const CString solution = Solution({kept, cut, gone});
    const std::string whole = kest::testing::ReadBytes(platform::DiskPath(cut.str()));
    // Half of the bytes stay, so the file can be opened but its content breaks off. This is a
    // different failure from the missing file below, yet it has to end in the same message.
    kest::testing::WriteBytes(platform::DiskPath(cut.str()), whole.substr(0, whole.size() / 2));
    std::filesystem::remove(platform::DiskPath(gone.str()));
    // Whatever the setup may have printed must go, because the whole command line text is compared
    // below.
    platform::ed::clearCommandLine();
    ASSERT_TRUE(list.Load(solution));
    ASSERT_EQ(list.GetEntries().size(), 1u);
    // One message per project left out, in the order of the solution: the cut one, then the
    // missing one. The readable project adds no text.
    EXPECT_EQ(platform::ed::commandLineText(), L"\nНе удалось прочитать проект [" + cut.str() +
                                                   L"].\nНе удалось прочитать проект [" +
                                                   gone.str() + L"].");
}

TEST_F(ProjectList, AnUnreadableSolutionEmptiesTheList) {
    ASSERT_TRUE(list.Load(Solution({MakeProject("Первый", {"a.dwg"})})));
    // Gives the list a current entry to lose; without it the null checks below would prove
    // nothing.
    list.SetCurrent(list.GetEntries()[0].projectPath);
    ASSERT_NE(list.GetCurrent(), nullptr);

    // An empty file and one whose elements are never closed. The first round shows that the old
    // entry goes, the second that a failed load leaves an empty list empty.
    for (const char* bytes : {"", "<solution><project>"}) {
        SCOPED_TRACE(bytes);
        const std::filesystem::path broken = root.Path() / "broken.xml";
        kest::testing::WriteBytes(broken, bytes);
        EXPECT_FALSE(list.Load(Wide(broken)));
        EXPECT_TRUE(list.GetEntries().empty());
        EXPECT_EQ(list.GetCurrent(), nullptr);
    }
    // A solution file that doesn't exist fails like a broken one.
    EXPECT_FALSE(list.Load(Wide(root.Path() / "none.xml")));
}

TEST_F(ProjectList, ADrawingOfTwoProjectsBelongsToTheFirstAndLetterCaseCounts) {
    const CString first = MakeProject("Первый", {"a.dwg"});
    const CString second = MakeProject("Второй", {"b.dwg"});
    {
        kest::project::CProjectHolder holder;
        ASSERT_TRUE(holder.Load(second));
        // The second project now lists the drawing of the first as well as its own, so both
        // entries contain the same path. The list is loaded after this block and so sees the
        // addition.
        ASSERT_TRUE(AddFile(holder, root.Path() / "Первый" / "a.dwg"));
    }
    ASSERT_TRUE(list.Load(Solution({first, second})));
    ASSERT_EQ(list.GetEntries().size(), 2u);
    const CString shared = File("Первый", "a.dwg");
    EXPECT_TRUE(list.GetEntries()[1].ContainsDrawing(shared));

    // Making the second project current must not sway the search: the shared drawing still belongs
    // to entry 0, the first in the solution that lists it.
    list.SetCurrent(second);
    EXPECT_EQ(wl::FindFileProject(list, shared), &list.GetEntries()[0]);
    EXPECT_EQ(wl::FindFileProject(list, File("Второй", "b.dwg")), &list.GetEntries()[1]);
    CString upper = shared;
    // Here the whole path changes case, and below just the one letter of the file name; either is
    // enough for no match, so callers must pass the path as the project spells it.
    upper.MakeUpper();
    EXPECT_EQ(wl::FindFileProject(list, upper), nullptr);
    EXPECT_EQ(wl::FindFileProject(list, File("Первый", "A.dwg")), nullptr);
}

TEST_F(ProjectList, TheDrawingsProjectIsFoundByTheDatabasesFile) {
    ASSERT_TRUE(list.Load(Solution({MakeProject("Первый", {"a.dwg"})})));
    // A null database is allowed and has no project.
    EXPECT_EQ(wl::FindDrawingProject(list, nullptr), nullptr);

    AcDbDatabase listed;
    // Saving gives the database its file name, which is what ties it to the entry listing that
    // path.
    ASSERT_EQ(listed.saveAs(File("Первый", "a.dwg")), Acad::eOk);
    EXPECT_EQ(wl::FindDrawingProject(list, &listed), &list.GetEntries()[0]);
    AcDbDatabase other;
    // Lies in the folder of a listed project without being in its file list, so the folder alone
    // doesn't make a drawing part of the project.
    ASSERT_EQ(other.saveAs(File("Первый", "other.dwg")), Acad::eOk);
    EXPECT_EQ(wl::FindDrawingProject(list, &other), nullptr);
    // Never saved, so it has no file of its own that a project could list.
    AcDbDatabase unsaved;
    EXPECT_EQ(wl::FindDrawingProject(list, &unsaved), nullptr);
}

// What the notebook reports of its current project; the list follows, as the plug-in's sink
// has it.
class CurrentProjects : public kest::project::IProjectEvent {
public:
    explicit CurrentProjects(wl::CProjectList& list) : m_list(list) {}
    bool OnCurrentProjectChanged(const CString& path) override {
        // The path is kept even when it is empty, which is how the notebook reports that no
        // project is current; SetCurrent then leaves the list without a current entry.
        reported.push_back(path);
        m_list.SetCurrent(path);
        return true;
    }
    void OnSolutionChanged() override {}
    bool OnProjectChanged(const CString&) override { return true; }
    bool OnProjectCreate(kest::project::CProjectHolder&) override { return true; }
    void OnProjectDocsClosed(const CString&) override {}
    void OnProjectDeleted(const CString&) override {}
    void OnFileAdded(const CString&, const CString&) override {}
    void OnFileRenamed(const CString&, const CString&, const CString&) override {}
    void OnFileDeleted(const CString&, const CString&) override {}
    void OnDocSave(const CString&, AcApDocument*) override {}
    bool CanSaveDoc(const CString&, AcApDocument*) override { return true; }
    void OnDocSaved(const CString&, AcApDocument*, bool) override {}
    void OnDocSaveAs(const CString&, AcApDocument*) override {}
    void OnStamp() override {}
    void OnDrawingList() override {}

    std::vector<CString> reported;

private:
    // Held by reference, so the list must outlive this sink.
    wl::CProjectList& m_list;
};

TEST_F(ProjectList, ADrawingsProjectIsMadeCurrentInTheNotebookUnlessTheCurrentOneListsIt) {
    const CString first = MakeProject("Первый", {"a.dwg"});
    const CString second = MakeProject("Второй", {"b.dwg"});
    {
        kest::project::CProjectHolder holder;
        ASSERT_TRUE(holder.Load(second));
        // As both projects list the drawing, the answer to selecting it depends on which project
        // is current at the time.
        ASSERT_TRUE(AddFile(holder, root.Path() / "Первый" / "a.dwg"));
    }
    const CString solution = Solution({first, second});
    Mishap::CStandardErrorHandler handler;
    kest::project::CProjPaletteSet set(handler, 0);
    auto* notebook = new kest::project::CExplorerPalette(handler, solution);
    ASSERT_TRUE(set.AddPalette(L"Навигатор", notebook));
    CurrentProjects events(list);
    notebook->SetEventInterface(&events);
    // The list needs the palette both to pass a selection to the notebook and to ask for its
    // current project during a load. It is set before the first load, when the notebook has none,
    // so the list starts without one too.
    list.SetPalette(notebook);
    ASSERT_TRUE(list.Load(solution));
    EXPECT_EQ(list.GetCurrent(), nullptr);

    const CString shared = File("Первый", "a.dwg");
    // Nothing is current, so the first project listing the drawing is chosen in the notebook. The
    // notebook reports the path to the sink, the sink calls SetCurrent, and entry 0 becomes
    // current.
    list.SelectDrawingProject(shared);
    EXPECT_EQ(events.reported, std::vector<CString>{first});
    EXPECT_EQ(list.GetCurrent(), &list.GetEntries()[0]);
    // The list takes the notebook's current project when it is read again.
    ASSERT_TRUE(list.Load(solution));
    EXPECT_EQ(list.GetCurrent(), &list.GetEntries()[0]);

    // Only the second project lists this drawing, so the current project moves from entry 0 to
    // entry 1.
    list.SelectDrawingProject(File("Второй", "b.dwg"));
    EXPECT_EQ(list.GetCurrent(), &list.GetEntries()[1]);
    events.reported.clear();
    // Entry 1 is current and lists the shared drawing, so nothing is switched or reported,
    // although entry 0 comes first and lists it too.
    list.SelectDrawingProject(shared);
    EXPECT_TRUE(events.reported.empty());
    EXPECT_EQ(list.GetCurrent(), &list.GetEntries()[1]);

    // No project lists this file, so the current project is given up: the sink hears one empty
    // path and the list has no current entry.
    list.SelectDrawingProject(File("Первый", "none.dwg"));
    EXPECT_EQ(events.reported, std::vector<CString>{CString()});
    EXPECT_EQ(list.GetCurrent(), nullptr);
    // The list is a member of the fixture and outlives the local palette set, so it must let go of
    // the notebook before the set is destroyed.
    list.SetPalette(nullptr);
}

TEST_F(ProjectList, TheCurrentEntryIsFoundByTheExactProjectPath) {
    const CString first = MakeProject("Первый", {"a.dwg"});
    const CString second = MakeProject("Второй", {"b.dwg"});
    ASSERT_TRUE(list.Load(Solution({first, second})));

    list.SetCurrent(second);
    EXPECT_EQ(list.GetCurrent(), &list.GetEntries()[1]);
    EXPECT_EQ(list.FindByPath(first), &list.GetEntries()[0]);
    CString upper = second;
    upper.MakeUpper();
    // A path that matches no entry clears the current one instead of leaving the previous choice
    // in place.
    list.SetCurrent(upper);
    EXPECT_EQ(list.GetCurrent(), nullptr);
    EXPECT_EQ(list.FindByPath(upper), nullptr);
    list.SetCurrent(first);
    // Without a palette there is no notebook to ask, so loading again drops the current project,
    // even though the same path is in the new list.
    ASSERT_TRUE(list.Load(Solution({first, second})));
    EXPECT_EQ(list.GetCurrent(), nullptr);
}

TEST_F(ProjectList, AnEntryReloadsItsProjectOrStaysAsItWas) {
    const CString first = MakeProject("Первый", {"a.dwg"});
    ASSERT_TRUE(list.Load(Solution({first})));
    // A reference into the list's own entries; nothing below loads the list again, which could
    // leave it dangling.
    wl::ProjectEntry& entry = list.GetEntries()[0];
    {
        kest::project::CProjectHolder holder;
        ASSERT_TRUE(holder.Load(first));
        // Changes the project file behind the list's back: the entry knows only "a.dwg" until
        // Reload reads the file again.
        ASSERT_TRUE(AddFile(holder, root.Path() / "Первый" / "c.dxf"));
    }
    ASSERT_TRUE(entry.Reload(first));
    // The notebook names a project by its name and its file.
    EXPECT_EQ(entry.treeName, L"Первый [" + first + L"]");
    EXPECT_EQ(entry.GetDrawings(),
              (std::vector<CString>{File("Первый", "a.dwg"), File("Первый", "c.dxf")}));

    // A copy, so that the state before the failed reload can be compared field by field.
    const wl::ProjectEntry before = entry;
    // A failed reload must not leave the entry half changed: path, name and drawings all stay
    // those of the first project.
    EXPECT_FALSE(entry.Reload(Wide(root.Path() / "none.prj")));
    EXPECT_EQ(entry.projectPath, before.projectPath);
    EXPECT_EQ(entry.treeName, before.treeName);
    EXPECT_EQ(entry.GetDrawings(), before.GetDrawings());
}

TEST(ProjectFolders, TheFileFolderEndsInOneBackslash) {
    struct Case {
        const wchar_t* path;
        const wchar_t* folder;
    };
    // The folder is cut at the last separator, slash or backslash, and always gets a backslash:
    // "/data/p/план.dwg" gives "/data/p" and then "\". A bare name or an empty path has no folder,
    // so only the backslash is left.
    const Case cases[] = {
        {L"C:\\Проекты\\Сеть\\план.dwg", L"C:\\Проекты\\Сеть\\"},
        {L"/data/p/план.dwg", L"/data/p\\"},
        {L"b.dwg", L"\\"},
        {L"", L"\\"},
    };
    for (const Case& c : cases) {
        // Old content shows that the argument is overwritten, not added to. The same text must
        // also come back as the return value.
        CString folder = L"old";
        EXPECT_EQ(wl::GetFileFolder(c.path, folder), c.folder) << Narrow(c.path);
        EXPECT_EQ(folder, c.folder);
    }
}

TEST(ProjectFolders, TheConfigurationFolderIsMadeOnceBesideTheProject) {
    kest::testing::TempFolder root;
    const CString project = Wide(root.Path() / "Сеть.prj");
    const std::filesystem::path made = root.Path() / "Конфигурация";
    CString folder;
    ASSERT_TRUE(wl::GetProjectConfigFolder(project, folder));
    EXPECT_EQ(folder, Wide(root.Path()) + L"\\Конфигурация\\");
    EXPECT_TRUE(std::filesystem::is_directory(made));
    // A file of the user's in the folder shows that the second call takes the folder as it finds
    // it and doesn't make it afresh.
    kest::testing::WriteBytes(made / "Настройки.xml", "kept");
    ASSERT_TRUE(wl::GetProjectConfigFolder(project, folder));
    EXPECT_EQ(kest::testing::ReadBytes(made / "Настройки.xml"), "kept");

    // A project path without a folder is refused. The relative path below looks in the working
    // directory, where a configuration folder would otherwise have been made.
    EXPECT_FALSE(wl::GetProjectConfigFolder(L"Сеть.prj", folder));
    EXPECT_FALSE(std::filesystem::exists("Конфигурация"));
    // Only the last level is made.
    EXPECT_FALSE(wl::GetProjectConfigFolder(Wide(root.Path() / "нет" / "Сеть.prj"), folder));
    EXPECT_FALSE(std::filesystem::exists(root.Path() / "нет"));
}

TEST(ProjectFolders, AProjectsConfigurationFileTakesThePlaceOfTheDataFoldersOne) {
    kest::testing::TempFolder root;
    wl::ProjectEntry project;
    project.projectPath = Wide(root.Path() / "Сеть.prj");
    const CString data = L"C:\\Данные\\Настройки трассы.xml";
    EXPECT_EQ(wl::ProjectConfigFile(nullptr, data), data);
    // The project has no file of that name yet, so the data folder's path comes back. Asking has a
    // side effect all the same: the project's configuration folder now exists, and the write below
    // relies on it.
    EXPECT_EQ(wl::ProjectConfigFile(&project, data), data);
    EXPECT_TRUE(std::filesystem::is_directory(root.Path() / "Конфигурация"));

    kest::testing::WriteBytes(root.Path() / "Конфигурация" / "Настройки трассы.xml", "свой");
    // The file is looked up by its name alone: "Настройки трассы.xml" is taken from the data path
    // and found in the project's folder.
    EXPECT_EQ(wl::ProjectConfigFile(&project, data),
              Wide(root.Path()) + L"\\Конфигурация\\Настройки трассы.xml");
    // The choice is made file by file; having one file of its own doesn't turn the project away
    // from the data folder for the others.
    EXPECT_EQ(wl::ProjectConfigFile(&project, L"C:\\Данные\\Другой.xml"),
              L"C:\\Данные\\Другой.xml");

    wl::ProjectEntry bare;
    // A bare file name gives no folder to look in, so this ends like a project without a file of
    // its own, with the data path.
    bare.projectPath = L"Сеть.prj";
    EXPECT_EQ(wl::ProjectConfigFile(&bare, data), data);
}

}  // namespace
