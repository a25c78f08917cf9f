// The profile section of the navigator tree: each frame with the objects of its own profile;
// an object whose profile is no frame of the drawing goes under the lost-objects item.

#include <gtest/gtest.h>

#include "platform/ui/windows/WindowStyles.h"
#include "warmline/navigator/ItemKinds.h"
#include "warmline/navigator/draft/DraftBinders.h"
#include "warmline/navigator/draft/tests/TreeText.h"
#include "warmline/profile-trace/tests/TraceDrawing.h"

namespace {

class ProfileItems : public tracetest::TraceDrawing {
protected:
    ProfileItems() {
        EXPECT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP, CRect(0, 0, 200, 200),
                                    nullptr, 0));
        EXPECT_TRUE(tree.Create(WS_CHILD, CRect(0, 0, 200, 200), &parent, 1));
    }
    ~ProfileItems() override {
        tree.DestroyWindow();
        parent.DestroyWindow();
    }

    // The profile section's items and the lost objects, after a fill of the whole tree.
    std::string Profiles() {
        wl::CDraftBinder& root = draft->GetDraftBinder();
        EXPECT_TRUE(root.FillTree(&tree, wl::InsertObjectItem(&tree, TVI_ROOT, &root), nullptr));
        const HTREEITEM top = tree.GetRootItem();
        std::string text =
            navigatortest::TreeText(tree, wl::FindChildByText(&tree, top, wl::kProfilesItem));
        if (const HTREEITEM lost = wl::GetLostObjectsItem(&tree, false))
            text += "lost:\n" + navigatortest::TreeText(tree, lost);
        return text;
    }

    CWnd parent;
    CTreeCtrl tree;
};

TEST_F(ProfileItems, StandUnderTheirOwnFrameOrAmongTheLostObjects) {
    wl::profile::CProfObject* first = Draw(AcGePoint2d(1000.0, 2000.0), L"Профиль 1");
    wl::profile::CProfObject* second = Draw(AcGePoint2d(1000.0, 4000.0), L"Профиль 2");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    Create(second, {0, 0}, {20, 0});
    const auto stray = Create(first, {0, 0}, {30, 0});
    Create(first, {30, 0}, {50, 0});
    EXPECT_EQ(Profiles(),
              "Профиль 1 (Профиль)\n"
              "  Сегмент трассы (Сегмент трассы)\n"
              "  Сегмент трассы (Сегмент трассы)\n"
              "Профиль 2 (Профиль)\n"
              "  Сегмент трассы (Сегмент трассы)\n");

    tree.DeleteAllItems();
    wl::profile::CProfObject elsewhere;
    stray->SetProfile(&elsewhere);
    EXPECT_EQ(Profiles(),
              "Профиль 1 (Профиль)\n"
              "  Сегмент трассы (Сегмент трассы)\n"
              "Профиль 2 (Профиль)\n"
              "  Сегмент трассы (Сегмент трассы)\n"
              "lost:\n"
              "Сегмент трассы (Сегмент трассы)\n");
}

}  // namespace
