// A cross-section's items in the navigator tree: its nets but the support, each with the
// devices that have parameters, then its building devices.

#include <gtest/gtest.h>

#include <string>

#include "platform/base/strings/Utf8.h"
#include "platform/ui/controls/TreeCtrl.h"
#include "platform/ui/windows/WindowStyles.h"
#include "warmline/navigator/draft/DraftBinders.h"
#include "warmline/trace-cut-drawing/tests/SampleSection.h"

namespace {

wl::TraceCutDevice Device(const wchar_t* purpose, bool withParameters) {
    wl::TraceCutDevice device(purpose, purpose, L"", L"", L"");
    if (withParameters) device.parameters = {{L"D, мм", L"108"}};
    return device;
}

std::string Dump(CTreeCtrl& tree, HTREEITEM parent, int depth) {
    std::string text;
    for (HTREEITEM item = tree.GetChildItem(parent); item != nullptr;
         item = tree.GetNextSiblingItem(item)) {
        auto* binder = reinterpret_cast<wl::CObjPropBinder*>(tree.GetItemData(item));
        text += std::string(2 * depth, ' ') +
                platform::WideToUtf8(binder->GetTreeFiller()->GetTypeName().GetString()) + "\n";
        text += Dump(tree, item, depth + 1);
    }
    return text;
}

TEST(TraceCutItems, LeaveOutTheSupportAndTheDevicesWithoutParameters) {
    wl::CTraceCutProject project;
    wl::TraceCutNetProp support = sectiontest::PipeNet(wl::kSupportMarking, 0, 0.0);
    wl::TraceCutNetProp heating = sectiontest::PipeNet(L"Т1", 1, -300.0);
    heating.AppendDevice(Device(L"Изоляция", false));
    wl::TraceCutNetProp empty = sectiontest::PipeNet(L"Т2", 2, 300.0);
    empty.GetDevices().clear();
    project.GetNets() = {support, heating, empty};
    project.GetBuildingDevices() = {Device(L"Стенка", true), Device(L"Лоток", false)};

    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP, CRect(0, 0, 200, 200),
                                nullptr, 0));
    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(WS_CHILD, CRect(0, 0, 200, 200), &parent, 1));
    const HTREEITEM item = tree.InsertItem(L"12 - 12");
    wl::PlaceTraceCutProject(&tree, item, project);
    EXPECT_EQ(Dump(tree, item, 0), "Сеть\n  Изделие\nСеть\nИзделие\n") << Dump(tree, item, 0);
    tree.DestroyWindow();
    parent.DestroyWindow();
}

}  // namespace
