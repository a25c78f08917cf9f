// The cross-section editor shown and answered in the test program: the project it starts
// with, the combos it fills, the net list's buttons, the rename it refuses and OK's checks.

#include <gtest/gtest.h>

#include <vector>

#include "bom/catalogue/Catalogue.h"
#include "bom/construction/ConstructRecords.h"
#include "platform/base/interaction/Interaction.h"
#include "platform/db/testing/DbTestSupport.h"
#include "warmline/options/holders/DistConfigHolder.h"
#include "warmline/trace-cuts/ProjectChanger.h"
#include "warmline/trace-cuts/TraceCutEditorDlg.h"
#include "warmline/trace-cuts/TraceCutEditorIds.h"
#include "warmline/trace-cuts/tests/TraceCutBuild.h"

namespace {

using cuttest::Slot;
using platform::DialogAnswer;

wl::CTraceCutTemplate Laying(const wchar_t* name) {
    wl::CTraceCutTable main;
    main.name = L"Основная";
    main.main = true;
    main.fields.emplace_back(wl::kSupportWidthField, L"300", false, L"300");
    main.fields.emplace_back(L"Высота", L"250", false, L"250");
    main.fields.emplace_back(L"Двойная высота", L"[Высота]*2", true, L"[Высота]*2");
    wl::CTraceCutTemplate cutTemplate;
    cutTemplate.name = name;
    cutTemplate.tables = {main};
    cutTemplate.netDevices = {Slot(wl::kPipePurpose, L"Труба вид")};
    cutTemplate.dimensions = {{L"Горизонтальный", {{L"L", L"[Высота]*2"}}}};
    return cutTemplate;
}

class Editor : public ::testing::Test {
protected:
    Editor() {
        templates.Add(Laying(L"Эстакада"));
        templates.Add(Laying(L"Канал"));
        platform::Interaction::instance().ClearShownMessages();
    }

    // The dialog run through the answers; its result.
    INT_PTR Run(const std::vector<DialogAnswer>& answers) {
        for (const DialogAnswer& answer : answers)
            platform::Interaction::instance().QueueDialogAnswer(answer);
        wl::CTraceCutEditorDlg dialog({&scales,
                                       &catalogue,
                                       &constructions,
                                       &distances,
                                       &templates,
                                       &projects,
                                       {L"T1", L"T2"},
                                       {}});
        const INT_PTR result = dialog.DoModal();
        EXPECT_EQ(platform::Interaction::instance().TakeAnswerFaults(),
                  std::vector<std::wstring>{});
        EXPECT_EQ(platform::Interaction::instance().TakeUnusedDialogAnswers().size(), 0u);
        return result;
    }

    std::vector<std::wstring> Names() const {
        std::vector<std::wstring> names;
        for (const wl::CTraceCutProject& project : projects.GetProjects())
            names.push_back(std::wstring(project.GetTemplateName()) + L"/" +
                            project.GetName().GetString());
        return names;
    }

    std::vector<std::wstring> Boxes() const {
        std::vector<std::wstring> texts;
        for (const auto& shown : platform::Interaction::instance().ShownMessages())
            texts.push_back(shown.caption + L": " + shown.text);
        return texts;
    }

    std::vector<double> scales{0.05, 1.0, 0.1, 0.02, 0.01};
    CCatalogue catalogue;
    CDeviceConstructHolder constructions;
    const dbtest::TempFolder folder;
    wl::CDistConfigHolder distances{folder.Wide("Расстояние.xml").c_str()};
    wl::CTraceCutProjectHolder templates;
    wl::CTraceCutProjectList projects;
};

TEST_F(Editor, ALayingWithoutProjectsGetsItsFirstNewProjectAtOnceAndCancelKeepsIt) {
    EXPECT_EQ(Run({{L"Отмена", {{L"?216", L"Канал"}, {L"?224", L"Новый_1"}, {L"?217", L"20"}}}}),
              IDCANCEL);
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"Канал/Новый_1"}));
}

TEST_F(Editor, OkIsRefusedUntilEveryNetIsMarked) {
    EXPECT_EQ(Run({{L"OK", {}}, {L"OK", {}}, {L"Отмена", {}}}), IDCANCEL);
    EXPECT_EQ(
        Boxes(),
        (std::vector<std::wstring>{L"Конструктор сечений: Не указано маркировки для сети № 1"}));
}

std::vector<std::wstring> Markings(const wl::CTraceCutProject& project) {
    std::vector<std::wstring> markings;
    for (const wl::TraceCutNetProp& net : project.GetNets())
        markings.push_back(std::to_wstring(net.GetNetNumber()) + L" " +
                           net.GetMarking().GetString());
    return markings;
}

TEST_F(Editor, TheSupportCannotBeDeletedWhileAnAddedNetCanAndMovesStopAtTheEnds) {
    // The box of the refused delete takes the second answer.
    Run({{L"Отмена", {{L"220", L"#2"}, {L"134", L""}, {L"131", L""}, {L"133", L""}, {L"138", L""}}},
         {L"OK", {}}});
    EXPECT_EQ(Boxes(),
              (std::vector<std::wstring>{L"Конструктор сечений: Невозможно удалить балку!"}));
    ASSERT_EQ(projects.GetProjects().size(), 1u);
    EXPECT_EQ(Markings(projects.GetProjects()[0]),
              (std::vector<std::wstring>{L"1 ", L"2 Опора", L"3 "}));
}

TEST_F(Editor, ANewProjectTakesTheNextFreeNumber) {
    Run({{L"Отмена", {{L"139", L""}, {L"?224", L"Новый_2"}}}});
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"Канал/Новый_1", L"Канал/Новый_2"}));
}

}  // namespace

TEST_F(Editor, OkIsRefusedWhileAMarkedNetsPipeLacksItsGostAndTheGridsEditsAreSaved) {
    Run({{L"OK",
          {{L"220", L"#1"},
           {L"223:Свойста сети/Маркировка", L"T1"},
           {L"223:Свойста сети/Минимальное расстояние слева, мм", L"12,5"}}},
         {L"OK", {}},
         {L"Отмена", {}}});
    EXPECT_EQ(Boxes(), (std::vector<std::wstring>{
                           L"Конструктор сечений: Не указано изделие Труба, для сети № 1"}));
    ASSERT_EQ(projects.GetProjects().size(), 1u);
    const wl::TraceCutNetProp& net = projects.GetProjects()[0].GetNets()[0];
    EXPECT_EQ(net.GetMarking(), L"T1");
    EXPECT_DOUBLE_EQ(net.GetLeft(), 12.5);
}

TEST_F(Editor, ATypedNameRenamesTheStoredProjectAndTheScaleIsSavedFromItsItem) {
    Run({{L"Отмена", {{L"224", L"Эстакада у дома"}, {L"217", L"100"}, {L"138", L""}}}});
    ASSERT_EQ(Names(), (std::vector<std::wstring>{L"Канал/Эстакада у дома"}));
    EXPECT_DOUBLE_EQ(projects.GetProjects()[0].GetScale(), 0.01);
}

// A project drawn at a scale the list lacks (a new one's is 1:20) shows no scale item and
// keeps its own scale when saved, rather than turning 1:1.
TEST_F(Editor, AScaleTheListLacksIsKeptWhenTheProjectIsSaved) {
    scales = {1.0, 0.1};
    Run({{L"Отмена", {{L"?217", L""}, {L"138", L""}}}});
    ASSERT_EQ(projects.GetProjects().size(), 1u);
    EXPECT_DOUBLE_EQ(projects.GetProjects()[0].GetScale(), 0.05);
}

TEST_F(Editor, ATableValueTypedOnItsPageMakesTheComputedOnesFollowAndIsSaved) {
    Run({{L"Отмена", {{L"page", L"Основная"}, {L"228:Основная/Высота", L"5"}, {L"138", L""}}}});
    ASSERT_EQ(projects.GetProjects().size(), 1u);
    const wl::CTraceCutTable& table = projects.GetProjects()[0].GetTables()[0];
    EXPECT_EQ(table.GetFieldValue(L"Высота"), L"5");
    EXPECT_EQ(table.GetFieldValue(L"Двойная высота"), L"10");
}

TEST_F(Editor, AnotherLayingGetsItsOwnFirstProjectAndADeletedProjectIsMadeAgain) {
    // The delete question takes the second answer.
    Run({{L"Отмена", {{L"216", L"Эстакада"}, {L"?224", L"Новый_1"}, {L"137", L""}}}, {L"Yes", {}}});
    EXPECT_EQ(Boxes(),
              (std::vector<std::wstring>{L"Конструктор сечений: Удалить проект: Новый_1?"}));
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"Канал/Новый_1", L"Эстакада/Новый_1"}));
}

TEST_F(Editor, EnterInTheProjectComboRenamesAndEscapeIsSwallowed) {
    wl::CTraceCutEditorDlg dialog(
        {&scales, &catalogue, &constructions, &distances, &templates, &projects, {}, {}});
    ASSERT_TRUE(dialog.Create(IDD_TRACE_CUT_EDITOR));
    CWnd* combo = dialog.GetDlgItem(IDC_CUT_PROJECT);
    combo->SetWindowText(L"Канал 2");
    MSG key{};
    key.hwnd = combo->m_hWnd;
    key.message = WM_KEYDOWN;
    key.wParam = VK_RETURN;
    EXPECT_TRUE(combo->PreTranslateMessage(&key));
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"Канал/Канал 2"}));
    key.wParam = VK_ESCAPE;
    EXPECT_TRUE(combo->PreTranslateMessage(&key));
    EXPECT_TRUE(dialog.IsWindowVisible());
    dialog.DestroyWindow();
}

TEST_F(Editor, ARenameOntoAnotherProjectsNameIsRefusedAndTheComboShowsTheNameBack) {
    for (const wchar_t* name : {L"Новый_1", L"Другой"}) {
        wl::CTraceCutProject project;
        project.SetTemplateName(L"Канал");
        project.SetName(name);
        projects.GetProjects().push_back(project);
    }
    wl::CTraceCutEditorDlg dialog(
        {&scales, &catalogue, &constructions, &distances, &templates, &projects, {}, {}});
    ASSERT_TRUE(dialog.Create(IDD_TRACE_CUT_EDITOR));
    CWnd* combo = dialog.GetDlgItem(IDC_CUT_PROJECT);
    combo->SetWindowText(L"Другой");
    dialog.RenameProject();
    CString shown;
    combo->GetWindowText(shown);
    EXPECT_EQ(shown, L"Новый_1");
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"Канал/Новый_1", L"Канал/Другой"}));
    dialog.DestroyWindow();
}

TEST_F(Editor, TheNeighbourMessageCopiesTheNearestPipedNetIntoTheSelectedOne) {
    wl::CTraceCutProject project;
    project.SetTemplateName(L"Канал");
    project.SetName(L"Две сети");
    wl::TraceCutNetProp piped = cuttest::Net(L"T1");
    piped.AppendDevice(cuttest::Device(wl::kPipePurpose, {{L"DN, мм", L"50"}, {L"D, мм", L"57"}}));
    piped.SetNetNumber(1);
    wl::TraceCutNetProp bare = cuttest::Net(L"T2");
    bare.SetNetNumber(2);
    project.GetNets() = {piped, bare};
    wl::CTraceCutEditorDlg dialog(
        {&scales, &catalogue, &constructions, &distances, &templates, &projects, {}, {}});
    dialog.SetProject(project);
    ASSERT_TRUE(dialog.Create(IDD_TRACE_CUT_EDITOR));
    auto* list = static_cast<CListCtrl*>(dialog.GetDlgItem(IDC_CUT_NETS));
    list->SetItemState(0, 0, LVIS_SELECTED | LVIS_FOCUSED);
    list->SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    dialog.SendMessage(wl::kCopyNeighbourMessage, MAKEWPARAM(0, 7));
    EXPECT_EQ(dialog.EditedProject().GetNets()[1].GetMarking(), L"T2") << "another code";
    dialog.SendMessage(wl::kCopyNeighbourMessage, MAKEWPARAM(0, wl::kCopyNeighbourCode));
    const wl::TraceCutNetProp& copied = dialog.EditedProject().GetNets()[1];
    EXPECT_EQ(copied.GetMarking(), L"T1");
    EXPECT_EQ(copied.GetNetNumber(), 2);
    EXPECT_EQ(dialog.EditedProject().GetNets()[0].GetMarking(), L"T1");
    dialog.DestroyWindow();
}
