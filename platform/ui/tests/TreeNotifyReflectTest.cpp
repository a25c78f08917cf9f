// A tree's selection notice reflected to the tree itself: a reflect handler that takes it keeps
// it from the parent, one that gives it back lets the parent hear it.

#include <gtest/gtest.h>

#include "platform/ui/controls/TreeCtrl.h"
#include "platform/ui/windows/MessageMap.h"
#include "platform/ui/windows/WindowStyles.h"

namespace {

// A tree that handles its own selection notice and lets the test choose whether the notice goes
// further.
class ReflectingTree : public CTreeCtrl {
public:
    bool take = true;
    int reflected = 0;

protected:
    afx_msg BOOL OnSelectionChanged(NMHDR*, LRESULT* result) {
        ++reflected;
        *result = 0;
        // In a reflect handler of the EX kind the return value steers the routing: TRUE ends it
        // here, FALSE passes the notice on to the parent.
        return take ? TRUE : FALSE;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ReflectingTree, CTreeCtrl)
ON_NOTIFY_REFLECT_EX(TVN_SELCHANGED, OnSelectionChanged)
END_MESSAGE_MAP()

class NoticeParent : public CWnd {
public:
    int heard = 0;

protected:
    afx_msg void OnSelectionChanged(NMHDR*, LRESULT* result) {
        ++heard;
        *result = 0;
    }
    DECLARE_MESSAGE_MAP()
};

// The entry matches by control id, so 7 must equal the id the tree is created with in the test.
BEGIN_MESSAGE_MAP(NoticeParent, CWnd)
ON_NOTIFY(TVN_SELCHANGED, 7, OnSelectionChanged)
END_MESSAGE_MAP()

TEST(TreeNotifyReflect, ATakenNoticeStaysWithTheTreeAndAGivenBackOneReachesTheParent) {
    NoticeParent parent;
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP, CRect(0, 0, 200, 200),
                                nullptr, 0));
    ReflectingTree tree;
    ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 200), &parent, 7));
    const HTREEITEM first = tree.InsertItem(L"first");
    const HTREEITEM second = tree.InsertItem(L"second");
    // The handler takes this notice, so the counts are 1 reflected and 0 heard; after the second
    // selection they are 2 and 1.
    tree.SelectItem(first);
    EXPECT_EQ(tree.reflected, 1);
    EXPECT_EQ(parent.heard, 0);
    tree.take = false;
    tree.SelectItem(second);
    EXPECT_EQ(tree.reflected, 2);
    EXPECT_EQ(parent.heard, 1);
    // The child window goes first, while its parent still exists.
    tree.DestroyWindow();
    parent.DestroyWindow();
}

}  // namespace
