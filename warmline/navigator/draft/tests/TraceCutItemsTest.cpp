// A cross-section's items in the navigator tree: its nets but the support, each with the
// devices that have parameters, then its building devices.

#include <gtest/gtest.h>

#include <string>

#include "platform/base/strings/Utf8.h"
#include "platform/ui/controls/TreeCtrl.h"
#include "platform/ui/windows/WindowStyles.h"
#include "warmline/navigator/draft/DraftBinders.h"
#include "warmline/navigator/draft/tests/TreeText.h"
#include "warmline/trace-cut-drawing/tests/SampleSection.h"

namespace {

// The purpose fills the first two texts of the device. A single parameter is enough for the device
// to get an item.
wl::TraceCutDevice Device(const wchar_t* purpose, bool withParameters) {
    wl::TraceCutDevice device(purpose, purpose, L"", L"", L"");
    if (withParameters) device.parameters = {{L"D, мм", L"108"}};
    return device;
}

TEST(TraceCutItems, LeaveOutTheSupportAndTheDevicesWithoutParameters) {
    wl::CTraceCutProject project;
    wl::TraceCutNetProp support = sectiontest::PipeNet(wl::kSupportMarking, 0, 0.0);
    // PipeNet's net already holds a pipe with parameters. The insulation added next has none, so
    // the pipe alone appears under this net.
    wl::TraceCutNetProp heating = sectiontest::PipeNet(L"Т1", 1, -300.0);
    heating.AppendDevice(Device(L"Изоляция", false));
    // A net left without devices still gets its own item: the filter on parameters applies to
    // devices, not to nets.
    wl::TraceCutNetProp empty = sectiontest::PipeNet(L"Т2", 2, 300.0);
    empty.GetDevices().clear();
    // The list copies the nets, so they have to be complete by now.
    project.GetNets() = {support, heating, empty};
    project.GetBuildingDevices() = {Device(L"Стенка", true), Device(L"Лоток", false)};

    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP, CRect(0, 0, 200, 200),
                                nullptr, 0));
    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(WS_CHILD, CRect(0, 0, 200, 200), &parent, 1));
    const HTREEITEM item = tree.InsertItem(L"12 - 12");
    wl::PlaceTraceCutProject(&tree, item, project);
    // TreeText starts with the children of the item, so the caption "12 - 12" is not part of the
    // expected text.
    EXPECT_EQ(navigatortest::TreeText(tree, item),
              "Т1 (Сеть)\n"
              "  Труба (Изделие)\n"
              "Т2 (Сеть)\n"
              "Стенка (Изделие)\n");
    tree.DestroyWindow();
    parent.DestroyWindow();
}

}  // namespace
