// What stands on a trace segment follows it when the user changes its line.

#include <gtest/gtest.h>

#include <cmath>

#include "warmline/plan-traces/tests/CharPointTesting.h"
#include "warmline/plan-traces/tests/UserEdits.h"
#include "warmline/plan-traces/trace/TraceCollection.h"
#include "warmline/session/tests/ScopedOption.h"

namespace {

namespace hmt = wl::HeatingMainType;

class TraceFollowers : protected plantest::UserEdits, public charpointtest::CharPointDrawing {
protected:
    // Types the lines at the command line and then applies the edit to the session, so followers
    // have already moved when this returns.
    void Command(const std::vector<std::wstring>& lines) { Edit(*draft, lines); }
};

TEST_F(TraceFollowers, APointOnALineTheUserStretchesKeepsItsPlaceAlongItAndTurns) {
    const struct {
        bool following;
        double x;
        // The point stands at 4 of 10 along the segment. Stretched to (10, 20), the same 0.4 of
        // the way is (4, 8); with following off the point stays at (4, 0).
        double y;
    } cases[] = {{true, 4, 8}, {false, 4, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.following);
        const wltest::ScopedOption<bool> mode(L"trace-opt", L"update-mode", c.following);
        auto segment = std::make_shared<wl::plan::CTraceSegmentObject>(
            wl::CHeatMainSegment(hmt::kChannelless, {0, 0}, {10, 0}));
        ASSERT_TRUE(draft->GetTraceCollection().CreateObject(segment));
        ASSERT_TRUE(draft->GetTraceCollection().ConnectObject(segment->getObjectId(), false));
        wl::plan::CCharPoint* point = Create(charpointtest::Record(L"ХТ-1", 4, 0));
        ASSERT_NE(point, nullptr);

        // The end nearer the change point goes there.
        Command({L"CHANGE", L"0.5,0", L"", L"10,20"});
        // The change point (10, 20) is 20 from the end (10, 0) and about 22.4 from (0, 0), so the
        // end moves although the pick was beside the start.
        EXPECT_EQ(segment->GetSegment().GetEnd(), kest::geometry::CPoint2d(10, 20));
        EXPECT_NEAR(point->GetInfo().GetPos().x, c.x, 1e-9);
        EXPECT_NEAR(point->GetInfo().GetPos().y, c.y, 1e-9);
        if (c.following) {
            EXPECT_NEAR(point->GetInfo().GetAngle(), std::atan2(20, 10), 1e-12);
        }

        // The next case uses the same coordinates, so neither the point nor the segment may be
        // left for its pick to meet.
        ASSERT_TRUE(Points().EraseObject(point));
        ASSERT_TRUE(draft->GetTraceCollection().EraseObject(segment.get()));
    }
}

// Moved together, one segment comes onto the line the other had.
TEST_F(TraceFollowers, APointFollowsItsOwnSegmentOnceWhenTwoMoveTogether) {
    const wltest::ScopedOption<bool> mode(L"trace-opt", L"update-mode", true);
    // Drawn first, so that the picks take the segments above it and its note.
    wl::plan::CCharPoint* point = Create(charpointtest::Record(L"ХТ-1", 4, 0));
    ASSERT_NE(point, nullptr);
    for (const double y : {0.0, 5.0}) {
        auto segment = std::make_shared<wl::plan::CTraceSegmentObject>(
            wl::CHeatMainSegment(hmt::kChannelless, {0, y}, {10, y}));
        ASSERT_TRUE(draft->GetTraceCollection().CreateObject(segment));
        ASSERT_TRUE(draft->GetTraceCollection().ConnectObject(segment->getObjectId(), false));
    }

    // The empty line ends the selection. Both segments go up by 5, the first from y = 0 to y = 5,
    // where the second lay before it went to y = 10.
    Command({L"MOVE", L"8,0", L"8,5", L"", L"0,0", L"0,5"});
    EXPECT_NEAR(point->GetInfo().GetPos().x, 4, 1e-9);
    // A value of 10 would mean that the point was carried twice, the second time by the segment
    // that had lain at y = 5.
    EXPECT_NEAR(point->GetInfo().GetPos().y, 5, 1e-9);
}

}  // namespace
