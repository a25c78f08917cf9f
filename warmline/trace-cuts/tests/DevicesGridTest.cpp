// The building-device page's grid on a test page: a group per device with its button, and
// a row rebuilt from its device.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bom/catalogue/Catalogue.h"
#include "platform/base/interaction/Interaction.h"
#include "platform/ui/answers/GridRowAnswer.h"
#include "warmline/trace-cuts/DevicesGrid.h"
#include "warmline/trace-cuts/tests/TraceCutBuild.h"

namespace {

using cuttest::Device;

class TestPage : public wl::IDevicePageOwner {
public:
    TestPage() : grid(*this) {
        devices = {Device(L"Стенка", {{L"B, мм", L"200"}}), Device(L"Лоток", {{L"H, мм", L"90"}})};
        devices[1].readOnly = 0;
        window.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP | WS_VISIBLE,
                        CRect(0, 0, 400, 300), nullptr, 0);
        grid.SetDevices(&devices);
        grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 380, 280), &window, static_cast<UINT>(-1));
    }
    CCatalogue& Catalogue() override { return catalogue; }
    wl::CDevicesGrid& DevicesGrid() override { return grid; }

    CCatalogue catalogue;
    std::vector<wl::TraceCutDevice> devices;
    CWnd window;
    wl::CDevicesGrid grid;
};

class DevicesGrid : public ::testing::Test {
protected:
    DevicesGrid() { platform::Interaction::instance().Reset(); }
    ~DevicesGrid() override { platform::Interaction::instance().Reset(); }
    TestPage page;
};

TEST_F(DevicesGrid, EveryBuildingDeviceIsAGroupWithItsParametersAndAPickButton) {
    ASSERT_EQ(page.grid.GetPropertyCount(), 2);
    for (int index = 0; index < 2; ++index) {
        auto* row = dynamic_cast<wl::CProjectDevicesDlgItem*>(page.grid.GetProperty(index));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->GetKind(), page.devices[static_cast<size_t>(index)].name);
        ASSERT_EQ(row->GetButtons().size(), 1u);
        EXPECT_EQ(row->GetButtons()[0].button.m_strText, L"Указать");
        ASSERT_EQ(row->GetSubItemsCount(), 1);
        // Only a device read from a project as editable takes typing.
        EXPECT_EQ(row->GetSubItem(0)->IsAllowEdit(), index == 1);
    }
}

TEST_F(DevicesGrid, ARowIsRebuiltFromItsDevice) {
    page.devices[0].parameters = {{L"B, мм", L"250"}, {L"ГОСТ", L"ГОСТ 1"}};
    CMFCPropertyGridProperty* row = page.grid.FindRow(L"Стенка");
    EXPECT_TRUE(page.grid.ApplyPropertyChange(row));
    ASSERT_EQ(row->GetSubItemsCount(), 2);
    EXPECT_EQ(wl::CProjectGrid::FindSubRow(L"B, мм", row)->FormatProperty(), L"250");
    page.devices.erase(page.devices.begin());
    EXPECT_FALSE(page.grid.ApplyPropertyChange(row));
    EXPECT_EQ(row->GetSubItemsCount(), 0);
}

TEST_F(DevicesGrid, ACancelledPickChangesNothing) {
    platform::Interaction::instance().QueuePathDialogCancel();
    EXPECT_EQ(platform::ui::AnswerGridRow(page.grid, L"228", L"Лоток/...", L"Указать"), L"");
    EXPECT_EQ(platform::Interaction::instance().ShownPathDialogs().size(), 1u);
    EXPECT_EQ(page.devices.size(), 2u);
    EXPECT_EQ(page.devices[1].parameters.size(), 1u);
}

}  // namespace
