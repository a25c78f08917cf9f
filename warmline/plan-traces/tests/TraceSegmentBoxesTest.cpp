#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "warmline/plan-traces/trace/TraceSegmentBoxes.h"
#include "warmline/plan-traces/trace/TraceSegmentObject.h"

namespace {

using wl::CHeatMainSegment;
using wl::plan::CTraceSegmentBoxes;
using wl::plan::CTraceSegmentObject;
using Segments = std::vector<std::shared_ptr<CTraceSegmentObject>>;
using Positions = std::vector<std::size_t>;

std::shared_ptr<CTraceSegmentObject> Made(double x0, double y0, double x1, double y1) {
    return std::make_shared<CTraceSegmentObject>(
        CHeatMainSegment(wl::HeatingMainType::kChannelless, {x0, y0}, {x1, y1}));
}

// A segment is offered when its box meets the asked one's or lies within a few units in the
// last place of it, and never otherwise.
TEST(TraceSegmentBoxes, OffersTheSegmentsWhoseBoxesMeetAndNoOthers) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Segments segments = {Made(0, 0, 10, 0),          Made(20, 0, 30, 10),
                               Made(10 + 1e-10, 5, 15, 5), Made(1e6, 1e6, 1e6 + 1, 1e6),
                               Made(nan, 0, 5, 5),         Made(10 + 1e-3, 0, 12, 0)};
    CTraceSegmentBoxes boxes;
    boxes.CatchUp(segments);
    const struct {
        AcGePoint2d start, end;
        Positions offered;
    } cases[] = {
        {{5, -1}, {5, 1}, {0}},    {{10, -3}, {10, 6}, {0, 2}},
        {{25, -1}, {25, 20}, {1}}, {{1e6 + 0.5, 1e6 + 1e-7}, {1e6 + 0.5, 1e6 + 2}, {3}},
        {{-5, -5}, {-1, -1}, {}},  {{nan, 0}, {5, 0}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start.x << "," << c.start.y);
        EXPECT_EQ(boxes.Meeting(c.start, c.end), c.offered);
    }
    EXPECT_EQ(boxes.Meeting({-100, -100}, {100, 100}), (Positions{0, 1, 2, 5}));
}

// A moved segment is offered where it now lies; one added later once caught up; and after a
// forget, what the collection now holds.
TEST(TraceSegmentBoxes, FollowsTheSegmentsAsTheyChange) {
    Segments segments = {Made(0, 0, 10, 0), Made(20, 0, 30, 0)};
    CTraceSegmentBoxes boxes;
    boxes.CatchUp(segments);
    segments[1]->GetSegment().GetStart4M() = {0, 5};
    segments[1]->GetSegment().GetEnd4M() = {10, 5};
    boxes.Follow(*segments[1]);
    EXPECT_EQ(boxes.Meeting({5, -1}, {5, 6}), (Positions{0, 1}));
    EXPECT_TRUE(boxes.Meeting({25, -1}, {25, 1}).empty());

    segments.push_back(Made(5, -10, 5, 10));
    boxes.Follow(*segments[2]);
    EXPECT_EQ(boxes.Meeting({4, 7}, {6, 9}), Positions{});
    boxes.CatchUp(segments);
    EXPECT_EQ(boxes.Meeting({4, 7}, {6, 9}), Positions{2});

    segments.erase(segments.begin());
    boxes.Forget();
    boxes.CatchUp(segments);
    EXPECT_EQ(boxes.Meeting({5, -1}, {5, 6}), (Positions{0, 1}));
    EXPECT_EQ(boxes.Meeting({-1, -1}, {1, 1}), Positions{});
}

}  // namespace
