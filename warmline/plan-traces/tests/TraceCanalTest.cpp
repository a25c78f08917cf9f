/*
 * Checks the outline a channel gets around its trace segment and which channels are replaced or
 * erased along with it. Storing a segment through the trace collection already makes its channel,
 * so tests that need a particular neighbour or a stray channel have to mind the order of creation.
 * Outline() then recomputes the channel among whatever neighbours exist and compares the drawn
 * polyline with the outline the object holds. The expected corners follow from a wall offset of 2
 * on either side of the axis.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "warmline/plan-traces/TraceCanal.h"
#include "warmline/plan-traces/tests/CompanionDrawing.h"
#include "warmline/plan-traces/trace/TraceCollection.h"

namespace {

using companiontest::Points;
using companiontest::SamePoints;
using wl::plan::CCanal;
using wl::plan::CTraceSegmentObject;
namespace hmt = wl::HeatingMainType;

class TraceCanal : public companiontest::CompanionDrawing {
protected:
    // A segment drawn and stored through the trace collection, which has its channel made.
    std::shared_ptr<CTraceSegmentObject> Segment(const AcGePoint2d& start, const AcGePoint2d& end,
                                                 hmt::LAYING laying = hmt::kThroughChannel) {
        auto segment = std::make_shared<CTraceSegmentObject>(
            wl::CHeatMainSegment(laying, {start.x, start.y}, {end.x, end.y}));
        EXPECT_TRUE(draft->GetTraceCollection().CreateObject(segment));
        return segment;
    }

    // Finds channels by the segment's object id, whether the trace collection or MakeCanal() made
    // them.
    std::vector<std::shared_ptr<CCanal>> Owned(const CTraceSegmentObject& segment) {
        std::vector<std::shared_ptr<CCanal>> found;
        Canals().FindByTrace(segment.getObjectId(), found);
        return found;
    }

    // The outline of the segment's one channel, redone among its present neighbours.
    AcGePoint2dArray Outline(CTraceSegmentObject& segment) {
        // The first neighbour of a bend is stored before the second exists, so its channel is
        // redone here before it is read.
        EXPECT_TRUE(wl::plan::UpdateTraceCanal(&segment));
        const auto owned = Owned(segment);
        EXPECT_EQ(owned.size(), 1u);
        // An empty outline makes the caller's comparison fail, where indexing an empty vector
        // would be undefined.
        if (owned.empty()) return AcGePoint2dArray();
        EXPECT_TRUE(SamePoints(Vertices(owned[0]->getObjectId()), owned[0]->GetOutline()));
        return owned[0]->GetOutline();
    }

    static bool Holds(const AcGePoint2dArray& points, const AcGePoint2d& point) {
        for (int i = 0; i < points.length(); ++i)
            if (points[i].distanceTo(point) < 1e-9) return true;
        return false;
    }

    // Walls lie 2 units from the axis, so a channel is 4 wide; the corners in the tests are worked
    // out from this value.
    wltest::ScopedOption<double> offset{L"canal-opt", L"canalwall-offset", 2.0};
};

TEST_F(TraceCanal, ASegmentInAChannelGetsItsRectangle) {
    const auto segment = Segment({0, 0}, {10, 0});
    const auto owned = Owned(*segment);
    ASSERT_EQ(owned.size(), 1u);
    // The ring starts at the segment's end on its left side, runs back to the start, crosses over
    // and returns on the right.
    const AcGePoint2dArray rectangle = Points({{10, 2}, {0, 2}, {0, -2}, {10, -2}});
    EXPECT_TRUE(SamePoints(owned[0]->GetOutline(), rectangle));
    EXPECT_TRUE(SamePoints(Vertices(owned[0]->getObjectId()), rectangle));
    EXPECT_EQ(owned[0]->GetTraceHandle(), segment->getHandle());
}

// The first segment's walls are y = 2 and y = -2, the second's x = 8 and x = 12. They meet at (8,
// 2) inside the bend and (12, -2) outside it, each sqrt(4 + 4) from the vertex.
TEST_F(TraceCanal, ABendIsMitredAtTwoRootTwo) {
    const AcGePoint2d vertex(10, 0);
    const auto first = Segment({0, 0}, vertex);
    Segment(vertex, {10, 10});
    const AcGePoint2dArray outline = Outline(*first);
    EXPECT_TRUE(SamePoints(outline, Points({{8, 2}, {0, 2}, {0, -2}, {12, -2}})));
    EXPECT_NEAR(outline[0].distanceTo(vertex), 2 * std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(outline[3].distanceTo(vertex), 2 * std::sqrt(2.0), 1e-9);
}

// With branches up and down, both corners are pulled back to x = 8. The junction point itself
// joins the ring between them, so the outline has five vertices and ends in a point at (10, 0).
TEST_F(TraceCanal, AJunctionLiesInTheOutlineBetweenItsCorners) {
    const AcGePoint2d junction(10, 0);
    const auto first = Segment({0, 0}, junction);
    Segment(junction, {10, 10});
    Segment({10, -10}, junction);
    EXPECT_TRUE(SamePoints(Outline(*first), Points({{10, 0}, {8, 2}, {0, 2}, {0, -2}, {8, -2}})));
}

// Neighbours without a channel of the same kind do not shape the corners: the result is the plain
// rectangle of a lone segment.
TEST_F(TraceCanal, NeighboursLaidOtherwiseLeaveTheEndOpen) {
    const AcGePoint2d vertex(10, 0);
    const auto first = Segment({0, 0}, vertex);
    Segment(vertex, {10, 10}, hmt::kChannelless);
    Segment(vertex, {20, 5}, hmt::kLowSupports);
    EXPECT_TRUE(SamePoints(Outline(*first), Points({{10, 2}, {0, 2}, {0, -2}, {10, -2}})));
}

// The update reuses the first channel found, keeping its object id, and erases the other.
TEST_F(TraceCanal, ASegmentOwningTwoChannelsKeepsOneOnTheNewOutline) {
    const auto segment = Segment({0, 0}, {10, 0});
    MakeCanal(segment->getHandle(), Points({{1, 1}, {2, 2}, {3, 1}}));
    ASSERT_EQ(Owned(*segment).size(), 2u);
    const AcDbObjectId first = Owned(*segment).front()->getObjectId();
    EXPECT_TRUE(SamePoints(Outline(*segment), Points({{10, 2}, {0, 2}, {0, -2}, {10, -2}})));
    EXPECT_EQ(Owned(*segment).front()->getObjectId(), first);
    EXPECT_EQ(Canals().GetCount(), 1u);
}

TEST_F(TraceCanal, AnotherSegmentsChannelOnTheOutlineGoesOneSharingAPointStays) {
    struct Case {
        const char* name;
        AcGePoint2dArray outline;
        bool erased;
    };
    // A foreign channel goes when all its vertices are corners of the new rectangle, wherever its
    // ring starts and even if it has only three of them. One vertex elsewhere, such as (20, 2), is
    // enough to keep it, although the last case shares a whole end wall.
    const Case cases[] = {
        {"the same ring turned", Points({{0, -2}, {10, -2}, {10, 2}, {0, 2}}), true},
        {"some of its corners, next in the collection", Points({{0, 2}, {10, -2}, {10, 2}}), true},
        {"one corner shared", Points({{10, 2}, {20, 2}, {20, 6}}), false},
        {"two corners shared", Points({{10, 2}, {20, 2}, {20, -2}, {10, -2}}), false},
    };
    const AcDbHandle other = OwnerLine(50);
    // These have to exist before the segment, because storing the segment makes its channel and
    // clears the outline's place.
    std::vector<std::shared_ptr<CCanal>> canals;
    for (const Case& c : cases) canals.push_back(MakeCanal(other, c.outline));
    const auto segment = Segment({0, 0}, {10, 0});
    // The shared pointers outlive the removal from the collection; an erased channel is told by
    // its null object id.
    for (std::size_t i = 0; i < canals.size(); ++i)
        EXPECT_EQ(canals[i]->getObjectId().isNull(), cases[i].erased) << cases[i].name;
    EXPECT_EQ(Owned(*segment).size(), 1u);
}

TEST_F(TraceCanal, ErasingTakesTheSegmentsChannelsAlone) {
    const auto segment = Segment({0, 0}, {10, 0});
    const auto other = Segment({0, 20}, {10, 20});
    MakeCanal(segment->getHandle(), Points({{1, 1}, {2, 2}, {3, 1}}));
    EXPECT_TRUE(wl::plan::EraseTraceCanals(segment.get()));
    EXPECT_TRUE(Owned(*segment).empty());
    EXPECT_EQ(Owned(*other).size(), 1u);
    // With nothing left to erase the call still succeeds.
    EXPECT_TRUE(wl::plan::EraseTraceCanals(segment.get()));
}

TEST_F(TraceCanal, TheWallCornerTakesTheOptionsOffset) {
    AcGePoint2d corner;
    // From (1, 1), two units along each of the unit directions give (3, 3).
    wl::plan::GetCanalWallCorner(AcGePoint2d(1, 1), {1, 0}, {0, 1}, corner, false);
    EXPECT_NEAR(corner.x, 3, 1e-9);
    EXPECT_NEAR(corner.y, 3, 1e-9);
}

TEST_F(TraceCanal, WithoutASessionOrASegmentNothingIsDone) {
    // A channelless segment gets no channel, which is why the collection is still empty at the
    // end.
    const auto segment = Segment({0, 0}, {10, 0}, hmt::kChannelless);
    EXPECT_FALSE(wl::plan::UpdateTraceCanal(nullptr));
    EXPECT_FALSE(wl::plan::EraseTraceCanals(nullptr));
    // With no current draft, even a valid segment is refused, and the corner array stays empty.
    host.currentDraft = nullptr;
    EXPECT_FALSE(wl::plan::UpdateTraceCanal(segment.get()));
    EXPECT_FALSE(wl::plan::EraseTraceCanals(segment.get()));
    AcGePoint2dArray corners;
    wl::plan::GetCanalEndCorners(segment.get(), corners, true);
    EXPECT_TRUE(corners.isEmpty());
    EXPECT_EQ(Canals().GetCount(), 0u);
}

}  // namespace
