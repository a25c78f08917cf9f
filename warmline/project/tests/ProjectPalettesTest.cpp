/*
 * Fills a palette set with its four tabs and checks the tab order, the stored tab, the notebook's
 * settings and the records of the error tab. Each test starts from a temporary data folder and
 * three palette options put back to their defaults; both live outside the fixture, so SetUp has to
 * set them before FillPalettes reads anything. Until it is filled, a set has no error tab, and
 * records sent to it are dropped. The test of saves also puts a document reactor between the
 * document manager and the notebook, so that a real save travels to an event sink.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "errors/Mishap.h"
#include "platform/db/database/Database.h"
#include "platform/db/database/HostServices.h"
#include "platform/ed/DocManager.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/WideText.h"
#include "platform/ui/controls/ListCtrl.h"
#include "project/model/ProjectEvents.h"
#include "project/model/ProjectHolder.h"
#include "project/model/SolutionHolder.h"
#include "project/ui/errors/ErrPalette.h"
#include "project/ui/explorer/ExplorerDocObserver.h"
#include "project/ui/explorer/ExplorerPalette.h"
#include "project/ui/palettes/CommandPalette.h"
#include "project/ui/palettes/ProjPaletteSet.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/project/ProjectPalettes.h"
#include "warmline/shell/Folders.h"

namespace {

using kest::project::errors;
using kest::testing::Narrow;

using wl::ProjectOption;

// A palette set over a data folder of the test's own; the palette options at their defaults.
class ProjectPalettes : public testing::Test {
protected:
    void SetUp() override {
        // The root and the registry path must be in place before ReadRoot, which settles the data
        // folder from them. The registry path is one of the tests' own, so a data folder
        // registered on the machine doesn't decide the result.
        wl::CDataFolder::Reset();
        wl::CDataFolder::SetDefaultRoot(CString(kest::testing::WidePath(data.Path())) + L"\\");
        wl::CDataFolder::SetRegistryPath(L"SOFTWARE\\KestTest\\NoDataFolder");
        ASSERT_TRUE(wl::CDataFolder::ReadRoot());
        // ProjectOption hands out a reference to a value that outlives the test, so what one test
        // stores here would otherwise reach the next.
        ProjectOption<int>(L"ActivePalette") = 0;
        ProjectOption<bool>(L"ShowProjPalette") = false;
        ProjectOption<bool>(L"RollupProjPalette") = false;
    }
    void TearDown() override { wl::CDataFolder::Reset(); }

    // By tab index; the set's own GetPalette finds them by name.
    CAdUiPalette* Tab(int index) const {
        // The GetPalette of the derived class hides the index overload of its base, so the set has
        // to be seen as its base for the call to compile.
        return static_cast<const CAdUiPaletteSet&>(set).GetPalette(index);
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (int i = 0; i < set.GetPaletteCount(); ++i) names.push_back(Narrow(Tab(i)->GetName()));
        return names;
    }

    kest::testing::TempFolder data;
    // Stands before the set, which is built with it, and so is also destroyed after it.
    Mishap::CStandardErrorHandler handler;
    kest::project::CProjPaletteSet set{handler, 0};
};

TEST_F(ProjectPalettes, TheFourTabsStandInTheirOrderAndAreFoundByName) {
    wl::FillPalettes(set, handler);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Навигатор", "Объекты", "Проверки", "Команды"}));
    EXPECT_NE(wl::FindNotebook(set), nullptr);
    EXPECT_EQ(set.GetPalette(L"Навигатор"), Tab(0));
    EXPECT_EQ(set.GetPalette(L"Объекты"), Tab(1));
    EXPECT_NE(dynamic_cast<kest::project::CCommandPalette*>(set.GetPalette(L"Команды")), nullptr);
    EXPECT_EQ(set.GetErrorPallet(), Tab(2));
    // With 0 stored as the active tab and the palette option off, the notebook is in front and the
    // set stays hidden after filling.
    EXPECT_EQ(set.GetActivePaletteTabIndex(), 0);
    EXPECT_FALSE(set.IsPaletteVisible());
}

TEST_F(ProjectPalettes, TheStoredTabIsMadeActive) {
    ProjectOption<int>(L"ActivePalette") = 1;
    wl::FillPalettes(set, handler);
    ASSERT_EQ(set.GetActivePaletteTabIndex(), 1);
    EXPECT_EQ(Narrow(Tab(set.GetActivePaletteTabIndex())->GetName()), "Объекты");
}

TEST_F(ProjectPalettes, AStoredTabTheSetLacksLeavesTheNotebookInFront) {
    // The tabs run from 0 to 3, so 4 is the first index past the end; -1 and 100 lie clearly
    // outside. None of them may fail or leave another tab in front.
    for (const int stored : {4, -1, 100}) {
        SCOPED_TRACE(stored);
        // A new set for each value, because a set that is already filled would not take up the
        // stored tab again.
        kest::project::CProjPaletteSet fresh(handler, 0);
        ProjectOption<int>(L"ActivePalette") = stored;
        wl::FillPalettes(fresh, handler);
        EXPECT_EQ(fresh.GetActivePaletteTabIndex(), 0);
    }
}

TEST_F(ProjectPalettes, AFilledSetGetsNoMoreTabs) {
    wl::FillPalettes(set, handler);
    set.SetActivePalette(3);
    // Differs from the active tab 3 on purpose: the second fill must neither add tabs nor go back
    // to the stored one.
    ProjectOption<int>(L"ActivePalette") = 1;
    wl::FillPalettes(set, handler);
    EXPECT_EQ(set.GetPaletteCount(), 4);
    EXPECT_EQ(set.GetActivePaletteTabIndex(), 3);
}

TEST_F(ProjectPalettes, ThePaletteStateGoesIntoTheOptions) {
    wl::FillPalettes(set, handler);
    set.SetAutoRollup(FALSE);
    // These results equal what SetUp stored, so they only show that a hidden set is not stored as
    // shown. The second store, with all three values changed, proves that they are written.
    wl::StorePaletteState(set);
    EXPECT_FALSE(ProjectOption<bool>(L"ShowProjPalette"));
    EXPECT_FALSE(ProjectOption<bool>(L"RollupProjPalette"));
    EXPECT_EQ(ProjectOption<int>(L"ActivePalette"), 0);

    set.Show();
    set.SetAutoRollup(TRUE);
    set.SetActivePalette(3);
    wl::StorePaletteState(set);
    EXPECT_TRUE(ProjectOption<bool>(L"ShowProjPalette"));
    EXPECT_TRUE(ProjectOption<bool>(L"RollupProjPalette"));
    EXPECT_EQ(ProjectOption<int>(L"ActivePalette"), 3);
}

TEST_F(ProjectPalettes, TheNotebookTakesItsSettingsFromTheProjectOptions) {
    ProjectOption<bool>(L"file-hide") = true;
    ProjectOption<bool>(L"file-system") = true;
    ProjectOption<bool>(L"sort-project") = false;
    ProjectOption<CString>(L"file-filter") = L"*.dwg";
    ProjectOption<CString>(L"StampPath") = L"C:\\Ш\\Штамп.dwg";
    ProjectOption<CString>(L"StampBlockName") = L"ШТАМП";
    ProjectOption<CString>(L"StampSmallPath") = L"C:\\Ш\\Малый.dwg";
    ProjectOption<CString>(L"StampBlockSmall") = L"МАЛЫЙ";
    ProjectOption<CString>(L"VedomTemplatePath") = L"C:\\Ш\\Ведомость.dwg";
    ProjectOption<CString>(L"AcadTemplatePath") = L"мой.dwt";
    // Settings as constructed, to compare with the fields no option is set for here: the physical
    // view and the two help paths must keep these values.
    const kest::project::ProjectSettings defaults;
    const kest::project::ProjectSettings settings = wl::ExplorerSettings();
    EXPECT_TRUE(settings.showHidden);
    EXPECT_TRUE(settings.showSystem);
    EXPECT_FALSE(settings.sortProjects);
    EXPECT_EQ(settings.physicalView, defaults.physicalView);
    EXPECT_EQ(settings.fileFilter, L"*.dwg");
    EXPECT_EQ(settings.stampPath, L"C:\\Ш\\Штамп.dwg");
    EXPECT_EQ(settings.stampBlockName, L"ШТАМП");
    EXPECT_EQ(settings.stampSmallPath, L"C:\\Ш\\Малый.dwg");
    EXPECT_EQ(settings.stampSmallBlockName, L"МАЛЫЙ");
    EXPECT_EQ(settings.drawingListTemplatePath, L"C:\\Ш\\Ведомость.dwg");
    EXPECT_EQ(settings.drawingTemplatePath, L"мой.dwt");
    EXPECT_EQ(settings.helpPath, defaults.helpPath);
    EXPECT_EQ(settings.stampHelpPath, defaults.stampHelpPath);

    wl::FillPalettes(set, handler);
    // One field is enough to show that filling hands the notebook these settings and not the
    // defaults.
    EXPECT_EQ(wl::FindNotebook(set)->GetSettings().drawingTemplatePath, L"мой.dwt");
}

// The saves of drawings the notebook tells the host of, as "event drawing".
class SavesHeard : public kest::project::IProjectEvent {
public:
    bool OnCurrentProjectChanged(const CString&) override { return true; }
    void OnSolutionChanged() override {}
    bool OnProjectChanged(const CString&) override { return true; }
    bool OnProjectCreate(kest::project::CProjectHolder&) override { return true; }
    void OnProjectDocsClosed(const CString&) override {}
    void OnProjectDeleted(const CString&) override {}
    void OnFileAdded(const CString&, const CString&) override {}
    void OnFileRenamed(const CString&, const CString&, const CString&) override {}
    void OnFileDeleted(const CString&, const CString&) override {}
    void OnDocSave(const CString&, AcApDocument* document) override { Hear("save", document); }
    bool CanSaveDoc(const CString&, AcApDocument* document) override {
        Hear("can save", document);
        // Allows the save; the events that follow it in the test depend on this answer.
        return true;
    }
    void OnDocSaved(const CString&, AcApDocument* document, bool) override {
        Hear("saved", document);
    }
    void OnDocSaveAs(const CString&, AcApDocument* document) override { Hear("save as", document); }
    void OnStamp() override {}
    void OnDrawingList() override {}

    std::vector<std::string> heard;

private:
    // Keeps the file name alone, so the expected texts don't depend on the temporary folder. The
    // document must not be null.
    void Hear(const char* event, AcApDocument* document) {
        heard.push_back(std::string(event) + " " +
                        std::filesystem::path(document->fileName()).filename().string());
    }
};

TEST_F(ProjectPalettes, TheNotebookHearsTheSavesOfAProjectsDrawing) {
    const CString projectPath = kest::testing::WidePath(data / "Сеть.prj");
    const CString drawingPath = kest::testing::WidePath(data / "plan.dxf");
    {
        // The drawing, the project and the solution must be on disk before FillPalettes, as the
        // notebook takes its projects from the solution in the data folder.
        ASSERT_EQ(AcDbDatabase().saveAs(drawingPath.GetString()), Acad::eOk);
        kest::project::CProjectHolder project;
        ASSERT_TRUE(project.Create(projectPath));
        ASSERT_TRUE(project.AddFile({}, kest::project::ProjFile(L"plan.dxf", drawingPath, L"")));
        kest::project::CSolutionHolder solution(wl::g_dataRoot.GetPath() + L"Проекты.xml");
        ASSERT_TRUE(solution.CreateNew());
        ASSERT_TRUE(solution.AddProject(projectPath, L"Сеть"));
    }
    wl::FillPalettes(set, handler);
    SavesHeard events;
    wl::FindNotebook(set)->SetEventInterface(&events);
    // The document reactor the application object makes on the notebook.
    const kest::project::CExplorerPaletteDocReactor documents(*wl::FindNotebook(set));
    AcApDocument* document =
        acDocManager->addDocument(std::make_unique<AcDbDatabase>(), drawingPath.str());
    acDocManager->activateDocument(document);
    // The drawing is saved under the path it already has, so the sink hears "can save", "save" and
    // "saved" in that order, and no "save as".
    EXPECT_EQ(document->database()->saveAs(drawingPath.GetString()), Acad::eOk);
    // Closed while the reactor and the sink still exist. The list is compared afterwards, so
    // closing must not add an event either.
    acDocManager->closeAll();
    EXPECT_EQ(events.heard,
              (std::vector<std::string>{"can save plan.dxf", "save plan.dxf", "saved plan.dxf"}));
}

TEST_F(ProjectPalettes, EveryKindButErrorsAndNotesIsAWarning) {
    struct Case {
        int kind;
        errors::ErrType shown;
    };
    // Only 0 and 2 have a meaning of their own, error and note. Any other number here, including
    // -1 and 3, falls back to a warning.
    const Case cases[] = {{-1, errors::Warning},
                          {0, errors::Error},
                          {1, errors::Warning},
                          {2, errors::Info},
                          {3, errors::Warning}};
    wl::FillPalettes(set, handler);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const errors record = wl::MakeErrorRecord(L"Заголовок", L"Текст", c.kind);
        EXPECT_EQ(record.type, c.shown);
        EXPECT_EQ(record.title, L"Заголовок");
        EXPECT_EQ(record.text, L"Текст");
        wl::AddErrorRecord(&set, record);
    }
    // The error tab keeps its list as dialog item 1; the cast is right only while that item is a
    // list control. The record's text stands in column 0 and its title in column 1.
    auto& list = *static_cast<CListCtrl*>(set.GetErrorPallet()->GetDlgItem(1));
    ASSERT_EQ(list.GetItemCount(), 5);
    EXPECT_EQ(list.GetItemText(0, 0), L"Текст");
    EXPECT_EQ(list.GetItemText(0, 1), L"Заголовок");
    // Of the five records, three are warnings and one is a note, so only the record of kind 0
    // counts.
    EXPECT_EQ(set.CalcErrors(), 1);
}

TEST_F(ProjectPalettes, ARecordNamesTheWorkingDrawing) {
    AcDbDatabase drawing;
    const CString path = CString(kest::testing::WidePath(data.Path() / "план.dwg"));
    ASSERT_EQ(drawing.saveAs(path), Acad::eOk);
    // The working database belongs to the whole process and the drawing is local, so the former
    // one is remembered and put back before the drawing is destroyed.
    AcDbDatabase* before = acdbHostApplicationServices()->workingDatabase();
    acdbHostApplicationServices()->setWorkingDatabase(&drawing);
    // No drawing is passed: the record takes its file from the working database at the moment it
    // is made.
    const errors record = wl::MakeErrorRecord(L"", L"", 0);
    acdbHostApplicationServices()->setWorkingDatabase(before);
    EXPECT_EQ(record.file, path);
}

TEST_F(ProjectPalettes, ARecordPointsAtItsObjectOrItsExtents) {
    AcDbDatabase drawing;
    // Model space is an object that a new database already has, so nothing needs to be added to
    // get a valid id.
    const AcDbObjectId id = drawing.modelSpaceId();
    const errors object = wl::MakeErrorRecord(L"Объект", L"текст", id, -1);
    EXPECT_EQ(object.type, errors::Warning);
    EXPECT_EQ(object.title, L"Объект");
    ASSERT_EQ(object.objects.size(), 1u);
    // The record holds the handle, not the id itself.
    EXPECT_EQ(object.objects[0], id.handle());

    const AcDbExtents extents(AcGePoint3d(1, 2, 0), AcGePoint3d(5, 7, 0));
    const errors area = wl::MakeErrorRecord(L"Область", L"текст", extents, 0);
    EXPECT_EQ(area.type, errors::Error);
    // A record made from extents points at no object; the area from (1, 2) to (5, 7) is all it has
    // to lead to the place.
    EXPECT_TRUE(area.objects.empty());
    EXPECT_EQ(area.extents.minPoint(), extents.minPoint());
    EXPECT_EQ(area.extents.maxPoint(), extents.maxPoint());
}

TEST_F(ProjectPalettes, WithoutAnErrorPaletteRecordsAreDropped) {
    wl::AddErrorRecord(nullptr, wl::MakeErrorRecord(L"", L"нет", 0));
    wl::ShowErrorPalette(nullptr);
    // This set was never filled and so has no error tab. It must take the record as quietly as the
    // null set above, and showing the tab must not open the set.
    wl::AddErrorRecord(&set, wl::MakeErrorRecord(L"", L"нет", 0));
    EXPECT_EQ(set.CalcErrors(), 0);
    wl::ShowErrorPalette(&set);
    EXPECT_FALSE(set.IsPaletteVisible());
}

TEST_F(ProjectPalettes, OnlyListedErrorsShowTheErrorTab) {
    wl::FillPalettes(set, handler);
    // One warning and one note: both are listed, but neither counts as an error, so the set stays
    // hidden with the notebook in front.
    wl::AddErrorRecord(&set, wl::MakeErrorRecord(L"", L"предупреждение", -1));
    wl::AddErrorRecord(&set, wl::MakeErrorRecord(L"", L"заметка", 2));
    wl::ShowErrorPalette(&set);
    EXPECT_FALSE(set.IsPaletteVisible());
    EXPECT_EQ(set.GetActivePaletteTabIndex(), 0);
    // The same records with the set open on the last tab: without an error, the user's tab must
    // not change either.
    set.Show();
    set.SetActivePalette(3);
    wl::ShowErrorPalette(&set);
    EXPECT_TRUE(set.IsPaletteVisible());
    EXPECT_EQ(set.GetActivePaletteTabIndex(), 3);

    wl::AddErrorRecord(&set, wl::MakeErrorRecord(L"", L"ошибка", 0));
    // Now one error is listed, so the set moves from tab 3 to the error tab, index 2.
    wl::ShowErrorPalette(&set);
    EXPECT_TRUE(set.IsPaletteVisible());
    EXPECT_EQ(set.GetActivePaletteTabIndex(), 2);
}

}  // namespace
