/*
 * Checks how a trace segment's drainage line is created, moved, cleared of duplicates and erased.
 * The tests give a segment object a line in the drawing, call UpdateTraceDrainage or
 * EraseTraceDrainages on it, and read the outcome back from the drainage collection through the
 * segment's object id or handle. The offset is held at 4 drawing units, so the expected
 * coordinates can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "warmline/plan-traces/TraceDrainage.h"
#include "warmline/plan-traces/tests/CompanionDrawing.h"
#include "warmline/plan-traces/trace/TraceSegmentObject.h"

namespace {

using companiontest::Points;
using companiontest::SamePoints;
using wl::plan::CDrainage;
using wl::plan::CTraceSegmentObject;
namespace hmt = wl::HeatingMainType;

class TraceDrainage : public companiontest::CompanionDrawing {
protected:
    // A segment on a line of the drawing, as its collection holds it.
    std::unique_ptr<CTraceSegmentObject> Segment(const AcGePoint2d& start, const AcGePoint2d& end,
                                                 hmt::Side side = hmt::kSide0) {
        wl::CHeatMainSegment record(hmt::kChannelless, {start.x, start.y}, {end.x, end.y});
        record.SetIsDrainage(true);
        record.SetDrainageSide(side);
        auto segment = std::make_unique<CTraceSegmentObject>(record);
        // The id of a line in the drawing gives the segment a handle, by which its drainage lines
        // name their owner, and the id that Owned looks them up by.
        segment->setObjectId(AddLine(start.x, start.y, end.x, end.y));
        return segment;
    }

    std::vector<std::shared_ptr<CDrainage>> Owned(const CTraceSegmentObject& segment) {
        std::vector<std::shared_ptr<CDrainage>> found;
        Drainages().FindByTrace(segment.getObjectId(), found);
        return found;
    }

    wltest::ScopedOption<double> offset{L"drainage-opt", L"drainage-offset", 4.0};
};

TEST_F(TraceDrainage, LiesAtTheOffsetOnTheSegmentsDrainageSide) {
    struct Case {
        hmt::Side side;
        AcGePoint2dArray line;
    };
    // The segment runs along the x axis from 0 to 10, so with the offset of 4 side 0 is the left
    // of its direction, y = 4, and side 1 the right, y = -4.
    const Case cases[] = {
        {hmt::kSide0, Points({{0, 4}, {10, 4}})},
        {hmt::kSide1, Points({{0, -4}, {10, -4}})},
    };
    for (const Case& c : cases) {
        const auto segment = Segment({0, 0}, {10, 0}, c.side);
        ASSERT_TRUE(wl::plan::UpdateTraceDrainage(segment.get()));
        const auto owned = Owned(*segment);
        ASSERT_EQ(owned.size(), 1u);
        EXPECT_TRUE(SamePoints(Vertices(owned[0]->getObjectId()), c.line)) << c.side;
        EXPECT_EQ(owned[0]->GetTraceHandle(), segment->getHandle());
    }
}

TEST_F(TraceDrainage, AnUpdateLeavesTheSegmentOneLineOnItsNewPlace) {
    const auto segment = Segment({0, 0}, {10, 0});
    // Three lines already name the segment as owner, at y = 0, 1 and 2, and none of them is where
    // the drainage belongs.
    for (int i = 0; i < 3; ++i)
        MakeDrainage(segment->getHandle(), {0.0, double(i)}, {1.0, double(i)});
    // The id is remembered because the update must move the first line found and keep it, not
    // erase all three and draw a new one.
    const AcDbObjectId first = Owned(*segment).front()->getObjectId();
    ASSERT_TRUE(wl::plan::UpdateTraceDrainage(segment.get()));
    const auto owned = Owned(*segment);
    ASSERT_EQ(owned.size(), 1u);
    EXPECT_EQ(owned[0]->getObjectId(), first);
    EXPECT_TRUE(SamePoints(Vertices(first), Points({{0, 4}, {10, 4}})));
    // The collection's total shows that the two surplus lines are gone from it, not merely cut off
    // from the segment.
    EXPECT_EQ(Drainages().GetCount(), 1u);
}

TEST_F(TraceDrainage, AnotherSegmentsLineOnTheSamePlaceGoesOneSharingAnEndStays) {
    const auto segment = Segment({0, 0}, {10, 0});
    const AcDbHandle other = OwnerLine(50);
    // Its ends are swapped against the new drainage from (0, 4) to (10, 4), so the comparison of
    // places must not depend on direction.
    const auto reversed = MakeDrainage(other, {10, 4}, {0, 4});
    const auto same = MakeDrainage(other, {0, 4}, {10, 4});
    // Only the point (10, 4) is shared here, as where two runs join, and that does not make the
    // lines duplicates.
    const auto sharing = MakeDrainage(other, {10, 4}, {20, 4});
    const auto unowned = MakeDrainage(AcDbHandle(0xFFFFFF), {0, 4}, {10, 4});
    ASSERT_TRUE(wl::plan::UpdateTraceDrainage(segment.get()));
    // An erased companion has a null object id, which tells the removed lines from the kept ones.
    EXPECT_TRUE(reversed->getObjectId().isNull());
    EXPECT_TRUE(same->getObjectId().isNull());
    EXPECT_FALSE(sharing->getObjectId().isNull());
    // Whose it is cannot be told, so it is left alone.
    EXPECT_FALSE(unowned->getObjectId().isNull());
    // The three are the sharing line, the unowned line and the segment's own new drainage.
    EXPECT_EQ(Drainages().GetCount(), 3u);
}

TEST_F(TraceDrainage, ErasingTakesEveryLineOfTheSegmentAndOnlyThose) {
    const auto segment = Segment({0, 0}, {10, 0});
    const auto other = Segment({0, 20}, {10, 20});
    // Nothing has been drawn for the segment yet: having nothing to erase counts as success.
    EXPECT_TRUE(wl::plan::EraseTraceDrainages(segment.get()));
    MakeDrainage(segment->getHandle(), {0, 4}, {10, 4});
    MakeDrainage(segment->getHandle(), {0, 5}, {10, 5});
    ASSERT_TRUE(wl::plan::UpdateTraceDrainage(other.get()));
    EXPECT_TRUE(wl::plan::EraseTraceDrainages(segment.get()));
    EXPECT_TRUE(Owned(*segment).empty());
    EXPECT_EQ(Owned(*other).size(), 1u);
}

TEST_F(TraceDrainage, WithoutASessionOrASegmentNothingIsDone) {
    const auto segment = Segment({0, 0}, {10, 0});
    EXPECT_FALSE(wl::plan::UpdateTraceDrainage(nullptr));
    EXPECT_FALSE(wl::plan::EraseTraceDrainages(nullptr));
    // The segment is still valid, so the two refusals below can come only from the missing current
    // session.
    host.currentDraft = nullptr;
    EXPECT_FALSE(wl::plan::UpdateTraceDrainage(segment.get()));
    EXPECT_FALSE(wl::plan::EraseTraceDrainages(segment.get()));
    EXPECT_EQ(Drainages().GetCount(), 0u);
}

}  // namespace
