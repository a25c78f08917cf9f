#include <gtest/gtest.h>

#include <algorithm>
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
using Indices = std::vector<std::size_t>;

std::shared_ptr<CTraceSegmentObject> Made(double x0, double y0, double x1, double y1) {
    return std::make_shared<CTraceSegmentObject>(
        CHeatMainSegment(wl::HeatingMainType::kChannelless, {x0, y0}, {x1, y1}));
}

// Where in the list the offered segments stand, ascending.
Indices Offered(const Segments& segments, const std::vector<CTraceSegmentObject*>& offered) {
    Indices indices;
    for (const CTraceSegmentObject* segment : offered)
        for (std::size_t at = 0; at < segments.size(); ++at)
            if (segments[at].get() == segment) indices.push_back(at);
    std::sort(indices.begin(), indices.end());
    return indices;
}

// A segment is offered when its box meets the asked one's or lies within a few units in the
// last place of it, and never far off.
TEST(TraceSegmentBoxes, OffersTheSegmentsWhoseBoxesMeetAndNoOthers) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Segments segments = {Made(0, 0, 10, 0),          Made(20, 0, 30, 10),
                               Made(10 + 1e-10, 5, 15, 5), Made(1e6, 1e6, 1e6 + 1, 1e6),
                               Made(nan, 0, 5, 5),         Made(10.01, 0, 12, 0)};
    CTraceSegmentBoxes boxes;
    boxes.CatchUp(segments);
    const struct {
        AcGePoint2d start, end;
        Indices offered;
    } cases[] = {
        {{5, -1}, {5, 1}, {0}},    {{10, -3}, {10, 6}, {0, 2}},
        {{25, -1}, {25, 20}, {1}}, {{1e6 + 0.5, 1e6 + 1e-7}, {1e6 + 0.5, 1e6 + 2}, {3}},
        {{-5, -5}, {-1, -1}, {}},  {{nan, 0}, {5, 0}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start.x << "," << c.start.y);
        EXPECT_EQ(Offered(segments, boxes.Meeting(c.start, c.end)), c.offered);
    }
    EXPECT_EQ(Offered(segments, boxes.Meeting({-100, -100}, {100, 100})), (Indices{0, 1, 2, 5}));
    EXPECT_EQ(Offered(segments, boxes.Meeting({-3, 0}, {-1, 0}, 1.5)), Indices{0});
}

// A point on a segment, at its end or within its point test's reach aside, finds it, however
// long the segment; one farther off does not.
TEST(TraceSegmentBoxes, APointTheSegmentHoldsFindsIt) {
    const Segments segments = {Made(0, 0, 10, 0), Made(10, 0, 10, 10), Made(0, -5, 1e5, -5)};
    CTraceSegmentBoxes boxes;
    boxes.CatchUp(segments);
    const struct {
        AcGePoint2d point;
        Indices holding;
    } cases[] = {{{10, 0}, {0, 1}},
                 {{5, 1e-7}, {0}},
                 {{10.0000004, 5}, {1}},
                 {{5e4, -4.8}, {2}},
                 {{1e5 + 4e-7, -5}, {2}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
        Indices holding;
        for (std::size_t at = 0; at < segments.size(); ++at)
            if (segments[at]->ContainsPoint(c.point)) holding.push_back(at);
        ASSERT_EQ(holding, c.holding);
        const Indices found = Offered(segments, boxes.Meeting(c.point, c.point));
        for (const std::size_t at : holding) {
            EXPECT_EQ(std::count(found.begin(), found.end(), at), 1) << at;
        }
    }
    EXPECT_TRUE(boxes.Meeting({5e4, -4}, {5e4, -4}).empty());
    EXPECT_TRUE(boxes.Meeting({-3000, 7}, {-3000, 7}).empty());
}

// A moved segment is offered where it now lies; one added later once caught up; a removed
// one no more, and once if taken in again; and after a forget, what the list now holds.
TEST(TraceSegmentBoxes, FollowsTheSegmentsAsTheyChange) {
    Segments segments = {Made(0, 0, 10, 0), Made(20, 0, 30, 0)};
    CTraceSegmentBoxes boxes;
    boxes.CatchUp(segments);
    segments[1]->GetSegment().GetStart4M() = {0, 5};
    segments[1]->GetSegment().GetEnd4M() = {10, 5};
    boxes.Follow(*segments[1]);
    EXPECT_EQ(Offered(segments, boxes.Meeting({5, -1}, {5, 6})), (Indices{0, 1}));
    EXPECT_TRUE(boxes.Meeting({25, -1}, {25, 1}).empty());

    segments.push_back(Made(5, -10, 5, 10));
    boxes.Follow(*segments[2]);
    EXPECT_TRUE(boxes.Meeting({4, 7}, {6, 9}).empty());
    boxes.CatchUp(segments);
    EXPECT_EQ(Offered(segments, boxes.Meeting({4, 7}, {6, 9})), Indices{2});

    boxes.Remove(*segments[0]);
    segments.erase(segments.begin());
    EXPECT_EQ(Offered(segments, boxes.Meeting({5, -1}, {5, 6})), (Indices{0, 1}));
    EXPECT_TRUE(boxes.Meeting({-1, -1}, {1, 1}).empty());
    segments.push_back(Made(-1, 0, 1, 0));
    boxes.CatchUp(segments);
    EXPECT_EQ(Offered(segments, boxes.Meeting({-1, -1}, {1, 1})), Indices{2});
    // Removed and taken in again, it is offered once.
    boxes.Remove(*segments[2]);
    EXPECT_TRUE(boxes.Meeting({-1, -1}, {1, 1}).empty());
    boxes.CatchUp(segments);
    EXPECT_EQ(Offered(segments, boxes.Meeting({-1, -1}, {1, 1})), Indices{2});

    boxes.Forget();
    EXPECT_TRUE(boxes.Meeting({-100, -100}, {100, 100}).empty());
    boxes.CatchUp(segments);
    EXPECT_EQ(Offered(segments, boxes.Meeting({-100, -100}, {100, 100})), (Indices{0, 1, 2}));
}

}  // namespace
