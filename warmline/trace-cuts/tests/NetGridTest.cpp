// The editor's net grid on a test owner: the rows of a net and its devices, the support's
// one row, the insulation locked by the pipe's own, typed distances and the device buttons.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bom/catalogue/Catalogue.h"
#include "platform/base/interaction/Interaction.h"
#include "platform/ui/answers/GridRowAnswer.h"
#include "warmline/trace-cuts/CutNetPropGrid.h"
#include "warmline/trace-cuts/DevicePicking.h"
#include "warmline/trace-cuts/tests/TraceCutBuild.h"

namespace {

using cuttest::Device;
using cuttest::Net;

// Plays the editor's part for the grid. The callbacks that matter to the tests do nothing but
// write a line to heard, so a test can check which ones came, with what argument and in what
// order.
class TestEditor : public wl::INetGridOwner {
public:
    // T1 is passed twice so that a test can see the marking list drop the repeat.
    TestEditor() : grid(*this, {L"T1", L"T2", L"T1"}) {
        // The grid is a real control and needs an existing parent window before it can be created.
        window.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP | WS_VISIBLE,
                        CRect(0, 0, 400, 600), nullptr, 0);
        grid.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(0, 0, 380, 560), &window,
                    static_cast<UINT>(-1));
    }

    bool UpdateProject(int netNumber, bool) override {
        heard.push_back(L"update " + std::to_wstring(netNumber));
        return true;
    }
    void RefreshTablePage(const wl::CTraceCutTable& table) override {
        heard.push_back(L"table " + std::wstring(table.name.GetString()));
    }
    void FillNetList(int select) override { heard.push_back(L"list " + std::to_wstring(select)); }
    int SelectedNetRow() const override { return 0; }
    void AfterNetChange(const CString& rowName) override {
        heard.push_back(L"changed " + std::wstring(rowName.GetString()));
    }
    CCatalogue& Catalogue() override { return catalogue; }
    const wl::CTraceCutProject& EditedProject() const override { return project; }
    wl::CCutNetPropGid& NetGrid() override { return grid; }

    // The order of these members matters. Catalogue and project exist before the grid is
    // constructed with a reference to this owner, and the grid is destroyed ahead of its parent
    // window.
    CCatalogue catalogue;
    wl::CTraceCutProject project;
    CWnd window;
    wl::CCutNetPropGid grid;
    std::vector<std::wstring> heard;
};

// A net with a pipe, an insulation and a bracket. The flag decides only whether the pipe carries a
// thickness of its own; the insulation device is there in both cases.
wl::TraceCutNetProp PipeNet(bool ownInsulation) {
    wl::TraceCutNetProp net = Net(L"T2", 100.0, 150.0);
    net.AppendDevice(ownInsulation
                         ? Device(wl::kPipePurpose, {{L"D, мм", L"57"}, {L"si, мм", L"30"}})
                         : Device(wl::kPipePurpose, {{L"D, мм", L"57"}}));
    net.AppendDevice(Device(wl::kInsulationPurpose, {{L"s, мм", L"40"}}));
    // The empty grid has no row for this kind, so showing the net has to add one.
    net.AppendDevice(Device(L"Кронштейн", {{L"H, мм", L"200"}}));
    return net;
}

std::vector<std::wstring> TopRows(const wl::CCutNetPropGid& grid) {
    std::vector<std::wstring> names;
    for (int index = 0; index < grid.GetPropertyCount(); ++index)
        names.push_back(grid.GetProperty(index)->GetName());
    return names;
}

// Gives null when the row is missing or is not a device row, such as the group of net properties.
// The tests use the result unchecked, so the name must be that of a device row.
wl::CTraceCutEditorDlgPropGirdItem* DeviceRow(wl::CCutNetPropGid& grid, const wchar_t* name) {
    return dynamic_cast<wl::CTraceCutEditorDlgPropGirdItem*>(grid.FindRow(name));
}

class NetGrid : public ::testing::Test {
protected:
    // The interaction object is shared by the whole process. Resetting it before and after each
    // test keeps queued answers and recorded dialogs from reaching the next one.
    NetGrid() { platform::Interaction::instance().Reset(); }
    ~NetGrid() override { platform::Interaction::instance().Reset(); }
    TestEditor editor;
};

TEST_F(NetGrid, TheEmptyGridHasTheNetsPropertiesAndThePipeAndInsulationRows) {
    EXPECT_EQ(TopRows(editor.grid),
              (std::vector<std::wstring>{L"Свойста сети", L"Труба", L"Изоляция"}));
    const CMFCPropertyGridProperty* net = editor.grid.FindRow(wl::kNetPropertiesKind);
    // Stops the test if the count is off, since the lines below fetch the sub-rows by index.
    ASSERT_EQ(net->GetSubItemsCount(), 5);
    CMFCPropertyGridProperty* marking = net->GetSubItem(0);
    EXPECT_EQ(marking->FormatProperty(), L"T1");
    // Three names went in, two of them equal, so two options remain. Free typing is off, which
    // limits the marking to this list.
    EXPECT_EQ(marking->GetOptionCount(), 2);
    EXPECT_FALSE(marking->IsAllowEdit());
    EXPECT_FALSE(net->GetSubItem(1)->IsVisible());
    EXPECT_FALSE(net->GetSubItem(2)->IsVisible());
    EXPECT_EQ(DeviceRow(editor.grid, L"Труба")->GetButtons().size(), 1u);
    const auto& insulation = DeviceRow(editor.grid, L"Изоляция")->GetButtons();
    // Unlike the pipe, the insulation can also be cleared, and the clear button stands before the
    // one for picking.
    ASSERT_EQ(insulation.size(), 2u);
    EXPECT_EQ(insulation[0].button.m_strText, L"Х");
    EXPECT_EQ(insulation[0].width, 15);
    EXPECT_EQ(insulation[1].button.m_strText, L"Указать");
    EXPECT_EQ(insulation[1].button.m_nID, 1u);
    EXPECT_EQ(insulation[1].width, 50);
    EXPECT_TRUE(editor.grid.IsDescriptionArea());
    EXPECT_FALSE(editor.grid.IsHeaderCtrl());
}

TEST_F(NetGrid, TheSupportShowsOneRowAndAnOrdinaryNetBringsTheGridBack) {
    wl::TraceCutNetProp support = Net(wl::kSupportMarking);
    // ShowNet returns 1 for a net it has shown, the support included, and 0 for a null pointer, as
    // the last line of this test checks.
    EXPECT_EQ(editor.grid.ShowNet(&support), 1);
    EXPECT_EQ(TopRows(editor.grid), std::vector<std::wstring>{L"Опора"});
    EXPECT_STREQ(editor.grid.GetProperty(0)->GetDescription(), L"Стенка раделяющая эстакаду.");
    wl::TraceCutNetProp net = PipeNet(false);
    EXPECT_EQ(editor.grid.ShowNet(&net), 1);
    // The support view had removed the usual rows, so this checks that they are rebuilt in their
    // old order, with the bracket added at the end.
    EXPECT_EQ(TopRows(editor.grid),
              (std::vector<std::wstring>{L"Свойста сети", L"Труба", L"Изоляция", L"Кронштейн"}));
    CMFCPropertyGridProperty* group = editor.grid.FindRow(wl::kNetPropertiesKind);
    EXPECT_EQ(wl::CProjectGrid::FindSubRow(wl::kMarkingRow, group)->FormatProperty(), L"T2");
    // Distances are displayed with two decimals, whatever the stored number looks like.
    EXPECT_EQ(wl::CProjectGrid::FindSubRow(wl::kLeftRow, group)->FormatProperty(), L"100.00");
    // A device row has one sub-row for each parameter, and this pipe has only its diameter.
    EXPECT_EQ(editor.grid.FindRow(L"Труба")->GetSubItemsCount(), 1);
    EXPECT_EQ(editor.grid.ShowNet(nullptr), 0);
}

TEST_F(NetGrid, APipeWithItsOwnInsulationLocksTheInsulationRow) {
    for (const bool own : {true, false}) {
        wl::TraceCutNetProp net = PipeNet(own);
        // Clears what the previous round left, so that the button state comes from this net alone.
        editor.grid.Reset();
        ASSERT_EQ(editor.grid.ShowNet(&net), 1);
        // Both buttons follow the pipe: with a thickness of 30 on the pipe itself they are
        // disabled, although the net also has an insulation device; without it they are enabled.
        for (const auto& button : DeviceRow(editor.grid, L"Изоляция")->GetButtons())
            EXPECT_EQ(button.button.IsEnabled(), !own) << own;
    }
}

TEST_F(NetGrid, ATypedDistanceIsStoredAndTheEditorTold) {
    wl::TraceCutNetProp net = PipeNet(false);
    ASSERT_EQ(editor.grid.ShowNet(&net), 1);
    // The typed text has a decimal comma and must arrive as 12.5. It turns up in net because the
    // grid works on the caller's object and not on a copy, so a net has to stay alive while it is
    // shown.
    EXPECT_EQ(platform::ui::AnswerGridRow(editor.grid, L"223", wl::kLeftRow, L"12,5"), L"");
    EXPECT_DOUBLE_EQ(net.GetLeft(), 12.5);
    EXPECT_EQ(platform::ui::AnswerGridRow(editor.grid, L"223", wl::kMarkingRow, L"T1"), L"");
    EXPECT_EQ(net.GetMarking(), L"T1");
    // Each edit is reported once, under the name of the changed row. The grid itself asks for no
    // project update or list refill; that is left to the owner.
    EXPECT_EQ(editor.heard, (std::vector<std::wstring>{L"changed Минимальное расстояние слева, мм",
                                                       L"changed Маркировка"}));
}

TEST_F(NetGrid, ClearingADeviceEmptiesItAndItsRow) {
    wl::TraceCutNetProp net = PipeNet(false);
    ASSERT_EQ(editor.grid.ShowNet(&net), 1);
    EXPECT_EQ(platform::ui::AnswerGridRow(editor.grid, L"223", L"Кронштейн/...", L"Х"), L"");
    // Clearing empties the parameters but keeps the device in the net, and its row stays in the
    // grid without sub-rows.
    EXPECT_TRUE(net.FindDevice(L"Кронштейн", L"Кронштейн")->parameters.empty());
    EXPECT_EQ(editor.grid.FindRow(L"Кронштейн")->GetSubItemsCount(), 0);
    // The group of net properties is no device row, so the call refuses it and returns false.
    EXPECT_FALSE(editor.grid.ClearDeviceRow(editor.grid.FindRow(wl::kNetPropertiesKind)));
}

TEST_F(NetGrid, PickingAsksForAWorkbookAndACancelChangesNothing) {
    wl::TraceCutNetProp net = PipeNet(false);
    ASSERT_EQ(editor.grid.ShowNet(&net), 1);
    // The answer is queued first, because the dialog opens and is answered while the button click
    // below is still being handled.
    platform::Interaction::instance().QueuePathDialogCancel();
    EXPECT_EQ(platform::ui::AnswerGridRow(editor.grid, L"223", L"Труба/...", L"Указать"), L"");
    const auto shown = platform::Interaction::instance().ShownPathDialogs();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].request.filter, wl::kExcelFilter);
    // The kind has no catalogue documents, so no folder to start in.
    EXPECT_EQ(shown[0].request.initialName, L"");
    // The pipe keeps the one parameter it had. A cancelled pick also sends the owner no message,
    // so the editor doesn't take the net for changed.
    EXPECT_EQ(net.FindDevice(L"Труба", L"Труба")->parameters.size(), 1u);
    EXPECT_TRUE(editor.heard.empty());
}

}  // namespace
