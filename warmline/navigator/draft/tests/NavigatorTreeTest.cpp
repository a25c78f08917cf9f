// The navigator's tree of a drawing against the golden table navigator_tree.golden, and how it
// follows the collections' reports while shown and while hidden.

#include <gtest/gtest.h>

#include <fstream>

#include "platform/db/entities/BlockReference.h"
#include "warmline/navigator/ItemKinds.h"
#include "warmline/navigator/draft/DraftBinders.h"
#include "warmline/navigator/draft/tests/NavigatorTestDrawing.h"
#include "warmline/plan-nodes/fixedsupport/FixedSupportCollection.h"
#include "warmline/plan-traces/intersect/IntersectCollection.h"
#include "warmline/plan-traces/mark/MarkPointCollection.h"
#include "warmline/plan-traces/trace/TraceCollection.h"

namespace {

using namespace navigatortest;

// Reads a file of the test data as one string. A file that cannot be opened gives an empty string,
// so the comparison with a filled tree is what fails.
std::string Golden(const char* name) {
    std::ifstream file(std::filesystem::path(KEST_NAVIGATOR_TESTS) / "data" / name);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class NavigatorTree : public NavigatorDrawing {
protected:
    // Moves only the database entity; the tests then call the collection's UpdateData to have the
    // new place taken up. The block is closed when the pointer leaves scope, before that call.
    void MoveBlock(Object object, double x, double y) {
        AcDbObjectPointer<AcDbBlockReference> block(ids[object], AcDb::kForWrite);
        ASSERT_EQ(block.openStatus(), Acad::eOk);
        block->setPosition(AcGePoint3d(x, y, 0));
    }
    // With false the item is only looked up, never made, so the question itself leaves the tree
    // unchanged.
    bool HasLostObjectsItem() { return wl::GetLostObjectsItem(&Tree(), false) != nullptr; }
};

TEST_F(NavigatorTree, ShowsTheGoldenTreeWithTheMarkUnderBothSegments) {
    // Shown() is built by TreeText, so captions, binder kinds and depth are compared, but neither
    // icons nor the selection.
    EXPECT_EQ(Shown(), Golden("navigator_tree.golden")) << Shown();
}

TEST_F(NavigatorTree, TheLostObjectsItemGoesWithItsLastObjectAndComesBack) {
    ASSERT_TRUE(HasLostObjectsItem());
    // The fixed support is the one object under the lost-objects item after loading, so erasing it
    // has to take the item away too.
    ASSERT_TRUE(draft->GetFixedSupportCollection().EraseData(ids[kFixedSupport]));
    EXPECT_FALSE(HasLostObjectsItem());
    EXPECT_EQ(ItemOf(kFixedSupport), nullptr);

    // (700, 700) lies on neither segment, so the intersection loses its parent and the
    // lost-objects item has to be made anew.
    MoveBlock(kIntersection, 700, 700);
    ASSERT_TRUE(draft->GetIntersectCollection().UpdateData(ids[kIntersection]));
    ASSERT_TRUE(HasLostObjectsItem());
    EXPECT_EQ(Tree().GetParentItem(ItemOf(kIntersection)), wl::GetLostObjectsItem(&Tree(), false));

    // The intersection was loaded under the second segment. Coming back under the first shows that
    // its parent follows from the new position and is not remembered.
    MoveBlock(kIntersection, 60, 0);
    ASSERT_TRUE(draft->GetIntersectCollection().UpdateData(ids[kIntersection]));
    EXPECT_FALSE(HasLostObjectsItem());
    EXPECT_EQ(Tree().GetParentItem(ItemOf(kIntersection)), ItemOf(kFirstSegment));
}

TEST_F(NavigatorTree, HiddenItFollowsErasuresOnlyAndIsRebuiltWhenShown) {
    HideNavigator();
    ASSERT_FALSE(palette.IsWindowVisible());
    MoveBlock(kIntersection, 700, 700);
    ASSERT_TRUE(draft->GetIntersectCollection().UpdateData(ids[kIntersection]));
    EXPECT_EQ(Tree().GetParentItem(ItemOf(kIntersection)), ItemOf(kSecondSegment))
        << "a change leaves the hidden tree as it was";
    ASSERT_TRUE(draft->GetMarkPointCollection().EraseData(ids[kMark]));
    EXPECT_EQ(ItemOf(kMark), nullptr) << "an erasure takes the items away";

    ShowNavigator();
    // No second UpdateData is made: the move done while hidden appears only because showing the
    // palette rebuilds the tree from the collections.
    EXPECT_EQ(Tree().GetParentItem(ItemOf(kIntersection)), wl::GetLostObjectsItem(&Tree(), false));
    EXPECT_EQ(ItemOf(kMark), nullptr);
}

// A report code and what UpdateObjectItem has to return for it; with either answer the tree must
// stay as it was.
struct IgnoredKind {
    int code;
    bool answer;
};

class IgnoredKinds : public NavigatorTree, public testing::WithParamInterface<IgnoredKind> {};

TEST_P(IgnoredKinds, LeaveTheTreeAsItWasWithoutAnEmptyLostObjectsItem) {
    // Erasing the only lost object first removes its item, so an empty one made by the ignored
    // report would show up as an extra line in the text.
    ASSERT_TRUE(draft->GetFixedSupportCollection().EraseData(ids[kFixedSupport]));
    const std::string before = Shown();
    wl::CObjPropBinder* mark = draft->GetMarkPointCollection().GetObjects().front().get();
    EXPECT_EQ(draft->GetDraftBinder().UpdateObjectItem(&Tree(), GetParam().code, mark),
              GetParam().answer);
    EXPECT_EQ(Shown(), before);
}

INSTANTIATE_TEST_SUITE_P(ReportedKinds, IgnoredKinds,
                         testing::Values(IgnoredKind{107, false}, IgnoredKind{122, false},
                                         IgnoredKind{139, false}, IgnoredKind{102, true},
                                         IgnoredKind{108, true}, IgnoredKind{121, true}));

TEST_F(NavigatorTree, AChangedSegmentTakesTheObjectsOnItAgainWithoutRepeatsAndIsSelected) {
    const std::string before = Shown();
    wl::CObjPropBinder* segment = draft->GetTraceCollection().GetObjects().front().get();
    // The binder is called directly, without the holder. A segment that added its objects without
    // first dropping the old ones would list them twice and fail the comparison of texts.
    EXPECT_TRUE(draft->GetDraftBinder().UpdateObjectItem(&Tree(), 140, segment));
    EXPECT_EQ(Shown(), before);
    EXPECT_EQ(Tree().GetSelectedItem(), ItemOf(kFirstSegment));
}

TEST_F(NavigatorTree, AnEditedSegmentKeepsItsItemAndTheObjectsOnIt) {
    const std::string before = Shown();
    // Here the report goes by way of the collection and the host, unlike the direct call with code
    // 140 above.
    ASSERT_TRUE(draft->GetTraceCollection().UpdateData(ids[kFirstSegment]));
    EXPECT_EQ(Shown(), before);
}

TEST_F(NavigatorTree, ClearingEmptiesTheTreeAndARefreshBuildsItAgain) {
    Holder().Clear();
    EXPECT_EQ(Tree().GetCount(), 0u);
    EXPECT_EQ(Holder().GetShownDraft(), nullptr);
    // Clear also drops the shown drawing, so a report is refused and cannot put a single item into
    // the empty tree before Refresh.
    EXPECT_FALSE(Holder().UpdateItem(
        110, draft->GetMarkPointCollection().GetObjects().front().get(), false));
    EXPECT_EQ(Tree().GetCount(), 0u);
    EXPECT_TRUE(Holder().Refresh());
    EXPECT_EQ(Holder().GetShownDraft(), draft.get());
    EXPECT_EQ(Shown(), Golden("navigator_tree.golden"));
}

TEST_F(NavigatorTree, WithoutACurrentDrawingNothingIsShownOrFollowed) {
    // The drawing and its binders still exist; only the host stops naming it as current, which is
    // enough for both calls to be refused.
    navigatorHost.currentDraft = nullptr;
    EXPECT_FALSE(Holder().Refresh());
    EXPECT_FALSE(
        Holder().UpdateItem(110, draft->GetMarkPointCollection().GetObjects().front().get(), true));
}

}  // namespace
