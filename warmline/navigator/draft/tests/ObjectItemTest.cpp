// An object's item in the navigator tree when the tree refuses to keep the object with it: the
// user is told, and the item stays without data, which every look-up by data passes over.

#include <gtest/gtest.h>

#include <string>

#include "platform/ed/CommandLine.h"
#include "platform/ui/controls/TreeCtrl.h"
#include "platform/ui/windows/WindowStyles.h"
#include "warmline/navigator/draft/DraftBinders.h"
#include "warmline/navigator/draft/TreeItems.h"
#include "warmline/profile-trace/tests/TraceDrawing.h"

namespace {

// A tree that takes items but none of the data set on them.
class DataRefusingTree : public CTreeCtrl {
protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == TVM_SETITEM && (reinterpret_cast<const TVITEMW*>(lParam)->mask & TVIF_PARAM))
            return FALSE;
        return CTreeCtrl::WindowProc(message, wParam, lParam);
    }
};

using ObjectItem = tracetest::TraceDrawing;

TEST_F(ObjectItem, AnItemTheTreeKeepsNoDataForIsToldAndStaysWithout) {
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP, CRect(0, 0, 200, 200),
                                nullptr, 0));
    DataRefusingTree tree;
    ASSERT_TRUE(tree.Create(WS_CHILD, CRect(0, 0, 200, 200), &parent, 1));
    platform::ed::clearCommandLine();
    wl::CDraftBinder& root = draft->GetDraftBinder();
    const HTREEITEM item = wl::InsertObjectItem(&tree, TVI_ROOT, &root);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(tree.GetItemData(item), 0u);
    EXPECT_NE(platform::ed::commandLineText().find(L"\nError in pTree->SetItemData"),
              std::wstring::npos);
    EXPECT_EQ(wl::FindItemByBinder(&tree, TVI_ROOT, &root), nullptr);
    tree.DestroyWindow();
    parent.DestroyWindow();
}

}  // namespace
