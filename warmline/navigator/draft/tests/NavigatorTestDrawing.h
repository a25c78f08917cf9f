#pragma once
// The navigator tests' drawing (navigator_plan.py) in an open session, shown by a navigator
// palette in a palette set, with a host that hands the collections' reports to the holder as
// the application does.

#include <sstream>
#include <string>
#include <vector>

#include "platform/base/strings/Utf8.h"
#include "platform/testing/RunProgram.h"
#include "platform/ui/acad/AcadFrame.h"
#include "platform/ui/windows/WindowStyles.h"
#include "warmline/navigator/DraftTree.h"
#include "warmline/navigator/draft/DraftPalette.h"
#include "warmline/navigator/draft/DraftPaletteHolder.h"
#include "warmline/navigator/draft/TreeItems.h"
#include "warmline/navigator/draft/tests/TreeText.h"
#include "warmline/session/tests/DraftTestSupport.h"

namespace navigatortest {

// The objects of the drawing, in the order the script writes them.
enum Object {
    kFirstSegment,
    kSecondSegment,
    kMark,
    kCharPoint,
    kIntersection,
    kFixedSupport,
    kStray
};

class NavigatorHost : public drafttest::RecordingHost {
public:
    bool UpdateNavigatorItem(int code, wl::CObjPropBinder* binder, bool remove) override {
        RecordingHost::UpdateNavigatorItem(code, binder, remove);
        return holder.UpdateItem(code, binder, remove);
    }
    wl::CDraftPaletteHolder holder;
};

class NavigatorDrawing : public drafttest::DraftDrawing {
protected:
    NavigatorDrawing() { wl::SetSessionHost(&navigatorHost); }
    ~NavigatorDrawing() override {
        palette.DestroyWindow();
        set.DestroyWindow();
    }

    void SetUp() override {
        const std::filesystem::path drawing = folder.Path() / "plan.dxf";
        const auto written = kest::testing::RunProgram(
            {"/usr/bin/python3", std::string(KEST_NAVIGATOR_TESTS) + "/navigator_plan.py",
             drawing.string()},
            std::chrono::seconds(120));
        ASSERT_EQ(written.exitCode, 0) << written.errors;
        OpenFile(drawing);
        std::istringstream handles(written.output);
        for (std::string handle; handles >> handle;) {
            AcDbObjectId id;
            ASSERT_EQ(
                db->getAcDbObjectId(id, false, AcDbHandle(platform::Utf8ToWide(handle).c_str())),
                Acad::eOk);
            ids.push_back(id);
        }
        // As the application records it, the session is the current one while it loads.
        draft = std::make_unique<wl::CWLDraft>(L"c:\\work\\plan.dwg");
        navigatorHost.currentDraft = draft.get();
        ASSERT_TRUE(draft->Load());
        ASSERT_TRUE(set.Create(L"Проект", WS_POPUP | WS_VISIBLE, CRect(0, 0, 280, 600),
                               acedGetAcadFrame()));
        palette.SetHolder(&Holder());
        Holder().SetPalette(&palette);
        ASSERT_EQ(set.AddPalette(&palette), 0);
        ASSERT_TRUE(palette.IsWindowVisible());
    }

    wl::CDraftPaletteHolder& Holder() { return navigatorHost.holder; }
    wl::CDraftTree& Tree() { return *palette.GetTree(); }

    // Another tab in front hides the navigator.
    void HideNavigator() {
        if (other.GetSafeHwnd() == nullptr) set.AddPalette(&other);
        set.SetActivePalette(&other);
    }
    void ShowNavigator() { set.SetActivePalette(&palette); }

    std::string Shown() { return TreeText(Tree(), TVI_ROOT); }

    // The first item that shows the object.
    HTREEITEM ItemOf(Object object) {
        return wl::FindItemByObjectId(&Tree(), Tree().GetRootItem(), ids[object]);
    }

    NavigatorHost navigatorHost;
    std::vector<AcDbObjectId> ids;
    CAdUiPaletteSet set;
    wl::CDraftPalette palette;
    CAdUiPalette other;
};

}  // namespace navigatortest
